#include "platform/MdiKeys.h"

#include "platform/ChildFrames.h"
#include "platform/Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>

namespace platform {

QMdiSubWindow* nextChildBelow(const QMdiArea& area, const QMdiSubWindow* active) {
    const QList<QMdiSubWindow*> stack = area.subWindowList(QMdiArea::StackingOrder); // bottom first
    const auto n = stack.size();
    const auto at = active ? stack.indexOf(const_cast<QMdiSubWindow*>(active)) : n;
    for (qsizetype i = 1; i <= n; ++i) {
        QMdiSubWindow* below = stack[((at - i) % n + n) % n];
        if (below != active && reachable(*below)) return below;
    }
    return nullptr;
}

namespace {

enum class MdiKey { None, Close, Next, Previous, Menu };

MdiKey mdiKeyOf(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_F4 && mods == Qt::ControlModifier) return MdiKey::Close;
    if (key.key() == Qt::Key_F6 && mods == Qt::ControlModifier) return MdiKey::Next;
    if (key.key() == Qt::Key_F6 && mods == (Qt::ControlModifier | Qt::ShiftModifier)) return MdiKey::Previous;
    if (key.key() == Qt::Key_F10 && mods == Qt::NoModifier) return MdiKey::Menu;
    return MdiKey::None;
}

class MdiKeys : public QObject {
  public:
    MdiKeys(QMainWindow* window, QMdiArea* area, std::function<QMdiSubWindow*()> activeChild)
        : QObject(window), m_window(window), m_area(area), m_activeChild(std::move(activeChild)) {
        // Before the shortcut map and the control with the focus, both of which could take them.
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
        if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != m_window) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const MdiKey which = mdiKeyOf(*key);
        if (which == MdiKey::None || (which != MdiKey::Menu && !m_area)) return false;
        if (type == QEvent::ShortcutOverride) {
            // Claimed here, no shortcut of a child window takes the key: it comes as a key press.
            key->accept();
            return true;
        }
        if (!key->isAutoRepeat() || which != MdiKey::Menu) act(which);
        return true;
    }

  private:
    void act(MdiKey which) {
        QMdiSubWindow* active = m_activeChild ? m_activeChild() : nullptr;
        switch (which) {
        case MdiKey::Close:
            if (active) active->close();
            break;
        case MdiKey::Next:
            if (QMdiSubWindow* next = nextChildBelow(*m_area, active)) {
                m_area->setActiveSubWindow(next);
                // The window left goes to the bottom, so that the key visits every window in turn;
                // one that kept the keys (its box refused its value) stays in front.
                if (active && m_area->activeSubWindow() == next) active->lower();
                keysIntoActiveChild(*m_area);
            }
            break;
        case MdiKey::Previous:
            // The bottom window, where Ctrl+F6 sent the one it left: the key goes back the way it came.
            if (QMdiSubWindow* previous = bottomChild(active)) {
                m_area->setActiveSubWindow(previous);
                keysIntoActiveChild(*m_area);
            }
            break;
        case MdiKey::Menu:
            toggleMenuBarKeyboard();
            break;
        case MdiKey::None:
            break;
        }
    }

    QMdiSubWindow* bottomChild(const QMdiSubWindow* active) const {
        for (QMdiSubWindow* w : m_area->subWindowList(QMdiArea::StackingOrder))
            if (w != active && reachable(*w)) return w;
        return nullptr;
    }

    // The menu bar takes the keyboard when Alt is pressed and let go alone, and gives it back
    // the same way; F10 does the same by telling it so.
    void toggleMenuBarKeyboard() {
        QMenuBar* bar = m_window->menuBar();
        if (!bar || !bar->isVisible()) return;
        // A modifier key's own event reports the state after it: Alt held on the press, free after.
        QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(m_window, &release);
    }

    QMainWindow* m_window;
    QPointer<QMdiArea> m_area;
    std::function<QMdiSubWindow*()> m_activeChild;
};

} // namespace

void answerMdiKeys(QMainWindow* window, QMdiArea* area, std::function<QMdiSubWindow*()> activeChild) {
    new MdiKeys(window, area, std::move(activeChild));
}

void answerMenuKey(QMainWindow* window) {
    new MdiKeys(window, nullptr, {});
}

} // namespace platform
