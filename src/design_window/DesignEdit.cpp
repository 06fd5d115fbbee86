/*
 * Turns pointer positions and key presses on one map's image into new coefficients for that map. A
 * hit test comes first: the square number it gives selects a resize or a shear, while a rotation
 * gets its angle from two directions seen from the centre. Angles are worked out separately and
 * then handed to the rotate and shear functions. The functions share no state, so the caller keeps
 * the coefficients and the box between calls. Changes to a map are calculated in double and
 * narrowed to float only when stored.
 */
#include "design_window/DesignEdit.h"

#include "common/Module1.h"
#include <algorithm>
#include <cmath>

namespace design {

// Points are numbered from 1 and segment k joins points k and k + 1, so the loop stops before the
// last point. The last point is not joined to the first; a closed outline must repeat its first
// point at the end.
bool onOutline(const PolygonRecord& image, double x, double y, double tolX, double tolY) {
    const int n = std::min<int>(image.count, PolygonRecord::MaxEntries);
    for (int k = 1; k < n; ++k) {
        const double px = image.x[k], py = image.y[k];
        const double qx = image.x[k + 1], qy = image.y[k + 1];
        // These two range tests limit the hit to the segment itself. The cross product alone would
        // accept points anywhere on the endless line through it.
        if (x < std::min(px, qx) - tolX || x > std::max(px, qx) + tolX) continue;
        if (y < std::min(py, qy) - tolY || y > std::max(py, qy) + tolY) continue;
        // For the segment (0,0) to (2,0) and the point (1,0.01) the product is 0.02, so the point
        // counts when tolX is above 0.02.
        if (std::abs((y - py) * (qx - px) - (x - px) * (qy - py)) < tolX) return true;
    }
    return false;
}

int hitGrabHandle(const MapBoxRecord& box, double x, double y, double t) {
    const double xmid = (double(box.xmin) + box.xmax) / 2, ymid = (double(box.ymin) + box.ymax) / 2;
    const struct {
        int handle;
        double cx, cy;
    } centres[8] = {{1, box.xmin, box.ymin}, {3, box.xmax, box.ymin}, {2, box.xmin, box.ymax},
                    {4, box.xmax, box.ymax}, {5, xmid, box.ymin},     {6, xmid, box.ymax},
                    {7, box.xmin, ymid},     {8, box.xmax, ymid}};
    // On a small box the squares overlap and the first match wins, so the corners are listed ahead
    // of the middles.
    for (const auto& c : centres)
        if (std::abs(x - c.cx) < t && std::abs(y - c.cy) < t) return c.handle;
    return 0;
}

// Scales about the opposite edge. With a box from 1 to 3 and the left edge dragged to 2, s = (3 -
// 2) / 2 = 0.5, and x = 1 lands on 0.5 * 3 + 0.5 * 1 = 2 while x = 3 stays. Dragging past the
// fixed edge makes s negative and mirrors the image.
bool resizeEdge(Edge edge, const MapBoxRecord& box, double x, double y, const Coeffs& o, Coeffs& m,
                double& s) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    // Refused before the division by the width or height below.
    if (horizontal ? box.xmax == box.xmin : box.ymax == box.ymin) return false;
    const double w = double(box.xmax) - box.xmin, h = double(box.ymax) - box.ymin;
    switch (edge) {
    case Edge::Left:
        s = (box.xmax - x) / w;
        m.e = static_cast<float>((1 - s) * box.xmax + s * o.e);
        break;
    case Edge::Right:
        s = (x - box.xmin) / w;
        m.e = static_cast<float>((1 - s) * box.xmin + s * o.e);
        break;
    case Edge::Bottom:
        s = (box.ymax - y) / h;
        m.f = static_cast<float>((1 - s) * box.ymax + s * o.f);
        break;
    case Edge::Top:
        s = (y - box.ymin) / h;
        m.f = static_cast<float>((1 - s) * box.ymin + s * o.f);
        break;
    }
    if (horizontal) {
        m.a = static_cast<float>(s * o.a);
        m.b = static_cast<float>(s * o.b);
    } else {
        m.c = static_cast<float>(s * o.c);
        m.d = static_cast<float>(s * o.d);
    }
    return true;
}

