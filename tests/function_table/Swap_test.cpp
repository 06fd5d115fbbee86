/*
 * Checks the dialog that exchanges two maps of the current IFS, their colours or both. A test
 * fills the table, queues a driver for the modal dialog and triggers the Design menu entry; the
 * driver picks the pair and the option, presses Swap and leaves by Close, Cancel, Esc or the close
 * box. The table and the record change at once on Swap, while the edit count waits for the dialog
 * to close. Copies of the record and the colours taken before the dialog opens are what the
 * results are compared with.
 */
#include "TableSupport.h"

#include "design_window/frmDesign.h"
#include "function_table/frmSwap.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

class SwapTest : public TableFixture {
  protected:
    // Three maps told apart by every coefficient: map i has a = 0.1 (i + 1), b = 0.01 i, ...
    IfsRecord threeMaps() {
        IfsRecord ifs;
        ifs.Name = QStringLiteral("Three");
        ifs.MapCount = 3;
        const float p[] = {0.2f, 0.3f, 0.5f};
        // Map 2, for example, gets a = 0.3, b = 0.02, c = -0.04, d = 0.6, e = 2, f = -2 and p =
        // 0.5. The steps are large enough to differ in three decimals, so an exchange also shows
        // in the cell texts.
        for (int i = 0; i < 3; ++i) {
            ifs.A[i] = 0.1f * float(i + 1);
            ifs.B[i] = 0.01f * float(i);
            ifs.C[i] = -0.02f * float(i);
            ifs.D[i] = 0.4f + 0.1f * float(i);
            ifs.E[i] = float(i);
            ifs.F[i] = -float(i);
            ifs.P[i] = p[i];
        }
        return ifs;
    }

    // Opens the dialog from the Design menu and drives it.
    void swapDialog(std::function<void(frmSwap&)> steps) {
        // Queued before the trigger so that the dialog finds its driver when it opens. The cast
        // holds as long as this menu entry opens a frmSwap.
        answers.modalDrivers.push_back([steps](QDialog& d) { steps(static_cast<frmSwap&>(d)); });
        main().mnuDesignSwap->trigger();
    }

    // Chooses an entry of a list with the keyboard, as a user would.
    static void choose(QComboBox* list, int index) {
        list->setFocus();
        QApplication::processEvents();
        // The index must exist in the list: at the last entry Down moves no further, and the loop
        // would not end.
        while (list->currentIndex() < index)
            QTest::keyClick(list, Qt::Key_Down);
        while (list->currentIndex() > index)
            QTest::keyClick(list, Qt::Key_Up);
    }
    // The maps are list indexes from 0. Option 0 exchanges the coefficients, 1 the colours and 2
    // both.
    static void swap(frmSwap& d, int first, int second, int option) {
        choose(d.cmbList1, first);
        choose(d.cmbList2, second);
        // Clicks near the left edge, on the radio button's indicator: a radio button reacts on its
        // indicator and text, so the centre of a wide one could miss.
        QTest::mouseClick(d.OptSwap[option], Qt::LeftButton, {}, QPoint(6, d.OptSwap[option]->height() / 2));
        // A failure here leaves this helper before Swap is pressed, but the calling driver goes
        // on.
        ASSERT_TRUE(d.OptSwap[option]->isChecked());
        QTest::mouseClick(d.cmdSwap, Qt::LeftButton);
    }

    QString row(int i) {
        QStringList cells;
        for (int c = 1; c <= 7; ++c)
            cells << table->cell(c, i)->text();
        return cells.join(' ');
    }
    // Formats the coefficients as the matrix form does, so it matches row() in that form but not
    // in scale/rotation or fixed point.
    static QString expectedRow(const IfsRecord& ifs, int i) {
        QStringList cells;
        for (int c = 1; c <= 7; ++c)
            cells << ftable::format3(ifs.coef(i, c));
        return cells.join(' ');
    }
    // Exact comparison of floats is right here, because a swap moves the values without computing
    // on them.
    static bool sameMap(const IfsRecord& a, int i, const IfsRecord& b, int j) {
        for (int c = 1; c <= 7; ++c)
            if (a.coef(i, c) != b.coef(j, c)) return false;
        return true;
    }
    platform::ColorLong colour(int i) { return table->picColor[i]->BackColor(); }
};

