// Alt and an underlined letter of the active window's captions choose its control before the menu
// bar hears the key; another letter still opens the menu.
#include "platform/AccessKeys.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A main window with "&Help" and "E&xtra" menus and, in a child window, a form whose captions use
// H (an option button, as the help menu does), W, G and N.
struct AccessKeys : ::testing::Test {
    QObject owner;
    QMainWindow window;
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    QMenu* extra = window.menuBar()->addMenu(QStringLiteral("E&xtra"));
    QMdiArea* area = new QMdiArea(&window);
    QWidget* form = new QWidget;
    QLineEdit* first = new QLineEdit(form);
    QRadioButton* vertical = new QRadioButton(QStringLiteral("&Vertical"), form);
    QRadioButton* horizontal = new QRadioButton(QStringLiteral("&Horizontal"), form);
    QCheckBox* wide = new QCheckBox(QStringLiteral("&Wide"), form);
    QPushButton* go = new QPushButton(QStringLiteral("&Go"), form);
    QLabel* nameLabel = new QLabel(QStringLiteral("&Name"), form);
    QLineEdit* name = new QLineEdit(form);
    int goes = 0;

    void SetUp() override {
        platform::controlAccessKeysFirst(owner);
        help->addAction(QStringLiteral("&About"));
        extra->addAction(QStringLiteral("&More"));
        auto* column = new QVBoxLayout(form);
        for (QWidget* w :
             std::initializer_list<QWidget*>{first, vertical, horizontal, wide, go, nameLabel, name})
            column->addWidget(w);
        nameLabel->setBuddy(name);
        vertical->setChecked(true);
        QObject::connect(go, &QPushButton::clicked, [this] { ++goes; });
        window.setCentralWidget(area);
        area->addSubWindow(form)->show();
        window.resize(500, 400);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([this] { return first->hasFocus(); }, 5000));
    }

    void alt(Qt::Key key) { QTest::keyClick(window.windowHandle(), key, Qt::AltModifier); }
};

} // namespace

TEST_F(AccessKeys, AnUnderlinedLetterChoosesTheControlBeforeTheMenus) {
    alt(Qt::Key_H);
    EXPECT_TRUE(horizontal->isChecked());
    EXPECT_TRUE(horizontal->hasFocus());
    alt(Qt::Key_W);
    EXPECT_TRUE(wide->isChecked());
    EXPECT_TRUE(wide->hasFocus());
    alt(Qt::Key_G);
    EXPECT_EQ(goes, 1);
    alt(Qt::Key_N);
    EXPECT_TRUE(name->hasFocus());
    alt(Qt::Key_V);
    EXPECT_TRUE(vertical->isChecked());
    QApplication::processEvents();
    EXPECT_FALSE(help->isVisible());
    // A letter no control shows opens its menu.
    alt(Qt::Key_X);
    EXPECT_TRUE(QTest::qWaitFor([this] { return extra->isVisible(); }, 5000));
    QTest::keyClick(extra, Qt::Key_Escape);
}

// Hidden and disabled controls take no letter: it goes on to the menu bar.
TEST_F(AccessKeys, AControlOutOfUseLeavesItsLetterToTheMenus) {
    horizontal->setEnabled(false);
    alt(Qt::Key_H);
    EXPECT_TRUE(QTest::qWaitFor([this] { return help->isVisible(); }, 5000));
    EXPECT_FALSE(horizontal->isChecked());
    QTest::keyClick(help, Qt::Key_Escape);
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    go->hide();
    alt(Qt::Key_G);
    EXPECT_EQ(goes, 0);
}
