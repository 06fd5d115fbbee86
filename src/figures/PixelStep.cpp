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

// The map colours of a row, read once before it (a colour box changed during a yield counts from
// the next row on). For the lower map's priority, each map keeps the colours it may paint over:
// the level's background and the colours of the maps after it.
struct RowColours {
    std::vector<ColorLong> seen;
    std::vector<QRgb> pixel;
    std::vector<QRgb> freeColours; // the colours map u may paint over, from freeStart[u]
    std::vector<std::size_t> freeStart;
    bool valid = false;

    void update(const ColorLong* colours, int first, int count, bool priority, QRgb levelBg) {
        if (!colours) {
            if (!valid) pixel.assign(std::size_t(std::max(count, 0)), 0xFF000000u);
            valid = true;
            return;
        }
        if (valid && std::equal(seen.begin(), seen.end(), colours + first)) return;
        valid = true;
        seen.assign(colours + first, colours + first + count);
        pixel.resize(seen.size());
        for (std::size_t u = 0; u < seen.size(); ++u)
            pixel[u] = platform::pixelOf(seen[u]);
        if (!priority) return;
        freeColours.clear();
        freeStart.assign(seen.size() + 1, 0);
        for (std::size_t u = 0; u < seen.size(); ++u) {
            freeStart[u] = freeColours.size();
            freeColours.push_back(levelBg);
            for (std::size_t j = u + 1; j < seen.size(); ++j) {
                const QRgb c = rgbBits(pixel[j]);
                if (std::find(freeColours.begin() + std::ptrdiff_t(freeStart[u]), freeColours.end(), c) ==
                    freeColours.end())
                    freeColours.push_back(c);
            }
        }
        freeStart[seen.size()] = freeColours.size();
    }
};

// One map of a row: the target point of column c is (x + xc * c, y + yc * c).
struct RowMap {
    double x, y, xc, yc;
};

