// The function table closed by Ctrl+F4 and opened again by its Window item, chosen by keys, comes
// back with the keys on one of its controls, in every state of the area: never where nothing shows
// them.
#include "design_window/frmDesign.h"
#include "function_table/frmfunctions.h"
#include "support/AreaStates.h"
#include "support/StartedProgram.h"
#include "support/Waits.h"
#include "support/WindowKeys.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include <sstream>

namespace {

// Closes the function table from the keyboard and reopens it through the Window menu, once for
// each value of AreaStates, checking that the focus lands on a control inside it. The state is set
// up before the close, and another window is made active before the reopening.
class ReopenedWithTheKeysTest : public StartedProgramFixture,
                                public ::testing::WithParamInterface<AreaState> {};

TEST_P(ReopenedWithTheKeysTest, TheTableComesBackWithTheKeysOnAControl) {
    MDIForm1& m = main();
    frmfunctions& table = frmfunctions::get();
    m.mnuWin[0]->trigger();
    ASSERT_SOON(m.mdiArea->activeSubWindow() == table.frame(), "the table active");
    ASSERT_NO_FATAL_FAILURE(putInState(m, table, GetParam()));
    // Ctrl+F4 is sent with the keys in a box of the table.
    focusOn(table.txtWin[3]);
    keyThroughWindow(m, Qt::Key_F4, Qt::ControlModifier);
    ASSERT_SOON(table.frame()->isHidden(), "the table closed");
    // With the design window active, the later wait for the table can only be met by its
    // reopening.
    m.mnuWin[2]->trigger();
    ASSERT_SOON(m.mdiArea->activeSubWindow() == frmDesign::get().frame(), "the design window active");

    keyThroughWindow(m, Qt::Key_W, Qt::AltModifier);
    ASSERT_SOON(m.mnuWindow->isVisible(), "the Window menu open");
    // The open menu is a popup of its own, so the letter is sent to it and not to the main window.
    QTest::keyClick(m.mnuWindow, Qt::Key_I);
    ASSERT_SOON(m.mdiArea->activeSubWindow() == table.frame() && table.frame()->isVisible(),
                "the table back");
    // isAncestorOf is false for a null widget and for the table itself, so only a descendant with
    // the focus ends the wait.
    ASSERT_SOON(table.isAncestorOf(QApplication::focusWidget()), "the keys on a control of the table");
    QWidget* keys = QApplication::focusWidget();
    EXPECT_TRUE(keys->isVisible() && keys->focusPolicy() != Qt::NoFocus) << qPrintable(keys->objectName());
}

INSTANTIATE_TEST_SUITE_P(States, ReopenedWithTheKeysTest, ::testing::ValuesIn(AreaStates),
                         [](const auto& info) {
                             // Each case is named by streaming its state, so a failure tells which
                             // one broke.
                             std::ostringstream name;
                             name << info.param;
                             return name.str();
                         });

} // namespace
