// One deterministic level on a 1000 x 1000 picture that starts full (every pixel is mapped): the
// pixel step against a bare loop doing the same work (three maps, map colours with the priority
// of the lower map, two targets).
#include "figures/PixelStep.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {

constexpr int Side = 1000;
constexpr platform::ColorLong Background = platform::vbWhite;
const std::array<platform::ColorLong, 3> Colours = {platform::vbRed, platform::vbGreen, platform::vbBlue};
const std::array<figures::AffineMap, 3> Maps = {figures::AffineMap{0.5f, 0, 0, 0.5f, 0, 0},
                                                figures::AffineMap{0.5f, 0, 0, 0.5f, 0.5f, 0},
                                                figures::AffineMap{0.5f, 0, 0, 0.5f, 0.25f, 0.5f}};

struct Pictures {
    QImage source{Side, Side, QImage::Format_RGB32};
    QImage display{Side, Side, QImage::Format_RGB32};
    QImage level{Side, Side, QImage::Format_RGB32};
    Pictures() { source.fill(platform::pixelOf(platform::vbBlack)); }
    void clearTargets() {
        display.fill(platform::pixelOf(Background));
        level.fill(platform::pixelOf(Background));
    }
};

void report(benchmark::State& state) {
    const double mapped = double(Side - 1) * double(Side - 1) * double(Maps.size());
    // Seconds per (iterations / 1000): milliseconds per level.
    state.counters["ms_per_level"] = benchmark::Counter(
        double(state.iterations()) / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["pixels_mapped_per_s"] =
        benchmark::Counter(mapped * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PixelStep(benchmark::State& state) {
    Pictures p;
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
    bool stop = false;
    step.progress = [](int) {};
    step.yieldAndTestStop = [&stop] { return stop; };
    for (auto _ : state) {
        state.PauseTiming();
        p.clearTargets();
        state.ResumeTiming();
        benchmark::DoNotOptimize(figures::iteratePixels(step));
        benchmark::ClobberMemory();
    }
    report(state);
}
BENCHMARK(BM_PixelStep)->Unit(benchmark::kMillisecond);

// The same level written out by hand: the floor for what the step can cost.
void BM_BareLoop(benchmark::State& state) {
    Pictures p;
    const QRgb bg = platform::pixelOf(Background) & 0xFFFFFF;
    std::array<QRgb, 3> pixels{};
    for (std::size_t i = 0; i < 3; ++i)
        pixels[i] = platform::pixelOf(Colours[i]);
    for (auto _ : state) {
        state.PauseTiming();
        p.clearTargets();
        state.ResumeTiming();
        const double s = 1.0 / Side;
        uchar* levelBits = p.level.bits();
        uchar* displayBits = p.display.bits();
        const qsizetype stride = p.level.bytesPerLine();
        for (int r = 1; r < Side; ++r) {
            const QRgb* src = reinterpret_cast<const QRgb*>(p.source.constScanLine(r));
            for (int c = 1; c < Side; ++c) {
                if ((src[c] & 0xFFFFFF) == bg) continue;
                const double x = c * s, y = 1 - r * s;
                for (int m = 0; m < 3; ++m) {
                    const figures::AffineMap& f = Maps[static_cast<std::size_t>(m)];
                    const double px = Side * (f.a * x + f.b * y + f.e);
                    const double py = -Side * (f.c * x + f.d * y + f.f) + Side;
                    if (!(px >= 0 && px < Side && py >= 0 && py < Side)) continue;
                    const int ix = int(px), iy = int(py);
                    QRgb* lp = reinterpret_cast<QRgb*>(levelBits + iy * stride) + ix;
                    const QRgb o = *lp & 0xFFFFFF;
                    bool write = o == bg;
                    for (int j = m + 1; !write && j < 3; ++j)
                        write = o == (pixels[static_cast<std::size_t>(j)] & 0xFFFFFF);
                    if (write) {
                        *lp = pixels[static_cast<std::size_t>(m)];
                        reinterpret_cast<QRgb*>(displayBits + iy * stride)[ix] =
                            pixels[static_cast<std::size_t>(m)];
                    }
                }
            }
        }
        benchmark::ClobberMemory();
    }
    report(state);
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMillisecond);

} // namespace
