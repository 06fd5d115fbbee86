#pragma once

namespace platform {

// The control with the keys always shows it, however it got them (at a window's opening, by the
// program, by a click), not only after a key moved them; a push button with the keys wears a
// dotted frame of its own inside it, beside the default button's frame, so the two never look
// alike. Installed once for the application, message boxes and input boxes included; the main
// window does it.
void showKeyMarks();

} // namespace platform
