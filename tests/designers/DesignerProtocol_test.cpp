// Design > Examples and the life cycle the designer windows share, driven through the Koch window.
#include "designers/DesignerFixture.h"
#include "designers/DesignerRegistry.h"
#include "designers/lattice/frmTiling.h"
#include "designers/lattice/frmTilingSettings.h"
#include "designers/line_tree/frmBinaryTree.h"
#include "designers/line_tree/frmKoch.h"
#include "designers/line_tree/frmLsystem.h"
#include "designers/line_tree/frmPythagorean.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace platform;

namespace {

// Two maps of half size, the second moved right by 0.5. The chances 0.4 and 0.6 add up to 1 and
// differ, so a restored table can be told by its second row: 0.500 and 0.600.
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

// The helpers open the Koch window, which is example 4. Opening a designer disables the items of
// the examples menu, and Cancel or Close enables them again, so a test that opens one twice has to
// close it in between.
class DesignerTest : public DesignerFixture {
  protected:
    frmKoch& koch() { return frmKoch::get(); }
    void openKoch() { openExample(4); }
    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    // A list of two entries, the first one shown, as a document the designers must give back.
    void showListEntry() {
        // The list is filled from index 1, and the menu items lie four further on: item 5 is Fern,
        // item 6 is Leaf.
        g().FractalList[1] = twoMaps("Fern");
        g().FractalList[2] = twoMaps("Leaf");
        main().ClearIFSMenu();
        main().SetIFSMenu(2, 0);
        main().mnuNames_Click(5);
        ASSERT_EQ(g().CurrentIfs.Name, "Fern");
    }

    // True only when all the items are in the expected state. A mixture gives false for either
    // argument, so examplesEnabled(false) says that every item is disabled, which is more than
    // examplesEnabled(true) failing.
    bool examplesEnabled(bool expected) {
        for (QAction* item : main().mnuDesignExample)
            if (item->isEnabled() != expected) return false;
        return true;
    }
};

} // namespace

