// A key held down on a desktop: the X server repeats it for as long as it is held, each repeat a
// release and a press. However they arrive, a held key is one keyboard edit.
#include "design_window/frmDesign.h"
#include "platform/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <chrono>
#include <thread>

namespace {

// The key events that reach one control.
class KeysAt : public QObject {
  public:
    explicit KeysAt(QWidget& control) { control.installEventFilter(this); }
    int overrides = 0;
    int presses = 0;
    int repeats = 0;
    int releases = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const auto* key = dynamic_cast<QKeyEvent*>(event);
        if (!key) return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            ++overrides;
            break;
        case QEvent::KeyPress:
            ++presses;
            if (key->isAutoRepeat()) ++repeats;
            break;
        case QEvent::KeyRelease:
            ++releases;
            break;
        default:
            break;
        }
        return false;
    }
};

// Right, as the X server hands it to a window: its key code and the server's time; unmarked, as
// Qt leaves a repeat's release that it read before the press.
void sendRight(QWindow* window, bool press, quint64 time) {
    QKeyEvent key(press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, 114, 0xff53,
                  0, QString(), false);
    key.setTimestamp(time);
    QCoreApplication::sendEvent(window, &key);
}

} // namespace

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

class HeldKeysTest : public DesktopFixture {
  protected:
    // A new chaos game's first fixed point selected in the design view, all with the keyboard:
    // Window > Design, then the map's number.
    platform::PictureBox& selectTheFirstFixedPoint() {
        main().mnuNewChaosGame->trigger();
        frmDesign& design = frmDesign::get();
        platform::PictureBox& view = *design.picCGDesign;
        EXPECT_TRUE(QTest::qWaitFor([&] { return view.isVisible(); }, 5000));
        EXPECT_TRUE(type({XK_Alt_L, XK_w}, [this] { return main().mnuWindow->isVisible(); }));
        EXPECT_TRUE(type({XK_d}, [&] { return main().mdiArea->activeSubWindow() == design.frame(); }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &view; }, 5000));
        EXPECT_TRUE(type({XK_1}, [] { return g().IsCGMoveSelected; }));
        EXPECT_EQ(g().SelectedMap, 0);
        EXPECT_EQ(g().CurrentIfs.FixedX[0], 0.0f);
        return view;
    }
};

} // namespace

// Right held long enough to repeat and let go: its release is held back a moment to see whether a
// repeat's press follows. The program gives the keys to another box meanwhile: the release still
// goes to the box that had them as the key was let go.
TEST_F(HeldKeysTest, AReleaseHeldBackGoesToTheControlThatHadTheKeys) {
    QLineEdit* held = table().txta[0];
    QLineEdit* other = table().txtb[0];
    held->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([held] { return QApplication::focusWidget() == held; }, 5000));
    KeysAt atHeld(*held), atOther(*other);
    QWindow* window = main().windowHandle();
    sendRight(window, true, 1'000'000);
    sendRight(window, false, 1'000'600);
    other->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return atHeld.releases + atOther.releases > 0; }, 5000));
    EXPECT_EQ(atHeld.releases, 1);
    EXPECT_EQ(atOther.releases, 0);
}

// A repeat whose release came alone: its press, sent on as a repeat's, reaches the control once and
// meets the shortcuts no second time.
TEST_F(HeldKeysTest, ARepeatsPressMeetsTheShortcutsOnce) {
    QLineEdit* box = table().txta[0];
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }, 5000));
    QWindow* window = main().windowHandle();
    sendRight(window, true, 2'000'000);
    sendRight(window, false, 2'000'600);
    const KeysAt at(*box);
    sendRight(window, true, 2'000'600);
    EXPECT_EQ(at.releases, 0) << "a repeat's release goes nowhere";
    EXPECT_EQ(at.presses, 1);
    EXPECT_EQ(at.repeats, 1);
    EXPECT_EQ(at.overrides, 0);
    sendRight(window, false, 2'000'700);
}

// A new chaos game's fixed point, selected in the design view and moved with Shift+Right held for a
// second and a half: one edit, which Undo takes back to where the key went down.
TEST_F(HeldKeysTest, AHeldArrowMovesAFixedPointAsOneEdit) {
    ASSERT_TRUE(keys.autoRepeatOn()) << "the X server repeats no key";
    platform::PictureBox& view = selectTheFirstFixedPoint();
    ASSERT_FALSE(HasFailure());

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

// Two taps of Shift+Right while the program is busy: the second press is down by the time the
// program reads the first release, which is still a release of its own and no repeat. Two moves,
// two edits; Undo takes back the second.
TEST_F(HeldKeysTest, TwoTapsReadLateAreTwoEdits) {
    platform::PictureBox& view = selectTheFirstFixedPoint();
    ASSERT_FALSE(HasFailure());
    const double step = view.ScaleX(1, platform::vbPixels, platform::vbUser);

    // Sent while the program reads no event, as during a drawing; the taps a moment apart, as a
    // person's are, so the server stamps them with times of their own.
    keys.press(XK_Shift_L);
    keys.press(XK_Right);
    keys.release(XK_Right);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    keys.press(XK_Right);
    const bool moved = QTest::qWaitFor([step] { return g().CurrentIfs.FixedX[0] > 1.5 * step; }, 5000);
    keys.release(XK_Right);
    keys.release(XK_Shift_L);
    ASSERT_TRUE(moved) << "both taps moved the point";
    ASSERT_TRUE(QTest::qWaitFor([] { return !g().MovePending && g().EditCount == 2; }, 5000))
        << "two edits; " << g().EditCount << " made";
    const float twice = g().CurrentIfs.FixedX[0];

    main().mnuUndo->trigger();
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_GT(g().CurrentIfs.FixedX[0], 0.0f);
    EXPECT_LT(g().CurrentIfs.FixedX[0], twice);
}
