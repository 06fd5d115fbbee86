// One deterministic level on a 1000 x 1000 picture, in each of the program's three kinds of pixel
// step (plain with map colours, overlay, tiled), against a bare loop written for speed with
// exactly the same rules and sums: each benchmark reports the ratio of the step's speed to its bare
// loop's, both timed in thread CPU time in the same run.
//
// The bare loops know the map count and the picture size at compile time. What makes them fast,
// and what a slower loop spends its time on: the column terms xc * c and yc * c of each map do not
// depend on the row, so they are computed once per level and a point costs two additions (the same
// sums, so the same pixels); the bounds are tested on the bits of the coordinates, not by four
// floating-point comparisons; both targets share one pixel offset.
#include "BareLoop.h"
#include "figures/PixelStep.h"

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace {

constexpr int Side = 1000;
constexpr platform::ColorLong Background = platform::vbWhite;
constexpr int MapCount = 3;
const std::array<platform::ColorLong, MapCount> Colours = {platform::vbRed, platform::vbGreen,
                                                           platform::vbBlue};
const std::array<figures::AffineMap, MapCount> Maps = {figures::AffineMap{0.5f, 0, 0, 0.5f, 0, 0},
                                                       figures::AffineMap{0.5f, 0, 0, 0.5f, 0.5f, 0},
                                                       figures::AffineMap{0.5f, 0, 0, 0.5f, 0.25f, 0.5f}};
constexpr int TileRadius = 7;
constexpr float TileStep = 0.125f; // lattice vectors (1/8, 0) and (0, 1/8)

QRgb rgbBits(QRgb p) {
    return p & 0xFFFFFFu;
}

// Every pixel mapped, or for the tiled step one in sixteen (each has 225 copies per map).
struct Pictures {
    QImage source{Side, Side, QImage::Format_RGB32};
    QImage display{Side, Side, QImage::Format_RGB32};
    QImage level{Side, Side, QImage::Format_RGB32};
    explicit Pictures(bool sparse = false) {
        source.fill(platform::pixelOf(Background));
        for (int r = 0; r < Side; ++r)
            for (int c = 0; c < Side; ++c)
                if (!sparse || (r % 4 == 0 && c % 4 == 0))
                    source.setPixel(c, r, platform::pixelOf(platform::vbBlack));
    }
    void clearTargets() {
        display.fill(platform::pixelOf(Background));
        level.fill(platform::pixelOf(Background));
    }
};

// The pixel-space coefficients as the step derives them: source pixel (c, r) lies at world
// (c / Side, 1 - r / Side), and world (x, y) at pixel (Side x, Side - Side y), nudged by 1e-7
// so that a point on a pixel corner stays in that pixel.
struct BareMap {
    double xc, xr, x0, yc, yr, y0;
};
std::array<BareMap, MapCount> bareMaps() {
    std::array<BareMap, MapCount> out{};
    const double s = 1.0 / Side, ax = Side, bx = 0, ay = -double(Side), by = Side;
    for (int m = 0; m < MapCount; ++m) {
        const figures::AffineMap& f = Maps[std::size_t(m)];
        const double wx0 = f.a * 0.0 + f.b * 1.0 + f.e, wy0 = f.c * 0.0 + f.d * 1.0 + f.f;
        out[std::size_t(m)] = {ax * (f.a * s), ax * (-f.b * s), ax * wx0 + bx + 1e-7,
                               ay * (f.c * s), ay * (-f.d * s), ay * wy0 + by + 1e-7};
    }
    return out;
}

// xc * c and yc * c of every map, column by column.
struct ColumnTerm {
    double x, y;
};
using ColumnTerms = std::vector<std::array<ColumnTerm, MapCount>>;
ColumnTerms columnTerms(const std::array<BareMap, MapCount>& maps) {
    ColumnTerms terms(Side);
    for (int c = 0; c < Side; ++c)
        for (int m = 0; m < MapCount; ++m)
            terms[std::size_t(c)][std::size_t(m)] = {maps[std::size_t(m)].xc * c,
                                                     maps[std::size_t(m)].yc * c};
    return terms;
}

const std::uint64_t SideBits = std::bit_cast<std::uint64_t>(double(Side));

figures::PixelStep programStep(Pictures& p) {
    figures::PixelStep step;
    step.source = &p.source;
    step.display = &p.display;
    step.level = &p.level;
    step.background = Background;
    step.levelBackground = Background;
    step.xLeft = 0;
    step.yTop = 1;
    step.pixelSize = 1.0 / Side;
    step.target = platform::PixelTransform{double(Side), 0, -double(Side), double(Side)};
    step.maps.assign(Maps.begin(), Maps.end());
    step.mapColours = Colours.data();
    step.colours = figures::LevelColours::Map;
    step.progress = [](int) {};
    step.yieldAndTestStop = [] { return false; };
    return step;
}

// ---- bare loops ----
// Out of line, so that callgrind can count each of them alone.

// Map colours, the lower map first: a map paints a pixel that holds the level's background or the
// colour of a later map. The sums: (xr r + x0) + xc c.
[[gnu::noinline]] void barePlain(Pictures& p) {
    const auto maps = bareMaps();
    const ColumnTerms terms = columnTerms(maps);
    const QRgb bg = rgbBits(platform::pixelOf(Background));
    std::array<QRgb, MapCount> pixel{};
    for (int m = 0; m < MapCount; ++m)
        pixel[std::size_t(m)] = platform::pixelOf(Colours[std::size_t(m)]);
    uchar* const levelBits = p.level.bits();
    uchar* const displayBits = p.display.bits();
    const qsizetype stride = p.level.bytesPerLine();
    for (int r = 1; r < Side; ++r) {
        const QRgb* src = reinterpret_cast<const QRgb*>(p.source.constScanLine(r));
        std::array<double, MapCount> rx{}, ry{};
        for (int m = 0; m < MapCount; ++m) {
            rx[std::size_t(m)] = maps[std::size_t(m)].xr * r + maps[std::size_t(m)].x0;
            ry[std::size_t(m)] = maps[std::size_t(m)].yr * r + maps[std::size_t(m)].y0;
        }
        for (int c = 1; c < Side; ++c) {
            if (rgbBits(src[c]) == bg) continue;
            const auto& t = terms[std::size_t(c)];
            for (int m = 0; m < MapCount; ++m) {
                const double px = rx[std::size_t(m)] + t[std::size_t(m)].x;
                const double py = ry[std::size_t(m)] + t[std::size_t(m)].y;
                if (!benchsupport::bitsBelow(px, SideBits) || !benchsupport::bitsBelow(py, SideBits))
                    continue;
                const qsizetype at = qsizetype(py) * stride + qsizetype(px) * 4;
                QRgb* lp = reinterpret_cast<QRgb*>(levelBits + at);
                const QRgb o = rgbBits(*lp);
                bool write = o == bg;
                for (int j = m + 1; j < MapCount; ++j)
                    write |= o == rgbBits(pixel[std::size_t(j)]);
                if (write) *lp = *reinterpret_cast<QRgb*>(displayBits + at) = pixel[std::size_t(m)];
            }
        }
    }
}

// Overlay: every image point in the level colour, and black in the mask (the display picture).
// The sums: (xc c + xr r) + x0.
[[gnu::noinline]] void bareOverlay(Pictures& p) {
    const auto maps = bareMaps();
    const ColumnTerms terms = columnTerms(maps);
    const QRgb bg = rgbBits(platform::pixelOf(Background));
    const QRgb colour = platform::pixelOf(platform::vbRed), black = 0xFF000000u;
    uchar* const levelBits = p.level.bits();
    uchar* const maskBits = p.display.bits();
    const qsizetype stride = p.level.bytesPerLine();
    for (int r = 1; r < Side; ++r) {
        const QRgb* src = reinterpret_cast<const QRgb*>(p.source.constScanLine(r));
        std::array<double, MapCount> rx{}, ry{};
        for (int m = 0; m < MapCount; ++m) {
            rx[std::size_t(m)] = maps[std::size_t(m)].xr * r;
            ry[std::size_t(m)] = maps[std::size_t(m)].yr * r;
        }
        for (int c = 1; c < Side; ++c) {
            if (rgbBits(src[c]) == bg) continue;
            const auto& t = terms[std::size_t(c)];
            for (int m = 0; m < MapCount; ++m) {
                const double px = t[std::size_t(m)].x + rx[std::size_t(m)] + maps[std::size_t(m)].x0;
                const double py = t[std::size_t(m)].y + ry[std::size_t(m)] + maps[std::size_t(m)].y0;
                if (!benchsupport::bitsBelow(px, SideBits) || !benchsupport::bitsBelow(py, SideBits))
                    continue;
                const qsizetype at = qsizetype(py) * stride + qsizetype(px) * 4;
                *reinterpret_cast<QRgb*>(levelBits + at) = colour;
                *reinterpret_cast<QRgb*>(maskBits + at) = black;
            }
        }
    }
}

// Tiled: each image point on the display, and with its lattice copies (radius 7: 225) on the level.
// The sums: (xc c + xr r) + x0, then plus the copy's offset.
[[gnu::noinline]] void bareTiled(Pictures& p) {
    const auto maps = bareMaps();
    const ColumnTerms terms = columnTerms(maps);
    const QRgb bg = rgbBits(platform::pixelOf(Background));
    std::array<QRgb, MapCount> pixel{};
    for (int m = 0; m < MapCount; ++m)
        pixel[std::size_t(m)] = platform::pixelOf(Colours[std::size_t(m)]);
    // 24 bytes apart, as the step keeps them: 16 bytes apart, the same instructions ran up to a sixth
    // slower here, from where the offsets lay against the stores, not from what the loop does.
    struct Offset {
        double dx, dy;
        QRgb unused;
    };
    std::vector<Offset> copies;
    for (int i = -TileRadius; i <= TileRadius; ++i)
        for (int j = -TileRadius; j <= TileRadius; ++j)
            copies.push_back(
                {double(Side) * (i * TileStep + j * 0.0f), -double(Side) * (i * 0.0f + j * TileStep), 0});
    uchar* const levelBits = p.level.bits();
    uchar* const displayBits = p.display.bits();
    const qsizetype stride = p.level.bytesPerLine();
    for (int r = 1; r < Side; ++r) {
        const QRgb* src = reinterpret_cast<const QRgb*>(p.source.constScanLine(r));
        std::array<double, MapCount> rx{}, ry{};
        for (int m = 0; m < MapCount; ++m) {
            rx[std::size_t(m)] = maps[std::size_t(m)].xr * r;
            ry[std::size_t(m)] = maps[std::size_t(m)].yr * r;
        }
        for (int c = 1; c < Side; ++c) {
            if (rgbBits(src[c]) == bg) continue;
            const auto& t = terms[std::size_t(c)];
            for (int m = 0; m < MapCount; ++m) {
                const double px = t[std::size_t(m)].x + rx[std::size_t(m)] + maps[std::size_t(m)].x0;
                const double py = t[std::size_t(m)].y + ry[std::size_t(m)] + maps[std::size_t(m)].y0;
                const QRgb colour = pixel[std::size_t(m)];
                if (benchsupport::bitsBelow(px, SideBits) && benchsupport::bitsBelow(py, SideBits))
                    *reinterpret_cast<QRgb*>(displayBits + qsizetype(py) * stride + qsizetype(px) * 4) =
                        colour;
                for (const Offset& k : copies) {
                    const double x = px + k.dx, y = py + k.dy;
                    if (benchsupport::bitsBelow(x, SideBits) && benchsupport::bitsBelow(y, SideBits))
                        *reinterpret_cast<QRgb*>(levelBits + qsizetype(y) * stride + qsizetype(x) * 4) =
                            colour;
                }
            }
        }
    }
}

// ---- the program's steps ----

bool programPlain(Pictures& p) {
    figures::PixelStep step = programStep(p);
    return figures::iteratePixels(step);
}

bool programOverlay(Pictures& p) {
    figures::PixelStep step = programStep(p);
    return figures::iterateOverlay(step, p.display, true, platform::vbRed);
}

bool programTiled(Pictures& p) {
    figures::PixelStep step = programStep(p);
    step.tiling.enabled = true;
    step.tiling.l1x = TileStep;
    step.tiling.l2y = TileStep;
    step.tiling.radius = TileRadius;
    return figures::iteratePixels(step);
}

// The step and its bare loop in turn in each iteration, on the same pictures; the ratio is the
// step's speed over the bare loop's.
template <bool (*Program)(Pictures&), void (*Bare)(Pictures&), bool Sparse>
void BM_StepOverBare(benchmark::State& state) {
    Pictures p(Sparse);
    // A floor only counts if it draws what the step draws.
    p.clearTargets();
    Program(p);
    const QImage display = p.display.copy(), level = p.level.copy();
    p.clearTargets();
    Bare(p);
    if (p.display != display || p.level != level) {
        state.SkipWithError("the bare loop draws other pictures than the step");
        return;
    }
    double stepSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        p.clearTargets();
        const double t0 = benchsupport::threadSeconds();
        benchmark::DoNotOptimize(Program(p));
        benchmark::ClobberMemory();
        const double t1 = benchsupport::threadSeconds();
        p.clearTargets();
        const double t2 = benchsupport::threadSeconds();
        Bare(p);
        benchmark::ClobberMemory();
        const double t3 = benchsupport::threadSeconds();
        stepSeconds += t1 - t0;
        bareSeconds += t3 - t2;
    }
    const double n = double(state.iterations());
    state.counters["step_ms"] = 1000 * stepSeconds / n;
    state.counters["bare_ms"] = 1000 * bareSeconds / n;
    state.counters["ratio"] = bareSeconds / stepSeconds;
}
BENCHMARK(BM_StepOverBare<programPlain, barePlain, false>)
    ->Name("PlainStepOverBare")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepOverBare<programOverlay, bareOverlay, false>)
    ->Name("OverlayStepOverBare")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepOverBare<programTiled, bareTiled, true>)
    ->Name("TiledStepOverBare")
    ->Unit(benchmark::kMillisecond);

} // namespace
