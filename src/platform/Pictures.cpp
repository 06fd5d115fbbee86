/*
 * Loads BMP, GIF, PNG and JPEG pictures into 32-bit QImages, and saves, quantises and rescales
 * pictures and animated GIFs. Still pictures are decoded by Qt's readers; FreeImage does the
 * saving, colour reduction and scaling, so QImages are copied to and from its bottom-up bitmaps. A
 * still picture is written through a QSaveFile, a movie to a work file renamed over the target, so
 * the old file stays until the new one is complete. FreeImage's error text travels through a
 * per-thread slot, which the operations empty before they start and read when they fail.
 */
#include "platform/Pictures.h"

#include "platform/PictureClaims.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSaveFile>
#include <QTemporaryFile>

#include <FreeImage.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <optional>
#include <sys/stat.h>

// A 32-bit FreeImage bitmap must have the byte layout of QImage::Format_ARGB32.
static_assert(FI_RGBA_RED_MASK == 0x00FF0000 && FI_RGBA_ALPHA_MASK == 0xFF000000,
              "FreeImage is expected to store 32-bit pixels as BGRA bytes");

namespace platform {

namespace {

// Pictures larger than this are refused rather than risking an allocation the machine cannot give.
constexpr qint64 MaxPixels = 256LL * 1024 * 1024;

// FreeImage reports its errors through one callback; the last message of this thread is kept
// for the description of a failure.
thread_local QString t_lastMessage;

// FreeImage calls this from inside its own code, so no exception may leave it: any failure here is
// swallowed and the slot keeps its previous text. At most 1000 bytes of the message are taken.
// With a known format the text becomes, for instance, "GIF: some message"; a later message
// replaces an earlier one.
void onFreeImageMessage(FREE_IMAGE_FORMAT fif, const char* message) noexcept {
    try {
        QString text = message ? QString::fromLocal8Bit(message, int(strnlen(message, 1000))) : QString();
        const char* format = fif != FIF_UNKNOWN ? FreeImage_GetFormatFromFIF(fif) : nullptr;
        if (format) text = QStringLiteral("%1: %2").arg(QString::fromLatin1(format), text);
        t_lastMessage = text;
    } catch (...) {
    }
}

// Called at the head of each operation that uses FreeImage. The once-flag makes repeated or
// simultaneous calls run the set-up a single time, and a caller that arrives during it waits until
// it is done.
void initialiseFreeImage() {
    static std::once_flag once;
    std::call_once(once, [] {
        FreeImage_Initialise(FALSE);
        FreeImage_SetOutputMessage(onFreeImageMessage);
    });
}

// Clears the message slot and returns a guard that reads it.
QString takeMessage() {
    // What comes back is the message text itself. Emptying the slot in the same step keeps an old
    // message from being given as the reason for a later failure.
    QString m = t_lastMessage;
    t_lastMessage.clear();
    return m;
}

// Joins the library's reason to our own words: "X could not be written" with the message "disk
// full" gives "X could not be written (disk full)". Without a message the text stays as it is.
// Reading the reason uses it up, so a second call adds nothing.
QString withReason(const QString& text) {
    const QString reason = takeMessage();
    return reason.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, reason);
}

// Bitmaps come from FreeImage's own allocator and must go back through its unload call, not
// through delete.
struct DibDeleter {
    void operator()(FIBITMAP* dib) const {
        if (dib) FreeImage_Unload(dib);
    }
};
using Dib = std::unique_ptr<FIBITMAP, DibDeleter>;

struct MemoryDeleter {
    void operator()(FIMEMORY* m) const {
        if (m) FreeImage_CloseMemory(m);
    }
};

QString nativeName(const QString& fileName) {
    return QDir::toNativeSeparators(fileName);
}

// ---- FreeImage bitmap <-> QImage ----

// A FreeImage bitmap of any kind as a 32-bit QImage (RGB32 when it is wholly opaque).
QImage toQImage(FIBITMAP* source) {
    // Holds the intermediate bitmap, if one is made, until the function returns. The plain pointer
    // dib moves on to the newest stage, while the source stays the caller's to free.
    Dib standard;
    FIBITMAP* dib = source;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(dib);
    // 16-bit-per-channel colour goes straight to the 32-bit conversion below. Other non-standard
    // types, such as floating-point or 16-bit grey, are first brought to a standard bitmap, with
    // TRUE stretching their value range linearly onto 0 to 255.
    if (type != FIT_BITMAP && type != FIT_RGB16 && type != FIT_RGBA16) {
        standard.reset(FreeImage_ConvertToStandardType(dib, TRUE));
        if (!standard) return QImage();
        dib = standard.get();
    }
    Dib converted;
    if (FreeImage_GetImageType(dib) != FIT_BITMAP || FreeImage_GetBPP(dib) != 32) {
        converted.reset(FreeImage_ConvertTo32Bits(dib));
        if (!converted) return QImage();
        dib = converted.get();
    }
    const int w = int(FreeImage_GetWidth(dib));
    const int h = int(FreeImage_GetHeight(dib));
    // The product is taken in 64 bits: 65536 x 65536 would overflow an int. The limit of 268435456
    // pixels is reached at 16384 x 16384, which is one gigabyte at 4 bytes a pixel.
    if (w <= 0 || h <= 0 || qint64(w) * h > MaxPixels) return QImage();
    QImage image(w, h, QImage::Format_ARGB32);
    if (image.isNull()) return QImage();
    bool opaque = true;
    for (int y = 0; y < h; ++y) {
        // FreeImage stores rows bottom-up.
        const BYTE* from = FreeImage_GetScanLine(dib, h - 1 - y);
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::memcpy(to, from, size_t(w) * 4);
        // The scan ends at the first pixel that is not fully opaque, and the flag then skips it
        // for the remaining rows, while the copying goes on.
        for (int x = 0; x < w && opaque; ++x)
            opaque = qAlpha(to[x]) == 255;
    }
    // Only the format label changes, no pixel is touched. RGB32 expects 255 in the top byte, which
    // the loop has just established for every pixel.
    if (opaque) image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

// A QImage as a FreeImage bitmap: 8 bits with its palette for an indexed image, else 32 bits.
Dib fromQImage(const QImage& source) {
    if (source.isNull()) return Dib();
    const int w = source.width(), h = source.height();
    // The indexed branch copies palette positions unchanged, so a palette prepared by the caller
    // survives into the file. Images in other formats take the 32-bit path further down.
    if (source.format() == QImage::Format_Indexed8 && source.colorCount() <= 256) {
        Dib dib(FreeImage_Allocate(w, h, 8));
        if (!dib) return Dib();
        RGBQUAD* palette = FreeImage_GetPalette(dib.get());
        const QList<QRgb> table = source.colorTable();
        // An 8-bit bitmap has 256 palette entries whatever the image uses, so those past the
        // image's table are set to black. With a table of 16 colours, entries 16 to 255 become
        // black.
        for (int i = 0; i < 256; ++i) {
            const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
            palette[i].rgbRed = BYTE(qRed(c));
            palette[i].rgbGreen = BYTE(qGreen(c));
            palette[i].rgbBlue = BYTE(qBlue(c));
            palette[i].rgbReserved = 0;
        }
        for (int y = 0; y < h; ++y)
            std::memcpy(FreeImage_GetScanLine(dib.get(), h - 1 - y), source.constScanLine(y), size_t(w));
        return dib;
    }
    const QImage image = source.hasAlphaChannel() ? source.convertToFormat(QImage::Format_ARGB32)
                                                  : source.convertToFormat(QImage::Format_RGB32);
    Dib dib(FreeImage_Allocate(w, h, 32, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK));
    if (!dib) return Dib();
    for (int y = 0; y < h; ++y)
        std::memcpy(FreeImage_GetScanLine(dib.get(), h - 1 - y), image.constScanLine(y), size_t(w) * 4);
    return dib;
}

// An exact palette image when the picture holds at most 256 colours; null otherwise.
QImage exactPaletteImage(const QImage& source) {
    // Transparency is dropped here, so pixels that differ only in alpha count as one colour.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> index;
    QList<QRgb> table;
    QImage out(image.width(), image.height(), QImage::Format_Indexed8);
    if (out.isNull()) return QImage();
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* to = out.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            auto it = index.constFind(from[x]);
            if (it == index.constEnd()) {
                // The table is full and this pixel would be the 257th distinct colour, so no exact
                // palette exists. Giving up at once spares the scan of the rest.
                if (table.size() == 256) return QImage();
                // Indices are handed out in order of first appearance: a row of red, red, blue,
                // red becomes 0, 0, 1, 0. The index is the table's size before the append, so the
                // two steps must stay in this order.
                it = index.insert(from[x], int(table.size()));
                table.append(from[x]);
            }
            to[x] = uchar(*it);
        }
    }
    out.setColorTable(table);
    return out;
}

