// Scale to fit and the Draw menu's fit, freeze, zoom, restore and shift commands.
#include "shell/MDIForm1.h"

#include "common/Module1.h"
#include "engine/EngineNeighbours.h"
#include "engine/ScaleToFit.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Keys.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>

namespace {

// Fixed notation with three decimals, so 1.23456 becomes "1.235"; only the displayed text is
// rounded, the bounds in the globals keep full precision.
QString format000(double value) {
    return QString::number(value, 'f', 3);
}

constexpr const char* CrLf = "\r\n";

// Shared by both overflow exits of setscale: the measurement itself running over, and a fitted box
// that fitsWindow rejects.
void overflowMessage() {
    platform::MsgBox(QStringLiteral("Overflow error.") + QLatin1String(CrLf) + QStringLiteral("IFS may be expanding."),
                     platform::vbExclamation, QStringLiteral("Error"));
}

} // namespace

// Measures the attractor of the current table, then derives the window from it. A failed
// measurement returns before any stored bound changes. With RescaleWindows false, only the globals
// and the table's text boxes are updated and nothing is redrawn.
void MDIForm1::setscale(bool RescaleWindows) {
    Globals& s = globals;
    frmfunctions& table = frmfunctions::get();
    s.GameRandomSource.seedFromClock();

    const engine::AttractorMeasure m =
        engine::measureAttractor(s.CurrentIfs, engine::nb::tableMapCount(), s.GameRandomSource);
    // Shown ahead of the switch because the failure cases return; a sum that was rejected can
    // still be read in the table.
    if (m.sumKnown) table.lblProbSum->setText(format000(m.probabilitySum));
    switch (m.status) {
    case engine::AttractorMeasure::ProbabilitiesAboveOne:
        platform::MsgBox(QStringLiteral("Probabilities do not add to 1"), platform::vbExclamation,
                         QStringLiteral("Error"));
        return;
    case engine::AttractorMeasure::Overflow:
        overflowMessage();
        return;
    case engine::AttractorMeasure::Failed:
        platform::MsgBox(QStringLiteral("Problem encountered while computing scale.") + QLatin1String(CrLf) +
                             QStringLiteral("Check probabilities or set the scale manually."),
                         platform::vbExclamation, QStringLiteral("Error"));
        return;
    case engine::AttractorMeasure::Measured:
        break;
    }
    // The attractor's own box is stored even while the scale is frozen; the freeze holds back only
    // the window bounds below.
    s.AttractorYMax = m.box.ymax;
    s.AttractorYMin = m.box.ymin;
    s.AttractorXMax = m.box.xmax;
    s.AttractorXMin = m.box.xmin;
    if (mnuDrawFreezeScale->isChecked()) return;

    const engine::WorldBox b = engine::fittedBounds(m.box);
    // Tested before the first window bound is written, so a rejected fit leaves the previous
    // window whole.
    if (!engine::fitsWindow(b)) {
        overflowMessage();
        return;
    }
    s.FractalXMax = b.xmax;
    s.FractalXMin = b.xmin;
    s.FractalYMax = b.ymax;
    s.FractalYMin = b.ymin;
    // The boxes run top, bottom, left, right: index 0 is YMax, 1 is YMin, 2 is XMin and 3 is XMax.
    table.txtWin[2]->setText(format000(s.FractalXMin));
    table.txtWin[3]->setText(format000(s.FractalXMax));
    table.txtWin[1]->setText(format000(s.FractalYMin));
    table.txtWin[0]->setText(format000(s.FractalYMax));
    if (!RescaleWindows) return;

    frmFractal& fr = frmFractal::get();
    bool margin = false;
    fr.ScalefrmFractalWindows(s.FractalXMin, s.FractalXMax, s.FractalYMin, s.FractalYMax, margin);
    // The corners go in as left, top, right, bottom, unlike the min/max pairs of the call above.
    engine::nb::scalePreview(s.FractalXMin, s.FractalYMax, s.FractalXMax, s.FractalYMin);
    // The argument is true only when a picture has been placed and picPaste is no longer showing.
    ClearImage(fr.HasPlacedPicture && !fr.picPaste->isVisible());
    s.ViewZoomed = false;
    engine::nb::redrawPreviewIfShown();
}

