/*
 * Plays the chaos game and stamps each plotted point on a lattice of tiles. TileLattice::of turns
 * the options into two step vectors and ready pixel values before the game, so the loop only adds
 * multiples of the vectors. Each pixel goes to both the visible and the backing target. The
 * counter and the point belong to the caller and keep their last values when the loop ends.
 */
#include "engine/TiledGame.h"

#include <algorithm>

namespace engine {

TileLattice TileLattice::of(const TilingOptions& o) {
    TileLattice l;
    l.ux = o.b11 * o.t1 + o.b12 * o.t3;
    l.uy = o.b21 * o.t1 + o.b22 * o.t3;
    l.wx = o.b11 * o.t2 + o.b12 * o.t4;
    l.wy = o.b21 * o.t2 + o.b22 * o.t4;
    // A negative radius becomes 0, which leaves just the point itself; radius r gives (2r + 1)
    // squared copies.
    l.radius = std::max(o.radius, 0);
    l.useIfsColours = o.useIfsColours;
    for (std::size_t k = 0; k < l.tilePixels.size(); ++k)
        l.tilePixels[k] = platform::pixelOf(o.tileColours[k]);
    return l;
}

int tileColourIndex(int i, int j) {
    // The shift by 7 puts tile 0 at remainder 1, so tile (0, 0) gives 3 * 1 + 1 = 4. Adding 3
    // repairs negative remainders: -8 gives -1, then 2.
    const auto mod3 = [](int v) { return ((v + 7) % 3 + 3) % 3; };
    return 3 * mod3(i) + mod3(j);
}

namespace {

inline void setPixel(const PlotTarget& t, float x, float y, QRgb pixel) {
    if (!t.bits) return;
    const double px = t.t.ax * x + t.t.bx;
    const double py = t.t.ay * y + t.t.by;
    // Tested before the cast, which would otherwise pull -0.5 onto pixel 0; NaN fails the test
    // too.
    if (px >= 0 && py >= 0 && px < t.width && py < t.height)
        t.bits[static_cast<qsizetype>(py) * t.stride + static_cast<qsizetype>(px)] = pixel;
}

} // namespace

GameOutcome tiledPlayLoop(GameRun& run, const TileLattice& lattice, const std::array<QRgb, 100>& mapPixels,
                          std::int64_t& pointCount, float& x, float& y) {
    const MapTable& m = run.maps;
    const int r = lattice.radius;
    // keepGoing is read through its pointer at every step, so a change made during a yield ends
    // the loop before the next point.
    while (*run.keepGoing && pointCount < run.limit) {
        const int k = run.chooser.mapFor(run.random->nextRounded4());
        ++pointCount;
        const double nx = double(m.a[k]) * x + double(m.b[k]) * y + m.e[k];
        const double ny = double(m.c[k]) * x + double(m.d[k]) * y + m.f[k];
        if (!fitsSingle(nx) || !fitsSingle(ny)) return GameOutcome::Overflow;
        const float fx = static_cast<float>(nx);
        const float fy = static_cast<float>(ny);
        const int mode = run.colour->mode();
        const QRgb own = mode == MapColoursMode ? mapPixels[static_cast<unsigned>(k)]
                         : mode == ColourStealingMode
                             ? stealColour(run, k)
                             : platform::pixelOf(run.colour->gradientColour(k, fx, fy));
        if (pointCount > UnplottedSteps) {
            for (int i = -r; i <= r; ++i) {
                const float rowX = float(i) * lattice.ux + fx;
                const float rowY = float(i) * lattice.uy + fy;
                for (int j = -r; j <= r; ++j) {
                    const float px = rowX + float(j) * lattice.wx;
                    const float py = rowY + float(j) * lattice.wy;
                    const QRgb pixel = lattice.useIfsColours
                                           ? own
                                           : lattice.tilePixels[static_cast<unsigned>(tileColourIndex(i, j))];
                    setPixel(run.visible, px, py, pixel);
                    setPixel(run.backing, px, py, pixel);
                }
            }
        }
        // The game continues from the untranslated point; the copies do not feed back into it.
        x = fx;
        y = fy;
        if ((pointCount + UnplottedSteps) % 100 == 0 && run.yield) run.yield(run);
    }
    return GameOutcome::Ended;
}

} // namespace engine
