#pragma once

#include "engine/ChaosGame.h"

#include <array>
#include <cstdint>

namespace engine {

// What the tiling options say, read once when a tiled drawing starts.
struct TilingOptions {
    // The vector matrix T by rows (t1 t2; t3 t4) and the change of basis B by rows.
    float t1 = 1, t2 = 0, t3 = 0, t4 = 1;
    float b11 = 1, b12 = 0, b21 = 0, b22 = 1;
    int radius = 0;
    // The point's own colour, else the colour of its tile.
    bool useIfsColours = true;
    std::array<ColorLong, 9> tileColours{};
};

// The lattice the copies of a point are set on: the columns u, w of B T.
struct TileLattice {
    float ux = 1, uy = 0, wx = 0, wy = 1;
    int radius = 0;
    bool useIfsColours = true;
    std::array<QRgb, 9> tilePixels{};

    static TileLattice of(const TilingOptions& options);
};

// The colour box of tile (i, j): the nine colours repeat every three tiles in each direction, the
// centre tile taking box 4. Beyond the radius the options offer the pattern simply goes on.
int tileColourIndex(int i, int j);

// The chaos game with every plotted point also set at its lattice translates p + i u + j w,
// i, j = -radius .. radius. The colour mode runs at every step, the first 50 included (so a stolen
// colour's colouring point moves at every step); map colours are plotted as they are, also a map
// coloured like the background. mapPixels: the pixel of each map's colour. Otherwise as playLoop:
// the counter, the yields and the overflow end.
GameOutcome tiledPlayLoop(GameRun& run, const TileLattice& lattice, const std::array<QRgb, 100>& mapPixels,
                          std::int64_t& pointCount, float& x, float& y);

} // namespace engine
