// Runs on a real X server (the test registration starts one): what the screen shows, not what the
// widgets paint.
#include "function_table/frmfunctions.h"
#include "platform/X11Windows.h"
#include "shell/frmAbout.h"
#include "support/ProgramFixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace {

using platform::x11Connection;
using platform::XcbReply;

const xcb_screen_t& firstScreen(xcb_connection_t* c) {
    return *xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

xcb_colormap_t colormapOf(xcb_connection_t* c, const QWidget& window) {
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        c, xcb_get_window_attributes(c, static_cast<xcb_window_t>(window.winId())), nullptr));
    return attributes ? attributes->colormap : 0;
}

// The screen's pixels in a rectangle of global coordinates.
QImage screenPixels(xcb_connection_t* c, const QRect& r) {
    const XcbReply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, firstScreen(c).root, static_cast<int16_t>(r.x()),
                      static_cast<int16_t>(r.y()), static_cast<uint16_t>(r.width()),
                      static_cast<uint16_t>(r.height()), ~0u),
        nullptr));
    if (!reply || reply->depth != 24) return {};
    const int length = xcb_get_image_data_length(reply.get());
    if (length != r.width() * r.height() * 4) return {};
    return QImage(xcb_get_image_data(reply.get()), r.width(), r.height(), r.width() * 4, QImage::Format_RGB32)
        .copy();
}

int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff)) ++count;
    return count;
}

class OnScreenTest : public ProgramFixture {
  protected:
    void SetUp() override {
        if (!x11Connection()) GTEST_SKIP() << "needs an X server";
        ProgramFixture::SetUp();
    }
};

} // namespace

// From the moment the window system shows the splash (before the program has even been told to
// paint it) and while the start-up works, the screen shows the splash's picture and texts. Every
// window of ours shares the screen's colormap, so a dump of the screen shows them too.
TEST_F(OnScreenTest, TheSplashIsOnTheScreenFromTheMomentItAppears) {
    struct ScreenWatch : QObject {
        MDIForm1* window = nullptr;
        QImage atExpose, whileWorking, drawn;
        xcb_colormap_t splashColormap = 0, mainColormap = 0;
        QImage underSplash() const {
            const frmAbout& splash = frmAbout::get();
            return screenPixels(x11Connection(), QRect(splash.mapToGlobal(QPoint(0, 0)), splash.size()));
        }
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (!window->hasForm<frmAbout>()) return false;
            frmAbout& splash = frmAbout::get();
            if (atExpose.isNull() && event->type() == QEvent::Expose && watched == splash.windowHandle() &&
                splash.windowHandle()->isExposed())
                atExpose = underSplash();
            // The function table is made right after the splash is shown.
            if (whileWorking.isNull() && window->hasForm<frmfunctions>()) {
                whileWorking = underSplash();
                drawn = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
                xcb_connection_t* c = x11Connection();
                splashColormap = colormapOf(c, splash);
                mainColormap = colormapOf(c, *window);
            }
            return false;
        }
    } watch;
    watch.window = &main();
    qApp->installEventFilter(&watch);
    main().MDIForm_Load();
    qApp->removeEventFilter(&watch);
    ASSERT_FALSE(watch.atExpose.isNull());
    ASSERT_FALSE(watch.whileWorking.isNull());
    EXPECT_EQ(differingPixels(watch.atExpose, watch.drawn), 0);
    EXPECT_EQ(differingPixels(watch.whileWorking, watch.drawn), 0);
    const xcb_colormap_t screenColormap = firstScreen(x11Connection()).default_colormap;
    EXPECT_EQ(watch.splashColormap, screenColormap);
    EXPECT_EQ(watch.mainColormap, screenColormap);
    EXPECT_FALSE(frmAbout::get().isVisible());
}
