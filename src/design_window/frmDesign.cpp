// The design window as a whole: its controls and toolbar, the form events and the layout.
#include "design_window/frmDesign.h"

#include "design_ops/DesignGeometry.h"
#include "design_window/cGrabHandles.h"
#include "design_window/DesignEdit.h"
#include "design_window/DesignNeighbours.h"
#include "design_window/DesignToolbarImages.h"
#include "design_window/FloatingPicture.h"
#include "platform/Events.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

// Layout sizes of the status boxes, in twips.
constexpr int CoordHeightTwips = 315;
// This is a lower bound: Form_Resize widens the box when the text with the highest map number
// needs more room.
constexpr int TransWidthTwips = 795;
// The toolbar's buttons are narrow enough that one row holds all fifteen wherever the layout
// reserves one row, and two rows do at the window's minimum width.
constexpr int ButtonPixels = 24; // a button's height, and a row's
// One row needs 341 pixels: a margin of 2, fifteen buttons of 20, three arrow parts of 10 and
// three gaps of 3. Widening any of these moves the point where toolbarFlow starts a second row.
constexpr int ButtonWidthPixels = 20;
// Used twice, and both uses must agree: buildToolbar adds it to the width of those buttons, and
// DropDownStyle reports it as the width of the arrow part.
constexpr int ArrowPixels = 10; // the drop-down part of buttons 6, 7 and 12
constexpr int GapPixels = 3;    // before buttons 8, 13 and 15
constexpr int ToolbarMarginPixels = 2;

// The style's own drop-down part is wider than this toolbar can spare.
class DropDownStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    // Other metrics still come from the base style, so these buttons differ from the rest in the
    // arrow width alone.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_MenuButtonIndicator) return ArrowPixels;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// The key becomes the objectName of button and action and is what Toolbar1_ButtonClick receives;
// the image is a key into ImageList2.
struct ButtonSpec {
    const char* key;
    const char* tip;
    const char* image;
};

// Entry 0 is blank so that an index equals the button number. The order matters: the menus are
// attached by number (6, 7 and 12) and the gaps are placed by number (8, 13 and 15).
constexpr ButtonSpec Buttons[16] = {
    {"", "", ""},
    {"new", "New Transformation", "new"},
    {"duplicate", "Duplicate Transformation", "duplicate"},
    {"delete", "Clear Transformation", "cut"},
    {"horizontal", "Horizontal Reflection", "horizontal"},
    {"vertical", "Vertical Reflection", "vertical"},
    {"rotate left", "Rotate Counterclockwise (ccw)", "rotateLeft"},
    {"rotate right", "Rotate Clockwise (cw)", "rotateRight"},
    {"polygon", "Show/Hide Initial Polygon", "initial"},
    {"axes", "Show/Hide Axes", "axes"},
    {"fixed points", "Show/Hide Fixed Points", "fixedPoints"},
    {"grid", "Show/Hide Grid", "grid"},
    {"lines", "Line Style", "lines"},
    {"zoom out", "Zoom Out", "zoomOut"},
    {"zoom in", "Zoom In", "zoomIn"},
    {"help", "Help", "help"},
};

} // namespace

frmDesign& frmDesign::get() {
    return MDIForm1::instance().form<frmDesign>();
}

