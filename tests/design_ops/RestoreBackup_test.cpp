#include "design_ops/DesignOpsFixture.h"

#include <QLabel>

using RestoreBackupTest = DesignOpsFixture;

namespace {
// What a designer leaves behind before its Cancel: a different, one-map IFS.
void replaceByOneMap() {
    IfsRecord& ifs = g().CurrentIfs;
    ifs.MapCount = 1;
    ifs.A[0] = ifs.D[0] = 2;
    ifs.E[0] = 5;
}
} // namespace

TEST_F(RestoreBackupTest, TheRemovedMapComesBackSelectedWithTheTableAndWindowsFittedAgain) {
    Globals& s = g();
    s.BackupIfs = s.CurrentIfs;
    replaceByOneMap();
    main().SetUpFunctions(1);
    s.DesignXMin = -40;
    s.UndoSelectedMap = 1;
    s.EditCount = 2;
    main().RegisterUndo(QStringLiteral("&Undo Clear"));

    main().UndoClear(true);

    EXPECT_EQ(s.CurrentIfs.MapCount, 3);
    EXPECT_EQ(table().txtMaps->text(), "3");
    EXPECT_EQ(table().Caption(), "IFS [Three*]");
    EXPECT_EQ(table().txta[2]->text(), "0.500");
    EXPECT_EQ(table().txtE[1]->text(), "0.500");
    EXPECT_EQ(table().txtF[2]->text(), "0.500");
    EXPECT_EQ(table().txtProb[2]->text(), "0.334");
    EXPECT_EQ(table().lblProbSum->text(), "1.000");
    EXPECT_TRUE(table().picCompact->isVisible());
    // Fitted to all three maps again (x from 0 to 1 with its margins), and the undo menu reset.
    EXPECT_LT(s.DesignXMin, 0);
    EXPECT_GT(s.DesignXMin, -0.2);
    EXPECT_FLOAT_EQ(s.MapBoxes[2].ymax, 1.0f);
    EXPECT_EQ(undoCaption(), "&Undo");
    EXPECT_FALSE(main().mnuUndo->isEnabled());
    EXPECT_TRUE(s.IsMapSelected);
    EXPECT_EQ(s.SelectedMap, 1);
    EXPECT_TRUE(main().mnuDesignRotate->isEnabled());
    EXPECT_TRUE(main().mnuDesignClear->isEnabled());
}

// A designer's Cancel selects nothing, so the commands that act on a selection stay off.
TEST_F(RestoreBackupTest, WithoutARemovedMapNothingIsSelectedAndTheMapCommandsStayOff) {
    Globals& s = g();
    s.BackupIfs = s.CurrentIfs;
    replaceByOneMap();
    s.UndoSelectedMap = -1;
    s.EditCount = 0;
    main().UndoClear(true);
    EXPECT_EQ(table().Caption(), "IFS [Three]");
    EXPECT_FALSE(s.IsMapSelected);
    for (QAction* item : {main().mnuDesignRotate, main().mnuDesignScale, main().mnuDesignDuplicate,
                          main().mnuDesignClear, main().mnuDesignFlipHor, main().mnuDesignStretch})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    // Restoring twice gives the same IFS: the backup is not consumed.
    main().UndoClear(true);
    EXPECT_EQ(s.CurrentIfs.MapCount, 3);
}

TEST_F(RestoreBackupTest, InTheScaleRotationFormTheRowsAreWrittenInThatForm) {
    Globals& s = g();
    s.CurrentIfs.B[1] = -0.5f;
    s.CurrentIfs.D[1] = 0;
    s.BackupIfs = s.CurrentIfs;
    main().mnuRotation->trigger();
    replaceByOneMap();
    s.UndoSelectedMap = 1;
    main().UndoClear(true);
    EXPECT_EQ(table().txta[1]->text(), "0.500");
    EXPECT_EQ(table().txtb[1]->text(), "0.500");
    EXPECT_EQ(table().txtC[1]->text(), "0.00");
    EXPECT_EQ(table().txtD[1]->text(), "90.00");
    EXPECT_EQ(table().txtE[1]->text(), "0.500");
}
