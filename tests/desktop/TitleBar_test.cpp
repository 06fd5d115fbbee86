// A press on a child window's title bar, made by the X server's own pointer: the window lends the
// keys to its frame for the press and has them back as they were, selection and all.
#include "designers/line_tree/frmPythagorean.h"
#include "function_table/frmfunctions.h"
#include "support/FrameButtons.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <string>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

// Counts the clicks a widget is given.
class Clicks : public QObject {
  public:
    explicit Clicks(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) ++count;
        return false;
    }
};

class TitleBarTest : public DesktopFixture {
  protected:
    // The X server's pointer clicks a point of a widget. The window manager may hold a click
    // before passing it on, while keys typed after it go straight to the program: the click is
    // waited for.
    void clickAt(QWidget& widget, QPoint at) {
        const Clicks clicks(widget);
        const QPoint global = widget.mapToGlobal(at);
        keys.click(global.x(), global.y());
        ASSERT_TRUE(QTest::qWaitFor([&clicks] { return clicks.count > 0; }, 5000)) << "the click arrived";
    }

    // A click on the frame's title, away from its buttons.
    void clickTitleBar(QMdiSubWindow& frame) {
        clickAt(frame, titleButton(frame, QStyle::SC_TitleBarLabel).center());
    }
};

struct SelectedBox {
    const char* name;
    platform::Form& (*window)();
    QLineEdit* (*box)();
    const char* typed;    // over the whole text
    const char* selected; // by Shift+Left, from the end
    KeySym key;           // typed once the title bar was pressed
    const char* result;
};

void PrintTo(const SelectedBox& c, std::ostream* os) {
    *os << c.name;
}

const SelectedBox SelectedBoxes[] = {
    {"TableCell", []() -> platform::Form& { return frmfunctions::get(); },
     []() -> QLineEdit* { return frmfunctions::get().txtE[0]; }, "0.123", "23", XK_9, "0.19"},
    {"PythagoreanAngle",
     []() -> platform::Form& {
         MDIForm1::instance().mnuDesignExample[8]->trigger();
         return frmPythagorean::get();
     },
     []() -> QLineEdit* { return frmPythagorean::get().txtTheta; }, "12.5", "2.5", XK_0, "10"},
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

    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*frame));
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText().toStdString(), c.selected);
    EXPECT_TRUE(type({c.key}, [&] { return box->text() != typed; }));
    EXPECT_EQ(box->text().toStdString(), c.result);
    EXPECT_EQ(main().mdiArea->activeSubWindow(), frame);
}

INSTANTIATE_TEST_SUITE_P(Boxes, TitleBarKeepsTheSelection, ::testing::ValuesIn(SelectedBoxes),
                         [](const ::testing::TestParamInfo<SelectedBox>& info) {
                             return std::string(info.param.name);
                         });
