/*
 * Watches the whole application for modal top-level windows being shown or minimized. A shown one
 * is made transient for the root window through an X11 property, and a minimized one is restored,
 * raised and activated. Both steps are queued to run after the event has been handled, and the
 * filter lets every event through.
 */
#include "platform/ModalWindows.h"

#include "platform/X11Windows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <xcb/xcb.h>

namespace platform {

namespace {

class ModalWindows : public QObject {
  public:
    explicit ModalWindows(xcb_connection_t* connection)
        : QObject(QCoreApplication::instance()), m_connection(connection) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::WindowStateChange) || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !window->isModal()) return false;
        // The window may be destroyed before the queued call runs; the pointer is then null.
        const QPointer<QWidget> modal(window);
        if (type == QEvent::Show) {
            // Once shown: the window system names the transient's owner as it maps the window.
            QMetaObject::invokeMethod(
                this,
                [this, modal] {
                    if (modal && modal->isVisible()) standInGroup(*modal);
                },
                Qt::QueuedConnection);
        } else if (window->isVisible() && window->isMinimized()) {
            QMetaObject::invokeMethod(
                this,
                [modal] {
                    // Checked again, as the window may have been hidden or restored since the call
                    // was queued.
                    if (!modal || !modal->isVisible() || !modal->isMinimized()) return;
                    modal->showNormal();
                    modal->raise();
                    modal->activateWindow();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    // A window transient for the root window is transient for its whole group.
    void standInGroup(QWidget& window) const {
        const auto id = static_cast<xcb_window_t>(window.winId());
        const XcbReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, id), nullptr));
        // Without a reply the root is unknown, and the window keeps the owner it has.
        if (!geometry) return;
        const xcb_window_t root = geometry->root;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &root);
        // xcb buffers requests, so without a flush the change could wait there unsent.
        xcb_flush(m_connection);
    }

    xcb_connection_t* m_connection;
};

} // namespace

void keepModalWindowsOnScreen() {
    QCoreApplication* app = QCoreApplication::instance();
    xcb_connection_t* connection = x11Connection();
    if (!app || !connection) return;
    // The filter is a child of the application, so a second call finds it and installs no other.
    // The class has no Q_OBJECT, hence dynamic_cast.
    for (QObject* child : app->children())
        if (dynamic_cast<ModalWindows*>(child)) return;
    new ModalWindows(connection);
}

} // namespace platform
