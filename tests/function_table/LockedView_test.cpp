/*
 * Checks the read-only view the function table takes on when a chaos game is shown in a form other
 * than fixed point. The fixture opens a game of three maps in the fixed point form; the tests
 * switch forms through menu actions, look at the caption mark, the cell locks, the Undo entry and
 * the Design menu, and go back with mnuCodeFP. An undo registered before the first switch is put
 * aside at that point and must return with the unlock, so the order of RegisterUndo and the
 * triggers matters.
 */
#include "TableSupport.h"

#include "design_window/frmDesign.h"

#include <QAction>

namespace {

class LockedViewTest : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        showChaosGame(3);
        // Map 1 turns a quarter and its map 2 is reflected as well.
        IfsRecord& ifs = g().CurrentIfs;
        // The record is edited after the table was filled, so its coefficients are stale until
        // CGMatrix derives them again from the moves.
        ifs.Move2[1] = QStringLiteral("R");
        ifs.Angle[1] = 90;
        ifs.Move3[1] = QStringLiteral("H");
        for (int i = 0; i < 3; ++i)
            conversions::CGMatrix(ifs, i);
    }

    bool locked() { return table->Caption().endsWith(QStringLiteral(" LOCKED")); }
    // Counts the marks, since locked() would also accept a caption that carries two of them.
    int lockedMarks() { return int(table->Caption().count(QStringLiteral("LOCKED"))); }
    QAction* undoButton() { return main().ToolbarButtons[MDIForm1::tbUndo]; }
    bool rowsLocked(int n) {
        for (int i = 0; i < n; ++i)
            for (int c = 1; c <= 9; ++c)
                if (!table->cell(c, i)->Locked()) return false;
        return table->txtMaps->Locked();
    }
    // Not the opposite of rowsLocked(): a table with some cells locked and others not fails both.
    bool rowsEditable(int n) {
        for (int i = 0; i < n; ++i)
            for (int c = 1; c <= 9; ++c)
                if (table->cell(c, i)->Locked()) return false;
        return !table->txtMaps->Locked();
    }
};

TEST_F(LockedViewTest, CompactFormShowsTheDerivedMapsReadOnlyAndPutsTheUndoAside) {
    main().RegisterUndo(QStringLiteral("&Undo Move"));
    main().mnuMatrix->trigger();

    EXPECT_EQ(main().mnuUndo->text(), QStringLiteral("&Undo"));
    EXPECT_FALSE(main().mnuUndo->isEnabled());
    EXPECT_FALSE(undoButton()->isEnabled());
    EXPECT_TRUE(locked());
    EXPECT_TRUE(table->Caption().startsWith(QStringLiteral("IFS [Game")));
    EXPECT_TRUE(rowsLocked(3));
    EXPECT_EQ(frmDesign::get().Caption(), QStringLiteral("Design (IFS) LOCKED"));
    EXPECT_FALSE(main().mnuDesignNew->isEnabled());
    EXPECT_FALSE(main().mnuDesignSwap->isEnabled());
    EXPECT_FALSE(main().mnuDesignScale->isEnabled());
    EXPECT_FALSE(main().mnuDesignFlipHor->isEnabled());

    // The cells hold the maps the moves make: scale by 0.5 about (i, 0), map 1 also turned by a
    // quarter and reflected.
    const IfsRecord& ifs = g().CurrentIfs;
    struct Expected {
        int row;
        const char* a;
        const char* e;
    };
    // Map 1 is left out because its turn moves the scale out of a. With ratio 0.5 about (i, 0), e
    // is i * (1 - 0.5): 0 for map 0 and 1 for map 2.
    for (const Expected& x : {Expected{0, "0.500", "0.000"}, Expected{2, "0.500", "1.000"}}) {
        EXPECT_EQ(table->txta[x.row]->text(), QLatin1String(x.a)) << x.row;
        EXPECT_EQ(table->txtb[x.row]->text(), QStringLiteral("0.000")) << x.row;
        EXPECT_EQ(table->txtE[x.row]->text(), QLatin1String(x.e)) << x.row;
    }
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(table->cell(c, 1)->text(), ftable::format3(ifs.coef(1, c))) << c;
    // The quarter turn must have reached b, which stays 0 in the unturned maps.
    EXPECT_NE(table->txtb[1]->text(), QStringLiteral("0.000"));

    // A typed key changes nothing.
    table->txta[0]->setFocus();
    QTest::keyClicks(table->txta[0], QStringLiteral("9"));
    EXPECT_EQ(table->txta[0]->text(), QStringLiteral("0.500"));

    main().mnuCodeFP->trigger();
    EXPECT_EQ(main().mnuUndo->text(), QStringLiteral("&Undo Move"));
    EXPECT_TRUE(main().mnuUndo->isEnabled());
    EXPECT_TRUE(undoButton()->isEnabled());
    EXPECT_FALSE(locked());
    EXPECT_EQ(table->Caption(), QStringLiteral("IFS [Game]"));
    EXPECT_TRUE(rowsEditable(3));
    // The first column holds the move letter again, no longer the derived 0.500.
    EXPECT_EQ(table->txta[0]->text(), QStringLiteral("S"));
    EXPECT_TRUE(main().mnuDesignSwap->isEnabled());
    EXPECT_TRUE(main().mnuDesignNew->isEnabled());
}

