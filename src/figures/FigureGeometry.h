#pragma once

#include "design_ops/DesignOpsState.h"
#include "design_ops/PolygonRecord.h"
#include "platform/PictureBox.h"

#include <QPoint>

#include <vector>

// The geometry of the deterministic initial figures, apart from any picture box.
namespace figures {

// One pen step of the design polygon's outline: a point (which also moves the pen there) or a
// line from the pen to the point.
struct OutlineStep {
    bool point = false;
    float x = 0, y = 0;
};

// The outline of a polygon: a point at the first vertex, then a line to each vertex; a separator
// (x of 1000 or more) lifts the pen to the vertex after it. A separator at the end lifts the pen
// and nothing follows.
std::vector<OutlineStep> outlineSteps(const PolygonRecord& polygon);

// The polygon as strokes for one poly-polygon call: the pixel points of all strokes one after
// another, and the point count of every stroke (a separator ends a stroke, even an empty one).
struct Strokes {
    std::vector<QPoint> points;
    std::vector<int> counts;
};
Strokes fillStrokes(const PolygonRecord& polygon, const platform::PixelTransform& toPixels);

// A world point in pixels, each coordinate rounded to the nearest integer (halves to even).
QPoint roundedPixel(const platform::PixelTransform& t, double x, double y);

struct Box {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// The box in which the design polygon figures are shown: the polygon together with the map boxes,
// rounded, given 0.05 on each side, made square and widened by 5 %.
Box designWindowBox(const PolygonRecord& polygon, const std::vector<MapBoxRecord>& mapBoxes);

// The square frame in which the figure dialogs preview the polygon: its box (separators left
// out) given a 0.05 margin rounded to 0.1 plus 0.05, widened where flat, made square.
Box previewFrame(const PolygonRecord& polygon);

// Pixel vertices of the triangle kinds: equilateral or right from a corner (px, py) and the pixel
// width and height (a positive world height gives a negative pixel height).
std::vector<QPoint> equilateralTriangle(QPoint corner, int wp, int hp);
std::vector<QPoint> rightTriangle(QPoint corner, int wp, int hp);

// World box of the regular polygon of n sides standing on the base (x, y) - (x + w, y).
Box regularPolygonBox(float x, float y, float w, int n);
// Its pixel vertices from the first one and the pixel base width, each from the previous rounded one.
std::vector<QPoint> regularPolygonPixels(QPoint first, int wp, int n);

} // namespace figures
