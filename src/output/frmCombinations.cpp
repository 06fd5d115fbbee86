// The movie creator window: its controls and menus, its life cycle, the two IFS lists, the
// rotation controls, the options, the keys, help and the clipboard copy.
#include "output/frmCombinations.h"

#include "common/Module1.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/Form.h"
#include "platform/Keys.h"
#include "platform/ListBox.h"
#include "platform/MdiKeys.h"
#include "platform/MenuBars.h"
#include "platform/System.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"
#include "shell/HelpWindow.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

using namespace platform;

namespace {

constexpr int MovieCreatorItem = 11; // the main Window menu's item for this window
// Both numbers index the mnuWin array of the main window. This one also goes to windowOfItem and
// mnuWin_Click, so the two constants must follow the order of that menu.
constexpr int SierpinskiGameItem = 10;
constexpr int Margin = 8;
constexpr ColorLong ActiveMarkColour = RGB(0, 192, 0);

// The pictures of the play buttons: triangles and bars in the button's text colour.
QIcon buttonIcon(int kind) {
    // The pixmap has the same 22 by 16 size that buildControls sets as the icon size of the
    // buttons, and the coordinates below are pixels in it.
    QPixmap pixmap(22, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 90, 20));
    // The upright side stands at x0 and the tip at x1, so the order of the two decides the
    // direction: (6, 17) points right, while (16, 5) points left.
    const auto triangle = [&p](double x0, double x1) {
        p.drawPolygon(QPolygonF({QPointF(x0, 2), QPointF(x1, 8), QPointF(x0, 14)}));
    };
    switch (kind) {
    case 1:
        triangle(6, 17);
        break; // play forward
    case 2:
        triangle(16, 5);
        break; // play backward
    case 3:
        // The bar starts one pixel past the tip: the triangle ends at 14 and the bar covers 15 to
        // 18. The backward icon mirrors this, with its tip at 8 and its bar from 4 to 7.
        triangle(4, 14), p.drawRect(15, 2, 3, 12);
        break; // one frame forward
    case 4:
        triangle(18, 8), p.drawRect(4, 2, 3, 12);
        break; // one frame back
    default:   // pause
        p.setBrush(QColor(140, 20, 20));
        p.drawRect(6, 2, 4, 12);
        p.drawRect(12, 2, 4, 12);
        break;
    }
    return QIcon(pixmap);
}

// A small square picture that only shows a colour: it takes neither the focus nor the mouse.
PictureBox* swatch(QWidget* parent, int side, ColorLong colour) {
    auto* box = new PictureBox(parent);
    box->setFocusPolicy(Qt::NoFocus);
    // The marks lie on top of the two views, so a click on one has to fall through to the view
    // below it.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFixedImageSize(true);
    box->setPixelSize(side, side);
    box->setBackColor(colour);
    return box;
}

// A box of the window types the characters of its keys and moves its caret with Left and Right
// itself: those keys are the box's alone, not the window's.
bool boxKeepsKey(QObject* watched, const QKeyEvent& key) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Anything that is not an editable line edit gives up its keys here, so the lists, buttons and
    // views leave the letters to the window's shortcuts.
    if (!box || box->isReadOnly()) return false;
    // Shift is left out of the test on purpose: a capital letter is still typing. With Ctrl held
    // the key belongs to the window, so Ctrl-P plays backwards even from a box.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const int k = key.key();
    // The range from space to tilde covers the letters, digits and signs, so an "f" typed in a box
    // does not draw a frame. Up, Down, Page Up and Page Down lie outside it and still shift or
    // zoom the picture.
    return k == Qt::Key_Left || k == Qt::Key_Right || (k >= Qt::Key_Space && k <= Qt::Key_AsciiTilde);
}

} // namespace

// The flags are changed only while they differ, because setWindowFlags hides a window that is on
// the screen, and a later call of get() must not do that.
frmCombinations& frmCombinations::get() {
    frmCombinations& form = MDIForm1::instance().form<frmCombinations>();
    // A window of its own beside the main window, not a dialog of it.
    if (form.windowType() != Qt::Window) form.setWindowFlags(Qt::Window);
    return form;
}

// The order matters. installKeyPreview looks through the widgets that exist at that moment, so it
// follows the controls and the menu bar, and Form_Load comes last because it fills the lists,
// rewrites menu captions and measures the canvas.
frmCombinations::frmCombinations(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmCombinations"));
    setWindowTitle(QStringLiteral("Fractal Movie Creator"));
    buildControls();
    buildMenus();
    installKeyPreview();
    platform::answerMenuKey(this);
    platform::showKeyboardTitle(menuBar());
    Form_Load();
}

