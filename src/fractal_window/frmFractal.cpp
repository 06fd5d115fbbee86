/*
 * Builds the fractal window and turns its events into calls on the drawing. The constructor makes
 * the picture inside a clipping viewport, the status row, the work pictures and the toolbar, then
 * wires mouse and keys to handlers of this class. A resize leads to ResizeFractalWin unless
 * m_closedAt shows that it came from hiding or reopening the window. Toolbar commands go out
 * through fractal_links or to the zoom methods, and the state shared through g() carries
 * IsDrawing, which the stop button clears.
 */
#include "fractal_window/frmFractal.h"
#include "design_window/cGrabHandles.h"

#include "fractal_window/FractalLinks.h"
#include "fractal_window/ToolbarImages.h"
#include "platform/Events.h"
#include "platform/Keys.h"
#include "platform/ScrollBar.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QFrame>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QProgressBar>
#include <QToolBar>

#include <cmath>

using namespace platform;

namespace {

// Heights of the status row and the toolbar, in twips.
constexpr int StatusRowTwips = 300;
constexpr int ToolbarTwips = 360;

// Makes one box of the status row. It takes no focus, so a click on it leaves the keyboard with
// the drawing. The width of 100 is a starting value, while the height comes from StatusRowTwips.
PictureBox* statusBox(QWidget* parent, const char* name, bool courier) {
    auto* box = new PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    if (courier) {
        QFont f(QStringLiteral("Courier New"));
        f.setStyleHint(QFont::Monospace);
        f.setPointSize(9);
        box->setFont(f);
    }
    box->setFocusPolicy(Qt::NoFocus);
    box->resize(100, twipsToPixels(StatusRowTwips));
    box->setBackColor(RGB(236, 236, 236));
    return box;
}

// Makes a picture that stays hidden and serves as an off-screen copy for the drawing code.
PictureBox* workPicture(QWidget* parent, const char* name) {
    auto* box = new PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedImageSize(true);
    box->hide();
    return box;
}

} // namespace

frmFractal& frmFractal::get() {
    return MDIForm1::instance().form<frmFractal>();
}

