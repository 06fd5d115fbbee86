#pragma once

// What the drawing benchmarks measure themselves against.
#include "engine/ChaosGame.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <ctime>

namespace benchsupport {

// The chaos game's bare loop: the engine's generator, rounding, map choice and transform with one
// pixel write a step and nothing else.
inline void bareChaosLoop(const engine::MapTable& m, engine::GameRandom& random,
                          const engine::PlotTarget& target, QRgb pixel, std::int32_t steps) {
    const engine::MapChooser chooser(engine::cumulativeTable(m), m.count);
    float x = 0, y = 0;
    for (std::int32_t i = 0; i < steps; ++i) {
        const int k = chooser.mapFor(random.nextRounded4());
        const float nx = static_cast<float>(double(m.a[k]) * x + double(m.b[k]) * y + m.e[k]);
        const float ny = static_cast<float>(double(m.c[k]) * x + double(m.d[k]) * y + m.f[k]);
        x = nx;
        y = ny;
        const double px = target.t.ax * x + target.t.bx, py = target.t.ay * y + target.t.by;
        if (px >= 0 && py >= 0 && px < target.width && py < target.height)
            target.bits[static_cast<qsizetype>(py) * target.stride + static_cast<qsizetype>(px)] = pixel;
    }
    benchmark::DoNotOptimize(x);
}

// 0 <= v < limit, exactly, in one integer comparison: read as unsigned integers, the bits of
// non-negative doubles keep their order and those of negative numbers and NaNs lie above them.
// -0.0 would read as outside; a pixel-space sum with a positive corner bias never gives it.
inline bool bitsBelow(double v, std::uint64_t limitBits) {
    return std::bit_cast<std::uint64_t>(v) < limitBits;
}

// CPU time of this thread: a busy machine stretches wall time, not this.
inline double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

} // namespace benchsupport
