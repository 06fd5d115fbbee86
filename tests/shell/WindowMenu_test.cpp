// The Window menu and the size limits of the windows.
#include "design_window/frmDesign.h"
#include "design_window/frmPreview.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Twips.h"
#include "support/FrameButtons.h"
#include "support/Menus.h"
#include "support/ProgramFixture.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTest>

namespace {

class WindowMenuTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        main().show();
        main().MDIForm_Load();
    }
    QRect rect(const platform::Form& f) { return {f.Left(), f.Top(), f.Width(), f.Height()}; }
    std::vector<bool> checks() {
        std::vector<bool> v;
        for (QAction* item : main().mnuWin)
            v.push_back(item->isChecked());
        return v;
    }
    // The Window menu opened with Alt+W: Minimize, Maximize and Restore as it offers them.
    std::vector<bool> offered() {
        QTest::keyClick(main().windowHandle(), Qt::Key_W, Qt::AltModifier);
        EXPECT_TRUE(main().mnuWindow->isVisible()) << "the Window menu opened";
        std::vector<bool> v;
        for (int i = 1; i <= 3; ++i)
            v.push_back(main().mnuWinAction[i]->isEnabled());
        QTest::keyClick(main().mnuWindow, Qt::Key_Escape);
        QTest::keyClick(main().windowHandle(), Qt::Key_Escape);
        return v;
    }
    void offerUndo() {
        main().RegisterUndo(QStringLiteral("&Undo Move"));
        ASSERT_TRUE(main().mnuUndo->isEnabled());
    }
};

} // namespace

TEST_F(WindowMenuTest, ItemsListTheWindowsAndTheThreeActions) {
    ASSERT_EQ(main().mnuWin.size(), 22u);
    EXPECT_EQ(main().mnuWin[0]->text(), "&IFS");
    EXPECT_EQ(main().mnuWin[13]->text(), "Fractal Movie Viewer");
    EXPECT_EQ(main().mnuWin[21]->text(), "Symmetric Fractals");
    EXPECT_TRUE(main().mnuWin[2]->isVisible());
    EXPECT_FALSE(main().mnuWin[3]->isVisible()); // tool windows show their item when opened
    EXPECT_EQ(main().findChild<QAction*>("mnuWinAction2"), main().mnuWinAction[2]);
    EXPECT_EQ(main().mnuWinAction[1]->text(), "&Minimize");
    EXPECT_EQ(main().mnuWinAction[3]->text(), "&Restore");
    EXPECT_FALSE(main().mnuWinAction[3]->isEnabled());
}

TEST_F(WindowMenuTest, MaximizeFillsTheClientAreaAndRestorePutsTheWindowBack) {
    frmFractal& f = frmFractal::get();
    main().mnuWin[1]->trigger();
    const QRect before = rect(f);
    offerUndo();
    g().PointsPlotted = true;
    main().mnuWinAction[2]->trigger();
    const QSize client = main().mdiArea->viewport()->size();
    EXPECT_EQ(rect(f), QRect(0, 0, int(platform::pixelsToTwips(client.width())),
                             int(platform::pixelsToTwips(client.height()))));
    const auto& state = g().ChildWindowState[1];
    EXPECT_EQ(QRect(state[0], state[1], state[2], state[3]), before);
    EXPECT_EQ(state[4], 1);
    EXPECT_FALSE(main().mnuWinAction[2]->isEnabled());
    EXPECT_TRUE(main().mnuWinAction[3]->isEnabled());
    EXPECT_FALSE(g().PointsPlotted);
    EXPECT_FALSE(main().mnuUndo->isEnabled());

    // A second Maximize changes nothing, not even the undo.
    offerUndo();
    main().mnuWinAction_Click(2);
    EXPECT_EQ(QRect(state[0], state[1], state[2], state[3]), before);
    EXPECT_TRUE(main().mnuUndo->isEnabled());

    main().mnuWinAction[3]->trigger();
    EXPECT_EQ(rect(f), before);
    EXPECT_EQ(state[4], 0);
    EXPECT_TRUE(main().mnuWinAction[2]->isEnabled());
    EXPECT_FALSE(main().mnuWinAction[3]->isEnabled());
    EXPECT_FALSE(main().mnuUndo->isEnabled());

    // Restore of a window that was not maximized only forgets the undo.
    offerUndo();
    main().mnuWinAction_Click(3);
    EXPECT_EQ(rect(f), before);
    EXPECT_FALSE(main().mnuUndo->isEnabled());
}

