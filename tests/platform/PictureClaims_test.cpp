/*
 * Checks that the sizes and lengths a picture file states are compared with the bytes it holds
 * before pixels are allocated. Small PNG, JPEG, BMP and GIF files are encoded or built by hand,
 * then cut or patched at known offsets, and the verdict is compared. Dense but honest files must
 * still pass and load. Finally, damaged files are opened in child processes, so that both the
 * refusal's words and the rise in peak memory can be measured.
 */
#include "platform/GifAnimation.h"
#include "platform/PictureClaims.h"
#include "platform/Pictures.h"
#include "platform/System.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

// Encodes straight into the returned array, with no file. The two flags are set just by the JPEG
// cases below that want a dense coding.
QByteArray encoded(const QImage& image, const char* format, bool progressive = false,
                   bool optimized = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.setOptimizedWrite(optimized);
    EXPECT_TRUE(writer.write(image)) << format;
    return bytes;
}

QImage checkerboard(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(200, 30, 30) : qRgb(20, 20, 220));
    return image;
}

// Overwrites four bytes in place, lowest first, as BMP fields are stored; the array must already
// reach past them. 100000 becomes A0 86 01 00 in hex.
void putLittle32(QByteArray& b, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// JPEG stores its sizes high byte first, so 4096 becomes 10 00.
void putBig16(QByteArray& b, qsizetype at, quint16 v) {
    b[at] = char(v >> 8);
    b[at + 1] = char(v & 0xFF);
}

// An 8-bit run-length BMP of w x h whose rows are `runs` (grey table, no pixel offset slack).
QByteArray runLengthBmp(int w, int h, const QByteArray& runs) {
    // The 2 letters and 12 zeros make the 14-byte file header, and the 40 zeros the information
    // header. The fields are filled in afterwards at their fixed offsets.
    QByteArray b("BM");
    b += QByteArray(12, '\0');
    b += QByteArray(40, '\0');
    // The pixels start after both headers and a table of 256 colours at 4 bytes each: 14 + 40 +
    // 1024 = 1078.
    putLittle32(b, 10, 14 + 40 + 1024);
    putLittle32(b, 14, 40);
    putLittle32(b, 18, quint32(w));
    putLittle32(b, 22, quint32(h));
    b[26] = 1; // planes
    b[28] = 8; // bits
    b[30] = 1; // run-length coded
    for (int i = 0; i < 256; ++i)
        b += QByteArray(3, char(i)) + '\0';
    b += runs;
    // The file's size can be written just here, once the runs are in.
    putLittle32(b, 2, quint32(b.size()));
    return b;
}

// A GIF of a two-colour screen with one frame of the given size whose data is `dataBlocks`
// (code size 2, then sub-blocks).
QByteArray gif(int screenW, int screenH, int frameW, int frameH, const QByteArray& dataBlocks) {
    // Screen and frame sizes are separate, so a test can put a tiny frame on a huge screen or
    // claim a huge frame with hardly any data. The caller's blocks must bring their own closing
    // zero.
    QByteArray g("GIF89a");
    const auto le16 = [&g](int v) {
        g += char(v & 0xFF);
        g += char((v >> 8) & 0xFF);
    };
    le16(screenW);
    le16(screenH);
    g += QByteArray("\x80\x00\x00\x00\x00\x00\xff\xff\xff", 9);
    g += ',';
    le16(0);
    le16(0);
    le16(frameW);
    le16(frameH);
    g += '\0';
    g += '\x02';
    g += dataBlocks;
    g += ';';
    return g;
}

// Clear, then 1 pixel, end: the data of a one-pixel frame.
const QByteArray OnePixel("\x02\x4c\x01\x00", 4);

// The damaged pictures of tests/data/pictures (made by make_damaged.py there).
QString damagedPicture(const char* name) {
    return QDir(QStringLiteral(QUILLORY_TEST_DATA))
        .filePath(QStringLiteral("pictures/") + QLatin1String(name));
}

// Runs `work` in a child process; gives how far the child's peak resident memory rose meanwhile,
// in MB, and the text the work returned.
struct ChildRun {
    // Stays at -1 when the child could not be run or did not finish normally, so callers check for
    // 0 or more before trusting the upper bound.
    long peakRiseMb = -1;
    std::string text;
};
// Peak memory does not fall again within a process, so each measurement gets a fresh child that
// earlier work cannot hide. The child sends the rise first and then the text through a pipe.
ChildRun inChild(const std::function<QString()>& work) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        const QByteArray text = work().toUtf8();
        getrusage(RUSAGE_SELF, &after);
        // On Linux ru_maxrss counts kilobytes, so dividing by 1024 gives MB.
        const long rise = (after.ru_maxrss - before.ru_maxrss) / 1024;
        [[maybe_unused]] ssize_t n = write(pipeEnds[1], &rise, sizeof rise);
        n = write(pipeEnds[1], text.constData(), size_t(text.size()));
        // Leaves without running exit handlers or static destructors, which belong to the parent's
        // test run.
        _exit(0);
    }
    // The parent must close its copy of the writing end, or read would wait for an end of file
    // that cannot come.
    close(pipeEnds[1]);
    ChildRun run;
    QByteArray received;
    char chunk[4096];
    // The pipe is emptied before waitpid. Waiting first could hang, with the child blocked on a
    // full pipe.
    for (ssize_t n; (n = read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
        received.append(chunk, n);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || received.size() < qsizetype(sizeof(long)))
        return run;
    // Copied rather than cast, since the received bytes need not be aligned for a long.
    std::memcpy(&run.peakRiseMb, received.constData(), sizeof(long));
    run.text = received.mid(sizeof(long)).toStdString();
    return run;
}

} // namespace

