#include "platform/ListBox.h"

#include <QFocusEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace platform {

void ListBox::focusInEvent(QFocusEvent* event) {
    // The list chooses nothing for a click's focus: the click's press chooses its own entry.
    QFocusEvent entered(QEvent::FocusIn, Qt::MouseFocusReason);
    QListWidget::focusInEvent(&entered);
    event->setAccepted(entered.isAccepted());
}

void ListBox::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (!hasFocus() || currentRow() >= 0 || count() == 0) return;
    QPainter painter(viewport());
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = visualItemRect(item(0));
    frame.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

} // namespace platform
