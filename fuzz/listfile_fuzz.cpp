// libFuzzer entry for the fractals list readers: any bytes, both kinds, opened and appended, then
// written out and read back.
#include "document/ListFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// The slots are big: they are made once, and after each run only the slots it wrote are blanked.
listfile::ListSlots& listSlots(int which) {
    static auto lists = std::make_unique<std::array<listfile::ListSlots, 2>>();
    return (*lists)[static_cast<std::size_t>(which)];
}

void blank(listfile::ListSlots& list, int last) {
    static const IfsRecord empty;
    for (int k = 1; k <= last; ++k)
        list[static_cast<std::size_t>(k)] = empty;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = listfile::decodeText(bytes);
    listfile::ListSlots& list = listSlots(0);
    listfile::ListSlots& again = listSlots(1);
    for (int kind = 0; kind < 2; ++kind) {
        listfile::ReadOptions options;
        options.format = kind == 0 ? listfile::MapFormat::Ifs : listfile::MapFormat::Chg;
        options.convertMoves = kind == 1;
        options.start = size % 2 ? 0 : static_cast<int>(size % 31);
        const listfile::ReadResult r = listfile::readList(text, list, options);
        const int n = options.start + r.entriesRead;
        if (kind == 0) {
            const QByteArray written = listfile::ifsListText(list, n);
            const listfile::ReadResult back = listfile::readList(listfile::decodeText(written), again, {});
            blank(again, back.entriesRead);
        } else {
            std::vector<int> entries;
            for (int k = 1; k <= n; ++k)
                entries.push_back(k);
            (void)listfile::chgListText(list, entries);
            if (n >= 1) (void)listfile::currentChgText(list[1], list[1].MapCount);
        }
        blank(list, n);
    }
    return 0;
}
