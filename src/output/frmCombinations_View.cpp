// The movie creator's two views: drawing a frame on the canvas and its design in the design view,
// fitting both, the canvas size, axes, colours and designs, zoom, shift and restore.
#include "output/frmCombinations.h"

#include "common/Module1.h"
#include "common/Module3.h"
#include "design_window/frmDesign.h"
#include "function_table/frmfunctions.h"
#include "output/frmMovieSize.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Keys.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

using namespace platform;

namespace {

// The top left corner goes first and the bottom right second. Passing ymax before ymin makes y
// grow upwards in the picture.
void setScale(PictureBox* box, const movie::WorldBox& w) {
    box->Scale(w.xmin, w.ymax, w.xmax, w.ymin);
}

// Both lines run through world zero and span the window. When the window has been shifted away
// from zero, the axis concerned falls outside the picture.
void drawAxes(PictureBox* box, const movie::WorldBox& w, ColorLong colour) {
    box->Line(w.xmin, 0, w.xmax, 0, colour);
    box->Line(0, w.ymin, 0, w.ymax, colour);
}

} // namespace

int frmCombinations::canvasPixels() const {
    return picCanvas->pixelWidth();
}

// The width includes the border, which is taken off before the conversion, and the side is at
// least one pixel. Canvas and buffer get the same size because Draw hands the buffer's image to
// the canvas.
void frmCombinations::setCanvasWidth(int twips) {
    const int side = std::max(1, twipsToPixels(twips - CanvasBorder));
    for (PictureBox* box : {picCanvas, picBuffer})
        box->setPixelSize(side, side);
    // Without a central widget there is nothing to lay out yet.
    if (centralWidget()) layOut();
}

// The enabled state is more than looks: ZoomCanvas, ShiftCanvas and mnuViewRestore_Click test it
// to learn whether there is a fitted view to work on.
void frmCombinations::setViewMenus(bool enabled) {
    for (QAction* a : {mnuViewRestore, mnuZoom->menuAction(), mnuShift->menuAction()})
        a->setEnabled(enabled);
    mnuOptionsAxes->setEnabled(enabled);
}

// Buffer and canvas must share one window: the frame is drawn in the buffer, but the axes go
// straight on the canvas.
void frmCombinations::scaleCanvas() {
    setScale(picBuffer, CanvasWindow);
    setScale(picCanvas, CanvasWindow);
}

void frmCombinations::scaleMovie() {
    setScale(picMovie, CanvasWindow);
}

void frmCombinations::drawCanvasAxes() {
    drawAxes(picCanvas, CanvasWindow, AxesColor);
}

void frmCombinations::drawDesignAxes() {
    drawAxes(picdesign, DesignViewWindow, AxesColor);
}

// ---- drawing ----

void frmCombinations::Draw() {
    // The frame is built up out of sight in the buffer, and during a GIF pass in the movie picture
    // as well. The finished image then becomes the canvas's picture, and the axes are drawn over
    // it last, so they enter neither the buffer nor the movie picture.
    picBuffer->Cls();
    if (GifPass) picMovie->Cls();
    const std::int32_t count = movie::typedCount(txtIterations->text(), 0, INT32_MAX);
    // Entries beyond the frame's maps stay zero, and the loop's limit keeps a larger map count
    // from running past the array.
    std::array<QRgb, IfsRecord::MaxMaps> colours{};
    frmfunctions& table = frmfunctions::get();
    for (int k = 0; k < std::min<int>(FrameIfs.MapCount, IfsRecord::MaxMaps); ++k)
        colours[static_cast<std::size_t>(k)] =
            pixelOf(table.picColor[static_cast<std::size_t>(k)]->BackColor());
    const engine::PlotTarget buffer = engine::PlotTarget::of(*picBuffer);
    const engine::PlotTarget movieTarget = GifPass ? engine::PlotTarget::of(*picMovie) : engine::PlotTarget();
    movie::renderFrame(FrameIfs, count, m_random, colours, buffer, GifPass ? &movieTarget : nullptr);
    picBuffer->update();
    if (GifPass) picMovie->update();
    picCanvas->setPicture(picBuffer->Image());
    if (mnuOptionsAxes->isChecked()) {
        drawCanvasAxes();
        drawDesignAxes();
    }
}

