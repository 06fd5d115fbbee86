// Zoom, restore and the window scale of the fractal window.
#include "fractal_window/FractalLinks.h"
#include "fractal_window/FractalView.h"
#include "fractal_window/frmFractal.h"
#include "design_window/FloatingPicture.h"
#include "platform/Dialogs.h"
#include "shell/MDIForm1.h"

#include <new>
#include <stdexcept>

using namespace platform;
using fractalview::Bounds;
using fractalview::format000;

namespace {

Bounds currentBounds() {
    const Globals& G = g();
    return Bounds{G.FractalXMin, G.FractalXMax, G.FractalYMin, G.FractalYMax};
}

// Changes only the globals. Before the window is rescaled, writeBoundBoxes must follow, because
// ScalefrmFractalWindows reads the bounds back from the text boxes and would otherwise overwrite
// these with the old ones.
void setBounds(const Bounds& b) {
    Globals& G = g();
    G.FractalXMin = b.xmin;
    G.FractalXMax = b.xmax;
    G.FractalYMin = b.ymin;
    G.FractalYMax = b.ymax;
}

// Keeps one level of undo, so each call replaces the bounds of the one before. It has to run
// before setBounds, or the undo would hold the new view.
void saveUndoZoomBounds() {
    Globals& G = g();
    G.UndoZoomXMin = G.FractalXMin;
    G.UndoZoomXMax = G.FractalXMax;
    G.UndoZoomYMin = G.FractalYMin;
    G.UndoZoomYMax = G.FractalYMax;
}

// The bound boxes of the function table, in their order top, bottom, left, right.
void writeBoundBoxes() {
    const Globals& G = g();
    fractal_links::setTxtWinText(0, format000(G.FractalYMax));
    fractal_links::setTxtWinText(1, format000(G.FractalYMin));
    fractal_links::setTxtWinText(2, format000(G.FractalXMin));
    fractal_links::setTxtWinText(3, format000(G.FractalXMax));
}

// Also tells the user when the scale is frozen, so call it only where a true answer makes the
// action stop.
bool scaleIsFrozen() {
    if (!fractal_links::freezeScaleChecked()) return false;
    fractal_links::tellScaleFrozen();
    return true;
}

void emptyPicture(PictureBox* box) {
    box->clearPicture();
    box->Cls();
}

} // namespace

// Passes the globals themselves by reference. The bounds that ScalefrmFractalWindows reads from
// the boxes therefore become the requested box as well.
void frmFractal::ScaleToGlobals(bool margin) {
    Globals& G = g();
    ScalefrmFractalWindows(G.FractalXMin, G.FractalXMax, G.FractalYMin, G.FractalYMax, margin);
}

bool frmFractal::ScaleFailed(const QString& what) {
    MsgBox(what, vbExclamation, QStringLiteral("Error"));
    return false;
}

void frmFractal::ScalefrmFractalWindows(float& xmin, float& xmax, float& ymin, float& ymax, bool& margin) {
    Globals& G = g();
    // The work pictures are made anew: a level drawing into them ends.
    G.StopIterating = true;
    try {
        // The boxes hold the world window in force; callers passing the globals get exactly that.
        G.FractalXMin = static_cast<float>(fractalview::leadingNumber(fractal_links::txtWinText(2)));
        G.FractalXMax = static_cast<float>(fractalview::leadingNumber(fractal_links::txtWinText(3)));
        G.FractalYMin = static_cast<float>(fractalview::leadingNumber(fractal_links::txtWinText(1)));
        G.FractalYMax = static_cast<float>(fractalview::leadingNumber(fractal_links::txtWinText(0)));
        Bounds fitted;
        // currentBounds is the window just read from the boxes, and xmin to ymax are the box the
        // caller asks for. On true, the fitted box goes into both the globals and the text boxes,
        // so the two stay in step; otherwise the values read from the boxes stand.
        if (fractalview::fitRequestedBox(currentBounds(), xmin, xmax, ymin, ymax, margin, fitted)) {
            setBounds(fitted);
            writeBoundBoxes();
        }

        emptyPicture(picfractal);
        picImage2->Cls();
        emptyPicture(picImage);
        picMask->Cls();
        emptyPicture(picImage3);
        emptyPicture(picImage4);
        const int w = picfractal->pixelWidth(), h = picfractal->pixelHeight();
        // The work pictures take the pixel size of picfractal, so that whole drawings can be
        // copied between them.
        for (PictureBox* box : {picImage2, picImage, picImage3, picMask, picImage4}) {
            box->setPixelSize(w, h);
            // A null image after the resize is taken as failed memory. The throw leads to the
            // memory message and skips the scale setting below.
            if (box->Image().isNull()) throw std::bad_alloc();
            box->Cls();
        }

        // YMax is passed as the top and YMin as the bottom, so y grows upward. This scale must be
        // set first, because the strip of 30 twips is then converted with it into world units.
        picfractal->Scale(G.FractalXMin, G.FractalYMax, G.FractalXMax, G.FractalYMin);
        // Leave a strip of 30 twips at the right and bottom edges, the same on both axes.
        const double e = picfractal->ScaleX(30, vbTwips, vbUser);
        const double left = G.FractalXMin;
        const double width = (G.FractalXMax - G.FractalXMin) + e;
        const double top = G.FractalYMax;
        // The height is negative because y falls from top to bottom. With y from 0 to 1 and e =
        // 0.01, the top is 1 and the height -1.01, so the lower edge lies at -0.01.
        const double height = -((G.FractalYMax - G.FractalYMin) + e);
        for (PictureBox* box : {picfractal, picImage, picImage2, picImage3, picMask, picImage4}) {
            box->setScaleLeft(left);
            box->setScaleWidth(width);
            box->setScaleTop(top);
            box->setScaleHeight(height);
        }
    } catch (const std::bad_alloc&) {
        ScaleFailed(QStringLiteral("Not enough memory."));
    } catch (const std::exception& error) {
        ScaleFailed(QStringLiteral("Error in setting scale.\r\n") + QString::fromLocal8Bit(error.what()));
    }
}

