// Drawing of the design window's IFS view: the maps as images of the initial polygon, fixed
// points, grab squares, the background layer (initial polygon, grid, axes) and the selection.
#include "design_window/frmDesign.h"

#include "design_ops/DesignGeometry.h"
#include "design_window/DesignEdit.h"
#include "design_window/DesignNeighbours.h"
#include "engine/Overlays.h"
#include "function_table/frmfunctions.h"
#include "platform/Keys.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

// A filled box; with a pen wider than a pixel its edges grow by half the pen, as the classic
// filled box did.
void filledBox(PictureBox* box, double x1, double y1, double x2, double y2, ColorLong colour) {
    // A pen 3 pixels wide gives grow = 1 on each side, a pen of 1 pixel gives 0. The absolute
    // values are needed because the y scale is negative, and min and max let the two corners come
    // in any order.
    const double grow = (box->DrawWidth() - 1) / 2.0;
    const double gx = std::abs(box->ScaleX(grow, vbPixels, vbUser));
    const double gy = std::abs(box->ScaleY(grow, vbPixels, vbUser));
    box->Line(std::min(x1, x2) - gx, std::min(y1, y2) - gy, std::max(x1, x2) + gx, std::max(y1, y2) + gy,
              colour, LineFilledBox);
}

} // namespace

void frmDesign::showTransNumber(int i) {
    // Maps are counted from 0 inside the program and from 1 on screen, so map 0 is shown as number
    // 1.
    picTrans->Cls();
    picTrans->Print(QStringLiteral("Tran.#") + design::printForm(i + 1));
}

// Redraws the whole IFS view: both pictures are cleared, then the background is drawn, then every
// map over it at normal width. The selection marks are lost in this, so a caller with a selected
// map has to draw them again afterwards, as DrawSelectedIFS does.
void frmDesign::DrawDesign(bool ShowPreview) {
    picdesign->Cls();
    picTrans->Cls();
    DrawDesignSetup();
    const int n = std::clamp<int>(g().CurrentIfs.MapCount, 0, IfsRecord::MaxMaps);
    for (int i = 0; i < n; ++i)
        DrawIFS(i, 1);
    if (ShowPreview && MDIForm1::instance().mnuDesignPreview->isChecked()) Draw();
}

