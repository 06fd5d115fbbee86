/*
 * Runs the window that chooses what random drawing steals its colours from: a picture and a
 * colouring IFS laid over it. Choosing an IFS in the list stores it in the shared globals and
 * measures the box it fills; that box becomes the coordinate scale of the picture, so that a point
 * of the IFS falls on a pixel whose colour can be read. The full-size picture is kept in a hidden
 * box, and each resize or load makes a fitted copy, after which the box is measured again.
 * TraceStep moves one point through the colouring IFS and returns the colour under it, optionally
 * leaving a dot on a second copy of the picture. Closing only hides the window, so its picture and
 * choices last until the program ends.
 */
#include "colouring/frmColorStealing.h"

#include "colouring/ColouringLinks.h"
#include "colouring/ColourStealing.h"
#include "common/Module3.h"
#include "designers/line_tree/frmBinaryTree.h"
#include "function_table/frmfunctions.h"
#include "output/PictureSave.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Focus.h"
#include "platform/Keys.h"
#include "platform/ListBox.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"
#include "shell/Module2.h"

#include <QCheckBox>
#include <QColor>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cmath>

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {

// The window's place in mnuWin, the same number as ItemColorStealing in MDIForm1_Colours.cpp, and
// also its ActiveWindowNumber.
constexpr int WindowItem = 14;
// The window's row in ChildWindowState, read in Form_Resize.
constexpr int MaximizeNumber = 7;
// Serves both to add the item and to recognise it by its text in listColoringIFS_Click, so the
// blanks at its end are part of the match.
const QString UnitSquareItem = QStringLiteral("Unit Square  ");

// The picture shown until one is loaded: hues across, light to dark downwards.
QImage builtInPicture() {
    QImage image(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Dividing by height - 1 makes the ends exact: 1.0 in row 0 and 1.0 - 0.75 = 0.25 in
            // row 239. The hue divides by the full width and so stays below 1, which would be the
            // same red as 0.
            const double value = 1.0 - 0.75 * y / (image.height() - 1);
            line[x] = QColor::fromHsvF(double(x) / image.width(), 0.85, value).rgb();
        }
    }
    return image;
}

} // namespace

namespace {
// Where a command of the sidebar or the toolbar leaves the keys. The picture shown takes none: they
// stay on the control that ran the command, or go to the window's first control when that one hid,
// and never rest on the picture area, which shows nothing.
void keysToPicture(frmColorStealing& w) {
    (w.picTrace->isVisible() ? w.picTrace : w.picImage)->setFocus();
}
} // namespace

// Loaded on first use, once the window has its place in the main window.
frmColorStealing& frmColorStealing::get() {
    frmColorStealing& w = MDIForm1::instance().form<frmColorStealing>();
    // Form_Load sets FormLoaded only near its end, so m_loading covers the time before: a call of
    // get() made while loading returns the window instead of starting a second load.
    if (!w.FormLoaded && !w.m_loading) w.Form_Load();
    return w;
}

