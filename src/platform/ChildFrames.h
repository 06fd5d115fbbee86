#pragma once

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace platform {

// The child window of an MDI area that holds `widget` (the widget itself when it is one); null when
// it lies in none.
QMdiSubWindow* childWindowOf(QWidget* widget);

// A child window the user can go to: shown, and not disabled by the program (its frame or its form).
bool reachable(const QMdiSubWindow& frame);

// A child window of `area` that the user cannot go to takes no click, on its title bar, its border
// or its body, as Ctrl+F6 and the Window menu pass it by: the active window stays active and in
// front. Installed once by the main window; it lasts as long as the area.
void unreachableWindowsTakeNoClick(QMdiArea* area);

// A child window's frame keeps no key of its own but Ctrl+F4, which answerMdiKeys answers: the
// other keys of its system menu (Ctrl+W closes the window on this desktop) belong to the menus of
// the main window.
void leaveKeysToTheMenus(QMdiSubWindow& frame);

// The active child window's frame offers to maximize it (its title bar's button, a double click on
// its title, its system menu) only while the Window menu's `maximize` is enabled, which each
// window sets as it becomes active. A frame that is maximized keeps the way back. Installed once
// by the main window; it lasts as long as the area.
void offerWhatTheWindowMenuOffers(QMdiArea* area, QAction* maximize);

} // namespace platform