// Draws the initial polygon as transformed by map i and records the result in MapPolygons[i]. The
// pen is ExtraLineWidth + w pixels wide. A w above 1 also means that the map is the selected one:
// its number is shown and IsMapSelected is set, but SelectedMap is left to the caller. Row 100,
// the copy made by SaveOriginalIFS, is drawn dashed and black.
void frmDesign::DrawIFS(int i, int w) {
    if (i < 0 || i > IfsRecord::MaxMaps) return;
    Globals& s = g();
    const IfsRecord& ifs = s.CurrentIfs;
    const float a = ifs.A[i], b = ifs.B[i], c = ifs.C[i], d = ifs.D[i], e = ifs.E[i], f = ifs.F[i];
    const PolygonRecord& poly = s.InitialPolygon;
    PolygonRecord& image = s.MapPolygons[i];
    PictureBox* box = picdesign;

    box->setDrawWidth(ExtraLineWidth + w);
    ColorLong colour = vbBlack;
    if (i == 100) {
        box->setDrawStyle(vbDash);
    } else {
        // A map whose colour equals the fractal's background colour is drawn in black or white
        // instead, whichever stands out from the window's own background.
        const ColorLong col = mapColour(i);
        if (col != design::fractalBackColour())
            colour = col;
        else
            colour = box->BackColor() == vbBlack ? vbWhite : vbBlack;
        box->setDrawStyle(vbSolid);
    }
    box->setForeColor(colour);

    // Polygon entries are counted from 1. An empty polygon, or a negative count, stores a count of
    // 0 and draws nothing.
    const int n = std::min<int>(poly.count, PolygonRecord::MaxEntries);
    image.count = static_cast<std::int16_t>(std::max(n, 0));
    // With a = 0.5, b = 0 and e = 0.25, a vertex at x = 1 lands at 0.5 * 1 + 0.25 = 0.75.
    const auto map = [&](int k, float& x, float& y) {
        x = a * poly.x[k] + b * poly.y[k] + e;
        y = c * poly.x[k] + d * poly.y[k] + f;
    };
    if (n >= 1) {
        float x, y;
        map(1, x, y);
        // PSet also sets the current point, from which the first LineTo starts.
        box->PSet(x, y, colour);
        image.x[1] = x;
        image.y[1] = y;
        for (int k = 2; k <= n; ++k) {
            // A lift entry breaks the outline. It is copied as a marker rather than transformed,
            // so the entries of image keep the same numbers as those of the initial polygon.
            if (PolygonRecord::isLift(poly.x[k])) {
                image.x[k] = PolygonRecord::LiftMarker;
                image.y[k] = PolygonRecord::LiftMarker;
                // The stroke resumes at the next entry; a trailing lift has none.
                if (k + 1 <= n) {
                    // This only places the pen. The next pass visits k + 1 again, draws to the
                    // point where the pen already stands, and stores its image.
                    map(k + 1, x, y);
                    box->PSet(x, y, colour);
                }
                continue;
            }
            map(k, x, y);
            box->LineTo(x, y, colour);
            image.x[k] = x;
            image.y[k] = y;
        }
    }
    box->setDrawWidth(1);
    box->setForeColor(vbBlack);
    box->setDrawStyle(vbSolid);

    // FixedPoints turns row 100 away, so the dashed reference outline gets no mark of its own.
    if (MDIForm1::instance().mnuDesignFP->isChecked()) FixedPoints(i, 4);
    if (w > 1) {
        showTransNumber(i);
        s.IsMapSelected = true;
    }
}

// Marks the fixed point of map i with a filled square reaching s pixels to each side of it, before
// the pen width is added. When fixedPointOf reports none, nothing is drawn.
void frmDesign::FixedPoints(int i, int s) {
    if (i < 0 || i >= 100) return;
    const IfsRecord& ifs = g().CurrentIfs;
    PictureBox* box = picdesign;
    box->setDrawWidth(ExtraLineWidth + 1);
    const double r = box->ScaleX(s, vbPixels, vbUser);
    float x = 0, y = 0;
    if (!design::fixedPointOf(ifs.A[i], ifs.B[i], ifs.C[i], ifs.D[i], ifs.E[i], ifs.F[i], x, y)) return;
    const ColorLong col = mapColour(i);
    box->setFillColor(col);
    filledBox(box, x - r, y - r, x + r, y + r, col);
}

// Draws the eight grab squares of a map's box, four on the corners and four on the middles of the
// edges, but not the box outline. The positions come from MapBoxes[i], so that record must be up
// to date before the call.
void frmDesign::DrawBoundingBox(int i, int s) {
    if (i < 0 || i > IfsRecord::MaxMaps) return;
    PictureBox* box = picdesign;
    const double h = box->ScaleX(s, vbPixels, vbUser) / 2;
    ColorLong colour = vbBlack;
    if (i == 100) {
        box->setDrawStyle(vbDot);
    } else {
        const ColorLong col = mapColour(i);
        colour = col == design::fractalBackColour() ? vbBlack : col;
    }
    const MapBoxRecord& m = g().MapBoxes[i];
    // With ExtraLineWidth 2 and s = 3 this is 2.4 + 3 = 5.4, rounded to 5. filledBox then adds 2
    // pixels on each side, so a square 3 pixels wide comes out 7 pixels wide.
    box->setDrawWidth(static_cast<int>(design::roundHalfEven(ExtraLineWidth * 1.2 + s, 0)));
    box->setForeColor(colour);
    const double xmid = (double(m.xmin) + m.xmax) / 2, ymid = (double(m.ymin) + m.ymax) / 2;
    const double centres[8][2] = {{m.xmin, m.ymin}, {m.xmax, m.ymin}, {m.xmax, m.ymax}, {m.xmin, m.ymax},
                                  {xmid, m.ymin},   {xmid, m.ymax},   {m.xmin, ymid},   {m.xmax, ymid}};
    for (const auto& c : centres)
        filledBox(box, c[0] - h, c[1] - h, c[0] + h, c[1] + h, colour);
    box->setDrawWidth(1);
    box->setForeColor(vbBlack);
    box->setDrawStyle(vbSolid);
}

