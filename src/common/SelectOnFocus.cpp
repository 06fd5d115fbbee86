#include "common/SelectOnFocus.h"

#include "platform/Focus.h"

#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>

#include <utility>

void SelectOnFocus::watch(std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* box : boxes)
        box->installEventFilter(this);
}

void SelectOnFocus::ignoreEscape(QDialog* dialog) {
    m_dialog = dialog;
    dialog->installEventFilter(this);
}

bool SelectOnFocus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_dialog) {
        // A key a box did not take comes to the dialog, whose own Esc would be a Cancel.
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        armed = false;
        break;
    case QEvent::MouseButtonRelease:
        armed = true;
        break;
    case QEvent::FocusIn: {
        // Back from a menu or another window, the box was never left: it keeps its selection.
        const auto& focus = *static_cast<QFocusEvent*>(event);
        const bool back = std::exchange(m_lent, nullptr) == box && !platform::focusMoved(focus);
        // The focus comes before the button press that clears the flag: a click is known by its
        // reason, and places the caret.
        if (armed && !back && focus.reason() != Qt::MouseFocusReason) box->selectAll();
        break;
    }
    case QEvent::FocusOut:
        m_lent = platform::focusMoved(*static_cast<QFocusEvent*>(event)) ? nullptr : box;
        break;
    default:
        break;
    }
    return false;
}
