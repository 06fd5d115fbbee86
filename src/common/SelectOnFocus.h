#pragma once

#include <QObject>

#include <initializer_list>

class QDialog;
class QLineEdit;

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