// Creates the controls and connects them. The left column has Qt layouts, but the views, marks,
// legend and progress bar are plain children of the central widget, and layOut positions the views
// and the legend by hand.
void frmCombinations::buildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);

    // The parameters, the lists and the play buttons stand in a column at the left.
    auto* left = new QWidget(central);
    // layOut finds the column again by this name, so the two strings must stay the same.
    left->setObjectName(QStringLiteral("leftColumn"));
    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);

    Frame1 = new QGroupBox(QStringLiteral("Movie Parameters"), left);
    auto* parameters = new QGridLayout(Frame1);
    Label2 = new QLabel(QStringLiteral("Iterations/frame"), Frame1);
    txtIterations = new platform::TextBox(QStringLiteral("10000"), Frame1);
    Label1 = new QLabel(QStringLiteral("Number of transitions"), Frame1);
    txtSteps = new platform::TextBox(QStringLiteral("50"), Frame1);
    for (QLineEdit* box : {txtIterations, txtSteps})
        box->setMaximumWidth(70);
    lblRotate = new QLabel(QStringLiteral("Rotate function"), Frame1);
    cmbRotate = new QComboBox(Frame1);
    picRotate = swatch(Frame1, 16, vbWhite);
    parameters->addWidget(Label2, 0, 0);
    parameters->addWidget(txtIterations, 0, 1, 1, 2);
    parameters->addWidget(Label1, 1, 0);
    parameters->addWidget(txtSteps, 1, 1, 1, 2);
    parameters->addWidget(lblRotate, 2, 0);
    parameters->addWidget(cmbRotate, 2, 1);
    parameters->addWidget(picRotate, 2, 2);
    // The rotation row comes and goes with the choice in the lists. Keeping its space while hidden
    // leaves the size of the column unchanged, so listClick can show or hide the row without
    // calling layOut.
    for (QWidget* w : std::initializer_list<QWidget*>{lblRotate, cmbRotate, picRotate}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
        w->hide();
    }
    column->addWidget(Frame1);

    frmStart = new QGroupBox(QStringLiteral("Initial IFS"), left);
    List1 = new platform::ListBox(frmStart);
    frmEnd = new QGroupBox(QStringLiteral("Final IFS"), left);
    List2 = new platform::ListBox(frmEnd);
    for (auto [group, list] : {std::pair{frmStart, List1}, std::pair{frmEnd, List2}}) {
        auto* box = new QVBoxLayout(group);
        box->addWidget(list);
        list->setMinimumHeight(110);
        column->addWidget(group);
    }

    // The play buttons: the whole movie, then one frame at a time.
    auto* buttons = new QGridLayout();
    Label4 = new QLabel(QStringLiteral("Movie Frames"), left);
    Label5 = new QLabel(QStringLiteral("Single Frame"), left);
    const char* tips[] = {"", "Play Foward (P)", "Play Backwards (ctrl-P)", "Foward 1 Frame (F)",
                          "Backwards 1 Frame (B)"};
    // The index is also the action number that cmdplay_Click hands to MakeMovie: 1 and 2 play
    // forward and backward, 3 and 4 step one frame. Slot 0 stays empty in the tips so that the
    // numbers match.
    for (int i = 1; i <= 4; ++i) {
        cmdplay[i] = new QToolButton(left);
        cmdplay[i]->setIcon(buttonIcon(i));
        cmdplay[i]->setIconSize(QSize(22, 16));
        cmdplay[i]->setToolTip(QString::fromLatin1(tips[i]));
        connect(cmdplay[i], &QToolButton::clicked, this, [this, i] { cmdplay_Click(i); });
    }
    cmdStop = new QToolButton(left);
    cmdStop->setIcon(buttonIcon(0));
    cmdStop->setIconSize(QSize(22, 16));
    cmdStop->setToolTip(QStringLiteral("Pause (S)"));
    connect(cmdStop, &QToolButton::clicked, this, [this] { cmdStop_Click(); });
    auto* movieButtons = new QHBoxLayout();
    // On the screen backward stands left of pause and forward right of it, so the buttons are
    // added out of number order and need the explicit tab order below.
    for (QToolButton* b : {cmdplay[2], cmdStop, cmdplay[1]})
        movieButtons->addWidget(b);
    auto* frameButtons = new QHBoxLayout();
    for (QToolButton* b : {cmdplay[4], cmdplay[3]})
        frameButtons->addWidget(b);
    // Tab reaches them as they stand, left to right.
    QWidget::setTabOrder(cmdplay[2], cmdStop);
    QWidget::setTabOrder(cmdStop, cmdplay[1]);
    QWidget::setTabOrder(cmdplay[1], cmdplay[4]);
    QWidget::setTabOrder(cmdplay[4], cmdplay[3]);
    buttons->addWidget(Label4, 0, 0);
    buttons->addWidget(Label5, 0, 1);
    buttons->addLayout(movieButtons, 1, 0, Qt::AlignLeft);
    buttons->addLayout(frameButtons, 1, 1, Qt::AlignLeft);
    column->addLayout(buttons);

    auto* frameRow = new QHBoxLayout();
    Label3 = new QLabel(QStringLiteral("Frame"), left);
    txtFrame = new platform::TextBox(left);
    txtFrame->setMaximumWidth(60);
    frameRow->addWidget(Label3);
    frameRow->addWidget(txtFrame);
    frameRow->addStretch(1);
    column->addLayout(frameRow);
    column->addStretch(1);

    // The two views and the hidden pictures.
    picCanvas = new PictureBox(central);
    picCanvas->setObjectName(QStringLiteral("picCanvas"));
    picBuffer = new PictureBox(central);
    picMovie = new PictureBox(central);
    for (PictureBox* box : {picBuffer, picMovie})
        box->hide();
    picdesign = new PictureBox(central);
    picdesign->setObjectName(QStringLiteral("picdesign"));
    for (PictureBox* box : {picCanvas, picBuffer, picMovie, picdesign})
        box->setFixedImageSize(true);
    // DesignViewSize is in twips, whereas the picture box is sized in pixels.
    const int designSide = twipsToPixels(DesignViewSize);
    picdesign->setPixelSize(designSide, designSide);
    picdesign->hide();
    const int mark = twipsToPixels(80);
    picFractalActive = swatch(picCanvas, mark, ActiveMarkColour);
    picDesignActive = swatch(picdesign, mark, ActiveMarkColour);
    picGreenBox = swatch(central, mark, ActiveMarkColour);
    lblgreenbox = new QLabel(QStringLiteral("indicates active window for zoom/shift commands"), central);
    for (QWidget* w :
         std::initializer_list<QWidget*>{picFractalActive, picDesignActive, picGreenBox, lblgreenbox})
        w->hide();

    lblMsg = new QLabel(QStringLiteral("Saving... "), central);
    pgrMakeMovie = new QProgressBar(central);
    pgrMakeMovie->setRange(0, 100);
    pgrMakeMovie->setTextVisible(false);
    lblMsg->hide();
    pgrMakeMovie->hide();

    // A row of -1 means that the list lost its current entry, which is not a choice. The guard
    // keeps the click handler from running with nothing chosen.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) List1_Click();
    });
    connect(List2, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) List2_Click();
    });
    // A click on the entry already chosen counts as a choice too (a click on another entry has
    // already been answered when the press changed the row).
    connect(List1, &QListWidget::itemClicked, this, [this] {
        // The event filter notes the row before the list handles the press. With row 2 current, a
        // press on row 2 leaves both at 2 and is answered here; a press on row 3 moves the current
        // row to 3 while m_rowAtPress stays 2, so it is not answered twice.
        if (List1->currentRow() == m_rowAtPress) List1_Click();
    });
    connect(List2, &QListWidget::itemClicked, this, [this] {
        if (List2->currentRow() == m_rowAtPress) List2_Click();
    });
    connect(cmbRotate, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) cmbRotate_Click();
    });
    // Item views get their mouse events through the viewport, hence the viewports and not the
    // lists. installKeyPreview may add the same filter again to some of these; Qt then moves the
    // filter instead of adding a second one, so no event arrives twice.
    for (QObject* watched : std::initializer_list<QObject*>{picCanvas, picdesign, txtIterations, txtSteps,
                                                            List1->viewport(), List2->viewport(), cmdplay[1],
                                                            cmdplay[2], cmdplay[3], cmdplay[4], cmdStop})
        watched->installEventFilter(this);
    platform::followFocus(txtIterations, {[this] {
                                              if (SelectOnFocus) txtIterations->selectAll();
                                          },
                                          nullptr});
    // The step count has to be noted on entry, because txtSteps_LostFocus compares with it to
    // decide whether the movie goes back to frame 1.
    platform::followFocus(txtSteps, {[this] {
                                         txtSteps_GotFocus();
                                         if (SelectOnFocus) txtSteps->selectAll();
                                     },
                                     [this] { txtSteps_LostFocus(); }});
    platform::followFocus(picCanvas, {[this] { picCanvas_GotFocus(); }, nullptr});
    platform::followFocus(picdesign, {[this] { picdesign_GotFocus(); }, nullptr});
}

