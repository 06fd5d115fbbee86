/*
 * Builds the built-in starting polygons as PolygonRecord values. The fixed shapes are point tables
 * passed through make(), while regular() walks round its outline and fills the record directly.
 * Both store from index 1, and closed outlines end by repeating their first point.
 */
#include "design_ops/PolygonPresets.h"

#include <cmath>

namespace polygons {

namespace {
constexpr float lift = PolygonRecord::LiftMarker;
// sqrt(3)/2, the height of the unit equilateral triangle.
const float r3 = static_cast<float>(std::sqrt(3.0) / 2);
} // namespace

PolygonRecord make(std::int16_t kind, std::initializer_list<std::pair<float, float>> points) {
    PolygonRecord p;
    p.kind = kind;
    for (const auto& [x, y] : points) {
        if (p.count >= PolygonRecord::MaxEntries) break;
        // Counting first puts the first point at index 1; points past MaxEntries are dropped.
        ++p.count;
        p.x[static_cast<size_t>(p.count)] = x;
        p.y[static_cast<size_t>(p.count)] = y;
    }
    return p;
}

PolygonRecord orientedSquare() {
    return make(
        0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {lift, lift}, {0.1f, 0.9f}, {0.1f, 0.1f}, {0.5f, 0.1f}});
}

PolygonRecord unitSquare() {
    return make(2, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
}

PolygonRecord triangle() {
    return make(1, {{0, 0}, {1, 0}, {0.5f, r3}, {0, 0}});
}

PolygonRecord orientedTriangle() {
    return make(1,
                {{0, 0}, {1, 0}, {0.5f, r3}, {0, 0}, {lift, lift}, {0.7f, 0.1f}, {0.4f, 0.1f}, {0.4f, 0.6f}});
}

PolygonRecord hLine() {
    return make(4, {{0, 0}, {1, 0}});
}

PolygonRecord orientedHLine() {
    return make(5, {{0, 0}, {1, 0}, {lift, lift}, {0.55f, 0.05f}, {0.65f, 0}, {0.55f, -0.05f}});
}

PolygonRecord orientedVLine() {
    return make(5, {{0, 0}, {0, 1}, {lift, lift}, {0.05f, 0.55f}, {0, 0.65f}, {-0.05f, 0.55f}});
}

PolygonRecord vLine() {
    return make(3, {{0, 0}, {0, 1}});
}

PolygonRecord regular(int n) {
    PolygonRecord p;
    // The closing point needs an entry of its own, so 109 is the largest n; outside the range an
    // empty record comes back.
    if (n < 3 || n + 1 > PolygonRecord::MaxEntries) return p;
    p.kind = 0;
    p.count = static_cast<std::int16_t>(n + 1);
    p.x[1] = 0, p.y[1] = 0;
    p.x[2] = 1, p.y[2] = 0;
    // Each edge turns by the exterior angle; the walk is done in singles as the stored points are.
    for (int k = 2; k <= n - 1; ++k) {
        // For n = 6 and k = 2, t is a sixth of a turn, so point 3 is about (1.5, 0.866).
        const float t = static_cast<float>(6.283185308 * (k - 1) / n);
        p.x[static_cast<size_t>(k + 1)] = p.x[static_cast<size_t>(k)] + std::cos(t);
        p.y[static_cast<size_t>(k + 1)] = p.y[static_cast<size_t>(k)] + std::sin(t);
    }
    // Set to the start exactly, as adding up rounded steps could miss it slightly.
    p.x[static_cast<size_t>(n + 1)] = 0;
    p.y[static_cast<size_t>(n + 1)] = 0;
    return p;
}

} // namespace polygons
