// Shifting the fractal window's view by one percent: the last captured image slides along
// instead of being drawn again.
#include "fractal_window/FractalLinks.h"
#include "fractal_window/FractalView.h"
#include "fractal_window/frmFractal.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Keys.h"
#include "shell/MDIForm1.h"

using namespace platform;
using fractalview::format000;

namespace {

// Paints a captured picture into a target at the world point that was its top-left corner.
void paintCaptured(PictureBox& target, const PictureBox& source, int rop = vbSrcCopy) {
    // The source's scale still holds the window it was captured in. With limits of 0 to 10 moved
    // to 0.1 to 10.1, an image painted at 0 starts 0.1 left of the edge, which is 5 pixels in a
    // picture 500 wide.
    target.PaintPicture(source.Image(), source.ScaleLeft(), source.ScaleTop(), -1, -1, QRect(), rop);
}

} // namespace

// Moves the limits one percent toward the arrow key, rescales the pictures and paints the captured
// image at its old world point. The strip that enters on one side gets nothing from the capture.
// Another key code leaves the limits as they are.
void frmFractal::ShiftDrawWin(std::int16_t& direction) {
    Globals& G = g();
    if (fractal_links::freezeScaleChecked()) {
        fractal_links::tellScaleFrozen();
        return;
    }
    const bool deterministic = fractal_links::deterministicChecked();
    // These returns come before anything is changed, so a refused shift leaves selection, undo
    // limits and pictures alone.
    if (deterministic && HasPlacedPicture && G.InitialFigure < 7) return;
    if (fractal_links::tilingOptionsVisible() && G.IterationLevel > 0) return;

    G.HasSelection = false;
    RubberBandActive = false;
    fractal_links::setZoomInCaption(false);
    fractal_links::savePointCount();
    fractal_links::resetUndoMenu();
    // The limits before the shift are kept for undoing, and the step is worked out from them. A
    // width from -2 to 3 gives a dx of 0.05.
    G.UndoZoomXMin = G.FractalXMin;
    G.UndoZoomXMax = G.FractalXMax;
    G.UndoZoomYMin = G.FractalYMin;
    G.UndoZoomYMax = G.FractalYMax;
    const float dx = (G.UndoZoomXMax - G.UndoZoomXMin) * 0.01f;
    const float dy = (G.UndoZoomYMax - G.UndoZoomYMin) * 0.01f;

    // The level image with the window it was drawn in, to be moved like the drawing (the rescale
    // below empties picImage4, which would otherwise hold it).
    QImage levelImage;
    double levelLeft = 0, levelTop = 0;
    if (deterministic) {
        picImage4->setPixelSize(picImage3->pixelWidth(), picImage3->pixelHeight());
        // The old limits are used on purpose: they tell later where the level image belongs, so
        // this has to run before the switch.
        picImage4->Scale(G.FractalXMin, G.FractalYMax, G.FractalXMax, G.FractalYMin);
        picImage4->Image() = picImage3->Image().copy();
        levelImage = picImage4->Image().copy();
        levelLeft = picImage4->ScaleLeft();
        levelTop = picImage4->ScaleTop();
    }

    const bool movePicture = HasPlacedPicture && !picPaste->isVisible();
    switch (direction) {
    case vbKeyLeft:
        G.FractalXMin -= dx;
        G.FractalXMax -= dx;
        // The hidden picture moves against the view in the scale that still applies. In a window
        // of 0 to 10 moved left by 0.1, a picture at 2 goes to 2.1, which reads as 2 again after
        // the rescale.
        if (movePicture) movePaste(pasteLeft() + dx, pasteTop());
        break;
    case vbKeyRight:
        G.FractalXMin += dx;
        G.FractalXMax += dx;
        if (movePicture) movePaste(pasteLeft() - dx, pasteTop());
        break;
    case vbKeyUp:
        G.FractalYMax += dy;
        G.FractalYMin += dy;
        if (movePicture) movePaste(pasteLeft(), pasteTop() - dy);
        break;
    case vbKeyDown:
        G.FractalYMax -= dy;
        G.FractalYMin -= dy;
        if (movePicture) movePaste(pasteLeft(), pasteTop() + dy);
        break;
    default:
        break;
    }
    // The text boxes are numbered 0 for the top limit, 1 for the bottom, 2 for the left and 3 for
    // the right.
    fractal_links::setTxtWinText(2, format000(G.FractalXMin));
    fractal_links::setTxtWinText(3, format000(G.FractalXMax));
    fractal_links::setTxtWinText(1, format000(G.FractalYMin));
    fractal_links::setTxtWinText(0, format000(G.FractalYMax));
    ScaleToGlobals(false);

    PictureBox& pic = *picfractal;
    if (fractal_links::randomChecked()) {
        fractal_links::setPointCount(0);
        if (!G.TraceOn) {
            paintCaptured(pic, *picImageShift);
            picImage2->Image() = pic.Image().copy();
        } else {
            // picImage3 serves as a work surface: the shifted drawing passes through it into
            // picImage2, then the shifted mask into picMask. The visible picture gets both, the
            // mask with vbSrcAnd so that the drawing shows through its white parts.
            paintCaptured(*picImage3, *picImageShift);
            picImage2->Image() = picImage3->Image().copy();
            paintCaptured(*picImage3, *picMaskShift);
            picMask->Image() = picImage3->Image().copy();
            paintCaptured(pic, *picImageShift);
            paintCaptured(pic, *picMaskShift, vbSrcAnd);
        }
        FractalGridAxesFP();
    } else if (deterministic) {
        // At level 0 with a figure below 7 the figure is simply drawn again, which also fills the
        // strip that has just come into view.
        if (G.IterationLevel == 0 && G.InitialFigure < 7) {
            bool fit = false;
            DrawDetFigure(fit);
            picImage2->Image() = pic.Image().copy();
        } else {
            paintCaptured(pic, *picImageShift);
            picImage2->Image() = pic.Image().copy();
            // Without overlay the shifted drawing is also the level image. With it the two differ,
            // so the saved level is moved by itself.
            if (!fractal_links::isChecked(&MDIForm1::mnuDrawOverlay)) {
                picImage3->Image() = picImage2->Image().copy();
            } else if (!levelImage.isNull()) {
                picImage3->PaintPicture(levelImage, levelLeft, levelTop);
                picImage3->setPicture(picImage3->Image());
            }
        }
        FractalGridAxesFP();
    }
    G.ViewZoomed = true;
    pic.Refresh();
    // Waiting events may include another arrow key, so they run only after limits and images agree
    // again.
    DoEvents();
}
