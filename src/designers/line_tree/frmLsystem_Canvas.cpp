// The line fractal designer's canvas: the view and its keys, the mouse editing of the generator's
// points, the grid and snapping, "+" and "-", the start direction, and the drawing of the
// generator, the grid and the preview.
#include "designers/line_tree/frmLsystem.h"

#include "design_window/frmGridSize.h"
#include "fractal_window/frmTracePoint.h"
#include "function_table/Conversions.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Focus.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using namespace platform;

namespace {

using linefractal::Point;

constexpr float ViewStep = 0.05f;
constexpr float ViewMargin = 0.02f;
constexpr int CtrlAlt = vbCtrlMask | vbAltMask;
// More grid lines than this would only paint the canvas grey.
constexpr int MaxGridLines = 4000;

constexpr ColorLong GridColour = RGB(192, 192, 192);
constexpr ColorLong PreviewColour = RGB(255, 0, 0);
constexpr ColorLong MarkBad = RGB(255, 0, 0);
constexpr ColorLong MarkGood = RGB(0, 170, 0);

// The coordinates are widened to double before the subtraction, so the comparison with 1 in
// DrawGenerator is not blurred by float differences.
double lengthOf(const Point& a, const Point& b) {
    return std::hypot(double(b.x) - a.x, double(b.y) - a.y);
}

} // namespace

// ---- the view ----

void frmLsystem::setViewScale() {
    // The top edge goes before the bottom one, which makes y grow upwards. Both pictures need the
    // same scale, because DrawGrid hands the image of picgrid to the canvas and its lines must
    // fall under the points.
    picCanvas->Scale(ViewXMin, ViewYMax, ViewXMax, ViewYMin);
    picgrid->Scale(ViewXMin, ViewYMax, ViewXMax, ViewYMin);
}

void frmLsystem::showScaleLabels(float left, float right, float bottom, float top) {
    lblScale[0]->setText(ftable::format2(left));
    lblScale[1]->setText(ftable::format2(right));
    lblScale[2]->setText(ftable::format2(bottom));
    lblScale[3]->setText(ftable::format2(top));
}

void frmLsystem::setPointRadius() {
    // This is 83.7 twips expressed in world units, so the dots keep their size on the screen while
    // the view widens or narrows. It has to be worked out again after the view's width changes.
    PointRadius = static_cast<float>((ViewXMax - ViewXMin) * 83.7 / pixelsToTwips(picCanvas->width()));
}

void frmLsystem::setPreviewScale() {
    // Either way the preview shows 2 by 2 units: the unit-long base line with half a unit beyond
    // each end and one unit to each side. The choice follows Vertical, so set that first.
    if (Vertical == 1)
        picPreview->Scale(-1, 1.5, 1, -0.5);
    else
        picPreview->Scale(-0.5, 1, 1.5, -1);
}

void frmLsystem::applyView() {
    // Form_KeyDown ignores further keys until Form_KeyUp clears this, so a held key moves the view
    // by one step instead of repeating.
    KeyHeld = true;
    setViewScale();
    showScaleLabels(ViewXMin + ViewMargin, ViewXMax - ViewMargin, ViewYMin + ViewMargin,
                    ViewYMax - ViewMargin);
    // The radius must be current before either drawing call, since DrawGrid also ends by drawing
    // the generator.
    setPointRadius();
    if (chkGrid->isChecked()) DrawGrid();
    DrawGenerator();
}

// ---- keys ----

