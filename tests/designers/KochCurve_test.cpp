#include "common/Evaluator.h"
#include "designers/line_tree/KochCurve.h"
#include "function_table/Conversions.h"

#include <gtest/gtest.h>

#include <cmath>

using koch::Fault;

TEST(KochCurve, ClassicCurveHasTheFourMapsOfTheSnowflake) {
    IfsRecord r = koch::buildIfs(3, 1.0f / 3, QStringLiteral("3"), QStringLiteral("1/3"));
    ASSERT_EQ(r.MapCount, 4);
    const float expected[4][6] = {{0.333333f, 0, 0, 0.333333f, 0, 0},
                                  {0.166667f, -0.288675f, 0.288675f, 0.166667f, 0.333333f, 0},
                                  {0.166667f, 0.288675f, -0.288675f, 0.166667f, 0.5f, 0.288675f},
                                  {0.333333f, 0, 0, 0.333333f, 0.666667f, 0}};
    for (int i = 0; i < 4; ++i)
        for (int col = 1; col <= 6; ++col)
            EXPECT_NEAR(r.coef(i, col), expected[i][col - 1], 1e-6) << "map " << i << " column " << col;
    conversions::PropProb(r, r.MapCount);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(r.P[i], 0.25f);
    EXPECT_EQ(r.Name, "Koch Curve (3, 1/3)");
    EXPECT_EQ(r.CommentCount, 3);
    EXPECT_EQ(r.Comments[1].trimmed(), "; Modified Koch curve");
    EXPECT_EQ(r.Comments[2].trimmed(), "; polygon edges: 3");
    EXPECT_EQ(r.Comments[3].trimmed(), "; edge length: 1/3");
}

TEST(KochCurve, EveryPieceOfTheGeneratorIsTheImageOfTheUnitSegment) {
    // The maps send (0,0)-(1,0) to consecutive pieces: each map's start is the previous map's end,
    // and the path runs from (0,0) to (1,0).
    for (int n : {4, 5, 12, 60}) {
        const float c = 0.2f;
        const IfsRecord r = koch::buildIfs(n, c, QString::number(n), QStringLiteral("0.2"));
        ASSERT_EQ(r.MapCount, n + 1);
        double x = 0, y = 0;
        for (int i = 0; i <= n; ++i) {
            EXPECT_NEAR(r.E[i], x, 1e-5) << n << " map " << i;
            EXPECT_NEAR(r.F[i], y, 1e-5) << n << " map " << i;
            x = r.A[i] + r.E[i];
            y = r.C[i] + r.F[i];
        }
        EXPECT_NEAR(x, 1, 1e-5);
        EXPECT_NEAR(y, 0, 1e-5);
    }
}

TEST(KochCurve, NameShowsTheEdgeLengthAsTypedOrWithFiveDecimals) {
    EXPECT_EQ(koch::curveName(3, "0.3"), "Koch Curve (3, 0.30000)");
    EXPECT_EQ(koch::curveName(3, "pi/10"), "Koch Curve (3, pi/10)");
    EXPECT_EQ(koch::curveName(5, " 0.25 "), "Koch Curve (5, 0.25000)");
    EXPECT_EQ(koch::curveName(4, "sqrt(2)"), "Koch Curve (4, sqrt(2))");
    EXPECT_EQ(koch::curveName(4, " 1 / 4"), "Koch Curve (4, 1 / 4)");
}

TEST(KochCurve, ParametersAreCheckedInOrder) {
    struct Case {
        const char* n;
        const char* c;
        Fault fault;
    };
    const Case cases[] = {
        {"3", "1/3", Fault::None},       {"60", "0.1", Fault::None},         {"61", "0.1", Fault::TooManyEdges},
        {"2", "0.1", Fault::TooFewEdges}, {"", "0.1", Fault::TooFewEdges},    {"3", "1", Fault::EdgeTooLong},
        {"3", "0.99999", Fault::None},    {"3", "0", Fault::None},            {"3", "-0.4", Fault::None},
        {"2.5", "0.1", Fault::TooFewEdges}, {"3.5", "0.1", Fault::None},      {"60.5", "0.1", Fault::None},
        // A typed number beyond 16 bits is refused, not wrapped round.
        {"99999", "0.1", Fault::TooManyEdges}, {"65539", "0.1", Fault::TooManyEdges},
        // c is read first: an unevaluable c is reported whatever n is.
        {"2", "1/(", Fault::CannotEvaluate}, {"99", "abc", Fault::CannotEvaluate},
    };
    Evaluator evaluator;
    for (const Case& k : cases) {
        const koch::Parameters p = koch::readParameters(k.n, k.c, evaluator);
        EXPECT_EQ(p.fault, k.fault) << k.n << " " << k.c;
    }
    EXPECT_NEAR(koch::readParameters("3", "pi/10", evaluator).c, 0.3141593f, 1e-6);
    EXPECT_EQ(koch::faultText(Fault::CannotEvaluate), "Cannot evaluate expression for c.  ");
    EXPECT_EQ(koch::faultText(Fault::TooFewEdges), "The number of edges must be at least 3");
    EXPECT_EQ(koch::faultText(Fault::TooManyEdges), "The number of edges can be at most 60");
    EXPECT_EQ(koch::faultText(Fault::EdgeTooLong), "The edge length must be less than 1");
}

