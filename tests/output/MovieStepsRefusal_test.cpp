#include "output/MovieFixture.h"
#include "platform/Dialogs.h"
#include "support/Menus.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include <functional>
#include <tuple>
#include <vector>

using namespace platform;

namespace {

// Frame 3 of a four-step movie from the triangle to the square, in a canvas zoomed in once.
class MovieStepsTest : public MovieCreatorTest {
  public:
    using MovieCreatorTest::clickEntry;

    // Typed into the box, which keeps the focus.
    void typeSteps(const char* text) {
        frmCombinations& m = mc();
        m.txtSteps->setFocus();
        m.txtSteps->selectAll();
        QTest::keyClicks(m.txtSteps, QLatin1String(text));
    }

    // An item chosen with the mouse: its menu opened from the menu bar, a submenu from its item,
    // then the item clicked, which closes the menus before the item acts.
    void fromMenu(QAction* item) { chooseByMouse(mc().menuBar(), item); }

  protected:
    void SetUp() override {
        MovieCreatorTest::SetUp();
        frmCombinations& m = mc();
        m.txtIterations->setText("2000");
        m.txtSteps->setText("4");
        choose(0, 1);
        key(Qt::Key_F);
        key(Qt::Key_F);
        key(Qt::Key_PageUp);
        ASSERT_EQ(m.CurrentFrame, 3);
        ASSERT_EQ(m.txtFrame->text(), " 3");
    }

    // What a person sees of the movie and of the choices that make it.
    struct Shown {
        QImage canvas;
        QString frame;
        int current = 0;
        bool drawn = false;
        std::vector<bool> checks;
        QSize side;
        movie::WorldBox window;
        ColorLong back = 0;
        int initial = -1, final = -1;
        int initialSelected = -1, finalSelected = -1;
        bool rotating = false;
    };
    Shown shown() {
        frmCombinations& m = mc();
        Shown s;
        s.canvas = m.picCanvas->Image().copy();
        s.frame = m.txtFrame->text();
        s.current = m.CurrentFrame;
        s.drawn = m.FrameDrawn;
        for (QAction* a : {m.mnuOptionsRotDir[0], m.mnuOptionsRotDir[1], m.mnuSizeDim[0], m.mnuSizeDim[1],
                           m.mnuSizeDim[2], m.mnuSizeDim[3]})
            s.checks.push_back(a->isChecked());
        s.side = QSize(m.picCanvas->pixelWidth(), m.picCanvas->pixelHeight());
        s.window = m.CanvasWindow;
        s.back = m.picCanvas->BackColor();
        s.initial = m.List1->currentRow();
        s.final = m.List2->currentRow();
        s.initialSelected = m.List1->row(m.List1->selectedItems().value(0));
        s.finalSelected = m.List2->row(m.List2->selectedItems().value(0));
        s.rotating = !m.lblRotate->isHidden();
        return s;
    }
    static void expectSame(const Shown& after, const Shown& before, const std::string& what) {
        const auto box = [](const movie::WorldBox& w) { return std::tie(w.xmin, w.xmax, w.ymin, w.ymax); };
        EXPECT_TRUE(after.canvas == before.canvas) << what << ": the picture";
        EXPECT_EQ(after.frame, before.frame) << what;
        EXPECT_EQ(after.current, before.current) << what;
        EXPECT_EQ(after.drawn, before.drawn) << what;
        EXPECT_EQ(after.checks, before.checks) << what << ": the menu checks";
        EXPECT_EQ(after.side, before.side) << what;
        EXPECT_TRUE(box(after.window) == box(before.window)) << what << ": the canvas window";
        EXPECT_EQ(after.back, before.back) << what;
        EXPECT_EQ(after.initial, before.initial) << what;
        EXPECT_EQ(after.final, before.final) << what;
        EXPECT_EQ(after.initialSelected, before.initialSelected) << what << ": the entry shown chosen";
        EXPECT_EQ(after.finalSelected, before.finalSelected) << what << ": the entry shown chosen";
        EXPECT_EQ(after.rotating, before.rotating) << what;
    }
};

struct RedrawCase {
    const char* name;
    // Where the person is when giving the command: in the list, or still in the box just typed.
    bool inList;
    std::function<void(MovieStepsTest&, frmCombinations&)> command;
    // What the command does with a number in range.
    std::function<void(const frmCombinations&, const TestResponder&, const movie::WorldBox& before)> effect;
};

void PrintTo(const RedrawCase& c, std::ostream* os) {
    *os << c.name;
}

class RedrawCommands : public MovieStepsTest, public ::testing::WithParamInterface<RedrawCase> {};

float width(const movie::WorldBox& w) {
    return w.xmax - w.xmin;
}

} // namespace