// Inverting the same pixels twice restores them, so this erases an outline drawn with the same
// mode, style and corners. SelStartX to SelEndY must still hold those corners. Draw mode and fill
// style are put back as found, while the draw style ends as solid.
void frmFractal::ClearSelectionRect() {
    const int mode = picfractal->DrawMode();
    const int fill = picfractal->FillStyle();
    picfractal->setDrawMode(vbInvert);
    picfractal->setDrawStyle(vbDot);
    picfractal->setFillStyle(vbFSTransparent);
    picfractal->Line(SelStartX, SelStartY, SelEndX, SelEndY, g().FractalAxisColor, LineBox);
    picfractal->setDrawMode(mode);
    picfractal->setFillStyle(fill);
    picfractal->setDrawStyle(vbSolid);
    g().HasSelection = false;
    fractal_links::setZoomInCaption(false);
}

void frmFractal::showPasteCorners() {
    showCorners(floating::rectOf(*picfractal, *picPaste));
}

void frmFractal::showCorners(const floating::Rect& r) {
    const QString corners = floating::cornersText(r);
    fitStatusRow(corners);
    picCoord->Cls();
    picCoord->Print(corners);
}

// The place is kept in twips and converted with the scale in force, so picfractal needs its new
// scale before this runs. picPaste is moved to the same pixel.
void frmFractal::paintPlacedPicture() {
    const double x = picfractal->ScaleX(g().PicPasteXTwips, vbTwips, vbUser);
    const double y = picfractal->ScaleY(g().PicPasteYTwips, vbTwips, vbUser);
    picfractal->PaintPicture(picPaste->Image(), x, y);
    const QPoint at = picfractal->toPixel(x, y);
    picPaste->move(at);
}

void frmFractal::ZoomIn() {
    Globals& G = g();
    if (scaleIsFrozen()) return;
    // Without a selection the zoom becomes a step of -5 percent through ZoomOut, which does its
    // own checks and undo.
    if (!G.HasSelection) {
        ZoomOut(-5, true);
        return;
    }
    Bounds target;
    // The drag may run in either direction, so the ends are put in order. A drag from x = 0.8 to x
    // = 0.2 gives xmin 0.2 and xmax 0.8.
    if (SelEndX <= SelStartX) {
        target.xmin = SelEndX;
        target.xmax = SelStartX;
    } else {
        target.xmin = SelStartX;
        target.xmax = SelEndX;
    }
    if (SelEndY <= SelStartY) {
        target.ymin = SelEndY;
        target.ymax = SelStartY;
    } else {
        target.ymin = SelStartY;
        target.ymax = SelEndY;
    }
    // A selection without width or height (a flat drag, a measuring line) gives no view.
    if (!fractalview::isUsableView(target)) return;

    // The order matters from here on: the outline is erased while the old scale still fits it, the
    // old bounds are saved before setBounds, and the boxes are written before ScaleToGlobals reads
    // them.
    ClearSelectionRect();
    saveUndoZoomBounds();
    emptyPicture(picfractal);
    setBounds(target);
    writeBoundBoxes();
    ScaleToGlobals(false);
    fractal_links::offerUndoZoom();
    G.UndoZoomWindow = 1;
    FractalGridAxesFP();
    fractal_links::playGame(1, 0);
    G.ViewZoomed = true;
    if (picPaste->isVisible()) showPasteCorners();
}

