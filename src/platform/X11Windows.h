#pragma once

#include <cstdlib>
#include <memory>

class QWidget;
struct xcb_connection_t;

namespace platform {

// The program's connection to its X server; null under other window systems.
xcb_connection_t* x11Connection();
// A reply of the X server, freed with its holder.
struct FreeXcbReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using XcbReply = std::unique_ptr<T, FreeXcbReply>;

// Under X11, Qt gives every window a colormap of its own, even on the screen's own visual. Screen
// dumps that read the screen one colormap at a time (xwd and the tools built like it) read such a
// window through the first of the program's windows, and a window standing over another of ours,
// as the splash over the main window, comes out black. Windows on the screen's visual take the
// screen's default colormap instead: the same colours, one colormap for the whole screen.
// Installed once for the application; on other window systems it does nothing.
void shareScreenColormap();

// Under X11 the server repeats a held key as a release and a press stamped with the same time. Qt
// marks the pair as repeated only when the press has already arrived as the release is read; a
// release read alone is held back until the next key event, or a moment: when that is a press of the
// same key at the same time, both are a repeat's, and the press goes on marked as one. Told by the
// events alone, never by whether the key is down when the release is read (a second tap read late by
// a busy program holds it down). A release held back goes to the control that had the keys when it
// was let go, whatever took them meanwhile; a press sent on as a repeat's meets the shortcuts once,
// as the window system delivered it. Installed once for the application; elsewhere it does nothing.
void pairKeyRepeats();

// Under X11, lays out and sizes a window that is about to be shown as showing it will, draws it,
// and makes the drawing the background of its native window (made here), so that the window
// system shows its picture the moment it maps it, before the program is asked to paint. False,
// and nothing done, under other window systems or a screen of another pixel layout.
bool setWindowPicture(QWidget& window);
// The window's background is nothing again: later exposures show what the window paints.
void clearWindowPicture(QWidget& window);

} // namespace platform
