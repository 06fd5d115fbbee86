/*
 * Runs the New, Duplicate, Clear and Undo commands on a three-map IFS through their menu actions,
 * and checks after each that the record, the function table, the row colours, the selection, the
 * undo caption and the edit count still agree. The one Undo item serves both ways: its caption
 * tells whether the next trigger undoes or redoes. A trigger does nothing on a disabled action, so
 * a command's own guard is tested by calling its click handler directly. Clear and Duplicate act
 * on the selected map, so a selection has to come first.
 */
#include "design_ops/DesignOpsFixture.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {

class MapCommandsTest : public DesignOpsFixture {
  protected:
    // Every probability is |ad - bc| of its map over the sum (the maps here all have the same
    // determinant unless a test changes them).
    static void expectEqualShares() {
        const IfsRecord& ifs = g().CurrentIfs;
        // Four maps of determinant 0.25 give 0.25 / 1.0 = 0.25 each. The tolerance of 0.002 also
        // accepts shares rounded to three decimals.
        for (int i = 0; i < ifs.MapCount; ++i)
            EXPECT_NEAR(ifs.P[i], 1.0 / ifs.MapCount, 0.002) << i;
    }
    // Returns a copy, so a row read before an undo can be compared with the one that redo brings
    // back.
    static design::Coeffs row(int i) {
        const IfsRecord& ifs = g().CurrentIfs;
        return {ifs.A[i], ifs.B[i], ifs.C[i], ifs.D[i], ifs.E[i], ifs.F[i]};
    }
    // A full IFS of 100 maps.
    void fill() {
        // Rows 3 to 99 are written straight into the record, past the commands, so that filling is
        // not itself an undoable edit.
        IfsRecord& ifs = g().CurrentIfs;
        for (int i = 3; i < IfsRecord::MaxMaps; ++i) {
            ifs.A[i] = ifs.D[i] = 0.1f;
            ifs.E[i] = ifs.F[i] = 0.01f * i;
        }
        ifs.MapCount = IfsRecord::MaxMaps;
        main().SetUpFunctions(IfsRecord::MaxMaps);
    }
};

} // namespace

TEST_F(MapCommandsTest, NewAddsAHalfSizeMapInsideTheWindowSelectedAndUndoable) {
    Globals& s = g();
    s.DesignXMin = -1, s.DesignXMax = 3, s.DesignYMin = -1, s.DesignYMax = 3;
    main().mnuDesignNew->trigger();
    ASSERT_EQ(s.CurrentIfs.MapCount, 4);
    const design::Coeffs m = row(3);
    EXPECT_EQ(m.a, 0.5f);
    EXPECT_EQ(m.b, 0);
    EXPECT_EQ(m.c, 0);
    EXPECT_EQ(m.d, 0.5f);
    // The window is 4 units wide and high, and a new map lands between a tenth and half of it:
    // from -1 + 0.4 = -0.6 up to, but not including, -1 + 2 = 1.
    for (float v : {m.e, m.f}) {
        EXPECT_GE(v, -0.6f);
        EXPECT_LT(v, 1.0f);
    }
    EXPECT_EQ(table().txtMaps->text(), "4");
    EXPECT_EQ(table().txta[3]->text(), "0.500");
    EXPECT_EQ(table().txtE[3]->text(), design::format000(m.e));
    expectEqualShares();
    EXPECT_EQ(s.SelectedMap, 3);
    EXPECT_TRUE(s.IsMapSelected);
    EXPECT_TRUE(main().mnuDesignDuplicate->isEnabled());
    EXPECT_EQ(undoCaption(), "&Undo New Transformation");
    EXPECT_EQ(s.EditCount, 1);
    // The star goes with an edit count above 0; the undo below brings the count back to 0 and the
    // star disappears.
    EXPECT_EQ(table().Caption(), "IFS [Three*]");

    // Undo takes the last map away; redo brings it back at the same place, selected.
    main().mnuUndo->trigger();
    EXPECT_EQ(s.CurrentIfs.MapCount, 3);
    EXPECT_EQ(undoCaption(), "&Redo New Transformation");
    EXPECT_EQ(s.EditCount, 0);
    EXPECT_EQ(table().Caption(), "IFS [Three]");
    main().mnuUndo->trigger();
    EXPECT_EQ(s.CurrentIfs.MapCount, 4);
    EXPECT_EQ(row(3), m);
    EXPECT_EQ(s.SelectedMap, 3);
    EXPECT_TRUE(s.IsMapSelected);
    EXPECT_EQ(undoCaption(), "&Undo New Transformation");
    EXPECT_EQ(s.EditCount, 1);
}

