#pragma once

#include "design_ops/PolygonRecord.h"

#include <cstdint>

// Module-level state owned by this subsystem; one instance lives in Globals.
struct LineTreeState {
    // "Use recursion" of the binary-tree, line-fractal and Koch designers.
    bool BinaryTreeRecursion = false;
    bool LineFractalRecursion = false;
    bool KochRecursion = false;

    // ---- recorded by Design > Examples when a designer opens; its Cancel puts them back ----
    PolygonRecord SavedInitialPolygon;
    std::int16_t SavedInitialFigure = -1;
    // The checked Use Initial Polygon item; kept when none is checked.
    std::int16_t SavedPolygonMenuIndex = 0;
    std::int16_t SavedEditCount = 0;
};
