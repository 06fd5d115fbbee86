#pragma once

#include "engine/GameRandom.h"
#include "platform/Color.h"
#include "platform/PictureBox.h"

#include <QImage>

#include <array>
#include <functional>
#include <vector>

// One deterministic level on a pixel image: every non-background pixel of the previous level is
// carried by each map to its image point. The pass works on raw scanlines, with every map turned
// into pixel space and its terms for each column computed once, so the inner loop only reads,
// adds, colours and writes.
namespace figures {

// How the image points of a level are coloured.
enum class LevelColours {
    Image,      // the colour of the source pixel
    Map,        // the colour of the map (the lowest-numbered map wins a pixel in an all-maps step)
    Vertical,   // gradient along y over the attractor box
    Horizontal, // gradient along x
    Radial,     // gradient by distance from the centre of the attractor box
    FixedPoint, // gradient by nearest / farthest fixed point
    Random,     // a random entry of the gradient strip for every image point
};

struct AffineMap {
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

// The settings of the gradient rules, fixed for one step.
struct GradientRule {
    int numColours = 7;                           // base colours in use, 2 .. 7
    std::array<platform::ColorLong, 7> base{};    // base colours 0 .. 6
    std::array<platform::ColorLong, 181> strip{}; // the built gradient (random rule: entries 0 .. 179)
    float attractorXMin = 0, attractorXMax = 0, attractorYMin = 0, attractorYMax = 0;
    // Fixed points of the maps that have one (fixed-point rule).
    std::vector<float> fixedX, fixedY;
};

// The lattice of the tiled variant.
struct TilingRule {
    bool enabled = false;
    float l1x = 0, l1y = 0, l2x = 0, l2y = 0; // lattice vectors, world units
    int radius = 0;
    bool useIfsColours = true; // false: tile colours by lattice position
    std::array<platform::ColorLong, 9> tileColours{};
};

// Everything one step reads. The images are 32-bit (RGB32); the display and level images have the
// same size and world scale as the source.
struct PixelStep {
    const QImage* source = nullptr;                          // the previous level (picImage3)
    QImage* display = nullptr;                               // first target (picImage4)
    QImage* level = nullptr;                                 // second target (picImage)
    platform::ColorLong background = platform::vbWhite;      // B: the backing picture's background
    platform::ColorLong levelBackground = platform::vbWhite; // picImage's background
    // Source pixel (c, r) lies at world (xLeft + c * s, yTop - r * s).
    double xLeft = 0, yTop = 0, pixelSize = 1;
    // World -> pixel of the targets.
    platform::PixelTransform target;

    std::vector<AffineMap> maps;
    int onlyMap = -1; // -1 all maps, else that map alone
    LevelColours colours = LevelColours::Map;
    // Map colours, read at each use (a colour changed during a yield counts for the rows after it).
    const platform::ColorLong* mapColours = nullptr;
    GradientRule gradient;
    TilingRule tiling;
    // Shift+Ctrl held: the images of one pixel take the colour position of map 0's image.
    const bool* shiftCtrlHeld = nullptr;
    engine::GameRandom* random = nullptr;

    // Called before row r (1 .. N-1) with the progress value; may be empty.
    std::function<void(int)> progress;
    // Called after each row; returns true when the step is to stop.
    std::function<bool()> yieldAndTestStop;
};

// Runs the step. Returns false when it was stopped (the targets then hold a partial level).
// Rows and columns 0 of the source are never mapped; points that land outside the targets are
// dropped.
bool iteratePixels(PixelStep& step);

// One overlay level: every image point is written into `level` (the step's second target) in the
// level colour, or with useLevelColour false in the colour of its source pixel, and set to black
// in `mask`; a later write overwrites an earlier one. The display target is not used. Returns
// false when it was stopped.
bool iterateOverlay(PixelStep& step, QImage& mask, bool useLevelColour, platform::ColorLong levelColour);

// Colour of a gradient position t (0 .. 1) between two neighbouring base colours.
platform::ColorLong gradientColour(const GradientRule& rule, float t);

// The number of source pixels per row of a picture of the given pixel width.
inline int pixelCount(const QImage& image) {
    return image.width();
}

} // namespace figures
