#include "platform/PictureClaims.h"

#include <QFile>

#include <algorithm>

namespace platform {

namespace {

// Reads at fixed places; the caller has checked that the bytes are there.
class Bytes {
  public:
    explicit Bytes(const QByteArray& data) : m_data(data) {}
    qint64 size() const { return m_data.size(); }
    quint32 at(qint64 i) const { return static_cast<unsigned char>(m_data[i]); }
    quint32 big16(qint64 i) const { return at(i) << 8 | at(i + 1); }
    quint32 big32(qint64 i) const { return big16(i) << 16 | big16(i + 2); }
    quint32 little16(qint64 i) const { return at(i) | at(i + 1) << 8; }
    quint32 little32(qint64 i) const { return little16(i) | little16(i + 2) << 16; }

  private:
    const QByteArray& m_data;
};

bool isGif(const QByteArray& data) {
    return data.startsWith("GIF87a") || data.startsWith("GIF89a");
}

// ---- PNG: the data of every chunk up to IEND must be there ----

PictureClaim checkPng(const Bytes& in) {
    qint64 pos = 8;
    while (pos + 8 <= in.size()) {
        const qint64 length = in.big32(pos);
        // Length, type and data; a missing checksum claims nothing, and the decoder passes over
        // that of IEND.
        if (length > 0x7FFFFFFF || length + 8 > in.size() - pos) return PictureClaim::BeyondFile;
        if (in.big32(pos + 4) == 0x49454E44) break; // IEND
        pos += length + 12;
    }
    // A PNG whose pixel data falls short is refused by the decoder before it fills the picture.
    return PictureClaim::Fits;
}

// ---- GIF ----

// Each code of LZW data gives the pixels of one entry of a table of 4096, and no entry is longer
// than the table; twice that is allowed. The narrowest code is one bit wider than the code size
// the frame names.
qint64 gifMaxPixels(qint64 dataBytes, int codeSize) {
    const int codeBits = std::clamp(codeSize + 1, 1, 12);
    return (dataBytes * 8 / codeBits + 1) * 8192;
}

// ---- JPEG: every segment before the first scan must be whole ----

bool isFrameMarker(quint32 marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The 8 x 8 blocks of all components of the frame whose header is at `pos` (after the marker); 0
// when the header is not one the decoder takes.
qint64 huffmanBlocks(const Bytes& in, qint64 pos, qint64 length) {
    if (length < 8) return 0;
    const qint64 height = in.big16(pos + 3), width = in.big16(pos + 5);
    const int components = int(in.at(pos + 7));
    if (components == 0 || 8 + 3 * components > length) return 0;
    quint32 hMax = 1, vMax = 1;
    for (int c = 0; c < components; ++c) {
        const quint32 sampling = in.at(pos + 9 + 3 * c);
        if ((sampling >> 4) == 0 || (sampling & 15) == 0) return 0;
        hMax = std::max(hMax, sampling >> 4);
        vMax = std::max(vMax, sampling & 15);
    }
    qint64 blocks = 0;
    for (int c = 0; c < components; ++c) {
        const quint32 sampling = in.at(pos + 9 + 3 * c);
        // A component's samples, rounded up, in blocks, rounded up.
        const qint64 w = (width * (sampling >> 4) + hMax - 1) / hMax;
        const qint64 h = (height * (sampling & 15) + vMax - 1) / vMax;
        blocks += ((w + 7) / 8) * ((h + 7) / 8);
    }
    return blocks;
}

PictureClaim checkJpeg(const Bytes& in) {
    qint64 pos = 2;
    qint64 blocks = 0; // of the frame, when it is Huffman coded
    for (;;) {
        if (pos >= in.size() || in.at(pos) != 0xFF) return PictureClaim::Fits; // the decoder tells
        while (pos < in.size() && in.at(pos) == 0xFF)
            ++pos; // fill bytes
        if (pos >= in.size()) return PictureClaim::Fits;
        const quint32 marker = in.at(pos++);
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue; // no length
        if (marker == 0xD9 || pos + 2 > in.size()) return PictureClaim::Fits;
        const qint64 length = in.big16(pos);
        if (length < 2) return PictureClaim::Fits;
        if (length > in.size() - pos) return PictureClaim::BeyondFile;
        // Arithmetic coding has no least cost per block, and the other Huffman kinds are refused by
        // the decoder.
        if (isFrameMarker(marker)) blocks = marker <= 0xC2 ? huffmanBlocks(in, pos, length) : 0;
        if (marker == 0xDA) {
            // Every block costs at least one bit of the scans that follow (a DC code; a sequential
            // scan adds an end of block).
            const qint64 scanBytes = in.size() - pos - length;
            return blocks > (scanBytes + 1) * 8 ? PictureClaim::PixelsBeyondData : PictureClaim::Fits;
        }
        pos += length;
    }
}

// ---- BMP: the headers, the colour table and the rows of pixels ----

// Follows run-length coded rows from `pos`; false when the file ends before the last row is reached
// or an end-of-picture code comes. The last row's own end may be left out.
bool runLengthRowsComplete(const Bytes& in, qint64 pos, qint64 rows, bool fourBit) {
    qint64 row = 0;
    while (row < rows - 1) {
        if (pos + 2 > in.size()) return false;
        const quint32 count = in.at(pos), code = in.at(pos + 1);
        pos += 2;
        if (count > 0) continue; // a run of one colour
        if (code == 0) {
            ++row;
        } else if (code == 1) {
            return true;
        } else if (code == 2) { // a move right and down
            if (pos + 2 > in.size()) return false;
            row += in.at(pos + 1);
            pos += 2;
        } else { // `code` pixels as they are, padded to two bytes
            const qint64 bytes = fourBit ? (code + 1) / 2 : code;
            pos += (bytes + 1) / 2 * 2;
        }
    }
    return true;
}

PictureClaim checkBmp(const Bytes& in) {
    if (in.size() < 18) return PictureClaim::Fits;
    const qint64 headerSize = in.little32(14);
    const qint64 offset = in.little32(10);
    if (headerSize > in.size() - 14 || offset > in.size()) return PictureClaim::BeyondFile;
    qint64 width = 0, height = 0, colours = 0, entrySize = 4;
    int bits = 0;
    quint32 compression = 0;
    if (headerSize == 12) { // the oldest header: 16-bit sizes, 3-byte colours
        width = in.little16(18);
        height = in.little16(20);
        bits = int(in.little16(24));
        entrySize = 3;
    } else if (headerSize >= 40) {
        width = qint32(in.little32(18));
        height = qint32(in.little32(22));
        bits = int(in.little16(28));
        compression = in.little32(30);
        colours = in.little32(46);
    } else {
        return PictureClaim::Fits;
    }
    qint64 tableEnd = 14 + headerSize;
    if (bits >= 1 && bits <= 8) {
        if (colours == 0) colours = qint64(1) << bits;
        if (colours > (in.size() - tableEnd) / entrySize) return PictureClaim::BeyondFile;
        tableEnd += colours * entrySize;
    }
    if (width <= 0 || height == 0 || bits <= 0 || bits > 32) return PictureClaim::Fits;
    const qint64 rows = height < 0 ? -height : height;
    // Where the offset points past the headers the rows start there, even over a colour table
    // that claimed more entries than it holds.
    const qint64 start = offset >= 14 + headerSize ? offset : tableEnd;
    // Run-length rows have no least size, as an end-of-picture code may stop them anywhere; but
    // they must not run out before that.
    if ((compression == 1 && bits == 8) || (compression == 2 && bits == 4))
        return runLengthRowsComplete(in, start, rows, bits == 4) ? PictureClaim::Fits
                                                                 : PictureClaim::PixelsBeyondData;
    if (compression != 0 && compression != 3) return PictureClaim::Fits;
    const qint64 available = in.size() - std::min(start, in.size());
    // Rows are padded to four bytes; the last row's padding may be left out.
    const qint64 stride = (width * bits + 31) / 32 * 4;
    const qint64 lastRow = (width * bits + 7) / 8;
    if (lastRow > available || (rows > 1 && stride > (available - lastRow) / (rows - 1)))
        return PictureClaim::PixelsBeyondData;
    return PictureClaim::Fits;
}

} // namespace

GifOutline outlineGif(const QByteArray& data, int lastFrame) {
    GifOutline outline;
    const Bytes in(data);
    if (in.size() < 13 || !isGif(data)) {
        outline.fault = GifOutline::Fault::NotGif;
        return outline;
    }
    outline.width = int(in.little16(6));
    outline.height = int(in.little16(8));
    const quint32 flags = in.at(10);
    qint64 pos = 13;
    if (flags & 0x80) pos += 3LL << ((flags & 7) + 1);
    // Skips a chain of data sub-blocks and counts their bytes; false when the data ends inside it.
    const auto subBlocks = [&](qint64& bytes) {
        for (;;) {
            if (pos >= in.size()) return false;
            const qint64 size = in.at(pos++);
            if (size == 0) return true;
            if (size > in.size() - pos) return false;
            pos += size;
            bytes += size;
        }
    };
    for (;;) {
        if (pos >= in.size()) {
            // Blocks that end with the file miss no more than the trailer.
            outline.fault = pos == in.size() ? GifOutline::Fault::NoTrailer : GifOutline::Fault::CutShort;
            return outline;
        }
        const quint32 introducer = in.at(pos++);
        if (introducer == 0x3B) return outline; // the trailer
        if (introducer == 0x21) {
            // An extension: its label, then its data.
            ++pos;
            qint64 ignored = 0;
            if (!subBlocks(ignored)) break;
            continue;
        }
        if (introducer != 0x2C) {
            outline.fault = GifOutline::Fault::UnknownBlock;
            return outline;
        }
        if (pos + 9 > in.size()) break;
        const int left = int(in.little16(pos)), top = int(in.little16(pos + 2));
        const int width = int(in.little16(pos + 4)), height = int(in.little16(pos + 6));
        const quint32 imageFlags = in.at(pos + 8);
        pos += 9;
        // A frame reaching beyond the screen enlarges the picture the decoder draws on.
        outline.width = std::max(outline.width, left + width);
        outline.height = std::max(outline.height, top + height);
        if (imageFlags & 0x80) pos += 3LL << ((imageFlags & 7) + 1);
        if (pos >= in.size()) break;
        const int codeSize = int(in.at(pos++));
        qint64 dataBytes = 0;
        if (!subBlocks(dataBytes)) break;
        if (qint64(width) * height > gifMaxPixels(dataBytes, codeSize)) outline.pixelsBeyondData = true;
        ++outline.frames;
        if (outline.frames == lastFrame) return outline;
    }
    outline.fault = GifOutline::Fault::CutShort;
    return outline;
}

namespace {

PictureClaim gifClaim(const QByteArray& data, int lastFrame) {
    const GifOutline outline = outlineGif(data, lastFrame);
    if (outline.fault == GifOutline::Fault::CutShort) return PictureClaim::BeyondFile;
    if (outline.pixelsBeyondData) return PictureClaim::PixelsBeyondData;
    return PictureClaim::Fits;
}

} // namespace

PictureClaim checkPictureClaims(const QByteArray& data) {
    const Bytes in(data);
    if (data.startsWith("\x89PNG\r\n\x1a\n")) return checkPng(in);
    if (data.startsWith("\xff\xd8\xff")) return checkJpeg(in);
    if (data.startsWith("BM")) return checkBmp(in);
    // The first frame is all that is read as a picture.
    if (isGif(data)) return gifClaim(data, 1);
    return PictureClaim::Fits;
}

PictureClaim checkMovieClaims(const QByteArray& data) {
    return isGif(data) ? gifClaim(data, 0) : checkPictureClaims(data);
}

bool movieFileClaimsFit(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) return true;
    // Mapped rather than read: a movie may be large, and its blocks are walked once.
    if (const uchar* bytes = file.map(0, file.size()))
        return checkMovieClaims(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), file.size())) ==
               PictureClaim::Fits;
    return checkMovieClaims(file.readAll()) == PictureClaim::Fits;
}

} // namespace platform
