/*
 * Builds the maps that tile the unit square in proportion to a drawing's probabilities, and
 * measures the box that a picture is laid over. The measuring works on local double copies of the
 * maps, follows one random orbit and then widens the range it covered, so the record passed in is
 * not changed. The caller owns the random generator, and each call moves it on. A separate helper
 * shrinks a picture's size to an area.
 */
#include "colouring/ColourStealing.h"

#include "engine/EngineMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace stealing {

namespace {

void setMap(IfsRecord& ifs, int k, double a, double b, double c, double d, double e, double f) {
    ifs.A[k] = static_cast<float>(a);
    ifs.B[k] = static_cast<float>(b);
    ifs.C[k] = static_cast<float>(c);
    ifs.D[k] = static_cast<float>(d);
    ifs.E[k] = static_cast<float>(e);
    ifs.F[k] = static_cast<float>(f);
}

double round8(double v) {
    return std::nearbyint(v * 1e8) / 1e8;
}

} // namespace

void makeUnitSquareIfs(const IfsRecord& drawing, int n, IfsRecord& into) {
    // Limits n to the rows a record can hold; with 0 only the map count is written.
    n = std::clamp(n, 0, IfsRecord::MaxMaps);
    auto p = [&](int k) { return double(drawing.P[k]); };
    for (int k = 0; k < n; ++k)
        into.P[k] = drawing.P[k];
    // Two upright strips, the first turned a quarter. With P(0) = 0.3 they cover x from 0 to 0.3
    // and from 0.3 to 1; the second width is 1 - P(0), so the strips meet whatever P(1) is.
    if (n == 2) {
        setMap(into, 0, 0, -p(0), 1, 0, p(0), 0);
        setMap(into, 1, 1 - p(0), 0, 0, 1, p(0), 0);
    } else if (n == 3) {
        setMap(into, 0, p(0), 0, 0, 1, 0, 0);
        setMap(into, 1, 0, -p(1), 1, 0, 1 - p(2), 0);
        setMap(into, 2, p(2), 0, 0, 1, 1 - p(2), 0);
    } else if (n > 0) {
        // Larger counts go into m horizontal bands, and the e maps beyond m * m are spread over
        // them, the lower bands first. For n = 7, m is 2 and e is 3: band 1 gets 2 + floor(2 / 2 +
        // 1) = 4 maps and band 2 gets 2 + floor(1 / 2 + 1) = 3.
        const int m = static_cast<int>(std::floor(std::sqrt(double(n))));
        const int e = n - m * m;
        int k = 0;
        double below = 0; // S(b - 1)
        for (int b = 1; b <= m && k < n; ++b) {
            const int count = std::min(n - k, m + static_cast<int>(std::floor(double(e - b) / m + 1)));
            double band = 0;
            for (int j = 0; j < count; ++j)
                band += p(k + j);
            double left = 0, sum = 0;
            for (int j = 1; j <= count; ++j) {
                sum += p(k + j - 1);
                // A band whose maps all have probability 0 is shared out in equal widths.
                const double right = j == count ? 1.0 : (band > 0 ? sum / band : double(j) / count);
                // The band's height is the sum of its probabilities and each width is a share of
                // that sum, so a tile's area equals its map's probability. The last right edge is
                // set to exactly 1, which leaves no gap from rounding.
                setMap(into, k + j - 1, right - left, 0, 0, band, left, below);
                left = right;
            }
            k += count;
            below += band;
        }
    }
    into.MapCount = static_cast<std::int16_t>(n);
}

