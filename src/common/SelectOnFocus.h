#pragma once

#include <QLineEdit>
#include <QObject>

#include <functional>
#include <initializer_list>
#include <ranges>

class QDialog;

// Number boxes select their whole text when they are entered from the keyboard or by the program,
// while a click places the caret: the rule's flag is cleared while a mouse button is down in a box
// and set again when it comes up, and a box entered selects its text only while the flag is set.
// The flag is the rule's own, or a window's public variable that others set too. Entering is the
// box's GotFocus as the platform gives it: a box back from a menu, a title bar or a message keeps
// its selection; one back from another window was left, and is entered again.
class SelectOnFocus : public QObject {
    bool m_ownFlag = false;

  public:
    explicit SelectOnFocus(QObject* parent) : QObject(parent), armed(m_ownFlag) {}
    SelectOnFocus(QObject* parent, bool& flag) : QObject(parent), armed(flag) {}
    // A box whose GotFocus is this selection followed by `gotFocus`, if any, and whose LostFocus,
    // if any, is `lostFocus`.
    void watch(QLineEdit* box, std::function<void()> lostFocus = {}, std::function<void()> gotFocus = {});
    void watch(std::initializer_list<QLineEdit*> boxes);
    template <typename Boxes>
    requires std::ranges::range<const Boxes&>
    void watch(const Boxes& boxes) {
        for (QLineEdit* box : boxes)
            watch(box);
    }
    // Esc in the dialog does nothing (it has no cancel button).
    void ignoreEscape(QDialog* dialog);
    bool& armed;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QDialog* m_dialog = nullptr;
};
