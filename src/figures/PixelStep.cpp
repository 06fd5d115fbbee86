#include "figures/PixelStep.h"

#include <algorithm>
#include <cmath>

using platform::ColorLong;

namespace figures {

namespace {

// A map in pixel space: the target pixel of source pixel (c, r) is
// (xc * c + xr * r + x0, yc * c + yr * r + y0), floored.
struct PixelMap {
    double xc, xr, x0, yc, yr, y0;
    // The world image point, for the colour position of the gradients.
    double wxc, wxr, wx0, wyc, wyr, wy0;
};

// A point that lands exactly on a pixel corner stays in that pixel despite rounding.
constexpr double CornerBias = 1e-7;

PixelMap toPixelSpace(const AffineMap& m, const PixelStep& st) {
    const double s = st.pixelSize, xl = st.xLeft, yt = st.yTop;
    PixelMap p{};
    p.wxc = m.a * s;
    p.wxr = -m.b * s;
    p.wx0 = m.a * xl + m.b * yt + m.e;
    p.wyc = m.c * s;
    p.wyr = -m.d * s;
    p.wy0 = m.c * xl + m.d * yt + m.f;
    const platform::PixelTransform& t = st.target;
    p.xc = t.ax * p.wxc;
    p.xr = t.ax * p.wxr;
    p.x0 = t.ax * p.wx0 + t.bx + CornerBias;
    p.yc = t.ay * p.wyc;
    p.yr = t.ay * p.wyr;
    p.y0 = t.ay * p.wy0 + t.by + CornerBias;
    return p;
}

constexpr QRgb rgbBits(QRgb p) {
    return p & 0x00FFFFFFu;
}

// The parameters of the position gradients, computed once per step.
struct GradientParams {
    double h = 1, w = 1, cx = 0, cy = 0, radius = 0;
};

GradientParams gradientParams(const GradientRule& g) {
    GradientParams p;
    p.h = g.attractorYMax - g.attractorYMin;
    if (p.h <= 0) p.h = 1;
    p.w = g.attractorXMax - g.attractorXMin;
    if (p.w <= 0) p.w = 1;
    p.cx = (g.attractorXMin + g.attractorXMax) / 2.0;
    p.cy = (g.attractorYMin + g.attractorYMax) / 2.0;
    const double hx = std::abs(p.cx - g.attractorXMin), hy = std::abs(p.cy - g.attractorYMin);
    p.radius = hy < hx ? hx : hy;
    return p;
}

QRgb gradientPixel(const PixelStep& st, const GradientParams& gp, double gx, double gy) {
    const GradientRule& g = st.gradient;
    double t = 0;
    switch (st.colours) {
    case LevelColours::Random: {
        const float u = st.random ? st.random->nextSingle() : 0.0f;
        const int i = std::clamp(static_cast<int>(180.0f * u), 0, 179);
        return platform::pixelOf(g.strip[static_cast<std::size_t>(i)]);
    }
    case LevelColours::Vertical:
        t = std::min(1.0, std::abs((gy - g.attractorYMin) / gp.h));
        break;
    case LevelColours::Horizontal:
        t = std::min(1.0, std::abs((gx - g.attractorXMin) / gp.w));
        break;
    case LevelColours::Radial:
        // A single-point attractor has no radius: every point takes the first base colour.
        t = gp.radius > 0 ? std::min(1.0, std::hypot(gx - gp.cx, gy - gp.cy) / gp.radius) : 0.0;
        break;
    case LevelColours::FixedPoint: {
        double dmin = 1000, dmax = 0;
        const std::size_t n = std::min(g.fixedX.size(), g.fixedY.size());
        for (std::size_t j = 0; j < n; ++j) {
            const double d =
                (gx - g.fixedX[j]) * (gx - g.fixedX[j]) + (gy - g.fixedY[j]) * (gy - g.fixedY[j]);
            if (d < dmin) dmin = d;
            if (d > dmax) dmax = d;
        }
        // No fixed point, or all at this point: the first base colour.
        t = dmax > 0 ? std::sqrt(dmin) / std::sqrt(dmax) : 0.0;
        break;
    }
    default:
        break;
    }
    return platform::pixelOf(gradientColour(g, static_cast<float>(t)));
}

} // namespace

ColorLong gradientColour(const GradientRule& rule, float t) {
    const int n = std::clamp(rule.numColours, 2, 7);
    int i = static_cast<int>((n - 1) * 0.99999f * t);
    i = std::clamp(i, 0, n - 2);
    float f = (n - 1) * t - static_cast<float>(i);
    f = std::clamp(f, 0.0f, 1.0f);
    const ColorLong p = rule.base[static_cast<std::size_t>(i)],
                    q = rule.base[static_cast<std::size_t>(i + 1)];
    auto mix = [f](int a, int b) {
        return static_cast<int>(static_cast<float>(a) + static_cast<float>(b - a) * f);
    };
    return platform::RGB(mix(platform::redOf(p), platform::redOf(q)),
                         mix(platform::greenOf(p), platform::greenOf(q)),
                         mix(platform::blueOf(p), platform::blueOf(q)));
}

namespace {

enum class WriteKind { Image, MapPriority, MapOverwrite, Gradient };

// The sizes and raw pixels of a step's pictures. A yield lets other commands run, and one of them
// may resize or replace a picture, so a pass takes them again after every yield.
struct Frame {
    int n = 0, rows = 0, cols = 0; // source pixels per row, rows and columns mapped
    int tw = 0, th = 0;            // the size both targets have
    uchar* firstBits = nullptr;
    uchar* secondBits = nullptr;
    qsizetype firstStride = 0, secondStride = 0;

