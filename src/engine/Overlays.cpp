/*
 * Works out from plain numbers which ticks and grid lines cover a range and where a map's fixed
 * point lies. The functions share no state and can be called in any order. Input they cannot use
 * gives an empty result or false.
 */
#include "engine/Overlays.h"

#include <cmath>

namespace overlays {

namespace {
// Beyond this a whole number is no longer told from its neighbours in a double.
constexpr double Largest = 9.0e15;
// More lines than any screen has pixels: the bounds and the picture's scale disagree.
constexpr std::int64_t MostLines = 65536;
} // namespace

TickRange unitTicks(double min, double max, double pixelsPerUnit) {
    TickRange r;
    if (!std::isfinite(min) || !std::isfinite(max) || std::abs(min) > Largest || std::abs(max) > Largest)
        return r;
    r.first = static_cast<std::int64_t>(std::floor(min));
    r.last = static_cast<std::int64_t>(std::floor(max));
    // The negated comparison also makes a NaN scale count as dense.
    r.dense = !(std::abs(pixelsPerUnit) >= 1.0) || r.count() > MostLines;
    return r;
}

GridLines gridLines(double min, double max, double step, double pixelsPerUnit) {
    GridLines lines;
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(min) || !std::isfinite(max)) return lines;
    if (!(step * std::abs(pixelsPerUnit) >= 1.0)) return lines;
    const double first = std::floor(min / step);
    // With min 0.5, max 2 and step 1, first is 0 and last is 3, so four lines stand at 0, 1, 2 and
    // 3.
    const double last = std::floor(max / step + 1);
    if (!std::isfinite(first) || !std::isfinite(last) || std::abs(first) > Largest ||
        std::abs(last) > Largest)
        return lines;
    if (last - first + 1 > MostLines) return lines;
    lines.firstIndex = first;
    lines.step = step;
    lines.count = last >= first ? static_cast<std::int64_t>(last - first) + 1 : 0;
    return lines;
}

bool fixedPoint(float a, float b, float c, float d, float e, float f, float& x, float& y) {
    const float det = (1.0f - a) * (1.0f - d) - b * c;
    if (det == 0.0f) return false;
    // With a = d = 0.5, b = c = f = 0 and e = 1, det is 0.25 and fx is 2, and indeed 0.5 * 2 + 1 =
    // 2.
    const float fx = ((1.0f - d) * e + b * f) / det;
    const float fy = (c * e + (1.0f - a) * f) / det;
    if (!std::isfinite(fx) || !std::isfinite(fy)) return false;
    x = fx;
    y = fy;
    return true;
}

} // namespace overlays
