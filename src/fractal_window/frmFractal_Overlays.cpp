// The fractal window's overlays (grid, axes, fixed points) and the placing and dropping of its
// pasted picture. Overlays go into picfractal only, never into the backing copies.
#include "engine/Overlays.h"
#include "fractal_window/FractalLinks.h"
#include "fractal_window/frmAxisSize.h"
#include "fractal_window/frmFractal.h"
#include "design_window/cGrabHandles.h"
#include "platform/Dialogs.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QComboBox>

using namespace platform;

namespace {
// Draws the grid, axes and fixed points over the fractal picture, and merges the floating pasted
// picture into the drawing or drops it. PlaceFractalSelection paints the picture together with the
// points or level already drawn, stores the result in the backing images and adds the overlays
// last. Painting with vbSrcAnd lets white areas show what lies below while dark points stay. The
// draw mode is saved and put back around the grid and the axes, since a caller may be drawing in
// another mode.
constexpr ColorLong GridColour = RGB(192, 192, 192);
} // namespace

void frmFractal::drawFractalGrid() {
    if (!fractal_links::isChecked(&MDIForm1::mnudrawFractalGrid)) return;
    const Globals& s = g();
    PictureBox& pic = *picfractal;
    const int mode = pic.DrawMode();
    // Lines drawn in invert mode would come out in changing colours, so the mode is forced here
    // and restored at the end.
    pic.setDrawMode(vbCopyPen);
    pic.setDrawStyle(vbDot);
    // The step is in world units; the last argument tells how many pixels one such unit covers.
    const overlays::GridLines xs =
        overlays::gridLines(s.FractalXMin, s.FractalXMax, GridStepX, pic.ScaleX(1, vbUser, vbPixels));
    for (std::int64_t k = 0; k < xs.count; ++k)
        pic.Line(xs.at(k), s.FractalYMin, xs.at(k), s.FractalYMax, GridColour);
    const overlays::GridLines ys =
        overlays::gridLines(s.FractalYMin, s.FractalYMax, GridStepY, pic.ScaleY(1, vbUser, vbPixels));
    for (std::int64_t k = 0; k < ys.count; ++k)
        pic.Line(s.FractalXMin, ys.at(k), s.FractalXMax, ys.at(k), GridColour);
    pic.setDrawStyle(vbSolid);
    // Axes and fixed points come after the grid so that its lines do not cross over them.
    main_window().DrawAxesFPs();
    pic.setDrawMode(mode);
}

void frmFractal::FractalGridAxesFP() {
    MDIForm1& m = main_window();
    PictureBox& pic = *picfractal;
    if (fractal_links::isChecked(&MDIForm1::mnudrawFractalGrid)) drawFractalGrid();
    const int mode = pic.DrawMode();
    const int style = pic.DrawStyle();
    pic.setDrawStyle(vbSolid);
    pic.setDrawMode(vbCopyPen);
    if (fractal_links::isChecked(&MDIForm1::mnuAxes)) m.DrawFractalAxes();
    pic.setDrawStyle(style);
    pic.setDrawMode(mode);
    if (fractal_links::isChecked(&MDIForm1::mnuFixedPoints)) m.DrawFixedPoints();
}

