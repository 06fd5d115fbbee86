/*
 * Turns window measurements into positions in a single pass: the square's side is settled first,
 * then its centring, then the scroll bars, and last the status row that hangs beneath them. Each
 * step reads the results of the earlier ones, so their order matters. Nothing is kept between
 * calls.
 */
#include "fractal_window/FractalLayout.h"

#include <algorithm>
#include <cmath>

namespace fractallayout {

int roundToEven16(double v) {
    const double r = std::nearbyint(v); // the default rounding mode sends halves to even
    // Clamping before the cast makes large values saturate: 2.5 gives 2, 3.5 gives 4, 40000 gives
    // 32767.
    return static_cast<int>(std::clamp(r, -32768.0, 32767.0));
}

Result layout(const Input& in) {
    Result r;
    const int B = in.border;
    const int W = in.innerWidth - B;
    const int H = in.innerHeight - in.coordHeight - B - 360;
    int S = std::min(W, H) - 200;

    // A zero or negative fixed side still gives a picture of one pixel.
    const int fixedSide = std::max(in.imageSizeTwips, 15);
    r.pictureSide = in.fixedSize ? fixedSide : S;
    // Only a fixed side can exceed S; without one the two are equal and no bars appear.
    if (r.pictureSide > S) {
        r.scrollBars = true;
        S -= in.hbarHeight;
    } else if (in.fixedSize && fixedSide < S) {
        S = fixedSide;
    }
    S += B;
    r.outerSide = S;
    if (r.scrollBars) {
        r.outerLeft = (W - S - in.vbarWidth) / 2;
        r.outerTop = (H - S - in.hbarHeight) / 2;
    } else {
        r.outerLeft = (W - S) / 2;
        r.outerTop = (H - S) / 2;
    }

    if (r.scrollBars) {
        const int inner = S - B;
        r.hbarLeft = r.outerLeft;
        r.hbarTop = r.outerTop + S;
        r.hbarWidth = S;
        r.vbarLeft = r.outerLeft + S;
        r.vbarTop = r.outerTop;
        r.vbarHeight = S;
        // Negative, since the picture is larger than the view: with S 5805, a border of 60 and a
        // picture of 9000 it is 5745 - 9000 = -3255, while smallChange rounds 580.5 to 580.
        r.scrollMax = roundToEven16(inner - r.pictureSide);
        r.smallChange = roundToEven16(S / 10.0);
        r.largeChange = roundToEven16(S / 3.0);
    }

    const int rowTop = r.scrollBars ? r.hbarTop + in.hbarHeight : r.outerTop + S;
    const int c = in.digitWidth;
    const int Wc = 15 * c, Wn = 10 * c, Wt = in.traceWidth;
    const int V = S;
    r.coord.left = r.outerLeft;
    r.coord.top = rowTop;
    r.count.top = r.trace.top = rowTop;
    // Boxes drop out as the row narrows. With digitWidth 100 and traceWidth 900, a V of 3000 fails
    // the 3400 test but passes 2400, so coord gets 2100 and trace 900.
    if (V > Wt + Wc + Wn) {
        r.coord = Box{true, r.outerLeft, rowTop, V - Wt - Wn};
        r.count = Box{true, r.coord.left + r.coord.width, rowTop, Wn};
        r.trace = Box{true, r.count.left + Wn, rowTop, Wt};
    } else if (V > Wt + Wc) {
        r.coord = Box{true, r.outerLeft, rowTop, V - Wt};
        r.trace = Box{true, r.coord.left + r.coord.width, rowTop, Wt};
    } else if (V > Wc) {
        r.coord = Box{true, r.outerLeft, rowTop, V};
    } else if (V > Wn / 2) {
        r.count = Box{true, r.outerLeft, rowTop, V};
    }
    return r;
}

} // namespace fractallayout
