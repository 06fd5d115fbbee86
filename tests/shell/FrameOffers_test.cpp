// A child window's frame offers to maximize the window (its title bar's button, a double click on
// its title, its system menu) exactly when the Window menu offers Maximize for it.
#include "function_table/frmfunctions.h"
#include "support/AreaStates.h"
#include "support/ChildWindows.h"
#include "support/FrameButtons.h"
#include "support/StartedProgram.h"
#include "support/Waits.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

class FrameOffersTest : public StartedProgramFixture {
  protected:
    QMdiSubWindow* open(const ChildWindow& w) {
        w.open(main(), answers, folder.path());
        QApplication::setActiveWindow(&main());
        QApplication::processEvents();
        platform::Form* form = main().windowOfItem(w.item);
        return form ? form->frame() : nullptr;
    }
    static ChildWindow window(int item) {
        for (const ChildWindow& w : childWindows())
            if (w.item == item) return w;
        return {};
    }

    // The system menu's Maximize, offered when shown and enabled.
    static bool systemMenuOffersMaximize(QMdiSubWindow* frame) {
        for (QAction* a : frame->systemMenu()->actions())
            if (a->text().remove(QLatin1Char('&')) == QLatin1String("Maximize"))
                return a->isVisible() && a->isEnabled();
        return false;
    }
    // The title bar's maximize button clicked where it is, or where it would be, and the title
    // double-clicked.
    static void tryToMaximize(QMdiSubWindow* frame) {
        QRect button = titleButton(*frame, QStyle::SC_TitleBarMaxButton);
        if (!button.isValid()) {
            // Where the button stands when the frame has one: left of the close button.
            const QRect close = titleButton(*frame, QStyle::SC_TitleBarCloseButton);
            button = close.translated(-close.width() - 2, 0);
        }
        pointTo(*frame, button.center());
        QTest::mouseClick(frame, Qt::LeftButton, {}, button.center());
        QApplication::processEvents();
        const QRect label = titleButton(*frame, QStyle::SC_TitleBarLabel);
        pointTo(*frame, label.center());
        QTest::mouseDClick(frame, Qt::LeftButton, {}, label.center());
        QApplication::processEvents();
    }
};

} // namespace

// A fixed-size designer offers no maximize; a window whose Window menu offers Maximize has the
// button, and the button maximizes it.
TEST_F(FrameOffersTest, TheFrameOffersMaximizeAsTheWindowMenuDoes) {
    const struct {
        int item;
        bool offered;
    } rows[] = {{9, false}, {16, false}, {20, false}, {17, true}, {14, true}, {1, true}, {7, false}};
    for (const auto& row : rows) {
        const ChildWindow w = window(row.item);
        SCOPED_TRACE(w.name);
        QMdiSubWindow* frame = open(w);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(main().mdiArea->activeSubWindow(), frame);
        ASSERT_EQ(main().mnuWinAction[2]->isEnabled(), row.offered);
        EXPECT_EQ(titleButton(*frame, QStyle::SC_TitleBarMaxButton).isValid(), row.offered);
        EXPECT_EQ(systemMenuOffersMaximize(frame), row.offered);
        tryToMaximize(frame);
        EXPECT_EQ(frame->isMaximized(), row.offered);
        if (frame->isMaximized()) frame->showNormal();
        // Closed by its close box, which lets the next designer open.
        frame->close();
        QApplication::processEvents();
    }
}

// Maximized by the Window menu, the fractal window is offered no maximize until Restore.
TEST_F(FrameOffersTest, WindowMaximizeTakesTheButtonAwayAndRestoreGivesItBack) {
    QMdiSubWindow* frame = open(window(1));
    ASSERT_NE(frame, nullptr);
    main().mnuWinAction[2]->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(titleButton(*frame, QStyle::SC_TitleBarMaxButton).isValid());
    EXPECT_FALSE(systemMenuOffersMaximize(frame));
    main().mnuWinAction[3]->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(titleButton(*frame, QStyle::SC_TitleBarMaxButton).isValid());
    EXPECT_TRUE(systemMenuOffersMaximize(frame));
}

namespace {

// The IFS window maximized by its title bar's button, as a user maximizes it, before another window
// is opened.
class InAMaximizedArea : public FrameOffersTest, public ::testing::WithParamInterface<ChildWindow> {
  protected:
    void SetUp() override {
        FrameOffersTest::SetUp();
        choose(main().mnuWin[0]);
        ifs = frmfunctions::get().frame();
        ASSERT_NO_FATAL_FAILURE(putInState(main(), frmfunctions::get(), AreaState::MaximizedByFrame));
    }

