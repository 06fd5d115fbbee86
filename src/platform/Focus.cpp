#include "platform/Focus.h"

#include "platform/ChildFrames.h"
#include "platform/Clicks.h"
#include "platform/Keys.h"
#include "platform/System.h"
#include "platform/TabChain.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

namespace {

// A menu, opened by the mouse or reached by the keyboard, only borrows the focus, whichever
// control had it; so does a window taking the activation, when it is one the program lends the
// keys to (see lendsTo).
bool movedByReason(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
    case Qt::ActiveWindowFocusReason:
        return false;
    default:
        return true;
    }
}

bool isMenu(const QWidget* w) {
    return qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w);
}

// What holds the keys for a moment, for a control or a window that lent them.
bool borrows(const QWidget* w) {
    return isMenu(w) || qobject_cast<const QMdiSubWindow*>(w);
}

// The program's own messages and dialogs are modal: the window they come over lends them the keys
// and has them back when they close. Another window of the program that is not one of them is a
// window the user went to, which leaves the control.
bool lendsTo(const QWidget* window) {
    return window && (window->isModal() || QApplication::activeModalWidget() == window ||
                      window->windowType() == Qt::Popup);
}

// The activation goes to `window`, or (null) to another program.
bool activationLends(const QWidget* window) {
    return !window || lendsTo(window);
}