void frmFractal::PlaceFractalSelection() {
    // Without a floating picture nothing happens, so the mouse handler can call this on a left
    // press without asking first.
    if (!picPaste->isVisible()) return;
    Globals& s = g();
    PictureBox& pic = *picfractal;
    pic.clearPicture();
    pic.Cls();
    picPaste->hide();
    picPaste->Cls();
    HasPlacedPicture = true;

    // The hidden widget keeps its pixel position, which is turned into world units here and stored
    // below in twips as well.
    const double left = pic.userX(picPaste->x());
    const double top = pic.userY(picPaste->y());
    s.PicPasteX = static_cast<float>(left);
    s.PicPasteY = static_cast<float>(top);
    s.PicPasteXTwips = static_cast<float>(pic.ScaleX(left, vbUser, vbTwips));
    s.PicPasteYTwips = static_cast<float>(pic.ScaleY(top, vbUser, vbTwips));

    const bool deterministic = fractal_links::deterministicChecked();
    if (fractal_links::randomChecked()) {
        pic.PaintPicture(picPaste->Image(), left, top);
        // Points drawn already lie over the picture.
        if (fractal_links::pointCount() != 0)
            pic.PaintPicture(picImage2->Image(), s.FractalXMin, s.FractalYMax, -1, -1, QRect(), vbSrcAnd);
        // Copied before the trace dots are painted. SetTracePoint starts again from picImage2 and
        // relies on it to get rid of old dots.
        picImage2->Image() = pic.Image().copy();
        if (s.TraceOn && s.TracePointSet)
            pic.PaintPicture(picMaskShift->Image(), picMaskShift->ScaleLeft(), picMaskShift->ScaleTop(), -1,
                             -1, QRect(), vbSrcAnd);
    } else if (s.IterationLevel < 1 || !PasteIsBackground) {
        bool fit = false;
        DrawDetFigure(fit);
    } else {
        // A background under a level already drawn: the level lies over it.
        pic.PaintPicture(picPaste->Image(), left, top);
        pic.PaintPicture((s.OverlayOn ? picImage4 : picImage3)->Image(), s.FractalXMin, s.FractalYMax, -1, -1,
                         QRect(), vbSrcAnd);
    }
    if (deterministic) {
        fractal_links::enableZoomItems();
        // The level goes into picCount, into picTrace if picCount is hidden, and nowhere if both
        // are.
        PictureBox* levelBox = picCount->isVisible() ? picCount : picTrace->isVisible() ? picTrace : nullptr;
        if (levelBox) {
            levelBox->Cls();
            levelBox->Print(QStringLiteral(" %1").arg(s.IterationLevel));
        }
        // A picture that is no background becomes the starting figure, so it also replaces the
        // level image in picImage3. A background leaves that image as it was.
        if (!PasteIsBackground) {
            s.InitialFigure = 8;
            fractal_links::setChecked(&MDIForm1::mnuDrawDetColorItems, 0, false);
            fractal_links::setChecked(&MDIForm1::mnuDrawDetColorItems, 1, true);
            picImage3->Image() = pic.Image().copy();
        }
        picImage2->Image() = pic.Image().copy();
    }
    // ShiftDrawWin slides this copy and then draws the overlays afresh, so it has to be taken
    // before they are added; otherwise old grid lines would slide along.
    copyDrawingTo(picImageShift, true);
    FractalGridAxesFP();
    PicPasteFinished = true;
    // Cleared only now, because two decisions above depend on it; the next picture starts without
    // it.
    PasteIsBackground = false;
    m_oPicGrabHandles->setShowHandles(false);
    fractal_links::setChecked(&MDIForm1::mnuPicPastePopUpResize, false);
    picCoord->Cls();
}

void frmFractal::ClearFractalPicPaste() {
    picPaste->hide();
    HasPlacedPicture = false;
    // From 7 upward the two images are kept and the floating picture is merely hidden.
    if (g().InitialFigure < 7) {
        for (PictureBox* box : {picPaste, picImagePaste}) {
            box->clearPicture();
            box->Cls();
        }
    }
    picCoord->Cls();
    m_oPicGrabHandles->setShowHandles(false);
    fractal_links::setChecked(&MDIForm1::mnuPicPastePopUpResize, false);
}

void frmFractal::chooseAxisThickness() {
    Globals& s = g();
    // A deterministic drawing in progress blocks the dialog; a random one does not.
    if (fractal_links::deterministicChecked() && s.IsDrawing) return;
    frmAxisSize& dialog = frmAxisSize::get();
    runModal(dialog);
    if (s.DialogResult != 1) return;
    // List positions count from 0 and widths from 1, so the third entry gives a width of 3.
    s.FractalAxisWidth = static_cast<std::int16_t>(dialog.cmbThickness->currentIndex() + 1);
    // Off and on again: the axes are erased and drawn in the new width.
    if (fractal_links::isChecked(&MDIForm1::mnuAxes)) {
        fractal_links::fractalAxes();
        fractal_links::fractalAxes();
    }
}
