/*
 * Computes the geometry, maps, texts and drawings of a triangle split by one point on each side.
 * The maps are written in closed form from the vertex A and the three factors, and buildIfs packs
 * them with a name and comments into a record. The twisted drawing does not use those maps: it
 * divides the triangle recursively, passing the corners on in the order B, A, C, so its switch on
 * the method must agree with methodMaps and the rule texts. Apart from the random source and the
 * draw callback, the functions keep no state between calls.
 */
#include "designers/lattice/ModifiedSierpinski.h"

#include "platform/Keys.h"

#include <algorithm>
#include <cmath>

namespace modsier {

namespace {

constexpr double Pi = 3.141592654;

// f = 0 gives `from` and f = 1 gives `to`; the twisted drawing relies on this direction for its
// factors.
Point lerp(Point from, Point to, float f) {
    return {f * to.x + (1 - f) * from.x, f * to.y + (1 - f) * from.y};
}

float distance(Point p, Point q) {
    return std::hypot(p.x - q.x, p.y - q.y);
}

// The distance of s from the line through v and w, as |vs| times the sine of the angle at v, the
// sine taken from the law-of-cosines cosine. A cosine of 1 or more (a flat corner) counts as 0.9,
// rounding below -1 as -1; a side of length 0 gives no height.
float heightAt(Point s, Point v, Point w) {
    const double vs = distance(v, s), vw = distance(v, w), sw = distance(s, w);
    if (vs == 0 || vw == 0) return 0;
    double cosine = (vs * vs + vw * vw - sw * sw) / (2 * vs * vw);
    if (!std::isfinite(cosine)) return 0;
    // The sine is then sqrt(0.19), about 0.436, so a flat corner still yields a height of 0.436
    // |vs| and its side point can move.
    if (cosine >= 1) cosine = 0.9;
    cosine = std::max(cosine, -1.0);
    return static_cast<float>(vs * std::sqrt(1 - cosine * cosine));
}

} // namespace

// For A = (0.5, 0.866) and all factors 0.5 this gives the midpoints (0.5, 0), (0.75, 0.433) and
// (0.25, 0.433).
SidePoints sidePoints(float ax, float ay, float s, float t, float u) {
    return {{s, 0}, {1 - (1 - ax) * t, ay * t}, {(1 - u) * ax, (1 - u) * ay}};
}

// The coefficients follow from where the corners go: (e, f) is the image of B, (a + e, c + f) that
// of C, and b and d are solved from the image of A, hence the divisions by y. A y of 0 has no
// solution. Any method other than 1 or 2 is taken as 3.
std::array<Map, 3> methodMaps(int method, float x, float y, float s, float t, float u) {
    const double xx = double(x) * x;
    const auto single = [](double v) { return static_cast<float>(v); };
    std::array<Map, 3> m;
    switch (method) {
    case 1: {
        // B stays at (0, 0), C goes to (s, 0), and A goes to ((1 - u) x, (1 - u) y), which is side
        // point c: the rule cBa.
        m[0] = {s, (x / y) * (1 - u - s), 0, 1 - u, 0, 0};
        m[1] = {1 - s, ((1 - x) / y) * (1 - t - s), 0, t, s, 0};
        const float a3 = (1 - t) + (u + t - 1) * x;
        m[2] = {a3, (u - a3) * x / y, (u + t - 1) * y, u - (u + t - 1) * x, (1 - u) * x, (1 - u) * y};
        break;
    }
    case 2:
        // Here C goes to side point c and A to (s, 0), the reverse of method 1 at this corner: the
        // rule aBc.
        m[0] = {(1 - u) * x, single((s - (1 - u) * xx) / y), (1 - u) * y, (u - 1) * x, 0, 0};
        m[1] = {(1 - x) * t, single((t * x * (double(x) - 2) + s + t - 1) / y), -t * y, (x - 1) * t, 1 - (1 - x) * t,
                t * y};
        m[2] = {(1 - t - u) * x - 1 + t, single(((u + t - 1) * xx + (2 - 2 * t) * double(x) + t - 1) / y),
                (1 - t - u) * y, (u + t - 1) * x + 1 - t, 1 - (1 - x) * t, t * y};
        break;
    default:
        // B moves to (s, 0) and C to the origin, so this method turns the corner triangle: the
        // rule caB.
        m[0] = {-s, ((s + 1 - u) * x - s) / y, 0, 1 - u, s, 0};
        m[1] = {t * x + 1 - s - t, single(((t + s - 1) * double(x) - t * xx - s + 1) / y), t * y, -t * x, s, 0};
        m[2] = {(t - 1) * x + 1 - t, single(((t - u - 1) * double(x) + (1 - t) * xx) / y), (t - 1) * y,
                (1 - t) * x - u, x, y};
        break;
    }
    return m;
}

// The letters after the equals sign are the images of A, B and C in that order; capitals are
// vertices, small letters side points. These texts, methodCommentLine, methodMaps and the
// recursion in TwistPass state the same rules and have to change together.
std::array<QString, 3> methodRules(int method) {
    switch (method) {
    case 1: return {QStringLiteral("F1(ABC) = cBa"), QStringLiteral("F2(ABC) = baC"), QStringLiteral("F3(ABC) = Acb")};
    case 2: return {QStringLiteral("F1(ABC) = aBc"), QStringLiteral("F2(ABC) = abC"), QStringLiteral("F3(ABC) = Abc")};
    default:
        return {QStringLiteral("F1(ABC) = caB"), QStringLiteral("F2(ABC) = Cab"), QStringLiteral("F3(ABC) = cAb")};
    }
}

QString methodCommentLine(int method) {
    switch (method) {
    case 1: return QStringLiteral("; f1(ABC) = cBa, f2(ABC) = baC, f3(ABC) = Acb");
    case 2: return QStringLiteral("; f1(ABC) = aBc, f2(ABC) = abC, f3(ABC) = Abc");
    default: return QStringLiteral("; f1(ABC) = caB, f2(ABC) = Cab, f3(ABC) = cAb");
    }
}

// Methods 2 and 3 quote the factor texts as given, not the numeric factors, so the name keeps the
// user's notation.
QString ifsName(const Design& design) {
    if (design.method == 1) return QStringLiteral("IFS [Modified Sierpinski Triangle]");
    return QStringLiteral("IFS [Sierpinski Triangle (") + design.factorTexts[0] + QStringLiteral(", ") +
           design.factorTexts[1] + QStringLiteral(", ") + design.factorTexts[2] + QStringLiteral(")]");
}

// `base` is a copy, so the caller's record stays as it was until the result is assigned; fields
// not set here carry over from it.
IfsRecord buildIfs(const Design& design, IfsRecord base) {
    const std::array<Map, 3> maps = methodMaps(design.method, design.ax, design.ay, design.s, design.t, design.u);
    for (int i = 0; i < 3; ++i) {
        base.A[i] = maps[i].a;
        base.B[i] = maps[i].b;
        base.C[i] = maps[i].c;
        base.D[i] = maps[i].d;
        base.E[i] = maps[i].e;
        base.F[i] = maps[i].f;
    }
    base.Name = ifsName(design);
    base.MapCount = 3;
    // Coordinates are trimmed because basicStr puts a blank before non-negative numbers; the
    // factors keep it, so 0.5 appears after two blanks.
    const QString lines[11] = {
        QStringLiteral("; Modified Sierpinski Triangle"),
        QStringLiteral("; point A = (") + basicStr(design.ax).trimmed() + QStringLiteral(",") +
            basicStr(design.ay).trimmed() + QStringLiteral(")"),
        QStringLiteral("; point B = (0,0)"),
        QStringLiteral("; point C = (1,0)"),
        QStringLiteral("; angle A = ") + design.angleTexts[0] + QStringLiteral(" degrees"),
        QStringLiteral("; angle B = ") + design.angleTexts[1] + QStringLiteral(" degrees"),
        QStringLiteral("; angle C = ") + design.angleTexts[2] + QStringLiteral(" degrees"),
        QStringLiteral("; factor a = ") + basicStr(design.s),
        QStringLiteral("; factor b = ") + basicStr(design.t),
        QStringLiteral("; factor c = ") + basicStr(design.u),
        methodCommentLine(design.method),
    };
    // Comment lines are numbered from 1, the array from 0.
    for (int line = 1; line <= 11; ++line)
        base.setComment(line, lines[line - 1]);
    base.CommentCount = 11;
    return base;
}

// Entries are used from index 1. The pen lift is always stored in entry 5, but count covers it
// only when the mark follows. y must not be 0 for the oriented form.
PolygonRecord trianglePolygon(float x, float y, bool oriented) {
    PolygonRecord p;
    const Point vertices[5] = {{x, y}, {0, 0}, {1, 0}, {x, y}, {PolygonRecord::LiftMarker, PolygonRecord::LiftMarker}};
    for (int i = 1; i <= 5; ++i) {
        p.x[i] = vertices[i - 1].x;
        p.y[i] = vertices[i - 1].y;
    }
    p.kind = TrianglePolygonKind;
    p.count = 4;
    if (!oriented) return p;
    // An L inside the triangle, standing at the centroid, shows which way the maps turn it.
    const float gx = (x + 0 + 1) / 3, gy = (y + 0 + 0) / 3;
    // h is the x of side CA at half the centroid's height, the limit for the foot of the L.
    const float h = 1 + (gy / 2) * (x - 1) / y;
    float k = 0, x6 = 0;
    // k is the height of the triangle's edge above the centroid: side CA when A lies to its left,
    // else side AB. x < gx means x < 0.5, so neither division meets a zero. For A = (0.5, 0.9), k
    // = 0.9 and h is about 0.917, which puts the mark at (0.5, 0.6), (0.5, 0.15) and about (0.708,
    // 0.15).
    if (x < gx) {
        k = (gx - 1) * y / (x - 1);
        x6 = gx - (gx - x) / 2;
    } else {
        k = gx * y / x;
        x6 = gx;
    }
    p.x[6] = x6;
    p.y[6] = gy + (k - gy) / 2;
    p.x[7] = x6;
    p.y[7] = gy / 2;
    p.x[8] = x6 + (h - gx) / 2;
    p.y[8] = gy / 2;
    p.count = 8;
    return p;
}

// Examples: 0.5 becomes " .5", -0.25 becomes "-.25" and 0.00001 becomes " 1E-05".
QString basicStr(float value) {
    if (value == 0) return QStringLiteral(" 0");
    QString text = QString::number(double(value), 'g', 7);
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

QString decimalsText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding happens before formatting, so 0.125 with two decimals gives 0.12. The zero test on
    // the next line also catches -0.0, which would print a minus sign.
    const double rounded = std::nearbyint(value * scale) / scale;
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

float ATan2(float y, float x) {
    const float pi = static_cast<float>(Pi);
    // Near-vertical vectors skip the division; this also covers x = 0, where even the zero vector
    // gives pi/2.
    if (std::fabs(x) < 0.01f) return y >= 0 ? pi / 2 : -pi / 2;
    const float angle = std::atan(y / x);
    // atan sees only the quotient, so the left half plane is shifted by pi: y = 1, x = -1 gives
    // -0.785 + 3.142 = 2.356.
    if (x < 0) return y >= 0 ? angle + pi : -(pi - angle);
    return angle;
}

Angles anglesOf(float ax, float ay) {
    Angles a;
    a.b = static_cast<float>(ATan2(ay, ax) * 180 / Pi);
    // At C the triangle is mirrored, so 1 - ax is the horizontal leg. The angle at A is the
    // remainder to 180 and takes up any error of the other two.
    a.c = static_cast<float>(ATan2(ay, 1 - ax) * 180 / Pi);
    a.a = 180 - a.b - a.c;
    return a;
}

AngleFault checkAngles(float a, float b, float c) {
    if (a <= 0 || b <= 0 || c <= 0) return AngleFault::NotPositive;
    if (a > 90 || b > 90 || c > 90) return AngleFault::AboveRight;
    const float sum = a + b + c;
    // Two decimals, a half to the even neighbour.
    if (std::nearbyint(double(sum) * 100) / 100 != 180) return AngleFault::BadSum;
    return AngleFault::None;
}

QString angleFaultText(AngleFault fault) {
    switch (fault) {
    case AngleFault::NotPositive: return QStringLiteral("Angles must be positive");
    case AngleFault::AboveRight: return QStringLiteral("Angles must be less than 90 degrees");
    case AngleFault::BadSum: return QStringLiteral("Angles must add to 180");
    case AngleFault::None: break;
    }
    return {};
}

// With BC = 1 the law of sines gives AB = sin(gamma) / sin(alpha), which is then laid off from B
// at the angle beta. Three angles of 60 give (0.5, 0.866). alpha must not be 0.
Point vertexOf(float a, float b, float c) {
    const double alpha = a * Pi / 180, beta = b * Pi / 180, gamma = c * Pi / 180;
    return {static_cast<float>(std::sin(gamma) * std::cos(beta) / std::sin(alpha)),
            static_cast<float>(std::sin(gamma) * std::sin(beta) / std::sin(alpha))};
}

// Each numerator is a side projected onto its neighbour, divided by the length of the side the
// foot lies on; for an equilateral triangle all three are 0.5. A must not coincide with B or C. At
// an obtuse corner the cosine is negative, so a foot can fall outside its side.
Factors pedalFactors(float ax, float ay) {
    const float ab = std::hypot(ax, ay), bc = 1, ca = std::hypot(1 - ax, ay);
    const float cosB = (ab * ab + bc * bc - ca * ca) / (2 * ab * bc);
    const float cosC = (bc * bc + ca * ca - ab * ab) / (2 * bc * ca);
    const float cosA = (ab * ab + ca * ca - bc * bc) / (2 * ab * ca);
    return {ab * cosB / bc, bc * cosC / ca, ca * cosA / ab};
}

// 1.05 is the top of the default view, so a higher A would lie outside it.
bool isTall(float ay) {
    return ay > 1.05f;
}

View defaultView() {
    return {-0.05, 1.05, 1.05, -0.05};
}

View viewFor(float ay) {
    if (!isTall(ay)) return defaultView();
    // The extra width m goes equally to both sides, keeping x = 0.5 central: ay = 1.3 gives m =
    // 0.5, x from -0.5 to 1.5 and a top of 1.5.
    const float m = (ay + 0.7f - 1) / 2;
    return {-m, double(ay + 0.2f), double(1 + m), -0.1};
}

QString pointAFault(float x, float y) {
    // y = 0 is refused because methodMaps and the polygon mark divide by y; x may be exactly 0 or
    // 1.
    if (y <= 0) return QStringLiteral("y-coordinate for A\r\nmust be positive");
    if (x < 0) return QStringLiteral("x-coordinate for A\r\nmust be positive");
    if (x > 1) return QStringLiteral("x-coordinate for A\r\nmust be less than 1");
    return {};
}

// ---- the twisted drawing ----

namespace {

// Holds references only, so it must not outlive the call that supplied them.
struct TwistPass {
    const TwistSettings& settings;
    const std::function<float()>& random;
    const std::function<void(const TwistTriangle&)>& draw;

    void divide(int level, Point p1, Point p2, Point p3) const {
        const float t = settings.twist;
        // p1, p2, p3 stand for B, A, C, which makes q1, q2, q3 the side points a, b, c.
        Point q1 = lerp(p1, p3, settings.fa);
        Point q2 = lerp(p3, p2, settings.fb);
        Point q3 = lerp(p2, p1, settings.fc);
        // Each side point may move by half its distance to the far side of a corner triangle it
        // belongs to, so that the corner triangles do not fold over.
        const float r1 = std::max(heightAt(q1, q2, p3), heightAt(q1, p1, q3)) / 2;
        const float r2 = std::max(heightAt(q2, q3, p2), heightAt(q2, p3, q1)) / 2;
        const float r3 = std::max(heightAt(q3, p2, q2), heightAt(q3, q1, p1)) / 2;
        // All three radii are taken from the unmoved points before any point shifts, so the result
        // does not depend on the order of the moves. Six random numbers are used per division, x
        // before y, even when the twist is 0.
        const std::pair<Point*, float> moves[3] = {{&q1, r1}, {&q2, r2}, {&q3, r3}};
        for (const auto& [q, r] : moves) {
            q->x += (random() - 0.5f) * r * t;
            q->y += (random() - 0.5f) * r * t;
        }
        // The last division draws its three corner triangles, numbered by corner (B, C, A)
        // whatever the method. Levels below 1 draw the same as level 1.
        if (level <= 1) {
            draw({{p1, q3, q1}, 0});
            draw({{q1, q2, p3}, 1});
            draw({{q3, p2, q2}, 2});
            return;
        }
        // The images of B, A, C under the method's maps 1, 2 and 3.
        switch (settings.method) {
        case 1:
            divide(level - 1, p1, q3, q1);
            divide(level - 1, q1, q2, p3);
            divide(level - 1, q3, p2, q2);
            break;
        case 2:
            divide(level - 1, p1, q1, q3);
            divide(level - 1, q2, q1, p3);
            divide(level - 1, q2, p2, q3);
            break;
        default:
            divide(level - 1, q1, q3, p1);
            divide(level - 1, q1, p3, q2);
            divide(level - 1, p2, q3, q2);
            break;
        }
    }
};

} // namespace

void twistedTriangles(int level, Point p1, Point p2, Point p3, const TwistSettings& settings,
                      const std::function<float()>& random, const std::function<void(const TwistTriangle&)>& draw) {
    TwistPass{settings, random, draw}.divide(level, p1, p2, p3);
}

// A step is taken only when it fits entirely, which keeps the slider in 0 .. 9 and the index in 0
// .. 7: Page Down takes 3 to 0 but leaves 2 alone and returns false.
bool twistKey(int keyCode, int shift, bool withDigits, TwistKeys& keys) {
    using namespace platform;
    int& v = keys.slider;
    int& k = keys.iterations;
    switch (keyCode) {
    case vbKeyPageDown:
        if (v > 2) return v -= 3, true;
        return false;
    case vbKeyPageUp:
        if (v < 7) return v += 3, true;
        return false;
    case vbKeyLeft:
        if (v > 0) return --v, true;
        return false;
    case vbKeyRight:
        if (v <= 8) return ++v, true;
        return false;
    case vbKeyUp:
        if (k < 7) return ++k, true;
        return false;
    case vbKeyDown:
        if (k >= 1) return --k, true;
        return false;
    default:
        break;
    }
    // The shift state must be Ctrl alone. Key '1' gives index 0 and '8' gives index 7, and the key
    // counts as handled even if the index was already there.
    if (withDigits && shift == vbCtrlMask && keyCode >= '1' && keyCode <= '8') {
        k = keyCode - '1';
        return true;
    }
    return false;
}

} // namespace modsier
