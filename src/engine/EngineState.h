#pragma once

// Module-level state owned by the drawing engine; one instance lives in Globals.
struct EngineState {
    // A random drawing or a deterministic level is running; clearing it ends the drawing at its next step.
    bool IsDrawing = false;
};
