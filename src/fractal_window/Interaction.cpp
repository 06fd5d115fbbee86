/*
 * Works out the results of mouse and key commands from plain numbers, writing through the caller's
 * references where there are two results. Only MapNumberKeys carries state from one call to the
 * next: a tens digit waiting for its second key.
 */
#include "fractal_window/Interaction.h"

#include <algorithm>
#include <cmath>

namespace interaction {

void squareSelection(float aspect, float& dx, float& dy) {
    if (dx == 0 || dy == 0 || aspect == 0) return;
    const float r = dy / dx;
    const float s = r < 0 ? -1.0f : 1.0f;
    // With dx 2, dy -5 and aspect 1, r is -2.5 and s is -1, so dx becomes 5 and keeps its sign.
    if (std::abs(r) > aspect)
        dx = s * dy / aspect;
    else
        dy = s * aspect * dx;
}

void nextGridStep(bool up, float& stepX, float& stepY) {
    static constexpr float cycle[] = {0.05f, 0.1f, 0.125f, 0.25f};
    if (stepX == stepY) {
        int at = -1;
        for (int i = 0; i < 4; ++i)
            if (stepX == cycle[i]) at = i;
        // Adding 3 modulo 4 steps back by one: minus at 0.05 wraps to 0.25, and plus at 0.25 wraps
        // to 0.05.
        stepX = at < 0 ? 0.1f : cycle[(at + (up ? 1 : 3)) % 4];
    } else {
        stepX = up ? std::max(stepX, stepY) : std::min(stepX, stepY);
    }
    stepY = stepX;
}

int pickMap(const float* probabilities, int mapCount, double u) {
    if (mapCount < 1) return 0;
    int i = 0;
    double s = probabilities[0];
    // With 0.5, 0.3, 0.2 and u 0.6 the sum reaches 0.8 at i = 1, a zero-based index.
    while (s < u && i < mapCount - 1) {
        ++i;
        s += probabilities[i];
    }
    return i;
}

int MapNumberKeys::key(int keyCode, int shift, int mapCount) {
    const bool digitKey = keyCode >= 48 && keyCode <= 57;
    const int d = digitKey ? keyCode - 48 : 0;
    if (shift == 0) return d >= 1 && d <= mapCount ? d : 0;
    if (!digitKey) {
        if (shift == 1) TwoDigitPending = false;
        return 0;
    }
    // With Shift held, 1 is stored and returns 0, then 2 gives 12, or 0 when there are fewer than
    // 12 maps; either way the stored digit is spent.
    if (TwoDigitPending) {
        const int n = 10 * PendingTensDigit + d;
        TwoDigitPending = false;
        return n >= 1 && n <= mapCount ? n : 0;
    }
    if (shift == 1) {
        TwoDigitPending = true;
        PendingTensDigit = static_cast<std::int16_t>(d);
    }
    return 0;
}

void topLeftFromCorner(int corner, float x, float y, float width, float height, float& left, float& top) {
    // For corner 3 at (10, 0), a picture 4 wide and 3 high has its top left at (6, 3); cornerOf()
    // is the inverse.
    left = corner == 2 || corner == 3 ? x - width : x;
    top = corner == 0 || corner == 3 ? y + height : y;
}

void cornerOf(int corner, float left, float top, float width, float height, float& x, float& y) {
    x = corner == 2 || corner == 3 ? left + width : left;
    y = corner == 0 || corner == 3 ? top - height : top;
}

} // namespace interaction
