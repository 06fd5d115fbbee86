#pragma once

#include "engine/GameRandom.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// Module-level state owned by the drawing engine; one instance lives in Globals.
struct EngineState {
    // A random drawing or a deterministic level is running; clearing it ends the drawing at its next step.
    bool IsDrawing = false;
    // Asks the deterministic loops to stop.
    bool StopIterating = false;
    // A deterministic level is being drawn. Its pass yields to events, and no second level may
    // start inside it.
    bool LevelRunning = false;
    // Draw > Random is selected (False: Deterministic).
    bool RandomAlgorithm = true;
    // The count of the last Draw This Many: negative = until that many are plotted.
    std::int32_t PointsToDraw = 10000;
    // The caption the fractal window returns to when a random drawing ends.
    QString FractalCaption = QStringLiteral("Fractal");
    // The fractal window shows points of the random drawing.
    bool PointsPlotted = false;
    // Deterministic levels drawn since the initial figure (-1 in random mode).
    std::int16_t IterationLevel = -1;

    // World bounds of the fractal window (left, right, bottom, top).
    float FractalXMin = -0.1f, FractalXMax = 1.1f, FractalYMin = -0.1f, FractalYMax = 1.1f;
    // The raw box measured by the last scale to fit.
    float AttractorXMin = 0, AttractorXMax = 0, AttractorYMin = 0, AttractorYMax = 0;
    // The bounds as last fitted in deterministic mode.
    float FittedXMin = 0, FittedXMax = 0, FittedYMin = 0, FittedYMax = 0;
    // The user has zoomed or shifted the fractal window since the last fit.
    bool ViewZoomed = false;

    // The point of the random drawing; kept from one drawing to the next.
    float GamePointX = 0, GamePointY = 0;
    // Hit counts of the pixel-count colouring: 1000 x 1000 cells, i along x, j along y.
    std::vector<std::int16_t> HitCounts = std::vector<std::int16_t>(1000 * 1000, 0);
    // The random numbers of the drawings (seeded from the clock when a drawing starts).
    engine::GameRandom GameRandomSource;

    // Trace mode is on.
    bool TraceOn = false;
    // The current trace point, in world units.
    float TraceX = 0, TraceY = 0;
    // Colour of the fractal window's axes, ticks, rubber band and measuring line.
    std::int32_t FractalAxisColor = 0;
    // Pen width in pixels of the fractal window's axes and ticks (1 to 21).
    std::int16_t FractalAxisWidth = 1;

    // ---- deterministic drawing ----
    // Recursive drawing given up, per drawer: 1 line fractal, 2 Koch curve, 3 binary tree, 4 Pythagorean tree.
    std::array<bool, 5> RecursionDone{};
    // The check state last given to Draw > Overlay Images by its own command.
    bool OverlayOn = false;
    // Shift and Ctrl are both held down in the fractal window.
    bool ShiftCtrlHeld = false;
};
