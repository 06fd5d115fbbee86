/*
 * Checks the plain functions behind the designers, which turn a grid of boxes, a grid of triangles
 * or a complex base into the maps of an IfsRecord, with no window involved. A test fills a table,
 * passes it on with the grid size and the number of pieces left, and compares the record map by
 * map. The two tables have opposite senses: true keeps a box but removes a triangle. Further tests
 * cover the way back from a click to a grid cell, and the limit on the modulus of a base.
 */
#include "designers/lattice/BoxFractal.h"
#include "designers/lattice/ComplexBase.h"
#include "designers/lattice/TriangleFractal.h"

#include "document/IfsRecord.h"

#include <gtest/gtest.h>

using namespace lattice;

namespace {

// One affine map: x goes to a*x + b*y + e and y to c*x + d*y + f, chosen with probability p.
struct Map {
    float a, b, c, d, e, f, p;
};

void expectMaps(const IfsRecord& ifs, const std::vector<Map>& maps) {
    // The count is asserted first so that the loop compares only maps that exist. A failed ASSERT
    // leaves this helper but not the test that called it.
    ASSERT_EQ(ifs.MapCount, int(maps.size()));
    for (std::size_t i = 0; i < maps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "map " << i);
        const Map& m = maps[i];
        EXPECT_FLOAT_EQ(ifs.A[i], m.a);
        EXPECT_FLOAT_EQ(ifs.B[i], m.b);
        EXPECT_FLOAT_EQ(ifs.C[i], m.c);
        EXPECT_FLOAT_EQ(ifs.D[i], m.d);
        EXPECT_FLOAT_EQ(ifs.E[i], m.e);
        EXPECT_FLOAT_EQ(ifs.F[i], m.f);
        EXPECT_FLOAT_EQ(ifs.P[i], m.p);
    }
}

// The whole table is set, also beyond the grid in use; the builder reads just the first n rows and
// columns.
BoxTable allKept() {
    BoxTable t{};
    for (auto& row : t)
        row.fill(true);
    return t;
}

} // namespace

TEST(BoxFractal, SizesKeepTheGridAboutThreeThousandTwipsWide) {
    // Indexed by n. Most entries are 3000 / n without the fraction, such as 428 for 7, but 6 has
    // 496, which makes its grid 2976 wide. The sizes 0, 1 and 11 give 0.
    const int expected[] = {0, 0, 1500, 1000, 750, 600, 496, 428, 375, 333, 300, 0};
    for (int n = 0; n <= 11; ++n)
        EXPECT_EQ(boxSizeFor(n), expected[n]) << n;
}

TEST(BoxFractal, MapsComeRowByRowFromTheTopWithRoundedProbabilities) {
    BoxTable kept = allKept();
    kept[1][0] = false; // the lower-left box of 2 x 2
    IfsRecord ifs;
    // Row 0 is the top, so its boxes have f = 0.5 and row 1 has f = 0. Three boxes share the
    // probability as 1/3 rounded to six places, which EXPECT_FLOAT_EQ can tell from an unrounded
    // third.
    makeBoxIfs(kept, 2, 3, ifs);
    expectMaps(ifs, {{0.5f, 0, 0, 0.5f, 0, 0.5f, 0.333333f},
                     {0.5f, 0, 0, 0.5f, 0.5f, 0.5f, 0.333333f},
                     {0.5f, 0, 0, 0.5f, 0.5f, 0, 0.333333f}});

    kept = allKept();
    kept[1][1] = false; // the centre of 3 x 3: the carpet
    makeBoxIfs(kept, 3, 8, ifs);
    ASSERT_EQ(ifs.MapCount, 8);
    const float third = float(1.0 / 3);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(ifs.A[i], third);
        EXPECT_EQ(ifs.D[i], third);
        EXPECT_EQ(ifs.P[i], 0.125f);
    }
    // Maps 3 and 4 are the boxes left and right of the centre.
    EXPECT_EQ(ifs.E[3], 0);
    EXPECT_FLOAT_EQ(ifs.E[4], 2.0f / 3);
    EXPECT_FLOAT_EQ(ifs.F[4], 1.0f / 3);

    BoxTable one{};
    one[3][2] = true;
    // Row 3, column 2 of 4 x 4 is in the bottom row: e = 2/4 and f = 0, and as the only box it has
    // probability 1.
    makeBoxIfs(one, 4, 1, ifs);
    expectMaps(ifs, {{0.25f, 0, 0, 0.25f, 0.5f, 0, 1}});
}

