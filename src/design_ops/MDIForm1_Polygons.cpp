// The preset builders of the initial polygons.
#include "design_ops/PolygonPresets.h"
#include "shell/MDIForm1.h"

void MDIForm1::MakeOrientedSquarePoly() {
    globals.OrientedSquarePoly = polygons::orientedSquare();
}
void MDIForm1::MakeUnitSquarePoly() {
    globals.UnitSquarePoly = polygons::unitSquare();
}
void MDIForm1::MakeTrianglePoly() {
    globals.TrianglePoly = polygons::triangle();
}
void MDIForm1::MakeOrientedTrianglePoly() {
    globals.OrientedTrianglePoly = polygons::orientedTriangle();
}
void MDIForm1::MakeHLinePoly() {
    globals.HLinePoly = polygons::hLine();
}
void MDIForm1::MakeOrientedHLinePoly() {
    globals.OrientedHLinePoly = polygons::orientedHLine();
}
void MDIForm1::MakeOrientedVLinePoly() {
    globals.OrientedVLinePoly = polygons::orientedVLine();
}
void MDIForm1::MakeVLinePoly() {
    globals.VLinePoly = polygons::vLine();
}

void MDIForm1::MakeRegularPoly(std::int16_t n) {
    if (n >= 5 && n <= 10) globals.RegularPolys[static_cast<size_t>(n)] = polygons::regular(n);
}
