#pragma once

class QMenuBar;
class QObject;

namespace platform {

// The title that has the keys while the menu bar holds the keyboard without an open menu (after a
// lone Alt or F10, or Esc out of an open menu) is drawn highlighted, as the title of an open menu
// is, so that a user sees where the keys went. The style of this platform draws a title only while
// its menu is open. Lasts as long as the bar.
void showKeyboardTitle(QMenuBar* bar);

// In an open menu a letter goes to the items on offer that underline it: the only one runs (or
// opens its menu), several are lit in turn. An item disabled or hidden is passed over, as the
// arrows pass it over, so a letter never lights an item that shows nothing lit, and one such item
// no longer keeps the letter of another from running it. Installed once for the application; the
// main window does it, and it lives as long as `owner`.
void menuLettersSkipWhatIsNotOffered(QObject& owner);

} // namespace platform
