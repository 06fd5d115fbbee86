/*
 * Places, drags, stretches and frames a picture box that floats over a drawing area, converting
 * between the area's world units and whole pixels. The exact rectangle lives in the picture's own
 * scale: placeRect and restretch write it there, and rectOf reads it back as long as it agrees
 * with the pixels. dragBy leaves that scale alone and keeps the exact position in the caller's
 * rectangle instead.
 */
#include "design_window/FloatingPicture.h"

#include "design_ops/DesignGeometry.h"
#include "platform/PictureBox.h"

#include <QImage>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace floating {

Rect fitPicture(double pw, double ph, double W, double H, double x0, double y0) {
    if (pw <= W && ph <= H) return {x0 + (W - pw) / 2, y0 - (H - ph) / 2, pw, ph};
    if (pw < ph) {
        // A tall picture takes the full height: 2 by 4 in a 2 by 2 area becomes 1 wide and 2 high,
        // moved right by 0.5. Using W here keeps the proportions only because W equals H.
        const double w = pw / ph * W;
        return {x0 + (W - w) / 2, y0, w, H};
    }
    if (ph < pw) {
        const double h = ph / pw * H;
        return {x0, y0 - (H - h) / 2, W, h};
    }
    return {x0, y0, W, H};
}

QString cornersText(const Rect& r) {
    return QStringLiteral("(") + design::format000(r.left) + QLatin1Char(',') +
           design::format000(r.top - r.height) + QStringLiteral(")(") + design::format000(r.left + r.width) +
           QLatin1Char(',') + design::format000(r.top) + QLatin1Char(')');
}

Rect rectOf(const PictureBox& container, const PictureBox& paste) {
    Rect r;
    r.left = container.userX(paste.x());
    r.top = container.userY(paste.y());
    r.width = container.ScaleX(paste.width(), vbPixels, vbUser);
    r.height = -container.ScaleY(paste.height(), vbPixels, vbUser);
    // The picture's own coordinates keep the rectangle it was given more finely than its pixels
    // do; they count while the picture still lies where they say.
    const Rect own{paste.ScaleLeft(), paste.ScaleTop(), paste.ScaleWidth(), -paste.ScaleHeight()};
    // Rounding puts an edge at most half a pixel off, and a size, being the difference of two
    // edges, at most one pixel. The extra hundredth absorbs floating-point error.
    const double px = std::abs(container.ScaleX(1, vbPixels, vbUser));
    const double py = std::abs(container.ScaleY(1, vbPixels, vbUser));
    if (paste.ScaleMode() == vbUser && std::abs(own.left - r.left) <= 0.51 * px &&
        std::abs(own.top - r.top) <= 0.51 * py && std::abs(own.width - r.width) <= 1.01 * px &&
        std::abs(own.height - r.height) <= 1.01 * py)
        return own;
    return r;
}

void placeRect(const PictureBox& container, PictureBox& paste, const Rect& r) {
    const PixelTransform t = container.pixelTransform();
    // Edges are rounded rather than the size, so each side lands on the pixel nearest to its world
    // position.
    const int x0 = static_cast<int>(std::lround(t.px(r.left)));
    const int y0 = static_cast<int>(std::lround(t.py(r.top)));
    const int x1 = static_cast<int>(std::lround(t.px(r.left + r.width)));
    const int y1 = static_cast<int>(std::lround(t.py(r.top - r.height)));
    paste.move(x0, y0);
    paste.setPixelSize(std::max(1, x1 - x0), std::max(1, y1 - y0));
    paste.Scale(r.left, r.top, r.left + r.width, r.top - r.height);
}

void dragBy(const PictureBox& container, PictureBox& paste, Rect& r, double dx, double dy) {
    const PixelTransform t = container.pixelTransform();
    // The picture's scale still describes the old place, so after a drag of more than about half a
    // pixel rectOf answers from the pixels.
    paste.move(paste.pos() + QPoint(static_cast<int>(std::lround(dx * t.ax)), static_cast<int>(std::lround(dy * t.ay))));
    r.left += dx;
    r.top += dy;
}

void restretch(const PictureBox& container, PictureBox& paste, const QImage& source) {
    // The image takes the box's new size now: a resize is reported before the box itself hears of it.
    paste.setPixelSize(paste.width(), paste.height());
    const Rect r = rectOf(container, paste);
    paste.clearPicture();
    paste.Scale(r.left, r.top, r.left + r.width, r.top - r.height);
    // Scaling starts from the untouched source each time, so repeated resizing does not add up
    // blur.
    if (!source.isNull())
        paste.setPicture(source.scaled(paste.pixelWidth(), paste.pixelHeight(), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation));
    paste.Cls();
}

void drawInnerFrame(PictureBox& paste, double onePixel) {
    const int mode = paste.DrawMode();
    const int style = paste.DrawStyle();
    paste.setDrawStyle(vbDot);
    paste.setDrawMode(vbInvert);
    const double left = paste.ScaleLeft(), top = paste.ScaleTop();
    // Width and height reach one pixel past the picture, hence the step back by onePixel.
    // ScaleHeight is negative with y growing upward, so for the bottom edge that step is an
    // addition.
    paste.Line(left, top, left + paste.ScaleWidth() - onePixel, top + paste.ScaleHeight() + onePixel, vbWhite,
               LineBox);
    paste.setDrawMode(mode);
    paste.setDrawStyle(style);
}

} // namespace floating
