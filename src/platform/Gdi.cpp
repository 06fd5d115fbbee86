/*
 * Rasterises polygons, polylines and flood fills by writing 32-bit pixels straight into a QImage.
 * Each image-level call first checks its arguments. A polygon call then turns its outline into
 * edges, fills them row by row and strokes the outline over the fill, while a polyline is only
 * stroked. Filling and stroking end in paintPixel, which applies the draw mode, so both take care
 * to paint a pixel once per pass; the flood fill stores its colour directly. The picture box
 * overloads take a fresh style from the box for each call, draw into its image and then ask it to
 * repaint.
 */
#include "platform/Gdi.h"

#include "platform/PictureBox.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Invert ignores the source colour, and any mode other than invert and xor copies it. Invert and
// xor force the alpha back to opaque, because flipping the whole word would clear it. Xor undoes
// itself: white FFFFFFFF with red FFFF0000 gives FF00FFFF, and red again gives white.
inline void paintPixel(QRgb& pixel, QRgb source, int mode) {
    switch (mode) {
    case vbInvert:
        pixel = 0xFF000000u | ~pixel;
        break;
    case vbXorPen:
        pixel = 0xFF000000u | (pixel ^ source);
        break;
    default:
        pixel = source;
        break;
    }
}

// Every public image call tests this before drawing, since row() treats the pixels as 32-bit QRgb
// values and would misread any other layout.
bool usable(const QImage& image) {
    return !image.isNull() &&
           (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32);
}

// The caller must keep y inside the image. scanLine detaches an image that shares its data, so the
// first call may copy the pixels; pointers from later calls stay valid together as long as nobody
// copies the image in between.
QRgb* row(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

// ---- fill: pixel centres inside by the odd-even rule ----

struct Edge {
    double x0, y0, x1, y1;
};

// The modulo joins the last point to the first. Horizontal edges are left out because they never
// cross the centre line of a pixel row.
void addClosedEdges(std::vector<Edge>& edges, const QPoint* points, int count) {
    for (int i = 0; i < count; ++i) {
        const QPoint a = points[i], b = points[(i + 1) % count];
        if (a.y() != b.y()) edges.push_back(Edge{double(a.x()), double(a.y()), double(b.x()), double(b.y())});
    }
}

// Each row is tested along its centre line, y + 0.5. Vertices have whole coordinates, so the line
// never runs through one, and closed outlines give an even number of crossings that can be taken
// in pairs.
void fillOddEven(QImage& image, const std::vector<Edge>& edges, QRgb colour, int mode) {
    if (edges.empty()) return;
    double top = edges[0].y0, bottom = edges[0].y0;
    for (const Edge& e : edges) {
        top = std::min({top, e.y0, e.y1});
        bottom = std::max({bottom, e.y0, e.y1});
    }
    const int w = image.width();
    // Rows are cut to the image here, so row() gets valid indices however far the outline reaches
    // outside.
    const int y0 = int(std::max(0.0, std::floor(top)));
    const int y1 = int(std::min(double(image.height()), std::ceil(bottom)));
    std::vector<double> xs;
    for (int y = y0; y < y1; ++y) {
        const double yc = y + 0.5;
        xs.clear();
        for (const Edge& e : edges)
            if ((e.y0 <= yc) != (e.y1 <= yc))
                xs.push_back(e.x0 + (yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0));
        std::sort(xs.begin(), xs.end());
        QRgb* line = row(image, y);
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Pixel x is inside when its centre x + 0.5 lies in [xa, xb).
            const int from = int(std::clamp(std::ceil(xs[i] - 0.5), 0.0, double(w)));
            // For the triangle (0,0), (10,0), (0,10), row 0 is crossed at x = 0 and 9.5. That
            // gives from = 0 and to = ceil(9.0) = 9, so pixels 0 to 8 are painted; pixel 9, whose
            // centre is exactly 9.5, stays out.
            const int to = int(std::clamp(std::ceil(xs[i + 1] - 0.5), 0.0, double(w)));
            for (int x = from; x < to; ++x)
                paintPixel(line[x], colour, mode);
        }
    }
}

// ---- pen ----