// Builds the controls and connects them, but reads no settings and no files; that is left to
// Form_Load, which get() runs once the window is in place. m_random is seeded from the clock, so
// measurements differ in their random points from run to run.
frmColorStealing::frmColorStealing()
    : m_random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())) {
    setObjectName(QStringLiteral("frmColorStealing"));
    setCaption(QStringLiteral("Color Stealing Options"));
    setFocusPolicy(Qt::StrongFocus);
    const int side = twipsToPixels(SidebarWidth);

    Frame1 = new QGroupBox(QStringLiteral("Coloring IFS"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(4, 2, side - 8, 270);
    listColoringIFS = new platform::ListBox(Frame1);
    listColoringIFS->setObjectName(QStringLiteral("listColoringIFS"));
    listColoringIFS->setGeometry(6, 20, side - 20, 140);
    cmdRefresh = new QPushButton(QStringLiteral("Refresh List"), Frame1);
    cmdRefresh->setObjectName(QStringLiteral("cmdRefresh"));
    cmdRefresh->setGeometry(6, 166, side - 20, 26);
    chkMethod = new QCheckBox(QStringLiteral("Equal Scale"), Frame1);
    chkMethod->setObjectName(QStringLiteral("chkMethod"));
    chkMethod->setGeometry(6, 198, side - 20, 20);
    chkTrace = new QCheckBox(QStringLiteral("Show Points"), Frame1);
    chkTrace->setObjectName(QStringLiteral("chkTrace"));
    chkTrace->setGeometry(6, 222, side - 48, 20);
    picTraceColor = new platform::PictureBox(Frame1);
    picTraceColor->setObjectName(QStringLiteral("picTraceColor"));
    picTraceColor->setGeometry(side - 40, 224, 20, 16);
    picTraceColor->setBackColor(platform::vbBlack);
    picTraceColor->setCursor(Qt::PointingHandCursor);

    picMenu = new QWidget(this);
    picMenu->setObjectName(QStringLiteral("picMenu"));
    picMenu->setGeometry(side, 0, twipsToPixels(1665), twipsToPixels(405));
    auto tool = [this](const char* name, QStyle::StandardPixmap icon, const QString& tip, int x) {
        auto* b = new QToolButton(picMenu);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(style()->standardIcon(icon));
        b->setToolTip(tip);
        b->setGeometry(x, 1, 26, 25);
        return b;
    };
    cmdHide = tool("cmdHide", QStyle::SP_ArrowLeft, QStringLiteral("Hide Sidebar"), 2);
    // Lies on the same spot as cmdHide; only one of the two is shown at a time, depending on
    // whether the sidebar is open.
    cmdShow = tool("cmdShow", QStyle::SP_ArrowRight, QStringLiteral("Show Sidebar"), 2);
    cmdShow->hide();
    cmdFile = tool("cmdFile", QStyle::SP_DialogOpenButton, QStringLiteral("Load Image"), 30);
    cmdSave = tool("cmdSave", QStyle::SP_DialogSaveButton, QStringLiteral("Save Image"), 58);
    cmdHelp = tool("cmdHelp", QStyle::SP_CustomBase, QStringLiteral("Help"), 86);
    cmdHelp->setText(QStringLiteral("?"));

    picTest = new QWidget(this);
    picTest->setObjectName(QStringLiteral("picTest"));
    picTest->setGeometry(side, twipsToPixels(420), 400, 300);
    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::VLine);
    Line2 = new QFrame(this);
    Line2->setFrameShape(QFrame::HLine);

    // Three boxes share the work. picHidden keeps the picture at full size, picImage holds the
    // fitted copy that colours are read from, and picTrace holds a second fitted copy that takes
    // the dots. Because dots never go on picImage, they cannot be picked up as colours.
    picHidden = new platform::PictureBox(this);
    picHidden->setObjectName(QStringLiteral("picHidden"));
    picHidden->hide();
    picImage = new platform::PictureBox(picTest);
    picImage->setObjectName(QStringLiteral("picImage"));
    picTrace = new platform::PictureBox(picTest);
    picTrace->setObjectName(QStringLiteral("picTrace"));
    picTrace->hide();
    // The same size as the built-in picture, which stays in use until Form_Load or the user puts
    // another in picHidden.
    picImage->setPixelSize(320, 240);
    picImage->setPicture(builtInPicture());

    // An item chosen by the keys is chosen as a click chooses it. A click on another item is
    // answered when its press changes the row; a click on the item already chosen counts too.
    connect(listColoringIFS, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current item, which is not a choice.
        if (row >= 0) listColoringIFS_Click();
    });
    connect(listColoringIFS, &QListWidget::itemClicked, this, [this] {
        if (listColoringIFS->currentRow() == m_rowAtPress) listColoringIFS_Click();
    });
    // The filter sits on the viewport because that is the widget that receives a list's mouse
    // presses.
    listColoringIFS->viewport()->installEventFilter(this);
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { cmdRefresh_Click(); });
    connect(chkMethod, &QCheckBox::clicked, this, [this] { chkMethod_Click(); });
    connect(chkTrace, &QCheckBox::clicked, this, [this] { chkTrace_Click(); });
    connect(cmdHide, &QToolButton::clicked, this, [this] { cmdHide_Click(); });
    connect(cmdShow, &QToolButton::clicked, this, [this] { cmdShow_Click(); });
    connect(cmdFile, &QToolButton::clicked, this, [this] { cmdFile_Click(); });
    connect(cmdSave, &QToolButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdHelp, &QToolButton::clicked, this, [this] { cmdHelp_Click(); });
    picTraceColor->Click = [this] { picTraceColor_Click(); };
    picTrace->MouseUp = [this](int button, int shift, double x, double y) {
        picTrace_MouseUp(button, shift, x, y);
    };
    picImage->MouseUp = [this](int button, int shift, double x, double y) {
        picImage_MouseUp(button, shift, x, y);
    };
    platform::routeKeys(this, {[this](int& k, int s) { Form_KeyDown(k, s); }, nullptr, nullptr});

    m_imageLoadFolder = m_imageSaveFolder = MDIForm1::instance().ProgramFolder;
}

