// A designer closed and opened again from Design > Examples has the keys in the control that had
// them when it hid: the one its Close, Cancel or close box gave them to, or, where those name none,
// the one the user left them in. Keys and clicks go through the windows, as a desktop sends them.
#include "designers/DesignerFixture.h"
#include "designers/DesignerRegistry.h"
#include "designers/DesignerWindow.h"
#include "designers/lattice/frmComplex.h"
#include "designers/lattice/frmModSier.h"
#include "designers/lattice/frmSymmetric.h"
#include "designers/lattice/frmTiling.h"
#include "designers/line_tree/frmBinaryTree.h"
#include "designers/line_tree/frmKoch.h"
#include "designers/line_tree/frmPythagorean.h"
#include "fractal_window/frmFractal.h"
#include "platform/PictureBox.h"
#include "support/AreaStates.h"
#include "support/FrameButtons.h"
#include "support/Menus.h"
#include "support/WindowKeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <ostream>
#include <sstream>
#include <tuple>

namespace {

enum class Closing { CloseButton, CancelButton, CloseBox, CtrlF4 };

struct ReopenCase {
    const char* name;
    int example; // the item of Design > Examples
    Closing closing;
    // The control with the focus before the window is closed (for the buttons: the button).
    std::function<QWidget*()> from;
    // The control that has the keys when the window is back.
    std::function<QLineEdit*()> box;
};

void PrintTo(const ReopenCase& c, std::ostream* os) {
    *os << c.name;
}

// The test platform can leave a closed menu or a dialog active; a desktop gives the main window back.
void activateMain(MDIForm1& m) {
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&m] { return QApplication::activeWindow() == &m; }));
}

class ReopenTest : public DesignerFixture {
  protected:
    // Design > Examples > item `example`, chosen with the mouse.
    void chooseExample(int example) {
        chooseByMouse(main().menuBar(), main().mnuDesignExample[static_cast<std::size_t>(example)]);
        activateMain(main());
    }

    // Koch's example with 0.3 typed over its edge length; the preview as it was before.
    QImage typeEdgeLength() {
        chooseExample(4);
        frmKoch& koch = frmKoch::get();
        const QImage before = koch.picCanvas->Image();
        focusOn(koch.txtC);
        koch.txtC->selectAll();
        typeThroughWindow(main(), QStringLiteral("0.3"));
        return before;
    }
};

class ReopenedDesigner : public ReopenTest, public ::testing::WithParamInterface<ReopenCase> {
  protected:
    void chooseExample() { ReopenTest::chooseExample(GetParam().example); }

    DesignerWindow& window() { return *designers::exampleWindow(GetParam().example, false); }

    void close() {
        QWidget* from = GetParam().from();
        switch (GetParam().closing) {
        case Closing::CloseButton:
        case Closing::CancelButton:
            QTest::mouseClick(from, Qt::LeftButton);
            break;
        case Closing::CloseBox:
            focusOn(from);
            clickTitleButton(*window().frame(), QStyle::SC_TitleBarCloseButton);
            break;
        case Closing::CtrlF4:
            focusOn(from);
            keyThroughWindow(main(), Qt::Key_F4, Qt::ControlModifier);
            break;
        }
        QApplication::processEvents();
    }
};

const ReopenCase ReopenCases[] = {
    {"ComplexClose", 5, Closing::CloseButton, [] { return frmComplex::get().cmdClose; },
     [] { return frmComplex::get().txta; }},
    {"ComplexCloseBox", 5, Closing::CloseBox, [] { return frmComplex::get().txtb; },
     [] { return frmComplex::get().txta; }},
    {"ComplexCtrlF4", 5, Closing::CtrlF4, [] { return frmComplex::get().txtb; },
     [] { return frmComplex::get().txta; }},
    {"KochClose", 4, Closing::CloseButton, [] { return frmKoch::get().cmdClose; },
     [] { return frmKoch::get().txtN; }},
    // Its close box names no control: the keys stay where the user had them.
    {"KochCtrlF4", 4, Closing::CtrlF4, [] { return frmKoch::get().txtC; },
     [] { return frmKoch::get().txtC; }},
    {"BinaryTreeClose", 7, Closing::CloseButton, [] { return frmBinaryTree::get().cmdClose; },
     [] { return frmBinaryTree::get().txtAngle; }},
    {"PythagoreanClose", 8, Closing::CloseButton, [] { return frmPythagorean::get().cmdClose; },
     [] { return frmPythagorean::get().txtTheta; }},
    {"PythagoreanCloseBox", 8, Closing::CloseBox, [] { return frmPythagorean::get().cmdSetup; },
     [] { return frmPythagorean::get().txtTheta; }},
    {"PythagoreanCtrlF4", 8, Closing::CtrlF4, [] { return frmPythagorean::get().cmdSetup; },
     [] { return frmPythagorean::get().txtTheta; }},
    {"TilingCancel", 6, Closing::CancelButton, [] { return frmTiling::get().cmdCancel; },
     [] { return frmTiling::get().txtM[0]; }},
};

} // namespace

