#pragma once

#include <array>
#include <cstdint>

// Module-level state owned by this subsystem; one instance lives in Globals.
struct FunctionTableState {
    // The committed colour of each map (RGB longs).
    std::array<std::int32_t, 100> MapColors{};
    // 0 matrix, 1 scale/rotation, 2 fixed point (chaos game).
    std::int16_t CodeForm = 0;
};
