#pragma once

#include "engine/EngineMath.h"
#include "engine/GameRandom.h"
#include "engine/PointColouring.h"

#include "platform/PictureBox.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <functional>

struct IfsRecord;

namespace engine {

constexpr int MaxGameMaps = 100;
// Steps of a restart that move the point onto the attractor and are not plotted.
constexpr int UnplottedSteps = 50;
// Steps of a drawing without a count, beyond the count at which it resumes: practically endless.
constexpr std::int64_t EndlessLimit = 1000000000;

// The coefficients and probabilities of the maps a drawing uses, copied once per drawing.
struct MapTable {
    int count = 0;
    std::array<float, MaxGameMaps> a{}, b{}, c{}, d{}, e{}, f{}, p{};

    // Maps 0 .. n-1 of an IFS (n is cut to 0 .. 100).
    static MapTable fromIfs(const IfsRecord& ifs, int n);
    // The sum of p, accumulated as a Single.
    float probabilitySum() const;
};

// The sum rounded to 3 decimals must be exactly 1.
bool probabilitiesAddToOne(float sum);

// Cumulative probabilities, each rounded to 6 decimals; the last entry is exactly 1.
std::array<float, MaxGameMaps> cumulativeTable(const MapTable& maps);

// The map chosen for each of the 10,001 values of a random number rounded to 4 decimals: the
// smallest index whose cumulative entry is at least r. Built once, so a step costs one look-up.
class MapChooser {
  public:
    MapChooser() { m_map.fill(0); }
    MapChooser(const std::array<float, MaxGameMaps>& cumulative, int count);
    // q = r * 10000, 0 .. 10000.
    int mapFor(int q) const { return m_map[static_cast<unsigned>(q)]; }
    // The Single r that q stands for.
    static float rValue(int q) { return static_cast<float>(q / 10000.0); }

  private:
    std::array<std::uint8_t, 10001> m_map;
};

// The point limit of a drawing, from the count asked for and the step counter on entry:
// 0 endless (EndlessLimit more steps), n > 0 n more plotted points, n < 0 until -n points are
// plotted. Steps are counted in 64 bits, so a drawing until stopped never runs into its limit.
std::int64_t pointLimit(std::int32_t count, std::int64_t pointCount);

// One picture the drawing sets its points in: raw pixels and the world-to-pixel transform.
struct PlotTarget {
    QRgb* bits = nullptr;
    qsizetype stride = 0; // pixels per row
    int width = 0, height = 0;
    platform::PixelTransform t;

    static PlotTarget of(QImage& image, const platform::PixelTransform& transform);
    static PlotTarget of(platform::PictureBox& box) { return of(box.Image(), box.pixelTransform()); }
    // Sets the pixel of a world point; points outside the picture are left out.
    void set(float x, float y, QRgb pixel) const {
        const double px = t.ax * x + t.bx;
        const double py = t.ay * y + t.by;
        if (px >= 0 && py >= 0 && px < width && py < height)
            bits[static_cast<qsizetype>(py) * stride + static_cast<qsizetype>(px)] = pixel;
    }
    bool sameGeometry(const PlotTarget& o) const {
        return width == o.width && height == o.height && t.ax == o.t.ax && t.bx == o.t.bx && t.ay == o.t.ay &&
               t.by == o.t.by;
    }
};

// Everything one drawing call prepares before its loop.
struct GameRun {
    MapTable maps;
    MapChooser chooser;
    GameRandom* random = nullptr;
    PointColouring* colour = nullptr;
    PlotTarget visible;
    PlotTarget backing;
    std::int64_t limit = 0;
    // Tested before every step; only a yield can clear it.
    const bool* keepGoing = nullptr;
    // Called after steps 50, 150, 250 ...; it may refresh the targets and the colours.
    std::function<void(GameRun&)> yield;
    // Colour stealing: the colouring IFS's maps (paired with the drawing's by index), the picture,
    // and the colouring point.
    MapTable colouringMaps;
    ColourSource stealing;
    float x2 = 0, y2 = 0;
};

enum class GameOutcome { Ended, Overflow };

// Colour stealing for one coloured step moved by map k: the colouring point follows map k of the
// colouring IFS, its pixel in the picture is the colour, and it is marked where it is shown. A
// colouring IFS that runs off keeps its point where it was.
inline QRgb stealColour(GameRun& run, int k) {
    const MapTable& cm = run.colouringMaps;
    const double sx = double(cm.a[k]) * run.x2 + double(cm.b[k]) * run.y2 + cm.e[k];
    const double sy = double(cm.c[k]) * run.x2 + double(cm.d[k]) * run.y2 + cm.f[k];
    if (fitsSingle(sx) && fitsSingle(sy)) {
        run.x2 = static_cast<float>(sx);
        run.y2 = static_cast<float>(sy);
    }
    run.stealing.markTrace(run.x2, run.y2);
    return run.stealing.pixelAt(run.x2, run.y2);
}

// The colouring point's preparatory steps: from (0, 0), moved by `steps` maps chosen as the
// drawing chooses them.
void prepareColouringPoint(GameRun& run, int steps);

// The loop of the chaos game: moves the game point by randomly chosen maps, counts the steps and
// plots every point after the first 50 since the restart, until keepGoing is cleared or the
// limit is reached. On overflow (a point beyond the Single range) the counter and the point keep
// what they had when it happened.
GameOutcome playLoop(GameRun& run, std::int64_t& pointCount, float& x, float& y);

} // namespace engine