// A command that draws the frame again asks for the number of transitions before it changes
// anything: a number that makes no movie is said once and leaves the picture, the frame box, the
// menus, the view and the choices as they were, with no dialog opened. A number in range lets the
// command do what it does.
TEST_P(RedrawCommands, ANumberOfTransitionsOutsideItsRangeChangesNothing) {
    const RedrawCase& c = GetParam();
    frmCombinations& m = mc();
    for (const char* typed : {"0", "99999999"}) {
        typeSteps(typed);
        if (c.inList) m.List1->setFocus();
        const Shown before = shown();
        answers.messages.clear();
        c.command(*this, m);
        QApplication::processEvents();
        const std::string what = std::string(c.name) + " with " + typed;
        ASSERT_EQ(answers.messages.size(), 1u) << what;
        EXPECT_EQ(answers.lastMessage().prompt, "Number of transitions must be between 1 and 32767");
        EXPECT_EQ(answers.lastMessage().title, "Error");
        EXPECT_EQ(answers.lastMessage().style, vbExclamation);
        // The window's own: the offscreen platform may still count the closed menu as the active window.
        EXPECT_EQ(m.focusWidget(), m.txtSteps) << what;
        EXPECT_EQ(m.txtSteps->selectedText(), typed) << what;
        expectSame(shown(), before, what);
        EXPECT_EQ(answers.modalCount, 0) << what << ": no dialog";
    }
    typeSteps("4");
    if (c.inList) m.List1->setFocus();
    answers.messages.clear();
    const movie::WorldBox window = m.CanvasWindow;
    c.command(*this, m);
    EXPECT_TRUE(answers.messages.empty()) << c.name;
    c.effect(m, answers, window);
}

