// The chaos-game view: every map by its fixed point and the chain of its moves applied to the
// reference point; selecting and dragging fixed points, dragging or placing the reference point,
// and moving the selected fixed point by single pixels with the arrow keys.
#include "design_window/frmDesign.h"

#include "design_ops/DesignGeometry.h"
#include "design_ops/frmScaleCG.h"
#include "design_window/DesignEdit.h"
#include "design_window/DesignNeighbours.h"
#include "function_table/frmfunctions.h"
#include "platform/Keys.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

constexpr double TwoPi = 2 * design::Pi;

// The first letter of a move cell, upper-cased, blanks trimmed.
QChar moveLetter(int row, int column) {
    // The table is addressed column first, then row. An empty cell comes back as a blank, which
    // DrawCGDesign takes as no move.
    const QString text = frmfunctions::get().cell(column, row)->text().trimmed().toUpper();
    return text.isEmpty() ? QChar(' ') : text.at(0);
}

// The half side r is in user units, like x and y. The call leaves the box's fill colour changed,
// so code that draws a filled shape next must set its own.
void fixedSquare(PictureBox* box, double x, double y, double r, ColorLong colour) {
    box->setFillColor(colour);
    box->Line(x - r, y - r, x + r, y + r, colour, LineFilledBox);
}

// An arc of the circle about (cx, cy), counter-clockwise from angle `from` to angle `to`.
void arc(PictureBox* box, double cx, double cy, double radius, double from, double to, ColorLong colour) {
    double sweep = to - from;
    // The arc runs counter-clockwise, so an end angle below the start means it passes zero: from
    // 270 to 90 degrees gives -180, which becomes a sweep of 180.
    if (sweep < 0) sweep += TwoPi;
    const double pixels = std::abs(box->ScaleX(radius * sweep, vbUser, vbPixels));
    // One chord covers about 3 pixels of arc length. An arc of 300 pixels gets 100 chords; one of
    // 12 pixels would get 4 and is raised to 8, so that a small arc still looks round.
    const int n = std::clamp(static_cast<int>(pixels / 3), 8, 720);
    double x0 = cx + radius * std::cos(from), y0 = cy + radius * std::sin(from);
    for (int k = 1; k <= n; ++k) {
        const double a = from + sweep * k / n;
        const double x1 = cx + radius * std::cos(a), y1 = cy + radius * std::sin(a);
        box->Line(x0, y0, x1, y1, colour);
        x0 = x1;
        y0 = y1;
    }
}

} // namespace

// Clears the view and paints its bottom layer: axes, grid, then one filled square per map.
// DrawCGDesign calls this first and paints the chains over it, so anything drawn earlier is lost.
void frmDesign::DrawCGFixedPoints() {
    const Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    PictureBox* box = picCGDesign;
    box->Cls();
    const int savedFill = box->FillStyle();
    box->setDrawWidth(1);
    if (m.mnuDesignAxes->isChecked()) {
        box->Line(s.DesignXMin, 0, s.DesignXMax, 0, s.DesignAxesColor);
        box->Line(0, s.DesignYMin, 0, s.DesignYMax, s.DesignAxesColor);
        m.DesignAxesTick();
    }
    if (m.mnuDesignGrid->isChecked()) drawDesignGrid(false);
    box->setDrawWidth(1 + ExtraLineWidth);
    box->setFillStyle(vbFSSolid);
    // Pixel sizes are converted to user units here, so the squares keep their size on screen at
    // every zoom: 4 pixels to each side of the point.
    const double r = box->ScaleX(4, vbPixels, vbUser);
    const int n = std::min(design::designMapCount(), static_cast<int>(IfsRecord::MaxMaps));
    for (int i = 0; i < n; ++i)
        fixedSquare(box, s.CurrentIfs.FixedX[i], s.CurrentIfs.FixedY[i], r, mapColour(i));
    box->setFillStyle(savedFill);
}

