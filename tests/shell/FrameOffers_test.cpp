// A child window's frame offers to maximize the window (its title bar's button, a double click on
// its title, its system menu) exactly when the Window menu offers Maximize for it.
#include "support/ChildWindows.h"
#include "support/FrameButtons.h"
#include "support/StartedProgram.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QTest>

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
