/*
 * Exercises editing commands on a chaos-game definition and their single undo item. Commands are
 * called on the main window and act on the selected move; the tests then compare the shared record
 * in g(), the row shown in the function table, the undo caption and the edit count. The same menu
 * item undoes and then redoes, with its caption telling which comes next. The fixture builds three
 * known moves and clears the undo state afterwards, so captions and counts reflect the command
 * under test.
 */
#include "design_window/frmDesign.h"
#include "design_window/frmGridSize.h"
#include "function_table/frmfunctions.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

using Steps = std::array<QString, 4>;

namespace {

// A started program with a new chaos-game definition of three moves "S" with ratio 0.5 at
// (0, 0), (1, 0) and (0.5, 1), coloured red, green and blue; move 0 selected.
class ChaosGameCommandsTest : public ProgramFixture {
  protected:
    // Red sits in the low byte of a ColorLong and blue in the high one, the reverse of the usual
    // RRGGBB order.
    static constexpr platform::ColorLong Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000;

    // The order matters: the base fixture first, then the main window's load, then the new
    // definition, which already brings move 0. The two calls below add moves 1 and 2, and the
    // colours can be set once the three rows exist.
    void SetUp() override {
        ProgramFixture::SetUp();
        main().MDIForm_Load();
        main().mnuNewChaosGame_Click();
        frmDesign::get().Show();
        QApplication::processEvents();
        main().newCGFixedPoint(false, 1, 0);
        main().newCGFixedPoint(false, 0.5f, 1);
        const platform::ColorLong colours[3] = {Red, Green, Blue};
        for (int i = 0; i < 3; ++i) {
            // A colour is held twice, in the shared array and in the table's colour box, and both
            // are set so that they agree.
            g().MapColors[i] = colours[i];
            table().picColor[i]->setBackColor(colours[i]);
        }
        selectMove(0);
        // Building the definition is itself editing, so the undo item and the count are reset
        // last; otherwise the tests would start from the fixture's own changes.
        main().ResetUndoMenu();
        g().EditCount = 0;
    }

    static frmfunctions& table() { return frmfunctions::get(); }
    static void selectMove(int i) { frmDesign::get().DrawSelectedCGFixedPoint(i); }
    // Writes the steps of move i into the record and its row, as typed.
    static void setSteps(int i, const Steps& steps, float angle = 0) {
        IfsRecord& ifs = g().CurrentIfs;
        for (int k = 0; k < 4; ++k) {
            // Steps are numbered from 1 in the record, hence k + 1. The record gets the trimmed
            // capital letter while the cell keeps the text as typed, so "h" is stored as "H".
            ifs.move(i, k + 1) = steps[k].trimmed().toUpper();
            table().cell(k + 1, i)->setText(steps[k]);
        }
        ifs.Angle[i] = angle;
        table().txtF[i]->setText(QString::number(angle, 'f', 2));
        // Called last, when the steps and the angle are in place in both the record and the row.
        table().CGMatrix(i);
    }
    // Reads the steps from the record. The tests compare this with shownSteps, which reads the
    // table's boxes, so a command that updates just one of the two is noticed.
    static Steps steps(int i) {
        const IfsRecord& ifs = g().CurrentIfs;
        return {ifs.move(i, 1), ifs.move(i, 2), ifs.move(i, 3), ifs.move(i, 4)};
    }
    static Steps shownSteps(int i) {
        return {table().txta[i]->text(), table().txtb[i]->text(), table().txtC[i]->text(),
                table().txtD[i]->text()};
    }
    QString undoCaption() { return main().mnuUndo->text(); }
};

struct ReflectionCase {
    Steps before;
    int direction; // -1 horizontal, 1 vertical
    Steps after;
    const char* caption;
};

} // namespace

