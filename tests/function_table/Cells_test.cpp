#include "TableSupport.h"

#include "common/frmEvaluate.h"
#include "design_ops/PolygonPresets.h"
#include "design_window/frmDesign.h"
#include "platform/PictureBox.h"
#include "support/BoxInput.h"
#include "support/Waits.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

using CellsTest = TableFixture;

namespace {
void pressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(w, key, mods);
    QApplication::processEvents();
}
// A picture for people to look at when QUILLORY_SHOTS names a folder.
void saveShot(QMdiSubWindow* frame, const char* name) {
    const QString folder = qEnvironmentVariable("QUILLORY_SHOTS");
    if (folder.isEmpty()) return;
    frame->resize(720, 420);
    QApplication::processEvents();
    frame->grab().save(folder + "/" + QLatin1String(name));
}
} // namespace

TEST_F(CellsTest, ATypedFractionCommitsAsOneEdit) {
    showIfs(3);
    ftable::TableBox* cell = table->txta[1];
    typeInto(cell, "1/4");
    EXPECT_EQ(cell->text(), "1/4");
    pressKey(cell, Qt::Key_Return);
    EXPECT_EQ(cell->text(), "0.250");
    EXPECT_FLOAT_EQ(g().CurrentIfs.A[1], 0.25f);
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_TRUE(g().IfsModified);
    EXPECT_EQ(table->Caption(), "IFS [Test*]");
    EXPECT_EQ(main().mnuUndo->text(), "&Undo Text Entry");
    EXPECT_TRUE(main().mnuUndo->isEnabled());
    EXPECT_EQ(g().SelectedMap, 1);
    EXPECT_EQ(g().UndoCellColumn, 1);
    EXPECT_EQ(g().UndoCellText, "0.500");
    EXPECT_TRUE(cell->hasFocus());

    // A second Enter, and leaving the cell, find nothing new.
    pressKey(cell, Qt::Key_Return);
    table->txtb[1]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_EQ(table->Caption(), "IFS [Test*]");
}

TEST_F(CellsTest, SameValueIsNoEdit) {
    showIfs(2);
    for (const QString text : {"0.5", "2/4"}) {
        typeInto(table->txtD[0], text);
        pressKey(table->txtD[0], Qt::Key_Return);
        EXPECT_EQ(table->txtD[0]->text(), "0.500");
    }
    EXPECT_EQ(g().EditCount, 0);
    EXPECT_FALSE(main().mnuUndo->isEnabled());
    // An emptied cell commits 0; 3/0 counts the denominator as 1.
    typeInto(table->txtE[0], "");
    QTest::keyClick(table->txtE[0], Qt::Key_Backspace);
    pressKey(table->txtE[0], Qt::Key_Return);
    EXPECT_EQ(table->txtE[0]->text(), "0.000");
    typeInto(table->txtF[0], "3/0");
    pressKey(table->txtF[0], Qt::Key_Return);
    EXPECT_EQ(table->txtF[0]->text(), "3.000");
    EXPECT_FLOAT_EQ(g().CurrentIfs.F[0], 3);
}

TEST_F(CellsTest, EscPutsTheRememberedTextBack) {
    showIfs(2);
    ftable::TableBox* cell = table->txtE[1];
    typeInto(cell, "0.75");
    pressKey(cell, Qt::Key_Escape);
    EXPECT_EQ(cell->text(), "0.100");
    EXPECT_EQ(cell->cursorPosition(), cell->text().size());
    EXPECT_EQ(g().EditCount, 0);
    EXPECT_FLOAT_EQ(g().CurrentIfs.E[1], 0.1f);
}

TEST_F(CellsTest, KeysAreFiltered) {
    showIfs(1);
    ftable::TableBox* cell = table->txtb[0];
    typeInto(cell, "1/2/x+ 3");
    EXPECT_EQ(cell->text(), "1/23");
    typeInto(cell, "5-");
    EXPECT_EQ(cell->text(), "5");
    typeInto(cell, "-0.5.");
    EXPECT_EQ(cell->text(), "-0.5");
}

