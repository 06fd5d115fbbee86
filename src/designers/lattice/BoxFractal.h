#pragma once

#include <array>
#include <cstdint>
#include <optional>

struct IfsRecord;

// The box fractal: the unit square cut into n x n boxes, one shrinking map per box that is kept.
namespace lattice {

constexpr int MinGrid = 2;
constexpr int MaxGrid = 10;

// KeptBoxes(row, column): row 0 is the top row of the picture, column 0 its left column.
using BoxTable = std::array<std::array<bool, MaxGrid>, MaxGrid>;

// Side of one box of the n x n grid in twips (0 when n is not 2 .. 10). The sides keep the grid
// about 3,000 twips wide.
std::int16_t boxSizeFor(int n);

struct BoxCell {
    int row = 0;
    int column = 0;
};
// The box under a point of the grid picture (twips), none outside the n x n grid.
std::optional<BoxCell> boxAt(double x, double y, int boxSize, int n);

// Maps 0 .. boxCount - 1 of `ifs`, one per kept box row by row from the top, each sending the unit
// square onto its box, with the probability 1 / boxCount rounded to 6 decimals; sets the map count.
void makeBoxIfs(const BoxTable& kept, int n, std::int16_t boxCount, IfsRecord& ifs);

} // namespace lattice