void frmLsystem::Form_KeyDown(int& KeyCode, int Shift) {
    if (KeyHeld) return;
    const int key = KeyCode;
    KeyCode = 0;
    switch (key) {
    case vbKeyPageDown:
        // Each edge moves outwards by one step, so a view 1.04 wide becomes 1.14 wide around the
        // same centre. Page Up does the reverse.
        ViewXMin -= ViewStep;
        ViewYMin -= ViewStep;
        ViewXMax += ViewStep;
        ViewYMax += ViewStep;
        applyView();
        break;
    case vbKeyPageUp:
        ViewXMin += ViewStep;
        ViewYMin += ViewStep;
        ViewXMax -= ViewStep;
        ViewYMax -= ViewStep;
        applyView();
        break;
    case vbKeyUp:
    case vbKeyDown: {
        // The keys move the view and not the figure: Up raises both limits, so the generator sinks
        // on the screen.
        const float step = key == vbKeyUp ? ViewStep : -ViewStep;
        ViewYMax += step;
        ViewYMin += step;
        applyView();
        break;
    }
    case vbKeyLeft:
    case vbKeyRight: {
        const float step = key == vbKeyRight ? ViewStep : -ViewStep;
        ViewXMin += step;
        ViewXMax += step;
        applyView();
        break;
    }
    case vbKeyHome:
        ViewXMin = -0.02f;
        ViewXMax = 1.02f;
        ViewYMax = 0.52f;
        ViewYMin = -0.52f;
        applyView();
        break;
    case 'G':
        // The modifiers are compared exactly: Ctrl+G toggles the grid, Ctrl+Alt+G asks for its
        // spacing, and either one with Shift added does nothing.
        if (Shift == vbCtrlMask)
            chkGrid->setChecked(!chkGrid->isChecked());
        else if (Shift == CtrlAlt)
            gridSizeDialog();
        break;
    case 'P':
        // The test leaves out both -1, which means no selection, and the generator's start, point
        // 0.
        if (Shift == CtrlAlt && SelectedPoint >= 1) pointDialog(SelectedPoint, false);
        break;
    default:
        break;
    }
}

void frmLsystem::Form_KeyUp(int&, int) {
    KeyHeld = false;
}

void frmLsystem::gridSizeDialog() {
    frmDesignGridSize& dialog = frmDesignGridSize::get();
    runModal(dialog);
    if (g().DialogResult != 1) return;
    GridX = dialog.GridX;
    // Unless the dialog is set to different sizes, the horizontal spacing serves for both
    // directions.
    GridY = dialog.differentSizes() ? dialog.GridY : GridX;
    chkGrid->setChecked(true);
    // A box that was already checked emits no change signal, so the new spacing has to be drawn by
    // a direct call.
    DrawGrid();
    DrawGenerator();
}

void frmLsystem::pointDialog(int i, bool fromMouse) {
    frmTracePoint& dialog = frmTracePoint::get();
    // The reference is taken before the modal dialog and written through after it, so the points
    // must stay in place while the dialog is open.
    Point& p = points()[static_cast<std::size_t>(i)];
    dialog.txtX->setText(ftable::formatFixed(p.x, 7));
    dialog.txtY->setText(ftable::formatFixed(p.y, 7));
    // The mouse has just selected this point, and the redraw shows its mark behind the dialog.
    // From the keyboard the point is already selected and marked.
    if (fromMouse) DrawGenerator();
    runModal(dialog);
    if (g().DialogResult == 1) {
        p = {dialog.PointX, dialog.PointY};
        DrawGenerator();
        if (chkPreview->isChecked()) {
            redrawPreview();
            DoEvents();
        }
    } else if (fromMouse) {
        // Cancelling undoes the selection that the right click made. After Ctrl+Alt+P the earlier
        // selection stays.
        SelectedPoint = -1;
        DrawGenerator();
    }
    dialog.txtX->setText(QStringLiteral("0"));
    dialog.txtY->setText(QStringLiteral("0"));
}

// ---- the mouse ----

void frmLsystem::picCanvas_MouseDown(int Button, int Shift, float X, float Y) {
    // The old selection is dropped before the search, so a press on an empty spot deselects and
    // leaves NoPointPicked true for picCanvas_MouseUp.
    SelectedPoint = -1;
    DrawGenerator();
    NoPointPicked = true;
    const int picked = linefractal::pickPoint(points(), SegmentCount, X, Y);
    if (picked < 0) return;
    NoPointPicked = false;
    SelectedPoint = static_cast<std::int16_t>(picked);
    if (Button == vbLeftButton) {
        Dragging = true;
        DrawGenerator();
    } else {
        pointDialog(picked, true);
    }
}

