// Design > Rotate, Scale, Stretch/Shear and the two reflections of the selected map, for an IFS
// map and for a chaos-game move; each change is one undoable edit.
#include "shell/MDIForm1.h"

#include "design_ops/DesignGeometry.h"
#include "design_ops/MapTransforms.h"
#include "design_ops/frmScaleCG.h"
#include "design_window/frmDesign.h"
#include "design_window/frmRotate.h"
#include "design_window/frmScale.h"
#include "design_window/frmSkew.h"
#include "function_table/Conversions.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cmath>

namespace {

// The selected map when it is one of the document's maps, else -1.
int selectedRow() {
    const Globals& s = g();
    const int i = s.SelectedMap;
    // The row has to lie below both the document's count and MaxMaps, so callers can index by the
    // result once they have ruled out -1.
    return i >= 0 && i < s.CurrentIfs.MapCount && i < IfsRecord::MaxMaps ? i : -1;
}

// The before-copy of an edit of map i.
void keepOriginal(int i) {
    // Has to run before the new coefficients are stored, or Undo would put back the changed map.
    // The probability is kept too, because undoing a typed value restores it along with a to f.
    Globals& s = g();
    const IfsRecord& ifs = s.CurrentIfs;
    s.OriginalMap = {ifs.A[i], ifs.B[i], ifs.C[i], ifs.D[i], ifs.E[i], ifs.F[i], ifs.P[i]};
}

// The six coefficient cells of row i in the matrix form.
void writeCoefficientCells(int i) {
    const IfsRecord& ifs = g().CurrentIfs;
    frmfunctions& table = frmfunctions::get();
    // Columns 1 to 6 are a to f; column 7, the probability, is left alone because no transform
    // here changes it.
    for (int column = 1; column <= 6; ++column)
        table.cell(column, i)->setText(design::format000(ifs.coef(i, column)));
}

// The steps of move i as its table row shows them.
design::Steps shownSteps(int i) {
    // The letters come from the cells and not from the record, untrimmed, so callers trim a step
    // before testing it for emptiness.
    frmfunctions& table = frmfunctions::get();
    design::Steps steps;
    for (int k = 0; k < 4; ++k)
        steps[static_cast<size_t>(k)] = table.cell(k + 1, i)->text();
    return steps;
}

// Copies the letters, ratio and angle of move i out of the record. Callers pass e and f of
// OriginalMap or EditedMap for ratio and angle, and restoreMove is given them back from the same
// two fields.
void keepMoves(int i, std::array<QString, 4>& letters, float& ratio, float& angle) {
    const IfsRecord& ifs = g().CurrentIfs;
    for (int k = 0; k < 4; ++k)
        letters[static_cast<size_t>(k)] = ifs.move(i, k + 1);
    ratio = ifs.Ratio[i];
    angle = ifs.Angle[i];
}

// Move i rebuilt from its steps and drawn selected.
void redrawMove(int i) {
    Globals& s = g();
    // CGMatrix comes first: the box and the drawing that follow are to show the map as its new
    // steps make it.
    frmfunctions::get().CGMatrix(i);
    MDIForm1::instance().BoundingBoxes(i);
    frmDesign& design = frmDesign::get();
    design.DrawCGDesign(s.IsCGMoveSelected ? i : -1, true);
    design.DrawSelectedCGFixedPoint(i);
}

// The moves editor exists and is shown.
bool editorShown() {
    // The hasForm test stands first, so get is not called just to find out that there is no
    // editor.
    return MDIForm1::instance().hasForm<frmScaleCG>() && frmScaleCG::get().Visible();
}

// The shown moves editor's Cancel returns to the document as it is now.
void moveEditorReturnPointHere() {
    if (editorShown()) frmScaleCG::get().takeReturnPoint();
}

} // namespace

// With a negative SelectedMap x and y stay as the caller set them, which is why rotationCentre
// starts them at 0.
void MDIForm1::centroid(float& x, float& y) {
    const int i = globals.SelectedMap;
    if (i < 0 || i > IfsRecord::MaxMaps) return;
    design::centroidOf(design::rowCoeffs(globals.CurrentIfs, i), globals.TrianglePoly, x, y);
}

