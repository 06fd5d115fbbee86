#pragma once

#include "design_ops/PolygonRecord.h"
#include "design_window/DesignEdit.h"

#include <QString>

#include <array>

// The Design menu's changes of one map, as plain computation: placing a new map, rotating,
// scaling, stretching and shearing, the centroid of the triangle's image, and the step letters of
// a chaos-game move.
namespace design {

// Where a new map is put along one axis of the window: between 10 % and 50 % of the way from
// lo to hi, for a uniform u in [0, 1).
float placement(float lo, float hi, double u);

// The map followed by a turn of `degrees` counter-clockwise about (cx, cy); the angle becomes
// radians as a Single first.
Coeffs rotateMap(const Coeffs& m, float degrees, double cx, double cy);

// The linear part multiplied by k: the image is scaled about the image of the origin, (e, f).
Coeffs scaleMap(const Coeffs& m, float k);

// A shear angle the Stretch and Shear dialog takes: strictly between -90 and 90 degrees.
bool shearAllowed(float degrees);

// A vertical shear about x = cx, then a horizontal shear about y = cy, then the first column
// multiplied by stretchX / 100 and the second by stretchY / 100. Shears in degrees: a positive
// horizontal shear moves what lies above cy to the left, a positive vertical one moves what lies
// right of cx up.
Coeffs stretchShear(const Coeffs& m, float stretchX, float stretchY, float shearX, float shearY, double cx,
                    double cy);

// The mean of the images under m of the polygon's first three vertices.
void centroidOf(const Coeffs& m, const PolygonRecord& triangle, float& x, float& y);

// The four steps of a chaos-game move, one letter each ("S", "R", "H", "V") or empty.
using Steps = std::array<QString, 4>;

// The index (0 to 3) of the first step that is `letter` or empty, -1 when all four hold other
// letters. Steps are compared trimmed and in upper case.
int firstStepOf(const Steps& steps, QChar letter);

// The steps with step k (0 to 3) taken out: the later ones move up and the last becomes empty.
Steps withoutStep(const Steps& steps, int k);

// A rotation step's angle after turning by `degrees` more: beyond 360 (or -360) it comes back by
// one turn, and 360 and -360 themselves stay.
float addedAngle(float angle, float degrees);

} // namespace design
