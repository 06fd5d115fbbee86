/*
 * Runs the main window's handling of the current IFS document and checks it through the shared
 * state in g() and the text of the function table. ShowListEntry copies an entry of FractalList
 * into CurrentIfs and the table, AddAsterickToName brings the caption in line with EditCount,
 * CheckSave asks about unsaved work, and InitializeIFS starts an untitled document. Each test
 * calls MDIForm_Load before it uses the list, and sets flags by hand so that a later reset can be
 * seen. Message boxes are answered and recorded by the fixture's answers object.
 */
#include "colouring/frmColorStealing.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/PictureBox.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QListWidget>

using DocumentTest = ProgramFixture;

namespace {
// Map arrays count from 0, while FractalList entries are used from 1. The unequal probabilities
// 0.4 and 0.6 can't be mistaken for an even split.
IfsRecord twoMaps(const char* name) {
    IfsRecord r;
    r.Name = name;
    r.MapCount = 2;
    r.A[0] = r.D[0] = 0.5f;
    r.A[1] = r.D[1] = 0.5f;
    r.E[1] = 0.5f;
    r.P[0] = 0.4f;
    r.P[1] = 0.6f;
    return r;
}
} // namespace

// The name has a space at either end, and the caption must show it trimmed. The dirty flag and
// edit count are set first, so their reset is due to ShowListEntry.
TEST_F(DocumentTest, ShowListEntryFillsTheTableAndClearsTheDocument) {
    main().MDIForm_Load();
    g().FractalList[1] = twoMaps(" Fern ");
    g().IfsModified = true;
    g().EditCount = 3;
    main().ShowListEntry(1);
    frmfunctions& t = frmfunctions::get();
    EXPECT_EQ(t.Caption(), "IFS [Fern]");
    EXPECT_EQ(t.txta[1]->text(), "0.500");
    EXPECT_EQ(t.txtE[1]->text(), "0.500");
    EXPECT_EQ(t.txtProb[1]->text(), "0.600");
    EXPECT_EQ(g().CurrentIfs.MapCount, 2);
    EXPECT_FALSE(g().IfsModified);
    EXPECT_EQ(g().EditCount, 0);
    EXPECT_EQ(g().CurrentListEntry, 1);
    EXPECT_TRUE(g().ListIfsLoaded);
}

TEST_F(DocumentTest, ZeroProbabilitiesBecomeEqualInTheEntryItself) {
    main().MDIForm_Load();
    IfsRecord r = twoMaps("Three");
    r.MapCount = 3;
    r.P[0] = r.P[1] = r.P[2] = 0;
    g().FractalList[2] = r;
    main().ShowListEntry(2);
    frmfunctions& t = frmfunctions::get();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t.txtProb[i]->text(), "0.333");
    // The last map takes what rounding leaves over: 0.333333 + 0.333333 + 0.333334 = 1. The shares
    // are written back into the list entry as well as the copy, yet the list does not count as
    // modified.
    EXPECT_FLOAT_EQ(g().FractalList[2].P[0], 0.333333f);
    EXPECT_FLOAT_EQ(g().FractalList[2].P[2], 0.333334f);
    EXPECT_FLOAT_EQ(g().CurrentIfs.P[2], 0.333334f);
    EXPECT_FALSE(g().ListModified);
}

TEST_F(DocumentTest, AnEntryWithoutMapsChangesNothing) {
    main().MDIForm_Load();
    g().FractalList[3] = IfsRecord{};
    g().FractalList[3].Name = "Empty";
    const QString caption = frmfunctions::get().Caption();
    g().EditCount = 2;
    main().ShowListEntry(3);
    ASSERT_FALSE(answers.messages.empty());
    EXPECT_EQ(answers.lastMessage().prompt, "This IFS has no functions.   ");
    EXPECT_EQ(answers.lastMessage().title, "Error");
    EXPECT_EQ(answers.lastMessage().style, 48);
    // The refusal comes before anything is replaced: caption, edit count and current document stay
    // as they were.
    EXPECT_EQ(frmfunctions::get().Caption(), caption);
    EXPECT_EQ(g().EditCount, 2);
    EXPECT_EQ(g().CurrentIfs.Name, "Untitled");
}

TEST_F(DocumentTest, AsteriskFollowsTheEditCount) {
    main().MDIForm_Load();
    g().FractalList[1] = twoMaps("Fern");
    main().ShowListEntry(1);
    frmfunctions& t = frmfunctions::get();
    // The mark depends on the count being above zero and is never doubled: 1 and 2 both give one
    // asterisk, 0 and -1 take it away.
    struct Step {
        int edits;
        const char* caption;
    } steps[] = {{1, "IFS [Fern*]"}, {2, "IFS [Fern*]"}, {0, "IFS [Fern]"}, {-1, "IFS [Fern]"}};
    for (const Step& s : steps) {
        g().EditCount = static_cast<std::int16_t>(s.edits);
        main().AddAsterickToName();
        EXPECT_EQ(t.Caption(), s.caption) << s.edits;
    }
    // An untitled document gets no mark, even with an edit counted.
    g().CurrentIfs.Name = "Untitled";
    t.setCaption("IFS [Untitled]");
    g().EditCount = 1;
    main().AddAsterickToName();
    EXPECT_EQ(t.Caption(), "IFS [Untitled]");
}