// Enables or disables the commands that act on a selected map, in the menu and on the toolbar
// alike. Enable is a request: the chaos-game state and the number of maps can still turn commands
// off.
void frmDesign::AdjustDesignMenu(bool Enable) {
    const Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    bool e = Enable;
    // A chaos-game definition shown as matrices is read-only.
    if (s.ChaosGameMode == 1 && (s.CodeForm == 0 || s.CodeForm == 1)) e = false;
    for (QAction* item : {m.mnuDesignScale, m.mnuDesignRotate, m.mnuDesignFlipHor, m.mnuDesignFlipVert,
                          m.mnuDesignDuplicate, m.mnuDesignClear})
        item->setEnabled(e);
    for (int b = 2; b <= 7; ++b)
        Toolbar1Buttons[b]->setEnabled(e);
    // Stretching is off whenever ChaosGameMode is 1, even in the code forms that leave the other
    // commands on.
    m.mnuDesignStretch->setEnabled(s.ChaosGameMode == 1 ? false : e);
    // The last remaining map must not be deleted. This has to follow the general settings above,
    // which would otherwise enable the command again.
    if (s.CurrentIfs.MapCount == 1) {
        m.mnuDesignClear->setEnabled(false);
        Toolbar1Buttons[3]->setEnabled(false);
    }
}

// ---- background layer ----

void frmDesign::drawAxes(PictureBox* box) {
    // Both lines pass through the origin and span the whole visible range. If 0 lies outside that
    // range, the line falls outside the picture.
    const Globals& s = g();
    box->Line(s.DesignXMin, 0, s.DesignXMax, 0, s.DesignAxesColor);
    box->Line(0, s.DesignYMin, 0, s.DesignYMax, s.DesignAxesColor);
}

void frmDesign::DrawDesignSetup() {
    MDIForm1& m = MDIForm1::instance();
    // While a new polygon is being drawn, the old initial polygon is kept out of the picture.
    if (m.mnuDesignPoly->isChecked() && !PolyDrawing) DrawInitialPolygon();
    if (m.mnuDesignGrid->isChecked()) drawDesignGrid(true);
    if (m.mnuDesignAxes->isChecked()) {
        // The axes and their ticks use a one-pixel pen. Afterwards the width goes back to
        // ExtraLineWidth + 1, the normal pen of both pictures.
        picdesign->setDrawWidth(1);
        picCGDesign->setDrawWidth(1);
        drawAxes(picdesign);
        drawAxes(picCGDesign);
        m.DesignAxesTick();
        picdesign->setDrawWidth(ExtraLineWidth + 1);
        picCGDesign->setDrawWidth(ExtraLineWidth + 1);
    }
}

void frmDesign::DrawInitialPolygon() {
    const PolygonRecord& poly = g().InitialPolygon;
    PictureBox* box = picdesign;
    const int savedStyle = box->DrawStyle();
    const int savedWidth = box->DrawWidth();
    box->setDrawStyle(vbDash);
    box->setDrawWidth(1);
    const int n = std::min<int>(poly.count, PolygonRecord::MaxEntries);
    if (n >= 1) {
        box->CurrentX = poly.x[1];
        box->CurrentY = poly.y[1];
        for (int i = 2; i <= n; ++i) {
            if (PolygonRecord::isLift(poly.x[i])) {
                // Moves the pen to the entry after the lift without drawing. The extra ++i then
                // skips that entry: with a lift at 4, the pen goes to 5 and the next line runs
                // from 5 to 6.
                if (i + 1 <= n) {
                    box->CurrentX = poly.x[i + 1];
                    box->CurrentY = poly.y[i + 1];
                }
                ++i;
                continue;
            }
            box->LineTo(poly.x[i], poly.y[i]);
        }
    }
    box->setDrawStyle(savedStyle);
    box->setDrawWidth(savedWidth);
}

