#include "engine/Overlays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using overlays::GridLines;
using overlays::TickRange;

TEST(UnitTicks, WholeNumbersFromIntOfTheLowerToIntOfTheUpperBound) {
    struct Case {
        double min, max;
        std::int64_t first, last;
    };
    const Case cases[] = {
        {-0.5, 3.5, -1, 3}, // the tick at -1 lies outside and is clipped
        {0.2, 0.8, 0, 0},   // Int rounds down: the axis at 0 still gets its tick
        {-2.5, -0.5, -3, -1},
        {1e7, 1e7 + 50, 10000000, 10000050}, // beyond a 16-bit counter
    };
    for (const Case& c : cases) {
        const TickRange r = overlays::unitTicks(c.min, c.max, 100);
        EXPECT_EQ(r.first, c.first) << c.min;
        EXPECT_EQ(r.last, c.last) << c.max;
        EXPECT_FALSE(r.dense);
    }
}

TEST(UnitTicks, TicksCloserThanAPixelMakeABandAndWildBoundsNone) {
    EXPECT_TRUE(overlays::unitTicks(-1e6, 1e6, 500.0 / 2e6).dense);
    EXPECT_TRUE(overlays::unitTicks(-5e4, 5e4, 1.0).dense); // more than any screen is wide
    EXPECT_EQ(overlays::unitTicks(std::nan(""), 1, 100).count(), 0);
    EXPECT_EQ(overlays::unitTicks(-1e30, 1e30, 1e-27).count(), 0);
}

TEST(GridLines, MultiplesOfTheStepFromBelowTheWindowToPastIt) {
    struct Case {
        double min, max, step;
        std::vector<double> lines;
    };
    const Case cases[] = {
        {-1, 1, 0.5, {-1, -0.5, 0, 0.5, 1, 1.5}},
        {0.05, 0.35, 0.1, {0, 0.1, 0.2, 0.3, 0.4}},
        {-0.1, 1.1, 0.25, {-0.25, 0, 0.25, 0.5, 0.75, 1, 1.25}},
        {2.5, 3.5, 1, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        const GridLines g = overlays::gridLines(c.min, c.max, c.step, 400 / (c.max - c.min));
        ASSERT_EQ(g.count, static_cast<std::int64_t>(c.lines.size())) << c.min << " " << c.step;
        for (std::size_t k = 0; k < c.lines.size(); ++k)
            EXPECT_NEAR(g.at(static_cast<std::int64_t>(k)), c.lines[k], 1e-9);
    }
}

TEST(GridLines, NoLinesWhenTheyWouldBeCloserThanAPixelOrTheStepIsUnusable) {
    // After many zoom outs: a window 1e6 wide on 500 pixels with the step 0.1.
    EXPECT_EQ(overlays::gridLines(-5e5, 5e5, 0.1, 500 / 1e6).count, 0);
    // Bounds near 1e7: the window is a few units wide, lines 0.1 apart are far apart on screen.
    const GridLines near = overlays::gridLines(1e7, 1e7 + 4, 0.1, 500 / 4.0);
    EXPECT_GE(near.count, 41);
    EXPECT_LE(near.count, 42);
    EXPECT_LE(near.at(0), 1e7);
    EXPECT_GT(near.at(near.count - 1), 1e7 + 4);
    for (double step : {0.0, -0.1, std::nan(""), double(INFINITY)})
        EXPECT_EQ(overlays::gridLines(-1, 1, step, 250).count, 0) << step;
    EXPECT_EQ(overlays::gridLines(-INFINITY, 1, 0.1, 250).count, 0);
    // One pixel apart still draws.
    EXPECT_EQ(overlays::gridLines(0, 10, 0.1, 10).count, 102);
}

TEST(FixedPoint, SolvesTheMapAndSkipsSingularOnes) {
    float x = 7, y = 7;
    ASSERT_TRUE(overlays::fixedPoint(0.5f, 0, 0, 0.5f, 0.5f, 0, x, y));
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 0);
    ASSERT_TRUE(overlays::fixedPoint(0, -0.5f, 0.5f, 0, 1, 0, x, y)); // a quarter turn and a shrink
    EXPECT_FLOAT_EQ(x, 0.8f);
    EXPECT_FLOAT_EQ(y, 0.4f);
    x = y = 7;
    EXPECT_FALSE(overlays::fixedPoint(1, 0, 0, 1, 0.3f, 0.2f, x, y)); // a translation
    EXPECT_FALSE(overlays::fixedPoint(1, 0, 0, 1, 0, 0, x, y));       // the identity
    EXPECT_FLOAT_EQ(x, 7);
}