// A negative `which` draws the chains of all maps, otherwise that map's alone; the squares of all
// maps are drawn in both cases. A number past the last map draws no chain: with 3 maps and `which`
// 5 the loop would run from 5 to 2. Without a reference point the chains have no start, and the
// method ends after the squares, before the preview.
void frmDesign::DrawCGDesign(int which, bool redrawPreview) {
    const Globals& s = g();
    PictureBox* box = picCGDesign;
    DrawCGFixedPoints();
    if (!s.CGRefPoint.IsSet) return;
    const int n = std::min(design::designMapCount(), static_cast<int>(IfsRecord::MaxMaps));
    const int first = which < 0 ? 0 : which, last = which < 0 ? n - 1 : std::min(which, n - 1);
    const int savedFill = box->FillStyle();
    box->setFillStyle(vbFSSolid);
    box->setDrawWidth(1 + ExtraLineWidth);
    const double square = box->ScaleX(4, vbPixels, vbUser);
    const double dot = box->ScaleX(3, vbPixels, vbUser);
    const IfsRecord& ifs = s.CurrentIfs;
    for (int i = first; i <= last; ++i) {
        const ColorLong c = mapColour(i);
        const double fx = ifs.FixedX[i], fy = ifs.FixedY[i];
        // The square is painted a second time because the chains of the maps before it may have
        // crossed it.
        fixedSquare(box, fx, fy, square, c);
        QChar letters[4];
        bool any = false;
        for (int k = 0; k < 4; ++k) {
            // The moves stand in table columns 1 to 4, and their order counts: the loop below
            // starts each move where the one before it ended.
            letters[k] = moveLetter(i, k + 1);
            any = any || letters[k] != QLatin1Char(' ');
        }
        if (!any) continue;
        double px = s.CGRefPoint.X, py = s.CGRefPoint.Y;
        for (const QChar letter : letters) {
            if (letter == QLatin1Char('S')) {
                const double r = ifs.Ratio[i];
                // A ratio outside 0 to 1 skips this move only; the remaining letters still apply,
                // from the unchanged point.
                if (r < 0 || r > 1) continue;
                // The point is pulled towards the fixed point: with fx 2, px 6 and ratio 0.25, qx
                // is 2 + 0.25 * 4 = 3.
                const double qx = fx + r * (px - fx), qy = fy + r * (py - fy);
                box->Line(px, py, qx, qy, c);
                px = qx;
                py = qy;
            } else if (letter == QLatin1Char('R')) {
                const double t = ifs.Angle[i];
                if (t == 0) continue;
                const double theta = t * design::DegToRad;
                const double dx = px - fx, dy = py - fy;
                // A turn about the fixed point, counter-clockwise for a positive angle. Only the
                // arc drawn below needs the polar angles; the new point comes from this formula.
                const double qx = fx + dx * std::cos(theta) - dy * std::sin(theta);
                const double qy = fy + dy * std::cos(theta) + dx * std::sin(theta);
                double phi;
                if (dx == 0)
                    phi = dy >= 0 ? design::Pi / 2 : 3 * design::Pi / 2;
                else {
                    phi = std::atan2(dy, dx);
                    if (phi < 0) phi += TwoPi;
                }
                // The end angle is brought back within one full turn. From 300 degrees, a turn of
                // 120 gives 420, reduced to 60, and arc() then finds the sweep 60 - 300 + 360 =
                // 120.
                double e = phi + theta;
                while (e > TwoPi)
                    e -= TwoPi;
                while (e < -TwoPi)
                    e += TwoPi;
                const double radius = std::hypot(dx, dy);
                // Since arc() goes counter-clockwise, a negative turn is drawn backwards, from its
                // end to its start. From 30 degrees, a turn of -60 ends at -30, which becomes 330,
                // and the arc runs from 330 to 30.
                if (theta > 0)
                    arc(box, fx, fy, radius, phi, e, c);
                else
                    arc(box, fx, fy, radius, e < 0 ? e + TwoPi : e, phi, c);
                px = qx;
                py = qy;
            } else if (letter == QLatin1Char('H')) {
                // Mirrors the point in the vertical line through the fixed point: with fx 3, px 5
                // goes to 1. Only the drawn line is cut at the left border; the chain continues
                // from the uncut value.
                const double qx = 2 * fx - px;
                box->Line(px, py, std::max(qx, double(s.DesignXMin)), py, c);
                px = qx;
            } else if (letter == QLatin1Char('V')) {
                const double qy = 2 * fy - py;
                box->Line(px, py, px, qy, c);
                py = qy;
            }
        }
        // The dot marks where the chain ends, which is the reference point's image under this
        // map's moves.
        box->setFillColor(c);
        box->Circle(px, py, dot, c);
    }
    // The reference point is painted last so that it lies on top of the chains that start at it.
    // The fill style is restored below, but the fill colour stays black until something else sets
    // it.
    box->setFillColor(vbBlack);
    box->Circle(s.CGRefPoint.X, s.CGRefPoint.Y, dot, vbBlack);
    box->setFillStyle(savedFill);
    if (redrawPreview && MDIForm1::instance().mnuDesignPreview->isChecked()) Draw();
}

