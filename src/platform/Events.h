#pragma once

class QWidget;

namespace platform {

// Lets the event loop run from inside a long drawing. Drawing loops call it every 100 steps;
// it only really processes events when about 10 ms have passed since the last pass, so
// yielding often costs nothing measurable while Stop is still answered within a frame.
void DoEvents();

// Processes pending events now, whatever the time since the last pass. Not while a mouse press
// is on its way from its window to its widget: the click's own release waits until it has landed.
void DoEventsNow();

// Starts following mouse presses for DoEvents; the first window does it.
void watchMousePresses();

// Shows a window and paints it at once, before the caller goes on with work that keeps the event
// loop waiting: a window shown and then left to the event loop stays an empty box meanwhile.
void showPainted(QWidget& window);

// Between the steps of such work: the window system's requests to paint (a window coming on
// screen, uncovered or moved) are answered now; user input waits for the event loop.
void servePaints();

} // namespace platform
