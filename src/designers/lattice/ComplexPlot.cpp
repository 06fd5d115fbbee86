/*
 * Draws the points of a complex base by running a binary counter and summing the powers its set
 * digits select. ComputePowers has to fill the power tables before points are taken; startOver
 * clears the counter and hit counts but leaves the powers. The drawing loop takes one point at a
 * time, picks its colour from the map or from the hit count of its cell, and sets it in each
 * target that has bits. Counter and counts live in the object while the caller keeps the point
 * count, so both must be reset together for a fresh drawing.
 */
#include "designers/lattice/ComplexPlot.h"

#include "engine/PointColouring.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace lattice {

namespace {
constexpr double Pi = 3.141592654;
} // namespace

platform::ColorLong CountScale::colourFor(int c) const {
    // With one colour the loop below does not run and colours[0] is the answer for every count.
    const int nc = numColors == 0 ? 7 : std::clamp(numColors, 1, 7);
    for (int i = 1; i <= nc - 1; ++i) {
        if (c <= thresholds[std::size_t(i)]) {
            // c exceeds t(i - 1) here, so the band is never empty.
            const double lower = thresholds[std::size_t(i - 1)];
            // For thresholds 0 and 10 and c = 4, f is 0.4 of the way from the lower colour to the
            // upper.
            const float f = float((c - lower) / (thresholds[std::size_t(i)] - lower));
            return engine::blendColours(colours[std::size_t(i - 1)], colours[std::size_t(i)], f);
        }
    }
    return colours[std::size_t(nc - 1)];
}

void ComplexPlot::ComputePowers(BaseForm form, float first, float second) {
    float r = first;
    float theta = second;
    if (form == BaseForm::Cartesian) {
        r = float(std::sqrt(double(first) * first + double(second) * second));
        // atan covers only the right half plane, so a negative first part needs Pi added; a zero
        // first part is handled apart to avoid the division.
        if (first > 0)
            theta = float(std::atan(double(second) / first));
        else if (first < 0)
            theta = float(std::atan(double(second) / first) + Pi);
        else
            theta = second > 0 ? float(Pi / 2) : second < 0 ? float(-Pi / 2) : 0.0f;
    }
    for (int k = 0; k <= 32; ++k) {
        const double rk = std::pow(double(r), k);
        PowerRe[std::size_t(k)] = rk * std::cos(k * double(theta));
        PowerIm[std::size_t(k)] = rk * std::sin(k * double(theta));
    }
}

void ComplexPlot::startOver() {
    BaseDigits.fill(false);
    std::fill(m_hits.begin(), m_hits.end(), std::int16_t(0));
}

void ComplexPlot::nextPoint(float& x, float& y) {
    // Adding one in binary: set digits turn off from digit 22 leftwards until a clear one turns
    // on, so 011 becomes 100.
    for (int j = PlotDigits; j >= 1; --j) {
        BaseDigits[std::size_t(j)] = !BaseDigits[std::size_t(j)];
        if (BaseDigits[std::size_t(j)]) break;
    }
    // From the highest power down, each partial sum a Single, as the digits are read left to right.
    float sx = 0, sy = 0;
    for (int j = 1; j <= PlotDigits; ++j) {
        if (!BaseDigits[std::size_t(j)]) continue;
        // Digit j selects power 23 - j: digit 22 gives b^1 and digit 1 gives b^22, so b^0 is never
        // used.
        sx = float(double(sx) + PowerRe[std::size_t(PlotDigits + 1 - j)]);
        sy = float(double(sy) + PowerIm[std::size_t(PlotDigits + 1 - j)]);
    }
    x = sx;
    y = sy;
}

void ComplexPlot::plot(PlotRun& run, std::int32_t& pointCount) {
    int sinceYield = 0;
    while (*run.keepGoing && pointCount < run.limit) {
        ++pointCount;
        float x, y;
        nextPoint(x, y);
        QRgb pixel;
        if (run.byMapColour) {
            pixel = platform::pixelOf(run.mapColour);
        } else {
            // Far points give cell numbers beyond any integer: they only advance the count.
            const double column = std::floor(double(x - run.xmin) * run.sx);
            const double row = std::floor(double(y - run.ymin) * run.sy);
            if (column >= 0 && column < HitCells && row >= 0 && row < HitCells) {
                std::int16_t& c = m_hits[cell(int(column), int(row))];
                // A cell stops at the largest 16-bit count; its colour stays at the top of the scale.
                if (c < INT16_MAX) ++c;
                pixel = platform::pixelOf(run.scale.colourFor(c));
            } else {
                // Zero marks a point that is counted but not drawn.
                pixel = 0;
            }
        }
        if (pixel != 0) {
            for (const engine::PlotTarget& t : run.targets)
                if (t.bits) t.set(x, y, pixel);
        }
        if (++sinceYield == 100) {
            sinceYield = 0;
            // The callback receives the live run, so a changed limit, scale or target applies from
            // the next point.
            if (run.yield) run.yield(run);
        }
    }
}

std::int32_t plotLimit(std::int32_t count, std::int32_t pointCount) {
    if (count == 0) return FullPlotCount;
    // The sum is formed in 64 bits, so a large count stops at INT32_MAX instead of overflowing.
    const std::int64_t limit = std::int64_t(pointCount) + count;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(limit, INT32_MIN, INT32_MAX));
}

} // namespace lattice