// Draws the dotted grid on picCGDesign, and on picdesign too when Both is set. The axes are drawn
// again at the end so that they lie on top of the grey lines.
void frmDesign::drawDesignGrid(bool Both) {
    const Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    const int savedMode = picdesign->DrawMode();
    // The grid is painted with a plain copy pen whatever mode picdesign is in; the earlier mode is
    // restored below.
    picdesign->setDrawMode(vbCopyPen);
    const double gx = GridStepX, gy = GridStepY;
    const ColorLong grey = RGB(192, 192, 192);
    for (PictureBox* box : {picdesign, picCGDesign}) {
        box->setDrawStyle(vbDot);
        box->setDrawWidth(1);
    }
    const auto line = [&](double x1, double y1, double x2, double y2) {
        if (Both) picdesign->Line(x1, y1, x2, y2, grey);
        picCGDesign->Line(x1, y1, x2, y2, grey);
    };
    // Lines closer than a pixel give no grid, so a view zoomed far out never hangs here.
    const overlays::GridLines xs =
        overlays::gridLines(s.DesignXMin, s.DesignXMax, gx, picdesign->ScaleX(1, vbUser, vbPixels));
    // Each position is worked out from its index k. A count of 0 simply skips the loop.
    for (std::int64_t k = 0; k < xs.count; ++k)
        line(xs.at(k), s.DesignYMin, xs.at(k), s.DesignYMax);
    const overlays::GridLines ys =
        overlays::gridLines(s.DesignYMin, s.DesignYMax, gy, picdesign->ScaleY(1, vbUser, vbPixels));
    for (std::int64_t k = 0; k < ys.count; ++k)
        line(s.DesignXMin, ys.at(k), s.DesignXMax, ys.at(k));
    for (PictureBox* box : {picdesign, picCGDesign})
        box->setDrawStyle(vbSolid);
    if (m.mnuDesignAxes->isChecked()) {
        drawAxes(picdesign);
        drawAxes(picCGDesign);
        m.DesignAxesTick();
    }
    picdesign->setDrawMode(savedMode);
    picdesign->setDrawWidth(ExtraLineWidth + 1);
    picCGDesign->setDrawWidth(ExtraLineWidth + 1);
    // picTrans also shows the number of the selected map or move, so the grid step is printed
    // there only when nothing is selected, and only when one number describes both directions.
    if (!s.IsMapSelected && !s.IsCGMoveSelected && GridStepX == GridStepY) {
        picTrans->Cls();
        picTrans->Print(design::printForm(GridStepX));
    }
}

void frmDesign::DrawDesignFPs() {
    // Uses the same size, 4, as DrawIFS, so the marks cover exactly the same area either way.
    picdesign->setDrawMode(vbCopyPen);
    const int n = std::clamp<int>(g().CurrentIfs.MapCount, 0, IfsRecord::MaxMaps);
    for (int i = 0; i < n; ++i)
        FixedPoints(i, 4);
}

// ---- selection ----

void frmDesign::DrawSelectedIFS(int Index, bool DrawPreview) {
    Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    // The pending undo belonged to the previous selection.
    if (Index != s.SelectedMap) m.ResetUndoMenu();
    // DrawDesign clears the picture, so it has to come before the thicker outline and the grab
    // squares. BoundingBoxes likewise goes before DrawBoundingBox, which reads MapBoxes.
    DrawDesign(DrawPreview);
    s.IsMapSelected = true;
    AdjustDesignMenu(true);
    s.SelectedMap = static_cast<std::int16_t>(Index);
    m.BoundingBoxes(Index);
    DrawIFS(Index, 3);
    DrawBoundingBox(Index, 3);
}

