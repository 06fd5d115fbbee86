#include "platform/ChildFrames.h"

#include "platform/Form.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QHash>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QRegion>

#include <functional>
#include <utility>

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

// Tells its owner each time what the Window menu can offer for the active child window may have
// changed; the owner decides.
class ActiveChildWindow : public QObject {
  public:
    ActiveChildWindow(QMdiArea* area, QMenu* menu, std::function<void(bool)> changed)
        : QObject(area), m_areaObject(area), m_changed(std::move(changed)) {
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) {
            if (!frame) return;
            connect(frame, &QMdiSubWindow::windowStateChanged, this, &ActiveChildWindow::stateChanged,
                    Qt::UniqueConnection);
            m_changed(false);
        });
        // A window that the area maximizes as it activates it signals its state afterwards: the menu is
        // put right as it opens, too.
        connect(menu, &QMenu::aboutToShow, this, [this] { m_changed(false); });
    }

  private:
    void stateChanged(Qt::WindowStates before, Qt::WindowStates now) {
        const auto* frame = qobject_cast<const QMdiSubWindow*>(sender());
        QMdiArea* const shown = area();
        if (!frame || !shown || frame != shown->activeSubWindow() || frame->isHidden()) return;
        constexpr Qt::WindowStates Away = Qt::WindowMinimized | Qt::WindowMaximized;
        if ((before & Away) == (now & Away)) return;
        // Restored while active, the window is not activated anew: its activation never ran unminimized.
        m_changed(before.testFlag(Qt::WindowMinimized) && !now.testFlag(Qt::WindowMinimized));
    }

    // Asked as the area it is: while the area is being destroyed, it is none.
    QMdiArea* area() const { return qobject_cast<QMdiArea*>(m_areaObject.data()); }
    QPointer<QObject> m_areaObject;
    std::function<void(bool)> m_changed;
};

class UncoveredPainter : public QObject {
  public:
    explicit UncoveredPainter(QMdiArea* area) : QObject(area), m_areaObject(area) {
        area->viewport()->installEventFilter(this);
        for (QMdiSubWindow* frame : area->subWindowList())
            watch(frame);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (area() && watched == area()->viewport()) {
            // Polished, a child is whole: a frame is known as one.
            if (event->type() == QEvent::ChildPolished)
                if (auto* frame = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
                    watch(frame);
            return false;
        }
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            auto* frame = static_cast<QMdiSubWindow*>(watched);
            const QRect before = m_places.value(frame, frame->geometry());
            m_places.insert(frame, frame->geometry());
            // Told once the move is over, for all its steps at once: the window's own handling of its
            // new size paints, and would paint over what was told while it ran.
            if (frame->isVisible()) {
                const bool due = !m_uncovered.isEmpty();
                m_uncovered += QRegion(before).subtracted(frame->geometry());
                if (!due && !m_uncovered.isEmpty())
                    QMetaObject::invokeMethod(
                        this, [this] { repaint(); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

  private:
    void watch(QMdiSubWindow* frame) {
        if (m_places.contains(frame)) return;
        m_places.insert(frame, frame->geometry());
        frame->installEventFilter(this);
        connect(frame, &QObject::destroyed, this, [this, frame] { m_places.remove(frame); });
    }

    // The area repaints its own background there, but the other windows' controls keep what was
    // painted before the window covered them, and a frame told to paint does not tell them: each is told.
    void repaint() {
        const QRegion uncovered = std::exchange(m_uncovered, QRegion());
        QMdiArea* const shown = area();
        if (uncovered.isEmpty() || !shown) return;
        shown->viewport()->update(uncovered);
        for (QMdiSubWindow* other : shown->subWindowList()) {
            if (!other->isVisible() || !uncovered.intersects(other->geometry())) continue;
            const QRegion own = uncovered.translated(-other->pos()) & other->rect();
            other->update(own);
            for (QWidget* control : other->findChildren<QWidget*>())
                if (control->isVisible())
                    control->update(own.translated(-control->mapTo(other, QPoint())) & control->rect());
        }
    }

    // Asked as the area it is: while the area is being destroyed, it is none.
    QMdiArea* area() const { return qobject_cast<QMdiArea*>(m_areaObject.data()); }
    QPointer<QObject> m_areaObject;
    QHash<const QObject*, QRect> m_places;
    QRegion m_uncovered; // by the moves since the last repaint
};

} // namespace

void followActiveChildWindow(QMdiArea* area, QMenu* windowMenu, std::function<void(bool)> changed) {
    new ActiveChildWindow(area, windowMenu, std::move(changed));
}

namespace {

// A frame paints its title bar from what it noted at its last resize until a pause after it, and
// asks for no paint at the pause's end: buttons changed meanwhile would stay painted as they were,
// and be taken for the buttons the frame has. The title bar is painted afresh as the pause ends (the
// frame's first timer event), and at once in case no resize is under way.
class TitleBarRepaint : public QObject {
  public:
    static void after(QMdiSubWindow& frame) {
        frame.update();
        for (QObject* child : frame.children())
            if (dynamic_cast<TitleBarRepaint*>(child)) return;
        new TitleBarRepaint(frame);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer && !m_due) {
            m_due = true;
            // Asked once the frame has handled its timer, so that it paints from what it has now.
            QMetaObject::invokeMethod(
                this,
                [this, frame = QPointer<QWidget>(static_cast<QWidget*>(watched))] {
                    if (frame) frame->update();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    explicit TitleBarRepaint(QMdiSubWindow& frame) : QObject(&frame) { frame.installEventFilter(this); }
    bool m_due = false;
};

} // namespace

void offerFrameMaximize(QMdiSubWindow& frame, bool offered) {
    // A frame maximized or minimized keeps its way back, whatever the menu offers meanwhile.
    if (frame.isMaximized() || frame.isMinimized()) return;
    const Qt::WindowFlags flags = frame.windowFlags();
    if (flags.testFlag(Qt::WindowMaximizeButtonHint) == offered) return;
    // Named in full: a frame given none of these hints would take them all back.
    constexpr Qt::WindowFlags Kept =
        Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
    frame.setWindowFlags(offered ? flags | Qt::WindowMaximizeButtonHint
                                 : (flags & ~Qt::WindowMaximizeButtonHint) | Kept);
    TitleBarRepaint::after(frame);
}

void showInFront(Form& form) {
    form.Show();
    QWidget* top = form.window();
    if (top->isActiveWindow()) return;
    top->raise();
    top->activateWindow();
}

void repaintWhatChildWindowsUncover(QMdiArea* area) {
    new UncoveredPainter(area);
}

} // namespace platform
