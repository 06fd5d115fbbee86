// Drawing a new initial polygon with the mouse: the rubber band, the vertex clicks (Shift snaps to
// the grid), closing a piece, the D and L keys, and the end of the drawing.
#include "design_window/frmDesign.h"

#include "design_window/DesignEdit.h"
#include "platform/Keys.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QToolButton>

#include <algorithm>

using namespace platform;

namespace {
// The record is filled from index 1, because the count is raised before each write, so MaxEntries
// is also the highest index used. Closing vertices and lift markers take entries just as clicked
// vertices do.
constexpr int MaxEntries = PolygonRecord::MaxEntries;
}

// A line on the view and on its work copy in the drawing mode both are in.
void frmDesign::bandLine(double x1, double y1, double x2, double y2) {
    picdesign->Line(x1, y1, x2, y2);
    picImage->Line(x1, y1, x2, y2);
}

// Drawing the band a second time in invert mode takes it away.
void frmDesign::eraseRubberBand() {
    if (!m_bandDrawn) return;
    // Mode and width must match those the band was drawn with, or the second pass would leave
    // traces. Both boxes stay in invert mode afterwards, so callers that draw solid edges set
    // vbCopyPen again.
    for (PictureBox* box : {picdesign, picImage}) {
        box->setDrawMode(vbInvert);
        box->setDrawWidth(ExtraLineWidth + 1);
    }
    bandLine(RubberBandStartX, RubberBandStartY, RubberBandEndX, RubberBandEndY);
    for (PictureBox* box : {picdesign, picImage})
        box->setDrawWidth(1);
    m_bandDrawn = false;
}

void frmDesign::rubberBand(double X, double Y) {
    if (!PolyDrawing || !RubberBandOn) return;
    // Five pixels converted to world units, so the catch radius looks the same at any zoom. With
    // 100 pixels per unit r5 is 0.05, and an offset of 0.03 by 0.03 gives 0.0018 < 0.0025, which
    // counts as near.
    const double r5 = picdesign->ScaleX(5, vbPixels, vbUser);
    const double dx = X - PieceStartX, dy = Y - PieceStartY;
    const bool nearStart = dx * dx + dy * dy < r5 * r5;
    setMousePointer(nearStart && PolyPieceCount >= 2 ? 2 : 1);
    // The old band has to go before the end point changes, since erasing redraws it from the
    // stored ends.
    eraseRubberBand();
    for (PictureBox* box : {picdesign, picImage}) {
        box->setDrawMode(vbInvert);
        box->setDrawWidth(ExtraLineWidth + 1);
    }
    RubberBandEndX = static_cast<float>(X);
    RubberBandEndY = static_cast<float>(Y);
    bandLine(RubberBandStartX, RubberBandStartY, X, Y);
    m_bandDrawn = true;
    for (PictureBox* box : {picdesign, picImage})
        box->setDrawWidth(1);
}

void frmDesign::vertexClick(int Shift, double X, double Y) {
    const Globals& s = g();
    PolyClicked = true;
    const double r5 = picdesign->ScaleX(5, vbPixels, vbUser);
    const double dx = X - PieceStartX, dy = Y - PieceStartY;
    // Tested on the raw mouse position, before any snapping, so a Shift click close to the start
    // closes the piece too.
    if (dx * dx + dy * dy < r5 * r5) {
        ClosePolygonPiece();
        return;
    }
    // The polygon record holds 110 entries; further clicks are refused.
    if (PolyVertexCount >= MaxEntries) return;
    // Shift must be the only modifier held; Shift together with Ctrl places the vertex unsnapped.
    const bool snapped = Shift == vbShiftMask;
    const float sx = static_cast<float>(design::snap(X, GridStepX));
    const float sy = static_cast<float>(design::snap(Y, GridStepY));
    const float vx = snapped ? sx : static_cast<float>(X);
    const float vy = snapped ? sy : static_cast<float>(Y);
    RubberBandOn = true;
    if (PolyNewPiece) {
        PieceStartX = vx;
        PieceStartY = vy;
        RubberBandStartX = vx;
        RubberBandStartY = vy;
        PolyNewPiece = false;
    }
    ++PolyVertexCount;
    ++PolyPieceCount;
    PolygonRecord& drawn = g().DrawnPolygon;
    drawn.x[PolyVertexCount] = vx;
    drawn.y[PolyVertexCount] = vy;
    // This must come before the solid edge is drawn and before the band's ends move: it needs the
    // old ends, and inverting over a finished edge would damage it.
    eraseRubberBand();
    for (PictureBox* box : {picdesign, picImage}) {
        box->setDrawWidth(ExtraLineWidth + 1);
        box->setDrawMode(vbCopyPen);
    }
    // Every vertex after a piece's first draws the edge from the one before.
    if (PolyPieceCount > 1) bandLine(RubberBandStartX, RubberBandStartY, vx, vy);
    for (PictureBox* box : {picdesign, picImage})
        box->setDrawWidth(1);
    // Both ends collapse onto the new vertex, and the next mouse move stretches the band from
    // there.
    RubberBandStartX = RubberBandEndX = vx;
    RubberBandStartY = RubberBandEndY = vy;

    // The new edge may have crossed the axes, so they are painted again on top, on the view only
    // and not on the work copy.
    if (MDIForm1::instance().mnuDesignAxes->isChecked()) {
        picdesign->setDrawMode(vbCopyPen);
        picdesign->setDrawWidth(1);
        picdesign->Line(s.DesignXMin, 0, s.DesignXMax, 0, s.DesignAxesColor);
        picdesign->Line(0, s.DesignYMin, 0, s.DesignYMax, s.DesignAxesColor);
        MDIForm1::instance().DesignAxesTick();
        picdesign->setDrawWidth(ExtraLineWidth + 1);
    }
    for (PictureBox* box : {picdesign, picImage})
        box->setDrawMode(vbInvert);
    PolyFinished = false;
}

