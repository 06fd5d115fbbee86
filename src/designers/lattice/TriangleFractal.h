#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct IfsRecord;

// The triangle fractal: the equilateral triangle (0, 0), (1, 0), (1/2, h) cut into N rows of N^2
// sub-triangles, one map per sub-triangle that is kept. Row r (from the base up) holds places
// 0 .. 2(N - r) - 2 from the left; even places point up, odd places down.
namespace lattice {

constexpr int TrianglePlaces = 19; // places of row 0 of the 10-row grid
// RemovedTriangles(row * 19 + place): true when removed.
using TriangleTable = std::array<bool, 10 * TrianglePlaces>;

// h = sqrt(3) / 2 as the picture uses it.
constexpr float TriangleHeight = static_cast<float>(0.86602540378443865);

struct TrianglePlace {
    int row = 0;
    int place = 0;
};
// The sub-triangle under a point of the picture (user units), none when the point is not strictly
// inside the big triangle or lies beyond the last place of its row.
std::optional<TrianglePlace> triangleAt(double x, double y, int rows);
// A point well inside a sub-triangle (its centroid).
void triangleCentre(const TrianglePlace& t, int rows, double& x, double& y);

struct Segment {
    double x1, y1, x2, y2;
};
// The grid lines of the N-row triangle: three per row, along both sides and across.
std::vector<Segment> triangleGridLines(int rows);

// Maps 0 .. count - 1 of `ifs`, one per kept sub-triangle row by row from the base, left to right:
// scaled by 1/N, turned half a revolution for those pointing down, with the probability 1 / count
// rounded to 6 decimals; sets the map count.
void makeTriangleIfs(const TriangleTable& removed, int rows, std::int16_t count, IfsRecord& ifs);

} // namespace lattice
