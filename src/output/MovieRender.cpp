/*
 * Renders one movie frame by the chaos game and computes the world windows in which the canvas and
 * the design view show it. renderFrame builds a FrameMapChooser from the frame's probabilities and
 * then uses it to turn each random number into a map. The extent functions share one pattern:
 * collect bounds, round them outward, give flat boxes a width, square them and add margins, and
 * the order matters because each step works on the result of the one before. zoomWindow and
 * shiftWindow change an existing window in place. Nothing is kept between calls except the state
 * of the caller's random generator.
 */
#include "output/MovieRender.h"

#include "engine/ScaleToFit.h"
#include "function_table/Conversions.h"

#include <algorithm>
#include <cmath>

namespace movie {

namespace {

int mapCountOf(const IfsRecord& ifs) {
    // The loops and table look-ups here take their limit from this value, so a count outside the
    // record's arrays must not get through.
    return std::clamp<int>(ifs.MapCount, 0, IfsRecord::MaxMaps);
}

double round(double value, int decimals) {
    return ftable::roundHalfEven(value, decimals);
}

// Extends a box by a point. Both bounds are tested: a first point above the start value of the
// maximum must also lower the minimum, or a polygon drawn left to right (the unit lines) would
// keep the minimum at its start value.
void extend(WorldBox& box, float x, float y) {
    if (x > box.xmax) box.xmax = x;
    if (x < box.xmin) box.xmin = x;
    if (y > box.ymax) box.ymax = y;
    if (y < box.ymin) box.ymin = y;
}

// An empty box that the first point extended sets on one side only.
constexpr WorldBox Unmeasured{100, -100, 100, -100};

// Widened by 0.05 on either side where a bound pair has no width.
void widenFlat(WorldBox& box) {
    // Without this a box with equal bounds would have no width, and a scale derived from it would
    // divide by zero. A pair at 2, 2 becomes 1.95, 2.05.
    if (box.xmax == box.xmin) {
        box.xmax = static_cast<float>(double(box.xmax) + 0.05);
        box.xmin = static_cast<float>(double(box.xmin) - 0.05);
    }
    if (box.ymax == box.ymin) {
        box.ymax = static_cast<float>(double(box.ymax) + 0.05);
        box.ymin = static_cast<float>(double(box.ymin) - 0.05);
    }
}

// Each bound moved out by 0.05 and rounded to tenths.
void roundOut(WorldBox& box) {
    // 0.93 gives 0.98 and so 1.0, while a lower bound of -0.02 gives -0.07 and so -0.1. An upper
    // bound of exactly 0 gives 0.05, a tie that goes to the even 0, so a box lying at the origin
    // stays all zero; AttractorExtent tests for that.
    box.xmax = static_cast<float>(round(double(box.xmax) + 0.05, 1));
    box.xmin = static_cast<float>(round(double(box.xmin) - 0.05, 1));
    box.ymax = static_cast<float>(round(double(box.ymax) + 0.05, 1));
    box.ymin = static_cast<float>(round(double(box.ymin) - 0.05, 1));
}

// Nothing measured (no polygon and no maps): the origin's box.
void settle(float& lo, float& hi) {
    // Reversed bounds mean that no point has touched the start values 100 and -100.
    if (hi < lo) lo = hi = 0;
}

} // namespace

// Fills the table in one pass over q and the maps together. With probabilities 0.25 and 0.75, q =
// 2500 still picks map 0 and q = 2501 is the first to pick map 1. Without maps the table stays
// zero, so a caller has to test for that case itself, as renderFrame does.
FrameMapChooser::FrameMapChooser(const IfsRecord& frame) {
    const int n = mapCountOf(frame);
    if (n == 0) return;
    // r only grows with q, so the walk of one r goes on where the last one stopped.
    int k = 0;
    float s = 0;
    for (int q = 0; q <= 10000; ++q) {
        // Rounded to float like the running sum. A sum of 0.7 is held as about 0.69999999, and a
        // double 0.7 would compare larger, sending q = 7000 to the next map.
        const float r = static_cast<float>(q / 10000.0);
        // Stopping at n - 1 makes the last map take whatever the probabilities leave over.
        while (k < n - 1 && s + frame.P[static_cast<std::size_t>(k)] < r) {
            s += frame.P[static_cast<std::size_t>(k)];
            ++k;
        }
        m_map[static_cast<std::size_t>(q)] = static_cast<std::uint8_t>(k);
    }
}

void renderFrame(const IfsRecord& frame, std::int32_t count, engine::GameRandom& random,
                 const std::array<QRgb, IfsRecord::MaxMaps>& colours, const engine::PlotTarget& target,
                 const engine::PlotTarget* second) {
    // Leaves before a random number is drawn, so the generator's state is unchanged for an empty
    // frame.
    if (mapCountOf(frame) == 0 || count <= 0) return;
    const FrameMapChooser chooser(frame);
    const IfsRecord::Column &a = frame.A, &b = frame.B, &c = frame.C, &d = frame.D, &e = frame.E,
                            &f = frame.F;
    // The range test comes before the conversion to an integer on purpose: -0.5 would truncate to
    // pixel 0, and a diverged orbit can hold infinities or NaN, which fail the comparisons and are
    // skipped.
    const auto plot = [](const engine::PlotTarget& p, float x, float y, QRgb pixel) {
        const double px = p.t.ax * x + p.t.bx, py = p.t.ay * y + p.t.by;
        if (px >= 0 && py >= 0 && px < p.width && py < p.height)
            p.bits[static_cast<qsizetype>(py) * p.stride + static_cast<qsizetype>(px)] = pixel;
    };
    float x = 0, y = 0;
    for (std::int32_t i = 1; i <= count; ++i) {
        const auto k = static_cast<std::size_t>(chooser.mapFor(random.nextRounded4()));
        // Both new coordinates are computed from the old x and y before either is replaced;
        // assigning x first would feed the new x into ny. The products are summed in double and
        // rounded to float once.
        const float nx = static_cast<float>(double(a[k]) * x + double(b[k]) * y + e[k]);
        const float ny = static_cast<float>(double(c[k]) * x + double(d[k]) * y + f[k]);
        x = nx;
        y = ny;
        // The early points may still lie off the attractor, since the orbit starts at (0, 0). A
        // count of 100 or less therefore draws nothing.
        if (i > HiddenPoints) {
            plot(target, x, y, colours[k]);
            if (second) plot(*second, x, y, colours[k]);
        }
    }
}

void makeSquare(WorldBox& box) {
    // Half the difference goes to either side: a box 0 .. 1 by 0 .. 3 becomes -1 .. 2 by 0 .. 3.
    // The sizes are read before a bound changes.
    const double w = double(box.xmax) - box.xmin, h = double(box.ymax) - box.ymin;
    if (w <= h) {
        box.xmin = static_cast<float>(box.xmin - (h - w) / 2);
        box.xmax = static_cast<float>(box.xmax + (h - w) / 2);
    } else {
        box.ymin = static_cast<float>(box.ymin - (w - h) / 2);
        box.ymax = static_cast<float>(box.ymax + (w - h) / 2);
    }
}

WorldBox AttractorExtent(const IfsRecord& ifs, engine::GameRandom& random) {
    random.seedFromClock();
    const int n = mapCountOf(ifs);
    engine::AttractorMeasure measure = engine::measureAttractor(ifs, n, random);
    if (measure.status == engine::AttractorMeasure::ProbabilitiesAboveOne) {
        // A list entry whose probabilities add to more than 1 is still measured, its maps
        // weighted in the same proportions.
        IfsRecord scaled = ifs;
        // Dividing by the sum turns 0.8 and 0.4 into 2/3 and 1/3. Only the copy changes, the
        // caller's IFS keeps its probabilities.
        for (int i = 0; i < n; ++i)
            scaled.P[static_cast<std::size_t>(i)] /= measure.probabilitySum;
        measure = engine::measureAttractor(scaled, n, random);
    }
    // An IFS that leaves the range of numbers has no box: it is fitted as if its attractor were
    // the origin.
    WorldBox box = measure.status == engine::AttractorMeasure::Measured ? measure.box : WorldBox{};
    roundOut(box);
    // Both bounds are zero only when the attractor has no extent to speak of in this direction and
    // lies at 0; it then gets -0.1 .. 1. The test relies on roundOut having run already.
    if (box.xmax == 0 && box.xmin == 0) {
        box.xmin = -0.1f;
        box.xmax = 1.0f;
    }
    if (box.ymax == 0 && box.ymin == 0) {
        box.ymin = -0.1f;
        box.ymax = 1.0f;
    }
    widenFlat(box);
    makeSquare(box);
    // The lower margin is taken of the box that already has its upper one.
    box.xmax = static_cast<float>(box.xmax + 0.05 * (double(box.xmax) - box.xmin));
    // For a box 0 .. 1 the upper bound is 1.05 by now, so this one moves to -0.0525.
    box.xmin = static_cast<float>(box.xmin - 0.05 * (double(box.xmax) - box.xmin));
    box.ymax = static_cast<float>(box.ymax + 0.05 * (double(box.ymax) - box.ymin));
    box.ymin = static_cast<float>(box.ymin - 0.05 * (double(box.ymax) - box.ymin));
    return box;
}

WorldBox combinedSquare(const WorldBox& first, const WorldBox& second) {
    WorldBox box{std::min(first.xmin, second.xmin), std::max(first.xmax, second.xmax),
                 std::min(first.ymin, second.ymin), std::max(first.ymax, second.ymax)};
    // Two squares side by side need not span a square: 0 .. 1 and 2 .. 3 across, both 0 .. 1 high,
    // give 3 by 1.
    makeSquare(box);
    return box;
}

// Polygon entries count from 1. Entry 1 seeds all four bounds without a test for a break, so the
// polygon has to begin with a vertex, and m must be a valid row of the IFS.
WorldBox MapPolygonExtent(const IfsRecord& ifs, int m, const PolygonRecord& polygon) {
    const auto i = static_cast<std::size_t>(m);
    const float a = ifs.A[i], b = ifs.B[i], c = ifs.C[i], d = ifs.D[i], e = ifs.E[i], f = ifs.F[i];
    const int count = std::min<int>(polygon.count, PolygonRecord::MaxEntries);
    WorldBox box;
    if (count < 1) return box;
    box.xmin = box.xmax = a * polygon.x[1] + b * polygon.y[1] + e;
    box.ymin = box.ymax = c * polygon.x[1] + d * polygon.y[1] + f;
    for (int v = 2; v <= count; ++v)
        if (!PolygonRecord::isLift(polygon.x[v]))
            extend(box, a * polygon.x[v] + b * polygon.y[v] + e, c * polygon.x[v] + d * polygon.y[v] + f);
    return box;
}

DesignBox DesignExtent(const IfsRecord& ifs, const PolygonRecord& polygon) {
    WorldBox box = Unmeasured;
    const int count = std::min<int>(polygon.count, PolygonRecord::MaxEntries);
    for (int v = 1; v <= count; ++v)
        if (polygon.x[v] < PolygonRecord::LiftMarker && polygon.y[v] < PolygonRecord::LiftMarker)
            extend(box, polygon.x[v], polygon.y[v]);
    for (int m = 0; m < mapCountOf(ifs); ++m) {
        const WorldBox image = MapPolygonExtent(ifs, m, polygon);
        box.xmax = std::max(box.xmax, image.xmax);
        box.xmin = std::min(box.xmin, image.xmin);
        box.ymax = std::max(box.ymax, image.ymax);
        box.ymin = std::min(box.ymin, image.ymin);
    }
    settle(box.xmin, box.xmax);
    settle(box.ymin, box.ymax);
    // Removes float noise before the outward rounding. A bound of 1.0000001 would otherwise pass
    // the tie at 1.05 and come out as 1.1 instead of 1.0.
    for (float* bound : {&box.xmin, &box.xmax, &box.ymin, &box.ymax})
        *bound = static_cast<float>(round(*bound, 5));
    roundOut(box);
    widenFlat(box);
    makeSquare(box);
    DesignBox result;
    result.squared = box;
    const double w = double(box.xmax) - box.xmin, h = double(box.ymax) - box.ymin;
    // w and h are fixed beforehand, so the margins are equal on both sides: 0 .. 2 becomes -0.1 ..
    // 2.1.
    result.window =
        WorldBox{static_cast<float>(box.xmin - 0.05 * w), static_cast<float>(box.xmax + 0.05 * w),
                 static_cast<float>(box.ymin - 0.05 * h), static_cast<float>(box.ymax + 0.05 * h)};
    return result;
}

PolygonRecord mapPolygon(const IfsRecord& ifs, int m, const PolygonRecord& polygon) {
    const auto i = static_cast<std::size_t>(m);
    // The copy carries over the count; the loop then replaces the entries in use.
    PolygonRecord image = polygon;
    const int count = std::clamp<int>(polygon.count, 0, PolygonRecord::MaxEntries);
    for (int v = 1; v <= count; ++v) {
        // A break must not go through the map, since a scaled or shifted marker would no longer be
        // recognised and the two strokes would be joined.
        if (PolygonRecord::isLift(polygon.x[v])) {
            image.x[v] = image.y[v] = PolygonRecord::LiftMarker;
            continue;
        }
        image.x[v] = ifs.A[i] * polygon.x[v] + ifs.B[i] * polygon.y[v] + ifs.E[i];
        image.y[v] = ifs.C[i] * polygon.x[v] + ifs.D[i] * polygon.y[v] + ifs.F[i];
    }
    return image;
}

void zoomWindow(WorldBox& box, int percent) {
    // The size is taken once, before the bounds move. With percent = 10 a window 0 .. 2 becomes
    // -0.1 .. 2.1, and -100 would shrink it to a point.
    const float w = box.xmax - box.xmin, h = box.ymax - box.ymin;
    const float fraction = static_cast<float>(percent) / 100;
    box.xmin -= fraction * w / 2;
    box.xmax += fraction * w / 2;
    box.ymax += fraction * h / 2;
    box.ymin -= fraction * h / 2;
}

void shiftWindow(WorldBox& box, int keyCode) {
    // Both bounds of a pair move by the same step, 0.02 for a width of 2, so the size is kept
    // apart from float rounding. Other key codes leave the window as it is.
    const float w = box.xmax - box.xmin, h = box.ymax - box.ymin;
    switch (keyCode) {
    case 37:
        box.xmin -= w / 100;
        box.xmax -= w / 100;
        break;
    case 39:
        box.xmin += w / 100;
        box.xmax += w / 100;
        break;
    case 38:
        box.ymin += h / 100;
        box.ymax += h / 100;
        break;
    case 40:
        box.ymin -= h / 100;
        box.ymax -= h / 100;
        break;
    default:
        break;
    }
}

double windowDifference(const WorldBox& a, const WorldBox& b) {
    // Moving a unit window by 1 % across gives 0.02, and growing it by 10 % gives 0.2, as all four
    // bounds then move by 0.05.
    return std::fabs(double(a.xmin) - b.xmin) + std::fabs(double(a.xmax) - b.xmax) +
           std::fabs(double(a.ymin) - b.ymin) + std::fabs(double(a.ymax) - b.ymax);
}

} // namespace movie
