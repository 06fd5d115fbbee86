#include "common/frmEvaluate.h"

#include "TableSupport.h"

#include <QLineEdit>
#include <QPushButton>

using EvaluateCellTest = TableFixture;

// Ctrl+Alt+E in a cell opens the Evaluate dialog and puts its value into the cell.
TEST_F(EvaluateCellTest, CtrlAltEPutsTheEvaluatedValueIntoTheCell) {
    showIfs(2);
    ftable::TableBox* cell = table->cell(1, 0);
    cell->setFocus();
    bool selectOnFocusWhileOpen = true;
    answers.modalDrivers.push_back([&](QDialog& d) {
        auto& dialog = static_cast<frmEvaluate&>(d);
        QTest::keyClicks(dialog.txtExpression, "sqrt(9)/4");
        QTest::keyClick(dialog.txtExpression, Qt::Key_Return);
        selectOnFocusWhileOpen = table->SelectOnFocus;
    });
    QTest::keyClick(cell, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);

    EXPECT_EQ(answers.modalCount, 1);
    EXPECT_FALSE(selectOnFocusWhileOpen);
    EXPECT_EQ(cell->text(), "0.750"); // committed, so shown in the table's format
    EXPECT_EQ(g().CurrentIfs.A[0], 0.75f);
    EXPECT_TRUE(table->SelectOnFocus);

    // Cancelled: the cell keeps its text.
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmEvaluate&>(d);
        QTest::keyClicks(dialog.txtExpression, "1/8");
        QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
    });
    QTest::keyClick(cell, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(answers.modalCount, 2);
    EXPECT_EQ(g().CurrentIfs.A[0], 0.75f);
}