TEST_P(ReopenedDesigner, HasTheKeysInTheControlThatHadThemWhenItHid) {
    chooseExample();
    ASSERT_TRUE(window().Visible());
    const IfsRecord before = g().CurrentIfs;
    close();
    ASSERT_FALSE(window().Visible());
    chooseExample();
    ASSERT_TRUE(window().Visible());

    QLineEdit* box = GetParam().box();
    ASSERT_EQ(QApplication::focusWidget(), box);
    const QString shown = box->text();
    typeThroughWindow(main(), QStringLiteral("7"));
    EXPECT_NE(box->text(), shown);
    EXPECT_TRUE(box->text().contains(QLatin1Char('7'))) << box->text().toStdString();
    // Nothing was typed: leaving the box at the close and entering it again changed nothing.
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(g().CurrentIfs.MapCount, before.MapCount);
    EXPECT_EQ(g().CurrentIfs.Name, before.Name);
}

INSTANTIATE_TEST_SUITE_P(Designers, ReopenedDesigner, ::testing::ValuesIn(ReopenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Closed by Ctrl+F4 with an angle it refuses in its box, the window leaves the box: the angle is
// refused once, and the box shows the angle the squares are drawn with. Back, leaving the box again
// finds nothing to refuse.
TEST_F(ReopenTest, AnAngleTypedBeforeCtrlF4IsRefusedOnceByTheClose) {
    chooseExample(8);
    frmPythagorean& tree = frmPythagorean::get();
    const QString inForce = tree.txtTheta->text();
    focusOn(tree.txtTheta);
    tree.txtTheta->selectAll();
    typeThroughWindow(main(), QStringLiteral("200"));
    keyThroughWindow(main(), Qt::Key_F4, Qt::ControlModifier);
    ASSERT_FALSE(tree.Visible());
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "Must have 0 < angle < 90 degrees");
    EXPECT_EQ(tree.txtTheta->text(), inForce);

    chooseExample(8);
    ASSERT_EQ(QApplication::focusWidget(), tree.txtTheta);
    keyThroughWindow(main(), Qt::Key_Tab);
    EXPECT_EQ(answers.messages.size(), 1u);
}

// An edge length typed and left in its box by Ctrl+F4 is drawn by the close, as Enter would draw
// it: back, the preview shows it, and Enter changes nothing.
TEST_F(ReopenTest, AnEdgeLengthTypedBeforeCtrlF4IsDrawnByTheClose) {
    frmKoch& koch = frmKoch::get();
    const auto preview = [&koch] { return koch.picCanvas->Image(); };
    const QImage before = typeEdgeLength();
    keyThroughWindow(main(), Qt::Key_F4, Qt::ControlModifier);
    ASSERT_FALSE(koch.Visible());
    const QImage atTheClose = preview();
    EXPECT_NE(atTheClose, before);

    chooseExample(4);
    ASSERT_EQ(QApplication::focusWidget(), koch.txtC);
    keyThroughWindow(main(), Qt::Key_Return);
    EXPECT_EQ(preview(), atTheClose);
    // What Enter draws for that length.
    koch.txtC->selectAll();
    typeThroughWindow(main(), QStringLiteral("0.30"));
    keyThroughWindow(main(), Qt::Key_Return);
    EXPECT_EQ(preview(), atTheClose);
    EXPECT_TRUE(answers.messages.empty());
}

namespace {

// What takes the keys from Koch's edge length for a while and gives them back.
struct KochDetour {
    const char* name;
    std::function<void(MDIForm1&, TestResponder&)> detour;
};

void PrintTo(const KochDetour& c, std::ostream* os) {
    *os << c.name;
}

class LentEdgeLength : public ReopenTest, public ::testing::WithParamInterface<KochDetour> {};

// Window > Fractal, then back to Koch's window, each item chosen as `choose` does.
void toTheFractalAndBack(MDIForm1& m, void (*choose)(QMenuBar*, QAction*)) {
    for (const std::size_t item : {std::size_t(1), std::size_t(16)}) {
        choose(m.menuBar(), m.mnuWin[item]);
        activateMain(m);
    }
}

// Another window, reached from the Window menu or by Ctrl+F6, and back to Koch's window.
const KochDetour KochLeaves[] = {
    {"WindowMenuByMouse", [](MDIForm1& m, TestResponder&) { toTheFractalAndBack(m, chooseByMouse); }},
    {"WindowMenuByKeys", [](MDIForm1& m, TestResponder&) { toTheFractalAndBack(m, chooseByKeys); }},
    {"CtrlF6",
     [](MDIForm1& m, TestResponder&) {
         keyThroughWindow(m, Qt::Key_F6, Qt::ControlModifier);
         ASSERT_NE(m.activeChildFrame(), frmKoch::get().frame());
         chooseByKeys(m.menuBar(), m.mnuWin[16]);
         activateMain(m);
     }},
};

const KochDetour KochLends[] = {
    {"MessageBox",
     [](MDIForm1& m, TestResponder& answers) {
         answers.messagesTakeTheActivation = true;
         answers.messageAnswers.push_back(platform::vbCancel);
         ASSERT_TRUE(m.mnuNames[3]->isEnabled());
         chooseByMouse(m.menuBar(), m.mnuNames[3]);
         activateMain(m);
         ASSERT_EQ(answers.messages.size(), 1u);
         EXPECT_EQ(answers.lastMessage().title, "Delete All?");
         answers.messages.clear();
     }},
    {"Dialog",
     [](MDIForm1& m, TestResponder& answers) {
         chooseByMouse(m.menuBar(), m.mnuWindowAbout);
         activateMain(m);
         EXPECT_EQ(answers.modalCount, 1);
     }},
};

} // namespace

// An edge length typed, then the keys lent to another window, a message or a dialog and given back:
// the box was never left, so it keeps its text and selection, and Enter draws the length typed.
TEST_P(LentEdgeLength, IsDrawnByEnterWhenTheKeysComeBack) {
    frmKoch& koch = frmKoch::get();
    const auto preview = [&koch] { return koch.picCanvas->Image(); };
    const QImage before = typeEdgeLength();
    keyThroughWindow(main(), Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(koch.txtC->selectedText(), "3");

    GetParam().detour(main(), answers);
    ASSERT_EQ(QApplication::focusWidget(), koch.txtC);
    EXPECT_EQ(koch.txtC->text().toStdString(), "0.3");
    EXPECT_EQ(koch.txtC->selectedText().toStdString(), "3");
    keyThroughWindow(main(), Qt::Key_Return);
    const QImage entered = preview();
    EXPECT_TRUE(entered != before) << "Enter drew nothing";
    // What the Draw button draws for that length.
    QTest::mouseClick(koch.cmdFit, Qt::LeftButton);
    EXPECT_TRUE(preview() == entered);
    EXPECT_TRUE(answers.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Lends, LentEdgeLength, ::testing::ValuesIn(KochLends),
                         [](const auto& info) { return std::string(info.param.name); });

class LeftEdgeLength : public ReopenTest, public ::testing::WithParamInterface<KochDetour> {};

// An edge length typed, then another window and back: the box was left and is entered again, so it
// keeps the length typed, selected whole, and Enter draws only a length typed since; Draw and Create
// read the length the box shows.
TEST_P(LeftEdgeLength, StaysInTheBoxForDrawAndCreate) {
    frmKoch& koch = frmKoch::get();
    const auto preview = [&koch] { return koch.picCanvas->Image(); };
    const QImage before = typeEdgeLength();

    GetParam().detour(main(), answers);
    ASSERT_EQ(QApplication::focusWidget(), koch.txtC);
    EXPECT_EQ(koch.txtC->text().toStdString(), "0.3");
    EXPECT_EQ(koch.txtC->selectedText().toStdString(), "0.3");
    keyThroughWindow(main(), Qt::Key_Return);
    EXPECT_TRUE(preview() == before) << "Enter drew a length entered with the box";
    QTest::mouseClick(koch.cmdFit, Qt::LeftButton);
    EXPECT_TRUE(preview() != before) << "Draw drew another length";
    QTest::mouseClick(koch.cmdCreate, Qt::LeftButton);
    EXPECT_EQ(g().CurrentIfs.Name.toStdString(), "Koch Curve (3, 0.30000)");
    EXPECT_TRUE(answers.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Leaves, LeftEdgeLength, ::testing::ValuesIn(KochLeaves),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct ReopenedBox {
    const char* name;
    int example;    // the item of Design > Examples
    int windowItem; // its item of the Window menu
    std::function<QLineEdit*()> box;
};

void PrintTo(const ReopenedBox& c, std::ostream* os) {
    *os << c.name;
}

// The fractal window put in each state of the area before the designer opens.
class BoxLeftForAnotherWindow : public ReopenTest,
                                public ::testing::WithParamInterface<std::tuple<ReopenedBox, AreaState>> {
  protected:
    void SetUp() override {
        ReopenTest::SetUp();
        chooseByMouse(main().menuBar(), main().mnuWin[1]);
        activateMain(main());
        ASSERT_NO_FATAL_FAILURE(putInState(main(), frmFractal::get(), std::get<1>(GetParam())));
    }
    const ReopenedBox& box() const { return std::get<0>(GetParam()); }
};

std::string boxAndState(const ::testing::TestParamInfo<std::tuple<ReopenedBox, AreaState>>& info) {
    std::ostringstream name;
    name << std::get<0>(info.param).name << "_" << std::get<1>(info.param);
    return name.str();
}

const ReopenedBox ReopenedBoxes[] = {
    {"KochEdges", 4, 16, [] { return frmKoch::get().txtN; }},
    {"ComplexBase", 5, 8, [] { return frmComplex::get().txta; }},
    {"TilingMatrix", 6, 6, [] { return frmTiling::get().txtM[0]; }},
    {"BinaryTreeAngle", 7, 9, [] { return frmBinaryTree::get().txtAngle; }},
    {"PythagoreanAngle", 8, 15, [] { return frmPythagorean::get().txtTheta; }},
    {"SymmetricShift", 9, 21, [] { return frmSymmetric::get().txtE; }},
    {"SierpinskiAngle", 3, 12, [] { return frmModSier::get().txtAngle[0]; }},
};

} // namespace

// Another window chosen from the Window menu and this one chosen again: the box was left, so it is
// entered again, its whole text selected, and typing replaces what it holds.
TEST_P(BoxLeftForAnotherWindow, IsEnteredAgainOnTheWayBack) {
    chooseExample(box().example);
    QLineEdit* box = this->box().box();
    // Clicked into, as a user enters it: a box that selects its text on entry does so from now on.
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), box);
    box->selectAll();
    typeThroughWindow(main(), QStringLiteral("12"));
    ASSERT_EQ(box->text().toStdString(), "12");
    chooseByMouse(main().menuBar(), main().mnuWin[1]);
    activateMain(main());
    chooseByMouse(main().menuBar(), main().mnuWin[static_cast<std::size_t>(this->box().windowItem)]);
    activateMain(main());
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText().toStdString(), box->text().toStdString());
    typeThroughWindow(main(), QStringLiteral("3"));
    EXPECT_EQ(box->text().toStdString(), "3");
    EXPECT_TRUE(answers.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Designers, BoxLeftForAnotherWindow,
                         ::testing::Combine(::testing::ValuesIn(ReopenedBoxes),
                                            ::testing::ValuesIn(AreaStates)),
                         boxAndState);

namespace {

class AngleLeftForAnotherWindow : public BoxLeftForAnotherWindow {};

} // namespace

// The tree's angle is taken as the Window menu leaves it, in every state of the area: a good one
// draws the squares and moves the slider; a bad one is refused, with the keys back in the box, and
// does not become the angle the box comes back to.
TEST_P(AngleLeftForAnotherWindow, IsTakenOrRefusedAtTheSwitch) {
    chooseExample(8);
    frmPythagorean& tree = frmPythagorean::get();
    QLineEdit* angle = tree.txtTheta;
    const QString drawn = angle->text();
    const auto leave = [&](const char* typed) {
        QTest::mouseClick(angle, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), angle);
        angle->selectAll();
        typeThroughWindow(main(), QString::fromLatin1(typed));
        chooseByMouse(main().menuBar(), main().mnuWin[1]);
        activateMain(main());
    };
    ASSERT_NO_FATAL_FAILURE(leave("200"));
    ASSERT_SOON(answers.messages.size() == 1u, "the refusal told");
    EXPECT_EQ(answers.lastMessage().prompt.toStdString(), "Must have 0 < angle < 90 degrees");
    EXPECT_SOON(QApplication::focusWidget() == angle, "the keys back in the angle");
    EXPECT_EQ(main().activeChildFrame(), tree.frame());
    // Mended, the angle is taken at the next switch.
    ASSERT_NO_FATAL_FAILURE(leave("30"));
    EXPECT_SOON(main().activeChildFrame() == frmFractal::get().frame(), "the fractal window active");
    EXPECT_EQ(tree.sliTheta->value(), 30);
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_NE(angle->text(), drawn);
}

INSTANTIATE_TEST_SUITE_P(AreaStates, AngleLeftForAnotherWindow,
                         ::testing::Combine(::testing::Values(ReopenedBoxes[4]),
                                            ::testing::ValuesIn(AreaStates)),
                         boxAndState);
