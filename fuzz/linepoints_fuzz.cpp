// libFuzzer entry for the line fractal point file reader: any bytes are read; a refused file gives
// no points, and whatever reads is written out and must read back to as many points.
#include "designers/line_tree/LinePointFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const linepoints::Contents read = linepoints::read(bytes);
    if (read.fault != linepoints::Fault::None) {
        if (!read.points.empty()) std::abort();
        return 0;
    }
    const std::size_t count = read.points.size();
    if (count < 3 || count > linepoints::MaxPoints || !(read.points[0] == linefractal::Point{})) std::abort();
    linefractal::Points points{};
    for (std::size_t i = 0; i < count; ++i)
        points[i] = read.points[i];
    const int segments = static_cast<int>(count) - 1;
    const linepoints::Contents again =
        linepoints::read(linepoints::text(points, segments, true, read.letters.left(segments)));
    if (again.fault != linepoints::Fault::None || again.points.size() != count) std::abort();
    const linepoints::View view = linepoints::viewFor(read);
    if (view.steps < 0 || view.steps > 20) std::abort();
    return 0;
}
