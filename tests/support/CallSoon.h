#pragma once

#include <QTimer>

#include <functional>
#include <utility>

// Runs a call once from the event loop, soon after the test starts waiting for it (a modal
// loop, a drawing's yield). The timer belongs to the test's scope: when the code under test never
// gives the loop a turn, the call goes with the test instead of running later against its gone
// locals.
class CallSoon {
  public:
    explicit CallSoon(std::function<void()> call, int ms = 0) : m_call(std::move(call)) {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_call(); });
        m_timer.start(ms);
    }
    CallSoon(const CallSoon&) = delete;
    CallSoon& operator=(const CallSoon&) = delete;

  private:
    std::function<void()> m_call;
    QTimer m_timer;
};
