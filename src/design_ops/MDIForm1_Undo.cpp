// Edit > Undo / Redo: the caption of the item names the kind of the last edit; the command puts
// back the values kept for that kind and turns the caption into its opposite.
#include "shell/MDIForm1.h"

#include "common/Module1.h"
#include "design_ops/DesignGeometry.h"
#include "design_window/DesignNeighbours.h"
#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"

#include <QAction>
#include <QToolBar>

#include <cmath>

namespace {

// Puts a map's a .. f back into the selected row, its cells, and redraws it selected with its box.
void restoreMap(MDIForm1& m, float a, float b, float c, float d, float e, float f) {
    // Serves Undo with OriginalMap and Redo with EditedMap. The probability is not among the
    // values, and an invalid row changes nothing.
    Globals& s = g();
    const int i = s.SelectedMap;
    if (!IfsRecord::validRow(i)) return;
    IfsRecord& ifs = s.CurrentIfs;
    ifs.A[i] = a;
    ifs.B[i] = b;
    ifs.C[i] = c;
    ifs.D[i] = d;
    ifs.E[i] = e;
    ifs.F[i] = f;
    frmfunctions& table = frmfunctions::get();
    // CodeForm 0 shows a to d as they are; the other form shows values derived from them, which
    // PrintRotation works out from the record, so the record must already be restored.
    if (s.CodeForm == 0) {
        for (int column = 1; column <= 4; ++column)
            table.cell(column, i)->setText(design::format000(ifs.coef(i, column)));
    } else {
        m.PrintRotation(i);
    }
    // The offsets have the same cells in both forms.
    table.txtE[i]->setText(design::format000(e));
    table.txtF[i]->setText(design::format000(f));
    m.drawMapSelected(i);
}

// Puts a chaos-game move's letters, ratio and angle back and rebuilds its map.
void restoreMove(const std::array<QString, 4>& letters, float ratio, float angle) {
    // The row's E and F cells show ratio and angle here, not offsets. The letters are trimmed, so
    // a step of blanks goes back as an empty one.
    Globals& s = g();
    const int i = s.SelectedMap;
    if (!IfsRecord::validRow(i)) return;
    IfsRecord& ifs = s.CurrentIfs;
    for (int k = 1; k <= 4; ++k)
        ifs.move(i, k) = letters[static_cast<size_t>(k - 1)].trimmed();
    ifs.Ratio[i] = ratio;
    ifs.Angle[i] = angle;
    frmfunctions& table = frmfunctions::get();
    // Letters, ratio and angle must all be in the record before this call, since the map is
    // rebuilt from them.
    table.CGMatrix(i);
    for (int k = 1; k <= 4; ++k)
        table.cell(k, i)->setText(ifs.move(i, k));
    table.txtE[i]->setText(design::format000(ratio));
    table.txtF[i]->setText(QString::number(double(angle), 'f', 2));
    frmDesign& design = frmDesign::get();
    design.DrawDesign(false);
    design.DrawCGDesign(-1, true);
    design.DrawSelectedCGFixedPoint(i);
}

// Puts the fixed point of a chaos-game move at (x, y), rebuilds the map and redraws both pictures.
// The caller chooses the old or the new position, so Undo and Redo share this path.
void moveFixedPoint(float x, float y) {
    Globals& s = g();
    const int i = s.SelectedMap;
    if (!IfsRecord::validRow(i)) return;
    s.CurrentIfs.FixedX[i] = x;
    s.CurrentIfs.FixedY[i] = y;
    frmfunctions& table = frmfunctions::get();
    table.CGMatrix(i);
    table.txtFPx[i]->setText(design::format000(x));
    table.txtFPy[i]->setText(design::format000(y));
    frmDesign& design = frmDesign::get();
    // The move is drawn as selected only if it was selected before; otherwise -1 stands for no
    // selection.
    design.DrawCGDesign(s.IsCGMoveSelected ? i : -1, true);
    design.DrawDesign(true);
    if (s.IsCGMoveSelected) design.DrawSelectedCGFixedPoint(i);
    table.CGMatrix(i);
}

} // namespace

