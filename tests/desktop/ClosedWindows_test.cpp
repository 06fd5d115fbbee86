// A window closed by Ctrl+F4 and chosen again from the Window menu, on a desktop: a real X server
// with a window manager, and keys typed by the X server itself.
#include "function_table/frmfunctions.h"
#include "shell/frmAbout.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include <functional>
#include <initializer_list>

// Last: Xlib's macros would shadow Qt's names.
#include "desktop/XKeyboard.h"

namespace {

class ClosedWindowsTest : public ProgramFixture {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !keys.open())
            GTEST_SKIP() << "needs an X server";
        ASSERT_TRUE(QTest::qWaitFor([this] { return keys.windowManagerRuns(); }, 10000))
            << "no window manager";
        ProgramFixture::SetUp();
        addDataFile("lists/movie.ifs", "default.ifs"); // the triangle: three maps
        main().show();
        main().MDIForm_Load();
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return main().isActiveWindow() && !frmAbout::get().isVisible(); }, 10000));
        QTest::qWait(200);
    }

    static frmfunctions& table() { return frmfunctions::get(); }
    QMdiSubWindow* active() { return main().mdiArea->activeSubWindow(); }

    // Typed, then given the time to arrive until `until` holds.
    bool type(std::initializer_list<KeySym> chord, const std::function<bool()>& until) {
        keys.type(chord);
        return QTest::qWaitFor(until, 5000);
    }

    // Ctrl+F4 closes the table; Window > IFS, chosen with the keyboard, brings it back; a digit
    // typed then lands in `box`.
    void closeAndChooseAgain(ftable::TextBox* box) {
        ASSERT_TRUE(type({XK_Control_L, XK_F4}, [] { return !table().Visible(); }));
        ASSERT_TRUE(type({XK_Alt_L, XK_w}, [this] { return main().mnuWindow->isVisible(); }));
        ASSERT_TRUE(
            type({XK_i}, [this] { return active() == table().frame() && !main().mnuWindow->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }, 5000));
        const QString shown = box->text();
        EXPECT_TRUE(type({XK_5}, [box, shown] { return box->text() != shown; })) << box->text().toStdString();
        EXPECT_TRUE(box->text().contains(QLatin1Char('5'))) << box->text().toStdString();
    }

    Keyboard keys;
};

} // namespace

TEST_F(ClosedWindowsTest, TheCountBoxHasTheKeysAgainAfterCtrlF4AndWindowIfs) {
    ASSERT_EQ(QApplication::focusWidget(), table().txtMaps);
    closeAndChooseAgain(table().txtMaps);
}

TEST_F(ClosedWindowsTest, TheFirstMapsBHasTheKeysAgainAfterCtrlF4AndWindowIfs) {
    ftable::TextBox* cell = table().txtb[0];
    cell->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([cell] { return QApplication::focusWidget() == cell; }, 5000));
    closeAndChooseAgain(cell);
}
