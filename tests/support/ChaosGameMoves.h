#pragma once

#include "design_ops/frmScaleCG.h"
#include "design_window/frmDesign.h"
#include "function_table/frmfunctions.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QApplication>

// The moves editor of a new chaos game whose first move scales by 0.5 and turns by 30 degrees.
inline frmScaleCG& movesEditorOfANewChaosGame(MDIForm1& m) {
    m.mnuNewChaosGame_Click();
    frmDesign::get().Show();
    QApplication::processEvents();
    IfsRecord& ifs = g().CurrentIfs;
    ifs.move(0, 1) = QStringLiteral("S");
    ifs.move(0, 2) = QStringLiteral("R");
    ifs.Ratio[0] = 0.5f;
    ifs.Angle[0] = 30;
    frmfunctions::get().CGMatrix(0);
    m.writeMoveRow(0);
    frmDesign::get().DrawSelectedCGFixedPoint(0);
    m.mnuDesignCGMoves->trigger();
    QApplication::processEvents();
    return frmScaleCG::get();
}
