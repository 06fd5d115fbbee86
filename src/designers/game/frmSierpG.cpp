// The Sierpinski triangle game window: menus, controls, the corner presses, undo and replay.
#include "designers/game/frmSierpG.h"

#include "platform/Events.h"
#include "platform/Keys.h"
#include "platform/MenuBars.h"
#include "platform/PictureBox.h"
#include "platform/System.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"
#include "shell/Globals.h"
#include "shell/MDIForm1.h"
#include "shell/WebLinks.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

using namespace platform;

namespace {

constexpr int WindowItem = 10; // "Sierpinski Triangle Game" of the Window menu
constexpr int CornerButtonTwips = 375;
constexpr int CanvasMinimumTwips = 120;
// The panel left of the board, in pixels.
constexpr int PanelWidth = 162;
constexpr int PictureSize = 126;

} // namespace

frmSierpG& frmSierpG::get() {
    return MDIForm1::instance().form<frmSierpG>();
}

frmSierpG::frmSierpG() {
    setObjectName(QStringLiteral("frmSierpG"));
    setCaption(QStringLiteral("Sierpinski Triangle Game"));
    buildMenus();
    buildControls();
    resize(PanelWidth + 560, menuBar->sizeHint().height() + 470);
    Form_Load();
}

void frmSierpG::buildMenus() {
    menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    platform::showKeyboardTitle(menuBar);
    // The captions carry no "&": the main window's menu bar answers Alt with its own letters.
    mnuFile = menuBar->addMenu(QStringLiteral("File"));
    mnuEdit = menuBar->addMenu(QStringLiteral("Edit"));
    mnuGame = menuBar->addMenu(QStringLiteral("Game"));
    mnuRotation = menuBar->addMenu(QStringLiteral("Rotations"));
    mnuHelp = menuBar->addMenu(QStringLiteral("Help"));

    // The key texts are shown only; the window's key handler does what they say, so that the
    // main window's own shortcuts never compete with them.
    mnuFileQuit = mnuFile->addAction(QStringLiteral("Quit\tCtrl+Q"), this, [this] { mnuFileQuit_Click(); });

    mnuEditUndo = mnuEdit->addAction(QStringLiteral("Undo\tCtrl+Z"), this, [this] { mnuEditUndo_Click(); });
    mnuEditCopy = mnuEdit->addAction(QStringLiteral("Copy\tCtrl+C"), this, [this] { mnuEditCopy_Click(); });
    mnuEditPaste = mnuEdit->addAction(QStringLiteral("Paste\tCtrl+V"));
    mnuEditPaste->setEnabled(false);
    mnuEdit->addSeparator();
    for (int i = 0; i < 2; ++i)
        mnuEditDotSize[static_cast<std::size_t>(i)] =
            mnuEdit->addAction(QString(), this, [this, i] { mnuEditDotSize_Click(i); });

    mnuGameAction[0] =
        mnuGame->addAction(QStringLiteral("New Game\tCtrl+N"), this, [this] { mnuGameAction_Click(0); });
    mnuGameAction[1] =
        mnuGame->addAction(QStringLiteral("Try Again\tCtrl+A"), this, [this] { mnuGameAction_Click(1); });
    mnuGame->addSeparator();
    for (int i = 0; i < 5; ++i) {
        QAction* item = mnuGame->addAction(QString(), this, [this, i] { mnuGameLevel_Click(i); });
        item->setCheckable(true);
        mnuGameLevel[static_cast<std::size_t>(i)] = item;
    }
    for (int i = 0; i < 3; ++i) {
        QAction* item = mnuRotation->addAction(QString(), this, [this, i] { mnuRotations_Click(i); });
        item->setCheckable(true);
        mnuRotations[static_cast<std::size_t>(i)] = item;
    }
    mnuHelpHowTo =
        mnuHelp->addAction(QStringLiteral("How to Play\tF1"), this, [this] { mnuHelpHowTo_Click(); });
}