// Places the window, fills the list, finds the first picture and then lays everything out through
// Form_Resize. m_loading is raised first so that get() can be called meanwhile.
void frmColorStealing::Form_Load() {
    Globals& s = g();
    m_loading = true;
    // A place never read from the settings gets the settings' default size.
    auto pos = s.ColorStealingWindowPos;
    // Slots 1 to 4 are left, top, width and height, as Move takes them; a width or height of zero
    // or less marks a place never stored.
    if (pos[3] <= 0 || pos[4] <= 0) pos = {0, 100, 100, 9300, 5985};
    Move(pos[1], pos[2], pos[3], pos[4]);
    Module2::Hook(this);
    // Read back from the window after Move instead of copied from pos, so that stealingWindowMoved
    // later compares like with like.
    s.ColorStealingStartLeft = Left();
    s.ColorStealingStartTop = Top();
    s.ColorStealingStartWidth = Width();
    s.ColorStealingStartHeight = Height();
    ConfigureComboList();
    bool loaded = false;
    // Tried in this order, and the first that loads wins. A default.jpg that exists but cannot be
    // decoded does not end the search; default.gif is tried next.
    for (const char* ext : {"jpg", "gif", "png", "bmp"})
        if (loadDefaultPicture(QString::fromLatin1(ext))) {
            loaded = true;
            break;
        }
    // Without a default file the built-in picture becomes the full-size source, since
    // SetColorStealingWindows fits from picHidden.
    if (!loaded) picHidden->setPicture(picImage->Picture());
    if (!loaded) picHidden->setPixelSize(picImage->Picture().width(), picImage->Picture().height());
    // Has to be set before Form_Resize, which returns at once while it is false.
    FormLoaded = true;
    m_loading = false;
    Form_Resize();
}

// Returns false both for a missing file and for one that does not load, and changes picHidden only
// on success.
bool frmColorStealing::loadDefaultPicture(const QString& extension) {
    const QString name =
        QDir(MDIForm1::instance().ProgramFolder).filePath(QStringLiteral("default.") + extension);
    if (!QFileInfo::exists(name)) return false;
    const platform::LoadedPicture p = platform::loadPicture(name);
    if (!p.ok()) return false;
    picHidden->setPixelSize(p.image.width(), p.image.height());
    picHidden->setPicture(p.image);
    return true;
}

// ---- the colouring IFS ----

void frmColorStealing::ConfigureComboList() {
    Globals& s = g();
    // Only IFS with as many maps as the current one are offered: TraceStep is given a map number
    // k, and that map must exist in the colouring IFS too.
    const int n = s.CurrentIfs.MapCount;
    // Filled quietly: the first item is chosen once, below.
    const QSignalBlocker quiet(listColoringIFS);
    listColoringIFS->clear();
    // Runs parallel to the list's rows, so each addItem needs its push_back. A value of 1 or more
    // is a place in FractalList; 0 stands for an item that is not in it, the unit square or the
    // current IFS.
    m_listIfsIndex.clear();
    if (n > 1) {
        listColoringIFS->addItem(UnitSquareItem);
        m_listIfsIndex.push_back(0);
    }
    bool shownListed = false;
    const int count = MDIForm1::instance().listEntryCount();
    // Entries count from 1, which leaves 0 free as the mark for no entry. The second test keeps i
    // inside FractalList should the entry count be larger.
    for (int i = 1; i <= count && i < static_cast<int>(s.FractalList.size()); ++i) {
        const IfsRecord& entry = s.FractalList[static_cast<std::size_t>(i)];
        if (entry.MapCount != n) continue;
        listColoringIFS->addItem(entry.Name);
        m_listIfsIndex.push_back(static_cast<std::int16_t>(i));
        if (i == s.CurrentListEntry) shownListed = true;
    }
    // The current IFS is added when its entry was not listed or when it has been changed since. A
    // changed one can so appear twice, once as stored and once as it is now. This also means the
    // list is never empty: either its own entry is there or it is added here.
    if (!shownListed || s.IfsModified) {
        // Marked as the function table marks it: by the edits counted, whatever the name holds.
        const bool star = s.EditCount > 0;
        listColoringIFS->addItem((star ? QStringLiteral("*") : QString()) + s.CurrentIfs.Name);
        m_listIfsIndex.push_back(0);
    }
    // Signals are blocked here, so setting the row does not run the click handler; the call below
    // does so exactly once.
    listColoringIFS->setCurrentRow(0);
    listColoringIFS_Click();
}

