/*
 * Checks drawing on a picture box in user units and the key codes handed to key handlers. The
 * fixture sets up a box whose coordinates run from 0 to 1 with y upwards, so expected pixels can
 * be worked out by hand. Drawing calls are then checked against the box's image or its Point
 * method. The later tests send mouse and key events to widgets and record what the handlers
 * receive.
 */
#include "platform/PictureBox.h"
#include "platform/Keys.h"
#include "platform/Twips.h"

#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

namespace {
// A unit is 100 pixels, x starts at 0 on the left, and y is 1 at the top and falls to 0 at the
// bottom. The negative height turns the y axis upwards.
struct UnitBox : ::testing::Test {
    PictureBox box;
    void SetUp() override {
        box.setPixelSize(100, 100);
        box.setScaleLeft(0);
        box.setScaleTop(1);
        box.setScaleWidth(1);
        box.setScaleHeight(-1);
    }
};
} // namespace

TEST_F(UnitBox, PSetLandsOnThePixelThatHoldsThePoint) {
    // x gives 0.5 x 100 = 50 and y gives (1 - 0.75) x 100 = 25, counted down from the top.
    box.PSet(0.5, 0.75, vbRed);
    EXPECT_EQ(box.Image().pixel(50, 25), pixelOf(vbRed));
    EXPECT_EQ(box.Point(0.5, 0.75), vbRed);
    EXPECT_EQ(box.Point(0.1, 0.1), vbWhite);
}

TEST_F(UnitBox, PointOutsideTheBoxIsMinusOne) {
    EXPECT_EQ(box.Point(-0.01, 0.5), -1);
    EXPECT_EQ(box.Point(0.5, 1.5), -1);
    // The right edge is already outside: 1.0 maps to pixel 100, and the last one is 99. The huge
    // values on the next line would not fit in an int as pixels and must still count as outside.
    EXPECT_EQ(box.Point(1.0, 0.5), -1);
    EXPECT_EQ(box.Point(1e30, -1e30), -1);
}

TEST_F(UnitBox, InvertLineTwiceLeavesTheImageAsItWas) {
    box.Line(0.1, 0.1, 0.9, 0.8, vbBlue);
    box.Circle(0.5, 0.5, 0.3, vbGreen);
    // Copied so that later drawing on the box cannot change the image compared against.
    const QImage before = box.Image().copy();
    box.setDrawMode(vbInvert);
    for (int form : {LinePlain, LineBox}) {
        box.Line(0.05, 0.95, 0.93, 0.2, -1, form);
        // Without this check, a line that drew nothing would pass as restored.
        EXPECT_NE(box.Image(), before);
        box.Line(0.05, 0.95, 0.93, 0.2, -1, form);
        EXPECT_EQ(box.Image(), before);
    }
}

TEST_F(UnitBox, FilledBoxCoversBothCorners) {
    // The box spans pixel columns 20 to 40, both included; 0.45 is column 45 and stays white.
    box.Line(0.2, 0.8, 0.4, 0.6, vbRed, LineFilledBox);
    EXPECT_EQ(box.Point(0.2, 0.8), vbRed);
    EXPECT_EQ(box.Point(0.4, 0.6), vbRed);
    EXPECT_EQ(box.Point(0.45, 0.6), vbWhite);
}

// An inch is 1440 twips or 96 pixels, so a pixel is 15 twips. User units convert as lengths, not
// positions: 50 pixels down are -0.5 because the height is negative, and the top of 1 is not
// added.
TEST_F(UnitBox, ScaleConversions) {
    EXPECT_DOUBLE_EQ(box.ScaleX(1440, vbTwips, vbPixels), 96);
    EXPECT_DOUBLE_EQ(box.ScaleX(1, vbInches, vbPixels), 96);
    EXPECT_DOUBLE_EQ(box.ScaleX(50, vbPixels, vbUser), 0.5);
    EXPECT_DOUBLE_EQ(box.ScaleY(50, vbPixels, vbUser), -0.5);
    EXPECT_DOUBLE_EQ(box.ScaleX(0.25, vbUser, vbTwips), 25 * 15);
    EXPECT_EQ(twipsToPixels(1440), 96);
}

