// A window that hides leaves the box that has its keys, as a click elsewhere does: the value typed
// there is taken, or refused once and the value in force put back, before the window is gone. No
// hidden window keeps a typed value for a later command to read, apply late or drop. Keys go through
// the window, as a desktop sends them.
#include "design_ops/frmScaleCG.h"
#include "design_window/frmDesign.h"
#include "function_table/frmfunctions.h"
#include "output/frmCombinations.h"
#include "support/FrameButtons.h"
#include "support/Menus.h"
#include "support/MovieCreator.h"
#include "support/StartedProgram.h"
#include "support/WindowKeys.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <ostream>

namespace {

enum class Hiding { CtrlF4, CloseBox };

class HidingWindowTest : public StartedProgramFixture {
  public:
    static frmfunctions& table() { return frmfunctions::get(); }

    // Draw, stopped once it has plotted some points.
    void draw() {
        stopWhenCounted(2000);
        choose(main().mnuRun);
    }

    void hide(platform::Form& form, Hiding how) {
        if (how == Hiding::CtrlF4)
            keyThroughWindow(main(), Qt::Key_F4, Qt::ControlModifier);
        else
            clickTitleButton(*form.frame(), QStyle::SC_TitleBarCloseButton);
        QApplication::processEvents();
        ASSERT_FALSE(form.Visible());
    }

    void answerNext(int answer) { answers.messageAnswers.push_back(answer); }
    void forgetMessages() { answers.messages.clear(); }
    std::vector<QString> prompts() const {
        std::vector<QString> texts;
        for (const auto& m : answers.messages)
            texts.push_back(m.prompt);
        return texts;
    }
};

struct HiddenBox {
    const char* name;
    // Gives the box of the IFS window that the value is typed into.
    std::function<ftable::TableBox*()> box;
    const char* typed;
    // What the close did with the value, and what was asked meanwhile.
    std::function<void(HidingWindowTest&)> atTheClose;
    // A command that reads or replaces what the box holds, given while the window is away, and
    // what comes of it.
    std::function<void(HidingWindowTest&)> command;
};

void PrintTo(const HiddenBox& c, std::ostream* os) {
    *os << c.name;
}

class HiddenBoxes : public HidingWindowTest,
                    public ::testing::WithParamInterface<std::tuple<HiddenBox, Hiding>> {};

const HiddenBox HiddenBoxCases[] = {
    {"CountThenDraw", [] { return HidingWindowTest::table().txtMaps; }, "2",
     [](HidingWindowTest& t) {
         EXPECT_EQ(g().CurrentIfs.MapCount, 2);
         EXPECT_FLOAT_EQ(g().CurrentIfs.P[0] + g().CurrentIfs.P[1], 1.0f);
         EXPECT_TRUE(t.prompts().empty());
     },
     [](HidingWindowTest& t) {
         t.draw();
         EXPECT_TRUE(t.prompts().empty());
         EXPECT_GT(MDIForm1::instance().PointCount, 2000);
     }},
    {"CellThenExit", [] { return HidingWindowTest::table().txtb[0]; }, "0.7",
     [](HidingWindowTest& t) {
         EXPECT_FLOAT_EQ(g().CurrentIfs.B[0], 0.7f);
         EXPECT_TRUE(g().IfsModified);
         EXPECT_TRUE(t.prompts().empty());
     },
     [](HidingWindowTest& t) {
         t.answerNext(platform::vbCancel);
         t.choose(MDIForm1::instance().mnuExit);
         // The unsaved work is asked about, and Cancel keeps the program.
         EXPECT_EQ(t.prompts().size(), 1u);
         EXPECT_TRUE(MDIForm1::instance().isVisible());
         EXPECT_FLOAT_EQ(g().CurrentIfs.B[0], 0.7f);
     }},
    {"CellThenListEntry", [] { return HidingWindowTest::table().txtb[0]; }, "0.2",
     [](HidingWindowTest&) { EXPECT_FLOAT_EQ(g().CurrentIfs.B[0], 0.2f); },
     [](HidingWindowTest& t) {
         t.answerNext(platform::vbCancel);
         t.choose(MDIForm1::instance().mnuNames[4 + 2]);
         EXPECT_EQ(t.prompts().size(), 1u);
         EXPECT_EQ(g().CurrentIfs.Name, "Triangle");
         EXPECT_FLOAT_EQ(g().CurrentIfs.B[0], 0.2f);
     }},
    // An edit is committed first: Undo takes back the value taken at the close, not that one.
    {"CellThenUndo",
     [] {
         typeOver(HidingWindowTest::table().txta[2], QStringLiteral("0.4"));
         keyThroughWindow(MDIForm1::instance(), Qt::Key_Tab);
         return HidingWindowTest::table().txtb[1];
     },
     "0.4", [](HidingWindowTest&) { EXPECT_FLOAT_EQ(g().CurrentIfs.B[1], 0.4f); },
     [](HidingWindowTest& t) {
         t.choose(MDIForm1::instance().mnuUndo);
         EXPECT_FLOAT_EQ(g().CurrentIfs.B[1], 0.0f);
         EXPECT_FLOAT_EQ(g().CurrentIfs.A[2], 0.4f);
     }},
    // Refused at the close: one message, and the box shows the bound in force.
    {"FractalBoundThenDraw", [] { return HidingWindowTest::table().txtWin[3]; }, "-99",
     [](HidingWindowTest& t) {
         EXPECT_EQ(t.prompts(), std::vector<QString>{QStringLiteral("Invalid number")});
         EXPECT_EQ(HidingWindowTest::table().txtWin[3]->text(), "1.050");
         EXPECT_FLOAT_EQ(g().FractalXMax, 1.05f);
     },
     [](HidingWindowTest& t) {
         t.forgetMessages();
         t.draw();
         EXPECT_TRUE(t.prompts().empty());
         EXPECT_EQ(HidingWindowTest::table().txtWin[3]->text(), "1.050");
     }},
};

} // namespace

