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

// A box of the plane in world units.
struct WorldBox {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

} // namespace engine
