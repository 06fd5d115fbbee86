// The question about unsaved work comes whenever the current IFS differs from what was last saved
// or opened, whatever Undo, a save, a count or a designer's Cancel did in between.
#include "design_ops/frmScaleCG.h"
#include "design_window/frmDesign.h"
#include "designers/DesignerRegistry.h"
#include "designers/DesignerWindow.h"
#include "designers/lattice/frmTiling.h"
#include "function_table/frmfunctions.h"
#include "platform/PictureBox.h"
#include "support/StartedProgram.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

// The started program on the triangle (three maps, e = 0, 0.5, 0.25), its table and design window.
class UnsavedWorkTest : public StartedProgramFixture {
  protected:
    static frmfunctions& table() { return frmfunctions::get(); }

    void activate(platform::Form& form) {
        main().mdiArea->setActiveSubWindow(form.frame());
        QApplication::processEvents();
    }
    // A value typed over a cell and committed with Enter.
    void commit(int column, int row, const QString& text) {
        activate(table());
        typeOver(table().cell(column, row), text);
        keyThroughWindow(*table().cell(column, row), Qt::Key_Return);
    }
    // A box's text typed over and entered.
    void enter(QLineEdit* box, const QString& text) {
        typeOver(box, text);
        keyThroughWindow(*box, Qt::Key_Return);
    }
    // Map 1 moved one step right with the keys of the design window.
    void keyMove() {
        frmDesign& design = frmDesign::get();
        activate(design);
        focusOn(design.picdesign);
        keyThroughWindow(*design.picdesign, Qt::Key_1);
        keyThroughWindow(*design.picdesign, Qt::Key_Right, Qt::ShiftModifier);
    }
    // The tiling designer builds from residue vectors chosen on its lattice: those of M = 2 I.
    static void chooseResidues(frmTiling& tiling) {
        for (std::size_t k = 0; k < 4; ++k) {
            tiling.txtM[k]->setFocus(Qt::TabFocusReason);
            tiling.txtM[k]->selectAll();
            QTest::keyClicks(tiling.txtM[k], k == 0 || k == 3 ? "2" : "0");
        }
        tiling.picDraw->setFocus();
        QTest::mouseClick(tiling.cmdDraw, Qt::LeftButton);
        for (const QPoint& p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
            QTest::mouseClick(tiling.picDraw, Qt::LeftButton, {}, tiling.picDraw->toPixel(p.x(), p.y()));
    }
    // Design > Examples item i opened and its IFS created.
    DesignerWindow* openAndCreate(int i) {
        main().mnuDesignExample[std::size_t(i)]->trigger();
        QApplication::processEvents();
        DesignerWindow* designer = designers::exampleWindow(i, false);
        if (!designer) return nullptr;
        if (auto* tiling = dynamic_cast<frmTiling*>(designer)) chooseResidues(*tiling);
        designer->Create();
        return designer;
    }
    // Map k (from 1) selected with the design window's digit key, then Design > Clear Transformation.
    void clearMap(int k) {
        frmDesign& design = frmDesign::get();
        activate(design);
        focusOn(design.picdesign);
        keyThroughWindow(*design.picdesign, static_cast<Qt::Key>(Qt::Key_0 + k));
        choose(main().mnuDesignClear);
    }
    // The chaos game of two moves, "Spiral", opened from its file.
    void openGame() {
        choose(main().mnuNewChaosGame);
        answers.answerFile(addDataFile("lists/worked.chg", "spiral.chg"));
        choose(main().mnuOpen);
        ASSERT_EQ(g().CurrentIfs.Name, "Spiral");
        ASSERT_EQ(table().Caption(), "IFS [Spiral]");
        activate(frmDesign::get());
    }
    // Fixed point i dragged in the chaos-game view.
    static void dragFixedPoint(int i) {
        platform::PictureBox* view = frmDesign::get().picCGDesign;
        const QPoint from = view->toPixel(g().CurrentIfs.FixedX[i], g().CurrentIfs.FixedY[i]);
        const QPoint to = from + QPoint(-30, 20);
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        QTest::mouseMove(view, from + QPoint(-15, 10));
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    }
    // File > New IFS asks about unsaved work first; Cancel keeps the document.
    bool newAsks() {
        answers.messages.clear();
        answers.messageAnswers = {platform::vbCancel};
        choose(main().mnuNewIFS);
        const bool asked =
            !answers.messages.empty() && answers.lastMessage().title == "Continue without saving?";
        answers.messageAnswers.clear();
        return asked;
    }
};

struct SavedEdit {
    const char* name;
    bool keyMove;     // else a table entry
    bool intoTheList; // else into a file
};

void PrintTo(const SavedEdit& c, std::ostream* os) {
    *os << c.name;
}

class AfterASave : public UnsavedWorkTest, public ::testing::WithParamInterface<SavedEdit> {};

} // namespace

