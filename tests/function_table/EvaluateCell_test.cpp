#include "common/frmEvaluate.h"

#include "TableSupport.h"
#include "support/Waits.h"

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

// The evaluator's cell has the keys back without an entry; the next cell entered, however much
// later, remembers its own text: Esc gives that back, and leaving it commits nothing.
TEST_F(EvaluateCellTest, TheCellEnteredAfterAnEvaluationRemembersItsOwnText) {
    showIfs(3);
    ftable::TableBox* a = table->cell(1, 0);
    ftable::TableBox* e = table->cell(5, 2);
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        a->setFocus();
        QApplication::processEvents();
        answers.modalDrivers.push_back([ok](QDialog& d) {
            auto& dialog = static_cast<frmEvaluate&>(d);
            QTest::keyClicks(dialog.txtExpression, "1/4");
            QTest::mouseClick(ok ? dialog.cmdOk : dialog.cmdCancel, Qt::LeftButton);
        });
        QTest::keyClick(a, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
        // The test platform gives no window back its activation after a dialog.
        QApplication::setActiveWindow(&main());
        ASSERT_TRUE(QTest::qWaitFor([a] { return QApplication::focusWidget() == a; }, 5000));
        const int edits = g().EditCount;
        QTest::mouseClick(e, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_SOON(QApplication::focusWidget() == e, "the keys on e");
        QTest::keyClicks(e, "1");
        QTest::keyClick(e, Qt::Key_Escape);
        EXPECT_EQ(e->text(), "0.200");
        a->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(g().EditCount, edits);
        EXPECT_FLOAT_EQ(g().CurrentIfs.E[2], 0.2f);
    }
}
