#pragma once

#include <cstdint>

// The arithmetic behind the fractal window's mouse and key commands: squaring a selection, the
// grid-step cycle, the map a random trace step picks, two-digit map numbers and the corners of
// the pasted picture. No widgets here.
namespace interaction {

// Makes the selection (dx, dy) keep the aspect: with aspect 1 the shorter side grows to the longer
// one, each side keeping its direction. Aspect 0, or a side of 0, changes nothing.
void squareSelection(float aspect, float& dx, float& dy);

// The next grid step for the plus (up) or minus (down) key. Equal steps move round the cycle
// 0.05, 0.1, 0.125, 0.25 (a step off the cycle becomes 0.1); different steps give the larger
// (plus) or the smaller (minus). Both steps are equal afterwards.
void nextGridStep(bool up, float& stepX, float& stepY);

// The map a random trace step uses for a draw u in [0, 1): the first whose running sum of
// probabilities reaches u, the last map when the sum stays below u.
int pickMap(const float* probabilities, int mapCount, double u);

// Digit keys typed as map numbers: a digit alone, or Shift+digit then a digit for 10 and above.
struct MapNumberKeys {
    bool TwoDigitPending = false;
    std::int16_t PendingTensDigit = 0;
    // The map number the key selects (1 .. mapCount), or 0 when it selects none.
    int key(int keyCode, int shift, int mapCount);
};

// The top-left corner of a picture from one of its corners: 0 lower left, 1 upper left,
// 2 upper right, 3 lower right (y grows upward).
void topLeftFromCorner(int corner, float x, float y, float width, float height, float& left, float& top);
// The corner shown for a picture with top-left (left, top).
void cornerOf(int corner, float left, float top, float width, float height, float& x, float& y);

} // namespace interaction
