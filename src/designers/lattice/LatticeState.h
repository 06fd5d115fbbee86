#pragma once

// Module-level state owned by this subsystem; one instance lives in Globals.
struct LatticeState {
    // "Use base representation" is chosen in the complex-base window.
    bool ComplexBaseDrawing = false;
};
