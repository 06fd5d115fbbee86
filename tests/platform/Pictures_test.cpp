/*
 * Checks the reading, writing, quantising and rescaling of pictures and the writing of animated
 * GIFs, mostly by sending a small made-up picture through a file and comparing what comes back.
 * Lossless paths are compared pixel by pixel, lossy ones by a mean channel difference. Many tests
 * also list their temporary folder at the end, which shows whether a write left stray files. The
 * later tests feed damaged, foreign or oversized data to the reader from memory, built by helpers
 * that patch or assemble file headers byte by byte.
 */
#include "platform/Pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A picture with a few flat areas and a gradient row, so both exact colours and many colours occur.
QImage testPicture(int w, int h, bool manyColours) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    QPainter p(&image);
    p.fillRect(0, 0, w / 2, h / 2, QColor(255, 0, 0));
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, QColor(0, 0, 255));
    p.end();
    // About a third of the pixels get a colour of their own. At 37 x 23 that is 284 pixels with
    // 284 different colours, more than the 256 that a GIF palette holds, so the quantiser has work
    // to do.
    if (manyColours)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x + y) % 3 == 0) image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x * y) % 256));
    return image;
}

// Mean absolute channel difference, for lossy formats.
double meanChannelDifference(const QImage& a, const QImage& b) {
    // Reads b at the coordinates of a, so both need the same size. One pixel that is off by 6 in
    // red alone gives 6 / 3 = 2. An empty a gives 0 / 0, a NaN, which fails an EXPECT_LE or
    // EXPECT_LT bound.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// A new fixture is made for each test, so no test sees the files of another, and the folder goes
// away with the fixture.
struct PicturesTest : ::testing::Test {
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

} // namespace

TEST_F(PicturesTest, RoundTripOfEachFormatKeepsSizeAndLosslessPixels) {
    struct Case {
        const char* name;
        bool manyColours;
        double tolerance; // mean channel difference allowed; 0: exact
    } cases[] = {
        {"a.bmp", true, 0},  {"a.png", true, 0},   {"a.gif", false, 0}, // few colours: exact palette
        {"b.gif", true, 12},                                            // quantised
        {"a.jpg", false, 8}, {"a.JPEG", true, 40},
    };
    for (const Case& c : cases) {
        // Both sides are odd: a 24-bit BMP row of 37 * 3 = 111 bytes needs padding to 112, and the
        // picture does not fill whole 8 x 8 JPEG blocks.
        const QImage original = testPicture(37, 23, c.manyColours);
        const SaveResult saved = savePicture(original, path(c.name));
        ASSERT_TRUE(saved.ok) << c.name << ": " << saved.error.toStdString();
        const LoadedPicture back = loadPicture(path(c.name));
        ASSERT_TRUE(back.ok()) << c.name << ": " << back.error.toStdString();
        EXPECT_EQ(back.image.size(), original.size()) << c.name;
        EXPECT_EQ(back.image.format(), QImage::Format_RGB32) << c.name;
        if (c.tolerance == 0)
            EXPECT_EQ(back.image, original) << c.name;
        else
            EXPECT_LE(meanChannelDifference(back.image, original), c.tolerance) << c.name;
    }
}

TEST_F(PicturesTest, JpegIsWrittenAtBestQuality) {
    // A smooth gradient is what JPEG keeps best, so the bound below can be as tight as a mean of
    // one step.
    QImage smooth(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < smooth.height(); ++y)
        for (int x = 0; x < smooth.width(); ++x)
            smooth.setPixel(x, y, qRgb(x * 4, y * 5, 128 + (x - y)));
    ASSERT_TRUE(savePicture(smooth, path("smooth.jpg")).ok);
    EXPECT_LT(meanChannelDifference(loadPicture(path("smooth.jpg")).image, smooth), 1.0);
}

TEST_F(PicturesTest, WrittenFilesHaveTheDepthOfTheirFormat) {
    const QImage picture = testPicture(40, 30, true);
    for (const char* name : {"d.gif", "d.png", "d.jpg", "d.bmp"})
        ASSERT_TRUE(savePicture(picture, path(name)).ok) << name;
    // Uses EXPECT, because ASSERT returns without a value and would not compile in a lambda that
    // returns bytes.
    const auto head = [&](const char* name) {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.read(64);
    };
    EXPECT_TRUE(head("d.gif").startsWith("GIF8"));
    // The signature takes 8 bytes and the chunk length and type 4 each, so width starts at byte 16
    // and height at 20, with depth and colour type next at 24 and 25.
    const QByteArray png = head("d.png");
    EXPECT_EQ(png[24], 8); // bits per channel
    EXPECT_EQ(png[25], 2); // colour type: RGB, no alpha
    const QByteArray bmp = head("d.bmp");
    // The bit count lies 14 bytes into the info header, after a 14-byte file header, low byte
    // first. The uchar casts keep bytes above 127 from turning negative.
    EXPECT_EQ(uchar(bmp[28]) | uchar(bmp[29]) << 8, 24);
    EXPECT_TRUE(head("d.jpg").startsWith("\xFF\xD8"));
}

TEST_F(PicturesTest, AlphaSurvivesAPngReadAndOpaquePicturesComeBackAsRgb32) {
    QImage withAlpha(8, 8, QImage::Format_ARGB32);
    withAlpha.fill(qRgba(10, 200, 30, 128));
    // Saved by Qt directly, since savePicture writes PNG without alpha, as the depth test checks.
    ASSERT_TRUE(withAlpha.save(path("alpha.png")));
    const LoadedPicture back = loadPicture(path("alpha.png"));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(back.image.pixel(3, 3), qRgba(10, 200, 30, 128));
}

// Compares with Qt's reading of the same file and not with the source picture, because the
// conversion to grey, palette or one bit has already changed the colours before saving.
TEST_F(PicturesTest, EveryDepthLoadsAsQtReadsIt) {
    const QImage colour = testPicture(21, 13, true);
    QImage mono = colour.convertToFormat(QImage::Format_Mono);
    struct Case {
        const char* name;
        QImage image;
    } cases[] = {
        {"grey.png", colour.convertToFormat(QImage::Format_Grayscale8)},
        {"wide.png", colour.convertToFormat(QImage::Format_RGBX64)},
        {"palette.png", colour.convertToFormat(QImage::Format_Indexed8)},
        {"mono.bmp", mono},
        {"palette.bmp", colour.convertToFormat(QImage::Format_Indexed8)},
        {"rgb.jpg", colour},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.image.save(path(c.name))) << c.name;
        const LoadedPicture ours = loadPicture(path(c.name));
        ASSERT_TRUE(ours.ok()) << c.name << ": " << ours.error.toStdString();
        const QImage qts = QImage(path(c.name)).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(ours.image.format(), QImage::Format_RGB32) << c.name;
        EXPECT_LE(meanChannelDifference(ours.image, qts), 1.0) << c.name;
    }
}

