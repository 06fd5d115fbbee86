#include "platform/Clicks.h"

#include "platform/ChildFrames.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWindow>

#include <cmath>
#include <utility>

namespace platform {

namespace {

// What is known of the gesture under way, from its first press.
struct Gesture {
    Gesture() = default;
    Gesture(const QMouseEvent& press, QWindow* window)
        : button(press.button()), at(press.globalPosition()), pressed(press.timestamp()),
          last(press.timestamp()), window(window) {}

    // The press handed to the window, now reaching its widget (or that widget's parents).
    bool delivers(const QMouseEvent& press) const {
        return press.button() == button && press.timestamp() == last;
    }

    Qt::MouseButton button = Qt::NoButton;
    QPointF at;                 // where the first press was, on the screen
    quint64 pressed = 0;        // the window system's time of the first press
    quint64 last = 0;           // of the latest press
    bool doubled = false;       // its second press has come
    bool refused = false;       // none of it reaches the program
    QPointer<QWindow> window;   // the one its first press went to
    QPointer<QWindow> released; // the one its first release went to, if any yet
};

// Sees each press as the window system hands it to a window, before the window gives the focus to
// what was pressed (which could activate another child window), and every part of the gesture as it
// reaches a widget. A press that reaches its widget has already moved the focus: a refusal then
// can only keep the rest of the gesture away.
class ClickFilter : public QObject {
  public:
    static ClickFilter& get() {
        static QPointer<ClickFilter> filter; // owned by the application object
        if (!filter) {
            filter = new ClickFilter;
            filter->setParent(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(filter);
        }
        return *filter;
    }

    void passUnreachableWindowsOf(QMdiArea* area) { m_area = area; }

    void refusePressInDelivery() { m_pressDue = true; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        if (!press && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove) return false;
        if (!event->spontaneous()) return false;
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        if (!watched->isWindowType() && !watched->isWidgetType()) return false;
        if (type == QEvent::MouseButtonRelease) releasedIn(windowOf(*watched), mouse);
        if (watched->isWindowType()) return press && windowPressed(*static_cast<QWindow*>(watched), mouse);
        auto& widget = *static_cast<QWidget*>(watched);
        if (press) {
            if (widgetPressed(widget, mouse)) return true;
            // A double click's second press finds the record its first press left: a minimized
            // window's frame restores only from that one.
            auto* frame = qobject_cast<QMdiSubWindow*>(&widget);
            if (frame && type == QEvent::MouseButtonPress) tellWherePressed(*frame, mouse);
            return false;
        }
        // Left to reach the window, which keeps its own record of the press until the release, and
        // kept from the widget.
        return m_gesture.refused && (type == QEvent::MouseButtonRelease || mouse.buttons() != Qt::NoButton);
    }

  private:
    // The window the window system hands the widget's clicks to: its own, when it has one.
    static QWindow* windowOf(QObject& watched) {
        if (watched.isWindowType()) return static_cast<QWindow*>(&watched);
        for (const QWidget* w = static_cast<QWidget*>(&watched); w; w = w->parentWidget())
            if (QWindow* window = w->windowHandle()) return window;
        return nullptr;
    }

    // The first release decides where the gesture goes on: a second press makes a double click of
    // it only when the release went to the window pressed. One that went to a message shown
    // meanwhile, or to nothing while the message kept it from the window, ends the click there.
    void releasedIn(QWindow* window, const QMouseEvent& release) {
        if (release.button() == m_gesture.button && !m_gesture.doubled && !m_gesture.released)
            m_gesture.released = window;
    }

    bool windowPressed(QWindow& window, const QMouseEvent& press) {
        m_pressDue = false;
        if (press.type() == QEvent::MouseButtonDblClick) {
            if (m_gesture.refused || m_gesture.doubled) return m_gesture.refused;
            // The window system counts a double click from a press the program never had: this is
            // the first press the program has, and it is handed on as one.
            handOnAsPress(window, press);
            return true;
        }
        if (secondPress(press, &window)) return m_gesture.refused;
        m_gesture = Gesture(press, &window);
        QWidget* top = QWidget::find(window.winId());
        QWidget* target = top ? top->childAt(press.position().toPoint()) : nullptr;
        m_gesture.refused = onUnreachableWindow(target ? target : top);
        return m_gesture.refused;
    }

    bool widgetPressed(QWidget& widget, const QMouseEvent& press) {
        QWindow* window = windowOf(widget);
        // The press whose focus change was refused: the gesture is that press's, whichever came
        // between (a click on the refusal's message).
        if (std::exchange(m_pressDue, false)) {
            m_gesture = Gesture(press, window);
            m_gesture.refused = true;
            return true;
        }
        if (press.type() == QEvent::MouseButtonDblClick || m_gesture.delivers(press))
            return m_gesture.refused;
        // Handed straight to a widget, with no window before it.
        if (secondPress(press, window)) return m_gesture.refused;
        m_gesture = Gesture(press, window);
        return false;
    }

    // The window hands its widgets a plain press, as the window system's own.
    static void handOnAsPress(QWindow& window, const QMouseEvent& doubleClick) {
        QMouseEvent press(QEvent::MouseButtonPress, doubleClick.position(), doubleClick.scenePosition(),
                          doubleClick.globalPosition(), doubleClick.button(), doubleClick.buttons(),
                          doubleClick.modifiers(), doubleClick.pointingDevice());
        press.setTimestamp(doubleClick.timestamp());
        QCoreApplication::sendEvent(&window, &press);
    }

    // A frame learns which title-bar button is under the pointer, and whether a press there moves or
    // sizes it, only from moves. A message that took the pointer clears that record, and one that was
    // left from a drag outlives the pointer's leaving; with the pointer resting, the press would find
    // none or the old one and only activate the window. So the frame is told afresh: first of no
    // pointer, then of the pointer where it pressed.
    static void tellWherePressed(QMdiSubWindow& frame, const QMouseEvent& press) {
        if (press.button() != Qt::LeftButton) return;
        for (const QPointF at : {QPointF(-1, -1), frame.mapFromGlobal(press.globalPosition())}) {
            QMouseEvent move(QEvent::MouseMove, at, frame.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             press.modifiers());
            QCoreApplication::sendEvent(&frame, &move);
        }
    }

    // A press that makes a double click of the click under way belongs to it, as the window system
    // counts a double click: the same button, soon after, near the first press, whose release went
    // to the same window.
    bool secondPress(const QMouseEvent& press, const QWindow* window) {
        if (m_gesture.doubled || press.button() != m_gesture.button || !window ||
            m_gesture.window != window || m_gesture.released != window)
            return false;
        const QStyleHints* hints = QGuiApplication::styleHints();
        const auto interval = static_cast<quint64>(hints->mouseDoubleClickInterval());
        const qreal distance = hints->mouseDoubleClickDistance();
        const QPointF apart = press.globalPosition() - m_gesture.at;
        if (press.timestamp() < m_gesture.pressed || press.timestamp() - m_gesture.pressed >= interval ||
            std::abs(apart.x()) > distance || std::abs(apart.y()) > distance)
            return false;
        m_gesture.doubled = true;
        m_gesture.last = press.timestamp();
        return true;
    }

    bool onUnreachableWindow(QWidget* target) const {
        if (!m_area || !target || QApplication::activePopupWidget()) return false;
        const QMdiSubWindow* frame = childWindowOf(target);
        return frame && frame->mdiArea() == m_area && !reachable(*frame);
    }

    QPointer<QMdiArea> m_area;
    Gesture m_gesture;
    bool m_pressDue = false; // the press being delivered is refused when it reaches its widget
};

} // namespace

void unreachableWindowsTakeNoClick(QMdiArea* area) {
    ClickFilter::get().passUnreachableWindowsOf(area);
}

void refusePressInDelivery() {
    ClickFilter::get().refusePressInDelivery();
}

void clicksDecidedFirst() {
    // Installed again, a filter is asked first.
    QCoreApplication::instance()->installEventFilter(&ClickFilter::get());
}

} // namespace platform
