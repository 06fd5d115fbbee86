#pragma once

#include "design_ops/PolygonRecord.h"
#include "document/IfsRecord.h"
#include "engine/ChaosGame.h"
#include "engine/EngineMath.h"
#include "engine/GameRandom.h"

#include <QRgb>

#include <array>
#include <cstdint>

// Drawing a frame of a fractal transformation movie, and the world windows of its two views:
// the canvas (the frame's attractor by the chaos game) and the design view (the images of the
// initial polygon under the frame's maps).
namespace movie {

using engine::WorldBox;

// Points of a frame's chaos game that are computed but not drawn.
constexpr int HiddenPoints = 100;

// The map each random number picks: r (rounded to 4 decimals) falls to the first map k whose
// running sum of probabilities reaches r; a number beyond the sum (probabilities that add to
// less than 1) falls to the last map. Built once per frame; a step costs one look-up.
class FrameMapChooser {
  public:
    explicit FrameMapChooser(const IfsRecord& frame);
    // q = r * 10000, 0 .. 10000.
    int mapFor(int q) const { return m_map[static_cast<unsigned>(q)]; }

  private:
    std::array<std::uint8_t, 10001> m_map{};
};

// The chaos game of one frame: `count` steps from (0, 0); every point after the first 100 is set
// in the map's colour in each target given (a null target is skipped).
void renderFrame(const IfsRecord& frame, std::int32_t count, engine::GameRandom& random,
                 const std::array<QRgb, IfsRecord::MaxMaps>& colours, const engine::PlotTarget& target,
                 const engine::PlotTarget* second = nullptr);

// Makes a box square about its centre by widening its shorter side.
void makeSquare(WorldBox& box);

// The box of an IFS's attractor as scale to fit measures it (2,000 unmeasured and 8,000
// measured chaos-game points, rounded out to tenths, square, margins of 5 % above and 5.25 %
// below), the generator reseeded from the clock first. A degenerate attractor, or one that
// leaves the range of numbers, gets the origin's box.
WorldBox AttractorExtent(const IfsRecord& ifs, engine::GameRandom& random);

// The smallest box holding both, made square (the fitted window of both ends of a movie).
WorldBox combinedSquare(const WorldBox& first, const WorldBox& second);

// The box of the image of the polygon under map m (breaks in the polygon skipped).
WorldBox MapPolygonExtent(const IfsRecord& ifs, int m, const PolygonRecord& polygon);

// The design view's box of an IFS: the polygon and all its images, rounded out to tenths and made
// square (`squared`, which the design window's extents take as well), and that box with equal
// margins of 5 % (`window`).
struct DesignBox {
    WorldBox squared;
    WorldBox window;
};
DesignBox DesignExtent(const IfsRecord& ifs, const PolygonRecord& polygon);

// The image of the polygon under map m, entry by entry; a break stays a break (1000, 1000).
PolygonRecord mapPolygon(const IfsRecord& ifs, int m, const PolygonRecord& polygon);

// ---- zoom and shift of a view ----

// Grows (percent > 0) or shrinks the window by percent of its size about its centre.
void zoomWindow(WorldBox& box, int percent);
// Moves the window by 1 % of its size: key 37 left, 38 up, 39 right, 40 down.
void shiftWindow(WorldBox& box, int keyCode);
// The sum of the absolute differences of the four bounds.
double windowDifference(const WorldBox& a, const WorldBox& b);

} // namespace movie
