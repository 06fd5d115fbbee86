/*
 * Checks the arithmetic behind a fractal window without opening one: fitting view bounds, passing
 * them through text boxes, placing the window's parts and limiting the image size. Each test calls
 * free functions with literal inputs and compares the results with numbers worked out by hand. The
 * tests share no mutable state, so they can run in any order. Table-driven tests name the current
 * row with SCOPED_TRACE, because a failure inside a loop would otherwise not show which row caused
 * it.
 */
#include "fractal_window/FractalLayout.h"
#include "fractal_window/FractalView.h"
#include "fractal_window/ImageSize.h"

#include <gtest/gtest.h>

using fractalview::Bounds;

namespace {

// The tolerance absorbs float rounding of values such as 0.95, yet stays far below the 0.001 step
// of the three-decimal text boxes.
void expectBounds(const Bounds& got, const Bounds& want) {
    EXPECT_NEAR(got.xmin, want.xmin, 1e-5);
    EXPECT_NEAR(got.xmax, want.xmax, 1e-5);
    EXPECT_NEAR(got.ymin, want.ymin, 1e-5);
    EXPECT_NEAR(got.ymax, want.ymax, 1e-5);
}

} // namespace

TEST(FitRequestedBox, WidensSquaresOpensDegenerateSidesAndAddsTheMargin) {
    struct Case {
        const char* what;
        Bounds current, request;
        bool margin;
        // Expected return value: false when the request already lies inside the current bounds.
        bool changes;
        Bounds want;
    };
    // The rows fix the order of the steps: union with the current bounds, opening of sides without
    // length, squaring about the centre, then the margin. In the equal-bounds row the union gives
    // x 0.5 .. 0.5 and y 0.2 .. 0.5, so only x opens, to 0.45 .. 0.55; it then grows by (0.3 -
    // 0.1) / 2 = 0.1 at each end to 0.35 .. 0.65. Opening before the union would push ymin down to
    // 0.15. The first row asks for a margin and still expects none, as nothing changed.
    const Case cases[] = {
        {"inside keeps the bounds", {-1, 1, -1, 1}, {-0.5f, 0.5f, 0, 0.2f}, true, false, {-1, 1, -1, 1}},
        {"the union, squared on the short side",
         {0, 1, 0, 1},
         {-1, 0.5f, 0.2f, 0.8f},
         false,
         true,
         {-1, 1, -0.5f, 1.5f}},
        {"both x bounds 0 become -0.1 .. 1", {0, 0, 0, 0}, {0, 0, 0, 3}, false, true, {-1.05f, 1.95f, 0, 3}},
        {"both y bounds 0 become -0.1 .. 1", {0, 0, 0, 0}, {0, 1.1f, 0, 0}, false, true, {0, 1.1f, -0.1f, 1}},
        {"equal bounds open by 0.05 each",
         {0.5f, 0.5f, 0.5f, 0.5f},
         {0.5f, 0.5f, 0.2f, 0.2f},
         false,
         true,
         {0.35f, 0.65f, 0.2f, 0.5f}},
        {"5 % of each side on each side",
         {0, 0.5f, 0, 0.5f},
         {0, 2, 0, 2},
         true,
         true,
         {-0.1f, 2.1f, -0.1f, 2.1f}},
        {"never shrinks to a smaller figure",
         {-2, 2, -2, 2},
         {-3, 0, 0, 1},
         false,
         true,
         {-3, 2, -2.5f, 2.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float xmin = c.request.xmin, xmax = c.request.xmax, ymin = c.request.ymin, ymax = c.request.ymax;
        Bounds fitted;
        EXPECT_EQ(fractalview::fitRequestedBox(c.current, xmin, xmax, ymin, ymax, c.margin, fitted),
                  c.changes);
        // Checked for unchanged rows too, so the output must be filled in even when the function
        // returns false.
        expectBounds(fitted, c.want);
    }
}

TEST(FractalViewText, BoundsPassThroughTheirBoxesAtThreeDecimals) {
    EXPECT_EQ(fractalview::format000(0.12345), "0.123");
    EXPECT_EQ(fractalview::format000(0.6789), "0.679");
    // A value that rounds to zero must lose its minus sign.
    EXPECT_EQ(fractalview::format000(-0.0001), "0.000");
    EXPECT_EQ(fractalview::format000(-1.375), "-1.375");
    EXPECT_FLOAT_EQ(fractalview::throughBox(0.6789f), 0.679f);
    // Parsing skips leading blanks and stops at the first character that can't continue the
    // number, here the x.
    EXPECT_DOUBLE_EQ(fractalview::leadingNumber(" -1.5e2x"), -150);
    EXPECT_DOUBLE_EQ(fractalview::leadingNumber("2.5.3"), 2.5);
    EXPECT_DOUBLE_EQ(fractalview::leadingNumber("abc"), 0);
    EXPECT_DOUBLE_EQ(fractalview::leadingNumber(""), 0);
    // An exponent too large for a double reads as 0, not as infinity.
    EXPECT_DOUBLE_EQ(fractalview::leadingNumber("1e400"), 0);
}

TEST(ZoomByPercent, MovesEachSideByHalfThePercentOfItsLength) {
    // Width 4 at 100 % moves each x side by 4 * 100 / 200 = 2, while height 2 moves each y side by
    // 1.
    expectBounds(fractalview::zoomedByPercent({-1, 3, 0, 2}, 100), {-3, 5, -1, 3});
    expectBounds(fractalview::zoomedByPercent({-1, 1, -1, 1}, -5), {-0.95f, 0.95f, -0.95f, 0.95f});
    expectBounds(fractalview::zoomedByPercent({-1, 1, -1, 1}, 5), {-1.05f, 1.05f, -1.05f, 1.05f});
}

TEST(ZoomByPercent, ViewsWithoutWidthOrHeightAreNotUsable) {
    EXPECT_TRUE(fractalview::isUsableView({0, 0.001f, 0, 1}));
    EXPECT_FALSE(fractalview::isUsableView({0.1f, 0.6f, 0.3f, 0.3f}));
    EXPECT_FALSE(fractalview::isUsableView({0.1231f, 0.1234f, 0, 1})); // one box value at three decimals
    EXPECT_FALSE(fractalview::isUsableView(fractalview::zoomedByPercent({-1, 1, -1, 1}, -100)));
    // At -100 % the sides meet in the centre; at -150 % they cross, giving xmin 0.5 and xmax -0.5,
    // so a test for equality alone would not be enough.
    EXPECT_FALSE(fractalview::isUsableView(fractalview::zoomedByPercent({-1, 1, -1, 1}, -150)));
}

namespace {

fractallayout::Input windowOf6000By5000() {
    fractallayout::Input in;
    in.innerWidth = 6000;
    in.innerHeight = 5000;
    in.border = 60;
    in.coordHeight = 300;
    in.hbarHeight = 240;
    in.vbarWidth = 240;
    in.digitWidth = 100;
    in.traceWidth = 900;
    return in;
}

} // namespace

TEST(FractalLayout, FollowingTheWindowCentresTheLargestSquare) {
    const fractallayout::Result r = fractallayout::layout(windowOf6000By5000());
    EXPECT_EQ(r.pictureSide, 4080);
    EXPECT_EQ(r.outerSide, 4140);
    // The border takes 60 of the width, and the rest is split evenly: (5940 - 4140) / 2 = 900.
    EXPECT_EQ(r.outerLeft, 900);
    EXPECT_EQ(r.outerTop, 70);
    EXPECT_FALSE(r.scrollBars);
    // The status row is as wide as the viewport and sits right under it.
    EXPECT_EQ(r.coord.top, 70 + 4140);
    EXPECT_EQ(r.coord.width + r.count.width + r.trace.width, 4140);
}

TEST(FractalLayout, AFixedSideLargerThanTheWindowScrolls) {
    fractallayout::Input in = windowOf6000By5000();
    in.fixedSize = true;
    in.imageSizeTwips = 10000;
    const fractallayout::Result r = fractallayout::layout(in);
    EXPECT_EQ(r.pictureSide, 10000);
    EXPECT_TRUE(r.scrollBars);
    // The scroll bar's 240 comes off the 4140 available without bars. The left edge stays at 900
    // because viewport and bar are centred together: (5940 - 3900 - 240) / 2.
    EXPECT_EQ(r.outerSide, 3900);
    EXPECT_EQ(r.outerLeft, 900);
    EXPECT_EQ(r.outerTop, 70);
    // Scroll values run from 0 down to a negative end: the visible 3900 - 60 minus the picture's
    // 10000. The steps below are a tenth and a third of the viewport.
    EXPECT_EQ(r.scrollMax, -6160);
    EXPECT_EQ(r.smallChange, 390);
    EXPECT_EQ(r.largeChange, 1300);
    EXPECT_EQ(r.hbarTop, 70 + 3900);
    EXPECT_EQ(r.vbarLeft, 900 + 3900);
    EXPECT_EQ(r.coord.top, 70 + 3900 + 240);

    in.imageSizeTwips = 2000;
    const fractallayout::Result small = fractallayout::layout(in);
    EXPECT_EQ(small.pictureSide, 2000);
    EXPECT_EQ(small.outerSide, 2060);
    EXPECT_FALSE(small.scrollBars);
    EXPECT_EQ(small.outerLeft, (5940 - 2060) / 2);
}

TEST(FractalLayout, ScrollValuesRoundHalvesToEven) {
    EXPECT_EQ(fractallayout::roundToEven16(390.5), 390);
    EXPECT_EQ(fractallayout::roundToEven16(391.5), 392);
    EXPECT_EQ(fractallayout::roundToEven16(-6160.5), -6160);
    // Results are clamped to the 16-bit signed range instead of wrapping.
    EXPECT_EQ(fractallayout::roundToEven16(1e9), 32767);
}

TEST(FractalLayout, NarrowWindowsDropTheCountThenTheTraceBox) {
    // c = 100 twips: a coordinate pair needs 1500, a count 1000, the trace text 900.
    struct Case {
        int viewport;
        bool coord, count, trace;
    };
    // All three boxes need 1500 + 1000 + 900 = 3400, so 3300 drops the count. Coordinates with
    // trace need 2400, so 2300 keeps the coordinates alone. At 1400 the pair no longer fits, but
    // the count does.
    const Case cases[] = {{3500, true, true, true},
                          {3300, true, false, true},
                          {2300, true, false, false},
                          {1400, false, true, false},
                          {400, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewport);
        fractallayout::Input in = windowOf6000By5000();
        // A window whose smaller side gives that viewport.
        in.innerWidth = c.viewport - in.border + 200 + in.border;
        const fractallayout::Result r = fractallayout::layout(in);
        ASSERT_EQ(r.outerSide, c.viewport);
        EXPECT_EQ(r.coord.visible, c.coord);
        EXPECT_EQ(r.count.visible, c.count);
        EXPECT_EQ(r.trace.visible, c.trace);
        const int shown = (r.coord.visible ? r.coord.width : 0) + (r.count.visible ? r.count.width : 0) +
                          (r.trace.visible ? r.trace.width : 0);
        if (c.coord || c.count) {
            // The visible boxes stretch to fill the row, leaving no gap where one was dropped.
            EXPECT_EQ(shown, c.viewport);
        }
    }
}

TEST(ImageSizeLimits, RefusesBeyondTheLimitsAndAcceptsThem) {
    using namespace imagesize;
    struct Case {
        double value;
        int unit;
        bool ok;
        int twips;
        const char* message;
    };
    // An inch is 1440 twips and a pixel 15, so 22 inches and 2112 pixels both give 31680. Pixels
    // are cut to whole numbers first: 1.9 counts as 1 and gives 15 twips, while 0.5 becomes 0 and
    // is refused.
    const Case cases[] = {
        {22, Inches, true, 31680, ""},
        {22.5, Inches, false, 0, "Size cannot exceed 22 inches"},
        {55, Centimetres, true, 31181, ""},
        {55.5, Centimetres, false, 0, "Size cannot exceed 55 cm"},
        {2112, Pixels, true, 31680, ""},
        {2113, Pixels, false, 0, "Size must be at most 2112 pixels"},
        {1.9, Pixels, true, 15, ""},
        {0.5, Pixels, false, 0,
         "Size must be at least 1 pixel\r\n(although you won't see much at that size!)"},
        {0, Inches, false, 0, "Size must be at least 1 pixel\r\n(although you won't see much at that size!)"},
        {0, Centimetres, false, 0,
         "Size must be at least 1 pixel\r\n(although you won't see much at that size!)"},
    };
    EXPECT_EQ(maxPixels(), 2112);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in unit " << c.unit);
        const Verdict v = check(c.value, c.unit);
        EXPECT_EQ(v.ok, c.ok);
        // Twips are compared only for accepted sizes; a refused size is judged by its message.
        if (c.ok) {
            EXPECT_EQ(v.twips, c.twips);
        }
        EXPECT_EQ(v.message, QString::fromLatin1(c.message));
    }
}

TEST(ImageSizeLimits, ConvertsTheTextBetweenUnits) {
    using namespace imagesize;
    EXPECT_EQ(convertText("1", Inches, Centimetres), "2.540");
    EXPECT_EQ(convertText("2.540", Centimetres, Inches), "1.000");
    EXPECT_EQ(convertText("1", Inches, Pixels), "96");
    EXPECT_EQ(convertText("96", Pixels, Inches), "1.000");
    EXPECT_EQ(convertText("96", Pixels, Centimetres), "2.540");
    EXPECT_EQ(convertText("2.54", Centimetres, Pixels), "95"); // 0.99999 inch, truncated
    EXPECT_EQ(convertText("", Inches, Centimetres), "");
    // Empty text and zero come back as they are, without the three decimals other inch values get.
    EXPECT_EQ(convertText("0", Pixels, Inches), "0");
}