bool takesKeys(const QWidget* control) {
    return control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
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
            // A click refused is kept from this rule too.
            clicksDecidedFirst();
            // The program waits for the user: whatever moves the keys next is the user's doing.
            if (auto* events = QAbstractEventDispatcher::instance())
                connect(events, &QAbstractEventDispatcher::aboutToBlock, rule, [] { rule->userActs(); });
        }
        return *rule;
    }

    void follow(QWidget* control, FocusHandlers handlers) {
        if (m_controls.find(control) == m_controls.end())
            connect(control, &QObject::destroyed, this, [this, control] { m_controls.erase(control); });
        m_controls[control] = std::move(handlers);
    }

    bool hasKeys(const QWidget* control) const {
        return control && (QApplication::focusWidget() == control || isHeld(control) || resting() == control);
    }

    QWidget* withKeys(const QWidget* window) const {
        const auto inside = [window](const QWidget* w) {
            return w && w != window && window->isAncestorOf(w);
        };
        QWidget* focus = QApplication::focusWidget();
        if (inside(focus) && !isMenu(focus)) return focus;
        for (auto it = m_held.rbegin(); it != m_held.rend(); ++it)
            if (inside(*it)) return *it;
        QWidget* rest = resting();
        return inside(rest) ? rest : nullptr;
    }

    QWidget* leaveForHiding(QWidget* window) {
        QWidget* focus = QApplication::focusWidget();
        const bool focused = focus && focus != window && window->isAncestorOf(focus) && !isMenu(focus);
        QWidget* lender = nullptr;
        if (!focused)
            for (const auto& h : m_held)
                if (h && window->isAncestorOf(h)) lender = h;
        QWidget* control = focused ? focus : lender;
        if (!control) return nullptr;
        {
            const QScopedValueRollback hiding(m_hiding, true);
            if (focused) {
                // Through the focus, so that the control and its filters see it leave.
                window->setFocus(Qt::OtherFocusReason);
            } else {
                leaveWithoutFocus(control);
            }
        }
        // A refusal that took the keys back gets no second hearing: the window is going.
        focus = QApplication::focusWidget();
        if (focus && focus != window && window->isAncestorOf(focus)) moveQuietly(window);
        std::erase_if(m_held, [window](const auto& h) { return !h || window->isAncestorOf(h); });
        if (m_kept && window->isAncestorOf(m_kept)) m_kept = nullptr;
        if (window->isWindow()) m_keptByWindow[window] = control;
        return control;
    }

    bool hiding() const { return m_hiding; }

    QWidget* resting() const {
        return m_parked.container && QApplication::focusWidget() == m_parked.rest ? m_parked.control
                                                                                  : nullptr;
    }

    void moveQuietly(QWidget* to) {
        const QScopedValueRollback quiet(m_quiet, true);
        if (to)
            to->setFocus(Qt::ActiveWindowFocusReason);
        else if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
    }

    Qt::FocusReason reason() const { return m_reason; }

    bool backFromAnotherProgram(const QWidget* window) const {
        return m_away.returning && window && m_away.window == window;
    }

    void leaveHeldIn(const QWidget* window) {
        std::vector<QPointer<QWidget>> left;
        for (const auto& h : m_held)
            if (h && window->isAncestorOf(h)) left.push_back(h);
        for (const auto& h : left)
            if (h) leaveWithoutFocus(h);
    }

    QWidget* enteredByClick(const QWidget* window) const {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus == m_clicked && window->isAncestorOf(focus) ? focus : nullptr;
    }

    // The keys go back to a control whose LostFocus refused its value, as that LostFocus's own
    // SetFocus did: now, whatever loop runs, in its window, which comes to the front. The control the
    // focus was moving to is never entered. Until the user acts again, the program's own moves of
    // the focus (the command that left the control going on, the window it meant to activate) leave
    // the keys where they are: the value is the user's to mend.
    void giveBack(QWidget* control) {
        m_kept = control;
        // Its LostFocus has run: it lends the keys to nothing now (the refusal's message had them),
        // so the keys reaching it enter it, however late the window system hands them over.
        takeHeld(control);
        // Left by a press of the mouse, which gave the focus away before the widget pressed hears of
        // it: the rest of that click reaches nothing, as when the refusal shows a message.
        if (m_reason == Qt::MouseFocusReason) refusePressInDelivery();
        keepKeysFor(control, true);
    }

    // The user acts, or the program waits for the user to act: the keys a refusal gave back go
    // wherever the user takes them, and nothing gives them back any more.
    void userActs() {
        m_kept = nullptr;
        m_pending = {};
    }

    // The MDI area has activated `activated`. A window activated from outside the kept control's while
    // the user has not acted is no move of the user's either: the kept control's window is activated
    // again.
    void switched(const QMdiSubWindow* activated) {
        Pending pending = std::exchange(m_pending, {});
        if (!pending.control && m_kept && activated && !activated->isAncestorOf(m_kept))
            pending = {m_kept, false};
        if (!pending.control || pending.control != m_kept) return;
        const QScopedValueRollback quiet(m_quiet, !pending.enter);
        keepKeysIn(pending.control);
    }

    void settleFrame(QMdiSubWindow* frame) {
        QPointer<QWidget> keys = QApplication::focusWidget();
        if (!keys || keys == frame || !frame->isAncestorOf(keys)) return;
        const QScopedValueRollback quiet(m_quiet, true);
        // The frame's own focus makes it give the keys to the control it kept, which uses that up.
        // Taken from a box, as a window's deactivation takes them, they leave it its selection;
        // taken back from the kept one, as any other move does, they leave it none to show.
        frame->setFocus(Qt::ActiveWindowFocusReason);
        if (keys && QApplication::focusWidget() != keys) keys->setFocus(Qt::OtherFocusReason);
    }

    void windowGoing(QWidget* window) { m_going = window; }

    // Whether the user's last act was a key rather than the mouse.
    bool byKeys() const { return m_byKeys; }

    bool follows(const QWidget* control) const { return m_controls.find(control) != m_controls.end(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (event->spontaneous()) {
            if (type == QEvent::KeyPress || type == QEvent::KeyRelease)
                m_byKeys = true;
            else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                     type == QEvent::MouseButtonDblClick)
                m_byKeys = false;
        }
        if (m_kept && beginsUserAction(*watched, *event)) userActs();
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (type == QEvent::WindowStateChange)
            resizingFrame(widget, *static_cast<QWindowStateChangeEvent*>(event));
        if ((type == QEvent::Hide || type == QEvent::Show) && !event->spontaneous()) {
            if (type == QEvent::Hide)
                hidden(widget);
            else
                shown(widget);
            return false;
        }
        if (type == QEvent::ZOrderChange && m_kept) keepInFront(widget);
        if (type == QEvent::Shortcut) keysBeforeMenuKey(widget);
        if ((type == QEvent::WindowActivate || type == QEvent::WindowDeactivate) && widget->isWindow()) {
            followActivation(type == QEvent::WindowActivate, widget);
            return false;
        }
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::MouseButtonPress)
            m_tabKey = type == QEvent::KeyPress && movesFocus(*static_cast<QKeyEvent*>(event));
        // A key's shortcut override comes first, before the key is sent where the focus is.
        if (m_parked.container && (type == QEvent::ShortcutOverride || type == QEvent::KeyPress ||
                                   type == QEvent::MouseButtonPress))
            handOnParkedKeys(type != QEvent::MouseButtonPress);
        // Seen after the press gave the focus away, before the frame acts on it.
        if (type == QEvent::MouseButtonPress && event->spontaneous())
            if (auto* frame = qobject_cast<QMdiSubWindow*>(widget)) keysBackFromFrame(frame);
        if (type != QEvent::FocusIn && type != QEvent::FocusOut) return false;
        // The control the focus was moving to when a refusal took it back never had it.
        if (type == QEvent::FocusOut && widget == m_notEntered) return true;
        if (type == QEvent::FocusIn && QApplication::focusWidget() == widget) m_in = widget;
        // The menu bar takes the keys from whatever has them, however they came there: that control
        // is the one to have them back.
        if (type == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason && !isMenu(widget))
            m_lender = widget;
        // Nor did one that a message shown meanwhile took the focus from before it arrived.
        if (type == QEvent::FocusOut && widget != m_in) return false;
        const auto& focus = *static_cast<QFocusEvent*>(event);
        m_moved = movedByReason(focus.reason());
        if (m_quiet) return false;
        if (type == QEvent::FocusIn && std::exchange(m_tabKey, false) && m_lastOut &&
            qobject_cast<QRadioButton*>(widget)) {
            // Moved by the toolkit rather than the Tab chain, Tab landed inside an option group: it
            // goes on to where the chain would have taken it, as one move.
            QWidget* stop = nextTabStop(m_lastOut, focus.reason() != Qt::BacktabFocusReason);
            if (stop && stop != widget) {
                stop->setFocus(focus.reason());
                return true;
            }
        }
        if (type == QEvent::FocusOut)
            m_lastOut = widget;
        else
            m_clicked = focus.reason() == Qt::MouseFocusReason ? widget : nullptr;
        // Handlers can show messages, which move the focus again: each change keeps its own reason,
        // and its verdict.
        const QScopedValueRollback reason(m_reason, focus.reason());
        const bool moved = type == QEvent::FocusIn || !lends(widget, focus);
        m_moved = moved;
        auto* bar = qobject_cast<QMenuBar*>(widget);
        const bool barLeft = bar && type == QEvent::FocusOut && focus.reason() == Qt::ActiveWindowFocusReason;
        if (!anotherProgramsTurn(type == QEvent::FocusIn, widget, focus) && !barLeft) {
            const bool focused = QApplication::focusWidget() == widget;
            if (type == QEvent::FocusIn)
                focusIn(widget);
            else
                focusOut(widget);
            m_moved = moved;
            // Moved on while it was being entered (a control left refused its value), the widget
            // never had the focus; given it back while it was being left, it never lost it.
            return focused != (QApplication::focusWidget() == widget);
        }
        // The control alone hears of it; the windows' own handlers never do.
        if (type == QEvent::FocusIn)
            takeHeld(widget);
        else
            hold(widget);
        static_cast<QObject*>(widget)->event(event);
        if (barLeft) handBackKeyboard(bar);
        return true;
    }

  private:
    void focusIn(QWidget* widget) {
        // The keys back in the control they were parked away from while its child window was hidden
        // to be maximized or restored: it had them all along, and is not entered.
        if (m_parked.container && widget == m_parked.control) {
            m_parked = {};
            return;
        }
        const bool frame = qobject_cast<QMdiSubWindow*>(widget);
        // The window itself holding the focus is no control of it, nor is a child window's frame.
        const bool focused = QApplication::focusWidget() == widget;
        if (!isMenu(widget) && !widget->isWindow() && !frame) leaveHeldBesides(widget);
        // A control left there refused its value and took the keys back: this one was not entered.
        if (focused && QApplication::focusWidget() != widget) return;
        const auto it = m_controls.find(widget);
        if (it == m_controls.end() || takeHeld(widget) || going(widget)) return;
        m_entered = widget;
        const FocusHandlers handlers = it->second;
        if (handlers.GotFocus) handlers.GotFocus();
    }

    void focusOut(QWidget* widget) {
        const auto it = m_controls.find(widget);
        if (it == m_controls.end()) return;
        if (!m_moved) {
            hold(widget);
            return;
        }
        if (widget == m_kept && !m_hiding) {
            // Not the user's move: the keys stay for the value to be mended, and nothing was left.
            keepKeysFor(widget, false);
            return;
        }
        takeHeld(widget);
        lostFocus(widget);
    }

    // Gives `control` the keys back, entering it or quietly. Left because its child window is being
    // deactivated, it has them as the area names the window it activates, before the switch returns
    // (switched): activated again from inside that switch, its window would end up active below the
    // other, or both half active. The area deactivates a child window only to activate another.
    void keepKeysFor(QWidget* control, bool enter) {
        if (switching(childWindowOf(control))) {
            m_pending = {control, enter};
            return;
        }
        const QScopedValueRollback quiet(m_quiet, !enter);
        keepKeysIn(control);
    }

    // Another child window raised while the kept control's is the active one: the area finishing the
    // switch that the refusal took back. The active window stays in front.
    void keepInFront(const QWidget* raised) {
        QMdiSubWindow* kept = childWindowOf(m_kept);
        if (!kept || raised == kept || !qobject_cast<const QMdiSubWindow*>(raised)) return;
        if (kept->mdiArea() && kept->mdiArea()->activeSubWindow() == kept &&
            raised->parentWidget() == kept->parentWidget())
            kept->raise();
    }

    // Whether the area holding `frame` is switching from it to another child window: the other is
    // being activated, or it is being deactivated.
    static bool switching(const QMdiSubWindow* frame) {
        const QMdiArea* area = frame ? frame->mdiArea() : nullptr;
        if (!area) return false;
        const auto active = [](const QMdiSubWindow* w) {
            return w->windowState().testFlag(Qt::WindowActive);
        };
        if (!active(frame)) return true;
        const QList<QMdiSubWindow*> windows = area->subWindowList();
        return std::any_of(windows.begin(), windows.end(),
                           [&](const QMdiSubWindow* w) { return w != frame && active(w); });
    }

    // Gives `control` the keys, from wherever the focus was moving, with its window active and in
    // front.
    void keepKeysIn(QWidget* control) {
        const bool enter = !m_quiet;
        m_entered = nullptr;
        QWidget* moving = QApplication::focusWidget();
        const QScopedValueRollback<QPointer<QWidget>> notEntered(m_notEntered,
                                                                 moving != control ? moving : nullptr);
        if (!control->isVisible() || !control->isEnabled()) return;
        if (QMdiSubWindow* frame = childWindowOf(control)) {
            QMdiArea* area = frame->mdiArea();
            if (area && area->activeSubWindow() != frame) area->setActiveSubWindow(frame);
            frame->raise();
        }
        QWidget* window = control->window();
        if (!window->isActiveWindow()) {
            window->raise();
            window->activateWindow();
        }
        if (QApplication::focusWidget() != control) control->setFocus(Qt::OtherFocusReason);
        // It has the keys, and no focus change entered it: it had them all along, a command having
        // taken its value without leaving it. It is entered as the keys' arrival would enter it.
        // (Keys that the window system hands over later arrive as a focus change of their own.)
        if (enter && m_entered != control && QApplication::focusWidget() == control) {
            const QScopedValueRollback reason(m_reason, Qt::OtherFocusReason);
            focusIn(control);
        }
    }

    // An event that begins an action of the user's: a key (its shortcut override comes first), or a
    // press of the mouse as the window system hands it to a window, before it moves the focus; a
    // click that reached a widget directly ends with its release.
    static bool beginsUserAction(const QObject& watched, const QEvent& event) {
        const QEvent::Type type = event.type();
        if (type == QEvent::ShortcutOverride) return true;
        if (!event.spontaneous()) return false;
        if (!watched.isWidgetType()) return type == QEvent::KeyPress || type == QEvent::MouseButtonPress;
        return type == QEvent::KeyPress || type == QEvent::MouseButtonRelease;
    }

    // Whether the focus leaves a control or a window on loan. A press on a title bar gives the
    // frame the focus, which it hands straight back: the window's control lends it, as to a menu.
    // Another window of the program is no loan: the control is left, and entered again when its
    // window is activated again.
    static bool lends(const QWidget* widget, const QFocusEvent& focus) {
        const Qt::FocusReason reason = focus.reason();
        const bool byReason = reason == Qt::ActiveWindowFocusReason
                                  ? activationLends(QApplication::activeWindow())
                                  : !movedByReason(reason);
        if (borrows(widget)) return byReason;
        auto* frame = qobject_cast<QMdiSubWindow*>(QApplication::focusWidget());
        return byReason || (frame && frame->isAncestorOf(widget));
    }

    // A frame pressed on its title bar or border hands the focus back only to a control that takes
    // it: a window whose keys rest on itself (a form given the focus, a control hidden or disabled
    // meanwhile) would leave them with the frame, which hears no key. They go back to the window.
    void keysBackFromFrame(QMdiSubWindow* frame) {
        QWidget* window = frame->widget();
        if (QApplication::focusWidget() != frame || !window || !window->isVisible() || !window->isEnabled())
            return;
        QWidget* keys = window->focusWidget();
        if (!keys || !window->isAncestorOf(keys) || !keys->isVisible() || !keys->isEnabled()) keys = window;
        keys->setFocus(Qt::OtherFocusReason);
    }

    // A control whose window is being destroyed hears nothing any more: the forms it would call
    // are going with it.
    bool going(const QObject* control) const {
        for (const QObject* o = control; o && m_going; o = o->parent())
            if (o == m_going) return true;
        return false;
    }

    void lostFocus(QWidget* control) {
        const auto it = m_controls.find(control);
        if (it == m_controls.end() || going(control)) return;
        const FocusHandlers handlers = it->second;
        if (handlers.LostFocus) handlers.LostFocus();
    }

    // Leaves a control that lent the keys, or whose container hid with them: the focus is not
    // there to move, so its LostFocus runs as for a move by the program.
    void leaveWithoutFocus(QWidget* control) {
        takeHeld(control);
        const QScopedValueRollback reason(m_reason, Qt::OtherFocusReason);
        lostFocus(control);
    }

    // A child window maximized or restored by its frame is hidden and shown again as it takes its new
    // size, which would hand the keys on to the next control: they rest outside it meanwhile, and
    // the control that had them keeps them, neither left nor entered.
    void resizingFrame(QWidget* widget, const QWindowStateChangeEvent& change) {
        auto* frame = qobject_cast<QMdiSubWindow*>(widget);
        if (!frame || change.isOverride() || !frame->isVisible()) return;
        const Qt::WindowStates before = change.oldState(), now = frame->windowState();
        if ((before | now) & Qt::WindowMinimized) return;
        if ((before & Qt::WindowMaximized) == (now & Qt::WindowMaximized)) return;
        if (frame->isAncestorOf(QApplication::focusWidget())) m_resizing = frame;
    }

    // Windows are left before they hide (leaveForHiding); other widgets hidden with the keys in
    // them are containers of the program's.
    void hidden(QWidget* widget) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus == widget || widget->isWindow() || !widget->isAncestorOf(focus) || isMenu(focus))
            return;
        // Hidden with its window, a container is no business of the program's; nor is a child
        // window hidden, unless only for the while it takes to be maximized or restored.
        if (!widget->isHidden() || (qobject_cast<QMdiSubWindow*>(widget) && widget != m_resizing)) return;
        QWidget* rest = widget->parentWidget();
        while (rest && !rest->isWindow() && !rest->isVisible())
            rest = rest->parentWidget();
        if (!rest) return;
        m_parked = {widget, focus, rest};
        moveQuietly(rest);
    }

    void shown(QWidget* widget) {
        if (widget == m_resizing) m_resizing.clear();
        if (m_parked.container && widget == m_parked.container) {
            if (QApplication::focusWidget() == m_parked.rest && takesKeys(m_parked.control))
                moveQuietly(std::exchange(m_parked, {}).control);
            else
                handOnParkedKeys(true);
            return;
        }
        // A top-level window left as it hid has its control back.
        if (!widget->isWindow()) return;
        const auto kept = m_keptByWindow.find(widget);
        if (kept == m_keptByWindow.end()) return;
        QPointer<QWidget> control = kept->second;
        m_keptByWindow.erase(kept);
        // Given before the window is activated, the activation enters it.
        if (takesKeys(control)) control->setFocus(Qt::OtherFocusReason);
    }

    // The container stayed hidden until the user acts again, or came back without a place for the
    // keys: its control was left, as a hide leaves it, and a key goes on to the next control.
    void handOnParkedKeys(bool key) {
        const Parked parked = std::exchange(m_parked, {});
        if (!parked.container || QApplication::focusWidget() != parked.rest) return;
        if (parked.container->isVisible() && takesKeys(parked.control)) {
            moveQuietly(parked.control);
            return;
        }
        if (parked.control) leaveWithoutFocus(parked.control);
        if (!key || !parked.rest || QApplication::focusWidget() != parked.rest) return;
        QWidget* next = nextTabStop(parked.rest, true);
        if (next && next != parked.rest) next->setFocus(Qt::TabFocusReason);
    }

    // The program loses the activation when a window of it is left with none of them active: another
    // program has it. It gets it back when that window is activated again.
    void followActivation(bool active, QWidget* window) {
        if (!active) {
            if (!QApplication::activeWindow() && !window->isHidden())
                m_away = {window, window->focusWidget(), false};
            return;
        }
        if (!m_away.window || window != m_away.window) {
            m_away = {};
            return;
        }
        m_away.returning = true;
        // Over once the window has its activation and its focus back.
        QMetaObject::invokeMethod(
            this, [this] { m_away = {}; }, Qt::QueuedConnection);
    }

    // Whether the focus goes with the program's activation to another program, or comes back with it.
    bool anotherProgramsTurn(bool in, const QWidget* widget, const QFocusEvent& focus) {
        if (focus.reason() != Qt::ActiveWindowFocusReason || !m_away.focus || widget != m_away.focus)
            return false;
        if (!in) return !m_away.returning;
        m_away.focus = nullptr;
        return m_away.returning;
    }

    // A menu bar gives the keyboard back to the control it had it from when its window is active; when
    // the window loses the activation, the focus is no longer the bar's to give, and the window would
    // come back with the keys in the bar. The control gets the window's focus back instead, quietly,
    // as the window is not active.
    void handBackKeyboard(QMenuBar* bar) {
        QWidget* lender = std::exchange(m_lender, nullptr);
        QWidget* window = bar->window();
        if (!lender || lender->window() != window || window->focusWidget() != bar) return;
        if (!lender->isVisible() || !lender->isEnabled()) return;
        lender->setFocus(Qt::MenuBarFocusReason);
        if (m_away.focus == bar) m_away.focus = lender;
    }

    // A menu's key (Alt and its letter) while a menu bar has the keyboard: the bar opening the menu
    // keeps whatever has the focus to hand the keyboard back to on leaving, which would be the bar
    // itself, and the keys would stay there with no menu open. The control the keyboard was taken
    // from has it back first, quietly, so that it is the one kept.
    void keysBeforeMenuKey(QWidget* widget) {
        auto* bar = qobject_cast<QMenuBar*>(widget);
        auto* barWithKeys = qobject_cast<QMenuBar*>(QApplication::focusWidget());
        if (!bar || !barWithKeys || !m_lender || isMenu(m_lender)) return;
        QWidget* lender = m_lender;
        // A control of a child window other than the active one lent the keys some menus before:
        // given them, its window would come forward unasked. The active window's own control has
        // them instead.
        if (const QMdiSubWindow* own = childWindowOf(lender)) {
            const QMdiSubWindow* active = own->mdiArea() ? own->mdiArea()->activeSubWindow() : nullptr;
            if (active && active != own)
                lender = active->widget() ? active->widget()->focusWidget() : nullptr;
        }
        if (!lender || isMenu(lender) || lender->window() != barWithKeys->window() || !takesKeys(lender))
            return;
        moveQuietly(lender);
    }

    void hold(QWidget* control) {
        if (m_controls.find(control) != m_controls.end() && !isHeld(control)) m_held.emplace_back(control);
    }

    bool isHeld(const QWidget* control) const {
        return std::any_of(m_held.begin(), m_held.end(), [control](const auto& h) { return h == control; });
    }

    bool takeHeld(const QWidget* control) {
        const auto it =
            std::find_if(m_held.begin(), m_held.end(), [control](const auto& h) { return h == control; });
        if (it == m_held.end()) return false;
        m_held.erase(it);
        return true;
    }

    // The focus lands on `now`: the controls that lent their focus were left, unless `now` is in a
    // message or dialog they lent it to.
    void leaveHeldBesides(const QWidget* now) {
        std::erase_if(m_held, [](const auto& h) { return !h; });
        std::vector<QPointer<QWidget>> left;
        const QWidget* window = now->window();
        for (const auto& h : m_held)
            if (h != now && (h->window() == window || !lendsTo(window))) left.push_back(h);
        for (const auto& h : left) {
            takeHeld(h);
            if (h) lostFocus(h);
        }
    }

    // The window that was active when another program took the activation, and its focus.
    struct Away {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
        bool returning = false;
    };
    // A control whose container the program hid, and where its keys rest meanwhile.
    struct Parked {
        QPointer<QWidget> container;
        QPointer<QWidget> control;
        QPointer<QWidget> rest;
    };
    bool m_moved = true;         // whether the focus event being delivered moves the user to another control
    QPointer<QWidget> m_in;      // the widget the focus last went to
    QPointer<QWidget> m_lastOut; // the widget that last lost the focus
    QPointer<QWidget> m_clicked; // the widget the last focus change entered by a click
    QPointer<QWidget> m_kept;    // a refusal gave it the keys back, and the user has not acted since
    QPointer<QWidget> m_notEntered; // the focus was moving to it as the keys were given back
    QPointer<QWidget> m_entered;    // the control last entered
    // A control to have the keys back once the area has switched windows, and whether it is entered.
    struct Pending {
        QPointer<QWidget> control;
        bool enter = false;
    };
    Pending m_pending;
    QPointer<QWidget> m_going;    // a window being destroyed
    QPointer<QWidget> m_resizing; // a child window hidden and shown again to be maximized or restored
    bool m_tabKey = false;        // Tab or Shift+Tab is moving the focus
    Away m_away;
    Parked m_parked;
    std::unordered_map<const QWidget*, QPointer<QWidget>> m_keptByWindow; // top-level windows hidden
    bool m_hiding = false;
    bool m_quiet = false;
    bool m_byKeys = false;
    QPointer<QWidget> m_lender; // the control a menu bar took the keyboard from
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