    QMdiSubWindow* front() {
        QMdiSubWindow* top = nullptr;
        for (QMdiSubWindow* w : main().mdiArea->subWindowList(QMdiArea::StackingOrder))
            if (!w->isHidden()) top = w;
        return top;
    }

    // The windows whose frames offer maximize, but for the movie viewer, which takes its size from the
    // movie it shows.
    bool opensMaximized() const {
        constexpr int offering[] = {1, 2, 6, 10, 14, 17};
        return std::find(std::begin(offering), std::end(offering), GetParam().item) != std::end(offering);
    }

    QMdiSubWindow* ifs = nullptr;
};

std::vector<ChildWindow> othersThanTheIfsWindow() {
    std::vector<ChildWindow> others;
    for (const ChildWindow& w : childWindows())
        if (w.item != 0) others.push_back(w);
    return others;
}

} // namespace

// A window opened while another is maximized is maximized in its place when its frame offers
// maximize; a window whose frame offers none is shown at its own size in front of the maximized one.
TEST_P(InAMaximizedArea, AWindowOpensMaximizedOnlyWhenItsFrameOffersIt) {
    QMdiSubWindow* frame = open(GetParam());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(main().mdiArea->activeSubWindow(), frame);
    EXPECT_EQ(front(), frame);
    if (opensMaximized()) {
        EXPECT_TRUE(frame->isMaximized());
    } else {
        EXPECT_FALSE(frame->isMaximized());
        EXPECT_TRUE(ifs->isMaximized());
        EXPECT_LT(frame->width(), main().mdiArea->viewport()->width());
    }
    // Back to the window the user maximized: maximized still, in front. (The moves editor keeps the
    // table from the keys while it is open.)
    if (!frmfunctions::get().isEnabled()) return;
    choose(main().mnuWin[0]);
    EXPECT_TRUE(ifs->isMaximized());
    EXPECT_EQ(front(), ifs);
}

// A window closed (Ctrl+F4) while the area is maximized stays closed, with no Window item, whatever the
// area does after: another window maximized, the maximized window restored, another window maximized
// by its title bar. The window the user maximized is maximized again when it is active again.
TEST_P(InAMaximizedArea, AWindowClosedStaysClosedAndTheMaximizeStays) {
    QMdiSubWindow* frame = open(GetParam());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(main().mdiArea->activeSubWindow(), frame);
    keyThroughWindow(main(), Qt::Key_F4, Qt::ControlModifier);
    ASSERT_SOON(frame->isHidden(), "the window closed");
    QAction* item = main().mnuWin[static_cast<std::size_t>(GetParam().item)];
    // The IFS, fractal and design windows keep their items.
    const bool keepsItem = GetParam().item <= 2;
    EXPECT_EQ(item->isVisible(), keepsItem);
    choose(main().mnuWin[0]);
    EXPECT_TRUE(ifs->isMaximized());
    const auto closed = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_TRUE(frame->isHidden());
        EXPECT_EQ(item->isVisible(), keepsItem);
        EXPECT_NE(main().mdiArea->activeSubWindow(), frame);
    };
    const int other = GetParam().item == 1 ? 2 : 1;
    choose(main().mnuWin[static_cast<std::size_t>(other)]);
    closed("another window maximized");
    choose(main().mnuWin[0]);
    closed("the IFS window maximized again");
    choose(main().mnuWinAction[3]);
    closed("Window > Restore");
    EXPECT_FALSE(ifs->isMaximized());
    clickTitleButton(*ifs, QStyle::SC_TitleBarMaxButton);
    ASSERT_SOON(ifs->isMaximized(), "the IFS window maximized by its title bar");
    choose(main().mnuWin[static_cast<std::size_t>(other)]);
    closed("another window maximized after the title bar's maximize");
    keyThroughWindow(main(), Qt::Key_F6, Qt::ControlModifier);
    keyThroughWindow(main(), Qt::Key_F6, Qt::ControlModifier);
    closed("Ctrl+F6");
}

INSTANTIATE_TEST_SUITE_P(Windows, InAMaximizedArea, ::testing::ValuesIn(othersThanTheIfsWindow()),
                         [](const auto& info) { return std::string(info.param.name); });
