/*
 * Passes the function table's requests on to the design, scale, fractal and evaluate windows, to
 * the main form's menus and to the shared globals. Window instances are fetched anew in each call
 * and nothing is kept here, so the state lives with its owner. Some functions hand out references
 * straight into the globals, and writing through them changes what other windows read. The longer
 * functions add rules of their own, such as which buttons a lone map leaves enabled, or the order
 * in which the fractal window is reset after its bounds change.
 */
#include "function_table/Neighbours.h"

#include "common/frmEvaluate.h"
#include "common/Module1.h"
#include "design_ops/frmScaleCG.h"
#include "design_window/frmDesign.h"
#include "designers/lattice/frmComplex.h"
#include "fractal_window/FractalLinks.h"
#include "fractal_window/frmFractal.h"
#include "function_table/Conversions.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QComboBox>
#include <QToolButton>

#include <algorithm>

namespace ftable::nb {

void DrawDesign(bool preview) {
    frmDesign::get().DrawDesign(preview);
}
void DrawCGDesign(int map, bool preview) {
    frmDesign::get().DrawCGDesign(map, preview);
}
void DrawSelectedIFS(int map, bool preview) {
    frmDesign::get().DrawSelectedIFS(map, preview);
}
void DrawSelectedCGFixedPoint(int map) {
    frmDesign::get().DrawSelectedCGFixedPoint(map);
}
void DrawIFS(int map, int width) {
    frmDesign::get().DrawIFS(map, width);
}
void DrawBoundingBox(int map, int width) {
    frmDesign::get().DrawBoundingBox(map, width);
}
void AdjustDesignMenu(bool selected) {
    frmDesign::get().AdjustDesignMenu(selected);
}
void SaveOriginalIFS() {
    frmDesign::get().SaveOriginalIFS();
}
void ScaleDesignWindows() {
    frmDesign::get().ScaleDesignWindows();
}
// Raises the window only if it is already on screen; a hidden design window stays hidden.
void ActivateDesignWindow() {
    frmDesign& d = frmDesign::get();
    if (d.Visible()) d.Show();
}
bool DesignPreviewChecked() {
    QAction* preview = MDIForm1::instance().mnuDesignPreview;
    return preview && preview->isChecked();
}
void DrawPreview() {
    frmDesign::get().Draw();
}
void ClearDesignTrans() {
    frmDesign::get().picTrans->Cls();
}
// Exactly one of the two pictures is left visible. The whole caption is replaced too, so a text
// given through SetDesignCaption must be set after this call.
void SetIFSView(bool ifsView) {
    frmDesign& d = frmDesign::get();
    d.picdesign->setVisible(ifsView);
    d.picCGDesign->setVisible(!ifsView);
    d.setCaption(ifsView ? QStringLiteral("Design (IFS)") : QStringLiteral("Design (Chaos Game)"));
}
void SetDesignCaption(const QString& caption) {
    frmDesign::get().setCaption(caption);
}

// The reference aliases the global itself: an assignment through it also changes the map that
// frmSwap highlights when it redraws the design.
std::int16_t& SelectedMap() {
    return g().SelectedMap;
}
bool& IsMapSelected() {
    return g().IsMapSelected;
}
bool& IsCGMoveSelected() {
    return g().IsCGMoveSelected;
}
std::int16_t& UndoCellColumn() {
    return g().UndoCellColumn;
}
QString& UndoCellText() {
    return g().UndoCellText;
}

void ResetUndoMenu() {
    MDIForm1::instance().ResetUndoMenu();
}

void OfferUndoTextEntry() {
    MDIForm1::instance().RegisterUndo(QStringLiteral("&Undo Text Entry"), MDIForm1::UndoKind::CountedEdit);
}

void NewDesignPoly() {
    MDIForm1::instance().NewDesignPoly(true);
}

void newCGFixedPoint() {
    MDIForm1::instance().newCGFixedPoint(true, 0, 0);
}

void BoundingBoxes(int map) {
    MDIForm1::instance().BoundingBoxes(map);
}
void DesignScale() {
    MDIForm1::instance().DesignScale();
}
void EnableMapEditMenus(bool enabled) {
    MDIForm1::instance().EnableMapEditMenus(enabled);
}
void StatusFrmScaleCGControls(bool enabled) {
    MDIForm1::instance().StatusFrmScaleCGControls(enabled);
}
void SetScaleCGCaption(const QString& caption) {
    frmScaleCG::get().setCaption(caption);
}
bool ScaleCGVisible() {
    // The order matters: get() is reached only once hasForm has confirmed that there is a form to
    // ask.
    return MDIForm1::instance().hasForm<frmScaleCG>() && frmScaleCG::get().Visible();
}
int ScaleCGSelectedFixedPoint() {
    // A combo box without a selection reports -1, which becomes 0 here. A result of 0 therefore
    // means either the first entry or none chosen.
    return std::max(frmScaleCG::get().cmbFP->currentIndex(), 0);
}
void SetScaleCGColor(int colour) {
    frmScaleCG::get().picFP->setBackColor(colour);
}
void EnableDesignNew(bool enabled) {
    MDIForm1::instance().mnuDesignNew->setEnabled(enabled);
}
void EnableDesignSwap(bool enabled) {
    MDIForm1::instance().mnuDesignSwap->setEnabled(enabled);
}
namespace {
// A null entry is skipped, but the index itself is not checked, so callers must pass one that
// Toolbar1Buttons holds.
void enableDesignButton(int index, bool enabled) {
    if (QToolButton* button = frmDesign::get().Toolbar1Buttons[index]) button->setEnabled(enabled);
}
} // namespace
void SetDesignToolbarPolygonButtons(bool enabled) {
    enableDesignButton(8, enabled);  // "polygon"
    enableDesignButton(10, enabled); // "fixed points"
}
void LockDesign() {
    MDIForm1::instance().LockDesign();
}
void LockDesignForRotation() {
    MDIForm1::instance().LockDesignForRotation();
}
void UnlockDesign() {
    MDIForm1::instance().UnlockDesign();
}
void EnableDesignEditButtons(bool enabled) {
    // "duplicate", "delete", "horizontal", "vertical", "rotate left", "rotate right"; a lone map
    // cannot be deleted.
    for (int i = 2; i <= 7; ++i)
        enableDesignButton(i, enabled);
    // This has to follow the loop, which would otherwise enable button 3 again. With one map and
    // enabled true, buttons 2 and 4 to 7 end up enabled and 3 disabled.
    if (g().CurrentIfs.MapCount <= 1) enableDesignButton(3, false);
}
void SetCodeToolbarButtonsUnpressed() {
    for (int button : {MDIForm1::tbMatrix, MDIForm1::tbRotation, MDIForm1::tbFixedPoint})
        SetCodeToolbarButtonUnpressed(button);
}
void SetCodeToolbarButtonUnpressed(int button) {
    // setChecked emits toggled but not triggered, so a handler connected to triggered does not
    // run.
    if (QAction* b = MDIForm1::instance().ToolbarButtons[static_cast<std::size_t>(button)])
        b->setChecked(false);
}

void AddAsterickToName() {
    MDIForm1::instance().AddAsterickToName();
}

float& FractalBound(int index) {
    Globals& gl = g();
    // The mask keeps the two lowest bits, so every index lands on a bound: 5 becomes 1 (y min) and
    // -1 becomes 3 (x max).
    switch (index & 3) {
    case 0:
        return gl.FractalYMax;
    case 1:
        return gl.FractalYMin;
    case 2:
        return gl.FractalXMin;
    default:
        return gl.FractalXMax;
    }
}
// Uses the same index order as FractalBound, so one index names the same side in both worlds. Keep
// the two switches in step.
float& DesignBound(int index) {
    Globals& gl = g();
    switch (index & 3) {
    case 0:
        return gl.DesignYMax;
    case 1:
        return gl.DesignYMin;
    case 2:
        return gl.DesignXMin;
    default:
        return gl.DesignXMax;
    }
}
void setscale(bool rescaleWindows) {
    fractal_links::setscale(rescaleWindows);
}
void ScalefrmFractalWindows(bool margin) {
    Globals& gl = g();
    // The bounds go in axis by axis, both x values and then both y values, unlike the corner order
    // that Scale takes in ResetFractalAfterBoundsChange.
    frmFractal::get().ScalefrmFractalWindows(gl.FractalXMin, gl.FractalXMax, gl.FractalYMin, gl.FractalYMax,
                                             margin);
}
bool FreezeScaleChecked() {
    return fractal_links::freezeScaleChecked();
}
void TellScaleFrozen() {
    fractal_links::tellScaleFrozen();
}
bool DeterministicChecked() {
    return fractal_links::deterministicChecked();
}
// Brings the fractal window back to an empty count under the new bounds. The bounds must already
// be stored in the globals, because the drawing scale is read from there.
void ResetFractalAfterBoundsChange() {
    Globals& gl = g();
    frmFractal& f = frmFractal::get();
    fractal_links::setPointCount(0);
    frmComplex::startOverWhenShown();
    f.picCount->Cls();
    f.picCount->Print(Module1::numberText(0));
    if (DeterministicChecked()) {
        gl.IterationLevel = 0;
        bool fitWindow = false;
        // The figure is redrawn before its image is copied to the two pictures below. While
        // picPaste is visible the redraw is skipped, and the copies take what picfractal already
        // holds.
        if (!f.picPaste->isVisible()) f.DrawDetFigure(fitWindow);
        // The corners are given as left, top, right, bottom; with y max as the top, y grows
        // upwards.
        f.picImageShift->Scale(gl.FractalXMin, gl.FractalYMax, gl.FractalXMax, gl.FractalYMin);
        f.picImageShift->setPicture(f.picfractal->Image());
        f.picImage2->setPicture(f.picfractal->Image());
    }
    f.FractalGridAxesFP();
    // The trace point is set again from its stored start, and only if tracing is on and a point
    // had been chosen.
    if (gl.TraceOn && gl.TracePointSet) f.SetTracePoint(f.TraceStartX, f.TraceStartY);
    gl.PointsPlotted = false;
}
void ActivateFractalWindow() {
    frmFractal& f = frmFractal::get();
    if (f.Visible()) f.Show();
}

void UncheckColourSchemeItems() {
    MDIForm1& main = MDIForm1::instance();
    for (QAction* item : {main.mnuDefaultColors, main.mnuSameColor})
        if (item) item->setChecked(false);
}

std::optional<float> EvaluateExpression() {
    frmEvaluate& dialog = frmEvaluate::get();
    platform::runModal(dialog);
    // The outcome comes through the shared DialogResult, so it is read straight after the modal
    // run. Any value but 1 yields nullopt, and the dialog's ExpressionValue is then not read.
    if (g().DialogResult != 1) return std::nullopt;
    return dialog.ExpressionValue;
}

} // namespace ftable::nb
