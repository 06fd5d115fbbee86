#include "platform/Focus.h"

#include <QFocusEvent>

namespace platform {

bool focusMoved(const QFocusEvent& event) {
    switch (event.reason()) {
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
    case Qt::ActiveWindowFocusReason:
        return false;
    default:
        return true;
    }
}

} // namespace platform