frmFractal::frmFractal() {
    setObjectName(QStringLiteral("frmFractal"));
    setCaption(QStringLiteral("Fractal (Random)"));
    setMouseTracking(true);
    // Qt holds back the resize event of a window that is not yet shown, so resizeEvent does not
    // run here, before the controls it lays out exist.
    resize(520, 560);

    picOuter = new QFrame(this);
    picOuter->setObjectName(QStringLiteral("picOuter"));
    // Two pixels of border on each side: the viewport's border is 60 twips in all.
    picOuter->setFrameStyle(QFrame::Box | QFrame::Plain);
    picOuter->setLineWidth(2);
    picOuter->setAutoFillBackground(true);
    QPalette outerPalette = picOuter->palette();
    outerPalette.setColor(QPalette::Window, QColor(160, 160, 160));
    outerPalette.setColor(QPalette::WindowText, QColor(90, 90, 90));
    picOuter->setPalette(outerPalette);

    // The inside of the border clips the picture when it is scrolled.
    viewport = new QWidget(picOuter);
    viewport->setObjectName(QStringLiteral("picOuterInside"));
    picfractal = new PictureBox(viewport);
    picfractal->setObjectName(QStringLiteral("picfractal"));

    // A child of picfractal, so the floating picture moves along when the drawing is scrolled and
    // is clipped by the same viewport.
    picPaste = new PictureBox(picfractal);
    picPaste->setObjectName(QStringLiteral("picPaste"));
    picPaste->hide();

    hbarMarble = new ScrollBar(Qt::Horizontal, this);
    hbarMarble->setObjectName(QStringLiteral("hbarMarble"));
    // Change and Scroll share one handler, so both notifications of the bar move the drawing in
    // the same way.
    hbarMarble->Change = [this] { hbarMarble_Change(); };
    hbarMarble->Scroll = [this] { hbarMarble_Change(); };
    hbarMarble->hide();
    vbarMarble = new ScrollBar(Qt::Vertical, this);
    vbarMarble->setObjectName(QStringLiteral("vbarMarble"));
    vbarMarble->Change = [this] { vbarMarble_Change(); };
    vbarMarble->Scroll = [this] { vbarMarble_Change(); };
    vbarMarble->hide();
    platform::scrollWithWheel(picOuter, hbarMarble->bar(), vbarMarble->bar());

    picCoord = statusBox(this, "picCoord", true);
    picCount = statusBox(this, "picCount", true);
    picTrace = statusBox(this, "picTrace", false);
    picTrace->CurrentX = 0;
    picTrace->Print(QStringLiteral(" Trace Off"));
    picCoord->MouseMove = [this](int, int, double, double) { clearCoordUnlessPasting(); };
    picCount->MouseMove = [this](int, int, double, double) { clearCoordUnlessPasting(); };
    // Without tracking, Qt reports moves only while a button is held, and old coordinates would
    // stay when the pointer merely passes over the box.
    picCoord->setMouseTracking(true);
    picCount->setMouseTracking(true);

    pgrIterate = new QProgressBar(this);
    pgrIterate->setObjectName(QStringLiteral("pgrIterate"));
    pgrIterate->setTextVisible(false);
    pgrIterate->hide();

    picImage = workPicture(this, "picImage");
    picImage2 = workPicture(this, "picImage2");
    picImage3 = workPicture(this, "picImage3");
    picImage4 = workPicture(this, "picImage4");
    picMask = workPicture(this, "picMask");
    picImageShift = workPicture(this, "picImageShift");
    picMaskShift = workPicture(this, "picMaskShift");
    picImagePaste = workPicture(this, "picImagePaste");

    buildToolbar();
    // Comes after all the controls are made, because it sets handlers on them through their
    // pointers.
    connectInteraction();

    // The handles are bound to picfractal and picPaste, so both must exist by now. A resize by
    // handle comes back through TargetReSized.
    m_oPicGrabHandles = new cGrabHandles(this);
    m_oPicGrabHandles->InitializeGrabHandles(picfractal, picPaste, false,
                                             fromQColor(palette().color(QPalette::ButtonText)), -1);
    connect(m_oPicGrabHandles, &cGrabHandles::TargetReSized, this,
            [this] { m_oPicGrabHandles_TargetReSized(); });
}

frmFractal::~frmFractal() = default;

// Creates the actions from a table whose order fixes the button numbers: play is 1 and zoom in is
// 6. Toolbar1_ButtonClick looks up play's picture by the number 1, so that row must stay first.
void frmFractal::buildToolbar() {
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setMovable(false);
    Toolbar1->setFocusPolicy(Qt::NoFocus);
    ImageList1 = fractalToolbarImages();
    const struct {
        const char* key;
        const char* tip;
        const char* image;
    } buttons[] = {
        {"play", "Draw", "start"},
        {"axes", "Show/Hide Axes", "axes"},
        {"fixed points", "Show/Hide Fixed Points", "fixed"},
        {"grid", "Show/Hide Grid", "grid"},
        {"zoom", "Zoom Out", "zoomOut"},
        {"zoom in", "Zoom In", "zoomIn"},
    };
    int index = 0;
    for (const auto& b : buttons) {
        ToolButton button{QString::fromLatin1(b.key), QString::fromLatin1(b.tip),
                          QString::fromLatin1(b.image)};
        // No text: with tool tips switched off an empty tip then shows nothing.
        button.action = Toolbar1->addAction(ImageList1[button.Image], QString());
        button.action->setObjectName(QStringLiteral("Toolbar1_") + button.Key);
        button.action->setToolTip(button.Tag);
        // Each lambda needs its own copy, since index goes on counting and is gone when a button
        // is clicked. Counting starts at 1, as Button() expects.
        const int buttonIndex = ++index;
        connect(button.action, &QAction::triggered, this,
                [this, buttonIndex] { Toolbar1_ButtonClick(buttonIndex); });
        // Stored once the action is set, because the vector keeps a copy and later changes to the
        // local button would not reach it.
        Buttons.push_back(button);
    }
}

