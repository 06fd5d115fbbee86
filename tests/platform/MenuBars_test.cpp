/*
 * Drives menu bars by keys alone and checks which title or item is lit, where the focus goes and
 * which action runs. The first fixture covers a lone Alt and Esc, with a text box that should get
 * the keys back. The second covers letters shared between items that are on offer and items that
 * are disabled or hidden. Key events go through window handles or an open menu, and waits of up to
 * five seconds let focus and menus settle before a check.
 */
#include "platform/MenuBars.h"
#include "support/Menus.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A window whose menu bar shows the title with its keys, and a text box that has them first.
struct KeyboardTitles : ::testing::Test {
    // The window is declared first because the initializers below use it. It also owns the menus
    // and the box, so nothing here is deleted by hand.
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QMenu* edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    QLineEdit* box = new QLineEdit(&window);

    void SetUp() override {
        file->addAction(QStringLiteral("&Open"));
        edit->addAction(QStringLiteral("&Copy"));
        platform::showKeyboardTitle(window.menuBar());
        window.setCentralWidget(box);
        window.resize(400, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The focus is set after the window is active, so that a test starts with the keys in the
        // box and can tell when they come back to it.
        box->setFocus();
    }

    // Press and release with no other key between them. The release carries the Alt modifier
    // because Alt is still held at that moment.
    void loneAlt() {
        QTest::keyPress(window.windowHandle(), Qt::Key_Alt, Qt::NoModifier);
        QTest::keyRelease(window.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    }

    // Null asks for no title lit. The whole list is compared, so a second lit title fails too, and
    // polling allows for a late repaint or focus change.
    bool shows(QMenu* menu) {
        const std::vector<QAction*> lit =
            menu ? std::vector<QAction*>{menu->menuAction()} : std::vector<QAction*>{};
        return QTest::qWaitFor([&] { return highlightedTitles(window.menuBar()) == lit; }, 5000);
    }
};

} // namespace

TEST_F(KeyboardTitles, ALoneAltLightsTheFirstTitleAndAnotherPutsItOut) {
    EXPECT_TRUE(shows(nullptr));
    loneAlt();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.menuBar()->hasFocus(); }, 5000));
    EXPECT_TRUE(shows(file));
    loneAlt();
    ASSERT_TRUE(QTest::qWaitFor([this] { return box->hasFocus(); }, 5000));
    EXPECT_TRUE(shows(nullptr));
}

TEST_F(KeyboardTitles, EscOutOfAnOpenMenuLightsItsTitle) {
    // Alt+E opens Edit directly. The first Esc closes the menu but leaves the keys on the bar with
    // Edit lit; the second gives them back to the box and puts the title out.
    QTest::keyClick(window.windowHandle(), Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return edit->isVisible(); }, 5000));
    QTest::keyClick(edit, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !edit->isVisible(); }, 5000));
    EXPECT_TRUE(window.menuBar()->hasFocus());
    EXPECT_TRUE(shows(edit));
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return box->hasFocus(); }, 5000));
    EXPECT_TRUE(shows(nullptr));
}

namespace {

// A menu whose letters some items share with an item not on offer, as Window's "&Minimize" shares
// its M with "&Maximize" while the active window cannot be maximized.
struct MenuLetters : ::testing::Test {
    // The initializers run in this order, so the order of the items in each menu, on which the
    // letter tests rely, is the order of these lines.
    QMainWindow window;
    QMenu* windows = window.menuBar()->addMenu(QStringLiteral("&Window"));
    QAction* minimize = windows->addAction(QStringLiteral("&Minimize"));
    QAction* maximize = windows->addAction(QStringLiteral("&Maximize"));
    QAction* restore = windows->addAction(QStringLiteral("&Restore"));
    QMenu* design = window.menuBar()->addMenu(QStringLiteral("&Design"));
    QAction* clear = design->addAction(QStringLiteral("&Clear Transformation"));
    QAction* moves = design->addAction(QStringLiteral("&Chaos Game Moves..."));
    QAction* hidden = design->addAction(QStringLiteral("C&ut"));
    QMenu* colorMenu = design->addMenu(QStringLiteral("&Colors"));
    QAction* colors = colorMenu->menuAction();
    int minimized = 0;

    // Leaves Minimize as the one enabled item with M. In Design, C remains for Chaos Game Moves
    // and Colors, while U belongs to a hidden item alone.
    void SetUp() override {
        colorMenu->addAction(QStringLiteral("&Background"));
        maximize->setEnabled(false);
        clear->setEnabled(false);
        hidden->setVisible(false);
        QObject::connect(minimize, &QAction::triggered, [this] { ++minimized; });
        platform::menuLettersSkipWhatIsNotOffered(window);
        window.resize(400, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Takes one of the two top menus; anything but Window is opened with Alt+D. A failed assertion
    // leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void open(QMenu* menu) {
        QTest::keyClick(window.windowHandle(), menu == windows ? Qt::Key_W : Qt::Key_D, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000));
        ASSERT_NO_FATAL_FAILURE(settledMenu(menu));
    }

    // An open menu is a window of its own, so the key goes to its handle and not to the main
    // window's.
    static void letter(QMenu* menu, Qt::Key key) {
        QTest::keyClick(menu->windowHandle(), key);
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(MenuLetters, TheOnlyItemOnOfferWithTheLetterRuns) {
    ASSERT_NO_FATAL_FAILURE(open(windows));
    letter(windows, Qt::Key_M);
    EXPECT_TRUE(QTest::qWaitFor([this] { return minimized == 1; }, 5000)) << "M ran Minimize";
    // Running the item must also close the menu, which merely lighting it would not do.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !windows->isVisible(); }, 5000));
}

// Chaos Game Moves is lit when the menu opens, because Clear Transformation above it is disabled.
// Three times C therefore lights Colors, Moves and Colors again, and passes over the disabled item
// on the way round.
TEST_F(MenuLetters, SeveralItemsOnOfferAreLitInTurnAndOneNotOnOfferNever) {
    ASSERT_NO_FATAL_FAILURE(open(design));
    // The menu opens with its first item on offer lit; C goes on from there, round the items.
    letter(design, Qt::Key_C);
    EXPECT_EQ(design->activeAction(), colors);
    EXPECT_FALSE(colorMenu->isVisible()) << "a letter lights a submenu's item, and opens it not";
    letter(design, Qt::Key_C);
    EXPECT_EQ(design->activeAction(), moves);
    letter(design, Qt::Key_C);
    EXPECT_EQ(design->activeAction(), colors);
    // A letter only an item not on offer has lights nothing new.
    letter(design, Qt::Key_U);
    EXPECT_EQ(design->activeAction(), colors);
    EXPECT_TRUE(design->isVisible());
}
