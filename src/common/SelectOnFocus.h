#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>

#include <initializer_list>

class QDialog;

// The number dialogs' rule for their text boxes: a box entered from the keyboard or by the program
// shows its whole text selected, a click places the caret. The dialog's activation arms the rule.
class SelectOnFocus : public QObject {
  public:
    explicit SelectOnFocus(QObject* parent) : QObject(parent) {}
    void watch(std::initializer_list<QLineEdit*> boxes);
    // Esc in the dialog does nothing (it has no cancel button).
    void ignoreEscape(QDialog* dialog);
    bool armed = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QDialog* m_dialog = nullptr;
};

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
