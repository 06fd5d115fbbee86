#pragma once

class QPainter;
class QRect;
class QWidget;

namespace platform {

// The control with the keys always shows it, however it got them (at a window's opening, by the
// program, by a click), not only after a key moved them; a push button with the keys wears a
// dotted frame of its own inside it, beside the default button's frame, so the two never look
// alike. Installed once for the application, message boxes and input boxes included; the main
// window does it.
void showKeyMarks();

// The focus frame of a picture with the keys: light and dark dashes, so it shows on any picture.
void drawFocusFrame(QPainter& painter, const QRect& rect);

// `shown` wears the focus frame over whatever it shows while it or `holder` has the keys: for a
// window whose keys rest on a control that its picture covers.
void markKeysOf(QWidget* shown, QWidget* holder);

} // namespace platform
