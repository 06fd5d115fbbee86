/*
 * Checks the pixel steps on small pictures whose results can be worked out by hand, and compares
 * eight levels of the Sierpinski triangle with a chaos game of the same maps. StepFixture owns the
 * pictures and colours that its PixelStep points to. A test paints source pixels, adjusts the step
 * and calls run, which clears both targets, iterates once and turns the level into the next
 * source. Tests that need something already on the level, or that draw an overlay, call the step
 * functions directly instead.
 */
#include "engine/ChaosGame.h"
#include "figures/PixelStep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

using namespace figures;
using platform::ColorLong;
using platform::pixelOf;

namespace {

constexpr ColorLong White = platform::vbWhite;

QImage blank(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(pixelOf(White));
    return image;
}

// Anything but white counts as set, so a test must not use white as a map colour if it wants to
// count the points.
bool isSet(const QImage& image, int x, int y) {
    return (image.pixel(x, y) & 0xFFFFFF) != (pixelOf(White) & 0xFFFFFF);
}

// A step over pictures of side pixels showing the world square [0, 1] (top edge y = 1).
struct StepFixture {
    int side;
    QImage source, display, level;
    PixelStep step;
    std::vector<ColorLong> colours;

    // The step keeps pointers to the members of this object, so a fixture must not be copied or
    // moved after construction. Each map starts out black.
    explicit StepFixture(int n, std::vector<AffineMap> maps)
        : side(n), source(blank(n)), display(blank(n)), level(blank(n)) {
        step.source = &source;
        step.display = &display;
        step.level = &level;
        step.xLeft = 0;
        step.yTop = 1;
        step.pixelSize = 1.0 / n;
        // World x times n gives the column, and n minus world y times n gives the row: with n = 4,
        // the point (0.5, 0.5) is pixel (2, 2).
        step.target = platform::PixelTransform{double(n), 0, -double(n), double(n)};
        step.maps = std::move(maps);
        // Sized from step.maps because the parameter has already been moved from.
        colours.assign(step.maps.size(), platform::vbBlack);
        step.mapColours = colours.data();
    }
    // Runs one level and makes it the source of the next.
    bool run() {
        // Wipes whatever a test put on the targets before the call.
        display.fill(pixelOf(White));
        level.fill(pixelOf(White));
        const bool done = iteratePixels(step);
        // The source becomes the level just drawn, also when the step was stopped early, so a
        // caller who wants to look at the input must do so before run. The deep copy keeps the
        // next clearing of the level away from it.
        source = level.copy();
        step.source = &source;
        return done;
    }
    int count(const QImage& image) const {
        int n = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                n += isSet(image, x, y);
        return n;
    }
};

// Each map halves the plane towards one corner: (0, 0), (1, 0) and (0.5, 1).
std::vector<AffineMap> sierpinski() {
    return {{0.5f, 0, 0, 0.5f, 0, 0}, {0.5f, 0, 0, 0.5f, 0.5f, 0}, {0.5f, 0, 0, 0.5f, 0.25f, 0.5f}};
}

// Every set pixel of a lies within distance pixels of a set pixel of b.
bool within(const QImage& a, const QImage& b, int distance) {
    // One direction only, and true for a picture with no set pixels. A real comparison needs both
    // directions and a check that something was drawn.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!isSet(a, x, y)) continue;
            bool near = false;
            for (int dy = -distance; dy <= distance && !near; ++dy)
                for (int dx = -distance; dx <= distance && !near; ++dx) {
                    const int u = x + dx, v = y + dy;
                    // The bounds come first, so isSet is not asked for a pixel outside b near the
                    // edges.
                    near = u >= 0 && v >= 0 && u < b.width() && v < b.height() && isSet(b, u, v);
                }
            if (!near) return false;
        }
    return true;
}

} // namespace

TEST(PixelStep, SierpinskiLevelEightMatchesTheChaosGame) {
    StepFixture f(256, sierpinski());
    f.source.fill(pixelOf(platform::vbBlack)); // the filled unit square
    // Each level halves the pieces, so after eight levels the 256-pixel square has shrunk to
    // pieces of one pixel and further levels would add no detail.
    for (int level = 1; level <= 8; ++level)
        ASSERT_TRUE(f.run());

    QImage game = blank(256);
    engine::GameRun run;
    run.maps.count = 3;
    for (int i = 0; i < 3; ++i) {
        const AffineMap& m = f.step.maps[static_cast<std::size_t>(i)];
        run.maps.a[i] = m.a, run.maps.b[i] = m.b, run.maps.c[i] = m.c, run.maps.d[i] = m.d;
        // 0.333 + 0.333 + 0.334 makes the probabilities add up to 1.
        run.maps.e[i] = m.e, run.maps.f[i] = m.f, run.maps.p[i] = i == 2 ? 0.334f : 0.333f;
    }
    // Built from the finished map table, so the loop above has to come first. The run also holds
    // pointers to the locals below, which must live until playLoop returns.
    run.chooser = engine::MapChooser(engine::cumulativeTable(run.maps), 3);
    engine::GameRandom random(7);
    run.random = &random;
    engine::PointColouring colour;
    std::array<ColorLong, 100> colours{};
    colour.prepareMapColours(colours, 3, White);
    run.colour = &colour;
    QImage backing = blank(256);
    run.visible = engine::PlotTarget::of(game, f.step.target);
    run.backing = engine::PlotTarget::of(backing, f.step.target);
    bool drawing = true;
    run.keepGoing = &drawing;
    run.limit = engine::pointLimit(300000, 0);
    std::int64_t points = 0;
    float x = 0, y = 0;
    ASSERT_EQ(engine::playLoop(run, points, x, y), engine::GameOutcome::Ended);

    // The count rules out a nearly empty picture, which the first of the two distance checks would
    // accept. The second finds parts of the triangle that the pixel step missed.
    EXPECT_GT(f.count(f.source), 3000);
    EXPECT_TRUE(within(f.source, game, 2));
    EXPECT_TRUE(within(game, f.source, 2));
}

