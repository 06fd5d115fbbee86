#pragma once

#include <initializer_list>
#include <iterator>

// Last in the including file: Xlib's macros would shadow Qt's names.
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

// The X server's own keyboard: keys it types travel to the program as a person's do.
class XKeyboard {
  public:
    XKeyboard() : m_display(XOpenDisplay(nullptr)) {}
    ~XKeyboard() {
        if (m_display) XCloseDisplay(m_display);
    }
    XKeyboard(const XKeyboard&) = delete;
    XKeyboard& operator=(const XKeyboard&) = delete;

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
