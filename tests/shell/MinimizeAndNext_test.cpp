// A minimize keeps what was there, selects nothing, and a restore brings the window back as it was.
// Each in the three states of the area: nothing maximized, a window
// maximized by its frame's own button, and by Window > Maximize.
#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "support/AreaStates.h"
#include "support/FrameButtons.h"
#include "support/StartedProgram.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyleOptionComplex>
#include <QTest>

#include <ostream>

namespace {

constexpr int WindowMinimize = 1, WindowMaximize = 2, WindowRestore = 3;

class MinimizeAndNextTest : public StartedProgramFixture, public testing::WithParamInterface<AreaState> {
  protected:
    QMdiSubWindow* active() { return main().mdiArea->activeSubWindow(); }

    // A frame's minimize button: on its title bar, or, maximized, in the menu bar's corner.
    void clickMinimize(QMdiSubWindow& frame) {
        if (!frame.isMaximized()) return clickTitleButton(frame, QStyle::SC_TitleBarMinButton);
        QWidget* controls = main().menuBar()->cornerWidget(Qt::TopRightCorner);
        ASSERT_TRUE(controls && controls->isVisible());
        QStyleOptionComplex option;
        option.initFrom(controls);
        option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
        const QPoint minimize =
            controls->style()
                ->subControlRect(QStyle::CC_MdiControls, &option, QStyle::SC_MdiMinButton, controls)
                .center();
        QTest::mouseMove(controls, minimize);
        QTest::mouseClick(controls, Qt::LeftButton, {}, minimize);
    }

    // The window of Window-menu item `item` shown, active, and put in the state of the area.
    void openInState(int item) {
        main().mnuWin[static_cast<std::size_t>(item)]->trigger();
        QMdiSubWindow& frame = *main().windowOfItem(item)->frame();
        ASSERT_SOON(active() == &frame, "the window active");
        switch (GetParam()) {
        case AreaState::Normal:
            break;
        case AreaState::MaximizedByFrame:
            clickTitleButton(frame, QStyle::SC_TitleBarMaxButton);
            ASSERT_SOON(frame.isMaximized(), "the window maximized by its frame");
            break;
        case AreaState::MaximizedByMenu: {
            const QSize before = frame.size();
            main().mnuWinAction[WindowMaximize]->trigger();
            ASSERT_SOON(frame.size() != before, "the window maximized by the Window menu");
            break;
        }
        }
    }
};

} // namespace

// A drawing in the fractal window survives a minimize, whichever way the window is minimized and
// brought back: it comes back in the state and at the size it had, with its picture.
TEST_P(MinimizeAndNextTest, ARestoreFromMinimizedKeepsThePictureAndTheWindowsState) {
    frmFractal& fractal = frmFractal::get();
    ASSERT_NO_FATAL_FAILURE(openInState(1));
    QMdiSubWindow& frame = *fractal.frame();
    const bool maximized = frame.isMaximized();
    const QRect place = frame.geometry();
    const QSize inner = fractal.size();

    stopWhenCounted(500);
    main().mnuRun->trigger();
    ASSERT_SOON(!g().IsDrawing, "the drawing stopped");
    ASSERT_GT(main().PointCount, 500) << "a picture was drawn";
    const QImage drawn = fractal.picfractal->Image().copy();

    // The same picture through every round: none of them lays the window out afresh.
    enum class Down { TitleBarButton, WindowMenu };
    enum class Up { WindowItem, IconsRestoreButton, WindowMenuRestore };
    for (const Down down : {Down::TitleBarButton, Down::WindowMenu}) {
        for (const Up up : {Up::WindowItem, Up::IconsRestoreButton, Up::WindowMenuRestore}) {
            SCOPED_TRACE(testing::Message() << "minimized by " << static_cast<int>(down) << ", restored by "
                                            << static_cast<int>(up));

            if (down == Down::TitleBarButton)
                ASSERT_NO_FATAL_FAILURE(clickMinimize(frame));
            else
                main().mnuWinAction[WindowMinimize]->trigger();
            ASSERT_SOON(frame.isMinimized(), "the window minimized");

            switch (up) {
            case Up::WindowItem:
                main().mnuWin[1]->trigger();
                break;
            case Up::IconsRestoreButton:
                clickTitleButton(frame, QStyle::SC_TitleBarNormalButton);
                break;
            case Up::WindowMenuRestore:
                main().mdiArea->setActiveSubWindow(&frame);
                main().mnuWinAction[WindowRestore]->trigger();
                break;
            }
            ASSERT_SOON(!frame.isMinimized(), "the window restored");
            QApplication::processEvents();
            EXPECT_EQ(frame.isMaximized(), maximized);
            EXPECT_EQ(frame.geometry(), place);
            EXPECT_EQ(fractal.size(), inner);
            EXPECT_EQ(fractal.picfractal->Image(), drawn) << "the picture kept";
            EXPECT_FALSE(g().FractalWasMinimized);
            if (HasFatalFailure() || HasFailure()) return;
            main().mdiArea->setActiveSubWindow(&frame);
        }
    }
}

// With the design window shown and no map selected, minimizing the IFS window selects nothing: the
// design window's keys act on no map the user never chose.
TEST_P(MinimizeAndNextTest, MinimizingTheIfsWindowSelectsNoMap) {
    main().mnuWin[2]->trigger();
    ASSERT_SOON(frmDesign::get().isVisible(), "the design window shown");
    ASSERT_FALSE(g().IsMapSelected);
    ASSERT_NO_FATAL_FAILURE(openInState(0));
    QMdiSubWindow& frame = *frmfunctions::get().frame();
    QWidget* xmin = frmfunctions::get().txtWin[0];
    QTest::mouseClick(xmin, Qt::LeftButton);
    ASSERT_SOON(QApplication::focusWidget() == xmin, "the keys in a bound");
    for (const bool byTheMenu : {false, true}) {
        SCOPED_TRACE(byTheMenu ? "Window > Minimize" : "its title bar's button");
        if (byTheMenu)
            main().mnuWinAction[WindowMinimize]->trigger();
        else
            ASSERT_NO_FATAL_FAILURE(clickMinimize(frame));
        ASSERT_SOON(frame.isMinimized(), "the IFS window minimized");
        QTest::qWait(100);
        EXPECT_FALSE(g().IsMapSelected);
        EXPECT_FALSE(main().mnuDesignClear->isEnabled()) << "the map tools are off";

        main().mnuWin[0]->trigger();
        ASSERT_SOON(!frame.isMinimized() && active() == &frame, "the IFS window back");
        EXPECT_EQ(frame.isMaximized(), GetParam() == AreaState::MaximizedByFrame);
        QTest::qWait(100);
        EXPECT_FALSE(g().IsMapSelected);
        EXPECT_SOON(QApplication::focusWidget() == xmin, "the keys back where the minimize left them");
    }
}

INSTANTIATE_TEST_SUITE_P(Area, MinimizeAndNextTest,
                         testing::ValuesIn(AreaStates),
                         testing::PrintToStringParamName());
