// The chaos-game moves added, removed and copied by the Design menu's map commands, and the links
// to the moves editor. The editor is not built yet: until it is, it is never shown, and these
// procedures keep the definition, its table rows and the chaos-game view consistent without it.
#include "shell/MDIForm1.h"

#include "design_ops/DesignGeometry.h"
#include "design_ops/MapTransforms.h"
#include "design_ops/MovesEditorLinks.h"
#include "design_window/frmDesign.h"
#include "function_table/Conversions.h"
#include "function_table/frmfunctions.h"

#include <QRandomGenerator>

namespace moves_editor {

bool shown() {
    return false;
}
void refresh() {}
void enableAngleBox() {}
void untickStep(int) {}
void rebuild(int i) {
    frmfunctions::get().CGMatrix(i);
    MDIForm1::instance().BoundingBoxes(i);
    frmDesign& design = frmDesign::get();
    design.DrawCGDesign(-1, true);
    if (g().IsCGMoveSelected) design.DrawSelectedCGFixedPoint(i);
}

} // namespace moves_editor

// The moves editor is not built yet: nothing opens, and the table is not locked for it.
void MDIForm1::openMovesEditor(bool) {}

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

void MDIForm1::newCGFixedPoint(bool random, float x, float y) {
    Globals& s = globals;
    IfsRecord& ifs = s.CurrentIfs;
    const int i = ifs.MapCount;
    if (i < 0 || i >= IfsRecord::MaxMaps) return;
    if (!s.MapCountChanging) SetUpFunctions(static_cast<std::int16_t>(i + 1));
    ifs.MapCount = static_cast<std::int16_t>(i + 1);
    ifs.Move1[i] = QStringLiteral("S");
    ifs.Move2[i] = ifs.Move3[i] = ifs.Move4[i] = QString();
    ifs.Ratio[i] = 0.5f;
    ifs.Angle[i] = 0;
    if (random) {
        QRandomGenerator* generator = QRandomGenerator::global();
        s.OriginalMap.e = design::placement(s.DesignXMin, s.DesignXMax, generator->generateDouble());
        s.OriginalMap.f = design::placement(s.DesignYMin, s.DesignYMax, generator->generateDouble());
    } else if (x < 10000 && y < 10000) {
        s.OriginalMap.e = x;
        s.OriginalMap.f = y;
    }
    ifs.FixedX[i] = s.OriginalMap.e;
    ifs.FixedY[i] = s.OriginalMap.f;
    frmfunctions::get().CGMatrix(i);
    writeMoveRow(i);
    frmDesign& design = frmDesign::get();
    design.DrawCGDesign(-1, true);
    BoundingBoxes(i);
    design.AdjustDesignMenu(true);
    design.DrawSelectedCGFixedPoint(i);
    s.SelectedMap = static_cast<std::int16_t>(i);
    s.IsCGMoveSelected = true;
}

void MDIForm1::DeleteCGMove(int i) {
    Globals& s = globals;
    if (s.CurrentIfs.MapCount < 2 || i < 0 || i >= s.CurrentIfs.MapCount) return;
    removeMapRow(i);
    frmDesign& design = frmDesign::get();
    design.DrawCGDesign(-1, true);
    s.IsCGMoveSelected = false;
    design.AdjustDesignMenu(false);
    design.picTrans->Cls();
}

void MDIForm1::DuplicateCGMove() {
    Globals& s = globals;
    IfsRecord& ifs = s.CurrentIfs;
    const int j = ifs.MapCount;
    const int source = s.SelectedMap;
    if (j >= IfsRecord::MaxMaps || source < 0 || source > IfsRecord::MaxMaps) return;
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
}
