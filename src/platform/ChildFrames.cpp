#include "platform/ChildFrames.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

namespace platform {

QMdiSubWindow* childWindowOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* child = qobject_cast<QMdiSubWindow*>(w)) return child;
        if (w->isWindow()) break;
    }
    return nullptr;
}

bool reachable(const QMdiSubWindow& frame) {
    return !frame.isHidden() && frame.isEnabled() && (!frame.widget() || frame.widget()->isEnabled());
}

void leaveKeysToTheMenus(QMdiSubWindow& frame) {
    const QKeySequence own(Qt::CTRL | Qt::Key_F4);
    QList<QAction*> items = frame.actions();
    if (QMenu* menu = frame.systemMenu()) items += menu->actions();
    for (QAction* item : items) {
        const QList<QKeySequence> keys = item->shortcuts();
        if (!keys.isEmpty())
            item->setShortcuts(keys.contains(own) ? QList<QKeySequence>{own} : QList<QKeySequence>{});
    }
}

namespace {

class FrameOffers : public QObject {
  public:
    FrameOffers(QMdiArea* area, QAction* maximize) : QObject(area), m_area(area), m_maximize(maximize) {
        // The area names its new active window before the window's Activate sets the menu.
        connect(area, &QMdiArea::subWindowActivated, this, [this] { offer(); });
        connect(maximize, &QAction::enabledChanged, this, [this] { offer(); });
    }

  private:
    void offer() {
        QMdiSubWindow* frame = m_area ? m_area->activeSubWindow() : nullptr;
        if (!frame || !m_maximize || frame->isMaximized()) return;
        const bool offered = m_maximize->isEnabled();
        const Qt::WindowFlags flags = frame->windowFlags();
        if (flags.testFlag(Qt::WindowMaximizeButtonHint) == offered) return;
        // Named in full: a frame given none of these hints would take them all back.
        constexpr Qt::WindowFlags Kept =
            Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
        frame->setWindowFlags(offered ? flags | Qt::WindowMaximizeButtonHint
                                      : (flags & ~Qt::WindowMaximizeButtonHint) | Kept);
    }

    QPointer<QMdiArea> m_area;
    QPointer<QAction> m_maximize;
};

} // namespace

void offerWhatTheWindowMenuOffers(QMdiArea* area, QAction* maximize) {
    new FrameOffers(area, maximize);
}

namespace {

// Sees the pointer's buttons as the window system hands them to a window, before the window gives
// the focus to what was clicked: a frame given the focus activates its window.
class ClicksPassUnreachableWindows : public QObject {
  public:
    explicit ClicksPassUnreachableWindows(QMdiArea* area) : QObject(area), m_area(area) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
            return false;
        if (!watched->isWindowType()) return false;
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        // The rest of a click whose press went nowhere goes nowhere either.
        if (type == QEvent::MouseButtonRelease || type == QEvent::MouseMove) {
            if (!m_swallowing) return false;
            if (mouse.buttons() == Qt::NoButton) m_swallowing = false;
            return type == QEvent::MouseButtonRelease || mouse.buttons() != Qt::NoButton;
        }
        m_swallowing = false;
        if (QApplication::activePopupWidget()) return false;
        QWidget* target = QWidget::find(static_cast<QWindow*>(watched)->winId());
        if (!target) return false;
        if (QWidget* at = target->childAt(mouse.position().toPoint())) target = at;
        const QMdiSubWindow* frame = childWindowOf(target);
        if (!frame || !m_area || frame->mdiArea() != m_area || reachable(*frame)) return false;
        m_swallowing = true;
        return true;
    }

  private:
    QPointer<QMdiArea> m_area;
    bool m_swallowing = false; // a press went nowhere, and its buttons are still down
};

} // namespace

void unreachableWindowsTakeNoClick(QMdiArea* area) {
    new ClicksPassUnreachableWindows(area);
}

} // namespace platform