// The painted edges hold 31 pixels, but the identity map brings over only the single inner one at
// (5, 7).
TEST(PixelStep, RowAndColumnZeroAreNeverMapped) {
    StepFixture f(16, {{1, 0, 0, 1, 0, 0}}); // the identity
    for (int i = 0; i < 16; ++i) {
        f.source.setPixel(i, 0, pixelOf(platform::vbBlack));
        f.source.setPixel(0, i, pixelOf(platform::vbBlack));
    }
    f.source.setPixel(5, 7, pixelOf(platform::vbBlack));
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.count(f.level), 1);
    EXPECT_TRUE(isSet(f.level, 5, 7));
    EXPECT_TRUE(isSet(f.display, 5, 7));
}

// The second map throws all points far outside the range of an int, so they must be dropped while
// still floating-point numbers.
TEST(PixelStep, PointsMappedOutsideThePictureAreDropped) {
    // Moves everything by 0.75 to the right and down: most of the picture falls outside.
    StepFixture f(32, {{1, 0, 0, 1, 0.75f, -0.75f}, {1, 0, 0, 1, -5e30f, 3e30f}});
    f.source.fill(pixelOf(platform::vbBlack));
    ASSERT_TRUE(f.run());
    // Source pixels 1..31 moved by 24 pixels: only columns 25..31 and rows 25..31 remain.
    EXPECT_EQ(f.count(f.level), 7 * 7);
    EXPECT_TRUE(isSet(f.level, 31, 31));
    // Column 24 could only come from source column 0, which is not mapped.
    EXPECT_FALSE(isSet(f.level, 24, 31));
}

TEST(PixelStep, MapColoursKeepTheLowestMapThatReachesAPoint) {
    const ColorLong red = platform::vbRed, green = platform::vbGreen, blue = platform::vbBlue;
    // With no linear part the map sends each source pixel to one place: 0.5 * 8 = 4 gives pixel
    // (4, 4). The other one, away, ends at pixel (7, 7) and leaves the centre alone.
    const AffineMap toCentre{0, 0, 0, 0, 0.5f, 0.5f};
    const AffineMap away{0, 0, 0, 0, 0.9f, 0.1f};
    struct Case {
        std::vector<AffineMap> maps;
        std::vector<ColorLong> colours;
        ColorLong expected;
        const char* what;
    };
    // One source pixel at (3, 3); the centre is pixel (4, 4).
    const std::vector<Case> cases = {
        {{toCentre, toCentre, toCentre}, {red, green, blue}, red, "map 0 keeps the point against later maps"},
        // The red of map 0 is also map 2's colour, so map 1 may take the point.
        {{toCentre, toCentre, away}, {red, blue, red}, blue, "red, blue, red: map 1 turns it blue"},
    };
    for (const Case& c : cases) {
        StepFixture f(8, c.maps);
        f.colours = c.colours;
        // Set again because the assignment may have given the vector new storage.
        f.step.mapColours = f.colours.data();
        f.source.setPixel(3, 3, pixelOf(platform::vbBlack));
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.level.pixel(4, 4), pixelOf(c.expected)) << c.what;
    }

    // Two source pixels in one row, (2, 3) met before (4, 3); map 0 the identity, map 1 off the
    // picture, map 2 a shift by two pixels.
    struct Order {
        float shift;
        int x;
        const char* what;
    };
    // A shift of 0.25 is 2 pixels of 8. In the first case (2, 3) puts map 2's blue on (4, 3), and
    // map 0 later replaces it because blue belongs to a later map. In the second, map 0's red is
    // already on (2, 3) when map 2 arrives, and no map after 2 could make red replaceable.
    for (const Order& o : {Order{0.25f, 4, "map 2 first, map 0 later: map 0's colour"},
                           Order{-0.25f, 2, "map 0 first, map 2 later: map 0 keeps it"}}) {
        StepFixture f(8, {{1, 0, 0, 1, 0, 0}, {1, 0, 0, 1, 5, 5}, {1, 0, 0, 1, o.shift, 0}});
        f.colours = {red, green, blue};
        f.step.mapColours = f.colours.data();
        f.source.setPixel(2, 3, pixelOf(platform::vbBlack));
        f.source.setPixel(4, 3, pixelOf(platform::vbBlack));
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.level.pixel(o.x, 3), pixelOf(red)) << o.what;
    }

    // One map alone overwrites without priority.
    StepFixture h(8, {toCentre, toCentre});
    h.colours = {red, blue};
    h.step.mapColours = h.colours.data();
    h.source.setPixel(3, 3, pixelOf(platform::vbBlack));
    h.level.fill(pixelOf(red));
    h.step.onlyMap = 1;
    // Called directly, because run would clear the red that map 1 has to overwrite.
    ASSERT_TRUE(iteratePixels(h.step));
    EXPECT_EQ(h.level.pixel(4, 4), pixelOf(blue));
}

