#include "common/frmEvaluate.h"
#include "design_ops/PolygonRecord.h"
#include "design_window/frmDesign.h"
#include "platform/PictureBox.h"

#include "TableSupport.h"
#include "support/Waits.h"

#include <QLineEdit>
#include <QMdiSubWindow>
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
// later, remembers its own text as it shows it then: Esc gives that back, and leaving it commits
// nothing. The cell entered is one of a map dragged in the design window, which writes new texts
// into its cells without entering them, so no text remembered earlier can pass for its own.
TEST_F(EvaluateCellTest, TheCellEnteredAfterAnEvaluationRemembersItsOwnText) {
    showIfs(3);
    PolygonRecord square;
    square.kind = 2;
    square.count = 5;
    const float corners[5][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    for (int k = 0; k < 5; ++k) {
        square.x[k + 1] = corners[k][0];
        square.y[k + 1] = corners[k][1];
    }
    g().InitialPolygon = square;
    frmDesign& design = frmDesign::get();
    design.Show();
    design.frame()->resize(480, 560);
    main().DesignScale();
    platform::PictureBox* picture = design.picdesign;

    ftable::TableBox* a = table->cell(1, 0);
    ftable::TableBox* e = table->cell(5, 2);
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        // Map 2 dragged by its bottom edge, off its corners and the other maps' outlines.
        const IfsRecord& ifs = g().CurrentIfs;
        const QPoint from = picture->toPixel(ifs.E[2] + 0.45, ifs.F[2]);
        const QPoint to = from + QPoint(30, -20);
        const float movedFrom = ifs.E[2];
        QTest::mousePress(picture, Qt::LeftButton, {}, from);
        QTest::mouseMove(picture, from + QPoint(15, -10));
        QTest::mouseMove(picture, to);
        QTest::mouseRelease(picture, Qt::LeftButton, {}, to);
        ASSERT_NE(g().CurrentIfs.E[2], movedFrom) << "the drag moved map 2";
        const QString shown = e->text();
        const float dragged = g().CurrentIfs.E[2];

        QTest::mouseClick(a, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([a] { return QApplication::focusWidget() == a; }, 5000))
            << "cell a of map 0 has the keys after the click";
        answers.modalDrivers.push_back([ok](QDialog& d) {
            auto& dialog = static_cast<frmEvaluate&>(d);
            QTest::keyClicks(dialog.txtExpression, "1/4");
            QTest::mouseClick(ok ? dialog.cmdOk : dialog.cmdCancel, Qt::LeftButton);
        });
        QTest::keyClick(a, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
        // The test platform gives no window back its activation after a dialog.
        QApplication::setActiveWindow(&main());
        ASSERT_TRUE(QTest::qWaitFor([a] { return QApplication::focusWidget() == a; }, 5000))
            << "cell a has the keys back after the dialog";
        const int edits = g().EditCount;
        QTest::mouseClick(e, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([e] { return QApplication::focusWidget() == e; }, 5000))
            << "cell e of map 2 has the keys after the click";
        QTest::keyClicks(e, "1");
        QTest::keyClick(e, Qt::Key_Escape);
        EXPECT_EQ(e->text().toStdString(), shown.toStdString());
        QTest::mouseClick(a, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([a] { return QApplication::focusWidget() == a; }, 5000))
            << "cell a has the keys after leaving cell e";
        EXPECT_EQ(g().EditCount, edits);
        EXPECT_FLOAT_EQ(g().CurrentIfs.E[2], dragged);
    }
}