TEST_F(DocumentTest, TheFirstEditEndsTheRecursiveDrawings) {
    main().MDIForm_Load();
    g().FractalList[1] = twoMaps("Tree");
    main().ShowListEntry(1);
    g().KochRecursion = g().LineFractalRecursion = g().VerticalLineFigure = g().LineDialogFigure = true;
    g().SquareFigure = 2;
    g().EditCount = 1;
    main().AddAsterickToName();
    EXPECT_FALSE(g().KochRecursion || g().LineFractalRecursion || g().VerticalLineFigure || g().LineDialogFigure);
    EXPECT_EQ(g().SquareFigure, 0);
}

TEST_F(DocumentTest, InDeterministicModeAnEntryStartsFromItsInitialFigure) {
    main().MDIForm_Load();
    main().mnuDrawType_Click(1);
    g().FractalList[1] = twoMaps("Wide");
    // With A[1] = 0.5 and a shift of 3, the second copy reaches past x = 3, which the check on
    // FractalXMax relies on.
    g().FractalList[1].E[1] = 3; // the figure's box grows to the right
    g().IterationLevel = 4;
    main().mnuZoom->setEnabled(false);
    main().ShowListEntry(1);
    EXPECT_EQ(g().IterationLevel, 0);
    EXPECT_TRUE(main().mnuZoom->isEnabled());
    EXPECT_EQ(g().FittedXMin, g().FractalXMin);
    EXPECT_EQ(g().FittedXMax, g().FractalXMax);
    EXPECT_GT(g().FractalXMax, 3.0f);
    frmFractal& f = frmFractal::get();
    EXPECT_EQ(f.picImage2->Image(), f.picfractal->Image());
}

TEST_F(DocumentTest, CheckSaveAsksWithTheReason) {
    main().MDIForm_Load();
    g().ListModified = true;
    answers.messageAnswers.push_back(platform::vbCancel);
    // CheckSave returns the button: 2 for Cancel, 1 for OK. It just asks, so ListModified is still
    // set afterwards.
    EXPECT_EQ(main().CheckSave(), 2);
    EXPECT_EQ(
        answers.lastMessage().prompt,
        "The fractals list has been modified.    \r\n\r\nClick Cancel to return and save.\r\nClick Ok to "
        "continue without saving.\r\n");
    EXPECT_EQ(answers.lastMessage().title, "Continue without saving?");
    EXPECT_EQ(answers.lastMessage().style, 33);
    EXPECT_TRUE(g().ListModified);
    g().CurrentIfs.Name = "Fern";
    g().IfsModified = true;
    g().EditCount = 1;
    // With both flags set, the reason about the current IFS comes first and the list's reason
    // follows in the same message.
    EXPECT_EQ(main().CheckSave(), 1);
    EXPECT_TRUE(answers.lastMessage().prompt.startsWith(
        "The current IFS code has not been saved.   \r\nThe fractals list has been modified.\r\n\r\n"));
}

TEST_F(DocumentTest, InitializeIfsGivesTheUntitledDocumentOfEitherKind) {
    main().MDIForm_Load();
    g().FractalList[1] = twoMaps("Fern");
    main().ShowListEntry(1);
    main().InitializeIFS(1, 0);
    frmfunctions& t = frmfunctions::get();
    EXPECT_EQ(t.Caption(), "IFS [Untitled]");
    EXPECT_EQ(t.txta[0]->text(), "S");
    EXPECT_EQ(t.txtE[0]->text(), "0.500");
    EXPECT_EQ(t.txtFPx[0]->text(), "0.000");
    EXPECT_EQ(g().CurrentIfs.MapCount, 1);
    EXPECT_TRUE(g().CurrentIfs.IsChaosGame);
    // The second map of the entry shown before must not survive in the new one-map document.
    EXPECT_EQ(g().CurrentIfs.A[1], 0);
    main().InitializeIFS(0, 0);
    EXPECT_EQ(t.txta[0]->text(), "0.500");
    EXPECT_EQ(t.txtb[0]->text(), "0.000");
    EXPECT_EQ(t.txtD[0]->text(), "0.500");
    EXPECT_EQ(t.txtProb[0]->text(), "1.000");
    EXPECT_EQ(t.txtWin[0]->text(), "1.100");
    EXPECT_FALSE(g().IfsModified);
}

TEST_F(DocumentTest, AShownEntryRefreshesTheColouringListWhileStealingColours) {
    // The file has to be in place before MDIForm_Load, since entry 2, shown below, comes from it.
    addDataFile("lists/worked.ifs", "default.ifs");
    main().MDIForm_Load();
    main().mnuCodeColorStealingOptions->trigger();
    ASSERT_TRUE(main().mnuColors[2]->isChecked());
    frmColorStealing& cs = frmColorStealing::get();
    // Emptied by hand, so a filled list afterwards can only come from ShowListEntry.
    cs.listColoringIFS->clear();
    main().ShowListEntry(2);
    EXPECT_GT(cs.listColoringIFS->count(), 0);
}
