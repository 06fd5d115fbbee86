/*
 * Turns polygon records into pen steps, pixel strokes and bounding boxes, and computes the corners
 * of triangles and regular polygons. Record entries are read from 1 up to a count clamped to
 * MaxEntries, and an entry for which isLift holds separates two outlines. The two boxes made from
 * records are rounded outwards to tenths and then squared by widening the shorter axis. The
 * functions work on their arguments alone and keep no state between calls.
 */
#include "figures/FigureGeometry.h"

#include <algorithm>
#include <cmath>

namespace figures {

namespace {

// Rounds to n decimals, a half to the even neighbour.
double roundTo(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(v * scale) / scale;
}

int roundInt(double v) {
    // A NaN is the one value unequal to itself and becomes 0. The clamp keeps the cast defined:
    // 5e12 becomes 1000000000.
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(std::nearbyint(v), -1e9, 1e9));
}

void widen(Box& b, float x, float y) {
    if (x > b.xmax) b.xmax = x;
    if (x < b.xmin) b.xmin = x;
    if (y > b.ymax) b.ymax = y;
    if (y < b.ymin) b.ymin = y;
}

} // namespace

std::vector<OutlineStep> outlineSteps(const PolygonRecord& p) {
    std::vector<OutlineStep> steps;
    const int n = std::clamp<int>(p.count, 0, PolygonRecord::MaxEntries);
    if (n < 1) return steps;
    const auto at = [&p](int i) {
        return std::pair{p.x[static_cast<std::size_t>(i)], p.y[static_cast<std::size_t>(i)]};
    };
    if (!PolygonRecord::isLift(p.x[1])) steps.push_back({true, at(1).first, at(1).second});
    // Entries A, B, lift, C, D give: move to A, line to B, move to C, line to C, line to D. The
    // vertex after a separator thus appears twice, the second time as a line of no length.
    for (int i = 2; i <= n; ++i) {
        if (PolygonRecord::isLift(p.x[static_cast<std::size_t>(i)])) {
            // The pen moves to the vertex after the separator; nothing follows a final separator.
            if (i + 1 <= n && !PolygonRecord::isLift(p.x[static_cast<std::size_t>(i + 1)]))
                steps.push_back({true, at(i + 1).first, at(i + 1).second});
        } else {
            steps.push_back({false, at(i).first, at(i).second});
        }
    }
    return steps;
}

QPoint roundedPixel(const platform::PixelTransform& t, double x, double y) {
    return QPoint(roundInt(t.px(x)), roundInt(t.py(y)));
}

Strokes fillStrokes(const PolygonRecord& p, const platform::PixelTransform& t) {
    Strokes s;
    const int n = std::clamp<int>(p.count, 0, PolygonRecord::MaxEntries);
    int current = 0;
    // A, B, C, lift, D, E, F gives six points and the counts 3 and 3. The separator adds no point,
    // so the counts add up to the number of points.
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (PolygonRecord::isLift(p.x[k])) {
            s.counts.push_back(current);
            current = 0;
        } else {
            s.points.push_back(roundedPixel(t, p.x[k], p.y[k]));
            ++current;
        }
    }
    // The last run is closed even when it is empty, so there is one count more than there are
    // separators.
    s.counts.push_back(current);
    return s;
}

// Every bound is a Single, stored after each step; the arithmetic of a step is done in double.
Box designWindowBox(const PolygonRecord& p, const std::vector<MapBoxRecord>& mapBoxes) {
    // Starts inside out, minimum above maximum, so that a first vertex between -100 and 100 sets
    // both sides of each axis.
    Box b{100, -100, 100, -100};
    const int n = std::clamp<int>(p.count, 0, PolygonRecord::MaxEntries);
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (p.x[k] < 1000 && p.y[k] < 1000) widen(b, p.x[k], p.y[k]);
    }
    for (const MapBoxRecord& m : mapBoxes) {
        if (m.xmax > b.xmax) b.xmax = m.xmax;
        if (m.xmin < b.xmin) b.xmin = m.xmin;
        if (m.ymax > b.ymax) b.ymax = m.ymax;
        if (m.ymin < b.ymin) b.ymin = m.ymin;
    }
    const auto single = [](double v) { return static_cast<float>(v); };
    float xmin = single(roundTo(b.xmin, 5)), xmax = single(roundTo(b.xmax, 5));
    float ymin = single(roundTo(b.ymin, 5)), ymax = single(roundTo(b.ymax, 5));
    // Moving a bound out by half a tenth before rounding to tenths makes it round outwards: an
    // xmax of 1.23 becomes 1.28 and then 1.3, an xmin of 0.17 becomes 0.12 and then 0.1.
    xmax = single(roundTo(double(xmax) + 0.05, 1));
    xmin = single(roundTo(double(xmin) - 0.05, 1));
    ymax = single(roundTo(double(ymax) + 0.05, 1));
    ymin = single(roundTo(double(ymin) - 0.05, 1));
    if (xmax == xmin) {
        xmax = single(double(xmax) + 0.05);
        xmin = single(double(xmin) - 0.05);
    }
    if (ymax == ymin) {
        ymax = single(double(ymax) + 0.05);
        ymin = single(double(ymin) - 0.05);
    }
    const double dx = double(xmax) - xmin, dy = double(ymax) - ymin;
    // The shorter axis grows equally on both sides, which keeps its centre: with dx 2 and dy 6, x
    // gains 2 on each side and both ranges are 6.
    if (dx <= dy) {
        xmax = single(xmax + (dy - dx) / 2);
        xmin = single(xmin - (dy - dx) / 2);
    } else {
        ymax = single(ymax + (dx - dy) / 2);
        ymin = single(ymin - (dx - dy) / 2);
    }
    // Both sides of an axis are widened by the same squared range.
    const double wx = double(xmax) - xmin, wy = double(ymax) - ymin;
    // A range of 6 gains 0.3 on each side and ends as 6.6.
    return Box{single(xmin - 0.05 * wx), single(xmax + 0.05 * wx), single(ymin - 0.05 * wy),
               single(ymax + 0.05 * wy)};
}

