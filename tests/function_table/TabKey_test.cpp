#include "TableSupport.h"
#include "support/Waits.h"

#include <QLineEdit>

namespace {

class TabKeyTest : public TableFixture {
  protected:
    // Tab stops only at controls in view: the window is made large enough to show its boxes.
    void showWholeTable() {
        table->frame()->resize(900, 500);
        QApplication::processEvents();
    }
};

// Tab leaves a box of the table for another control, whatever the box's key filter takes, and
// types nothing into it; Shift+Tab goes back.
TEST_F(TabKeyTest, TabMovesTheFocusOutOfEveryKindOfBox) {
    showIfs(3);
    showWholeTable();
    QWidget* boxes[] = {table->txta[0], table->txtE[1], table->txtProb[2], table->txtMaps, table->txtWin[0]};
    for (QWidget* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        auto* line = static_cast<QLineEdit*>(box);
        const QString before = line->text();
        box->setFocus();
        QApplication::processEvents();
        ASSERT_SOON(box->hasFocus(), "the keys on box");

        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
        QWidget* next = QApplication::focusWidget();
        EXPECT_NE(next, box);
        EXPECT_EQ(line->text(), before);

        QTest::keyClick(next, Qt::Key_Tab, Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_SOON(QApplication::focusWidget() == box, "the keys on box");
        for (const auto& message : answers.messages)
            ADD_FAILURE() << message.title.toStdString() << ": " << message.prompt.toStdString();
        answers.messages.clear();
    }
    EXPECT_EQ(g().EditCount, 0);
}

// A value typed into a cell is committed when Tab leaves it, as any loss of the focus commits.
TEST_F(TabKeyTest, TabCommitsTheTypedCell) {
    showIfs(2);
    showWholeTable();
    typeInto(table->txtE[0], QStringLiteral("0.25"));
    QTest::keyClick(table->txtE[0], Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(table->txtE[0]->hasFocus());
    EXPECT_FLOAT_EQ(g().CurrentIfs.E[0], 0.25f);
    EXPECT_EQ(main().mnuUndo->text(), "&Undo Text Entry");
}

} // namespace