TEST(PixelStep, ImageColoursCarryTheSourceColour) {
    StepFixture f(8, {{1, 0, 0, 1, 0, 0}});
    // The fixture's map colour is black, so magenta on the level can only have come from the
    // source pixel.
    f.step.colours = LevelColours::Image;
    f.source.setPixel(2, 5, pixelOf(platform::vbMagenta));
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.level.pixel(2, 5), pixelOf(platform::vbMagenta));
}

TEST(PixelStep, StopsAfterTheRowInWhichItWasAsked) {
    StepFixture f(16, {{1, 0, 0, 1, 0, 0}});
    f.source.fill(pixelOf(platform::vbBlack));
    int rows = 0;
    // The third call asks to stop. Rows 1 to 3 are finished by then, each with columns 1 to 15,
    // and the step reports the stop by returning false.
    f.step.yieldAndTestStop = [&rows] { return ++rows == 3; };
    EXPECT_FALSE(iteratePixels(f.step));
    EXPECT_EQ(f.count(f.level), 3 * 15);
}

TEST(PixelStep, GradientEndsAtTheLastBaseColour) {
    GradientRule g;
    g.numColours = 3;
    g.base = {platform::vbRed, platform::vbGreen, platform::vbBlue};
    EXPECT_EQ(gradientColour(g, 0), platform::vbRed);
    EXPECT_EQ(gradientColour(g, 1), platform::vbBlue);
    // With three base colours the middle of the range falls exactly on the second.
    EXPECT_EQ(gradientColour(g, 0.5f), platform::vbGreen);
}

TEST(PixelStep, TiledStepRepeatsTheImagesOnTheLattice) {
    StepFixture f(32, {{1, 0, 0, 1, 0, 0}});
    f.step.tiling.enabled = true;
    // A quarter of 32 pixels is 8, so the level shows the point at columns and rows 8, 16 and 24,
    // nine in all, while the display has only the one at (16, 16).
    f.step.tiling.l1x = 0.25f;
    f.step.tiling.l2y = 0.25f;
    f.step.tiling.radius = 1;
    f.step.onlyMap = 0;
    f.source.setPixel(16, 16, pixelOf(platform::vbBlack));
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.count(f.display), 1);
    EXPECT_EQ(f.count(f.level), 9);
    EXPECT_TRUE(isSet(f.level, 24, 8));
}

// A 4-pixel square window over [0, 1]: the source pixel (2, 2) lies at (0.5, 0.5); the two maps
// halve it towards (0, 0) and (1, 0), onto pixels (1, 3) and (3, 3).
TEST(PixelStep, OverlayLevelAndMaskOnATinyImage) {
    const std::vector<AffineMap> maps = {{0.5f, 0, 0, 0.5f, 0, 0}, {0.5f, 0, 0, 0.5f, 0.5f, 0}};
    struct Case {
        bool levelColour;
        int onlyMap;
        std::vector<QPoint> points;
        QRgb colour;
    };
    const QRgb green = pixelOf(platform::RGB(0, 160, 0)), red = pixelOf(platform::vbRed);
    const std::vector<Case> cases = {
        {true, -1, {QPoint(1, 3), QPoint(3, 3)}, red},
        {false, -1, {QPoint(1, 3), QPoint(3, 3)}, green},
        {true, 1, {QPoint(3, 3)}, red},
    };
    for (const Case& c : cases) {
        // A fresh fixture per case keeps the level white, so pixels that no map reaches can be
        // compared with white.
        StepFixture f(4, maps);
        f.source.setPixel(2, 2, green);
        f.source.setPixel(0, 2, green); // column 0 is never mapped
        QImage mask = blank(4);
        f.step.onlyMap = c.onlyMap;
        EXPECT_TRUE(iterateOverlay(f.step, mask, c.levelColour, platform::vbRed));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool on = std::find(c.points.begin(), c.points.end(), QPoint(x, y)) != c.points.end();
                EXPECT_EQ(f.level.pixel(x, y), on ? c.colour : pixelOf(White)) << x << "," << y;
                EXPECT_EQ(mask.pixel(x, y), on ? 0xFF000000u : pixelOf(White)) << x << "," << y;
            }
        EXPECT_EQ(f.count(f.display), 0); // the display target is not touched
    }
}
