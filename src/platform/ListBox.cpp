#include "platform/ListBox.h"

#include <QFocusEvent>

namespace platform {

void ListBox::focusInEvent(QFocusEvent* event) {
    // The list chooses nothing for a click's focus: the click's press chooses its own entry.
    QFocusEvent entered(QEvent::FocusIn, Qt::MouseFocusReason);
    QListWidget::focusInEvent(&entered);
    event->setAccepted(entered.isAccepted());
}

} // namespace platform
