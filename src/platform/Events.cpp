#include "platform/Events.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace platform {

namespace {
QElapsedTimer& lastPass() {
    static QElapsedTimer timer; // process-wide clock, not program state
    return timer;
}
} // namespace

void DoEvents() {
    QElapsedTimer& timer = lastPass();
    if (timer.isValid() && timer.elapsed() < 10)
        return;
    DoEventsNow();
}

void DoEventsNow() {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    lastPass().start();
}

} // namespace platform
