/*
 * Builds the function table window in code and runs its layout, scrolling, colour picking and
 * comment popup. The constructor calls buildControls, which puts the table on picCompact, a sheet
 * that slides inside the viewport picOuter, and creates all rows up front with just the first one
 * visible. Boxes get callbacks that lead to the class's handlers, while clicks on plain labels and
 * frames arrive through eventFilter. A resize runs ArrangeControls, which decides on the scroll
 * bars; their changes then move the sheet by a negative offset. Positions are kept in twips
 * through geo, and each colour swatch has to stay equal to its entry in the global MapColors.
 */
#include "function_table/frmfunctions.h"

#include "fractal_window/FractalLinks.h"
#include "function_table/Conversions.h"
#include "function_table/Neighbours.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Focus.h"
#include "platform/Keys.h"
#include "platform/ScrollBar.h"
#include "platform/TabChain.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

#include <cmath>

using ftable::TableBox;
using platform::twipsToPixels;

namespace {
// Sizes and positions are in twips, 1440 to the inch. Row i starts at RowTop + i * RowStep, so row
// 2 starts at 1050 + 720 = 1770, and 30 twips stay free between one row's cells and the next.
constexpr int CellWidth = 900;
constexpr int CellHeight = 330;
constexpr int RowTop = 1050;
constexpr int RowStep = 360;
// Left edges by zero-based column index. Neighbouring cells are 960 apart, which leaves a gap of
// 60, except for the step of 1050 between index 6 and index 7. The last cell ends at 8640 + 900 =
// 9540, inside TableWidth.
constexpr int CompactLefts[9] = {870, 1830, 2790, 3750, 4710, 5670, 6630, 7680, 8640};
// Wide enough for the fixed point columns of every form.
constexpr int TableWidth = 9900;

QFont cellFont() {
    QFont f(QStringLiteral("Courier New"), 9);
    // The hint makes Qt fall back to another fixed-pitch font where Courier New is not installed,
    // so digits keep equal widths.
    f.setStyleHint(QFont::Monospace);
    return f;
}

// The column vector [x; y] followed by a plus sign, shown between matrix and translation.
QPixmap vectorPicture() {
    // The picture is drawn in pixels, but its label is placed as 750 by 690 twips. The two agree
    // at 15 twips to the pixel: 50 * 15 = 750 and 46 * 15 = 690.
    QPixmap pix(50, 46);
    // A new pixmap has undefined contents, so it has to be filled before anything is painted on
    // it.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setPen(Qt::black);
    QFont f(QStringLiteral("Courier New"), 9);
    f.setStyleHint(QFont::Monospace);
    p.setFont(f);
    p.drawLine(6, 3, 6, 43);
    p.drawLine(6, 3, 10, 3);
    p.drawLine(6, 43, 10, 43);
    p.drawLine(28, 3, 28, 43);
    p.drawLine(24, 3, 28, 3);
    p.drawLine(24, 43, 28, 43);
    p.drawText(QRect(8, 3, 18, 20), Qt::AlignCenter, QStringLiteral("x"));
    p.drawText(QRect(8, 23, 18, 20), Qt::AlignCenter, QStringLiteral("y"));
    p.drawText(QRect(32, 13, 16, 20), Qt::AlignCenter, QStringLiteral("+"));
    return pix;
}
} // namespace

frmfunctions& frmfunctions::get() {
    return MDIForm1::instance().form<frmfunctions>();
}

frmfunctions::frmfunctions() {
    setObjectName(QStringLiteral("frmfunctions"));
    setCaption(QStringLiteral("IFS [Untitled]"));
    // The controls must exist before a resize event is handled, because ArrangeControls uses
    // picCompact and both scroll bars without checking for null.
    buildControls();
    resize(twipsToPixels(TableWidth + 400), twipsToPixels(7000));
}

frmfunctions::~frmfunctions() = default;

