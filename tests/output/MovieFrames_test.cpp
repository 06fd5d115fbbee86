#include "output/MovieFrames.h"
#include "output/MovieRender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

using namespace movie;

namespace {

// Maps given as rows {a, b, c, d, e, f, p}.
IfsRecord ifsOf(std::initializer_list<std::array<float, 7>> rows) {
    IfsRecord r;
    int i = 0;
    for (const auto& row : rows) {
        for (int column = 1; column <= 7; ++column)
            r.coef(i, column) = row[static_cast<std::size_t>(column - 1)];
        ++i;
    }
    r.MapCount = static_cast<std::int16_t>(i);
    return r;
}

IfsRecord sierpinski() {
    return ifsOf({{0.5f, 0, 0, 0.5f, 0, 0, 0.333f},
                  {0.5f, 0, 0, 0.5f, 0.5f, 0, 0.333f},
                  {0.5f, 0, 0, 0.5f, 0.25f, 0.5f, 0.334f}});
}

IfsRecord fourMaps() {
    return ifsOf({{0, 0, 0, 0.16f, 0, 0, 0.01f},
                  {0.85f, 0.04f, -0.04f, 0.85f, 0, 1.6f, 0.85f},
                  {0.2f, -0.26f, 0.23f, 0.22f, 0, 1.6f, 0.07f},
                  {-0.15f, 0.28f, 0.26f, 0.24f, 0, 0.44f, 0.07f}});
}

// The frames of a movie between two IFS, as the movie window sets them up.
struct Movie {
    IfsRecord initial, final, frame;
    ScaleRotationTable initialSR{}, finalSR{};
    FrameSource source;

    Movie(IfsRecord a, IfsRecord b, Method method, bool positiveAngles = false, bool rotation = false)
        : initial(std::move(a)), final(std::move(b)) {
        frame.MapCount = static_cast<std::int16_t>(padToSameCount(initial, final));
        ConvertToScaleRotation(initial, initialSR, positiveAngles);
        ConvertToScaleRotation(final, finalSR, positiveAngles);
        source = FrameSource{&initial, &final, &initialSR, &finalSR, rotation, Rotation{}, method};
    }
    const IfsRecord& at(int k, int n) {
        ComputeFrameIfs(frame, k, n, source);
        return frame;
    }
};

PolygonRecord unitSquare() {
    PolygonRecord p;
    p.kind = 2;
    p.count = 5;
    const float xs[] = {0, 1, 1, 0, 0}, ys[] = {0, 0, 1, 1, 0};
    for (int i = 0; i < 5; ++i) {
        p.x[static_cast<std::size_t>(i + 1)] = xs[i];
        p.y[static_cast<std::size_t>(i + 1)] = ys[i];
    }
    return p;
}

} // namespace

// ---- interpolation ----

TEST(MovieFrames, AveragedMatricesStartAndEndExactlyOnTheTwoIfs) {
    Movie m(sierpinski(), fourMaps(), Method::AverageMatrices);
    ASSERT_EQ(m.frame.MapCount, 4);
    const IfsRecord& first = m.at(1, 50);
    for (int i = 0; i < 4; ++i)
        for (int column = 1; column <= 6; ++column)
            EXPECT_EQ(first.coef(i, column), m.initial.coef(i, column)) << i << "," << column;
    const IfsRecord& last = m.at(51, 50);
    for (int i = 0; i < 4; ++i)
        for (int column = 1; column <= 6; ++column)
            EXPECT_EQ(last.coef(i, column), fourMaps().coef(i, column)) << i << "," << column;
    // Half way every coefficient is the mean.
    const IfsRecord& middle = m.at(26, 50);
    EXPECT_FLOAT_EQ(middle.A[1], (0.5f + 0.85f) / 2);
    EXPECT_FLOAT_EQ(middle.F[2], (0.5f + 1.6f) / 2);
}