QWidget* controlWithKeys(const QWidget* window) {
    return window ? FocusRule::get().withKeys(window) : nullptr;
}

QWidget* leaveForHiding(QWidget* window) {
    return FocusRule::get().leaveForHiding(window);
}

bool hasKeys(const QWidget* control) {
    return FocusRule::get().hasKeys(control);
}

QWidget* restingControl() {
    return FocusRule::get().resting();
}

bool windowHiding() {
    return FocusRule::get().hiding();
}

bool takeKeysBack(QWidget* control) {
    if (windowHiding()) return false;
    FocusRule::get().giveBack(control);
    return true;
}

void moveFocusQuietly(QWidget* to) {
    FocusRule::get().moveQuietly(to);
}

namespace {

// The MDI area watches the application's activation: it deactivates its active child window when
// the program loses the activation and activates it again when the program gets it back, which
// runs the child's Activate and moves its focus. It hears nothing of it here; every other event
// it watches for the application still reaches it.
class AreaWithoutProgramActivation : public QObject {
  public:
    explicit AreaWithoutProgramActivation(QMdiArea* area) : QObject(area), m_area(area) {
        QCoreApplication::instance()->removeEventFilter(area);
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::ApplicationActivate || type == QEvent::ApplicationDeactivate) return false;
        // Minimized and restored, the main window hides and shows its children as the window
        // system says: the area would deactivate its child window, and every child window's form
        // shown again would activate its frame in turn, moving the focus through them. For the program
        // that is another program's turn, and changes nothing.
        if ((type == QEvent::Hide || type == QEvent::Show) && event->spontaneous() && inArea(watched))
            return true;
        return static_cast<QObject*>(m_area)->eventFilter(watched, event);
    }