// ---- mouse ----

void frmDesign::picCGDesign_MouseDown(int Button, int Shift, double X, double Y) {
    Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    // The right button does its work on release, in picCGDesign_MouseUp.
    if (Button == vbRightButton) return;
    const int mods = Shift & 7;
    if (Button == vbLeftButton) {
        // The pixel must be read before anything is redrawn. Colour picks the candidate maps and
        // the distance test below confirms the place, so a line of the same colour farther away
        // does not grab the point.
        const ColorLong under = picCGDesign->Point(X, Y);
        const double grab = picCGDesign->ScaleX(8, vbPixels, vbUser);
        const int n = std::min(design::designMapCount(), static_cast<int>(IfsRecord::MaxMaps));
        for (int i = 0; i < n; ++i) {
            // The selected fixed point is drawn filled with the fill colour, outlined in its own.
            const bool selectedMarker =
                s.IsCGMoveSelected && i == s.SelectedMap && under == picCGDesign->FillColor();
            if (mapColour(i) != under && !selectedMarker) continue;
            s.CGMoveOldX = s.CurrentIfs.FixedX[i];
            s.CGMoveOldY = s.CurrentIfs.FixedY[i];
            const double dx = X - s.CGMoveOldX, dy = Y - s.CGMoveOldY;
            // Squared distances are compared, so the reach is 8 pixels times the square root of 2.
            // An offset of 8 and 7 pixels gives 113, below 128, and hits; 8 and 8 gives exactly
            // 128 and misses.
            if (dx * dx + dy * dy >= 2 * grab * grab) continue;
            // This needs the former selection, so SelectedMap must not be assigned before it. A
            // pending undo belongs to the map selected until now.
            if (i != s.SelectedMap) m.ResetUndoMenu();
            s.CGPointGrabbed = true;
            s.IsCGMoveSelected = true;
            AdjustDesignMenu(true);
            DrawCGDesign(i, false);
            DrawSelectedCGFixedPoint(i);
            s.SelectedMap = static_cast<std::int16_t>(i);
            if (m.hasForm<frmScaleCG>() && frmScaleCG::get().Visible())
                frmScaleCG::get().SetFPSettings(false);
            return;
        }
    }
    // Reached only when no fixed point was hit. The modifier must be Ctrl alone or Shift alone;
    // both together add nothing.
    if (Button == vbLeftButton && (mods == vbCtrlMask || mods == vbShiftMask)) {
        // The record holds at most 100 maps: a further one is refused before anything changes.
        if (s.CurrentIfs.MapCount >= IfsRecord::MaxMaps) return;
        double x = X, y = Y;
        if (mods == vbShiftMask && m.mnuDesignGrid->isChecked()) {
            x = design::snap(x, GridStepX);
            y = design::snap(y, GridStepY);
        }
        m.newCGFixedPoint(false, static_cast<float>(x), static_cast<float>(y));
        // The same drag may move the new point: that move begins where the point was added.
        s.CGMoveOldX = static_cast<float>(x);
        s.CGMoveOldY = static_cast<float>(y);
        s.CGPointGrabbed = true;
        m.RegisterUndo(QStringLiteral("&Undo New Transformation"));
        m.AddAsterickToName();
        return;
    }
    const double near8 = picCGDesign->ScaleX(8, vbPixels, vbUser);
    if (std::hypot(X - s.CGRefPoint.X, Y - s.CGRefPoint.Y) < near8) {
        // The place before the drag is kept here, while CGRefPoint itself follows the pointer. The
        // flag sends picCGDesign_MouseMove into its reference-point branch.
        s.CGRefPointOld = s.CGRefPoint;
        CGRefPointDragging = true;
        return;
    }
    // A press on empty ground deselects. SelectedMap keeps its number, so it is the cleared grab
    // flag that stops a following drag from moving that point.
    s.IsMapSelected = false;
    s.IsCGMoveSelected = false;
    s.CGPointGrabbed = false;
    picTrans->Cls();
    DrawCGDesign(-1, false);
    AdjustDesignMenu(false);
}