bool resizeCorner(int corner, const MapBoxRecord& box, double x, double y, const Coeffs& o, Coeffs& m,
                  double& s) {
    const bool hasWidth = box.xmax != box.xmin, hasHeight = box.ymax != box.ymin;
    if ((!hasWidth && !hasHeight) || corner < 1 || corner > 4) return false;
    const double w = double(box.xmax) - box.xmin, h = double(box.ymax) - box.ymin;
    const bool left = corner == 1 || corner == 2;
    const bool bottom = corner == 1 || corner == 3;
    const double fx = left ? box.xmax : box.xmin;
    const double fy = bottom ? box.ymax : box.ymin;
    // An axis without extent gets factor 0, so the other axis decides.
    const double sx = !hasWidth ? 0 : left ? (box.xmax - x) / w : (x - box.xmin) / w;
    const double sy = !hasHeight ? 0 : bottom ? (box.ymax - y) / h : (y - box.ymin) / h;
    // The factor of larger size wins and keeps its sign: 0.5 and -0.8 give -0.8.
    s = std::abs(sx) >= std::abs(sy) ? sx : sy;
    m.a = static_cast<float>(s * o.a);
    m.b = static_cast<float>(s * o.b);
    m.c = static_cast<float>(s * o.c);
    m.d = static_cast<float>(s * o.d);
    m.e = static_cast<float>((1 - s) * fx + s * o.e);
    m.f = static_cast<float>((1 - s) * fy + s * o.f);
    return true;
}

// k must be 1 or -1, since any other value would also scale. With k = -1 the x row is negated and
// e is mirrored at the centre: for xc = 2, e = 0.5 becomes 3.5.
Coeffs flip(const Coeffs& m, const MapBoxRecord& box, int k) {
    const double xc = (double(box.xmin) + box.xmax) / 2, yc = (double(box.ymin) + box.ymax) / 2;
    const double h = k, v = -k;
    return {static_cast<float>(h * m.a),
            static_cast<float>(h * m.b),
            static_cast<float>(v * m.c),
            static_cast<float>(v * m.d),
            static_cast<float>((m.e - xc) * h + xc),
            static_cast<float>((m.f - yc) * v + yc)};
}

// Combines the two rows, because the turn acts on the map's result. The identity turned by a
// quarter about the origin becomes a = 0, b = -1, c = 1, d = 0.
Coeffs rotateAboutRadians(const Coeffs& m, double t, double cx, double cy) {
    const double C = std::cos(t), S = std::sin(t);
    return {static_cast<float>(m.a * C - m.c * S),
            static_cast<float>(m.b * C - m.d * S),
            static_cast<float>(m.a * S + m.c * C),
            static_cast<float>(m.b * S + m.d * C),
            static_cast<float>((m.e - cx) * C - (m.f - cy) * S + cx),
            static_cast<float>((m.f - cy) * C + (m.e - cx) * S + cy)};
}

Coeffs rotateAbout(const Coeffs& m, double thetaDegrees, double cx, double cy) {
    return rotateAboutRadians(m, thetaDegrees * DegToRad, cx, cy);
}

double ArcCos(double& x) {
    // Rounding can push a cosine slightly past 1, which would make the square root below that of a
    // negative number.
    if (x > 1)
        x = 1;
    else if (x < -1)
        x = -1;
    // The ends are answered directly because the root is 0 there and would be a divisor. In
    // between, x = 0.5 gives atan(-0.577) + Pi / 2, about 1.047 or 60 degrees.
    if (x == 1) return 0;
    const double root = std::sqrt(1 - x * x);
    if (root == 0) return Pi;
    return std::atan(-x / root) + Pi / 2;
}

