#pragma once

#include <array>
#include <cstdint>

// Module-level state owned by this subsystem; one instance lives in Globals.
struct ShellState {
    bool StartupDone = false;
    bool ProgramClosing = false;
    bool SettingsChanged = false;
    // Colour of the design window's axes (RGB long).
    std::int32_t DesignAxesColor = 0;
    // The active child: 0 function table, 1 fractal window, 2 design window.
    std::int16_t ActiveWindowNumber = 0;
    // Per child window: Left, Top, Width, Height kept by Window > Maximize, and its maximized flag.
    std::array<std::array<std::int16_t, 5>, 11> ChildWindowState{};
};
