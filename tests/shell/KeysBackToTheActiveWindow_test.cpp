// The keys that a menu key hands back from the menu bar go into the active child window, never to a
// control of another window that lent them to the bar some menus before: that would bring the other
// window forward unasked, and the next command would act on it.
#include "design_window/frmDesign.h"
#include "designers/lattice/frmTilingSettings.h"
#include "support/StartedProgram.h"
#include "support/Waits.h"
#include "support/WindowKeys.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <ostream>

namespace {

struct Road {
    const char* name;
    // Brings the other window up as a user does, and returns its frame.
    QMdiSubWindow* (*reach)(MDIForm1&);
};

void PrintTo(const Road& road, std::ostream* os) {
    *os << road.name;
}

void escapeFromThePopup() {
    if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
    QApplication::processEvents();
}

const Road Roads[] = {
    {"DesignByTheWindowMenuKeys",
     [](MDIForm1& m) {
         keyThroughWindow(m, Qt::Key_W, Qt::AltModifier);
         if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_D);
         QApplication::processEvents();
         return frmDesign::get().frame();
     }},
    {"PreviewByItsCommand",
     [](MDIForm1& m) {
         m.mnuDesignPreview->trigger();
         QApplication::processEvents();
         return m.windowOfItem(3)->frame();
     }},
};

class KeysBackToTheActiveWindowTest : public StartedProgramFixture,
                                      public ::testing::WithParamInterface<Road> {};

TEST_P(KeysBackToTheActiveWindowTest, AMenuKeyAfterEscStaysInTheActiveWindow) {
    MDIForm1& m = main();
    m.mnuDrawTiling->trigger();
    frmTilingSettings& tiling = frmTilingSettings::get();
    ASSERT_SOON(m.mdiArea->activeSubWindow() == tiling.frame(), "the tiling options active");
    QLineEdit* vector = tiling.txtT[0];
    focusOn(vector);
    // A menu left through the menu bar, opened by keys and then by the mouse: the vector lent the
    // keys and has them back.
    keyThroughWindow(m, Qt::Key_F, Qt::AltModifier);
    ASSERT_SOON(QApplication::activePopupWidget() != nullptr, "the File menu open");
    escapeFromThePopup();
    keyThroughWindow(m, Qt::Key_Escape);
    ASSERT_SOON(QApplication::focusWidget() == vector, "the keys back in the vector");
    const QPoint edit = m.menuBar()->actionGeometry(m.mnuEdit->menuAction()).center();
    QTest::mouseClick(m.menuBar(), Qt::LeftButton, {}, edit);
    ASSERT_SOON(m.mnuEdit->isVisible(), "the Edit menu open");
    escapeFromThePopup();
    ASSERT_NO_FATAL_FAILURE(menuClosed());
    if (QApplication::focusWidget() == m.menuBar()) keyThroughWindow(m, Qt::Key_Escape);
    ASSERT_SOON(QApplication::focusWidget() == vector, "the keys back in the vector");

    QMdiSubWindow* other = GetParam().reach(m);
    ASSERT_SOON(m.mdiArea->activeSubWindow() == other, "the other window active");
    keyThroughWindow(m, Qt::Key_W, Qt::AltModifier);
    ASSERT_SOON(m.mnuWindow->isVisible(), "the Window menu open");
    escapeFromThePopup();
    ASSERT_SOON(!m.mnuWindow->isVisible(), "the Window menu closed");
    keyThroughWindow(m, Qt::Key_W, Qt::AltModifier);
    ASSERT_SOON(m.mnuWindow->isVisible(), "the Window menu open again");
    EXPECT_EQ(m.mdiArea->activeSubWindow(), other) << "another window came forward";
    EXPECT_NE(QApplication::focusWidget(), vector);
    escapeFromThePopup();
    keyThroughWindow(m, Qt::Key_Escape);
    EXPECT_EQ(m.mdiArea->activeSubWindow(), other);
}

INSTANTIATE_TEST_SUITE_P(Roads, KeysBackToTheActiveWindowTest, ::testing::ValuesIn(Roads),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
