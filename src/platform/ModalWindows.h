#pragma once

namespace platform {

// Under X11, a modal window of the program (a message box, a dialog) stands over the program's
// other windows as a window of their group, not as a transient of the window it was opened from: a
// window manager minimizes a transient window together with the window it belongs to, and the whole
// program would leave the screen. Minimized all the same (a window manager may offer it whatever the
// window asks), the modal window comes back at once: nothing else of the program can be used while
// it is open. Installed once for the application; under other window systems it does nothing.
void keepModalWindowsOnScreen();

} // namespace platform
