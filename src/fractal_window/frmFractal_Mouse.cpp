// The mouse over the fractal window's drawing: position read-out, zoom selection, measuring line,
// trace start point and the Draw menu.
#include "fractal_window/FractalLinks.h"
#include "fractal_window/FractalView.h"
#include "fractal_window/frmFractal.h"
#include "platform/Keys.h"
#include "shell/MDIForm1.h"

#include <QCursor>
#include <QMenu>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

// Turns the mouse over the drawing into a zoom box, a measuring line, a trace start point or the
// Draw menu, and prints the position in picCoord. A left press drops a floating picture, then
// starts one of the two shapes in invert mode. Moving and releasing erase the shape by drawing it
// a second time, which works only while the stored corners are exactly those it was drawn with.
// The release puts back the draw mode saved by the press.
void clampToWindow(float& x, float& y) {
    const Globals& G = g();
    x = std::clamp(x, std::min(G.FractalXMin, G.FractalXMax), std::max(G.FractalXMin, G.FractalXMax));
    y = std::clamp(y, std::min(G.FractalYMin, G.FractalYMax), std::max(G.FractalYMin, G.FractalYMax));
}

} // namespace

void frmFractal::SquareSelection(float aspect, float& dx, float& dy) {
    interaction::squareSelection(aspect, dx, dy);
}

void frmFractal::picfractal_MouseDown(int Button, int Shift, float x, float y) {
    Globals& G = g();
    if (G.IsDrawing) return;
    PictureBox& pic = *picfractal;
    // Saved before the button test, because a right button's release restores the mode as well and
    // would otherwise use one from an earlier press.
    SavedDrawMode = static_cast<std::int16_t>(pic.DrawMode());
    if (Button != vbLeftButton) return;
    // Placing the floating picture paints images and overlays, so it comes before the switch to
    // invert mode.
    PlaceFractalSelection();
    pic.Refresh();
    pic.setDrawMode(vbInvert);
    // The comparison is exact: Ctrl together with another modifier does not start the measuring
    // line.
    if (Shift == vbCtrlMask) {
        MeasuringLine = true;
        pic.setDrawWidth(2);
        pic.Line(x, y, x, y, G.FractalAxisColor);
    } else if (fractal_links::randomChecked()) {
        SelectionAspect = Shift == vbShiftMask ? 1.0f : 0.0f;
        RubberBandActive = true;
        pic.setDrawStyle(vbDot);
        pic.setFillStyle(vbFSTransparent);
        // Drawing the old zoom box again erases it. This needs its old corners, which are
        // overwritten at the end of the method.
        if (G.HasSelection) pic.Line(SelStartX, SelStartY, SelEndX, SelEndY, G.FractalAxisColor, LineBox);
        // Drawn as the box the first move erases, so that the two cancel exactly.
        pic.Line(x, y, x, y, G.FractalAxisColor, LineBox);
        G.HasSelection = false;
        fractal_links::setZoomInCaption(false);
    }
    SelStartX = SelEndX = x;
    SelStartY = SelEndY = y;
}

void frmFractal::picfractal_MouseMove(int, int, float& x, float& y) {
    const Globals& G = g();
    PictureBox& pic = *picfractal;
    if (!picPaste->isVisible()) {
        // x and y are references, so the limited position is also what the zoom box below uses.
        // While the pasted picture floats, the read-out is left to its corners.
        clampToWindow(x, y);
        picCoord->Cls();
        picCoord->Print(QStringLiteral("(") + fractalview::format000(x) + QLatin1Char(',') +
                        fractalview::format000(y) + QLatin1Char(')'));
    }
    if (RubberBandActive) {
        // The old box is erased first, while SelEndX and SelEndY still hold the corner it was
        // drawn with.
        pic.Line(SelStartX, SelStartY, SelEndX, SelEndY, G.FractalAxisColor, LineBox);
        float dx = x - SelStartX, dy = y - SelStartY;
        SquareSelection(SelectionAspect, dx, dy);
        SelEndX = SelStartX + dx;
        SelEndY = SelStartY + dy;
        pic.Line(SelStartX, SelStartY, SelEndX, SelEndY, G.FractalAxisColor, LineBox);
    } else if (MeasuringLine) {
        pic.Line(SelStartX, SelStartY, SelEndX, SelEndY, G.FractalAxisColor);
        SelEndX = x;
        SelEndY = y;
        pic.Line(SelStartX, SelStartY, SelEndX, SelEndY, G.FractalAxisColor);
        picCoord->Cls();
        picCoord->Print(QString::number(x - SelStartX, 'f', 2) + QLatin1Char(',') +
                        QString::number(y - SelStartY, 'f', 2));
    }
}

void frmFractal::picfractal_MouseUp(int Button, int Shift, float& x, float& y) {
    Globals& G = g();
    if (G.IsDrawing) return;
    PictureBox& pic = *picfractal;
    if (Button == vbRightButton) {
        // Ctrl with the right button sets the trace point only in trace mode; otherwise the press
        // falls through to the menu.
        if (Shift == vbCtrlMask && G.TraceOn) {
            SetTracePoint(x, y);
        } else if (MDIForm1::exists() && main_window().mnuDraw) {
            main_window().mnuDraw->popup(QCursor::pos());
        }
    } else if (RubberBandActive) {
        RubberBandActive = false;
        clampToWindow(x, y);
        pic.Line(SelStartX, SelStartY, SelEndX, SelEndY, G.FractalAxisColor, LineBox);
        float dx = x - SelStartX, dy = y - SelStartY;
        SquareSelection(SelectionAspect, dx, dy);
        SelEndX = SelStartX + dx;
        SelEndY = SelStartY + dy;
        // Four pixels in world units, compared with the sum of both sides. At 100 pixels per unit
        // the limit is 0.04, so a drag of 0.01 by 0.02 counts as a click and leaves no selection.
        const double t = pic.ScaleX(4, vbPixels, vbUser);
        if (std::abs(dx) + std::abs(dy) <= std::abs(t)) {
            G.HasSelection = false;
            fractal_links::setZoomInCaption(false);
        } else {
            pic.Line(SelStartX, SelStartY, SelEndX, SelEndY, G.FractalAxisColor, LineBox);
            G.HasSelection = true;
            fractal_links::setZoomInCaption(true);
        }
    } else if (MeasuringLine) {
        pic.Line(SelStartX, SelStartY, SelEndX, SelEndY, G.FractalAxisColor);
        pic.setDrawWidth(1);
        MeasuringLine = false;
    }
    if (SavedDrawMode > 0) pic.setDrawMode(SavedDrawMode);
    pic.setDrawStyle(vbSolid);
}