// Gives a box the common look and nothing else; the caller names it, places it and attaches its
// callbacks. The Qt parent owns it.
TableBox* frmfunctions::newBox(QWidget* parent) {
    auto* box = new TableBox(parent);
    box->setFont(cellFont());
    box->setFrame(true);
    return box;
}

// Puts a label on picCompact, which therefore has to exist first. A width of 0 or less means as
// wide as the text in the 8 point font plus 14 pixels, converted to twips because geo works in
// them; a height of 0 or less becomes 240.
QLabel* frmfunctions::newLabel(const QString& text, int left, int top, int width, int height) {
    auto* label = new QLabel(text, picCompact);
    QFont f = label->font();
    f.setPointSize(8);
    label->setFont(f);
    if (width <= 0) width = int(platform::pixelsToTwips(QFontMetrics(f).horizontalAdvance(text) + 14));
    if (height <= 0) height = 240;
    geo.place(label, left, top, width, height);
    return label;
}

// The order matters: the containers come first because the later controls are children of
// picCompact, the rows need their vectors sized, and the layout call at the end needs the bounds
// controls.
void frmfunctions::buildControls() {
    picOuter = new QFrame(this);
    static_cast<QFrame*>(picOuter)->setFrameShape(QFrame::NoFrame);
    picOuter->setObjectName(QStringLiteral("picOuter"));
    picCompact = new QWidget(picOuter);
    picCompact->setObjectName(QStringLiteral("picCompact"));
    picCompact->setFocusPolicy(Qt::ClickFocus);
    picCompact->setAutoFillBackground(true);
    hbarPic = new QScrollBar(Qt::Horizontal, this);
    vbarPic = new QScrollBar(Qt::Vertical, this);
    hbarPic->hide();
    vbarPic->hide();
    // valueChanged also fires when the program sets a new value, so ArrangeControls can move the
    // sheet simply by changing the bar.
    connect(hbarPic, &QScrollBar::valueChanged, this, [this] { hbarPic_Change(); });
    connect(vbarPic, &QScrollBar::valueChanged, this, [this] { vbarPic_Change(); });
    picOuter->installEventFilter(this);
    picCompact->installEventFilter(this);
    platform::scrolledArea(picOuter, picCompact, hbarPic, vbarPic);
    platform::scrollWithWheel(picOuter, hbarPic, vbarPic);

    // Headings and lines.
    lblA = newLabel(QStringLiteral("a"), 885, 825, 600);
    lblB = newLabel(QStringLiteral("b"), 1845, 825, 600);
    lblC = newLabel(QStringLiteral("c"), 2805, 825, 600);
    lblD = newLabel(QStringLiteral("d"), 3765, 825, 600);
    lblE = newLabel(QStringLiteral("e"), 4755, 825, 600);
    lblF = newLabel(QStringLiteral("f"), 5715, 825, 600);
    lblScaling = newLabel(QStringLiteral("Scale"), 1305, 555);
    lblRotation = newLabel(QStringLiteral("Rotation"), 3195, 540);
    lblMatrix = newLabel(QStringLiteral("Matrix"), 2235, 555, 1065);
    lblTranslate = newLabel(QStringLiteral("Translation"), 5055, 555, 1200);
    lblProbability = newLabel(QStringLiteral("Probability"), 6675, 540, 1050);
    lblFP = newLabel(QStringLiteral("Fixed Point"), 7680, 540);
    lblFPx = newLabel(QStringLiteral("x"), 7680, 825, 600);
    lblFPy = newLabel(QStringLiteral("y"), 8670, 825, 600);
    lblChaosGameCode = newLabel(
        QStringLiteral("S = scale   R = rotation   H = horizontal reflection  V = vertical reflection"), 2865,
        150);
    for (QLabel* l : {lblMatrix, lblTranslate, lblProbability, lblScaling, lblRotation})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The table opens with the headings of the matrix form; the scale, rotation and fixed point
    // headings and the legend exist but start hidden.
    lblScaling->hide();
    lblRotation->hide();
    lblFP->hide();
    lblFPx->hide();
    lblFPy->hide();
    lblChaosGameCode->hide();
    lblProbSum = newLabel(QStringLiteral("1.000"), 6690, 1580, 900);
    lblProbSum->setFont(cellFont());

    // The end points are plain fields until apply() is called, so code that changes them has to
    // call it again. The returned unique_ptr makes the member it is stored in the owner of the
    // line.
    auto line = [this](int x1, int y1, int x2, int y2) {
        auto l = std::make_unique<ftable::LineControl>(picCompact);
        l->X1 = x1;
        l->Y1 = y1;
        l->X2 = x2;
        l->Y2 = y2;
        l->apply();
        return l;
    };
    lineTitle = line(930, 780, 7575, 780);
    lineBottom = line(930, 4740, 7575, 4740);
    lineRotation = line(2760, 510, 2760, 1500);
    LineTranslation = line(4695, 510, 4695, 1500);
    lineProb = line(6660, 510, 6660, 1500);
    lineRotation->setVisible(false);

    // Number of functions.
    lblComment = newLabel(QStringLiteral("\u270E"), 90, 150, 255, 300);
    lblComment->setToolTip(QString());
    lblComment->hide();
    lblComment->installEventFilter(this);
    Label7 = newLabel(QStringLiteral("Number of functions"), 390, 195);
    txtMaps = newBox(picCompact);
    txtMaps->setObjectName(QStringLiteral("txtMaps"));
    // The box stays clear of its caption, however wide the font draws it.
    geo.place(txtMaps, std::max(1995, geo.Right(Label7) + 45), 150, 600, CellHeight);
    // The chaos-game legend on the same row starts past the box, wherever the box had to go.
    geo.setLeft(lblChaosGameCode, std::max(geo.Left(lblChaosGameCode), geo.Right(txtMaps) + 120));
    // One map to start with, in step with buildRow, which leaves only row 0 visible.
    txtMaps->setText(QStringLiteral("1"));
    txtMaps->GotFocus = [this] { txtMaps_GotFocus(); };
    txtMaps->LostFocus = [this] { txtMaps_LostFocus(); };
    // As in a cell: a command that rewrites the count while the user is in the box takes along
    // what leaving the box compares with, so only a count the user typed is applied.
    txtMaps->Rewritten = [this] {
        if (hasKeys(txtMaps)) rememberMapCount();
    };
    // The GotFocus handlers select the whole text only while SelectOnFocus is set. Pressing the
    // mouse clears the flag and releasing it sets the flag again, so a later entry with the
    // keyboard selects the text.
    txtMaps->MouseDown = [this](int, int) { SelectOnFocus = false; };
    txtMaps->MouseUp = [this](int, int) { SelectOnFocus = true; };
    txtMaps->Accepts = ftable::isDigits;
    // The key handler receives the character by reference and sets it to 0 to keep it out of the
    // box, as it does for Enter and for anything that is not a digit.
    platform::routeKeys(txtMaps, {nullptr, [this](int& k) { txtMaps_KeyPress(k); }, nullptr});

    // Rows.
    picColor.resize(Rows);
    // buildRow stores its controls by index instead of appending them, so these vectors need their
    // full length before the loop below.
    lblfunc.resize(Rows);
    picVector.resize(Rows);
    for (auto* v : {&txta, &txtb, &txtC, &txtD, &txtE, &txtF, &txtProb, &txtFPx, &txtFPy})
        v->resize(Rows);
    // One pixmap serves all rows: QPixmap shares its data implicitly, so the labels do not hold a
    // hundred separate images.
    const QPixmap vector = vectorPicture();
    for (int i = 0; i < Rows; ++i) {
        buildRow(i);
        picVector[i] = new QLabel(picCompact);
        picVector[i]->setPixmap(vector);
        // The height of 690 spans two rows of cells exactly: one step of 360 plus a cell height of
        // 330.
        geo.place(picVector[i], 2730, RowTop + i * RowStep, 750, 690);
        picVector[i]->hide();
    }

    // Bounds frames.
    auto frame = [this](const QString& name, const QString& caption, int left, QLabel*& captionLabel) {
        auto* f = new QFrame(picCompact);
        f->setObjectName(name);
        f->setFrameShape(QFrame::Box);
        geo.place(f, left, 4740, 1530, 1560);
        captionLabel = new QLabel(caption, f);
        QFont font = captionLabel->font();
        font.setPointSize(8);
        captionLabel->setFont(font);
        captionLabel->setAlignment(Qt::AlignCenter);
        captionLabel->setGeometry(2, twipsToPixels(600), twipsToPixels(1530) - 4, twipsToPixels(300));
        f->installEventFilter(this);
        captionLabel->installEventFilter(this);
        return f;
    };
    picWindow = frame(QStringLiteral("picWindow"), QStringLiteral(" Fractal Space"), 1695, Label8);
    picdesign = frame(QStringLiteral("picdesign"), QStringLiteral("Design Space"), 5175, Label1);
    // The positions at 0, 0 are provisional, for these labels and for the bounds boxes below;
    // arranging them is left to the layout call that ends buildControls.
    lblYmax = newLabel(QStringLiteral("y max"), 0, 0);
    lblYmin = newLabel(QStringLiteral("y min"), 0, 0);
    lblXmin = newLabel(QStringLiteral("x min"), 0, 0);
    lblXmax = newLabel(QStringLiteral("x max"), 0, 0);
    lblDesignYMax = newLabel(QStringLiteral("y max"), 0, 0);
    lblDesignYmin = newLabel(QStringLiteral("y min"), 0, 0);
    lblDesignXmin = newLabel(QStringLiteral("x min"), 0, 0);
    lblDesignXMax = newLabel(QStringLiteral("x max"), 0, 0);
    // The index k means the same in the boxes, the bounds and the remembered texts. The checks
    // made on leaving a box require bound 1 to be below bound 0 and bound 2 to be below bound 3,
    // so the order must not be changed in one place alone.
    for (int k = 0; k < 4; ++k) {
        txtWin[k] = newBox(picCompact);
        txtWin[k]->setObjectName(QStringLiteral("txtWin%1").arg(k));
        geo.place(txtWin[k], 0, 0, CellWidth, CellHeight);
        txtWin[k]->GotFocus = [this, k] { txtWin_GotFocus(k); };
        txtWin[k]->LostFocus = [this, k] { txtWin_LostFocus(k); };
        // As in a cell: a command that rewrites the box the user is in takes along what leaving
        // it compares with.
        txtWin[k]->Rewritten = [this, k] {
            if (hasKeys(txtWin[k])) g().OldWinText[k] = txtWin[k]->text();
        };
        txtWin[k]->MouseDown = [this](int, int) { SelectOnFocus = false; };
        txtWin[k]->MouseUp = [this](int, int) { SelectOnFocus = true; };
        txtWin[k]->Accepts = [](const QString& t) { return ftable::isNumberText(t, false); };
        // While Draw > Freeze Scale is checked the fractal bounds take no edit, and say so at each.
        txtWin[k]->RefusesEdits = ftable::nb::FreezeScaleChecked;
        txtWin[k]->EditRefused = ftable::nb::TellScaleFrozen;
        // The bound follows the text at each change, typed or set by the program. By the time the
        // box is left the bound already holds the new value, which is why txtWin_LostFocus has to
        // write all four back when it refuses one.
        connect(txtWin[k], &QLineEdit::textChanged, this, [this, k] { txtWin_Change(k); });
        platform::routeKeys(txtWin[k], {nullptr, [this, k](int& a) { txtWin_KeyPress(k, a); }, nullptr});

        // The design bounds work like the fractal ones but know no freeze, and their earlier text
        // is kept in this window's m_oldDesignText instead of in the globals.
        txtDesign[k] = newBox(picCompact);
        txtDesign[k]->setObjectName(QStringLiteral("txtDesign%1").arg(k));
        geo.place(txtDesign[k], 0, 0, CellWidth, CellHeight);
        txtDesign[k]->GotFocus = [this, k] { txtDesign_GotFocus(k); };
        txtDesign[k]->LostFocus = [this, k] { txtDesign_LostFocus(k); };
        txtDesign[k]->Rewritten = [this, k] {
            if (hasKeys(txtDesign[k])) m_oldDesignText[k] = txtDesign[k]->text();
        };
        txtDesign[k]->MouseDown = [this](int, int) { SelectOnFocus = false; };
        txtDesign[k]->MouseUp = [this](int, int) { SelectOnFocus = true; };
        txtDesign[k]->Accepts = [](const QString& t) { return ftable::isNumberText(t, false); };
        connect(txtDesign[k], &QLineEdit::textChanged, this, [this, k] { txtDesign_Change(k); });
        platform::routeKeys(txtDesign[k],
                            {nullptr, [this, k](int& a) { txtDesign_KeyPress(k, a); }, nullptr});
    }

    // Hidden box of the start-up's decimal separator test.
    txtCheckformat = new platform::TextBox(picCompact);
    txtCheckformat->setObjectName(QStringLiteral("txtCheckformat"));
    txtCheckformat->hide();

    // Starting sizes only: ArrangeControls later fits the sheet's width to the controls on show
    // and picOuter to the window.
    geo.place(picCompact, 0, 0, TableWidth, 7000);
    geo.place(picOuter, 0, 0, TableWidth, 7000);
    arrangeScaleWindows();
}