// Keeps the image key next to the icon, because Toolbar1_ButtonClick reads the key to choose
// between starting and stopping. An index outside 1 to 6 makes at() throw; 0 wraps to a huge
// number and throws too. An unknown key would add an empty icon to ImageList1, so imageKey must be
// one that fractalToolbarImages supplies.
void frmFractal::setButtonImage(int index, const QString& imageKey) {
    ToolButton& b = Buttons.at(static_cast<std::size_t>(index - 1));
    b.Image = imageKey;
    b.action->setIcon(ImageList1[imageKey]);
}

// ---- form events ----

void frmFractal::Form_QueryUnload(bool& cancel, int) {
    if (g().ProgramClosing) return;
    // A drawing loop that watches this flag must not go on into a window that is being put away.
    g().IsDrawing = false;
    cancel = true;
    g().FractalJustHidden = true;
    // Taken before Hide, since hiding may already change the size.
    m_closedAt = size();
    Hide();
}

void frmFractal::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    placeToolbar();
    // Closed while it filled the area, the window is put away at its own size and comes back
    // filling it again: neither is the user's resize, and the picture is kept for that size.
    if (m_closedAt.isValid()) {
        // While hidden, the remembered size is kept, so it still serves when the window is shown.
        // Closed at 800 x 600 and shrunk to 520 x 560 while hidden, the window skips that resize
        // here.
        if (!isVisible()) return;
        const bool asClosed = size() == m_closedAt;
        // Forgotten after the first resize in view, so it excuses one resize at most. Back at 800
        // x 600 the layout is skipped; at another size, or at a later resize, ResizeFractalWin
        // runs.
        m_closedAt = QSize();
        if (asClosed) {
            g().FractalJustHidden = false;
            return;
        }
    }
    ResizeFractalWin();
}

// Connects here and not in the constructor because the signal belongs to the surrounding frame,
// which must exist first. Comparing the old and new minimized flags leaves out other changes of
// state, such as activation.
void frmFractal::Form_Attached() {
    connect(frame(), &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates oldState, Qt::WindowStates newState) {
                // Minimizing and restoring change no size of the inner window, but they are
                // resizes of the form.
                if (oldState.testFlag(Qt::WindowMinimized) != newState.testFlag(Qt::WindowMinimized))
                    ResizeFractalWin();
            });
}

void frmFractal::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // Any layout that showing brings has come before this; every resize from now on is the
    // user's and is laid out.
    g().FractalJustHidden = false;
}

// Watches picPaste for being shown or hidden itself, which ShowToParent and HideToParent report,
// and takes key events ahead of the controls. A true result from handleKeyEvent stops the key
// there; keys of the frame are left to the base class.
bool frmFractal::eventFilter(QObject* watched, QEvent* event) {
    // The corners of a floating picture have the room they need while it shows.
    if (watched == picPaste && event->type() == QEvent::ShowToParent) showPasteCorners();
    if (watched == picPaste && event->type() == QEvent::HideToParent) fitStatusRow(QString());
    // The window sees the keys before its controls.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched != frame())
        return handleKeyEvent(event);
    return Form::eventFilter(watched, event);
}

