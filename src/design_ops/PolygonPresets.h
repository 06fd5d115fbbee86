#pragma once

#include "design_ops/PolygonRecord.h"

#include <initializer_list>
#include <utility>

// The built-in initial polygons. A point with x = 1000 lifts the pen.
namespace polygons {

PolygonRecord make(std::int16_t kind, std::initializer_list<std::pair<float, float>> points);

PolygonRecord orientedSquare();
PolygonRecord unitSquare();
PolygonRecord triangle();
PolygonRecord orientedTriangle();
PolygonRecord hLine();
PolygonRecord orientedHLine();
PolygonRecord orientedVLine();
PolygonRecord vLine();
// The regular n-gon with unit edges standing on (0,0)-(1,0); n from 5 to 10.
PolygonRecord regular(int n);

} // namespace polygons
