#pragma once

class QObject;

namespace platform {

// Alt and a letter that a caption of the active window underlines ("&" in the caption of a label,
// an option button, a check box or a button) choose that control before any menu bar hears the
// key: an option button is chosen, a check box changes, a button is pressed, each taking the keys
// first; a label gives the keys to the control it names, or else to the next stop after it. A
// letter that no control of the window shows, or that the window's own menu bar shows, goes on to
// the menus. Installed once for the application; the main window does it. Installed after the
// main window's menu key filter, it is asked before it.
void controlAccessKeysFirst(QObject& owner);

} // namespace platform
