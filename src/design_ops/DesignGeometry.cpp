/*
 * Computes the world rectangle of the design window and converts numbers to and from table text,
 * keeping no state between calls. A fit gathers the polygon's points and each map's transformed
 * box into one running pair of ranges, rounds them outward to tenths, merges the chaos-game chains
 * if asked, then squares the result and adds margins. Coordinates are stored as float while sums
 * and rounding run in double, so the order of the casts affects the last digits. Polygon entries
 * count from 1 and maps from 0.
 */
#include "design_ops/DesignGeometry.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace design {

double roundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // nearbyint rounds ties to even in the default rounding mode.
    return std::nearbyint(value * scale) / scale;
}

QString format000(double value) {
    QString text = QString::number(value, 'f', 3);
    // A small negative such as -0.0004 prints as "-0.000", which would show a sign on a zero.
    if (text == QLatin1String("-0.000")) text = QStringLiteral("0.000");
    return text;
}

// Scans by hand to find where the number ends, then converts just that part in the C locale, so
// the user's decimal separator has no effect. " 1.2.3" reads 1.2, because the second period stops
// the scan.
double leadingNumber(const QString& text) {
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const int start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    int digits = 0;
    bool period = false;
    while (i < n && (text[i].isDigit() || (text[i] == '.' && !period))) {
        if (text[i] == '.')
            period = true;
        else
            ++digits;
        ++i;
    }
    // A lone sign or period has no digits and reads 0.
    if (digits == 0) return 0;
    int end = i;
    // The exponent joins the number only if a digit follows it: "3e2" reads 300, while "3e+" keeps
    // the end before the e and reads 3.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        int j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < n && text[j].isDigit()) {
            while (j < n && text[j].isDigit())
                ++j;
            end = j;
        }
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(text.mid(start, end - start), &ok);
    // Text that overflows a double, such as "1e999", also reads 0, so callers get a finite value.
    return ok && std::isfinite(v) ? v : 0;
}

MapBoxRecord boundingBox(const IfsRecord& ifs, int i, const PolygonRecord& polygon) {
    const float a = ifs.A[i], b = ifs.B[i], c = ifs.C[i], d = ifs.D[i], e = ifs.E[i], f = ifs.F[i];
    MapBoxRecord box;
    // An empty polygon gives the all-zero box.
    if (polygon.count < 1) return box;
    const float x0 = a * polygon.x[1] + b * polygon.y[1] + e;
    const float y0 = c * polygon.x[1] + d * polygon.y[1] + f;
    // Starting from a real point instead of fixed limits keeps the box exact at any distance from
    // the origin.
    box = {x0, x0, y0, y0};
    const int count = std::min<int>(polygon.count, PolygonRecord::MaxEntries);
    for (int k = 2; k <= count; ++k) {
        if (PolygonRecord::isLift(polygon.x[k])) continue;
        const float x = a * polygon.x[k] + b * polygon.y[k] + e;
        const float y = c * polygon.x[k] + d * polygon.y[k] + f;
        box.xmin = std::min(box.xmin, x);
        box.xmax = std::max(box.xmax, x);
        box.ymin = std::min(box.ymin, y);
        box.ymax = std::max(box.ymax, y);
    }
    return box;
}