TEST_F(MapCommandsTest, ANewMapInTheScaleRotationFormShowsItsRadiiAndAngles) {
    main().mnuRotation->trigger();
    main().mnuDesignNew->trigger();
    // In this form the first two boxes hold radii and the next two angles, so the matrix 0.5, 0,
    // 0, 0.5 reads as 0.5, 0.5 and two zero angles, the angles with two decimals.
    EXPECT_EQ(table().txta[3]->text(), "0.500");
    EXPECT_EQ(table().txtb[3]->text(), "0.500");
    EXPECT_EQ(table().txtC[3]->text(), "0.00");
    EXPECT_EQ(table().txtD[3]->text(), "0.00");
    EXPECT_EQ(table().txtF[3]->text(), design::format000(g().CurrentIfs.F[3]));
}

TEST_F(MapCommandsTest, DuplicateCopiesTheLinearPartOntoTheWindowsDiagonal) {
    Globals& s = g();
    s.CurrentIfs.B[1] = 0.25f; // |det| 0.25 still
    select(1);
    main().mnuDesignDuplicate->trigger();
    ASSERT_EQ(s.CurrentIfs.MapCount, 4);
    const design::Coeffs m = row(3);
    EXPECT_EQ(m.a, 0.5f);
    // A map from the New command would have 0 here, so 0.25 proves that the linear part came from
    // map 1.
    EXPECT_EQ(m.b, 0.25f);
    EXPECT_EQ(m.d, 0.5f);
    // u and v are the copy's position as fractions of the window. Equal fractions put it on the
    // diagonal; the small tolerances allow for Single rounding.
    const double u = (m.e - s.DesignXMin) / (s.DesignXMax - s.DesignXMin);
    const double v = (m.f - s.DesignYMin) / (s.DesignYMax - s.DesignYMin);
    EXPECT_NEAR(u, v, 1e-5);
    EXPECT_GE(u, 0.1 - 1e-6);
    EXPECT_LT(u, 0.5);
    EXPECT_EQ(s.CurrentIfs.P[3], s.CurrentIfs.P[0]);
    EXPECT_EQ(s.SelectedMap, 3);
    EXPECT_EQ(undoCaption(), "&Undo Duplicate");
    EXPECT_EQ(s.EditCount, 1);

    main().mnuUndo->trigger();
    EXPECT_EQ(s.CurrentIfs.MapCount, 3);
    EXPECT_EQ(undoCaption(), "&Redo Duplicate");
    main().mnuUndo->trigger();
    EXPECT_EQ(s.CurrentIfs.MapCount, 4);
    EXPECT_EQ(row(3), m);
    EXPECT_EQ(undoCaption(), "&Undo Duplicate");
}

