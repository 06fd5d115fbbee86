#pragma once

#include <functional>

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;

namespace platform {

// The keys an MDI main window answers before any control of it sees them: Ctrl+F4 closes the
// active child window as its close box does, Ctrl+F6 activates the next child window and
// Ctrl+Shift+F6 the previous one, and F10 gives the menu bar the keyboard, as Alt pressed alone
// does. `activeChild` names the active child window, or none. Lives as long as the main window.
void answerMdiKeys(QMainWindow* window, QMdiArea* area, std::function<QMdiSubWindow*()> activeChild);

// F10 alone, for a window of its own with a menu bar.
void answerMenuKey(QMainWindow* window);

// The child window that Ctrl+F6 activates after `active`: the next one shown below it, from the
// top again after the bottom one (minimized windows count as shown). Null when there is none.
QMdiSubWindow* nextChildBelow(const QMdiArea& area, const QMdiSubWindow* active);

} // namespace platform
