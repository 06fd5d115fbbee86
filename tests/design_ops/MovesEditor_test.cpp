/*
 * Drives the chaos-game moves editor and the rotation dialog with real clicks and keys, and checks
 * that the widgets, the current IFS and the function table show the same move. Edits go into the
 * current IFS and the table at once; the editor holds a separate return copy, which Cancel puts
 * back and which Apply, a save or a deletion renews. Single edits in the editor are not undoable;
 * closing it with OK or its close box counts them together as one edit. Modal dialogs block their
 * caller, so the input for them is queued in the answers before they open.
 */
#include "design_ops/frmRotateCG.h"
#include "design_ops/frmScaleCG.h"
#include "design_window/frmDesign.h"
#include "function_table/frmfunctions.h"
#include "support/ProgramFixture.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <cmath>

using Steps = std::array<QString, 4>;
using platform::ColorLong;

namespace {

// A started, shown program with a new chaos-game definition of three moves "S" with ratio 0.5 at
// (0, 0), (1, 0) and (0.5, 1), move 0 selected, and the moves editor opened from the Design menu.
class MovesEditorTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        main().MDIForm_Load();
        main().show();
        // The tests check which widget has the focus, and Qt gives focus only within an active
        // window.
        QApplication::setActiveWindow(&main());
        main().mnuNewChaosGame_Click();
        frmDesign::get().Show();
        QApplication::processEvents();
        // The new game brings the move at (0, 0) itself, so two more make three.
        main().newCGFixedPoint(false, 1, 0);
        main().newCGFixedPoint(false, 0.5f, 1);
        // Selected before the editor opens, so that the editor starts on move 0.
        frmDesign::get().DrawSelectedCGFixedPoint(0);
        // Undo caption and edit count are put back after the moves are built, so each test counts
        // from 0.
        main().ResetUndoMenu();
        g().EditCount = 0;
        main().mnuDesignCGMoves->trigger();
        QApplication::processEvents();
    }

    static frmScaleCG& editor() { return frmScaleCG::get(); }
    static frmfunctions& table() { return frmfunctions::get(); }
    // The steps as the record holds them; shownSteps reads the same four from the table, and the
    // tests compare both to catch an update that reached only one side. Step numbers of a record
    // count from 1.
    static Steps steps(int i) {
        const IfsRecord& ifs = g().CurrentIfs;
        return {ifs.move(i, 1), ifs.move(i, 2), ifs.move(i, 3), ifs.move(i, 4)};
    }
    static Steps shownSteps(int i) {
        return {table().txta[i]->text(), table().txtb[i]->text(), table().txtC[i]->text(),
                table().txtD[i]->text()};
    }
    // The selected move given these steps, ratio and angle, and the editor refilled.
    static void setMove(const Steps& s, float ratio = 0.5f, float angle = 0) {
        // Writes the record directly and then refreshes everything that depends on it, in order:
        // the coefficients worked out from the steps, the table row, and last the editor's
        // widgets.
        IfsRecord& ifs = g().CurrentIfs;
        const int i = g().SelectedMap;
        for (int k = 0; k < 4; ++k)
            ifs.move(i, k + 1) = s[k];
        ifs.Ratio[i] = ratio;
        ifs.Angle[i] = angle;
        table().CGMatrix(i);
        MDIForm1::instance().writeMoveRow(i);
        editor().SetFPSettings(false);
        editor().Form_Activate();
    }
    static void clickStepBox(int k) {
        // Qt's check box reacts only to clicks on its mark or label, so the click goes near the
        // left edge; the middle of a wide box could miss both.
        QCheckBox* box = editor().chkStep[k];
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    static void clickStep(int k) { QTest::mouseClick(editor().picStep[k], Qt::LeftButton); }
    // Types a whole new text into a box, then a key.
    static void type(QLineEdit* box, const QString& text, Qt::Key then = Qt::Key_Return) {
        box->setFocus();
        box->selectAll();
        // Backspace empties the box first, so that an empty text can be entered too; typing
        // nothing over a selection would leave the old text.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, then);
    }
    // Returns the prompts in order and checks on the way that each message was titled and styled
    // as an error.
    std::vector<QString> messages() const {
        std::vector<QString> texts;
        for (const platform::MessageRequest& m : answers.messages) {
            EXPECT_EQ(m.title, "Error");
            EXPECT_EQ(m.style, platform::vbExclamation);
            texts.push_back(m.prompt);
        }
        return texts;
    }
    // The coefficients a .. f of move i.
    static std::array<float, 6> coefficients(int i) {
        // Copied by value, so that a set taken before an edit can be compared with the one after
        // it.
        const IfsRecord& ifs = g().CurrentIfs;
        return {ifs.A[i], ifs.B[i], ifs.C[i], ifs.D[i], ifs.E[i], ifs.F[i]};
    }
};

} // namespace