// Pixels of a one-pixel line from a to b (both included unless skipLast), clipped to the image.
void thinLine(const QImage& image, QPoint a, QPoint b, bool skipLast, std::vector<QPoint>& out) {
    using Wide = __int128;
    // Differences of two ints may not fit an int, and 2 * k * dMinor may not fit 64 bits, hence
    // the wider types.
    const long long dx = (long long)b.x() - a.x(), dy = (long long)b.y() - a.y();
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    // Both ends are the same pixel. Returning here also keeps the later division by 2 * steps away
    // from zero.
    if (steps == 0) {
        if (!skipLast && image.rect().contains(a)) out.push_back(a);
        return;
    }
    const long long major0 = xMajor ? a.x() : a.y();
    const long long minor0 = xMajor ? a.y() : a.x();
    const long long dMajor = xMajor ? dx : dy;
    const long long dMinor = xMajor ? dy : dx;
    const int sign = dMajor > 0 ? 1 : -1;
    const long long limit = xMajor ? image.width() : image.height();
    // Only the steps whose major coordinate is inside the image are walked.
    long long kFrom = 0, kTo = skipLast ? steps - 1 : steps;
    // Solves 0 <= major0 + sign * k < limit for k. With major0 = -5 and limit = 100, k runs from 5
    // to 104 at most; a line wholly outside leaves an empty range. Starting late does not shift
    // the pixels, because each one is computed from k alone.
    if (sign > 0) {
        kFrom = std::max(kFrom, -major0);
        kTo = std::min(kTo, limit - 1 - major0);
    } else {
        kFrom = std::max(kFrom, major0 - (limit - 1));
        kTo = std::min(kTo, major0);
    }
    for (long long k = kFrom; k <= kTo; ++k) {
        // Minor coordinate rounded half up: floor((2 k dMinor + steps) / (2 steps)).
        const Wide num = Wide(2) * k * dMinor + steps;
        const Wide den = Wide(2) * steps;
        Wide q = num / den;
        // C++ division rounds towards zero, so a negative quotient with a remainder is lowered to
        // get the floor. From (0,0) to (4,-2), k = 2 gives -4 / 8, which must become -1, not 0.
        // Rounding the same way for both signs gives a line the same pixels in either direction.
        if ((num % den != 0) && (num < 0)) --q;
        const long long major = major0 + sign * k;
        const long long minor = minor0 + (long long)q;
        const long long x = xMajor ? major : minor, y = xMajor ? minor : major;
        if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
            out.push_back(QPoint(int(x), int(y)));
    }
}

// Clips the segment a-b to r (Liang-Barsky); false when nothing is left.
bool clipSegment(QPointF& a, QPointF& b, const QRectF& r) {
    // t0 and t1 bound the visible part of the segment as fractions of its length. A side with
    // negative p is being entered and raises t0; one with positive p is being left and lowers t1.
    // From (-10,5) to (10,5) with the left side at 0, t0 becomes 0.5 and the segment starts at
    // (0,5).
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this side, so it is either wholly outside it or not limited
        // by it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
        } else {
            const double t = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
    }
    if (t0 > t1) return false;
    const QPointF from(a.x() + t0 * dx, a.y() + t0 * dy), to(a.x() + t1 * dx, a.y() + t1 * dy);
    a = from;
    b = to;
    return true;
}

