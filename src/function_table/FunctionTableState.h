#pragma once

#include "platform/Color.h"

#include <QString>

#include <array>
#include <cstdint>

// Module-level state owned by the function table; one instance lives in Globals.
struct FunctionTableState {
    // The committed colour of each map (RGB longs).
    std::array<std::int32_t, 100> MapColors{};
    // The map colours read from the settings file, and the built-in lists.
    std::array<std::int32_t, 100> DefaultMapColors{};
    std::array<std::int32_t, 100> BuiltInMapColors{};
    std::array<std::int32_t, 9> BuiltInTilingColors{};
    // 0 matrix (compact or function), 1 scale/rotation, 2 fixed point (chaos game).
    std::int16_t CodeForm = 0;
    // 1 while the matrix form in use, or used last, is the two-rows-per-map function form.
    std::int16_t MatrixFunctionForm = 0;
    // Each cell's text when it got the focus or was last committed: [row 0..100][column 1..9]
    // (columns a, b, c, d, e, f, p, fixed point x, fixed point y; index 0 unused).
    std::array<std::array<QString, 10>, 101> OldCellText;
    // True while the Number of functions box applies a new count.
    bool MapCountChanging = false;
    // Text of each fractal-space bounds box when it got the focus or was last committed.
    std::array<QString, 4> OldWinText;
};
