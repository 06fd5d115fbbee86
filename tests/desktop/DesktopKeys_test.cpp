// Keys typed on a desktop: a real X server with a window manager, which activates the windows, and
// key presses made by the X server itself (XTest), which travel as a person's do.
#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "shell/frmAbout.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <initializer_list>

// Last: Xlib's macros would shadow Qt's names.
#include "desktop/XKeyboard.h"

namespace {

class DesktopKeysTest : public ProgramFixture {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !keys.open())
            GTEST_SKIP() << "needs an X server";
        ASSERT_TRUE(QTest::qWaitFor([this] { return keys.windowManagerRuns(); }, 10000)) << "no window manager";
        ProgramFixture::SetUp();
        addDataFile("lists/movie.ifs", "default.ifs"); // the triangle: three maps
        main().show();
        main().MDIForm_Load();
        // Up, with the splash gone, the window manager gives the main window the keys.
        ASSERT_TRUE(QTest::qWaitFor([this] { return main().isActiveWindow() && !frmAbout::get().isVisible(); }, 10000));
        QTest::qWait(200);
    }

    static frmfunctions& table() { return frmfunctions::get(); }
    QMdiSubWindow* active() { return main().mdiArea->activeSubWindow(); }

    // Typed, then given the time to arrive until `until` holds.
    bool type(std::initializer_list<KeySym> chord, const std::function<bool()>& until) {
        keys.type(chord);
        return QTest::qWaitFor(until, 5000);
    }

    Keyboard keys;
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
    ASSERT_TRUE(type({XK_i}, [this] { return active() == table().frame() && !main().mnuWindow->isVisible(); }));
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