// An 8-bit FreeImage bitmap as an indexed QImage.
QImage indexedFromDib(FIBITMAP* dib) {
    const int w = int(FreeImage_GetWidth(dib)), h = int(FreeImage_GetHeight(dib));
    QImage out(w, h, QImage::Format_Indexed8);
    if (out.isNull()) return QImage();
    const RGBQUAD* palette = FreeImage_GetPalette(dib);
    const int colours = int(FreeImage_GetColorsUsed(dib));
    QList<QRgb> table;
    for (int i = 0; i < colours && palette; ++i)
        table.append(qRgb(palette[i].rgbRed, palette[i].rgbGreen, palette[i].rgbBlue));
    // The table is filled up to 256 entries so that every possible byte value in the pixel rows
    // copied below has a colour.
    while (table.size() < 256)
        table.append(qRgb(0, 0, 0));
    out.setColorTable(table);
    for (int y = 0; y < h; ++y)
        std::memcpy(out.scanLine(y), FreeImage_GetScanLine(dib, h - 1 - y), size_t(w));
    return out;
}

// The 8-bit bitmap a GIF page is made of.
Dib gifBitmap(const QImage& image) {
    // An indexed image keeps its own palette. Anything else is reduced first; quantizePicture
    // gives back either an indexed image or a null one, so fromQImage always takes its 8-bit
    // branch here.
    if (image.format() == QImage::Format_Indexed8) return fromQImage(image);
    const QImage indexed = quantizePicture(image);
    return indexed.isNull() ? Dib() : fromQImage(indexed);
}

