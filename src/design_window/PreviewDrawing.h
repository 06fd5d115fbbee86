#pragma once

#include "engine/ChaosGame.h"
#include "engine/GameRandom.h"

#include <vector>

// The attractor preview of the design window: a short random iteration from (0, 0) whose first
// points only carry the point onto the attractor.
namespace preview {

constexpr int WarmUpPoints = 50;
constexpr int MinPoints = 500, MaxPoints = 10000, PointStep = 500;

struct Point {
    float x = 0, y = 0;
    int map = 0; // the map that made the point
};

// The map chosen for each random number rounded to 4 decimals: the first map whose running sum
// of probabilities reaches it, else the last map (so probabilities adding up to less than 1
// still choose a map for every number).
engine::MapChooser chooserFor(const engine::MapTable& maps);

// Iterates `count` times (at most MaxPoints) and returns the points after the warm-up: count - 50
// of them, none for fewer than one map.
std::vector<Point> points(const engine::MapTable& maps, int count, engine::GameRandom& random);

// The point count after the preview's plus (true) or minus key.
int stepped(int count, bool plus);
// The status text of a count, "2000 (+/- inc/dec)".
QString statusText(int count);

} // namespace preview
