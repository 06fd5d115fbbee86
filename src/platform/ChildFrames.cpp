#include "platform/ChildFrames.h"

#include "platform/Form.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimerEvent>
#include <QWindowStateChangeEvent>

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

} // namespace

void followActiveChildWindow(QMdiArea* area, QMenu* windowMenu, std::function<void(bool)> changed) {
    new ActiveChildWindow(area, windowMenu, std::move(changed));
}

namespace {

// Each child window's frame is painted from what it is now. A frame notes its title bar's look as it
// is resized and paints from that note until a pause after the resize, asking for no paint as the
// pause ends: buttons changed meanwhile would stay painted as they were. So each paint ends the pause
// first (the pause's timer event, which is all the frame waits for). And a frame sets its new shape
// only once its contents have taken the new size: a control painted at once meanwhile (a picture that
// draws) would paint the area with the frame's old shape, which hides every window under the old
// rectangle, and the area would keep what was on screen there. The new shape is set before anything
// else hears of the resize.
class CurrentFrames : public QObject {
  public:
    explicit CurrentFrames(QMdiArea* area) : QObject(area), m_viewport(area->viewport()) {
        m_viewport->installEventFilter(this);
        for (QMdiSubWindow* frame : area->subWindowList())
            watch(frame);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_viewport) {
            // Polished, a child is whole: a frame is known as one.
            if (event->type() == QEvent::ChildPolished)
                if (auto* frame = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
                    watch(frame);
            return false;
        }
        auto* frame = qobject_cast<QMdiSubWindow*>(watched);
        if (event->type() == QEvent::Resize) {
            // The frame's layout hears of the frame's resize before anyone, and sizes the window in it:
            // the window's resize comes first.
            if (QWidget* shaped = frame ? frame : static_cast<QWidget*>(watched)->parentWidget())
                shapeAsItIs(*shaped);
        } else if (event->type() == QEvent::Paint && frame) {
            endPause(*frame);
        }
        return false;
    }

  private:
    void watch(QMdiSubWindow* frame) {
        if (frame->property(Watched).toBool()) return;
        frame->setProperty(Watched, true);
        frame->installEventFilter(this);
        if (QWidget* window = frame->widget()) window->installEventFilter(this);
    }

    // A frame without a shape of its own (maximized, or in a style that rounds no corner) keeps none.
    static void shapeAsItIs(QWidget& frame) {
        if (frame.mask().isEmpty()) return;
        QStyleOptionTitleBar option;
        option.initFrom(&frame);
        option.rect = frame.rect();
        option.titleBarFlags = frame.windowFlags();
        option.titleBarState = static_cast<int>(frame.windowState());
        QStyleHintReturnMask shape;
        if (frame.style()->styleHint(QStyle::SH_WindowFrame_Mask, &option, &frame, &shape) &&
            !shape.region.isEmpty())
            frame.setMask(shape.region);
    }

    static void endPause(QWidget& frame) {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(frame.thread());
        if (!dispatcher) return;
        for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(&frame)) {
            QTimerEvent end(timer.timerId);
            QCoreApplication::sendEvent(&frame, &end);
        }
    }

    static constexpr const char* Watched = "quilloryCurrentFrame";
    QWidget* m_viewport;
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
    // The frame asks for no paint of its new buttons.
    frame.update(QRect(0, 0, frame.width(), frame.contentsRect().top()));
}

namespace {

// Whether the area is maximized, and the sizes it gives the windows it activates. The area's own rule
// brings the window left back to its own size while it deactivates it, before the window hears of its
// deactivation, which leaves its controls another way than with nothing maximized; and it maximizes
// every window it activates, even one whose frame offers no maximize. Its rule is off; with this one
// the window left is deactivated as in any state, and stays maximized behind the window activated.
class MaximizedArea : public QObject {
  public:
    MaximizedArea(QMdiArea* area, std::function<bool(const QMdiSubWindow&)> offers)
        : QObject(area), m_areaObject(area), m_viewport(area->viewport()), m_offers(std::move(offers)) {
        area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
        m_viewport->installEventFilter(this);
        for (QMdiSubWindow* frame : area->subWindowList())
            frame->installEventFilter(this);
        connect(area, &QMdiArea::subWindowActivated, this, &MaximizedArea::activated);
    }

    static MaximizedArea* of(const QMdiArea* area) {
        if (!area) return nullptr;
        for (QObject* child : area->children())
            if (auto* rule = dynamic_cast<MaximizedArea*>(child)) return rule;
        return nullptr;
    }