TEST_F(UnitBox, ClsRestoresTheLoadedPicture) {
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    box.setPicture(picture);
    // The dot falls inside the 10 x 10 picture, near its top left corner, so Cls has to bring back
    // red under it. Pixel (20, 20) lies outside the picture and shows the white background.
    box.PSet(0.02, 0.98, vbBlue);
    box.Cls();
    EXPECT_EQ(box.Image().pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(box.Image().pixel(20, 20), qRgb(255, 255, 255));
    box.clearPicture();
    // Once the picture is cleared, the same call leaves white where red was.
    box.Cls();
    EXPECT_EQ(box.Image().pixel(2, 2), qRgb(255, 255, 255));
}

TEST_F(UnitBox, PaintPictureRasterOperations) {
    QImage src(4, 4, QImage::Format_RGB32);
    src.fill(qRgb(0x0F, 0xF0, 0x00));
    box.Line(0, 1, 1, 0, RGB(0xFF, 0x0F, 0xF0), LineFilledBox);
    // Source bytes are 0F F0 00 on FF 0F F0. And gives 0F 00 00, Or gives FF FF F0 and Xor gives
    // F0 FF F0. vbMergePaint inverts the source to F0 0F FF before the Or, which gives FF 0F FF.
    struct Case {
        int rop;
        QRgb expected;
    } cases[] = {{vbSrcCopy, qRgb(0x0F, 0xF0, 0x00)},
                 {vbSrcAnd, qRgb(0x0F, 0x00, 0x00)},
                 {vbSrcPaint, qRgb(0xFF, 0xFF, 0xF0)},
                 {vbSrcInvert, qRgb(0xF0, 0xFF, 0xF0)},
                 {vbMergePaint, qRgb(0xFF, 0x0F, 0xFF)}};
    for (const Case& c : cases) {
        // The ground is filled again for each operation, since the result depends on what the one
        // before left there.
        box.Line(0, 1, 1, 0, RGB(0xFF, 0x0F, 0xF0), LineFilledBox);
        box.PaintPicture(src, 0.1, 0.9, -1, -1, QRect(), c.rop);
        EXPECT_EQ(box.Image().pixel(11, 11), c.expected) << "rop " << c.rop;
        // The source has 4 x 4 pixels and is put near pixel (10, 10), so (15, 15) must keep the
        // ground colour: lengths of -1 do not stretch it that far.
        EXPECT_EQ(box.Image().pixel(15, 15), qRgb(0xFF, 0x0F, 0xF0)) << "rop " << c.rop;
    }
}

TEST_F(UnitBox, PixelTransformMatchesPSet) {
    const PixelTransform t = box.pixelTransform();
    EXPECT_DOUBLE_EQ(t.px(0.5), 50);
    EXPECT_DOUBLE_EQ(t.py(0.75), 25);
}

TEST(PictureBoxEvents, MouseEventsArriveInUserUnits) {
    PictureBox box;
    box.setPixelSize(200, 100);
    // x runs from -1 to 1 over 200 pixels and y from 1 down to -1 over 100. The click at (150, 25)
    // is thus 150 / 100 - 1 = 0.5 and 1 - 25 / 50 = 0.5.
    box.Scale(-1, 1, 1, -1);
    box.show();
    double gotX = 0, gotY = 0;
    int gotButton = 0;
    box.MouseDown = [&](int button, int, double x, double y) {
        gotButton = button;
        gotX = x;
        gotY = y;
    };
    QTest::mouseClick(&box, Qt::RightButton, Qt::NoModifier, QPoint(150, 25));
    EXPECT_EQ(gotButton, vbRightButton);
    EXPECT_DOUBLE_EQ(gotX, 0.5);
    EXPECT_DOUBLE_EQ(gotY, 0.5);
}

TEST(Keys, ClassicCodesAndShiftStates) {
    QWidget w;
    std::vector<std::pair<int, int>> downs, ups;
    std::vector<int> presses;
    routeKeys(&w, KeyHandlers{[&](int& c, int s) { downs.emplace_back(c, s); }, [&](int& a) { presses.push_back(a); },
                              [&](int& c, int s) { ups.emplace_back(c, s); }});
    QTest::keyClick(&w, Qt::Key_Exclam, Qt::ShiftModifier);
    ASSERT_FALSE(downs.empty());
    // The code names the key, not the character: Shift+1 gives 49, the code of 1, with shift state
    // 1. The character's own code, 33, is Page Up in the table below.
    EXPECT_EQ(downs.back(), std::make_pair(49, 1));
    // Plus and minus on the keypad have codes of their own, 107 and 109, apart from 187 and 189 in
    // the main block. Letters and digits use their capital ASCII codes.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int code;
    } cases[] = {{Qt::Key_Left, Qt::NoModifier, 37},   {Qt::Key_Down, Qt::NoModifier, 40},
                 {Qt::Key_PageUp, Qt::NoModifier, 33}, {Qt::Key_PageDown, Qt::NoModifier, 34},
                 {Qt::Key_Home, Qt::NoModifier, 36},   {Qt::Key_Delete, Qt::NoModifier, 46},
                 {Qt::Key_Plus, Qt::KeypadModifier, 107}, {Qt::Key_Minus, Qt::KeypadModifier, 109},
                 {Qt::Key_Equal, Qt::NoModifier, 187}, {Qt::Key_Minus, Qt::NoModifier, 189},
                 {Qt::Key_Q, Qt::NoModifier, 81},      {Qt::Key_7, Qt::NoModifier, 55}};
    for (const Case& c : cases) {
        QTest::keyClick(&w, c.key, c.mods);
        EXPECT_EQ(downs.back().first, c.code) << c.key;
    }
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    // The shift state is a sum of bits, and Ctrl with Alt makes 6.
    EXPECT_EQ(downs.back(), std::make_pair(65, 6));
}

TEST(Keys, HeldKeyGivesOneKeyUp) {
    QWidget w;
    int ups = 0, downs = 0;
    routeKeys(&w, KeyHandlers{[&](int&, int) { ++downs; }, nullptr, [&](int&, int) { ++ups; }});
    for (int i = 0; i < 3; ++i) {
        // Plays a held key: the first press is plain, and the later two are marked as repeats,
        // each followed by a release also marked as a repeat. Three downs are expected, but one
        // up, from the unmarked release at the end.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), i > 0);
        QCoreApplication::sendEvent(&w, &press);
        if (i > 0) {
            QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(&w, &repeatRelease);
        }
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &release);
    EXPECT_EQ(downs, 3);
    EXPECT_EQ(ups, 1);
}

TEST(Keys, KeyPressCanSwallowACharacter) {
    QWidget w;
    std::vector<int> presses;
    // The handler gets the character by reference and writes 0 over the x. Both characters must
    // still reach it, in the order typed.
    routeKeys(&w, KeyHandlers{nullptr, [&](int& a) {
                                  presses.push_back(a);
                                  if (a == 'x')
                                      a = 0;
                              },
                              nullptr});
    QTest::keyClicks(&w, "ax");
    EXPECT_EQ(presses, (std::vector<int>{'a', 'x'}));
}