INSTANTIATE_TEST_SUITE_P(
    MovieCreator, RedrawCommands,
    ::testing::Values(
        RedrawCase{"ResetToFrame1", false,
                   [](MovieStepsTest& t, frmCombinations& m) { t.fromMenu(m.mnuEditClear); },
                   [](const frmCombinations& m, const TestResponder&, const movie::WorldBox&) {
                       EXPECT_EQ(m.CurrentFrame, 1);
                       EXPECT_EQ(m.txtFrame->text(), " 1");
                   }},
        RedrawCase{"Clockwise", false,
                   [](MovieStepsTest& t, frmCombinations& m) { t.fromMenu(m.mnuOptionsRotDir[1]); },
                   [](const frmCombinations& m, const TestResponder&, const movie::WorldBox&) {
                       EXPECT_TRUE(m.mnuOptionsRotDir[1]->isChecked());
                       EXPECT_FALSE(m.mnuOptionsRotDir[0]->isChecked());
                       EXPECT_EQ(m.txtFrame->text(), " 1");
                   }},
        RedrawCase{"SmallFrames", false,
                   [](MovieStepsTest& t, frmCombinations& m) { t.fromMenu(m.mnuSizeDim[0]); },
                   [](const frmCombinations& m, const TestResponder&, const movie::WorldBox&) {
                       EXPECT_EQ(m.picCanvas->pixelWidth(), 200);
                       EXPECT_TRUE(m.mnuSizeDim[0]->isChecked());
                       EXPECT_EQ(m.txtFrame->text(), " 3");
                   }},
        RedrawCase{"OtherFrameSize", false,
                   [](MovieStepsTest& t, frmCombinations& m) { t.fromMenu(m.mnuSizeDim[3]); },
                   [](const frmCombinations& m, const TestResponder& answers, const movie::WorldBox&) {
                       EXPECT_EQ(answers.modalCount, 1) << "the size is asked for";
                       EXPECT_TRUE(m.mnuSizeDim[2]->isChecked()) << "closed without a size";
                   }},
        RedrawCase{"ZoomIn", false,
                   [](MovieStepsTest& t, frmCombinations& m) { t.fromMenu(m.mnuViewZoom[1]); },
                   [](const frmCombinations& m, const TestResponder&, const movie::WorldBox& before) {
                       EXPECT_NEAR(width(m.CanvasWindow), 0.95f * width(before), 1e-5);
                   }},
        RedrawCase{"ShiftUp", false,
                   [](MovieStepsTest& t, frmCombinations& m) { t.fromMenu(m.mnuShiftDir[3]); },
                   [](const frmCombinations& m, const TestResponder&, const movie::WorldBox& before) {
                       EXPECT_GT(m.CanvasWindow.ymin, before.ymin);
                   }},
        RedrawCase{"Restore", false,
                   [](MovieStepsTest& t, frmCombinations& m) { t.fromMenu(m.mnuViewRestore); },
                   [](const frmCombinations& m, const TestResponder&, const movie::WorldBox&) {
                       EXPECT_EQ(width(m.CanvasWindow), width(m.FittedCanvasWindow));
                       EXPECT_EQ(m.txtFrame->text(), " 3");
                   }},
        RedrawCase{"PageUp", false,
                   [](MovieStepsTest&, frmCombinations& m) { QTest::keyClick(m.txtSteps, Qt::Key_PageUp); },
                   [](const frmCombinations& m, const TestResponder&, const movie::WorldBox& before) {
                       EXPECT_NEAR(width(m.CanvasWindow), 0.95f * width(before), 1e-5);
                   }},
        RedrawCase{"PageDown", false,
                   [](MovieStepsTest&, frmCombinations& m) { QTest::keyClick(m.txtSteps, Qt::Key_PageDown); },
                   [](const frmCombinations& m, const TestResponder&, const movie::WorldBox& before) {
                       EXPECT_NEAR(width(m.CanvasWindow), 1.05f * width(before), 1e-5);
                   }},
        // Up, which the box leaves to the window: Left and Right move the box's caret.
        RedrawCase{"UpArrow", false,
                   [](MovieStepsTest&, frmCombinations& m) { QTest::keyClick(m.txtSteps, Qt::Key_Up); },
                   [](const frmCombinations& m, const TestResponder&, const movie::WorldBox& before) {
                       EXPECT_GT(m.CanvasWindow.ymin, before.ymin);
                   }},
        // The arrow moves the list's choice as well: a new movie from its first frame.
        RedrawCase{"DownArrowInTheList", true,
                   [](MovieStepsTest&, frmCombinations& m) { QTest::keyClick(m.List1, Qt::Key_Down); },
                   [](const frmCombinations& m, const TestResponder&, const movie::WorldBox&) {
                       EXPECT_EQ(m.List1->currentRow(), 1);
                       EXPECT_EQ(m.txtFrame->text(), " 1");
                   }},
        RedrawCase{"EndInTheList", true,
                   [](MovieStepsTest&, frmCombinations& m) { QTest::keyClick(m.List1, Qt::Key_End); },
                   [](const frmCombinations& m, const TestResponder&, const movie::WorldBox&) {
                       EXPECT_EQ(m.List1->currentRow(), 2);
                       EXPECT_EQ(m.txtFrame->text(), " 1");
                   }},
        RedrawCase{
            "ChoiceInTheList", true, [](MovieStepsTest& t, frmCombinations& m) { t.clickEntry(m.List1, 2); },
            [](const frmCombinations& m, const TestResponder&, const movie::WorldBox&) {
                EXPECT_EQ(m.List1->currentRow(), 2);
                EXPECT_EQ(m.InitialIfs.MapCount, 4) << "the point's two maps padded to the square's four";
                EXPECT_EQ(m.txtFrame->text(), " 1");
            }}),
    [](const ::testing::TestParamInfo<RedrawCase>& info) { return std::string(info.param.name); });