bool frmColorStealing::eventFilter(QObject* watched, QEvent* event) {
    // The filter runs before the list handles the press, so this is the row chosen before the
    // click. If row 2 is current and row 5 is pressed, 2 is kept, currentRowChanged answers for
    // row 5, and itemClicked finds 5 different from 2 and does nothing. Pressing row 2 again gives
    // 2 both times, so itemClicked answers.
    if (listColoringIFS && watched == listColoringIFS->viewport() && event->type() == QEvent::MouseButtonPress)
        m_rowAtPress = listColoringIFS->currentRow();
    return platform::Form::eventFilter(watched, event);
}

// Puts the chosen IFS into ColoringIfs and sets the box to match. It is called by the list's
// signals and directly by ConfigureComboList.
void frmColorStealing::listColoringIFS_Click() {
    Globals& s = g();
    const int row = listColoringIFS->currentRow();
    if (row < 0 || row >= static_cast<int>(m_listIfsIndex.size())) return;
    // The dots belong to the IFS chosen before and would mean nothing on the new one's scale.
    if (picTrace->isVisible()) clearTraceMarks();
    if (listColoringIFS->item(row)->text() == UnitSquareItem) {
        MakeUnitSquareIFS();
        return;
    }
    ColoringListIndex = m_listIfsIndex[static_cast<std::size_t>(row)];
    if (ColoringListIndex >= 1)
        s.ColoringIfs = s.FractalList[static_cast<std::size_t>(ColoringListIndex)];
    else
        s.ColoringIfs = s.CurrentIfs;
    // Skipped while the main window refills the list for showing; see CSListUpdating in
    // mnuCodeColorStealingOptions_Click.
    if (!s.CSListUpdating) setCSscale();
}

// Builds a colouring IFS with as many maps as the current one. Its box is the unit square by
// definition, so it is set directly and setCSscale is not needed.
void frmColorStealing::MakeUnitSquareIFS() {
    Globals& s = g();
    stealing::makeUnitSquareIfs(s.CurrentIfs, s.CurrentIfs.MapCount, s.ColoringIfs);
    s.ColoringXMin = 0;
    s.ColoringXMax = 1;
    s.ColoringYMin = 0;
    s.ColoringYMax = 1;
    scalePictures();
}

// Measures the box that ColoringIfs fills, stores it in the globals and rescales the pictures to
// it. It reads the size of picImage and the Equal Scale box, so it has to run again after either
// changes.
void frmColorStealing::setCSscale() {
    Globals& s = g();
    // While the binary-tree designer's deterministic tree is current, the tree's trunk maps stand
    // in for its identity, so that the box takes in the whole tree.
    std::optional<stealing::BinaryTreeShape> tree;
    MDIForm1& m = MDIForm1::instance();
    // hasForm first, so that the designer is not created merely to be asked. The tree shape is
    // passed only if the designer is loaded, set to deterministic, and CheckBinaryTree agrees;
    // otherwise tree stays empty.
    if (m.hasForm<frmBinaryTree>()) {
        const frmBinaryTree& designer = frmBinaryTree::get();
        if (designer.FormLoaded && designer.optDet->isChecked() && m.CheckBinaryTree())
            tree = stealing::BinaryTreeShape{designer.ScalingRatio, designer.BranchAngle};
    }
    const stealing::Box box =
        stealing::measureColouringBox(s.ColoringIfs, s.ColoringIfs.MapCount, chkMethod->isChecked(),
                                      picImage->width(), picImage->height(), m_random, tree);
    s.ColoringXMin = box.xmin;
    s.ColoringXMax = box.xmax;
    s.ColoringYMin = box.ymin;
    s.ColoringYMax = box.ymax;
    scalePictures();
}

