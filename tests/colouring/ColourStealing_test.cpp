/*
 * Tests the geometry behind colour stealing: the IFS whose maps tile the unit square, the box
 * measured around an attractor, and the fitting of a picture into a size limit. The tiling tests
 * build a drawing from probabilities alone and check where each resulting map sends the square.
 * The box tests use attractors whose extent is known beforehand, and one IFS that has no bounded
 * orbit to measure.
 */
#include "colouring/ColourStealing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sets only the probabilities and the map count; the coefficients stay as IfsRecord initialises
// them.
IfsRecord withProbabilities(std::initializer_list<float> p) {
    IfsRecord ifs;
    int k = 0;
    for (float v : p)
        ifs.P[k++] = v;
    ifs.MapCount = static_cast<std::int16_t>(k);
    return ifs;
}

// The image of the unit square under map k, as (xmin, xmax, ymin, ymax).
std::array<double, 4> cell(const IfsRecord& ifs, int k) {
    double xs[4], ys[4];
    // An affine map takes its extreme values over the square at the corners, so four points are
    // enough. The box equals the image itself only when the map keeps the sides parallel to the
    // axes, which the area checks below rely on.
    const double corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        xs[i] = ifs.A[k] * corners[i][0] + ifs.B[k] * corners[i][1] + ifs.E[k];
        ys[i] = ifs.C[k] * corners[i][0] + ifs.D[k] * corners[i][1] + ifs.F[k];
    }
    return {*std::min_element(xs, xs + 4), *std::max_element(xs, xs + 4), *std::min_element(ys, ys + 4),
            *std::max_element(ys, ys + 4)};
}

} // namespace

// Map 0 is a quarter turn, x' = 0.3 - 0.3y and y' = x, covering x from 0 to 0.3 at full height.
// Map 1 covers the remaining 0.3 to 1, so each strip is as wide as its probability.
TEST(UnitSquareIfs, TwoMaps) {
    IfsRecord into;
    stealing::makeUnitSquareIfs(withProbabilities({0.3f, 0.7f}), 2, into);
    EXPECT_EQ(into.MapCount, 2);
    EXPECT_FLOAT_EQ(into.A[0], 0);
    EXPECT_FLOAT_EQ(into.B[0], -0.3f);
    EXPECT_FLOAT_EQ(into.C[0], 1);
    EXPECT_FLOAT_EQ(into.E[0], 0.3f);
    EXPECT_FLOAT_EQ(into.A[1], 0.7f);
    EXPECT_FLOAT_EQ(into.D[1], 1);
    EXPECT_FLOAT_EQ(into.E[1], 0.3f);
}

TEST(UnitSquareIfs, BandsCoverTheSquareByProbability) {
    struct Case {
        int n;
        std::vector<int> bandSizes;
    };
    const Case cases[] = {{4, {2, 2}}, {5, {3, 2}},    {7, {4, 3}},
                          {8, {4, 4}}, {9, {3, 3, 3}}, {10, {4, 3, 3}}};
    for (const Case& c : cases) {
        IfsRecord drawing;
        drawing.MapCount = static_cast<std::int16_t>(c.n);
        // The weights 1 to n are divided by their sum, so they add up to 1 and are all different:
        // four maps get 0.1, 0.2, 0.3 and 0.4. With bands of two, the heights come to 0.3 and 0.7.
        for (int k = 0; k < c.n; ++k)
            drawing.P[k] = float(k + 1) / (c.n * (c.n + 1) / 2);
        IfsRecord into;
        stealing::makeUnitSquareIfs(drawing, c.n, into);
        double area = 0;
        int k = 0;
        for (std::size_t b = 0; b < c.bandSizes.size(); ++b) {
            const auto first = cell(into, k);
            // k runs on across the bands, while j only counts the cells within one.
            for (int j = 0; j < c.bandSizes[b]; ++j, ++k) {
                const auto r = cell(into, k);
                // Same band: same bottom and top.
                EXPECT_NEAR(r[2], first[2], 1e-6) << c.n << " map " << k;
                EXPECT_NEAR(r[3], first[3], 1e-6) << c.n << " map " << k;
                area += (r[1] - r[0]) * (r[3] - r[2]);
                EXPECT_NEAR((r[1] - r[0]) * (r[3] - r[2]), drawing.P[k], 1e-5) << c.n << " map " << k;
            }
            // k already points past the band, so k - 1 is its last cell, which must reach the
            // right edge.
            EXPECT_NEAR(cell(into, k - 1)[1], 1.0, 1e-6) << c.n << " band " << b;
        }
        EXPECT_NEAR(area, 1.0, 1e-5) << c.n;
    }
}

