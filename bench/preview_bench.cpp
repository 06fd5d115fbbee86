// The design window's preview: the 10000 points of its largest drawing, and reading a polygon
// file of the most entries a polygon holds.
#include "design_ops/PolygonFile.h"
#include "design_ops/PolygonPresets.h"
#include "design_window/PreviewDrawing.h"

#include <benchmark/benchmark.h>

namespace {

// Times two jobs on input that is built once before the timed loop: drawing the preview's points
// from a three-map table, and parsing the text of a full polygon. Both hand their result to
// DoNotOptimize, so the work cannot be dropped as unused.
void BM_PreviewPoints(benchmark::State& state) {
    engine::MapTable maps;
    maps.count = 3;
    const float e[3] = {0, 0.5f, 0.25f}, f[3] = {0, 0, 0.5f};
    for (int k = 0; k < 3; ++k) {
        maps.a[k] = maps.d[k] = 0.5f;
        maps.e[k] = e[k];
        maps.f[k] = f[k];
        maps.p[k] = 1.0f / 3;
    }
    engine::GameRandom random(5);
    for (auto _ : state)
        benchmark::DoNotOptimize(preview::points(maps, preview::MaxPoints, random));
    // Points over all iterations; kIsRate divides them by the elapsed time.
    state.counters["points_per_s"] =
        benchmark::Counter(double(preview::MaxPoints) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PreviewPoints);

void BM_ReadPolygonFile(benchmark::State& state) {
    PolygonRecord p;
    // Entries count from 1, so slot 0 is left alone and the last index is MaxEntries itself.
    for (int k = 1; k <= PolygonRecord::MaxEntries; ++k) {
        p.x[static_cast<std::size_t>(k)] = 0.123456f * float(k);
        p.y[static_cast<std::size_t>(k)] = -0.654321f * float(k);
    }
    p.count = PolygonRecord::MaxEntries;
    const QByteArray text = polygonfile::text(p);
    for (auto _ : state)
        benchmark::DoNotOptimize(polygonfile::read(text, polygons::orientedSquare()));
}
BENCHMARK(BM_ReadPolygonFile);

} // namespace
