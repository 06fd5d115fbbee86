// Every kind of pixel step against a straightforward reference written from the rules: each source
// pixel that is not the background, each map in turn, the image point floored, points outside the
// pictures dropped, the lower map's priority tested point by point. The reference adds the
// pixel-space terms in the order the steps always have, so the pictures must agree pixel for pixel,
// also where points land exactly on pixel edges, in the first and last rows and columns, and where
// maps overlap with repeated colours.
#include "figures/PixelStep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace figures;
using platform::ColorLong;
using platform::pixelOf;

namespace {

// Keeps the red, green and blue bytes of a colour. Comparisons go through this mask, so a
// difference in the top byte alone never decides whether a pixel is background or has a map's
// colour.
constexpr QRgb Rgb = 0x00FFFFFFu;

// Writes straight into the image's memory, so the image must hold 32-bit pixels and (x, y) must
// lie inside it; nothing here checks that. The reference steps call inside first.
QRgb& at(QImage& image, int x, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y))[x];
}

// The map in pixel space: target x of source pixel (c, r) from xc * c, xr * r and x0, and so for y.
struct RefMap {
    double xc, xr, x0, yc, yr, y0;
};

// Chains source pixel to world, world through the map, and world to target pixel. Pixel (c, r)
// stands for the world point (xLeft + c * s, yTop - r * s), hence the minus signs on b and d. With
// the identity map, s = 1/8, ax = 8, ay = -8, by = 8 and the top edge at 1, pixel (3, 5) goes back
// to (3, 5). The 1e-7 lifts a sum that rounding left a hair under a pixel edge, which flooring
// would otherwise put one pixel too low.
RefMap pixelMap(const AffineMap& m, const PixelStep& st) {
    const platform::PixelTransform& t = st.target;
    const double s = st.pixelSize;
    return {t.ax * (m.a * s), t.ax * (-m.b * s), t.ax * (m.a * st.xLeft + m.b * st.yTop + m.e) + t.bx + 1e-7,
            t.ay * (m.c * s), t.ay * (-m.d * s), t.ay * (m.c * st.xLeft + m.d * st.yTop + m.f) + t.by + 1e-7};
}

// Tested on the doubles, before any conversion to int. A coordinate such as -0.5 would truncate to
// 0 and wrongly enter the first column, and one near 3e30 does not fit an int at all.
bool inside(double x, double y, int w, int h) {
    return x >= 0 && x < w && y >= 0 && y < h;
}

// The plain step with image or map colours.
void referencePlain(const PixelStep& st) {
    QImage& disp = *st.display;
    QImage& lev = *st.level;
    const QImage& src = *st.source;
    // Rows stop at the source's width even when the picture is taller: a source 20 wide and 30
    // high has only rows 1 to 19 mapped.
    const int n = src.width(), rows = std::min(n, src.height());
    // The two targets may differ in size. Only their common rectangle is drawn on, so a point is
    // either written to both or dropped from both.
    const int tw = std::min(disp.width(), lev.width()), th = std::min(disp.height(), lev.height());
    const int count = int(st.maps.size());
    // A negative onlyMap runs all the maps in turn; otherwise the loop covers just that one index.
    const int first = st.onlyMap < 0 ? 0 : st.onlyMap, last = st.onlyMap < 0 ? count - 1 : st.onlyMap;
    const QRgb bg = pixelOf(st.background) & Rgb, levelBg = pixelOf(st.levelBackground) & Rgb;
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c < n; ++c) {
            const QRgb sp = src.pixel(c, r);
            if ((sp & Rgb) == bg) continue;
            for (int m = first; m <= last; ++m) {
                const RefMap p = pixelMap(st.maps[std::size_t(m)], st);
                // Row term and constant are added first, then the column term. Floating-point sums
                // depend on their order, and the overlay and tiled references add both linear
                // terms before the constant, so the expressions must not be unified.
                const double x = (p.xr * r + p.x0) + p.xc * c, y = (p.yr * r + p.y0) + p.yc * c;
                if (!inside(x, y, tw, th)) continue;
                const int ix = int(x), iy = int(y);
                QRgb colour = sp;
                if (st.colours == LevelColours::Map) {
                    colour = pixelOf(st.mapColours[m]);
                    if (st.onlyMap < 0) {
                        // The level itself records who holds a pixel. A map may write if the pixel
                        // is background or shows the colour of a later map. With the colours red,
                        // blue, red, map 1 finds map 0's red, sees that map 2 is red too, and
                        // takes the point. A refused point leaves the display pixel alone as well.
                        const QRgb o = at(lev, ix, iy) & Rgb;
                        bool write = o == levelBg;
                        for (int j = m + 1; j < count && !write; ++j)
                            write = (pixelOf(st.mapColours[j]) & Rgb) == o;
                        if (!write) continue;
                    }
                }
                at(disp, ix, iy) = colour;
                at(lev, ix, iy) = colour;
            }
        }
}

