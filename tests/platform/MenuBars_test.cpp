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
        box->setFocus();
    }

    void loneAlt() {
        QTest::keyPress(window.windowHandle(), Qt::Key_Alt, Qt::NoModifier);
        QTest::keyRelease(window.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    }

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