// A percent of -1 is a marker for restoring the view; other values zoom by that percentage. The
// refusals come before any change of state, so a refused call leaves the view and the undo bounds
// alone.
void frmFractal::ZoomOut(std::int16_t& percent, bool& recordUndo) {
    Globals& G = g();
    if (fractal_links::deterministicChecked() && G.IsDrawing) return;
    if (scaleIsFrozen()) return;
    const bool random = fractal_links::randomChecked();
    // Refuse a change that leaves no view (a zoom in past the smallest box the three-decimal
    // bounds can hold, or a restore with nothing fitted yet); the view stays as it is.
    if (percent != -1 && !fractalview::isUsableView(fractalview::zoomedByPercent(currentBounds(), percent)))
        return;
    if (percent == -1 && !random &&
        !fractalview::isUsableView(Bounds{G.FittedXMin, G.FittedXMax, G.FittedYMin, G.FittedYMax}))
        return;

    fractal_links::savePointCount();
    fractal_links::startComplexPlotOver();
    // Remembered before the restore begins, so that the random branch below still paints the
    // placed picture if HasPlacedPicture is dropped on the way.
    const bool keptPlacedPicture = percent == -1 ? HasPlacedPicture : false;
    if (G.HasSelection) ClearSelectionRect();
    saveUndoZoomBounds();

    if (percent == -1) {
        if (random) {
            fractal_links::setscale(true);
            // With this cleared, a later percentage zoom in random mode does not call playGame
            // until points count as plotted again.
            G.PointsPlotted = false;
        } else {
            setBounds(Bounds{G.FittedXMin, G.FittedXMax, G.FittedYMin, G.FittedYMax});
        }
    } else {
        G.ViewZoomed = true;
        setBounds(fractalview::zoomedByPercent(currentBounds(), percent));
    }
    writeBoundBoxes();
    ScaleToGlobals(false);
    G.UndoZoomWindow = 1;

    if (!random) {
        if (fractal_links::deterministicChecked()) {
            emptyPicture(picfractal);
            G.IterationLevel = 0;
            fractal_links::enableZoomItems();
            PictureBox* levelBox = picCount->isVisible()   ? picCount
                                   : picTrace->isVisible() ? picTrace
                                                           : nullptr;
            // The level display follows IterationLevel, now 0. picCount is preferred to picTrace,
            // and nothing is printed when neither is visible.
            if (levelBox) {
                levelBox->Cls();
                levelBox->Print(QStringLiteral(" 0"));
            }
            ScaleToGlobals(false);
            if (!picPaste->isVisible()) {
                bool fit = false;
                DrawDetFigure(fit);
            }
            // Copied before FractalGridAxesFP, so the copies hold the figure without anything that
            // call draws on picfractal.
            copyDrawingTo(picImageShift, false);
            copyDrawingTo(picImage2, false);
            FractalGridAxesFP();
        }
    } else {
        fractal_links::setPointCount(0);
        emptyPicture(picfractal);
        picCount->Cls();
        if ((HasPlacedPicture || keptPlacedPicture) && !picPaste->isVisible()) {
            paintPlacedPicture();
            HasPlacedPicture = true;
        }
        copyDrawingTo(picImageShift, true);
        copyDrawingTo(picImage2, false);
        FractalGridAxesFP();
        if (G.TraceOn && G.TracePointSet) {
            float x = TraceStartX, y = TraceStartY;
            SetTracePoint(x, y);
        }
        if (percent != -1 && G.PointsPlotted) fractal_links::playGame(1, 0);
    }
    if (picPaste->isVisible()) showPasteCorners();
    // The old bounds were saved in either case; recordUndo decides only whether the undo is
    // offered.
    if (recordUndo) fractal_links::offerUndoZoom();
}

// Makes a deep copy, so later drawing on picfractal does not reach the target. With windowScale
// the target gets the bare world window as its scale, without the strip at the right and bottom
// edges.
void frmFractal::copyDrawingTo(PictureBox* target, bool windowScale) {
    const Globals& G = g();
    target->setPixelSize(picfractal->pixelWidth(), picfractal->pixelHeight());
    if (windowScale) target->Scale(G.FractalXMin, G.FractalYMax, G.FractalXMax, G.FractalYMin);
    target->Image() = picfractal->Image().copy();
}

// Draws the figure that the levels start from. Figures 0 to 6 are drawn, 7 and 8 are a pasted
// picture, and other numbers draw nothing. A picture that is placed but still visible as picPaste
// is left alone.
void frmFractal::DrawDetFigure(bool& fitWindow) {
    const int figure = g().InitialFigure;
    if (figure >= 0 && figure <= 6) {
        fractal_links::drawDetWindowFigure(figure, false, fitWindow);
    } else if (figure == 7 || figure == 8) {
        // A picture figure starts the levels again as every other figure does, whether it is
        // painted at its place or floats again to be placed.
        if (!HasPlacedPicture) {
            fractal_links::pastePictureAgain();
            fractal_links::levelsStartAgain();
        } else if (!picPaste->isVisible()) {
            paintPlacedPicture();
            copyDrawingTo(picImage2, false);
            copyDrawingTo(picImage3, false);
            fractal_links::levelsStartAgain();
        }
    }
}