// Shows the coordinates at every move, then continues whichever drag the press began. A grabbed
// fixed point goes before the reference point.
void frmDesign::picCGDesign_MouseMove(int Button, int, double X, double Y) {
    Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    picCoord->Cls();
    picCoord->Print(QStringLiteral("(%1,%2)").arg(design::format000(X), design::format000(Y)));
    if (Button != vbLeftButton) return;
    const int i = s.SelectedMap;
    if (s.CGPointGrabbed && i >= 0 && i < frmfunctions::Rows) {
        frmfunctions& table = frmfunctions::get();
        // The distance is measured from the last accepted place, read back from the table's text
        // fields, and not from the press point. Slow movement therefore adds up until a step is
        // due.
        const double x0 = design::leadingNumber(table.txtFPx[i]->text());
        const double y0 = design::leadingNumber(table.txtFPy[i]->text());
        // The point follows the pointer in steps of at least 4 pixels.
        if (std::hypot(X - x0, Y - y0) < std::abs(picCGDesign->ScaleX(4, vbPixels, vbUser))) return;
        table.txtFPx[i]->setText(design::format000(X));
        table.txtFPy[i]->setText(design::format000(Y));
        CGPointMoved = true;
        // The record must hold the new place before CGMatrix and the redraw; the release and the
        // arrow keys keep the same order.
        s.CurrentIfs.FixedX[i] = static_cast<float>(X);
        s.CurrentIfs.FixedY[i] = static_cast<float>(Y);
        table.CGMatrix(i);
        DrawCGFixedPoints();
        DrawCGDesign(s.IsCGMoveSelected ? i : -1, true);
        DrawSelectedCGFixedPoint(i);
        picCGDesign->Refresh();
        m.mnuUndo->setText(QStringLiteral("&Undo Move"));
        s.IfsModified = true;
    } else if (CGRefPointDragging) {
        s.CGRefPoint = {static_cast<float>(X), static_cast<float>(Y), true};
        // All chains start at the reference point, so all of them are redrawn.
        DrawCGDesign(-1, false);
        s.IsCGMoveSelected = false;
        s.SelectedMap = -1;
        picTrans->Cls();
        m.mnuUndo->setText(QStringLiteral("&Undo Move Reference Point"));
        AdjustDesignMenu(false);
    }
}