// Some captions are left empty here because Form_Load writes them together with their key hints.
// Exclusive pairs are kept by their click handlers, as there is no QActionGroup.
void frmCombinations::buildMenus() {
    // Every item keeps the check the handler gives it: a click does not toggle it by itself.
    const auto item = [this](QMenu* menu, const QString& caption, std::function<void()> handler,
                             bool checkable = false) {
        QAction* a = menu->addAction(caption);
        a->setCheckable(checkable);
        connect(a, &QAction::triggered, this, [a, checkable, handler](bool checked) {
            // Qt has already toggled a checkable action when triggered arrives, so this puts the
            // old state back. For an unchecked item, checked comes in as true, the action is set
            // to false again, and a handler such as mnuOptionsCycle_Click then flips it to true
            // itself.
            if (checkable) a->setChecked(!checked);
            // The section titles, Undo and Paste pass an empty handler, and calling an empty
            // std::function would throw.
            if (handler) handler();
        });
        return a;
    };
    QMenuBar* bar = menuBar();

    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFileSaveFrame =
        item(mnuFile, QStringLiteral("Save Current Frame..."), [this] { mnuFileSaveFrame_Click(); });
    mnuFileSaveAll = item(mnuFile, QStringLiteral("Save All Frames..."), [this] { mnuFileSaveAll_Click(); });
    mnuFileSaveAnimated = item(mnuFile, QStringLiteral("Save Movie to Animated Gif..."),
                               [this] { mnuFileSaveAnimated_Click(); });
    mnuFileOpenAnimated = item(mnuFile, QStringLiteral("Open Animated GIF Movie..."), {});
    mnuFileOpenAnimated->setVisible(false);
    mnuFileOpenAnimated->setEnabled(false);
    mnuFile->addSeparator();
    mnuFileSaveIFS =
        item(mnuFile, QStringLiteral("Save Current Frame IFS"), [this] { mnuFileSaveIFS_Click(); });
    mnuFile->addSeparator();
    mnuFileQuit = item(mnuFile, QStringLiteral("Quit"), [this] { mnuFileQuit_Click(); });
    mnuFileQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
    mnuEditUndo = item(mnuEdit, QStringLiteral("Undo"), {});
    mnuEditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuEditUndo->setEnabled(false);
    mnuEditCopy = item(mnuEdit, QStringLiteral("Copy"), [this] { mnuEditCopy_Click(); });
    mnuEditCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEditPaste = item(mnuEdit, QStringLiteral("Paste"), {});
    mnuEditPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuEditPaste->setEnabled(false);
    mnuEdit->addSeparator();
    mnuEditRefresh = item(mnuEdit, QStringLiteral("Refresh Lists"), [this] { mnuEditRefresh_Click(); });
    mnuEditClear = item(mnuEdit, QStringLiteral("Reset to Frame 1"), [this] { mnuEditClear_Click(); });
    mnuEditClear->setShortcut(QKeySequence(Qt::Key_Delete));

    mnuView = bar->addMenu(QStringLiteral("&View"));
    const char* sizes[] = {"Small", "Medium", "Large", "Other..."};
    for (int i = 0; i < 4; ++i)
        mnuSizeDim[i] = item(
            mnuView, QString::fromLatin1(sizes[i]), [this, i] { mnuSizeDim_Click(i); }, true);
    // Matches the start size: Form_Load sizes the canvas from CanvasSizes[2].
    mnuSizeDim[2]->setChecked(true);
    mnuView->addSeparator();
    mnuZoom = mnuView->addMenu(QStringLiteral("Zoom"));
    mnuViewZoom[0] = item(mnuZoom, QStringLiteral("Zoom Out"), [this] { mnuViewZoom_Click(0); });
    mnuViewZoom[1] = item(mnuZoom, QStringLiteral("Zoom In"), [this] { mnuViewZoom_Click(1); });
    mnuShift = mnuView->addMenu(QStringLiteral("Shift"));
    for (int i = 0; i < 4; ++i)
        mnuShiftDir[i] = item(mnuShift, QString(), [this, i] { mnuShiftDir_Click(i); });
    mnuViewRestore = item(mnuView, QStringLiteral("Restore"), [this] { mnuViewRestore_Click(); });

    mnuMovie = bar->addMenu(QStringLiteral("&Movie"));
    for (int i = 0; i < 6; ++i) {
        // The separator takes slot 3 of the array, which is why mnuMovieAction_Click has no case 3
        // and the single frame items are numbers 4 and 5.
        if (i == 3) {
            mnuMovieAction[i] = mnuMovie->addSeparator();
            continue;
        }
        mnuMovieAction[i] = item(mnuMovie, QString(), [this, i] { mnuMovieAction_Click(i); });
    }
    mnuMovieAction[4]->setText(QStringLiteral("Singe Frame Forward"));

    mnuOptions = bar->addMenu(QStringLiteral("&Options"));
    mnuOptionsTitle1 = item(mnuOptions, QStringLiteral("--- Interpolation ---"), {});
    mnuOptionsMethod[0] = item(
        mnuOptions, QStringLiteral("Average the matrices"), [this] { mnuOptionsMethod_Click(0); }, true);
    mnuOptionsMethod[1] = item(
        mnuOptions, QStringLiteral("Average scalings/rotations"), [this] { mnuOptionsMethod_Click(1); },
        true);
    mnuOptionsMethod[0]->setChecked(true);
    mnuOptionsAngles = item(
        mnuOptions, QStringLiteral("Treat all angles positive"), [this] { mnuOptionsAngles_Click(); }, true);
    mnuOptions->addSeparator();
    mnuOptionsTitle2 = item(mnuOptions, QStringLiteral("--- Rotations ---"), {});
    mnuOptionsRotDir[0] = item(
        mnuOptions, QStringLiteral("Counterclockwise"), [this] { mnuOptionsRotDir_Click(0); }, true);
    mnuOptionsRotDir[1] = item(
        mnuOptions, QStringLiteral("Clockwise"), [this] { mnuOptionsRotDir_Click(1); }, true);
    mnuOptionsRotDir[0]->setChecked(true);
    mnuOptions->addSeparator();
    mnuOptionsCycle = item(
        mnuOptions, QStringLiteral("Cycle back to beginning"), [this] { mnuOptionsCycle_Click(); }, true);
    mnuOptions->addSeparator();
    mnuOptionsAxes = item(
        mnuOptions, QStringLiteral("Show Axes"), [this] { mnuOptionsAxes_Click(); }, true);
    mnuOptionsAxes->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuOptionsAxes->setEnabled(false);
    mnuOptionsShowDesigns = item(
        mnuOptions, QStringLiteral("Show Designs"), [this] { mnuOptionsShowDesigns_Click(); }, true);
    mnuOptionsShowDesigns->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuColors = mnuOptions->addMenu(QStringLiteral("Colors"));
    mnuOptionsBackColor =
        item(mnuColors, QStringLiteral("Background"), [this] { mnuOptionsBackColor_Click(); });
    mnuOptionsAxesColor = item(mnuColors, QStringLiteral("Axes"), [this] { mnuOptionsAxesColor_Click(); });

    mnuWindow = bar->addMenu(QStringLiteral("&Window"));
    const char* windows[] = {"Quillory", "Sierpinski Triangle Game", "Fractal Movie Creator"};
    for (int i = 0; i < 3; ++i)
        mnuWindows[i] = item(
            mnuWindow, QString::fromLatin1(windows[i]), [this, i] { mnuWindows_Click(i); }, true);
    // The game's entry stays out of the menu until Form_Activate finds its window visible.
    mnuWindows[1]->setVisible(false);

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelpHowTo = item(mnuHelp, QStringLiteral("How to create a movie"), [this] { mnuHelpHowTo_Click(); });
    mnuHelpHowTo->setShortcut(QKeySequence(Qt::Key_F1));
    setViewMenus(false);
}