    Frame(const QImage& src, QImage& first, QImage& second)
        : n(pixelCount(src)), rows(std::min(n, src.height())), cols(std::min(n, src.width())),
          tw(std::min(first.width(), second.width())), th(std::min(first.height(), second.height())),
          firstBits(first.bits()), secondBits(second.bits()), firstStride(first.bytesPerLine()),
          secondStride(second.bytesPerLine()) {}
};

// After a row: yields, and tells whether the pass is to stop.
bool yieldStops(PixelStep& st) {
    return st.yieldAndTestStop && st.yieldAndTestStop();
}

template <WriteKind Kind>
bool plainPass(PixelStep& st, const std::vector<PixelMap>& maps, int first, int last) {
    const QImage& src = *st.source;
    QImage& disp = *st.display;
    QImage& lev = *st.level;
    const QRgb bg = rgbBits(platform::pixelOf(st.background));
    const QRgb levelBg = rgbBits(platform::pixelOf(st.levelBackground));
    const GradientParams gp = gradientParams(st.gradient);
    const int mapCount = static_cast<int>(maps.size());

    // The maps of this step and their colours, in the order they are applied to each pixel.
    std::vector<PixelMap> used(maps.begin() + first, maps.begin() + last + 1);
    std::vector<double> rowX(used.size()), rowY(used.size());
    Frame fm(src, disp, lev);
    for (int r = 1; r < fm.rows; ++r) {
        if (st.progress) st.progress(static_cast<int>(100.0 * r / fm.n));
        const int cols = fm.cols, tw = fm.tw, th = fm.th;
        uchar* const dispBits = fm.firstBits;
        uchar* const levBits = fm.secondBits;
        const qsizetype dispStride = fm.firstStride, levStride = fm.secondStride;
        const QRgb* srow = reinterpret_cast<const QRgb*>(src.constScanLine(r));
        for (std::size_t u = 0; u < used.size(); ++u) {
            rowX[u] = used[u].xr * r + used[u].x0;
            rowY[u] = used[u].yr * r + used[u].y0;
        }
        for (int c = 1; c < cols; ++c) {
            const QRgb sp = srow[c];
            if (rgbBits(sp) == bg) continue;
            for (std::size_t u = 0; u < used.size(); ++u) {
                const PixelMap& pm = used[u];
                const double px = rowX[u] + pm.xc * c;
                const double py = rowY[u] + pm.yc * c;
                if (!(px >= 0 && px < tw && py >= 0 && py < th)) continue;
                const int m = first + static_cast<int>(u);
                const int ix = static_cast<int>(px), iy = static_cast<int>(py);
                QRgb* dp = reinterpret_cast<QRgb*>(dispBits + iy * dispStride) + ix;
                QRgb* lp = reinterpret_cast<QRgb*>(levBits + iy * levStride) + ix;
                if constexpr (Kind == WriteKind::Image) {
                    *dp = sp;
                    *lp = sp;
                } else if constexpr (Kind == WriteKind::MapOverwrite) {
                    const QRgb mapPixel = st.mapColours ? platform::pixelOf(st.mapColours[m]) : 0xFF000000u;
                    *dp = mapPixel;
                    *lp = mapPixel;
                } else if constexpr (Kind == WriteKind::MapPriority) {
                    const QRgb o = rgbBits(*lp);
                    bool write = o == levelBg;
                    for (int j = m + 1; !write && j < mapCount; ++j)
                        write = o == rgbBits(platform::pixelOf(st.mapColours[j]));
                    if (write) {
                        const QRgb mapPixel = platform::pixelOf(st.mapColours[m]);
                        *dp = mapPixel;
                        *lp = mapPixel;
                    }
                } else {
                    double gx = pm.wxc * c + pm.wxr * r + pm.wx0, gy = pm.wyc * c + pm.wyr * r + pm.wy0;
                    if (st.onlyMap < 0 && m > 0 && st.shiftCtrlHeld && *st.shiftCtrlHeld) {
                        const PixelMap& m0 = maps[0];
                        gx = m0.wxc * c + m0.wxr * r + m0.wx0;
                        gy = m0.wyc * c + m0.wyr * r + m0.wy0;
                    }
                    const QRgb colour = gradientPixel(st, gp, gx, gy);
                    *dp = colour;
                    *lp = colour;
                }
            }
        }
        if (yieldStops(st)) return false;
        fm = Frame(src, disp, lev);
    }
    return true;
}

bool tiledPass(PixelStep& st, const std::vector<PixelMap>& maps) {
    const QImage& src = *st.source;
    QImage& disp = *st.display;
    QImage& lev = *st.level;
    const QRgb bg = rgbBits(platform::pixelOf(st.background));
    const TilingRule& tl = st.tiling;
    const int rho = std::max(0, tl.radius);
    // Lattice offsets in target pixels, with the tile colour of each copy.
    struct Copy {
        double dx, dy;
        int tile;
    };
    std::vector<Copy> copies;
    for (int i = -rho; i <= rho; ++i)
        for (int j = -rho; j <= rho; ++j) {
            const int tile = 3 * (((i + 7) % 3 + 3) % 3) + (((j + 7) % 3 + 3) % 3);
            copies.push_back(Copy{st.target.ax * (i * tl.l1x + j * tl.l2x),
                                  st.target.ay * (i * tl.l1y + j * tl.l2y), tile});
        }
    auto put = [](QImage& img, double x, double y, QRgb colour) {
        if (!(x >= 0 && x < img.width() && y >= 0 && y < img.height())) return;
        reinterpret_cast<QRgb*>(img.scanLine(static_cast<int>(y)))[static_cast<int>(x)] = colour;
    };
    Frame fm(src, disp, lev);
    for (int r = 1; r < fm.rows; ++r) {
        if (st.progress) st.progress(static_cast<int>(100.0 * r / fm.n));
        const int cols = fm.cols;
        const QRgb* srow = reinterpret_cast<const QRgb*>(src.constScanLine(r));
        for (int c = 1; c < cols; ++c) {
            if (rgbBits(srow[c]) == bg) continue;
            for (std::size_t m = 0; m < maps.size(); ++m) {
                const PixelMap& pm = maps[m];
                const double px = pm.xc * c + pm.xr * r + pm.x0, py = pm.yc * c + pm.yr * r + pm.y0;
                const QRgb mapPixel = st.mapColours ? platform::pixelOf(st.mapColours[m]) : 0xFF000000u;
                put(disp, px, py, mapPixel);
                for (const Copy& k : copies)
                    put(lev, px + k.dx, py + k.dy,
                        tl.useIfsColours
                            ? mapPixel
                            : platform::pixelOf(tl.tileColours[static_cast<std::size_t>(k.tile)]));
            }
        }
        if (yieldStops(st)) return false;
        fm = Frame(src, disp, lev);
    }
    return true;
}

bool overlayPass(PixelStep& st, const std::vector<PixelMap>& maps, int first, int last, QImage& mask,
                 bool useLevelColour, QRgb levelPixel) {
    const QImage& src = *st.source;
    QImage& lev = *st.level;
    const QRgb bg = rgbBits(platform::pixelOf(st.background));
    const QRgb black = 0xFF000000u;
    Frame fm(src, mask, lev);
    for (int r = 1; r < fm.rows; ++r) {
        if (st.progress) st.progress(static_cast<int>(100.0 * r / fm.n));
        const int cols = fm.cols, tw = fm.tw, th = fm.th;
        const QRgb* srow = reinterpret_cast<const QRgb*>(src.constScanLine(r));
        for (int c = 1; c < cols; ++c) {
            const QRgb sp = srow[c];
            if (rgbBits(sp) == bg) continue;
            const QRgb colour = useLevelColour ? levelPixel : sp;
            for (int m = first; m <= last; ++m) {
                const PixelMap& pm = maps[static_cast<std::size_t>(m)];
                const double px = pm.xc * c + pm.xr * r + pm.x0, py = pm.yc * c + pm.yr * r + pm.y0;
                if (!(px >= 0 && px < tw && py >= 0 && py < th)) continue;
                const int ix = static_cast<int>(px), iy = static_cast<int>(py);
                reinterpret_cast<QRgb*>(lev.scanLine(iy))[ix] = colour;
                reinterpret_cast<QRgb*>(mask.scanLine(iy))[ix] = black;
            }
        }
        if (yieldStops(st)) return false;
        fm = Frame(src, mask, lev);
    }
    return true;
}

} // namespace

bool iterateOverlay(PixelStep& st, QImage& mask, bool useLevelColour, ColorLong levelColour) {
    if (!st.source || !st.level) return true;
    std::vector<PixelMap> maps;
    maps.reserve(st.maps.size());
    for (const AffineMap& m : st.maps)
        maps.push_back(toPixelSpace(m, st));
    const int count = static_cast<int>(maps.size());
    if (st.onlyMap >= count) return true;
    const int first = st.onlyMap < 0 ? 0 : st.onlyMap;
    const int last = st.onlyMap < 0 ? count - 1 : st.onlyMap;
    return overlayPass(st, maps, first, last, mask, useLevelColour, platform::pixelOf(levelColour));
}

bool iteratePixels(PixelStep& st) {
    if (!st.source || !st.display || !st.level) return true;
    std::vector<PixelMap> maps;
    maps.reserve(st.maps.size());
    for (const AffineMap& m : st.maps)
        maps.push_back(toPixelSpace(m, st));
    if (st.tiling.enabled) return tiledPass(st, maps);

    const int count = static_cast<int>(maps.size());
    if (st.onlyMap >= count) return true;
    const int first = st.onlyMap < 0 ? 0 : st.onlyMap;
    const int last = st.onlyMap < 0 ? count - 1 : st.onlyMap;
    if (count == 0) return plainPass<WriteKind::MapOverwrite>(st, maps, 0, -1);
    switch (st.colours) {
    case LevelColours::Image:
        return plainPass<WriteKind::Image>(st, maps, first, last);
    case LevelColours::Map:
        if (st.onlyMap < 0 && st.mapColours) return plainPass<WriteKind::MapPriority>(st, maps, first, last);
        return plainPass<WriteKind::MapOverwrite>(st, maps, first, last);
    default:
        return plainPass<WriteKind::Gradient>(st, maps, first, last);
    }
}

} // namespace figures