void frmDesign::picdesign_DblClick() {
    // After L the band is off until the next vertex is set, so there is nothing to finish from
    // here in between.
    if (RubberBandOn) FinishPolygon();
}

void frmDesign::picdesign_LostFocus() {
    // Losing the focus ends the drawing as a double click does, except while the floating picture
    // is showing.
    if (PolyDrawing && !PolyFinished && !picPaste->isVisible()) FinishPolygon();
}

// Closing stores the piece's start once more as an ordinary vertex: a triangle fills entries 1 to
// 4, with entry 4 equal to entry 1. The exact start is used instead of the click, so no gap
// remains. With a full record only the band is removed.
void frmDesign::ClosePolygonPiece() {
    eraseRubberBand();
    if (PolyVertexCount >= MaxEntries) return;
    for (PictureBox* box : {picdesign, picImage}) {
        box->setDrawMode(vbCopyPen);
        box->setDrawWidth(ExtraLineWidth + 1);
    }
    bandLine(RubberBandStartX, RubberBandStartY, PieceStartX, PieceStartY);
    for (PictureBox* box : {picdesign, picImage}) {
        box->setDrawMode(vbInvert);
        box->setDrawWidth(1);
    }
    ++PolyVertexCount;
    PolygonRecord& drawn = g().DrawnPolygon;
    drawn.x[PolyVertexCount] = PieceStartX;
    drawn.y[PolyVertexCount] = PieceStartY;
    RubberBandStartX = RubberBandEndX = PieceStartX;
    RubberBandStartY = RubberBandEndY = PieceStartY;
    setMousePointer(2);
}

// D deletes the last vertex, L lifts the pen.
void frmDesign::polygonKey(int KeyCode) {
    PolygonRecord& drawn = g().DrawnPolygon;
    if (KeyCode == vbKeyA + 11) { // L
        // Key repeat would otherwise add one marker after another while L is held.
        if (KeyHeld) return;
        KeyHeld = true;
        eraseRubberBand();
        if (PolyVertexCount >= MaxEntries) return;
        ++PolyVertexCount;
        // The marker occupies an entry of its own between two pieces; readers recognise it by its
        // x value.
        drawn.x[PolyVertexCount] = PolygonRecord::LiftMarker;
        drawn.y[PolyVertexCount] = PolygonRecord::LiftMarker;
        PolyNewPiece = true;
        RubberBandOn = false;
        PolyPieceCount = 0;
        // Kept so that D can step back over the marker and still know where the earlier piece
        // closes.
        PrevPieceStartX = PieceStartX;
        PrevPieceStartY = PieceStartY;
        return;
    }
    if (KeyCode != vbKeyA + 3) return; // D
    // One deletion per key press, and the first vertex always stays.
    if (DeleteKeyHeld || PolyVertexCount <= 1) return;
    DeleteKeyHeld = true;
    --PolyVertexCount;
    if (PolygonRecord::isLift(drawn.x[PolyVertexCount])) {
        // Back into the previous piece.
        PolyNewPiece = false;
        // The marker goes together with the vertex behind it. With a closed triangle in 1 to 4, a
        // marker in 5 and a new vertex in 6, D takes the count from 6 to 5 and then to 4.
        --PolyVertexCount;
        PieceStartX = PrevPieceStartX;
        PieceStartY = PrevPieceStartY;
    }
    redrawDrawnPolygon();
}