void frmLsystem::picCanvas_MouseMove(int, int, float X, float Y) {
    // The start of the generator stays fixed, because index 0 fails this test even while Dragging
    // is set.
    if (Dragging && SelectedPoint >= 1) {
        points()[static_cast<std::size_t>(SelectedPoint)] = {X, Y};
        DrawGenerator();
        redrawPreview();
    }
    lblCoord->setText(QLatin1Char('(') + ftable::format3(X) + QStringLiteral(", ") + ftable::format3(Y) +
                      QLatin1Char(')'));
}

void frmLsystem::picCanvas_MouseUp(int Button, int Shift, float X, float Y) {
    if (Dragging) {
        // Snapping happens on release, with the grid on and Shift as the sole modifier. Otherwise
        // the point stays where the last mouse move put it.
        if (chkGrid->isChecked() && Shift == vbShiftMask && SelectedPoint >= 1) {
            points()[static_cast<std::size_t>(SelectedPoint)] = {linefractal::snapped(X, GridX),
                                                                 linefractal::snapped(Y, GridY)};
            DrawGenerator();
            redrawPreview();
        }
    } else if (Button == vbRightButton && NoPointPicked) {
        // The menu opens on a right release over an empty spot. A right press on a point has
        // already brought up the point dialog.
        MDIForm1::instance().mnuPopup->popup(QCursor::pos());
    }
    Dragging = false;
    NoPointPicked = true;
}

// ---- grid, snapping, segments and direction ----

void frmLsystem::chkGrid_Click() {
    platform::focusAfterClick(picCanvas);
    if (chkGrid->isChecked()) {
        cmdSnap->setEnabled(true);
        DrawGrid();
    } else {
        // The grid is the canvas's background picture, which the Cls in DrawGenerator does not
        // remove, so it has to be taken away separately.
        picCanvas->clearPicture();
        cmdSnap->setEnabled(false);
        DrawGenerator();
    }
}

void frmLsystem::cmdSnap_Click() {
    picCanvas->setFocus();
    // The loop includes both ends of the generator, so they too can shift if they lie off the
    // grid.
    for (int i = 0; i <= SegmentCount; ++i) {
        Point& p = points()[static_cast<std::size_t>(i)];
        p = {linefractal::snapped(p.x, GridX), linefractal::snapped(p.y, GridY)};
    }
    DrawGenerator();
    if (chkPreview->isChecked()) {
        redrawPreview();
        DoEvents();
    }
}

void frmLsystem::showSegmentCount() {
    // The list index counts from MinSegments. The flag is cleared again on leaving, so a caller
    // that needs the list's handler quiet for longer must set it anew, as OpenPoints does.
    ComboUpdating = true;
    cmbEdges->setCurrentIndex(SegmentCount - linefractal::MinSegments);
    ComboUpdating = false;
}

void frmLsystem::cmdEdgeChange_Click(int Index) {
    picCanvas->setFocus();
    const bool add = Index == 0;
    if (add ? SegmentCount >= linefractal::MaxSegments : SegmentCount <= linefractal::MinSegments) return;
    const linefractal::Edit e =
        add ? linefractal::addSegment(points(), SegmentCount, txtOrient->text(), SelectedPoint)
            : linefractal::removeSegment(points(), SegmentCount, txtOrient->text(), SelectedPoint);
    points() = e.points;
    SegmentCount = static_cast<std::int16_t>(e.segments);
    SelectedPoint = static_cast<std::int16_t>(e.selected);
    // A line edit cuts text that exceeds its maximum length. Going from 3 to 4 segments, the
    // fourth letter would be lost under the old limit, so the limit is opened fully first and set
    // to the new count afterwards.
    txtOrient->setMaxLength(linefractal::MaxSegments);
    txtOrient->setText(e.letters);
    showSegmentCount();
    txtOrient->setMaxLength(SegmentCount);
    DrawGenerator();
    redrawPreview();
}

