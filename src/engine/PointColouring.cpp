/*
 * Decides the colour of each point of a drawing. A mode is chosen first, then one of the prepare
 * methods stores what that mode needs, and after that mapPixel or gradientColour is asked once per
 * point. The gradient modes reduce a point to a ratio, which gradientBlend turns into a mix of two
 * neighbouring base colours; the strip and hit-count modes pick their colours by random number and
 * by counting. Colour stealing reads its colours from a picture through ColourSource instead. The
 * hit grid and the random generator are borrowed from the caller and have to outlive the drawing.
 */
#include "engine/PointColouring.h"

#include "document/IfsRecord.h"

#include <algorithm>
#include <cmath>

namespace engine {

using platform::pixelOf;

// IFS colours win over gradient colours, and those win over colour stealing. If several gradient
// options are set the lowest number is taken, and if none is set the map colours are used.
int chooseColourMode(bool ifsColours, bool gradientColours, bool colourStealing,
                     const std::array<bool, 7>& options) {
    if (ifsColours) return MapColoursMode;
    if (gradientColours) {
        for (int i = 1; i <= 6; ++i)
            if (options[static_cast<unsigned>(i)]) return i;
        return MapColoursMode;
    }
    return colourStealing ? ColourStealingMode : MapColoursMode;
}

FixedPointList mapFixedPoints(const IfsRecord& ifs, int n) {
    FixedPointList list;
    n = std::clamp(n, 0, 100);
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const float a = ifs.A[i], b = ifs.B[i], c = ifs.C[i], d = ifs.D[i], e = ifs.E[i], f = ifs.F[i];
        // (1 - a)(1 - d) - b c, in this order as Singles.
        float det = 1.0f - d;
        det = det - a;
        det = det + d * a;
        det = det - c * b;
        // A map without a unique fixed point is skipped and leaves no gap, so entry m of the list
        // need not belong to map m.
        if (det == 0.0f) continue;
        ++m;
        list.x[m] = (e - e * d + f * b) / det;
        list.y[m] = (e * c + f - f * a) / det;
    }
    // Slot 0 carries the number of entries as a float, which count() rounds back to an integer.
    list.x[0] = static_cast<float>(m);
    list.y[0] = static_cast<float>(m);
    return list;
}

namespace {
// The hit-grid cell of a scaled position. A window of no width scales by infinity, so a position
// may be infinite or not a number: it falls into an edge cell rather than into an integer overflow.
int cellIndex(double v, int last) {
    // Written as a negation so that NaN, which fails every comparison, also lands in cell 0.
    if (!(v >= 0)) return 0;
    if (v >= last) return last;
    return static_cast<int>(v);
}

int channel(float v) {
    // Int(); the blend of two channels stays in 0 .. 255, the clamp only guards odd inputs.
    if (!(v == v)) return 0;
    // The inner clamp comes before the conversion to int, because converting an infinite or huge
    // float is undefined.
    return std::clamp(static_cast<int>(std::floor(std::clamp(v, -1.0f, 256.0f))), 0, 255);
}
} // namespace

// f = 0 gives c1 and f = 1 gives c2. Channels round down, so halfway between 0 and 255 is 127.
ColorLong blendColours(ColorLong c1, ColorLong c2, float f) {
    const float r1 = float(platform::redOf(c1)), g1 = float(platform::greenOf(c1)),
                b1 = float(platform::blueOf(c1));
    const float r2 = float(platform::redOf(c2)), g2 = float(platform::greenOf(c2)),
                b2 = float(platform::blueOf(c2));
    return platform::RGB(channel(r1 + (r2 - r1) * f), channel(g1 + (g2 - g1) * f),
                         channel(b1 + (b2 - b1) * f));
}