// Creates the controls before anything that refers to them: the grab handles need picdesign and
// picPaste, and the layout needs all fifteen buttons. The early resize is harmless to this order,
// as Qt holds back the resize event of a widget that is not visible until it is shown.
frmDesign::frmDesign() {
    setObjectName(QStringLiteral("frmDesign"));
    setCaption(QStringLiteral("Design (IFS)"));
    setMinimumSize(120, 120);
    resize(460, 520);

    picdesign = new PictureBox(this);
    picdesign->setObjectName(QStringLiteral("picdesign"));
    picdesign->setBackColor(vbWhite);
    picCGDesign = new PictureBox(this);
    picCGDesign->setObjectName(QStringLiteral("picCGDesign"));
    picCGDesign->setBackColor(vbWhite);
    picCGDesign->hide();
    picImage = new PictureBox(this);
    picImage->setObjectName(QStringLiteral("picImage"));
    picImage->hide();
    // A child of picdesign, not of the window, so its position is relative to the drawing and it
    // is clipped at the drawing's edges.
    picPaste = new PictureBox(picdesign);
    picPaste->setObjectName(QStringLiteral("picPaste"));
    picPaste->hide();
    picImagePaste = new PictureBox(this);
    picImagePaste->setObjectName(QStringLiteral("picImagePaste"));
    picImagePaste->hide();
    picCoord = new PictureBox(this);
    picCoord->setObjectName(QStringLiteral("picCoord"));
    {
        QFont f(QStringLiteral("Courier New"));
        // With this hint Qt falls back on another fixed-pitch font where Courier New is not
        // installed.
        f.setStyleHint(QFont::Monospace);
        f.setPointSize(9);
        picCoord->setFont(f);
    }
    picTrans = new PictureBox(this);
    picTrans->setObjectName(QStringLiteral("picTrans"));
    {
        QFont f = picTrans->font();
        f.setPointSize(9);
        picTrans->setFont(f);
    }
    // While a picture floats, this box holds its corner read-out, so passing over it must not
    // clear the text.
    picCoord->MouseMove = [this](int, int, double, double) {
        if (!picPaste->isVisible()) picCoord->Cls();
    };
    // Without tracking, Qt sends move events only while a button is held down, and the hover
    // handlers would not run.
    picTrans->setMouseTracking(true);
    picTrans->setCursor(Qt::WhatsThisCursor);
    picTrans->MouseDown = [this](int b, int sh, double x, double y) { picTrans_MouseDown(b, sh, x, y); };
    picTrans->MouseMove = [this](int b, int sh, double x, double y) { picTrans_MouseMove(b, sh, x, y); };
    picTrans->MouseUp = [this](int b, int sh, double x, double y) { picTrans_MouseUp(b, sh, x, y); };
    picPaste->MouseDown = [this](int b, int sh, double x, double y) { picPaste_MouseDown(b, sh, x, y); };
    picPaste->MouseMove = [this](int b, int sh, double x, double y) { picPaste_MouseMove(b, sh, x, y); };
    picPaste->MouseUp = [this](int b, int sh, double x, double y) { picPaste_MouseUp(b, sh, x, y); };
    setMouseTracking(true);
    buildToolbar();
    // The array starts out all false; filling it makes each button count as enabled until a real
    // state is saved.
    ToolbarButtonEnabled.fill(true);

    picdesign->setMouseTracking(true);
    picdesign->MouseDown = [this](int b, int sh, double x, double y) { picdesign_MouseDown(b, sh, x, y); };
    picdesign->MouseMove = [this](int b, int sh, double x, double y) { picdesign_MouseMove(b, sh, x, y); };
    picdesign->MouseUp = [this](int b, int sh, double x, double y) { picdesign_MouseUp(b, sh, x, y); };
    picdesign->DblClick = [this] { picdesign_DblClick(); };
    picCGDesign->setMouseTracking(true);
    picCGDesign->MouseDown = [this](int b, int sh, double x, double y) {
        picCGDesign_MouseDown(b, sh, x, y);
    };
    picCGDesign->MouseMove = [this](int b, int sh, double x, double y) {
        picCGDesign_MouseMove(b, sh, x, y);
    };
    picCGDesign->MouseUp = [this](int b, int sh, double x, double y) { picCGDesign_MouseUp(b, sh, x, y); };
    installKeyPreview();

    // Made with the handles hidden and the default size. The window is the parent and so owns the
    // object.
    m_oPicGrabHandles = new cGrabHandles(this);
    m_oPicGrabHandles->InitializeGrabHandles(picdesign, picPaste, false,
                                             fromQColor(palette().color(QPalette::ButtonText)), -1);
    connect(m_oPicGrabHandles, &cGrabHandles::TargetReSized, this,
            [this] { m_oPicGrabHandles_TargetReSized(); });
}

// Nothing is deleted by hand: the controls and the grab handles have this window or one of its
// controls as parent, and Qt deletes children with their parent.
frmDesign::~frmDesign() = default;