// One square is fitted round the extents of both the initial and the final IFS, so the window does
// not depend on the frame shown. CanvasWindow is the copy that zoom and shift change;
// FittedCanvasWindow keeps the result for Restore.
void frmCombinations::SetCanvasScale() {
    const movie::WorldBox first = movie::AttractorExtent(InitialIfs, m_random);
    const movie::WorldBox second = movie::AttractorExtent(FinalIfs, m_random);
    CanvasWindow = FittedCanvasWindow = movie::combinedSquare(first, second);
    scaleCanvas();
    setViewMenus(true);
}

// Fits the design view to both IFS's images of the initial polygon. Any zoom or shift of that view
// is lost, since the current and the fitted window are both set anew.
void frmCombinations::SetDesignScale() {
    Globals& s = g();
    const movie::DesignBox first = movie::DesignExtent(InitialIfs, s.InitialPolygon);
    const movie::DesignBox second = movie::DesignExtent(FinalIfs, s.InitialPolygon);
    // The main design window takes the squared box of the IFS fitted last.
    s.DesignXMin = second.squared.xmin;
    s.DesignXMax = second.squared.xmax;
    s.DesignYMin = second.squared.ymin;
    s.DesignYMax = second.squared.ymax;
    DesignViewWindow = FittedDesignViewWindow = movie::combinedSquare(first.window, second.window);
    setScale(picdesign, DesignViewWindow);
}

// Draws, for each map of the record, the image of the initial polygon in that map's colour from
// the function table. The view is cleared first, so axes have to be drawn again afterwards by the
// caller.
void frmCombinations::DrawFrameDesigns(const IfsRecord& record) {
    const PolygonRecord& polygon = g().InitialPolygon;
    frmfunctions& table = frmfunctions::get();
    picdesign->Cls();
    const int count = std::min<int>(polygon.count, PolygonRecord::MaxEntries);
    for (int k = 0; k < std::min<int>(record.MapCount, IfsRecord::MaxMaps); ++k) {
        const ColorLong colour = table.picColor[static_cast<std::size_t>(k)]->BackColor();
        picdesign->setForeColor(colour);
        picdesign->setDrawStyle(vbSolid);
        picdesign->setDrawWidth(frmDesign::get().ExtraLineWidth + 1);
        // The frame's polygons are kept here: the design window's own stay those of its IFS.
        PolygonRecord& image = MapPolygons[static_cast<std::size_t>(k)];
        image = movie::mapPolygon(record, k, polygon);
        // The mapped polygon has been stored by this point, so MapPolygons is brought up to date
        // even when there is nothing to draw.
        if (count < 1) continue;
        picdesign->PSet(image.x[1], image.y[1], colour);
        // Entries count from 1, and each line starts where the last one ended. With six entries
        // and a lift at 4, the point 1 is set, lines go to 2 and 3, the lift sets point 5, and the
        // line to 5 has no length before the one to 6.
        for (int v = 2; v <= count; ++v) {
            if (PolygonRecord::isLift(polygon.x[v])) {
                // A new piece starts at the next entry; a break at the end starts none.
                if (v + 1 <= count) picdesign->PSet(image.x[v + 1], image.y[v + 1], colour);
                continue;
            }
            picdesign->LineTo(image.x[v], image.y[v], colour);
        }
    }
    // Puts the pen back to a plain thin black one, so the last map's colour and width do not carry
    // over into later drawing.
    picdesign->setForeColor(vbBlack);
    picdesign->setDrawStyle(vbSolid);
    picdesign->setDrawWidth(1);
}

// True means that the step count was refused and the user told. Callers ask before they change the
// view, so a refusal leaves it as it was. The order of the two tests matters, because typedSteps
// shows a message.
bool frmCombinations::redrawRefused() {
    // Without both IFS nothing is drawn, and the number is not needed.
    return bothSelected() && !typedSteps();
}

void frmCombinations::ResetMovie() {
    // The frame number is tested first: on frame 1 there is nothing to reset, and a bad step count
    // then brings no message.
    if (CurrentFrame == 1 || redrawRefused()) return;
    // The picture has to go before Cls, which would otherwise bring it back.
    picCanvas->clearPicture();
    picCanvas->Cls();
    canvasIsTheView();
    txtFrame->clear();
    CurrentFrame = 1;
    FrameDrawn = false;
    if (bothSelected()) {
        MakeMovie(5, false);
        // Cleared a second time, so the flag is false after the pass whatever MakeMovie did with
        // it.
        FrameDrawn = false;
        if (mnuOptionsAxes->isChecked()) drawCanvasAxes();
    }
}