// ---- writing through a QSaveFile ----

unsigned DLL_CALLCONV ioRead(void*, unsigned, unsigned, fi_handle) {
    return 0;
}
// Follows fwrite: the result counts items, not bytes. With size 4 and count 10, 40 bytes are
// written and 10 is returned; a short write returns 0, which tells FreeImage that it failed. The
// product is formed in 64 bits, as two unsigned factors could wrap.
unsigned DLL_CALLCONV ioWrite(void* buffer, unsigned size, unsigned count, fi_handle handle) {
    auto* file = static_cast<QSaveFile*>(handle);
    const qint64 bytes = qint64(size) * count;
    if (size == 0 || file->write(static_cast<const char*>(buffer), bytes) != bytes) return 0;
    return count;
}
// Follows fseek: 0 for success, -1 for failure. At position 100, an offset of -20 from SEEK_CUR
// gives 80; the same offset from SEEK_SET gives a negative target, which is refused.
int DLL_CALLCONV ioSeek(fi_handle handle, long offset, int origin) {
    auto* file = static_cast<QSaveFile*>(handle);
    qint64 to = offset;
    if (origin == SEEK_CUR)
        to += file->pos();
    else if (origin == SEEK_END)
        to += file->size();
    return to >= 0 && file->seek(to) ? 0 : -1;
}
long DLL_CALLCONV ioTell(fi_handle handle) {
    return long(static_cast<QSaveFile*>(handle)->pos());
}

SaveResult failure(const QString& text) {
    return SaveResult{false, text};
}

} // namespace

// ---- reading ----