// What was saved is where edits count from: Undo does not step back past it, and the next edit
// marks the IFS unsaved.
TEST_P(AfterASave, TheNextEditIsUnsaved) {
    const SavedEdit& c = GetParam();
    if (c.keyMove)
        keyMove();
    else
        commit(5, 0, QStringLiteral("0.1"));
    const float edited = g().CurrentIfs.E[0];
    ASSERT_NE(edited, 0.0f);
    ASSERT_EQ(table().Caption(), "IFS [Triangle*]");

    if (c.intoTheList) {
        choose(main().mnuNames[0]);
    } else {
        answers.answerFile(folder.filePath(QStringLiteral("saved.ifs")));
        choose(main().mnuSaveCurrent);
    }
    ASSERT_EQ(table().Caption(), "IFS [Triangle]");
    EXPECT_FALSE(main().mnuUndo->isEnabled());
    main().mnuUndo->trigger();
    EXPECT_EQ(g().CurrentIfs.E[0], edited);

    commit(6, 0, QStringLiteral("0.2"));
    EXPECT_EQ(table().Caption(), "IFS [Triangle*]");
    EXPECT_TRUE(newAsks());
    EXPECT_EQ(g().CurrentIfs.E[0], edited);
    EXPECT_FLOAT_EQ(g().CurrentIfs.F[0], 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Document, AfterASave,
                         ::testing::Values(SavedEdit{"EntryIntoAFile", false, false},
                                           SavedEdit{"KeyMoveIntoAFile", true, false},
                                           SavedEdit{"EntryIntoTheList", false, true},
                                           SavedEdit{"KeyMoveIntoTheList", true, true}),
                         [](const ::testing::TestParamInfo<SavedEdit>& info) {
                             return std::string(info.param.name);
                         });

// Every designer's Cancel gives back the edited IFS as it was: unsaved, marked, and asked about.
TEST_F(UnsavedWorkTest, ADesignersCancelGivesTheEditedIfsBackUnsaved) {
    for (int i = 0; i < designers::ExampleCount; ++i) {
        SCOPED_TRACE(main().mnuDesignExample[std::size_t(i)]->text().toStdString());
        const QString value = QStringLiteral("0.%1").arg(11 + i);
        commit(5, 0, value);
        ASSERT_EQ(table().Caption(), "IFS [Triangle*]");
        answers.messageAnswers = {platform::vbOK};
        DesignerWindow* designer = openAndCreate(i);
        ASSERT_NE(designer, nullptr);
        ASSERT_TRUE(designer->ifsCreated());
        ASSERT_NE(g().CurrentIfs.Name, "Triangle");
        designer->cmdCancel_Click();
        EXPECT_EQ(g().CurrentIfs.Name, "Triangle");
        EXPECT_FLOAT_EQ(g().CurrentIfs.E[0], value.toFloat());
        EXPECT_EQ(table().Caption(), "IFS [Triangle*]");
        EXPECT_TRUE(g().currentIfsUnsaved());
    }
    EXPECT_TRUE(newAsks());
}

// A new count ends the undo: nothing recorded for the maps before it is put back into the maps
// after it.
TEST_F(UnsavedWorkTest, ACountEndsTheUndoOfAnEntryBeforeIt) {
    commit(5, 0, QStringLiteral("0.1"));
    ASSERT_EQ(main().mnuUndo->text(), "&Undo Text Entry");
    activate(table());
    enter(table().txtMaps, QStringLiteral("4"));
    ASSERT_EQ(g().CurrentIfs.MapCount, 4);
    const IfsRecord counted = g().CurrentIfs;
    EXPECT_FALSE(main().mnuUndo->isEnabled());
    main().mnuUndo->trigger();
    for (int column = 1; column <= 7; ++column)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(g().CurrentIfs.coef(i, column), counted.coef(i, column)) << column << " " << i;
    EXPECT_TRUE(newAsks());
}

// An IFS whose edits were all undone is the IFS opened: File > Open and Open Recent go on without
// a question, as File > New does.
TEST_F(UnsavedWorkTest, OpeningAfterEditsUndoneToTheOpenedIfsAsksNothing) {
    const QString first = addDataFile("lists/movie.ifs", "first.ifs");
    const QString second = addDataFile("lists/worked.ifs", "second.ifs");
    const auto editAndUndo = [this] {
        commit(5, 0, QStringLiteral("0.1"));
        ASSERT_TRUE(g().currentIfsUnsaved());
        choose(main().mnuUndo);
        ASSERT_EQ(g().CurrentIfs.E[0], 0.0f);
        ASSERT_FALSE(g().currentIfsUnsaved());
        answers.messages.clear();
        answers.messageAnswers = {platform::vbCancel};
    };
    editAndUndo();
    answers.answerFile(first);
    choose(main().mnuOpen);
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(g().ListFileName, first);

    answers.answerFile(second);
    choose(main().mnuOpen);
    ASSERT_EQ(g().ListFileName, second);
    editAndUndo();
    main().mnuMRU[1]->trigger();
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(g().ListFileName, first);
    answers.messageAnswers.clear();
}

// The moves editor's Cancel gives the game back with its unsaved state: an edit made in the design
// window while it was open goes with the document it made.
TEST_F(UnsavedWorkTest, TheMovesEditorsCancelGivesTheGameBackWithItsUnsavedState) {
    openGame();
    choose(main().mnuDesignCGMoves);
    ASSERT_TRUE(frmScaleCG::get().Visible());
    dragFixedPoint(1);
    ASSERT_NE(g().CurrentIfs.FixedX[1], 1.0f);
    ASSERT_EQ(table().Caption(), "IFS [Spiral*]");
    QTest::mouseClick(frmScaleCG::get().cmdCancel, Qt::LeftButton);
    EXPECT_EQ(g().CurrentIfs.FixedX[1], 1.0f);
    EXPECT_EQ(table().Caption(), "IFS [Spiral]");
    EXPECT_FALSE(newAsks());
}

// A window that keeps a copy of the document for its Cancel takes it without spoiling the undo
// pending when it opened: Undo still puts back what it names, and the unsaved state follows.
TEST_F(UnsavedWorkTest, OpeningTheMovesEditorKeepsThePendingUndo) {
    openGame();
    const IfsRecord opened = g().CurrentIfs;
    for (const bool entry : {false, true}) {
        SCOPED_TRACE(entry ? "entry" : "clear");
        if (entry) {
            commit(5, 0, QStringLiteral("0.6"));
        } else {
            focusOn(frmDesign::get().picCGDesign);
            keyThroughWindow(*frmDesign::get().picCGDesign, Qt::Key_2);
            choose(main().mnuDesignClear);
            ASSERT_EQ(g().CurrentIfs.MapCount, 1);
        }
        ASSERT_TRUE(g().currentIfsUnsaved());
        choose(main().mnuDesignCGMoves);
        ASSERT_TRUE(frmScaleCG::get().Visible());
        choose(main().mnuUndo);
        EXPECT_EQ(g().CurrentIfs.MapCount, 2);
        EXPECT_EQ(g().CurrentIfs.Ratio[0], opened.Ratio[0]);
        EXPECT_FALSE(g().currentIfsUnsaved());
        QTest::mouseClick(frmScaleCG::get().cmdOk, Qt::LeftButton);
        EXPECT_EQ(g().CurrentIfs.MapCount, 2);
        EXPECT_EQ(table().Caption(), "IFS [Spiral]");
    }
}

TEST_F(UnsavedWorkTest, OpeningADesignerKeepsThePendingUndo) {
    clearMap(3);
    ASSERT_EQ(g().CurrentIfs.MapCount, 2);
    answers.messageAnswers = {platform::vbOK};
    main().mnuDesignExample[0]->trigger();
    QApplication::processEvents();
    designers::exampleWindow(0, false)->cmdClose_Click();
    choose(main().mnuUndo);
    EXPECT_EQ(g().CurrentIfs.MapCount, 3);
    EXPECT_EQ(g().CurrentIfs.E[2], 0.25f);
    EXPECT_EQ(table().Caption(), "IFS [Triangle]");
}

// A Clear in the IFS a designer built takes a copy for its own undo: the designer's Cancel still
// gives back the IFS it opened on.
TEST_F(UnsavedWorkTest, ADesignersCancelAfterAClearInTheBuiltIfsGivesBackTheIfsItOpenedOn) {
    for (int i = 0; i < designers::ExampleCount; ++i) {
        SCOPED_TRACE(main().mnuDesignExample[std::size_t(i)]->text().toStdString());
        DesignerWindow* designer = openAndCreate(i);
        ASSERT_NE(designer, nullptr);
        ASSERT_NE(g().CurrentIfs.Name, "Triangle");
        const int built = g().CurrentIfs.MapCount;
        ASSERT_GT(built, 1);
        clearMap(1);
        ASSERT_EQ(g().CurrentIfs.MapCount, built - 1);
        designer->cmdCancel_Click();
        EXPECT_EQ(g().CurrentIfs.Name, "Triangle");
        EXPECT_EQ(g().CurrentIfs.MapCount, 3);
        EXPECT_EQ(g().CurrentIfs.E[2], 0.25f);
        EXPECT_EQ(table().Caption(), "IFS [Triangle]");
        EXPECT_FALSE(g().currentIfsUnsaved());
    }
}
