#pragma once

#include <QListWidget>

namespace platform {

// The forms' list box. Entered without a chosen entry (by Tab, a label's access key or the
// program), it chooses none: only a click or a key that moves the choice chooses one. Qt's list
// would make its first entry the current one as the keys arrive, which its window hears as a choice.
// Meanwhile the keys show on the first entry as a focus frame around it, and the keys that move
// the choice move it from there: End to the last entry, Page Down a page down.
class ListBox : public QListWidget {
    Q_OBJECT
  public:
    using QListWidget::QListWidget;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