// Ends an undo or a redo by offering its opposite: after "&Undo Move" the item reads "&Redo Move".
// The flag redone says what was just carried out, not what is offered next.
void MDIForm1::undoFinished(const QString& kind, bool redone, bool documentEdit) {
    Globals& s = globals;
    mnuUndo->setText((redone ? QStringLiteral("&Undo ") : QStringLiteral("&Redo ")) + kind);
    if (QAction* undo = ToolbarButtons[tbUndo]) undo->setEnabled(true);
    setUndoButtonPicture(!redone);
    // The read-out of the edit (an offset, an angle) no longer describes the map.
    frmDesign& design = frmDesign::get();
    if (!design.picPaste->isVisible()) design.picCoord->Cls();
    // Moving the reference point passes false, so it neither changes the edit count nor the mark
    // in the name.
    if (!documentEdit) return;
    // Redo counts the edit again and Undo takes it off. The caption shows its asterisk by this
    // count, so an IFS undone back to zero edits is shown without one.
    s.EditCount = static_cast<std::int16_t>(s.EditCount + (redone ? 1 : -1));
    AddAsterickToName();
}

// The caption is the only record of which edit is on offer, so its text must match one of the
// kinds tested below. Each branch picks the old or the new values by the redo flag.
void MDIForm1::mnuUndo_Click() {
    Globals& s = globals;
    if (s.IsDrawing) return;
    // The Edit menu named the value typed, which is taken now: its caption is no longer to go back.
    m_typedEntryShown = false;
    // A value still being typed into a cell is the last edit: it is counted first, and is the one
    // undone. A count or a bound is no edit to undo, and taking it would drop the one there is.
    if (!commitTypedValue(false)) return;
    // Read only after the typed value has been committed, because that commit can change what
    // there is to undo. Lower case lets "&Undo resize" match the kind "Resize".
    const QString caption = mnuUndo->text().toLower();
    // undoMapCommand gets the caption first; when it returns true the command is done.
    if (undoMapCommand(caption)) return;
    // Compares the whole caption and not its beginning, so "Move" does not match "Move Reference
    // Point". On a match it also sets redo from the leading word; otherwise redo keeps its value.
    const auto is = [&caption](const char* kind, bool& redo) {
        const QString k = QString::fromLatin1(kind).toLower();
        if (caption == QStringLiteral("&undo ") + k) {
            redo = false;
            return true;
        }
        if (caption == QStringLiteral("&redo ") + k) {
            redo = true;
            return true;
        }
        return false;
    };
    const int i = s.SelectedMap;
    // The row is not required yet, because the reference point and the zoom can be undone without
    // a selected map.
    const bool rowValid = i >= 0 && i < IfsRecord::MaxMaps;
    frmDesign& design = frmDesign::get();
    frmfunctions& table = frmfunctions::get();
    bool redo = false;

    if (is("Move Reference Point", redo)) {
        // Old and new positions are both kept, so Undo and Redo can alternate without limit.
        s.CGRefPoint = redo ? s.CGRefPointNew : s.CGRefPointOld;
        s.CGRefPoint.IsSet = true;
        design.DrawCGDesign(-1, false);
        if (s.IsCGMoveSelected && rowValid) design.DrawSelectedCGFixedPoint(i);
        undoFinished(QStringLiteral("Move Reference Point"), redo, false);
        return;
    }
    // A zoom concerns no map row: a drag of the reference point leaves none selected.
    if (is("Zoom", redo)) {
        // Only the undo direction exists for a zoom; a caption naming its redo would do nothing.
        if (!redo) undoZoom();
        return;
    }
    // From here on the kinds work on the selected row, so an invalid one ends the command with the
    // caption unchanged.
    if (!rowValid) return;
    const OriginalMapRecord& o = s.OriginalMap;
    const EditedMapRecord& e = s.EditedMap;

    if (is("Move", redo)) {
        if (s.ChaosGameMode == 1) {
            // In chaos-game mode a move shifts the fixed point, and the map follows from it.
            moveFixedPoint(redo ? s.CGMoveNewX : s.CGMoveOldX, redo ? s.CGMoveNewY : s.CGMoveOldY);
        } else {
            // Moving an IFS map changes only e and f, so a to d and the probability are left out.
            const float ex = redo ? e.e : o.e, fy = redo ? e.f : o.f;
            table.txtE[i]->setText(design::format000(ex));
            table.txtF[i]->setText(design::format000(fy));
            s.CurrentIfs.E[i] = ex;
            s.CurrentIfs.F[i] = fy;
            design.DrawDesign(true);
            if (s.IsMapSelected) {
                design.DrawIFS(i, 3);
                // The box has to be computed again from the restored offsets before it is drawn,
                // or it would stay at the position just left.
                BoundingBoxes(i);
                design.DrawBoundingBox(i, 3);
            }
        }
        undoFinished(QStringLiteral("Move"), redo, true);
    } else if (is("Resize", redo) || is("Shear", redo) || is("Stretch/Shear", redo) ||
               (is("Rotation", redo) && s.ChaosGameMode != 1)) {
        // The kind is written back as the item names it, whatever the case of the registration.
        const QString kind = caption.endsWith(QLatin1String("stretch/shear"))
                                 ? QStringLiteral("Stretch/Shear")
                             : caption.endsWith(QLatin1String("shear"))  ? QStringLiteral("Shear")
                             : caption.endsWith(QLatin1String("resize")) ? QStringLiteral("Resize")
                                                                         : QStringLiteral("Rotation");
        if (redo)
            restoreMap(*this, e.a, e.b, e.c, e.d, e.e, e.f);
        else
            restoreMap(*this, o.a, o.b, o.c, o.d, o.e, o.f);
        undoFinished(kind, redo, true);
    } else if (is("Rotation", redo) || (is("Reflection", redo) && s.ChaosGameMode == 1)) {
        // Reached for a rotation only in chaos-game mode, since the branch before takes the
        // others.
        const QString kind = caption.endsWith(QLatin1String("rotation")) ? QStringLiteral("Rotation")
                                                                         : QStringLiteral("Reflection");
        // The e and f passed here are the move's ratio and angle, stored in those fields by
        // keepMoves.
        if (redo)
            restoreMove(s.EditedMoves, e.e, e.f);
        else
            restoreMove(s.OriginalMoves, o.e, o.f);
        undoFinished(kind, redo, true);
    } else if (is("Reflection", redo)) {
        // A reflection about the same box centre is its own inverse.
        design.FlipPoly(LastReflectionDirection);
        // FlipPoly is a finished edit here too, so the next key edit must take its own
        // before-copy. The same flip serves both directions, and redo only decides the caption and
        // the count.
        design.OriginalSaved = false;
        design.DrawDesign(true);
        design.DrawIFS(i, 3);
        design.DrawBoundingBox(i, 3);
        undoFinished(QStringLiteral("Reflection"), redo, true);
    } else if (is("Text Entry", redo) && !redo) {
        undoTextEntry();
    }
}

