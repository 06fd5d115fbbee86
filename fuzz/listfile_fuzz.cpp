// libFuzzer entry for the fractals list readers: any bytes, both kinds, opened and appended, then
// written out and read back.
#include "document/ListFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = listfile::decodeText(bytes);
    // The slots are big; allocate them once and blank them for every input.
    static const IfsRecord blank;
    static auto list = std::make_unique<listfile::ListSlots>();
    static auto again = std::make_unique<listfile::ListSlots>();
    list->fill(blank);
    again->fill(blank);
    for (int kind = 0; kind < 2; ++kind) {
        listfile::ReadOptions options;
        options.format = kind == 0 ? listfile::MapFormat::Ifs : listfile::MapFormat::Chg;
        options.convertMoves = kind == 1;
        options.start = size % 2 ? 0 : static_cast<int>(size % 31);
        const listfile::ReadResult r = listfile::readList(text, *list, options);
        const int n = options.start + r.entriesRead;
        if (kind == 0) {
            const QByteArray written = listfile::ifsListText(*list, n);
            listfile::readList(listfile::decodeText(written), *again, {});
        } else {
            std::vector<int> entries;
            for (int k = 1; k <= n; ++k)
                entries.push_back(k);
            (void)listfile::chgListText(*list, entries);
            if (n >= 1) (void)listfile::currentChgText((*list)[1], (*list)[1].MapCount);
        }
    }
    return 0;
}