// For polygon kind 1 the centre is the centroid of the triangle's image, taken for SelectedMap and
// not for i, so i has to be the selected map. Otherwise it is the middle of MapBoxes[i], which the
// caller must have brought up to date.
QPointF MDIForm1::rotationCentre(int i) {
    if (globals.InitialPolygon.kind == 1) {
        float x = 0, y = 0;
        centroid(x, y);
        return {x, y};
    }
    const MapBoxRecord& box = globals.MapBoxes[i];
    return {(double(box.xmin) + box.xmax) / 2, (double(box.ymin) + box.ymax) / 2};
}

// ---- rotation ----

void MDIForm1::RotateIFSDesign(float degrees) {
    // Takes the before-copy, turns the map about its centre, stores it and keeps the result for
    // Redo. Without a selected map nothing happens and no undo entry is made.
    Globals& s = globals;
    const int i = selectedRow();
    if (i < 0) return;
    IfsRecord& ifs = s.CurrentIfs;
    keepOriginal(i);
    const design::Coeffs old = design::rowCoeffs(ifs, i);
    // The table's angles are not brought back into a range: 170 turned by 30 shows 200.
    const float theta = degrees + ftable::AngleOf(old.a, old.c);
    // The second column is measured as (d, -b) so that both angles agree for a pure rotation:
    // there d equals a and -b equals c.
    const float phi = degrees + ftable::AngleOf(old.d, -old.b);
    // The box is refreshed before rotationCentre reads it; a stale one would shift the centre of
    // the turn.
    BoundingBoxes(i);
    const QPointF centre = rotationCentre(i);
    const design::Coeffs m = design::rotateMap(old, degrees, centre.x(), centre.y());
    design::storeRowCoeffs(ifs, i, m);
    s.EditedMap = design::editedOf(m);
    if (s.CodeForm == 0) {
        writeCoefficientCells(i);
    } else {
        // In this form the a and b cells show the column lengths, which a turn leaves unchanged,
        // so only the angles and the offsets are rewritten.
        frmfunctions& table = frmfunctions::get();
        table.txtC[i]->setText(ftable::format2(theta));
        table.txtD[i]->setText(ftable::format2(phi));
        table.txtE[i]->setText(design::format000(m.e));
        table.txtF[i]->setText(design::format000(m.f));
    }
    drawMapSelected(i);
    finishMapEdit(QStringLiteral("&Undo Rotation"));
}

// Turns a chaos-game move by changing its R step, not its coefficients; redrawMove then rebuilds
// the map from the steps. The argument is also a result: on return it holds the angle the move now
// has. It is untouched when there is no selected row or when four other letters leave no room for
// an R.
void MDIForm1::RotateCGDesign(float& degrees) {
    Globals& s = globals;
    const int i = selectedRow();
    if (i < 0) return;
    const int k = design::firstStepOf(shownSteps(i), QLatin1Char('R'));
    if (k < 0) return;
    IfsRecord& ifs = s.CurrentIfs;
    // The return point has to be taken before the step or the angle changes, so that Cancel in the
    // editor does not keep this turn.
    moveEditorReturnPointHere();
    keepMoves(i, s.OriginalMoves, s.OriginalMap.e, s.OriginalMap.f);
    float angle = degrees;
    // firstStepOf stops at an empty step or at an existing R. An empty one becomes an R with the
    // given angle as it is, and the move's former Angle value is not added in.
    if (shownSteps(i)[static_cast<size_t>(k)].trimmed().isEmpty()) {
        ifs.move(i, k + 1) = QStringLiteral("R");
        frmfunctions::get().cell(k + 1, i)->setText(QStringLiteral("R"));
    } else {
        // An existing R accumulates: 350 turned by 30 gives 380, which comes back as 20.
        angle = design::addedAngle(ifs.Angle[i], degrees);
    }
    ifs.Angle[i] = angle;
    degrees = angle;
    frmfunctions::get().txtF[i]->setText(ftable::format2(angle));
    redrawMove(i);
    // Taken after redrawMove, this is the state that Redo puts back.
    keepMoves(i, s.EditedMoves, s.EditedMap.e, s.EditedMap.f);
    if (editorShown()) {
        frmScaleCG& editor = frmScaleCG::get();
        editor.SetFPSettings(true);
        editor.txtRotate->setEnabled(true);
    }
    finishMapEdit(QStringLiteral("&Undo Rotation"));
}

