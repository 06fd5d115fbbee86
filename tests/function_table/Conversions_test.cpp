/*
 * Checks the table's number work without a window: matrices to lengths and angles and back, typed
 * text to numbers, chaos-game moves to a matrix, and probabilities, fixed points and colours for a
 * list of maps. The functions that take an IfsRecord write their results into that same record, so
 * its count and inputs are set before the call and its fields read after it. Each test builds its
 * own data, so their order does not matter. Cell texts are compared exactly, because rounding and
 * sign are part of what they must show.
 */
#include "function_table/Conversions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ftable;

// Angles are in degrees. The quotient y/x alone cannot tell (1, 1) from (-1, -1), so the signs
// pick the quadrant: 45 - 180 = -135. The half turn is 180, not -180, and the origin, which has no
// direction, gives 0.
TEST(Conversions, AngleOfFollowsTheQuadrantRules) {
    struct Case {
        float x, y, angle;
    } cases[] = {{1, 1, 45}, {-1, 1, 135}, {-1, -1, -135}, {-1, 0, 180}, {0, -2, -90}, {0, 0, 0}, {0, 3, 90}};
    for (const Case& c : cases)
        EXPECT_NEAR(AngleOf(c.x, c.y), c.angle, 1e-4) << c.x << "," << c.y;
}

TEST(Conversions, PolarTextsOfTypicalMaps) {
    // A quarter turn, the identity, and the angle rules for a = 0, a < 0 with c = 0 and c != 0.
    EXPECT_EQ(polarTexts(0, -1, 1, 0), (std::array<QString, 4>{"1.000", "1.000", "90.00", "90.00"}));
    EXPECT_EQ(polarTexts(1, 0, 0, 1), (std::array<QString, 4>{"1.000", "1.000", "0.00", "0.00"}));
    EXPECT_EQ(polarTexts(0, -0.5f, 0.5f, 0), (std::array<QString, 4>{"0.500", "0.500", "90.00", "90.00"}));
    EXPECT_EQ(polarTexts(-0.5f, 0, 0, 0.5f)[2], "180.00");
    EXPECT_EQ(polarTexts(-0.5f, 0, 0.5f, 0.5f)[2], "135.00");
    // The second angle is that of the point (d, -b): here (0, -0.5), so -90. An unsheared turn
    // therefore shows the same angle twice.
    EXPECT_EQ(polarTexts(0.5f, 0.5f, 0, 0)[3], "-90.00");
    EXPECT_EQ(polarTexts(0.5f, 0, 0, -0.5f)[3], "180.00");
}

// This matrix shears and has determinant -0.18 + 0.08 = -0.1, so its two lengths and two angles
// all differ and mixing up any pair would show.
TEST(Conversions, PolarRoundTripGivesTheMatrixBack) {
    const float m[4] = {0.3f, -0.4f, 0.2f, -0.6f};
    float a, b, c, d;
    matrixOf(polarOf(m[0], m[1], m[2], m[3]), a, b, c, d);
    EXPECT_NEAR(a, m[0], 1e-6);
    EXPECT_NEAR(b, m[1], 1e-6);
    EXPECT_NEAR(c, m[2], 1e-6);
    EXPECT_NEAR(d, m[3], 1e-6);
}

TEST(Conversions, LeadingNumberAndFractions) {
    EXPECT_DOUBLE_EQ(leadingNumber("  -1.5e2xyz"), -150);
    // An exponent mark without digits is dropped and the number before it kept.
    EXPECT_DOUBLE_EQ(leadingNumber("1e"), 1);
    EXPECT_DOUBLE_EQ(leadingNumber("abc"), 0);
    EXPECT_DOUBLE_EQ(leadingNumber("1.2.3"), 1.2);
    EXPECT_FLOAT_EQ(fractionValue("3/4"), 0.75f);
    EXPECT_FLOAT_EQ(fractionValue("1/0"), 1);
    EXPECT_FLOAT_EQ(fractionValue("-1/2"), -0.5f);
    EXPECT_FLOAT_EQ(fractionValue(""), 0);
    // A value that rounds to zero must lose its minus sign too.
    EXPECT_EQ(format3(-0.0001), "0.000");
    EXPECT_EQ(format2(89.999), "90.00");
    EXPECT_EQ(singleText(0.25f), "0.25");
}

namespace {
IfsRecord chaosMap(QString m1, QString m2, float ratio, float angle, float fx, float fy) {
    IfsRecord ifs;
    ifs.MapCount = 1;
    ifs.Move1[0] = m1;
    ifs.Move2[0] = m2;
    ifs.Ratio[0] = ratio;
    ifs.Angle[0] = angle;
    ifs.FixedX[0] = fx;
    ifs.FixedY[0] = fy;
    return ifs;
}
} // namespace

