#pragma once

class QMenuBar;

namespace platform {

// The title that has the keys while the menu bar holds the keyboard without an open menu (after a
// lone Alt or F10, or Esc out of an open menu) is drawn highlighted, as the title of an open menu
// is, so that a user sees where the keys went. The style of this platform draws a title only while
// its menu is open. Lasts as long as the bar.
void showKeyboardTitle(QMenuBar* bar);

} // namespace platform
