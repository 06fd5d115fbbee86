#include "designers/lattice/BoxFractal.h"

#include "document/IfsRecord.h"
#include "function_table/Conversions.h"

#include <cmath>

namespace lattice {

std::int16_t boxSizeFor(int n) {
    // 6 x 500 would fill the picture to its edge; 496 keeps the grid inside like the others.
    static constexpr std::int16_t sizes[] = {1500, 1000, 750, 600, 496, 428, 375, 333, 300};
    if (n < MinGrid || n > MaxGrid) return 0;
    return sizes[n - MinGrid];
}

std::optional<BoxCell> boxAt(double x, double y, int boxSize, int n) {
    if (boxSize <= 0 || x < 0 || y < 0) return std::nullopt;
    const double row = std::floor(y / boxSize);
    const double column = std::floor(x / boxSize);
    if (row >= n || column >= n) return std::nullopt;
    return BoxCell{int(row), int(column)};
}

void makeBoxIfs(const BoxTable& kept, int n, std::int16_t boxCount, IfsRecord& ifs) {
    const float p = float(ftable::roundHalfEven(1.0 / boxCount, 6));
    const double side = 1.0 / n;
    int j = 0;
    for (int i = 0; i < n * n && j < IfsRecord::MaxMaps; ++i) {
        const int row = i / n;
        const int column = i % n;
        if (!kept[row][column]) continue;
        ifs.A[j] = float(side);
        ifs.B[j] = 0;
        ifs.C[j] = 0;
        ifs.D[j] = float(side);
        ifs.E[j] = float(double(column) / n);
        ifs.F[j] = float(1.0 - double(row + 1) / n);
        ifs.P[j] = p;
        ++j;
    }
    ifs.MapCount = boxCount;
}

} // namespace lattice