void MDIForm1::undoTextEntry() {
    Globals& s = globals;
    // Takes back a typed value in one of two ways: an IFS map gets its seven values from
    // OriginalMap, while a chaos-game edit gets the whole document from BackupIfs.
    const int i = s.SelectedMap;
    if (!IfsRecord::validRow(i)) return;
    frmDesign& design = frmDesign::get();
    frmfunctions& table = frmfunctions::get();
    IfsRecord& ifs = s.CurrentIfs;
    if (s.ChaosGameMode != 1) {
        const OriginalMapRecord& o = s.OriginalMap;
        // The order follows the columns of coef, 1 to 7, so column c reads values[c - 1]; column 7
        // is the probability.
        const float values[7] = {o.a, o.b, o.c, o.d, o.e, o.f, o.p};
        for (int column = 1; column <= 7; ++column)
            ifs.coef(i, column) = values[column - 1];
        if (s.CodeForm == 0) {
            for (int column = 1; column <= 4; ++column)
                table.cell(column, i)->setText(design::format000(ifs.coef(i, column)));
        } else {
            PrintRotation(i);
        }
        table.txtE[i]->setText(design::format000(o.e));
        table.txtF[i]->setText(design::format000(o.f));
        table.txtProb[i]->setText(design::format000(o.p));
        design.DrawDesign(true);
        if (s.IsMapSelected) {
            design.DrawIFS(i, 3);
            BoundingBoxes(i);
            design.DrawBoundingBox(i, 3);
        }
    } else {
        // ifs refers to CurrentIfs, so this replaces the whole document and not just row i. Only
        // the cells of row i are rewritten, so BackupIfs is expected to differ from the document
        // in that row alone.
        ifs = s.BackupIfs;
        for (int k = 1; k <= 4; ++k)
            table.cell(k, i)->setText(ifs.move(i, k));
        table.txtE[i]->setText(design::format000(ifs.Ratio[i]));
        table.txtF[i]->setText(QString::number(double(ifs.Angle[i]), 'f', 2));
        table.txtFPx[i]->setText(design::format000(ifs.FixedX[i]));
        table.txtFPy[i]->setText(design::format000(ifs.FixedY[i]));
        design.DrawDesign(false);
        design.DrawCGDesign(-1, true);
        design.DrawSelectedCGFixedPoint(i);
    }
    // The sum under the table still counts the undone value.
    table.showProbabilitySum();
    // A typed value has no redo, so the item is reset and undoFinished is not called. The count
    // and the name are therefore brought up to date here.
    ResetUndoMenu();
    s.EditCount = static_cast<std::int16_t>(s.EditCount - 1);
    AddAsterickToName();
    // The rest concerns the cell that was typed into; a column outside 1 to 9 names none.
    const int column = s.UndoCellColumn;
    if (column < 1 || column > 9) return;
    // A number is remembered in the table's format; a letter as it was.
    const QString text = s.UndoCellText.trimmed();
    bool number = false;
    const double v = text.toDouble(&number);
    s.OldCellText[static_cast<size_t>(i)][static_cast<size_t>(column)] =
        number ? design::format000(v) : s.UndoCellText;
    ftable::TableBox* cell = table.cell(column, i);
    // Leaves the cursor behind the last character, ready for further typing.
    cell->setCursorPosition(static_cast<int>(cell->text().size()));
}

