#include "platform/Minimizing.h"

#include "platform/Focus.h"

#include <QApplication>
#include <QChildEvent>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWindowStateChangeEvent>

namespace platform {

namespace {

class RestoredAsTheyWere : public QObject {
  public:
    explicit RestoredAsTheyWere(QMdiArea* area) : QObject(area), m_viewport(area->viewport()) {
        m_viewport->installEventFilter(this);
        for (QMdiSubWindow* frame : area->subWindowList())
            watch(frame);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_viewport) {
            if (event->type() == QEvent::ChildPolished)
                if (auto* frame = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
                    watch(frame);
            return false;
        }
        if (event->type() != QEvent::WindowStateChange) return false;
        auto* frame = qobject_cast<QMdiSubWindow*>(watched);
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if (!frame || change->isOverride()) return false;
        const Qt::WindowStates before = change->oldState(), now = frame->windowState();
        if (now.testFlag(Qt::WindowMinimized)) {
            if (!before.testFlag(Qt::WindowMinimized)) {
                frame->setProperty(WasMaximized, before.testFlag(Qt::WindowMaximized));
                m_left[frame] = leaveForMinimizing(*frame);
            }
            return false;
        }
        if (!before.testFlag(Qt::WindowMinimized)) return false;
        // Seen before the frame acts on it: asked to restore, the frame maximizes instead, as its
        // icon's maximize button would have it.
        if (frame->property(WasMaximized).toBool() && !now.testFlag(Qt::WindowMaximized))
            frame->overrideWindowState(now | Qt::WindowMaximized);
        frame->setProperty(WasMaximized, false);
        return false;
    }

  private:
    // The window's contents leave the screen and another window takes the activation: the control
    // with the keys is left, as when the window hides, and no other control of it is entered. The
    // frame hands the keys on to the next control of a window it hides; they rest on the frame
    // instead. The control left is the window's choice when it is restored, entered anew then.
    static QWidget* leaveForMinimizing(QMdiSubWindow& frame) {
        QWidget* form = frame.widget();
        if (!form) return nullptr;
        QWidget* left = leaveForHiding(form);
        const auto inFrame = [&frame] {
            QWidget* focus = QApplication::focusWidget();
            return focus && (focus == &frame || frame.isAncestorOf(focus));
        };
        if (!inFrame()) return left;
        if (left && form->isAncestorOf(left) && left->isVisible() && left->isEnabled())
            moveFocusQuietly(left);
        moveFocusQuietly(&frame);
        return left;
    }

    // Restored and active, the window gives the keys back to the control they left at the minimize,
    // entered anew, rather than to its first control.
    void giveBackLeft(QMdiSubWindow* frame, Qt::WindowStates before, Qt::WindowStates now) {
        if (!before.testFlag(Qt::WindowMinimized) || now.testFlag(Qt::WindowMinimized)) return;
        const QPointer<QWidget> left = m_left.take(frame);
        if (!left || !now.testFlag(Qt::WindowActive) || !frame->isAncestorOf(left) || !left->isVisible() ||
            !left->isEnabled() || QApplication::focusWidget() == left)
            return;
        left->setFocus(Qt::OtherFocusReason);
    }

    void watch(QMdiSubWindow* frame) {
        if (frame->property(Watched).toBool()) return;
        frame->setProperty(Watched, true);
        frame->installEventFilter(this);
        connect(frame, &QMdiSubWindow::windowStateChanged, this,
                [this, frame](Qt::WindowStates before, Qt::WindowStates now) { giveBackLeft(frame, before, now); });
        connect(frame, &QObject::destroyed, this, [this, frame] { m_left.remove(frame); });
    }

    static constexpr const char* Watched = "quilloryRestoredAsItWas";
    static constexpr const char* WasMaximized = "quilloryMinimizedFromMaximized";
    QWidget* m_viewport;
    QHash<const QMdiSubWindow*, QPointer<QWidget>> m_left;
};

} // namespace

void restoreChildWindowsAsTheyWere(QMdiArea* area) {
    new RestoredAsTheyWere(area);
}

} // namespace platform
