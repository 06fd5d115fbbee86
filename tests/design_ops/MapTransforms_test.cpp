/*
 * Checks the arithmetic on single maps and the helpers for four-step move lists against values
 * worked out by hand. A map sends (x, y) to (a x + b y + e, c x + d y + f). The transformations
 * share one parametrised test, where each case carries its starting map, the call to make and the
 * expected coefficients. The angle, placement, centroid and step rules have plain tests of their
 * own.
 */
#include "design_ops/MapTransforms.h"
#include "design_ops/PolygonPresets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace design;

namespace {

// Gives the exact values for 30 degrees: the cosine is r3 / 2 and the tangent 1 / r3.
const double r3 = std::sqrt(3.0);

struct TransformCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    Coeffs before;
    std::function<Coeffs(const Coeffs&)> transform;
    Coeffs after; // computed by hand
};

class TransformTable : public ::testing::TestWithParam<TransformCase> {};

TEST_P(TransformTable, GivesTheHandComputedCoefficients) {
    const TransformCase& t = GetParam();
    const Coeffs m = t.transform(t.before);
    // The coefficients are Singles, so results of sines and tangents match the hand values only to
    // about six decimals.
    EXPECT_NEAR(m.a, t.after.a, 2e-6);
    EXPECT_NEAR(m.b, t.after.b, 2e-6);
    EXPECT_NEAR(m.c, t.after.c, 2e-6);
    EXPECT_NEAR(m.d, t.after.d, 2e-6);
    EXPECT_NEAR(m.e, t.after.e, 2e-6);
    EXPECT_NEAR(m.f, t.after.f, 2e-6);
}

const Coeffs half{0.5f, 0, 0, 0.5f, 0, 0};
const Coeffs unit{1, 0, 0, 1, 0, 0};
const Coeffs offCentre{0.5f, 0, 0, 0.5f, 0.2f, 0.3f}; // its unit-square box: x 0.2..0.7, y 0.3..0.8
// The order is left, right, bottom, top, matching x 0.2..0.7 and y 0.3..0.8.
const MapBoxRecord offCentreBox{0.2f, 0.7f, 0.3f, 0.8f};