void frmCombinations::mnuEditClear_Click() {
    if (StopFlag) ResetMovie();
}

// ---- View menu: canvas size ----

void frmCombinations::mnuSizeDim_Click(int Index) {
    // Asks a running movie to stop and handles the waiting events before anything is changed.
    StopFlag = true;
    DoEventsNow();
    const auto index = static_cast<std::size_t>(Index);
    // A fixed size that is already ticked needs no work. The typed size is asked for again each
    // time, since another number may be wanted.
    if (Index < 3 && mnuSizeDim[index]->isChecked()) return;
    // Before the size is asked for: a frame that cannot be drawn again keeps the canvas it has.
    if (redrawRefused()) return;
    int width = 0;
    if (Index < 3) {
        width = static_cast<int>(CanvasBorder) + CanvasSizes[index];
    } else {
        frmMovieSize& dialog = frmMovieSize::get();
        runModal(dialog);
        // Any result but 1 leaves canvas and ticks as they are. The dialog is only hidden, so its
        // text can still be read below.
        if (g().DialogResult != 1) return;
        const double pixels = Module1::leadingNumber(dialog.txtSize->text());
        // The border added here is taken off again by setCanvasWidth, so the typed number stands
        // for the canvas inside its border.
        width = static_cast<int>(pixelsToTwips(pixels) + CanvasBorder);
    }
    StopFlag = true;
    // The sizes exclude each other, so all ticks are cleared before the chosen one is set.
    for (QAction* item : mnuSizeDim)
        item->setChecked(false);
    mnuSizeDim[index]->setChecked(true);
    picCanvas->clearPicture();
    setCanvasWidth(width);
    picCanvas->Cls();
    if (bothSelected()) {
        // The window is laid over the resized pictures before the frame is drawn in them.
        scaleCanvas();
        MakeMovie(5, false);
    }
    if (mnuOptionsAxes->isChecked()) drawCanvasAxes();
}

// ---- Options: axes, designs, colours ----

void frmCombinations::mnuOptionsAxes_Click() {
    if (!bothSelected()) return;
    mnuOptionsAxes->setChecked(!mnuOptionsAxes->isChecked());
    // While a movie runs, only the tick changes here; Draw reads it at each frame.
    if (!StopFlag) return;
    const bool designs = mnuOptionsShowDesigns->isChecked();
    if (!mnuOptionsAxes->isChecked()) {
        // The canvas keeps its picture, which clearing brings back without the axes.
        picCanvas->Cls();
        picdesign->Cls();
        // The designs are drawn on the view, not held as its picture, so Cls has wiped them along
        // with the axes.
        if (designs) DrawFrameDesigns(FrameIfs);
    } else {
        drawCanvasAxes();
        if (designs) DrawFrameDesigns(FrameIfs);
        drawDesignAxes();
    }
}

void frmCombinations::mnuOptionsShowDesigns_Click() {
    mnuOptionsShowDesigns->setChecked(!mnuOptionsShowDesigns->isChecked());
    if (!mnuOptionsShowDesigns->isChecked()) {
        picdesign->hide();
        // With its view hidden the design can no longer be the active one, so zoom, shift and
        // restore go back to the canvas.
        DesignActive = false;
        for (QWidget* w :
             std::initializer_list<QWidget*>{picFractalActive, picDesignActive, picGreenBox, lblgreenbox})
            w->hide();
    } else {
        // picDesignActive is not among the widgets shown, because hiding the designs has made the
        // canvas the active view.
        for (QWidget* w :
             std::initializer_list<QWidget*>{picdesign, picFractalActive, picGreenBox, lblgreenbox})
            w->show();
        if (bothSelected()) {
            // The design view is fitted afresh each time it is shown, so an earlier zoom or shift
            // of it is not kept.
            SetDesignScale();
            DrawFrameDesigns(FrameIfs);
            if (mnuOptionsAxes->isChecked()) drawDesignAxes();
        }
    }
    layOut();
}

