#pragma once

#include "design_ops/PolygonRecord.h"

#include <QString>

#include <array>
#include <cstdint>

// Bounding box of one map's image of the initial polygon, world units.
struct MapBoxRecord {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// The selected map's coefficients before an edit (p too) and after it.
struct OriginalMapRecord {
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, p = 0;
};
struct EditedMapRecord {
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

// The reference point of the chaos-game view.
struct CGRefPointRecord {
    float X = 0, Y = 0;
    bool IsSet = false;
};

// The design operations: the initial polygon, the design window's world rectangle, the map boxes
// and the values that the one-step undo puts back.
struct DesignOpsState {
    PolygonRecord InitialPolygon;
    PolygonRecord DrawnPolygon;
    // The built-in polygons, built once at start-up and never changed.
    PolygonRecord OrientedSquarePoly, UnitSquarePoly, TrianglePoly, OrientedTrianglePoly;
    PolygonRecord HLinePoly, OrientedHLinePoly, OrientedVLinePoly, VLinePoly;
    std::array<PolygonRecord, 11> RegularPolys{}; // indexes 5 to 10
    // One box per map index (row 100 is the before-edit copy).
    std::array<MapBoxRecord, 101> MapBoxes{};

    float DesignXMin = 0, DesignXMax = 1, DesignYMin = 0, DesignYMax = 1;

    // ---- one-step undo: one before-set and one after-set per kind of value ----
    OriginalMapRecord OriginalMap;
    EditedMapRecord EditedMap;
    std::array<QString, 4> OriginalMoves{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                                         QStringLiteral(" ")};
    std::array<QString, 4> EditedMoves{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                                       QStringLiteral(" ")};
    float CGMoveOldX = 0, CGMoveOldY = 0;
    float CGMoveNewX = 0, CGMoveNewY = 0;
    CGRefPointRecord CGRefPointOld;
    CGRefPointRecord CGRefPointNew;
    QString UndoCellText;
    std::int16_t UndoCellColumn = 1; // 1 to 9
    std::int16_t UndoZoomWindow = 0; // 0 design window, 1 fractal window
    // The fractal window's bounds before its last zoom; shifts of either window write them too.
    float UndoZoomXMin = 0, UndoZoomXMax = 0, UndoZoomYMin = 0, UndoZoomYMax = 0;
    std::int16_t UndoSelectedMap = -1;
    // The map colours when Clear took BackupIfs: the clear moves them up with their maps.
    std::array<std::int32_t, 100> BackupMapColors{};
};
