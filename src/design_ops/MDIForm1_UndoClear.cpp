// The undo copy of the whole IFS put back (a designer's Cancel). The chaos-game restore of Edit >
// Undo Clear comes with the undo commands that need it.
#include "shell/MDIForm1.h"

#include "design_window/frmDesign.h"
#include "function_table/Conversions.h"
#include "function_table/frmfunctions.h"

#include <QLabel>

// Replaces the whole document first, then rebuilds the table, the boxes and the drawing from it.
// The argument is not used.
void MDIForm1::UndoClear(bool) {
    Globals& s = globals;
    s.CurrentIfs = s.BackupIfs;
    const IfsRecord& ifs = s.CurrentIfs;
    const int n = ifs.MapCount;
    frmfunctions& t = frmfunctions::get();
    t.picCompact->hide();
    // The rows have to be laid out for n maps before the loop writes their cells.
    SetUpFunctions(static_cast<std::int16_t>(n));
    t.txtMaps->setText(QString::number(n));
    t.setCaption(QStringLiteral("IFS [") + ifs.Name + (s.EditCount == 0 ? QStringLiteral("]") : QStringLiteral("*]")));
    // The sum adds the stored probabilities and not the formatted cell texts, so rounding in the
    // cells does not build up.
    float sum = 0;
    for (int i = 0; i < n; ++i) {
        const auto row = static_cast<std::size_t>(i);
        if (s.CodeForm == 0) {
            for (int column = 1; column <= 4; ++column)
                t.cell(column, i)->setText(ftable::format3(ifs.coef(i, column)));
        } else {
            PrintRotation(i);
        }
        t.txtE[row]->setText(ftable::format3(ifs.E[i]));
        t.txtF[row]->setText(ftable::format3(ifs.F[i]));
        t.txtProb[row]->setText(ftable::format3(ifs.P[i]));
        sum += ifs.P[i];
        // Each map's box is computed from the restored values before the design is scaled and
        // drawn.
        BoundingBoxes(i);
    }
    t.lblProbSum->setText(ftable::format3(sum));
    t.picCompact->show();
    DesignScale();
    setscale(true);
    frmDesign& design = frmDesign::get();
    design.DrawDesign(true);
    // A negative UndoSelectedMap means that no map is to be selected again.
    if (s.UndoSelectedMap >= 0) {
        design.DrawIFS(s.UndoSelectedMap, 3);
        design.DrawBoundingBox(s.UndoSelectedMap, 3);
        s.IsMapSelected = true;
    }
    design.AdjustDesignMenu(true);
}
