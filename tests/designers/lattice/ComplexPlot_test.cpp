#include "designers/lattice/ComplexPlot.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

using namespace lattice;

namespace {

// A run over the window [-1, 1] x [-1, 1] drawn into one 100 x 100 picture.
struct RunFixture {
    QImage image{100, 100, QImage::Format_RGB32};
    bool keepGoing = true;
    PlotRun run;

    RunFixture() {
        image.fill(Qt::white);
        run.limit = FullPlotCount;
        run.xmin = -1;
        run.ymin = -1;
        run.sx = run.sy = 50; // 100 cells over the width of 2
        run.mapColour = platform::RGB(255, 0, 0);
        run.keepGoing = &keepGoing;
        run.targets[0] = engine::PlotTarget::of(image, {50, 50, -50, 50});
    }
};

} // namespace

TEST(ComplexPlot, PointsAreSumsOfPowersSelectedByTheCounter) {
    ComplexPlot plot;
    plot.ComputePowers(BaseForm::Cartesian, 0.5f, 0.5f);
    plot.startOver();
    const struct {
        float x, y;
    } expected[] = {{0.5f, 0.5f}, {0, 0.5f}, {0.5f, 1}, {-0.25f, 0.25f}};
    for (const auto& e : expected) {
        float x, y;
        plot.nextPoint(x, y);
        EXPECT_NEAR(x, e.x, 1e-6);
        EXPECT_NEAR(y, e.y, 1e-6);
    }
    // The same base in polar form: r = 0.7071..., A = pi/4.
    ComplexPlot polar;
    polar.ComputePowers(BaseForm::Polar, std::sqrt(0.5f), float(3.14159265358979 / 4));
    for (int k = 0; k <= 32; ++k) {
        EXPECT_NEAR(polar.PowerRe[k], plot.PowerRe[k], 1e-6) << k;
        EXPECT_NEAR(polar.PowerIm[k], plot.PowerIm[k], 1e-6) << k;
    }
    // A negative real part turns the angle by half a revolution; b = 0 has only b^0 = 1.
    ComplexPlot negative;
    negative.ComputePowers(BaseForm::Cartesian, -0.5f, 0);
    EXPECT_NEAR(negative.PowerRe[1], -0.5, 1e-7);
    EXPECT_NEAR(negative.PowerRe[2], 0.25, 1e-7);
    ComplexPlot zero;
    zero.ComputePowers(BaseForm::Cartesian, 0, 0);
    EXPECT_EQ(zero.PowerRe[0], 1);
    EXPECT_EQ(zero.PowerRe[1], 0);
}

TEST(ComplexPlot, FullDrawingEndsAtTheOriginAfterTwoToTheTwentyTwoPoints) {
    RunFixture f;
    ComplexPlot plot;
    plot.ComputePowers(BaseForm::Cartesian, 0.5f, 0.5f);
    plot.startOver();
    std::int32_t count = 0;
    f.run.limit = plotLimit(0, count);
    int yields = 0;
    f.run.yield = [&](PlotRun&) { ++yields; };
    plot.plot(f.run, count);
    EXPECT_EQ(count, 4194304);
    EXPECT_EQ(yields, 4194304 / 100);
    for (int j = 1; j <= PlotDigits; ++j)
        EXPECT_FALSE(plot.BaseDigits[j]) << j; // the last point wrapped to (0, 0)
    EXPECT_EQ(f.image.pixel(50, 50), qRgb(255, 0, 0)); // (0, 0) and points near it are set

    // A further drawing without a count plots nothing; with one it plots that many more.
    f.run.limit = plotLimit(0, count);
    plot.plot(f.run, count);
    EXPECT_EQ(count, 4194304);
    EXPECT_EQ(plotLimit(1000, 5000), 6000);
    EXPECT_EQ(plotLimit(1000, INT32_MAX - 10), INT32_MAX);
}

TEST(ComplexPlot, StopsAtTheLimitOrWhenAYieldClearsTheFlag) {
    RunFixture f;
    ComplexPlot plot;
    plot.ComputePowers(BaseForm::Cartesian, 0.5f, 0.5f);
    plot.startOver();
    std::int32_t count = 0;
    f.run.limit = plotLimit(5000, count);
    plot.plot(f.run, count);
    EXPECT_EQ(count, 5000);
    f.run.limit = plotLimit(1000, count);
    plot.plot(f.run, count);
    EXPECT_EQ(count, 6000);

    f.run.limit = FullPlotCount;
    f.run.yield = [&](PlotRun&) { f.keepGoing = false; };
    plot.plot(f.run, count);
    EXPECT_EQ(count, 6100);
    // The counter went on from where it stopped: 6100 points give the digits of 6100.
    std::int32_t value = 0;
    for (int j = 1; j <= PlotDigits; ++j)
        value = value * 2 + (plot.BaseDigits[j] ? 1 : 0);
    EXPECT_EQ(value, 6100);
}

TEST(ComplexPlot, PixelCountBlendsTheColoursOfTheFirstBandItFits) {
    CountScale s;
    s.numColors = 2;
    s.thresholds[1] = 10;
    s.colours[0] = platform::RGB(0, 0, 0);
    s.colours[1] = platform::RGB(200, 100, 55);
    EXPECT_EQ(s.colourFor(1), platform::RGB(20, 10, 5));
    EXPECT_EQ(s.colourFor(10), platform::RGB(200, 100, 55));
    EXPECT_EQ(s.colourFor(11), platform::RGB(200, 100, 55));

    // 0 colours means all seven, with the six thresholds.
    CountScale seven;
    seven.numColors = 0;
    for (int i = 0; i < 7; ++i) {
        seven.thresholds[i] = i * 10;
        seven.colours[i] = platform::RGB(i * 30, 0, 0);
    }
    EXPECT_EQ(seven.colourFor(25), platform::RGB(75, 0, 0));
    EXPECT_EQ(seven.colourFor(1000), platform::RGB(180, 0, 0));
}

TEST(ComplexPlot, HitCountsColourPointsAndFarPointsOnlyCount) {
    RunFixture f;
    f.run.byMapColour = false;
    f.run.scale.numColors = 2;
    f.run.scale.thresholds[1] = 2;
    f.run.scale.colours[0] = platform::RGB(0, 0, 0);
    f.run.scale.colours[1] = platform::RGB(0, 0, 200);
    ComplexPlot plot;
    // b = 0.5: the points 0.5, 0.25, 0.75, ... on the real axis, all in the window.
    plot.ComputePowers(BaseForm::Cartesian, 0.5f, 0);
    plot.startOver();
    std::int32_t count = 0;
    f.run.limit = 1;
    plot.plot(f.run, count);
    EXPECT_EQ(plot.hits(75, 50), 1);
    EXPECT_EQ(f.image.pixel(75, 50), qRgb(0, 0, 100)); // half way to the second colour

    // A base outside the unit circle throws its points far away: counted, never set.
    ComplexPlot far;
    far.ComputePowers(BaseForm::Cartesian, 40000, 0);
    far.startOver();
    QImage before = f.image;
    std::int32_t farCount = 0;
    f.run.limit = 2000;
    far.plot(f.run, farCount);
    EXPECT_EQ(farCount, 2000);
    EXPECT_EQ(f.image, before);
}
