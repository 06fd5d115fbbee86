// The line fractal designer's window: its controls, loading and layout, the check boxes and the
// letters box, and its own steps of Create IFS, Cancel, Close and the close box.
#include "designers/line_tree/frmLsystem.h"

#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"
#include "shell/Module2.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>

using namespace platform;

namespace {

constexpr int WindowItem = 17;

// Layout numbers are in twips, 1440 to the inch. The four values are converted one by one into the
// pixels a QRect holds, so callers must not pass pixels.
QRect twips(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// Built by a free function because the base class constructor needs the finished protocol before
// the members of frmLsystem exist.
DesignerWindow::Protocol lsystemProtocol() {
    DesignerWindow::Protocol p;
    p.windowItem = WindowItem;
    p.createSetsRecursion = true;
    p.restoresFigure = true;
    p.cancelView = DesignerWindow::CancelView::DrawingKindThenClear;
    return p;
}

// Returns the widget with its own type, so a control can be created, named, placed and stored in
// its member in one expression. The widget belongs to the parent given to its constructor; nothing
// here deletes it.
template <class W> W* named(W* widget, const char* name, QRect geometry) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QFrame* line(QWidget* parent, const char* name, QRect geometry, bool vertical) {
    auto* l = named(new QFrame(parent), name, geometry);
    l->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// The Monospace hint makes Qt look for another fixed-pitch font when the named family is not
// installed, so that letters and coordinates keep their even spacing.
QFont fixedFont(const char* family) {
    QFont f(QString::fromLatin1(family), 8);
    f.setStyleHint(QFont::Monospace);
    return f;
}

} // namespace

frmLsystem& frmLsystem::get() {
    return MDIForm1::instance().form<frmLsystem>();
}

// The order matters. buildControls creates the widgets that Form_Load then fills and draws on, and
// installKeyPreview comes last because it walks the children that exist at that moment.
frmLsystem::frmLsystem() : DesignerWindow(QStringLiteral("frmLsystem"), lsystemProtocol()) {
    setCaption(QStringLiteral("Line Fractal Design"));
    resize(twipsToPixels(10560), twipsToPixels(8250));
    // The controls were laid out for a small dialog font; the captions are wide enough for the
    // font the program finds.
    QFont small = font();
    // The font is set before the controls exist. They inherit it as children of the window, and
    // the bold legend fonts are copied from the labels' font while they are built.
    small.setPointSize(8);
    setFont(small);
    // Without tracking, Qt reports mouse moves only while a button is held. The window needs the
    // others too, to clear the coordinate label when the pointer moves over it outside the canvas.
    setMouseTracking(true);
    buildControls();
    Form_Load();
    installKeyPreview();
}

// Creates the controls first and connects their signals at the end. Values set while building,
// such as the first combo entry, the checked direction and the ticked recursion box, therefore run
// no handler on a half-built window.
void frmLsystem::buildControls() {
    const auto button = [](QWidget* parent, const QString& caption, const char* name, QRect r) {
        return named(new QPushButton(caption, parent), name, r);
    };
    const auto label = [](QWidget* parent, const QString& caption, const char* name, QRect r) {
        return named(new QLabel(caption, parent), name, r);
    };
    const auto check = [](QWidget* parent, const QString& caption, const char* name, QRect r) {
        return named(new QCheckBox(caption, parent), name, r);
    };

    Frame1 = named(new QGroupBox(QStringLiteral("Parameters"), this), "Frame1", twips(90, 180, 2205, 5040));
    Label1 = label(Frame1, QStringLiteral("Number of segments"), "Label1", twips(135, 280, 1965, 255));
    Picture1 = named(new QWidget(Frame1), "Picture1", twips(75, 570, 2040, 4380));
    cmbEdges = named(new QComboBox(Picture1), "cmbEdges", twips(75, 15, 615, 288));
    // cmbEdges_Click reads the number from the entry's text, not from its index. Form_Load selects
    // index 0 together with a SegmentCount of 2, so the first entry and that count must stay the
    // same number.
    for (int i = linefractal::MinSegments; i <= linefractal::MaxSegments; ++i)
        cmbEdges->addItem(QString::number(i));
    // Index 0 is the plus button and index 1 the minus button, although minus stands on the left.
    // The index is what cmdEdgeChange_Click receives, so swapping the two would reverse the
    // buttons.
    cmdEdgeChange[1] = button(Picture1, QStringLiteral("-"), "cmdEdgeChange1", twips(855, 15, 250, 255));
    cmdEdgeChange[0] = button(Picture1, QStringLiteral("+"), "cmdEdgeChange0", twips(1155, 15, 250, 255));
    // Index 0 is horizontal and index 1 vertical, in step with the 0 and 1 of Vertical. Both
    // buttons share the parent Picture1, which makes Qt keep just one of them checked.
    optDirection[0] = named(new QRadioButton(QStringLiteral("Horizontal"), Picture1), "optDirection0",
                            twips(150, 420, 1425, 225));
    optDirection[1] = named(new QRadioButton(QStringLiteral("Vertical"), Picture1), "optDirection1",
                            twips(150, 660, 1425, 225));
    optDirection[0]->setChecked(true);
    chkOrient = check(Picture1, QStringLiteral("Oriented Segments"), "chkOrient", twips(60, 1000, 1965, 225));
    txtOrient = named(new platform::GuardedTextBox(Picture1), "txtOrient", twips(30, 1260, 1965, 285));
    txtOrient->setFont(fixedFont("Courier"));
    // The window types the letters itself; what enters the box otherwise keeps the same rule.
    txtOrient->KeyFilter = [this](int& key) { txtOrient_KeyPress(key); };
    // Orange marks the two forward letters and blue the two backward ones. The array order is not
    // the order on screen: the tops 1590, 2055, 1800 and 2280 show F, G, B, A from top to bottom.
    const struct {
        const char* caption;
        ColorLong colour;
        QRect place;
    } legends[4] = {{"F = Fwd, Left", RGB(255, 128, 0), twips(90, 1590, 1830, 210)},
                    {"B = Back, Left", RGB(0, 0, 255), twips(90, 2055, 1815, 255)},
                    {"G = Fwd, Right", RGB(255, 128, 0), twips(90, 1800, 1860, 225)},
                    {"A = Back, Right", RGB(0, 0, 255), twips(75, 2280, 1830, 255)}};
    // The loop runs over the size of lblOrient but reads legends, which has four entries, so the
    // array must not grow without a new legend. The shared name given at creation is replaced at
    // once by lblOrient0, lblOrient1 and so on.
    for (std::size_t i = 0; i < lblOrient.size(); ++i) {
        QLabel* l = label(Picture1, QString::fromLatin1(legends[i].caption), "lblOrient", legends[i].place);
        l->setObjectName(QStringLiteral("lblOrient%1").arg(i));
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, toQColor(legends[i].colour));
        l->setPalette(p);
        lblOrient[i] = l;
    }
    Line1 = line(Picture1, "Line1", twips(165, 2550, 1695, 15), false);
    chkGrid = check(Picture1, QStringLiteral("Show grid"), "chkGrid", twips(120, 2610, 1500, 285));
    lbl2 = label(Picture1, QStringLiteral("Hold shift key to"), "lbl2", twips(420, 2940, 1500, 285));
    Label2 = label(Picture1, QStringLiteral("snap point to grid"), "Label2", twips(420, 3180, 1590, 210));
    cmdSnap = button(Picture1, QStringLiteral("Snap All"), "cmdSnap", twips(525, 3465, 900, 330));
    cmdSnap->setEnabled(false);
    Line2 = line(Picture1, "Line2", twips(165, 3900, 1695, 15), false);
    cmdReset = button(Picture1, QStringLiteral("Reset"), "cmdReset", twips(510, 4035, 900, 330));

    chkPreview = check(this, QStringLiteral("Show Preview"), "chkPreview", twips(135, 5355, 1755, 225));
    picPreview = named(new PictureBox(this), "picPreview", twips(150, 5655, 2160, 2160));
    picPreview->setBackColor(vbWhite);
    picPreview->hide();

    Frame2 =
        named(new QGroupBox(QStringLiteral("Drawing Style"), this), "Frame2", twips(2415, 165, 1710, 2295));
    Picture2 = named(new QWidget(Frame2), "Picture2", twips(30, 225, 1620, 1905));
    chkRecursion = check(Picture2, QStringLiteral("Use recursion"), "chkRecursion", twips(90, 90, 1500, 225));
    // Ticked before its signal is connected, so chkRecursion_Click does not run here and the
    // shared LineFractalRecursion flag is not changed by this line.
    chkRecursion->setChecked(true);
    lblWarning =
        label(Picture2,
              QStringLiteral("Use design polygon (outline) as initial set, with design polygon being "
                             "horizontal or vertical line (default choices)."),
              "lblWarning", twips(75, 405, 1470, 1575));
    lblWarning->setWordWrap(true);
    lblWarning->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const MDIForm1& m = MDIForm1::instance();
    // An image name that imlToolbar does not hold leaves the button without an icon but with its
    // tool tip. The icon is 6 pixels smaller than the button: at 15 twips to the pixel, 360 twips
    // give a 24-pixel button and an 18-pixel icon.
    const auto pictureButton = [this, &m](const char* name, const char* image, const QString& tip, QRect r) {
        auto* b = named(new QToolButton(this), name, r);
        const auto icon = m.imlToolbar.find(QString::fromLatin1(image));
        if (icon != m.imlToolbar.end()) b->setIcon(icon->second);
        b->setIconSize(QSize(r.width() - 6, r.height() - 6));
        b->setToolTip(tip);
        return b;
    };
    cmdOpen =
        pictureButton("cmdOpen", "open", QStringLiteral("Open Point File"), twips(2835, 2916, 360, 360));
    cmdSave =
        pictureButton("cmdSave", "save", QStringLiteral("Save Points to File"), twips(3300, 2916, 360, 360));
    cmdSetup = button(this, QStringLiteral("Create IFS"), "cmdSetup", twips(2790, 3372, 900, 330));
    cmdSetup->setDefault(true);
    cmdClose = button(this, QStringLiteral("Close"), "cmdClose", twips(2790, 4008, 900, 330));
    cmdCancel = button(this, QStringLiteral("Cancel"), "cmdCancel", twips(2775, 4428, 900, 330));
    cmdHelp = button(this, QStringLiteral("Help"), "cmdHelp", twips(2775, 4812, 900, 330));

    // This hidden box follows the canvas: Form_Load and Form_Resize give it the canvas's pixel
    // size, so the size given here is only a placeholder.
    picgrid = named(new PictureBox(this), "picgrid", twips(2775, 6015, 435, 315));
    picgrid->hide();
    // The line is 15 twips wide and its left edge is moved back by 7, which centres it on 4215: it
    // covers 4208 to 4223.
    Line3 = line(this, "Line3", twips(4215 - 7, 0, 15, 6480), true);

    picCanvas = named(new PictureBox(this), "picCanvas", twips(5010, 0, 5520, 5055));
    picCanvas->setBackColor(vbWhite);
    picCanvas->setFillStyle(vbFSSolid);
    picCanvas->setMouseTracking(true);
    const QFont courierNew = fixedFont("Courier New");
    // Labels 0 and 1 stand below the canvas at its left and right ends, labels 2 and 3 beside it
    // at the bottom and the top. Form_Resize moves the first three by these indexes; label 3 can
    // stay because the top of the canvas is fixed at 0.
    const struct {
        const char* text;
        QRect place;
    } scales[4] = {{"0.00", twips(4830, 5130, 570, 240)},
                   {"1.00", twips(9975, 5115, 570, 240)},
                   {"-0.50", twips(4305, 4845, 675, 240)},
                   {"0.50", twips(4395, 60, 570, 240)}};
    for (std::size_t i = 0; i < lblScale.size(); ++i) {
        lblScale[i] = label(this, QString::fromLatin1(scales[i].text), "lblScale", scales[i].place);
        lblScale[i]->setObjectName(QStringLiteral("lblScale%1").arg(i));
        lblScale[i]->setFont(courierNew);
    }
    lblCoord = label(this, QString(), "lblCoord", twips(7230, 5130, 1800, 300));
    lblCoord->setFont(courierNew);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setToolTip(QStringLiteral("Keyboard shortcuts for design"));
    StatusBar1Panel1 = new QLabel(StatusBar1);
    StatusBar1Panel1->setObjectName(QStringLiteral("StatusBar1Panel1"));
    StatusBar1->addWidget(StatusBar1Panel1, 1);

    // This signal also comes when code changes the index, not just on a user's choice.
    // ComboUpdating is the guard with which cmbEdges_Click ignores such changes.
    connect(cmbEdges, &QComboBox::currentIndexChanged, this, [this] { cmbEdges_Click(); });
    for (int i = 0; i < 2; ++i) {
        connect(cmdEdgeChange[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdEdgeChange_Click(i); });
        // A change of direction toggles both radio buttons, one off and one on. Testing the new
        // state lets optDirection_Click run once, with the index of the button now checked.
        connect(optDirection[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optDirection_Click(i);
        });
    }
    // Check boxes set from code run their handlers as a click does.
    connect(chkOrient, &QCheckBox::toggled, this, [this] { chkOrient_Click(); });
    connect(chkGrid, &QCheckBox::toggled, this, [this] { chkGrid_Click(); });
    connect(chkPreview, &QCheckBox::toggled, this, [this] { chkPreview_Click(); });
    connect(chkRecursion, &QCheckBox::toggled, this, [this] { chkRecursion_Click(); });
    connect(cmdSnap, &QPushButton::clicked, this, [this] { cmdSnap_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmdOpen, &QToolButton::clicked, this, [this] { cmdOpen_Click(); });
    connect(cmdSave, &QToolButton::clicked, this, [this] { cmdSave_Click(); });
    // The focus goes to the canvas before the step runs, so a step that moves the focus itself has
    // the last word. Enter takes this path too, since eventFilter clicks the button.
    connect(cmdSetup, &QPushButton::clicked, this, [this] {
        picCanvas->setFocus();
        cmdSetup_Click();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        picCanvas->setFocus();
        cmdCancel_Click();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        picCanvas->setFocus();
        cmdClose_Click();
    });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    picCanvas->MouseDown = [this](int b, int s, double x, double y) {
        picCanvas_MouseDown(b, s, static_cast<float>(x), static_cast<float>(y));
    };
    picCanvas->MouseMove = [this](int b, int s, double x, double y) {
        picCanvas_MouseMove(b, s, static_cast<float>(x), static_cast<float>(y));
    };
    picCanvas->MouseUp = [this](int b, int s, double x, double y) {
        picCanvas_MouseUp(b, s, static_cast<float>(x), static_cast<float>(y));
    };
}

// Sets the starting state in the order it is needed: view and sizes, then the points, then
// FormLoaded, and the first drawing last. Form_Resize and cmbEdges_Click return early while
// FormLoaded is false, so they never work on unset points.
void frmLsystem::Form_Load() {
    SegmentCount = 2;
    // The view leaves a margin of 0.02 around a unit line. Both spans are 1.04 (-0.02 to 1.02 and
    // -0.52 to 0.52), so on the square canvas one unit has the same length in both directions.
    ViewXMin = -0.02f;
    ViewXMax = 1.02f;
    ViewYMax = 0.52f;
    ViewYMin = -0.52f;
    picgrid->setPixelSize(picCanvas->width(), picCanvas->height());
    setViewScale();
    cmbEdges->setCurrentIndex(0);
    // points() is the program-wide GeneratorPoints, so loading this window replaces what was
    // stored there. Two segments need the three points 0 to 2; points 1 and 2 are set here to the
    // middle and the end of a horizontal unit line.
    points() = {};
    points()[1] = {0.5f, 0};
    points()[2] = {1, 0};
    setPreviewScale();
    GridX = GridY = 0.05f;
    SelectedPoint = -1;
    FormLoaded = true;
    Vertical = 0;
    StatusBar1Panel1->setText(
        QStringLiteral("Zoom: Page Up/Down       Shift: arrow keys       Restore: Home       "
                       "Set Grid Size: ctrl-alt-G       Set Point: ctrl-alt-P"));
    lblCoord->clear();
    // Remembered for beforeHide, which puts the choice back: 0 if the first item is checked,
    // otherwise 1.
    SavedDetColorItem = MDIForm1::instance().mnuDrawDetColorItems[0]->isChecked() ? 0 : 1;
    txtOrient->hide();
    for (QLabel* l : lblOrient)
        l->hide();
    // The text is set before textChanged is connected, so it causes no drawing of its own;
    // DrawGenerator below does that once. Two letters and a limit of 2 match the starting
    // SegmentCount, one letter for each segment.
    txtOrient->setText(QStringLiteral("FF"));
    txtOrient->setMaxLength(2);
    connect(txtOrient, &QLineEdit::textChanged, this, [this] { txtOrient_Change(); });
    setPointRadius();
    DrawGenerator();
}

// Its load places the window once it is a child of the main window.
void frmLsystem::Form_Attached() {
    DesignerWindow::Form_Attached();
    Module2::Hook(frame());
    const int mainWidth = static_cast<int>(pixelsToTwips(MDIForm1::instance().frameGeometry().width()));
    // Centres the window using the width it has before this move, with the main window's width
    // first converted to twips. With a mainWidth of 20000 and a Width() of 10600, the left edge is
    // (20000 - 10600) / 2 = 4700.
    MoveOnView((mainWidth - Width()) / 2, 100, 10680, 8760);
}

// ---- layout ----

void frmLsystem::resizeEvent(QResizeEvent* event) {
    DesignerWindow::resizeEvent(event);
    Form_Resize();
}

void frmLsystem::Form_Resize() {
    // frame() may still be null, and the layout then goes on; the null test just keeps isMinimized
    // from being called on nothing. A minimized window is skipped, so its tiny size does not reach
    // the canvas.
    if (!FormLoaded || (frame() && frame()->isMinimized())) return;
    const int bar = StatusBar1->sizeHint().height();
    StatusBar1->setGeometry(0, height() - bar, width(), bar);
    // The canvas stays square: its side is the smaller of the room to its right and the room above
    // the scale labels and status bar. With a window of 1000 by 600, the canvas at x 330, a label
    // of 16, a bar of 20 and a gap of 7, a is 670, b is 557 and the side is 557.
    const int a = width() - picCanvas->x();
    const int b = height() - lblScale[0]->height() - bar - twipsToPixels(100);
    const int side = std::min(a, b);
    // Too small a window keeps the canvas as it was.
    if (side >= 1) {
        picCanvas->setGeometry(picCanvas->x(), 0, side, side);
        // A window not shown yet passes the new size to the canvas only when it is shown: the
        // canvas takes it now, so that the generator is drawn below at the final size.
        picCanvas->setPixelSize(side, side);
        setPointRadius();
        lblScale[0]->move(lblScale[0]->x(), side);
        lblScale[1]->move(picCanvas->x() + side - lblScale[1]->width(), side);
        lblScale[2]->move(lblScale[2]->x(), side - lblScale[2]->height());
        lblCoord->move(picCanvas->x() + (side - lblCoord->width()) / 2, side);
    }
    Line3->setGeometry(Line3->x(), 0, Line3->width(), height());
    MDIForm1& m = MDIForm1::instance();
    auto& state = g().ChildWindowState[8];
    // The mark is cleared before the call, so the menu is offered once for each time the mark was
    // set and not again at the next resize.
    if (state[4] == 1) {
        state[4] = 0;
        m.offerWindowMenu();
    }
    // Sizes first, then the scale, then the drawing, as in Form_Load. The drawing relies on both
    // boxes having their final size and scale.
    picgrid->setPixelSize(picCanvas->width(), picCanvas->height());
    setViewScale();
    if (chkGrid->isChecked())
        DrawGrid();
    else
        DrawGenerator();
}

void frmLsystem::mouseMoveEvent(QMouseEvent* event) {
    DesignerWindow::mouseMoveEvent(event);
    Form_MouseMove();
}

void frmLsystem::Form_MouseMove() {
    lblCoord->clear();
}

// ---- the window sees every key first ----

void frmLsystem::installKeyPreview() {
    // findChildren also reaches the controls nested in the frames. A control created after this
    // call is not covered and would need its own hearKeys call, or its keys would bypass
    // eventFilter.
    platform::hearKeys(this, this);
    for (QWidget* w : findChildren<QWidget*>())
        platform::hearKeys(w, this);
}

bool frmLsystem::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Returning true keeps an event from the control that had the focus, returning false lets it
    // through. Form_KeyDown reports a key it has used up by setting code to 0, which the returns
    // below turn into true.
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return DesignerWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Tab moves the focus as everywhere.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    int code = keyCodeOf(*key);
    const int shift = shiftOf(*key);
    if (type == QEvent::KeyRelease) {
        // A held key makes Qt send repeated releases. They are skipped so that Form_KeyUp runs
        // when the key is really let go; the control gets the release either way.
        if (!repeatedRelease(*key)) Form_KeyUp(code, shift);
        return false;
    }
    if (code == vbKeyReturn) {
        // A command button with the keys has taken Enter already: elsewhere the default button does.
        cmdSetup->click();
        return true;
    }
    Form_KeyDown(code, shift);
    if (watched == txtOrient) {
        // A consumed key still types its character into the letters box.
        int ascii = keyAsciiOf(*key);
        // Keys without a character, such as the arrows, are left to the box unless Form_KeyDown
        // has used them, so the cursor can still be moved.
        if (ascii == 0) return code == 0;
        // The filter changes ascii in place, and 0 means that nothing is typed. The event is
        // swallowed in either case; otherwise the box would type the character a second time.
        txtOrient_KeyPress(ascii);
        if (ascii == vbKeyBack)
            txtOrient->backspace();
        else if (ascii != 0)
            txtOrient->insert(QString(QChar(char16_t(ascii))));
        return true;
    }
    return code == 0;
}

// ---- check boxes and the letters box ----

void frmLsystem::chkOrient_Click() {
    const bool on = chkOrient->isChecked();
    txtOrient->setVisible(on);
    for (QLabel* l : lblOrient)
        l->setVisible(on);
    if (on) {
        // The state must be saved before the box is unticked below, or the saved value would
        // always be 0. A ticked box is stored as 1, unticked while orientations are shown, and
        // ticked again when chkOrient is turned off. The preview box is treated the same way.
        SavedRecursionValue = chkRecursion->isChecked() ? 1 : 0;
        chkRecursion->setEnabled(false);
        chkRecursion->setChecked(false);
        lblWarning->setEnabled(false);
        SavedPreviewValue = chkPreview->isChecked() ? 1 : 0;
        chkPreview->setEnabled(false);
        chkPreview->setChecked(false);
        DrawGenerator();
        // Comes after the two boxes are unticked, because their handlers send the focus to the
        // canvas.
        platform::focusAfterClick(txtOrient);
        txtOrient->setCursorPosition(static_cast<int>(txtOrient->text().size()));
        // One letter for each segment: with 4 segments the box takes 4 letters, and Qt cuts off a
        // longer text.
        txtOrient->setMaxLength(SegmentCount);
    } else {
        chkRecursion->setEnabled(true);
        lblWarning->setEnabled(true);
        // Ticking the box again runs chkRecursion_Click, which sets the shared flag and may switch
        // the drawing type. If the saved value is 0, the box is already unticked and no handler
        // runs.
        chkRecursion->setChecked(SavedRecursionValue != 0);
        chkPreview->setEnabled(true);
        chkPreview->setChecked(SavedPreviewValue != 0);
        DrawGenerator();
    }
}

void frmLsystem::chkPreview_Click() {
    platform::focusAfterClick(picCanvas);
    if (chkPreview->isChecked()) {
        picPreview->show();
        redrawPreview();
    } else {
        picPreview->Cls();
        picPreview->hide();
    }
}

void frmLsystem::chkRecursion_Click() {
    platform::focusAfterClick(picCanvas);
    Globals& s = g();
    if (!chkRecursion->isChecked()) {
        // Unticking clears the flag together with the mark in RecursionDone, but leaves the
        // drawing type in the menu alone.
        s.LineFractalRecursion = false;
        s.RecursionDone[1] = false;
        return;
    }
    s.LineFractalRecursion = true;
    MDIForm1& m = MDIForm1::instance();
    // The flag is set before the menu handler is called, so whatever that handler starts already
    // finds recursion on. The switch from item 0 to item 1 is made only once an IFS has been
    // created.
    if (IfsCreated && m.mnuDrawType[0]->isChecked()) m.mnuDrawType_Click(1);
}

void frmLsystem::txtOrient_KeyPress(int& KeyAscii) {
    KeyAscii = linefractal::letterKey(KeyAscii);
}

void frmLsystem::txtOrient_Change() {
    DrawGenerator();
}

void frmLsystem::cmbEdges_Click() {
    if (!FormLoaded || ComboUpdating) return;
    platform::focusAfterClick(picCanvas);
    const int n = cmbEdges->currentText().toInt();
    // Choosing the current number again leaves the generator untouched; a different number goes
    // through ResetGenerator.
    if (n == SegmentCount) return;
    SegmentCount = static_cast<std::int16_t>(n);
    ResetGenerator();
}

void frmLsystem::cmdReset_Click() {
    picCanvas->setFocus();
    ResetGenerator();
}

void frmLsystem::cmdHelp_Click() {
    picCanvas->setFocus();
    MDIForm1::instance().GetHelpFile(QStringLiteral("howtoCreateLineFractalDesign.html"));
}

void frmLsystem::cmdOpen_Click() {
    picCanvas->setFocus();
    OpenPoints();
}

void frmLsystem::cmdSave_Click() {
    picCanvas->setFocus();
    SavePoints();
}

// ---- Create IFS and the protocol steps of this window ----

bool frmLsystem::BuildIfs() {
    // buildIfs receives the points, the direction and, with oriented segments, the letters. If it
    // yields no result, the message is shown and false is returned before commitIfs, so nothing is
    // committed.
    MaxRatio = 0;
    const bool oriented = chkOrient->isChecked();
    const auto built =
        linefractal::buildIfs(points(), SegmentCount, Vertical == 1, oriented, txtOrient->text(), MaxRatio);
    if (!built) {
        MsgBox(QStringLiteral("IFS is not contracting.\r\nAdjust the red segment(s).   "), vbInformation,
               QStringLiteral("Error"));
        return false;
    }
    Commit how;
    how.keepNameAndComments = true;
    how.proportionalProbabilities = true;
    how.boundingBoxes = false;
    how.editCount = 1;
    commitIfs(*built, how);
    // Written back after the commit, so that the box shows one letter for each segment. If this
    // changes the text, txtOrient_Change draws the generator again.
    if (oriented) txtOrient->setText(linefractal::completedLetters(txtOrient->text(), SegmentCount));
    return true;
}

void frmLsystem::beforeDesignScale() {
    Globals& s = g();
    // An InitialFigure of -1 is passed on as -1, any other value as 0. The polygon is chosen after
    // this reset and follows the direction: the vertical line for Vertical 1, the horizontal line
    // otherwise.
    MDIForm1::instance().ResetDetFigure(s.InitialFigure == -1 ? -1 : 0);
    if (Vertical == 1)
        useInitialPolygon(s.VLinePoly, 5);
    else
        useInitialPolygon(s.HLinePoly, 4);
    // The recursive drawing cannot show orientations.
    s.FigureIsUnitLine = !chkOrient->isChecked();
}

void frmLsystem::beforeHide(HideReason) {
    // Draw > Deterministic Colors as the window found it.
    MDIForm1& m = MDIForm1::instance();
    // Unticking the whole group first leaves exactly the remembered item checked, whatever was
    // chosen while the window was open. The reason for hiding makes no difference.
    for (QAction* item : m.mnuDrawDetColorItems)
        item->setChecked(false);
    m.mnuDrawDetColorItems[static_cast<std::size_t>(SavedDetColorItem)]->setChecked(true);
}

bool* frmLsystem::recursionFlag() {
    // Hands out the address of the shared flag itself, the one chkRecursion_Click writes, so a
    // change through this pointer is seen program-wide.
    return &g().LineFractalRecursion;
}

bool frmLsystem::useRecursionChecked() const {
    // Reads the box, not the flag. While oriented segments are on, chkOrient_Click has unticked
    // and disabled the box, so the answer is then false.
    return chkRecursion->isChecked();
}

// ---- procedures of the generator ----

float frmLsystem::ATan2(float y, float x) {
    return linefractal::ATan2(y, x);
}

std::int16_t frmLsystem::RecDepth(std::int16_t segments) {
    return static_cast<std::int16_t>(linefractal::RecDepth(segments));
}

void frmLsystem::InitializeGenerator() {
    Globals& s = g();
    // Works directly on the shared generator arrays, with the points that points() returns, so
    // there is no separate copy in the window to keep in step.
    linefractal::initialize(s.GeneratorPoints, SegmentCount, Vertical == 1, s.GeneratorLengths,
                            s.GeneratorTurnAngles);
}

linefractal::Points& frmLsystem::points() {
    // A reference, not a copy: assigning through points() changes the shared generator at once,
    // and other code that writes GeneratorPoints changes what this window draws next.
    return g().GeneratorPoints;
}
