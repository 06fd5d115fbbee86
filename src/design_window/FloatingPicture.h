#pragma once

#include <QString>

class QImage;

namespace platform {
class PictureBox;
}

// The floating picture of the design and fractal windows: a picture box lying over the drawing
// area, measured in the drawing area's world units (y grows upward, Height is positive).
namespace floating {

struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
};

// Where a picture of natural world size pw by ph first floats in a drawing area of world size
// W by H whose top-left corner is (x0, y0): at its own size and centred when it fits, else
// shrunk into the area with its aspect ratio kept (the drawing areas are square).
Rect fitPicture(double pw, double ph, double W, double H, double x0, double y0);

// "(left,bottom)(right,top)", each number "0.000": the read-out of a floating picture.
QString cornersText(const Rect& r);

// The world rectangle a floating picture covers in its container.
Rect rectOf(const platform::PictureBox& container, const platform::PictureBox& paste);
// Moves and sizes the picture to a world rectangle of its container (pixels rounded, at least 1).
void placeRect(const platform::PictureBox& container, platform::PictureBox& paste, const Rect& r);
// A drag by (dx, dy) world units: r, the rectangle kept for the drag, moves by exactly that, the
// picture by the same number of whole pixels.
void dragBy(const platform::PictureBox& container, platform::PictureBox& paste, Rect& r, double dx, double dy);
// The source stretched to the whole picture, which then measures the world rectangle it covers.
void restretch(const platform::PictureBox& container, platform::PictureBox& paste, const QImage& source);
// The dotted inverting frame along the picture's outermost pixels; onePixel in world units.
void drawInnerFrame(platform::PictureBox& paste, double onePixel);

} // namespace floating
