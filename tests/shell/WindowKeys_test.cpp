// The keys every MDI program answers, and where the keyboard is at start-up and after a window is
// chosen from the Window menu. Keys go through the window, as a desktop sends them.
#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "output/frmCombinations.h"
#include "support/Menus.h"
#include "support/StartedProgram.h"
#include "support/WindowKeys.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

#include <set>

namespace {

class WindowKeysTest : public StartedProgramFixture {
  protected:
    static frmfunctions& table() { return frmfunctions::get(); }
    QMdiSubWindow* active() { return main().mdiArea->activeSubWindow(); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { keyThroughWindow(main(), k, mods); }
};

} // namespace

// The program starts where typing a number of maps takes effect.
TEST_F(WindowKeysTest, AtStartTheCountBoxHasTheKeys) {
    ASSERT_EQ(QApplication::focusWidget(), table().txtMaps);
    typeThroughWindow(main(), QStringLiteral("5"));
    EXPECT_EQ(table().txtMaps->text(), "5");
}

// Chosen from the Window menu, the table has the keys in the control that had them last.
TEST_F(WindowKeysTest, WindowIfsGivesTheKeysToTheTablesLastControl) {
    table().txta[1]->setFocus();
    QApplication::processEvents();
    chooseByKeys(main().menuBar(), main().mnuWin[1]);
    ASSERT_EQ(active(), frmFractal::get().frame());
    menuClosed();
    chooseByKeys(main().menuBar(), main().mnuWin[0]);
    menuClosed();
    ASSERT_EQ(QApplication::focusWidget(), table().txta[1]);
    typeThroughWindow(main(), QStringLiteral("0.25"));
    EXPECT_EQ(table().txta[1]->text(), "0.25");
}

// Closed by Ctrl+F4 and chosen again from the Window menu, the table has the keys in the box that
// had them when it closed, not in the next one.
TEST_F(WindowKeysTest, CtrlF4ThenWindowIfsGivesTheKeysBackToTheBoxTheyWereIn) {
    const struct {
        const char* name;
        ftable::TableBox* box;
    } boxes[] = {{"b of map 0", table().txtb[0]}, {"count box", table().txtMaps}};
    for (const auto& c : boxes) {
        SCOPED_TRACE(c.name);
        focusOn(c.box);
        key(Qt::Key_F4, Qt::ControlModifier);
        ASSERT_FALSE(table().Visible());
        chooseByKeys(main().menuBar(), main().mnuWin[0]);
        menuClosed();
        ASSERT_EQ(QApplication::focusWidget(), c.box);
        const QString shown = c.box->text();
        typeThroughWindow(main(), QStringLiteral("2"));
        EXPECT_NE(c.box->text(), shown);
        EXPECT_TRUE(c.box->text().contains(QLatin1Char('2'))) << c.box->text().toStdString();
        key(Qt::Key_Escape); // the box's own text back
    }
    EXPECT_TRUE(answers.messages.empty());
}

// A value typed into the table is taken by the close, which leaves the box as Tab would. Back in
// the box, it was entered anew: leaving it again is no second edit.
TEST_F(WindowKeysTest, AValueTypedBeforeCtrlF4IsTakenByTheClose) {
    ftable::TableBox* cell = table().txtb[0];
    focusOn(cell);
    cell->selectAll();
    typeThroughWindow(main(), QStringLiteral("0.25"));
    key(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(g().CurrentIfs.B[0], 0.25f);
    EXPECT_TRUE(g().IfsModified);
    EXPECT_EQ(main().mnuUndo->text(), "&Undo Text Entry");
    const int edits = g().EditCount;
    chooseByMouse(main().menuBar(), main().mnuWin[0]);
    menuClosed();
    ASSERT_EQ(QApplication::focusWidget(), cell);
    EXPECT_EQ(cell->text(), "0.250");
    key(Qt::Key_Tab);
    EXPECT_EQ(g().EditCount, edits);
}

// A bound refused as Ctrl+F4 leaves its box is refused once, and the box shows the bound in force:
// a command given while every window is closed writes it as it would, and leaving the box once it is
// back finds nothing typed.
TEST_F(WindowKeysTest, ABoundRefusedByTheCloseIsPutBack) {
    ftable::TableBox* bound = table().txtWin[3];
    const QString inForce = bound->text();
    focusOn(bound);
    bound->selectAll();
    typeThroughWindow(main(), QStringLiteral("-99"));
    key(Qt::Key_F4, Qt::ControlModifier);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "Invalid number");
    EXPECT_EQ(bound->text(), inForce);
    for (int i = 0; i < 2; ++i)
        key(Qt::Key_F4, Qt::ControlModifier);
    ASSERT_EQ(main().activeChildFrame(), nullptr);
    chooseByKeys(main().menuBar(), main().mnuCalcScale);
    menuClosed();
    EXPECT_EQ(answers.messages.size(), 1u);
    const QString fitted = bound->text();

    chooseByMouse(main().menuBar(), main().mnuWin[0]);
    menuClosed();
    ASSERT_EQ(QApplication::focusWidget(), bound);
    key(Qt::Key_Tab);
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(bound->text(), fitted);
}

// Ctrl+F4 closes the active child window as its close box does; Ctrl+F6 goes on to the next one.
TEST_F(WindowKeysTest, CtrlF4ClosesTheActiveWindowAndCtrlF6VisitsEveryOther) {
    const std::set<QMdiSubWindow*> shown{table().frame(), frmFractal::get().frame(),
                                         frmDesign::get().frame()};
    ASSERT_EQ(active(), table().frame());
    std::set<QMdiSubWindow*> visited{active()};
    for (int i = 0; i < 2; ++i) {
        key(Qt::Key_F6, Qt::ControlModifier);
        visited.insert(active());
    }
    EXPECT_EQ(visited, shown);
    key(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(active(), table().frame()) << "round to the first again";

    key(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(table().Visible());
    EXPECT_TRUE(main().isVisible());
    ASSERT_NE(main().activeChildFrame(), nullptr);
    EXPECT_TRUE(main().activeChildFrame()->isVisible());
    key(Qt::Key_F4, Qt::ControlModifier);
    key(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(frmFractal::get().Visible());
    EXPECT_FALSE(frmDesign::get().Visible());
    EXPECT_EQ(main().activeChildFrame(), nullptr);
    // Shown again from the menu, a closed window comes back.
    chooseByMouse(main().menuBar(), main().mnuWin[0]);
    EXPECT_TRUE(table().Visible());
}

// F10 gives the menu bar the keyboard as a lone Alt does; Esc gives it back to the box, which
// was never left.
TEST_F(WindowKeysTest, F10GivesTheMenuBarTheKeyboard) {
    ftable::TableBox* cell = table().txta[0];
    cell->setFocus();
    QApplication::processEvents();
    cell->selectAll();
    typeThroughWindow(main(), QStringLiteral("0.3"));
    key(Qt::Key_F10);
    ASSERT_EQ(QApplication::focusWidget(), main().menuBar());
    key(Qt::Key_Down);
    EXPECT_TRUE(main().mnuFile->isVisible());
    keyThroughWindow(*main().mnuFile, Qt::Key_Escape);
    key(Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), cell);
    EXPECT_EQ(cell->text(), "0.3");
    // Esc in the box still brings back what the box was entered with.
    key(Qt::Key_Escape);
    EXPECT_EQ(cell->text(), "0.500");
}

// The movie creator, a window of its own, answers F10 with its own menu bar.
TEST_F(WindowKeysTest, F10ReachesTheMovieCreatorsOwnMenuBar) {
    main().mnuFileNewMovie->trigger();
    QApplication::processEvents();
    frmCombinations& creator = frmCombinations::get();
    creator.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&creator));
    QWidget* before = QApplication::focusWidget();
    keyThroughWindow(creator, Qt::Key_F10);
    EXPECT_EQ(QApplication::focusWidget(), creator.menuBar());
    keyThroughWindow(creator, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), before);
}
