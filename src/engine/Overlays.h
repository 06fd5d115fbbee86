#pragma once

#include <cstdint>

// The arithmetic of the overlays both drawing windows lay over a drawing: unit ticks on the axes,
// grid lines and the fixed point of a map. No pictures here.
namespace overlays {

// The whole numbers from Int(min) to Int(max) (Int rounds down), where the axes get a tick.
// When they would stand closer than a pixel they cover every pixel of the axis: `dense` is then
// set and the caller draws the band they make instead of one segment per number.
struct TickRange {
    std::int64_t first = 0;
    std::int64_t last = -1; // last < first: no ticks
    bool dense = false;
    std::int64_t count() const { return last >= first ? last - first + 1 : 0; }
};
// pixelsPerUnit: length of one world unit on screen, in pixels (its sign is ignored).
TickRange unitTicks(double min, double max, double pixelsPerUnit);

// Grid lines at every multiple of step from the last multiple at or below min to the first
// multiple above max: line k (0 .. count - 1) stands at (firstIndex + k) * step. Lines that would
// stand less than a pixel apart, a step that is not a positive finite number and bounds that are
// not finite give no lines at all, so a view zoomed far out never asks for millions of lines.
struct GridLines {
    double firstIndex = 0;
    double step = 0;
    std::int64_t count = 0;
    double at(std::int64_t k) const { return (firstIndex + static_cast<double>(k)) * step; }
};
GridLines gridLines(double min, double max, double step, double pixelsPerUnit);

// The point the map x' = a x + b y + e, y' = c x + d y + f leaves fixed, in Single arithmetic;
// false (and x, y untouched) when (1 - a)(1 - d) - b c is exactly 0 or the point is not finite.
bool fixedPoint(float a, float b, float c, float d, float e, float f, float& x, float& y);

} // namespace overlays
