/*
 * Watches the application for newly created native X11 windows and points those on their screen's
 * own visual at that screen's default colormap. An event filter on the application object catches
 * the creation event, asks the X server about the window and changes the one attribute when
 * needed. A QGuiApplication on the xcb platform must exist before the installing call; without one
 * the call does nothing, and a later call may still install the filter.
 */
#include "platform/ScreenColormap.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace platform {
namespace {

// XCB hands out replies allocated with malloc, and the caller owns them, so they need free rather
// than delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

const xcb_screen_t* screenOfRoot(xcb_connection_t* connection, xcb_window_t root) {
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it))
        if (it.data->root == root) return it.data;
    return nullptr;
}

// Gives each new native window the default colormap of its screen when it uses the screen's
// visual; before the window is mapped, so it never shows with another.
class ColormapSharer : public QObject {
  public:
    explicit ColormapSharer(xcb_connection_t* connection)
        : QObject(QCoreApplication::instance()), m_connection(connection) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated)
            if (auto* window = qobject_cast<QWindow*>(watched))
                share(static_cast<xcb_window_t>(window->winId()));
        return false;
    }

  private:
    void share(xcb_window_t window) const {
        // Both requests go out before either reply is awaited, so the window costs one round trip
        // to the server instead of two.
        const xcb_get_window_attributes_cookie_t asked = xcb_get_window_attributes(m_connection, window);
        const xcb_get_geometry_cookie_t placed = xcb_get_geometry(m_connection, window);
        const Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(m_connection, asked, nullptr));
        const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(m_connection, placed, nullptr));
        // A null reply means the request failed, for instance because the window is already gone;
        // it is then left alone.
        if (!attributes || !geometry) return;
        const xcb_screen_t* screen = screenOfRoot(m_connection, geometry->root);
        // A colormap belongs to one visual: the server refuses it with a match error on a window
        // of another visual, such as a 32-bit one with transparency.
        if (!screen || attributes->visual != screen->root_visual ||
            attributes->colormap == screen->default_colormap)
            return;
        const uint32_t colormap = screen->default_colormap;
        xcb_change_window_attributes(m_connection, window, XCB_CW_COLORMAP, &colormap);
    }

    xcb_connection_t* m_connection;
};

} // namespace

void shareScreenColormap() {
    static QPointer<ColormapSharer> sharer; // one per application object, which owns it
    if (sharer || !qGuiApp) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    sharer = new ColormapSharer(x11->connection());
    qGuiApp->installEventFilter(sharer);
}

} // namespace platform

#else

namespace platform {
void shareScreenColormap() {}
} // namespace platform

#endif
