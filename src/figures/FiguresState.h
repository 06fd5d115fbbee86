#pragma once

#include <array>
#include <cstdint>

// The public values and the control states of the figure dialogs that the drawing reads, with
// the values they have before a dialog was ever shown. The dialogs keep them up to date.
struct FigureDialogValues {
    // frmPolygonFIll2: border visible, thickness list index.
    bool PolyFillVisible = true;
    int PolyFillThickness = 0;
    // frmLine
    float LineX1 = 0, LineX2 = 0, LineY1 = 0, LineY2 = 0;
    int LineWidthIndex = 0;
    // frmTriangle
    float TriCornerX = 0, TriCornerY = 0, TriWidth = 0, TriHeight = 0;
    bool TriEquilateral = true, TriRight = false, TriGeneral = false;
    bool TriFilled = false;
    int TriThickness = 0;
    // frmRectangle
    float RectCornerX = 0, RectCornerY = 0, RectWidth = 0, RectHeight = 0;
    bool RectOutline = true;
    int RectThickness = 0;
    // frmPolygon: the chosen side count (3 .. 9; 0 none chosen)
    float RegVertexX = 0, RegVertexY = 0, RegBaseWidth = 0;
    int RegSides = 3;
    bool RegOutline = true;
    int RegThickness = 0;
    // frmCircle: filled when its preview's fill style is solid
    float CircleCenterX = 0, CircleCenterY = 0, CircleRadius = 0;
    bool CircleFilled = false;
    int CircleThickness = 0;
};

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

    // ---- figure parameters (the figure dialogs write them) ----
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
    // What the figure dialogs leave for the drawing.
    FigureDialogValues FigureDialogs;
};