// Creates one row at its final height in the table and hides what the opening view does not show:
// whole rows after the first, and the two fixed point cells of row 0.
void frmfunctions::buildRow(int i) {
    const int top = RowTop + i * RowStep;
    picColor[i] = new platform::PictureBox(picCompact);
    picColor[i]->setObjectName(QStringLiteral("picColor%1").arg(i));
    geo.place(picColor[i], 255, top + 60, 255, 255);
    picColor[i]->setCursor(Qt::PointingHandCursor);
    picColor[i]->MouseUp = [this, i](int button, int, double, double) { picColor_MouseUp(i, button); };
    // Rows are numbered from 1 on screen and from 0 in the code.
    lblfunc[i] = new QLabel(QString::number(i + 1), picCompact);
    {
        QFont f = lblfunc[i]->font();
        f.setPointSize(8);
        lblfunc[i]->setFont(f);
    }
    lblfunc[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for "100", up to the first cell.
    geo.place(lblfunc[i], 510, top + 60, 345, 255);
    // The order here has to match CompactLefts, the names below and the switch in cell(). Index 6,
    // for example, is txtProb, placed at 6630 and wired as column 7.
    const std::vector<TableBox*>* columns[9] = {&txta, &txtb,    &txtC,   &txtD,  &txtE,
                                                &txtF, &txtProb, &txtFPx, &txtFPy};
    for (int c = 0; c < 9; ++c) {
        TableBox* box = newBox(picCompact);
        // The const comes only from the array's type; the vectors are ordinary members, so writing
        // through the cast is well defined.
        const_cast<std::vector<TableBox*>&>(*columns[c])[i] = box;
        static const char* names[9] = {"txta", "txtb",    "txtC",   "txtD",  "txtE",
                                       "txtF", "txtProb", "txtFPx", "txtFPy"};
        box->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(names[c])).arg(i));
        geo.place(box, CompactLefts[c], top, CellWidth, CellHeight);
        wireCell(box, c + 1, i);
    }
    if (i > 0) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{picColor[i], lblfunc[i], txta[i], txtb[i], txtC[i], txtD[i],
                                             txtE[i], txtF[i], txtProb[i], txtFPx[i], txtFPy[i]})
            w->hide();
    } else {
        txtFPx[0]->hide();
        txtFPy[0]->hide();
    }
}

