/*
 * Checks the arithmetic behind the design view: fixed points of affine maps, bounding boxes, the
 * rectangle fitted around a design, zoom steps and number formatting. Polygons and maps are built
 * by small helpers and passed straight in, so no window is needed. boundingBox feeds the idea that
 * fitDesign extends: collect the extent, round it to tenths, make it square and add a margin.
 * Expected values are worked out by hand, and the comments at the checks show how.
 */
#include "design_ops/DesignGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace design;

namespace {

// One map x' = ax + by + e, y' = cx + dy + f, whether it has a single fixed point, and where. For
// rows without one, x and y are not looked at.
struct FixedPointCase {
    const char* name;
    float a, b, c, d, e, f;
    bool has;
    float x, y;
};

class FixedPointTable : public ::testing::TestWithParam<FixedPointCase> {};

TEST_P(FixedPointTable, SolvesOrSkipsSingularMaps) {
    const FixedPointCase& t = GetParam();
    // Odd start values that no row produces, so an output written by mistake is seen.
    float x = 123, y = 456;
    // The equations have one solution when (1 - a)(1 - d) - bc is not 0. For rotationHalf it is 1
    // + 0.25 = 1.25, which gives x = 1 / 1.25 = 0.8 and y = 0.5 / 1.25 = 0.4.
    EXPECT_EQ(fixedPointOf(t.a, t.b, t.c, t.d, t.e, t.f, x, y), t.has);
    if (t.has) {
        EXPECT_NEAR(x, t.x, 1e-6);
        EXPECT_NEAR(y, t.y, 1e-6);
    } else {
        // Untouched: no division by zero reached the outputs.
        EXPECT_EQ(x, 123);
        EXPECT_EQ(y, 456);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Maps, FixedPointTable,
    ::testing::Values(FixedPointCase{"translation", 1, 0, 0, 1, 0.3f, -0.2f, false, 0, 0},
                      FixedPointCase{"identity", 1, 0, 0, 1, 0, 0, false, 0, 0},
                      FixedPointCase{"halfPlusHalf", 0.5f, 0, 0, 0.5f, 0.5f, 0.5f, true, 1, 1},
                      // a = 1 with b c = 0: singular although the map is not a translation
                      FixedPointCase{"singularShear", 1, 0.5f, 0, 0.5f, 0.1f, 0.1f, false, 0, 0},
                      FixedPointCase{"rotationHalf", 0, -0.5f, 0.5f, 0, 1, 0, true, 0.8f, 0.4f}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Polygon entries start at index 1, and the first corner is repeated as the fifth entry to close
// the outline.
PolygonRecord unitSquare() {
    PolygonRecord p;
    const float pts[][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    p.count = 5;
    for (int k = 0; k < 5; ++k) {
        p.x[k + 1] = pts[k][0];
        p.y[k + 1] = pts[k][1];
    }
    return p;
}

void setMap(IfsRecord& ifs, int i, float a, float b, float c, float d, float e, float f) {
    ifs.A[i] = a;
    ifs.B[i] = b;
    ifs.C[i] = c;
    ifs.D[i] = d;
    ifs.E[i] = e;
    ifs.F[i] = f;
}

} // namespace

TEST(BoundingBox, SkipsLiftMarkersButAlwaysTakesTheFirstEntry) {
    PolygonRecord p = unitSquare();
    p.count = 8;
    // A lift marker in the middle of the list. Taken as a point it would map to (501, 502) and
    // blow up the box.
    p.x[6] = 1000;
    p.y[6] = 1000;
    // A real point behind the marker, mapped to (2.5, 1). It supplies xmax and ymin, which shows
    // that the scan goes on after the marker.
    p.x[7] = 3;
    p.y[7] = -2;
    p.x[8] = 0.5f;
    p.y[8] = 0.5f;
    IfsRecord ifs;
    setMap(ifs, 0, 0.5f, 0, 0, 0.5f, 1, 2);
    const MapBoxRecord box = boundingBox(ifs, 0, p);
    EXPECT_FLOAT_EQ(box.xmin, 1);
    EXPECT_FLOAT_EQ(box.xmax, 2.5f);
    EXPECT_FLOAT_EQ(box.ymin, 1);
    EXPECT_FLOAT_EQ(box.ymax, 2.5f);

    PolygonRecord single;
    single.count = 1;
    single.x[1] = 0.2f;
    single.y[1] = 0.4f;
    const MapBoxRecord point = boundingBox(ifs, 0, single);
    EXPECT_FLOAT_EQ(point.xmin, point.xmax);
    // The map sends 0.4 to 0.5 * 0.4 + 2 = 2.2; a single point gives a box of no size.
    EXPECT_FLOAT_EQ(point.ymin, 2.2f);
}

TEST(FitDesign, CoversThePolygonAndEveryMapImageInASquareWithMargins) {
    IfsRecord ifs;
    ifs.MapCount = 2;
    setMap(ifs, 0, 2.53f, 0, 0, 1, -0.21f, 0); // x from -0.21 to 2.32
    setMap(ifs, 1, 0.5f, 0, 0, 0.5f, 0.25f, 0.5f);
    // Filled by fitDesign with one box per map, beginning at index 0, as the checks below read
    // them.
    std::array<MapBoxRecord, 101> boxes{};
    const Rect r = fitDesign(unitSquare(), ifs, 2, boxes, false, {});
    // x: -0.21 - 0.05 -> -0.3, 2.32 + 0.05 -> 2.4; y: 0..1 (ties go to even) made square about its
    // middle, then 5 % of the 2.7 side added at each end.
    EXPECT_NEAR(r.xmin, -0.3 - 0.135, 1e-5);
    EXPECT_NEAR(r.xmax, 2.4 + 0.135, 1e-5);
    EXPECT_NEAR(r.ymin, -0.85 - 0.135, 1e-5);
    EXPECT_NEAR(r.ymax, 1.85 + 0.135, 1e-5);
    EXPECT_NEAR(boxes[0].xmax, 2.32f, 1e-6);
    EXPECT_FLOAT_EQ(boxes[1].ymin, 0.5f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_LT(r.xmin, boxes[i].xmin);
        EXPECT_GT(r.xmax, boxes[i].xmax);
        EXPECT_LT(r.ymin, boxes[i].ymin);
        EXPECT_GT(r.ymax, boxes[i].ymax);
    }
}

TEST(FitDesign, SierpinskiOnTheUnitSquareFitsWithAFivePercentMargin) {
    IfsRecord ifs;
    ifs.MapCount = 3;
    setMap(ifs, 0, 0.5f, 0, 0, 0.5f, 0, 0);
    setMap(ifs, 1, 0.5f, 0, 0, 0.5f, 0.5f, 0);
    setMap(ifs, 2, 0.5f, 0, 0, 0.5f, 0.25f, 0.5f);
    std::array<MapBoxRecord, 101> boxes{};
    // The images stay within the unit square, so the extent is 0 to 1 both ways; 5 % of the side 1
    // is added at each end.
    const Rect r = fitDesign(unitSquare(), ifs, 3, boxes, false, {});
    EXPECT_NEAR(r.xmin, -0.05, 1e-6);
    EXPECT_NEAR(r.xmax, 1.05, 1e-6);
    EXPECT_NEAR(r.ymin, -0.05, 1e-6);
    EXPECT_NEAR(r.ymax, 1.05, 1e-6);
}

TEST(FitDesign, AVerticalLineStillGetsAPositiveWidth) {
    PolygonRecord line;
    line.count = 2;
    line.x[1] = 0.3f;
    line.y[1] = 0;
    line.x[2] = 0.3f;
    line.y[2] = 1;
    IfsRecord ifs;
    ifs.MapCount = 1;
    setMap(ifs, 0, 1, 0, 0, 0.5f, 0, 0);
    std::array<MapBoxRecord, 101> boxes{};
    // The points share x = 0.3, so the width has to come from squaring the rectangle to the height
    // of the line, which is far above 0.5.
    const Rect r = fitDesign(line, ifs, 1, boxes, false, {});
    EXPECT_GT(r.xmax - r.xmin, 0.5f);
    EXPECT_NEAR(r.xmax - r.xmin, r.ymax - r.ymin, 1e-5);
}

TEST(FitDesign, PointsFarRightKeepTheStartValueAsTheLeftEdge) {
    PolygonRecord p = unitSquare();
    for (int k = 1; k <= p.count; ++k)
        p.x[k] += 200.32f;
    IfsRecord ifs;
    ifs.MapCount = 1;
    // The identity map: its image is the polygon itself, so the extent depends on the polygon
    // alone.
    setMap(ifs, 0, 1, 0, 0, 1, 0, 0);
    std::array<MapBoxRecord, 101> boxes{};
    const Rect r = fitDesign(p, ifs, 1, boxes, false, {});
    // The running minimum starts at 100, so the rectangle reaches from 100 to the largest x.
    // 99.95 rounds to the even 100.0; 201.37 to 201.4.
    const double side = 201.4 - 100;
    EXPECT_NEAR(r.xmin, 100 - 0.05 * side, 1e-3);
    EXPECT_NEAR(r.xmax, 201.4 + 0.05 * side, 1e-3);
}

TEST(CGDesignExtents, FollowsScaleRotateAndReflectSteps) {
    IfsRecord ifs;
    ifs.FixedX[0] = 1;
    ifs.FixedY[0] = 1;
    ifs.Move1[0] = QStringLiteral("S");
    ifs.Ratio[0] = 0.5f;
    ifs.Move2[0] = QStringLiteral("R");
    ifs.Angle[0] = 0; // a rotation by 0 changes nothing
    // Ratio 0.5 takes the point halfway from the fixed point (1, 1) towards (3, 1), which is (2,
    // 1).
    CGRefPointRecord ref{3, 1, true};
    float xMax = 0, xMin = 0, yMax = 0, yMin = 0;
    cgDesignExtents(ifs, 1, ref, xMax, xMin, yMax, yMin);
    // Fixed point (1, 1) and the point halfway to the reference point (2, 1); the 0.05 pads
    // round to even tenths (0.95 -> 1.0, 2.05 -> 2.0), and the flat y range is opened by 0.05.
    EXPECT_NEAR(xMin, 1.0, 1e-6);
    EXPECT_NEAR(xMax, 2.0, 1e-6);
    EXPECT_NEAR(yMin, 0.95, 1e-6);
    EXPECT_NEAR(yMax, 1.05, 1e-6);

    // A rotation sweeps the whole circle through the running point.
    ifs.Angle[0] = 90;
    // The circle is centred on the fixed point (1, 1) and passes through (2, 1), so its radius is
    // 1 and it spans 0 to 2 on both axes.
    cgDesignExtents(ifs, 1, ref, xMax, xMin, yMax, yMin);
    EXPECT_LE(xMin, 0.0f);
    EXPECT_LE(yMin, 0.0f);
    EXPECT_GE(yMax, 2.0f);

    // Unset reference point: the outputs stay as passed.
    float a = 7, b = 8, c = 9, d = 10;
    // The outputs are ordered maximum before minimum, x before y; the first and the last are
    // checked.
    cgDesignExtents(ifs, 1, CGRefPointRecord{3, 1, false}, a, b, c, d);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(d, 10);
}

TEST(FitDesign, AChaosGameWithoutReferencePointIncludesTheOrigin) {
    PolygonRecord p = unitSquare();
    for (int k = 1; k <= p.count; ++k) {
        p.x[k] += 5;
        p.y[k] += 5;
    }
    IfsRecord ifs;
    ifs.MapCount = 1;
    setMap(ifs, 0, 0.5f, 0, 0, 0.5f, 3, 3);
    std::array<MapBoxRecord, 101> boxes{};
    // The polygon and its image lie between 5 and 6 on both axes, so edges below 0 show that the
    // origin was taken in.
    const Rect r = fitDesign(p, ifs, 1, boxes, true, CGRefPointRecord{});
    EXPECT_LT(r.xmin, 0);
    EXPECT_LT(r.ymin, 0);
}

TEST(ZoomRect, OneStepChangesEachSideByFivePercentFromTheValuesAsTheyStand) {
    const Rect r{0, 1, 0, 1};
    // The second side of each axis uses the first one's new value: xmin becomes -0.05, then xmax =
    // 1 + 0.05 * 1.05 = 1.0525. On the y axis ymax moves first, so the longer step falls on ymin.
    const Rect out = zoomRect(r, 1);
    EXPECT_FLOAT_EQ(out.xmin, -0.05f);
    EXPECT_FLOAT_EQ(out.xmax, 1.0525f);
    EXPECT_FLOAT_EQ(out.ymax, 1.05f);
    EXPECT_FLOAT_EQ(out.ymin, -0.0525f);
    const Rect in = zoomRect(r, -1);
    EXPECT_FLOAT_EQ(in.xmin, 0.05f);
    // Inwards the width has shrunk to 0.95 by the second step: 1 - 0.05 * 0.95 = 0.9525.
    EXPECT_FLOAT_EQ(in.xmax, 0.9525f);
    // Out then in is not the identity.
    const Rect back = zoomRect(out, -1);
    EXPECT_NE(back, r);
}

TEST(Numbers, RoundingLeadingNumbersAndFormats) {
    // 0.125 is exact in binary and so a true tie, which goes to the even digit 2; likewise -2.5
    // goes to -2.
    EXPECT_EQ(roundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(roundHalfEven(-2.5, 0), -2);
    EXPECT_EQ(leadingNumber(QStringLiteral("  -1.5e2xyz")), -150);
    EXPECT_EQ(leadingNumber(QStringLiteral("1.2.3")), 1.2);
    EXPECT_EQ(leadingNumber(QStringLiteral("abc")), 0);
    // An exponent mark without digits is not part of the number, so 3 is read.
    EXPECT_EQ(leadingNumber(QStringLiteral("3e")), 3);
    // A negative value that rounds to zero must not show as "-0.000".
    EXPECT_EQ(format000(-0.0001), QStringLiteral("0.000"));
    EXPECT_EQ(format000(0.3333333), QStringLiteral("0.333"));
}
