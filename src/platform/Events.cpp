#include "platform/Events.h"

#include "platform/X11Windows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {
QElapsedTimer& lastPass() {
    static QElapsedTimer timer; // process-wide clock, not program state
    return timer;
}

// A mouse press goes first to its window and then to the widget under the pointer, which it gives
// the focus before the widget sees it. Taking the focus activates the widget's child window,
// whose handlers yield; were the click's release handled there, it would reach the widget before
// the press and the click would be lost. So yielding waits while a press is on its way.
class PressWatch : public QObject {
  public:
    bool inFlight() const { return m_since.isValid() && m_since.elapsed() < 500; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Seen at the window before the widget; at the widget it has landed.
            if (watched->isWindowType())
                m_since.start();
            else
                m_since.invalidate();
            break;
        case QEvent::FocusIn:
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) m_since.start();
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            if (!watched->isWindowType()) m_since.invalidate();
            break;
        default:
            break;
        }
        return false;
    }

  private:
    QElapsedTimer m_since;
};

PressWatch* pressWatch() {
    static QPointer<PressWatch> watch; // one per application object, which owns it
    if (!watch && QCoreApplication::instance()) {
        watch = new PressWatch;
        watch->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watch);
    }
    return watch;
}

bool pressInFlight() {
    const PressWatch* watch = pressWatch();
    return watch && watch->inFlight();
}
} // namespace

void watchMousePresses() {
    pressWatch();
}

void DoEvents() {
    QElapsedTimer& timer = lastPass();
    if (timer.isValid() && timer.elapsed() < 10)
        return;
    DoEventsNow();
}

void DoEventsNow() {
    if (pressInFlight()) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    lastPass().start();
}

void showPainted(QWidget& window) {
    // Drawn once before it is shown, the window is shown with its picture the moment it is mapped.
    const bool pictured = window.isHidden() && setWindowPicture(window);
    window.show();
    // The window system tells when the window is on screen; until then nothing painted shows. A
    // busy window manager may take its time to place a new window, so the wait is long: a window
    // that comes up after it would stay black until the work is done.
    QElapsedTimer waited;
    waited.start();
    while (window.windowHandle() && !window.windowHandle()->isExposed() && waited.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(2);
    }
    window.repaint();
    servePaints();
    if (pictured) clearWindowPicture(window);
}

void servePaints() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace platform
