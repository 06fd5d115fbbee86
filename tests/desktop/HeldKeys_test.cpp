// A key held down on a desktop: the X server repeats it for as long as it is held, each repeat a
// release and a press. However they arrive, a held key is one keyboard edit.
#include "design_window/frmDesign.h"
#include "platform/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

class HeldKeysTest : public DesktopFixture {};

} // namespace

// A new chaos game's fixed point, selected in the design view and moved with Shift+Right held for a
// second and a half: one edit, which Undo takes back to where the key went down.
TEST_F(HeldKeysTest, AHeldArrowMovesAFixedPointAsOneEdit) {
    ASSERT_TRUE(keys.autoRepeatOn()) << "the X server repeats no key";
    main().mnuNewChaosGame->trigger();
    frmDesign& design = frmDesign::get();
    platform::PictureBox& view = *design.picCGDesign;
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.isVisible(); }, 5000));
    // Window > Design, then the map's number, all with the keyboard.
    ASSERT_TRUE(type({XK_Alt_L, XK_w}, [this] { return main().mnuWindow->isVisible(); }));
    ASSERT_TRUE(type({XK_d}, [&] { return main().mdiArea->activeSubWindow() == design.frame(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &view; }, 5000));
    ASSERT_TRUE(type({XK_1}, [] { return g().IsCGMoveSelected; }));
    ASSERT_EQ(g().SelectedMap, 0);
    ASSERT_EQ(g().CurrentIfs.FixedX[0], 0.0f);

    keys.press(XK_Shift_L);
    keys.press(XK_Right);
    QTest::qWait(1500); // held as long as a person holds it
    const KeyReleases shiftUp(static_cast<quint32>(XK_Shift_L));
    keys.release(XK_Right);
    keys.release(XK_Shift_L);
    ASSERT_TRUE(QTest::qWaitFor([&shiftUp] { return shiftUp.count > 0 && !g().MovePending; }, 10000))
        << "the keys let go reached the program and the move ended";
    const double step = view.ScaleX(1, platform::vbPixels, platform::vbUser);
    EXPECT_GT(g().CurrentIfs.FixedX[0], 10 * step) << "the key repeated";
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_EQ(main().mnuUndo->text(), "&Undo Move");

    main().mnuUndo->trigger();
    EXPECT_EQ(g().CurrentIfs.FixedX[0], 0.0f);
    EXPECT_EQ(g().EditCount, 0);
}