TEST_P(HiddenBoxes, TheCloseTakesTheTypedValueBeforeTheCommand) {
    const auto& [c, how] = GetParam();
    ftable::TableBox* box = c.box();
    answers.messages.clear();
    typeOver(box, QString::fromLatin1(c.typed));
    ASSERT_EQ(box->text(), QString::fromLatin1(c.typed));
    hide(table(), how);
    c.atTheClose(*this);
    c.command(*this);

    // Shown again, the window gives the box the keys; it was entered anew, and leaving it finds
    // nothing typed since.
    answers.messages.clear();
    const IfsRecord before = g().CurrentIfs;
    choose(main().mnuWin[0]);
    ASSERT_EQ(QApplication::focusWidget(), box);
    keyThroughWindow(main(), Qt::Key_Tab);
    EXPECT_TRUE(prompts().empty());
    EXPECT_EQ(g().CurrentIfs.MapCount, before.MapCount);
    EXPECT_FLOAT_EQ(g().CurrentIfs.B[0], before.B[0]);
}

INSTANTIATE_TEST_SUITE_P(Table, HiddenBoxes,
                         ::testing::Combine(::testing::ValuesIn(HiddenBoxCases),
                                            ::testing::Values(Hiding::CtrlF4, Hiding::CloseBox)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Hiding::CtrlF4 ? "CtrlF4" : "CloseBox");
                         });