void frmColorStealing::scalePictures() {
    const Globals& s = g();
    // The top edge gets YMax and the bottom edge YMin, so y grows upwards as in the plane and not
    // downwards as in pixels.
    picImage->Scale(s.ColoringXMin, s.ColoringYMax, s.ColoringXMax, s.ColoringYMin);
    // While tracing is off picTrace keeps its old scale; chkTrace_Click sets the current one when
    // tracing is turned on.
    if (chkTrace->isChecked())
        picTrace->Scale(s.ColoringXMin, s.ColoringYMax, s.ColoringXMax, s.ColoringYMin);
}

// The colour of the fitted picture at a point of the colouring plane, without moving the trace
// point. With no picture the result is 0, black.
platform::ColorLong frmColorStealing::colourAt(float x, float y) const {
    const QImage& image = picImage->Image();
    if (image.isNull()) return 0;
    const platform::PixelTransform t = picImage->pixelTransform();
    const double px = t.px(x), py = t.py(y);
    // Points off the picture take the nearest edge pixel: at a width of 320, px = 400.7 gives
    // column 319 and px = -3.2 gives column 0. The clamp is done on the double, before the cast,
    // because converting a value too large for an int is undefined; NaN and infinity are caught
    // first and give 0.
    const int ix =
        std::isfinite(px) ? static_cast<int>(std::clamp(std::floor(px), 0.0, double(image.width() - 1))) : 0;
    const int iy =
        std::isfinite(py) ? static_cast<int>(std::clamp(std::floor(py), 0.0, double(image.height() - 1))) : 0;
    return platform::colorOfPixel(image.pixel(ix, iy));
}

// One step of the colouring IFS: map k moves the trace point, and the colour under its new place
// is handed back. Each step starts where the last one ended, so the order of calls matters. For a
// k the IFS does not have, it returns false and leaves both the point and colour as they were.
bool frmColorStealing::TraceStep(int k, int dotSize, platform::ColorLong& colour) {
    const IfsRecord& c = g().ColoringIfs;
    if (k < 0 || k >= c.MapCount) return false;
    // Both coordinates are worked out from the old point before it is overwritten below. With A =
    // D = 0.5, B = C = 0, E = 0.5 and F = 0, the point (0.5, 0.5) goes to (0.75, 0.25).
    const float x = c.A[k] * CSTraceX + c.B[k] * CSTraceY + c.E[k];
    const float y = c.C[k] * CSTraceX + c.D[k] * CSTraceY + c.F[k];
    // Read from picImage even while picTrace is the one shown, since picTrace carries the dots.
    colour = picImage->Point(x, y);
    if (chkTrace->isChecked()) {
        const platform::ColorLong trace = picTraceColor->BackColor();
        picTrace->setFillStyle(0);
        picTrace->setFillColor(trace);
        // dotSize is in pixels but Circle takes the box's own units, so it is converted, and fabs
        // keeps the radius from being negative.
        picTrace->Circle(x, y, std::fabs(picTrace->ScaleX(dotSize, platform::vbPixels, platform::vbUser)),
                         trace);
    }
    CSTraceX = x;
    CSTraceY = y;
    return true;
}

// ---- the pictures ----

