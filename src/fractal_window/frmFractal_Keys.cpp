// The fractal window's key commands. The window sees every key before its controls.
#include "engine/frmHowMany.h"
#include "fractal_window/FractalLinks.h"
#include "fractal_window/frmFractal.h"
#include "design_window/FloatingPicture.h"
#include "design_window/frmGridSize.h"
#include "fractal_window/frmTracePoint.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Keys.h"
#include "platform/ScrollBar.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QKeyEvent>

using namespace platform;

namespace {

// Shift states are compared with ==, so a chord needs exactly these modifiers: Ctrl+Alt+Shift+G
// does not match CtrlAlt.
constexpr int ShiftCtrl = vbShiftMask | vbCtrlMask;
constexpr int CtrlAlt = vbCtrlMask | vbAltMask;

// Commands that would change the picture or its scale are held back while this is true, so a
// deterministic figure is not altered halfway through.
bool deterministicAndDrawing() {
    return fractal_links::deterministicChecked() && g().IsDrawing;
}

// Accepts the keypad keys and those of the main keyboard alike.
bool isGridStepKey(int code) {
    return code == vbKeyAdd || code == vbKeyOemPlus || code == vbKeySubtract || code == vbKeyOemMinus;
}

} // namespace

// Turns a Qt key event into Form_KeyDown or Form_KeyUp. A key without a code returns false and
// goes on to the control that has the focus. Other presses return true even when no command
// matches, so the controls do not act on them as well.
bool frmFractal::handleKeyEvent(QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress) {
        int code = keyCodeOf(*key);
        if (code == 0) return false;
        // Lifts the lock when a new press begins, so a key still works if the release of the one
        // before it never arrived.
        if (pressedAnew(*key)) KeyHeld = false;
        int shift = shiftOf(*key);
        Form_KeyDown(code, shift);
        return true;
    }
    // A held key gives one release.
    if (repeatedRelease(*key)) return true;
    int code = keyCodeOf(*key);
    int shift = shiftOf(*key);
    Form_KeyUp(code, shift);
    return code != 0;
}

// Picks the command by the first branch that matches, so the order counts: fixed commands come
// before the trace and map-number keys, which take what is left. Commands that set KeyHeld act
// once per press, as the repeats of a held key return at the top until Form_KeyUp clears it.
void frmFractal::Form_KeyDown(int& KeyCode, int& Shift) {
    Globals& G = g();
    if (Shift == ShiftCtrl) G.ShiftCtrlHeld = true;
    // A pending two-digit map number gets through, because its second digit arrives while the
    // first key may still count as held.
    if (KeyHeld && !MapKeys.TwoDigitPending) return;

    if (KeyCode == 'Q') {
        G.IsDrawing = false;
        G.StopIterating = true;
    } else if (KeyCode == 'D' && Shift == CtrlAlt) {
        // Draw This Many again, with the same choice and without its dialog; levels are drawn
        // one after another, never one inside another.
        if (G.LevelRunning) {
        } else if (fractal_links::complexBaseDrawing()) {
            G.FractalCaption = QStringLiteral("Fractal");
            fractal_links::playGame(0, G.PointsToDraw);
        } else if (!G.RandomAlgorithm) {
            // The count chosen last in the dialog is read once. StopIterating, which Q sets, is
            // tested after each level: with 5 levels, a stop during level 2 leaves 3 to 5 undone.
            const int levels = frmHowMany::get().Iterations;
            for (int i = 1; i <= levels; ++i) {
                fractal_links::iterate(-1);
                DoEventsNow();
                if (G.StopIterating) break;
            }
        } else {
            G.FractalCaption = QStringLiteral("Fractal (Random)");
            fractal_links::playGame(0, G.PointsToDraw);
        }
    } else if (KeyCode == vbKeyPageUp) {
        KeyHeld = true;
        if (G.HasSelection)
            ZoomIn();
        else
            ZoomOut(-5, true);
    } else if (KeyCode == vbKeyPageDown) {
        KeyHeld = true;
        ZoomOut(5, true);
    } else if (KeyCode == vbKeyHome) {
        KeyHeld = true;
        ZoomOut(-1, true);
    } else if (KeyCode >= vbKeyLeft && KeyCode <= vbKeyDown) {
        // KeyHeld is not set here, so holding an arrow keeps shifting the view. The range test
        // relies on the four arrow codes, 37 to 40, being consecutive, and ShiftDrawWin takes the
        // code itself as the direction.
        if (!deterministicAndDrawing()) {
            std::int16_t direction = static_cast<std::int16_t>(KeyCode);
            ShiftDrawWin(direction);
        }
        // The view may have shifted under the floating picture, so its corners are written again.
        if (picPaste->isVisible()) showPasteCorners();
    } else if (KeyCode == vbKeyDelete) {
        KeyHeld = true;
        if (!deterministicAndDrawing()) {
            // Ctrl+Delete keeps a placed picture as a movable pasted picture (random mode).
            const bool keep = Shift == vbCtrlMask && HasPlacedPicture && !picPaste->isVisible() &&
                              fractal_links::randomChecked();
            fractal_links::clearImage(keep);
            G.IsDrawing = false;
            G.PointsPlotted = false;
        }
    } else if (KeyCode == 'A' && Shift == vbCtrlMask) {
        KeyHeld = true;
        fractal_links::fractalAxes();
    } else if (KeyCode == 'A' && Shift == CtrlAlt) {
        chooseAxisThickness();
    } else if (KeyCode == 'F' && Shift == vbCtrlMask) {
        KeyHeld = true;
        fractal_links::fractalFixedPoints();
    } else if (KeyCode == 'G' && Shift == vbCtrlMask) {
        KeyHeld = true;
        if (QAction* grid = main_window().mnudrawFractalGrid) grid->setChecked(!grid->isChecked());
        fractal_links::fractalGrid();
    } else if (KeyCode == 'G' && Shift == CtrlAlt) {
        if (!deterministicAndDrawing()) {
            frmGridSize& dialog = frmGridSize::get();
            runModal(dialog);
            if (G.DialogResult == 1) {
                fractal_links::setChecked(&MDIForm1::mnudrawFractalGrid, true);
                GridStepX = dialog.GridX;
                // With different sizes off, GridY is ignored: 0.5 and 0.2 give a step of 0.5 both
                // ways.
                GridStepY = dialog.differentSizes() ? dialog.GridY : GridStepX;
                restoreBacking();
                fractal_links::fractalGrid();
                fractal_links::fractalGrid();
            }
        }
    } else if (isGridStepKey(KeyCode) && fractal_links::isChecked(&MDIForm1::mnudrawFractalGrid)) {
        KeyHeld = true;
        // The keys get here only while the grid is checked; otherwise they fall through to the
        // trace and map-number branches. Plus passes true and minus false. The backing copy is
        // then painted first, to remove the lines of the old spacing.
        interaction::nextGridStep(KeyCode == vbKeyAdd || KeyCode == vbKeyOemPlus, GridStepX, GridStepY);
        restoreBacking();
        fractal_links::fractalGrid();
    } else if (KeyCode == 'P' && Shift == CtrlAlt && G.TraceOn) {
        frmTracePoint& dialog = frmTracePoint::get();
        runModal(dialog);
        if (G.DialogResult == 1) {
            float x = dialog.PointX, y = dialog.PointY;
            SetTracePoint(x, y);
        }
    } else if (KeyCode != vbKeyEscape) {
        // Trace keys need the mode on, a point set and no drawing under way. If one is lacking,
        // the key serves the floating picture or a map number instead.
        const bool traceReady = G.TraceOn && G.TracePointSet && !G.IsDrawing;
        if (!traceReady) {
            if (KeyCode == 'P' && Shift == CtrlAlt && picPaste->isVisible()) {
                picPasteSetPosition(*this, 0);
            } else if (KeyCode == 'R' && Shift == CtrlAlt && picPaste->isVisible()) {
                PicPasteGrabHandles();
            } else if (fractal_links::deterministicChecked() && !G.IsDrawing) {
                // A modifier alone starts a chord (Ctrl+Alt+P places the picture): it stays afloat.
                if (KeyCode != vbKeyShift && KeyCode != vbKeyControl && KeyCode != vbKeyMenu)
                    PlaceFractalSelection();
                // A floating picture has been placed by now, so the map is applied to a drawing
                // that already contains it.
                IterateMapKey(KeyCode, Shift);
            }
        } else if (KeyCode == vbKeySpace) {
            TraceStep(-1);
        } else {
            HandleTrace(KeyCode, Shift);
        }
    } else if (picPaste->isVisible()) {
        // The first Esc fixes the floating picture in the drawing. A later Esc can reach the next
        // branch and lift it again, at level 0 with one of the two figures tested there.
        PlaceFractalSelection();
    } else if (fractal_links::deterministicChecked() && G.IterationLevel == 0 &&
               (G.InitialFigure == 7 || G.InitialFigure == 8) && HasPlacedPicture) {
        pickUpPlacedPicture();
    }
}