// Scaling changes a to d and keeps e and f. Stretching by 200 percent doubles a column: a 0.5 to
// 1, c 0.2 to 0.4. A reflection mirrors about the middle of the box: with -1, a turns negative and
// e becomes 0.2 + 0.7 - 0.2 = 0.7; with 1, d turns negative and f becomes 0.3 + 0.8 - 0.3 = 0.8.
INSTANTIATE_TEST_SUITE_P(
    OneMap, TransformTable,
    ::testing::Values(
        // A quarter turn about the box centre (0.25, 0.25) keeps the box.
        TransformCase{"rotate90Left",
                      half,
                      [](const Coeffs& m) { return rotateMap(m, 90, 0.25, 0.25); },
                      {0, -0.5f, 0.5f, 0, 0.5f, 0}},
        // "Right" negates the angle: 30 to the right is a clockwise turn.
        TransformCase{"rotate30Right",
                      unit,
                      [](const Coeffs& m) { return rotateMap(m, -30, 0, 0); },
                      {float(r3 / 2), 0.5f, -0.5f, float(r3 / 2), 0, 0}},
        TransformCase{"rotate370IsRotate10", unit, [](const Coeffs& m) { return rotateMap(m, 370, 0, 0); },
                      rotateMap(unit, 10, 0, 0)},
        TransformCase{"scale50",
                      {1, 0.2f, 0, 1, 0.3f, 0.4f},
                      [](const Coeffs& m) { return scaleMap(m, 0.5f); },
                      {0.5f, 0.1f, 0, 0.5f, 0.3f, 0.4f}},
        TransformCase{"defaultsChangeNothing", offCentre,
                      [](const Coeffs& m) { return stretchShear(m, 100, 100, 0, 0, 0.45, 0.55); }, offCentre},
        TransformCase{"stretchFirstColumn",
                      {0.5f, 0.1f, 0.2f, 0.4f, 0.3f, 0.4f},
                      [](const Coeffs& m) { return stretchShear(m, 200, 100, 0, 0, 0, 0); },
                      {1, 0.1f, 0.4f, 0.4f, 0.3f, 0.4f}},
        TransformCase{"horizontalShear45",
                      unit,
                      [](const Coeffs& m) { return stretchShear(m, 100, 100, 45, 0, 0.5, 0.5); },
                      {1, -1, 0, 1, 0.5f, 0}},
        // Vertical shear 45 about x = 0.5: c = 1, f = -0.5; then horizontal shear 30 about y = 0.5
        // with t = -tan 30: a = 1 + t, b = t, e = t (f - 0.5) = -t; then columns times 2 and 0.5.
        TransformCase{"bothShearsAndStretches",
                      unit,
                      [](const Coeffs& m) { return stretchShear(m, 200, 50, 30, 45, 0.5, 0.5); },
                      {float(2 * (1 - 1 / r3)), float(-0.5 / r3), 2, 0.5f, float(1 / r3), -0.5f}},
        TransformCase{"horizontalReflectionOffCentre",
                      offCentre,
                      [](const Coeffs& m) { return flip(m, offCentreBox, -1); },
                      {-0.5f, 0, 0, 0.5f, 0.7f, 0.3f}},
        TransformCase{"verticalReflectionOffCentre",
                      offCentre,
                      [](const Coeffs& m) { return flip(m, offCentreBox, 1); },
                      {0.5f, 0, 0, -0.5f, 0.2f, 0.8f}},
        TransformCase{"reflectionTwiceIsTheMap", offCentre,
                      [](const Coeffs& m) { return flip(flip(m, offCentreBox, -1), offCentreBox, -1); },
                      offCentre}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MapTransforms, ShearsMustStayShortOfARightAngle) {
    EXPECT_TRUE(shearAllowed(89.9f));
    EXPECT_TRUE(shearAllowed(-89.9f));
    EXPECT_FALSE(shearAllowed(90));
    EXPECT_FALSE(shearAllowed(-90));
    // A text just short of 90 becomes 90 as a Single.
    EXPECT_FALSE(shearAllowed(static_cast<float>(89.999999999)));
    // Any comparison with NaN is false, so the check has to ask whether the angle is inside the
    // limits; asking whether it is outside would let NaN through.
    EXPECT_FALSE(shearAllowed(std::nanf("")));
}

TEST(MapTransforms, NewMapsArePlacedBetweenATenthAndHalfOfTheWindow) {
    EXPECT_FLOAT_EQ(placement(-1, 3, 0), -0.6f);
    EXPECT_NEAR(placement(-1, 3, 0.9999999), 1.0, 1e-6);
    // A random value of 0.5 falls halfway between a tenth and a half: 0.1 + 0.4 * 0.5 = 0.3.
    EXPECT_FLOAT_EQ(placement(0, 1, 0.5), 0.3f);
}

TEST(MapTransforms, TheCentroidIsThatOfTheTrianglesImage) {
    float x = 0, y = 0;
    // The triangle's own centroid is (0.5, r3 / 6); halved and moved by (1, 2) it gives 1.25 and 2
    // + r3 / 12.
    centroidOf({0.5f, 0, 0, 0.5f, 1, 2}, polygons::triangle(), x, y);
    EXPECT_FLOAT_EQ(x, 1.25f);
    EXPECT_FLOAT_EQ(y, float(2 + r3 / 12));
}

struct StepCase {
    Steps steps;
    char letter;
    int found;
};

// The index counts from 0 and means either the letter's place or the first free slot, so the step
// found there tells which. -1 means four steps, none of them the letter. A blank step counts as
// empty.
TEST(MapTransforms, TheStepScanStopsAtTheLetterOrTheFirstEmptyStep) {
    const StepCase cases[] = {
        {{"S", "R", "", ""}, 'H', 2},    {{"S", "H", "R", "V"}, 'H', 1},
        {{"S", "", "H", ""}, 'H', 1},                                    // stops at the gap before the H
        {{"S", "R", "S", "R"}, 'H', -1}, {{"s", " h ", "", ""}, 'H', 1}, // trimmed, any case
        {{"S", "V", "H", "S"}, 'V', 1},  {{"S", " ", "R", ""}, 'R', 1},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(firstStepOf(c.steps, QLatin1Char(c.letter)), c.found)
            << c.steps[0].toStdString() << c.letter;
}

TEST(MapTransforms, ATakenOutStepLetsTheLaterOnesMoveUp) {
    // Moving up leaves no gap, which matters because the step scan stops at the first empty step.
    EXPECT_EQ(withoutStep({"S", "H", "R", "V"}, 1), (Steps{"S", "R", "V", ""}));
    EXPECT_EQ(withoutStep({"S", "R", "H", ""}, 2), (Steps{"S", "R", "", ""}));
    EXPECT_EQ(withoutStep({"H", "", "", ""}, 0), (Steps{"", "", "", ""}));
}

TEST(MapTransforms, ARotationStepComesBackByOneTurnOnlyBeyond360) {
    // 300 + 90 = 390 is past a full turn and becomes 30, while 270 + 90 = 360 is exactly one turn
    // and stays.
    EXPECT_FLOAT_EQ(addedAngle(300, 90), 30);
    EXPECT_FLOAT_EQ(addedAngle(90, 90), 180);
    EXPECT_FLOAT_EQ(addedAngle(270, 90), 360);
    EXPECT_FLOAT_EQ(addedAngle(-270, -90), -360);
    EXPECT_FLOAT_EQ(addedAngle(-300, -90), -30);
}

} // namespace
