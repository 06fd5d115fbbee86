// The chaos-game moves added, removed and copied by the Design menu's map commands and the
// design window, the Design menu of either kind of document, and the opening of the moves editor.
#include "shell/MDIForm1.h"

#include "design_ops/DesignGeometry.h"
#include "design_ops/frmScaleCG.h"
#include "design_ops/MapTransforms.h"
#include "design_window/DesignEdit.h"
#include "design_window/frmDesign.h"
#include "function_table/Conversions.h"
#include "function_table/frmfunctions.h"

#include <QAction>
#include <QComboBox>
#include <QRandomGenerator>

namespace {

// The editor exists and is shown.
bool editorShown() {
    MDIForm1& m = MDIForm1::instance();
    return m.hasForm<frmScaleCG>() && frmScaleCG::get().Visible();
}

// The hidden editor's map list follows the count without being refilled.
void addEditorItem(int i) {
    MDIForm1& m = MDIForm1::instance();
    if (!m.hasForm<frmScaleCG>() || !frmScaleCG::get().IsLoaded) return;
    frmScaleCG& editor = frmScaleCG::get();
    // A shown editor is refreshed as a whole through SetFPSettings; only a loaded but hidden one
    // gets the single item below.
    if (editor.Visible()) {
        editor.SetFPSettings(true);
        return;
    }
    // QComboBox signals a new current index when the first item goes into an empty list, so
    // Updating is raised around the change.
    editor.Updating = true;
    editor.cmbFP->addItem(QStringLiteral(" %1").arg(i + 1));
    editor.Updating = false;
}

// Busy while a map procedure drives the editor, so that its step handler leaves the focus alone.
struct RebuildBusy {
    // The destructor clears the flag on every way out of the procedure. It writes false instead of
    // the earlier value, so an inner instance would end the outer one's busy state too early.
    RebuildBusy() { frmDesign::get().CGUpdateBusy = true; }
    ~RebuildBusy() { frmDesign::get().CGUpdateBusy = false; }
};

} // namespace

void MDIForm1::mnuDesignCGMoves_Click() {
    LockFunctions(true);
    frmScaleCG& editor = frmScaleCG::get();
    editor.takeReturnPoint();
    editor.Show();
}

// The five transformation commands and the moves command exclude each other: one group is visible
// while the other is hidden.
void MDIForm1::CGDesignMenus(bool ifsMode) {
    for (QAction* item :
         {mnuDesignScale, mnuDesignRotate, mnuDesignFlipHor, mnuDesignFlipVert, mnuDesignStretch})
        item->setVisible(ifsMode);
    mnuDesignCGMoves->setVisible(!ifsMode);
}

void MDIForm1::StatusFrmScaleCGControls(bool enable) {
    frmScaleCG::get().setStepControlsEnabled(enable);
}

// Copies one map's moves from the record to its table row. In this layout the txtE and txtF cells
// hold the ratio and the angle.
void MDIForm1::writeMoveRow(int i) {
    const IfsRecord& ifs = globals.CurrentIfs;
    frmfunctions& table = frmfunctions::get();
    for (int step = 1; step <= 4; ++step)
        table.cell(step, i)->setText(ifs.move(i, step));
    table.txtE[i]->setText(design::format000(ifs.Ratio[i]));
    table.txtF[i]->setText(ftable::format2(ifs.Angle[i]));
    table.txtFPx[i]->setText(design::format000(ifs.FixedX[i]));
    table.txtFPy[i]->setText(design::format000(ifs.FixedY[i]));
}

