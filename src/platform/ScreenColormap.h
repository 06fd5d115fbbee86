#pragma once

namespace platform {

// Under X11, Qt gives every window a colormap of its own, even on the screen's own visual. Screen
// dumps that read the screen one colormap at a time (xwd and the tools built like it) read such a
// window through the first of the program's windows, and a window standing over another of ours,
// as the splash over the main window, comes out black. Windows on the screen's visual take the
// screen's default colormap instead: the same colours, one colormap for the whole screen.
// Installed once for the application; on other window systems it does nothing.
void shareScreenColormap();

} // namespace platform
