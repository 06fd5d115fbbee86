#pragma once

#include <QListWidget>

namespace platform {

// The forms' list box. Entered without a chosen entry (by Tab, a label's access key or the
// program), it chooses none: only a click or a key that moves the choice chooses one. Qt's list
// would make its first entry the current one as the keys arrive, which its window hears as a choice.
// Meanwhile the keys show on the first entry as a focus frame around it.
class ListBox : public QListWidget {
    Q_OBJECT
  public:
    using QListWidget::QListWidget;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