void frmColorStealing::SetColorStealingWindows() {
    // Always fits from the full-size picture, never from the last fitted copy, so repeated
    // resizing does not blur it step by step. Image() stands in when no Picture has been set.
    const QImage& source = picHidden->Picture().isNull() ? picHidden->Image() : picHidden->Picture();
    double w = source.width(), h = source.height();
    stealing::fitPicture(w, h, picTest->width(), picTest->height());
    // At least one pixel each way, however small the window gets or however narrow the picture is.
    const int pw = std::max(1, static_cast<int>(w)), ph = std::max(1, static_cast<int>(h));
    const QImage fitted = source.scaled(pw, ph, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picImage->clearPicture();
    picImage->setPixelSize(pw, ph);
    picImage->setPicture(fitted);
    picImage->move(0, 0);
    // The trace copy must keep the same size and place as picImage, or a dot would not lie on the
    // pixel its colour came from. Renewing it drops the dots drawn so far.
    if (chkTrace->isChecked()) {
        picTrace->clearPicture();
        picTrace->setPixelSize(pw, ph);
        picTrace->setPicture(fitted);
        picTrace->move(0, 0);
        picTrace->show();
        picImage->hide();
    }
    // Comes last because the measurement uses the new size of picImage.
    setCSscale();
}

void frmColorStealing::clearTraceMarks() {
    picTrace->Cls();
}

void frmColorStealing::Form_Resize() {
    // Resize events arrive while the window is still being built and placed; there is no picture
    // to fit until Form_Load has finished.
    if (!FormLoaded) return;
    // Hiding or showing the sidebar changes the frame's width but not the room for the picture.
    // The resize it causes is used up here, so the picture is not fitted again and its dots stay.
    if (m_sidebarMoving) {
        m_sidebarMoving = false;
        return;
    }
    // picTest takes what is left to the right of and below its corner, and is never smaller than
    // one pixel.
    picTest->resize(std::max(1, std::abs(width() - picTest->x())),
                    std::max(1, std::abs(height() - picTest->y())));
    SetColorStealingWindows();
    Line1->setGeometry(picTest->x() - 1, 0, 1, height());
    Line2->setGeometry(Line1->x(), picMenu->height(), width() - Line1->x(), 1);
    Globals& s = g();
    auto& state = s.ChildWindowState[MaximizeNumber];
    MDIForm1& m = MDIForm1::instance();
    // The mark is cleared as it is read, so offerWindowMenu runs once for each time it is set.
    if (state[4] == 1) {
        state[4] = 0;
        m.offerWindowMenu();
    }
}

void frmColorStealing::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    Form_Resize();
}

void frmColorStealing::Form_Activate() {
    MDIForm1& m = MDIForm1::instance();
    // Clears all window marks before setting this one, so that the menu shows a single active
    // window.
    for (QAction* item : m.mnuWin)
        item->setChecked(false);
    if (m.mnuWin.size() > WindowItem) m.mnuWin[WindowItem]->setChecked(true);
    g().ActiveWindowNumber = WindowItem;
    platform::DoEvents();
}

// Closing the window only hides it and takes its menu entry away;
// mnuCodeColorStealingOptions_Click brings both back. Only when the program itself is closing is
// the unload let through.
void frmColorStealing::Form_QueryUnload(bool& cancel, int) {
    if (g().ProgramClosing) return;
    cancel = true;
    MDIForm1& m = MDIForm1::instance();
    if (m.mnuWin.size() > WindowItem) m.mnuWin[WindowItem]->setVisible(false);
    Hide();
}

void frmColorStealing::Form_KeyDown(int& keyCode, int) {
    if (keyCode == platform::vbKeyDelete) clearTraceMarks();
}

// ---- sidebar ----

void frmColorStealing::cmdHide_Click() {
    // Set before anything moves, so that Form_Resize leaves the next resize alone.
    m_sidebarMoving = true;
    const int side = twipsToPixels(SidebarWidth);
    picMenu->hide();
    picTest->hide();
    Frame1->hide();
    picMenu->move(0, picMenu->y());
    cmdHide->hide();
    cmdShow->show();
    // The narrower minimum first, or the window could not shrink by the sidebar.
    Module2::Hook(this);
    Line1->hide();
    picTest->move(0, picTest->y());
    // The frame shrinks by just the width picTest moved left, so the picture area keeps its size
    // and the window's right edge moves in.
    if (QWidget* f = frame()) f->resize(std::max(1, f->width() - side), f->height());
    Line2->setGeometry(0, Line2->y(), width(), 1);
    picTest->show();
    picMenu->show();
    keysToPicture(*this);
    g().ColorStealingSidebarHidden = true;
}

