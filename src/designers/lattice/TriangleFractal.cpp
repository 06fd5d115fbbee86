/*
 * Maps points to sub-triangles of a divided triangle and back, lists the grid's lines and builds
 * the IFS of the kept pieces. Row and place numbering is shared by triangleAt, triangleCentre and
 * makeTriangleIfs, so a change to it must be made in each of them.
 */
#include "designers/lattice/TriangleFractal.h"

#include "document/IfsRecord.h"
#include "function_table/Conversions.h"

#include <cmath>

namespace lattice {

std::optional<TrianglePlace> triangleAt(double x, double y, int rows) {
    const double h = TriangleHeight;
    const bool inside = y > 0 && ((x >= 0.5 && x < 1 && y < 2 * h * (1 - x)) || (x > 0 && x < 0.5 && y < 2 * h * x));
    if (!inside) return std::nullopt;
    const int n = rows;
    const int r = int(std::floor(n * y / h));
    // Guards the row index against rounding up to n just below the apex.
    if (r >= n) return std::nullopt;
    // At height y the row is a run of pieces of two widths, up and down, from the left side.
    const double level = 1 - y / h;
    // up and down are the widths of the two kinds of piece at this height and add up to 1 / n; dx
    // is the distance from the big triangle's left side. For two rows, y = h / 4 and x = 0.5, both
    // widths are 0.25 and dx is 0.375, which lies between 0.25 and 0.5: place 1.
    const double up = level - double(n - r - 1) / n;
    const double down = double(n - r) / n - level;
    const double dx = x - y / (2 * h);
    int place = -1;
    if (dx < up) {
        place = 0;
    } else {
        for (int u = 1; u < TrianglePlaces; ++u) {
            const int m = u / 2;
            const double end = u % 2 == 0 ? (m + 1) * up + m * down : (m + 1) * (up + down);
            if (dx <= end) {
                place = u;
                break;
            }
        }
    }
    if (place < 0 || place > 2 * (n - r) - 2) return std::nullopt;
    return TrianglePlace{r, place};
}

void triangleCentre(const TrianglePlace& t, int rows, double& x, double& y) {
    const double h = TriangleHeight;
    const double n = rows;
    const int m = t.place / 2;
    // Row r starts r half-pieces further right. For two rows, row 1 place 0 has its centroid at x
    // = 0.25 + 0.25 and y = 2h / 3.
    const double rowLeft = t.row / (2 * n);
    if (t.place % 2 == 0) {
        x = rowLeft + (m + 0.5) / n;
        y = (t.row + 1.0 / 3) * h / n;
    } else {
        x = rowLeft + (m + 1) / n;
        y = (t.row + 2.0 / 3) * h / n;
    }
}

std::vector<Segment> triangleGridLines(int rows) {
    const double h = TriangleHeight;
    // A double, so that the divisions below are not integer ones. Step i = 0 yields the outline.
    const double n = rows;
    std::vector<Segment> lines;
    for (int i = 0; i < rows; ++i) {
        const double top = h * (n - i) / n;
        lines.push_back({i / n, 0, (i + n) / (2 * n), top});
        lines.push_back({1 - i / n, 0, (n - i) / (2 * n), top});
        lines.push_back({i / (2 * n), h * i / n, 1 - i / (2 * n), h * i / n});
    }
    return lines;
}

void makeTriangleIfs(const TriangleTable& removed, int rows, std::int16_t count, IfsRecord& ifs) {
    // count must be positive and equal the number of kept pieces, because MapCount is set from it
    // and not from j.
    const float p = float(ftable::roundHalfEven(1.0 / count, 6));
    const double h = std::sqrt(3.0) / 2;
    const double n = rows;
    int j = 0;
    for (int r = 0; r < rows; ++r) {
        for (int u = 0; u <= 2 * (rows - r) - 2 && j < IfsRecord::MaxMaps; ++u) {
            if (removed[r * TrianglePlaces + u]) continue;
            const bool pointsUp = u % 2 == 0;
            ifs.A[j] = ifs.D[j] = float(pointsUp ? 1 / n : -1 / n);
            ifs.B[j] = ifs.C[j] = 0;
            // A half turn takes the origin to the piece's upper right corner. For two rows, row 0
            // place 1 gets E = 0.5 + 0.25 = 0.75 and F = h / 2.
            ifs.E[j] = float(pointsUp ? (r + u) / (2 * n) : 1 / n + (r + u) / (2 * n));
            ifs.F[j] = float(pointsUp ? r * h / n : (r + 1) * h / n);
            ifs.P[j] = p;
            ++j;
        }
    }
    ifs.MapCount = count;
}

} // namespace lattice