void frmSierpG::buildControls() {
    const int top = menuBar->sizeHint().height();
    Frame1 = new QGroupBox(QStringLiteral("Game"), this);
    Frame1->setGeometry(6, top + 4, PanelWidth - 12, 62);
    lbllevel = new QLabel(QStringLiteral("Level: 2"), Frame1);
    lbllevel->setGeometry(10, 18, PanelWidth - 32, 18);
    lblRotation = new QLabel(QStringLiteral("Rotations: None"), Frame1);
    lblRotation->setGeometry(10, 38, PanelWidth - 32, 18);

    Frame2 = new QGroupBox(QStringLiteral("Results"), this);
    Frame2->setGeometry(6, top + 72, PanelWidth - 12, 250);
    TxtMoves = new platform::TextArea(Frame2);
    TxtMoves->setGeometry(8, 20, PanelWidth - 28, 80);
    // The list is the game's own record: a replay reads it back, so it is not typed into.
    TxtMoves->setReadOnly(true);
    lblMoves = new QLabel(QStringLiteral("Moves:  0"), Frame2);
    lblMoves->setGeometry(10, 106, PanelWidth - 32, 18);
    lblGoal = new QLabel(QStringLiteral("Goal:  4"), Frame2);
    lblGoal->setGeometry(10, 126, PanelWidth - 32, 18);
    TxtDone = new platform::TextArea(Frame2);
    TxtDone->setGeometry(8, 150, PanelWidth - 28, 90);
    TxtDone->setReadOnly(true);

    for (int i = 0; i < 4; ++i) {
        auto* picture = new PictureBox(this);
        picture->setPixelSize(PictureSize, PictureSize);
        picture->setFocusPolicy(Qt::NoFocus);
        if (i < 3) {
            picture->hide();
            picture->setPicture(sgame::rulePicture(static_cast<sgame::RuleSet>(i), PictureSize));
        }
        picfractal[static_cast<std::size_t>(i)] = picture;
    }
    picfractal[3]->move((PanelWidth - PictureSize) / 2, top + 330);

    picCanvas = new PictureBox(this);
    picCanvas->setFocusPolicy(Qt::StrongFocus);
    picCanvas->move(PanelWidth, top);
    const int button = twipsToPixels(CornerButtonTwips);
    for (int i = 1; i <= 3; ++i) {
        auto* b = new QPushButton(QString::number(i), picCanvas);
        b->setFixedSize(button, button);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdCorner_Click(i); });
        cmdCorner[static_cast<std::size_t>(i)] = b;
    }

    // The window sees the keys before its controls.
    for (QWidget* w : std::initializer_list<QWidget*>{this, picCanvas, cmdCorner[1], cmdCorner[2],
                                                      cmdCorner[3], TxtMoves, TxtDone})
        hearKeys(w, this);
}

void frmSierpG::Form_Load() {
    for (int i = 0; i < 5; ++i)
        mnuGameLevel[static_cast<std::size_t>(i)]->setText(QStringLiteral("Level %1\tCtrl+%1").arg(i + 1));
    const char* rotations[3] = {"None", "One", "Three"};
    for (int i = 0; i < 3; ++i)
        mnuRotations[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(rotations[i]) +
                                                           QStringLiteral("\tShift+%1").arg(i + 1));
    mnuEditDotSize[0]->setText(QStringLiteral("Increase Dot Size\t  +"));
    mnuEditDotSize[1]->setText(QStringLiteral("Decrease Dot Size\t  \u2013"));
    for (int i = 0; i < 5; ++i)
        mnuGameLevel[static_cast<std::size_t>(i)]->setChecked(i == 1);
    for (int i = 0; i < 3; ++i)
        mnuRotations[static_cast<std::size_t>(i)]->setChecked(i == 0);
    lbllevel->setText(sgame::levelText(1));
    lblRotation->setText(sgame::rotationText(sgame::RulesNone));
    picfractal[3]->setPicture(picfractal[0]->Picture());
    mnuEditUndo->setEnabled(false);
    TxtMoves->clear();
    TxtDone->clear();
    QFont done(QStringLiteral("Sans Serif"));
    done.setPointSizeF(9.75);
    TxtDone->setFont(done);
    TxtDone->setStyleSheet(QString());
    m_wonLook = false;
    random.seedFromClock();
    game = sgame::Game(random);
    GameStarted = false;
    m_loaded = true;
}