ColorLong gradientBlend(const GradientSettings& g, int n, float t) {
    // At least two colours are needed, since the blend reads base[i + 1].
    n = std::clamp(n, 2, 7);
    // An undefined ratio (0 / 0) takes the first colour rather than failing the drawing.
    if (!(t == t)) t = 0;
    // 0.99999 keeps i at most n - 2 for every t <= 1.
    const double scaled = 0.99999 * double(n - 1) * double(t);
    // With n = 7 and t = 0.5, scaled is 2.99997, so i is 2 and f is 3 - 2 = 1, which gives
    // base[3]. With t = 1, i is 5 and f is 1, which gives base[6], the last colour.
    const int i = std::clamp(static_cast<int>(std::floor(std::clamp(scaled, -1.0, 7.0))), 0, n - 2);
    float f = static_cast<float>(double(n - 1) * double(t) - i);
    if (f < 0) f = 0;
    if (f > 1) f = 1;
    return blendColours(g.base[static_cast<unsigned>(i)], g.base[static_cast<unsigned>(i + 1)], f);
}

void PointColouring::prepareMapColours(const std::array<ColorLong, 100>& mapColours, int count,
                                       ColorLong background) {
    m_mode = MapColoursMode;
    count = std::clamp(count, 0, 100);
    for (int k = 0; k < 100; ++k) {
        const ColorLong c = k < count ? mapColours[static_cast<unsigned>(k)] : background;
        // Slots from count onwards hold the background colour and therefore become 0 as well, so a
        // map without a colour of its own plots nothing.
        m_mapPixel[static_cast<unsigned>(k)] = c == background ? 0u : pixelOf(c);
    }
}

// Has to run before gradientColour in modes 1 to 6. In the pixel-count mode hitCounts must hold
// HitGridSide * HitGridSide cells; it is not cleared here, so counts already in it carry on.
void PointColouring::prepareGradient(int mode, const GradientSettings& settings, const WorldBox& attractor,
                                     const WorldBox& window, double pictureWidthPixels,
                                     const FixedPointList& fixedPoints, std::int16_t* hitCounts,
                                     GameRandom* random) {
    m_mode = mode;
    m_gradient = settings;
    m_attractor = attractor;
    m_window = window;
    m_fixed = fixedPoints;
    m_hits = hitCounts;
    m_random = random;
    n = settings.colourCount();
    switch (mode) {
    case VerticalMode:
        size = attractor.ymax - attractor.ymin;
        // A flat attractor would otherwise make gradientColour divide by zero.
        if (size <= 0) size = 1;
        break;
    case HorizontalMode:
        size = attractor.xmax - attractor.xmin;
        if (size <= 0) size = 1;
        break;
    case RadialMode: {
        cx = (attractor.xmin + attractor.xmax) / 2;
        cy = (attractor.ymin + attractor.ymax) / 2;
        const float hx = std::fabs(cx - attractor.xmin), hy = std::fabs(cy - attractor.ymin);
        // The longer half side is the radius, so corners lie beyond it. Half sides of 3 and 4 give
        // radius 4, and a corner at distance 5 has ratio 1.25, which gradientColour cuts to 1.
        radius = hx <= hy ? hy : hx;
        break;
    }
    case RandomStripMode:
        if (m_random) m_random->seedFromClock();
        break;
    case PixelCountMode: {
        double side = std::floor(pictureWidthPixels);
        // The negation catches NaN as well as negative widths.
        if (!(side >= 0)) side = 0;
        gridSide = static_cast<int>(std::min(side, double(HitGridSide)));
        // Cells per world unit. A picture 500 pixels wide over a window from -1 to 1 gives 250, so
        // x = 0 falls in column 250. The rows use the same side, so the grid in use is square
        // whatever the picture's height.
        sx = static_cast<float>(gridSide / double(window.xmax - window.xmin));
        sy = static_cast<float>(gridSide / double(window.ymax - window.ymin));
        break;
    }
    default:
        break;
    }
}