// Columns count from 1 and rows from 0. A column outside 1 to 8 ends up at txtFPy, and the row is
// not checked, so it must lie within 0 to Rows - 1.
TableBox* frmfunctions::cell(int column, int row) const {
    switch (column) {
    case 1:
        return txta[row];
    case 2:
        return txtb[row];
    case 3:
        return txtC[row];
    case 4:
        return txtD[row];
    case 5:
        return txtE[row];
    case 6:
        return txtF[row];
    case 7:
        return txtProb[row];
    case 8:
        return txtFPx[row];
    default:
        return txtFPy[row];
    }
}

// Searches by comparing pointers, up to 900 of them. The row is written only on a match, so a
// caller must test for 0 before using it; commitTypedValue uses that 0 to tell the count and
// bounds boxes from cells.
int frmfunctions::columnOf(const TableBox* box, int* row) const {
    for (int c = 1; c <= 9; ++c)
        for (int i = 0; i < Rows; ++i)
            if (cell(c, i) == box) {
                if (row) *row = i;
                return c;
            }
    return 0;
}

int frmfunctions::shownMapCount() const {
    // The value is clamped while still a double, so a huge number cannot overflow the conversion
    // to int. A box showing 250 gives 100, and the result may be 0.
    const double v = std::nearbyint(ftable::leadingNumber(txtMaps->text()));
    return int(std::clamp(v, 0.0, double(Rows)));
}

