#pragma once

#include <cstdint>

// Module-level state owned by this subsystem; one instance lives in Globals.
struct FractalWindowState {
    // A zoom selection rectangle is shown in the fractal window.
    bool HasSelection = false;
    // Side of the fixed square fractal picture, in twips (in force while Unfreeze Image Size is enabled).
    std::int32_t ImageSizeTwips = 0;
    // The window was hidden by its close box: its next layout does nothing.
    bool FractalJustHidden = false;
    // A layout found the window minimized: the restore keeps the picture.
    bool FractalWasMinimized = false;
    // Place of the placed pasted picture, in twips.
    float PicPasteXTwips = 0;
    float PicPasteYTwips = 0;
    // A trace start point has been set.
    bool TracePointSet = false;
    // Place of the placed pasted picture, in world units.
    float PicPasteX = 0;
    float PicPasteY = 0;
};