// Typing over a number gives exactly the typed number, after Ctrl+A or a double-click.
TEST_F(CellsTest, CtrlAAndADoubleClickSelectTheWholeNumber) {
    showIfs(3);
    ftable::TableBox* a = table->txta[1];
    clickAt(*a, 3);
    QTest::keyClick(a, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(a->selectedText(), "0.500");
    QTest::keyClick(a, Qt::Key_X); // still refused
    QTest::keyClicks(a, "0.3");
    pressKey(a, Qt::Key_Return);
    EXPECT_EQ(a->text(), "0.300");
    EXPECT_FLOAT_EQ(g().CurrentIfs.A[1], 0.3f);

    ftable::TableBox* e = table->txtE[2];
    ASSERT_EQ(e->text(), "0.200");
    doubleClickAt(*e, 3);
    EXPECT_EQ(e->selectedText(), "0.200");
    saveShot(table->frame(), "cell-double-clicked.png");
    QTest::keyClicks(e, "0.3");
    pressKey(e, Qt::Key_Return);
    EXPECT_EQ(e->text(), "0.300");
    EXPECT_FLOAT_EQ(g().CurrentIfs.E[2], 0.3f);
}

TEST_F(CellsTest, ArrowKeysMoveBetweenCells) {
    showIfs(3);
    struct Move {
        ftable::TableBox* from;
        Qt::Key key;
        ftable::TableBox* to;
    } moves[] = {
        {table->txta[2], Qt::Key_Down, table->txtb[0]},
        {table->txta[0], Qt::Key_Up, table->txta[0]},
        {table->txtb[0], Qt::Key_Up, table->txta[2]},
        {table->txtF[2], Qt::Key_Down, table->txtProb[0]},
        {table->txtProb[2], Qt::Key_Down, table->txtProb[2]},
        {table->txtC[1], Qt::Key_Down, table->txtC[2]},
    };
    for (const Move& m : moves) {
        m.from->setFocus();
        QApplication::processEvents();
        pressKey(m.from, m.key);
        EXPECT_SOON(m.to->hasFocus(), "the keys on the next box") << m.from->objectName().toStdString();
    }
    // Entering a cell from the keyboard selects its whole text.
    EXPECT_EQ(table->txtC[2]->selectedText(), "0.000");
}

TEST_F(CellsTest, AnUncommittedCountNeverLeadsPastTheRows) {
    showIfs(3);
    typeInto(table->txtMaps, "99999");
    // Not committed: commands that read the box meanwhile stay inside the rows.
    ASSERT_EQ(table->txtMaps->text(), "99999");
    main().mnuRotation_Click();
    table->SameColor(0);
    main().mnuMatrix_Click();
    EXPECT_EQ(g().CurrentIfs.MapCount, 3);
    // Leaving the box with it does not apply it: the old count comes back and the box keeps the focus.
    table->txta[2]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(table->txtMaps->text(), "3");
    EXPECT_SOON(table->txtMaps->hasFocus(), "the keys on table->txtMaps");
    EXPECT_EQ(g().CurrentIfs.MapCount, 3);
}

TEST_F(CellsTest, TypingAMapCountAddsOrDropsMaps) {
    showIfs(3);
    typeInto(table->txtMaps, "4");
    pressKey(table->txtMaps, Qt::Key_Return);
    const IfsRecord& ifs = g().CurrentIfs;
    ASSERT_EQ(ifs.MapCount, 4);
    EXPECT_FLOAT_EQ(ifs.A[3], 0.5f);
    EXPECT_FLOAT_EQ(ifs.D[3], 0.5f);
    EXPECT_TRUE(table->txta[3]->isVisible());
    EXPECT_TRUE(table->txta[3]->hasFocus());
    EXPECT_EQ(table->txta[3]->selectedText(), "0.500");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(table->txtProb[i]->text(), "0.250");
    EXPECT_EQ(table->lblProbSum->text(), "1.000");
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_EQ(table->OldMapCount, 4);
    EXPECT_TRUE(g().IsMapSelected);
    EXPECT_EQ(g().SelectedMap, 3);

    typeInto(table->txtMaps, "2");
    pressKey(table->txtMaps, Qt::Key_Return);
    EXPECT_EQ(ifs.MapCount, 2);
    EXPECT_FALSE(table->txta[2]->isVisible());
    EXPECT_FALSE(g().IsMapSelected);
    EXPECT_TRUE(table->txtMaps->hasFocus());
    EXPECT_EQ(g().EditCount, 2);
}

TEST_F(CellsTest, AMapCountOutsideTheRangeIsRefused) {
    showIfs(3);
    for (const QString text : {"0", "101", "99999"}) {
        typeInto(table->txtMaps, text);
        pressKey(table->txtMaps, Qt::Key_Return);
        ASSERT_FALSE(answers.messages.empty());
        EXPECT_EQ(answers.lastMessage().prompt, "Enter a value between 1 and 100");
        EXPECT_EQ(answers.lastMessage().title, "Error");
        EXPECT_EQ(answers.lastMessage().style, 48);
        EXPECT_EQ(table->txtMaps->text(), "3");
        EXPECT_EQ(table->txtMaps->selectedText(), "3");
    }
    EXPECT_EQ(answers.messages.size(), 3u);
    // Letters and "-" cannot be typed; Esc brings the count back.
    typeInto(table->txtMaps, "-a7");
    EXPECT_EQ(table->txtMaps->text(), "7");
    pressKey(table->txtMaps, Qt::Key_Escape);
    EXPECT_EQ(table->txtMaps->text(), "3");
    // Leaving the box with a bad count only beeps and keeps the focus there.
    typeInto(table->txtMaps, "0");
    table->txta[0]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(table->txtMaps->text(), "3");
    EXPECT_SOON(table->txtMaps->hasFocus(), "the keys on table->txtMaps");
    EXPECT_EQ(answers.messages.size(), 3u);
    EXPECT_EQ(g().CurrentIfs.MapCount, 3);
    EXPECT_EQ(g().EditCount, 0);
}

TEST_F(CellsTest, ProportionalAndEqualProbabilities) {
    IfsRecord ifs;
    ifs.Name = "Probe";
    ifs.MapCount = 3;
    for (int i = 0; i < 3; ++i) {
        ifs.A[i] = ifs.D[i] = 0.5f;
        ifs.P[i] = 0.2f;
    }
    ifs.D[2] = 0; // degenerate
    show(ifs);
    main().mnuProbCalc->trigger();
    EXPECT_EQ(table->txtProb[0]->text(), "0.495");
    EXPECT_EQ(table->txtProb[2]->text(), "0.010");
    EXPECT_GT(g().CurrentIfs.P[2], 0);
    EXPECT_NEAR(g().CurrentIfs.P[0] + g().CurrentIfs.P[1] + g().CurrentIfs.P[2], 1.0, 1e-6);
    EXPECT_EQ(table->lblProbSum->text(), "1.000");
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_EQ(table->Caption(), "IFS [Probe*]");

    main().mnuProb->trigger();
    EXPECT_FLOAT_EQ(g().CurrentIfs.P[2], 0.333334f);
    EXPECT_EQ(table->txtProb[2]->text(), "0.333");
    EXPECT_EQ(table->lblProbSum->text(), "1.000");
    EXPECT_EQ(g().EditCount, 2);
    // Already equal: no edit.
    main().mnuProb->trigger();
    EXPECT_EQ(g().EditCount, 2);
}

TEST_F(CellsTest, RotationFormCellsConvertBack) {
    showIfs(1);
    main().mnuRotation->trigger();
    typeInto(table->txtC[0], "90");
    pressKey(table->txtC[0], Qt::Key_Return);
    EXPECT_EQ(table->txtC[0]->text(), "90.00");
    EXPECT_NEAR(g().CurrentIfs.A[0], 0, 1e-6);
    EXPECT_FLOAT_EQ(g().CurrentIfs.C[0], 0.5f);
    EXPECT_FLOAT_EQ(g().CurrentIfs.D[0], 0.5f);
    typeInto(table->txta[0], "1");
    pressKey(table->txta[0], Qt::Key_Return);
    EXPECT_NEAR(g().CurrentIfs.C[0], 1, 1e-6);
    EXPECT_FLOAT_EQ(g().CurrentIfs.B[0], 0);
}

TEST_F(CellsTest, FixedPointFormLayoutAndMoveLetters) {
    showChaosGame(3);
    ASSERT_TRUE(main().mnuCodeFP->isChecked());
    EXPECT_EQ(g().CodeForm, 2);
    EXPECT_TRUE(table->txtFPx[2]->isVisible());
    EXPECT_FALSE(table->txtProb[0]->isVisible());
    EXPECT_FALSE(table->lblProbSum->isVisible());
    EXPECT_TRUE(table->lblChaosGameCode->isVisible());
    EXPECT_EQ(table->lineTitle->X2, table->geo.Right(table->txtFPy[0]));
    EXPECT_EQ(table->txta[1]->text(), "S");
    EXPECT_EQ(table->txtE[1]->text(), "0.500");
    EXPECT_EQ(table->txtFPx[1]->text(), "1.000");

    typeInto(table->txtb[0], "x");
    EXPECT_EQ(table->txtb[0]->text(), "");
    typeInto(table->txtb[0], "r");
    EXPECT_EQ(table->txtb[0]->text(), "R");
    typeInto(table->txtE[0], "-");
    EXPECT_EQ(table->txtE[0]->text(), "0.500");
    // Leaving the move cell committed it; s over S is no change.
    EXPECT_EQ(g().CurrentIfs.Move2[0], "R");
    EXPECT_EQ(g().EditCount, 1);
    typeInto(table->txta[1], "s");
    pressKey(table->txta[1], Qt::Key_Return);
    EXPECT_EQ(g().EditCount, 1);
}

TEST_F(CellsTest, FixedPointFormCommitRebuildsTheMap) {
    showChaosGame(2);
    // A fraction typed as the ratio counts as its numerator.
    typeInto(table->txtE[1], "1/2");
    pressKey(table->txtE[1], Qt::Key_Return);
    EXPECT_EQ(table->txtE[1]->text(), "1.000");
    const IfsRecord& ifs = g().CurrentIfs;
    EXPECT_FLOAT_EQ(ifs.Ratio[1], 1);
    EXPECT_FLOAT_EQ(ifs.A[1], 1);
    EXPECT_FLOAT_EQ(ifs.E[1], 0);
    EXPECT_FLOAT_EQ(g().BackupIfs.Ratio[1], 0.5f);
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_EQ(main().mnuUndo->text(), "&Undo Text Entry");
    EXPECT_EQ(table->Caption(), "IFS [Game*]");
    // Moving the fixed point moves the translation with it.
    typeInto(table->txtFPy[0], "2");
    pressKey(table->txtFPy[0], Qt::Key_Return);
    EXPECT_EQ(table->txtFPy[0]->text(), "2.000");
    EXPECT_FLOAT_EQ(ifs.F[0], 1);
}

TEST_F(CellsTest, ArrangeFixedPointsPlacesThemOnAPolygon) {
    showChaosGame(4);
    ASSERT_TRUE(main().mnuCodeArrangeFP->isEnabled());
    main().mnuCodeArrangeFP->trigger();
    const char* want[4][2] = {{"0.000", "0.000"}, {"1.000", "0.000"}, {"1.000", "1.000"}, {"0.000", "1.000"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(table->txtFPx[i]->text(), want[i][0]) << i;
        EXPECT_EQ(table->txtFPy[i]->text(), want[i][1]) << i;
    }
    EXPECT_FLOAT_EQ(g().CurrentIfs.E[2], 0.5f);
    // Points that moved are an edit, unsaved like any other; arranged again, none moves.
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_EQ(table->Caption().toStdString(), "IFS [Game*]");
    EXPECT_TRUE(g().currentIfsUnsaved());
    main().mnuCodeArrangeFP->trigger();
    EXPECT_EQ(g().EditCount, 1);
}

TEST_F(CellsTest, CtrlAltEFillsACellFromAnExpression) {
    showIfs(2);
    ftable::TableBox* cell = table->txtb[0];
    cell->setFocus();
    QApplication::processEvents();
    // A bad expression is refused by the dialog, which stays open; Cancel then changes nothing.
    answers.modalDrivers.push_back([](QDialog& dialog) {
        auto& d = static_cast<frmEvaluate&>(dialog);
        d.txtExpression->setText("2*(");
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    });
    pressKey(cell, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_TRUE(answers.lastMessage().prompt.startsWith("Cannot evaluate expression"));
    EXPECT_EQ(cell->text(), "0.000");
    EXPECT_EQ(g().EditCount, 0);
    EXPECT_FLOAT_EQ(g().CurrentIfs.B[0], 0);

    answers.modalDrivers.push_back([](QDialog& dialog) {
        auto& d = static_cast<frmEvaluate&>(dialog);
        d.txtExpression->setText("sqrt(2)/2");
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
    });
    pressKey(cell, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(cell->text(), "0.707");
    EXPECT_NEAR(g().CurrentIfs.B[0], 0.70710677, 1e-6);
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_EQ(main().mnuUndo->text(), "&Undo Text Entry");
    EXPECT_TRUE(table->SelectOnFocus);
}

TEST_F(CellsTest, BoundsBoxesRefuseAnEmptyWindow) {
    showIfs(1);
    for (int k = 0; k < 4; ++k)
        table->txtDesign[k]->setText(k < 2 ? (k == 0 ? "1.100" : "-0.100") : (k == 2 ? "-0.100" : "1.100"));
    typeInto(table->txtDesign[2], "2");
    table->txtDesign[3]->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "Invalid number");
    EXPECT_EQ(answers.lastMessage().title, "Error");
    EXPECT_EQ(table->txtDesign[2]->text(), "-0.100");
    EXPECT_FLOAT_EQ(g().DesignXMin, -0.1f);
    EXPECT_TRUE(table->txtDesign[2]->hasFocus());
    // Enter moves on round the four boxes; a second "." is refused.
    typeInto(table->txtDesign[2], "0.2.5");
    EXPECT_EQ(table->txtDesign[2]->text(), "0.25");
    pressKey(table->txtDesign[2], Qt::Key_Return);
    EXPECT_TRUE(table->txtDesign[3]->hasFocus());
    EXPECT_EQ(table->txtDesign[2]->text(), "0.250");
    EXPECT_FLOAT_EQ(g().DesignXMin, 0.25f);
}

// Escape puts back what a fractal bounds box held when it got the focus; Enter goes round the four.
TEST_F(CellsTest, FractalBoundsBoxKeys) {
    showIfs(1);
    const char* bounds[4] = {"1.100", "-0.100", "-0.100", "1.100"};
    for (int k = 0; k < 4; ++k)
        table->txtWin[k]->setText(bounds[k]);
    typeInto(table->txtWin[3], "-7");
    EXPECT_EQ(table->txtWin[3]->text(), "-7");
    pressKey(table->txtWin[3], Qt::Key_Escape);
    EXPECT_EQ(table->txtWin[3]->text(), "1.100");
    EXPECT_FLOAT_EQ(g().FractalXMax, 1.1f);
    pressKey(table->txtWin[3], Qt::Key_Return);
    EXPECT_TRUE(table->txtWin[0]->hasFocus());
    EXPECT_TRUE(answers.messages.empty());
}

// Edit > Undo Text Entry brings back what the undone value had changed besides its cell.
TEST_F(CellsTest, UndoTextEntryRefreshesWhatTheCellChanged) {
    showIfs(3);
    typeInto(table->txtProb[0], "0.4");
    pressKey(table->txtProb[0], Qt::Key_Return);
    EXPECT_EQ(table->lblProbSum->text(), "1.067");
    main().mnuUndo->trigger();
    EXPECT_EQ(table->txtProb[0]->text(), "0.333");
    EXPECT_EQ(table->lblProbSum->text(), "1.000");
    saveShot(table->frame(), "probability-undone.png");

    // The design window shows the map as it was before the entry.
    g().InitialPolygon = polygons::orientedSquare();
    frmDesign::get().Show();
    // Shown without the start-up's placing, the window would have its least size, where the
    // toolbar leaves the picture next to no room.
    frmDesign::get().frame()->resize(480, 560);
    main().DesignScale();
    platform::PictureBox* design = frmDesign::get().picdesign;
    table->txtE[1]->setFocus();
    QApplication::processEvents();
    const QImage before = design->Image().copy();
    typeInto(table->txtE[1], "0.3");
    pressKey(table->txtE[1], Qt::Key_Return);
    EXPECT_NE(design->Image(), before);
    main().mnuUndo->trigger();
    EXPECT_EQ(table->txtE[1]->text(), "0.100");
    EXPECT_EQ(design->Image(), before);
}

// A cell left without an entry of its own (the refusal of another box took its entry back at once)
// has a remembered text that is not its own: here the list's unrounded third under a shown 0.333.
// It commits nothing; entered, it commits what is typed into it.
TEST_F(CellsTest, ACellLeftWithoutAnEntryOfItsOwnCommitsNothing) {
    IfsRecord ifs;
    ifs.Name = QStringLiteral("Thirds");
    ifs.MapCount = 3;
    for (int i = 0; i < 3; ++i) {
        ifs.A[i] = ifs.D[i] = 1.0f / 3;
        ifs.E[i] = i / 3.0f;
        ifs.P[i] = 1.0f / 3;
    }
    show(ifs);
    ftable::TableBox* a = table->cell(1, 0);
    ASSERT_EQ(a->text(), "0.333");
    a->LostFocus(); // as the platform raises it, with no GotFocus before
    EXPECT_EQ(g().EditCount, 0);
    EXPECT_EQ(g().CurrentIfs.A[0], 1.0f / 3);
    EXPECT_EQ(table->Caption().toStdString(), "IFS [Thirds]");
    EXPECT_FALSE(main().mnuUndo->isEnabled());

    typeInto(a, "0.25");
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_EQ(g().CurrentIfs.A[0], 0.25f);
    EXPECT_EQ(g().EditCount, 1);
}