void frmLsystem::optDirection_Click(int Index) {
    // This also makes it harmless to check the button of the current direction from code, as
    // OpenPoints does: the points are not turned a second time.
    if (Index == Vertical) return;
    platform::focusAfterClick(picCanvas);
    Vertical = static_cast<std::int16_t>(Index);
    const bool toVertical = Index == 1;
    for (int i = 0; i <= SegmentCount; ++i)
        points()[static_cast<std::size_t>(i)] =
            linefractal::turned(points()[static_cast<std::size_t>(i)], toVertical);
    // The four limits are copied first because the assignments below overwrite them while they are
    // still needed. The view gets a quarter turn: x from -0.02 to 1.02 and y from -0.52 to 0.52
    // become x from -0.52 to 0.52 and y from -0.02 to 1.02, and the other branch reverses this.
    const float left = ViewXMin, right = ViewXMax, top = ViewYMax, bottom = ViewYMin;
    if (toVertical) {
        ViewXMin = -top;
        ViewXMax = -bottom;
        ViewYMax = right;
        ViewYMin = left;
    } else {
        ViewXMin = bottom;
        ViewXMax = top;
        ViewYMax = -left;
        ViewYMin = -right;
    }
    setPreviewScale();
    setViewScale();
    showScaleLabels(ViewXMin + ViewMargin, ViewXMax - ViewMargin, ViewYMin + ViewMargin,
                    ViewYMax - ViewMargin);
    if (chkGrid->isChecked()) DrawGrid();
    DrawGenerator();
    redrawPreview();
}

// ---- drawing ----

void frmLsystem::ResetGenerator() {
    const int n = SegmentCount;
    for (int i = 0; i <= n; ++i) {
        // The points are spread evenly over the unit base line: four segments give 0, 0.25, 0.5,
        // 0.75 and 1.
        const float along = static_cast<float>(i) / static_cast<float>(n);
        points()[static_cast<std::size_t>(i)] = Vertical == 1 ? Point{0, along} : Point{along, 0};
    }
    SelectedPoint = -1;
    txtOrient->setMaxLength(n);
    txtOrient->setText(QString(n, QLatin1Char('F')));
    redrawPreview();
    DrawGenerator();
}

void frmLsystem::DrawGenerator() {
    PictureBox& c = *picCanvas;
    const linefractal::Points& p = points();
    const int n = SegmentCount;
    const bool oriented = chkOrient->isChecked();
    const QString letters = txtOrient->text();
    const double r = std::abs(PointRadius);
    c.Cls();
    c.setFillColor(vbBlack);
    for (int k = 1; k <= n; ++k) {
        const Point& a = p[static_cast<std::size_t>(k - 1)];
        const Point& b = p[static_cast<std::size_t>(k)];
        c.Line(a.x, a.y, b.x, b.y, linefractal::segmentLook(a, b, oriented, letters, k).colour);
        c.Circle(a.x, a.y, r, c.ForeColor());
    }
    // The loop draws a dot at the start of each segment, which leaves the generator's last point
    // for this call.
    c.Circle(p[static_cast<std::size_t>(n)].x, p[static_cast<std::size_t>(n)].y, r, c.ForeColor());
    if (SelectedPoint > 0 && SelectedPoint <= n) {
        const auto i = static_cast<std::size_t>(SelectedPoint);
        // Both segments that meet at the point are tested, or just the one before it at the far
        // end. With neighbours (0, 0) and (1, 0), a point at (0.5, 0.9) makes lengths of about
        // 1.03 and is marked red: copies along such a segment do not shrink.
        const bool tooLong =
            lengthOf(p[i - 1], p[i]) >= 1 || (SelectedPoint < n && lengthOf(p[i], p[i + 1]) >= 1);
        const ColorLong mark = tooLong ? MarkBad : MarkGood;
        c.setFillColor(mark);
        c.Circle(p[i].x, p[i].y, r, mark);
        c.setFillColor(vbBlack);
    }
    if (!oriented) return;
    const double size = 331.2 / pixelsToTwips(c.width());
    // The arrows come in a second pass, so that no later segment or dot covers them.
    for (int k = 1; k <= n; ++k) {
        const Point& a = p[static_cast<std::size_t>(k - 1)];
        const Point& b = p[static_cast<std::size_t>(k)];
        // The letters may be fewer than the segments while the user types; a segment without one
        // passes a null character.
        const QChar letter = k <= letters.size() ? letters[k - 1] : QChar();
        const auto look = linefractal::segmentLook(a, b, oriented, letters, k);
        const auto barb = linefractal::barbOf(a, b, letter, size);
        if (!barb || !look.arrow) continue;
        c.Line(barb->tip.x, barb->tip.y, barb->barb.x, barb->barb.y, *look.arrow);
        c.Line(barb->barb.x, barb->barb.y, barb->back.x, barb->back.y, *look.arrow);
    }
}

