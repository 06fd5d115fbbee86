#include "fractal_window/Interaction.h"

#include <gtest/gtest.h>

using namespace interaction;

TEST(SquareSelection, LengthensTheShorterSideKeepingDirections) {
    struct Case {
        float aspect, dx, dy, wantDx, wantDy;
    } cases[] = {
        {1, 0.5f, -0.2f, 0.5f, -0.5f},   // Shift+drag 0.5 across and 0.2 down
        {1, -0.2f, 0.5f, -0.5f, 0.5f},   // taller than wide
        {1, -0.3f, -0.1f, -0.3f, -0.3f}, // up and to the left
        {1, 0.4f, 0, 0.4f, 0},           // only horizontal: not squared
        {0, 0.5f, -0.2f, 0.5f, -0.2f},   // free selection
    };
    for (const Case& c : cases) {
        float dx = c.dx, dy = c.dy;
        squareSelection(c.aspect, dx, dy);
        EXPECT_FLOAT_EQ(dx, c.wantDx) << c.dx << "," << c.dy;
        EXPECT_FLOAT_EQ(dy, c.wantDy) << c.dx << "," << c.dy;
    }
}

TEST(GridStep, PlusAndMinusWalkTheCycleOrPickOneOfTwoSteps) {
    struct Case {
        bool up;
        float x, y, want;
    } cases[] = {
        {true, 0.1f, 0.1f, 0.125f},    {true, 0.25f, 0.25f, 0.05f}, {false, 0.05f, 0.05f, 0.25f},
        {false, 0.125f, 0.125f, 0.1f}, {true, 0.1f, 0.3f, 0.3f},    {false, 0.1f, 0.3f, 0.1f},
        {true, 0.2f, 0.2f, 0.1f},      {false, 0.2f, 0.2f, 0.1f},
    };
    for (const Case& c : cases) {
        float x = c.x, y = c.y;
        nextGridStep(c.up, x, y);
        EXPECT_FLOAT_EQ(x, c.want) << c.up << " " << c.x << " " << c.y;
        EXPECT_FLOAT_EQ(y, c.want);
    }
}

TEST(PickMap, TheRunningSumDecidesAndTheLastMapTakesTheRest) {
    const float p[] = {0.25f, 0.5f, 0.25f};
    EXPECT_EQ(pickMap(p, 3, 0.0), 0);
    EXPECT_EQ(pickMap(p, 3, 0.2), 0);
    EXPECT_EQ(pickMap(p, 3, 0.3), 1);
    EXPECT_EQ(pickMap(p, 3, 0.8), 2);
    // Probabilities summing below the draw: the last map, never past it.
    const float low[] = {0.1f, 0.1f};
    EXPECT_EQ(pickMap(low, 2, 0.9), 1);
}

TEST(MapNumberKeys, DigitsAloneAndShiftedPairs) {
    MapNumberKeys keys;
    // Three maps: 1 to 3 act, 4 and 0 do nothing.
    EXPECT_EQ(keys.key('1', 0, 3), 1);
    EXPECT_EQ(keys.key('3', 0, 3), 3);
    EXPECT_EQ(keys.key('4', 0, 3), 0);
    EXPECT_EQ(keys.key('0', 0, 3), 0);

    // Twelve maps: Shift+1 then 2 is map 12; Shift+1 then 5 is nothing and nothing stays pending.
    EXPECT_EQ(keys.key('1', 1, 12), 0);
    EXPECT_TRUE(keys.TwoDigitPending);
    EXPECT_EQ(keys.key('2', 1, 12), 12);
    EXPECT_FALSE(keys.TwoDigitPending);
    EXPECT_EQ(keys.key('1', 1, 12), 0);
    EXPECT_EQ(keys.key('5', 1, 12), 0);
    EXPECT_FALSE(keys.TwoDigitPending);

    // Pressing Shift itself (a key-down with Shift alone) cancels a pending first digit.
    EXPECT_EQ(keys.key('1', 1, 12), 0);
    EXPECT_EQ(keys.key(16, 1, 12), 0);
    EXPECT_FALSE(keys.TwoDigitPending);
    EXPECT_EQ(keys.key('2', 1, 12), 0);
    EXPECT_TRUE(keys.TwoDigitPending);
    // A digit without Shift acts on its own and leaves the pending digit.
    EXPECT_EQ(keys.key('3', 0, 12), 3);
    EXPECT_TRUE(keys.TwoDigitPending);
    // Ctrl with a digit starts nothing.
    MapNumberKeys fresh;
    EXPECT_EQ(fresh.key('1', 2, 12), 0);
    EXPECT_FALSE(fresh.TwoDigitPending);
}

TEST(PasteCorners, EachCornerGivesTheSameTopLeft) {
    // The picture covering x 0.5 .. 1 and y 0.75 .. 1: top-left (0.5, 1), size 0.5 by 0.25.
    for (int corner = 0; corner < 4; ++corner) {
        float x = 0, y = 0, left = 0, top = 0;
        cornerOf(corner, 0.5f, 1, 0.5f, 0.25f, x, y);
        topLeftFromCorner(corner, x, y, 0.5f, 0.25f, left, top);
        EXPECT_FLOAT_EQ(left, 0.5f) << corner;
        EXPECT_FLOAT_EQ(top, 1) << corner;
    }
    float left = 0, top = 0;
    topLeftFromCorner(2, 1, 1, 0.5f, 0.25f, left, top);
    EXPECT_FLOAT_EQ(left, 0.5f);
    EXPECT_FLOAT_EQ(top, 1);
    float x = 0, y = 0;
    cornerOf(0, 0.5f, 1, 0.5f, 0.25f, x, y);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.75f);
}
