#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

// Number boxes select their whole text when they get the focus from the keyboard or the program:
// a window's flag is cleared while a mouse button is down in a box and set again when it comes up,
// and a box that gets the focus selects its text only while the flag is set. Call from the
// window's event filter for each of its boxes.
inline void selectOnFocusEvent(QLineEdit& box, const QEvent& event, bool& selectOnFocus) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        selectOnFocus = false;
        break;
    case QEvent::MouseButtonRelease:
        selectOnFocus = true;
        break;
    case QEvent::FocusIn:
        // The focus comes before the button press that clears the flag: a click places the caret.
        if (selectOnFocus && static_cast<const QFocusEvent&>(event).reason() != Qt::MouseFocusReason)
            box.selectAll();
        break;
    default:
        break;
    }
}