TEST(PictureClaims, LengthAndSizeFieldsAreSetAgainstTheBytesHeld) {
    const QByteArray png = encoded(checkerboard(8, 8), "png");
    QByteArray bigText = png;
    // Byte 33 follows the 8-byte signature and the 25-byte IHDR chunk. The length 7FFFFFFF claims
    // 2,147,483,647 bytes for a text of 8.
    bigText.insert(33, QByteArray("\x7f\xff\xff\xfftEXtComment\0", 16)); // after IHDR

    const QByteArray jpeg = encoded(checkerboard(8, 8), "jpeg");
    QByteArray bigJpeg = jpeg;
    // FF C0 starts the frame header. Its height stands 5 bytes on and its width 7, after the
    // marker, a two-byte length and the sample precision.
    const qsizetype sof = bigJpeg.indexOf("\xff\xc0");
    putBig16(bigJpeg, sof + 5, 4096);
    putBig16(bigJpeg, sof + 7, 16384);

    const QByteArray bmp = encoded(checkerboard(7, 5), "bmp"); // rows of 21 bytes and 3 of padding
    // Offset 10 says where the pixels start, offset 14 how long the information header is, and
    // offset 46 how many colours the table has.
    QByteArray farPixels = bmp;
    putLittle32(farPixels, 10, 100000);
    QByteArray hugeHeader = bmp;
    putLittle32(hugeHeader, 14, 0x66666666);
    QByteArray manyColours = encoded(checkerboard(7, 5).convertToFormat(QImage::Format_Indexed8), "bmp");
    // At 4 bytes a colour the table would take 2 to the power 32 bytes. In 32-bit arithmetic that
    // product is 0 and would seem to fit.
    putLittle32(manyColours, 46, 0x40000000);
    // Sixteen pixels of colour 7, end of line, then end of picture. With the end mark a picture
    // may stop early whatever its height; the case that keeps just 4 bytes loses the mark and so
    // lacks its pixels.
    QByteArray ended = QByteArray("\x10\x07\x00\x00", 4) + QByteArray("\x00\x01", 2);

    // The last PNG chunk is 12 bytes, so cutting 4 or 6 leaves the pixels whole, while cutting 20
    // reaches into them. The BMP has 5 rows of 24 bytes: 3 bytes less cost just padding, 4 cost a
    // pixel byte. The GIF has 35 bytes, and 32 end inside its data block.
    const struct {
        const char* what;
        QByteArray bytes;
        PictureClaim claim;
    } cases[] = {
        {"png", png, PictureClaim::Fits},
        {"png cut inside its pixels", png.left(png.size() - 20), PictureClaim::BeyondFile},
        {"png cut inside the last chunk's header", png.left(png.size() - 6), PictureClaim::Fits},
        {"png without the end's checksum", png.left(png.size() - 4), PictureClaim::Fits},
        {"png text chunk of 2 GB", bigText, PictureClaim::BeyondFile},
        {"jpeg", jpeg, PictureClaim::Fits},
        {"jpeg cut inside a table", jpeg.left(40), PictureClaim::BeyondFile},
        {"jpeg of 16384 x 4096 in 8 x 8 data", bigJpeg, PictureClaim::PixelsBeyondData},
        {"bmp", bmp, PictureClaim::Fits},
        {"bmp without the last row's padding", bmp.left(bmp.size() - 3), PictureClaim::Fits},
        {"bmp a byte short of its rows", bmp.left(bmp.size() - 4), PictureClaim::PixelsBeyondData},
        {"bmp pixels beyond the file", farPixels, PictureClaim::BeyondFile},
        {"bmp header of 1.7 GB", hugeHeader, PictureClaim::BeyondFile},
        {"bmp of a billion colours", manyColours, PictureClaim::BeyondFile},
        {"run-length bmp that ends early", runLengthBmp(16384, 4096, ended), PictureClaim::Fits},
        {"run-length bmp cut short", runLengthBmp(16384, 4096, ended.left(4)),
         PictureClaim::PixelsBeyondData},
        {"gif", gif(8, 8, 1, 1, OnePixel), PictureClaim::Fits},
        {"gif cut inside its frame", gif(8, 8, 1, 1, OnePixel).left(32), PictureClaim::BeyondFile},
        {"gif of a large screen and a small frame", gif(16384, 4096, 1, 1, OnePixel), PictureClaim::Fits},
        {"gif frame of 16384 x 4096 in 2 bytes", gif(16384, 4096, 16384, 4096, OnePixel),
         PictureClaim::PixelsBeyondData},
        {"neither", QByteArray("not a picture"), PictureClaim::Fits},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkPictureClaims(c.bytes), c.claim) << c.what;

    // A movie is walked to its end: every frame counts, a missing trailer claims nothing.
    const QByteArray movie = gif(8, 8, 1, 1, OnePixel);
    QByteArray secondFrameHuge = movie;
    // Adds a second frame before the trailer. Its width bytes 00 40 make 16384 and its height
    // bytes 00 10 make 4096, yet its data codes a single pixel.
    secondFrameHuge.insert(movie.size() - 1, QByteArray("\x2c\0\0\0\0\0\x40\0\x10\0\x02", 11) + OnePixel);
    EXPECT_EQ(checkMovieClaims(movie), PictureClaim::Fits);
    EXPECT_EQ(checkMovieClaims(movie.chopped(1)), PictureClaim::Fits);
    // Takes away the trailer, the closing zero and one data byte, so the block's stated length of
    // 2 runs past the end.
    EXPECT_EQ(checkMovieClaims(movie.chopped(3)), PictureClaim::BeyondFile);
    // For a single picture the first frame decides, so the same bytes fit here and fail as a
    // movie.
    EXPECT_EQ(checkPictureClaims(secondFrameHuge), PictureClaim::Fits);
    EXPECT_EQ(checkMovieClaims(secondFrameHuge), PictureClaim::PixelsBeyondData);
    EXPECT_EQ(outlineGif(secondFrameHuge).frames, 2);
}