void MDIForm1::mnuDesignRotate_Click() {
    Globals& s = globals;
    if (s.IsDrawing) return;
    // For a chaos-game move the editor is opened with its return point set first, and nothing is
    // turned here; the IFS branch asks for an angle and turns the map at once.
    if (s.ChaosGameMode == 1) {
        frmScaleCG& editor = frmScaleCG::get();
        editor.takeReturnPoint();
        editor.Show();
    } else {
        float angle = 0;
        if (!frmRotate::get().ask(angle)) return;
        RotateIFSDesign(angle);
    }
    frmfunctions::get().RecursionOff();
}

// ---- scale, stretch and shear ----

void MDIForm1::mnuDesignScale_Click() {
    // Scaling a chaos-game move is left to the moves command. For an IFS map nothing is changed or
    // kept for undo until the dialog has been accepted and its value checked.
    Globals& s = globals;
    if (s.IsDrawing) return;
    frmfunctions& table = frmfunctions::get();
    if (s.ChaosGameMode == 1) {
        mnuDesignCGMoves_Click();
        table.RecursionOff();
        return;
    }
    const int i = selectedRow();
    if (i < 0) return;
    frmScale& dialog = frmScale::get();
    platform::runModal(dialog);
    if (s.DialogResult != 1) return;
    // The dialog gives a percentage, so 50 becomes a factor of 0.5.
    const float k = dialog.ScalePercent / 100;
    // Written as a negated comparison, the test turns away a NaN as well as zero and negative
    // values.
    if (!(k > 0)) {
        platform::MsgBox(QStringLiteral("Scale value must be positive"), platform::vbExclamation,
                         QStringLiteral("Error"));
        return;
    }
    IfsRecord& ifs = s.CurrentIfs;
    keepOriginal(i);
    const design::Coeffs m = design::scaleMap(design::rowCoeffs(ifs, i), k);
    s.EditedMap = design::editedOf(m);
    design::storeRowCoeffs(ifs, i, m);
    if (s.CodeForm == 0) {
        // Scaling keeps e and f, so only the cells of a to d are rewritten.
        for (int column = 1; column <= 4; ++column)
            table.cell(column, i)->setText(design::format000(ifs.coef(i, column)));
    } else {
        // The cells hold the lengths of the matrix columns: a = 0.3 with c = 0.4 shows 0.5. A
        // positive factor changes no angle, so the angle cells stay.
        table.txta[i]->setText(design::format000(std::sqrt(double(m.a) * m.a + double(m.c) * m.c)));
        table.txtb[i]->setText(design::format000(std::sqrt(double(m.b) * m.b + double(m.d) * m.d)));
    }
    drawMapSelected(i);
    finishMapEdit(QStringLiteral("&Undo resize"));
    table.RecursionOff();
}

void MDIForm1::mnuDesignStretch_Click() {
    Globals& s = globals;
    if (s.IsDrawing || s.ChaosGameMode == 1) return;
    const int i = selectedRow();
    if (i < 0) return;
    frmSkew& dialog = frmSkew::get();
    platform::runModal(dialog);
    if (s.DialogResult != 1) return;
    // A right-angle shear has no finite tangent: the map would be lost.
    if (!design::shearAllowed(dialog.ShearX) || !design::shearAllowed(dialog.ShearY)) return;
    const MapBoxRecord& box = s.MapBoxes[i];
    // The centre of the map's box stays in place under both shears. A box from 0.2 to 0.6 in x
    // gives cx = 0.4.
    const double cx = (double(box.xmin) + box.xmax) / 2, cy = (double(box.ymin) + box.ymax) / 2;
    IfsRecord& ifs = s.CurrentIfs;
    keepOriginal(i);
    const design::Coeffs m = design::stretchShear(design::rowCoeffs(ifs, i), dialog.StretchX, dialog.StretchY,
                                                  dialog.ShearX, dialog.ShearY, cx, cy);
    s.EditedMap = design::editedOf(m);
    design::storeRowCoeffs(ifs, i, m);
    if (s.CodeForm == 0) {
        writeCoefficientCells(i);
    } else {
        // A shear can change lengths and angles alike, so the row goes through PrintRotation and
        // not through the two angle cells alone as after a turn. The offsets are written
        // separately.
        PrintRotation(i);
        frmfunctions& table = frmfunctions::get();
        table.txtE[i]->setText(design::format000(m.e));
        table.txtF[i]->setText(design::format000(m.f));
    }
    drawMapSelected(i);
    finishMapEdit(QStringLiteral("&Undo Stretch/Shear"));
    frmfunctions::get().RecursionOff();
}