void frmLsystem::DrawGrid() {
    PictureBox& grid = *picgrid;
    grid.Cls();
    // The last line lies just past the edge: with a limit of 1.02 and a spacing of 0.05 it is 21 *
    // 0.05 = 1.05. That leaves room for the rounding error that repeated addition builds up.
    const float xEnd = static_cast<float>((std::floor(ViewXMax / GridX) + 1) * GridX);
    const float yEnd = static_cast<float>((std::floor(ViewYMax / GridY) + 1) * GridY);
    const auto solid = [](float spacing, float v) {
        // At the 0.05 spacing, lines at multiples of 0.25 are solid: 0.25 gives 25, while 0.3
        // gives 30 and is dotted. Rounding absorbs the error of the summed position.
        return spacing == 0.05f && static_cast<long long>(std::nearbyint(100.0 * v)) % 25 == 0;
    };
    int lines = 0;
    // The line count also ends the loop when the spacing is so small that adding it no longer
    // changes x.
    for (float x = static_cast<float>(std::floor(ViewXMin / GridX) * GridX);
         x <= xEnd && lines < MaxGridLines; x += GridX, ++lines) {
        grid.setDrawStyle(solid(GridX, x) ? vbSolid : vbDot);
        grid.Line(x, ViewYMin, x, ViewYMax, GridColour);
    }
    lines = 0;
    for (float y = static_cast<float>(std::floor(ViewYMin / GridY) * GridY);
         y <= yEnd && lines < MaxGridLines; y += GridY, ++lines) {
        grid.setDrawStyle(solid(GridY, y) ? vbSolid : vbDot);
        grid.Line(ViewXMin, y, ViewXMax, y, GridColour);
    }
    grid.setDrawStyle(vbSolid);
    picCanvas->setPicture(grid.Image());
    DrawGenerator();
}

void frmLsystem::redrawPreview() {
    if (!chkPreview->isChecked()) return;
    // PreviewLevel reads the lengths and turn angles from the globals, so they must be derived
    // from the moved points first.
    InitializeGenerator();
    DrawPreview(RecDepth(SegmentCount), *picPreview);
}

void frmLsystem::DrawPreview(std::int16_t depth, PictureBox& picture) {
    picture.Cls();
    float x = 0, y = 0;
    LineBatch batch(picture);
    // The batch lives on this call's stack, so the member is valid just while PreviewLevel runs
    // and is set back to null afterwards.
    m_batch = &batch;
    PreviewLevel(depth, x, y, Vertical == 1 ? static_cast<float>(linefractal::Pi / 2) : 0.0f, 1);
    m_batch = nullptr;
}

// Position and direction work like a pen: x and y are shared by reference, so each piece starts
// where the last one ended, while angle and length are copies for each level. The turns add up
// from segment to segment and are in radians. The number of lines is SegmentCount to the power of
// depth: 4 segments at depth 2 give 16.
void frmLsystem::PreviewLevel(std::int16_t depth, float& x, float& y, float angle, float length) {
    const Globals& s = g();
    if (depth > 0) {
        for (int k = 1; k <= SegmentCount; ++k) {
            angle += s.GeneratorTurnAngles[static_cast<std::size_t>(k)];
            PreviewLevel(static_cast<std::int16_t>(depth - 1), x, y, angle,
                         length * s.GeneratorLengths[static_cast<std::size_t>(k)]);
        }
        return;
    }
    const auto x2 = static_cast<float>(x + length * std::cos(angle));
    const auto y2 = static_cast<float>(y + length * std::sin(angle));
    m_batch->line(x, y, x2, y2, PreviewColour);
    x = x2;
    y = y2;
}