// The overlay has no priority test: whatever is mapped last stays. It writes the level and
// blackens the same pixel of the mask, and does not touch the display.
void referenceOverlay(const PixelStep& st, QImage& mask, bool useLevelColour, ColorLong levelColour) {
    QImage& lev = *st.level;
    const QImage& src = *st.source;
    const int n = src.width(), rows = std::min(n, src.height());
    const int tw = std::min(mask.width(), lev.width()), th = std::min(mask.height(), lev.height());
    const int count = int(st.maps.size());
    const int first = st.onlyMap < 0 ? 0 : st.onlyMap, last = st.onlyMap < 0 ? count - 1 : st.onlyMap;
    const QRgb bg = pixelOf(st.background) & Rgb;
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c < n; ++c) {
            const QRgb sp = src.pixel(c, r);
            if ((sp & Rgb) == bg) continue;
            for (int m = first; m <= last; ++m) {
                const RefMap p = pixelMap(st.maps[std::size_t(m)], st);
                const double x = (p.xc * c + p.xr * r) + p.x0, y = (p.yc * c + p.yr * r) + p.y0;
                if (!inside(x, y, tw, th)) continue;
                at(lev, int(x), int(y)) = useLevelColour ? pixelOf(levelColour) : sp;
                at(mask, int(x), int(y)) = 0xFF000000u;
            }
        }
}

// The display gets each image point once, while the level gets it (2 * radius + 1) squared times,
// shifted along the lattice. There is no priority here, so later writes win and the order of the
// loops is part of the result.
void referenceTiled(const PixelStep& st) {
    QImage& disp = *st.display;
    QImage& lev = *st.level;
    const QImage& src = *st.source;
    const TilingRule& tl = st.tiling;
    const int n = src.width(), rows = std::min(n, src.height());
    const QRgb bg = pixelOf(st.background) & Rgb;
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c < n; ++c) {
            if ((src.pixel(c, r) & Rgb) == bg) continue;
            for (std::size_t m = 0; m < st.maps.size(); ++m) {
                const RefMap p = pixelMap(st.maps[m], st);
                const double x = (p.xc * c + p.xr * r) + p.x0, y = (p.yc * c + p.yr * r) + p.y0;
                const QRgb colour = pixelOf(st.mapColours[m]);
                // Display and level are tested separately, each against its own size. A point that
                // misses the display can still have shifted copies that land on the level.
                if (inside(x, y, disp.width(), disp.height())) at(disp, int(x), int(y)) = colour;
                for (int i = -tl.radius; i <= tl.radius; ++i)
                    for (int j = -tl.radius; j <= tl.radius; ++j) {
                        // A lattice shift is a difference between world points, so only the scale
                        // applies and not the offset: with ax = 8 and l1x = 0.25, a step of i
                        // moves the copy by 2 pixels.
                        const double u = x + st.target.ax * (i * tl.l1x + j * tl.l2x);
                        const double v = y + st.target.ay * (i * tl.l1y + j * tl.l2y);
                        if (!inside(u, v, lev.width(), lev.height())) continue;
                        // Adding 7 keeps the remainder from going negative for radii up to 2. For
                        // i = -1, 0, 1 it gives 0, 1, 2, so the unshifted copy uses entry 4, and i
                        // = 2 wraps round to the same row as i = -1.
                        at(lev, int(u), int(v)) =
                            tl.useIfsColours
                                ? colour
                                : pixelOf(tl.tileColours[std::size_t(3 * ((i + 7) % 3) + (j + 7) % 3)]);
                    }
            }
        }
}