namespace {

// The picture formats the program reads, told by their first bytes.
const char* pictureFormatOf(const QByteArray& data) {
    if (data.startsWith("\x89PNG\r\n\x1a\n")) return "png";
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a")) return "gif";
    if (data.startsWith("\xff\xd8\xff")) return "jpeg";
    if (data.startsWith("BM")) return "bmp";
    return nullptr;
}

QString sizeText(QSize size) {
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

} // namespace

// Refusals run from cheap to costly: empty data, unknown signature, false length claims, declared
// size, missing pixels, and only then decoding. The hint serves the messages alone and does not
// influence how the bytes are read. On success the error text is empty and the picture is RGB32 or
// ARGB32.
LoadedPicture loadPictureFromData(const QByteArray& data, const QString& nameHint, qint64 maxBytes) {
    const QString name =
        nameHint.isEmpty() ? QStringLiteral("The picture") : QStringLiteral("\"%1\"").arg(nameHint);
    if (data.isEmpty()) return {QImage(), QStringLiteral("%1 is empty.").arg(name)};
    // Only the four formats are read, whatever the name says, by Qt's readers: they refuse damaged
    // input instead of crashing. Their allocation limit covers the picture, not what the file's
    // other fields claim, so the claims are checked first.
    const char* format = pictureFormatOf(data);
    if (!format) return {QImage(), QStringLiteral("%1 is not a BMP, GIF, PNG or JPEG picture.").arg(name)};
    // A damaged file is refused with the words the decoder uses for one, before the decoder reads
    // even the header: a PNG's chunks before the pixels are read with it.
    const QString damaged =
        QStringLiteral("%1 could not be read (%2).")
            .arg(name, QCoreApplication::translate("QImageReader", "Unable to read image data"));
    // The two kinds of false claim are acted on at different points. BeyondFile stops here, before
    // the reader exists; PixelsBeyondData waits until the size check is done, so an oversized
    // picture is reported as too large and not as damaged.
    const PictureClaim claim = checkPictureClaims(data);
    if (claim == PictureClaim::BeyondFile) return {QImage(), damaged};
    // Declared before the reader, which keeps a pointer to it, so that it is destroyed after it.
    // The optional lets the reader be dropped early, further down.
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    std::optional<QImageReader> reader(std::in_place, &buffer, format);
    // The limit is given in whole megabytes. 400000000 bytes become 381, and anything below one
    // megabyte would round down to 0, which Qt takes as no limit at all; hence the minimum of 1.
    reader->setAllocationLimit(int(std::max<qint64>(maxBytes / (1024 * 1024), 1)));
    reader->setDecideFormatFromContent(false);
    // The size the picture declares is checked before a pixel is decoded.
    const QSize declared = reader->size();
    // An invalid size means that the header did not tell it; such a picture goes on, and its real
    // size is checked after decoding. At 4 bytes a pixel, a maxBytes of 400000000 is reported as
    // 100 million pixels.
    if (declared.isValid() && !pictureSizeAllowed(declared, maxBytes))
        return {QImage(), QStringLiteral("%1 is a picture of %2 pixels, larger than the largest that can be "
                                         "loaded (%3 pixels, or %4 million pixels in all).")
                              .arg(name, sizeText(declared), sizeText(QSize(MaxPictureSide, MaxPictureSide)))
                              .arg(maxBytes / 4 / 1000000)};
    // The BMP, GIF and JPEG decoders fill the pixels a cut file lacks: a few hundred bytes would
    // give a quarter of a gigabyte of made-up picture.
    if (claim == PictureClaim::PixelsBeyondData) return {QImage(), damaged};
    QImage image;
    // The size is checked again on the decoded image, since the declared one may have been
    // unknown. The reader's error string is fetched here, while the reader still exists.
    if (!reader->read(&image) || image.isNull() || !pictureSizeAllowed(image.size(), maxBytes))
        return {QImage(), QStringLiteral("%1 could not be read (%2).").arg(name, reader->errorString())};
    // A decoder may keep a share of the pixels; without it they are converted in place where the
    // depth allows, so that a large picture is not held twice.
    reader.reset();
    image = std::move(image).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return {QImage(), QStringLiteral("%1 is too large to load.").arg(name)};
    bool opaque = true;
    for (int y = 0; y < image.height() && opaque; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width() && opaque; ++x)
            opaque = qAlpha(row[x]) == 255;
    }
    // The format tells the caller about transparency: ARGB32 comes back only if at least one pixel
    // is not fully opaque.
    if (opaque) image.reinterpretAsFormat(QImage::Format_RGB32);
    return {image, QString()};
}

