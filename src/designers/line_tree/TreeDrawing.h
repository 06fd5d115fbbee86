#pragma once

#include "document/IfsRecord.h"
#include "platform/Color.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"

#include <QImage>
#include <QPoint>

#include <array>
#include <cstdint>
#include <functional>

// What the two recursive tree drawings share: the world-to-pixel rule, the two pictures a level is
// drawn into, the colour boxes, progress and yielding. Plain logic over images; the main window
// fills it from the fractal window and the menus.
namespace trees {

// pi as the designers use it, and the degree factor built from it.
inline constexpr double Pi = 3.141592654;
inline constexpr double HalfPi = 1.570796327;
inline constexpr double DegToRad = 0.017453292522222223;

// Map k of a tree's IFS, each coefficient stored as a Single.
void setMap(IfsRecord& r, int k, double a, double b, double c, double d, double e, double f, double p);

// The number of colour boxes (maps) a colour index can name.
inline constexpr int ColourBoxes = 100;

// A world point (x, y) goes to the pixel corner (scaleX x - offsetX, scaleY y - offsetY), each
// rounded to the nearest integer with halves to even.
struct WorldToPixel {
    float offsetX = 0, offsetY = 0, scaleX = 1, scaleY = 1;
    // From a picture box's user scale: its left and top edges and one unit, in pixels.
    static WorldToPixel of(const platform::PixelTransform& t);
    // False when a corner lies beyond the range of a 32-bit integer (or is not a number).
    bool toPixel(double x, double y, QPoint& out) const;
};

// 2^(L + 2) - 1: the pieces one level draws with L + 1 generations below the trunk; false when the
// count does not fit a 32-bit integer.
bool pieceCount(int L, std::int32_t& count);

// The colour box of a piece `level` generations above the smallest while levels are overlaid:
// box IterationLevel - level + 1, taken round the hundred boxes so that it never leaves them.
int overlayBox(int iterationLevel, int level);

// Where one level goes and what it tells the window while it runs.
struct TreeCanvas {
    QImage* level = nullptr;   // the drawing alone
    QImage* display = nullptr; // the same over the placed picture (may be the same image)
    platform::GdiStyle levelStyle, displayStyle;
    // Colour boxes 0 .. 99, the live colours of the maps.
    std::array<platform::ColorLong, ColourBoxes> boxes{};
    bool overlay = false;
    int iterationLevel = 0;
    // Percent done, 0 .. 100; called only when the figure changes.
    std::function<void(int)> progress;
    // Lets the window answer its events; true when the drawing must end now.
    std::function<bool()> yieldAndTestStop;
    // A piece that cannot be drawn (its message); the piece and its subtree are left out.
    std::function<void()> reportError;
};

// Counts the pieces of one level and passes progress and yields on after each one.
class PieceCounter {
  public:
    PieceCounter(TreeCanvas& canvas, std::int32_t& count, std::int32_t total);
    // One more piece drawn; false when the drawing is to stop.
    bool pieceDone();
    bool stopped() const { return m_stopped; }

  private:
    TreeCanvas& m_canvas;
    std::int32_t& m_count;
    std::int32_t m_total;
    int m_percent = -1;
    bool m_stopped = false;
};

} // namespace trees
