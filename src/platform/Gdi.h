#pragma once

#include "platform/Color.h"

#include <QImage>
#include <QPoint>

#include <vector>

// Polygons, polylines and flood fills drawn straight into a picture's image, in PIXEL
// coordinates, with the classic device-context rules:
// - A polygon's interior is filled where a pixel's centre lies inside the outline by the
//   odd-even (alternate) rule; vertices lie on pixel corners, so a rectangle (0,0)-(10,10)
//   fills pixels 0..9. Several polygons of one call share that rule, so overlaps are holes.
// - The outline goes through the pixels of the vertices: with a one-pixel pen every pixel of
//   every edge is drawn (a polyline leaves out its very last pixel); wider pens are round.
// - The fill uses FillColor when FillStyle is solid; the pen is ForeColor, DrawWidth wide,
//   and none when DrawStyle is invisible. DrawMode (copy, xor, invert) applies to both.
// - A flood fill paints 4-connected pixels with the fill colour (when FillStyle is solid).
namespace platform {

class PictureBox;

// How a drawing call paints: the picture box's pens and brushes.
struct GdiStyle {
    ColorLong penColour = vbBlack;
    int penWidth = 1;
    bool pen = true; // false: no outline
    ColorLong fillColour = vbBlack;
    bool fill = false; // false: hollow
    int drawMode = 13; // vbCopyPen; 6 invert; 7 xor pen
};

// The style a picture box draws with now.
GdiStyle gdiStyleOf(const PictureBox& box);

// Flood fill kinds: fill up to a border colour, or fill the area of one colour.
enum FloodFillType : int { FLOODFILLBORDER = 0, FLOODFILLSURFACE = 1 };

// On a 32-bit image (RGB32/ARGB32). Each returns false when nothing could be drawn
// (too few points, a seed outside the image or on the wrong colour).
bool Polygon(QImage& image, const GdiStyle& style, const QPoint* points, int count);
bool Polyline(QImage& image, const GdiStyle& style, const QPoint* points, int count);
// counts[i] points of polygon i follow one another in points; each polygon is closed.
bool PolyPolygon(QImage& image, const GdiStyle& style, const QPoint* points, const int* counts, int polygons);
bool ExtFloodFill(QImage& image, const GdiStyle& style, int x, int y, ColorLong colour, int type);

// On a picture box's image, with its style; the box is repainted.
bool Polygon(PictureBox& box, const QPoint* points, int count);
bool Polygon(PictureBox& box, const std::vector<QPoint>& points);
bool Polyline(PictureBox& box, const QPoint* points, int count);
bool Polyline(PictureBox& box, const std::vector<QPoint>& points);
bool PolyPolygon(PictureBox& box, const QPoint* points, const int* counts, int polygons);
bool PolyPolygon(PictureBox& box, const std::vector<QPoint>& points, const std::vector<int>& counts);
// Fills from (x, y) outwards up to pixels of the border colour.
bool FloodFill(PictureBox& box, int x, int y, ColorLong border);
// FLOODFILLBORDER: as FloodFill; FLOODFILLSURFACE: fills the area of the given colour.
bool ExtFloodFill(PictureBox& box, int x, int y, ColorLong colour, int type);

} // namespace platform
