// A press on a child window's title bar, made by the X server's own pointer: the window lends the
// keys to its frame for the press and has them back as they were, selection and all, and a menu bar
// that had the keyboard gives it up.
#include "design_window/frmDesign.h"
#include "designers/lattice/frmComplex.h"
#include "designers/lattice/frmSymmetric.h"
#include "designers/line_tree/frmBinaryTree.h"
#include "designers/line_tree/frmPythagorean.h"
#include "function_table/frmfunctions.h"
#include "platform/TextBoxes.h"
#include "support/FrameButtons.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <string>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

using TitleBarTest = DesktopFixture;

struct SelectedBox {
    const char* name;
    platform::Form& (*window)();
    QLineEdit* (*box)();
    const char* typed;    // over the whole text
    const char* selected; // by Shift+Left, from the end
    bool alt;             // a lone Alt gives the menu bar the keyboard first
    KeySym key;           // typed once the title bar was pressed
    const char* result;
};

void PrintTo(const SelectedBox& c, std::ostream* os) {
    *os << c.name;
}

platform::Form& tableWindow() {
    return frmfunctions::get();
}
QLineEdit* firstE() {
    return frmfunctions::get().txtE[0];
}
platform::Form& pythagoreanWindow() {
    MDIForm1::instance().mnuDesignExample[8]->trigger();
    return frmPythagorean::get();
}
QLineEdit* angle() {
    return frmPythagorean::get().txtTheta;
}

template <class Designer, std::size_t Example> platform::Form& designerWindow() {
    MDIForm1::instance().mnuDesignExample[Example]->trigger();
    return Designer::get();
}
QLineEdit* complexA() {
    return frmComplex::get().txta;
}
QLineEdit* treeRatio() {
    return frmBinaryTree::get().txtRatio;
}
QLineEdit* symmetricE() {
    return frmSymmetric::get().txtE;
}

const SelectedBox SelectedBoxes[] = {
    {"TableCell", tableWindow, firstE, "0.123", "23", false, XK_9, "0.19"},
    {"TableCellAfterAlt", tableWindow, firstE, "0.123", "23", true, XK_9, "0.19"},
    {"PythagoreanAngle", pythagoreanWindow, angle, "12.5", "2.5", false, XK_0, "10"},
    {"ComplexBase", designerWindow<frmComplex, 5>, complexA, "0.65", "65", false, XK_9, "0.9"},
    {"TreeRatioAfterAlt", designerWindow<frmBinaryTree, 7>, treeRatio, "0.123", "23", true, XK_9, "0.19"},
    {"SymmetricTranslation", designerWindow<frmSymmetric, 9>, symmetricE, "0.123", "23", false, XK_9, "0.19"},
};

class TitleBarKeepsTheSelection : public TitleBarTest, public ::testing::WithParamInterface<SelectedBox> {};

KeySym keyOf(QChar c) {
    return c == QLatin1Char('.') ? KeySym(XK_period) : KeySym(XK_0 + c.digitValue());
}

} // namespace

TEST_P(TitleBarKeepsTheSelection, AndTheKeyTypesOverIt) {
    const SelectedBox& c = GetParam();
    platform::Form& window = c.window();
    QMdiSubWindow* frame = window.frame();
    QLineEdit* box = c.box();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return main().mdiArea->activeSubWindow() == frame && box->isVisible(); }, 5000));

    // Clicked into as a person does, the whole text then typed over.
    ASSERT_NO_FATAL_FAILURE(clickAt(*box, box->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }, 5000));
    keys.type({XK_End});
    keys.type({XK_Shift_L, XK_Home});
    const QString typed = QString::fromLatin1(c.typed);
    for (QChar ch : typed)
        keys.type({keyOf(ch)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->text() == typed; }, 5000)) << box->text().toStdString();
    const QString selected = QString::fromLatin1(c.selected);
    for (qsizetype i = 0; i < selected.size(); ++i)
        keys.type({XK_Shift_L, XK_Left});
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->selectedText() == selected; }, 5000))
        << box->selectedText().toStdString();

    if (c.alt) {
        ASSERT_TRUE(type({XK_Alt_L}, [this] { return QApplication::focusWidget() == main().menuBar(); }));
    }
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*frame));
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText().toStdString(), c.selected);
    EXPECT_TRUE(type({c.key}, [&] { return box->text() != typed; }));
    EXPECT_EQ(box->text().toStdString(), c.result);
    EXPECT_EQ(main().mdiArea->activeSubWindow(), frame);
    EXPECT_EQ(main().menuBar()->activeAction(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Boxes, TitleBarKeepsTheSelection, ::testing::ValuesIn(SelectedBoxes),
                         [](const ::testing::TestParamInfo<SelectedBox>& info) {
                             return std::string(info.param.name);
                         });

// A picture pasted into the design window floats there, and the window's keys drop it. The title
// bar pressed, after the Design menu was opened by the mouse and closed with Esc or without a menu,
// leaves the keys with the window, round after round.
TEST_F(TitleBarTest, TheDesignWindowHearsItsKeysAfterItsTitleBar) {
    frmDesign& design = frmDesign::get();
    main().mdiArea->setActiveSubWindow(design.frame());
    ASSERT_TRUE(QTest::qWaitFor([&] { return main().mdiArea->activeSubWindow() == design.frame(); }, 5000));
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QGuiApplication::clipboard()->setImage(picture);
    QMenuBar* bar = main().menuBar();
    for (int round = 0; round < 8; ++round) {
        const bool menu = round % 4 != 3;
        const KeySym drop = round % 2 ? XK_BackSpace : XK_Delete;
        SCOPED_TRACE("round " + std::to_string(round) + (menu ? ", the Design menu" : ", no menu"));
        ASSERT_TRUE(type({XK_Control_L, XK_v}, [&] { return design.picPaste->isVisible(); }));
        if (menu) {
            const QPoint at = bar->mapToGlobal(bar->actionGeometry(main().mnuDesign->menuAction()).center());
            keys.click(at.x(), at.y());
            ASSERT_TRUE(QTest::qWaitFor([this] { return main().mnuDesign->isVisible(); }, 5000));
            ASSERT_TRUE(type({XK_Escape}, [this] { return !main().mnuDesign->isVisible(); }));
        }
        ASSERT_NO_FATAL_FAILURE(clickTitleBar(*design.frame(), round % 2 ? 30 : -30));
        EXPECT_TRUE(type({drop}, [&] { return !design.picPaste->isVisible(); }))
            << "the floating picture stays";
        ASSERT_FALSE(design.picPaste->isVisible());
        EXPECT_EQ(main().mdiArea->activeSubWindow(), design.frame());
    }
    EXPECT_TRUE(answers.messages.empty());
}
