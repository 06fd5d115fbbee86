#include "platform/ListBox.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A list of thirty entries in a window that shows a few of them, with the keys.
std::unique_ptr<QWidget> listWindow(platform::ListBox*& list) {
    auto window = std::make_unique<QWidget>();
    list = new platform::ListBox(window.get());
    for (int k = 1; k <= 30; ++k)
        list->addItem(QStringLiteral("Entry %1").arg(k));
    list->setGeometry(0, 0, 160, 100);
    window->resize(160, 100);
    window->show();
    QApplication::setActiveWindow(window.get());
    list->setFocus(Qt::TabFocusReason);
    return window;
}

} // namespace

// With no entry chosen the keys stand on the first entry; a key that moves the choice chooses
// where it points from there, as it does once an entry is chosen.
TEST(ListBox, KeysFromNoChosenEntryChooseWhereTheyPoint) {
    // Where Page Down goes from the first entry chosen.
    platform::ListBox* chosen = nullptr;
    const auto reference = listWindow(chosen);
    chosen->setCurrentRow(0);
    QTest::keyClick(chosen, Qt::Key_PageDown);
    const int pageDown = chosen->currentRow();
    ASSERT_GT(pageDown, 1) << "the list shows more than two entries";
    ASSERT_LT(pageDown, 29);

    const struct {
        const char* name;
        Qt::Key key;
        int row;
    } cases[] = {{"End", Qt::Key_End, 29},
                 {"Page Down", Qt::Key_PageDown, pageDown},
                 {"Home", Qt::Key_Home, 0},
                 {"Page Up", Qt::Key_PageUp, 0},
                 {"Down", Qt::Key_Down, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ListBox* list = nullptr;
        const auto window = listWindow(list);
        ASSERT_EQ(list->currentRow(), -1);
        QSignalSpy choices(list, &QListWidget::currentRowChanged);
        QTest::keyClick(list, c.key);
        EXPECT_EQ(list->currentRow(), c.row);
        ASSERT_EQ(choices.count(), 1) << "one choice is heard";
        EXPECT_EQ(choices.at(0).at(0).toInt(), c.row);
        EXPECT_TRUE(list->item(c.row)->isSelected());
    }
}
