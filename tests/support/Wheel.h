#pragma once

#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

// The mouse wheel turned over the middle of a widget, as a desktop sends it: to the widget's window,
// which gives it to the widget under the pointer; what that widget leaves goes on to its parents.
// `angleDelta` is in eighths of a degree: (0, -120) one notch down, (-120, 0) one to the right.
inline void wheelOver(QWidget& widget, QPoint angleDelta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* window = widget.window();
    const QPointF at = widget.mapTo(window, QPointF(widget.width() / 2.0, widget.height() / 2.0));
    QWheelEvent event(at, window->mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    // Delivered as the window system's own (sendEvent would mark it the program's, and Qt takes a
    // wheel event the program sends to be meant for that widget alone), as QTest delivers keys.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(window->windowHandle(), &event);
}
