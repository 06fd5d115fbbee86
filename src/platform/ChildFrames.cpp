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
#include <QMouseEvent>
#include <QPointer>
#include <QRegion>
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
        // A frame maximized or minimized keeps its way back, whatever the menu offers meanwhile.
        if (!frame || !m_maximize || frame->isMaximized() || frame->isMinimized()) return;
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

class StateOffers : public QObject {
  public:
    StateOffers(QMdiArea* area, QMenu* menu, QAction* minimize, QAction* maximize, QAction* restore)
        : QObject(area), m_areaObject(area), m_minimize(minimize), m_maximize(maximize), m_restore(restore) {
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) {
            if (!frame) return;
            connect(frame, &QMdiSubWindow::windowStateChanged, this, &StateOffers::stateChanged,
                    Qt::UniqueConnection);
            if (m_minimize) m_minimize->setEnabled(!frame->isMinimized());
        });
        // The windows set Maximize and Restore from their own record as they become active, which
        // knows nothing of the frame's state: the menu is put right as it opens.
        connect(menu, &QMenu::aboutToShow, this, [this] { offerFor(active()); });
    }

  private:
    QMdiSubWindow* active() const {
        QMdiSubWindow* frame = area() ? area()->activeSubWindow() : nullptr;
        return frame && !frame->isHidden() ? frame : nullptr;
    }

    void offerFor(const QMdiSubWindow* frame) {
        if (!frame || !m_minimize || !m_maximize || !m_restore) return;
        if (!frame->isMaximized() && !frame->isMinimized()) return;
        m_minimize->setEnabled(!frame->isMinimized());
        m_maximize->setEnabled(false);
        m_restore->setEnabled(true);
    }

    void stateChanged(Qt::WindowStates before, Qt::WindowStates now) {
        const auto* frame = qobject_cast<const QMdiSubWindow*>(sender());
        if (!frame || frame != active() || !m_minimize || !m_maximize || !m_restore) return;
        constexpr Qt::WindowStates Away = Qt::WindowMinimized | Qt::WindowMaximized;
        if (now & Away) {
            offerFor(frame);
        } else if (before & Away) {
            // Back to normal: offered as its frame offers it, which kept its maximize button.
            m_minimize->setEnabled(true);
            m_maximize->setEnabled(frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            m_restore->setEnabled(false);
        }
    }

    // Asked as the area it is: while the area is being destroyed, it is none.
    QMdiArea* area() const { return qobject_cast<QMdiArea*>(m_areaObject.data()); }
    QPointer<QObject> m_areaObject;
    QPointer<QAction> m_minimize, m_maximize, m_restore;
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
            // Told once the move is over: the window's own handling of its new size paints, and
            // would paint over what was told while it ran.
            if (frame->isVisible())
                QMetaObject::invokeMethod(
                    this,
                    [this, frame = QPointer<QMdiSubWindow>(frame),
                     uncovered = QRegion(before).subtracted(frame->geometry())] {
                        repaint(frame, uncovered);
                    },
                    Qt::QueuedConnection);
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
    // painted before the window covered them: each is told.
    void repaint(const QMdiSubWindow* moved, const QRegion& uncovered) {
        QMdiArea* const shown = area();
        if (uncovered.isEmpty() || !shown) return;
        shown->viewport()->update(uncovered);
        for (QMdiSubWindow* other : shown->subWindowList()) {
            if (other == moved || !other->isVisible() || !uncovered.intersects(other->geometry())) continue;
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
};

} // namespace

void offerWhatTheWindowMenuOffers(QMdiArea* area, QAction* maximize) {
    new FrameOffers(area, maximize);
}

void offerWhatTheFrameStateAllows(QMdiArea* area, QMenu* windowMenu, QAction* minimize, QAction* maximize,
                                  QAction* restore) {
    new StateOffers(area, windowMenu, minimize, maximize, restore);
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
