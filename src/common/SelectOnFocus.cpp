#include "common/SelectOnFocus.h"

#include "platform/Focus.h"

#include <QDialog>
#include <QKeyEvent>

#include <utility>

void SelectOnFocus::watch(QLineEdit* box, std::function<void()> lostFocus, std::function<void()> gotFocus) {
    box->installEventFilter(this);
    platform::followFocus(box, {[this, box, gotFocus = std::move(gotFocus)] {
                                    // A click's press comes after its focus, and places the caret.
                                    if (armed) box->selectAll();
                                    if (gotFocus) gotFocus();
                                },
                                std::move(lostFocus)});
}

void SelectOnFocus::watch(std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* box : boxes)
        watch(box);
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
    if (event->type() == QEvent::MouseButtonPress)
        armed = false;
    else if (event->type() == QEvent::MouseButtonRelease)
        armed = true;
    return false;
}