TEST(MovieFrames, TheSmallerIfsIsPaddedWithAZeroMapOfFloorProbability) {
    Movie m(sierpinski(), fourMaps(), Method::AverageMatrices);
    for (int column = 1; column <= 6; ++column)
        EXPECT_EQ(m.initial.coef(3, column), 0.0f);
    EXPECT_EQ(m.initial.MapCount, 4);
    // Frame 1: three maps of determinant 0.25 share 1; the zero map gets 0.01 before all are
    // divided by their sum 1.009999.
    const IfsRecord& first = m.at(1, 10);
    EXPECT_NEAR(first.P[3], 0.01 / (3 * 0.333333 + 0.01), 1e-6);
    EXPECT_NEAR(first.P[3], 0.0099, 0.0001);
    EXPECT_NEAR(first.P[0] + first.P[1] + first.P[2] + first.P[3], 1.0, 1e-6);
    // The final IFS keeps its maps; probabilities are the determinant shares (the singular stem
    // floored at 0.01), not the entry's own.
    const IfsRecord& last = m.at(11, 10);
    const double dets = 0.7241 + 0.1038 + 0.1088;
    EXPECT_NEAR(last.P[1], 0.7241 / dets / 1.01, 1e-5);
    EXPECT_NEAR(last.P[0], 0.01 / 1.01, 1e-5);
}

TEST(MovieFrames, SingularMapsShareEqually) {
    Movie m(ifsOf({{1, 1, 1, 1, 0, 0, 0.9f}, {0, 0, 0, 0, 1, 0, 0.1f}}),
            ifsOf({{2, 2, 2, 2, 0, 0, 0.5f}, {0, 0, 0, 0, 2, 0, 0.5f}}), Method::AverageMatrices);
    const IfsRecord& frame = m.at(3, 4);
    EXPECT_FLOAT_EQ(frame.P[0], 0.5f);
    EXPECT_FLOAT_EQ(frame.P[1], 0.5f);
}

TEST(MovieFrames, ScaleRotationFormAndBack) {
    // d = 0, b = 0.5: the second column (d, -b) points straight down.
    IfsRecord r = ifsOf({{0.5f, 0.5f, 0, 0, 0.1f, 0.2f, 1}, {-0.5f, 0, 0, -0.5f, 0, 0, 0}});
    ScaleRotationTable t{};
    ConvertToScaleRotation(r, t, false);
    EXPECT_FLOAT_EQ(t[0].phi, -90);
    EXPECT_FLOAT_EQ(t[0].s, 0.5f);
    EXPECT_FLOAT_EQ(t[0].theta, 0);
    EXPECT_FLOAT_EQ(t[0].e, 0.1f);
    EXPECT_FLOAT_EQ(t[0].f, 0.2f);
    EXPECT_FLOAT_EQ(t[1].theta, 180); // a < 0, c = 0
    float a, b, c, d;
    matrixOf(t[0], a, b, c, d);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(d, 0.0f); // cos(-90 degrees) rounded to 6 decimals
    ConvertToScaleRotation(r, t, true);
    EXPECT_FLOAT_EQ(t[0].phi, 270);
    // A zero map is all zeros.
    ConvertToScaleRotation(ifsOf({{0, 0, 0, 0, 0, 0, 1}}), t, true);
    EXPECT_EQ(t[0].r, 0.0f);
    EXPECT_EQ(t[0].theta, 0.0f);
    EXPECT_EQ(t[0].phi, 0.0f);
}

TEST(MovieFrames, PositiveAnglesTurnTheLongWayRound) {
    const auto turned = [](float degrees) {
        const double u = degrees * 3.141592654 / 180;
        return ifsOf({{float(0.5 * std::cos(u)), float(-0.5 * std::sin(u)), float(0.5 * std::sin(u)),
                       float(0.5 * std::cos(u)), 0, 0, 1}});
    };
    for (bool positive : {false, true}) {
        Movie m(turned(-10), turned(10), Method::AverageScaleRotation, positive);
        EXPECT_NEAR(m.initialSR[0].theta, positive ? 350 : -10, 1e-3);
        EXPECT_NEAR(m.at(1, 2).C[0], turned(-10).C[0], 1e-6) << "frame 1 up to rounding";
        // Half way: 0 degrees the short way, 180 degrees the long way.
        EXPECT_NEAR(m.at(2, 2).A[0], positive ? -0.5 : 0.5, 1e-5) << positive;
        EXPECT_NEAR(m.at(3, 2).C[0], turned(10).C[0], 1e-6);
    }
}

