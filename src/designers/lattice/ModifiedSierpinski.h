#pragma once

#include "design_ops/PolygonRecord.h"
#include "document/IfsRecord.h"

#include <QString>

#include <array>
#include <functional>

// Modified Sierpinski triangles: a triangle ABC with B = (0, 0) and C = (1, 0), one point on each
// side placed by a factor (a on BC, b on CA, c on AB), and three maps that send ABC onto the
// corner triangles at B, C and A. The three methods differ in which vertex goes where.
namespace modsier {

struct Point {
    float x = 0, y = 0;
};

// The side points of the triangle with vertex A = (ax, ay) for the factors s, t, u:
// a = B + s (C - B), b = C + t (A - C), c = A + u (B - A).
struct SidePoints {
    Point a, b, c;
};
SidePoints sidePoints(float ax, float ay, float s, float t, float u);

// The affine map (x, y) -> (a x + b y + e, c x + d y + f).
struct Map {
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};
inline Point apply(const Map& m, Point p) {
    return {m.a * p.x + m.b * p.y + m.e, m.c * p.x + m.d * p.y + m.f};
}

inline constexpr int MethodCount = 3;

// The three maps of a method (1 to 3) for A = (x, y), y > 0, and the factors s, t, u. Map 1 sends
// ABC onto the corner triangle at B, map 2 onto the one at C, map 3 onto the one at A.
std::array<Map, 3> methodMaps(int method, float x, float y, float s, float t, float u);

// The rules as the window shows them ("F1(ABC) = cBa" ...), and as the comment line quotes them.
std::array<QString, 3> methodRules(int method);
QString methodCommentLine(int method);

// What the builder takes from the window: the triangle, the factors, the method and the texts of
// the angle and factor boxes as they stand (the name and comments quote them).
struct Design {
    float ax = 0.5f, ay = 0.8660254f;
    float s = 0.5f, t = 0.5f, u = 0.5f;
    int method = 1;
    std::array<QString, 3> angleTexts;  // angles A, B, C
    std::array<QString, 3> factorTexts; // factors a, b, c
};

// `base` with maps 0 to 2 replaced by the maps of the design, the map count 3, its name and the
// eleven comment lines. Probabilities are left as they were (they follow from the determinants).
IfsRecord buildIfs(const Design& design, IfsRecord base);
QString ifsName(const Design& design);

// The design's initial polygon: the outline A, B, C, A, the pen lift, and with `oriented` an
// L-shaped mark inside the triangle.
inline constexpr std::int16_t TrianglePolygonKind = 11;
PolygonRecord trianglePolygon(float x, float y, bool oriented);

// A number as the classic default conversion writes it: a leading blank unless negative, no zero
// before the point, up to seven significant digits, an exponent for very small or large values.
QString basicStr(float value);

// A number with a fixed count of decimals ("0.000", "0.00000"), a half to the even neighbour; a
// value that rounds to zero has no minus sign.
QString decimalsText(double value, int decimals);

// The angle of the vector (x, y) in radians, with pi as 3.141592654; exactly +-pi/2 when |x| is
// below 0.01.
float ATan2(float y, float x);

// The angles of the triangle at A, B and C in degrees, from the position of A.
struct Angles {
    float a = 0, b = 0, c = 0;
};
Angles anglesOf(float ax, float ay);

// Why angles typed for the triangle are refused, in the order they are checked.
enum class AngleFault { None, NotPositive, AboveRight, BadSum };
AngleFault checkAngles(float a, float b, float c);
QString angleFaultText(AngleFault fault);
// The vertex A of a triangle with these angles on the base BC (law of sines).
Point vertexOf(float a, float b, float c);

// Factors that put the side points on the feet of the altitudes.
struct Factors {
    float s = 0, t = 0, u = 0;
};
Factors pedalFactors(float ax, float ay);

// The user scale of the triangle picture: the default view, or a taller one when A is high.
struct View {
    double left = 0, top = 0, right = 0, bottom = 0;
};
bool isTall(float ay);
View defaultView();
View viewFor(float ay);

// Coordinates of A typed as numbers: what is wrong with them ("" when nothing).
QString pointAFault(float x, float y);

// ---- the twisted drawing ----

// A triangle of the twisted drawing and the map (0 to 2) whose corner it is.
struct TwistTriangle {
    std::array<Point, 3> p;
    int map = 0;
};

struct TwistSettings {
    float fa = 0.5f, fb = 0.5f, fc = 0.5f;
    int method = 1;
    float twist = 0; // the slider value / 6
};

// The triangle P1 P2 P3 divided `level` times as the method's maps divide B, A, C, each side
// point moved at random at each division by up to half of its distance to the opposite side of
// a corner triangle, times the twist. `random` gives uniform numbers in [0, 1). The smallest
// triangles go to `draw` in drawing order: 3^level of them.
void twistedTriangles(int level, Point p1, Point p2, Point p3, const TwistSettings& settings,
                      const std::function<float()>& random, const std::function<void(const TwistTriangle&)>& draw);

// The keys of the twist slider (0 .. 9) and of the iteration list (index 0 .. 7).
struct TwistKeys {
    int slider = 0;
    int iterations = 0;
};
// Applies a key by the rules of the twist frame; false when no rule acted. `withDigits` adds the
// Ctrl+1 .. Ctrl+8 row.
bool twistKey(int keyCode, int shift, bool withDigits, TwistKeys& keys);

} // namespace modsier