TEST_F(SwapTest, ListsNumberTheMapsAndSwapIfsOnlyExchangesRowsThenCloseCountsOneEdit) {
    const IfsRecord before = threeMaps();
    show(before);
    const platform::ColorLong c0 = colour(0), c2 = colour(2);
    swapDialog([&](frmSwap& d) {
        ASSERT_EQ(d.windowTitle(), QStringLiteral("Swap"));
        ASSERT_EQ(d.cmbList1->count(), 3);
        EXPECT_EQ(d.cmbList1->itemText(0), QStringLiteral(" 1"));
        EXPECT_EQ(d.cmbList2->itemText(2), QStringLiteral(" 3"));
        EXPECT_EQ(d.cmbList1->currentIndex(), 0);
        EXPECT_EQ(d.cmbList2->currentIndex(), 1);
        EXPECT_TRUE(d.OptSwap[0]->isChecked());
        swap(d, 0, 2, 0);
        const IfsRecord& now = g().CurrentIfs;
        EXPECT_TRUE(sameMap(now, 0, before, 2));
        EXPECT_TRUE(sameMap(now, 2, before, 0));
        EXPECT_TRUE(sameMap(now, 1, before, 1));
        // The rows are read while the dialog is still open: Swap itself must refresh the table.
        EXPECT_EQ(row(0), expectedRow(before, 2));
        EXPECT_EQ(row(2), expectedRow(before, 0));
        EXPECT_EQ(colour(0), c0);
        EXPECT_EQ(colour(2), c2);
        // Nothing is counted before Close.
        EXPECT_EQ(g().EditCount, 0);
        QTest::mouseClick(d.cmdClose, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(answers.modalCount, 1);
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_TRUE(g().IfsModified);
    EXPECT_EQ(table->Caption(), QStringLiteral("IFS [Three*]"));
    // A swap is not offered for Edit > Undo.
    EXPECT_FALSE(main().mnuUndo->isEnabled());
    EXPECT_EQ(main().mnuUndo->text(), QStringLiteral("&Undo"));
}

TEST_F(SwapTest, ColoursOnlyExchangesColoursAndCountsNoEdit) {
    const IfsRecord before = threeMaps();
    show(before);
    const platform::ColorLong c0 = colour(0), c1 = colour(1);
    // With equal colours the exchange could not be seen.
    ASSERT_NE(c0, c1);
    swapDialog([&](frmSwap& d) {
        swap(d, 0, 1, 1);
        QTest::mouseClick(d.cmdClose, Qt::LeftButton);
    });
    EXPECT_EQ(colour(0), c1);
    EXPECT_EQ(colour(1), c0);
    EXPECT_EQ(g().MapColors[0], c1);
    EXPECT_EQ(g().MapColors[1], c0);
    EXPECT_TRUE(sameMap(g().CurrentIfs, 0, before, 0));
    EXPECT_EQ(g().EditCount, 0);
    EXPECT_FALSE(g().IfsModified);
    EXPECT_EQ(table->Caption(), QStringLiteral("IFS [Three]"));
}

TEST_F(SwapTest, CancelPutsMapsAndEveryColourBack) {
    const IfsRecord before = threeMaps();
    show(before);
    const platform::ColorLong c0 = colour(0), c1 = colour(1), c2 = colour(2);
    swapDialog([&](frmSwap& d) {
        swap(d, 0, 1, 2);
        EXPECT_EQ(colour(0), c1);
        EXPECT_TRUE(sameMap(g().CurrentIfs, 0, before, 1));
        // A second pair, and the first pair once more.
        swap(d, 1, 2, 1);
        // The colours now read c2, c1, c0, and the maps, exchanged twice, are back in place.
        // Taking back just this last swap would leave c1, c2, c0 with maps 0 and 1 exchanged, so
        // Cancel has to return to the state at opening.
        swap(d, 0, 1, 2);
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(sameMap(g().CurrentIfs, i, before, i)) << i;
        EXPECT_EQ(row(i), expectedRow(before, i)) << i;
    }
    EXPECT_EQ(colour(0), c0);
    EXPECT_EQ(colour(1), c1);
    EXPECT_EQ(colour(2), c2);
    EXPECT_EQ(g().MapColors[2], c2);
    EXPECT_EQ(g().EditCount, 0);
    EXPECT_FALSE(g().IfsModified);
    EXPECT_EQ(table->Caption(), QStringLiteral("IFS [Three]"));
}

TEST_F(SwapTest, OneMapOffersItselfTwiceAndSwapDoesNothing) {
    showIfs(1);
    const IfsRecord before = g().CurrentIfs;
    swapDialog([&](frmSwap& d) {
        ASSERT_EQ(d.cmbList1->count(), 1);
        ASSERT_EQ(d.cmbList2->count(), 1);
        EXPECT_EQ(d.cmbList1->currentIndex(), 0);
        EXPECT_EQ(d.cmbList2->currentIndex(), 0);
        QTest::mouseClick(d.cmdSwap, Qt::LeftButton);
        // Both lists point at the same map, so nothing counts as swapped and Close adds no edit.
        EXPECT_FALSE(d.swapped());
        QTest::mouseClick(d.cmdClose, Qt::LeftButton);
    });
    EXPECT_TRUE(sameMap(g().CurrentIfs, 0, before, 0));
    EXPECT_EQ(g().EditCount, 0);
}

TEST_F(SwapTest, TheCloseBoxKeepsTheSwapLikeClose) {
    const IfsRecord before = threeMaps();
    show(before);
    swapDialog([&](frmSwap& d) {
        swap(d, 1, 2, 0);
        d.close();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(sameMap(g().CurrentIfs, 1, before, 2));
    EXPECT_EQ(g().EditCount, 1);
    // The lists are filled afresh at the next opening; the last pair stays remembered.
    swapDialog([&](frmSwap& d) {
        // Index 1 is the default second entry, not the map 2 chosen last time, which swapMap2()
        // still reports.
        EXPECT_EQ(d.cmbList2->currentIndex(), 1);
        EXPECT_EQ(d.swapMap1(), 1);
        EXPECT_EQ(d.swapMap2(), 2);
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    });
    // Cancel goes back to the state at this second opening, so the swap kept by the first dialog
    // survives.
    EXPECT_TRUE(sameMap(g().CurrentIfs, 1, before, 2));
}

// Esc is Cancel: the swaps are taken back and nothing is counted as an edit.
TEST_F(SwapTest, EscCancelsTheSwaps) {
    const IfsRecord before = threeMaps();
    show(before);
    const platform::ColorLong c0 = colour(0);
    swapDialog([&](frmSwap& d) {
        swap(d, 0, 1, 2);
        // Makes sure there is a swap for Esc to take back.
        ASSERT_TRUE(sameMap(g().CurrentIfs, 0, before, 1));
        keyThroughWindow(d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(row(i), expectedRow(before, i)) << i;
    EXPECT_EQ(colour(0), c0);
    EXPECT_EQ(g().EditCount, 0);
    EXPECT_FALSE(g().IfsModified);
    EXPECT_EQ(table->Caption(), QStringLiteral("IFS [Three]"));
}

TEST_F(SwapTest, ScaleRotationFormShowsTheExchangedMapsInItsOwnColumns) {
    const IfsRecord before = threeMaps();
    show(before);
    main().mnuRotation->trigger();
    ASSERT_EQ(g().CodeForm, 1);
    swapDialog([&](frmSwap& d) {
        swap(d, 0, 2, 0);
        QTest::mouseClick(d.cmdClose, Qt::LeftButton);
    });
    // Row 0 now holds the former map 2. Its a to d appear as the four scale/rotation texts, while
    // e and the probability stay plain numbers.
    const auto texts = ftable::polarTexts(before.A[2], before.B[2], before.C[2], before.D[2]);
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(table->cell(c, 0)->text(), texts[c - 1]) << c;
    EXPECT_EQ(table->txtE[0]->text(), ftable::format3(before.E[2]));
    EXPECT_EQ(table->txtProb[2]->text(), ftable::format3(before.P[0]));
}

TEST_F(SwapTest, ChaosGameMovesTravelWithTheirRowsWhateverIsSwapped) {
    showChaosGame(3);
    IfsRecord& ifs = g().CurrentIfs;
    ifs.Move2[0] = QStringLiteral("R");
    ifs.Angle[0] = 90;
    conversions::CGMatrix(ifs, 0);
    // Copied after CGMatrix, so that it holds the coefficients that belong to the turned map 0.
    const IfsRecord before = ifs;
    const platform::ColorLong c0 = colour(0), c2 = colour(2);
    swapDialog([&](frmSwap& d) {
        // Colours only: the moves, ratios, angles, probabilities and fixed points change rows too,
        // the coefficients stay.
        swap(d, 0, 2, 1);
        QTest::mouseClick(d.cmdClose, Qt::LeftButton);
    });
    // A reference to the live record, so the checks after the second dialog see the new state
    // through it too.
    const IfsRecord& now = g().CurrentIfs;
    EXPECT_EQ(colour(0), c2);
    EXPECT_EQ(colour(2), c0);
    EXPECT_EQ(now.Move2[2], QStringLiteral("R"));
    EXPECT_EQ(now.Move2[0], QString());
    EXPECT_EQ(now.Angle[2], 90.0f);
    EXPECT_EQ(now.Ratio[0], before.Ratio[2]);
    EXPECT_EQ(now.FixedX[0], before.FixedX[2]);
    EXPECT_EQ(now.FixedY[2], before.FixedY[0]);
    EXPECT_EQ(now.CGProb[0], before.CGProb[2]);
    EXPECT_TRUE(sameMap(now, 0, before, 0));
    EXPECT_TRUE(sameMap(now, 2, before, 2));
    // The fixed point form shows moves, ratio, angle and fixed point.
    EXPECT_EQ(table->txtb[2]->text(), QStringLiteral("R"));
    EXPECT_EQ(table->txtF[2]->text(), QStringLiteral("90.00"));
    EXPECT_EQ(table->txtFPx[0]->text(), ftable::format3(before.FixedX[2]));
    // A colours-only swap is no edit.
    EXPECT_EQ(g().EditCount, 0);

    // IFS only: the coefficients change rows, and the moves with them once more.
    swapDialog([&](frmSwap& d) {
        swap(d, 0, 2, 0);
        QTest::mouseClick(d.cmdClose, Qt::LeftButton);
    });
    // The R went from row 0 to row 2 and back, while the coefficients changed rows just once: row
    // 2 has those of the former map 0, but the moves stand as they began.
    EXPECT_TRUE(sameMap(now, 2, before, 0));
    EXPECT_EQ(now.Move2[0], QStringLiteral("R"));
    EXPECT_EQ(now.FixedX[0], before.FixedX[0]);
    EXPECT_EQ(g().EditCount, 1);
}

} // namespace