ColorLong PointColouring::gradientColour(int k, float x, float y) {
    switch (m_mode) {
    case VerticalMode:
    case HorizontalMode: {
        float t = m_mode == VerticalMode ? std::fabs((y - m_attractor.ymin) / size)
                                         : std::fabs((x - m_attractor.xmin) / size);
        if (t > 1) t = 1;
        return gradientBlend(m_gradient, n, t);
    }
    case RadialMode: {
        // If the radius is 0, the centre itself gives 0 / 0, which gradientBlend turns into the
        // first colour, while any other point gives infinity, which is cut to 1 and takes the
        // last.
        float t = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / radius;
        if (t > 1) t = 1;
        return gradientBlend(m_gradient, n, t);
    }
    case FixedPointsMode: {
        float dmin = 1000, dmax = 0;
        const int m = std::clamp(m_fixed.count(), 0, 100);
        for (int j = 1; j <= m; ++j) {
            const float dx = x - m_fixed.x[static_cast<unsigned>(j)],
                        dy = y - m_fixed.y[static_cast<unsigned>(j)];
            const float d = dx * dx + dy * dy;
            if (d < dmin) dmin = d;
            if (d > dmax) dmax = d;
        }
        // No fixed point, or the point on all of them: the ratio is undefined; the first colour.
        if (dmax <= 0) return gradientBlend(m_gradient, n, 0);
        // The distances were compared as squares, so the roots are taken only here. A point 1 away
        // from its nearest fixed point and 2 from its farthest gets 0.5.
        return gradientBlend(m_gradient, n, std::sqrt(dmin) / std::sqrt(dmax));
    }
    case RandomStripMode: {
        const float u = m_random ? m_random->nextSingle() : 0.0f;
        // A random value below 1 gives 0 .. 179; the clamp keeps the index inside the strip for
        // anything else.
        const int i = std::clamp(static_cast<int>(u * 180.0f), 0, 179);
        return m_gradient.strip[static_cast<unsigned>(i)];
    }
    case PixelCountMode:
        return pixelCountColour(x, y);
    default:
        return m_gradient.base[0];
    }
}

ColorLong PointColouring::pixelCountColour(float x, float y) {
    if (x < m_window.xmin || x > m_window.xmax || y < m_window.ymin || y > m_window.ymax || !m_hits) return 0;
    // A point on the right or top edge of a wide picture lands one past the last cell: it counts
    // in the edge cell, so nothing outside the grid is written.
    const int last = std::max(gridSide - 1, 0);
    const int i = cellIndex(double(x - m_window.xmin) * sx, last);
    const int j = cellIndex(double(y - m_window.ymin) * sy, last);
    std::int16_t& cell = m_hits[hitCell(i, j)];
    // The count stops at the largest 16-bit value rather than turning negative.
    if (cell < INT16_MAX) ++cell;
    const int h = cell;
    const auto& T = m_gradient.thresholds;
    for (int m = 1; m <= n - 1; ++m) {
        // The first threshold not below h ends its band. With thresholds 0, 10, 30 a count of 20
        // falls in band 2, and f = 10 / 20 mixes base[1] and base[2] equally.
        if (h <= T[static_cast<unsigned>(m)]) {
            const int num = h - T[static_cast<unsigned>(m - 1)];
            const int den = T[static_cast<unsigned>(m)] - T[static_cast<unsigned>(m - 1)];
            const float f = den != 0 ? float(num) / float(den) : 1.0f;
            return blendColours(m_gradient.base[static_cast<unsigned>(m - 1)],
                                m_gradient.base[static_cast<unsigned>(m)], f);
        }
    }
    // Counts above the last threshold in use keep the last colour.
    return m_gradient.base[static_cast<unsigned>(n - 1)];
}

QRgb ColourSource::pixelAt(float x, float y) const {
    if (!picture || picture->isNull()) return platform::pixelOf(0);
    const double px = pictureTransform.px(x), py = pictureTransform.py(y);
    const int w = picture->width(), h = picture->height();
    // Tested for finiteness first, because clamp lets NaN through and the cast would then be
    // undefined.
    const int ix = std::isfinite(px) ? static_cast<int>(std::clamp(std::floor(px), 0.0, double(w - 1))) : 0;
    const int iy = std::isfinite(py) ? static_cast<int>(std::clamp(std::floor(py), 0.0, double(h - 1))) : 0;
    // Alpha is forced to opaque, whatever the picture's format holds.
    return picture->pixel(ix, iy) | 0xFF000000u;
}

void ColourSource::markTrace(float x, float y) const {
    if (!trace || trace->isNull()) return;
    const double px = traceTransform.px(x), py = traceTransform.py(y);
    // Points outside the picture are dropped, not moved to the edge as in pixelAt. The test is
    // made before the cast, which would turn -0.5 into pixel 0.
    if (px >= 0 && py >= 0 && px < trace->width() && py < trace->height())
        trace->setPixel(static_cast<int>(px), static_cast<int>(py), tracePixel);
}

} // namespace engine
