#pragma once

#include <functional>

class QAction;
class QMdiArea;
class QMenu;
class QMdiSubWindow;
class QWidget;

namespace platform {

class Form;

// The child window of an MDI area that holds `widget` (the widget itself when it is one); null when
// it lies in none.
QMdiSubWindow* childWindowOf(QWidget* widget);

// A child window the user can go to: shown, and not disabled by the program (its frame or its form).
bool reachable(const QMdiSubWindow& frame);

// A child window's frame keeps no key of its own but Ctrl+F4, which answerMdiKeys answers: the
// other keys of its system menu (Ctrl+W closes the window on this desktop) belong to the menus of
// the main window.
void leaveKeysToTheMenus(QMdiSubWindow& frame);

// Calls `changed` whenever what the Window menu can offer for the active child window may have
// changed: another window became active; the active one was minimized, maximized or restored,
// however (its title bar's buttons, a double click on its title, its system menu, the Window menu);
// `windowMenu` opens. `backFromMinimized` tells a restore from minimized of the window that stayed
// active, which activates nothing anew. Installed once by the main window; it lasts as long as the area.
void followActiveChildWindow(QMdiArea* area, QMenu* windowMenu,
                             std::function<void(bool backFromMinimized)> changed);

// A normal child window's frame offers to maximize it (its title bar's button, a double click on its
// title, its system menu) as `offered` says; a frame maximized or minimized keeps its way back.
void offerFrameMaximize(QMdiSubWindow& frame, bool offered);

// A child window shown, and in front: the main window it lives in comes forward and takes the
// activation from whichever window of the program had it. For a window the program opens to show a
// result, from a window of its own (the movie creator) as from the main window.
void showInFront(Form& form);

// Every child window's frame of `area` is painted from what it is now: its title bar with the buttons
// it has, its shape of its present size, whatever paints while it is resized. Installed once by the
// main window; it lasts as long as the area.
void paintChildFramesAsTheyAre(QMdiArea* area);

} // namespace platform