// ---- window ----

void frmfunctions::resizeEvent(QResizeEvent* event) {
    platform::Form::resizeEvent(event);
    Form_Resize();
}

void frmfunctions::Form_Activate() {
    Globals& gl = g();
    fractal_links::setFractalSizeText(QString());
    fractal_links::checkWindowItem(0);
    // Index 0 is this window's, here as in ChildWindowState. It is set before DoEvents so that
    // handlers run by pending events already find it.
    gl.ActiveWindowNumber = 0;
    platform::DoEvents();
}

void frmfunctions::Form_Resize() {
    Globals& gl = g();
    ArrangeControls();
    // Resizes during start-up do not count as a change of the settings.
    if (gl.StartupDone) gl.SettingsChanged = true;
    if (gl.ChildWindowState[0][4] == 1) {
        // Cleared before the call, so the menu is offered once for each time the flag was set,
        // even if the call leads to another resize.
        gl.ChildWindowState[0][4] = 0;
        fractal_links::offerWindowMenu();
    }
}

void frmfunctions::ArrangeControls() {
    // A minimised window has no useful client size, so the previous layout is kept.
    if (window()->isMinimized() || (frame() && frame()->isMinimized())) return;
    const int b = 0; // picOuter has no border
    int W = ScaleWidthTwips() - b;
    int H = ScaleHeightTwips() - b;
    const int barH = int(platform::pixelsToTwips(hbarPic->sizeHint().height()));
    const int barW = int(platform::pixelsToTwips(vbarPic->sizeHint().width()));
    bool needH = false, needV = false;
    // The table is as wide as the controls it shows, so that no scroll bar offers an empty band.
    const int used = int(platform::pixelsToTwips(picCompact->childrenRect().right() + 1));
    // right() is the last pixel inside the rectangle, hence the 1 added above, and childrenRect
    // leaves hidden children out. The 120 twips are a margin at the right.
    geo.setWidth(picCompact, used + 120);
    // Each bar takes room from the other direction. With a sheet of 9780 by 7000 in a window of
    // 10000 by 6000 the width fits at first; the height does not, and a vertical bar of 255 leaves
    // 9745, so the horizontal bar is needed too. The opposite case needs no second test, because H
    // is reduced before it is compared.
    if (W < geo.Width(picCompact)) {
        needH = true;
        H -= barH;
    }
    if (H < geo.Height(picCompact)) {
        needV = true;
        W -= barW;
        if (!needH && W < geo.Width(picCompact)) {
            needH = true;
            H -= barH;
        }
    }
    geo.place(picOuter, 0, 0, W + b, H + b);
    if (!needH) {
        // If the table was scrolled, this fires hbarPic_Change and brings the sheet back to the
        // left edge; hiding the bar alone would leave it shifted out of reach.
        hbarPic->setValue(0);
        hbarPic->hide();
    } else {
        geo.place(hbarPic, 0, H + b, W + b, barH);
        hbarPic->setMinimum(0);
        // The range is the part of the sheet that does not fit, in twips. A sheet of 9780 in a
        // view of 8000 gives 1780, and scrolling that far puts its right edge on the view's. W is
        // already reduced by a vertical bar here.
        hbarPic->setMaximum(std::min(geo.Width(picCompact) - W, 32767));
        hbarPic->setSingleStep(int(std::nearbyint(W / 5.0)));
        hbarPic->setPageStep(W);
        hbarPic->show();
    }
    if (!needV) {
        vbarPic->setValue(0);
        vbarPic->hide();
    } else {
        geo.place(vbarPic, W + b, 0, barW, H + b);
        vbarPic->setMinimum(0);
        vbarPic->setMaximum(std::min(geo.Height(picCompact) - H, 32767));
        vbarPic->setSingleStep(int(std::nearbyint(H / 5.0)));
        vbarPic->setPageStep(H);
        vbarPic->show();
    }
}