  private:
    // The area, a child window's frame, or the form inside it (whose showing activates the frame).
    bool inArea(const QObject* watched) const {
        if (watched == m_area) return true;
        const auto* frame = qobject_cast<const QMdiSubWindow*>(watched);
        if (!frame && watched->isWidgetType()) frame = frameHolding(static_cast<const QWidget*>(watched));
        return frame && frame->mdiArea() == m_area;
    }

    QMdiArea* m_area; // the owner
};

} // namespace

void ignoreOtherPrograms(QMdiArea* area) {
    FocusRule& rule = FocusRule::get();
    // Deactivating the window left, the area tells of no window active: the switch goes on.
    QObject::connect(area, &QMdiArea::subWindowActivated, &rule, [&rule](QMdiSubWindow* activated) {
        if (activated) rule.switched(activated);
    });
    new AreaWithoutProgramActivation(area);
}

bool backFromAnotherProgram(const QWidget* window) {
    return FocusRule::get().backFromAnotherProgram(window);
}

void leaveHeldIn(const QWidget* window) {
    FocusRule::get().leaveHeldIn(window);
}

QWidget* enteredByClick(const QWidget* window) {
    return window ? FocusRule::get().enteredByClick(window) : nullptr;
}

void settleFrameFocus(QMdiSubWindow* frame) {
    if (frame) FocusRule::get().settleFrame(frame);
}

void windowGoing(QWidget* window) {
    FocusRule::get().windowGoing(window);
}

void focusAfterClick(QWidget* to) {
    if (!to) return;
    // The keys made the change when they were the user's last act and rest on a control of that
    // window that makes a choice (a check box, an option button, a drop-down, a list, a scroll bar);
    // a handler the program calls itself (at loading) moves them.
    QWidget* keys = QApplication::focusWidget();
    auto* box = qobject_cast<QAbstractButton*>(keys);
    const bool chooses = (box && box->isCheckable()) || qobject_cast<QComboBox*>(keys) ||
                         qobject_cast<QAbstractItemView*>(keys) || qobject_cast<QAbstractSlider*>(keys);
    const bool byKeys = FocusRule::get().byKeys() && chooses && keys->window() == to->window();
    if (!byKeys) to->setFocus();
}

bool followsFocus(const QWidget* control) {
    return FocusRule::get().follows(control);
}

} // namespace platform