Box measureColouringBox(const IfsRecord& ifs, int n, bool equalScale, double pictureWidth,
                        double pictureHeight, std::mt19937& random,
                        const std::optional<BinaryTreeShape>& tree) {
    n = std::clamp(n, 0, IfsRecord::MaxMaps);
    std::array<double, IfsRecord::Rows> a{}, b{}, c{}, d{}, e{}, f{}, cumulative{};
    for (int i = 0; i < n; ++i) {
        a[i] = ifs.A[i];
        b[i] = ifs.B[i];
        c[i] = ifs.C[i];
        d[i] = ifs.D[i];
        e[i] = ifs.E[i];
        f[i] = ifs.F[i];
        cumulative[i] = round8(ifs.P[i] + (i > 0 ? cumulative[i - 1] : 0.0));
    }
    // Only the maps are replaced here; the choice among them still goes by the cumulative
    // probabilities taken from ifs.
    if (tree) {
        const double r = tree->ratio;
        const double theta = tree->angleDegrees * 3.141592654 / 180;
        const double cs = std::cos(theta), sn = std::sin(theta);
        auto put = [&](int k, double A, double B, double C, double D, double E, double F) {
            a[k] = A, b[k] = B, c[k] = C, d[k] = D, e[k] = E, f[k] = F;
        };
        put(0, r * cs, -r * sn, r * sn, r * cs, 0, 1);
        put(1, r * cs, r * sn, -r * sn, r * cs, 0, 1);
        if (tree->angleDegrees <= 90 || (tree->angleDegrees < 135 && std::fabs(cs) < r)) {
            n = 3;
            // The stem, flattened onto the y axis: ratio 0.5 and angle 60 degrees give 0.75 / 1.25
            // = 0.6. In the other case two maps of factor 0.5 take the lower and upper half.
            put(2, 0, 0, 0, (1 - r * r) / (r * cs + 1), 0, 0);
        } else {
            n = 4;
            put(2, 0, 0, 0, 0.5, 0, 0);
            put(3, 0, 0, 0, 0.5, 0, 0.5);
        }
    }
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    double xmax = -100, xmin = 100, ymax = -100, ymin = 100;
    double x = 0, y = 0;
    bool ranOff = false;
    for (int round = 0; round < 8050 && n > 0; ++round) {
        const float r = static_cast<float>(std::nearbyint(uniform(random) * 1e6) / 1e6);
        // The last map is used when no cumulative value reaches r, as when rounding leaves the
        // total just below 1.
        int k = n - 1;
        for (int i = 0; i < n; ++i)
            if (cumulative[i] >= r) {
                k = i;
                break;
            }
        const double nx = a[k] * x + b[k] * y + e[k];
        // Both coordinates are worked out from the old point before either is replaced.
        const double ny = c[k] * x + d[k] * y + f[k];
        x = nx;
        y = ny;
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e30 || std::fabs(y) > 1e30) {
            ranOff = true;
            break;
        }
        // The orbit starts at the origin, which may lie off the attractor, so the first 50 points
        // are not measured and up to 8000 are.
        if (round < 50) continue;
        engine::extendRange(x, xmin, xmax);
        engine::extendRange(y, ymin, ymax);
    }
    // An expanding IFS has no box: it is measured as if its attractor were the origin.
    if (ranOff || n == 0) xmax = xmin = ymax = ymin = 0;
    engine::openFlatRange(xmin, xmax);
    engine::openFlatRange(ymin, ymax);
    Box box;
    // Without equal scale the margin is a fixed 0.001 on each side; below it is a thousandth of
    // the squared box's own size.
    if (!equalScale) {
        box = {float(xmin - 0.001), float(xmax + 0.001), float(ymin - 0.001), float(ymax + 0.001)};
        return box;
    }
    engine::squareUp(xmin, xmax, ymin, ymax);
    const double gx = 0.001 * (xmax - xmin), gy = 0.001 * (ymax - ymin);
    xmin -= gx;
    xmax += gx;
    ymin -= gy;
    ymax += gy;
    const double bw = xmax - xmin, bh = ymax - ymin;
    // Only the shorter direction grows, equally on both sides. A 200 x 100 picture over a 1 x 1
    // box gives grow = (200 * 1 / 100 - 1) / 2 = 0.5, so the box becomes 2 wide. A size of zero or
    // less skips this and the division with it.
    if (pictureWidth > 0 && pictureHeight > 0) {
        if (pictureWidth <= pictureHeight) {
            const double grow = (pictureHeight * bw / pictureWidth - bh) / 2;
            ymin -= grow;
            ymax += grow;
        } else {
            const double grow = (pictureWidth * bh / pictureHeight - bw) / 2;
            xmin -= grow;
            xmax += grow;
        }
    }
    return {float(xmin), float(xmax), float(ymin), float(ymax)};
}

void fitPicture(double& w, double& h, double areaW, double areaH) {
    // The other side is scaled before this one is overwritten. A 400 x 300 picture in a 200 x 100
    // area first becomes 200 x 150, then 133.3 x 100.
    if (areaW < w && w > 0) {
        h = areaW * h / w;
        w = areaW;
    }
    if (areaH < h && h > 0) {
        w = areaH * w / h;
        h = areaH;
    }
}

} // namespace stealing
