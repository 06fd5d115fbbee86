/*
 * Checks the built-in polygons: their kind, their number of entries, where the pen lifts, and that
 * regular polygons close with edges of length 1. Entries count from 1, and a closed outline
 * repeats its first corner as an extra entry.
 */
#include "design_ops/PolygonPresets.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(PolygonPresets, KindsCountsAndLifts) {
    struct Case {
        const char* name;
        PolygonRecord poly;
        // An oriented shape is its outline, a lift and three more entries: the square has 5 + 1 +
        // 3 = 9, with the lift at 6.
        int kind, count, liftAt; // liftAt 0: no lift
    } cases[] = {
        {"oriented square", polygons::orientedSquare(), 0, 9, 6},
        {"unit square", polygons::unitSquare(), 2, 5, 0},
        {"triangle", polygons::triangle(), 1, 4, 0},
        {"oriented triangle", polygons::orientedTriangle(), 1, 8, 5},
        {"horizontal line", polygons::hLine(), 4, 2, 0},
        {"oriented horizontal line", polygons::orientedHLine(), 5, 6, 3},
        {"oriented vertical line", polygons::orientedVLine(), 5, 6, 3},
        {"vertical line", polygons::vLine(), 3, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.poly.kind, c.kind) << c.name;
        EXPECT_EQ(c.poly.count, c.count) << c.name;
        // As k starts at 1, a liftAt of 0 matches no entry, so each one must then be an ordinary
        // point.
        for (int k = 1; k <= c.poly.count; ++k)
            EXPECT_EQ(PolygonRecord::isLift(c.poly.x[k]), k == c.liftAt) << c.name << " entry " << k;
    }
    EXPECT_FLOAT_EQ(polygons::triangle().y[3], static_cast<float>(std::sqrt(3.0) / 2));
}

TEST(PolygonPresets, RegularPolygonsHaveUnitEdgesAndClose) {
    for (int n = 5; n <= 10; ++n) {
        const PolygonRecord p = polygons::regular(n);
        ASSERT_EQ(p.count, n + 1);
        EXPECT_EQ(p.x[n + 1], 0.0f);
        EXPECT_EQ(p.y[n + 1], 0.0f);
        // Edge n ends at the closing entry n + 1: for n = 5, the last edge runs from entry 5 to
        // entry 6 at the origin.
        for (int k = 1; k <= n; ++k) {
            const double edge = std::hypot(double(p.x[k + 1]) - p.x[k], double(p.y[k + 1]) - p.y[k]);
            EXPECT_NEAR(edge, 1.0, 1e-5) << n << "-gon edge " << k;
        }
    }
}
