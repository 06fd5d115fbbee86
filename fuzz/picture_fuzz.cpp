// libFuzzer entry for the picture reader: any bytes as a picture file (Load Picture, background
// and colour-stealing pictures, Add Picture, the clipboard). It must refuse or read, never crash,
// and never hand back a picture beyond the size limit.
#include "platform/Pictures.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The GIF and JPEG decoders are Qt plug-ins, found through the application object.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    // The reader's limits, with pictures of at most 4 MB so that a run takes milliseconds.
    constexpr qint64 maxBytes = 4 * 1024 * 1024;
    const platform::LoadedPicture p = platform::loadPictureFromData(bytes, QString(), maxBytes);
    if (p.ok() != p.error.isEmpty()) __builtin_trap(); // a picture, or else a reason
    if (p.ok()) {
        if (!platform::pictureSizeAllowed(p.image.size(), maxBytes)) __builtin_trap();
        if (p.image.format() != QImage::Format_RGB32 && p.image.format() != QImage::Format_ARGB32)
            __builtin_trap();
    }
    return 0;
}
