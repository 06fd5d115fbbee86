#include "platform/X11Windows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <algorithm>

namespace platform {

xcb_connection_t* x11Connection() {
    if (!qGuiApp) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

namespace {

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
        const xcb_get_window_attributes_cookie_t asked = xcb_get_window_attributes(m_connection, window);
        const xcb_get_geometry_cookie_t placed = xcb_get_geometry(m_connection, window);
        const XcbReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(m_connection, asked, nullptr));
        const XcbReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_connection, placed, nullptr));
        if (!attributes || !geometry) return;
        const xcb_screen_t* screen = screenOfRoot(m_connection, geometry->root);
        if (!screen || attributes->visual != screen->root_visual ||
            attributes->colormap == screen->default_colormap)
            return;
        const uint32_t colormap = screen->default_colormap;
        xcb_change_window_attributes(m_connection, window, XCB_CW_COLORMAP, &colormap);
    }

    xcb_connection_t* m_connection;
};

// A release Qt did not mark, held at its window until the key's next event says whose it is.
class RepeatPairing : public QObject {
  public:
    RepeatPairing() : QObject(QCoreApplication::instance()) {
        m_wait.setSingleShot(true);
        // The repeat's press comes with its release; a release still alone by then was let go.
        m_wait.setInterval(40);
        connect(&m_wait, &QTimer::timeout, this, [this] { deliverHeld(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (m_resending) {
            // A press sent on as a repeat had its turn at the shortcuts as the window system
            // delivered it; claimed here, it goes to the control without a second one.
            if (m_resendingPress && type == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            return false;
        }
        if (!watched->isWindowType()) return false;
        if (type == QEvent::KeyRelease || type == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (m_held && type == QEvent::KeyPress && m_window == watched &&
                key->nativeScanCode() == m_held->nativeScanCode() &&
                key->timestamp() == m_held->timestamp()) {
                // The held release and this press are a repeat's: the release goes nowhere.
                m_held.reset();
                m_wait.stop();
                m_pressed.insert(key->nativeScanCode(), {key->timestamp(), true});
                if (!key->isAutoRepeat()) {
                    const QScopedValueRollback press(m_resendingPress, true);
                    resend(watched, *copyOf(*key, true));
                    return true;
                }
                return false;
            }
            deliverHeld();
            const quint32 code = key->nativeScanCode();
            if (type == QEvent::KeyPress) {
                m_pressed.insert(code, {key->timestamp(), key->isAutoRepeat()});
                return false;
            }
            // Only a key held long enough for the server to repeat it can be repeating: a tap is
            // let go at once.
            const Press press = m_pressed.value(code, {key->timestamp(), false});
            const bool mayRepeat = press.repeated || key->timestamp() - press.time >= ShortestRepeatDelayMs;
            if (!key->isAutoRepeat() && code != 0 && mayRepeat && !isModifier(key->key())) {
                m_held = copyOf(*key, false);
                m_window = watched;
                // Where the window would have sent it now: the control with the keys as it was let go.
                m_control = static_cast<QWindow*>(watched)->focusObject();
                m_wait.start();
                return true;
            }
            return false;
        }
        // Anything else the user does comes after the key was let go.
        if (m_held && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::FocusIn || type == QEvent::FocusOut))
            deliverHeld();
        return false;
    }

  private:
    // The server repeats no modifier, and a lone Alt's release opens the menu bar as it comes.
    static bool isModifier(int key) {
        return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr ||
               key == Qt::Key_Meta || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
    }

    static std::unique_ptr<QKeyEvent> copyOf(const QKeyEvent& key, bool repeated) {
        auto copy = std::make_unique<QKeyEvent>(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                                                key.nativeVirtualKey(), key.nativeModifiers(), key.text(),
                                                repeated, static_cast<quint16>(key.count()));
        copy->setTimestamp(key.timestamp());
        return copy;
    }

    void deliverHeld() {
        m_wait.stop();
        if (!m_held) return;
        const std::unique_ptr<QKeyEvent> held = std::move(m_held);
        // Sent on later, a focus change may have come between: the release still goes to the
        // control that had the keys when the key was let go, whoever has them now.
        if (QObject* to = m_control ? m_control.data() : m_window.data()) resend(to, *held);
    }

    void resend(QObject* window, QKeyEvent& event) {
        m_resending = true;
        QCoreApplication::sendEvent(window, &event);
        m_resending = false;
    }

    struct Press {
        quint64 time;
        bool repeated;
    };
    // The shortest wait before a held key repeats that desktops offer.
    static constexpr quint64 ShortestRepeatDelayMs = 150;

    QHash<quint32, Press> m_pressed;
    QTimer m_wait;
    std::unique_ptr<QKeyEvent> m_held;
    QPointer<QObject> m_window;
    QPointer<QObject> m_control;
    bool m_resending = false;
    bool m_resendingPress = false;
};

} // namespace

void pairKeyRepeats() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || !x11Connection()) return;
    for (QObject* child : app->children())
        if (dynamic_cast<RepeatPairing*>(child)) return;
    app->installEventFilter(new RepeatPairing);
}

