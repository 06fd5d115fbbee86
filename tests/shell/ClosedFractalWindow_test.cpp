// The fractal window closed and shown again by its Window item keeps its picture in every state
// of the area: a window that filled the area is put away at its own size and comes back filling
// it, which is no resize of the user's.
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/PictureBox.h"
#include "support/AreaStates.h"
#include "support/StartedProgram.h"
#include "support/Waits.h"
#include "support/WindowKeys.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>

#include <sstream>

namespace {

class ClosedFractalWindowTest : public StartedProgramFixture,
                                public ::testing::WithParamInterface<AreaState> {};

TEST_P(ClosedFractalWindowTest, ComesBackWithItsPicture) {
    MDIForm1& m = main();
    frmFractal& fractal = frmFractal::get();
    m.mnuWin[1]->trigger();
    ASSERT_SOON(m.mdiArea->activeSubWindow() == fractal.frame(), "the fractal window active");
    ASSERT_NO_FATAL_FAILURE(putInState(m, fractal, GetParam()));
    const bool maximized = fractal.frame()->isMaximized();

    platform::PictureBox& picture = *fractal.picfractal;
    {
        QPainter paint(&picture.Image());
        paint.fillRect(picture.Image().rect().adjusted(0, 0, -1, -1), Qt::black);
        paint.fillRect(
            picture.Image().rect().adjusted(picture.pixelWidth() - 20, picture.pixelHeight() - 20, 0, 0),
            Qt::red);
    }
    const QImage drawn = picture.Image().copy();

    keyThroughWindow(m, Qt::Key_F4, Qt::ControlModifier);
    ASSERT_SOON(fractal.frame()->isHidden(), "the fractal window closed");
    m.mnuWin[0]->trigger();
    ASSERT_SOON(m.mdiArea->activeSubWindow() == frmfunctions::get().frame(), "the table active");
    m.mnuWin[1]->trigger();
    ASSERT_SOON(m.mdiArea->activeSubWindow() == fractal.frame() && fractal.frame()->isVisible() &&
                    fractal.frame()->isMaximized() == maximized,
                "the fractal window back as it was");
    // A layout still owed would clear the picture: nothing may come of one a moment later.
    QTest::qWait(50);
    EXPECT_EQ(picture.Image().size(), drawn.size());
    EXPECT_TRUE(picture.Image() == drawn) << "the picture was lost";
}

INSTANTIATE_TEST_SUITE_P(States, ClosedFractalWindowTest, ::testing::ValuesIn(AreaStates),
                         [](const auto& info) {
                             std::ostringstream name;
                             name << info.param;
                             return name.str();
                         });

} // namespace
