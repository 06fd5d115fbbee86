#include "engine/ChaosGame.h"

#include "document/IfsRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

using namespace engine;

namespace {

MapTable tableOf(std::vector<float> p) {
    MapTable t;
    t.count = int(p.size());
    for (int i = 0; i < t.count; ++i) {
        t.p[i] = p[i];
        t.a[i] = t.d[i] = 0.5f;
    }
    return t;
}

// The map choice as a plain search: the smallest k with cum[k] >= r.
int linearChoice(const std::array<float, MaxGameMaps>& cum, int n, float r) {
    int k = 0;
    while (!(cum[k] >= r))
        ++k;
    return k;
}

} // namespace

TEST(ChaosGame, ProbabilityCheckRoundsTheSumToThreeDecimals) {
    struct Case {
        std::vector<float> p;
        bool accepted;
    };
    const Case cases[] = {
        {{1.0f}, true},
        {{0.5f, 0.4996f}, true},  // 0.9996 rounds to 1.000
        {{0.5f, 0.4994f}, false}, // 0.999
        {{0.5f, 0.5006f}, false}, // 1.001
        {{0.25f, 0.25f, 0.25f, 0.2504f}, true},
        {{0.0f, 0.0f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(probabilitiesAddToOne(tableOf(c.p).probabilitySum()), c.accepted) << c.p.size() << " maps";
}

TEST(ChaosGame, CumulativeTableRoundsToSixDecimalsAndEndsAtOne) {
    auto one = cumulativeTable(tableOf({0.3f}));
    EXPECT_EQ(one[0], 1.0f); // N = 1: the only entry is 1

    auto cum = cumulativeTable(tableOf({0.1234567f, 0.2f, 0.6761f}));
    EXPECT_FLOAT_EQ(cum[0], 0.123457f);
    EXPECT_FLOAT_EQ(cum[1], 0.323457f);
    EXPECT_EQ(cum[2], 1.0f); // 0.9996 in all, the last entry is still exactly 1
}

TEST(ChaosGame, RandomNumbersRoundToFourDecimalsHalfToEven) {
    // Every 24-bit value: the integer rounding matches rounding the exact value, ties to even.
    int ties = 0;
    for (std::uint32_t m = 0; m < (1u << 24); ++m) {
        const double exact = double(m) * 10000.0 / 16777216.0;
        const int q = GameRandom::rounded4(m);
        if (exact - std::floor(exact) == 0.5) ++ties;
        ASSERT_EQ(q, int(std::nearbyint(exact))) << m;
    }
    EXPECT_GT(ties, 0);
    EXPECT_EQ(GameRandom::rounded4(0), 0);
    EXPECT_EQ(GameRandom::rounded4(838), 0);                // 0.0000499..: r = 0
    EXPECT_EQ(GameRandom::rounded4(839), 1);                // 0.0000500..: r = 0.0001
    EXPECT_EQ(GameRandom::rounded4((1u << 24) - 1), 10000); // r = 1
}

TEST(ChaosGame, MapChoiceMatchesTheSearchOfTheCumulativeTable) {
    struct Case {
        const char* name;
        std::vector<float> p;
        std::vector<std::pair<int, int>> picks; // q -> map
    };
    const Case cases[] = {
        {"one map", {1.0f}, {{0, 0}, {5000, 0}, {10000, 0}}},
        // r = 0 picks map 0 although its probability is 0; otherwise a zero map is never picked.
        {"first map zero", {0.0f, 0.5f, 0.5f}, {{0, 0}, {1, 1}, {5000, 1}, {5001, 2}, {10000, 2}}},
        {"middle map zero", {0.5f, 0.0f, 0.5f}, {{5000, 0}, {5001, 2}}},
        // r = 1 picks the first map whose entry is 1, before the last map.
        {"last maps zero", {0.5f, 0.5f, 0.0f, 0.0f}, {{10000, 1}, {5001, 1}}},
        {"fern",
         {0.01f, 0.85f, 0.07f, 0.07f},
         {{100, 0}, {101, 1}, {8600, 1}, {8601, 2}, {9300, 2}, {9301, 3}}},
    };
    for (const Case& c : cases) {
        const MapTable t = tableOf(c.p);
        const auto cum = cumulativeTable(t);
        const MapChooser chooser(cum, t.count);
        for (auto [q, map] : c.picks)
            EXPECT_EQ(chooser.mapFor(q), map) << c.name << " q=" << q;
        for (int q = 0; q <= 10000; ++q)
            ASSERT_EQ(chooser.mapFor(q), linearChoice(cum, t.count, MapChooser::rValue(q)))
                << c.name << " q=" << q;
    }
    // A falling table (a negative probability) still gives the smallest index that reaches r.
    const MapTable odd = tableOf({0.6f, -0.3f, 0.2f, 0.5f});
    const auto cum = cumulativeTable(odd);
    const MapChooser chooser(cum, odd.count);
    for (int q = 0; q <= 10000; ++q)
        ASSERT_EQ(chooser.mapFor(q), linearChoice(cum, odd.count, MapChooser::rValue(q))) << q;
}

TEST(ChaosGame, PointLimit) {
    struct Case {
        std::int32_t count;
        std::int64_t pointCount, limit;
    };
    const Case cases[] = {
        // Until stopped: a thousand million steps beyond where the drawing resumes.
        {0, 0, 1000000000},
        {0, 777, 1000000777},
        {0, 1000000000, 2000000000},
        {0, 5000000000, 6000000000},
        {1000, 0, 1050},     // fresh window: 1000 plotted points
        {1000, 5000, 6000},  // continued drawing: 1000 more
        {-1000, 2000, 1050}, // until 1000 are plotted, whatever was drawn
        {-1000, 0, 1050},
        // Counts at the ends of the 32-bit range neither wrap nor stop short.
        {2147483600, 2000000000, 4147483600},
        {2147483647, 0, 2147483697},
        {-2147483647 - 1, 0, 2147483698},
        {-2147483647, 5, 2147483697},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pointLimit(c.count, c.pointCount), c.limit) << c.count << " on " << c.pointCount;
}

namespace {

// A small game on two 100 x 100 pictures over the unit square, counting the yields.
struct GameFixture {
    QImage visible{100, 100, QImage::Format_RGB32};
    QImage backing{100, 100, QImage::Format_RGB32};
    GameRandom random{42};
    PointColouring colour;
    GameRun run;
    bool drawing = true;
    std::vector<std::int64_t> yields;
    std::int64_t pointCount = 0;
    float x = 0, y = 0;

    explicit GameFixture(std::vector<std::array<float, 7>> maps) {
        visible.fill(platform::pixelOf(platform::vbWhite));
        backing.fill(platform::pixelOf(platform::vbWhite));
        run.maps.count = int(maps.size());
        for (int i = 0; i < run.maps.count; ++i) {
            run.maps.a[i] = maps[i][0];
            run.maps.b[i] = maps[i][1];
            run.maps.c[i] = maps[i][2];
            run.maps.d[i] = maps[i][3];
            run.maps.e[i] = maps[i][4];
            run.maps.f[i] = maps[i][5];
            run.maps.p[i] = maps[i][6];
        }
        run.chooser = MapChooser(cumulativeTable(run.maps), run.maps.count);
        run.random = &random;
        std::array<ColorLong, 100> colours{};
        colours.fill(platform::vbRed);
        colour.prepareMapColours(colours, run.maps.count, platform::vbWhite);
        run.colour = &colour;
        // User scale: left 0, top 1, 100 pixels per unit, y growing upward.
        const platform::PixelTransform t{100, 0, -100, 100};
        run.visible = PlotTarget::of(visible, t);
        run.backing = PlotTarget::of(backing, t);
        run.keepGoing = &drawing;
    }
    GameOutcome play(std::int32_t count) {
        run.limit = pointLimit(count, pointCount);
        // The loop hands the counter back before each yield.
        run.yield = [this](GameRun& r) {
            yields.push_back(pointCount);
            if (onYield) onYield(r);
        };
        return playLoop(run, pointCount, x, y);
    }
    int redPixels(const QImage& image) const {
        int n = 0;
        for (int j = 0; j < image.height(); ++j)
            for (int i = 0; i < image.width(); ++i)
                n += image.pixel(i, j) == platform::pixelOf(platform::vbRed);
        return n;
    }
    std::function<void(GameRun&)> onYield;
};

// The Sierpinski triangle on the unit square.
const std::vector<std::array<float, 7>> sierpinski = {
    {0.5f, 0, 0, 0.5f, 0, 0, 0.333333f},
    {0.5f, 0, 0, 0.5f, 0.5f, 0, 0.333333f},
    {0.5f, 0, 0, 0.5f, 0.25f, 0.5f, 0.333334f},
};

} // namespace

TEST(ChaosGame, CountsStepsYieldsEvery100AndLeavesTheFirst50Unplotted) {
    GameFixture game(sierpinski);
    EXPECT_EQ(game.play(1000), GameOutcome::Ended);
    EXPECT_EQ(game.pointCount, 1050);
    EXPECT_EQ(game.yields,
              (std::vector<std::int64_t>{50, 150, 250, 350, 450, 550, 650, 750, 850, 950, 1050}));
    EXPECT_GT(game.redPixels(game.visible), 100);
    EXPECT_EQ(game.visible, game.backing);

    // Continued: 1000 more from where it stopped.
    game.pointCount = 5000;
    game.yields.clear();
    game.play(1000);
    EXPECT_EQ(game.pointCount, 6000);
    EXPECT_EQ(game.yields.front(), 5050);
    EXPECT_EQ(game.yields.back(), 5950);

    // Until 1000 are plotted when 2000 steps are done already: no step at all.
    game.pointCount = 2000;
    const float x = game.x, y = game.y;
    game.play(-1000);
    EXPECT_EQ(game.pointCount, 2000);
    EXPECT_EQ(game.x, x);
    EXPECT_EQ(game.y, y);
}

TEST(ChaosGame, StopAtTheFirstYieldLeavesNothingPlotted) {
    GameFixture game(sierpinski);
    game.onYield = [&](GameRun&) { game.drawing = false; };
    game.play(0);
    EXPECT_EQ(game.pointCount, 50);
    EXPECT_EQ(game.redPixels(game.visible), 0);
    EXPECT_EQ(game.redPixels(game.backing), 0);

    // Stopped later: the loop ends at the yield that saw the flag cleared.
    game.drawing = true;
    game.onYield = [&](GameRun&) {
        if (game.pointCount >= 350) game.drawing = false;
    };
    game.play(0);
    EXPECT_EQ(game.pointCount, 350);

    // Not drawing at all: no step.
    game.drawing = false;
    game.play(0);
    EXPECT_EQ(game.pointCount, 350);
}

TEST(ChaosGame, OnlyMapOneIsUsedWithOneMap) {
    // x' = 0.5 x + 0.25 from (0, 0) converges to 0.5, never above it.
    GameFixture game({{0.5f, 0, 0, 0.5f, 0.25f, 0.25f, 1.0f}});
    game.play(500);
    EXPECT_NEAR(game.x, 0.5f, 1e-6);
    EXPECT_NEAR(game.y, 0.5f, 1e-6);
    EXPECT_EQ(game.redPixels(game.visible), 1); // every point on one pixel
    EXPECT_EQ(game.visible.pixel(50, 50), platform::pixelOf(platform::vbRed));
}

TEST(ChaosGame, MapInTheBackgroundColourIsNotPlotted) {
    GameFixture game(sierpinski);
    std::array<ColorLong, 100> colours{};
    colours.fill(platform::vbRed);
    colours[1] = platform::vbWhite; // the background
    game.colour.prepareMapColours(colours, 3, platform::vbWhite);
    EXPECT_EQ(game.colour.mapPixel(1), 0u);
    game.play(20000);
    // Points of map 1 lie in the right half (x >= 0.5, y < 0.5); none of them is set.
    int rightBottom = 0;
    for (int j = 51; j < 100; ++j)
        for (int i = 51; i < 100; ++i)
            rightBottom += game.visible.pixel(i, j) == platform::pixelOf(platform::vbRed);
    EXPECT_EQ(rightBottom, 0);
    EXPECT_GT(game.redPixels(game.visible), 200);
}

TEST(ChaosGame, ExpandingMapsEndWithOverflowNotInfinity) {
    GameFixture game({{10, 0, 0, 10, 1, 1, 1.0f}});
    EXPECT_EQ(game.play(0), GameOutcome::Overflow);
    // 10^39 / 9 passes the Single range at step 40: the counter has it, the point is the last one.
    EXPECT_EQ(game.pointCount, 40);
    EXPECT_TRUE(std::isfinite(game.x));
    EXPECT_GT(game.x, 1e37f);

    // Also after the first 50 steps: a map that grows slowly overflows while plotting.
    GameFixture slow({{1.5f, 0, 0, 1.5f, 1, 1, 1.0f}});
    EXPECT_EQ(slow.play(0), GameOutcome::Overflow);
    EXPECT_GT(slow.pointCount, 50);
    EXPECT_LT(slow.pointCount, 300);
}

TEST(ChaosGame, PicturesOfDifferentScalesEachGetTheirPixel) {
    GameFixture game({{0, 0, 0, 0, 0.25f, 0.75f, 1.0f}}); // every point at (0.25, 0.75)
    game.backing = QImage(50, 50, QImage::Format_RGB32);
    game.backing.fill(platform::pixelOf(platform::vbWhite));
    game.run.backing = PlotTarget::of(game.backing, platform::PixelTransform{50, 0, -50, 50});
    game.play(100);
    EXPECT_EQ(game.visible.pixel(25, 25), platform::pixelOf(platform::vbRed));
    EXPECT_EQ(game.backing.pixel(12, 12), platform::pixelOf(platform::vbRed));
    EXPECT_EQ(game.redPixels(game.backing), 1);
}