// The window sees every key before the control that has it.
void frmCombinations::installKeyPreview() {
    // The search goes down through all levels of children, but only once: a control added after
    // the constructor has to get the filter separately, or the window's keys will not work while
    // it has the focus.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
}

// Places the views beside the column and fits the window around them. It reads the current size of
// the canvas and whether the design view is hidden, so it has to run again after either changes.
void frmCombinations::layOut() {
    QWidget* central = centralWidget();
    QWidget* left = central->findChild<QWidget*>(QStringLiteral("leftColumn"), Qt::FindDirectChildrenOnly);
    const QSize leftSize = left->sizeHint();
    left->setGeometry(Margin, Margin, leftSize.width(), leftSize.height());
    const int canvasLeft = Margin + leftSize.width() + Margin;
    picCanvas->move(canvasLeft, Margin);
    const int side = picCanvas->height();
    int right = canvasLeft + picCanvas->width();
    // The lower edge comes from whichever reaches further down, the column or the canvas with 40
    // pixels under it. The legend can push it lower still when the design view is up.
    int bottom = std::max(Margin + leftSize.height(), Margin + side + 40);
    // isHidden tells whether the view itself was hidden. isVisible would also be false while the
    // window is not on the screen yet, as in the call from Form_Load.
    if (!picdesign->isHidden()) {
        picdesign->move(right + Margin, Margin);
        const int legendTop = Margin + picdesign->height() + Margin;
        picGreenBox->move(right + Margin, legendTop + 3);
        lblgreenbox->adjustSize();
        lblgreenbox->move(right + Margin + picGreenBox->width() + 6, legendTop);
        // The legend text can be wider than the design view, so the wider of the two sets the
        // right edge.
        right = std::max(right + Margin + picdesign->width(), lblgreenbox->geometry().right());
        bottom = std::max(bottom, legendTop + lblgreenbox->height());
    }
    // The old size is kept because the window is moved only when it grew; a smaller one stays
    // where the user put it.
    const QSize before = size();
    central->setFixedSize(right + Margin, bottom + Margin);
    adjustSize();
    // Grown on the screen, it keeps its frame on the screen's free area, as it opened there.
    if (isVisible() && (width() > before.width() || height() > before.height()))
        platform::moveIntoReach(this);
}

