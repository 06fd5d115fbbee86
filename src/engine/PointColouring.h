#pragma once

#include "engine/EngineMath.h"
#include "engine/GameRandom.h"

#include "platform/Color.h"
#include "platform/PictureBox.h"

#include <QImage>

#include <QRgb>

#include <array>
#include <cstdint>

struct IfsRecord;

namespace engine {

using platform::ColorLong;

// Colour modes of the random drawing.
enum ColourMode : int {
    MapColoursMode = 0,
    VerticalMode = 1,
    HorizontalMode = 2,
    RadialMode = 3,
    FixedPointsMode = 4,
    RandomStripMode = 5,
    PixelCountMode = 6,
    ColourStealingMode = 7,
};

// The settings of the gradient options window the gradient modes read.
struct GradientSettings {
    int numColors = 7; // 2 .. 7; 0 is read as 7
    std::array<ColorLong, 7> base{};
    std::array<ColorLong, 180> strip{};
    // thresholds[1..6]: the hit counts that end the bands of the pixel-count mode; [0] is 0.
    std::array<int, 7> thresholds{};

    int colourCount() const { return numColors == 0 ? 7 : numColors; }
};

// Colour stealing: the picture the colours are taken from in the colouring box's scale, and, while
// the colouring points are shown, the picture they are set in with their colour.
struct ColourSource {
    const QImage* picture = nullptr;
    platform::PixelTransform pictureTransform;
    QImage* trace = nullptr;
    platform::PixelTransform traceTransform;
    QRgb tracePixel = 0;

    // The picture's pixel at a point; outside the picture the nearest edge pixel.
    QRgb pixelAt(float x, float y) const;
    void markTrace(float x, float y) const;
};

// The colour mode from the IFS Color Scheme items (IFS colours, gradient colours, colour stealing)
// and the gradient options 1 .. 6 (index 0 unused).
int chooseColourMode(bool ifsColours, bool gradientColours, bool colourStealing,
                     const std::array<bool, 7>& options);

// Fixed points of the maps that have exactly one: x[0] = y[0] = their number m, then x[1..m], y[1..m].
struct FixedPointList {
    std::array<float, 101> x{}, y{};
    int count() const { return static_cast<int>(std::nearbyint(x[0])); }
};
FixedPointList mapFixedPoints(const IfsRecord& ifs, int n);

// The gradient colour of parameter t between the first n base colours.
ColorLong gradientBlend(const GradientSettings& g, int n, float t);
// The colour of base colours i and i + 1 mixed by f.
ColorLong blendColours(ColorLong c1, ColorLong c2, float f);

// The hit counts of the pixel-count mode: 1000 x 1000 cells, i along x and j along y.
constexpr int HitGridSide = 1000;
inline std::size_t hitCell(int i, int j) {
    return std::size_t(i) * HitGridSide + std::size_t(j);
}

// The colour mode of one drawing with what it prepares once, and the colour of one point.
class PointColouring {
  public:
    // Mode 0: the colour of each map and the picture's background; a point whose map colour is the
    // background is not plotted.
    void prepareMapColours(const std::array<ColorLong, 100>& mapColours, int count, ColorLong background);
    // Modes 1 .. 6 (7 is coloured elsewhere). attractor: the box of the last scale to fit; window:
    // the fractal window's extents; pictureWidthPixels: the width of the picture.
    void prepareGradient(int mode, const GradientSettings& settings, const WorldBox& attractor,
                         const WorldBox& window, double pictureWidthPixels, const FixedPointList& fixedPoints,
                         std::int16_t* hitCounts, GameRandom* random);
    // Refreshes what the windows may have changed during a drawing (map colours, gradient).
    void refreshMapColours(const std::array<ColorLong, 100>& mapColours, int count, ColorLong background) {
        prepareMapColours(mapColours, count, background);
    }
    void refreshGradient(const GradientSettings& settings) { m_gradient = settings; }
    // Mode 7: the colour comes from the colouring point (see GameRun).
    void prepareStealing() { m_mode = ColourStealingMode; }

    int mode() const { return m_mode; }

    // Pixel value of map k's colour, alpha 0 when that point is not to be plotted.
    QRgb mapPixel(int k) const { return m_mapPixel[static_cast<unsigned>(k)]; }
    // The colour of a point (x, y) moved by map k in modes 1 to 6.
    ColorLong gradientColour(int k, float x, float y);

    // Prepared values, visible for tests.
    int n = 7;
    float size = 1;
    float cx = 0, cy = 0, radius = 0;
    int gridSide = 0;
    float sx = 0, sy = 0;

  private:
    ColorLong pixelCountColour(float x, float y);

    int m_mode = MapColoursMode;
    std::array<QRgb, 100> m_mapPixel{};
    GradientSettings m_gradient;
    WorldBox m_attractor;
    WorldBox m_window;
    FixedPointList m_fixed;
    std::int16_t* m_hits = nullptr;
    GameRandom* m_random = nullptr;
};

} // namespace engine