// The release of whichever key comes first clears both flags, not just that of the key that set
// them.
void frmFractal::Form_KeyUp(int&, int&) {
    KeyHeld = false;
    g().ShiftCtrlHeld = false;
}

void frmFractal::restoreBacking() {
    const Globals& G = g();
    PictureBox& pic = *picfractal;
    // World y grows upward, so the image's top left corner is at the smallest x and the largest y.
    pic.PaintPicture(picImage2->Image(), G.FractalXMin, G.FractalYMax);
    // The AND leaves the drawing unchanged where the trace layer is white, so its dots are added
    // without covering the rest.
    if (G.TraceOn)
        pic.PaintPicture(picMask->Image(), G.FractalXMin, G.FractalYMax, -1, -1, QRect(), vbSrcAnd);
}

void frmFractal::pickUpPlacedPicture() {
    // The placed picture is part of these three images, so they are emptied first; otherwise a
    // copy would stay behind when the floating one is moved.
    for (PictureBox* box : {picfractal, picImageShift, picImage2}) {
        box->clearPicture();
        box->Cls();
    }
    PictureBox& pic = *picfractal;
    // The place is stored in twips and converted with the current scale.
    const double left = pic.ScaleX(g().PicPasteXTwips, vbTwips, vbUser);
    const double top = pic.ScaleY(g().PicPasteYTwips, vbTwips, vbUser);
    movePaste(left, top);
    picPaste->show();
    picPaste->raise();
    // Gives the floating picture the drawing's own coordinates: with left at -2 and a width of 1,
    // its x runs from -2 to -1.
    picPaste->Scale(left, top, left + picPaste->ScaleWidth(), top + picPaste->ScaleHeight());
    // One pixel expressed in world units; the absolute value guards against a scale that runs
    // backward.
    floating::drawInnerFrame(*picPaste, std::abs(pic.ScaleX(1, vbPixels, vbUser)));
    // Clearing also removed grid, axes and fixed points, so they are drawn again.
    FractalGridAxesFP();
    PicPasteFinished = false;
    showPasteCorners();
}