// Undoes cmdHide_Click: the picture area and the toolbar move right by the sidebar's width and the
// frame grows by the same amount.
void frmColorStealing::cmdShow_Click() {
    m_sidebarMoving = true;
    const int side = twipsToPixels(SidebarWidth);
    picTest->hide();
    picMenu->hide();
    picTest->move(side, picTest->y());
    Frame1->show();
    Line1->show();
    picMenu->move(side, picMenu->y());
    cmdHide->show();
    cmdShow->hide();
    if (QWidget* f = frame()) f->resize(f->width() + side, f->height());
    // The other way round from hiding: the limits are renewed only after the frame has grown back
    // to its full width.
    Module2::Hook(this);
    Line2->setGeometry(Line1->x(), Line2->y(), width() - Line1->x(), 1);
    picTest->show();
    picMenu->show();
    keysToPicture(*this);
    g().ColorStealingSidebarHidden = false;
}

// ---- list and check boxes ----

void frmColorStealing::cmdRefresh_Click() {
    // Moves the keys off the button first; the list is then built anew and its first item chosen,
    // whichever was chosen before.
    keysToPicture(*this);
    ConfigureComboList();
}

void frmColorStealing::chkMethod_Click() {
    clearTraceMarks();
    platform::focusAfterClick(listColoringIFS);
    // Equal Scale is one of the inputs of the measurement, so the box has to be found again.
    setCSscale();
}

void frmColorStealing::chkTrace_Click() {
    Globals& s = g();
    // Only swaps the boxes back. The IFS, its box and the trace point stay as they are.
    if (!chkTrace->isChecked()) {
        picTrace->hide();
        picImage->show();
        platform::focusAfterClick(picImage);
        return;
    }
    // Lays picTrace exactly over picImage, with the same size, place and picture, so that one
    // point has the same position in both.
    picTrace->clearPicture();
    picTrace->setPixelSize(picImage->pixelWidth(), picImage->pixelHeight());
    picTrace->setPicture(picImage->Image());
    picTrace->move(picImage->pos());
    picTrace->show();
    picImage->hide();
    platform::focusAfterClick(picTrace);
    // Needed here because scalePictures leaves picTrace out while tracing is off, so its scale may
    // belong to an earlier box.
    picTrace->Scale(s.ColoringXMin, s.ColoringYMax, s.ColoringXMax, s.ColoringYMin);
    // Tracing starts in the middle of the box: for the unit square that is (0.5, 0.5).
    CSTraceX = (s.ColoringXMin + s.ColoringXMax) / 2;
    CSTraceY = (s.ColoringYMax + s.ColoringYMin) / 2;
    picTrace->setFillStyle(0);
    picTrace->setFillColor(picTraceColor->BackColor());
}

void frmColorStealing::picTraceColor_Click() {
    keysToPicture(*this);
    std::int32_t chosen = picTraceColor->BackColor();
    // A cancelled dialog changes nothing. TraceStep reads the colour from this box for each dot,
    // so a new choice counts from the next dot on.
    if (!Module3::ShowColor(picTraceColor->BackColor(), chosen, this)) return;
    picTraceColor->setBackColor(chosen);
    picTrace->setFillColor(chosen);
}

void frmColorStealing::picImage_MouseUp(int button, int, double, double) {
    if (button == 2) MDIForm1::instance().mnuPopup->popup(QCursor::pos());
}

// Button 2 opens the popup menu, unless shift is exactly 2 while TraceOn is set: then the trace
// starts again from the point clicked.
void frmColorStealing::picTrace_MouseUp(int button, int shift, double x, double y) {
    if (button != 2) return;
    if (shift != 2 || !g().TraceOn) {
        MDIForm1::instance().mnuPopup->popup(QCursor::pos());
        return;
    }
    // Puts a clean copy of the picture back, so that only the dot for the new starting point is on
    // it.
    picTrace->setPicture(picImage->Image());
    picTrace->Cls();
    const double r = picTrace->ScaleX(3, platform::vbPixels, platform::vbUser);
    picTrace->setFillStyle(0);
    picTrace->setFillColor(picTraceColor->BackColor());
    picTrace->Circle(x, y, std::fabs(r), picTraceColor->BackColor());
    // TraceStep goes on from here, so the next map is applied to the clicked point.
    CSTraceX = static_cast<float>(x);
    CSTraceY = static_cast<float>(y);
}

// ---- picture files ----