TEST_F(MovesEditorTest, OpensFromTheDesignMenuBesideALockedTable) {
    MDIForm1& m = main();
    frmScaleCG& e = editor();
    EXPECT_EQ(m.mnuDesignCGMoves->text(), "&Chaos Game Moves...");
    EXPECT_EQ(m.mnuDesignCGMoves->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_TRUE(e.Visible());
    EXPECT_TRUE(e.IsLoaded);
    EXPECT_FALSE(e.Updating);
    EXPECT_EQ(e.Caption(), "Chaos Game Design");
    ASSERT_EQ(e.cmbFP->count(), 3);
    // The items are numbered from 1 with a leading space, so index 2 reads \" 3\".
    EXPECT_EQ(e.cmbFP->itemText(2), " 3");
    EXPECT_EQ(e.cmbFP->currentIndex(), 0);
    const char* captions[] = {"", "Scale", "Rotate", "Horizontal Reflection", "Vertical Reflection"};
    // The step widgets are indexed from 1 like the steps themselves; the empty first caption only
    // fills place 0.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(e.chkStep[k]->text(), captions[k]);
    EXPECT_TRUE(e.chkStep[1]->isChecked());
    EXPECT_FALSE(e.chkStep[2]->isChecked());
    EXPECT_EQ(e.txtS->text(), "0.500");
    // The slider holds the ratio in thousandths.
    EXPECT_EQ(e.sliScale->value(), 500);
    EXPECT_EQ(e.txtRotate->text(), "0");
    // The angle controls are off because the move has no \"R\" step, although an angle of 0 is
    // still shown.
    EXPECT_FALSE(e.txtRotate->isEnabled());
    EXPECT_FALSE(e.sliRotate->isEnabled());
    EXPECT_EQ(e.sliScale->maximum(), 1000);
    EXPECT_EQ(e.sliRotate->minimum(), -360);
    EXPECT_EQ(e.sliRotate->maximum(), 360);
    EXPECT_EQ(e.cmdApply->text(), "Apply");
    EXPECT_EQ(e.cmdOk->text(), "OK");
    EXPECT_EQ(e.cmdCancel->text(), "Cancel");
    EXPECT_EQ(e.picFP->BackColor(), table().picColor[0]->BackColor());
    // The table is locked and disabled; the Window menu lists the editor instead of the table.
    EXPECT_TRUE(table().txta[0]->isReadOnly());
    EXPECT_FALSE(table().isEnabled());
    // Entry 18 of the Window menu belongs to the editor and entry 0 to the table.
    EXPECT_TRUE(m.mnuWin[18]->isVisible());
    EXPECT_TRUE(m.mnuWin[18]->isChecked());
    EXPECT_FALSE(m.mnuWin[0]->isEnabled());
    EXPECT_EQ(g().ActiveWindowNumber, 18);
}

TEST_F(MovesEditorTest, StepCheckBoxesTakeLettersOutAndPutThemAtTheEnd) {
    // The scale step stands in the middle here, so taking it out must move H up, and ticking it
    // again must put S last instead of back in its old place.
    setMove({"R", "S", "H", ""}, 0.5f, 90);
    clickStepBox(1);
    EXPECT_EQ(steps(0), (Steps{"R", "H", "", ""}));
    EXPECT_EQ(shownSteps(0), (Steps{"R", "H", "", ""}));
    EXPECT_FALSE(editor().txtS->isEnabled());
    EXPECT_FALSE(editor().sliScale->isEnabled());
    // Taken while the scale step is out, to show that putting it back reaches the coefficients as
    // well as the letters.
    const auto without = coefficients(0);
    clickStepBox(1);
    EXPECT_EQ(steps(0), (Steps{"R", "H", "S", ""}));
    EXPECT_TRUE(editor().txtS->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), editor().sliScale);
    EXPECT_NE(coefficients(0), without);
    EXPECT_TRUE(editor().movesChanged());
    // Nothing of this is an undoable edit.
    EXPECT_EQ(main().mnuUndo->text(), "&Undo");
}

TEST_F(MovesEditorTest, TwoClickedStepBoxesSwapAndTheCoefficientsFollow) {
    // A quarter turn and a reflection give different results in different orders, so swapping the
    // steps also shows in the coefficients.
    setMove({"S", "R", "H", ""}, 0.5f, 90);
    clickStep(4); // empty: nothing
    EXPECT_EQ(editor().swapFirstStep(), 0);
    // The first click only marks a step; the second, on another step, swaps the two and takes the
    // mark off.
    clickStep(1);
    EXPECT_TRUE(editor().stepBold(1));
    EXPECT_EQ(editor().swapFirstStep(), 1);
    clickStep(3);
    EXPECT_FALSE(editor().stepBold(1));
    EXPECT_EQ(editor().swapFirstStep(), 0);
    EXPECT_EQ(steps(0), (Steps{"H", "R", "S", ""}));
    EXPECT_EQ(shownSteps(0), (Steps{"H", "R", "S", ""}));
    const auto swapped = coefficients(0);
    // Working the coefficients out anew must change nothing, which shows that the swap had already
    // brought them up to date.
    table().CGMatrix(0);
    EXPECT_EQ(coefficients(0), swapped);
    // The same box twice only takes the mark off.
    clickStep(2);
    clickStep(2);
    EXPECT_FALSE(editor().stepBold(2));
    EXPECT_EQ(steps(0), (Steps{"H", "R", "S", ""}));
}