// A folder or a missing path is turned away before opening, so it gets its own message. The size
// is checked before readAll, which would otherwise bring the whole file into memory. The bare file
// name, without its folder, goes along for the messages.
LoadedPicture loadPicture(const QString& fileName) {
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile())
        return {QImage(), QStringLiteral("The file \"%1\" does not exist.").arg(nativeName(fileName))};
    if (!file.open(QIODevice::ReadOnly))
        return {QImage(), QStringLiteral("The file \"%1\" could not be opened: %2")
                              .arg(nativeName(fileName), file.errorString())};
    // No picture the program can load is stored in more bytes than its pixels take.
    if (file.size() > MaxPictureBytes)
        return {QImage(), QStringLiteral("The file \"%1\" is too large to load.").arg(nativeName(fileName))};
    const QByteArray data = file.readAll();
    return loadPictureFromData(data, QFileInfo(fileName).fileName());
}

// Both sides and the memory at 4 bytes a pixel must be within bounds: 10000 x 5000 needs 200000000
// bytes. The product is taken in 64 bits, and an empty or invalid size is refused.
bool pictureSizeAllowed(QSize size, qint64 maxBytes) {
    return size.width() >= 1 && size.height() >= 1 && size.width() <= MaxPictureSide &&
           size.height() <= MaxPictureSide && qint64(size.width()) * size.height() * 4 <= maxBytes;
}

// ---- writing ----

std::optional<PictureFormat> pictureFormatForName(const QString& fileName) {
    // Only what follows the last dot counts, in any letter case: "a.b.JPG" is a JPEG, and a name
    // without a dot has no format.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("bmp")) return PictureFormat::Bmp;
    if (ext == QLatin1String("gif")) return PictureFormat::Gif;
    if (ext == QLatin1String("png")) return PictureFormat::Png;
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) return PictureFormat::Jpeg;
    return std::nullopt;
}

// Tries the opening step of a real save. QSaveFile works on a temporary file until commit, so
// cancelling leaves an existing target as it was.
SaveResult checkWritable(const QString& fileName) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return failure(
            QStringLiteral("\"%1\" could not be written: %2").arg(nativeName(fileName), file.errorString()));
    file.cancelWriting();
    return SaveResult{true, QString()};
}

SaveResult savePicture(const QImage& image, const QString& fileName) {
    const std::optional<PictureFormat> format = pictureFormatForName(fileName);
    if (!format)
        return failure(
            QStringLiteral("\"%1\" does not end in .bmp, .gif, .png or .jpg.").arg(nativeName(fileName)));
    return savePicture(image, fileName, *format);
}

// The format argument decides what is written, even where the file's extension says otherwise. The
// bitmap is prepared before the target is opened, so a picture that cannot be converted never
// touches the disk.
SaveResult savePicture(const QImage& image, const QString& fileName, PictureFormat format) {
    initialiseFreeImage();
    // Drops a message left by earlier work on this thread, so that withReason below reports only
    // what happens in this call.
    takeMessage();
    if (image.isNull()) return failure(QStringLiteral("There is no picture to save."));
    Dib dib;
    FREE_IMAGE_FORMAT fif = FIF_UNKNOWN;
    int flags = 0;
    if (format == PictureFormat::Gif) {
        fif = FIF_GIF;
        dib = gifBitmap(image);
    } else {
        fif = format == PictureFormat::Png ? FIF_PNG : format == PictureFormat::Jpeg ? FIF_JPEG : FIF_BMP;
        flags = format == PictureFormat::Jpeg ? JPEG_QUALITYSUPERB : 0;
        // PNG, JPEG and BMP are all written with 24 bits, without transparency. If either
        // conversion fails, dib stays null and is reported below.
        Dib full = fromQImage(image.convertToFormat(QImage::Format_RGB32));
        if (full) dib.reset(FreeImage_ConvertTo24Bits(full.get()));
    }
    if (!dib)
        return failure(withReason(QStringLiteral("The picture could not be prepared for saving")) + '.');

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return failure(
            QStringLiteral("\"%1\" could not be written: %2").arg(nativeName(fileName), file.errorString()));
    // The callbacks cast the handle back to QSaveFile, so exactly that type's address must be
    // passed, and the file has to stay open until the save returns.
    FreeImageIO io{ioRead, ioWrite, ioSeek, ioTell};
    if (!FreeImage_SaveToHandle(fif, dib.get(), &io, static_cast<fi_handle>(&file), flags)) {
        file.cancelWriting();
        return failure(withReason(QStringLiteral("\"%1\" could not be written").arg(nativeName(fileName))) +
                       '.');
    }
    // The target is replaced only here. Write errors that were held back by buffering also show up
    // at this point, so a successful save above is not yet a saved file.
    if (!file.commit())
        return failure(
            QStringLiteral("\"%1\" could not be written: %2").arg(nativeName(fileName), file.errorString()));
    return SaveResult{true, QString()};
}

