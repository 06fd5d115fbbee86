#include "engine/PointColouring.h"

#include "document/IfsRecord.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using namespace engine;
using platform::RGB;

namespace {

GradientSettings sevenColours() {
    GradientSettings g;
    g.numColors = 7;
    g.base = {RGB(0, 0, 0),   RGB(100, 0, 0), RGB(200, 0, 0), RGB(0, 100, 0),
              RGB(0, 200, 0), RGB(0, 0, 100), RGB(0, 0, 200)};
    for (int i = 0; i < 180; ++i)
        g.strip[i] = RGB(i, 0, 0);
    g.thresholds = {0, 10, 15, 20, 25, 30, 30};
    return g;
}

const WorldBox unitBox{0, 1, 0, 1};

} // namespace

TEST(PointColouring, GradientBlend) {
    GradientSettings g = sevenColours();
    // n = 2: always between base colours 0 and 1.
    EXPECT_EQ(gradientBlend(g, 2, 0.0f), RGB(0, 0, 0));
    EXPECT_EQ(gradientBlend(g, 2, 0.5f), RGB(50, 0, 0));
    EXPECT_EQ(gradientBlend(g, 2, 1.0f), RGB(100, 0, 0));
    // n = 7: t = 1 lands on the last colour (i = 5, f = 1).
    EXPECT_EQ(gradientBlend(g, 7, 1.0f), RGB(0, 0, 200));
    EXPECT_EQ(gradientBlend(g, 7, 0.0f), RGB(0, 0, 0));
    // t = 0.25 with n = 7: (n-1) t = 1.5 -> between colours 1 and 2 halfway.
    EXPECT_EQ(gradientBlend(g, 7, 0.25f), RGB(150, 0, 0));
    // Int rounds down: 100 + 100 * 0.333 -> 133.
    EXPECT_EQ(blendColours(RGB(100, 0, 0), RGB(200, 0, 0), 0.333f), RGB(133, 0, 0));
    // NumColors 0 stands for 7.
    g.numColors = 0;
    EXPECT_EQ(g.colourCount(), 7);
}

TEST(PointColouring, VerticalHorizontalAndRadialModes) {
    const GradientSettings g = sevenColours();
    PointColouring c;
    // A flat box (height 0) divides by 1.
    c.prepareGradient(VerticalMode, g, WorldBox{0, 1, 0.5f, 0.5f}, unitBox, 100, {}, nullptr, nullptr);
    EXPECT_EQ(c.size, 1.0f);
    EXPECT_EQ(c.gradientColour(0, 0.3f, 0.5f), RGB(0, 0, 0));
    EXPECT_EQ(c.gradientColour(0, 0.3f, 5.0f), RGB(0, 0, 200)); // t cut to 1

    c.prepareGradient(HorizontalMode, g, WorldBox{0, 2, 0, 1}, unitBox, 100, {}, nullptr, nullptr);
    EXPECT_EQ(c.size, 2.0f);
    EXPECT_EQ(c.gradientColour(0, 0.5f, 0.9f), RGB(150, 0, 0)); // t = 0.25

    c.prepareGradient(RadialMode, g, WorldBox{-1, 1, -1, 1}, unitBox, 100, {}, nullptr, nullptr);
    EXPECT_EQ(c.radius, 1.0f);
    EXPECT_EQ(c.gradientColour(0, 0, 0), RGB(0, 0, 0));   // the centre
    EXPECT_EQ(c.gradientColour(0, 1, 1), RGB(0, 0, 200)); // a corner: sqrt 2 cut to 1
    // A wide box: the larger half side is the radius.
    c.prepareGradient(RadialMode, g, WorldBox{0, 4, 0, 1}, unitBox, 100, {}, nullptr, nullptr);
    EXPECT_EQ(c.radius, 2.0f);
    // A one-point box: radius 0; the centre itself takes the first colour instead of failing.
    c.prepareGradient(RadialMode, g, WorldBox{0.3f, 0.3f, 0.3f, 0.3f}, unitBox, 100, {}, nullptr, nullptr);
    EXPECT_EQ(c.gradientColour(0, 0.3f, 0.3f), RGB(0, 0, 0));
    EXPECT_EQ(c.gradientColour(0, 0.4f, 0.3f), RGB(0, 0, 200));
}

TEST(PointColouring, FixedPointList) {
    IfsRecord ifs;
    // Map 0: fixed point (1, 1); map 1: a translation (no fixed point); map 2: fixed point (0, 2).
    ifs.A[0] = ifs.D[0] = 0.5f;
    ifs.E[0] = ifs.F[0] = 0.5f;
    ifs.A[1] = ifs.D[1] = 1;
    ifs.E[1] = 0.3f;
    ifs.A[2] = ifs.D[2] = 0.5f;
    ifs.F[2] = 1;
    const FixedPointList list = mapFixedPoints(ifs, 3);
    EXPECT_EQ(list.x[0], 2.0f);
    EXPECT_EQ(list.y[0], 2.0f);
    EXPECT_EQ(list.count(), 2);
    EXPECT_FLOAT_EQ(list.x[1], 1);
    EXPECT_FLOAT_EQ(list.y[1], 1);
    EXPECT_FLOAT_EQ(list.x[2], 0);
    EXPECT_FLOAT_EQ(list.y[2], 2);
}