TEST_F(MovesEditorTest, TheAngleBoxReducesWholeTurnsAndRefusesWhatItCannotRead) {
    setMove({"S", "R", "", ""});
    const struct {
        const char* typed;
        const char* shown;
        // Whole turns are taken off, 725 - 720 = 5, but 360 itself stays. Halves round up: 22.5
        // becomes 23. The null entry marks the case whose text is not checked.
        int angle;
    } entered[] = {
        {"725", "5", 5}, {"-725", "-5", -5}, {"360", "360", 360}, {"10^30", nullptr, 0}, {"22.5", "23", 23}};
    for (const auto& c : entered) {
        type(editor().txtRotate, QString::fromLatin1(c.typed));
        if (!c.shown) continue; // a huge number: some angle of one turn or less, no message
        EXPECT_EQ(editor().txtRotate->text(), c.shown) << c.typed;
        EXPECT_EQ(g().CurrentIfs.Angle[0], c.angle) << c.typed;
        EXPECT_EQ(editor().sliRotate->value(), c.angle) << c.typed;
        // The table shows the angle with two decimals, where the editor shows whole degrees.
        EXPECT_EQ(table().txtF[0]->text(), QString::number(c.angle) + ".00") << c.typed;
        EXPECT_EQ(QApplication::focusWidget(), editor().sliRotate) << c.typed;
    }
    EXPECT_LE(std::abs(editor().sliderAngle()), 360);
    EXPECT_TRUE(messages().empty());
    for (const char* bad : {"abc", ""}) {
        // After Enter on an unreadable text the focus stays in the box; an accepted angle moves it
        // to the slider.
        type(editor().txtRotate, QString::fromLatin1(bad));
        EXPECT_EQ(QApplication::focusWidget(), editor().txtRotate);
    }
    EXPECT_EQ(messages(), std::vector<QString>(2, "Cannot evaluate expression for rotation angle. "));
    // The refused texts left the last good angle in place.
    EXPECT_EQ(g().CurrentIfs.Angle[0], 23);
    // Leaving the box applies silently; what cannot be read goes back to the text it had.
    type(editor().txtRotate, "-725", Qt::Key_Tab);
    // Leaving the box writes the minus sign with a space after it, \"- 5\", while Enter above gave
    // \"-5\".
    EXPECT_EQ(editor().txtRotate->text(), "- 5");
    EXPECT_EQ(g().CurrentIfs.Angle[0], -5);
    type(editor().txtRotate, "12", Qt::Key_Escape);
    EXPECT_EQ(editor().txtRotate->text(), "- 5");
    type(editor().txtRotate, "x", Qt::Key_Tab);
    EXPECT_EQ(editor().txtRotate->text(), "- 5");
    // Still the two messages from Enter: neither Tab nor Escape added one.
    EXPECT_EQ(messages().size(), 2u);
}

TEST_F(MovesEditorTest, TheRatioBoxClampsAndRefusesNegativesOnlyOnEnter) {
    // Values above 1 are clamped without a message.
    type(editor().txtS, "1.5");
    EXPECT_EQ(editor().txtS->text(), "1.000");
    EXPECT_EQ(g().CurrentIfs.Ratio[0], 1);
    EXPECT_EQ(editor().sliScale->value(), 1000);
    EXPECT_EQ(table().txtE[0]->text(), "1.000");
    EXPECT_EQ(QApplication::focusWidget(), editor().sliScale);
    // The box takes expressions, and a ratio of exactly 0 is accepted.
    type(editor().txtS, "2*0");
    EXPECT_EQ(g().CurrentIfs.Ratio[0], 0);
    type(editor().txtS, "-0.2");
    EXPECT_EQ(messages(), std::vector<QString>{"Scaling factor must be positive.  "});
    EXPECT_EQ(QApplication::focusWidget(), editor().txtS);
    EXPECT_EQ(g().CurrentIfs.Ratio[0], 0);
    // Stores a ratio other than 0 first, so that the 0 after the next line can only come from
    // clamping -0.2 on leaving.
    type(editor().txtS, "0.25", Qt::Key_Tab);
    type(editor().txtS, "-0.2", Qt::Key_Tab);
    EXPECT_EQ(editor().txtS->text(), "0.000");
    EXPECT_EQ(g().CurrentIfs.Ratio[0], 0);
    // Drops the message about the negative factor, so that the next check counts only the three
    // texts that follow.
    answers.messages.clear();
    // 10^99 can be read but is too large for a Single, and is refused like a text that is no
    // number.
    for (const char* bad : {"abc", "", "10^99"})
        type(editor().txtS, QString::fromLatin1(bad));
    EXPECT_EQ(messages(), std::vector<QString>(3, "Cannot evaluate expression for the scaling factor.   "));
    type(editor().txtS, "0.75", Qt::Key_Tab);
    type(editor().txtS, "abc", Qt::Key_Tab);
    EXPECT_EQ(editor().txtS->text(), "0.750");
    EXPECT_EQ(g().CurrentIfs.Ratio[0], 0.75f);
    type(editor().txtS, "0.1", Qt::Key_Escape);
    EXPECT_EQ(editor().txtS->text(), "0.750");
}