// ---- life cycle ----

void frmCombinations::Form_Load() {
    Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    // Remembers which window the main menu has checked, so that hideWindow can check that item
    // again. If several are checked, the last one counts.
    for (std::size_t i = 0; i < m.mnuWin.size(); ++i)
        if (m.mnuWin[i]->isChecked()) s.ActiveWindowNumber = static_cast<std::int16_t>(i);
    // Entries are numbered from 1 and list rows from 0, so entry k stands in row k - 1. listsStale
    // relies on the same shift.
    for (int k = 1; k <= m.listEntryCount(); ++k) {
        List1->addItem(m.entryCaption(k));
        List2->addItem(m.entryCaption(k));
    }
    StopFlag = true;
    setCanvasWidth(static_cast<int>(CanvasBorder) + CanvasSizes[2]);
    for (int i = 0; i < 3; ++i) {
        // The sizes are in twips and the menu shows pixels. "Other..." has no fixed size and is
        // left out. The text is appended to the caption, so a second run of Form_Load would add it
        // twice.
        const int pixels = static_cast<int>(CanvasSizes[static_cast<std::size_t>(i)] / TwipsPerPixel);
        mnuSizeDim[i]->setText(mnuSizeDim[i]->text() + QStringLiteral(" ( %1 pixels)").arg(pixels));
    }
    mnuViewZoom[0]->setText(QStringLiteral("Zoom Out\tPage Down"));
    mnuViewZoom[1]->setText(QStringLiteral("Zoom in\tPage Up"));
    // Qt shows the part after the tab in the shortcut column without registering a shortcut. The
    // keys themselves are answered in Form_KeyDown, and those of the movie menu in Form_KeyUp, so
    // a change of key has to be made in both places.
    const char* shifts[] = {"Shift Left\tLeft arrow", "Shift Right\tRight arrow", "Shift Down\tDown arrow",
                            "Shift Up\tUp arrow"};
    for (int i = 0; i < 4; ++i)
        mnuShiftDir[i]->setText(QString::fromLatin1(shifts[i]));
    const std::pair<int, const char*> actions[] = {{0, "Play Forward\tP"},
                                                   {1, "Play Backwards\tCtrl-P"},
                                                   {2, "Pause\tS"},
                                                   {4, "Single Frame Forward\tF"},
                                                   {5, "Single Frame Backwards\tB"}};
    for (const auto& [i, caption] : actions)
        mnuMovieAction[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(caption));
    RotateMapIndex = 0;
    SelectOnFocus = true;
    // The picture dialogs start on their first type.
    m_frameDialog.FilterIndex = m_allDialog.FilterIndex = 1;
    // The outer width less the width of the picture inside gives both edges together, stored in
    // twips like the canvas sizes.
    CanvasBorder = static_cast<float>(pixelsToTwips(picCanvas->width() - picCanvas->pixelWidth()));
    layOut();
}

void frmCombinations::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    Form_Activate();
}

void frmCombinations::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // ActivationChange arrives when the window loses the activation as well as when it gains it,
    // so isActiveWindow picks out the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() &&
        !platform::backFromAnotherProgram(this))
        Form_Activate();
}

// Runs on showing and on activation, so one opening may call it twice; what it does has to bear
// repeating. It brings the Window menus up to date and then either refills stale lists or redraws
// the designs.
void frmCombinations::Form_Activate() {
    MDIForm1& m = MDIForm1::instance();
    mnuWindows[0]->setChecked(false);
    mnuWindows[2]->setChecked(true);
    m.mnuWin[MovieCreatorItem]->setVisible(true);
    const Form* game = m.windowOfItem(SierpinskiGameItem);
    if (game && game->Visible()) {
        mnuWindows[1]->setVisible(true);
        mnuWindows[1]->setChecked(false);
    }
    // A list edited in the main window meanwhile is shown afresh.
    if (listsStale()) {
        // Refilling drops both choices, so there is no frame left whose designs could be drawn,
        // and the method ends here.
        FillIfsLists();
        return;
    }
    if (mnuOptionsShowDesigns->isChecked() && bothSelected()) {
        SetDesignScale();
        DrawFrameDesigns(FrameIfs);
        if (mnuOptionsAxes->isChecked()) drawDesignAxes();
    }
}

