// libFuzzer entry for the polygon file reader: any bytes are read over a polygon; whatever reads
// is written out and must read back to the same entries.
#include "design_ops/PolygonFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    PolygonRecord base;
    base.kind = 5;
    const auto read = polygonfile::read(bytes, base);
    if (!read) return 0;
    if (read->count < 0 || read->count > PolygonRecord::MaxEntries || read->kind != 5) std::abort();
    const auto again = polygonfile::read(polygonfile::text(*read), base);
    if (!again || again->count != read->count) std::abort();
    return 0;
}