TEST_F(MapCommandsTest, ClearAndUndoGiveBackTheMapsTheColoursAndTheSelection) {
    Globals& s = g();
    // A full copy, taken before Clear shifts the rows, to compare with what undo restores.
    const IfsRecord before = s.CurrentIfs;
    select(1);
    main().mnuDesignClear->trigger();
    ASSERT_EQ(s.CurrentIfs.MapCount, 2);
    // Map 2, at (0.25, 0.5), has moved up into the row of the cleared map 1.
    EXPECT_EQ(row(1), (design::Coeffs{0.5f, 0, 0, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(table().txtE[1]->text(), "0.250");
    // Colours move up with their maps; the removed one waits in the first unused row.
    EXPECT_EQ(rowColour(0), Red);
    EXPECT_EQ(rowColour(1), Blue);
    EXPECT_EQ(rowColour(2), Green);
    EXPECT_EQ(s.MapColors[2], Green);
    expectEqualShares();
    EXPECT_FALSE(s.IsMapSelected);
    EXPECT_FALSE(main().mnuDesignRotate->isEnabled());
    EXPECT_EQ(undoCaption(), "&Undo Clear");
    EXPECT_EQ(s.EditCount, 1);

    main().mnuUndo->trigger();
    EXPECT_EQ(s.CurrentIfs.MapCount, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(row(i), (design::Coeffs{before.A[i], before.B[i], before.C[i], before.D[i], before.E[i],
                                          before.F[i]}));
    // Undo puts the map back in its old row, not at the end, so the colours of rows 1 and 2 change
    // places again.
    EXPECT_EQ(rowColour(1), Green);
    EXPECT_EQ(rowColour(2), Blue);
    EXPECT_EQ(s.MapColors[1], Green);
    EXPECT_TRUE(s.IsMapSelected);
    EXPECT_EQ(s.SelectedMap, 1);
    EXPECT_TRUE(main().mnuDesignClear->isEnabled());
    // Clear has no redo.
    EXPECT_EQ(undoCaption(), "&Undo");
    EXPECT_FALSE(main().mnuUndo->isEnabled());
    EXPECT_EQ(s.EditCount, 0);
    EXPECT_EQ(table().Caption(), "IFS [Three]");
}

TEST_F(MapCommandsTest, AMapAddedAfterAClearTakesTheRemovedMapsColour) {
    select(0);
    main().mnuDesignClear->trigger();
    // Clearing map 0 turns Red, Green, Blue into Green, Blue, Red. Row 2 is then the first unused
    // one, and the next map takes the Red waiting there.
    EXPECT_EQ(rowColour(0), Green);
    EXPECT_EQ(rowColour(1), Blue);
    main().mnuDesignNew->trigger();
    EXPECT_EQ(rowColour(2), Red);
    EXPECT_EQ(view->mapColour(2), Red);
}

TEST_F(MapCommandsTest, ClearingTheLastRowMovesNothingAndClearStopsAtOneMap) {
    Globals& s = g();
    select(2);
    main().mnuDesignClear->trigger();
    // With two maps left the first unused row is row 2, where the removed map's colour already
    // stands.
    EXPECT_EQ(rowColour(0), Red);
    EXPECT_EQ(rowColour(1), Green);
    EXPECT_EQ(rowColour(2), Blue);
    // Clear leaves nothing selected, so each further Clear needs its own selection.
    select(1);
    main().mnuDesignClear->trigger();
    EXPECT_EQ(s.CurrentIfs.MapCount, 1);
    EXPECT_FALSE(main().mnuDesignClear->isEnabled());
    EXPECT_FALSE(view->Toolbar1Buttons[3]->isEnabled());
    // The command itself refuses to clear the last map.
    main().mnuDesignClear_Click();
    EXPECT_EQ(s.CurrentIfs.MapCount, 1);
    // Undo of the last clear: two maps, Clear on again.
    main().mnuUndo->trigger();
    EXPECT_EQ(s.CurrentIfs.MapCount, 2);
    EXPECT_TRUE(main().mnuDesignClear->isEnabled());
}

TEST_F(MapCommandsTest, UndoOfANewMapOnTwoMapsTurnsClearOff) {
    Globals& s = g();
    select(2);
    main().mnuDesignClear->trigger();
    select(1);
    main().mnuDesignClear->trigger();
    // One map is left at this point, so New makes two and turns Clear on; the undo returns to one
    // and must turn it off again.
    main().mnuDesignNew->trigger();
    EXPECT_TRUE(main().mnuDesignClear->isEnabled());
    main().mnuUndo->trigger();
    EXPECT_EQ(s.CurrentIfs.MapCount, 1);
    EXPECT_FALSE(main().mnuDesignClear->isEnabled());
    EXPECT_FALSE(view->Toolbar1Buttons[3]->isEnabled());
}

TEST_F(MapCommandsTest, AHundredMapsTakeNoMore) {
    Globals& s = g();
    fill();
    // Selecting a map takes away the other reason for Duplicate to do nothing, so only the full
    // table can stop it.
    select(99);
    s.CurrentIfs.A[100] = 7; // the undo's scratch row
    for (QAction* item : {main().mnuDesignNew, main().mnuDesignDuplicate}) {
        item->trigger();
        EXPECT_EQ(s.CurrentIfs.MapCount, 100);
    }
    // The 7 must survive: a command that saved undo data before checking the count would overwrite
    // it.
    EXPECT_EQ(s.CurrentIfs.A[100], 7);
    EXPECT_EQ(undoCaption(), "&Undo");
    EXPECT_EQ(s.EditCount, 0);
}

TEST_F(MapCommandsTest, NothingChangesWhileADrawingRuns) {
    Globals& s = g();
    // With a map selected and three present, only the running drawing can hold Duplicate and Clear
    // back.
    select(1);
    s.IsDrawing = true;
    for (QAction* item : {main().mnuDesignNew, main().mnuDesignDuplicate, main().mnuDesignClear})
        item->trigger();
    EXPECT_EQ(s.CurrentIfs.MapCount, 3);
    EXPECT_EQ(undoCaption(), "&Undo");
    s.IsDrawing = false;
}

// The number-of-functions box adds maps the way New Transformation places them.
TEST_F(MapCommandsTest, ALargerCountTypedInTheTableAddsMapsAtRandomPlaces) {
    Globals& s = g();
    // Key events and focus need an active window.
    QApplication::setActiveWindow(&main());
    table().Show();
    ftable::TableBox* box = table().txtMaps;
    box->setFocus();
    // Selecting the old text makes the 6 replace the 3 instead of joining it as a two-digit count.
    box->selectAll();
    QTest::keyClicks(box, "6");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(s.CurrentIfs.MapCount, 6);
    for (int i = 3; i < 6; ++i) {
        const double u = (s.CurrentIfs.E[i] - s.DesignXMin) / (s.DesignXMax - s.DesignXMin);
        const double v = (s.CurrentIfs.F[i] - s.DesignYMin) / (s.DesignYMax - s.DesignYMin);
        EXPECT_GE(u, 0.1 - 1e-6);
        EXPECT_LT(u, 0.5);
        EXPECT_GE(v, 0.1 - 1e-6);
        EXPECT_LT(v, 0.5);
        EXPECT_EQ(table().txtE[i]->text(), design::format000(s.CurrentIfs.E[i]));
    }
    // Two equal values could be chance, so the test fails only if all three are equal, as they
    // would be if one random place served every added map.
    EXPECT_FALSE(s.CurrentIfs.E[3] == s.CurrentIfs.E[4] && s.CurrentIfs.E[4] == s.CurrentIfs.E[5]);
    expectEqualShares();
}
