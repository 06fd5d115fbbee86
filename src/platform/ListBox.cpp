#include "platform/ListBox.h"

#include "platform/KeyMarks.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace platform {

void ListBox::focusInEvent(QFocusEvent* event) {
    // The list chooses nothing for a click's focus: the click's press chooses its own entry.
    QFocusEvent entered(QEvent::FocusIn, Qt::MouseFocusReason);
    QListWidget::focusInEvent(&entered);
    event->setAccepted(entered.isAccepted());
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Qt's list takes its first entry for any move from no entry at all.
    if (currentIndex().isValid() || count() == 0 || (action != MoveEnd && action != MovePageDown))
        return QListWidget::moveCursor(action, modifiers);
    QItemSelectionModel& choice = *selectionModel();
    const QSignalBlocker quiet(&choice);
    choice.setCurrentIndex(model()->index(0, 0, rootIndex()), QItemSelectionModel::NoUpdate);
    const QModelIndex target = QListWidget::moveCursor(action, modifiers);
    choice.setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    // The frame drawn on the first entry goes with the move, though the quiet steps above
    // repainted nothing.
    viewport()->update();
    return target;
}

void ListBox::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (!hasFocus() || count() == 0) return;
    QPainter painter(viewport());
    if (currentRow() >= 0) {
        // The style's frame is drawn in the colour of the chosen entry, on which it would not show.
        drawFocusFrame(painter, visualItemRect(currentItem()));
        return;
    }
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = visualItemRect(item(0));
    frame.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

} // namespace platform