double mouseRotationAngle(double dx, double dy, double refDX, double refDY, double refLength) {
    const double length = std::sqrt(dx * dx + dy * dy) * refLength;
    // On the centre itself there is no direction: read it as the press direction.
    double cosine = length > 0 ? (dx * refDX + dy * refDY) / length : 1;
    const float degrees = static_cast<float>(ArcCos(cosine) * RadToDeg);
    double theta = std::floor((degrees - 0.05) / 0.1) * 0.1;
    // The cosine cannot tell the two directions of turning apart; the sign of the cross product
    // does. Reference (1,0) and pointer (0,-1) give -1, so the angle is negative.
    if (dy * refDX - dx * refDY < 0) theta = -theta;
    return theta;
}

// Adds T times the x row to the y row. The shift of f keeps the points with x = cx in place.
Coeffs shearVertical(const Coeffs& o, double angleDegrees, double cx) {
    const double T = std::tan(angleDegrees * DegToRad);
    return {o.a,
            o.b,
            static_cast<float>(o.a * T + o.c),
            static_cast<float>(o.b * T + o.d),
            o.e,
            static_cast<float>((o.e - cx) * T + o.f)};
}

// The counterpart with the rows exchanged: points with y = cy stay in place.
Coeffs shearHorizontal(const Coeffs& o, double angleDegrees, double cy) {
    const double T = std::tan(angleDegrees * DegToRad);
    return {static_cast<float>(o.c * T + o.a),
            static_cast<float>(o.d * T + o.b),
            o.c,
            o.d,
            static_cast<float>((o.f - cy) * T + o.e),
            o.f};
}

bool mouseShearAngle(int handle, const MapBoxRecord& box, double x, double y, double& angle) {
    const double cx = (double(box.xmin) + box.xmax) / 2, cy = (double(box.ymin) + box.ymax) / 2;
    double raw;
    if (handle == 7 || handle == 8) {
        const double half = box.xmax - cx;
        if (half == 0) return false;
        // The factor is -1 for square 7 and 1 for square 8, so opposite sides moved opposite ways
        // give the same shear. Square 8 pulled up by 2 with a half width of 2 gives 45 degrees.
        raw = std::atan(((y - cy) * (2 * handle - 15)) / half) * RadToDeg;
    } else if (handle == 5 || handle == 6) {
        const double half = box.ymax - cy;
        if (half == 0) return false;
        // Here the factor is -1 for square 5 and 1 for square 6.
        raw = std::atan(((x - cx) * (2 * handle - 11)) / half) * RadToDeg;
    } else {
        return false;
    }
    // Snapping may round up to a right angle, whose tangent has no value.
    angle = std::clamp(std::nearbyint(raw / 0.5) * 0.5, -89.5, 89.5);
    return true;
}

// A step of 0 leaves the value as it is. With step 0.25, 0.3 becomes 0.25 and 0.375, halfway,
// becomes 0.5.
double snap(double v, double step) {
    return step == 0 ? v : std::nearbyint(v / step) * step;
}

// Unequal steps give the larger one for plus and the smaller for minus. Equal steps move through
// the presets in a ring, where adding 3 modulo 4 is one back: plus at 0.25 gives 0.05, and minus
// at 0.05 gives 0.25. A step that is no preset leads to 0.1.
float gridStepAfterKey(bool plus, float stepX, float stepY) {
    if (stepX != stepY) return plus ? std::max(stepX, stepY) : std::min(stepX, stepY);
    const float presets[4] = {0.05f, 0.1f, 0.125f, 0.25f};
    for (int k = 0; k < 4; ++k)
        if (stepX == presets[k]) return presets[(k + (plus ? 1 : 3)) % 4];
    return 0.1f;
}

QString angleText(double angle) {
    const QString digits = QString::number(angle, 'f', 1) + QChar(186);
    return angle >= 0 ? QStringLiteral("  ") + digits : QStringLiteral(" ") + digits;
}

QString printForm(double v) {
    return Module1::numberText(v);
}

} // namespace design