TEST_F(WindowMenuTest, ChoosingAMinimizedWindowRestoresAndChecksOnlyIt) {
    frmFractal& f = frmFractal::get();
    main().mnuWin[1]->trigger();
    offerUndo();
    main().mnuWinAction[1]->trigger();
    EXPECT_TRUE(f.frame()->isMinimized());
    EXPECT_FALSE(main().mnuUndo->isEnabled());
    main().mnuWin[0]->trigger();
    main().mnuWin[1]->trigger();
    EXPECT_FALSE(f.frame()->isMinimized());
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(main().mdiArea->currentSubWindow(), f.frame());
    std::vector<bool> only1(22, false);
    only1[1] = true;
    EXPECT_EQ(checks(), only1);

    // A hidden window is shown again.
    frmDesign::get().Hide();
    main().mnuWin[2]->trigger();
    EXPECT_TRUE(frmDesign::get().Visible());
    EXPECT_TRUE(main().mnuWin[2]->isChecked());
}

// A minimized window chosen while another is maximized comes back maximized; restored, it has its
// own size again, not its icon's.
TEST_F(WindowMenuTest, AWindowChosenFromMinimizedWhileAnotherIsMaximizedIsRestoredToItsOwnSize) {
    frmFractal& f = frmFractal::get();
    main().mnuWin[1]->trigger();
    const QRect before = f.frame()->geometry();
    main().mnuWinAction[1]->trigger();
    ASSERT_TRUE(f.frame()->isMinimized());
    main().mnuWin[0]->trigger();
    // As the title bar's maximize button does.
    frmfunctions::get().frame()->showMaximized();
    main().mnuWin[1]->trigger();
    ASSERT_TRUE(f.frame()->isMaximized());
    // As the menu bar's restore button does.
    f.frame()->showNormal();
    EXPECT_EQ(f.frame()->geometry(), before);
}

// A minimized window that stays active is brought back without a new activation: its item is
// checked all the same, whichever way it came back.
TEST_F(WindowMenuTest, TheActiveWindowsItemIsCheckedHoweverItCameBack) {
    QApplication::setActiveWindow(&main());
    main().mnuDesignPreview->trigger();
    QMdiSubWindow& frame = *frmPreview::get().frame();
    std::vector<bool> only3(22, false);
    only3[3] = true;
    enum Way { WindowItem, WindowRestore, RestoreButton };
    for (Way way : {WindowItem, WindowRestore, RestoreButton}) {
        SCOPED_TRACE(testing::Message() << "way " << way);
        main().mnuWin[3]->trigger();
        ASSERT_EQ(main().mdiArea->activeSubWindow(), &frame);
        ASSERT_EQ(checks(), only3);
        main().mnuWinAction[1]->trigger();
        ASSERT_TRUE(frame.isMinimized());
        ASSERT_EQ(main().mdiArea->activeSubWindow(), &frame);
        if (way == WindowItem)
            main().mnuWin[3]->trigger();
        else if (way == WindowRestore)
            main().mnuWinAction[3]->trigger();
        else
            clickTitleButton(frame, QStyle::SC_TitleBarNormalButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.isMinimized(); }, 5000)) << "the preview came back";
        EXPECT_EQ(main().mdiArea->activeSubWindow(), &frame);
        EXPECT_EQ(checks(), only3);
        EXPECT_EQ(g().ActiveWindowNumber, 3);
        // The preview is never maximized by the menu, nor by its frame.
        EXPECT_EQ(offered(), std::vector<bool>({true, false, false}));
        EXPECT_FALSE(frame.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    }
}

TEST_F(WindowMenuTest, DesignWindowCannotBeMadeSmallerThanItsMinimum) {
    frmDesign& d = frmDesign::get();
    d.frame()->resize(20, 20);
    EXPECT_EQ(d.frame()->size(), QSize(platform::twipsToPixels(3350), platform::twipsToPixels(2950)));
    d.Move(0, 0, 1000, 1000);
    EXPECT_EQ(d.Width(), platform::twipsToPixels(3350) * platform::TwipsPerPixel);
    // The fractal and main windows go down to 150 by 150 pixels and up to four screens.
    frmFractal::get().frame()->resize(20, 20);
    EXPECT_EQ(frmFractal::get().frame()->size(), QSize(150, 150));
    EXPECT_EQ(main().minimumSize(), QSize(150, 150));
    const QSize screen = main().screen()->size();
    EXPECT_EQ(main().maximumSize(), QSize(4 * screen.width(), 4 * screen.height()));
    // Larger sizes are taken as they are.
    d.frame()->resize(400, 300);
    EXPECT_EQ(d.frame()->size(), QSize(400, 300));
}

