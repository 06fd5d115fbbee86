#pragma once

// Where the fractal window's viewport, scroll bars and status boxes go for a window size; all
// lengths in twips. No widgets here.
namespace fractallayout {

struct Input {
    int innerWidth = 0, innerHeight = 0; // the window's inner area
    int border = 0;                      // the viewport's two borders together
    int coordHeight = 0;                 // height of the status row
    int hbarHeight = 0, vbarWidth = 0;   // thickness of the scroll bars
    bool fixedSize = false;              // a fixed picture side is in force
    int imageSizeTwips = 0;              // that side
    int digitWidth = 0;                  // width of "4" in the coordinate box's font
    int traceWidth = 0;                  // width of " Trace Off"
};

struct Box {
    bool visible = false;
    int left = 0, top = 0, width = 0;
};

struct Result {
    int pictureSide = 0; // picfractal's side
    int outerLeft = 0, outerTop = 0, outerSide = 0;
    bool scrollBars = false;
    int scrollMax = 0; // Max of both bars (Min 0)
    int smallChange = 0, largeChange = 0;
    int hbarLeft = 0, hbarTop = 0, hbarWidth = 0;
    int vbarLeft = 0, vbarTop = 0, vbarHeight = 0;
    Box coord, count, trace;
};

Result layout(const Input& in);

// A 16-bit scroll value: nearest integer, halves to the even neighbour.
int roundToEven16(double v);

} // namespace fractallayout