void frmColorStealing::cmdFile_Click() {
    keysToPicture(*this);
    QString title = QStringLiteral("Open Image File");
    QString fileName;
    const QString filter = QStringLiteral(
        "Images (*.gif; *.png; *.jpg; *.jpeg; *.bmp)|*.bmp;*.gif;*.jpg;*.jpeg;*.png|GIF images (*.gif)|*.gif|"
        "PNG images (*.png)|*.png|JPEG images (*.jpg; *.jpeg)|*.jpg; *.jpeg|Bitmap images (*.bmp)|*.bmp");
    if (!Module3::ShowOpen(filter, m_imageLoadFolder, title, fileName, this)) return;
    m_imageLoadFolder = QFileInfo(fileName).absolutePath();
    fileName = fileName.trimmed();
    const platform::LoadedPicture p = platform::loadPicture(fileName);
    // picHidden has not been touched yet, so a file that fails to load leaves the present picture
    // in use.
    if (!p.ok()) {
        platform::MsgBox(QStringLiteral("Error loading picture:\r\n") + p.error, platform::vbExclamation,
                         QStringLiteral("Error"));
        return;
    }
    picHidden->clearPicture();
    picHidden->setPixelSize(p.image.width(), p.image.height());
    picHidden->setPicture(p.image);
    // Fits the new picture and measures the box again, as its shape may differ from the old one's.
    SetColorStealingWindows();
}

void frmColorStealing::cmdSave_Click() {
    keysToPicture(*this);
    QString title = QStringLiteral("Save Color Image");
    QString fileName;
    int filterIndex = 1;
    const QString filter = QStringLiteral("GIF images (*.gif)|*.gif|PNG images (*.png)|*.png|JPEG images "
                                          "(*.jpg)|*.jpg|Bitmap images (*.bmp)|*.bmp");
    if (!Module3::ShowSave(filter, m_imageSaveFolder, title, fileName, filterIndex, this, QString())) return;
    fileName = fileName.trimmed();
    m_imageSaveFolder = QFileInfo(fileName).absolutePath();
    // Saves the full-size picture, not the fitted copy on screen, and so without any trace dots.
    const QImage& image = picHidden->Picture().isNull() ? picHidden->Image() : picHidden->Picture();
    // The filter index picks the format, so the order in the filter text matters: 1 GIF, 2 PNG, 3
    // JPEG, 4 bitmap. The clamp keeps any other value in that range.
    const picturesave::Result r =
        picturesave::saveByFilterIndex(image, fileName, std::clamp(filterIndex, 1, 4));
    if (r.outcome == picturesave::Outcome::Failed)
        platform::MsgBox(QStringLiteral("Image save failed"), platform::vbExclamation,
                         QStringLiteral("Error"));
    else if (r.outcome == picturesave::Outcome::Error)
        platform::MsgBox(QStringLiteral("Error saving file.\r\n") + r.description, platform::vbExclamation,
                         QStringLiteral("Error"));
}

void frmColorStealing::cmdHelp_Click() {
    keysToPicture(*this);
    MDIForm1::instance().GetHelpFile(QStringLiteral("howtoUseColorStealing.html"));
}

namespace colouring {

// The window's place in the form the settings keep it, or nullopt if it was never loaded. hasForm
// is asked first because get() would otherwise create and load it.
std::optional<ShellState::WindowPos> stealingWindowPos() {
    MDIForm1& m = MDIForm1::instance();
    if (!m.hasForm<frmColorStealing>() || !frmColorStealing::get().FormLoaded) return std::nullopt;
    const frmColorStealing& w = frmColorStealing::get();
    // A hidden sidebar has made the window narrower by SidebarWidth. Adding it back gives the
    // width with the sidebar open, so hiding it is not taken for a resize by the user.
    const int extra = g().ColorStealingSidebarHidden ? frmColorStealing::SidebarWidth : 0;
    return ShellState::WindowPos{0, w.Left(), w.Top(), w.Width() + extra, w.Height()};
}

// Compares with the place Form_Load noted after positioning the window. A window that was never
// loaded has not moved.
bool stealingWindowMoved() {
    const auto pos = stealingWindowPos();
    if (!pos) return false;
    const Globals& s = g();
    return (*pos)[1] != s.ColorStealingStartLeft || (*pos)[2] != s.ColorStealingStartTop ||
           (*pos)[3] != s.ColorStealingStartWidth || (*pos)[4] != s.ColorStealingStartHeight;
}

} // namespace colouring
