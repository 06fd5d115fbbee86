#pragma once

#include "designers/line_tree/TreeDrawing.h"
#include "document/IfsRecord.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>

// The Pythagorean tree: on the upper edge of the unit square the two squares that stand on the
// legs of a right triangle, one at the angle alpha, and so on at every level. Its IFS, the test
// that an IFS still has its form, the square picture of the designer and the recursive drawing.
namespace pyth {

// ---- the angle ----
// The angle as the designer reads it: the leading decimal number of the text, as a Single.
float angleOf(const QString& text);
// Create IFS accepts 1 to 89 degrees; Enter and leaving the box accept the slider's 0 to 90.
inline bool createAccepts(float angle) {
    return angle >= 1 && angle <= 89;
}
inline bool entryAccepts(float angle) {
    return angle >= 0 && angle <= 90;
}
QString angleMessage();

// ---- the IFS ----
// C^2, C S and S^2 of the angle in degrees (with the designers' pi).
struct Trig {
    double c2 = 0, cs = 0, s2 = 0, cosT = 0, sinT = 0;
};
Trig trigOf(float alphaDegrees);
// The two squares alone, with the probabilities C^2 and 1 - C^2 (what the preview is fitted to).
IfsRecord branchMaps(float alphaDegrees);
// The whole IFS: both squares, the identity, the name and the two comment lines (the angle text
// unchanged).
IfsRecord buildIfs(float alphaDegrees, const QString& angleText);
QString treeName(float alphaDegrees);

// True when the first three maps have the Pythagorean tree's form.
bool checkPythTree(const IfsRecord& ifs);

// ---- the designer's picture ----
// The black square and the red and blue squares over it, in the pixel coordinates of a square
// picture of height H (y grows downwards).
struct SquarePicture {
    QPoint blackFrom, blackTo; // the filled box's corners
    std::array<QPoint, 4> red, blue;
};
SquarePicture squarePicture(int H, float alphaDegrees);

// ---- the recursive drawing ----
struct LevelPlan {
    bool ok = true;        // false: a value overflowed its integer (the drawing's error)
    int depth = 0;         // generations after which the slower branch's squares are about half a pixel
    int L = 0;             // the level drawn: L + 1 generations below the trunk
    bool handOver = false; // the following levels go to the general step
    std::int32_t total = 0;
};
// pixelWidth: one pixel of the fractal window in world units.
LevelPlan levelPlan(const IfsRecord& ifs, double pixelWidth, int iterationLevel);

// How the squares are coloured: the figure's colours, or the colour boxes.
struct SquareColours {
    bool imageColours = false;                            // Use Image Colors
    bool filled = false;                                  // the filled unit square is the figure
    platform::ColorLong fillColour = 0, borderColour = 0; // the filled figure's
    platform::ColorLong lineColour = 0;                   // the outline figure's
};

// Draws squares into the canvas, each followed by the squares of maps 1 and 2 on its upper edge.
class SquareDrawer {
  public:
    SquareDrawer(trees::TreeCanvas& canvas, const trees::WorldToPixel& toPixel, const IfsRecord& ifs,
                 const SquareColours& colours, std::int32_t& count, std::int32_t total);
    // The square with lower left corner (x, y), side and rotation (radians), `level` generations
    // above the smallest; map -1 the trunk, 0 or 1 a square of map 1 or 2.
    void square(int level, float x, float y, float side, float rot, int map);
    bool stopped() const { return m_counter.stopped(); }

  private:
    trees::TreeCanvas& m_canvas;
    trees::WorldToPixel m_toPixel;
    SquareColours m_colours;
    trees::PieceCounter m_counter;
    double m_theta = 0, m_cos = 0, m_sin = 0;
};

} // namespace pyth
