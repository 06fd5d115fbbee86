// Another program in between: a click into a window of another process takes the activation from
// the program, and a click on the main window's title bar gives it back. The user never left the
// box being typed into, and the keys typed afterwards land there.
#include "design_ops/frmScaleCG.h"
#include "design_window/frmDesign.h"
#include "designers/line_tree/frmKoch.h"
#include "function_table/frmfunctions.h"
#include "support/ChaosGameMoves.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <string>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

#include <X11/Xutil.h>

namespace {

constexpr const char* OtherProgramVariable = "QUILLORY_TEST_OTHER_PROGRAM";

// The other program: one plain X window of its own, which says its id once it is on the screen and
// then waits to be ended.
int otherProgramMain() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    constexpr int Width = 240, Height = 150;
    const int x = DisplayWidth(display, screen) - Width - 20,
              y = DisplayHeight(display, screen) - Height - 20;
    const Window window = XCreateSimpleWindow(display, root, x, y, Width, Height, 1,
                                              BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "Other program");
    XSizeHints size{};
    size.flags = USPosition | USSize;
    size.x = x;
    size.y = y;
    size.width = Width;
    size.height = Height;
    XSetWMNormalHints(display, window, &size);
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(display, window, &hints);
    XSelectInput(display, window, StructureNotifyMask | KeyPressMask | ButtonPressMask);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            std::printf("%lu\n", static_cast<unsigned long>(window));
            std::fflush(stdout);
        }
    }
}

// Started again with the variable set, the test program is the other program, before anything of
// its own starts.
[[maybe_unused]] const bool isOtherProgram = [] {
    if (!std::getenv(OtherProgramVariable)) return false;
    std::_Exit(otherProgramMain());
}();

class OtherProgramTest : public DesktopFixture {
  protected:
    void beforeTheProgram() override { startOtherProgram(); }

    void TearDown() override {
        DesktopFixture::TearDown();
        if (other.state() != QProcess::NotRunning) {
            other.kill();
            other.waitForFinished(5000);
        }
    }

    void startOtherProgram() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(OtherProgramVariable), QStringLiteral("1"));
        other.setProcessEnvironment(environment);
        other.start(QCoreApplication::applicationFilePath(), {});
        ASSERT_TRUE(other.waitForStarted(10000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return other.canReadLine(); }, 10000))
            << "the other window shows";
        otherWindow = static_cast<Window>(std::stoul(other.readLine().trimmed().toStdString()));
    }

    // A click into the other program's window: the program loses the activation.
    void away() {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(keys.display(), otherWindow, DefaultRootWindow(keys.display()), 120, 75, &x, &y,
                              &child);
        keys.click(x, y);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }, 5000))
            << "the other program has the activation";
        QTest::qWait(100);
    }

    // A click on the main window's title bar: the program has the activation again.
    void back() {
        const QRect frame = main().frameGeometry(), inside = main().geometry();
        ASSERT_GT(inside.top(), frame.top()) << "the window manager frames the window";
        keys.click(frame.center().x(), (frame.top() + inside.top()) / 2);
        ASSERT_TRUE(QTest::qWaitFor([this] { return main().isActiveWindow(); }, 5000))
            << "the program is back";
        QTest::qWait(100);
    }

    void awayAndBack() {
        away();
        if (HasFatalFailure()) return;
        back();
    }

    QProcess other;
    Window otherWindow = 0;
};

struct MovesBox {
    const char* name;
    QLineEdit* (*box)(frmScaleCG&);
    const char* typed; // over the whole text
    const char* held;  // the text once a 5 is typed after coming back
    float (*value)();  // the move's value, once Enter took the text
    float taken;
};

void PrintTo(const MovesBox& c, std::ostream* os) {
    *os << c.name;
}

const MovesBox MovesBoxes[] = {
    {"Factor", [](frmScaleCG& e) { return e.txtS; }, "0.2", "0.25", [] { return g().CurrentIfs.Ratio[0]; },
     0.25f},
    {"Angle", [](frmScaleCG& e) { return e.txtRotate; }, "7", "75", [] { return g().CurrentIfs.Angle[0]; },
     75.0f},
};

class MovesEditorBox : public OtherProgramTest, public ::testing::WithParamInterface<MovesBox> {};

} // namespace

TEST_P(MovesEditorBox, KeepsWhatWasTypedAndTheKeys) {
    frmScaleCG& editor = movesEditorOfANewChaosGame(main());
    QLineEdit* box = GetParam().box(editor);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.frame()->isVisible() && box->isEnabled(); }, 5000));
    box->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }, 5000));
    box->selectAll();
    const QString typed = QString::fromLatin1(GetParam().typed);
    for (QChar c : typed)
        keys.type({c == QLatin1Char('.') ? KeySym(XK_period) : KeySym(XK_0 + c.digitValue())});
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->text() == typed; }, 5000)) << box->text().toStdString();

    awayAndBack();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_TRUE(type({XK_5}, [&] { return box->text() == QLatin1String(GetParam().held); }))
        << box->text().toStdString();
    EXPECT_TRUE(type({XK_Return}, [&] { return GetParam().value() == GetParam().taken; }));
}

INSTANTIATE_TEST_SUITE_P(Boxes, MovesEditorBox, ::testing::ValuesIn(MovesBoxes),
                         [](const ::testing::TestParamInfo<MovesBox>& info) {
                             return std::string(info.param.name);
                         });

// Koch's edge length keeps its caret: the digit typed after coming back goes on after the others.
TEST_F(OtherProgramTest, KochsEdgeLengthKeepsItsCaret) {
    main().mnuDesignExample[4]->trigger();
    QApplication::processEvents();
    QLineEdit* edge = frmKoch::get().txtC;
    ASSERT_EQ(edge->text(), "1/3");
    edge->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([edge] { return edge->hasFocus(); }, 5000));
    keys.type({XK_End});
    ASSERT_TRUE(type({XK_5}, [edge] { return edge->text() == QLatin1String("1/35"); }))
        << edge->text().toStdString();

    awayAndBack();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(type({XK_6}, [edge] { return edge->text() == QLatin1String("1/356"); }))
        << edge->text().toStdString();
}

// The menu bar's keyboard mode, taken by a lone Alt or by F10, ends when the program loses the
// activation; back, the keys go on into the count box, whose typed value was held meanwhile.
TEST_F(OtherProgramTest, TheMenuBarsKeyboardEndsWithTheActivation) {
    for (const KeySym menuKey : {XK_Alt_L, XK_F10}) {
        SCOPED_TRACE(menuKey == XK_Alt_L ? "a lone Alt" : "F10");
        QLineEdit* count = table().txtMaps;
        count->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([count] { return count->hasFocus(); }, 5000));
        count->selectAll();
        ASSERT_TRUE(type({XK_2}, [count] { return count->text() == QLatin1String("2"); }))
            << count->text().toStdString();
        ASSERT_TRUE(type({menuKey}, [this] { return QApplication::focusWidget() == main().menuBar(); }));

        awayAndBack();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(QApplication::focusWidget(), count);
        EXPECT_TRUE(type({XK_5}, [count] { return count->text() == QLatin1String("25"); }))
            << count->text().toStdString();
        EXPECT_EQ(g().CurrentIfs.MapCount, 3) << "the typed count is still held";
    }
}