void frmSierpG::Form_Attached() {
    if (QMdiSubWindow* f = frame()) f->resize(size() + (f->size() - f->contentsRect().size()));
}

void frmSierpG::showGame() {
    MDIForm1& m = MDIForm1::instance();
    if (!m_loaded) Form_Load();
    if (m.mnuWin.size() > WindowItem) m.mnuWin[WindowItem]->setVisible(true);
    Show();
    picCanvas->setFocus();
    // A window shown again at its old size gets no resize: its first game starts here.
    if (!GameStarted) Form_Resize();
}

void frmSierpG::Form_Activate() {
    MDIForm1& m = MDIForm1::instance();
    for (QAction* item : m.mnuWin)
        item->setChecked(false);
    if (m.mnuWin.size() > WindowItem) m.mnuWin[WindowItem]->setChecked(true);
    g().ActiveWindowNumber = WindowItem;
}

void frmSierpG::unload() {
    MDIForm1& m = MDIForm1::instance();
    if (m.mnuWin.size() > WindowItem) {
        m.mnuWin[WindowItem]->setVisible(false);
        m.mnuWin[WindowItem]->setChecked(false);
    }
    // Opening the window again starts afresh, as a newly loaded window.
    m_loaded = false;
    GameStarted = false;
}

void frmSierpG::Form_Hidden() {
    unload();
}

void frmSierpG::mnuFileQuit_Click() {
    Hide();
    unload();
}

void frmSierpG::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    Form_Resize();
}

void frmSierpG::Form_Resize() {
    if (!picCanvas) return;
    const int top = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), top);
    const int left = picCanvas->x();
    const int w = std::max(width() - left, twipsToPixels(CanvasMinimumTwips));
    const int h = std::max(height() - top, 1);
    picCanvas->setGeometry(left, top, w, h);
    picCanvas->setPixelSize(w, h);
    if (!GameStarted) {
        NewGame(level(), true);
    } else {
        replaySameGame(TxtMoves->toPlainText());
    }
    GameStarted = true;
}

int frmSierpG::level() const {
    for (int i = 0; i < 5; ++i)
        if (mnuGameLevel[static_cast<std::size_t>(i)]->isChecked()) return i;
    return 0;
}

sgame::RuleSet frmSierpG::ruleSet() const {
    if (mnuRotations[0]->isChecked()) return sgame::RulesNone;
    if (mnuRotations[1]->isChecked()) return sgame::RulesOne;
    return sgame::RulesThree;
}

void frmSierpG::NewGame(int level, bool newTarget) {
    switch (ruleSet()) {
    case sgame::RulesNone:
        Setup0(level, newTarget);
        break;
    case sgame::RulesOne:
        Setup1(level, newTarget);
        break;
    default:
        Setup3(level, newTarget);
        break;
    }
}

void frmSierpG::Setup0(int level, bool newTarget) {
    setUp(sgame::RulesNone, level, newTarget);
}
void frmSierpG::Setup1(int level, bool newTarget) {
    setUp(sgame::RulesOne, level, newTarget);
}
void frmSierpG::Setup3(int level, bool newTarget) {
    setUp(sgame::RulesThree, level, newTarget);
}