void MDIForm1::mnuCalcScale_Click() {
    Globals& s = globals;
    if (s.IsDrawing) return;
    s.PointsPlotted = false;
    if (!engine::nb::deterministicChecked()) {
        setscale(true);
        return;
    }
    frmFractal& fr = frmFractal::get();
    fr.picfractal->clearPicture();
    fr.picfractal->Cls();
    // Back to level 0, since mnuZoom_Click refuses to zoom in deterministic mode while the level
    // is above 0.
    s.IterationLevel = 0;
    mnuZoom->setEnabled(true);
    mnuDrawZoom->setEnabled(true);
    if (fr.picCount) {
        fr.picCount->Cls();
        fr.picCount->Print(Module1::numberText(0));
    }
    setscale(true);
    // Has to follow setscale, which may have changed the bounds and cleared the image.
    engine::nb::DrawDetWindowFigure(engine::nb::InitialFigure(), false, true);
    // setscale returns no result, so after a failed measurement these copy the bounds still in
    // force.
    s.FittedXMin = s.FractalXMin;
    s.FittedXMax = s.FractalXMax;
    s.FittedYMin = s.FractalYMin;
    s.FittedYMax = s.FractalYMax;
    engine::nb::redrawPreviewIfShown();
    fr.FractalGridAxesFP();
}

// Switches the scale-changing commands off while frozen and on again afterwards. setscale tests
// the same menu item itself, so calling it directly respects the freeze too.
void MDIForm1::mnuDrawFreezeScale_Click() {
    // The item is checkable, so the click has toggled it already.
    const bool frozen = mnuDrawFreezeScale->isChecked();
    m_scaleItems->setEnabled(!frozen);
    mnuCalcScale->setEnabled(!frozen);
    engine::nb::setItemEnabled(mnuDrawScaleDesign, !frozen);
    mnuDrawShift->setEnabled(!frozen);
    mnuDrawZoom->setEnabled(!frozen);
    mnuZoom->setEnabled(!frozen);
    mnuDrawRestore->setEnabled(!frozen);
}

void MDIForm1::tellScaleFrozen() {
    platform::MsgBox(QStringLiteral("Scale is frozen"), platform::vbExclamation,
                     QStringLiteral("Not permitted"));
}

// Zooms in on a selection if there is one, otherwise calls ZoomOut with -5.
void MDIForm1::mnuZoom_Click() {
    Globals& s = globals;
    if (engine::nb::deterministicChecked() && s.IterationLevel > 0) return;
    frmFractal& fr = frmFractal::get();
    if (s.HasSelection)
        fr.ZoomIn();
    else
        fr.ZoomOut(-5, true);
}

// Turns the menu index into the argument for ZoomOut: index 2 gives 25, and index 6 gives -1, the
// same value mnuDrawRestore_Click passes. Index 5 and other unlisted values do nothing.
void MDIForm1::mnuDrawZoomOut_Click(int Index) {
    if (globals.IsDrawing && engine::nb::deterministicChecked()) return;
    int percent;
    switch (Index) {
    case 1:
        percent = 5;
        break;
    case 2:
        percent = 25;
        break;
    case 3:
        percent = 50;
        break;
    case 4:
        percent = 100;
        break;
    case 6:
        percent = -1;
        break;
    default:
        return;
    }
    frmFractal::get().ZoomOut(percent, true);
}

void MDIForm1::mnuDrawRestore_Click() {
    frmFractal::get().ZoomOut(-1, true);
}

// Shifts the window by handing on an arrow key code, chosen by position in the table: index 2, for
// example, gives vbKeyDown. The table order must match the menu indexes.
void MDIForm1::mnuDrawShiftDir_Click(int Index) {
    static constexpr int codes[] = {platform::vbKeyLeft, platform::vbKeyRight, platform::vbKeyDown,
                                    platform::vbKeyUp};
    // Keeps the index inside the four-entry table.
    if (Index < 0 || Index > 3) return;
    std::int16_t code = static_cast<std::int16_t>(codes[Index]);
    engine::nb::shiftDrawWin(code);
}