namespace {
QString stepLetter(const IfsRecord& ifs, int i, int step) {
    const QString letter = ifs.move(i, step).trimmed();
    return letter.left(1);
}

// Starts inverted, so the first value between -100 and 100 sets both ends of its range.
struct Extents {
    float xmin = 100, xmax = -100, ymin = 100, ymax = -100;
    void widenX(float x) {
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
    }
    void widenY(float y) {
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
};

float round1(double v) {
    return static_cast<float>(roundHalfEven(v, 1));
}
} // namespace

void cgDesignExtents(const IfsRecord& ifs, int mapCount, const CGRefPointRecord& refPoint, float& xMax,
                     float& xMin, float& yMax, float& yMin) {
    if (!refPoint.IsSet) return;
    Extents ext;
    const int n = std::clamp(mapCount, 0, static_cast<int>(IfsRecord::MaxMaps));
    for (int i = 0; i < n; ++i) {
        const double px = ifs.FixedX[i], py = ifs.FixedY[i];
        double rx = refPoint.X, ry = refPoint.Y;
        for (int step = 1; step <= 4; ++step) {
            const QString letter = stepLetter(ifs, i, step);
            if (letter == QLatin1String("S")) {
                const double r = ifs.Ratio[i];
                // A ratio outside the open range 0 to 1 makes the S step do nothing: the point
                // stays and no extent is added.
                if (r > 0 && r < 1) {
                    rx = px + r * (rx - px);
                    ry = py + r * (ry - py);
                    ext.widenX(static_cast<float>(rx));
                    ext.widenY(static_cast<float>(ry));
                }
            } else if (letter == QLatin1String("R")) {
                if (ifs.Angle[i] != 0) {
                    const double t = ifs.Angle[i] * 0.017453292522222223;
                    // The range takes in the whole circle around the fixed point, whatever the
                    // angle. A point 0.5 away from (0.5, 0.5) widens both axes to 0 to 1.
                    const double dist = std::hypot(rx - px, ry - py);
                    ext.widenX(static_cast<float>(px - dist));
                    ext.widenX(static_cast<float>(px + dist));
                    ext.widenY(static_cast<float>(py - dist));
                    ext.widenY(static_cast<float>(py + dist));
                    // Both differences are taken before rx changes, since ry needs the old rx as
                    // well.
                    const double dx = rx - px, dy = ry - py;
                    rx = dx * std::cos(t) - dy * std::sin(t) + px;
                    ry = dx * std::sin(t) + dy * std::cos(t) + py;
                }
            } else if (letter == QLatin1String("H")) {
                rx = 2 * px - rx;
                ext.widenX(static_cast<float>(rx));
            } else if (letter == QLatin1String("V")) {
                ry = 2 * py - ry;
                ext.widenY(static_cast<float>(ry));
            }
        }
        // The fixed point counts even if the map has no moves.
        ext.widenX(static_cast<float>(px));
        ext.widenY(static_cast<float>(py));
    }
    // Adding or subtracting 0.05 before rounding to tenths moves each bound outward: 0.73 becomes
    // 0.8 as a maximum and 0.7 as a minimum.
    float xmax = round1(double(ext.xmax) + 0.05), xmin = round1(double(ext.xmin) - 0.05);
    float ymax = round1(double(ext.ymax) + 0.05), ymin = round1(double(ext.ymin) - 0.05);
    // Points that all lie at 0 round to 0 on both sides (0.5 goes to the even 0), so the range is
    // opened to -0.05 to 0.05 and keeps a size.
    if (ymax == ymin) {
        ymax = static_cast<float>(double(ymax) + 0.05);
        ymin = static_cast<float>(double(ymin) - 0.05);
    }
    if (xmax == xmin) {
        xmax = static_cast<float>(double(xmax) + 0.05);
        xmin = static_cast<float>(double(xmin) - 0.05);
    }
    xMax = xmax;
    xMin = xmin;
    yMax = ymax;
    yMin = ymin;
}

Rect fitDesign(const PolygonRecord& polygon, const IfsRecord& ifs, int mapCount,
               std::array<MapBoxRecord, 101>& boxes, bool chaosGame, const CGRefPointRecord& refPoint) {
    Extents ext;
    const int count = std::min<int>(polygon.count, PolygonRecord::MaxEntries);
    for (int k = 1; k <= count; ++k) {
        // An entry is skipped if either coordinate reaches the marker, so a lift can't stretch the
        // window.
        if (polygon.x[k] >= PolygonRecord::LiftMarker || polygon.y[k] >= PolygonRecord::LiftMarker) continue;
        ext.widenX(polygon.x[k]);
        ext.widenY(polygon.y[k]);
    }
    const int n = std::clamp(mapCount, 0, static_cast<int>(IfsRecord::MaxMaps));
    for (int i = 0; i < n; ++i) {
        boxes[i] = boundingBox(ifs, i, polygon);
        ext.widenX(boxes[i].xmin);
        ext.widenX(boxes[i].xmax);
        ext.widenY(boxes[i].ymin);
        ext.widenY(boxes[i].ymax);
    }
    // Float noise is removed first, as it would tip a tie: 1.0000001 plus 0.05 would round to 1.1,
    // but cut to 1.0 it gives 1.05, which rounds to 1.0.
    const auto r5 = [](float v) { return static_cast<float>(roundHalfEven(v, 5)); };
    float xmax = round1(double(r5(ext.xmax)) + 0.05), xmin = round1(double(r5(ext.xmin)) - 0.05);
    float ymax = round1(double(r5(ext.ymax)) + 0.05), ymin = round1(double(r5(ext.ymin)) - 0.05);
    if (xmax == xmin) {
        xmax = static_cast<float>(double(xmax) + 0.05);
        xmin = static_cast<float>(double(xmin) - 0.05);
    }
    if (ymax == ymin) {
        ymax = static_cast<float>(double(ymax) + 0.05);
        ymin = static_cast<float>(double(ymin) - 0.05);
    }
    if (chaosGame) {
        float cxMax = 0, cxMin = 0, cyMax = 0, cyMin = 0;
        cgDesignExtents(ifs, n, refPoint, cxMax, cxMin, cyMax, cyMin);
        xmax = std::max(xmax, cxMax);
        xmin = std::min(xmin, cxMin);
        ymax = std::max(ymax, cyMax);
        ymin = std::min(ymin, cyMin);
    }
    const double dx = double(xmax) - xmin, dy = double(ymax) - ymin;
    double left = xmin, right = xmax, bottom = ymin, top = ymax;
    // The shorter side grows equally at both ends until it matches the longer. With x 0 to 1 and y
    // 0 to 0.5, y becomes -0.25 to 0.75, and the margins then give -0.05 to 1.05 and -0.3 to 0.8.
    if (dx <= dy) {
        left -= (dy - dx) / 2;
        right += (dy - dx) / 2;
    } else {
        bottom -= (dx - dy) / 2;
        top += (dx - dy) / 2;
    }
    const double w = right - left, h = top - bottom;
    return Rect{static_cast<float>(left - 0.05 * w), static_cast<float>(right + 0.05 * w),
                static_cast<float>(bottom - 0.05 * h), static_cast<float>(top + 0.05 * h)};
}

Rect zoomRect(const Rect& r, int k) {
    Rect z = r;
    // Each bound is updated from the values as they stand at that moment.
    z.xmin = static_cast<float>(z.xmin - 0.05 * k * (double(z.xmax) - z.xmin));
    // The width already includes the new xmin. Zooming 0 to 1 out gives -0.05, then 1 + 0.05 *
    // 1.05 = 1.0525. For y the upper bound goes first, so there the lower one moves further. A
    // zoom in therefore doesn't exactly reverse a zoom out.
    z.xmax = static_cast<float>(z.xmax + 0.05 * k * (double(z.xmax) - z.xmin));
    z.ymax = static_cast<float>(z.ymax + 0.05 * k * (double(z.ymax) - z.ymin));
    z.ymin = static_cast<float>(z.ymin - 0.05 * k * (double(z.ymax) - z.ymin));
    return z;
}

// Solves the two linear equations by determinants. With a = d = 0.5, b = c = 0, e = 0.5 and f = 0,
// det is 0.25 and the point is (1, 0).
bool fixedPointOf(float a, float b, float c, float d, float e, float f, float& x, float& y) {
    const float det = 1 - d - a + d * a - c * b;
    // Only an exact zero is refused; x and y are written after this test, which is what keeps them
    // unchanged on failure.
    if (det == 0) return false;
    x = (e - e * d + f * b) / det;
    y = (e * c + f - f * a) / det;
    return true;
}

} // namespace design