void frmDesign::buildToolbar() {
    Toolbar1 = new QWidget(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    ImageList2 = design::designToolbarImages();
    for (int i = 1; i <= 15; ++i) {
        auto* button = new QToolButton(Toolbar1);
        const QString key = QString::fromLatin1(Buttons[i].key);
        button->setObjectName(key);
        // Looking up a key that ImageList2 lacks adds an empty icon under it, so a misspelt image
        // name shows as a blank button, not as an error.
        auto* action = new QAction(ImageList2[QString::fromLatin1(Buttons[i].image)], QString(), button);
        action->setObjectName(key);
        action->setToolTip(QString::fromLatin1(Buttons[i].tip));
        action->setData(QString::fromLatin1(Buttons[i].tip));
        // The button takes its icon, tool tip and enabled state from the action, so later changes
        // belong on the action.
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        button->setIconSize(QSize(16, 16));
        // toolbarFlow reads these widths, so they must be set before the first layout.
        button->setFixedSize(ButtonWidthPixels, ButtonPixels);
        // A click on the toolbar leaves the keyboard focus where it was, so the view goes on
        // receiving keys.
        button->setFocusPolicy(Qt::NoFocus);
        // The key is captured by value, because the loop's variable is gone by the time of a
        // click.
        connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
        Toolbar1Buttons[i] = button;
    }
    const char* angles[] = {"30", "45", "60", "90", "120", "180"};
    for (int b : {6, 7}) {
        auto* menu = new QMenu(Toolbar1Buttons[b]);
        const bool left = b == 6;
        for (int k = 0; k < 6; ++k) {
            // Code 186 is the degree sign of the program's own code page.
            QAction* item = menu->addAction(QString::fromLatin1(angles[k]) + QChar(186) +
                                            (left ? QStringLiteral(" ccw") : QStringLiteral(" cw")));
            // The last angle of both menus has the same key: half a turn either way is one turn.
            const QString key = k == 5 ? QStringLiteral("180 left")
                                       : QString::fromLatin1(angles[k]) +
                                             (left ? QStringLiteral(" left") : QStringLiteral(" right"));
            // Toolbar1_ButtonMenuClick gets just the item, so its name must carry angle and
            // direction: "30 left" from button 6, "30 right" from button 7.
            item->setObjectName(key);
        }
        // Both menus use the same key here, so the direction is kept in the item's data.
        QAction* other = menu->addAction(QStringLiteral("Other..."));
        other->setObjectName(QStringLiteral("Other"));
        other->setData(left ? QStringLiteral("Left") : QStringLiteral("Right"));
        Toolbar1Buttons[b]->setMenu(menu);
        // The main part of the button still triggers its own action; the arrow part alone opens
        // the menu.
        Toolbar1Buttons[b]->setPopupMode(QToolButton::MenuButtonPopup);
        Toolbar1Menus[b] = menu;
    }
    {
        auto* menu = new QMenu(Toolbar1Buttons[12]);
        const char* keys[] = {"thin", "medium", "thick"};
        const char* texts[] = {"Thin", "Medium", "Thick"};
        for (int k = 0; k < 3; ++k)
            menu->addAction(QString::fromLatin1(texts[k]))->setObjectName(QString::fromLatin1(keys[k]));
        Toolbar1Buttons[12]->setMenu(menu);
        Toolbar1Buttons[12]->setPopupMode(QToolButton::MenuButtonPopup);
        Toolbar1Menus[12] = menu;
    }
    // Made after the buttons, so that it outlives them.
    auto* dropDownStyle = new DropDownStyle(QApplication::style()->name());
    // QWidget::setStyle does not take ownership, so the toolbar is made the owner. Building the
    // style from a name gives it a base of its own; passing the application's style object would
    // have handed that object over to the proxy.
    dropDownStyle->setParent(Toolbar1);
    for (int b : {6, 7, 12}) {
        Toolbar1Buttons[b]->setStyle(dropDownStyle);
        // Replaces the 20 pixels set in the first loop by 30, so that the arrow does not eat into
        // the icon.
        Toolbar1Buttons[b]->setFixedSize(ButtonWidthPixels + ArrowPixels, ButtonPixels);
        connect(Toolbar1Menus[b], &QMenu::triggered, this,
                [this](QAction* item) { Toolbar1_ButtonMenuClick(item); });
    }
}

// Compares the whole key, case included, and returns null when no button has it.
QToolButton* frmDesign::toolbarButton(const QString& key) const {
    for (int i = 1; i <= 15; ++i)
        if (Toolbar1Buttons[i] && Toolbar1Buttons[i]->objectName() == key) return Toolbar1Buttons[i];
    return nullptr;
}

// Works out the places without moving anything, so that Form_Resize can count the rows before it
// divides up the height. At a width of 341 button 15 starts at 321 and just fits; at 340 it goes
// to the second row, at y 24.
std::array<QPoint, 16> frmDesign::toolbarFlow() const {
    std::array<QPoint, 16> places{};
    int x = ToolbarMarginPixels, y = 0;
    for (int i = 1; i <= 15; ++i) {
        const QToolButton* b = Toolbar1Buttons[i];
        // The gap is added before the fit is tested; if the button then wraps, x is reset and the
        // gap is dropped, so rows start at the margin.
        if (i == 8 || i == 13 || i == 15) x += GapPixels;
        // The second condition keeps a button that is already first in its row from wrapping
        // again, which would leave an empty row.
        if (x + b->width() > width() && x > ToolbarMarginPixels) {
            x = ToolbarMarginPixels;
            y += ButtonPixels;
        }
        places[i] = QPoint(x, y);
        x += b->width();
    }
    return places;
}

void frmDesign::layoutToolbar(int topPixels, int heightPixels, const std::array<QPoint, 16>& places) {
    Toolbar1->setGeometry(0, topPixels, width(), std::max(heightPixels, ButtonPixels));
    for (int i = 1; i <= 15; ++i)
        Toolbar1Buttons[i]->move(places[i]);
}

void frmDesign::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    Form_Resize();
}