void MDIForm1::undoZoom() {
    // UndoZoomWindow says which window was zoomed: 0 is the design window and 1 the fractal
    // window. Any other value leaves everything as it is.
    Globals& s = globals;
    frmDesign& design = frmDesign::get();
    if (s.UndoZoomWindow == 0) {
        s.DesignXMin = UndoDesignXMin;
        s.DesignXMax = UndoDesignXMax;
        s.DesignYMin = UndoDesignYMin;
        s.DesignYMax = UndoDesignYMax;
        // Scale takes the left top corner and then the right bottom one, so YMax goes before YMin
        // and y grows upwards. Both pictures get the same bounds.
        for (platform::PictureBox* box : {design.picdesign, design.picCGDesign})
            box->Scale(s.DesignXMin, s.DesignYMax, s.DesignXMax, s.DesignYMin);
        design::writeDesignBoxes();
        design.DrawDesign(false);
        // A zoom can be undone with no map selected, so the row is checked before each use.
        const bool rowValid = IfsRecord::validRow(s.SelectedMap);
        design.DrawCGDesign(s.IsCGMoveSelected && rowValid ? s.SelectedMap : -1, false);
        if (s.IsCGMoveSelected && rowValid) design.DrawSelectedCGFixedPoint(s.SelectedMap);
        if (s.IsMapSelected && rowValid) {
            design.DrawIFS(s.SelectedMap, 3);
            BoundingBoxes(s.SelectedMap);
            design.DrawBoundingBox(s.SelectedMap, 3);
        }
        ResetUndoMenu();
        return;
    }
    if (s.UndoZoomWindow != 1) return;
    // A frozen scale refuses to go back as it refuses to zoom; the undo stays on offer.
    if (mnuDrawFreezeScale->isChecked()) {
        tellScaleFrozen();
        return;
    }
    s.FractalXMin = s.UndoZoomXMin;
    s.FractalXMax = s.UndoZoomXMax;
    s.FractalYMin = s.UndoZoomYMin;
    s.FractalYMax = s.UndoZoomYMax;
    ResetUndoMenu();
    frmfunctions& table = frmfunctions::get();
    // The order is that of the window cells: top, bottom, left, right.
    const float values[4] = {s.FractalYMax, s.FractalYMin, s.FractalXMin, s.FractalXMax};
    for (int k = 0; k < 4; ++k)
        table.txtWin[static_cast<size_t>(k)]->setText(design::format000(values[k]));
    frmFractal& fractal = frmFractal::get();
    // Working copies are passed, so nothing the call does to its arguments can alter the restored
    // bounds.
    float xmin = s.FractalXMin, xmax = s.FractalXMax, ymin = s.FractalYMin, ymax = s.FractalYMax;
    bool margin = false;
    fractal.ScalefrmFractalWindows(xmin, xmax, ymin, ymax, margin);
    fractal.picCount->Cls();
    // Plotted points are drawn anew by PlayGame; otherwise the picture is cleared and the
    // deterministic figure is drawn for the restored bounds.
    if (s.PointsPlotted) {
        PlayGame(1, 0);
    } else {
        fractal.picfractal->clearPicture();
        fractal.picfractal->Cls();
        bool fit = false;
        fractal.DrawDetFigure(fit);
    }
    // The copy is taken before DrawAxesFPs runs, so what that call draws on picfractal is not part
    // of it.
    fractal.picImage2->Image() = fractal.picfractal->Image().copy();
    DrawAxesFPs();
    // Set after the redraw, so that the saved count has the last word over whatever PlayGame
    // counted.
    PointCount = SavedPointCount;
    // The size is tested first because index 1 needs at least two entries. With that draw type the
    // count box shows the iteration level.
    if (mnuDrawType.size() > 1 && mnuDrawType[1]->isChecked()) {
        fractal.picCount->Cls();
        fractal.picCount->Print(Module1::numberText(s.IterationLevel));
    }
}