// Frames the vertices alone, without map boxes, and skips separators by isLift. Its margin is a
// fixed 0.05 after the rounding to tenths instead of a share of the range.
Box previewFrame(const PolygonRecord& p) {
    float xmin = 1000, xmax = -1000, ymin = 1000, ymax = -1000;
    const int n = std::clamp<int>(p.count, 0, PolygonRecord::MaxEntries);
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (PolygonRecord::isLift(p.x[k])) continue;
        xmin = std::min(xmin, p.x[k]);
        xmax = std::max(xmax, p.x[k]);
        ymin = std::min(ymin, p.y[k]);
        ymax = std::max(ymax, p.y[k]);
    }
    const auto single = [](double v) { return static_cast<float>(v); };
    // An xmax of 1.23 goes to 1.3 and then 1.35; an xmin of 0.17 goes to 0.1 and then 0.05.
    xmax = single(roundTo(double(xmax) + 0.05, 1) + 0.05);
    xmin = single(roundTo(double(xmin) - 0.05, 1) - 0.05);
    ymax = single(roundTo(double(ymax) + 0.05, 1) + 0.05);
    ymin = single(roundTo(double(ymin) - 0.05, 1) - 0.05);
    if (xmax == xmin) {
        xmax = single(double(xmax) + 0.05);
        xmin = single(double(xmin) - 0.05);
    }
    if (ymax == ymin) {
        ymax = single(double(ymax) + 0.05);
        ymin = single(double(ymin) - 0.05);
    }
    const double dx = double(xmax) - xmin, dy = double(ymax) - ymin;
    if (dx < dy) {
        xmax = single(xmax + (dy - dx) / 2);
        xmin = single(xmin - (dy - dx) / 2);
    } else if (dy < dx) {
        ymax = single(ymax + (dx - dy) / 2);
        ymin = single(ymin - (dx - dy) / 2);
    }
    return Box{xmin, xmax, ymin, ymax};
}

std::vector<QPoint> equilateralTriangle(QPoint c, int wp, int hp) {
    // The apex lies halfway along the base. With c.x() 10 and wp 5 the sum is halved as a double
    // to 12.5, which rounds to the even 12. Pixel rows run downwards, so a negative hp puts the
    // apex above the base.
    return {c, QPoint(roundInt((2.0 * c.x() + wp) / 2.0), c.y() + hp), QPoint(c.x() + wp, c.y())};
}

std::vector<QPoint> rightTriangle(QPoint c, int wp, int hp) {
    // The right angle is at c: the second corner shares its column and the third its row.
    return {c, QPoint(c.x(), c.y() + hp), QPoint(c.x() + wp, c.y())};
}

namespace {
constexpr double TwoPi = 6.283185308;
}

// Walks the sides from (x, y) and (x + w, y), turning by one n-th of a circle at each corner. For
// x 0, y 0, w 1 and n 4 the walk reaches (1, 1) and (0, 1), so the box runs from 0 to 1 both ways.
// The position is summed in double and narrowed to float only for the comparisons.
Box regularPolygonBox(float x, float y, float w, int n) {
    Box b{x, x + w, y, y};
    double px = x + w, py = y;
    for (int k = 3; k <= n; ++k) {
        const double theta = TwoPi * (k - 2) / n;
        px += w * std::cos(theta);
        py += w * std::sin(theta);
        const float fx = static_cast<float>(px), fy = static_cast<float>(py);
        if (fx > b.xmax)
            b.xmax = fx;
        else if (fx < b.xmin)
            b.xmin = fx;
        if (fy > b.ymax)
            b.ymax = fy;
        else if (fy < b.ymin)
            b.ymin = fy;
    }
    return b;
}

std::vector<QPoint> regularPolygonPixels(QPoint first, int wp, int n) {
    std::vector<QPoint> v{first, QPoint(first.x() + wp, first.y())};
    for (int k = 3; k <= n; ++k) {
        const double theta = TwoPi * (k - 2) / n;
        // This refers into v, which emplace_back may reallocate. Both coordinates are computed
        // before that call, and prev must not be used after it.
        const QPoint& prev = v.back();
        // The sine is subtracted because pixel rows run downwards. From (10, 50) with wp 20 and n
        // 4 the corners are (30, 50), (30, 30) and (10, 30). Each side starts at the rounded
        // corner before it, and the first corner is not repeated at the end.
        v.emplace_back(roundInt(prev.x() + wp * std::cos(theta)), roundInt(prev.y() - wp * std::sin(theta)));
    }
    return v;
}

} // namespace figures