TEST_F(MovesEditorTest, SliderKeysStopShortOfTheirEndsButAlwaysRewrite) {
    frmScaleCG& e = editor();
    // 0.9974 shows as 997 thousandths. A page step up from there would pass 1000, so the slider
    // stays, yet the key still writes its value back and the stored ratio becomes 0.997.
    setMove({"S", "R", "", ""}, 0.9974f, 356);
    EXPECT_EQ(e.sliScale->value(), 997);
    e.sliScale->setFocus();
    QTest::keyClick(e.sliScale, Qt::Key_PageUp);
    EXPECT_EQ(e.sliScale->value(), 997);
    EXPECT_EQ(g().CurrentIfs.Ratio[0], 0.997f);
    EXPECT_EQ(table().txtE[0]->text(), "0.997");
    // Three steps reach 1000; the other two are refused at the end.
    for (int n = 0; n < 5; ++n)
        QTest::keyClick(e.sliScale, Qt::Key_Right);
    EXPECT_EQ(e.sliScale->value(), 1000);
    EXPECT_EQ(e.txtS->text(), "1.000");
    // Other keys of the slider do nothing more than rewrite.
    QTest::keyClick(e.sliScale, Qt::Key_Home);
    // A plain QSlider would have jumped to its minimum on Home.
    EXPECT_EQ(e.sliScale->value(), 1000);

    // A page step is 5 degrees and is refused whole when it would pass the end: 355 + 5 = 360 is
    // taken, but 356 + 5 = 361 leaves 356 instead of stopping at 360. The negative side mirrors
    // this.
    const struct {
        Qt::Key key;
        int from, to;
    } angleKeys[] = {{Qt::Key_PageUp, 356, 356},     {Qt::Key_PageUp, 355, 360},
                     {Qt::Key_Right, 360, 360},      {Qt::Key_PageDown, -356, -356},
                     {Qt::Key_PageDown, -355, -360}, {Qt::Key_Left, -360, -360},
                     {Qt::Key_Left, 0, -1}};
    for (const auto& c : angleKeys) {
        setMove({"S", "R", "", ""}, 0.5f, float(c.from));
        e.sliRotate->setFocus();
        QTest::keyClick(e.sliRotate, c.key);
        EXPECT_EQ(e.sliRotate->value(), c.to) << c.from;
        EXPECT_EQ(e.txtRotate->text(), QString::number(c.to)) << c.from;
        EXPECT_EQ(g().CurrentIfs.Angle[0], c.to) << c.from;
    }
    // Tab still leaves the slider.
    QTest::keyClick(e.sliRotate, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), e.sliRotate);
}

TEST_F(MovesEditorTest, AStoredAngleShowsRoundedButIsKeptUntilEdited) {
    setMove({"S", "R", "", ""}, 0.5f, 30.4f);
    EXPECT_EQ(editor().txtRotate->text(), "30");
    EXPECT_EQ(editor().sliRotate->value(), 30);
    // Only the display is rounded; merely showing a move must not change its stored angle.
    EXPECT_EQ(g().CurrentIfs.Angle[0], 30.4f);
    setMove({"S", "R", "", ""}, 0.5f, 22.5f);
    EXPECT_EQ(editor().txtRotate->text(), "23");
    // The mouse moving the slider stores whole degrees.
    editor().sliRotate->setValue(40);
    EXPECT_EQ(g().CurrentIfs.Angle[0], 40);
    EXPECT_EQ(editor().txtRotate->text(), "40");
}