// The translation is the fixed point minus its image under the matrix, which keeps that point in
// place: for ratio 0.5 at (1, 0), E = 1 - 0.5 = 0.5.
TEST(Conversions, CGMatrixFromMoves) {
    IfsRecord s = chaosMap("S", "", 0.5f, 0, 1, 0);
    conversions::CGMatrix(s, 0);
    EXPECT_FLOAT_EQ(s.A[0], 0.5f);
    EXPECT_FLOAT_EQ(s.D[0], 0.5f);
    EXPECT_FLOAT_EQ(s.B[0], 0);
    EXPECT_FLOAT_EQ(s.E[0], 0.5f);
    EXPECT_FLOAT_EQ(s.F[0], 0);
    EXPECT_TRUE(s.IsChaosGame);

    // Rotation then reflection differs from reflection then rotation.
    IfsRecord rh = chaosMap("R", "H", 1, 90, 0, 0), hr = chaosMap("H", "R", 1, 90, 0, 0);
    conversions::CGMatrix(rh, 0);
    conversions::CGMatrix(hr, 0);
    EXPECT_NEAR(rh.B[0], 1, 1e-6); // [0 -1; 1 0] with the first row negated: [0 1; 1 0]
    EXPECT_NEAR(rh.C[0], 1, 1e-6);
    EXPECT_NEAR(hr.B[0], -1, 1e-6); // R . [-1 0; 0 1] = [0 -1; -1 0]
    EXPECT_NEAR(hr.C[0], -1, 1e-6);

    // An empty first step is skipped; no letter at all sends everything to the fixed point.
    IfsRecord late = chaosMap("", "R", 1, 30, 0, 0), early = chaosMap("R", "", 1, 30, 0, 0);
    conversions::CGMatrix(late, 0);
    conversions::CGMatrix(early, 0);
    EXPECT_FLOAT_EQ(late.A[0], early.A[0]);
    EXPECT_FLOAT_EQ(late.C[0], early.C[0]);
    // The ratio plays no part here: the matrix is zero, so the translation is the whole fixed
    // point.
    IfsRecord none = chaosMap("", "x", 0.5f, 0, 2, 3);
    conversions::CGMatrix(none, 0);
    EXPECT_EQ(none.A[0], 0);
    EXPECT_EQ(none.D[0], 0);
    EXPECT_FLOAT_EQ(none.E[0], 2);
    EXPECT_FLOAT_EQ(none.F[0], 3);
}

// Shares follow the determinants 0.25, 0.25 and 0: first 0.5, 0.5 and the floor 0.01, then each
// divided by their sum 1.01.
TEST(Conversions, ProportionalProbabilitiesHaveAFloorAndAddToOne) {
    IfsRecord ifs;
    ifs.MapCount = 3;
    for (int i = 0; i < 3; ++i)
        ifs.A[i] = ifs.D[i] = 0.5f;
    ifs.D[2] = 0; // degenerate map
    conversions::PropProb(ifs, ifs.MapCount);
    EXPECT_NEAR(ifs.P[0], 0.5 / 1.01, 1e-6);
    EXPECT_NEAR(ifs.P[1], 0.5 / 1.01, 1e-6);
    EXPECT_NEAR(ifs.P[2], 0.01 / 1.01, 1e-6);
    EXPECT_EQ(format3(ifs.P[2]), "0.010");
    EXPECT_NEAR(ifs.P[0] + ifs.P[1] + ifs.P[2], 1.0, 1e-6);

    // All degenerate: equal shares.
    IfsRecord flat;
    flat.MapCount = 4;
    conversions::PropProb(flat, flat.MapCount);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(flat.P[i], 0.25f);
}

// Six-decimal shares of 1/3 add up to 0.999999, so the last map takes 1 - 2 * 0.333333 = 0.333334.
TEST(Conversions, EqualProbabilitiesGiveTheRestToTheLastMap) {
    IfsRecord ifs;
    ifs.MapCount = 3;
    const float last = equalProbabilities(ifs);
    EXPECT_FLOAT_EQ(ifs.P[0], 0.333333f);
    EXPECT_FLOAT_EQ(ifs.P[2], 0.333334f);
    EXPECT_EQ(format3(last), "0.333");
    ifs.MapCount = 7;
    equalProbabilities(ifs);
    EXPECT_FLOAT_EQ(ifs.P[5], 0.142857f);
    EXPECT_FLOAT_EQ(ifs.P[6], 0.142858f);
    ifs.MapCount = 1;
    equalProbabilities(ifs);
    EXPECT_FLOAT_EQ(ifs.P[0], 1);
}

TEST(Conversions, FixedPointsOnAUnitPolygon) {
    IfsRecord ifs;
    ifs.MapCount = 4;
    arrangeFixedPoints(ifs);
    const float want[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(ifs.FixedX[i], want[i][0], 1e-6);
        EXPECT_NEAR(ifs.FixedY[i], want[i][1], 1e-6);
    }
    // With side 1 the triangle's top lies at half the base and height sqrt(3)/2, about 0.866.
    ifs.MapCount = 3;
    arrangeFixedPoints(ifs);
    EXPECT_EQ(format3(ifs.FixedX[2]), "0.500");
    EXPECT_EQ(format3(ifs.FixedY[2]), "0.866");
}

TEST(Conversions, BuiltInColoursRepeatEveryTwenty) {
    std::array<platform::ColorLong, 100> maps{};
    std::array<platform::ColorLong, 9> tiles{};
    builtInColors(maps, tiles);
    EXPECT_EQ(maps[0], 255);
    EXPECT_EQ(maps[1], 16711680);
    EXPECT_EQ(maps[2], 32768);
    EXPECT_EQ(maps[20], maps[0]);
    EXPECT_EQ(maps[39], maps[19]);
    EXPECT_EQ(tiles[0], 32896);
    EXPECT_EQ(tiles[1], 65535);
    EXPECT_EQ(tiles[2], 16711935);
}
