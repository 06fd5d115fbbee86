/*
 * Finds a square window that holds the attractor of an IFS. measureAttractor runs a short chaos
 * game and returns the raw box, or a status saying why there is none. A measured box goes through
 * fittedBounds, which rounds, opens, squares and pads it, and fitsWindow then tells whether the
 * result can be used as a window.
 */
#include "engine/ScaleToFit.h"

#include "document/IfsRecord.h"

#include <array>
#include <cmath>

namespace engine {

AttractorMeasure measureAttractor(const IfsRecord& ifs, int n, GameRandom& random) {
    AttractorMeasure m;
    constexpr int Maps = 100;
    if (n > Maps) // more maps than the tables hold
        return m.status = AttractorMeasure::Failed, m;
    std::array<double, Maps + 1> cum{};
    // Running sums that the map choice below searches in order. They are rounded at each addition,
    // so rounding errors do not build up.
    if (n > 0) {
        cum[0] = roundHalfEven(double(ifs.P[0]), 8);
        for (int i = 1; i < n; ++i)
            cum[i] = roundHalfEven(cum[i - 1] + double(ifs.P[i]), 8);
    }
    float sum = 0;
    for (int i = 0; i < n; ++i)
        sum += ifs.P[i];
    m.probabilitySum = sum;
    m.sumKnown = true;
    if (roundHalfEven(double(sum), 3) > 1) return m.status = AttractorMeasure::ProbabilitiesAboveOne, m;
    if (n < 1) // no map to choose
        return m.status = AttractorMeasure::Failed, m;

    float xmax = -100, ymax = -100, xmin = 100, ymin = 100;
    float x = 0, y = 0;
    for (int step = 0; step < 10000; ++step) {
        const float r = static_cast<float>(roundHalfEven(double(random.nextSingle()), 6));
        int k = 0;
        while (k < n && !(cum[k] >= double(r)))
            ++k;
        // With probabilities 0.3 and 0.3 the table is 0.3, 0.6: r = 0.5 picks the second map, and
        // r = 0.9 passes the end and falls back to it too.
        if (k == n) k = n - 1;
        const double nx = double(ifs.A[k]) * x + double(ifs.B[k]) * y + ifs.E[k];
        const double ny = double(ifs.C[k]) * x + double(ifs.D[k]) * y + ifs.F[k];
        // Checked before narrowing, and both new coordinates are computed from the old x and y
        // before either is replaced.
        if (!fitsSingle(nx) || !fitsSingle(ny)) return m.status = AttractorMeasure::Overflow, m;
        x = static_cast<float>(nx);
        y = static_cast<float>(ny);
        if (step < 2000) continue;
        extendRange(x, xmin, xmax);
        extendRange(y, ymin, ymax);
    }
    m.box = WorldBox{xmin, xmax, ymin, ymax};
    return m;
}

WorldBox fittedBounds(const WorldBox& measured) {
    // Adding 0.05 before rounding pushes the edge outward: 1.23 becomes 1.28 and then 1.3.
    float xmax = static_cast<float>(roundHalfEven(double(measured.xmax) + 0.05, 1));
    float xmin = static_cast<float>(roundHalfEven(double(measured.xmin) - 0.05, 1));
    float ymax = static_cast<float>(roundHalfEven(double(measured.ymax) + 0.05, 1));
    float ymin = static_cast<float>(roundHalfEven(double(measured.ymin) - 0.05, 1));
    if (xmax == 0 && xmin == 0) {
        xmin = -0.1f;
        xmax = 1;
    }
    if (ymax == 0 && ymin == 0) {
        ymin = -0.1f;
        ymax = 1;
    }
    // The arithmetic is done in Double and each result stored as a Single.
    auto single = [](double v) { return static_cast<float>(v); };
    if (xmax == xmin) {
        xmax = single(double(xmax) + 0.05);
        xmin = single(double(xmin) - 0.05);
    }
    if (ymax == ymin) {
        ymax = single(double(ymax) + 0.05);
        ymin = single(double(ymin) - 0.05);
    }
    const float w = xmax - xmin, h = ymax - ymin;
    // The shorter side grows by half the difference at each end, so the centre stays. Width 1 and
    // height 3 give grow = 1 and a width of 3.
    if (w <= h) {
        const double grow = (double(h) - w) / 2;
        xmax = single(xmax + grow);
        xmin = single(xmin - grow);
    } else {
        const double grow = (double(w) - h) / 2;
        ymax = single(ymax + grow);
        ymin = single(ymin - grow);
    }
    WorldBox out;
    out.xmax = single(xmax + 0.05 * (double(xmax) - xmin));
    out.xmin = single(xmin - 0.05 * (double(xmax) - xmin));
    out.ymax = single(ymax + 0.05 * (double(ymax) - ymin));
    out.ymin = single(ymin - 0.05 * (double(ymax) - ymin));
    return out;
}

bool fitsWindow(const WorldBox& b) {
    // The differences are tested too, because two finite bounds such as -3e38 and 3e38 have a
    // width beyond the Single range.
    for (const float v : {b.xmin, b.xmax, b.ymin, b.ymax, b.xmax - b.xmin, b.ymax - b.ymin})
        if (!std::isfinite(v)) return false;
    // Far from 0 a margin can be lost to rounding, leaving a window without width or height.
    return b.xmax > b.xmin && b.ymax > b.ymin;
}

} // namespace engine
