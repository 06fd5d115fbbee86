#pragma once

class QMdiArea;

namespace platform {

// A click of the pointer is one gesture: its press, the moves while a button is down, its release,
// and the second press and release that make it a double click. One application filter decides,
// as the window system hands each press to a window, whether the gesture reaches the program; a
// gesture refused reaches nothing, all of it, and the next gesture is decided afresh however the
// refused one's release was delivered (to a message shown meanwhile, say, or to none). The filter also keeps
// every click from the child windows the user cannot go to.

// The press being delivered gave the focus away, and a value refused as it left took the keys back:
// that press, the rest of its click and a double click it begins reach nothing.
void refusePressInDelivery();

// Asks the filter before the application filters installed so far: the focus rule puts it before
// itself, so that no part of a refused gesture reaches the rule either.
void clicksDecidedFirst();

// A child window of `area` that the user cannot go to takes no click, on its title bar, its border
// or its body, as Ctrl+F6 and the Window menu pass it by: the active window stays active and in
// front. Installed once by the main window; it lasts as long as the area.
void unreachableWindowsTakeNoClick(QMdiArea* area);

} // namespace platform
