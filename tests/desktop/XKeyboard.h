#pragma once

// The X server's own keyboard and pointer (XTest): keys and clicks that travel as a person's do,
// through the window manager to whichever window it made active.

#include <initializer_list>
#include <iterator>

// Last: Xlib's macros would shadow Qt's names.
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

class Keyboard {
  public:
    Keyboard() : m_display(XOpenDisplay(nullptr)) {}
    ~Keyboard() {
        if (m_display) XCloseDisplay(m_display);
    }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    bool open() const { return m_display != nullptr; }
    Display* display() const { return m_display; }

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

    // A key pressed and held, and let go: while it is held the server repeats it, as it does a
    // person's, when its own key repeat is on.
    void press(KeySym k) { fake(k, True); }
    void release(KeySym k) { fake(k, False); }
    bool autoRepeatOn() const {
        XKeyboardState state{};
        XGetKeyboardControl(m_display, &state);
        return state.global_auto_repeat == AutoRepeatModeOn;
    }

    // The pointer moved to a point of the screen and a button (1 left, 2 middle) clicked there.
    void click(int x, int y, unsigned button = 1) {
        XTestFakeMotionEvent(m_display, -1, x, y, 0);
        XTestFakeButtonEvent(m_display, button, True, 0);
        XTestFakeButtonEvent(m_display, button, False, 0);
        XSync(m_display, False);
    }

    // The pointer moved to a point of the screen and a button clicked twice there, at once: a double
    // click.
    void doubleClick(int x, int y, unsigned button = 1) {
        XTestFakeMotionEvent(m_display, -1, x, y, 0);
        for (int i = 0; i < 2; ++i) {
            XTestFakeButtonEvent(m_display, button, True, 0);
            XTestFakeButtonEvent(m_display, button, False, 0);
        }
        XSync(m_display, False);
    }

    // The pointer moved to a point of the screen and a button pressed there, or let go.
    void pressButton(int x, int y, unsigned button = 1) {
        XTestFakeMotionEvent(m_display, -1, x, y, 0);
        XTestFakeButtonEvent(m_display, button, True, 0);
        XSync(m_display, False);
    }
    void releaseButton(unsigned button = 1) {
        XTestFakeButtonEvent(m_display, button, False, 0);
        XSync(m_display, False);
    }

    // A window minimized as its title bar's button does it, through the window manager.
    void iconify(Window window) {
        XIconifyWindow(m_display, window, DefaultScreen(m_display));
        XSync(m_display, False);
    }

    // A window brought back and made active as a task bar does it: asked of the window manager.
    void activate(Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2; // a pager's request
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, DefaultRootWindow(m_display), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XSync(m_display, False);
    }

  private:
    void fake(KeySym k, Bool down) {
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, k), down, 0);
        XSync(m_display, False);
    }

    Display* m_display;
};