template <WriteKind Kind>
bool plainPass(PixelStep& st, const std::vector<PixelMap>& maps, int first, int last) {
    const QImage& src = *st.source;
    QImage& disp = *st.display;
    QImage& lev = *st.level;
    const QRgb bg = rgbBits(platform::pixelOf(st.background));
    const QRgb levelBg = rgbBits(platform::pixelOf(st.levelBackground));
    const GradientParams gp = gradientParams(st.gradient);

    // The maps of this step, in the order they are applied to each pixel.
    const std::vector<PixelMap> used(maps.begin() + first, maps.begin() + last + 1);
    const std::size_t nu = used.size();
    std::vector<RowMap> row(nu);
    RowColours colours;
    Frame fm(src, disp, lev);
    for (int r = 1; r < fm.rows; ++r) {
        if (st.progress) st.progress(static_cast<int>(100.0 * r / fm.n));
        if constexpr (Kind == WriteKind::MapPriority || Kind == WriteKind::MapOverwrite)
            colours.update(st.mapColours, first, int(nu), Kind == WriteKind::MapPriority, levelBg);
        const int cols = fm.cols;
        const double tw = fm.tw, th = fm.th;
        uchar* const dispBits = fm.firstBits;
        uchar* const levBits = fm.secondBits;
        const qsizetype dispStride = fm.firstStride, levStride = fm.secondStride;
        const QRgb* const srow = reinterpret_cast<const QRgb*>(src.constScanLine(r));
        for (std::size_t u = 0; u < nu; ++u)
            row[u] = RowMap{used[u].xr * r + used[u].x0, used[u].yr * r + used[u].y0, used[u].xc, used[u].yc};
        const RowMap* const rm = row.data();
        const QRgb* const mapPixel = colours.pixel.data();
        const QRgb* const freeColours = colours.freeColours.data();
        const std::size_t* const freeStart = colours.freeStart.data();
        for (int c = 1; c < cols; ++c) {
            const QRgb sp = srow[c];
            if (rgbBits(sp) == bg) continue;
            for (std::size_t u = 0; u < nu; ++u) {
                const double px = rm[u].x + rm[u].xc * c;
                const double py = rm[u].y + rm[u].yc * c;
                if (!(px >= 0 && px < tw && py >= 0 && py < th)) continue;
                const int ix = static_cast<int>(px), iy = static_cast<int>(py);
                QRgb* const dp = reinterpret_cast<QRgb*>(dispBits + iy * dispStride) + ix;
                QRgb* const lp = reinterpret_cast<QRgb*>(levBits + iy * levStride) + ix;
                if constexpr (Kind == WriteKind::Image) {
                    *dp = sp;
                    *lp = sp;
                } else if constexpr (Kind == WriteKind::MapOverwrite) {
                    *dp = mapPixel[u];
                    *lp = mapPixel[u];
                } else if constexpr (Kind == WriteKind::MapPriority) {
                    const QRgb o = rgbBits(*lp);
                    const QRgb* f = freeColours + freeStart[u];
                    const QRgb* const fEnd = freeColours + freeStart[u + 1];
                    while (f != fEnd && *f != o)
                        ++f;
                    if (f != fEnd) {
                        *dp = mapPixel[u];
                        *lp = mapPixel[u];
                    }
                } else {
                    const int m = first + static_cast<int>(u);
                    const PixelMap& pm = used[u];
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

// A point's pixel of a picture of w x h pixels, or nothing when it lies outside.
inline QRgb* pixelAt(uchar* bits, qsizetype stride, double w, double h, double x, double y) {
    if (!(x >= 0 && x < w && y >= 0 && y < h)) return nullptr;
    return reinterpret_cast<QRgb*>(bits + static_cast<int>(y) * stride) + static_cast<int>(x);
}

bool tiledPass(PixelStep& st, const std::vector<PixelMap>& maps) {
    const QImage& src = *st.source;
    QImage& disp = *st.display;
    QImage& lev = *st.level;
    const QRgb bg = rgbBits(platform::pixelOf(st.background));
    const TilingRule& tl = st.tiling;
    const int rho = std::max(0, tl.radius);
    // Lattice offsets in target pixels, with the colour of each copy when the tiles have their own.
    struct Copy {
        double dx, dy;
        QRgb colour;
    };
    std::vector<Copy> copies;
    for (int i = -rho; i <= rho; ++i)
        for (int j = -rho; j <= rho; ++j) {
            const int tile = 3 * (((i + 7) % 3 + 3) % 3) + (((j + 7) % 3 + 3) % 3);
            copies.push_back(Copy{st.target.ax * (i * tl.l1x + j * tl.l2x),
                                  st.target.ay * (i * tl.l1y + j * tl.l2y),
                                  platform::pixelOf(tl.tileColours[static_cast<std::size_t>(tile)])});
        }
    const Copy* const copy = copies.data();
    const std::size_t copyCount = copies.size();
    RowColours colours;
    Frame fm(src, disp, lev);
    for (int r = 1; r < fm.rows; ++r) {
        if (st.progress) st.progress(static_cast<int>(100.0 * r / fm.n));
        colours.update(st.mapColours, 0, int(maps.size()), false, 0);
        const int cols = fm.cols;
        // Each picture has its own size here: a copy may land on the level beyond the display.
        const double dw = disp.width(), dh = disp.height(), lw = lev.width(), lh = lev.height();
        uchar* const dispBits = fm.firstBits;
        uchar* const levBits = fm.secondBits;
        const qsizetype dispStride = fm.firstStride, levStride = fm.secondStride;
        const QRgb* const srow = reinterpret_cast<const QRgb*>(src.constScanLine(r));
        for (int c = 1; c < cols; ++c) {
            if (rgbBits(srow[c]) == bg) continue;
            for (std::size_t m = 0; m < maps.size(); ++m) {
                const PixelMap& pm = maps[m];
                const double px = pm.xc * c + pm.xr * r + pm.x0, py = pm.yc * c + pm.yr * r + pm.y0;
                const QRgb mapPixel = colours.pixel[m];
                if (QRgb* p = pixelAt(dispBits, dispStride, dw, dh, px, py)) *p = mapPixel;
                if (tl.useIfsColours) {
                    for (std::size_t k = 0; k < copyCount; ++k)
                        if (QRgb* p = pixelAt(levBits, levStride, lw, lh, px + copy[k].dx, py + copy[k].dy))
                            *p = mapPixel;
                } else {
                    for (std::size_t k = 0; k < copyCount; ++k)
                        if (QRgb* p = pixelAt(levBits, levStride, lw, lh, px + copy[k].dx, py + copy[k].dy))
                            *p = copy[k].colour;
                }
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
    const std::vector<PixelMap> used(maps.begin() + first, maps.begin() + last + 1);
    const std::size_t nu = used.size();
    struct OverlayRowMap {
        double xr, x0, yr, y0, xc, yc; // xr and yr times the row
    };
    std::vector<OverlayRowMap> row(nu);
    Frame fm(src, mask, lev);
    for (int r = 1; r < fm.rows; ++r) {
        if (st.progress) st.progress(static_cast<int>(100.0 * r / fm.n));
        const int cols = fm.cols;
        const double tw = fm.tw, th = fm.th;
        uchar* const maskBits = fm.firstBits;
        uchar* const levBits = fm.secondBits;
        const qsizetype maskStride = fm.firstStride, levStride = fm.secondStride;
        const QRgb* const srow = reinterpret_cast<const QRgb*>(src.constScanLine(r));
        // The sums in the order the level was always drawn with: (xc c + xr r) + x0.
        for (std::size_t u = 0; u < nu; ++u)
            row[u] =
                OverlayRowMap{used[u].xr * r, used[u].x0, used[u].yr * r, used[u].y0, used[u].xc, used[u].yc};
        const OverlayRowMap* const rm = row.data();
        for (int c = 1; c < cols; ++c) {
            const QRgb sp = srow[c];
            if (rgbBits(sp) == bg) continue;
            const QRgb colour = useLevelColour ? levelPixel : sp;
            for (std::size_t u = 0; u < nu; ++u) {
                const double px = rm[u].xc * c + rm[u].xr + rm[u].x0, py = rm[u].yc * c + rm[u].yr + rm[u].y0;
                if (!(px >= 0 && px < tw && py >= 0 && py < th)) continue;
                const int ix = static_cast<int>(px), iy = static_cast<int>(py);
                reinterpret_cast<QRgb*>(levBits + iy * levStride)[ix] = colour;
                reinterpret_cast<QRgb*>(maskBits + iy * maskStride)[ix] = black;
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