void frmDesign::redrawDrawnPolygon() {
    const Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    // Cls wipes the band as well; were the flag still set, the next erase would draw a stray line
    // instead of removing one.
    m_bandDrawn = false;
    for (PictureBox* box : {picdesign, picImage}) {
        box->Cls();
        box->setDrawWidth(1);
        box->setDrawMode(vbCopyPen);
    }
    if (!m.mnuDesignGrid->isChecked()) {
        if (m.mnuDesignAxes->isChecked()) {
            picdesign->Line(s.DesignXMin, 0, s.DesignXMax, 0, s.DesignAxesColor);
            picdesign->Line(0, s.DesignYMin, 0, s.DesignYMax, s.DesignAxesColor);
            m.DesignAxesTick();
        }
        picTrans->Cls();
    } else {
        drawDesignGrid(true);
        picTrans->Cls();
        picTrans->Print(design::printForm(GridStepX));
    }
    if (m.mnuDesignFP->isChecked()) DrawDesignFPs();
    const PolygonRecord& drawn = s.DrawnPolygon;
    for (PictureBox* box : {picdesign, picImage}) {
        box->setDrawWidth(ExtraLineWidth + 1);
        box->setDrawMode(vbCopyPen);
        // PSet sets the point from which LineTo continues. For A, B, marker, C, D it draws A to B,
        // jumps to C and draws C to D. A marker in the last entry has no vertex to jump to.
        box->PSet(drawn.x[1], drawn.y[1]);
        for (int k = 2; k <= PolyVertexCount; ++k) {
            if (PolygonRecord::isLift(drawn.x[k])) {
                if (k + 1 <= PolyVertexCount) {
                    ++k;
                    box->PSet(drawn.x[k], drawn.y[k]);
                }
                continue;
            }
            box->LineTo(drawn.x[k], drawn.y[k]);
        }
        box->setDrawMode(vbInvert);
    }
    RubberBandStartX = drawn.x[PolyVertexCount];
    RubberBandStartY = drawn.y[PolyVertexCount];
    // Drawn in invert mode at the full width, before the width is reset, so that the next
    // eraseRubberBand cancels it exactly.
    bandLine(RubberBandStartX, RubberBandStartY, RubberBandEndX, RubberBandEndY);
    m_bandDrawn = true;
    for (PictureBox* box : {picdesign, picImage})
        box->setDrawWidth(1);
}

void frmDesign::FinishPolygon() {
    Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    RubberBandOn = false;
    // Erasing switches both boxes to invert mode, so the saved modes can only be restored after
    // it.
    eraseRubberBand();
    picdesign->setDrawMode(SavedDrawMode);
    picImage->setDrawMode(SavedDrawMode);
    PolyFinished = true;
    PolyClicked = false;
    PolyDrawing = false;
    PolyKeyHint.clear();
    int n = PolyVertexCount;
    // A single vertex is no polygon, and the current initial polygon then stays as it was.
    if (n > 1) {
        // A pen lifted without a further vertex leaves a marker at the end, which is dropped: six
        // entries ending in a marker give a count of 5. The count is set before the whole record
        // is copied to InitialPolygon.
        if (PolygonRecord::isLift(s.DrawnPolygon.x[n])) --n;
        s.DrawnPolygon.count = static_cast<std::int16_t>(n);
        m.mnupoly[13]->setEnabled(true);
        m.setCheckedPolygonItem(13);
        m.mnuDesignPoly->setChecked(true);
        s.InitialPolygon = s.DrawnPolygon;
    }
    setMousePointer(2);
    picTrans->setCursor(Qt::WhatsThisCursor);
    m.mnuFileSavePolygon->setEnabled(true);
    m.ToggleDesignMenus(true);
    RestoreToolbarStatus();
    DrawDesign(false);
    PolyVertexCount = 0;
}

// Unlike FinishPolygon, this leaves InitialPolygon alone and does not redraw the design.
void frmDesign::AbandonPolygon() {
    RubberBandOn = false;
    eraseRubberBand();
    picdesign->setDrawMode(SavedDrawMode);
    picImage->setDrawMode(SavedDrawMode);
    picTrans->setCursor(Qt::WhatsThisCursor);
    MDIForm1::instance().ToggleDesignMenus(true);
    RestoreToolbarStatus();
    PolyVertexCount = 0;
}

// Call it once per drawing, paired with RestoreToolbarStatus: a second call would save the
// disabled states over the real ones.
void frmDesign::SaveToolbarStatus() {
    for (int i = 1; i <= 15; ++i) {
        ToolbarButtonEnabled[i] = Toolbar1Buttons[i]->isEnabled();
        // Only the view aids (axes, fixed points, grid) work while a polygon is drawn.
        Toolbar1Buttons[i]->setEnabled(i >= 9 && i <= 11);
    }
}

void frmDesign::RestoreToolbarStatus() {
    for (int i = 1; i <= 15; ++i)
        Toolbar1Buttons[i]->setEnabled(ToolbarButtonEnabled[i]);
}