void frmDesign::DrawSelectedCGFixedPoint(int Index) {
    Globals& s = g();
    // Comes before the range check, so a call with an invalid index still redraws the chaos-game
    // view, just without a selected point.
    DrawCGDesign(-1, false);
    if (Index < 0 || Index >= IfsRecord::MaxMaps) return;
    PictureBox* box = picCGDesign;
    box->setDrawWidth(ExtraLineWidth + 1);
    // The position is the one stored in FixedX and FixedY, not one computed from the coefficients
    // as in FixedPoints.
    const double fx = s.CurrentIfs.FixedX[Index], fy = s.CurrentIfs.FixedY[Index];
    s.SelectedMap = static_cast<std::int16_t>(Index);
    s.IsCGMoveSelected = true;
    const ColorLong col = mapColour(Index);
    box->setFillStyle(vbFSSolid);
    const double r = box->ScaleX(6, vbPixels, vbUser);
    // First the square is filled with the picture's fill colour, then it is outlined in the map's
    // own colour, which leaves a frame rather than a solid mark.
    box->Line(fx - r, fy - r, fx + r, fy + r, box->FillColor(), LineFilledBox);
    box->Line(fx - r, fy - r, fx + r, fy + r, col, LineBox);
    showTransNumber(Index);
}

// ---- world scale and shift ----

void frmDesign::ScaleDesignWindows() {
    design::readDesignBoxes();
    const Globals& s = g();
    // The top edge gets DesignYMax and the bottom edge DesignYMin, so y grows upwards. This is why
    // vertical pixel distances turn negative when converted to world units.
    for (PictureBox* box : {picdesign, picImage, picCGDesign})
        box->Scale(s.DesignXMin, s.DesignYMax, s.DesignXMax, s.DesignYMin);
}

// Moves the visible range by one hundredth of its size per arrow key and redraws. For a range of
// -1 to 1, Left gives -1.02 to 0.98; the size stays the same. Nothing happens while a drawing is
// running.
void frmDesign::ShiftDesignWin(int KeyCode, int) {
    Globals& s = g();
    if (s.IsDrawing) return;
    MDIForm1& m = MDIForm1::instance();
    // Keeps the range from before the move in the UndoZoom fields. The step is then computed from
    // these saved values, so both ends move by the same amount.
    s.UndoZoomXMin = s.DesignXMin;
    s.UndoZoomXMax = s.DesignXMax;
    s.UndoZoomYMin = s.DesignYMin;
    s.UndoZoomYMax = s.DesignYMax;
    m.ResetUndoMenu();
    const double w = double(s.UndoZoomXMax) - s.UndoZoomXMin;
    const double h = double(s.UndoZoomYMax) - s.UndoZoomYMin;
    switch (KeyCode) {
    case vbKeyLeft:
        s.DesignXMin = static_cast<float>(s.DesignXMin - 0.01 * w);
        s.DesignXMax = static_cast<float>(s.DesignXMax - 0.01 * w);
        break;
    case vbKeyRight:
        s.DesignXMin = static_cast<float>(s.DesignXMin + 0.01 * w);
        s.DesignXMax = static_cast<float>(s.DesignXMax + 0.01 * w);
        break;
    case vbKeyUp:
        s.DesignYMin = static_cast<float>(s.DesignYMin + 0.01 * h);
        s.DesignYMax = static_cast<float>(s.DesignYMax + 0.01 * h);
        break;
    case vbKeyDown:
        s.DesignYMin = static_cast<float>(s.DesignYMin - 0.01 * h);
        s.DesignYMax = static_cast<float>(s.DesignYMax - 0.01 * h);
        break;
    default:
        break;
    }
    // ScaleDesignWindows starts by reading the design boxes, so the new range has to be written to
    // them first.
    design::writeDesignBoxes();
    ScaleDesignWindows();

    if (!PolyDrawing) {
        // The plain views are drawn first, then the selection on top of them, and last the paste
        // corners if they are showing.
        DrawDesign(false);
        DrawCGDesign(s.IsCGMoveSelected ? s.SelectedMap : -1, false);
        if (s.IsCGMoveSelected) DrawSelectedCGFixedPoint(s.SelectedMap);
        if (s.IsMapSelected) DrawSelectedIFS(s.SelectedMap, false);
        if (picPaste->isVisible()) showPasteCorners();
        return;
    }
    // With a polygon begun but no vertex placed yet, the picture is cleared and only the axes, and
    // below them the grid, are drawn again.
    if (PolyVertexCount == 0) {
        picdesign->Cls();
        if (m.mnuDesignAxes->isChecked()) {
            const int savedMode = picdesign->DrawMode();
            for (PictureBox* box : {picdesign, picCGDesign}) {
                box->setDrawMode(vbCopyPen);
                box->setDrawWidth(1);
            }
            drawAxes(picdesign);
            drawAxes(picCGDesign);
            picdesign->setDrawMode(savedMode);
            picCGDesign->setDrawMode(savedMode);
            picdesign->setDrawWidth(ExtraLineWidth + 1);
            picCGDesign->setDrawWidth(ExtraLineWidth + 1);
        }
    }
    if (m.mnuDesignGrid->isChecked()) drawDesignGrid(true);
}

