// libFuzzer entry for the movie viewer's reader: any bytes decoded as an animated GIF. Smaller
// limits than the program's keep each run quick while still reaching the size checks; frames
// that take more memory than the checks allowed are a failure.
#include "platform/GifAnimation.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The GIF decoder is a Qt plug-in, found through the application object.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    platform::GifLimits limits;
    limits.maxFramePixels = 4 * 1024 * 1024;
    limits.maxTotalBytes = 64 * 1024 * 1024;
    const platform::GifAnimation movie = platform::decodeGifAnimation(bytes, QStringLiteral("fuzz.gif"), limits);
    if (!movie.ok()) return 0;
    qint64 total = 0;
    for (const QImage& frame : movie.frames)
        total += frame.sizeInBytes();
    if (total > limits.maxTotalBytes) __builtin_trap();
    return 0;
}