void frmFractal::connectInteraction() {
    // The window and the controls that can hold the focus all report here, so a command works
    // wherever the focus is among them.
    for (QWidget* w : std::initializer_list<QWidget*>{this, picfractal, picPaste, hbarMarble, vbarMarble})
        hearKeys(w, this);
    // The window's keys act on the drawing: its picture holds them, and shows that it does.
    picfractal->KeyUp = [](int&, int) {};
    // Moves must arrive with no button pressed too, so that picfractal_MouseMove can follow the
    // pointer.
    picfractal->setMouseTracking(true);
    picfractal->MouseDown = [this](int button, int shift, double x, double y) {
        picfractal_MouseDown(button, shift, float(x), float(y));
    };
    picfractal->MouseMove = [this](int button, int shift, double x, double y) {
        // The handler takes its coordinates by reference as float, so it gets local copies; what
        // it changes in them ends here.
        float fx = float(x), fy = float(y);
        picfractal_MouseMove(button, shift, fx, fy);
    };
    picfractal->MouseUp = [this](int button, int shift, double x, double y) {
        float fx = float(x), fy = float(y);
        picfractal_MouseUp(button, shift, fx, fy);
    };
    picTrace->MouseDown = [this](int button, int shift, double x, double y) {
        picTrace_MouseDown(button, shift, float(x), float(y));
    };
    picTrace->MouseUp = [this](int button, int shift, double x, double y) {
        picTrace_MouseUp(button, shift, float(x), float(y));
    };
    picTrace->MouseMove = [this](int, int, double, double) { clearCoordUnlessPasting(); };
    picTrace->setMouseTracking(true);
    picPaste->MouseDown = [this](int button, int shift, double x, double y) {
        picPaste_MouseDown(button, shift, float(x), float(y));
    };
    picPaste->MouseMove = [this](int button, int shift, double x, double y) {
        picPaste_MouseMove(button, shift, float(x), float(y));
    };
    picPaste->MouseUp = [this](int button, int shift, double x, double y) {
        picPaste_MouseUp(button, shift, float(x), float(y));
    };
}

void frmFractal::focusInEvent(QFocusEvent* event) {
    Form::focusInEvent(event);
    if (g().StartupDone) update();
}

void frmFractal::mouseMoveEvent(QMouseEvent* event) {
    clearCoordUnlessPasting();
    Form::mouseMoveEvent(event);
}

// While a picture floats, picCoord shows its corners, and a passing pointer must not wipe them.
void frmFractal::clearCoordUnlessPasting() {
    if (!picPaste->isVisible()) picCoord->Cls();
}

void frmFractal::Form_Activate() {
    fractal_links::checkWindowItem(1);
    // The size in world units is turned into pixels. The absolute value is needed because a scale
    // whose y runs upward has a negative height; 479.9 is rounded to 480.
    const long w = std::lround(std::abs(picfractal->ScaleX(picfractal->ScaleWidth(), vbUser, vbPixels)));
    const long h = std::lround(std::abs(picfractal->ScaleY(picfractal->ScaleHeight(), vbUser, vbPixels)));
    if (g().StartupDone) fractal_links::setFractalSizeText(QStringLiteral(" %1 x %2").arg(w).arg(h));
    fractal_links::setPasteBackgroundEnabled(true);
    if (g().StartupDone) update();
    DoEvents();
    // Set after DoEvents, so that a handler run there cannot leave another window's number behind.
    g().ActiveWindowNumber = 1;
}

void frmFractal::Form_Deactivate() {
    fractal_links::setPasteBackgroundEnabled(false);
}

// ---- toolbar ----

void frmFractal::Toolbar1_ButtonClick(int index) {
    // Clicking must leave the keys with the drawing, so the focus goes there before the command
    // runs.
    picfractal->setFocus();
    const QString key = Button(index).Key;
    if (key == QLatin1String("play")) {
        // The picture serves as the state: "start" means that nothing is running, so a click runs;
        // with another picture, the click asks the drawing to stop by clearing the flag.
        if (Button(1).Image == QLatin1String("start"))
            fractal_links::mnuRunClick();
        else
            g().IsDrawing = false;
    } else if (key == QLatin1String("axes")) {
        fractal_links::fractalAxes();
    } else if (key == QLatin1String("fixed points")) {
        fractal_links::fractalFixedPoints();
    } else if (key == QLatin1String("grid")) {
        // The menu item's check is the grid's on/off state, so it is flipped before the grid is
        // drawn. The same order is used for Ctrl+G.
        if (QAction* grid = main_window().mnudrawFractalGrid) grid->setChecked(!grid->isChecked());
        fractal_links::fractalGrid();
    } else if (key == QLatin1String("zoom")) {
        ZoomOut(5, true);
    } else if (key == QLatin1String("zoom in")) {
        ZoomIn();
    }
}