TEST_F(MovesEditorTest, ApplyRenewsWhatCancelReturnsTo) {
    MDIForm1& m = main();
    type(editor().txtS, "0.25");
    QTest::mouseClick(editor().cmdApply, Qt::LeftButton);
    // Apply makes the current moves the new return copy, so Cancel goes back to 0.25 and not to
    // the 0.5 the editor opened with.
    EXPECT_EQ(editor().returnIfs().Ratio[0], 0.25f);
    // Read after Apply, because Cancel must bring the count back to this value, not to 0.
    const int edits = g().EditCount;
    type(editor().txtS, "0.75");
    // New works while the editor is open, and both the added move and the 0.75 must go on Cancel.
    m.mnuDesignNew->trigger();
    ASSERT_EQ(g().CurrentIfs.MapCount, 4);
    EXPECT_EQ(editor().cmbFP->count(), 4);
    ASSERT_GT(g().EditCount, edits);
    QTest::mouseClick(editor().cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(editor().Visible());
    EXPECT_EQ(g().CurrentIfs.MapCount, 3);
    EXPECT_EQ(g().CurrentIfs.Ratio[0], 0.25f);
    EXPECT_EQ(table().txtE[0]->text(), "0.250");
    EXPECT_EQ(table().txtMaps->text(), "3");
    EXPECT_EQ(g().EditCount, edits);
    // The undo registered by New is dropped together with the move it referred to.
    EXPECT_EQ(m.mnuUndo->text(), "&Undo");
    EXPECT_FALSE(table().txta[0]->isReadOnly());
    EXPECT_TRUE(table().isEnabled());
    EXPECT_FALSE(m.mnuWin[18]->isVisible());
    EXPECT_TRUE(m.mnuWin[0]->isEnabled());
    // The new move was selected and is gone: nothing is.
    EXPECT_FALSE(g().IsCGMoveSelected);
}

// Moves made the return point by Apply are an edit: Cancel afterwards leaves them, unsaved. A save
// is a return point too: Cancel goes back no further than the IFS saved, which is not unsaved.
TEST_F(MovesEditorTest, CancelAfterApplyOrASaveKeepsTheUnsavedStateTrue) {
    MDIForm1& m = main();
    // Starts from a saved state, so that the unsaved mark found later comes from the applied edit.
    g().IfsModified = false;
    type(editor().txtS, "0.25");
    QTest::mouseClick(editor().cmdApply, Qt::LeftButton);
    QTest::mouseClick(editor().cmdCancel, Qt::LeftButton);
    EXPECT_EQ(g().CurrentIfs.Ratio[0], 0.25f);
    EXPECT_TRUE(g().currentIfsUnsaved());

    m.mnuDesignCGMoves->trigger();
    QApplication::processEvents();
    type(editor().txtS, "0.4");
    // The file name is queued first because the save asks for it while it runs.
    answers.answerFile(folder.filePath(QStringLiteral("game.chg")));
    m.mnuSaveCurrent->trigger();
    ASSERT_FALSE(g().currentIfsUnsaved());
    // Typed after the save, so this is the only edit Cancel takes back: the ratio returns to the
    // saved 0.4, not to 0.25.
    type(editor().txtS, "0.6");
    QTest::mouseClick(editor().cmdCancel, Qt::LeftButton);
    EXPECT_EQ(g().CurrentIfs.Ratio[0], 0.4f);
    EXPECT_FALSE(g().currentIfsUnsaved());
}

TEST_F(MovesEditorTest, OkAndTheCloseBoxCountOneEditOnceMovesChanged) {
    MDIForm1& m = main();
    // Nothing was changed, so this OK must not count as an edit.
    QTest::mouseClick(editor().cmdOk, Qt::LeftButton);
    EXPECT_FALSE(editor().Visible());
    EXPECT_EQ(g().EditCount, 0);
    m.mnuDesignCGMoves->trigger();
    QApplication::processEvents();
    type(editor().txtS, "0.3");
    // Plants an undo entry and sets the count to 0, so that the effect of closing shows alone: one
    // edit counted and the undo entry gone.
    m.RegisterUndo(QStringLiteral("&Undo Move"));
    g().EditCount = 0;
    // The close box acts like OK and keeps the moves.
    editor().frame()->close();
    EXPECT_FALSE(editor().Visible());
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_TRUE(g().IfsModified);
    EXPECT_EQ(m.mnuUndo->text(), "&Undo");
    EXPECT_FALSE(table().txta[0]->isReadOnly());
    // The flag stays: a later OK without a change still counts.
    m.mnuDesignCGMoves->trigger();
    QTest::mouseClick(editor().cmdOk, Qt::LeftButton);
    EXPECT_EQ(g().EditCount, 2);
}

// The map list follows the maps Cancel brought back: reopened, it holds one item per map, keeps to
// a map that exists, and a ticked step changes that map.
TEST_F(MovesEditorTest, AfterCancelTheListHoldsTheMapsThatAre) {
    MDIForm1& m = main();
    m.mnuDesignNew->trigger();
    ASSERT_EQ(editor().cmbFP->count(), 4);
    ASSERT_EQ(g().SelectedMap, 3);
    QTest::mouseClick(editor().cmdCancel, Qt::LeftButton);
    m.mnuDesignCGMoves->trigger();
    QApplication::processEvents();
    ASSERT_EQ(g().CurrentIfs.MapCount, 3);
    EXPECT_EQ(editor().cmbFP->count(), 3);
    // Which move is chosen after reopening is left open; it only has to exist and agree with the
    // global selection.
    const int chosen = editor().cmbFP->currentIndex();
    ASSERT_GE(chosen, 0);
    ASSERT_LT(chosen, 3);
    EXPECT_EQ(g().SelectedMap, chosen);
    // Box 2 is Rotate, so the chosen move gains an \"R\" after its \"S\".
    clickStepBox(2);
    EXPECT_EQ(steps(chosen), (Steps{"S", "R", "", ""}));
    EXPECT_EQ(shownSteps(chosen), (Steps{"S", "R", "", ""}));
}

TEST_F(MovesEditorTest, TheMapListChoosesTheEditedMove) {
    IfsRecord& ifs = g().CurrentIfs;
    // Changes the second step of the third move behind the editor's back, so the widgets can show
    // it only by reading the record when the move is chosen.
    ifs.Move2[2] = QStringLiteral("R");
    ifs.Angle[2] = 45;
    editor().cmbFP->setCurrentIndex(2);
    EXPECT_EQ(g().SelectedMap, 2);
    EXPECT_TRUE(g().IsCGMoveSelected);
    EXPECT_TRUE(editor().chkStep[2]->isChecked());
    EXPECT_EQ(editor().txtRotate->text(), "45");
    EXPECT_TRUE(editor().txtRotate->isEnabled());
    EXPECT_EQ(editor().picFP->BackColor(), table().picColor[2]->BackColor());
}

TEST_F(MovesEditorTest, OpeningAGameListTurnsTheOpenEditorToItsFirstMove) {
    // Moves the editor off the first entry, so that its return to index 0 after loading can be
    // seen.
    editor().cmbFP->setCurrentIndex(2);
    ASSERT_EQ(g().SelectedMap, 2);
    main().OpenChgFile(0, testDataPath(QStringLiteral("lists/moves.chg")));
    ASSERT_EQ(g().CurrentIfs.MapCount, 5);
    EXPECT_TRUE(editor().Visible());
    // The return copy is replaced as well; otherwise Cancel would bring the old game back over the
    // opened one.
    EXPECT_EQ(editor().returnIfs().MapCount, 5);
    EXPECT_EQ(editor().cmbFP->count(), 5);
    EXPECT_EQ(editor().cmbFP->currentIndex(), 0);
    EXPECT_EQ(g().SelectedMap, 0);
    EXPECT_TRUE(g().IsCGMoveSelected);
    EXPECT_EQ(editor().txtS->text(), "0.800");
    EXPECT_EQ(editor().txtRotate->text(), "30");
}

TEST_F(MovesEditorTest, CtrlClickInTheViewAddsASelectedMoveAtThePoint) {
    platform::PictureBox* view = frmDesign::get().picCGDesign;
    // The scale runs from 0 to 1 both ways with y pointing up, so the chosen point has a known
    // pixel.
    view->Scale(0, 1, 1, 0);
    const QPoint at = view->toPixel(0.3, 0.7);
    QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, at);
    const IfsRecord& ifs = g().CurrentIfs;
    ASSERT_EQ(ifs.MapCount, 4);
    // A click lands on a whole pixel, so the position can be off by up to one pixel's width in the
    // view's units.
    const double pixel = view->ScaleX(1, platform::vbPixels, platform::vbUser);
    EXPECT_NEAR(ifs.FixedX[3], 0.3, pixel);
    EXPECT_NEAR(ifs.FixedY[3], 0.7, pixel);
    // An added move starts with a single scale step, ratio 0.5 and angle 0, whatever move was
    // selected before.
    EXPECT_EQ(shownSteps(3), (Steps{"S", "", "", ""}));
    EXPECT_EQ(table().txtE[3]->text(), "0.500");
    EXPECT_EQ(table().txtF[3]->text(), "0.00");
    EXPECT_EQ(g().SelectedMap, 3);
    EXPECT_TRUE(g().IsCGMoveSelected);
    EXPECT_EQ(main().mnuUndo->text(), "&Undo New Transformation");
    EXPECT_EQ(g().EditCount, 1);
    // The shown editor lists the new move and shows it.
    EXPECT_EQ(editor().cmbFP->count(), 4);
    EXPECT_EQ(editor().cmbFP->currentIndex(), 3);
    EXPECT_EQ(editor().txtS->text(), "0.500");
    QTest::mouseRelease(view, Qt::LeftButton, Qt::ControlModifier, at);
}