// With four maps the first band holds maps 0 and 1, whose probabilities add up to 0. Dividing by
// that sum would give values that are not finite.
TEST(UnitSquareIfs, BandWithoutProbabilityDoesNotFail) {
    IfsRecord into;
    stealing::makeUnitSquareIfs(withProbabilities({0, 0, 0.5f, 0.5f}), 4, into);
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(std::isfinite(into.A[k]) && std::isfinite(into.E[k])) << k;
    }
}

TEST(ColouringBox, SinglePointsAndEqualScale) {
    // A fixed seed makes the random orbits the same on each run.
    std::mt19937 random(7);
    IfsRecord origin;
    origin.MapCount = 1;
    origin.P[0] = 1;
    stealing::Box b = stealing::measureColouringBox(origin, 1, false, 100, 100, random);
    EXPECT_NEAR(b.xmin, -0.101, 1e-6);
    EXPECT_NEAR(b.xmax, 1.001, 1e-6);
    EXPECT_NEAR(b.ymin, -0.101, 1e-6);
    EXPECT_NEAR(b.ymax, 1.001, 1e-6);

    // A single point has no extent, so the box is widened around it: 2 becomes 1.949 to 2.051, a
    // margin of 0.051 on each side.
    IfsRecord point = origin;
    point.E[0] = 2;
    point.F[0] = 3;
    b = stealing::measureColouringBox(point, 1, false, 100, 100, random);
    EXPECT_NEAR(b.xmin, 1.949, 1e-5);
    EXPECT_NEAR(b.xmax, 2.051, 1e-5);
    EXPECT_NEAR(b.ymin, 2.949, 1e-5);
    EXPECT_NEAR(b.ymax, 3.051, 1e-5);

    // The unit square's attractor, equal scale, a picture twice as wide as high.
    IfsRecord square;
    square.MapCount = 4;
    // Four half-size copies, one per quarter: k % 2 picks the column and the whole-number k / 2
    // the row, so map 3 is moved by 0.5 both ways.
    for (int k = 0; k < 4; ++k) {
        square.A[k] = square.D[k] = 0.5f;
        square.E[k] = 0.5f * (k % 2);
        square.F[k] = 0.5f * (k / 2);
        square.P[k] = 0.25f;
    }
    b = stealing::measureColouringBox(square, 4, true, 200, 100, random);
    EXPECT_NEAR((b.xmax - b.xmin) / (b.ymax - b.ymin), 2.0, 1e-4);
    EXPECT_NEAR(b.ymax - b.ymin, 1.0, 0.01);
}

// The map x' = 3x + 1 drives points outwards (0, 1, 4, 13 and so on), so the measuring has to end
// with finite limits and a positive width regardless.
TEST(ColouringBox, ExpandingIfsGivesABoxAnyway) {
    std::mt19937 random(3);
    IfsRecord grow;
    grow.MapCount = 1;
    grow.A[0] = grow.D[0] = 3;
    grow.E[0] = 1;
    grow.P[0] = 1;
    const stealing::Box b = stealing::measureColouringBox(grow, 1, false, 100, 100, random);
    EXPECT_TRUE(std::isfinite(b.xmin) && std::isfinite(b.xmax) && b.xmax > b.xmin);
}

TEST(FitPicture, OnlyEverSmallerWithProportionsKept) {
    // The height is the tighter limit: 4000 / 45000 is less than 6000 / 60000, and 60000 scaled by
    // it gives 5333.333. The second size already fits and must come back unchanged.
    double w = 60000, h = 45000;
    stealing::fitPicture(w, h, 6000, 4000);
    EXPECT_NEAR(w, 5333.333, 1e-3);
    EXPECT_NEAR(h, 4000, 1e-9);
    w = 300;
    h = 200;
    stealing::fitPicture(w, h, 6000, 4000);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 200);
}