// Returns an Indexed8 image, or null on failure. An image that is indexed already, or has at most
// 256 colours, comes back with its colours exact; the choice of quantiser matters only from 257
// colours on.
QImage quantizePicture(const QImage& image, Quantizer quantizer) {
    if (image.isNull()) return QImage();
    if (image.format() == QImage::Format_Indexed8) return image;
    QImage exact = exactPaletteImage(image);
    if (!exact.isNull()) return exact;
    initialiseFreeImage();
    Dib full = fromQImage(image.convertToFormat(QImage::Format_RGB32));
    if (!full) return QImage();
    // Both quantisers want 24 bits.
    Dib rgb(FreeImage_ConvertTo24Bits(full.get()));
    if (!rgb) return QImage();
    Dib indexed(FreeImage_ColorQuantize(rgb.get(), quantizer == Quantizer::Wu ? FIQ_WUQUANT : FIQ_NNQUANT));
    if (!indexed) return QImage();
    return indexedFromDib(indexed.get());
}

// Resamples with the Catmull-Rom bicubic filter to exactly the size asked for; keeping the
// proportions is up to the caller. A size below 1, or one above the pixel limit, gives a null
// image.
QImage rescalePicture(const QImage& image, int width, int height) {
    if (image.isNull() || width < 1 || height < 1 || qint64(width) * height > MaxPixels) return QImage();
    initialiseFreeImage();
    const bool alpha = image.hasAlphaChannel();
    Dib dib = fromQImage(image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32));
    if (!dib) return QImage();
    Dib scaled(FreeImage_Rescale(dib.get(), width, height, FILTER_CATMULLROM));
    if (!scaled) return QImage();
    QImage out = toQImage(scaled.get());
    // A source without alpha must give a result without it, even if toQImage found a pixel that
    // was not fully opaque.
    if (!alpha && out.format() != QImage::Format_RGB32) out = out.convertToFormat(QImage::Format_RGB32);
    return out;
}

// ---- animated GIF ----

struct GifMovie::Handle {
    // Null until the movie is opened and again once it is closed. The methods go by this pointer
    // to tell whether there is anything to write to.
    FIMULTIBITMAP* movie = nullptr;
};

// A constructor has no result to return, so each failure leaves the handle null and the reason in
// m_error. Callers can ask isOpen, or carry on: addFrame then does nothing and close reports the
// failure.
GifMovie::GifMovie(const QString& fileName) : m_handle(std::make_unique<Handle>()), m_fileName(fileName) {
    initialiseFreeImage();
    takeMessage();
    // A target that cannot be written is found now, before a frame is made for it.
    if (const SaveResult writable = checkWritable(fileName); !writable) {
        m_error = writable.error;
        return;
    }
    // FreeImage writes the movie to a name of its own in the target's folder, which then
    // replaces the target: a failed write leaves the old file whole.
    const QFileInfo target(fileName);
    QTemporaryFile reserve(target.absolutePath() + QStringLiteral("/.quillory-movie-XXXXXX.gif"));
    // Without this the file would be deleted when reserve goes out of scope at the end of the
    // constructor, and the name would no longer be held.
    reserve.setAutoRemove(false);
    if (!reserve.open()) {
        m_error = QStringLiteral("\"%1\" could not be written: %2")
                      .arg(nativeName(fileName), reserve.errorString());
        return;
    }
    // From here on a non-empty m_tempName means that a work file exists and has to be removed,
    // unless close turns it into the target.
    m_tempName = reserve.fileName();
    reserve.close();
    m_handle->movie =
        FreeImage_OpenMultiBitmap(FIF_GIF, QFile::encodeName(m_tempName).constData(), TRUE, FALSE, FALSE, 0);
    if (!m_handle->movie) {
        m_error =
            withReason(QStringLiteral("\"%1\" could not be opened for writing").arg(nativeName(fileName))) +
            '.';
        QFile::remove(m_tempName);
        m_tempName.clear();
    }
}

