// Plotting points into a 1000 x 1000 picture: one PSet call per point against the raw pixel
// pointer the drawing loops use.
#include "platform/PictureBox.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int Side = 1000;
constexpr int Points = 100000;

// Points of the unit square from a fixed sequence, so both runs plot the same ones.
const std::vector<std::pair<double, double>>& points() {
    static const std::vector<std::pair<double, double>> list = [] {
        std::vector<std::pair<double, double>> v;
        v.reserve(Points);
        unsigned state = 12345;
        const auto next = [&] {
            state = state * 1664525u + 1013904223u;
            return (state >> 8) / double(1u << 24);
        };
        for (int i = 0; i < Points; ++i) {
            const double x = next();
            v.emplace_back(x, next());
        }
        return v;
    }();
    return list;
}

void prepare(platform::PictureBox& box) {
    box.setPixelSize(Side, Side);
    box.Scale(0, 1, 1, 0); // y up, as the fractal window
}

void BM_PSet(benchmark::State& state) {
    platform::PictureBox box;
    prepare(box);
    const auto& list = points();
    for (auto _ : state) {
        for (const auto& [x, y] : list)
            box.PSet(x, y, platform::vbRed);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_PSet);

void BM_RawPointer(benchmark::State& state) {
    platform::PictureBox box;
    prepare(box);
    const auto& list = points();
    const QRgb red = platform::pixelOf(platform::vbRed);
    for (auto _ : state) {
        // What the drawing loops do: the transform and the row pointers once, then arithmetic.
        const platform::PixelTransform t = box.pixelTransform();
        const int w = box.pixelWidth(), h = box.pixelHeight();
        for (const auto& [x, y] : list) {
            const double px = t.px(x), py = t.py(y);
            if (px >= 0 && py >= 0 && px < w && py < h) box.scanLine(int(py))[int(px)] = red;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_RawPointer);

} // namespace