void frmCombinations::hideWindow() {
    MDIForm1& m = MDIForm1::instance();
    m.mnuWin[MovieCreatorItem]->setVisible(false);
    const int active = g().ActiveWindowNumber;
    // The number is checked before it is used as an index, since it may not name an item of the
    // menu.
    if (active >= 0 && active < static_cast<int>(m.mnuWin.size()))
        m.mnuWin[static_cast<std::size_t>(active)]->setChecked(true);
    platform::leaveForHiding(this);
    hide();
}

// Closing the window only hides it while the program goes on, so the lists, the chosen entries and
// the current frame are still there when it is shown again.
void frmCombinations::Form_QueryUnload(bool& cancel) {
    if (!g().ProgramClosing) cancel = true;
    hideWindow();
}

void frmCombinations::closeEvent(QCloseEvent* event) {
    bool cancel = false;
    Form_QueryUnload(cancel);
    // Hidden either way; the close itself only goes through when the program ends.
    if (cancel)
        event->ignore();
    else
        event->accept();
}

void frmCombinations::mnuFileQuit_Click() {
    hideWindow();
}

// ---- the lists ----

bool frmCombinations::bothSelected() const {
    return List1->currentRow() >= 0 && List2->currentRow() >= 0;
}

bool frmCombinations::listsStale() const {
    const MDIForm1& m = MDIForm1::instance();
    const int n = m.listEntryCount();
    // Equal counts are settled first, because the loop below reads item(k - 1) from both lists and
    // would get a null pointer past the end of a shorter one.
    if (List1->count() != n || List2->count() != n) return true;
    for (int k = 1; k <= n; ++k)
        if (List1->item(k - 1)->text() != m.entryCaption(k) ||
            List2->item(k - 1)->text() != m.entryCaption(k))
            return true;
    return false;
}

// Brings the window back to the state with nothing chosen: fresh entries, no movie running, frame
// 1, both views empty and the rotation row hidden. Callers must not count on a current row
// afterwards.
void frmCombinations::FillIfsLists() {
    MDIForm1& m = MDIForm1::instance();
    for (QListWidget* list : {List1, List2}) {
        // Clearing and filling must not run List1_Click or List2_Click halfway through. Only the
        // signals of the list are held back; its model is an object of its own, so the view still
        // updates.
        const QSignalBlocker quiet(list);
        list->clear();
        for (int k = 1; k <= m.listEntryCount(); ++k)
            list->addItem(m.entryCaption(k));
    }
    // The remembered rows belong to the old entries. Kept, they would let a refused choice put
    // back a row that now names something else.
    m_takenRows = {-1, -1};
    StopFlag = true;
    FrameDrawn = false;
    CurrentFrame = 1;
    txtFrame->clear();
    picCanvas->clearPicture();
    picCanvas->Cls();
    picdesign->clearPicture();
    picdesign->Cls();
    canvasIsTheView();
    for (QWidget* w : std::initializer_list<QWidget*>{lblRotate, cmbRotate, picRotate})
        w->hide();
    setViewMenus(false);
    mnuOptionsAxes->setChecked(false);
}

void frmCombinations::mnuEditRefresh_Click() {
    FillIfsLists();
}

void frmCombinations::List1_Click() {
    listClick(true);
}

void frmCombinations::List2_Click() {
    listClick(false);
}

bool frmCombinations::choiceRefused(const QListWidget* list) {
    const QListWidget* other = list == List1 ? List2 : List1;
    // The order of the tests matters. typedSteps is asked last, and only when the choice would
    // really build a movie: with the other list empty nothing is built, and with stale lists the
    // choice ends in a refill instead.
    return other->currentRow() >= 0 && !listsStale() && !typedSteps();
}

// Answers a choice in either list. The first choice is only remembered; once both lists have one,
// the step count is checked, a running movie is stopped, the setup is done anew and the first
// frame is asked for. m_takenRows holds the rows last accepted, which a refusal falls back on.
void frmCombinations::listClick(bool first) {
    QListWidget* list = first ? List1 : List2;
    QListWidget* other = first ? List2 : List1;
    int& taken = m_takenRows[first ? 0 : 1];
    if (other->currentRow() < 0) {
        taken = list->currentRow();
        return;
    }
    // Refused, the list shows again the entry whose frame is shown, and the frame stays.
    if (choiceRefused(list)) {
        const auto chooseTaken = [list](int row) {
            const QSignalBlocker quiet(list);
            list->setCurrentRow(row);
        };
        // If no row of this list was accepted yet, taken is -1 and the list goes back to having
        // nothing chosen.
        chooseTaken(taken);
        // A key selects the entry it moved to after the new row was answered: the entry shown is
        // chosen again once the key is done.
        QTimer::singleShot(0, list, [list, chooseTaken] { chooseTaken(list->currentRow()); });
        return;
    }
    StopFlag = true;
    // Entries added, removed or renamed in the main window since the lists were filled: the
    // rows no longer name the entries they stand for, so nothing is built from them.
    if (listsStale()) {
        FillIfsLists();
        return;
    }
    taken = list->currentRow();
    ListChanged = true;
    FrameDrawn = false;
    CurrentFrame = 1;
    // The rotation choices below are counted from InitialIfs.MapCount, so the setup has to come
    // before them.
    InitialSetup();
    if (List1->currentRow() == List2->currentRow() && lblRotate->isHidden()) {
        {
            const QSignalBlocker quiet(cmbRotate);
            cmbRotate->clear();
            for (int i = 1; i <= InitialIfs.MapCount; ++i)
                cmbRotate->addItem(QString::number(i));
            // Adding to an empty combo box makes its first entry current, which would let the
            // setCurrentIndex(0) below pass without a signal. Starting from -1, outside the
            // blocker, the change is reported, so cmbRotate_Click runs and colours the swatch.
            cmbRotate->setCurrentIndex(-1);
        }
        // The function rotated last is kept if the new IFS has it. With RotateMapIndex 4 and three
        // entries the choice falls back to 0.
        cmbRotate->setCurrentIndex(RotateMapIndex < cmbRotate->count() ? RotateMapIndex : 0);
        for (QWidget* w : std::initializer_list<QWidget*>{cmbRotate, lblRotate, picRotate})
            w->show();
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{cmbRotate, lblRotate, picRotate})
            w->hide();
    }
    SetCanvasScale();
    SetDesignScale();
    // Action 3 is the one the single frame forward button uses; the final list passes 5, which no
    // button or menu item of this window sends.
    MakeMovie(first ? 3 : 5, false);
}