// Ends the drag and counts it as one edit. With Ctrl the right button places the reference point;
// otherwise it opens the design menu.
void frmDesign::picCGDesign_MouseUp(int Button, int Shift, double X, double Y) {
    Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    const int mods = Shift & 7;
    const bool snapToGrid = mods == vbShiftMask && m.mnuDesignGrid->isChecked();
    if (Button == vbRightButton) {
        if (mods == vbCtrlMask) {
            s.CGRefPoint = {static_cast<float>(X), static_cast<float>(Y), true};
            DrawCGDesign(-1, false);
            s.IsCGMoveSelected = false;
            picTrans->Cls();
            AdjustDesignMenu(false);
        } else {
            m.mnuDesign->popup(QCursor::pos());
        }
        return;
    }
    if (Button != vbLeftButton) return;
    const int i = s.SelectedMap;
    // CGPointMoved is set by an accepted drag step, so a plain click on a fixed point commits
    // nothing.
    if (CGPointMoved && i >= 0 && i < frmfunctions::Rows) {
        s.CGPointGrabbed = false;
        CGPointMoved = false;
        IfsRecord& ifs = s.CurrentIfs;
        // Without snapping the point stays at its last accepted step, which can lie a few pixels
        // from where the button was released.
        if (snapToGrid) {
            ifs.FixedX[i] = static_cast<float>(design::snap(X, GridStepX));
            ifs.FixedY[i] = static_cast<float>(design::snap(Y, GridStepY));
            frmfunctions::get().txtFPx[i]->setText(design::format000(ifs.FixedX[i]));
            frmfunctions::get().txtFPy[i]->setText(design::format000(ifs.FixedY[i]));
        }
        // Redo puts the point back exactly where the drag left it.
        s.CGMoveNewX = ifs.FixedX[i];
        s.CGMoveNewY = ifs.FixedY[i];
        frmfunctions::get().CGMatrix(i);
        DrawCGDesign(s.IsCGMoveSelected ? i : -1, false);
        if (s.IsCGMoveSelected) DrawSelectedCGFixedPoint(i);
        commitEdit();
        return;
    }
    // A click on a fixed point without a drag ends the grab too.
    s.CGPointGrabbed = false;
    if (CGRefPointDragging) {
        CGRefPointDragging = false;
        // Moving the reference point is registered as a View undo and skips commitEdit, so the
        // name is not marked as it is after a map edit.
        m.EnableUndo(MDIForm1::UndoKind::View);
        if (snapToGrid) {
            s.CGRefPoint.X = static_cast<float>(design::snap(X, GridStepX));
            s.CGRefPoint.Y = static_cast<float>(design::snap(Y, GridStepY));
            s.CGRefPointNew = {s.CGRefPoint.X, s.CGRefPoint.Y, true};
            DrawCGDesign(-1, false);
        } else {
            s.CGRefPointNew = {static_cast<float>(X), static_cast<float>(Y), true};
        }
    }
}

// Moves the selected point by one pixel per key press or repeat. Nothing is committed here:
// endCGKeyMove turns the whole series into one edit when it ends.
void frmDesign::ArrowKeyMoveCG(int KeyCode) {
    Globals& s = g();
    const int i = s.SelectedMap;
    if (i < 0 || i >= frmfunctions::Rows) return;
    const double dx = std::abs(picCGDesign->ScaleX(1, vbPixels, vbUser));
    const double dy = picCGDesign->ScaleY(1, vbPixels, vbUser); // negative: y points up
    IfsRecord& ifs = s.CurrentIfs;
    // The first key of a series takes the point's place: a before-copy that an edit over already
    // took (a committed table entry takes one) is not this series' own.
    if (!OriginalSaved || !s.MovePending) {
        OriginalSaved = true;
        s.CGMoveOldX = ifs.FixedX[i];
        s.CGMoveOldY = ifs.FixedY[i];
    }
    double x = ifs.FixedX[i], y = ifs.FixedY[i];
    switch (KeyCode) {
    case vbKeyLeft:
        x -= dx;
        break;
    case vbKeyUp:
        // With dy negative, subtracting it raises y: a dy of -0.01 takes 0.5 to 0.51. The down key
        // adds it for the opposite effect.
        y -= dy;
        break;
    case vbKeyRight:
        x += dx;
        break;
    case vbKeyDown:
        y += dy;
        break;
    default:
        break;
    }
    // The new place is renewed at every key, so at the end of the series it holds the last
    // position, while the old place stays that of the first key.
    s.CGMoveNewX = ifs.FixedX[i] = static_cast<float>(x);
    s.CGMoveNewY = ifs.FixedY[i] = static_cast<float>(y);
    frmfunctions& table = frmfunctions::get();
    table.CGMatrix(i);
    table.txtFPx[i]->setText(design::format000(x));
    table.txtFPy[i]->setText(design::format000(y));
    // Tells the next key that a series is under way, so the old place is not taken again, and
    // tells Form_KeyUp that there is a move to commit.
    s.MovePending = true;
    DrawCGDesign(-1, true);
    DrawSelectedCGFixedPoint(i);
}
