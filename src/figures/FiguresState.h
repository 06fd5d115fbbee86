#pragma once

#include <array>
#include <cstdint>

// Module-level state owned by this subsystem; one instance lives in Globals.
struct FiguresState {
    // The deterministic initial set: 0 to 6 drawn figures, 7 picture file, 8 pasted picture, -1 none.
    std::int16_t InitialFigure = -1;
    // The figure is one of the special unit shapes the recursive drawers know:
    // SquareFigure 1 unit-square outline, 2 filled unit square, 0 otherwise.
    std::int16_t SquareFigure = 0;
    bool VerticalLineFigure = false;
    bool HorizontalLineFigure = false;
    bool FigureIsUnitLine = false;
    bool LineDialogFigure = false;
    // The window bounds in force when the figure was last drawn.
    float FigureXMin = 0, FigureXMax = 0, FigureYMin = 0, FigureYMax = 0;

    // ---- figure parameters (the figure dialogs write them; the drawing reads them) ----
    // Pen width in pixels of the design-polygon outline (and of the tree and curve drawings).
    std::int16_t FigureLineWidth = 1;
    std::int32_t PolygonLineColor = 0;
    std::int32_t FilledPolyFillColor = 0, FilledPolyBorderColor = 0;
    std::int32_t LineFigureColor = 0;
    std::int32_t TriangleFillColor = 0, TriangleLineColor = 0;
    // x1, y1, x2, y2, x3, y3 of the arbitrary triangle.
    std::array<float, 6> TriangleVertices{};
    std::int32_t RectFillColor = 0, RectLineColor = 0;
    std::int32_t RegPolyFillColor = 0, RegPolyLineColor = 0;
    std::int32_t CircleFillColor = 0, CircleLineColor = 0;
    // The figure dialogs' own values (corners, sizes, options, thickness lists) are members of the
    // dialog forms, which stay alive for the whole run.
};
