// Ctrl+F6 typed on a desktop with Gradient Color Options open: the next window is activated, brought
// in front and left active, with its title, its keys and the Window menu's check, whatever the window
// manager and the program do in the second after; in the three states of the area.
#include "colouring/frmPixelColoring.h"
#include "fractal_window/frmFractal.h"
#include "support/AreaStates.h"
#include "support/FrameButtons.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

class NextWindowTest : public DesktopFixture, public testing::WithParamInterface<AreaState> {
  protected:
    QMdiSubWindow* active() { return main().mdiArea->activeSubWindow(); }
};

} // namespace

TEST_P(NextWindowTest, CtrlF6LeavesTheNextWindowActiveAndInFront) {
    main().mnuColorsGradient->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return frmPixelColoring::get().isVisible(); }, 5000));
    main().mnuWin[0]->trigger();
    main().mnuWin[1]->trigger();
    QMdiSubWindow& fractal = *frmFractal::get().frame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == &fractal; }, 5000));
    if (GetParam() == AreaState::MaximizedByFrame) {
        clickAt(fractal, titleButton(fractal, QStyle::SC_TitleBarMaxButton).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return fractal.isMaximized(); }, 5000));
    } else if (GetParam() == AreaState::MaximizedByMenu) {
        const QSize before = fractal.size();
        main().mnuWinAction[2]->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return fractal.size() != before; }, 5000));
    }
    clickAt(*frmFractal::get().picfractal, QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frmFractal::get().picfractal->hasFocus(); }, 5000));

    for (int press = 0; press < 4; ++press) {
        SCOPED_TRACE(testing::Message() << "press " << press);
        QMdiSubWindow* left = active();
        ASSERT_TRUE(type({XK_Control_L, XK_F6}, [&] { return active() != left; })) << "another window active";
        QMdiSubWindow* next = active();
        // What the activation still owes, the window manager's and the program's, arrives meanwhile.
        QTest::qWait(1200);
        EXPECT_EQ(active(), next);
        const QList<QMdiSubWindow*> stack = main().mdiArea->subWindowList(QMdiArea::StackingOrder);
        EXPECT_EQ(stack.last(), next) << "the window made active is in front";
        QWidget* keys = QApplication::focusWidget();
        EXPECT_TRUE(keys && (keys == next || next->isAncestorOf(keys))) << "the keys in it";
        const int checked = main().checkedWindowItem();
        ASSERT_GE(checked, 0);
        EXPECT_EQ(main().windowOfItem(checked)->frame(), next) << "the Window menu checks it";
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Area, NextWindowTest,
                         testing::ValuesIn(AreaStates));