void frmDesign::Form_Resize() {
    Globals& s = g();
    // A minimized window has no useful size, so nothing is laid out. The flag makes the next
    // resize return early too, which leaves the earlier layout and drawing in place.
    if (frame() && frame()->isMinimized()) {
        s.DesignWasMinimized = true;
        return;
    }
    if (s.DesignWasMinimized) {
        s.DesignWasMinimized = false;
        return;
    }
    picdesign->Cls();
    // One row is reserved, two in a narrow window; a window narrower still gets the rows its
    // buttons need, and the picture takes what is left.
    const std::array<QPoint, 16> toolbarPlaces = toolbarFlow();
    // Button 15 comes last in the flow, so its row is the last one: y 24 gives 24 / 24 + 1 = 2
    // rows.
    const int toolbarRows = toolbarPlaces[15].y() / ButtonPixels + 1;
    const int toolbarAllowance =
        std::max(Width() < 5265 ? 720 : 360, static_cast<int>(pixelsToTwips(toolbarRows * ButtonPixels)));
    const double clientWidth = ScaleWidthTwips();
    const double clientHeight = ScaleHeightTwips();
    // What remains above the toolbar once the coordinate box is taken off. For a client area of
    // 6900 by 7800 twips with one toolbar row this is 7800 - 315 - 360 = 7125; the side is then
    // 6900 - 200 = 6700, left is 100 and top 212.5.
    const double freeHeight = clientHeight - CoordHeightTwips - toolbarAllowance;
    const double side = std::max(std::min(clientWidth, freeHeight) - 200, 15.0);
    const double left = (clientWidth - side) / 2;
    const double top = (freeHeight - side) / 2;
    // Both views get the same square, so either can be shown in the other's place.
    const QRect square(twipsToPixels(left), twipsToPixels(top), twipsToPixels(side), twipsToPixels(side));
    picdesign->setGeometry(square);
    picCGDesign->setGeometry(square);
    // A window not shown yet passes the new size to its pictures only when it is shown: the
    // pictures take it now, so that what is drawn below is drawn at the final size.
    picdesign->setPixelSize(square.width(), square.height());
    picCGDesign->setPixelSize(square.width(), square.height());
    picImage->setPixelSize(square.width(), square.height());

    const int coordTop = twipsToPixels(top + side + 20);
    const int coordHeight = twipsToPixels(CoordHeightTwips);
    if (square.width() > 158) {
        picTrans->show();
        // As wide as the layout has it, or as the number of the last map needs.
        const QString widest = QStringLiteral("Tran.#") + design::printForm(IfsRecord::MaxMaps);
        const int transWidth =
            std::max(twipsToPixels(TransWidthTwips),
                     static_cast<int>(std::ceil(QFontMetricsF(picTrans->font()).horizontalAdvance(widest))));
        // At least one pixel stays for the coordinates, even if the map number needs the whole
        // width.
        picCoord->setGeometry(square.left(), coordTop, std::max(square.width() - transWidth, 1), coordHeight);
        // QRect::right() is the last column inside the rectangle, hence the + 1 to start right
        // beside it.
        picTrans->setGeometry(picCoord->geometry().right() + 1, coordTop, transWidth, coordHeight);
    } else {
        picTrans->hide();
        picCoord->setGeometry(square.left(), coordTop, square.width(), coordHeight);
    }
    layoutToolbar(twipsToPixels(clientHeight - toolbarAllowance), twipsToPixels(toolbarAllowance),
                  toolbarPlaces);

    // Has to come after the new pixel sizes are set and before the drawing below, which relies on
    // the scale.
    if (!s.ProgramClosing) ScaleDesignWindows();

    // While a polygon is being drawn the maps are left out; the view gets its set-up again and, if
    // the menu item is checked, the fixed points.
    if (!PolyDrawing) {
        DrawDesign(false);
        DrawCGDesign(-1, false);
        // The selection stays in force through a resize (the map buttons act on it), so it stays
        // shown with its marks.
        const bool inRange =
            s.SelectedMap >= 0 && s.SelectedMap < std::min<int>(s.CurrentIfs.MapCount, IfsRecord::MaxMaps);
        if (inRange && s.IsCGMoveSelected) DrawSelectedCGFixedPoint(s.SelectedMap);
        if (inRange && s.IsMapSelected) DrawSelectedIFS(s.SelectedMap, false);
    } else {
        DrawDesignSetup();
        if (MDIForm1::instance().mnuDesignFP->isChecked()) DrawDesignFPs();
    }
    writeSizeBox();
    // Any resize but Window > Maximize's own forgets the maximized state.
    if (s.ChildWindowState[2][4] == 1) {
        s.ChildWindowState[2][4] = 0;
        MDIForm1::instance().offerWindowMenu();
    }
    // Resizes during start-up do not count as a change of settings by the user.
    if (s.StartupDone) s.SettingsChanged = true;
}