void frmSierpG::setUp(sgame::RuleSet rules, int level, bool newTarget) {
    mnuEditUndo->setEnabled(false);
    sgame::BoardColours colours;
    colours.back = palette().color(QPalette::Base).rgb();
    colours.fore = palette().color(QPalette::Text).rgb();
    game.setUp(picCanvas->Image(), rules, level, newTarget, cmdCorner[1]->width(), colours);
    for (int i = 1; i <= 3; ++i)
        cmdCorner[static_cast<std::size_t>(i)]->move(game.buttonPositions[static_cast<std::size_t>(i)]);
    showGameState();
}

void frmSierpG::showGameState() {
    lblGoal->setText(sgame::goalText(game.goal));
    lblMoves->setText(sgame::movesText(game.moveCount));
    if (TxtMoves->toPlainText() != game.moves) TxtMoves->setPlainText(game.moves);
    if (TxtDone->toPlainText() != game.message) TxtDone->setPlainText(game.message);
    mnuEditUndo->setEnabled(game.moveCount >= 1);
    picCanvas->update();
}

void frmSierpG::setDoneLook(bool won) {
    m_wonLook = won;
    QFont font = TxtDone->font();
    font.setBold(won);
    font.setPointSizeF(won ? 14 : 10);
    TxtDone->setFont(font);
    TxtDone->setStyleSheet(won ? QStringLiteral("color: rgb(255, 0, 0);")
                               : QStringLiteral("color: rgb(0, 0, 0);"));
}

void frmSierpG::cmdCorner_Click(int Index) {
    picCanvas->setFocus();
    const sgame::Outcome outcome = game.move(picCanvas->Image(), Index);
    if (outcome == sgame::Outcome::Ignored) return;
    if (outcome == sgame::Outcome::Won) setDoneLook(true);
    showGameState();
}

void frmSierpG::ReplayMoves(const QString& moves) {
    game.replay(picCanvas->Image(), moves);
    if (game.gameOver) setDoneLook(true);
    showGameState();
}

void frmSierpG::replaySameGame(const QString& moves) {
    NewGame(level(), false);
    ReplayMoves(moves);
}

void frmSierpG::mnuGameAction_Click(int Index) {
    NewGame(level(), Index == 0);
    setDoneLook(false);
}

void frmSierpG::mnuGameLevel_Click(int Index) {
    for (int i = 0; i < 5; ++i)
        mnuGameLevel[static_cast<std::size_t>(i)]->setChecked(i == Index);
    lbllevel->setText(sgame::levelText(Index));
    NewGame(Index, true);
}

void frmSierpG::mnuRotations_Click(int Index) {
    for (int i = 0; i < 3; ++i)
        mnuRotations[static_cast<std::size_t>(i)]->setChecked(i == Index);
    picfractal[3]->setPicture(picfractal[static_cast<std::size_t>(Index)]->Picture());
    lblRotation->setText(sgame::rotationText(static_cast<sgame::RuleSet>(Index)));
    NewGame(level(), true);
}

void frmSierpG::changeDotSize(int step) {
    game.dotSize = std::max(2, game.dotSize + step);
    replaySameGame(TxtMoves->toPlainText());
}

void frmSierpG::mnuEditDotSize_Click(int Index) {
    changeDotSize(Index == 0 ? 1 : -1);
}

void frmSierpG::mnuEditUndo_Click() {
    replaySameGame(sgame::Game::withoutLastMove(TxtMoves->toPlainText()));
}

void frmSierpG::mnuEditCopy_Click() {
    // A clipboard that cannot be used is ignored.
    if (!clipboardAvailable()) return;
    clipboardClear();
    clipboardSetPicture(picCanvas->Image());
}

void frmSierpG::mnuHelpHowTo_Click() {
    shell::openWebPage(QStringLiteral("Quillory/IFShelp/SierpinskiGame.html"));
}

// ---- keys ----

