#include "engine/ScaleToFit.h"

#include "document/IfsRecord.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

// map: a, b, c, d, e, f, p
IfsRecord ifsOf(std::initializer_list<std::array<float, 7>> maps) {
    IfsRecord ifs;
    int i = 0;
    for (const auto& m : maps) {
        ifs.A[i] = m[0];
        ifs.B[i] = m[1];
        ifs.C[i] = m[2];
        ifs.D[i] = m[3];
        ifs.E[i] = m[4];
        ifs.F[i] = m[5];
        ifs.P[i] = m[6];
        ++i;
    }
    ifs.MapCount = std::int16_t(i);
    return ifs;
}

void expectBox(const WorldBox& box, float xmin, float xmax, float ymin, float ymax) {
    EXPECT_NEAR(box.xmin, xmin, 1e-5);
    EXPECT_NEAR(box.xmax, xmax, 1e-5);
    EXPECT_NEAR(box.ymin, ymin, 1e-5);
    EXPECT_NEAR(box.ymax, ymax, 1e-5);
}

} // namespace

TEST(ScaleToFit, OnePointAttractor) {
    GameRandom random(7);
    const AttractorMeasure m = measureAttractor(ifsOf({{0, 0, 0, 0, 0.33f, 0.33f, 1}}), 1, random);
    ASSERT_EQ(m.status, AttractorMeasure::Measured);
    expectBox(m.box, 0.33f, 0.33f, 0.33f, 0.33f);
    expectBox(fittedBounds(m.box), 0.295f, 0.405f, 0.295f, 0.405f);
}

TEST(ScaleToFit, FlatLineAttractorOnTheAxis) {
    // The segment 0 .. 1 of the x axis: y rounds to 0 .. 0 and opens to -0.1 .. 1.
    GameRandom random(11);
    const IfsRecord line = ifsOf({{0.5f, 0, 0, 0, 0, 0, 0.5f}, {0.5f, 0, 0, 0, 0.5f, 0, 0.5f}});
    const AttractorMeasure m = measureAttractor(line, 2, random);
    ASSERT_EQ(m.status, AttractorMeasure::Measured);
    EXPECT_EQ(m.box.ymin, 0.0f);
    EXPECT_EQ(m.box.ymax, 0.0f);
    // x 0 .. 1 is narrower than y -0.1 .. 1: widened by 0.05 each side, then 5 % of 1.1.
    expectBox(fittedBounds(m.box), -0.105f, 1.105f, -0.155f, 1.055f);
}

TEST(ScaleToFit, FittedBoundsCases) {
    struct Case {
        const char* name;
        WorldBox measured, bounds;
    };
    const Case cases[] = {
        // Wide and low: x 0 .. 4, y 0 .. 1 after rounding; y widened to -1.5 .. 2.5, then 0.2 out.
        {"wide", {0.02f, 3.93f, 0.02f, 0.93f}, {-0.2f, 4.2f, -1.7f, 2.7f}},
        // Both rounded bounds 0: -0.1 .. 1 on both axes, then 5 % of 1.1.
        {"origin", {0, 0, 0, 0}, {-0.155f, 1.055f, -0.155f, 1.055f}},
        // Rounding makes both bounds 100: moved apart by 0.05 each.
        {"flat", {100, 100, 100, 100}, {99.945f, 100.055f, 99.945f, 100.055f}},
        // Tall: x widened.
        {"tall", {0.02f, 0.93f, -0.98f, 2.93f}, {-1.7f, 2.7f, -1.2f, 3.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WorldBox b = fittedBounds(c.measured);
        expectBox(b, c.bounds.xmin, c.bounds.xmax, c.bounds.ymin, c.bounds.ymax);
    }
}

TEST(ScaleToFit, BoundsBeyondTheSingleRangeFitNoWindow) {
    EXPECT_TRUE(fitsWindow(fittedBounds({0, 1e37f, 0, 1})));
    EXPECT_FALSE(fitsWindow(fittedBounds({3.2e38f, 3.2e38f, 0, 1})));
    EXPECT_FALSE(fitsWindow(fittedBounds({-3e38f, 3e38f, 0, 0})));
    EXPECT_FALSE(fitsWindow({0, 1, 0, std::numeric_limits<float>::infinity()}));
}

TEST(ScaleToFit, ProbabilityRulesOfTheSample) {
    GameRandom random(5);
    // A sum of 0.9: accepted, the last map takes every r above 0.9.
    AttractorMeasure m = measureAttractor(
        ifsOf({{0.5f, 0, 0, 0.5f, 0, 0, 0.4f}, {0.5f, 0, 0, 0.5f, 0.5f, 0.5f, 0.5f}}), 2, random);
    EXPECT_EQ(m.status, AttractorMeasure::Measured);
    EXPECT_NEAR(m.probabilitySum, 0.9f, 1e-6);
    EXPECT_NEAR(m.box.xmax, 1.0f, 1e-3);
    // 1.0004 passes; 1.001 is refused before anything is measured.
    m = measureAttractor(ifsOf({{0.5f, 0, 0, 0.5f, 0, 0, 0.5f}, {0.5f, 0, 0, 0.5f, 0.5f, 0, 0.5004f}}), 2,
                         random);
    EXPECT_EQ(m.status, AttractorMeasure::Measured);
    m = measureAttractor(ifsOf({{0.5f, 0, 0, 0.5f, 0, 0, 0.5f}, {0.5f, 0, 0, 0.5f, 0.5f, 0, 0.501f}}), 2,
                         random);
    EXPECT_EQ(m.status, AttractorMeasure::ProbabilitiesAboveOne);
    EXPECT_TRUE(m.sumKnown);
    EXPECT_NEAR(m.probabilitySum, 1.001f, 1e-6);
}

TEST(ScaleToFit, FaultsOfTheSample) {
    GameRandom random(5);
    // x' = 10 x + 1 leaves the Single range.
    EXPECT_EQ(measureAttractor(ifsOf({{10, 0, 0, 10, 1, 1, 1}}), 1, random).status,
              AttractorMeasure::Overflow);
    // Map counts the tables cannot hold, or none at all.
    const IfsRecord one = ifsOf({{0.5f, 0, 0, 0.5f, 0, 0, 1}});
    EXPECT_EQ(measureAttractor(one, 0, random).status, AttractorMeasure::Failed);
    EXPECT_EQ(measureAttractor(one, 101, random).status, AttractorMeasure::Failed);
}