// A bar moved to bring the box with the keys into view leaves them in the box.
void frmfunctions::hbarPic_Change() {
    // The bar counts in twips from 0, so the negative value is directly the left edge of the sheet
    // within picOuter.
    geo.setLeft(picCompact, -hbarPic->value());
    if (!platform::scrollingIntoView()) platform::focusAfterClick(picCompact);
}

void frmfunctions::vbarPic_Change() {
    geo.setTop(picCompact, -vbarPic->value());
    MDIForm1& main = MDIForm1::instance();
    // Unlike the horizontal bar, this one also requires the table to be the active window, so a
    // change of the bar while another window is active does not pull the keys over here.
    if (main.mdiArea && main.mdiArea->activeSubWindow() && main.mdiArea->activeSubWindow() == frame() &&
        !platform::scrollingIntoView())
        platform::focusAfterClick(picCompact);
}

// Returning true ends the handling of an event here; whatever is not matched goes on to the base
// class.
bool frmfunctions::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if ((watched == picOuter || watched == picCompact) && mouse->button() == Qt::RightButton) {
            if (QMenu* code = MDIForm1::instance().mnuCode) code->popup(QCursor::pos());
            return true;
        }
        if (watched == lblComment) {
            lblComment_MouseUp();
            return true;
        }
        if (watched == picdesign || watched == Label1) {
            ftable::nb::ActivateDesignWindow();
            return true;
        }
        if (watched == picWindow || watched == Label8) {
            ftable::nb::ActivateFractalWindow();
            return true;
        }
    }
    // Qt delivers the release to the widget that was pressed, so the popup is closed even when the
    // pointer has left the label in between.
    if (type == QEvent::MouseButtonPress && watched == lblComment) {
        lblComment_MouseDown();
        return true;
    }
    return platform::Form::eventFilter(watched, event);
}

