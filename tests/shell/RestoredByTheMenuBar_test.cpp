// A child window maximized by its title bar or restored by the menu bar's restore button gives the box
// with the keys back as it was: what was typed stays, with the caret where it was, and the next key
// goes on from it.
#include "designers/lattice/frmTiling.h"
#include "function_table/frmfunctions.h"
#include "support/AreaStates.h"
#include "support/FrameButtons.h"
#include "support/StartedProgram.h"
#include "support/Waits.h"
#include "support/WindowKeys.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QTest>

namespace {

class RestoredByTheMenuBarTest : public StartedProgramFixture {
  protected:
    void clickRestore() {
        ASSERT_TRUE(clickMenuBarRestore(*main().menuBar())) << "no restore button on the menu bar";
    }
};

// Typed, maximized by the title bar, typed on, restored by the menu bar, typed on: one value.
TEST_F(RestoredByTheMenuBarTest, TheDesignersBoxKeepsWhatWasTyped) {
    main().mnuDesignExample[6]->trigger();
    frmTiling& tiling = frmTiling::get();
    ASSERT_SOON(main().mdiArea->activeSubWindow() == tiling.frame(), "the tiling designer active");
    QLineEdit* box = tiling.txtM[1];
    typeOver(box, QStringLiteral("9"));
    ASSERT_NO_FATAL_FAILURE(putInState(main(), tiling, AreaState::MaximizedByFrame));
    ASSERT_SOON(QApplication::focusWidget() == box, "the keys back in the box");
    typeThroughWindow(*box, QStringLiteral("1"));
    ASSERT_NO_FATAL_FAILURE(clickRestore());
    ASSERT_SOON(!tiling.frame()->isMaximized(), "restored");
    ASSERT_SOON(QApplication::focusWidget() == box, "the keys back in the box");
    EXPECT_FALSE(box->hasSelectedText()) << qPrintable(box->selectedText());
    typeThroughWindow(*box, QStringLiteral("2"));
    EXPECT_EQ(box->text(), QStringLiteral("912"));
}

TEST_F(RestoredByTheMenuBarTest, TheTablesCellKeepsWhatWasTyped) {
    frmfunctions& table = frmfunctions::get();
    main().mnuWin[0]->trigger();
    ASSERT_SOON(main().mdiArea->activeSubWindow() == table.frame(), "the table active");
    QLineEdit* cell = table.txta[0];
    typeOver(cell, QStringLiteral("0.7"));
    ASSERT_NO_FATAL_FAILURE(putInState(main(), table, AreaState::MaximizedByFrame));
    ASSERT_SOON(QApplication::focusWidget() == cell, "the keys back in the cell");
    typeThroughWindow(*cell, QStringLiteral("5"));
    ASSERT_NO_FATAL_FAILURE(clickRestore());
    ASSERT_SOON(!table.frame()->isMaximized(), "restored");
    ASSERT_SOON(QApplication::focusWidget() == cell, "the keys back in the cell");
    typeThroughWindow(*cell, QStringLiteral("1"));
    EXPECT_EQ(cell->text(), QStringLiteral("0.751"));
}

} // namespace
