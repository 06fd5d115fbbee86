#include "engine/ChaosGame.h"

#include "document/IfsRecord.h"

#include <algorithm>

namespace engine {

MapTable MapTable::fromIfs(const IfsRecord& ifs, int n) {
    MapTable t;
    t.count = std::clamp(n, 0, MaxGameMaps);
    for (int i = 0; i < t.count; ++i) {
        t.a[i] = ifs.A[i];
        t.b[i] = ifs.B[i];
        t.c[i] = ifs.C[i];
        t.d[i] = ifs.D[i];
        t.e[i] = ifs.E[i];
        t.f[i] = ifs.F[i];
        t.p[i] = ifs.P[i];
    }
    return t;
}

float MapTable::probabilitySum() const {
    float sum = 0;
    for (int i = 0; i < count; ++i)
        sum += p[i];
    return sum;
}

bool probabilitiesAddToOne(float sum) {
    return roundHalfEven(double(sum), 3) == 1.0;
}

std::array<float, MaxGameMaps> cumulativeTable(const MapTable& maps) {
    std::array<float, MaxGameMaps> cum{};
    const int n = maps.count;
    if (n <= 0) return cum;
    cum[0] = static_cast<float>(roundHalfEven(double(maps.p[0]), 6));
    for (int i = 1; i <= n - 2; ++i)
        cum[i] = static_cast<float>(roundHalfEven(double(cum[i - 1] + maps.p[i]), 6));
    cum[n - 1] = 1.0f;
    return cum;
}

MapChooser::MapChooser(const std::array<float, MaxGameMaps>& cumulative, int count) {
    m_map.fill(0);
    if (count <= 0) return;
    // The smallest k with cum[k] >= r is the smallest k whose running maximum reaches r; the
    // running maximum never falls, so one walk over r and k fills the table, also for tables
    // that fall (negative probabilities). The last entry is 1, so every r <= 1 finds a map.
    int k = 0;
    float runningMax = cumulative[0];
    for (int q = 0; q <= 10000; ++q) {
        const float r = rValue(q);
        while (runningMax < r && k < count - 1) {
            ++k;
            runningMax = std::max(runningMax, cumulative[k]);
        }
        m_map[q] = static_cast<std::uint8_t>(k);
    }
}

std::int64_t pointLimit(std::int32_t count, std::int64_t pointCount) {
    if (count == 0) return pointCount + EndlessLimit;
    if (count > 0) return pointCount != 0 ? pointCount + count : std::int64_t(count) + UnplottedSteps;
    return -std::int64_t(count) + UnplottedSteps;
}

PlotTarget PlotTarget::of(QImage& image, const platform::PixelTransform& transform) {
    PlotTarget p;
    if (image.isNull() || image.depth() != 32) return p;
    p.bits = reinterpret_cast<QRgb*>(image.bits()); // detaches a shared image first
    p.stride = image.bytesPerLine() / 4;
    p.width = image.width();
    p.height = image.height();
    p.t = transform;
    return p;
}

namespace {

// The steps of one stretch between yields, all unplotted (the start of a restart). The map step
// is written out here and in plottedSteps rather than shared: these loops are the drawing's
// inner loop, each one kept whole with its point and count in locals so that the compiler keeps
// them in registers (bench/playgame_bench.cpp measures them).
bool unplottedSteps(GameRun& run, std::int64_t& pointCount, std::int64_t end, float& x, float& y) {
    const MapTable& m = run.maps;
    GameRandom& random = *run.random;
    std::int64_t count = pointCount;
    float gx = x, gy = y;
    bool fine = true;
    while (count < end) {
        const int k = run.chooser.mapFor(random.nextRounded4());
        ++count;
        const double nx = double(m.a[k]) * gx + double(m.b[k]) * gy + m.e[k];
        const double ny = double(m.c[k]) * gx + double(m.d[k]) * gy + m.f[k];
        if (!fitsSingle(nx) || !fitsSingle(ny)) {
            fine = false;
            break;
        }
        gx = static_cast<float>(nx);
        gy = static_cast<float>(ny);
    }
    pointCount = count;
    x = gx;
    y = gy;
    return fine;
}

inline void setPixel(const PlotTarget& t, float x, float y, QRgb pixel) {
    t.set(x, y, pixel);
}

// The steps of one stretch between yields, all plotted, in one colour mode. Shared: the two
// pictures have the same size and scale, so one pixel position serves both.
template <int Mode, bool Shared>
bool plottedSteps(GameRun& run, std::int64_t& pointCount, std::int64_t end, float& x, float& y) {
    const MapTable& m = run.maps;
    GameRandom& random = *run.random;
    PointColouring& colour = *run.colour;
    const PlotTarget v = run.visible;
    const PlotTarget bk = run.backing;
    // Local copies: the pixel writes could otherwise alias the counter.
    std::int64_t count = pointCount;
    float gx = x, gy = y;
    bool fine = true;
    while (count < end) {
        const int k = run.chooser.mapFor(random.nextRounded4());
        ++count;
        const double nx = double(m.a[k]) * gx + double(m.b[k]) * gy + m.e[k];
        const double ny = double(m.c[k]) * gx + double(m.d[k]) * gy + m.f[k];
        if (!fitsSingle(nx) || !fitsSingle(ny)) {
            fine = false;
            break;
        }
        const float fx = static_cast<float>(nx);
        const float fy = static_cast<float>(ny);
        QRgb pixel;
        if constexpr (Mode == MapColoursMode) {
            pixel = colour.mapPixel(k);
        } else if constexpr (Mode == ColourStealingMode) {
            pixel = stealColour(run, k);
        } else {
            pixel = platform::pixelOf(colour.gradientColour(k, fx, fy));
        }
        if (Mode != MapColoursMode || pixel != 0) {
            if constexpr (Shared) {
                const double px = v.t.ax * fx + v.t.bx;
                const double py = v.t.ay * fy + v.t.by;
                if (px >= 0 && py >= 0 && px < v.width && py < v.height) {
                    const qsizetype ix = static_cast<qsizetype>(px), iy = static_cast<qsizetype>(py);
                    v.bits[iy * v.stride + ix] = pixel;
                    bk.bits[iy * bk.stride + ix] = pixel;
                }
            } else {
                if (v.bits) setPixel(v, fx, fy, pixel);
                if (bk.bits) setPixel(bk, fx, fy, pixel);
            }
        }
        gx = fx;
        gy = fy;
    }
    pointCount = count;
    x = gx;
    y = gy;
    return fine;
}

using Stretch = bool (*)(GameRun&, std::int64_t&, std::int64_t, float&, float&);

template <int Mode> Stretch stretchFor(bool shared) {
    return shared ? &plottedSteps<Mode, true> : &plottedSteps<Mode, false>;
}

Stretch plottedStretch(int mode, bool shared) {
    switch (mode) {
    case VerticalMode:
        return stretchFor<VerticalMode>(shared);
    case HorizontalMode:
        return stretchFor<HorizontalMode>(shared);
    case RadialMode:
        return stretchFor<RadialMode>(shared);
    case FixedPointsMode:
        return stretchFor<FixedPointsMode>(shared);
    case RandomStripMode:
        return stretchFor<RandomStripMode>(shared);
    case PixelCountMode:
        return stretchFor<PixelCountMode>(shared);
    case ColourStealingMode:
        return stretchFor<ColourStealingMode>(shared);
    default:
        return stretchFor<MapColoursMode>(shared);
    }
}

} // namespace

void prepareColouringPoint(GameRun& run, int steps) {
    run.x2 = 0;
    run.y2 = 0;
    const MapTable& cm = run.colouringMaps;
    for (int i = 0; i < steps && cm.count > 0; ++i) {
        const int k = std::min(run.chooser.mapFor(run.random->nextRounded4()), cm.count - 1);
        const double sx = double(cm.a[k]) * run.x2 + double(cm.b[k]) * run.y2 + cm.e[k];
        const double sy = double(cm.c[k]) * run.x2 + double(cm.d[k]) * run.y2 + cm.f[k];
        if (!fitsSingle(sx) || !fitsSingle(sy)) break;
        run.x2 = static_cast<float>(sx);
        run.y2 = static_cast<float>(sy);
    }
}

GameOutcome playLoop(GameRun& run, std::int64_t& pointCount, float& x, float& y) {
    while (*run.keepGoing && pointCount < run.limit) {
        // The next yield comes after the step that makes the count 50, 150, 250, ...
        const std::int64_t p = pointCount;
        std::int64_t nextYield =
            p < UnplottedSteps ? UnplottedSteps : ((p - UnplottedSteps) / 100 + 1) * 100 + UnplottedSteps;
        const std::int64_t end = std::min(nextYield, run.limit);
        bool fine;
        if (p < UnplottedSteps) {
            fine = unplottedSteps(run, pointCount, end, x, y);
        } else {
            const bool shared = run.visible.bits && run.backing.bits && run.visible.sameGeometry(run.backing);
            fine = plottedStretch(run.colour->mode(), shared)(run, pointCount, end, x, y);
        }
        if (!fine) return GameOutcome::Overflow;
        if (end == nextYield && run.yield) run.yield(run);
    }
    return GameOutcome::Ended;
}

} // namespace engine
