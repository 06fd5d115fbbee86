#pragma once

class QFocusEvent;

namespace platform {

// Whether a focus change moves the user from one control to another, which the forms see as the
// LostFocus of the one and the GotFocus of the other. A menu, opened by the mouse or reached by the
// keyboard (Alt, an Alt key, F10), and another window taking the activation only borrow the focus:
// it comes back to the same control, which was never left.
bool focusMoved(const QFocusEvent& event);

} // namespace platform
