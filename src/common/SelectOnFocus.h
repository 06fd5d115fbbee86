#pragma once

#include <QLineEdit>
#include <QObject>

#include <initializer_list>

class QDialog;

// Number boxes select their whole text when they get the focus from the keyboard or the program,
// while a click places the caret: the rule's flag is cleared while a mouse button is down in a box
// and set again when it comes up, and a box that gets the focus selects its text only while the
// flag is set. The flag is the filter's own, or a window's public variable that others set too.
class SelectOnFocus : public QObject {
    bool m_ownFlag = false;

  public:
    explicit SelectOnFocus(QObject* parent) : QObject(parent), armed(m_ownFlag) {}
    SelectOnFocus(QObject* parent, bool& flag) : QObject(parent), armed(flag) {}
    void watch(std::initializer_list<QLineEdit*> boxes);
    template <typename Boxes> void watch(const Boxes& boxes) {
        for (QLineEdit* box : boxes)
            box->installEventFilter(this);
    }
    // Esc in the dialog does nothing (it has no cancel button).
    void ignoreEscape(QDialog* dialog);
    bool& armed;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QDialog* m_dialog = nullptr;
    // The box whose focus a menu or another window has borrowed.
    const QLineEdit* m_lent = nullptr;
};
