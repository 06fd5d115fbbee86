#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

// Every frame of an animated GIF, decoded once for a player that steps both ways. Outside files
// may be damaged or built to exhaust memory: the file's structure is walked first, and a file
// whose frames would need more memory than the limits allow is refused before anything is
// decoded.
namespace platform {

struct GifLimits {
    static constexpr int BytesPerPixel = 4;      // every frame is kept decoded, in 32 bits
    qint64 maxFramePixels = 32LL * 1024 * 1024;  // one frame (the GIF's screen) at most
    qint64 maxTotalBytes = 1024LL * 1024 * 1024; // all frames together

    // What a movie takes while it plays: its frames, and one frame more for the shown frame as
    // drawn at the player's size.
    static qint64 bytesToPlay(qint64 width, qint64 height, qint64 frames);
    bool allows(qint64 width, qint64 height, qint64 frames) const;
    // The largest side of the square frames of a movie of `frames` frames that can be played.
    int largestSide(int frames) const;
};

// The largest whole number whose square is at most `area` (0 for less than 1).
int largestSquareSide(qint64 area);

struct GifAnimation {
    QList<QImage> frames; // each the whole screen as it looks while that frame is shown
    int firstDelayMs = 0; // what the file asks for its first frame (0 when it says nothing)
    QString error;        // why the file cannot be played (frames is then empty)
    bool ok() const { return error.isEmpty() && !frames.isEmpty(); }
    QSize size() const { return frames.isEmpty() ? QSize() : frames.front().size(); }
};

// What a reader is told while the frames are made. `accepted` comes once the file has passed every
// check, just before the first frame is decoded: a player frees the movie it shows there, so that
// it never holds two. `decoded` comes after each frame.
struct GifDecoding {
    std::function<void()> accepted;
    std::function<void(const QImage& frame)> decoded;
};

// nameHint names the file in the error text.
GifAnimation decodeGifAnimation(const QByteArray& data, const QString& nameHint = QString(),
                                const GifLimits& limits = GifLimits(), const GifDecoding& decoding = {});
GifAnimation readGifAnimation(const QString& fileName, const GifLimits& limits = GifLimits(),
                              const GifDecoding& decoding = {});

} // namespace platform