// The moves editor: a factor typed for one map is that map's when the editor closes, by Ctrl+F4 as by
// its close box (its OK), and the editor opened again for another map shows and changes that map's.
TEST_F(HidingWindowTest, TheMovesEditorsFactorIsTheMapsItWasTypedFor) {
    for (const Hiding how : {Hiding::CtrlF4, Hiding::CloseBox}) {
        SCOPED_TRACE(how == Hiding::CtrlF4 ? "Ctrl+F4" : "close box");
        g().EditCount = 0;
        g().IfsModified = false;
        main().mnuNewChaosGame_Click();
        frmDesign::get().Show();
        QApplication::processEvents();
        main().newCGFixedPoint(false, 1, 0);
        frmDesign::get().DrawSelectedCGFixedPoint(0);
        g().EditCount = 0;
        choose(main().mnuDesignCGMoves);
        frmScaleCG& editor = frmScaleCG::get();
        ASSERT_TRUE(editor.Visible());
        ASSERT_EQ(g().SelectedMap, 0);

        typeOver(editor.txtS, QStringLiteral("0.3"));
        hide(editor, how);
        EXPECT_FLOAT_EQ(g().CurrentIfs.Ratio[0], 0.3f);
        EXPECT_FLOAT_EQ(g().CurrentIfs.Ratio[1], 0.5f);
        EXPECT_EQ(g().EditCount, 1);

        frmDesign::get().DrawSelectedCGFixedPoint(1);
        choose(main().mnuDesignCGMoves);
        ASSERT_EQ(g().SelectedMap, 1);
        EXPECT_EQ(editor.txtS->text(), "0.500");
        QTest::mouseClick(editor.cmdOk, Qt::LeftButton);
        EXPECT_FLOAT_EQ(g().CurrentIfs.Ratio[0], 0.3f);
        EXPECT_FLOAT_EQ(g().CurrentIfs.Ratio[1], 0.5f);
    }
    EXPECT_TRUE(prompts().empty());
}

// The movie creator, a window of its own, leaves its transitions box as it closes: a new count of
// steps starts the movie again at its first frame.
TEST_F(HidingWindowTest, TheMovieCreatorTakesItsStepsAsItCloses) {
    frmCombinations& m = movieCreatorAtFrame4();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    ASSERT_EQ(m.CurrentFrame, 4);
    typeOver(m.txtSteps, QStringLiteral("6"));
    m.close();
    QApplication::processEvents();
    ASSERT_FALSE(m.isVisible());
    EXPECT_EQ(m.CurrentFrame, 1);

    // Shown again, the box has the keys, entered anew.
    choose(main().mnuFileNewMovie);
    QApplication::setActiveWindow(&m);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    EXPECT_EQ(QApplication::focusWidget(), m.txtSteps);
}

// The program hides the table while Edit > Undo restores the maps that Clear took: the count box
// keeps the keys, and the next key typed lands in it. Undo from the toolbar leaves the main window
// active throughout, as the menu does on a desktop.
TEST_F(HidingWindowTest, UndoClearLeavesTheKeysInTheCountBox) {
    const std::function<void()> undos[] = {
        [this] {
            QTest::mouseClick(main().Toolbar->widgetForAction(main().ToolbarButtons[MDIForm1::tbUndo]),
                              Qt::LeftButton);
        },
        [this] { choose(main().mnuUndo); }};
    for (const auto& undo : undos) {
        QTest::mouseClick(table().txtb[1], Qt::LeftButton);
        keyThroughWindow(main(), Qt::Key_Return);
        QTest::mouseClick(table().txtMaps, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_SOON(QApplication::focusWidget() == table().txtMaps, "the keys on table().txtMaps");
        chooseByKeys(main().menuBar(), main().mnuDesignClear);
        menuClosed();
        ASSERT_EQ(g().CurrentIfs.MapCount, 2);
        undo();
        QApplication::processEvents();
        ASSERT_EQ(g().CurrentIfs.MapCount, 3);
        EXPECT_SOON(QApplication::focusWidget() == table().txtMaps, "the keys on table().txtMaps");
        table().txtMaps->selectAll();
        typeThroughWindow(main(), QStringLiteral("2"));
        EXPECT_EQ(table().txtMaps->text(), "2");
        keyThroughWindow(main(), Qt::Key_Escape);
        EXPECT_EQ(table().txtMaps->text(), "3");
        EXPECT_TRUE(prompts().empty());
    }
}