// The densest files the encoders make fill their claimed size, so the bounds refuse none of them.
TEST(PictureClaims, UniformPicturesInTheDensestCodingStillLoad) {
    // One flat colour gives a coder the least to store for each pixel, which brings the file
    // closest to the bounds the check allows.
    QImage grey(2048, 2048, QImage::Format_Grayscale8);
    grey.fill(128);
    QImage colour(2048, 2048, QImage::Format_RGB32);
    colour.fill(qRgb(10, 120, 240));
    QTemporaryDir dir;
    // The GIF goes through savePicture and a file because Qt's image writer does not write GIF.
    ASSERT_TRUE(savePicture(colour, dir.filePath("u.gif")).ok);
    QFile written(dir.filePath("u.gif"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"grey jpeg", encoded(grey, "jpeg", false, true)},
        {"grey progressive jpeg", encoded(grey, "jpeg", true, true)},
        {"colour progressive jpeg", encoded(colour, "jpeg", true, true)},
        {"png", encoded(colour, "png")},
        {"gif", written.readAll()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(checkPictureClaims(c.bytes), PictureClaim::Fits)
            << c.what << ", " << c.bytes.size() << " bytes";
        // Passing the check is not enough: the picture is also decoded, to show that the accepted
        // size is really there.
        const LoadedPicture p = loadPictureFromData(c.bytes);
        EXPECT_EQ(p.image.size(), QSize(2048, 2048)) << c.what << ": " << p.error.toStdString();
    }
}

// A few hundred bytes whose fields claim gigabytes, or a quarter of a gigabyte of pixels, are
// refused with the reader's words before anything of that size is allocated.
TEST(PictureClaims, DamagedPicturesAreRefusedWithoutALargeAllocation) {
    // The decoders are loaded before the child starts, as they are by the time a user opens one.
    for (const char* format : {"png", "jpeg", "bmp"})
        ASSERT_TRUE(loadPictureFromData(encoded(checkerboard(4, 4), format)).ok());
    ASSERT_TRUE(loadPictureFromData(gif(4, 4, 1, 1, OnePixel)).ok());

    for (const char* name : {"text-claim.png", "size-claim.gif", "size-claim.bmp", "size-claim.jpg"}) {
        const QString path = damagedPicture(name);
        // Keeps the files tiny, so that a rise in memory cannot come from reading the file itself.
        ASSERT_LT(QFileInfo(path).size(), 400) << name;
        const ChildRun run = inChild([&] { return loadPicture(path).error; });
        EXPECT_EQ(
            QString::fromStdString(run.text),
            QStringLiteral("\"%1\" could not be read (Unable to read image data).").arg(QLatin1String(name)));
        // Catches a child that crashed or was killed, whose -1 would otherwise pass the bound
        // below.
        EXPECT_GE(run.peakRiseMb, 0) << name;
        // Leaves room for the reader's ordinary work but stays far below the 256 MB that a quarter
        // of a gigabyte of pixels would need.
        EXPECT_LT(run.peakRiseMb, 32) << name;
    }
    // The movie readers walk the same frame.
    const QString movie = damagedPicture("size-claim.gif");
    const QString shownMovie = QDir::toNativeSeparators(movie);
    // The three readers word their refusals differently: the viewer gives the bare file name, the
    // others the whole path. Comparing the exact text shows that the file was refused and not
    // merely that little memory was used.
    const struct {
        const char* reader;
        std::function<QString()> read;
        QString refusal;
    } movieReaders[] = {
        {"movie viewer", [&] { return readGifAnimation(movie).error; },
         QStringLiteral("\"size-claim.gif\" is damaged.")},
        {"movie frames", [&] { return readGifMovieInfo(movie).error; },
         QStringLiteral("\"%1\" could not be read.").arg(shownMovie)},
        {"animation player",
         [&] {
             // The player is made inside the child, so its memory counts in the measured rise, and
             // its error is read before it goes out of scope.
             AnimatedGif player;
             player.LoadFile(movie);
             return player.error();
         },
         QStringLiteral("\"%1\" is not an animation that can be played.").arg(shownMovie)},
    };
    for (const auto& r : movieReaders) {
        const ChildRun run = inChild(r.read);
        EXPECT_EQ(QString::fromStdString(run.text), r.refusal) << r.reader;
        EXPECT_GE(run.peakRiseMb, 0) << r.reader;
        EXPECT_LT(run.peakRiseMb, 32) << r.reader;
    }
}
