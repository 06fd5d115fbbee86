// The program's icon, and the windows that show it.
#include "designers/DesignerFixture.h"
#include "fractal_window/frmFractal.h"
#include "output/frmCombinations.h"
#include "shell/ProgramIcon.h"
#include "support/FrameButtons.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

// Which copy of the Sierpinski triangle a pixel of the icon lies in, by the copy's corner region:
// 0 bottom-left, 1 bottom-right, 2 top.
int copyAt(int x, int y, int side) {
    if (2 * y < side) return 2;
    return 2 * x < side ? 0 : 1;
}

} // namespace

TEST(ProgramIcon, IsASierpinskiTriangleInTheFirstThreeMapColours) {
    const QRgb colours[3] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 128, 0)};
    for (int side : {16, 32, 64, 256}) {
        SCOPED_TRACE(side);
        const QImage icon = shell::programIconImage(side).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(side, side));
        int opaque[3] = {0, 0, 0};
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QRgb p = icon.pixel(x, y);
                if (qAlpha(p) < 255) continue;
                const int copy = copyAt(x, y, side);
                ASSERT_EQ(p, colours[copy]) << x << "," << y;
                ++opaque[copy];
            }
        for (int copy = 0; copy < 3; ++copy)
            EXPECT_GT(opaque[copy], 0) << "copy " << copy;
        // Clear outside the triangle and in the hole the three copies leave in its middle.
        for (QPoint clear : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(side / 2, side * 2 / 3)})
            EXPECT_EQ(qAlpha(icon.pixel(clear)), 0) << clear.x() << "," << clear.y();
    }
}

namespace {
class ProgramIconWindowsTest : public DesignerFixture {};
} // namespace

TEST_F(ProgramIconWindowsTest, TheMainWindowTheChildWindowsAndTheMovieCreatorShowIt) {
    const qint64 icon = QApplication::windowIcon().cacheKey();
    EXPECT_EQ(QApplication::windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32),
              shell::programIconImage(32).convertToFormat(QImage::Format_ARGB32));
    main().mnuFileNewMovie->trigger();
    QApplication::processEvents();
    const QWidget* windows[] = {&main(), frmFractal::get().frame(), &frmCombinations::get()};
    for (const QWidget* w : windows)
        EXPECT_EQ(w->windowIcon().cacheKey(), icon) << w->metaObject()->className();

    // The child window's title bar draws it, not the toolkit's own picture.
    QMdiSubWindow& frame = *frmFractal::get().frame();
    const QRect place = titleButton(frame, QStyle::SC_TitleBarSysMenu);
    ASSERT_FALSE(place.isEmpty());
    const QImage shown = frame.grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    int red = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            red += shown.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_GT(red, 0) << "no pixel of the first map's red where the icon is drawn";
}