// Appends a map at index MapCount with a single S move of ratio 0.5, and does nothing when the
// record is full. The position comes from random numbers or from x and y, and passes through
// OriginalMap.
void MDIForm1::newCGFixedPoint(bool random, float x, float y) {
    Globals& s = globals;
    IfsRecord& ifs = s.CurrentIfs;
    const int i = ifs.MapCount;
    if (i < 0 || i >= IfsRecord::MaxMaps) return;
    RebuildBusy busy;
    if (!s.MapCountChanging) SetUpFunctions(static_cast<std::int16_t>(i + 1));
    ifs.MapCount = static_cast<std::int16_t>(i + 1);
    ifs.Move1[i] = QStringLiteral("S");
    ifs.Move2[i] = ifs.Move3[i] = ifs.Move4[i] = QString();
    ifs.Ratio[i] = 0.5f;
    ifs.Angle[i] = 0;
    if (random) {
        QRandomGenerator* generator = QRandomGenerator::global();
        // generateDouble returns values from 0 up to but not including 1, which placement combines
        // with the window's bounds.
        s.OriginalMap.e = design::placement(s.DesignXMin, s.DesignXMax, generator->generateDouble());
        s.OriginalMap.f = design::placement(s.DesignYMin, s.DesignYMax, generator->generateDouble());
    } else if (x < 10000 && y < 10000) {
        // If x or y is 10000 or more, OriginalMap keeps its e and f, and the new fixed point takes
        // those values.
        s.OriginalMap.e = x;
        s.OriginalMap.f = y;
    }
    ifs.FixedX[i] = s.OriginalMap.e;
    ifs.FixedY[i] = s.OriginalMap.f;
    frmfunctions::get().CGMatrix(i);
    writeMoveRow(i);
    PropProb();
    frmDesign& design = frmDesign::get();
    design.DrawCGDesign(-1, true);
    BoundingBoxes(i);
    design.AdjustDesignMenu(true);
    design.DrawSelectedCGFixedPoint(i);
    frmfunctions::get().CGMatrix(i);
    s.SelectedMap = static_cast<std::int16_t>(i);
    s.IsCGMoveSelected = true;
    // Comes after SelectedMap is set, because a shown editor is refreshed here and the new map is
    // then already the selected one.
    addEditorItem(i);
}

void MDIForm1::DeleteCGMove(int i) {
    Globals& s = globals;
    // The last remaining map can't be deleted, so index 0 stays valid for the selection made
    // below.
    if (s.CurrentIfs.MapCount < 2 || i < 0 || i >= s.CurrentIfs.MapCount) return;
    RebuildBusy busy;
    removeMapRow(i);
    frmDesign& design = frmDesign::get();
    design.DrawCGDesign(-1, true);
    if (editorShown()) {
        frmScaleCG& editor = frmScaleCG::get();
        s.SelectedMap = 0;
        // Updating covers the index change alone; the fields are then refreshed by the explicit
        // SetFPSettings call.
        editor.Updating = true;
        editor.cmbFP->setCurrentIndex(0);
        editor.Updating = false;
        s.IsCGMoveSelected = true;
        editor.SetFPSettings(true);
        design.DrawSelectedCGFixedPoint(0);
    } else {
        s.IsCGMoveSelected = false;
        design.AdjustDesignMenu(false);
        if (hasForm<frmScaleCG>() && frmScaleCG::get().IsLoaded) {
            frmScaleCG& editor = frmScaleCG::get();
            editor.Updating = true;
            // The items are only running numbers, so whichever map was deleted, the last number is
            // the one to drop.
            editor.cmbFP->removeItem(editor.cmbFP->count() - 1);
            editor.Updating = false;
        }
    }
    design.picTrans->Cls();
    // Cls has also wiped the grid step, so it is printed again while the grid is on.
    if (mnuDesignGrid->isChecked()) design.picTrans->Print(design::printForm(design.GridStepX));
}

void MDIForm1::DuplicateCGMove() {
    Globals& s = globals;
    IfsRecord& ifs = s.CurrentIfs;
    // The old count is the copy's index: with 3 maps, the copy goes to index 3 and the count
    // becomes 4.
    const int j = ifs.MapCount;
    const int source = s.SelectedMap;
    if (j >= IfsRecord::MaxMaps || source < 0 || source >= j) return;
    RebuildBusy busy;
    // Raised before SetUpFunctions, which is passed the new count from the record.
    ifs.MapCount = static_cast<std::int16_t>(j + 1);
    for (int step = 1; step <= 4; ++step)
        ifs.move(j, step) = ifs.move(source, step);
    for (int column = 5; column <= 9; ++column)
        ifs.cg(j, column) = ifs.cg(source, column);
    SetUpFunctions(ifs.MapCount);
    writeMoveRow(j);
    frmDesign& design = frmDesign::get();
    design.DrawCGDesign(-1, true);
    design.DrawSelectedCGFixedPoint(j);
    frmfunctions::get().CGMatrix(j);
    BoundingBoxes(j);
    design.AdjustDesignMenu(true);
    PropProb();
    s.IsCGMoveSelected = true;
    s.SelectedMap = static_cast<std::int16_t>(j);
    // Runs once the copy is selected, for the same reason as in newCGFixedPoint.
    addEditorItem(j);
}