TEST(MovieFrames, ARotationMovieTurnsOneMapAFullCircle) {
    const IfsRecord s = sierpinski();
    Movie m(s, s, Method::AverageMatrices, false, true);
    m.source.rotation = RotationCenter(m.initial, 1, unitSquare());
    EXPECT_FLOAT_EQ(m.source.rotation.cx, 0.75f);
    EXPECT_FLOAT_EQ(m.source.rotation.cy, 0.25f);
    const IfsRecord first = m.at(1, 8);
    const IfsRecord quarter = m.at(3, 8);
    // Map 1 turned a quarter about the centre of its square's image; the others stay.
    EXPECT_NEAR(quarter.A[1], 0, 1e-6);
    EXPECT_NEAR(quarter.C[1], 0.5, 1e-6);
    EXPECT_NEAR(quarter.B[1], -0.5, 1e-6);
    EXPECT_NEAR(quarter.E[1], 1.0, 1e-6);
    EXPECT_NEAR(quarter.F[1], 0.0, 1e-6);
    EXPECT_EQ(quarter.E[2], first.E[2]);
    const IfsRecord& last = m.at(9, 8);
    for (int i = 0; i < 3; ++i)
        for (int column = 1; column <= 6; ++column)
            EXPECT_NEAR(last.coef(i, column), first.coef(i, column), 1e-5) << i << "," << column;
    // Clockwise turns the other way; the centroid of a triangle's image is its mean.
    m.source.rotation.sigma = -1;
    EXPECT_NEAR(m.at(3, 8).C[1], -0.5, 1e-6);
    PolygonRecord triangle;
    triangle.count = 4;
    triangle.x[2] = 1;
    triangle.x[3] = 0.5f;
    triangle.y[3] = 0.866025f;
    const Rotation centroid = RotationCenterCentroid(m.initial, 2, triangle);
    EXPECT_NEAR(centroid.cx, 0.25 + 0.25, 1e-6);
    EXPECT_NEAR(centroid.cy, 0.5 + 0.866025 / 6, 1e-6);
}

TEST(MovieFrames, TypedNumbersAndThePlayKey) {
    // Steps outside 1 .. 32767, after rounding, make no movie.
    for (const auto& [typed, steps] : {std::pair<const char*, std::optional<int>>{"50", 50},
                                       {"12abc", 12},
                                       {"0.6", 1},
                                       {"32767.4", 32767},
                                       {"", std::nullopt},
                                       {"0", std::nullopt},
                                       {"0.4", std::nullopt},
                                       {"-3", std::nullopt},
                                       {"32767.5", std::nullopt},
                                       {"99999999", std::nullopt}})
        EXPECT_EQ(stepCount(typed), steps) << typed;
    EXPECT_EQ(typedCount("10000.5", 0, INT32_MAX), 10000);
    EXPECT_EQ(typedCount("1e12", 0, INT32_MAX), INT32_MAX);
    // Modifier mask: none 1, Shift/Ctrl/both 2, Alt 3, Alt with others 4.
    const int expected[] = {1, 2, 2, 2, 3, 4, 4, 4};
    for (int shift = 0; shift < 8; ++shift)
        EXPECT_EQ(playKeyAction(shift), expected[shift]) << shift;
}

// ---- rendering ----

TEST(MovieRender, TheFirstHundredPointsAreNotDrawn) {
    const IfsRecord s = ifsOf({{0.5f, 0, 0, 0.5f, 0, 0, 0.5f}, {0.5f, 0, 0, 0.5f, 0.5f, 0.5f, 0.5f}});
    QImage image(50, 50, QImage::Format_RGB32);
    platform::PixelTransform t;
    t.ax = 50;
    t.ay = -50;
    t.by = 50;
    std::array<QRgb, IfsRecord::MaxMaps> colours{};
    colours.fill(qRgb(255, 0, 0));
    engine::GameRandom random(7);
    for (int count : {0, 100, 101}) {
        image.fill(Qt::white);
        renderFrame(s, count, random, colours, engine::PlotTarget::of(image, t));
        int drawn = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                drawn += image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_EQ(drawn > 0, count > 100) << count;
    }
}

TEST(MovieRender, MapChoiceStaysOnTheLastMapWhenProbabilitiesFallShort) {
    IfsRecord r = ifsOf({{0, 0, 0, 0, 0, 0, 0.3f}, {0, 0, 0, 0, 0, 0, 0.3f}, {0, 0, 0, 0, 0, 0, 0.2f}});
    const FrameMapChooser chooser(r);
    EXPECT_EQ(chooser.mapFor(0), 0);
    EXPECT_EQ(chooser.mapFor(3000), 0);
    EXPECT_EQ(chooser.mapFor(3001), 1);
    EXPECT_EQ(chooser.mapFor(8000), 2);
    EXPECT_EQ(chooser.mapFor(9000), 2) << "beyond the sum: the last map, not one past it";
    EXPECT_EQ(chooser.mapFor(10000), 2);
}

