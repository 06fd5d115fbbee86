#include "figures/PixelStep.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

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

// A point that lands exactly on a pixel corner stays in that pixel despite rounding. Being positive,
// it also keeps x0 and y0, and so every pixel-space sum below, from being -0.0.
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
    std::vector<QRgb> blocked; // map u's own colour when it may not paint over it, else NoPixel
    bool valid = false;
    static constexpr QRgb NoPixel = 0xFFFFFFFFu; // never equal to a masked pixel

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
        blocked.resize(seen.size());
        for (std::size_t u = 0; u < seen.size(); ++u) {
            const auto begin = freeColours.begin() + std::ptrdiff_t(freeStart[u]);
            const auto end = freeColours.begin() + std::ptrdiff_t(freeStart[u + 1]);
            const QRgb own = rgbBits(pixel[u]);
            blocked[u] = std::find(begin, end, own) == end ? own : NoPixel;
        }
    }
};

// 0 <= v < limit, tested on the bits: read as unsigned integers, the bits of non-negative doubles
// keep their order, and those of negative numbers and NaNs lie above every non-negative one. Not
// right for -0.0, which the pixel-space sums never give.
inline std::uint64_t limitBits(double limit) {
    return std::bit_cast<std::uint64_t>(limit);
}
inline bool below(double v, std::uint64_t limit) {
    return std::bit_cast<std::uint64_t>(v) < limit;
}

// A map's column terms (xc * c, yc * c) do not depend on the row: they are computed once per pass,
// for every column and map in use, column after column.
struct ColumnTerms {
    struct XY {
        double x, y;
    };
    std::vector<XY> terms; // column c, map u at c * count + u
    int cols = 0;

    const XY* upTo(const std::vector<PixelMap>& used, int wanted) {
        if (wanted > cols) {
            const std::size_t count = used.size();
            terms.resize(std::size_t(wanted) * count);
            for (int c = cols; c < wanted; ++c)
                for (std::size_t u = 0; u < count; ++u)
                    terms[std::size_t(c) * count + u] = XY{used[u].xc * c, used[u].yc * c};
            cols = wanted;
        }
        return terms.data();
    }
};