TEST(KochCurve, TurnsFollowThePolygon) {
    const std::vector<float> t3 = koch::turnAngles(3);
    const double pi = 3.141592654;
    ASSERT_EQ(t3.size(), 5u);
    EXPECT_FLOAT_EQ(t3[1], 0);
    EXPECT_NEAR(t3[2], pi / 3, 1e-6);
    EXPECT_NEAR(t3[3], -2 * pi / 3, 1e-6);
    EXPECT_NEAR(t3[4], pi / 3, 1e-6);
    // n = 6: 0, 2pi/3, then -pi/3 four times, then 2pi/3; the turns add up to nothing.
    const std::vector<float> t6 = koch::turnAngles(6);
    EXPECT_NEAR(t6[2], 2 * pi / 3, 1e-6);
    for (int k = 3; k <= 6; ++k)
        EXPECT_NEAR(t6[static_cast<std::size_t>(k)], -pi / 3, 1e-6);
    EXPECT_NEAR(t6[7], 2 * pi / 3, 1e-6);
    double sum = 0;
    for (float t : t6)
        sum += t;
    EXPECT_NEAR(sum, 0, 1e-6);
}

TEST(KochCurve, SelfAvoidingEdgeLengths) {
    const struct {
        int n;
        const char* text;
        int slider;
    } cases[] = {{3, "0.50000", 500}, {4, "0.33333", 333}, {5, "0.19098", 190},
                 {6, "0.14286", 142}, {7, "0.09903", 99},  {8, "0.07901", 79}};
    for (const auto& k : cases) {
        const float c = koch::selfAvoidingLength(k.n);
        EXPECT_EQ(QString::number(c, 'f', 5), k.text) << k.n;
        EXPECT_EQ(static_cast<int>(double(c) * 1000), k.slider) << k.n;
    }
}

TEST(KochCurve, MaxRatioAndPreviewScale) {
    EXPECT_FLOAT_EQ(koch::maxRatio(0.2f), 0.6f);
    EXPECT_FLOAT_EQ(koch::maxRatio(0.5f), 0.5f);
    const float third = 1.0f / 3; // just above 1/3 as a Single
    EXPECT_EQ(koch::maxRatio(third), third);
    EXPECT_FLOAT_EQ(koch::maxRatio(0), 1);

    const koch::View v = koch::previewScale(3, third);
    EXPECT_NEAR(v.left, -0.05, 1e-9);
    EXPECT_NEAR(v.right, 1.05, 1e-9);
    EXPECT_NEAR((v.top + v.bottom) / 2, 0.0962250, 1e-6);
    EXPECT_NEAR(v.top - v.bottom, 1.1, 1e-9);
    // A long edge widens the view beyond the 0.55 it never goes below.
    EXPECT_GT(koch::previewScale(3, 0.8f).right - 0.5, 0.55);
}

TEST(KochCurve, DepthGrowsPerDrawUntilTheClamp) {
    // n = 3, c = 1/3 in a window of 0.0022 world units per pixel: depth limit 6, piece limit 10.
    const float ratio = koch::maxRatio(1.0f / 3);
    const int expected[] = {1, 2, 3, 4, 5, 7, 7, 7, 7};
    for (int level = 0; level < 9; ++level) {
        const koch::LevelPlan plan = koch::levelPlan(3, ratio, 0.0022, level);
        EXPECT_EQ(plan.depthLimit, 6);
        EXPECT_EQ(plan.pieceLimit, 10);
        EXPECT_EQ(plan.depth, expected[level]) << "level " << level;
    }
    EXPECT_EQ(koch::levelPlan(3, ratio, 0.0022, 5).segments, 16384);

    // n = 60: piece limit 3; levels 0 and 1 draw depths 1 and 2, then the piece limit holds.
    for (int level : {0, 1, 2, 3, 20})
        EXPECT_EQ(koch::levelPlan(60, 0.9999f, 1e-6, level).depth, std::min(level + 1, 3)) << level;

    // Before any Create the ratio is 0: every level draws depth 1.
    for (int level : {0, 1, 5})
        EXPECT_EQ(koch::levelPlan(3, 0, 0.0022, level).depth, 1);
    // c = 0 makes the ratio 1: the depth still comes out finite, bounded by the piece limit.
    const koch::LevelPlan flat = koch::levelPlan(3, koch::maxRatio(0), 0.0022, 40);
    EXPECT_EQ(flat.depth, 10);
    // A negative c makes the ratio above 1: only the unit segment.
    EXPECT_LE(koch::levelPlan(3, koch::maxRatio(-0.5f), 0.0022, 4).depth, 0);
}

TEST(KochCurve, OneDrawNeverTakesMoreThanSevenMillionSegments) {
    // The largest level is 51^4 = 6,765,201 segments (n = 50), where the unclamped rule drew 51^5.
    std::int64_t largest = 0;
    for (int n = koch::MinEdges; n <= koch::MaxEdges; ++n)
        for (float c : {-0.5f, 0.0f, 0.001f, 0.2f, 1.0f / 3, 0.5f, 0.99999f})
            for (double pixel : {1e-9, 0.0022, 0.5})
                for (int level = 0; level < 40; ++level) {
                    const koch::LevelPlan plan = koch::levelPlan(n, koch::maxRatio(c), pixel, level);
                    ASSERT_LE(plan.depth, plan.pieceLimit);
                    largest = std::max(largest, plan.segments);
                }
    EXPECT_EQ(largest, 6765201);
}
