// A box whose focus a lone Alt lent to the menu bar: clicking another control afterwards leaves
// the box as Tab would, coming back to it is not entering it again, and a command given meanwhile
// takes what the box holds. Keys go through the window, as a desktop sends them.
#include "designers/lattice/frmComplex.h"
#include "designers/lattice/frmModSier.h"
#include "designers/lattice/frmSymmetric.h"
#include "designers/line_tree/frmBinaryTree.h"
#include "designers/line_tree/frmPythagorean.h"
#include "function_table/frmfunctions.h"
#include "output/frmCombinations.h"
#include "platform/Dialogs.h"
#include "platform/TextBoxes.h"
#include "support/MovieCreator.h"
#include "support/StartedProgram.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QSlider>
#include <QTest>
#include <QToolBar>

#include <functional>

namespace {

class BorrowedFocusTest : public StartedProgramFixture {
  protected:
    static frmfunctions& table() { return frmfunctions::get(); }

    // The box is entered with Tab's selection and the text typed over it.
    static void typeInto(QLineEdit* box, const QString& text) {
        typeOver(box, text);
        ASSERT_EQ(box->text(), text);
    }

    static void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        QApplication::processEvents();
    }
};

struct BorrowedBox {
    const char* name;
    const char* typed;
    // Opens the box's window and gives the box; the other control to click in the same window.
    std::function<QLineEdit*()> box;
    std::function<QWidget*()> other;
    // What leaving the box with the typed value does.
    std::function<void(const TestResponder&)> left;
};

void PrintTo(const BorrowedBox& c, std::ostream* os) {
    *os << c.name;
}

void expectMessage(const TestResponder& answers, const char* prompt) {
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, prompt);
}

const BorrowedBox BorrowedBoxes[] = {
    {"Cell", "0.3", [] { return frmfunctions::get().txta[0]; }, [] { return frmfunctions::get().txtb[0]; },
     [](const TestResponder&) {
         EXPECT_FLOAT_EQ(g().CurrentIfs.A[0], 0.3f);
         EXPECT_EQ(frmfunctions::get().Caption(), "IFS [Triangle*]");
         EXPECT_EQ(MDIForm1::instance().mnuUndo->text(), "&Undo Text Entry");
     }},
    {"FractalBound", "-99", [] { return frmfunctions::get().txtWin[3]; },
     [] { return frmfunctions::get().txta[1]; },
     [](const TestResponder& answers) { expectMessage(answers, "Invalid number"); }},
    {"MapCount", "5", [] { return frmfunctions::get().txtMaps; }, [] { return frmfunctions::get().txta[0]; },
     [](const TestResponder&) { EXPECT_EQ(g().CurrentIfs.MapCount, 5); }},
    {"PythagoreanAngle", "200",
     [] {
         MDIForm1::instance().mnuDesignExample[8]->trigger();
         QApplication::processEvents();
         return frmPythagorean::get().txtTheta;
     },
     [] { return frmPythagorean::get().sliTheta; },
     [](const TestResponder& answers) { expectMessage(answers, "Must have 0 < angle < 90 degrees"); }},
    {"MovieTransitions", "6", [] { return movieCreatorAtFrame4().txtSteps; },
     [] { return frmCombinations::get().picCanvas; },
     [](const TestResponder&) { EXPECT_EQ(frmCombinations::get().CurrentFrame, 1); }},
};

class LeavingALentBox : public BorrowedFocusTest, public ::testing::WithParamInterface<BorrowedBox> {
  protected:
    QLineEdit* typedBox() {
        QLineEdit* box = GetParam().box();
        typeInto(box, QString::fromLatin1(GetParam().typed));
        answers.messages.clear();
        altAlone(*box);
        EXPECT_TRUE(qobject_cast<QMenuBar*>(QApplication::focusWidget())) << "the menu bar has the keyboard";
        return box;
    }
};

} // namespace

TEST_P(LeavingALentBox, AClickOnAnotherControlLeavesIt) {
    typedBox();
    click(GetParam().other());
    GetParam().left(answers);
}

// Back in the box, the box was never left: what it was entered with is still what leaving it
// compares with.
TEST_P(LeavingALentBox, AClickBackIntoItFirstStillLeavesItLater) {
    QLineEdit* box = typedBox();
    click(box);
    EXPECT_TRUE(answers.messages.empty());
    click(GetParam().other());
    GetParam().left(answers);
}

INSTANTIATE_TEST_SUITE_P(Boxes, LeavingALentBox, ::testing::ValuesIn(BorrowedBoxes),
                         [](const ::testing::TestParamInfo<BorrowedBox>& info) {
                             return std::string(info.param.name);
                         });

// The toolbar takes no focus: the menu bar still has it, and the value typed is the work the
// question is about.
TEST_F(BorrowedFocusTest, TheToolbarsNewAsksAboutAValueTypedBeforeALoneAlt) {
    ftable::TableBox* cell = table().txta[0];
    typeInto(cell, QStringLiteral("0.3"));
    altAlone(*cell);
    answers.messageAnswers.push_back(platform::vbCancel);
    QTest::mouseClick(main().Toolbar->widgetForAction(main().ToolbarButtons[MDIForm1::tbNew]),
                      Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, "Continue without saving?");
    EXPECT_FLOAT_EQ(g().CurrentIfs.A[0], 0.3f);
    EXPECT_EQ(g().CurrentIfs.Name, "Triangle");
}