void shareScreenColormap() {
    static QPointer<ColormapSharer> sharer; // one per application object, which owns it
    xcb_connection_t* connection = x11Connection();
    if (sharer || !connection) return;
    sharer = new ColormapSharer(connection);
    qGuiApp->installEventFilter(sharer);
}

bool setWindowPicture(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return false;
    // The picture is sent as it lies in memory: 32 bits a pixel, blue first.
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    bool whole = false;
    for (xcb_format_iterator_t it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == 24) whole = it.data->bits_per_pixel == 32 && it.data->scanline_pad == 32;
    if (!whole) return false;
    // Laid out and sized as showing it will.
    window.ensurePolished();
    if (QLayout* layout = window.layout()) layout->activate();
    if (!window.testAttribute(Qt::WA_Resized)) {
        window.adjustSize();
        window.setAttribute(Qt::WA_Resized, false);
    }
    const QImage picture = window.grab().toImage();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_get_geometry_cookie_t placed = xcb_get_geometry(connection, id);
    const XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection, placed, nullptr));
    if (!geometry || geometry->depth != 24 || geometry->width != picture.width() ||
        geometry->height != picture.height())
        return false;
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const int width = pixels.width(), height = pixels.height();
    const int stride = static_cast<int>(pixels.bytesPerLine());

    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    xcb_create_pixmap(connection, 24, pixmap, id, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height));
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, pixmap, 0, nullptr);
    // A request longer than the server takes would close the connection: send the picture in bands.
    const std::size_t longest = std::size_t{xcb_get_maximum_request_length(connection)} * 4 - 64;
    const int band = std::max(1, static_cast<int>(longest / static_cast<std::size_t>(stride)));
    for (int top = 0; top < height; top += band) {
        const int rows = std::min(band, height - top);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(rows), 0, static_cast<int16_t>(top), 0, 24,
                      static_cast<uint32_t>(rows * stride), pixels.constScanLine(top));
    }
    xcb_free_gc(connection, gc);
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_free_pixmap(connection, pixmap); // the window keeps what it needs
    xcb_flush(connection);
    return true;
}

void clearWindowPicture(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window.windowHandle()) return;
    const uint32_t none = XCB_BACK_PIXMAP_NONE;
    xcb_change_window_attributes(connection, static_cast<xcb_window_t>(window.winId()), XCB_CW_BACK_PIXMAP,
                                 &none);
    xcb_flush(connection);
}

} // namespace platform

#else

namespace platform {
xcb_connection_t* x11Connection() {
    return nullptr;
}
void shareScreenColormap() {}
bool setWindowPicture(QWidget&) {
    return false;
}
void clearWindowPicture(QWidget&) {}
void pairKeyRepeats() {}
} // namespace platform

#endif