void frmCombinations::cmbRotate_Click() {
    const int index = cmbRotate->currentIndex();
    // The index picks the colour box of the same function in the function table, so it is checked
    // against both ends first.
    if (index >= 0 && index < IfsRecord::MaxMaps)
        picRotate->setBackColor(frmfunctions::get().picColor[static_cast<std::size_t>(index)]->BackColor());
    canvasIsTheView();
    RotateMapIndex = static_cast<std::int16_t>(std::max(index, 0));
}

// ---- buttons, menus and keys that run the movie ----

void frmCombinations::cmdplay_Click(int Index) {
    // While a movie plays, StopFlag is false and the play buttons do nothing, so a click cannot
    // start a second run inside the first.
    if (StopFlag) MakeMovie(Index, false);
}

void frmCombinations::cmdStop_Click() {
    StopFlag = true;
    canvasIsTheView();
}

// Translates menu positions into the action numbers of MakeMovie: 0 and 1 become 1 and 2, while 4
// and 5 become 3 and 4. Pause has no action number and just raises the flag.
void frmCombinations::mnuMovieAction_Click(int Index) {
    switch (Index) {
    case 0:
        MakeMovie(1, false);
        break;
    case 1:
        MakeMovie(2, false);
        break;
    case 2:
        StopFlag = true;
        break;
    case 4:
        MakeMovie(3, false);
        break;
    case 5:
        MakeMovie(4, false);
        break;
    default:
        break;
    }
}

// Setting KeyCode to 0 tells eventFilter to swallow the key. A key left as it is also goes on to
// the control that has the focus.
void frmCombinations::Form_KeyDown(int& KeyCode, int Shift) {
    switch (KeyCode) {
    // A refused key goes no further: the list or box it was pressed in does not act on it too.
    case vbKeyPageUp:
        if (!ZoomCanvas(-5)) KeyCode = 0;
        break;
    case vbKeyPageDown:
        if (!ZoomCanvas(5)) KeyCode = 0;
        break;
    case vbKeyLeft:
    case vbKeyUp:
    case vbKeyRight:
    case vbKeyDown:
        if (!ShiftCanvas(KeyCode)) KeyCode = 0;
        break;
    default:
        break;
    }
}

// The movie keys act on release, so holding F down does not queue up frames. Letters are counted
// from vbKeyA: 'F' - 'A' is 5, which gives the code of F.
void frmCombinations::Form_KeyUp(int& KeyCode, int Shift) {
    if (KeyCode == vbKeySpace || KeyCode == vbKeyA + ('F' - 'A'))
        MakeMovie(3, false);
    else if (KeyCode == vbKeyA + ('B' - 'A'))
        MakeMovie(4, false);
    else if (KeyCode == vbKeyA + ('P' - 'A'))
        MakeMovie(movie::playKeyAction(Shift), false);
    else if (KeyCode == vbKeyA + ('S' - 'A'))
        StopFlag = true;
}

