// Keys typed on a desktop: a real X server with a window manager, which activates the windows, and
// key presses made by the X server itself (XTest), which travel as a person's do.
#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

class DesktopKeysTest : public DesktopFixture {
  protected:
    QMdiSubWindow* active() { return main().mdiArea->activeSubWindow(); }
};

} // namespace

TEST_F(DesktopKeysTest, TheProgramStartsWithTheKeysInTheCountBox) {
    EXPECT_TRUE(type({XK_5}, [] { return table().txtMaps->text() == QLatin1String("5"); }))
        << table().txtMaps->text().toStdString();
}

// Ctrl+F6 goes to the next window; Window > IFS, chosen with the keyboard, brings the keys back to
// the table's count box, the control that had them last.
TEST_F(DesktopKeysTest, CtrlF6LeavesTheTableAndWindowIfsBringsTheKeysBack) {
    ASSERT_TRUE(type({XK_Control_L, XK_F6}, [this] { return active() && active() != table().frame(); }));
    ASSERT_TRUE(type({XK_Alt_L, XK_w}, [this] { return main().mnuWindow->isVisible(); }));
    ASSERT_TRUE(
        type({XK_i}, [this] { return active() == table().frame() && !main().mnuWindow->isVisible(); }));
    EXPECT_TRUE(type({XK_5}, [] { return table().txtMaps->text() == QLatin1String("5"); }))
        << table().txtMaps->text().toStdString();
}

// Ctrl+F4 closes the active window as its close box does; F10 gives the menu bar the keyboard, and
// Esc gives it back.
TEST_F(DesktopKeysTest, CtrlF4ClosesTheActiveWindowAndF10ReachesTheMenuBar) {
    ASSERT_EQ(active(), table().frame());
    EXPECT_TRUE(type({XK_Control_L, XK_F4}, [] { return !table().Visible(); }));
    EXPECT_TRUE(frmFractal::get().Visible() && frmDesign::get().Visible());
    QWidget* before = QApplication::focusWidget();
    ASSERT_NE(before, nullptr);
    EXPECT_TRUE(type({XK_F10}, [this] { return QApplication::focusWidget() == main().menuBar(); }));
    EXPECT_TRUE(type({XK_Down}, [this] { return main().mnuFile->isVisible(); }));
    EXPECT_TRUE(type({XK_Escape}, [this] { return !main().mnuFile->isVisible(); }));
    EXPECT_TRUE(type({XK_Escape}, [before] { return QApplication::focusWidget() == before; }));
}