// One map in use during a row. Priority: `blocked` is the map's own colour when it may not paint
// over it (a quick answer to the common revisit of a point by the same map), else a value no masked
// pixel has; the colours it may paint over besides the background are freeColours[freeBegin ..
// freeEnd).
struct RowMap {
    double x, y; // row terms: xr * r + x0, yr * r + y0
    QRgb pixel;
    QRgb blocked;
    std::uint32_t freeBegin, freeEnd;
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
    ColumnTerms columns;
    RowColours colours;
    Frame fm(src, disp, lev);
    for (int r = 1; r < fm.rows; ++r) {
        if (st.progress) st.progress(static_cast<int>(100.0 * r / fm.n));
        constexpr bool mapColours = Kind == WriteKind::MapPriority || Kind == WriteKind::MapOverwrite;
        if constexpr (mapColours)
            colours.update(st.mapColours, first, int(nu), Kind == WriteKind::MapPriority, levelBg);
        const int cols = fm.cols;
        const std::uint64_t wBits = limitBits(fm.tw), hBits = limitBits(fm.th);
        uchar* const dispBits = fm.firstBits;
        uchar* const levBits = fm.secondBits;
        const qsizetype dispStride = fm.firstStride, levStride = fm.secondStride;
        const QRgb* const srow = reinterpret_cast<const QRgb*>(src.constScanLine(r));
        for (std::size_t u = 0; u < nu; ++u) {
            RowMap& m = row[u];
            m.x = used[u].xr * r + used[u].x0;
            m.y = used[u].yr * r + used[u].y0;
            if constexpr (mapColours) m.pixel = colours.pixel[u];
            if constexpr (Kind == WriteKind::MapPriority) {
                m.blocked = colours.blocked[u];
                m.freeBegin = std::uint32_t(colours.freeStart[u] + 1); // the background is tested first
                m.freeEnd = std::uint32_t(colours.freeStart[u + 1]);
            }
        }
        const RowMap* const rowEnd = row.data() + nu;
        const QRgb* const freeColours = colours.freeColours.data();
        const ColumnTerms::XY* const terms = columns.upTo(used, cols);
        // Pictures of one width share their pixel offsets, which saves a multiplication per point.
        auto pass = [&]<bool SameStride>() {
            for (int c = 1; c < cols; ++c) {
                const QRgb sp = srow[c];
                if (rgbBits(sp) == bg) continue;
                const ColumnTerms::XY* ct = terms + std::size_t(c) * nu;
                for (const RowMap* rm = row.data(); rm != rowEnd; ++rm, ++ct) {
                    const double px = rm->x + ct->x;
                    const double py = rm->y + ct->y;
                    if (!below(px, wBits) || !below(py, hBits)) continue;
                    const qsizetype ix = static_cast<qsizetype>(px), iy = static_cast<qsizetype>(py);
                    const qsizetype levOff = iy * levStride + ix * qsizetype(sizeof(QRgb));
                    const qsizetype dispOff =
                        SameStride ? levOff : iy * dispStride + ix * qsizetype(sizeof(QRgb));
                    QRgb* const dp = reinterpret_cast<QRgb*>(dispBits + dispOff);
                    QRgb* const lp = reinterpret_cast<QRgb*>(levBits + levOff);
                    if constexpr (Kind == WriteKind::Image) {
                        *dp = sp;
                        *lp = sp;
                    } else if constexpr (Kind == WriteKind::MapOverwrite) {
                        *dp = rm->pixel;
                        *lp = rm->pixel;
                    } else if constexpr (Kind == WriteKind::MapPriority) {
                        const QRgb o = rgbBits(*lp);
                        if (o != levelBg) {
                            if (o == rm->blocked) continue;
                            const QRgb* f = freeColours + rm->freeBegin;
                            const QRgb* const fEnd = freeColours + rm->freeEnd;
                            while (f != fEnd && *f != o)
                                ++f;
                            if (f == fEnd) continue;
                        }
                        *dp = rm->pixel;
                        *lp = rm->pixel;
                    } else {
                        const std::size_t u = std::size_t(rm - row.data());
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
        };
        if (dispStride == levStride)
            pass.template operator()<true>();
        else
            pass.template operator()<false>();
        if (yieldStops(st)) return false;
        fm = Frame(src, disp, lev);
    }
    return true;
}

// The overlay and tiled passes add their terms in the order (xc * c + xr * r) + x0.
struct SplitRowMap {
    double xr, yr; // xr * r, yr * r
    double x0, y0;
};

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
    const Copy* const copyEnd = copy + copies.size();
    const std::size_t nm = maps.size();
    std::vector<SplitRowMap> row(nm);
    ColumnTerms columns;
    RowColours colours;
    Frame fm(src, disp, lev);
    for (int r = 1; r < fm.rows; ++r) {
        if (st.progress) st.progress(static_cast<int>(100.0 * r / fm.n));
        colours.update(st.mapColours, 0, int(nm), false, 0);
        const int cols = fm.cols;
        // Each picture has its own size here: a copy may land on the level beyond the display.
        const std::uint64_t dwBits = limitBits(disp.width()), dhBits = limitBits(disp.height());
        const std::uint64_t lwBits = limitBits(lev.width()), lhBits = limitBits(lev.height());
        uchar* const dispBits = fm.firstBits;
        uchar* const levBits = fm.secondBits;
        const qsizetype dispStride = fm.firstStride, levStride = fm.secondStride;
        const QRgb* const srow = reinterpret_cast<const QRgb*>(src.constScanLine(r));
        for (std::size_t m = 0; m < nm; ++m)
            row[m] = SplitRowMap{maps[m].xr * r, maps[m].yr * r, maps[m].x0, maps[m].y0};
        const SplitRowMap* const rm = row.data();
        const QRgb* const mapPixel = colours.pixel.data();
        const ColumnTerms::XY* const terms = columns.upTo(maps, cols);
        for (int c = 1; c < cols; ++c) {
            if (rgbBits(srow[c]) == bg) continue;
            const ColumnTerms::XY* const ct = terms + std::size_t(c) * nm;
            for (std::size_t m = 0; m < nm; ++m) {
                const double px = ct[m].x + rm[m].xr + rm[m].x0, py = ct[m].y + rm[m].yr + rm[m].y0;
                const QRgb colour = mapPixel[m];
                if (below(px, dwBits) && below(py, dhBits))
                    reinterpret_cast<QRgb*>(dispBits + qsizetype(py) * dispStride)[qsizetype(px)] = colour;
                if (tl.useIfsColours) {
                    for (const Copy* k = copy; k != copyEnd; ++k) {
                        const double x = px + k->dx, y = py + k->dy;
                        if (below(x, lwBits) && below(y, lhBits))
                            reinterpret_cast<QRgb*>(levBits + qsizetype(y) * levStride)[qsizetype(x)] =
                                colour;
                    }
                } else {
                    for (const Copy* k = copy; k != copyEnd; ++k) {
                        const double x = px + k->dx, y = py + k->dy;
                        if (below(x, lwBits) && below(y, lhBits))
                            reinterpret_cast<QRgb*>(levBits + qsizetype(y) * levStride)[qsizetype(x)] =
                                k->colour;
                    }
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
    std::vector<SplitRowMap> row(nu);
    ColumnTerms columns;
    Frame fm(src, mask, lev);
    for (int r = 1; r < fm.rows; ++r) {
        if (st.progress) st.progress(static_cast<int>(100.0 * r / fm.n));
        const int cols = fm.cols;
        const std::uint64_t wBits = limitBits(fm.tw), hBits = limitBits(fm.th);
        uchar* const maskBits = fm.firstBits;
        uchar* const levBits = fm.secondBits;
        const qsizetype maskStride = fm.firstStride, levStride = fm.secondStride;
        const QRgb* const srow = reinterpret_cast<const QRgb*>(src.constScanLine(r));
        for (std::size_t u = 0; u < nu; ++u)
            row[u] = SplitRowMap{used[u].xr * r, used[u].yr * r, used[u].x0, used[u].y0};
        const SplitRowMap* const rowEnd = row.data() + nu;
        const ColumnTerms::XY* const terms = columns.upTo(used, cols);
        auto pass = [&]<bool SameStride>() {
            for (int c = 1; c < cols; ++c) {
                const QRgb sp = srow[c];
                if (rgbBits(sp) == bg) continue;
                const QRgb colour = useLevelColour ? levelPixel : sp;
                const ColumnTerms::XY* ct = terms + std::size_t(c) * nu;
                for (const SplitRowMap* rm = row.data(); rm != rowEnd; ++rm, ++ct) {
                    const double px = ct->x + rm->xr + rm->x0, py = ct->y + rm->yr + rm->y0;
                    if (!below(px, wBits) || !below(py, hBits)) continue;
                    const qsizetype ix = static_cast<qsizetype>(px), iy = static_cast<qsizetype>(py);
                    const qsizetype levOff = iy * levStride + ix * qsizetype(sizeof(QRgb));
                    const qsizetype maskOff =
                        SameStride ? levOff : iy * maskStride + ix * qsizetype(sizeof(QRgb));
                    *reinterpret_cast<QRgb*>(levBits + levOff) = colour;
                    *reinterpret_cast<QRgb*>(maskBits + maskOff) = black;
                }
            }
        };
        if (maskStride == levStride)
            pass.template operator()<true>();
        else
            pass.template operator()<false>();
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