// The Sierpinski triangles' angle, its menu visit: typing goes on where it stopped, and Esc still
// brings back the angle the box was entered with.
TEST_F(BorrowedFocusTest, ASierpinskiAngleComesBackFromAMenuAsItWas) {
    main().mnuDesignExample[3]->trigger();
    QApplication::processEvents();
    QLineEdit* angle = frmModSier::get().txtAngle[0];
    ASSERT_EQ(angle->text(), "60.000");
    typeInto(angle, QStringLiteral("12"));
    keyThroughWindow(*angle, Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(main().mnuFile->isVisible());
    keyThroughWindow(*main().mnuFile, Qt::Key_Escape);
    keyThroughWindow(main(), Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), angle);
    typeThroughWindow(*angle, QStringLiteral("3"));
    EXPECT_EQ(angle->text(), "123");
    keyThroughWindow(*angle, Qt::Key_Escape);
    EXPECT_EQ(angle->text(), "60.000");
}

// The selection a box had is still there when a lone Alt and Esc give it back the keys: typing
// replaces it, as it would have before.
TEST_F(BorrowedFocusTest, ALoneAltAndEscLeaveTheSelectionToTypeOver) {
    ftable::TableBox* cell = table().txta[0];
    cell->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(cell->selectedText(), "0.500");
    altAlone(*cell);
    keyThroughWindow(main(), Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), cell);
    typeThroughWindow(main(), QStringLiteral("3"));
    EXPECT_EQ(cell->text(), "3");
}

// Another window, reached by Ctrl+F6, leaves the box: an angle it refuses is refused at the switch,
// once, and the keys go back to it in its own window. (The Window menu's way is tried on a desktop:
// the test platform gives a closed menu the activation a while.)
TEST_F(BorrowedFocusTest, AnotherWindowLeavesABoxAndARefusalBringsTheKeysBack) {
    main().mnuDesignExample[8]->trigger();
    QApplication::processEvents();
    frmPythagorean& tree = frmPythagorean::get();
    QLineEdit* angle = tree.txtTheta;
    typeInto(angle, QStringLiteral("200"));
    answers.messages.clear();
    keyThroughWindow(main(), Qt::Key_F6, Qt::ControlModifier);
    expectMessage(answers, "Must have 0 < angle < 90 degrees");
    EXPECT_EQ(QApplication::focusWidget(), angle);
    EXPECT_EQ(main().activeChildFrame(), tree.frame());
}

namespace {

// A designer's box, part of its text selected by the keys after a click into it.
struct DesignerBox {
    const char* name;
    std::size_t example; // the row of Design > Examples that opens its window
    QLineEdit* (*box)();
    const char* text;
};

void PrintTo(const DesignerBox& c, std::ostream* os) {
    *os << c.name;
}

const DesignerBox DesignerBoxes[] = {
    {"ComplexA", 5, []() -> QLineEdit* { return frmComplex::get().txta; }, "0.65"},
    {"TreeAngle", 7, []() -> QLineEdit* { return frmBinaryTree::get().txtAngle; }, "45"},
    {"TreeRatio", 7, []() -> QLineEdit* { return frmBinaryTree::get().txtRatio; }, "0.59347"},
    {"SymmetricMatrix", 9, []() -> QLineEdit* { return frmSymmetric::get().txtMatrix[1]; }, "0.500"},
    {"SymmetricF", 9, []() -> QLineEdit* { return frmSymmetric::get().txtF; }, "0.000"},
};

class DesignerBoxLent : public BorrowedFocusTest, public ::testing::WithParamInterface<DesignerBox> {
  protected:
    // The box of the opened window, clicked into, its last two characters selected from the end.
    QLineEdit* selected() {
        main().mnuDesignExample[GetParam().example]->trigger();
        QApplication::processEvents();
        QLineEdit* box = GetParam().box();
        EXPECT_EQ(box->text(), GetParam().text);
        click(box);
        EXPECT_EQ(QApplication::focusWidget(), box);
        keyThroughWindow(*box, Qt::Key_End);
        for (int i = 0; i < 2; ++i)
            keyThroughWindow(*box, Qt::Key_Left, Qt::ShiftModifier);
        EXPECT_EQ(box->selectedText(), QString::fromLatin1(GetParam().text).right(2));
        return box;
    }

    // The digit typed once the box has the keys back goes in place of the selection.
    void typesOverTheSelection(QLineEdit* box) {
        ASSERT_EQ(QApplication::focusWidget(), box);
        typeThroughWindow(*box, QStringLiteral("9"));
        QString expected = QString::fromLatin1(GetParam().text);
        expected.chop(2);
        EXPECT_EQ(box->text(), expected + QLatin1Char('9'));
        EXPECT_TRUE(answers.messages.empty());
    }
};

} // namespace

TEST_P(DesignerBoxLent, ToALoneAltKeepsItsSelection) {
    QLineEdit* box = selected();
    altAlone(*box);
    ASSERT_TRUE(qobject_cast<QMenuBar*>(QApplication::focusWidget())) << "the menu bar has the keyboard";
    keyThroughWindow(main(), Qt::Key_Escape);
    typesOverTheSelection(box);
}

INSTANTIATE_TEST_SUITE_P(Designers, DesignerBoxLent, ::testing::ValuesIn(DesignerBoxes),
                         [](const ::testing::TestParamInfo<DesignerBox>& info) {
                             return std::string(info.param.name);
                         });
