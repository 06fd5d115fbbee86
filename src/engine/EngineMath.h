#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace engine {

// Rounds to a number of decimal places, a half going to the even neighbour (the rounding mode in
// force is the default round-to-nearest-even).
inline double roundHalfEven(double value, int decimals) {
    double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    return std::nearbyint(value * scale) / scale;
}

// True when a value computed in double fits a Single; storing anything else raises an overflow.
inline bool fitsSingle(double value) {
    return std::fabs(value) <= double(FLT_MAX);
}

// Whole number at or below, for values known to lie well inside the int range.
inline int floorInt(double value) {
    return static_cast<int>(std::floor(value));
}

// Moves an end of a measured range out to v. A value that raises the top is not tried against the
// bottom, so a range started inside out keeps its start bottom until a later value lowers it.
template <class T> void extendRange(T v, T& lo, T& hi) {
    if (v > hi)
        hi = v;
    else if (v < lo)
        lo = v;
}

// Opens a range of no length: one at 0 becomes -0.1 .. 1, any other is widened by 0.05 each way.
// The arithmetic is in the type of the bounds (scale to fit computes in Double for Singles instead).
template <class T> void openFlatRange(T& lo, T& hi) {
    if (lo == 0 && hi == 0) {
        lo = T(-0.1);
        hi = T(1);
    }
    if (hi == lo) {
        hi += T(0.05);
        lo -= T(0.05);
    }
}

// Widens the shorter side of a box equally at both ends, making it square.
template <class T> void squareUp(T& xmin, T& xmax, T& ymin, T& ymax) {
    const T w = xmax - xmin, h = ymax - ymin;
    if (w <= h) {
        xmin -= (h - w) / 2;
        xmax += (h - w) / 2;
    } else {
        ymin -= (w - h) / 2;
        ymax += (w - h) / 2;
    }
}

// A box of the plane in world units.
struct WorldBox {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

} // namespace engine