    // The program brings `frame` back to its own size: no restore of the user's.
    void ownSize(QMdiSubWindow& frame) {
        QMdiArea* const shown = area();
        if (!shown || !frame.isMaximized() || frame.isHidden()) return;
        const QScopedValueRollback own(m_own, true);
        // Shown again, a frame activates itself: one that is not the active one stays inactive.
        const bool quiet = frame.isEnabled() && shown->activeSubWindow() != &frame;
        if (quiet) frame.setEnabled(false);
        frame.showNormal();
        if (quiet) frame.setEnabled(true);
    }

    void showAtOwnSize(Form& form) {
        QMdiSubWindow* frame = form.frame();
        const QScopedValueRollback<QPointer<QMdiSubWindow>> atOwnSize(m_atOwnSize, frame);
        if (frame) ownSize(*frame);
        showInFront(form);
    }

    void stop() { m_maximized = false; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_viewport) {
            if (event->type() == QEvent::ChildPolished)
                if (auto* frame = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
                    frame->installEventFilter(this);
            return false;
        }
        if (event->type() != QEvent::WindowStateChange) return false;
        const auto* frame = qobject_cast<QMdiSubWindow*>(watched);
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        // A hidden frame's state is no user's doing (the frame shows itself as it takes it).
        if (!frame || change->isOverride() || !frame->isVisible()) return false;
        const bool was = change->oldState().testFlag(Qt::WindowMaximized);
        const bool is = frame->windowState().testFlag(Qt::WindowMaximized);
        if (is && !was) {
            m_maximized = true;
        } else if (was && !is && !m_own) {
            m_maximized = false;
            restoreOthers(frame);
        }
        return false;
    }

  private:
    void activated(QMdiSubWindow* frame) {
        QMdiArea* const shown = area();
        if (!shown || !frame || !m_maximized || m_own || frame->isHidden() || frame->isMinimized()) return;
        // Another window took the activation back meanwhile (a box of it refused its value).
        if (shown->activeSubWindow() != frame) return;
        if (frame == m_atOwnSize || !m_offers(*frame)) {
            frame->raise();
            return;
        }
        const QScopedValueRollback own(m_own, true);
        if (!frame->isMaximized()) frame->showMaximized();
    }

    // The windows maximized before stay so behind the maximized one, where nothing shows them, until
    // the area is maximized no more: brought back to their own size while inactive, they would forget
    // the control that had their keys.
    void restoreOthers(const QMdiSubWindow* restored) {
        QMdiArea* const shown = area();
        if (!shown) return;
        for (QMdiSubWindow* other : shown->subWindowList())
            if (other != restored && !other->isHidden()) ownSize(*other);
    }

    // Asked as the area it is: while the area is being destroyed, it is none.
    QMdiArea* area() const { return qobject_cast<QMdiArea*>(m_areaObject.data()); }
    QPointer<QObject> m_areaObject;
    QWidget* m_viewport;
    std::function<bool(const QMdiSubWindow&)> m_offers;
    bool m_maximized = false;            // the user maximized a window and has restored none since
    bool m_own = false;                  // the sizes change by this rule or the program, not the user
    QPointer<QMdiSubWindow> m_atOwnSize; // shown at its own size whatever the area's state
};

} // namespace

void maximizeAsTheAreaDoes(QMdiArea* area, std::function<bool(const QMdiSubWindow&)> offersMaximize) {
    new MaximizedArea(area, std::move(offersMaximize));
}

void backToOwnSize(QMdiSubWindow& frame) {
    if (MaximizedArea* rule = MaximizedArea::of(frame.mdiArea()))
        rule->ownSize(frame);
    else if (frame.isMaximized())
        frame.showNormal();
}

void showAtOwnSize(Form& form) {
    QMdiSubWindow* frame = form.frame();
    if (MaximizedArea* rule = frame ? MaximizedArea::of(frame->mdiArea()) : nullptr)
        rule->showAtOwnSize(form);
    else
        showInFront(form);
}

void stopMaximizingTheArea(QMdiArea* area) {
    if (MaximizedArea* rule = MaximizedArea::of(area)) rule->stop();
}

void showInFront(Form& form) {
    form.Show();
    QWidget* top = form.window();
    if (top->isActiveWindow()) return;
    top->raise();
    top->activateWindow();
}

void paintChildFramesAsTheyAre(QMdiArea* area) {
    new CurrentFrames(area);
}

} // namespace platform
