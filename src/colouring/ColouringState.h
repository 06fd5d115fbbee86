#pragma once

#include <QString>

#include <cstdint>

// Module-level state owned by this subsystem; one instance lives in Globals.
struct ColouringState {
    // Where the palette dialogs open first: the program's folder.
    QString PaletteFolder;

    // The colouring box: the picture of the colour-stealing window is scaled to it (y grows upward).
    float ColoringXMin = 0, ColoringXMax = 1, ColoringYMin = 0, ColoringYMax = 1;
    // Set while the colour-stealing window is refilled and shown: choosing a list item then keeps the box.
    bool CSListUpdating = false;
    // The colour-stealing window's sidebar is hidden (its width is then stored 2130 twips wider).
    bool ColorStealingSidebarHidden = false;
    // The colour-stealing window's place and size right after its load, for the exit's check.
    std::int32_t ColorStealingStartLeft = 0, ColorStealingStartTop = 0, ColorStealingStartWidth = 0,
                 ColorStealingStartHeight = 0;
};
