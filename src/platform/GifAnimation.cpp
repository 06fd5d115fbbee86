/*
 * Turns a GIF into a list of decoded frames, or into a sentence saying why it cannot be played.
 * The file reader checks that the file exists, opens and is not oversized, then hands its bytes to
 * the in-memory decoder. That one first judges the outline from outlineGif against the limits, and
 * only then lets QImageReader read as many frames as the outline counted. A failure at any step
 * returns an error and no frames, so the returned movie is never a partial one.
 */
#include "platform/GifAnimation.h"

#include "platform/PictureClaims.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

GifAnimation failed(const QString& text) {
    GifAnimation movie;
    movie.error = text;
    return movie;
}

// Rounds up, so that a size just over a limit does not read as equal to it: one byte more than
// 1024 MB gives 1025.
qint64 megabytes(qint64 bytes) {
    return (bytes + (1 << 20) - 1) >> 20;
}

} // namespace

// Values below 1 count as 1. Ten frames of 100 x 50 pixels take 5000 * 4 * 11 = 220000 bytes.
qint64 GifLimits::bytesToPlay(qint64 width, qint64 height, qint64 frames) {
    const qint64 pixels = std::max<qint64>(width, 1) * std::max<qint64>(height, 1);
    return pixels * BytesPerPixel * (std::max<qint64>(frames, 1) + 1);
}

bool GifLimits::allows(qint64 width, qint64 height, qint64 frames) const {
    const qint64 pixels = std::max<qint64>(width, 1) * std::max<qint64>(height, 1);
    // The frame test comes first, so the total is not worked out for a frame that is already too
    // large.
    return pixels <= maxFramePixels && bytesToPlay(width, height, frames) <= maxTotalBytes;
}

int GifLimits::largestSide(int frames) const {
    // bytesToPlay(1, 1, frames) is what one pixel costs over the whole movie. With the default
    // limits, 9 frames cost 40 bytes a pixel, which leaves 26843545 pixels and a side of 5181.
    return largestSquareSide(std::min(maxFramePixels, maxTotalBytes / bytesToPlay(1, 1, frames)));
}

int largestSquareSide(qint64 area) {
    if (area < 1) return 0;
    auto side = static_cast<qint64>(std::sqrt(double(area)));
    // The square root of a double may be one off either way.
    while (side > 0 && side * side > area)
        --side;
    while ((side + 1) * (side + 1) <= area)
        ++side;
    return static_cast<int>(std::min<qint64>(side, std::numeric_limits<int>::max()));
}

GifAnimation decodeGifAnimation(const QByteArray& data, const QString& nameHint, const GifLimits& limits,
                                const GifDecoding& decoding) {
    const QString name =
        nameHint.isEmpty() ? QStringLiteral("The file") : QStringLiteral("\"%1\"").arg(nameHint);
    if (data.isEmpty()) return failed(QStringLiteral("%1 is empty.").arg(name));
    const GifOutline layout = outlineGif(data);
    switch (layout.fault) {
    case GifOutline::Fault::NotGif:
        return failed(QStringLiteral("%1 is not a GIF picture.").arg(name));
    case GifOutline::Fault::CutShort:
    case GifOutline::Fault::NoTrailer:
        return failed(QStringLiteral("%1 is cut short.").arg(name));
    case GifOutline::Fault::UnknownBlock:
        return failed(QStringLiteral("%1 is damaged.").arg(name));
    case GifOutline::Fault::None:
        break;
    }
    // Without this the loop below would not run, and the caller would get neither frames nor a
    // reason.
    if (layout.frames == 0) return failed(QStringLiteral("%1 holds no picture.").arg(name));
    // Widened before multiplying, because 65535 x 65535 does not fit an int.
    const qint64 framePixels = qint64(std::max(layout.width, 1)) * std::max(layout.height, 1);
    if (framePixels > limits.maxFramePixels)
        return failed(
            QStringLiteral("%1 is too large to play: its frames of %2 x %3 pixels are larger than the "
                           "%4 million pixels a frame may have.")
                .arg(name)
                .arg(layout.width)
                .arg(layout.height)
                .arg(limits.maxFramePixels / 1000000));
    // The frame size has passed by now, so only the total memory can fail here and the message can
    // name that limit.
    if (!limits.allows(layout.width, layout.height, layout.frames))
        return failed(
            QStringLiteral("%1 is too large to play: its %2 frames of %3 x %4 pixels would take %5 MB "
                           "of memory, more than the %6 MB a movie may take.")
                .arg(name)
                .arg(layout.frames)
                .arg(layout.width)
                .arg(layout.height)
                .arg(megabytes(GifLimits::bytesToPlay(layout.width, layout.height, layout.frames)))
                .arg(limits.maxTotalBytes >> 20));
    // The decoder would fill the screen for a frame whose pixels are not there.
    if (layout.pixelsBeyondData) return failed(QStringLiteral("%1 is damaged.").arg(name));
    // A frame may still fail to decode after this call, so a listener that has dropped its old
    // movie must be ready for an error.
    if (decoding.accepted) decoding.accepted();

    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    // The decoder's own guard against a size it was not told of.
    reader.setAllocationLimit(int(std::clamp<qint64>(framePixels * 4 / (1024 * 1024) + 1, 1, 1 << 20)));
    GifAnimation movie;
    for (int i = 0; i < layout.frames; ++i) {
        QImage frame;
        if (!reader.read(&frame) || frame.isNull()) {
            const QString reason = reader.errorString();
            return failed(QStringLiteral("Frame %1 of %2 could not be read (%3).")
                              .arg(i + 1)
                              .arg(nameHint.isEmpty() ? QStringLiteral("the file") : name, reason));
        }
        // Asked right after the first read, while the reader still stands at that frame; a
        // negative answer becomes 0. Later delays are not kept.
        if (i == 0) movie.firstDelayMs = std::max(reader.nextImageDelay(), 0);
        movie.frames.append(frame);
        if (decoding.decoded) decoding.decoded(frame);
    }
    return movie;
}

GifAnimation readGifAnimation(const QString& fileName, const GifLimits& limits, const GifDecoding& decoding) {
    const QString shown = QDir::toNativeSeparators(fileName);
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile())
        return failed(QStringLiteral("The file \"%1\" does not exist.").arg(shown));
    if (!file.open(QIODevice::ReadOnly))
        return failed(
            QStringLiteral("The file \"%1\" could not be opened: %2").arg(shown, file.errorString()));
    // No GIF of a size that can be played is anywhere near this.
    if (file.size() > limits.maxTotalBytes)
        return failed(QStringLiteral("\"%1\" is too large to play: the file has %2 MB, more than the %3 MB a "
                                     "movie may take.")
                          .arg(QFileInfo(fileName).fileName())
                          .arg(megabytes(file.size()))
                          .arg(limits.maxTotalBytes >> 20));
    // The whole file is loaded only after the size check above. The decoder's messages get the
    // bare file name, not the path.
    return decodeGifAnimation(file.readAll(), QFileInfo(fileName).fileName(), limits, decoding);
}

} // namespace platform