// Sees the events of the watched controls first. Returning true swallows an event; a break passes
// it on to the base class and then to the control. Keys go to Form_KeyDown and Form_KeyUp, and
// mouse presses are used to refuse list choices and to steer SelectOnFocus.
bool frmCombinations::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (boxKeepsKey(watched, *key)) break;
        int code = keyCodeOf(*key);
        if (code == 0) break;
        // Zooming and shifting can move the focus, so the widget that had it is noted before the
        // key is handled and compared afterwards.
        const QWidget* before = QApplication::focusWidget();
        Form_KeyDown(code, shiftOf(*key));
        if (code == 0) return true;
        // A zoom or a shift gave the keys to its view; a button has no use for the key but to move
        // them on again.
        if (qobject_cast<QAbstractButton*>(watched) && QApplication::focusWidget() != before) return true;
        break;
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        // A held key gives one release.
        if (repeatedRelease(*key)) return true;
        if (boxKeepsKey(watched, *key)) break;
        int code = keyCodeOf(*key);
        // Space presses the play button that has the keys, and only that.
        if (code == vbKeySpace && qobject_cast<QToolButton*>(watched)) break;
        Form_KeyUp(code, shiftOf(*key));
        break;
    }
    case QEvent::MouseButtonPress:
    // The second press of a double click arrives as this event and not as a press, so it needs the
    // same check.
    case QEvent::MouseButtonDblClick:
        if (watched == List1->viewport() || watched == List2->viewport()) {
            QListWidget* list = watched == List1->viewport() ? List1 : List2;
            m_rowAtPress = list->currentRow();
            // A release that a refusal's message took never comes.
            m_pressRefused = nullptr;
            // The press on another entry would choose it before the choice is answered.
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            const QModelIndex entry = list->indexAt(at);
            if (entry.isValid() && entry.row() != m_rowAtPress && choiceRefused(list)) {
                // The release that belongs to a swallowed press has to be swallowed too, or the
                // list would see a release without its press. The watched viewport is remembered
                // for that.
                m_pressRefused = watched;
                return true;
            }
        }
        // While the button is held on a box, gaining the focus does not select its whole text, so
        // the caret can stay where the user clicked. Reaching the box with Tab still selects
        // everything.
        if (watched == txtIterations || watched == txtSteps) SelectOnFocus = false;
        break;
    case QEvent::MouseButtonRelease:
        if (watched == m_pressRefused) {
            m_pressRefused = nullptr;
            return true;
        }
        if (watched == txtIterations || watched == txtSteps) SelectOnFocus = true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmCombinations::txtSteps_GotFocus() {
    StepsOnFocus = static_cast<float>(Module1::leadingNumber(txtSteps->text()));
}

void frmCombinations::txtSteps_LostFocus() {
    // The numbers are compared, not the texts, so retyping the same value keeps the current frame.
    // With another number of transitions the old frame number no longer marks the same point of
    // the movie, so it starts again at 1.
    if (static_cast<float>(Module1::leadingNumber(txtSteps->text())) != StepsOnFocus) CurrentFrame = 1;
}

void frmCombinations::picCanvas_GotFocus() {
    DesignActive = false;
    // The mark tells the two views apart, so it is shown only while the design view is there as
    // well.
    if (!picdesign->isHidden()) picFractalActive->show();
    picDesignActive->hide();
}

void frmCombinations::canvasIsTheView() {
    // The keys go to the canvas only from the design view or from nowhere: a list, a box or a
    // button that has them keeps them, so that its own keys still act on it.
    QWidget* keys = focusWidget();
    if (!keys || keys == picdesign) {
        picCanvas->setFocus();
        return;
    }
    // The focus stays where it is, so the focus handler of the canvas is called directly to set
    // DesignActive and the marks as if the canvas had received it. If the canvas already has the
    // focus, nothing needs doing.
    if (keys != picCanvas) picCanvas_GotFocus();
}

void frmCombinations::picdesign_GotFocus() {
    DesignActive = true;
    picFractalActive->hide();
    picDesignActive->show();
}

// ---- options ----

void frmCombinations::mnuOptionsMethod_Click(int Index) {
    mnuOptionsMethod[static_cast<std::size_t>(Index)]->setChecked(true);
    // (Index + 1) % 2 is the other item of the pair: 0 gives 1 and 1 gives 0.
    mnuOptionsMethod[static_cast<std::size_t>((Index + 1) % 2)]->setChecked(false);
}

void frmCombinations::mnuOptionsAngles_Click() {
    // The menu helper has put the old check back before this runs, so the flip here is the one
    // that counts. The conversion needs both IFSs and is skipped until both are chosen.
    mnuOptionsAngles->setChecked(!mnuOptionsAngles->isChecked());
    if (bothSelected()) ConvertToScaleRotation();
}

void frmCombinations::mnuOptionsRotDir_Click(int Index) {
    // The direction stays as it is while the frame it would reset to cannot be drawn.
    if (CurrentFrame != 1 && redrawRefused()) return;
    // Both items are flipped, so one of the two stays checked. A click on the direction already
    // checked therefore switches to the other one.
    for (int i : {Index, (Index + 1) % 2})
        mnuOptionsRotDir[static_cast<std::size_t>(i)]->setChecked(
            !mnuOptionsRotDir[static_cast<std::size_t>(i)]->isChecked());
    ResetMovie();
}

void frmCombinations::mnuOptionsCycle_Click() {
    mnuOptionsCycle->setChecked(!mnuOptionsCycle->isChecked());
    CycleCounting = mnuOptionsCycle->isChecked() ? 1 : 0;
}

// ---- window menu, help, clipboard ----

void frmCombinations::mnuWindows_Click(int Index) {
    MDIForm1& m = MDIForm1::instance();
    if (Index == 0) {
        m.show();
        m.raise();
        m.activateWindow();
    } else if (Index == 1) {
        m.mnuWin_Click(SierpinskiGameItem);
    }
}

void frmCombinations::mnuHelpHowTo_Click() {
    shell::openOwnHelpTopic(QStringLiteral("transitionMovie.html"));
}

// Copies the fractal canvas, not the design view. The clipboard is tested before it is cleared, so
// a failure to open it leaves its contents alone, and it is read back at the end to find out
// whether the picture arrived.
void frmCombinations::mnuEditCopy_Click() {
    if (!clipboardAvailable()) {
        MsgBox(QStringLiteral("Can't open clipboard"), vbExclamation, QStringLiteral("Clipboard Problem"));
        return;
    }
    clipboardClear();
    clipboardSetPicture(picCanvas->Image());
    if (!clipboardHasPicture())
        MsgBox(QStringLiteral("Problem with the clipboard so cannot complete copy"), vbExclamation,
               QStringLiteral("Clipboard Problem"));
}