bool frmSierpG::menuKey(int keyCode, int shift) {
    QAction* item = nullptr;
    if (shift == vbCtrlMask) {
        switch (keyCode) {
        case vbKeyA + ('Q' - 'A'):
            item = mnuFileQuit;
            break;
        case vbKeyA + ('Z' - 'A'):
            item = mnuEditUndo;
            break;
        case vbKeyA + ('C' - 'A'):
            item = mnuEditCopy;
            break;
        case vbKeyA + ('V' - 'A'):
            item = mnuEditPaste;
            break;
        case vbKeyA + ('N' - 'A'):
            item = mnuGameAction[0];
            break;
        case vbKeyA + ('A' - 'A'):
            item = mnuGameAction[1];
            break;
        default:
            break;
        }
    } else if (shift == 0 && keyCode == vbKeyF1) {
        item = mnuHelpHowTo;
    }
    if (!item) return false;
    if (item->isEnabled()) item->trigger();
    return true;
}

void frmSierpG::Form_KeyDown(int& KeyCode, int Shift) {
    const int key = KeyCode;
    const bool plus = key == vbKeyAdd || key == vbKeyOemPlus;
    const bool minus = key == vbKeySubtract || key == vbKeyOemMinus;
    if (Shift == vbCtrlMask) {
        if (key >= vbKey0 + 1 && key <= vbKey0 + 5) mnuGameLevel_Click(key - vbKey0 - 1);
        return;
    }
    if (Shift == vbShiftMask) {
        if (key >= vbKey0 + 1 && key <= vbKey0 + 3)
            mnuRotations_Click(key - vbKey0 - 1);
        else if (plus)
            changeDotSize(1);
        else if (minus)
            changeDotSize(-1);
        return;
    }
    if (key == vbKey0 + 1 || key == vbKeyNumpad0 + 1 || key == vbKeyEnd)
        cmdCorner_Click(1);
    else if (key == vbKey0 + 2 || key == vbKeyNumpad0 + 2 || key == vbKeyHome)
        cmdCorner_Click(2);
    else if (key == vbKey0 + 3 || key == vbKeyNumpad0 + 3 || key == vbKeyLeft)
        cmdCorner_Click(3);
    else if (plus)
        changeDotSize(1);
    else if (minus)
        changeDotSize(-1);
}

bool frmSierpG::isGameKey(int keyCode, int shift) const {
    const bool plusMinus = keyCode == vbKeyAdd || keyCode == vbKeyOemPlus || keyCode == vbKeySubtract ||
                           keyCode == vbKeyOemMinus;
    const bool digit = keyCode >= vbKey0 + 1 && keyCode <= vbKey0 + 5;
    if (shift == vbCtrlMask)
        return digit || keyCode == vbKeyA + ('Q' - 'A') || keyCode == vbKeyA + ('Z' - 'A') ||
               keyCode == vbKeyA + ('C' - 'A') || keyCode == vbKeyA + ('V' - 'A') ||
               keyCode == vbKeyA + ('N' - 'A') || keyCode == vbKeyA + ('A' - 'A');
    if (shift == vbShiftMask) return (keyCode >= vbKey0 + 1 && keyCode <= vbKey0 + 3) || plusMinus;
    return (keyCode >= vbKey0 + 1 && keyCode <= vbKey0 + 3) ||
           (keyCode >= vbKeyNumpad0 + 1 && keyCode <= vbKeyNumpad0 + 3) || keyCode == vbKeyEnd ||
           keyCode == vbKeyHome || keyCode == vbKeyLeft || plusMinus || (shift == 0 && keyCode == vbKeyF1);
}

bool frmSierpG::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        int code = keyCodeOf(*key);
        const int shift = shiftOf(*key);
        if (!isGameKey(code, shift)) return Form::eventFilter(watched, event);
        // Claimed before the main window's shortcuts see it, then handled as the key arrives.
        event->accept();
        if (event->type() == QEvent::KeyPress && !menuKey(code, shift)) Form_KeyDown(code, shift);
        return true;
    }
    return Form::eventFilter(watched, event);
}
