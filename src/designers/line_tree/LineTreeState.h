#pragma once

// Module-level state owned by this subsystem; one instance lives in Globals.
struct LineTreeState {
    // "Use recursion" of the binary-tree, line-fractal and Koch designers.
    bool BinaryTreeRecursion = false;
    bool LineFractalRecursion = false;
    bool KochRecursion = false;
};