// Strokes consecutive points (closed: back to the first) with the style's pen.
void stroke(QImage& image, const GdiStyle& style, const QPoint* points, int count, bool closed) {
    if (!style.pen || count < 1) return;
    const QRgb colour = pixelOf(style.penColour);
    const int segments = closed ? count : count - 1;
    if (style.penWidth <= 1) {
        // Neighbouring segments both yield their common vertex, so pixels are collected first and
        // duplicates removed before painting. Only the final segment of an open line skips its
        // end: (0,0) to (5,0) paints x = 0 to 4.
        std::vector<QPoint> pixels;
        if (segments <= 0) thinLine(image, points[0], points[0], false, pixels);
        for (int i = 0; i < segments; ++i)
            thinLine(image, points[i], points[(i + 1) % count], !closed && i == segments - 1, pixels);
        // Each pixel is painted once, so xor and invert pens leave no gaps at the joins.
        std::sort(pixels.begin(), pixels.end(),
                  [](QPoint p, QPoint q) { return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x(); });
        pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
        for (QPoint p : pixels)
            paintPixel(row(image, p.y())[p.x()], colour, style.drawMode);
        return;
    }
    // A wide pen is round: every segment becomes a capsule of the pen's width through the
    // centres of its end pixels. They are drawn into a mask so that each pixel is painted once.
    const int w = style.penWidth;
    long long left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min<long long>(left, points[i].x());
        right = std::max<long long>(right, points[i].x());
        top = std::min<long long>(top, points[i].y());
        bottom = std::max<long long>(bottom, points[i].y());
    }
    // The mask covers only the part of the image the pen can reach, so its size is bounded by the
    // image and not by the coordinates. The sums are 64-bit because a point near the int limits
    // plus the width would overflow.
    const long long x0 = std::max<long long>(0, left - w), y0 = std::max<long long>(0, top - w);
    const long long x1 = std::min<long long>(image.width(), right + w + 1);
    const long long y1 = std::min<long long>(image.height(), bottom + w + 1);
    if (x0 >= x1 || y0 >= y1) return;
    QImage mask(int(x1 - x0), int(y1 - y0), QImage::Format_ARGB32_Premultiplied);
    mask.fill(0);
    {
        // The painter lives in its own block so that it has finished before the mask is read.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Cutting segments to this area keeps huge coordinates away from QPainter. The margin
        // exceeds the pen's radius, so the round cap at a cut end falls outside the mask and never
        // shows.
        const QRectF clip(-w - 2.0, -w - 2.0, mask.width() + 2.0 * w + 4, mask.height() + 2.0 * w + 4);
        const auto local = [&](QPoint q) {
            return QPointF(q.x() - double(x0) + 0.5, q.y() - double(y0) + 0.5);
        };
        if (segments <= 0) p.drawPoint(local(points[0]));
        for (int i = 0; i < segments; ++i) {
            QPointF a = local(points[i]), b = local(points[(i + 1) % count]);
            if (!clipSegment(a, b, clip)) continue;
            if (a == b)
                p.drawPoint(a);
            else
                p.drawLine(a, b);
        }
    }
    for (int y = 0; y < mask.height(); ++y) {
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        QRgb* line = row(image, int(y0) + y) + x0;
        for (int x = 0; x < mask.width(); ++x)
            if (qAlpha(m[x])) paintPixel(line[x], colour, style.drawMode);
    }
}

} // namespace

GdiStyle gdiStyleOf(const PictureBox& box) {
    GdiStyle s;
    s.penColour = box.ForeColor();
    s.penWidth = std::max(1, box.DrawWidth());
    s.pen = box.DrawStyle() != vbInvisible;
    // Any other DrawStyle strokes a solid line, and any FillStyle but solid counts as hollow.
    s.fillColour = box.FillColor();
    s.fill = box.FillStyle() == vbFSSolid;
    s.drawMode = box.DrawMode();
    return s;
}

bool PolyPolygon(QImage& image, const GdiStyle& style, const QPoint* points, const int* counts,
                 int polygons) {
    if (!usable(image) || !points || !counts || polygons < 1) return false;
    long long total = 0;
    for (int i = 0; i < polygons; ++i) {
        // All counts are checked before the first pixel is painted, so a false result leaves the
        // image untouched.
        if (counts[i] < 2) return false;
        total += counts[i];
    }
    if (style.fill) {
        std::vector<Edge> edges;
        edges.reserve(size_t(total));
        const QPoint* p = points;
        for (int i = 0; i < polygons; ++i) {
            addClosedEdges(edges, p, counts[i]);
            p += counts[i];
        }
        // All polygons go into one edge list, which is what makes overlaps cancel. The fill comes
        // before the outlines so that these end up on top.
        fillOddEven(image, edges, pixelOf(style.fillColour), style.drawMode);
    }
    const QPoint* p = points;
    for (int i = 0; i < polygons; ++i) {
        stroke(image, style, p, counts[i], true);
        p += counts[i];
    }
    return true;
}

bool Polygon(QImage& image, const GdiStyle& style, const QPoint* points, int count) {
    return PolyPolygon(image, style, points, &count, 1);
}