TEST_F(MovesEditorTest, AHundredMovesTakeNoFurtherOne) {
    platform::PictureBox* view = frmDesign::get().picCGDesign;
    while (g().CurrentIfs.MapCount < IfsRecord::MaxMaps)
        main().newCGFixedPoint(true, 0, 0);
    main().ResetUndoMenu();
    // Taken after the filling, so that only the three refused attempts below could change it:
    // Ctrl+click, New and Duplicate.
    const int edits = g().EditCount;
    QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    main().mnuDesignNew->trigger();
    main().mnuDesignDuplicate->trigger();
    EXPECT_EQ(g().CurrentIfs.MapCount, IfsRecord::MaxMaps);
    EXPECT_EQ(g().EditCount, edits);
    EXPECT_EQ(main().mnuUndo->text(), "&Undo");
}

TEST_F(MovesEditorTest, DeletingAMoveRotatesColoursAndCancelReturnsToJustBeforeIt) {
    MDIForm1& m = main();
    m.newCGFixedPoint(false, 0.2f, 0.2f);
    m.newCGFixedPoint(false, 0.8f, 0.8f);
    // Five different colours, set in both the globals and the table, make each row's origin
    // recognisable after the deletion.
    const ColorLong colours[5] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF};
    for (int i = 0; i < 5; ++i) {
        g().MapColors[i] = colours[i];
        table().picColor[i]->setBackColor(colours[i]);
    }
    editor().cmbFP->setCurrentIndex(0);
    type(editor().txtS, "0.4"); // an edit before the deletion, kept by it
    editor().cmbFP->setCurrentIndex(2);
    m.mnuDesignClear->trigger();
    ASSERT_EQ(g().CurrentIfs.MapCount, 4);
    // Rows 3 and 4 move up by one, and the deleted move's colour goes into row 4, now the first
    // unused one.
    const ColorLong after[5] = {colours[0], colours[1], colours[3], colours[4], colours[2]};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(table().picColor[i]->BackColor(), after[i]) << i;
    // The move added at (0.2, 0.2) was fourth and has taken the deleted third one's place.
    EXPECT_EQ(g().CurrentIfs.FixedX[2], 0.2f);
    // With the editor shown the first move is selected and shown.
    EXPECT_EQ(g().SelectedMap, 0);
    EXPECT_TRUE(g().IsCGMoveSelected);
    EXPECT_EQ(editor().cmbFP->count(), 4);
    EXPECT_EQ(editor().cmbFP->currentIndex(), 0);
    // Made after the deletion, so Cancel must undo this and the deletion but keep the earlier 0.4.
    type(editor().txtS, "0.9");
    QTest::mouseClick(editor().cmdCancel, Qt::LeftButton);
    ASSERT_EQ(g().CurrentIfs.MapCount, 5);
    EXPECT_EQ(g().CurrentIfs.Ratio[0], 0.4f);
    EXPECT_EQ(g().CurrentIfs.FixedX[2], 0.5f);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(table().picColor[i]->BackColor(), colours[i]) << i;
}

