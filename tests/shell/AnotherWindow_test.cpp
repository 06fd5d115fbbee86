// Another window of the program leaves the box being typed into, however it is reached: the box's
// leaving takes or refuses the typed value at the switch, before the other window's keys act on the
// document. A window gives the keys back to the control that last had them, entered, however the
// window was activated. Keys go through the window, as a desktop sends them.
#include "design_ops/frmScaleCG.h"
#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Color.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "support/AreaStates.h"
#include "support/FrameButtons.h"
#include "support/StartedProgram.h"
#include "support/Waits.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QTest>

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>
#include <tuple>

namespace {

class AnotherWindowTest : public StartedProgramFixture {
  public:
    // For the steps that tables hold.
    using ProgramFixture::main;
    using StartedProgramFixture::menuClosed;

    static frmfunctions& table() { return frmfunctions::get(); }
    QMdiSubWindow* active() { return main().activeChildFrame(); }

    static void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        QApplication::processEvents();
    }

    // A press on the label of a child window's title bar, the pointer brought there first.
    static void pressTitleBar(QMdiSubWindow* frame) {
        const QPoint at = titleButton(*frame, QStyle::SC_TitleBarLabel).center();
        pointTo(*frame, at);
        QTest::mouseClick(frame, Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }
};

// A way to another child window, and one back to the IFS window.
struct Switch {
    const char* name;
    std::function<void(AnotherWindowTest&)> away;
};

void PrintTo(const Switch& s, std::ostream* os) {
    *os << s.name;
}

const Switch Switches[] = {
    {"WindowMenuByMouse", [](AnotherWindowTest& t) { t.choose(t.main().mnuWin[1]); }},
    {"WindowMenuByKeys",
     [](AnotherWindowTest& t) {
         chooseByKeys(t.main().menuBar(), t.main().mnuWin[1]);
         t.menuClosed();
     }},
    {"CtrlF6", [](AnotherWindowTest& t) { keyThroughWindow(t.main(), Qt::Key_F6, Qt::ControlModifier); }},
    {"CtrlShiftF6",
     [](AnotherWindowTest& t) {
         keyThroughWindow(t.main(), Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
     }},
};

// The table active, in each state of the area, before its box is typed into.
class LeftForAnotherWindow : public AnotherWindowTest,
                             public ::testing::WithParamInterface<std::tuple<Switch, AreaState>> {
  protected:
    void SetUp() override {
        AnotherWindowTest::SetUp();
        choose(main().mnuWin[0]);
        ASSERT_NO_FATAL_FAILURE(putInState(main(), table(), std::get<1>(GetParam())));
    }
    void away() { std::get<0>(GetParam()).away(*this); }
};

std::string switchAndState(const ::testing::TestParamInfo<std::tuple<Switch, AreaState>>& info) {
    std::ostringstream name;
    name << std::get<0>(info.param).name << "_" << std::get<1>(info.param);
    return name.str();
}

// A box of the table, a value it refuses, the value in force it comes back to, and the message the
// refusal shows (none: the count beeps).
struct Refusal {
    const char* name;
    QLineEdit* (*box)();
    const char* typed;
    const char* inForce;
    const char* message;
};

const Refusal Refusals[] = {
    {"Count", []() -> QLineEdit* { return frmfunctions::get().txtMaps; }, "0", "3", nullptr},
    {"XMin", []() -> QLineEdit* { return frmfunctions::get().txtWin[2]; }, "99", "-0.050", "Invalid number"},
};

} // namespace

// The value is taken at the switch, as one edit, and the cell is entered again on the way back: it
// selects its whole text as any entry does. Taken, it reaches the map and the drawing, and the cell
// knows it as the value in force.
TEST_P(LeftForAnotherWindow, TakesTheCellsValueAndEntersItAgainOnTheWayBack) {
    ftable::TableBox* cell = table().txta[0];
    typeOver(cell, QStringLiteral("0.35"));
    keyThroughWindow(*cell, Qt::Key_Left, Qt::ShiftModifier);
    const int edits = g().EditCount;
    away();
    ASSERT_NE(active(), table().frame());
    EXPECT_FLOAT_EQ(g().CurrentIfs.A[0], 0.35f);
    EXPECT_EQ(g().EditCount, edits + 1);
    EXPECT_EQ(main().mnuUndo->text(), "&Undo Text Entry");
    choose(main().mnuWin[0]);
    ASSERT_SOON(QApplication::focusWidget() == cell, "the keys on cell");
    EXPECT_EQ(cell->selectedText().toStdString(), "0.350");
    typeThroughWindow(main(), QStringLiteral("2"));
    EXPECT_EQ(cell->text().toStdString(), "2");
    EXPECT_EQ(g().EditCount, edits + 1);
    // Typed back and left again, the cell's old value is taken anew: it was the one in force.
    keyThroughWindow(main(), Qt::Key_Backspace);
    typeThroughWindow(main(), QStringLiteral("0.5"));
    away();
    EXPECT_FLOAT_EQ(g().CurrentIfs.A[0], 0.5f);
    EXPECT_EQ(g().EditCount, edits + 2);
    EXPECT_TRUE(answers.messages.empty());
}

// A count typed is applied at the switch: the table has that many rows.
TEST_P(LeftForAnotherWindow, AppliesATypedCount) {
    QLineEdit* count = table().txtMaps;
    typeOver(count, QStringLiteral("4"));
    away();
    ASSERT_NE(active(), table().frame());
    EXPECT_EQ(g().CurrentIfs.MapCount, 4);
    EXPECT_TRUE(table().txta[3]->isVisibleTo(&table()));
    EXPECT_TRUE(answers.messages.empty());
}

// A value the box refuses comes back at the switch, with the keys, in its window: the other window's
// keys never see it. The refused value never becomes the box's old one: refused again, and Esc, bring
// back the value in force.
TEST_P(LeftForAnotherWindow, RefusesABadValueAndKeepsTheOneInForce) {
    for (const Refusal& r : Refusals) {
        SCOPED_TRACE(r.name);
        answers.messages.clear();
        QLineEdit* box = r.box();
        typeOver(box, QString::fromLatin1(r.typed));
        away();
        ASSERT_SOON(answers.messages.size() == (r.message ? 1u : 0u), "the refusal told");
        if (r.message) {
            EXPECT_EQ(answers.lastMessage().prompt.toStdString(), r.message);
        }
        EXPECT_EQ(box->text().toStdString(), r.inForce);
        EXPECT_SOON(QApplication::focusWidget() == box, "the keys back in the box");
        EXPECT_EQ(active(), table().frame());
        keyThroughWindow(main(), Qt::Key_PageDown);
        EXPECT_EQ(g().CurrentIfs.MapCount, 3);
        typeOver(box, QString::fromLatin1(r.typed));
        away();
        ASSERT_SOON(answers.messages.size() == (r.message ? 2u : 0u), "the second refusal told");
        EXPECT_EQ(box->text().toStdString(), r.inForce);
        EXPECT_SOON(QApplication::focusWidget() == box, "the keys back in the box");
        typeOver(box, QString::fromLatin1(r.typed));
        keyThroughWindow(main(), Qt::Key_Escape);
        EXPECT_EQ(box->text().toStdString(), r.inForce);
        EXPECT_EQ(g().CurrentIfs.MapCount, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, LeftForAnotherWindow,
                         ::testing::Combine(::testing::ValuesIn(Switches), ::testing::ValuesIn(AreaStates)),
                         switchAndState);

// What another window's own keys do acts on the typed value.
TEST_F(AnotherWindowTest, TheDesignWindowsKeysMoveTheMapFromItsTypedPlace) {
    typeOver(table().txtE[0], QStringLiteral("0.7"));
    choose(main().mnuWin[2]);
    ASSERT_SOON(active() == frmDesign::get().frame(), "the active child window: frmDesign::get().frame()");
    typeThroughWindow(main(), QStringLiteral("1"));
    keyThroughWindow(main(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_GT(g().CurrentIfs.E[0], 0.7f);
    EXPECT_EQ(main().mnuUndo->text(), "&Undo Move");
    choose(main().mnuUndo);
    EXPECT_FLOAT_EQ(g().CurrentIfs.E[0], 0.7f);
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(AnotherWindowTest, ADeterministicStepUsesTheTypedValue) {
    choose(main().mnuDrawType[1]);
    ASSERT_TRUE(main().mnuDrawType[1]->isChecked());
    typeOver(table().txtE[0], QStringLiteral("0.7"));
    choose(main().mnuWin[1]);
    ASSERT_SOON(active() == frmFractal::get().frame(), "the active child window: frmFractal::get().frame()");
    EXPECT_FLOAT_EQ(g().CurrentIfs.E[0], 0.7f);
    EXPECT_EQ(table().txtE[0]->text(), "0.700");
    // The key draws the figure's image under the first map, moved to the typed place.
    platform::PictureBox& picture = *frmFractal::get().picfractal;
    const QImage before = picture.Image().copy();
    typeThroughWindow(main(), QStringLiteral("1"));
    const QImage& drawn = picture.Image();
    ASSERT_NE(drawn, before);
    const QRgb background = platform::pixelOf(picture.BackColor());
    double left = 1e9;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != background)
                left = std::min(left, picture.ScaleLeft() + x * picture.ScaleWidth() / drawn.width());
    EXPECT_GT(left, 0.65);
    EXPECT_FLOAT_EQ(g().CurrentIfs.E[0], 0.7f);
    EXPECT_EQ(table().txtE[0]->text(), "0.700");
    EXPECT_TRUE(answers.messages.empty());
}

namespace {

// The program started on its own chaos-game list, Turning Square shown and the moves editor open.
class MovesEditorLeftTest : public AnotherWindowTest {
  protected:
    void addStartingList() override {
        QFile::copy(resourcePath("default.chg"), QDir(folder.path()).filePath("default.chg"));
    }
    void SetUp() override {
        AnotherWindowTest::SetUp();
        choose(main().mnuNames[7]);
        choose(main().mnuDesignCGMoves);
        ASSERT_TRUE(frmScaleCG::get().Visible());
        answers.messages.clear();
    }
};

} // namespace

namespace {

// The design window put in each state of the area first, the editor active again after.
class MovesEditorInAnArea : public MovesEditorLeftTest, public ::testing::WithParamInterface<AreaState> {};

} // namespace

TEST_P(MovesEditorInAnArea, TheScalingFactorIsTakenAtTheSwitch) {
    frmScaleCG& editor = frmScaleCG::get();
    choose(main().mnuWin[2]);
    ASSERT_NO_FATAL_FAILURE(putInState(main(), frmDesign::get(), GetParam()));
    choose(main().mnuWin[18]);
    ASSERT_SOON(active() == editor.frame(), "the editor active");
    QLineEdit* factor = editor.txtS;
    click(factor);
    ASSERT_SOON(QApplication::focusWidget() == factor, "the keys on factor");
    factor->selectAll();
    typeThroughWindow(main(), QStringLiteral("0.3"));
    const int map = g().SelectedMap;
    choose(main().mnuWin[2]);
    ASSERT_SOON(active() == frmDesign::get().frame(), "the active child window: frmDesign::get().frame()");
    EXPECT_FLOAT_EQ(g().CurrentIfs.Ratio[map], 0.3f);
    EXPECT_EQ(table().txtE[map]->text(), "0.300");
    choose(main().mnuWin[18]);
    ASSERT_SOON(active() == editor.frame(), "the editor active again");
    EXPECT_EQ(factor->text(), "0.300");
}

INSTANTIATE_TEST_SUITE_P(AreaStates, MovesEditorInAnArea, ::testing::ValuesIn(AreaStates),
                         [](const auto& info) {
                             std::ostringstream name;
                             name << info.param;
                             return name.str();
                         });

// A click into a box of another window activates that window and ends in the box, even where the
// window's activation gives its keys elsewhere.
TEST_F(MovesEditorLeftTest, AFirstClickIntoTheFactorGivesItTheKeys) {
    frmScaleCG& editor = frmScaleCG::get();
    choose(main().mnuWin[1]);
    ASSERT_SOON(active() == frmFractal::get().frame(), "the active child window: frmFractal::get().frame()");
    click(editor.txtS);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return active() == editor.frame() && QApplication::focusWidget() == editor.txtS; }, 5000))
        << "the keys on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "nothing");
    editor.txtS->selectAll();
    typeThroughWindow(main(), QStringLiteral("0.3"));
    keyThroughWindow(main(), Qt::Key_Return);
    EXPECT_FLOAT_EQ(g().CurrentIfs.Ratio[g().SelectedMap], 0.3f);
    // Activated any other way, the window gives its keys where its activation says; the colour
    // swatch it names acts on no key, so they go to the window's first control instead.
    choose(main().mnuWin[1]);
    choose(main().mnuWin[18]);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == editor.cmbFP; }, 5000))
        << "the keys on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing")
        << (active() == editor.frame() ? " in the editor" : " in another window");
}

