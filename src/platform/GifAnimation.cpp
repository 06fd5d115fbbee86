#include "platform/GifAnimation.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace platform {

namespace {

// What walking the blocks of a GIF learnt: how many frames it has and how large the picture they
// are drawn on can grow.
enum class Problem { None, NotGif, CutShort, Damaged };

struct GifLayout {
    int frames = 0;
    int width = 0;
    int height = 0;
    Problem problem = Problem::None;
};

class ByteReader {
  public:
    explicit ByteReader(const QByteArray& data) : m_data(data) {}
    bool has(qsizetype n) const { return n >= 0 && m_pos <= m_data.size() - n; }
    int byte() { return static_cast<unsigned char>(m_data[m_pos++]); }
    int word() {
        const int low = byte();
        return low | (byte() << 8);
    }
    void skip(qsizetype n) { m_pos += n; }

  private:
    const QByteArray& m_data;
    qsizetype m_pos = 0;
};

// Skips a chain of data sub-blocks; false when the data ends inside it.
bool skipSubBlocks(ByteReader& in) {
    for (;;) {
        if (!in.has(1)) return false;
        const int size = in.byte();
        if (size == 0) return true;
        if (!in.has(size)) return false;
        in.skip(size);
    }
}

GifLayout walkBlocks(const QByteArray& data) {
    GifLayout layout;
    ByteReader in(data);
    if (!in.has(13) || !(data.startsWith("GIF87a") || data.startsWith("GIF89a"))) {
        layout.problem = Problem::NotGif;
        return layout;
    }
    in.skip(6);
    layout.width = in.word();
    layout.height = in.word();
    const int flags = in.byte();
    in.skip(2);
    if (flags & 0x80) in.skip(3LL << ((flags & 7) + 1));
    for (;;) {
        if (!in.has(1)) break;
        const int introducer = in.byte();
        if (introducer == 0x3B) return layout; // the trailer
        if (introducer == 0x21) {
            // An extension: its label, then its data.
            in.skip(1);
            if (!skipSubBlocks(in)) break;
            continue;
        }
        if (introducer != 0x2C) {
            layout.problem = Problem::Damaged;
            return layout;
        }
        if (!in.has(9)) break;
        const int left = in.word(), top = in.word(), width = in.word(), height = in.word();
        const int imageFlags = in.byte();
        // A frame reaching beyond the screen enlarges the picture the decoder draws on.
        layout.width = std::max(layout.width, left + width);
        layout.height = std::max(layout.height, top + height);
        if (imageFlags & 0x80) in.skip(3LL << ((imageFlags & 7) + 1));
        in.skip(1); // the code size
        if (!skipSubBlocks(in)) break;
        ++layout.frames;
    }
    layout.problem = Problem::CutShort;
    return layout;
}

GifAnimation failed(const QString& text) {
    GifAnimation movie;
    movie.error = text;
    return movie;
}

} // namespace

GifAnimation decodeGifAnimation(const QByteArray& data, const QString& nameHint, const GifLimits& limits) {
    const QString name =
        nameHint.isEmpty() ? QStringLiteral("The file") : QStringLiteral("\"%1\"").arg(nameHint);
    if (data.isEmpty()) return failed(QStringLiteral("%1 is empty.").arg(name));
    const GifLayout layout = walkBlocks(data);
    switch (layout.problem) {
    case Problem::NotGif: return failed(QStringLiteral("%1 is not a GIF picture.").arg(name));
    case Problem::CutShort: return failed(QStringLiteral("%1 is cut short.").arg(name));
    case Problem::Damaged: return failed(QStringLiteral("%1 is damaged.").arg(name));
    case Problem::None: break;
    }
    if (layout.frames == 0) return failed(QStringLiteral("%1 holds no picture.").arg(name));
    const qint64 framePixels = qint64(std::max(layout.width, 1)) * std::max(layout.height, 1);
    if (framePixels > limits.maxFramePixels || framePixels * 4 * layout.frames > limits.maxTotalBytes)
        return failed(QStringLiteral("%1 is too large to play.").arg(name));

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
        if (i == 0) movie.firstDelayMs = std::max(reader.nextImageDelay(), 0);
        movie.frames.append(frame);
    }
    return movie;
}

GifAnimation readGifAnimation(const QString& fileName, const GifLimits& limits) {
    const QString shown = QDir::toNativeSeparators(fileName);
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile())
        return failed(QStringLiteral("The file \"%1\" does not exist.").arg(shown));
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("The file \"%1\" could not be opened: %2").arg(shown, file.errorString()));
    // No GIF of a size that can be played is anywhere near this.
    if (file.size() > limits.maxTotalBytes)
        return failed(QStringLiteral("\"%1\" is too large to play.").arg(QFileInfo(fileName).fileName()));
    return decodeGifAnimation(file.readAll(), QFileInfo(fileName).fileName(), limits);
}

} // namespace platform