TEST(BoxFractal, ClickFindsTheBoxOrNothingOutsideTheGrid) {
    struct Case {
        double x, y;
        int size, n;
        bool found;
        int row, column;
    };
    // The limits matter most: 6 * 496 = 2976 is the first coordinate outside. A small negative one
    // would be cut to column 0 by a plain conversion to int, so it has a case of its own.
    const Case cases[] = {
        {10, 10, 1500, 2, true, 0, 0},
        {1600, 100, 1500, 2, true, 0, 1},
        {100, 2999, 1500, 2, true, 1, 0},
        {2975, 2975, 496, 6, true, 5, 5},
        {2976, 100, 496, 6, false, 0, 0}, // the strip right of the 6 x 6 grid
        {100, 3010, 496, 6, false, 0, 0},
        {-1, 10, 1500, 2, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto cell = boxAt(c.x, c.y, c.size, c.n);
        ASSERT_EQ(cell.has_value(), c.found) << c.x << "," << c.y;
        if (cell) {
            EXPECT_EQ(cell->row, c.row);
            EXPECT_EQ(cell->column, c.column);
        }
    }
}

TEST(TriangleFractal, UpAndDownMapsRowByRowFromTheBase) {
    TriangleTable removed{};
    removed[1] = true; // row 0, place 1: the middle of 2 rows
    IfsRecord ifs;
    makeTriangleIfs(removed, 2, 3, ifs);
    expectMaps(ifs, {{0.5f, 0, 0, 0.5f, 0, 0, 0.333333f},
                     {0.5f, 0, 0, 0.5f, 0.5f, 0, 0.333333f},
                     {0.5f, 0, 0, 0.5f, 0.25f, 0.4330127f, 0.333333f}});

    TriangleTable onlyMiddle{};
    onlyMiddle.fill(true);
    onlyMiddle[1] = false;
    // A triangle pointing down has negative scales. Its map takes (0, 0) to (0.75, 0.433) and the
    // apex to (0.5, 0), which turns the big triangle upside down.
    makeTriangleIfs(onlyMiddle, 2, 1, ifs);
    expectMaps(ifs, {{-0.5f, 0, 0, -0.5f, 0.75f, 0.4330127f, 1}});

    // The full 10-row grid: 100 maps, the last one the apex.
    makeTriangleIfs(TriangleTable{}, 10, 100, ifs);
    // Ten rows hold 19 + 17 + ... + 1 = 100 triangles.
    ASSERT_EQ(ifs.MapCount, 100);
    EXPECT_FLOAT_EQ(ifs.E[99], 0.45f);
    EXPECT_FLOAT_EQ(ifs.F[99], 0.9f * 0.8660254f);
    EXPECT_FLOAT_EQ(ifs.P[99], 0.01f);
}

TEST(TriangleFractal, ClickFindsRowAndPlaceStrictlyInside) {
    // Each sub-triangle's centre is found as itself, for every grid size.
    for (int n = 2; n <= 10; ++n) {
        for (int r = 0; r < n; ++r) {
            // Row r has 2 * (n - r) - 1 places, up and down in turn: with n = 3 the base row has 5
            // and the top row 1.
            for (int u = 0; u <= 2 * (n - r) - 2; ++u) {
                double x, y;
                triangleCentre({r, u}, n, x, y);
                const auto t = triangleAt(x, y, n);
                ASSERT_TRUE(t.has_value()) << n << " " << r << " " << u;
                EXPECT_EQ(t->row, r);
                EXPECT_EQ(t->place, u);
            }
        }
    }
    const double h = TriangleHeight;
    struct Outside {
        double x, y;
    };
    // Points on the base line and at the apex count as outside, as do points beyond the slanting
    // sides.
    const Outside outside[] = {{0.5, 0}, {0.5, -0.01}, {0.1, 0.5}, {0.9, 0.5}, {0.5, h}, {1.0, 0.01}, {0, 0.01}};
    for (const Outside& o : outside)
        EXPECT_FALSE(triangleAt(o.x, o.y, 3).has_value()) << o.x << "," << o.y;
}

TEST(ComplexBase, TwoMapsMultiplyByTheBase) {
    IfsRecord ifs;
    makeComplexIfs(baseOf(BaseForm::Cartesian, 0.5f, 0.5f), ifs);
    // Multiplying by re + i*im gives a = d = re, b = -im and c = im. The second map also adds the
    // base itself, hence its e and f.
    expectMaps(ifs, {{0.5f, -0.5f, 0.5f, 0.5f, 0, 0, 0.5f}, {0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}});

    const float angle = float(2 * 3.14159265358979 / 5);
    const ComplexBase polar = baseOf(BaseForm::Polar, -0.697f, angle);
    EXPECT_FLOAT_EQ(polar.re, float(-0.697f * std::cos(double(angle))));
    EXPECT_FLOAT_EQ(polar.im, float(-0.697f * std::sin(double(angle))));
    EXPECT_TRUE(modulusBelowOne(polar));
}

TEST(ComplexBase, ModulusOfOneOrMoreIsRefusedWithItsValue) {
    // The modulus is sqrt(0.64 + 0.49) = 1.0630.
    const ComplexBase big = baseOf(BaseForm::Cartesian, 0.8f, 0.7f);
    EXPECT_FALSE(modulusBelowOne(big));
    EXPECT_EQ(modulusMessage(big),
              QStringLiteral("The complex base must have modulus less than 1.  \r\nYour modulus is 1.0630"));
    EXPECT_FALSE(modulusBelowOne({1, 0}));
    EXPECT_TRUE(modulusMessage({1, 0}).endsWith(QStringLiteral("Your modulus is 1.0000")));
    EXPECT_FALSE(modulusBelowOne(baseOf(BaseForm::Polar, -1.5f, 2)));
    EXPECT_TRUE(modulusBelowOne({0.99f, 0}));
}

TEST(ComplexBase, ExamplesCycleThroughSixBases) {
    EXPECT_STREQ(complexExample(1).first, "0.80");
    EXPECT_STREQ(complexExample(1).second, "0.20");
    EXPECT_EQ(complexExample(2).form, BaseForm::Polar);
    EXPECT_STREQ(complexExample(2).second, "2*pi/5");
    EXPECT_STREQ(complexExample(6).first, "0.65");
    // Numbers 0 and 6 mean the same example, 0.65 and -0.30, as a counter taken modulo 6 needs.
    EXPECT_STREQ(complexExample(0).second, "-0.30");
}
