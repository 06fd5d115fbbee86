// What a window uncovers on a desktop is painted again at once: the windows under it and the empty
// area show as they are, with nothing left of the window that was there.
#include "design_window/frmDesign.h"
#include "designers/line_tree/frmLsystem.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/PictureBox.h"
#include "support/FrameButtons.h"

#include <QAction>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegion>
#include <QScreen>
#include <QSet>
#include <QTest>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

// Counts the timer events a widget is given.
class TimerEvents : public QObject {
  public:
    explicit TimerEvents(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer) ++count;
        return false;
    }
};

class UncoveredTest : public DesktopFixture {
  protected:
    // The area's view as the screen shows it.
    QImage onScreen() {
        QWidget* view = main().mdiArea->viewport();
        const QPoint origin = view->mapToGlobal(QPoint(0, 0));
        return view->screen()
            ->grabWindow(0, origin.x(), origin.y(), view->width(), view->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The pixels of the area's view, outside `window`, that the screen shows in one of `colours`
    // where the view painted afresh shows something else: paint left behind.
    int leftBehind(const QMdiSubWindow& window, const QSet<QRgb>& colours) {
        const QImage screen = onScreen();
        const QImage fresh =
            main().mdiArea->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (screen.size() != fresh.size()) return -1;
        int left = 0;
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x) {
                const QRgb seen = screen.pixel(x, y) & 0xFFFFFF;
                if (!window.geometry().contains(x, y) && seen != (fresh.pixel(x, y) & 0xFFFFFF) &&
                    colours.contains(seen))
                    ++left;
            }
        return left;
    }

    // The pixels of the screen's view in one of `colours`.
    int shown(const QSet<QRgb>& colours) {
        const QImage screen = onScreen();
        int n = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                n += colours.contains(screen.pixel(x, y) & 0xFFFFFF);
        return n;
    }

    // The screen's pixels of a frame's title bar that differ from the frame painted afresh.
    static int staleInTitleBar(QMdiSubWindow& frame) {
        const QRect bar(QPoint(0, 0),
                        QSize(frame.width(), titleButton(frame, QStyle::SC_TitleBarLabel).bottom()));
        const QPoint origin = frame.mapToGlobal(bar.topLeft());
        const QImage screen = frame.screen()
                                  ->grabWindow(0, origin.x(), origin.y(), bar.width(), bar.height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        const QImage fresh = frame.grab(bar).toImage().convertToFormat(QImage::Format_RGB32);
        if (screen.size() != fresh.size()) return -1;
        // The frame's rounded corners show what lies under them.
        const QRegion own = frame.mask().isEmpty() ? QRegion(frame.rect()) : frame.mask();
        int stale = 0;
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x)
                stale += own.contains(QPoint(x, y)) &&
                         (screen.pixel(x, y) & 0xFFFFFF) != (fresh.pixel(x, y) & 0xFFFFFF);
        return stale;
    }

    // The colours of a drawing, but its background's.
    static QSet<QRgb> coloursOf(platform::PictureBox& picture) {
        const QImage image = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y) & 0xFFFFFF);
        colours.remove(image.pixel(0, 0) & 0xFFFFFF);
        return colours;
    }
};

} // namespace

// Draw > Deterministic, Draw twice, the fractal window maximized, Draw, and the window restored: it
// comes back to its place, and the IFS window, the design window and the empty area it uncovers show
// nothing of the maximized drawing. Maximized by the Window menu or by its title bar; restored by the
// Window menu or by its system menu.
TEST_F(UncoveredTest, RestoreLeavesNothingOfTheMaximizedDrawing) {
    enum Way { MenuMaximized, FrameMaximizedMenuRestored, FrameMaximizedSystemMenuRestored };
    for (const Way way : {MenuMaximized, FrameMaximizedMenuRestored, FrameMaximizedSystemMenuRestored}) {
        SCOPED_TRACE(testing::Message() << "way " << way);
        frmFractal& fractal = frmFractal::get();
        QMdiSubWindow& frame = *fractal.frame();
        main().mnuDrawType[1]->trigger();
        main().mnuWin[1]->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return main().mdiArea->activeSubWindow() == &frame; }, 5000));
        for (int i = 0; i < 2; ++i) {
            main().mnuRun->trigger();
            ASSERT_TRUE(QTest::qWaitFor([] { return !g().IsDrawing; }, 10000)) << "the level was drawn";
        }
        const QRect normal = frame.geometry();
        if (way == MenuMaximized)
            main().mnuWinAction[2]->trigger();
        else
            clickTitleButton(frame, QStyle::SC_TitleBarMaxButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return frame.geometry().size() == main().mdiArea->viewport()->size(); }, 5000))
            << "maximized";
        main().mnuRun->trigger();
        ASSERT_TRUE(QTest::qWaitFor([] { return !g().IsDrawing; }, 10000)) << "the level was drawn";
        const QSet<QRgb> drawing = coloursOf(*fractal.picfractal);
        ASSERT_FALSE(drawing.isEmpty()) << "the maximized window shows a drawing";
        int drawn = 0;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (drawn = shown(drawing)) > 1000; }, 5000))
            << "the maximized drawing shows on the screen; " << drawn << " pixels";

        if (way == FrameMaximizedSystemMenuRestored) {
            QAction* restore = nullptr;
            for (QAction* item : frame.systemMenu()->actions())
                if (item->text().remove('&') == QLatin1String("Restore")) restore = item;
            ASSERT_NE(restore, nullptr);
            restore->trigger();
        } else {
            main().mnuWinAction[3]->trigger();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame.geometry() == normal; }, 5000)) << "restored";
        int left = 0;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (left = leftBehind(frame, drawing)) == 0; }, 3000))
            << left << " pixels of the maximized drawing stay outside the restored window";
    }
}

// A title bar shows the buttons its frame has: Window > Maximize takes the maximize button from the
// frame of the IFS, fractal and design windows and of a designer. The frame paints its title bar as it
// was at the resize until a pause after it: the screen is compared once that pause is over.
TEST_F(UncoveredTest, TitleBarsShowTheButtonsOfTheirFramesAfterWindowMaximize) {
    const struct {
        const char* name;
        platform::Form& (*window)();
    } rows[] = {
        {"IFS", []() -> platform::Form& { return frmfunctions::get(); }},
        {"fractal", []() -> platform::Form& { return frmFractal::get(); }},
        {"design", []() -> platform::Form& { return frmDesign::get(); }},
        {"line fractal",
         []() -> platform::Form& {
             MDIForm1::instance().mnuDesignExample[0]->trigger();
             return frmLsystem::get();
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QMdiSubWindow& frame = *row.window().frame();
        main().mdiArea->setActiveSubWindow(&frame);
        ASSERT_TRUE(QTest::qWaitFor([&] { return main().mdiArea->activeSubWindow() == &frame; }, 5000));
        ASSERT_TRUE(frame.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        const TimerEvents timers(frame);
        main().mnuWinAction[2]->trigger();
        ASSERT_FALSE(frame.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        ASSERT_TRUE(QTest::qWaitFor([&] { return timers.count > 0; }, 5000))
            << "the frame's pause after its resize";
        int stale = 0;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (stale = staleInTitleBar(frame)) == 0; }, 3000))
            << stale << " pixels of the title bar are not its frame's";
        main().mnuWinAction[3]->trigger();
    }
}