namespace {

// After a window activated by a click into a cell, the keys go back to that cell, not to the
// window's first box.
struct Return {
    const char* name;
    std::function<void(AnotherWindowTest&)> back;
    const char* typed; // the cell after "9" is typed
};

void PrintTo(const Return& r, std::ostream* os) {
    *os << r.name;
}

const Return Returns[] = {
    // The window that has the keys lends them to its title bar: the selection stays.
    {"TitleBar", [](AnotherWindowTest& t) { AnotherWindowTest::pressTitleBar(t.table().frame()); }, "0.19"},
    // Left and entered again, the cell selects its whole text.
    {"WindowMenu",
     [](AnotherWindowTest& t) {
         t.choose(t.main().mnuWin[1]);
         t.choose(t.main().mnuWin[0]);
     },
     "9"},
};

class KeysBackToTheClickedCell : public AnotherWindowTest, public ::testing::WithParamInterface<Return> {};

} // namespace

TEST_P(KeysBackToTheClickedCell, NotToTheFirstBox) {
    choose(main().mnuWin[1]);
    ASSERT_SOON(active() == frmFractal::get().frame(), "the active child window: frmFractal::get().frame()");
    ftable::TableBox* cell = table().txta[0];
    click(cell);
    ASSERT_SOON(active() == table().frame(), "the active child window: table().frame()");
    ASSERT_SOON(QApplication::focusWidget() == cell, "the keys on cell");
    cell->selectAll();
    typeThroughWindow(main(), QStringLiteral("0.123"));
    keyThroughWindow(main(), Qt::Key_Left, Qt::ShiftModifier);
    keyThroughWindow(main(), Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(cell->selectedText().toStdString(), "23");
    GetParam().back(*this);
    ASSERT_SOON(QApplication::focusWidget() == cell, "the keys on cell");
    typeThroughWindow(main(), QStringLiteral("9"));
    EXPECT_EQ(cell->text().toStdString(), GetParam().typed);
    EXPECT_EQ(table().txtMaps->text(), "3");
}

INSTANTIATE_TEST_SUITE_P(Returns, KeysBackToTheClickedCell, ::testing::ValuesIn(Returns),
                         [](const auto& info) { return std::string(info.param.name); });

// Ctrl+Shift+F6 goes back the way Ctrl+F6 went.
TEST_F(AnotherWindowTest, CtrlShiftF6GoesToThePreviousWindow) {
    choose(main().mnuWin[0]);
    QMdiSubWindow* first = active();
    keyThroughWindow(main(), Qt::Key_F6, Qt::ControlModifier);
    QMdiSubWindow* second = active();
    ASSERT_NE(second, first);
    keyThroughWindow(main(), Qt::Key_F6, Qt::ControlModifier);
    ASSERT_NE(active(), second);
    keyThroughWindow(main(), Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_SOON(active() == second, "the active child window: second");
    keyThroughWindow(main(), Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_SOON(active() == first, "the active child window: first");
}

namespace {

// The program started on its own chaos-game list.
class ChaosGameWindowsTest : public AnotherWindowTest {
  protected:
    void addStartingList() override {
        QFile::copy(resourcePath("default.chg"), QDir(folder.path()).filePath("default.chg"));
    }

    // Ctrl+F6 until `frame` is the active child window; false when it never is.
    bool ctrlF6Until(const QMdiSubWindow* frame) {
        for (int i = 0; i < 8 && active() != frame; ++i)
            keyThroughWindow(main(), Qt::Key_F6, Qt::ControlModifier);
        return active() == frame;
    }
};

} // namespace

// Reached by Ctrl+F6, the design view of a chaos game hears the window's keys: a digit selects a
// fixed point, as it does when the window is reached any other way.
TEST_F(ChaosGameWindowsTest, CtrlF6GivesTheDesignWindowItsKeys) {
    ASSERT_EQ(g().ChaosGameMode, 1);
    choose(main().mnuWin[0]);
    frmDesign& design = frmDesign::get();
    ASSERT_TRUE(ctrlF6Until(design.frame()));
    QWidget* keys = QApplication::focusWidget();
    ASSERT_TRUE(keys && (design.isAncestorOf(keys) || keys == &design))
        << (keys ? keys->metaObject()->className() : "no widget");
    typeThroughWindow(main(), QStringLiteral("2"));
    EXPECT_EQ(g().SelectedMap, 1);
}

// A window the program has disabled (the table, while the moves editor is open) is no stop of
// Ctrl+F6 or Ctrl+Shift+F6, as it is none of the Window menu.
TEST_F(MovesEditorLeftTest, CtrlF6PassesTheTableWhileTheEditorIsOpen) {
    ASSERT_FALSE(table().isEnabled());
    for (const Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                             Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)})
        for (int i = 0; i < 6; ++i) {
            keyThroughWindow(main(), Qt::Key_F6, mods);
            EXPECT_NE(active(), table().frame()) << "after " << i + 1;
        }
}

// Nor does a click reach it, on its title bar or its body: the editor stays the active window, in
// front, with the keys where they were. The mouse comes through the main window, as the window
// system hands it over.
TEST_F(MovesEditorLeftTest, AClickPassesTheTableWhileTheEditorIsOpen) {
    ASSERT_FALSE(table().isEnabled());
    QMdiSubWindow* editor = frmScaleCG::get().frame();
    ASSERT_EQ(active(), editor);
    QWidget* keys = QApplication::focusWidget();
    ASSERT_TRUE(keys && editor->isAncestorOf(keys));
    const auto windowItem = static_cast<std::size_t>(g().ActiveWindowNumber);
    ASSERT_TRUE(main().mnuWin[windowItem]->isChecked());
    QMdiSubWindow* tableFrame = table().frame();
    // The editor moved aside, as a user would, to see the table.
    const QSize area = main().mdiArea->viewport()->size();
    editor->move(area.width() - editor->width(), area.height() - editor->height());
    // A point of the table's frame, inside `part`, that no other window covers, in the main window.
    const auto uncovered = [&](const QRect& part) {
        for (int y = part.top() + 2; y < part.bottom(); y += 4)
            for (int x = part.left() + 2; x < part.right(); x += 4) {
                const QPoint at = tableFrame->mapTo(&main(), QPoint(x, y));
                QWidget* there = main().childAt(at);
                if (there && (there == tableFrame || tableFrame->isAncestorOf(there))) return at;
            }
        ADD_FAILURE() << "the table's frame is covered";
        return QPoint();
    };
    const QRect title = titleButton(*tableFrame, QStyle::SC_TitleBarLabel);
    const QPoint onTitle = uncovered(title);
    const QPoint onBody = uncovered(tableFrame->rect().adjusted(0, title.height() + 4, 0, 0));
    const struct {
        const char* name;
        std::function<void()> click;
    } clicks[] = {
        {"title", [&] { QTest::mouseClick(main().windowHandle(), Qt::LeftButton, {}, onTitle); }},
        {"title twice", [&] { QTest::mouseDClick(main().windowHandle(), Qt::LeftButton, {}, onTitle); }},
        {"body", [&] { QTest::mouseClick(main().windowHandle(), Qt::LeftButton, {}, onBody); }},
        {"body, right button", [&] { QTest::mouseClick(main().windowHandle(), Qt::RightButton, {}, onBody); }},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.name);
        c.click();
        QApplication::processEvents();
        EXPECT_EQ(active(), editor);
        EXPECT_EQ(main().mdiArea->subWindowList(QMdiArea::StackingOrder).last(), editor);
        EXPECT_EQ(QApplication::focusWidget(), keys);
        EXPECT_FALSE(tableFrame->isMaximized());
        EXPECT_TRUE(main().mnuWin[windowItem]->isChecked());
        EXPECT_FALSE(main().mnuWin[0]->isChecked());
    }
}
