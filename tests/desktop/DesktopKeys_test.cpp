// Keys typed on a desktop: a real X server with a window manager, which activates the windows, and
// key presses made by the X server itself (XTest), which travel as a person's do.
#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "shell/frmAbout.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <initializer_list>

// Last: Xlib's macros would shadow Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// The X server's own keyboard.
class Keyboard {
  public:
    Keyboard() : m_display(XOpenDisplay(nullptr)) {}
    ~Keyboard() {
        if (m_display) XCloseDisplay(m_display);
    }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    bool open() const { return m_display != nullptr; }

    // Whether a window manager runs: it names its check window on the root window.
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

    // The keys pressed in order and let go in the opposite order, as a chord is typed.
    void type(std::initializer_list<KeySym> chord) {
        for (KeySym k : chord)
            XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, k), True, 0);
        for (auto k = std::rbegin(chord); k != std::rend(chord); ++k)
            XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, *k), False, 0);
        XSync(m_display, False);
    }

  private:
    Display* m_display;
};

class DesktopKeysTest : public ProgramFixture {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !keys.open())
            GTEST_SKIP() << "needs an X server";
        ASSERT_TRUE(QTest::qWaitFor([this] { return keys.windowManagerRuns(); }, 10000)) << "no window manager";
        ProgramFixture::SetUp();
        addDataFile("lists/movie.ifs", "default.ifs"); // the triangle: three maps
        main().show();
        main().MDIForm_Load();
        // Up, with the splash gone, the window manager gives the main window the keys.
        ASSERT_TRUE(QTest::qWaitFor([this] { return main().isActiveWindow() && !frmAbout::get().isVisible(); }, 10000));
        QTest::qWait(200);
    }

    static frmfunctions& table() { return frmfunctions::get(); }
    QMdiSubWindow* active() { return main().mdiArea->activeSubWindow(); }

    // Typed, then given the time to arrive until `until` holds.
    bool type(std::initializer_list<KeySym> chord, const std::function<bool()>& until) {
        keys.type(chord);
        return QTest::qWaitFor(until, 5000);
    }

    Keyboard keys;
};

} // namespace

TEST_F(DesktopKeysTest, TheProgramStartsWithTheKeysInTheCountBox) {
    EXPECT_TRUE(type({XK_5}, [] { return table().txtMaps->text() == QLatin1String("5"); }))
        << table().txtMaps->text().toStdString();
}

// Ctrl+F6 goes to the next window; Window > IFS, chosen with the keyboard, brings the keys back to
// the table's count box, the control that had them last.
TEST_F(DesktopKeysTest, CtrlF6LeavesTheTableAndWindowIfsBringsTheKeysBack) {
    ASSERT_TRUE(type({XK_Control_L, XK_F6}, [this] { return active() && active() != table().frame(); }));
    ASSERT_TRUE(type({XK_Alt_L, XK_w}, [this] { return main().mnuWindow->isVisible(); }));
    ASSERT_TRUE(type({XK_i}, [this] { return active() == table().frame() && !main().mnuWindow->isVisible(); }));
    EXPECT_TRUE(type({XK_5}, [] { return table().txtMaps->text() == QLatin1String("5"); }))
        << table().txtMaps->text().toStdString();
}

// Ctrl+F4 closes the active window as its close box does; F10 gives the menu bar the keyboard, and
// Esc gives it back.
TEST_F(DesktopKeysTest, CtrlF4ClosesTheActiveWindowAndF10ReachesTheMenuBar) {
    ASSERT_EQ(active(), table().frame());
    EXPECT_TRUE(type({XK_Control_L, XK_F4}, [] { return !table().Visible(); }));
    EXPECT_TRUE(frmFractal::get().Visible() && frmDesign::get().Visible());
    QWidget* before = QApplication::focusWidget();
    ASSERT_NE(before, nullptr);
    EXPECT_TRUE(type({XK_F10}, [this] { return QApplication::focusWidget() == main().menuBar(); }));
    EXPECT_TRUE(type({XK_Down}, [this] { return main().mnuFile->isVisible(); }));
    EXPECT_TRUE(type({XK_Escape}, [this] { return !main().mnuFile->isVisible(); }));
    EXPECT_TRUE(type({XK_Escape}, [before] { return QApplication::focusWidget() == before; }));
}
