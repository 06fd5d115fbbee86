#pragma once

#include <cstdint>

// Module-level state owned by this subsystem; one instance lives in Globals.
struct ShellState {
    bool StartupDone = false;
    bool ProgramClosing = false;
    bool SettingsChanged = false;
    // Colour of the design window's axes (RGB long).
    std::int32_t DesignAxesColor = 0;
};