TEST(MovieRender, AttractorBoxes) {
    engine::GameRandom random;
    // Two maps onto the origin: the box of the origin case, then squared, with its margins.
    const IfsRecord origin = ifsOf({{0, 0, 0, 0, 0, 0, 0.5f}, {0, 0, 0, 0, 0, 0, 0.5f}});
    const WorldBox box = combinedSquare(AttractorExtent(origin, random), AttractorExtent(origin, random));
    EXPECT_FLOAT_EQ(box.xmax, 1.0f + 0.05f * 1.1f);
    EXPECT_FLOAT_EQ(box.xmin, -0.1f - 0.05f * 1.155f);
    EXPECT_FLOAT_EQ(box.ymin, box.xmin);
    EXPECT_FLOAT_EQ(box.ymax, box.xmax);
    // The triangle: x in [0, 1], moved out by 0.05 and rounded to tenths with halves to even
    // (back to [0, 1]), then the margins of 5 % above and 5.25 % below.
    const WorldBox s = AttractorExtent(sierpinski(), random);
    EXPECT_NEAR(s.xmax - s.xmin, s.ymax - s.ymin, 1e-5);
    EXPECT_NEAR(s.xmax, 1.05, 1e-6);
    EXPECT_NEAR(s.xmin, -0.0525, 1e-6);
    // Probabilities that add to more than 1 are taken in proportion.
    IfsRecord heavy = sierpinski();
    heavy.P[0] = heavy.P[1] = heavy.P[2] = 0.5f;
    const WorldBox h = AttractorExtent(heavy, random);
    EXPECT_NEAR(h.xmax, 1.05, 1e-6);
    EXPECT_NEAR(h.xmin, -0.0525, 1e-6);
    // An expanding map gives a usable box instead of running out of numbers.
    const WorldBox wild = AttractorExtent(ifsOf({{3, 0, 0, 3, 1, 1, 1}}), random);
    for (float v : {wild.xmin, wild.xmax, wild.ymin, wild.ymax})
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_LT(wild.xmin, wild.xmax);
}

TEST(MovieRender, DesignBoxHoldsThePolygonAndItsImages) {
    const DesignBox box = DesignExtent(sierpinski(), unitSquare());
    // 1 + 0.05 rounds to 1.0 (a half to even), so the unit square's box stays [0, 1].
    EXPECT_FLOAT_EQ(box.squared.xmin, 0);
    EXPECT_FLOAT_EQ(box.squared.xmax, 1);
    EXPECT_FLOAT_EQ(box.squared.ymin, 0);
    EXPECT_FLOAT_EQ(box.squared.ymax, 1);
    EXPECT_FLOAT_EQ(box.window.xmin, -0.05f);
    EXPECT_FLOAT_EQ(box.window.xmax, 1.05f);
    // A flat polygon is widened by 0.05 each way before it is made square.
    PolygonRecord line;
    line.count = 2;
    line.x[2] = 2;
    const DesignBox flat = DesignExtent(IfsRecord{}, line);
    EXPECT_FLOAT_EQ(flat.squared.ymax - flat.squared.ymin, flat.squared.xmax - flat.squared.xmin);
    EXPECT_FLOAT_EQ(flat.squared.xmax, 2);
    const WorldBox image = MapPolygonExtent(sierpinski(), 2, unitSquare());
    EXPECT_FLOAT_EQ(image.xmin, 0.25f);
    EXPECT_FLOAT_EQ(image.xmax, 0.75f);
    EXPECT_FLOAT_EQ(image.ymin, 0.5f);
    EXPECT_FLOAT_EQ(image.ymax, 1.0f);
}

TEST(MovieRender, ZoomAndShift) {
    const WorldBox fitted{-1, 3, 0, 4};
    WorldBox w = fitted;
    zoomWindow(w, -5);
    zoomWindow(w, 5);
    EXPECT_NEAR(w.xmax - w.xmin, 4 * 0.9975, 1e-5);
    EXPECT_NEAR(w.xmax + w.xmin, 2.0, 1e-5) << "the centre stays";
    EXPECT_GT(windowDifference(w, fitted), 0.0);
    EXPECT_EQ(windowDifference(fitted, fitted), 0.0);
    w = fitted;
    for (int i = 0; i < 100; ++i)
        shiftWindow(w, 37);
    EXPECT_NEAR(w.xmin, -5, 1e-4);
    EXPECT_NEAR(w.xmax, -1, 1e-4);
    shiftWindow(w, 38);
    EXPECT_NEAR(w.ymin, 0.04, 1e-6);
    shiftWindow(w, 40);
    shiftWindow(w, 40);
    EXPECT_NEAR(w.ymax, 3.96, 1e-6);
}
