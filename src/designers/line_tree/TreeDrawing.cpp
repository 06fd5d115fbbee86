/*
 * Supplies the shared arithmetic of the recursive tree drawings: storing map coefficients, turning
 * world points into pixels, counting a level's pieces and choosing colour boxes. PieceCounter
 * turns a total, such as pieceCount gives, into percentages and passes on the request to stop.
 */
#include "designers/line_tree/TreeDrawing.h"

#include <cmath>
#include <limits>

namespace trees {

void setMap(IfsRecord& r, int k, double a, double b, double c, double d, double e, double f, double p) {
    r.A[k] = static_cast<float>(a);
    r.B[k] = static_cast<float>(b);
    r.C[k] = static_cast<float>(c);
    r.D[k] = static_cast<float>(d);
    r.E[k] = static_cast<float>(e);
    r.F[k] = static_cast<float>(f);
    r.P[k] = static_cast<float>(p);
}

namespace {

bool roundToInt(double v, int& out) {
    const double r = std::nearbyint(v); // halves to even in the default rounding mode
    // Written as a negated test so that NaN, which fails both comparisons, is refused as well.
    if (!(r >= double(std::numeric_limits<int>::min()) && r <= double(std::numeric_limits<int>::max())))
        return false;
    out = static_cast<int>(r);
    return true;
}

} // namespace

WorldToPixel WorldToPixel::of(const platform::PixelTransform& t) {
    WorldToPixel w;
    w.scaleX = static_cast<float>(t.ax);
    w.scaleY = static_cast<float>(t.ay);
    w.offsetX = static_cast<float>(-t.bx);
    w.offsetY = static_cast<float>(-t.by);
    return w;
}

bool WorldToPixel::toPixel(double x, double y, QPoint& out) const {
    int px = 0, py = 0;
    if (!roundToInt(double(scaleX) * x - double(offsetX), px)) return false;
    if (!roundToInt(double(scaleY) * y - double(offsetY), py)) return false;
    // Written after both coordinates pass, so a failure leaves the caller's point as it was.
    out = QPoint(px, py);
    return true;
}

bool pieceCount(int L, std::int32_t& count) {
    if (L + 2 < 0) {
        count = 0;
        return true;
    }
    // L = 29 is the last that fits, giving 2^31 - 1; the 64-bit shift is needed because 2^31
    // itself does not fit a 32-bit int.
    if (L + 2 > 31) return false;
    count = static_cast<std::int32_t>((std::int64_t(1) << (L + 2)) - 1);
    return true;
}

int overlayBox(int iterationLevel, int level) {
    const int i = (iterationLevel - level + 1) % ColourBoxes;
    // The C++ remainder keeps its sign: iteration level 2 and level 5 give -2, which becomes box
    // 98.
    return i < 0 ? i + ColourBoxes : i;
}

PieceCounter::PieceCounter(TreeCanvas& canvas, std::int32_t& count, std::int32_t total)
    : m_canvas(canvas), m_count(count), m_total(total) {
    m_count = 0;
}

bool PieceCounter::pieceDone() {
    ++m_count;
    const int percent = m_total > 0 ? static_cast<int>(double(m_count) / double(m_total) * 100.0) : 100;
    // m_percent starts at -1, so the first piece reports even 0 percent.
    if (percent != m_percent) {
        m_percent = percent;
        if (m_canvas.progress) m_canvas.progress(percent);
    }
    if (m_canvas.yieldAndTestStop && m_canvas.yieldAndTestStop()) m_stopped = true;
    return !m_stopped;
}

} // namespace trees