void frmDesign::writeSizeBox() {
    // Once started, the main window's size box shows the picture's size in pixels.
    MDIForm1& main = MDIForm1::instance();
    if (!g().StartupDone || !main.txtFractalSize) return;
    // Converts the extent from the picture's own scale to pixels. The absolute value is needed
    // because a scale whose y axis points up has a negative height.
    const long w = std::lround(std::abs(picdesign->ScaleX(picdesign->ScaleWidth(), vbUser, vbPixels)));
    const long h = std::lround(std::abs(picdesign->ScaleY(picdesign->ScaleHeight(), vbUser, vbPixels)));
    main.txtFractalSize->setText(QStringLiteral(" %1 x %2").arg(w).arg(h));
}

// Checks this window's entry, number 2, after clearing the others. The active number is written
// last, so events handled inside DoEvents run before it changes.
void frmDesign::Form_Activate() {
    Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    for (QAction* item : m.mnuWin)
        item->setChecked(false);
    m.mnuWin[2]->setChecked(true);
    writeSizeBox();
    if (s.StartupDone) update();
    DoEvents();
    s.ActiveWindowNumber = 2;
}

// Unless the whole program is closing, the close is cancelled and the window hidden, which keeps
// its controls and state for the next time it is shown.
void frmDesign::Form_QueryUnload(bool& cancel, int) {
    if (!g().ProgramClosing) {
        cancel = true;
        Hide();
    }
}

// Reached when the pointer is over the window's own surface: it clears coordinates left from the
// picture, but keeps the corners of a floating picture.
void frmDesign::mouseMoveEvent(QMouseEvent* event) {
    Form::mouseMoveEvent(event);
    if (!picPaste->isVisible()) picCoord->Cls();
}

// Clears the box first, so the new corners replace the old text. The rectangle is worked out from
// picPaste's place within picdesign, so call this after the picture has been moved or resized.
void frmDesign::showPasteCorners() {
    picCoord->Cls();
    picCoord->Print(floating::cornersText(floating::rectOf(*picdesign, *picPaste)));
}