// ---- colours ----

void frmfunctions::ColorArray() {
    Globals& gl = g();
    ftable::builtInColors(gl.BuiltInMapColors, gl.BuiltInTilingColors);
}

// Covers all rows, not just those in use, so maps added later have a swatch that agrees with
// MapColors. Nothing is redrawn here; that is left to the caller.
void frmfunctions::DefaultColors() {
    Globals& gl = g();
    for (int i = 0; i < Rows; ++i) {
        picColor[i]->setBackColor(gl.DefaultMapColors[i]);
        gl.MapColors[i] = gl.DefaultMapColors[i];
    }
}

// Copies the colour of row k to the rows after it, up to the number of maps shown: with 5 maps and
// k = 2, rows 2, 3 and 4 end up alike. When k lies beyond the maps shown no colour changes, but
// the drawing below still runs.
void frmfunctions::SameColor(int k) {
    Globals& gl = g();
    const int n = shownMapCount();
    if (k < 0 || k >= Rows) return;
    const platform::ColorLong c = picColor[k]->BackColor();
    for (int i = k; i < n; ++i)
        picColor[i]->setBackColor(c);
    for (int i = k; i < n; ++i)
        gl.MapColors[i] = c;
    // The design is redrawn first and the marks of the selection after it, since they would
    // otherwise be painted over.
    ftable::nb::DrawDesign(true);
    if (gl.ChaosGameMode == 1) ftable::nb::DrawCGDesign(-1, true);
    const int selected = ftable::nb::SelectedMap();
    if (ftable::nb::IsMapSelected()) {
        ftable::nb::DrawIFS(selected, 3);
        ftable::nb::DrawBoundingBox(selected, 3);
    }
    if (ftable::nb::IsCGMoveSelected() && gl.ChaosGameMode == 1) {
        ftable::nb::DrawIFS(selected, 3);
        ftable::nb::DrawBoundingBox(selected, 3);
        ftable::nb::DrawSelectedCGFixedPoint(selected);
    }
    if (ftable::nb::ScaleCGVisible()) ftable::nb::SetScaleCGColor(c);
}