TEST_F(WindowMenuTest, TheDesignWindowTakesTheWindowMenuWhenItBecomesActive) {
    frmDesign& d = frmDesign::get();
    main().mnuWin[1]->trigger();
    main().mdiArea->setActiveSubWindow(d.frame());
    std::vector<bool> only2(22, false);
    only2[2] = true;
    EXPECT_EQ(checks(), only2);
    EXPECT_EQ(g().ActiveWindowNumber, 2);
    const int side = d.picdesign->width();
    EXPECT_EQ(main().txtFractalSize->text(), QStringLiteral(" %1 x %2").arg(side).arg(d.picdesign->height()));

    // Maximized, left for the fractal window and activated again: Restore follows the design
    // window's own state each time.
    main().mnuWinAction[2]->trigger();
    EXPECT_EQ(g().ChildWindowState[2][4], 1);
    main().mnuWin[1]->trigger();
    EXPECT_EQ(g().ActiveWindowNumber, 1);
    EXPECT_FALSE(main().mnuWinAction[3]->isEnabled());
    main().mnuWin[2]->trigger();
    EXPECT_EQ(g().ActiveWindowNumber, 2);
    EXPECT_FALSE(main().mnuWinAction[2]->isEnabled());
    EXPECT_TRUE(main().mnuWinAction[3]->isEnabled());
    main().mnuWinAction[3]->trigger();
    EXPECT_EQ(g().ChildWindowState[2][4], 0);
    EXPECT_TRUE(main().mnuWinAction[2]->isEnabled());
    EXPECT_FALSE(main().mnuWinAction[3]->isEnabled());
}

// The Window menu offers what the active window's state allows, however its frame got there: the
// title bar's maximize button, a double click on the title, the minimize button. Its Restore brings
// the window back, as the frame's own does, and Maximize is offered again.
TEST_F(WindowMenuTest, TheMenuOffersWhatTheFramesStateAllowsHoweverItGotThere) {
    QApplication::setActiveWindow(&main());
    enum Way { MaximizeButton, DoubleClick, MinimizeButton };
    const struct {
        int item;
        Way way;
    } rows[] = {{1, MaximizeButton}, {1, DoubleClick}, {1, MinimizeButton},
                {0, MaximizeButton}, {2, DoubleClick}, {2, MinimizeButton}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "window " << row.item << ", way " << row.way);
        main().mnuWin[row.item]->trigger();
        QMdiSubWindow& frame = *main().windowOfItem(row.item)->frame();
        ASSERT_EQ(main().mdiArea->activeSubWindow(), &frame);
        const QRect normal = frame.geometry();
        ASSERT_EQ(offered(), std::vector<bool>({true, true, false}));

        if (row.way == DoubleClick) {
            const QPoint title = titleButton(frame, QStyle::SC_TitleBarLabel).center();
            pointTo(frame, title);
            QTest::mouseDClick(&frame, Qt::LeftButton, {}, title);
        } else {
            clickTitleButton(frame, row.way == MaximizeButton ? QStyle::SC_TitleBarMaxButton
                                                              : QStyle::SC_TitleBarMinButton);
        }
        const bool minimized = row.way == MinimizeButton;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return minimized ? frame.isMinimized() : frame.isMaximized(); }, 5000))
            << "the frame took its new state";
        ASSERT_EQ(main().mdiArea->activeSubWindow(), &frame);
        EXPECT_EQ(offered(), std::vector<bool>({!minimized, false, true}));

        chooseByKeys(main().menuBar(), main().mnuWinAction[3]);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !frame.isMaximized() && !frame.isMinimized(); }, 5000))
            << "Restore brought the window back";
        EXPECT_EQ(frame.geometry(), normal);
        EXPECT_EQ(offered(), std::vector<bool>({true, true, false}));
    }
}

// A frame maximized by its title bar and restored, by the Window menu or by its system menu, is no
// leave: the box with the keys keeps them.
TEST_F(WindowMenuTest, AFrameMaximizedByItsTitleBarAndRestoredKeepsTheKeysInTheirBox) {
    ASSERT_ACTIVE_WINDOW(main());
    enum Way { WindowRestore, SystemMenuRestore };
    for (const Way way : {WindowRestore, SystemMenuRestore}) {
        SCOPED_TRACE(testing::Message() << "way " << way);
        main().mnuWin[0]->trigger();
        QMdiSubWindow& frame = *main().windowOfItem(0)->frame();
        ASSERT_EQ(main().mdiArea->activeSubWindow(), &frame);
        QLineEdit* box = frmfunctions::get().txta[0];
        ASSERT_TRUE(box->isVisible());
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        ASSERT_SOON(box->hasFocus(), "the keys in the box clicked");

        clickTitleButton(frame, QStyle::SC_TitleBarMaxButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame.isMaximized(); }, 5000));
        EXPECT_EQ(QApplication::focusWidget(), box) << "maximized";
        if (way == WindowRestore) {
            chooseByKeys(main().menuBar(), main().mnuWinAction[3]);
        } else {
            QAction* restore = nullptr;
            for (QAction* item : frame.systemMenu()->actions())
                if (item->text().remove('&') == QLatin1String("Restore")) restore = item;
            ASSERT_NE(restore, nullptr);
            restore->trigger();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.isMaximized(); }, 5000));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), box) << "restored";
    }
}