// ---- the selected map's row of the function table ----

void frmDesign::ShowScaleRotation(int i) {
    // Writes the row in scale and rotation form. PrintRotation handles that part; the translation
    // is added here from CurrentIfs.
    if (i < 0 || i >= frmfunctions::Rows) return;
    MDIForm1::instance().PrintRotation(i);
    frmfunctions& table = frmfunctions::get();
    const IfsRecord& ifs = g().CurrentIfs;
    table.txtE[i]->setText(design::format000(ifs.E[i]));
    table.txtF[i]->setText(design::format000(ifs.F[i]));
}

// Brings the selected map's table row into line with CurrentIfs, in whichever form the table is
// showing. A repaint is requested only once startup is done.
void frmDesign::RefreshFunctions() {
    const Globals& s = g();
    const int i = s.SelectedMap;
    if (i < 0 || i >= frmfunctions::Rows) return;
    frmfunctions& table = frmfunctions::get();
    if (s.CodeForm == 0) {
        const IfsRecord& ifs = s.CurrentIfs;
        for (int column = 1; column <= 6; ++column)
            table.cell(column, i)->setText(design::format000(ifs.coef(i, column)));
    } else {
        ShowScaleRotation(i);
    }
    if (s.StartupDone) table.update();
}

// ---- undo ----

void frmDesign::SaveOriginalIFS() {
    // Keeps the selected map as it is before an edit, in two places: OriginalMap, from which
    // resizing, flipping and the dx/dy read-out are worked out, and row 100 of the IFS, which
    // DrawIFS draws as the dashed outline. It must run before the first change, or the edited
    // values would become the reference.
    Globals& s = g();
    OriginalSaved = true;
    // An index below 0 falls back to row 0, so the array accesses stay in range.
    const int i = std::clamp<int>(s.SelectedMap, 0, IfsRecord::MaxMaps);
    IfsRecord& ifs = s.CurrentIfs;
    s.OriginalMap = {ifs.A[i], ifs.B[i], ifs.C[i], ifs.D[i], ifs.E[i], ifs.F[i], ifs.P[i]};
    for (int column = 1; column <= 6; ++column)
        ifs.coef(100, column) = ifs.coef(i, column);
}

platform::ColorLong frmDesign::mapColour(int i) {
    return design::mapColour(i);
}