void frmfunctions::picColor_MouseUp(int index, int button) {
    platform::ColorRequest request;
    request.initial = picColor[index]->BackColor();
    const auto answer = platform::colorDialog(request);
    // A dismissed dialog gives no answer and leaves swatch, colour and scheme untouched.
    if (!answer) return;
    // The swatch has to be set before SameColor runs, because that reads the colour to spread from
    // it. The right button spreads the colour to the following maps; other buttons change this one
    // alone.
    picColor[index]->setBackColor(answer->colour);
    g().MapColors[index] = answer->colour;
    ftable::nb::UncheckColourSchemeItems();
    if (button == platform::vbRightButton)
        SameColor(index);
    else
        ftable::nb::DrawDesign(true);
}

// Clears the five figure settings together. applyMapCount ends with this once the number of maps
// has changed.
void frmfunctions::RecursionOff() {
    Globals& s = g();
    s.KochRecursion = false;
    s.LineFractalRecursion = false;
    s.SquareFigure = 0;
    s.VerticalLineFigure = false;
    s.LineDialogFigure = false;
}

// ---- comments ----

void frmfunctions::lblComment_MouseDown() {
    IfsRecord& ifs = g().CurrentIfs;
    QStringList lines;
    // Comments are stored from index 1, and the second test keeps a larger count from reading past
    // the last one.
    for (int i = 1; i <= ifs.CommentCount && i <= IfsRecord::MaxComments; ++i) {
        QString line = ifs.Comments[i];
        line.remove(QLatin1Char(';'));
        // Removing semicolons changes the record itself, while the trimming and padding below
        // affect only the text shown. A stored "a; b" with two trailing spaces keeps those spaces
        // as "a b" and appears with one space on either side.
        ifs.Comments[i] = line;
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        lines << QStringLiteral(" ") + line + QStringLiteral(" ");
    }
    // The popup is created on the first press and reused afterwards; as a child of this window it
    // is deleted with it.
    if (!m_comments) {
        auto* label = new QLabel(this, Qt::ToolTip);
        label->setObjectName(QStringLiteral("frmComments"));
        label->setFont(QFont(QStringLiteral("Arial"), 9));
        label->setAutoFillBackground(true);
        label->setFrameShape(QFrame::Box);
        m_comments = label;
    }
    auto* label = static_cast<QLabel*>(m_comments);
    label->setText(lines.join(QLatin1Char('\n')));
    // The label is reused, so it has to be fitted to the new text each time before it is shown.
    label->adjustSize();
    label->move(lblComment->mapToGlobal(QPoint(twipsToPixels(600), 0)));
    label->show();
}

void frmfunctions::lblComment_MouseUp() {
    // No popup exists until the first press has created it.
    if (m_comments) m_comments->hide();
}