void frmCombinations::mnuOptionsBackColor_Click() {
    if (!StopFlag) return;
    ColorLong colour = 0;
    if (!Module3::ShowColor(picCanvas->BackColor(), colour, this)) return;
    // The old picture still has the old background. Draw renders the frame again on the new one
    // and makes it the canvas's picture.
    picCanvas->clearPicture();
    for (PictureBox* box : {picCanvas, picBuffer, picdesign})
        box->setBackColor(colour);
    Draw();
    if (!picdesign->isHidden()) DrawFrameDesigns(FrameIfs);
}

void frmCombinations::mnuOptionsAxesColor_Click() {
    if (!StopFlag) return;
    ColorLong colour = 0;
    if (!Module3::ShowColor(AxesColor, colour, this)) return;
    AxesColor = colour;
    if (mnuOptionsAxes->isChecked()) {
        // On the canvas the new lines run over the old ones, so no clearing is needed. The design
        // view is redrawn before its axes, since drawing the designs clears it.
        drawCanvasAxes();
        DrawFrameDesigns(FrameIfs);
        drawDesignAxes();
    }
}

// ---- zoom, shift and restore ----

// The canvas, or the design view while it is the active one, drawn again in its window.
void frmCombinations::redrawView() {
    // Callers have already changed the window and, for the canvas, made sure that the step count
    // is usable; here the window is put into effect and the view drawn.
    if (!DesignActive) {
        picCanvas->clearPicture();
        scaleCanvas();
        picCanvas->setFocus();
        txtFrame->clear();
        MakeMovie(5, false);
        if (mnuOptionsAxes->isChecked() && bothSelected()) drawCanvasAxes();
    } else {
        setScale(picdesign, DesignViewWindow);
        picdesign->setFocus();
        DrawFrameDesigns(FrameIfs);
        if (mnuOptionsAxes->isChecked()) drawDesignAxes();
    }
}

// Before the views are first fitted (and after the lists were refreshed) there is nothing to
// zoom, shift or restore.
bool frmCombinations::ZoomCanvas(int percent) {
    // The result is false only when the step count was refused. Having nothing to zoom counts as
    // done and gives true.
    if (!StopFlag || !mnuZoom->menuAction()->isEnabled()) return true;
    // The design view is drawn from the frame's IFS alone.
    if (!DesignActive && redrawRefused()) return false;
    // Changes the active view's window in place; the fitted copy is untouched, so Restore can
    // still return to it.
    movie::zoomWindow(DesignActive ? DesignViewWindow : CanvasWindow, percent);
    redrawView();
    return true;
}

bool frmCombinations::ShiftCanvas(int keyCode) {
    if (!StopFlag || !mnuShift->menuAction()->isEnabled()) return true;
    if (!DesignActive && redrawRefused()) return false;
    movie::shiftWindow(DesignActive ? DesignViewWindow : CanvasWindow, keyCode);
    redrawView();
    return true;
}

void frmCombinations::mnuViewZoom_Click(int Index) {
    // Item 0 gives 5 and item 1 gives -5 percent.
    ZoomCanvas(5 - 10 * Index);
}

void frmCombinations::mnuShiftDir_Click(int Index) {
    // The order follows the menu's items: 0 is left, 1 right, 2 down and 3 up. Menu and keys thus
    // share ShiftCanvas.
    static constexpr int keys[] = {vbKeyLeft, vbKeyRight, vbKeyDown, vbKeyUp};
    ShiftCanvas(keys[Index]);
}

void frmCombinations::mnuViewRestore_Click() {
    if (!StopFlag || !mnuViewRestore->isEnabled()) return;
    if (!DesignActive) {
        // The windows are compared first, so a view that is already as fitted is not drawn again
        // and brings no message about the step count.
        if (movie::windowDifference(CanvasWindow, FittedCanvasWindow) == 0 || redrawRefused()) return;
        CanvasWindow = FittedCanvasWindow;
        scaleCanvas();
        setViewMenus(true);
        MakeMovie(5, false);
    } else {
        if (movie::windowDifference(DesignViewWindow, FittedDesignViewWindow) == 0) return;
        DesignViewWindow = FittedDesignViewWindow;
        setScale(picdesign, DesignViewWindow);
        DrawFrameDesigns(FrameIfs);
        if (mnuOptionsAxes->isChecked()) drawDesignAxes();
    }
}