TEST_F(DesignerTest, ExamplesSubmenuComesFirstWithItsTenItems) {
    MDIForm1& m = main();
    ASSERT_EQ(m.mnuDesignExample.size(), 10u);
    EXPECT_EQ(m.mnuDesign->actions().first(), m.mnuDesignExamples);
    EXPECT_EQ(m.mnuDesignExamples->text(), "&Examples");
    const char* captions[] = {"&Line Fractals",
                              "&Box Fractals",
                              "&Triangle Fractals",
                              "&Sierpinski Triangles",
                              "&Koch Curves with n-gons",
                              "&Fractals derived from Complex Bases",
                              "&Tilings with Integer Matrices",
                              "&Symmetric Binary Trees",
                              "&Pythagorean Trees",
                              "&Symmetric Fractals"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(m.mnuDesignExample[static_cast<std::size_t>(i)]->text(), captions[i]);
    EXPECT_TRUE(examplesEnabled(true));
}

TEST_F(DesignerTest, OpeningRecordsTheDocumentAndShowsTheWindowOnce) {
    MDIForm1& m = main();
    // These items are shown by hand so that their disappearance can be seen; item 8 is there to
    // show that the hiding keeps to the row.
    for (int item : {4, 5, 8, 9, 17})
        m.mnuWin[static_cast<std::size_t>(item)]->setVisible(true);
    g().EditCount = 2;
    g().InitialFigure = 3;
    g().KochRecursion = g().LineFractalRecursion = g().BinaryTreeRecursion = true;
    g().SquareFigure = 1;
    const IfsRecord before = g().CurrentIfs;
    openKoch();

    frmKoch& k = koch();
    EXPECT_TRUE(k.FormLoaded);
    EXPECT_TRUE(k.Visible());
    EXPECT_EQ(k.Caption(), "Koch Curves with n-gons");
    EXPECT_TRUE(examplesEnabled(false));
    EXPECT_TRUE(m.mnuDesignExamples->isEnabled());
    EXPECT_EQ(k.openingIfs().Name, before.Name);
    EXPECT_EQ(g().SavedEditCount, 2);
    EXPECT_EQ(g().SavedInitialFigure, 3);
    EXPECT_FALSE(g().ListIfsLoaded);
    // SquareFigure falls from 1 to 0, and the recursion flags of the line fractal and binary tree
    // are switched off, so neither stays on beside the Koch flag.
    EXPECT_EQ(g().SquareFigure, 0);
    EXPECT_FALSE(g().LineFractalRecursion || g().BinaryTreeRecursion);
    EXPECT_TRUE(k.RandomWasChecked);
    // Its own item shows and is checked; the items of the row hide, item 8 is not in it.
    EXPECT_TRUE(m.mnuWin[16]->isVisible());
    EXPECT_TRUE(m.mnuWin[16]->isChecked());
    EXPECT_EQ(g().ActiveWindowNumber, 16);
    for (int item : {4, 5, 9, 17})
        EXPECT_FALSE(m.mnuWin[static_cast<std::size_t>(item)]->isVisible()) << item;
    EXPECT_TRUE(m.mnuWin[8]->isVisible());
    EXPECT_FALSE(m.mnuWinAction[2]->isEnabled());
    EXPECT_FALSE(m.mnuWinAction[3]->isEnabled());
    // The check box starts checked, so the activation switches the recursive drawing on.
    EXPECT_TRUE(g().KochRecursion);
    // First opening: centred in the client area, 100 twips from the top.
    const int client = static_cast<int>(pixelsToTwips(m.mdiArea->viewport()->width()));
    // The tolerance of 15 twips is one pixel at 96 dpi, since 1440 twips make an inch.
    EXPECT_NEAR(k.Left(), (client - k.Width()) / 2, 15);
    EXPECT_NEAR(k.Top(), 100, 15);

    // A second opening shows it where it was left.
    k.Move(300, 450);
    // Close must run before the next opening, because triggering a disabled item does nothing.
    click(k.cmdClose);
    EXPECT_FALSE(k.Visible());
    EXPECT_FALSE(m.mnuWin[16]->isVisible());
    EXPECT_TRUE(examplesEnabled(true));
    openKoch();
    EXPECT_NEAR(k.Left(), 300, 15);
    EXPECT_NEAR(k.Top(), 450, 15);
}

TEST_F(DesignerTest, TheUnsavedQuestionComesOnlyForUnsavedWork) {
    // The cases add up to one rule: the question comes when the IFS is modified and has either
    // edits or both the name Untitled and more than one map. So Fern with 3 edits but no
    // modification is quiet, while a modified Fern with 1 edit asks although it has one map.
    const struct {
        const char* name;
        std::int16_t maps;
        bool modified;
        std::int16_t edits;
        bool asks;
    } cases[] = {{"Fern", 2, false, 3, false},    {"Fern", 2, true, 0, false},    {"Untitled", 2, true, 0, true},
                 {"Untitled", 1, true, 0, false}, {"Untitled", 2, false, 0, false}, {"Fern", 1, true, 1, true}};
    for (const auto& k : cases) {
        IfsRecord r = twoMaps(k.name);
        r.MapCount = k.maps;
        g().CurrentIfs = r;
        // The count box, which has the keys since start-up, shows the count as for an IFS shown.
        frmfunctions::get().txtMaps->setText(QString::number(k.maps));
        g().IfsModified = k.modified;
        g().EditCount = k.edits;
        g().BackupIfs = IfsRecord{};
        answers.messages.clear();
        // Cancel waits as the answer in each case; where no question comes, the window must open
        // in spite of it.
        answers.messageAnswers = {vbCancel};
        openKoch();
        EXPECT_EQ(answers.messages.size(), k.asks ? 1u : 0u) << k.name << " " << k.maps;
        if (k.asks) {
            EXPECT_EQ(answers.lastMessage().title, "Continue without saving?");
            // Cancel ends the command before anything is recorded or disabled.
            EXPECT_TRUE(g().BackupIfs.Name.isEmpty());
            EXPECT_TRUE(examplesEnabled(true));
            // hasForm comes first, so that koch() is called only once the form exists.
            EXPECT_FALSE(main().hasForm<frmKoch>() && koch().Visible());
        } else {
            EXPECT_TRUE(koch().Visible());
            // Closed again, or the disabled items would keep the next case from opening the
            // window.
            click(koch().cmdCancel);
        }
    }
    // OK goes on.
    answers.messageAnswers = {vbOK};
    // The last case is still the current document, so the question comes again, and now OK lets
    // the command go on.
    openKoch();
    EXPECT_TRUE(koch().Visible());
}

TEST_F(DesignerTest, CancelWithoutCreateChangesNothing) {
    showListEntry();
    const QString caption = frmfunctions::get().Caption();
    openKoch();
    // Unchecked by hand, so that the check mark found below must have been set by Cancel.
    main().mnuNames[5]->setChecked(false);
    click(koch().cmdCancel);
    EXPECT_EQ(g().CurrentIfs.Name, "Fern");
    EXPECT_EQ(frmfunctions::get().Caption(), caption);
    EXPECT_FALSE(g().IfsModified);
    EXPECT_FALSE(koch().Visible());
    EXPECT_FALSE(main().mnuWin[16]->isVisible());
    EXPECT_TRUE(examplesEnabled(true));
    // Activating the window had switched this on; Cancel switches it off even though nothing was
    // created.
    EXPECT_FALSE(g().KochRecursion);
    // The list entry of the current name is checked again.
    EXPECT_TRUE(main().mnuNames[5]->isChecked());
    EXPECT_EQ(g().CurrentListEntry, 1);
}

TEST_F(DesignerTest, CreateThenCancelPutsTheOpeningStateBack) {
    MDIForm1& m = main();
    showListEntry();
    // Figure, edit count and modified flag are given values of their own before the opening,
    // because Cancel must bring back these and not the defaults.
    g().InitialPolygon = g().UnitSquarePoly;
    m.ResetDetFigure(3);
    g().EditCount = 2;
    g().IfsModified = true;
    frmfunctions& t = frmfunctions::get();
    openKoch();
    click(koch().cmdCreate);
    ASSERT_EQ(g().CurrentIfs.MapCount, 4);
    EXPECT_TRUE(m.mnuDrawType[1]->isChecked()); // Use recursion switched to deterministic
    click(koch().cmdCreate);                     // a second Create changes nothing of the record

    click(koch().cmdCancel);
    EXPECT_EQ(g().CurrentIfs.Name, "Fern");
    EXPECT_EQ(g().CurrentIfs.MapCount, 2);
    EXPECT_EQ(t.txtMaps->text(), "2");
    EXPECT_EQ(t.txtE[1]->text(), "0.500");
    EXPECT_EQ(t.txtProb[1]->text(), "0.600");
    // The star stands for a modified document; without changes the caption is IFS [Fern].
    EXPECT_EQ(t.Caption(), "IFS [Fern*]");
    EXPECT_FALSE(t.lblComment->isVisible());
    EXPECT_EQ(g().InitialPolygon.kind, g().UnitSquarePoly.kind);
    EXPECT_EQ(g().InitialPolygon.count, g().UnitSquarePoly.count);
    EXPECT_EQ(g().InitialFigure, 3);
    EXPECT_TRUE(m.mnuDrawAddFigure[3]->isChecked());
    EXPECT_EQ(g().EditCount, 2);
    // As at the opening, not as before the second Create.
    EXPECT_TRUE(g().IfsModified);
    EXPECT_TRUE(m.mnuDrawType[0]->isChecked());
    EXPECT_FALSE(g().KochRecursion);
    EXPECT_FALSE(koch().ifsCreated());
    EXPECT_TRUE(m.mnuNames[5]->isChecked());
}

TEST_F(DesignerTest, CreateTwiceThenCancelLeavesAnUnmodifiedDocumentUnmodified) {
    showListEntry();
    openKoch();
    click(koch().cmdCreate);
    // By now the first Create has marked the document modified. The record must still be that of
    // the opening, or Cancel would bring Fern back as modified with an edit.
    click(koch().cmdCreate);
    click(koch().cmdCancel);
    EXPECT_EQ(g().CurrentIfs.Name, "Fern");
    EXPECT_FALSE(g().IfsModified);
    EXPECT_EQ(g().EditCount, 0);
    EXPECT_EQ(frmfunctions::get().Caption(), "IFS [Fern]");
}

TEST_F(DesignerTest, AListEntryShownAfterCreateStaysThroughCancel) {
    showListEntry();
    openKoch();
    click(koch().cmdCreate);
    // Leaf takes the place of the built curve, so Cancel must close the window without bringing
    // Fern back over it.
    main().mnuNames_Click(6);
    ASSERT_EQ(g().CurrentIfs.Name, "Leaf");
    click(koch().cmdCancel);
    EXPECT_EQ(g().CurrentIfs.Name, "Leaf");
    EXPECT_FALSE(koch().Visible());
    EXPECT_TRUE(examplesEnabled(true));
    EXPECT_TRUE(main().mnuNames[6]->isChecked());
    // That Cancel put nothing back, so the flag stays; the next opening records anew and its
    // Cancel puts that back.
    EXPECT_TRUE(koch().ifsCreated());
    openKoch();
    click(koch().cmdCancel);
    EXPECT_EQ(g().CurrentIfs.Name, "Leaf");
    EXPECT_FALSE(koch().ifsCreated());
}

TEST_F(DesignerTest, CloseKeepsTheBuiltIfsAndAReopenedWindowRestoresNothing) {
    showListEntry();
    openKoch();
    click(koch().cmdCreate);
    click(koch().cmdClose);
    EXPECT_EQ(g().CurrentIfs.Name, "Koch Curve (3, 1/3)");
    EXPECT_TRUE(g().IfsModified);
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_FALSE(g().KochRecursion);
    EXPECT_TRUE(examplesEnabled(true));
    // Modified and with an edit count of 1, the curve counts as unsaved.
    EXPECT_TRUE(g().currentIfsUnsaved()); // leaving the program asks

    answers.messageAnswers = {vbOK};
    openKoch();
    click(koch().cmdCancel);
    // The second opening recorded the Koch curve itself. Cancel without a Create leaves it, and
    // the Fern of the first opening does not come back.
    EXPECT_EQ(g().CurrentIfs.Name, "Koch Curve (3, 1/3)");
    EXPECT_EQ(g().CurrentIfs.MapCount, 4);
}

TEST_F(DesignerTest, TheCloseBoxHidesUntilTheProgramCloses) {
    showListEntry();
    openKoch();
    click(koch().cmdCreate);
    // The frame's close box hides the form but keeps it and the built IFS, and it clears
    // ifsCreated, so nothing is left for a later Cancel to put back.
    koch().frame()->close();
    EXPECT_FALSE(koch().Visible());
    EXPECT_TRUE(examplesEnabled(true));
    EXPECT_FALSE(main().mnuWin[16]->isVisible());
    EXPECT_FALSE(koch().ifsCreated());
    EXPECT_TRUE(main().hasForm<frmKoch>());
    EXPECT_EQ(g().CurrentIfs.Name, "Koch Curve (3, 1/3)");

    // While the program exits nothing is restored or re-enabled.
    answers.messageAnswers = {vbOK};
    openKoch();
    // With ProgramClosing set, the same close skips its cleanup, so the items stay disabled and
    // the Window item stays visible.
    g().ProgramClosing = true;
    koch().frame()->close();
    EXPECT_TRUE(examplesEnabled(false));
    EXPECT_TRUE(main().mnuWin[16]->isVisible());
}

TEST_F(DesignerTest, NewDocumentsAndTheExamplesItems) {
    MDIForm1& m = main();
    openKoch();
    ASSERT_TRUE(examplesEnabled(false));
    answers.messageAnswers = {vbOK};
    m.mnuNewIFS->trigger();
    // New IFS enables the items although the designer is still open, so an open designer does not
    // imply disabled items.
    EXPECT_TRUE(examplesEnabled(true));
    EXPECT_TRUE(koch().Visible()); // the designer stays open

    m.mnuNewChaosGame->trigger();
    // A chaos game locks the submenu itself, not its items, so New IFS can free it again without
    // touching them.
    EXPECT_FALSE(m.mnuDesignExamples->isEnabled());
    EXPECT_TRUE(examplesEnabled(true)); // the items keep their state
    EXPECT_FALSE(koch().Visible()); // a chaos game can use no designer
    m.mnuNewIFS->trigger();
    EXPECT_TRUE(m.mnuDesignExamples->isEnabled());
}

TEST_F(DesignerTest, EveryExampleOpensItsDesigner) {
    MDIForm1& m = main();
    for (int i = 0; i < designers::ExampleCount; ++i) {
        m.mnuDesignExample[static_cast<std::size_t>(i)]->trigger();
        DesignerWindow* w = designers::exampleWindow(i, false);
        ASSERT_NE(w, nullptr) << i;
        EXPECT_TRUE(w->Visible()) << i;
        EXPECT_TRUE(examplesEnabled(false)) << i;
        const int item = designers::exampleRow(i).windowItem;
        EXPECT_EQ(w->windowItem(), item);
        EXPECT_TRUE(m.mnuWin[static_cast<std::size_t>(item)]->isVisible()) << i;
        // Cancel enables the items again, without which the next trigger in the loop would do
        // nothing.
        w->cmdCancel_Click();
        EXPECT_FALSE(w->Visible()) << i;
        EXPECT_TRUE(examplesEnabled(true)) << i;
    }
}

// The line-fractal, tree and tiling designers and the tiling options open their help through the
// main window, so a missing help file gives the main window's "Help Error" text.
TEST_F(DesignerTest, DesignersHelpThroughTheMainWindow) {
    MDIForm1& m = main();
    // Makes an opener that, when called, opens the example and hands back the matching closer. The
    // two steps are separate because the Help button is clicked between them.
    const auto example = [this](int index) {
        return [this, index]() -> std::function<void()> {
            openExample(index);
            return [index] { designers::exampleWindow(index, false)->cmdCancel_Click(); };
        };
    };
    const struct {
        const char* name;
        std::function<std::function<void()>()> open; // gives what closes it again
        // A function rather than a pointer to the button, so the form is asked for only after open
        // has run.
        QPushButton* (*help)();
    } windowsWithHelp[] = {
        {"line fractal", example(0), [] { return frmLsystem::get().cmdHelp; }},
        {"binary tree", example(7), [] { return frmBinaryTree::get().cmdHelp; }},
        {"Pythagorean tree", example(8), [] { return frmPythagorean::get().cmdHelp; }},
        {"tiling", example(6), [] { return frmTiling::get().cmdHelp; }},
        {"tiling options",
         [&m]() -> std::function<void()> {
             m.mnuDrawOverlay->setEnabled(true);
             m.mnuDrawTiling->trigger();
             QApplication::processEvents();
             return [] { frmTilingSettings::get().cmdCancel->click(); };
         },
         [] { return frmTilingSettings::get().cmdHelp; }},
    };
    for (const auto& w : windowsWithHelp) {
        const std::function<void()> close = w.open();
        // Cleared after the opening, so that the one message counted below comes from the Help
        // button.
        answers.messages.clear();
        m.HelpShown = false;
        click(w.help());
        ASSERT_EQ(answers.messages.size(), 1u) << w.name;
        EXPECT_EQ(answers.lastMessage().title, "Help Error") << w.name;
        EXPECT_EQ(answers.lastMessage().style, vbExclamation) << w.name;
        EXPECT_EQ(answers.lastMessage().prompt, "The help file could not be loaded.\r\n\r\n"
                                                "Make sure that IFS Help.chm is in the same\r\n"
                                                "folder that contains Quillory.")
            << w.name;
        // HelpShown is set even when the help file could not be loaded, so it marks the attempt
        // and not the success.
        EXPECT_TRUE(m.HelpShown) << w.name;
        close();
    }
}
