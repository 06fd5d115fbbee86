#pragma once

#include "design_ops/frmScaleCG.h"
#include "design_window/frmDesign.h"
#include "function_table/frmfunctions.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

// Waits, in a shown main window, until `form` is its active child window, as a person's next step
// finds it.
inline void waitUntilActiveChild(MDIForm1& m, const platform::Form& form) {
    if (!m.isVisible()) return;
    if (!QTest::qWaitFor([&] { return m.activeChildFrame() == form.frame(); }, 10000))
        ADD_FAILURE() << "the window " << form.Caption().toStdString() << " never became the active child window";
}

// The moves editor of a new chaos game whose first move scales by 0.5 and turns by 30 degrees.
inline frmScaleCG& movesEditorOfANewChaosGame(MDIForm1& m) {
    m.mnuNewChaosGame_Click();
    frmDesign::get().Show();
    waitUntilActiveChild(m, frmDesign::get());
    IfsRecord& ifs = g().CurrentIfs;
    ifs.move(0, 1) = QStringLiteral("S");
    ifs.move(0, 2) = QStringLiteral("R");
    ifs.Ratio[0] = 0.5f;
    ifs.Angle[0] = 30;
    frmfunctions::get().CGMatrix(0);
    m.writeMoveRow(0);
    frmDesign::get().DrawSelectedCGFixedPoint(0);
    m.mnuDesignCGMoves->trigger();
    waitUntilActiveChild(m, frmScaleCG::get());
    return frmScaleCG::get();
}