TEST_F(MovesEditorTest, DeletingWithTheEditorHiddenLeavesNothingSelected) {
    // OK hides the editor; the list is checked below to follow deletions and additions even while
    // it is hidden.
    QTest::mouseClick(editor().cmdOk, Qt::LeftButton);
    frmDesign::get().DrawSelectedCGFixedPoint(1);
    main().mnuDesignClear->trigger();
    EXPECT_FALSE(g().IsCGMoveSelected);
    EXPECT_EQ(editor().cmbFP->count(), 2);
    main().mnuDesignNew->trigger();
    EXPECT_EQ(editor().cmbFP->count(), 3);
    EXPECT_EQ(editor().cmbFP->itemText(2), " 3");
}

TEST_F(MovesEditorTest, RedoOfDuplicateWithTheEditorShownCopiesTheSameMove) {
    MDIForm1& m = main();
    editor().cmbFP->setCurrentIndex(2);
    m.mnuDesignDuplicate->trigger();
    ASSERT_EQ(g().CurrentIfs.MapCount, 4);
    EXPECT_EQ(g().CurrentIfs.FixedX[3], 0.5f);
    m.mnuUndo->trigger();
    EXPECT_EQ(g().CurrentIfs.MapCount, 3);
    // With the editor shown, undo selects the first move instead of leaving nothing selected.
    EXPECT_EQ(g().SelectedMap, 0);
    // Redo has to remember that move 2 was copied. Copying the move now selected would put the new
    // one at (0, 0) instead of (0.5, 1).
    m.mnuUndo->trigger();
    ASSERT_EQ(g().CurrentIfs.MapCount, 4);
    EXPECT_EQ(g().CurrentIfs.FixedX[3], 0.5f);
    EXPECT_EQ(g().CurrentIfs.FixedY[3], 1.0f);
    EXPECT_EQ(g().SelectedMap, 3);
    EXPECT_EQ(editor().cmbFP->currentIndex(), 3);
}

TEST_F(MovesEditorTest, AMatrixFormLocksTheEditorAndTheFixedPointFormFreesIt) {
    MDIForm1& m = main();
    // The steps cannot be edited while the table shows a matrix form, so the editor stays open but
    // everything in it is turned off.
    m.mnuMatrix_Click();
    EXPECT_EQ(editor().Caption(), "Chaos Game Design (LOCKED)");
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FALSE(editor().chkStep[k]->isEnabled());
        EXPECT_FALSE(editor().picStep[k]->isEnabled());
    }
    EXPECT_FALSE(editor().sliScale->isEnabled());
    EXPECT_FALSE(editor().cmbFP->isEnabled());
    m.mnuCodeFP_Click();
    EXPECT_EQ(editor().Caption(), "Chaos Game Design");
    EXPECT_TRUE(editor().chkStep[3]->isEnabled());
    EXPECT_TRUE(editor().cmbFP->isEnabled());
}

TEST_F(MovesEditorTest, ATakenOutReflectionGoesThroughTheEditorsCheckBox) {
    setMove({"S", "H", "V", ""});
    // The reflection command works as a switch: it takes out an H that is present, and the second
    // call appends one at the end, so H and V have changed places afterwards.
    main().mnuDesignFlipHor_Click();
    EXPECT_EQ(steps(0), (Steps{"S", "V", "", ""}));
    EXPECT_FALSE(editor().chkStep[3]->isChecked());
    main().mnuDesignFlipHor_Click();
    EXPECT_EQ(steps(0), (Steps{"S", "V", "H", ""}));
    EXPECT_TRUE(editor().chkStep[3]->isChecked());
}

TEST_F(MovesEditorTest, FileNewIfsHidesTheEditorWithoutCountingAnEdit) {
    // Leaves a change pending; OK or the close box would count it, but starting a new IFS must
    // not.
    type(editor().txtS, "0.3");
    main().mnuNewIFS_Click();
    EXPECT_FALSE(editor().Visible());
    EXPECT_EQ(g().EditCount, 0);
    EXPECT_FALSE(main().mnuDesignCGMoves->isVisible());
    EXPECT_TRUE(main().mnuDesignScale->isVisible());
    EXPECT_TRUE(table().isEnabled());
}

TEST_F(MovesEditorTest, TheRotationDialogReadsAnyExpressionAndItsDirection) {
    frmRotateCG& d = frmRotateCG::get();
    EXPECT_EQ(d.windowTitle(), "Chaos Game Rotation");
    // Chooses the other direction beforehand, so that the click inside the dialog makes a visible
    // change.
    d.optDirection[1]->setChecked(true);
    // Queued before runModal, which does not return until the dialog has closed.
    answers.modalDrivers.push_back([](QDialog& dialog) {
        auto& r = static_cast<frmRotateCG&>(dialog);
        EXPECT_EQ(r.txtRotate->text(), "0");
        // An unreadable text brings a message and leaves the dialog open for another try.
        type(r.txtRotate, "abc");
        EXPECT_TRUE(r.isVisible());
        // Choosing a direction puts the focus back into the angle box.
        QTest::mouseClick(r.optDirection[0], Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), r.txtRotate);
        type(r.txtRotate, "90/4");
        EXPECT_FALSE(r.isVisible());
    });
    platform::runModal(d);
    EXPECT_EQ(messages(), std::vector<QString>{"Cannot evaluate expression for the rotation angle.  "});
    EXPECT_EQ(g().DialogResult, 1);
    // 90/4 is kept as 22.5; unlike the editor's angle box, the dialog does not round to whole
    // degrees.
    EXPECT_EQ(d.RotationAngle, 22.5f);
    EXPECT_TRUE(d.optDirection[0]->isChecked());
    answers.modalDrivers.push_back([](QDialog& dialog) {
        QTest::mouseClick(static_cast<frmRotateCG&>(dialog).cmdCancel, Qt::LeftButton);
    });
    platform::runModal(d);
    // The dialog reports 1 when accepted and 2 when cancelled.
    EXPECT_EQ(g().DialogResult, 2);
}