// The background does not need the number of transitions: it draws the frame shown again. A choice
// the number refused has not replaced that frame's IFS nor fitted the canvas to them.
TEST_F(MovieStepsTest, TheBackgroundIsDrawnBehindTheFrameShownAfterARefusedChoice) {
    frmCombinations& m = mc();
    typeSteps("0");
    m.List1->setFocus();
    const Shown before = shown();
    const QString initial = m.InitialIfs.Name;
    clickEntry(m.List1, 2);
    ASSERT_EQ(answers.messages.size(), 1u);
    answers.colourAnswers.push_back(ColorAnswer{RGB(0, 0, 64), {}});
    fromMenu(m.mnuOptionsBackColor);
    EXPECT_EQ(answers.messages.size(), 1u) << "no second refusal";
    EXPECT_EQ(answers.colours.size(), 1u);
    EXPECT_EQ(m.picCanvas->BackColor(), RGB(0, 0, 64));
    EXPECT_GT(painted(*m.picCanvas), 500);
    // Only the colours differ from the frame shown before.
    Shown after = shown();
    after.canvas = before.canvas;
    after.back = before.back;
    expectSame(after, before, "background");
    EXPECT_EQ(m.InitialIfs.Name, initial);
}

// Opening a menu does not take the focus from the box being typed into: Reset to Frame 1 chosen
// from the menu after a new number of transitions shows frame 1 of the new movie.
TEST_F(MovieStepsTest, AMenuLeavesTheNumberBeingTypedItsFocus) {
    frmCombinations& m = mc();
    typeSteps("6");
    fromMenu(m.mnuEditClear);
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(m.CurrentFrame, 1);
    EXPECT_EQ(m.txtFrame->text(), " 1");
}

namespace {

// A new number of transitions, then a way out of the box or a command that starts the movie again.
struct LeavingCase {
    const char* name;
    std::function<void(MovieStepsTest&, frmCombinations&)> act;
    // Frame 1 of the new movie is shown at once; otherwise the movie only starts from it.
    bool drawsFrameOne;
};

void PrintTo(const LeavingCase& c, std::ostream* os) {
    *os << c.name;
}

class LeavingTheNumber : public MovieStepsTest, public ::testing::WithParamInterface<LeavingCase> {};

} // namespace

// A menu opened by the mouse or reached by the keyboard leaves the focus in the box, so the command
// chosen there sees the movie it was given for; the focus going to another control is leaving the
// box, which starts the new movie at frame 1.
TEST_P(LeavingTheNumber, TheNextFrameIsTheSecondOfTheNewMovie) {
    const LeavingCase& c = GetParam();
    frmCombinations& m = mc();
    typeSteps("6");
    c.act(*this, m);
    QApplication::processEvents();
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(m.CurrentFrame, 1);
    EXPECT_EQ(m.txtFrame->text(), c.drawsFrameOne ? " 1" : " 3");
    key(Qt::Key_F);
    EXPECT_EQ(m.CurrentFrame, 2);
    EXPECT_EQ(m.txtFrame->text(), " 2");
}

INSTANTIATE_TEST_SUITE_P(
    MovieCreator, LeavingTheNumber,
    ::testing::Values(
        LeavingCase{"ResetByMouse", [](MovieStepsTest& t, frmCombinations& m) { t.fromMenu(m.mnuEditClear); },
                    true},
        LeavingCase{"ResetByKeys",
                    [](MovieStepsTest&, frmCombinations& m) { chooseByKeys(m.menuBar(), m.mnuEditClear); },
                    true},
        LeavingCase{"ClockwiseByMouse",
                    [](MovieStepsTest& t, frmCombinations& m) { t.fromMenu(m.mnuOptionsRotDir[1]); }, true},
        LeavingCase{
            "ClockwiseByKeys",
            [](MovieStepsTest&, frmCombinations& m) { chooseByKeys(m.menuBar(), m.mnuOptionsRotDir[1]); },
            true},
        LeavingCase{"Tab",
                    [](MovieStepsTest&, frmCombinations& m) { QTest::keyClick(m.txtSteps, Qt::Key_Tab); },
                    false},
        LeavingCase{
            "ClickInTheList",
            [](MovieStepsTest& t, frmCombinations& m) { t.clickEntry(m.List1, m.List1->currentRow()); },
            true},
        LeavingCase{"ClickOnTheCanvas",
                    [](MovieStepsTest&, frmCombinations& m) {
                        QTest::mouseClick(m.picCanvas, Qt::LeftButton, {}, QPoint(5, 5));
                    },
                    false}),
    [](const ::testing::TestParamInfo<LeavingCase>& info) { return std::string(info.param.name); });
