// The pictures of every kind of pixel step, pinned pixel for pixel: a faster pass must draw exactly
// what the straightforward one drew. The fingerprints were taken from the per-pixel version of
// the passes.
#include "figures/PixelStep.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace figures;
using platform::ColorLong;
using platform::pixelOf;

namespace {

constexpr int W = 131, H = 97;
constexpr ColorLong Back = platform::vbWhite;

// FNV-1a over the visible pixels of each row.
std::uint64_t fingerprint(const QImage& image) {
    std::uint64_t h = 14695981039346656037ull;
    for (int y = 0; y < image.height(); ++y) {
        const auto* p = reinterpret_cast<const unsigned char*>(image.constScanLine(y));
        for (int i = 0; i < image.width() * 4; ++i)
            h = (h ^ p[i]) * 1099511628211ull;
    }
    return h;
}

QImage filled(ColorLong colour) {
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(pixelOf(colour));
    return image;
}

// A picture that is not square, over a world window that is not the unit square, with maps that
// rotate, reflect, shrink and throw points off the picture; three of the five share colours with
// the background or with each other, so the priority rule decides many pixels.
struct Scene {
    QImage source = filled(Back), display = filled(Back), level = filled(Back), mask = filled(Back);
    std::vector<ColorLong> colours = {platform::vbRed, platform::vbBlue, platform::vbRed,
                                      platform::RGB(0, 160, 0), platform::vbBlue};
    PixelStep step;

    Scene() {
        // A seed of several colours: a filled disc, a line and scattered points.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int dx = x - 60, dy = y - 45;
                if (dx * dx + dy * dy < 900)
                    source.setPixel(x, y, pixelOf(platform::RGB(x * 2 % 256, y * 3 % 256, 40)));
                if (x == y || (x * 7 + y * 13) % 29 == 0) source.setPixel(x, y, pixelOf(platform::vbBlack));
            }
        step.source = &source;
        step.display = &display;
        step.level = &level;
        step.background = Back;
        step.levelBackground = Back;
        step.xLeft = -1.25;
        step.yTop = 1.5;
        step.pixelSize = 2.75 / W;
        step.target = platform::PixelTransform{W / 2.75, 1.25 * W / 2.75, -W / 2.75, 1.5 * W / 2.75};
        step.maps = {{0.5f, 0, 0, 0.5f, -0.6f, 0.1f},
                     {0.4f, -0.35f, 0.35f, 0.4f, 0.3f, 0.4f},
                     {-0.55f, 0.1f, 0.05f, 0.6f, 0.2f, -0.3f},
                     {0.3f, 0.2f, -0.45f, 0.25f, 1.1f, 0.9f},
                     {1.3f, 0, 0, -1.2f, 0.05f, 0.2f}};
        step.mapColours = colours.data();
    }
    // Runs levels, each drawn from the one before, and returns the fingerprints of the last.
    std::vector<std::uint64_t> levels(int count, bool overlay = false) {
        bool done = true;
        for (int k = 0; k < count; ++k) {
            display.fill(pixelOf(Back));
            level.fill(pixelOf(step.levelBackground));
            done = overlay ? iterateOverlay(step, mask, k % 2 == 0, platform::vbMagenta) && done
                           : iteratePixels(step) && done;
            if (k + 1 < count) source = level.copy();
        }
        EXPECT_TRUE(done);
        return {fingerprint(display), fingerprint(level), fingerprint(mask)};
    }
};

} // namespace

TEST(PixelStepPictures, EveryKindOfStepDrawsThePicturesItDrewBefore) {
    struct Case {
        const char* what;
        void (*setUp)(Scene&);
        bool overlay;
        std::vector<std::uint64_t> expected;
    };
    const std::vector<Case> cases = {
        {"map colours, the lower map first",
         [](Scene&) {},
         false,
         {0xb208fcff2c9109a9ull, 0xb208fcff2c9109a9ull, 0xc955f82391654569ull}},
        {"map colours over a level background of another colour",
         [](Scene& s) { s.step.levelBackground = platform::vbBlue; },
         false,
         {0xcca2c3ec8be55194ull, 0xc41538432c90f1f4ull, 0xc955f82391654569ull}},
        {"one map alone",
         [](Scene& s) { s.step.onlyMap = 1; },
         false,
         {0x597e8e54b50cc617ull, 0x597e8e54b50cc617ull, 0xc955f82391654569ull}},
        {"image colours",
         [](Scene& s) { s.step.colours = LevelColours::Image; },
         false,
         {0x1d4c7270726d25c7ull, 0x1d4c7270726d25c7ull, 0xc955f82391654569ull}},
        {"radial gradient",
         [](Scene& s) {
             s.step.colours = LevelColours::Radial;
             s.step.gradient.numColours = 4;
             s.step.gradient.base = {platform::vbRed, platform::vbGreen, platform::vbBlue,
                                     platform::vbYellow};
             s.step.gradient.attractorXMin = -1;
             s.step.gradient.attractorXMax = 1.2f;
             s.step.gradient.attractorYMin = -0.8f;
             s.step.gradient.attractorYMax = 1.1f;
         },
         false,
         {0x02ba09373347d595ull, 0x02ba09373347d595ull, 0xc955f82391654569ull}},
        {"tiled, map colours",
         [](Scene& s) {
             s.step.tiling.enabled = true;
             s.step.tiling.l1x = 0.43f;
             s.step.tiling.l1y = 0.05f;
             s.step.tiling.l2x = -0.1f;
             s.step.tiling.l2y = 0.51f;
             s.step.tiling.radius = 3;
         },
         false,
         {0x7dd4f4ac5fde6b63ull, 0xce8744556e6fae47ull, 0xc955f82391654569ull}},
        {"tiled, tile colours",
         [](Scene& s) {
             s.step.tiling.enabled = true;
             s.step.tiling.l1x = 0.61f;
             s.step.tiling.l2y = -0.37f;
             s.step.tiling.radius = 2;
             s.step.tiling.useIfsColours = false;
             for (int k = 0; k < 9; ++k)
                 s.step.tiling.tileColours[std::size_t(k)] = platform::RGB(20 * k, 255 - 20 * k, 90);
         },
         false,
         {0x7dd4f4ac5fde6b63ull, 0x9b4dcc3381afb95full, 0xc955f82391654569ull}},
        {"overlay, all maps",
         [](Scene&) {},
         true,
         {0xc955f82391654569ull, 0x491a4ddc91c0afa9ull, 0xf313b74efaef6729ull}},
        {"overlay, one map",
         [](Scene& s) { s.step.onlyMap = 1; },
         true,
         {0xc955f82391654569ull, 0x9af0ee067aeb2268ull, 0x3863e73b101873e8ull}},
    };
    for (const Case& c : cases) {
        Scene s;
        c.setUp(s);
        const std::vector<std::uint64_t> got = s.levels(3, c.overlay);
        EXPECT_EQ(got, c.expected) << c.what;
    }
}
