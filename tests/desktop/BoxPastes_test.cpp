// The middle button's paste of X11, clicked by the X server itself (XTest) into the function
// table's boxes: it goes through the box's rules as every other paste does.
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "shell/frmAbout.h"
#include "support/BoxInput.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

// Last: Xlib's macros would shadow Qt's names.
#include <X11/extensions/XTest.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The X server's own pointer.
class Pointer {
  public:
    Pointer() : m_display(XOpenDisplay(nullptr)) {}
    ~Pointer() {
        if (m_display) XCloseDisplay(m_display);
    }
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    bool open() const { return m_display != nullptr; }

    bool windowManagerRuns() const {
        const Atom check = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(m_display, DefaultRootWindow(m_display), check, 0, 1, False,
                                              XA_WINDOW, &type, &format, &count, &after, &data);
        if (data) XFree(data);
        return status == 0 && count == 1;
    }

    // A button pressed and let go at a point of the screen.
    void click(unsigned button, QPoint at) {
        XTestFakeMotionEvent(m_display, -1, at.x(), at.y(), 0);
        XTestFakeButtonEvent(m_display, button, True, 0);
        XTestFakeButtonEvent(m_display, button, False, 0);
        XSync(m_display, False);
    }

  private:
    Display* m_display;
};

class BoxPastesTest : public ProgramFixture {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !pointer.open())
            GTEST_SKIP() << "needs an X server";
        ASSERT_TRUE(QTest::qWaitFor([this] { return pointer.windowManagerRuns(); }, 10000))
            << "no window manager";
        ProgramFixture::SetUp();
        addDataFile("lists/movie.ifs", "default.ifs"); // the triangle: b = 0 in every map
        main().show();
        main().MDIForm_Load();
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return main().isActiveWindow() && !frmAbout::get().isVisible(); }, 10000));
        QTest::qWait(200);
        answers.messages.clear();
    }

    static frmfunctions& table() { return frmfunctions::get(); }

    // The left button puts the caret at a place in the box, as a person's click does.
    void caretAt(QLineEdit* box, int position) {
        pointer.click(1, box->mapToGlobal(characterPoint(*box, position)));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return box->hasFocus() && box->cursorPosition() == position; }, 5000));
    }

    // The middle button at a place in the box, pasting what is selected elsewhere.
    void middleClick(QLineEdit* box, int position, const QString& selected) {
        QGuiApplication::clipboard()->setText(selected, QClipboard::Selection);
        pointer.click(2, box->mapToGlobal(characterPoint(*box, position)));
        QTest::qWait(300);
    }

    Pointer pointer;
};

} // namespace

// "0.5" into the middle of "0.000" would read "0.00.500", which no key could type: refused, and
// leaving the cell changes no number. At the end of the number a digit is taken, after it.
TEST_F(BoxPastesTest, TheMiddleButtonPastesOnlyWhatTheBoxTakes) {
    QLineEdit* cell = table().txtb[1];
    ASSERT_EQ(cell->text(), "0.000");
    ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
    caretAt(cell, 2);
    middleClick(cell, 4, QStringLiteral("0.5"));
    EXPECT_EQ(cell->text(), "0.000");
    EXPECT_EQ(cell->cursorPosition(), 2);

    caretAt(table().txtb[0], 0);
    EXPECT_FLOAT_EQ(g().CurrentIfs.B[1], 0.0f);
    EXPECT_EQ(g().EditCount, 0);

    middleClick(cell, 5, QStringLiteral("1"));
    EXPECT_EQ(cell->text(), "0.0001");
    EXPECT_EQ(cell->cursorPosition(), 6);
}

// A frozen fractal bound refuses the middle button's paste with the message, as it refuses keys.
TEST_F(BoxPastesTest, AFrozenBoundRefusesTheMiddleButton) {
    main().mnuDrawFreezeScale->trigger();
    ASSERT_TRUE(main().mnuDrawFreezeScale->isChecked());
    QLineEdit* xmin = table().txtWin[2];
    const QString before = xmin->text();
    const float bound = g().FractalXMin;
    caretAt(xmin, 1);
    middleClick(xmin, 1, QStringLiteral("5"));
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "Scale is frozen");
    EXPECT_EQ(xmin->text(), before);
    EXPECT_EQ(xmin->cursorPosition(), 1);
    caretAt(table().txtWin[3], 0);
    EXPECT_EQ(g().FractalXMin, bound);
}