TEST_F(PicturesTest, UnreadableFilesGiveADescriptionNotACrash) {
    const QImage picture = testPicture(64, 64, true);
    ASSERT_TRUE(savePicture(picture, path("whole.png")).ok);
    QFile whole(path("whole.png"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const auto write = [&](const QString& name, const QByteArray& data) {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    };
    write("truncated.png", bytes.left(bytes.size() / 2));
    // Thirty bytes hold the signature (8), chunk length and type (8), 13 header bytes and one byte
    // of the checksum: a size, but no pixel data.
    write("header-only.png", bytes.left(30));
    write("empty.png", QByteArray());
    write("text.gif", "this is not a picture at all\n");
    for (const char* name : {"truncated.png", "header-only.png", "empty.png", "text.gif", "missing.bmp"}) {
        const LoadedPicture loaded = loadPicture(path(name));
        EXPECT_FALSE(loaded.ok()) << name;
        EXPECT_TRUE(loaded.image.isNull()) << name;
        EXPECT_FALSE(loaded.error.isEmpty()) << name;
    }
    EXPECT_TRUE(loadPicture(path("missing.bmp")).error.contains("does not exist"));
}

TEST_F(PicturesTest, AFailedWriteLeavesTheOldFileWhole) {
    const QImage first = testPicture(10, 10, false);
    ASSERT_TRUE(savePicture(first, path("keep.png")).ok);
    const SaveResult nothing = savePicture(QImage(), path("keep.png"));
    EXPECT_FALSE(nothing.ok);
    EXPECT_FALSE(nothing.error.isEmpty());
    EXPECT_EQ(loadPicture(path("keep.png")).image, first);
    EXPECT_FALSE(savePicture(first, path("no-such-folder/x.png")).ok);
    EXPECT_FALSE(savePicture(first, path("x.tif")).ok);
    // Hidden files are listed too, so a temporary file left by a failed write would show as a
    // second entry.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.png"});
}

TEST(Pictures, ExtensionsChooseTheFormat) {
    EXPECT_EQ(pictureFormatForName("a/b.GIF"), PictureFormat::Gif);
    EXPECT_EQ(pictureFormatForName("b.jpeg"), PictureFormat::Jpeg);
    EXPECT_EQ(pictureFormatForName("b.jpg"), PictureFormat::Jpeg);
    EXPECT_EQ(pictureFormatForName("b.Png"), PictureFormat::Png);
    EXPECT_EQ(pictureFormatForName("b.bmp"), PictureFormat::Bmp);
    // Only the last extension counts, and a name without a dot has none; the result then tests as
    // false.
    EXPECT_FALSE(pictureFormatForName("b.png.txt"));
    EXPECT_FALSE(pictureFormatForName("bmp"));
}

TEST(Pictures, QuantisingKeepsFewColoursExactlyAndReducesMany) {
    const QImage few = testPicture(20, 20, false);
    const QImage exact = quantizePicture(few);
    ASSERT_EQ(exact.format(), QImage::Format_Indexed8);
    EXPECT_EQ(exact.convertToFormat(QImage::Format_RGB32), few);
    // At 64 x 64 the recoloured third has 1366 different colours, so both methods have to merge
    // many of them to get down to 256.
    const QImage many = testPicture(64, 64, true);
    for (Quantizer q : {Quantizer::Wu, Quantizer::NeuQuant}) {
        const QImage reduced = quantizePicture(many, q);
        ASSERT_EQ(reduced.format(), QImage::Format_Indexed8);
        EXPECT_LE(reduced.colorCount(), 256);
        EXPECT_EQ(reduced.size(), many.size());
        EXPECT_LE(meanChannelDifference(reduced.convertToFormat(QImage::Format_RGB32), many), 12);
    }
    EXPECT_TRUE(quantizePicture(QImage()).isNull());
}

TEST(Pictures, RescaleGivesTheAskedSize) {
    QImage flat(30, 20, QImage::Format_RGB32);
    // With one colour throughout, a weighted mean of neighbours is that colour again, whichever
    // filter does the scaling.
    flat.fill(qRgb(40, 90, 200));
    const QImage bigger = rescalePicture(flat, 75, 11);
    ASSERT_EQ(bigger.size(), QSize(75, 11));
    EXPECT_EQ(bigger.format(), QImage::Format_RGB32);
    EXPECT_EQ(bigger.pixel(40, 5), qRgb(40, 90, 200));
    EXPECT_TRUE(rescalePicture(flat, 0, 10).isNull());
    EXPECT_TRUE(rescalePicture(QImage(), 10, 10).isNull());
}

TEST_F(PicturesTest, AnimatedGifPlaysThreeFramesOf120msForever) {
    QList<QImage> frames;
    for (int i = 0; i < 3; ++i) {
        QImage f(24, 16, QImage::Format_RGB32);
        f.fill(qRgb(80 * i, 255 - 80 * i, 0));
        frames.append(f);
    }
    // GIF stores frame times in hundredths of a second, so 120 ms is kept exactly, as 12. A loop
    // count of 0 means without end.
    const SaveResult written = writeAnimatedGif(path("movie.gif"), frames, 120, 0);
    ASSERT_TRUE(written.ok) << written.error.toStdString();

    const GifMovieInfo info = readGifMovieInfo(path("movie.gif"));
    ASSERT_TRUE(info.ok()) << info.error.toStdString();
    EXPECT_EQ(info.frameCount, 3);
    EXPECT_EQ(info.loopCount, 0);
    EXPECT_EQ(info.frameTimesMs, (QList<int>{120, 120, 120}));
    EXPECT_EQ(info.size, QSize(24, 16));

    QMovie movie(path("movie.gif"));
    ASSERT_TRUE(movie.isValid());
    EXPECT_EQ(movie.frameCount(), 3);
    // Qt uses -1 for a movie without end, where readGifMovieInfo gives 0.
    EXPECT_EQ(movie.loopCount(), -1);
    // QMovie's delay is what is left of the frame time after decoding, so Qt's reader gives the
    // frame time itself.
    QImageReader reader(path("movie.gif"));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(movie.jumpToFrame(i));
        EXPECT_LE(movie.nextFrameDelay(), 120) << i;
        EXPECT_EQ(movie.currentImage().pixel(5, 5), frames[i].pixel(5, 5)) << i;
        ASSERT_FALSE(reader.read().isNull()) << i;
        EXPECT_EQ(reader.nextImageDelay(), 120) << i;
    }
    // No temporary or cache file is left beside the movie.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"movie.gif"});
}

TEST_F(PicturesTest, LoopCountIsTheTotalNumberOfPlays) {
    QImage f(8, 8, QImage::Format_RGB32);
    f.fill(Qt::red);
    ASSERT_TRUE(writeAnimatedGif(path("three.gif"), {f, f}, 50, 3).ok);
    EXPECT_EQ(readGifMovieInfo(path("three.gif")).loopCount, 3);
    QMovie movie(path("three.gif"));
    EXPECT_EQ(movie.loopCount(), 2); // Qt counts the repeats after the first play
}

TEST_F(PicturesTest, GifMovieOfOneFrameAndMoviesSideBySide) {
    QImage red(10, 10, QImage::Format_RGB32), blue(20, 5, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    // Two movies of different sizes are open at once, so state shared between the writers would
    // mix up their frames.
    GifMovie a(path("a.gif")), b(path("b-design.gif"));
    ASSERT_TRUE(a.isOpen());
    a.addFrame(red, 100, 0, true);
    b.addFrame(blue, 100, 0, true);
    b.addFrame(blue, 100, 0, false);
    EXPECT_TRUE(a.close());
    EXPECT_TRUE(b.close());
    EXPECT_EQ(readGifMovieInfo(path("a.gif")).frameCount, 1);
    EXPECT_EQ(readGifMovieInfo(path("b-design.gif")).frameCount, 2);
    EXPECT_EQ(loadPicture(path("b-design.gif")).image.size(), QSize(20, 5));
}

TEST_F(PicturesTest, AMovieThatCannotBeWrittenFailsAtCloseAndKeepsTheOldFile) {
    QImage f(8, 8, QImage::Format_RGB32);
    f.fill(Qt::green);
    // A movie that did not open still accepts the addFrame call; the failure comes out of close(),
    // with a message.
    GifMovie nowhere(path("missing-folder/m.gif"));
    EXPECT_FALSE(nowhere.isOpen());
    nowhere.addFrame(f, 100, 0, true);
    EXPECT_FALSE(nowhere.close());
    EXPECT_FALSE(nowhere.error().isEmpty());

    ASSERT_TRUE(savePicture(f, path("old.gif")).ok);
    {
        // The inner block ends the movie's life before the checks, so the destructor has to deal
        // with an unfinished file.
        GifMovie abandoned(path("old.gif"));
        abandoned.addFrame(f, 100, 0, true);
    } // destroyed without close
    EXPECT_EQ(readGifMovieInfo(path("old.gif")).frameCount, 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.gif"});
}

namespace {

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Overwrites two existing bytes, high byte first as PNG and JPEG store numbers: 16000 is 0x3E80
// and becomes 3E 80.
void putBig16(QByteArray& b, qsizetype at, quint16 v) {
    b[at] = char(v >> 8);
    b[at + 1] = char(v & 0xFF);
}
void putLittle(QByteArray& b, qsizetype at, quint32 v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// The checksum that PNG keeps after each chunk, worked out bit by bit: it starts with all bits set
// and ends with the complement.
quint32 crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= quint8(c);
        // 0 - 1 wraps to all ones and 0 - 0 stays 0, so the polynomial is applied just when the
        // bit shifted out is 1.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A GIF of a 2-colour screen with one frame; its pixel data is a short run of 1s, so a frame
// larger than that runs out of data. The frame may lie partly or wholly outside the screen.
QByteArray gifWithFrame(int screenW, int screenH, int left, int top, int w, int h) {
    QByteArray b("GIF89a");
    const auto le16 = [&b](int v) {
        b.append(char(v & 0xFF));
        b.append(char((v >> 8) & 0xFF));
    };
    le16(screenW);
    le16(screenH);
    // The length is passed because the literal contains zero bytes, where a plain string append
    // would stop.
    b.append("\x80\x00\x00\x00\x00\x00\xff\xff\xff", 9); // global table: black, white
    b.append("\x21\xf9\x04\x00\x00\x00\x00\x00", 8);     // graphic control
    b.append(',');
    le16(left);
    le16(top);
    le16(w);
    le16(h);
    b.append('\0');
    // Code size 2, one block of 3-bit codes: clear, 1 x 30 (with clears), end.
    b.append("\x02\x1f\x0c\xc3\x30\x0c\xc3\x30\x0c\xc3\x30\x0c\xc3\x30\x0c\xc3\x30\x0c\xc3\x30\x0c\xc3\x30"
             "\x0c\xc3\x30\x0c\xc3\x30\x0c\xc3\x30\x2c\x00\x3b",
             35);
    return b;
}

// A picture declaring width x height, with the pixel data of a small one.
QByteArray declaring(const char* format, int width, int height) {
    const QImage small = testPicture(8, 8, false);
    const QByteArray kind(format);
    if (kind == "gif") return gifWithFrame(width, height, 0, 0, width, height);
    QByteArray b = encoded(small, format);
    if (kind == "png") {
        putBig16(b, 16, 0);
        putBig16(b, 18, quint16(width));
        putBig16(b, 20, 0);
        putBig16(b, 22, quint16(height));
        // The checksum covers 4 type bytes and 13 data bytes from offset 12. Without a new one a
        // reader could refuse the header as damaged, and the declared size would not be tested.
        const quint32 crc = crc32(b.mid(12, 17));
        for (int i = 0; i < 4; ++i)
            b[29 + i] = char((crc >> (24 - 8 * i)) & 0xFF);
    } else if (kind == "bmp") {
        putLittle(b, 18, quint32(width), 4);
        putLittle(b, 22, quint32(height), 4);
    } else { // jpeg: the frame header
        // After the two marker bytes come 2 bytes of length and 1 of precision, so height is at 5
        // and width follows at 7.
        const qsizetype sof = b.indexOf("\xff\xc0");
        putBig16(b, sof + 5, quint16(height));
        putBig16(b, sof + 7, quint16(width));
    }
    return b;
}

} // namespace

TEST_F(PicturesTest, OnlyBmpGifPngAndJpegAreReadWhateverTheName) {
    const QImage picture = testPicture(16, 16, false);
    // Each name ends in an accepted extension while the bytes are of another kind, so the refusal
    // has to come from the contents. Lengths are passed because the literals contain zero bytes.
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"icon.png", encoded(picture, "ico")},
        {"photoshop.png", QByteArray("8BPS\x00\x01\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x10\x00\x00\x00"
                                     "\x10\x00\x08\x00\x03",
                                     26)},
        {"tiff.bmp", QByteArray("II*\x00\x08\x00\x00\x00\x00\x00", 10)},
    };
    for (const Case& c : cases) {
        const LoadedPicture p = loadPictureFromData(c.bytes, QString::fromLatin1(c.name));
        EXPECT_FALSE(p.ok()) << c.name;
        EXPECT_EQ(p.error, QStringLiteral("\"%1\" is not a BMP, GIF, PNG or JPEG picture.").arg(c.name));
    }
    // The four formats are told by their contents, not by their names.
    for (const char* format : {"png", "bmp", "jpeg"}) {
        const LoadedPicture p = loadPictureFromData(encoded(picture, format), QStringLiteral("named.gif"));
        ASSERT_TRUE(p.ok()) << format;
        EXPECT_EQ(p.image.size(), picture.size());
    }
}

// A frame far outside its screen (72 bytes) used to crash the program through the GIF reader.
TEST_F(PicturesTest, ADamagedGifIsReadOrRefusedWithoutACrash) {
    // The first frame starts far to the right of its 8-wide screen, the second overhangs a 4 x 4
    // screen, and the third wants 90000 pixels from a short run of data.
    for (const QByteArray& gif : {gifWithFrame(8, 8, 65530, 0, 20, 2), gifWithFrame(4, 4, 3, 3, 64, 64),
                                  gifWithFrame(1, 1, 0, 0, 300, 300)}) {
        const LoadedPicture p = loadPictureFromData(gif);
        // Either outcome is accepted, but an error text has to be there exactly when loading
        // failed.
        EXPECT_EQ(p.ok(), p.error.isEmpty());
        if (p.ok()) {
            EXPECT_TRUE(pictureSizeAllowed(p.image.size()));
        }
    }
}

// A few hundred bytes declaring a huge picture are refused before anything is decoded.
TEST_F(PicturesTest, HugeDeclaredSizesAreRefusedWithAClearMessage) {
    for (const char* format : {"png", "gif", "bmp", "jpeg"}) {
        // The first size has sides under 16384 but 256 million pixels; the others have few pixels
        // (160000 and 240000) but one side too long. So each limit is tried by itself.
        for (const QSize size : {QSize(16000, 16000), QSize(20000, 8), QSize(8, 30000)}) {
            const LoadedPicture p = loadPictureFromData(declaring(format, size.width(), size.height()),
                                                        QStringLiteral("huge"));
            EXPECT_FALSE(p.ok()) << format << " " << size.width() << "x" << size.height();
            EXPECT_EQ(p.error, QStringLiteral("\"huge\" is a picture of %1 x %2 pixels, larger than the largest "
                                              "that can be loaded (16384 x 16384 pixels, or 67 million pixels "
                                              "in all).")
                                   .arg(size.width())
                                   .arg(size.height()))
                << format;
        }
    }
    // 16384 * 4096 = 67108864 pixels are still allowed, and one more row goes over the limit.
    EXPECT_TRUE(pictureSizeAllowed(QSize(16384, 4096)));
    EXPECT_FALSE(pictureSizeAllowed(QSize(16384, 4097)));
    EXPECT_FALSE(pictureSizeAllowed(QSize(16385, 1)));
    EXPECT_FALSE(pictureSizeAllowed(QSize(0, 10)));
}
