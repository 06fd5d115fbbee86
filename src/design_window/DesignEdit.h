#pragma once

#include "design_ops/DesignOpsState.h"
#include "design_ops/PolygonRecord.h"
#include "document/IfsRecord.h"

#include <QString>

// The geometry of editing one map in the design window: hit tests, resizing by the map's box,
// reflections, rotations and shears, grid snapping. Plain computation, no windows.
namespace design {

constexpr double DegToRad = 0.017453292522222223;
constexpr double RadToDeg = 57.29577950560105;
constexpr double Pi = 3.141592654;

// The six coefficients of one map, x' = a x + b y + e, y' = c x + d y + f.
struct Coeffs {
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    bool operator==(const Coeffs&) const = default;
};
inline Coeffs coeffsOf(const OriginalMapRecord& m) {
    return {m.a, m.b, m.c, m.d, m.e, m.f};
}
inline Coeffs coeffsOf(const EditedMapRecord& m) {
    return {m.a, m.b, m.c, m.d, m.e, m.f};
}
inline EditedMapRecord editedOf(const Coeffs& m) {
    return {m.a, m.b, m.c, m.d, m.e, m.f};
}
// Map i of an IFS, and the same row written back.
inline Coeffs rowCoeffs(const IfsRecord& ifs, int i) {
    return {ifs.A[i], ifs.B[i], ifs.C[i], ifs.D[i], ifs.E[i], ifs.F[i]};
}
inline void storeRowCoeffs(IfsRecord& ifs, int i, const Coeffs& m) {
    ifs.A[i] = m.a;
    ifs.B[i] = m.b;
    ifs.C[i] = m.c;
    ifs.D[i] = m.d;
    ifs.E[i] = m.e;
    ifs.F[i] = m.f;
}

// The point is on the outline of a map image: near one of its segments, where "near" compares the
// cross product (distance times segment length) with tolX, as the view always did.
bool onOutline(const PolygonRecord& image, double x, double y, double tolX, double tolY);

// The grab square (1 to 8) of a box under the point, 0 for none; t is the half-width in world
// units. Squares are tried in the order 1, 3, 2, 4, 5, 6, 7, 8.
int hitGrabHandle(const MapBoxRecord& box, double x, double y, double t);

// Resizing by an edge square: the opposite edge stays. Returns false (nothing changed) when the
// box has no extent along the axis; otherwise writes the changed coefficients into m and the
// factor into s. Left/right change a, b, e; bottom/top change c, d, f.
enum class Edge { Left, Right, Bottom, Top };
bool resizeEdge(Edge edge, const MapBoxRecord& box, double x, double y, const Coeffs& original, Coeffs& m,
                double& s);

// Resizing by corner square 1 to 4 with Shift: one factor for both axes, the opposite corner stays.
bool resizeCorner(int corner, const MapBoxRecord& box, double x, double y, const Coeffs& original, Coeffs& m,
                  double& s);

// Reflection about the centre of the box: k = -1 left-right, 1 top-bottom.
Coeffs flip(const Coeffs& m, const MapBoxRecord& box, int k);

// The image turned by theta degrees about (cx, cy) after the map.
Coeffs rotateAbout(const Coeffs& m, double thetaDegrees, double cx, double cy);
// The same with the angle already in radians (the key rotation's own factor).
Coeffs rotateAboutRadians(const Coeffs& m, double t, double cx, double cy);

// The clamped arc cosine: x is clamped to -1..1 (written back) and the angle returned in radians.
double ArcCos(double& x);

// The mouse rotation's angle: 0.1-degree steps of the angle between the reference vector and
// (dx, dy), positive counter-clockwise.
double mouseRotationAngle(double dx, double dy, double refDX, double refDY, double refLength);

// Shear after the map about the box centre: vertical (y' = y + T (x - cx)) or horizontal
// (x' = x + T (y - cy)), starting from the original.
Coeffs shearVertical(const Coeffs& m0, double angleDegrees, double cx);
Coeffs shearHorizontal(const Coeffs& m0, double angleDegrees, double cy);

// The mouse shear's angle for a middle square (5 to 8), snapped to 0.5 degree; false when the
// square is no middle one or the box has no extent across it.
bool mouseShearAngle(int handle, const MapBoxRecord& box, double x, double y, double& angle);

// Nearest multiple of the step, a half going to the even multiple.
double snap(double v, double step);

// The grid step after a plus (true) or minus key.
float gridStepAfterKey(bool plus, float stepX, float stepY);

// " 5.0º" style read-out of an angle: one blank, a second one for a value that is not negative.
QString angleText(double angle);

// The general print form of a number: a blank for the plus sign, no zero before the point.
QString printForm(double v);

} // namespace design
