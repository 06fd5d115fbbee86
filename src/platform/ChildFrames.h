#pragma once

class QMdiSubWindow;

namespace platform {

// A child window's frame keeps no key of its own but Ctrl+F4, which answerMdiKeys answers: the
// other keys of its system menu (Ctrl+W closes the window on this desktop) belong to the menus of
// the main window.
void leaveKeysToTheMenus(QMdiSubWindow& frame);

} // namespace platform
