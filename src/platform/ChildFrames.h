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

// The area's maximize, one rule for every way a window is activated (a click, the Window menu,
// Ctrl+F6, the program showing it). Once the user maximizes a child window (its title bar's button, a
// double click on its title, its system menu), the area stays maximized until the user restores a
// window: each window then activated whose frame offers maximize (`offersMaximize`) is maximized in
// front of the one maximized before; a window whose frame offers none is shown at its own size in front
// of the maximized one. The window left is deactivated as with nothing maximized, so its controls are
// left the same way whatever the area's state. A window closed while maximized hides at its own size,
// and the area brings no hidden window back. Installed once by the main window; it lasts as long as the area.
void maximizeAsTheAreaDoes(QMdiArea* area, std::function<bool(const QMdiSubWindow&)> offersMaximize);

// The program brings a maximized `frame` back to its own size, the area staying maximized: a window
// closed, which nothing the area does later may show again; a window that takes its size from what it
// shows.
void backToOwnSize(QMdiSubWindow& frame);

// `form` shown in front at its own size, whatever the area's state: a window that takes its size from
// what it shows. Left maximized, it comes back to its own size; the area stays maximized.
void showAtOwnSize(Form& form);

// The area maximizes no window it activates from now on, until the user maximizes one again.
void stopMaximizingTheArea(QMdiArea* area);

// A child window shown, and in front: the main window it lives in comes forward and takes the
// activation from whichever window of the program had it. For a window the program opens to show a
// result, from a window of its own (the movie creator) as from the main window.
void showInFront(Form& form);

// Every child window's frame of `area` is painted from what it is now: its title bar with the buttons
// it has, its shape of its present size, whatever paints while it is resized. Installed once by the
// main window; it lasts as long as the area.
void paintChildFramesAsTheyAre(QMdiArea* area);

} // namespace platform