// The grid dialog of Ctrl+Alt+G takes the release of the keys that opened it. Cancelled, it leaves
// the next key to act at once: a digit selects its move.
TEST_F(ChaosGameCommandsTest, AKeyAfterTheCancelledGridDialogActsAtOnce) {
    ASSERT_TRUE(main().mnuCodeFP->isChecked());
    main().show();
    QApplication::setActiveWindow(&main());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    frmDesign::get().picCGDesign->setFocus();
    ASSERT_EQ(g().SelectedMap, 0);
    answers.modalDrivers.push_back([](QDialog& dialog) {
        // The release goes to the dialog's own window, so the main window sees the press of
        // Ctrl+Alt+G but not its end.
        QTest::keyRelease(dialog.windowHandle(), Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
        QTest::mouseClick(static_cast<frmGridSize&>(dialog).cmdCancel, Qt::LeftButton);
    });
    QWindow* window = main().windowHandle();
    // The press opens the dialog and returns after the driver has closed it, which is why the
    // count can be checked right away.
    QTest::keyPress(window, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(answers.modalCount, 1);
    EXPECT_EQ(g().DialogResult, 2);

    QTest::keyClick(window, Qt::Key_2);
    // Keys count moves from 1 and SelectedMap from 0, so the key 2 selects index 1.
    EXPECT_EQ(g().SelectedMap, 1);
    EXPECT_TRUE(g().IsCGMoveSelected);
}

TEST_F(ChaosGameCommandsTest, AReflectionStepIsAddedAtTheFirstGapOrTakenOut) {
    // Steps are scanned from the left until the letter or a gap is met. With "S", gap, "H" the gap
    // comes first, so another H is put there; with "S", "H", "R", "V" the H is found, taken out,
    // and the steps behind it move up.
    const ReflectionCase cases[] = {
        {{"S", "R", "", ""}, -1, {"S", "R", "H", ""}, "&Undo Reflection"},
        {{"S", "R", "H", ""}, -1, {"S", "R", "", ""}, "&Undo"},
        {{"S", "H", "R", "V"}, -1, {"S", "R", "V", ""}, "&Undo"},
        {{"S", "", "H", ""}, -1, {"S", "H", "H", ""}, "&Undo Reflection"},
        {{"S", "h", "", ""}, -1, {"S", "", "", ""}, "&Undo"},
        {{"S", "", "", ""}, 1, {"S", "V", "", ""}, "&Undo Reflection"},
        {{"S", "V", "R", ""}, 1, {"S", "R", "", ""}, "&Undo"},
    };
    for (const ReflectionCase& c : cases) {
        setSteps(0, c.before);
        // Puts a foreign undo entry in place first. Adding a step must replace its caption, and
        // taking one out must reset it to the plain "&Undo"; without this, an item left untouched
        // would look the same as a reset one.
        main().RegisterUndo(QStringLiteral("&Undo Zoom"), MDIForm1::UndoKind::View);
        g().EditCount = 0;
        if (c.direction == -1)
            main().mnuDesignFlipHor_Click();
        else
            main().mnuDesignFlipVert_Click();
        const std::string name = c.before[0].toStdString() + c.before[1].toStdString() +
                                 c.before[2].toStdString() + c.before[3].toStdString() +
                                 (c.direction == -1 ? " H" : " V");
        EXPECT_EQ(steps(0), c.after) << name;
        EXPECT_EQ(shownSteps(0), c.after) << name;
        EXPECT_EQ(undoCaption(), c.caption) << name;
        EXPECT_EQ(g().EditCount, 1) << name;
    }
}

TEST_F(ChaosGameCommandsTest, AMoveWithoutRoomOrTheLetterIsLeftAlone) {
    // All four steps are taken and none is H or V, so there is nothing to take out and no gap to
    // fill.
    setSteps(0, {"S", "R", "S", "R"});
    const float a = g().CurrentIfs.A[0];
    main().mnuDesignFlipHor_Click();
    main().mnuDesignFlipVert_Click();
    EXPECT_EQ(steps(0), (Steps{"S", "R", "S", "R"}));
    EXPECT_EQ(g().CurrentIfs.A[0], a);
    // The same situation for a rotation: no R to turn and no gap for a new one. The angle is
    // passed by reference and must come back as 45.
    setSteps(0, {"S", "H", "V", "H"});
    float angle = 45;
    main().RotateCGDesign(angle);
    EXPECT_EQ(steps(0), (Steps{"S", "H", "V", "H"}));
    EXPECT_EQ(angle, 45);
    EXPECT_EQ(undoCaption(), "&Undo");
    EXPECT_EQ(g().EditCount, 0);
}

TEST_F(ChaosGameCommandsTest, AnAddedReflectionIsUndoneAndRedone) {
    const float a = g().CurrentIfs.A[0];
    main().mnuDesignFlipHor_Click();
    // A horizontal reflection changes the sign of the x coefficient, which makes A a handy sign
    // that the map followed the steps.
    EXPECT_EQ(g().CurrentIfs.A[0], -a);
    main().mnuUndo->trigger();
    EXPECT_EQ(steps(0), (Steps{"S", "", "", ""}));
    EXPECT_EQ(g().CurrentIfs.A[0], a);
    EXPECT_EQ(undoCaption(), "&Redo Reflection");
    // The second trigger of the same item is the redo.
    main().mnuUndo->trigger();
    EXPECT_EQ(shownSteps(0), (Steps{"S", "H", "", ""}));
    EXPECT_EQ(g().CurrentIfs.A[0], -a);
}

TEST_F(ChaosGameCommandsTest, TheToolbarRotationAddsARotationStepOrTurnsIt) {
    float angle = 90;
    main().RotateCGDesign(angle);
    EXPECT_EQ(steps(0), (Steps{"S", "R", "", ""}));
    EXPECT_EQ(table().txtF[0]->text(), "90.00");
    EXPECT_EQ(angle, 90);
    EXPECT_EQ(undoCaption(), "&Undo Rotation");
    // The argument goes in as the turn to add and comes out as the move's new total, so it is set
    // again before each call.
    angle = 90;
    main().RotateCGDesign(angle);
    EXPECT_EQ(table().txtF[0]->text(), "180.00");
    EXPECT_EQ(angle, 180);
    setSteps(0, {"S", "R", "", ""}, 300);
    angle = 90;
    main().RotateCGDesign(angle);
    // The total wraps at a full turn: 300 + 90 = 390 becomes 30.
    EXPECT_EQ(angle, 30);
    EXPECT_EQ(g().CurrentIfs.Angle[0], 30);
}

TEST_F(ChaosGameCommandsTest, UndoOfAnAddedRotationStepTakesItOutAgain) {
    float angle = 90;
    main().RotateCGDesign(angle);
    main().mnuUndo->trigger();
    EXPECT_EQ(steps(0), (Steps{"S", "", "", ""}));
    // Taking the step out is not enough; the angle that came with it must return to 0 too, in the
    // record and in the row.
    EXPECT_EQ(g().CurrentIfs.Angle[0], 0);
    EXPECT_EQ(table().txtF[0]->text(), "0.00");
    EXPECT_EQ(undoCaption(), "&Redo Rotation");
}

TEST_F(ChaosGameCommandsTest, ClearAndUndoClearGiveTheMovesBackAsStored) {
    Globals& s = g();
    setSteps(1, {"S", "R", "V", ""}, 12.5f);
    // Written to the record alone; after the undo, the row has to show it as 0.250.
    s.CurrentIfs.Ratio[1] = 0.25f;
    selectMove(1);
    main().mnuDesignClear_Click();
    ASSERT_EQ(s.CurrentIfs.MapCount, 2);
    // Move 2 has slid into place 1, so row 1 now shows its x of 0.5 and its blue.
    EXPECT_EQ(table().txtFPx[1]->text(), "0.500");
    EXPECT_EQ(table().picColor[1]->BackColor(), Blue);
    EXPECT_FALSE(s.IsCGMoveSelected);
    EXPECT_EQ(undoCaption(), "&Undo Clear");

    main().mnuUndo->trigger();
    EXPECT_EQ(s.CurrentIfs.MapCount, 3);
    EXPECT_EQ(shownSteps(1), (Steps{"S", "R", "V", ""}));
    EXPECT_EQ(table().txtE[1]->text(), "0.250");
    EXPECT_EQ(table().txtF[1]->text(), "12.50");
    EXPECT_EQ(table().txtFPx[1]->text(), "1.000");
    EXPECT_EQ(table().txtFPy[2]->text(), "1.000");
    EXPECT_EQ(table().picColor[1]->BackColor(), Green);
    EXPECT_EQ(table().picColor[2]->BackColor(), Blue);
    EXPECT_TRUE(s.IsCGMoveSelected);
    EXPECT_EQ(s.SelectedMap, 1);
    // A clear offers no redo, so the item goes back to the plain caption, and the edit count
    // returns to its value before the clear.
    EXPECT_EQ(undoCaption(), "&Undo");
    EXPECT_EQ(s.EditCount, 0);
}

TEST_F(ChaosGameCommandsTest, ANewMoveComesBackAtItsPlaceOnRedo) {
    Globals& s = g();
    main().mnuDesignNew->trigger();
    ASSERT_EQ(s.CurrentIfs.MapCount, 4);
    // The place of a new move is not fixed by this test, so it is noted here and compared with the
    // place after the redo.
    const float x = s.CurrentIfs.FixedX[3], y = s.CurrentIfs.FixedY[3];
    EXPECT_EQ(steps(3), (Steps{"S", "", "", ""}));
    EXPECT_EQ(s.SelectedMap, 3);
    EXPECT_EQ(undoCaption(), "&Undo New Transformation");
    main().mnuUndo->trigger();
    EXPECT_EQ(s.CurrentIfs.MapCount, 3);
    main().mnuUndo->trigger();
    EXPECT_EQ(s.CurrentIfs.MapCount, 4);
    EXPECT_EQ(s.CurrentIfs.FixedX[3], x);
    EXPECT_EQ(s.CurrentIfs.FixedY[3], y);
    // A copy of the selected move shares its steps and place.
    main().mnuDesignDuplicate->trigger();
    EXPECT_EQ(s.CurrentIfs.MapCount, 5);
    EXPECT_EQ(s.CurrentIfs.FixedX[4], x);
    EXPECT_EQ(s.CurrentIfs.A[4], s.CurrentIfs.A[3]);
}

// A drag of the reference point leaves no move selected; a zoom afterwards is still undone, and
// the undo resets the item.
TEST_F(ChaosGameCommandsTest, AZoomAfterAReferencePointDragIsUndone) {
    Globals& s = g();
    frmDesign& design = frmDesign::get();
    platform::PictureBox* view = design.picCGDesign;
    ASSERT_TRUE(view->isVisible());
    // The drag is done in pixels, so the point's design coordinates are converted first.
    const QPoint from = view->toPixel(s.CGRefPoint.X, s.CGRefPoint.Y);
    const QPoint to = from + QPoint(25, -15);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    ASSERT_EQ(s.SelectedMap, -1);
    ASSERT_EQ(undoCaption(), "&Undo Move Reference Point");

    const float before[4] = {s.DesignXMin, s.DesignXMax, s.DesignYMin, s.DesignYMax};
    QStringList shown;
    // The texts are kept as well as the numbers, because the undo has to restore both the range
    // and what the boxes display.
    for (auto* box : table().txtDesign)
        shown << box->text();
    // Page Down zooms out, so the visible width must have grown.
    QTest::keyClick(view, Qt::Key_PageDown);
    ASSERT_GT(s.DesignXMax - s.DesignXMin, before[1] - before[0]);
    ASSERT_EQ(undoCaption(), "&Undo Zoom");

    main().mnuUndo->trigger();
    const float after[4] = {s.DesignXMin, s.DesignXMax, s.DesignYMin, s.DesignYMax};
    for (int k = 0; k < 4; ++k) {
        // Compared exactly: the stored range has to come back, since an opposite zoom step would
        // end at slightly different numbers.
        EXPECT_EQ(after[k], before[k]) << k;
        EXPECT_EQ(table().txtDesign[static_cast<std::size_t>(k)]->text().toStdString(),
                  shown[k].toStdString())
            << k;
    }
    EXPECT_EQ(view->ScaleLeft(), s.DesignXMin);
    // The y axis points up, so the top edge of the picture is the largest y.
    EXPECT_EQ(view->ScaleTop(), s.DesignYMax);
    EXPECT_EQ(undoCaption(), "&Undo");
    EXPECT_FALSE(main().mnuUndo->isEnabled());
}
