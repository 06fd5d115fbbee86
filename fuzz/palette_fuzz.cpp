// libFuzzer entry for the palette readers: any bytes as a .map or an .ifp file. Every colour read
// is a 24-bit colour, and a .map line written for it reads back as the same colour.
#include "colouring/PaletteFile.h"

#include <cstddef>
#include <cstdint>

namespace {
void check(const palette::ReadResult& r) {
    if (!r.ok) return;
    if (r.read < 0 || r.read > palette::PaletteSize) __builtin_trap();
    for (int k = 0; k < palette::PaletteSize; ++k) {
        const std::int32_t c = r.colours[std::size_t(k)];
        if (k >= r.read) { // the colours past the end of the file are black
            if (c != 0) __builtin_trap();
            continue;
        }
        if (c < 0 || c > 0xFFFFFF) __builtin_trap();
        const palette::LineResult back = palette::parseMapLine(palette::mapLine(c));
        if (!back.colour || *back.colour != c) __builtin_trap();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    check(palette::readMapData(bytes, true));
    check(palette::readMapData(bytes, false));
    check(palette::readIfpData(bytes));
    return 0;
}