TEST_F(LockedViewTest, SwitchingBetweenLockedFormsKeepsTheFirstUndoAndOneMark) {
    main().RegisterUndo(QStringLiteral("&Redo Rotation"));
    main().mnuMatrix->trigger();
    // An undo offered while locked is not the one to bring back.
    main().RegisterUndo(QStringLiteral("&Undo Zoom"), MDIForm1::UndoKind::View);
    main().mnuRotation->trigger();
    EXPECT_EQ(lockedMarks(), 1);
    EXPECT_TRUE(rowsLocked(3));
    // Already locked: nothing is put aside again.
    EXPECT_EQ(main().mnuUndo->text(), QStringLiteral("&Undo Zoom"));
    main().mnuCodeMatrixFormat->trigger();
    EXPECT_EQ(lockedMarks(), 1);

    // The text put aside at the first lock returns, though the Zoom entry was registered later.
    main().mnuCodeFP->trigger();
    EXPECT_EQ(main().mnuUndo->text(), QStringLiteral("&Redo Rotation"));
    EXPECT_TRUE(main().mnuUndo->isEnabled());
    EXPECT_EQ(lockedMarks(), 0);
}

TEST_F(LockedViewTest, ScaleRotationLockBringsTheUndoBackAndLeavesSwapAlone) {
    main().RegisterUndo(QStringLiteral("&Undo Resize"));
    main().mnuRotation->trigger();
    EXPECT_TRUE(locked());
    EXPECT_TRUE(rowsLocked(3));
    EXPECT_FALSE(main().mnuUndo->isEnabled());
    // Unlike the compact form, this one keeps Swap enabled while New is turned off.
    EXPECT_TRUE(main().mnuDesignSwap->isEnabled());
    EXPECT_FALSE(main().mnuDesignNew->isEnabled());
    EXPECT_EQ(frmDesign::get().Caption(), QStringLiteral("Design (IFS) LOCKED"));
    main().mnuCodeFP->trigger();
    EXPECT_EQ(main().mnuUndo->text(), QStringLiteral("&Undo Resize"));
    EXPECT_TRUE(main().mnuUndo->isEnabled());
}

TEST_F(LockedViewTest, WithoutAPendingUndoTheUnlockLeavesItOff) {
    // Starts with nothing to undo, so the unlock has to restore a disabled entry, not merely
    // enable the item.
    main().ResetUndoMenu();
    main().mnuMatrix->trigger();
    main().mnuCodeFP->trigger();
    EXPECT_FALSE(main().mnuUndo->isEnabled());
    EXPECT_EQ(main().mnuUndo->text(), QStringLiteral("&Undo"));
    EXPECT_FALSE(undoButton()->isEnabled());
}

} // namespace