// The mask 07777 strips the file type from the mode: 0100640 becomes 0640. For a new file, a umask
// of 022 gives 0666 & ~022 = 0644. The umask can only be read by setting it, so it is put back at
// once. Must run before the rename, while the replaced file can still be examined.
static mode_t permissionsForWriting(const QString& fileName) {
    struct stat existing {};
    if (::stat(QFile::encodeName(fileName).constData(), &existing) == 0) return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

GifMovie::~GifMovie() {
    if (m_handle->movie) {
        // Abandoned: let FreeImage tidy its cache, then drop what it wrote.
        FreeImage_CloseMultiBitmap(m_handle->movie, 0);
        m_handle->movie = nullptr;
    }
    // Also covers a close that failed after FreeImage had finished: the name is still set then,
    // and the work file goes.
    if (!m_tempName.isEmpty()) QFile::remove(m_tempName);
}

bool GifMovie::isOpen() const {
    return m_handle->movie != nullptr;
}

namespace {
// Attaches one 32-bit number to a page as animation metadata. Type, count and length come before
// the value because FreeImage checks them against each other when the value is set: one item of 4
// bytes makes a length of 4. The tag is freed whether or not a step failed.
bool setLongTag(FIBITMAP* dib, const char* key, DWORD value) {
    FITAG* tag = FreeImage_CreateTag();
    if (!tag) return false;
    const bool ok = FreeImage_SetTagKey(tag, key) && FreeImage_SetTagType(tag, FIDT_LONG) &&
                    FreeImage_SetTagCount(tag, 1) && FreeImage_SetTagLength(tag, 4) &&
                    FreeImage_SetTagValue(tag, &value) &&
                    FreeImage_SetMetadata(FIMD_ANIMATION, dib, key, tag);
    FreeImage_DeleteTag(tag);
    return ok;
}
} // namespace

// The loop count belongs to the whole movie and is therefore stored on the first page alone, while
// each page has its own time. Negative numbers become 0, since -1 as a DWORD would be 4294967295.
// If several frames fail, the message of the first is kept.
void GifMovie::addFrame(const QImage& frame, int frameTimeMs, int loopCount, bool firstFrame) {
    if (!m_handle->movie) return;
    Dib page = gifBitmap(frame);
    if (!page) {
        if (m_error.isEmpty()) m_error = withReason(QStringLiteral("A frame could not be prepared")) + '.';
        return;
    }
    if (firstFrame) setLongTag(page.get(), "Loop", DWORD(std::max(loopCount, 0)));
    setLongTag(page.get(), "FrameTime", DWORD(std::max(frameTimeMs, 0)));
    FreeImage_AppendPage(m_handle->movie, page.get());
    ++m_frames;
}

// FreeImage finishes the file first, then the permissions are set, and the rename comes last, so
// the target never appears half-written or with the wrong mode. On failure m_tempName stays set
// and the destructor removes the work file. If the movie never opened, the constructor's message
// is kept.
bool GifMovie::close() {
    if (!m_handle->movie) {
        if (m_error.isEmpty()) m_error = QStringLiteral("The movie is not open.");
        return false;
    }
    takeMessage();
    const bool written = FreeImage_CloseMultiBitmap(m_handle->movie, 0);
    m_handle->movie = nullptr;
    // A movie without frames counts as a failure even if FreeImage closed it without complaint, so
    // that it does not replace an existing file.
    if (!written || m_frames == 0) {
        m_error =
            written
                ? QStringLiteral("The movie has no frames.")
                : withReason(QStringLiteral("\"%1\" could not be written").arg(nativeName(m_fileName))) + '.';
        return false;
    }
    // The work file was made for the owner alone; the movie gets what a file it replaces had, or
    // what the user's new files get, as a QSaveFile gives them.
    ::chmod(QFile::encodeName(m_tempName).constData(), permissionsForWriting(m_fileName));
    // rename() replaces the target in one step.
    if (std::rename(QFile::encodeName(m_tempName).constData(), QFile::encodeName(m_fileName).constData()) !=
        0) {
        m_error = QStringLiteral("\"%1\" could not be written: %2")
                      .arg(nativeName(m_fileName), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // The work file now bears the target's name, so there is nothing left for the destructor to
    // remove.
    m_tempName.clear();
    m_error.clear();
    return true;
}

SaveResult writeAnimatedGif(const QString& fileName, const QList<QImage>& frames, int frameTimeMs,
                            int loopCount) {
    // No check is needed after this: if opening failed, the frames are passed over and close
    // returns false with the reason. An empty list ends as a movie without frames, which is an
    // error too.
    GifMovie movie(fileName);
    for (qsizetype i = 0; i < frames.size(); ++i)
        movie.addFrame(frames[i], frameTimeMs, loopCount, i == 0);
    const bool ok = movie.close();
    return SaveResult{ok, ok ? QString() : movie.error()};
}

// Collects the size and loop count from the first page and a time from every page. If a page
// cannot be read, error is set and frameTimesMs holds only the pages before it, so it is then
// shorter than frameCount.
GifMovieInfo readGifMovieInfo(const QString& fileName) {
    initialiseFreeImage();
    takeMessage();
    GifMovieInfo info;
    if (!QFileInfo(fileName).isFile()) {
        info.error = QStringLiteral("The file \"%1\" does not exist.").arg(nativeName(fileName));
        return info;
    }
    // FreeImage allocates what a frame claims before it finds the pixels missing.
    if (!movieFileClaimsFit(fileName)) {
        info.error = QStringLiteral("\"%1\" could not be read.").arg(nativeName(fileName));
        return info;
    }
    // Opened as an existing file, for reading only, with FreeImage's page cache in memory instead
    // of in a file.
    FIMULTIBITMAP* movie =
        FreeImage_OpenMultiBitmap(FIF_GIF, QFile::encodeName(fileName).constData(), FALSE, TRUE, TRUE, 0);
    if (!movie) {
        info.error = withReason(QStringLiteral("\"%1\" could not be read").arg(nativeName(fileName))) + '.';
        return info;
    }
    info.frameCount = std::max(FreeImage_GetPageCount(movie), 0);
    for (int i = 0; i < info.frameCount; ++i) {
        FIBITMAP* page = FreeImage_LockPage(movie, i);
        if (!page) {
            info.error = withReason(QStringLiteral("Frame %1 could not be read").arg(i + 1)) + '.';
            break;
        }
        FITAG* tag = nullptr;
        if (i == 0) {
            info.size = QSize(int(FreeImage_GetWidth(page)), int(FreeImage_GetHeight(page)));
            if (FreeImage_GetMetadata(FIMD_ANIMATION, page, "Loop", &tag) && tag &&
                FreeImage_GetTagType(tag) == FIDT_LONG)
                info.loopCount = int(*static_cast<const DWORD*>(FreeImage_GetTagValue(tag)));
        }
        // A page without a usable time tag counts as 0, which keeps the list in step with the
        // pages: entry i belongs to page i.
        int time = 0;
        tag = nullptr;
        if (FreeImage_GetMetadata(FIMD_ANIMATION, page, "FrameTime", &tag) && tag &&
            FreeImage_GetTagType(tag) == FIDT_LONG)
            time = int(*static_cast<const DWORD*>(FreeImage_GetTagValue(tag)));
        info.frameTimesMs.append(time);
        // FALSE says that the page was not changed. The values have been copied out by now, as the
        // page and its tags must not be used after unlocking.
        FreeImage_UnlockPage(movie, page, FALSE);
    }
    // Reached after a failed page as well, because the loop is left with break and not with
    // return.
    FreeImage_CloseMultiBitmap(movie, 0);
    return info;
}

} // namespace platform
