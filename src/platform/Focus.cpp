#include "platform/Focus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>
#include <unordered_map>
#include <vector>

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

namespace {

bool isMenu(const QWidget* w) {
    return qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w);
}

// One for the application: which controls follow the rule, and which of them are held. It sees
// every focus change first, so a held control is left before the next one hears it got the focus.
class FocusRule : public QObject {
  public:
    static FocusRule& get() {
        static QPointer<FocusRule> rule; // owned by the application object
        if (!rule) {
            rule = new FocusRule;
            rule->setParent(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(rule);
        }
        return *rule;
    }

    void follow(QWidget* control, FocusHandlers handlers) {
        if (m_controls.find(control) == m_controls.end())
            connect(control, &QObject::destroyed, this, [this, control] { m_controls.erase(control); });
        m_controls[control] = std::move(handlers);
    }

    QWidget* typingControl() const {
        QWidget* focus = QApplication::focusWidget();
        if (focus && !isMenu(focus)) return focus;
        // The menu bar has the focus of its own window; a menu has none of its own.
        const QWidget* window = focus && qobject_cast<QMenuBar*>(focus) ? focus->window() : QApplication::activeWindow();
        // A control whose window hid with it is typed into no more.
        for (auto it = m_held.rbegin(); it != m_held.rend(); ++it)
            if (*it && (*it)->window() == window && (*it)->isVisible()) return *it;
        return nullptr;
    }

    Qt::FocusReason reason() const { return m_reason; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::FocusIn && type != QEvent::FocusOut) || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        const auto& focus = *static_cast<QFocusEvent*>(event);
        // Handlers can show messages, which move the focus again: each change keeps its own reason.
        const QScopedValueRollback reason(m_reason, focus.reason());
        keepSelection(type, widget, focus);
        if (type == QEvent::FocusIn) {
            // The window itself holding the focus is no control of it.
            if (!isMenu(widget) && !widget->isWindow()) leaveHeldBesides(widget);
            const auto it = m_controls.find(widget);
            if (it == m_controls.end() || takeHeld(widget)) return false;
            const FocusHandlers handlers = it->second;
            if (handlers.GotFocus) handlers.GotFocus();
            return false;
        }
        const auto it = m_controls.find(widget);
        if (it == m_controls.end()) return false;
        if (!focusMoved(focus)) {
            if (!isHeld(widget)) m_held.emplace_back(widget);
            return false;
        }
        takeHeld(widget);
        const FocusHandlers handlers = it->second;
        if (handlers.LostFocus) handlers.LostFocus();
        return false;
    }

  private:
    // A text box that lends the menu bar its focus forgets its selection; it gets it back with the
    // focus, unless its text changed meanwhile.
    void keepSelection(QEvent::Type type, QWidget* widget, const QFocusEvent& focus) {
        auto* box = qobject_cast<QLineEdit*>(widget);
        if (!box) return;
        if (type == QEvent::FocusOut && focus.reason() == Qt::MenuBarFocusReason && box->hasSelectedText()) {
            const int start = box->selectionStart(), length = int(box->selectedText().size());
            // The caret stays at the end it was at.
            m_lentSelection = {box, box->text(), box->cursorPosition() == start ? start + length : start,
                               box->cursorPosition() == start ? -length : length};
        } else if (type == QEvent::FocusIn && m_lentSelection.box == box) {
            if (!focusMoved(focus) && box->text() == m_lentSelection.text)
                box->setSelection(m_lentSelection.start, m_lentSelection.length);
            m_lentSelection = {};
        }
    }

    bool isHeld(const QWidget* control) const {
        return std::any_of(m_held.begin(), m_held.end(), [control](const auto& h) { return h == control; });
    }

    bool takeHeld(const QWidget* control) {
        const auto it = std::find_if(m_held.begin(), m_held.end(), [control](const auto& h) { return h == control; });
        if (it == m_held.end()) return false;
        m_held.erase(it);
        return true;
    }

    // The focus lands on `now`: the controls of its window that lent their focus were left. One
    // whose child window hid with it is left only once it is shown again: until then it is the
    // control that window gives the focus back to.
    void leaveHeldBesides(const QWidget* now) {
        std::erase_if(m_held, [](const auto& h) { return !h; });
        std::vector<QPointer<QWidget>> left;
        for (const auto& h : m_held)
            if (h != now && h->window() == now->window() && h->isVisible()) left.push_back(h);
        for (const auto& h : left) {
            takeHeld(h);
            const auto it = m_controls.find(h.data());
            if (!h || it == m_controls.end()) continue;
            const FocusHandlers handlers = it->second;
            if (handlers.LostFocus) handlers.LostFocus();
        }
    }

    struct LentSelection {
        QPointer<QLineEdit> box;
        QString text;
        int start = 0;
        int length = 0;
    };
    LentSelection m_lentSelection;
    std::unordered_map<const QWidget*, FocusHandlers> m_controls;
    Qt::FocusReason m_reason = Qt::OtherFocusReason;
    std::vector<QPointer<QWidget>> m_held; // oldest first
};

} // namespace

void followFocus(QWidget* control, FocusHandlers handlers) {
    FocusRule::get().follow(control, std::move(handlers));
}

Qt::FocusReason focusReason() {
    return FocusRule::get().reason();
}

QWidget* typingControl() {
    return FocusRule::get().typingControl();
}

} // namespace platform
