#include "design_ops/DesignGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace design;

namespace {

struct FixedPointCase {
    const char* name;
    float a, b, c, d, e, f;
    bool has;
    float x, y;
};

class FixedPointTable : public ::testing::TestWithParam<FixedPointCase> {};

TEST_P(FixedPointTable, SolvesOrSkipsSingularMaps) {
    const FixedPointCase& t = GetParam();
    float x = 123, y = 456;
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
