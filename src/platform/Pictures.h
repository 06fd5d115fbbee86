#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// Picture files: reading BMP, GIF, PNG and JPEG through Qt's readers, which survive damaged input;
// writing them, quantising, rescaling and animated GIF movies through FreeImage. Qt cannot write
// GIF, so every picture written by the program goes through here.
namespace platform {

// A picture read from a file: the image (Format_RGB32, or Format_ARGB32 when some pixel is not
// opaque), or, when it could not be read, a null image and a description for the user.
struct LoadedPicture {
    QImage image;
    QString error;
    bool ok() const { return !image.isNull(); }
};

// The largest picture read: no side beyond 16384 pixels, and 256 MB of 32-bit pixels in all. A
// larger declared size is refused before anything is decoded.
inline constexpr int MaxPictureSide = 16384;
inline constexpr qint64 MaxPictureBytes = 256LL * 1024 * 1024;
bool pictureSizeAllowed(QSize size, qint64 maxBytes = MaxPictureBytes);

// Reads a BMP, GIF, PNG or JPEG picture file; the format is taken from the contents, and any
// other format is refused. A GIF gives its first frame. Never throws.
LoadedPicture loadPicture(const QString& fileName);
// The same from bytes in memory; the name only names the picture in the error. A smaller byte
// limit serves the fuzzing of the reader.
LoadedPicture loadPictureFromData(const QByteArray& data, const QString& nameHint = QString(),
                                  qint64 maxBytes = MaxPictureBytes);

enum class PictureFormat { Bmp, Gif, Png, Jpeg };

// The format written for a file name's extension (.bmp, .gif, .png, .jpg, .jpeg; any case).
std::optional<PictureFormat> pictureFormatForName(const QString& fileName);

// Result of a write: ok, or why not.
struct SaveResult {
    bool ok = false;
    QString error;
    explicit operator bool() const { return ok; }
};

// Whether a file of that name can be written, found out without writing it: a save file is
// opened on it and abandoned, so an existing file stays as it was. The error names the file and
// the system's reason.
SaveResult checkWritable(const QString& fileName);

// Writes a picture: GIF as an 8-bit palette image (exact when it holds at most 256 colours,
// else Wu-quantised), PNG and BMP in 24 bits, JPEG in 24 bits at best quality. The file is
// written beside the target and then replaces it, so a failed write leaves the old file whole.
SaveResult savePicture(const QImage& image, const QString& fileName, PictureFormat format);
// The format from the name's extension; an unknown extension is an error.
SaveResult savePicture(const QImage& image, const QString& fileName);

enum class Quantizer { Wu, NeuQuant };

// An 8-bit palette copy of a picture (Format_Indexed8). A picture of at most 256 colours keeps
// them exactly; others are reduced by the quantiser. A null image gives a null image.
QImage quantizePicture(const QImage& image, Quantizer quantizer = Quantizer::Wu);

// A copy resized to width x height with a smooth (Catmull-Rom) filter; a null image, or a
// size below 1 or unreasonably large, gives a null image.
QImage rescalePicture(const QImage& image, int width, int height);

// An animated GIF written page by page. The pages are quantised and handed to FreeImage as they
// come (no frame is kept in memory); the file is written when the movie is closed. Several
// movies may be open at once.
class GifMovie {
  public:
    // Opens a new movie that will be written to fileName (replacing a file of that name). A
    // movie whose file cannot be written is not open (see error()); it takes its frames silently
    // and fails at close.
    explicit GifMovie(const QString& fileName);
    // A movie destroyed without close() writes nothing.
    ~GifMovie();
    GifMovie(const GifMovie&) = delete;
    GifMovie& operator=(const GifMovie&) = delete;

    bool isOpen() const;
    // Appends one frame shown for frameTimeMs milliseconds. A first frame carries the loop
    // count (the total number of plays; 0 plays forever).
    void addFrame(const QImage& frame, int frameTimeMs, int loopCount, bool firstFrame);
    int frameCount() const { return m_frames; }
    // Writes the file; true when it was written completely.
    bool close();
    // Why open, a frame or close failed (empty when all went well).
    QString error() const { return m_error; }

  private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
    QString m_fileName;
    QString m_tempName;
    QString m_error;
    int m_frames = 0;
};

// Writes a whole movie at once: every frame shown frameTimeMs milliseconds, loopCount plays
// (0 = forever).
SaveResult writeAnimatedGif(const QString& fileName, const QList<QImage>& frames, int frameTimeMs,
                            int loopCount);

// What an animated GIF holds, as FreeImage reads it back.
struct GifMovieInfo {
    int frameCount = 0;
    int loopCount = 1;       // total plays, 0 = forever (1 when the file says nothing)
    QList<int> frameTimesMs; // per frame
    QSize size;              // of the first frame
    QString error;           // set when the file could not be read
    bool ok() const { return error.isEmpty(); }
};
GifMovieInfo readGifMovieInfo(const QString& fileName);

} // namespace platform