bool Polyline(QImage& image, const GdiStyle& style, const QPoint* points, int count) {
    if (!usable(image) || !points || count < 2) return false;
    stroke(image, style, points, count, false);
    return true;
}

bool ExtFloodFill(QImage& image, const GdiStyle& style, int x, int y, ColorLong colour, int type) {
    if (!usable(image) || !image.rect().contains(x, y)) return false;
    const QRgb target = pixelOf(colour) & 0xFFFFFFu;
    const bool surface = type == FLOODFILLSURFACE;
    // The alpha byte is ignored. For a surface fill a pixel belongs when it equals the target, for
    // a border fill when it differs.
    const auto inside = [&](QRgb p) { return ((p & 0xFFFFFFu) == target) == surface; };
    if (!inside(row(image, y)[x])) return false;
    if (!style.fill) return true; // a hollow brush paints nothing
    const QRgb paint = pixelOf(style.fillColour);
    const int w = image.width(), h = image.height();
    // Marks are needed because a painted pixel can still pass inside(), for example in a border
    // fill whose paint is not the border colour; without them the loop would not end.
    std::vector<unsigned char> done(size_t(w) * size_t(h), 0);
    std::vector<QPoint> stack{QPoint(x, y)};
    while (!stack.empty()) {
        const QPoint seed = stack.back();
        stack.pop_back();
        const int sy = seed.y();
        QRgb* line = row(image, sy);
        unsigned char* mark = done.data() + size_t(sy) * size_t(w);
        // A pixel can be seeded from several rows, and an earlier seed may have filled it by now.
        if (mark[seed.x()] || !inside(line[seed.x()])) continue;
        int left = seed.x(), right = seed.x();
        while (left > 0 && !mark[left - 1] && inside(line[left - 1]))
            --left;
        while (right < w - 1 && !mark[right + 1] && inside(line[right + 1]))
            ++right;
        for (int i = left; i <= right; ++i) {
            mark[i] = 1;
            line[i] = paint;
        }
        // One seed per run of fillable pixels on the rows above and below.
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            const QRgb* next = row(image, ny);
            const unsigned char* nextMark = done.data() + size_t(ny) * size_t(w);
            // If columns 2, 3 and 5 are open, seeds go in at 2 and 5. Each one widens to its full
            // run when popped, even beyond left and right.
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool open = !nextMark[i] && inside(next[i]);
                if (open && !inRun) stack.push_back(QPoint(i, ny));
                inRun = open;
            }
        }
    }
    return true;
}

// ---- picture boxes ----

bool Polygon(PictureBox& box, const QPoint* points, int count) {
    const bool ok = Polygon(box.Image(), gdiStyleOf(box), points, count);
    box.update();
    return ok;
}
bool Polygon(PictureBox& box, const std::vector<QPoint>& points) {
    return Polygon(box, points.data(), int(points.size()));
}
bool Polyline(PictureBox& box, const QPoint* points, int count) {
    const bool ok = Polyline(box.Image(), gdiStyleOf(box), points, count);
    box.update();
    return ok;
}
bool Polyline(PictureBox& box, const std::vector<QPoint>& points) {
    return Polyline(box, points.data(), int(points.size()));
}
bool PolyPolygon(PictureBox& box, const QPoint* points, const int* counts, int polygons) {
    const bool ok = PolyPolygon(box.Image(), gdiStyleOf(box), points, counts, polygons);
    box.update();
    return ok;
}
bool PolyPolygon(PictureBox& box, const std::vector<QPoint>& points, const std::vector<int>& counts) {
    // Counts asking for more points than the vector holds are refused before anything reads past
    // its end: 4 and 3 with 5 points gives false. Surplus points are ignored.
    long long total = 0;
    for (int c : counts)
        total += c;
    if (total > (long long)points.size()) return false;
    return PolyPolygon(box, points.data(), counts.data(), int(counts.size()));
}
bool FloodFill(PictureBox& box, int x, int y, ColorLong border) {
    return ExtFloodFill(box, x, y, border, FLOODFILLBORDER);
}
bool ExtFloodFill(PictureBox& box, int x, int y, ColorLong colour, int type) {
    const bool ok = ExtFloodFill(box.Image(), gdiStyleOf(box), x, y, colour, type);
    box.update();
    return ok;
}

} // namespace platform
