// A window closed by Ctrl+F4 and chosen again from the Window menu, on a desktop: a real X server
// with a window manager, and keys typed by the X server itself.
#include "function_table/frmfunctions.h"
#include "support/FrameButtons.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTimer>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

class ClosedWindowsTest : public DesktopFixture {
  protected:
    QMdiSubWindow* active() { return main().mdiArea->activeSubWindow(); }

    // Ctrl+F4 closes the table; Window > IFS, chosen with the keyboard, brings it back; a digit
    // typed then lands in `box`.
    void closeAndChooseAgain(ftable::TableBox* box) {
        ASSERT_TRUE(type({XK_Control_L, XK_F4}, [] { return !table().Visible(); }));
        ASSERT_TRUE(type({XK_Alt_L, XK_w}, [this] { return main().mnuWindow->isVisible(); }));
        ASSERT_TRUE(
            type({XK_i}, [this] { return active() == table().frame() && !main().mnuWindow->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }, 5000));
        const QString shown = box->text();
        EXPECT_TRUE(type({XK_5}, [box, shown] { return box->text() != shown; })) << box->text().toStdString();
        EXPECT_TRUE(box->text().contains(QLatin1Char('5'))) << box->text().toStdString();
    }
};

} // namespace

TEST_F(ClosedWindowsTest, TheCountBoxHasTheKeysAgainAfterCtrlF4AndWindowIfs) {
    ASSERT_EQ(QApplication::focusWidget(), table().txtMaps);
    closeAndChooseAgain(table().txtMaps);
}

TEST_F(ClosedWindowsTest, TheFirstMapsBHasTheKeysAgainAfterCtrlF4AndWindowIfs) {
    ftable::TableBox* cell = table().txtb[0];
    cell->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([cell] { return QApplication::focusWidget() == cell; }, 5000));
    closeAndChooseAgain(cell);
}

// The close box clicked with the X server's pointer leaves the count box: the count typed there is
// applied as the window closes, and Draw then draws the maps the box showed.
TEST_F(ClosedWindowsTest, TheCloseBoxAppliesTheCountTyped) {
    ASSERT_EQ(QApplication::focusWidget(), table().txtMaps);
    table().txtMaps->selectAll();
    ASSERT_TRUE(type({XK_2}, [] { return table().txtMaps->text() == QLatin1String("2"); }));
    QMdiSubWindow* frame = table().frame();
    const QPoint box = frame->mapToGlobal(titleButton(*frame, QStyle::SC_TitleBarCloseButton).center());
    keys.click(box.x(), box.y());
    ASSERT_TRUE(QTest::qWaitFor([] { return !table().Visible(); }, 5000));
    EXPECT_EQ(g().CurrentIfs.MapCount, 2);
    EXPECT_FLOAT_EQ(g().CurrentIfs.P[0] + g().CurrentIfs.P[1], 1.0f);

    QTimer::singleShot(300, &main(), [this] { main().mnuStop->trigger(); });
    main().mnuRun->trigger();
    EXPECT_GT(main().PointCount, 0);
    EXPECT_TRUE(answers.messages.empty());
}