// Chooses how Scene sets up the step, and which function and which reference the test then
// compares.
enum class Kind { MapPriority, OneMap, Image, Overlay, OverlayImage, OverlayOneMap, Tiled, TiledTileColours };

// A random scene: pictures of different sizes (so the two targets need not share their layout),
// a few colours used again and again (repeated map colours, the background among them, earlier
// colours left on the level), and a world window that is either a dyadic grid, where pixel-space
// sums are exact and image points fall on pixel edges, or an arbitrary one.
struct Scene {
    QImage source, display, level, mask;
    std::vector<ColorLong> colours;
    PixelStep step;

    // The result depends only on seed and kind, so two scenes built alike start with equal
    // pictures. The step points at this object's own pictures and colours, so a copied scene would
    // still refer to the first one.
    Scene(std::uint32_t seed, Kind kind) {
        std::mt19937 rng(seed);
        auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        const std::vector<ColorLong> palette = {platform::vbWhite, platform::vbRed, platform::vbBlue,
                                                platform::RGB(0, 160, 0), platform::vbBlack};
        auto randomColour = [&] { return palette[std::size_t(pick(0, int(palette.size()) - 1))]; };
        auto picture = [&](int w, int h, ColorLong fill, int speckles) {
            QImage image(w, h, QImage::Format_RGB32);
            image.fill(pixelOf(fill));
            for (int k = 0; k < speckles; ++k)
                at(image, pick(0, w - 1), pick(0, h - 1)) = pixelOf(randomColour());
            return image;
        };

        const int w = pick(8, 40), h = pick(8, 40);
        const ColorLong back = pick(0, 3) == 0 ? platform::vbBlue : platform::vbWhite;
        source = picture(w, h, back, w * h / 2);
        // Whole rows and columns at the picture's edges, so edge pixels are mapped too.
        for (int x = 0; x < w; ++x)
            at(source, x, h - 1) = at(source, x, 1) = pixelOf(platform::vbBlack);
        for (int y = 0; y < h; ++y)
            at(source, w - 1, y) = at(source, 1, y) = pixelOf(platform::vbRed);
        const ColorLong levelBack = pick(0, 3) == 0 ? platform::vbRed : back;
        // The source is at least 8 pixels each way and at most 3 are taken off, so no target is
        // ever empty.
        display = picture(w + pick(-3, 5), h + pick(-3, 5), back, 3);
        level = picture(w + pick(-3, 5), h + pick(-3, 5), levelBack, pick(0, 1) * w * h / 4);
        mask = picture(w + pick(-3, 5), h + pick(-3, 5), platform::vbWhite, 0);

        step.source = &source;
        step.display = &display;
        step.level = &level;
        step.background = back;
        step.levelBackground = levelBack;
        const bool dyadic = pick(0, 2) != 0;
        // Pixels per world unit: 4, 8, 12 or 16 on the grid. The target below uses the same scale
        // and window as the source, so the world corner (xLeft, yTop) falls on pixel (0, 0).
        const double unit = dyadic ? 4.0 * pick(1, 4) : std::uniform_real_distribution<double>(3, 17)(rng);
        step.pixelSize = 1.0 / unit;
        step.xLeft = dyadic ? -0.5 * pick(0, 4) : std::uniform_real_distribution<double>(-2, 0)(rng);
        step.yTop = dyadic ? 0.25 * pick(4, 12) : std::uniform_real_distribution<double>(1, 3)(rng);
        step.target = platform::PixelTransform{unit, -unit * step.xLeft, -unit, unit * step.yTop};

        auto coefficient = [&](float lo, float hi) {
            // Quarters between the bounds: -1.25 to 1.25 becomes a whole number from -5 to 5,
            // divided by 4.
            return dyadic ? 0.25f * float(pick(int(4 * lo), int(4 * hi)))
                          : std::uniform_real_distribution<float>(lo, hi)(rng);
        };
        const int count = pick(1, 6);
        for (int m = 0; m < count; ++m) {
            // Braced initialisers are evaluated left to right, so the six random draws keep their
            // order and a seed keeps giving the same map.
            AffineMap f{coefficient(-1.25f, 1.25f), coefficient(-1, 1),       coefficient(-1, 1),
                        coefficient(-1.25f, 1.25f), coefficient(-1.5f, 1.5f), coefficient(-1.5f, 1.5f)};
            if (pick(0, 12) == 0) f.e = 3e30f; // far off the picture
            step.maps.push_back(f);
            // About one map in five is forced to the level's background colour. What such a map
            // draws counts as free, so any map may write over it.
            colours.push_back(pick(0, 4) == 0 ? levelBack : randomColour());
        }
        // Taken only after the last push_back, since growing the vector can move its elements.
        step.mapColours = colours.data();
        step.colours = LevelColours::Map;
        const bool oneMap = kind == Kind::OneMap || kind == Kind::OverlayOneMap;
        step.onlyMap = oneMap ? pick(0, count - 1) : -1;
        if (kind == Kind::Image) step.colours = LevelColours::Image;
        if (kind == Kind::Tiled || kind == Kind::TiledTileColours) {
            step.tiling.enabled = true;
            step.tiling.l1x = coefficient(-1, 1);
            step.tiling.l1y = coefficient(-1, 1);
            step.tiling.l2x = coefficient(-1, 1);
            step.tiling.l2y = coefficient(-1, 1);
            step.tiling.radius = pick(0, 2);
            step.tiling.useIfsColours = kind == Kind::Tiled;
            for (ColorLong& t : step.tiling.tileColours)
                t = randomColour();
        }
    }
};

} // namespace

