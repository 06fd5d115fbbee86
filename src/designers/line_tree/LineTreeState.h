#pragma once

// Module-level state owned by this subsystem; one instance lives in Globals.
struct LineTreeState {
    // "Use recursion" of the binary-tree, line-fractal and Koch designers.
    bool BinaryTreeRecursion = false;
    bool LineFractalRecursion = false;
    bool KochRecursion = false;

    // The world-to-pixel rule of the last tree drawing: a world point (x, y) goes to the pixel
    // (WorldToPixelScaleX x - WorldToPixelOffsetX, WorldToPixelScaleY y - WorldToPixelOffsetY).
    float WorldToPixelOffsetX = 0, WorldToPixelOffsetY = 0;
    float WorldToPixelScaleX = 1, WorldToPixelScaleY = 1;
};