TEST_F(MovesEditorTest, TheToolbarsOtherRotationTurnsTheMoveTheWayItsButtonPoints) {
    ASSERT_TRUE(g().IsCGMoveSelected);
    setMove({"R", "", "", ""}, 0.5f, 10);
    const auto other = [](int button) {
        for (QAction* item : frmDesign::get().Toolbar1Menus[button]->actions())
            if (item->objectName() == QLatin1String("Other")) return item;
        // The cast gives both returns the type QAction*; a bare nullptr would keep the lambda's
        // return type from being deduced.
        return static_cast<QAction*>(nullptr);
    };
    // The clockwise button's "Other..." opens the dialog with clockwise chosen.
    answers.modalDrivers.push_back([](QDialog& dialog) {
        auto& r = static_cast<frmRotateCG&>(dialog);
        EXPECT_TRUE(r.optDirection[1]->isChecked());
        type(r.txtRotate, "30");
    });
    other(7)->trigger();
    // Clockwise counts as negative: 10 - 30 = -20.
    EXPECT_FLOAT_EQ(g().CurrentIfs.Angle[0], -20);
    answers.modalDrivers.push_back([](QDialog& dialog) {
        auto& r = static_cast<frmRotateCG&>(dialog);
        EXPECT_TRUE(r.optDirection[0]->isChecked());
        QTest::mouseClick(r.cmdCancel, Qt::LeftButton);
    });
    other(6)->trigger();
    EXPECT_FLOAT_EQ(g().CurrentIfs.Angle[0], -20);
    // The busy flag must be off again after a cancelled dialog too.
    EXPECT_FALSE(frmDesign::get().ToolbarBusy);
}

TEST_F(MovesEditorTest, PicturesOfTheEditorBesideTheViewAndOfTheRotationDialog) {
    // Makes pictures for viewing by eye and checks nothing; the variable names the folder they go
    // to, and without it the test is skipped.
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    if (shots.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    g().CGRefPoint = {0.2f, 0.6f, true};
    setMove({"S", "R", "H", ""}, 0.5f, 60);
    main().resize(1500, 900);
    frmDesign::get().frame()->setGeometry(0, 0, 520, 600);
    editor().frame()->move(530, 0);
    QApplication::processEvents();
    main().grab().save(shots + "/moves-editor.png");
    answers.modalDrivers.push_back([shots](QDialog& dialog) {
        QApplication::processEvents();
        dialog.grab().save(shots + "/rotate-cg.png");
    });
    platform::runModal(frmRotateCG::get());
}

// A menu visited, or a lone Alt, between typing a ratio and leaving its box: the box takes the
// ratio when it is left within the window, as after Tab.
TEST_F(MovesEditorTest, ARatioTypedBeforeAMenuIsTakenWhenTheBoxIsLeft) {
    for (const bool loneAlt : {false, true}) {
        SCOPED_TRACE(loneAlt ? "a lone Alt" : "a menu opened and closed");
        QLineEdit* ratio = editor().txtS;
        // Stores 0.5 first, so each round starts from the same ratio and the value checked at the
        // end must come from its own typing.
        type(ratio, "0.5");
        ratio->setFocus();
        QApplication::processEvents();
        ratio->selectAll();
        // Typed without Enter, so the ratio is still pending when the menu gets the keyboard.
        typeThroughWindow(main(), loneAlt ? QStringLiteral("0.25") : QStringLiteral("0.75"));
        if (loneAlt) {
            // A lone Alt moves the focus to the menu bar, and the box is then left by clicking
            // another widget instead of by Tab.
            altAlone(main());
            ASSERT_EQ(QApplication::focusWidget(), main().menuBar());
            QTest::mouseClick(editor().cmbFP, Qt::LeftButton);
        } else {
            keyThroughWindow(main(), Qt::Key_D, Qt::AltModifier);
            ASSERT_TRUE(main().mnuDesign->isVisible());
            // The first Escape closes the Design menu and the second leaves the menu bar, which
            // gives the focus back to the ratio box.
            keyThroughWindow(*main().mnuDesign, Qt::Key_Escape);
            keyThroughWindow(main(), Qt::Key_Escape);
            ASSERT_EQ(QApplication::focusWidget(), ratio);
            keyThroughWindow(main(), Qt::Key_Tab);
        }
        QApplication::processEvents();
        EXPECT_FLOAT_EQ(g().CurrentIfs.Ratio[0], loneAlt ? 0.25f : 0.75f);
        EXPECT_EQ(ratio->text(), loneAlt ? "0.250" : "0.750");
    }
}