TEST(PixelStepReference, EveryKindOfStepDrawsWhatTheRulesDraw) {
    const std::vector<std::pair<Kind, const char*>> kinds = {
        {Kind::MapPriority, "map colours, the lower map first"},
        {Kind::OneMap, "one map"},
        {Kind::Image, "image colours"},
        {Kind::Overlay, "overlay in the level colour"},
        {Kind::OverlayImage, "overlay in image colours"},
        {Kind::OverlayOneMap, "overlay, one map"},
        {Kind::Tiled, "tiled, map colours"},
        {Kind::TiledTileColours, "tiled, tile colours"},
    };
    for (const auto& [kind, what] : kinds)
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            // One scene for the code under test and an equal one for the reference, so neither
            // sees what the other has drawn.
            Scene s(seed, kind), r(seed, kind);
            const bool overlay =
                kind == Kind::Overlay || kind == Kind::OverlayImage || kind == Kind::OverlayOneMap;
            const bool levelColour = kind != Kind::OverlayImage;
            if (overlay) {
                // Magenta is not in the scene's palette, so a pixel of the overlay cannot be
                // confused with a colour left over on the level.
                ASSERT_TRUE(iterateOverlay(s.step, s.mask, levelColour, platform::vbMagenta));
                referenceOverlay(r.step, r.mask, levelColour, platform::vbMagenta);
            } else {
                ASSERT_TRUE(iteratePixels(s.step));
                if (r.step.tiling.enabled)
                    referenceTiled(r.step);
                else
                    referencePlain(r.step);
            }
            const std::string where = std::string(what) + ", seed " + std::to_string(seed);
            // All three pictures are compared for each kind, which also catches a step that writes
            // to a picture it should leave alone, such as the display during an overlay.
            EXPECT_TRUE(s.level == r.level) << where;
            EXPECT_TRUE(s.display == r.display) << where;
            EXPECT_TRUE(s.mask == r.mask) << where;
        }
}
