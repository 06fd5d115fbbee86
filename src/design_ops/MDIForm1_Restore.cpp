// Making a kept whole IFS current again: BackupIfs for Edit > Undo Clear, the document of the
// opening for a designer's Cancel.
#include "shell/MDIForm1.h"

#include "design_ops/DesignGeometry.h"
#include "design_window/frmDesign.h"
#include "function_table/Conversions.h"
#include "function_table/frmfunctions.h"

#include <QLabel>

#include <algorithm>

// Both callers of restoreWholeIfs end up in the same state; this one takes BackupIfs and ignores
// its argument.
void MDIForm1::UndoClear(bool) {
    restoreWholeIfs(globals.BackupIfs);
}

// Copies the kept record over the document first, then derives the table, the boxes and the
// drawing from that copy. SetUpFunctions must run before writeMapRow, which fills the rows it lays
// out.
void MDIForm1::restoreWholeIfs(const IfsRecord& kept) {
    Globals& s = globals;
    s.CurrentIfs = kept;
    IfsRecord& ifs = s.CurrentIfs;
    // The clamp keeps at least one row: a MapCount of 0 shows one map. MapCount itself in the
    // record is not changed.
    const int n = std::clamp<int>(ifs.MapCount, 1, IfsRecord::MaxMaps);
    frmfunctions& table = frmfunctions::get();
    table.picCompact->hide();
    SetUpFunctions(static_cast<std::int16_t>(n), TableLayout::WholeIfs);
    table.txtMaps->setText(QString::number(n));
    table.setCaption(QStringLiteral("IFS [") + ifs.Name +
                     (s.EditCount == 0 ? QStringLiteral("]") : QStringLiteral("*]")));
    float sum = 0;
    for (int i = 0; i < n; ++i) {
        writeMapRow(i, true);
        BoundingBoxes(i);
        sum += ifs.P[i];
    }
    table.lblProbSum->setText(design::format000(sum));
    table.picCompact->show();
    DesignScale();
    setscale(true);

    frmDesign& design = frmDesign::get();
    design.DrawDesign(true);
    // The kept selection may lie outside the restored maps. With n = 3, a k of 3 or -1 selects
    // nothing.
    const int k = s.UndoSelectedMap;
    const bool reselect = k >= 0 && k < n;
    if (reselect) {
        s.SelectedMap = static_cast<std::int16_t>(k);
        design.DrawIFS(k, 3);
        design.DrawBoundingBox(k, 3);
        s.IsMapSelected = true;
    }
    // The map commands act on a selection; with none drawn selected they stay off.
    design.AdjustDesignMenu(reselect);
}

// On entry first is the first table row to rewrite; on return it holds UndoSelectedMap, even when
// that is no row of the restored IFS.
void MDIForm1::UndoCGDesign(std::int16_t& first) {
    Globals& s = globals;
    s.CurrentIfs = s.BackupIfs;
    const int n = std::clamp<int>(s.CurrentIfs.MapCount, 1, IfsRecord::MaxMaps);
    frmfunctions& table = frmfunctions::get();
    SetUpFunctions(static_cast<std::int16_t>(n), TableLayout::WholeIfs);
    table.txtMaps->setText(QString::number(n));
    // Rows before first keep their cells, and a negative first rewrites the table from row 0.
    for (int i = std::max<int>(first, 0); i < n; ++i)
        writeMoveRow(i);
    const std::int16_t k = s.UndoSelectedMap;
    first = k;
    frmDesign& design = frmDesign::get();
    design.DrawCGDesign(-1, true);
    const bool reselect = k >= 0 && k < n;
    s.IsCGMoveSelected = reselect;
    design.AdjustDesignMenu(reselect);
    if (reselect) {
        design.DrawSelectedCGFixedPoint(k);
        s.SelectedMap = k;
    }
}
