#pragma once

#include <array>
#include <cstdint>

// A polygon drawn as one or more polylines. Entries 1 to count are used; an entry whose x is 1000
// or more lifts the pen (stored as (1000, 1000)) and the next entry starts a new piece. A record is
// always copied whole.
struct PolygonRecord {
    static constexpr int MaxEntries = 110;
    static constexpr float LiftMarker = 1000.0f;

    // 0 oriented square or regular n-gon, 1 triangle, 2 unit square, 3 vertical unit line,
    // 4 horizontal unit line, 5 oriented unit line.
    std::int16_t kind = 0;
    std::int16_t count = 0;
    // Index 0 unused.
    std::array<float, MaxEntries + 1> x{};
    std::array<float, MaxEntries + 1> y{};

    static bool isLift(float xValue) { return xValue >= LiftMarker; }
};