TEST(PointColouring, FixedPointsMode) {
    const GradientSettings g = sevenColours();
    PointColouring c;
    FixedPointList one;
    one.x[0] = one.y[0] = 1;
    one.x[1] = one.y[1] = 0;
    c.prepareGradient(FixedPointsMode, g, unitBox, unitBox, 100, one, nullptr, nullptr);
    // One map: nearest and farthest are the same point, t = 1, whatever the distance below 1000.
    EXPECT_EQ(c.gradientColour(0, 0.5f, 0.5f), RGB(0, 0, 200));
    EXPECT_EQ(c.gradientColour(0, 20.0f, 0.0f), RGB(0, 0, 200));
    // On the fixed point itself, and with no fixed point at all: the first colour.
    EXPECT_EQ(c.gradientColour(0, 0, 0), RGB(0, 0, 0));
    c.prepareGradient(FixedPointsMode, g, unitBox, unitBox, 100, FixedPointList{}, nullptr, nullptr);
    EXPECT_EQ(c.gradientColour(0, 0.5f, 0.5f), RGB(0, 0, 0));

    // Two fixed points 0 and 1 on the x axis; at x = 0.25: t = 0.25 / 0.75 = 1/3 -> colour 2.
    FixedPointList two;
    two.x[0] = two.y[0] = 2;
    two.x[2] = 1;
    c.prepareGradient(FixedPointsMode, g, unitBox, unitBox, 100, two, nullptr, nullptr);
    EXPECT_EQ(c.gradientColour(0, 0.25f, 0), gradientBlend(g, 7, 1.0f / 3));
}

TEST(PointColouring, RandomStripMode) {
    GameRandom random(3);
    PointColouring c;
    c.prepareGradient(RandomStripMode, sevenColours(), unitBox, unitBox, 100, {}, nullptr, &random);
    for (int i = 0; i < 1000; ++i) {
        const ColorLong colour = c.gradientColour(0, 0, 0);
        ASSERT_EQ(platform::greenOf(colour), 0);
        ASSERT_LT(platform::redOf(colour), 180);
    }
}

TEST(PointColouring, PixelCountMode) {
    const GradientSettings g = sevenColours(); // thresholds 10, 15, 20, 25, 30, 30
    std::vector<std::int16_t> hits(HitGridSide * HitGridSide, 0);
    PointColouring c;
    c.prepareGradient(PixelCountMode, g, unitBox, WorldBox{0, 2, 0, 1}, 400.7, {}, hits.data(), nullptr);
    EXPECT_EQ(c.gridSide, 400);
    EXPECT_FLOAT_EQ(c.sx, 200);
    EXPECT_FLOAT_EQ(c.sy, 400);

    // Hit once: between colours 0 and 1 with f = 0.1.
    EXPECT_EQ(c.gradientColour(0, 0.5f, 0.5f), blendColours(g.base[0], g.base[1], 0.1f));
    EXPECT_EQ(hits[hitCell(100, 200)], 1);
    for (int i = 2; i <= 30; ++i)
        c.gradientColour(0, 0.5f, 0.5f);
    EXPECT_EQ(c.gradientColour(0, 0.5f, 0.5f), g.base[6]); // hit 31 times
    // h = 12 lies in band 2 (10 .. 15): f = 2 / 5.
    for (int i = 0; i < 11; ++i)
        c.gradientColour(0, 1.5f, 0.5f);
    EXPECT_EQ(c.gradientColour(0, 1.5f, 0.5f), blendColours(g.base[1], g.base[2], 0.4f));

    // Outside the window: black and not counted.
    const long before = std::accumulate(hits.begin(), hits.end(), 0L);
    EXPECT_EQ(c.gradientColour(0, 2.5f, 0.5f), 0);
    EXPECT_EQ(c.gradientColour(0, 0.5f, -0.01f), 0);
    EXPECT_EQ(std::accumulate(hits.begin(), hits.end(), 0L), before);

    // The right and top edges of a picture of 1000 pixels or more count in the edge cell.
    c.prepareGradient(PixelCountMode, g, unitBox, unitBox, 1500, {}, hits.data(), nullptr);
    EXPECT_EQ(c.gridSide, 1000);
    c.gradientColour(0, 1.0f, 1.0f);
    EXPECT_EQ(hits[hitCell(999, 999)], 1);

    // A cell's count stops at 32767 and its colour stays the last base colour.
    hits[hitCell(0, 0)] = 32767;
    EXPECT_EQ(c.gradientColour(0, 0, 0), g.base[6]);
    EXPECT_EQ(hits[hitCell(0, 0)], 32767);

    // A window of no width or height scales by infinity: its points count in an edge cell.
    std::fill(hits.begin(), hits.end(), std::int16_t(0));
    c.prepareGradient(PixelCountMode, g, unitBox, WorldBox{0.5f, 0.5f, 0, 1}, 400, {}, hits.data(), nullptr);
    c.gradientColour(0, 0.5f, 0.5f);
    c.prepareGradient(PixelCountMode, g, unitBox, WorldBox{0, 1, 0.25f, 0.25f}, 400, {}, hits.data(), nullptr);
    c.gradientColour(0, 0.75f, 0.25f);
    EXPECT_EQ(std::accumulate(hits.begin(), hits.end(), 0L), 2);
}

TEST(PointColouring, ChoiceOfTheMode) {
    std::array<bool, 7> none{}, radialAndCount{};
    radialAndCount[3] = radialAndCount[6] = true;
    struct Case {
        bool ifs, gradient, stealing;
        const std::array<bool, 7>& options;
        int mode;
    };
    const Case cases[] = {
        {true, true, true, radialAndCount, MapColoursMode}, // IFS colours win
        {false, true, false, radialAndCount, RadialMode},   // the first selected option
        {false, true, true, none, MapColoursMode},          // gradient without an option
        {false, false, true, radialAndCount, ColourStealingMode},
        {false, false, false, radialAndCount, MapColoursMode},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseColourMode(c.ifs, c.gradient, c.stealing, c.options), c.mode);
}