// ---- reflections ----

void MDIForm1::mnuDesignFlipHor_Click() {
    if (globals.IsDrawing) return;
    reflectSelected(-1);
}

void MDIForm1::mnuDesignFlipVert_Click() {
    if (globals.IsDrawing) return;
    reflectSelected(1);
}

// Direction -1 is the horizontal flip and 1 the vertical one. An IFS map needs no before-copy
// here: Undo calls FlipPoly again with LastReflectionDirection. RecursionOff is called even when
// no map is selected.
void MDIForm1::reflectSelected(int direction) {
    Globals& s = globals;
    const int i = selectedRow();
    if (i >= 0 && s.ChaosGameMode == 1) {
        reflectMove(direction);
    } else if (i >= 0) {
        frmDesign& design = frmDesign::get();
        design.FlipPoly(direction);
        // The reflection is complete: a key edit that follows takes its own before-copy.
        design.OriginalSaved = false;
        design.DrawDesign(true);
        design.DrawIFS(i, 3);
        design.DrawBoundingBox(i, 3);
        // Kept for Undo and Redo, which both repeat this same flip.
        LastReflectionDirection = static_cast<std::int16_t>(direction);
        finishMapEdit(QStringLiteral("&Undo Reflection"));
    }
    frmfunctions::get().RecursionOff();
}

// A move gains the reflection step at its first empty step, or loses the one it has.
void MDIForm1::reflectMove(int direction) {
    Globals& s = globals;
    const int i = s.SelectedMap;
    const QChar letter = direction == -1 ? QLatin1Char('H') : QLatin1Char('V');
    const design::Steps shown = shownSteps(i);
    // With steps S, R and two empty ones, H is placed at index 2; with S, H it is found at index 1
    // and will be removed. When four other letters fill the steps there is nothing to do.
    const int k = design::firstStepOf(shown, letter);
    if (k < 0) return;
    IfsRecord& ifs = s.CurrentIfs;
    frmfunctions& table = frmfunctions::get();
    if (shown[static_cast<size_t>(k)].trimmed().isEmpty()) {
        // The before-copy precedes the new letter, and the after-copy waits until the move has
        // been rebuilt.
        keepMoves(i, s.OriginalMoves, s.OriginalMap.e, s.OriginalMap.f);
        ifs.move(i, k + 1) = QString(letter);
        table.cell(k + 1, i)->setText(QString(letter));
        redrawMove(i);
        keepMoves(i, s.EditedMoves, s.EditedMap.e, s.EditedMap.f);
        if (editorShown()) frmScaleCG::get().SetFPSettings(true);
        finishMapEdit(QStringLiteral("&Undo Reflection"));
        return;
    }
    if (editorShown()) {
        // The editor's own step handler takes the letter out.
        frmScaleCG::get().chkStep[direction == -1 ? 3 : 4]->setChecked(false);
        return;
    }
    design::Steps letters;
    for (int step = 0; step < 4; ++step)
        letters[static_cast<size_t>(step)] = ifs.move(i, step + 1);
    // Closing the gap keeps the order of the rest: S, H, R without index 1 becomes S, R and two
    // empty steps, so an empty step is not left between letters.
    letters = design::withoutStep(letters, k);
    for (int step = 0; step < 4; ++step) {
        ifs.move(i, step + 1) = letters[static_cast<size_t>(step)];
        table.cell(step + 1, i)->setText(letters[static_cast<size_t>(step)]);
    }
    frmScaleCG::get().DrawDesign();
    // Taking a step out cannot be undone.
    ResetUndoMenu();
    // This path does not go through finishMapEdit, so the count, the modified flag and the mark in
    // the name are set here.
    s.EditCount = static_cast<std::int16_t>(s.EditCount + 1);
    s.IfsModified = true;
    AddAsterickToName();
}
