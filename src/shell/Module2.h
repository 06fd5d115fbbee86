#pragma once

#include <QSize>

class QWidget;

// Size limits of the main window and the child and tool windows: each kind of window has its own
// smallest size, and every one can grow to four times the screen. A window gets its limits when it
// is hooked (the start-up hooks the main, fractal and design windows once it has placed them; the
// tool windows hook themselves when they are loaded).
namespace Module2 {

// The smallest size of a window, in pixels, by the kind of window it is (or its frame holds).
QSize minimumTrackSize(const QWidget* window);
// Applies the window's limits; call again when something that decides them changes (the colour-
// stealing window's sidebar).
void Hook(QWidget* window);
// Takes the limits away again.
void Unhook(QWidget* window);

} // namespace Module2
