#pragma once

#include <cstdint>

// Module-level state owned by this subsystem; one instance lives in Globals.
struct FiguresState {
    // The deterministic initial set: 0 to 6 drawn figures, 7 picture file, 8 pasted picture, -1 none.
    std::int16_t InitialFigure = 0;
};
