#pragma once

namespace platform {

// A click of the pointer is one gesture: its press, the moves while a button is down, its release,
// and the second press and release that make it a double click. One application filter decides,
// as the window system hands each press to a window, whether the gesture reaches the program; a
// gesture refused reaches nothing, all of it, and the next gesture is decided afresh however the
// refused one's release was delivered (to a message shown meanwhile, say, or to none). The filter also keeps
// every click from the child windows the user cannot go to (unreachableWindowsTakeNoClick, in ChildFrames.h).

// The press being delivered gave the focus away, and a value refused as it left took the keys back:
// that press, the rest of its click and a double click it begins reach nothing.
void refusePressInDelivery();

// Asks the filter before the application filters installed so far: the focus rule puts it before
// itself, so that no part of a refused gesture reaches the rule either.
void clicksDecidedFirst();

} // namespace platform
