/*
 * Checks how GIF bytes are decoded, refused and played. Movies with known frame colours come from
 * the program's own writer, while tiny ones are put together byte by byte so that sizes, offsets
 * and blocks can be set at will. Decoded movies go into the player, whose frame number and signals
 * are followed while it steps, plays, loops and pauses. Decoding failures are read from the
 * result's error text. The last test checks how a large frame is drawn smaller.
 */
#include "platform/AniGif.h"
#include "platform/GifAnimation.h"
#include "platform/Pictures.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Frame i is filled with its own colour.
QRgb colourOf(int i) {
    // Red and green stay within a byte up to index 12. Frame 3 is (60, 195, 180); blue first wraps
    // at frame 5, where 300 becomes 44.
    return qRgb(20 * i, 255 - 20 * i, (60 * i) % 256);
}

// The writer takes a path, so the movie passes through a temporary folder that goes away on
// return, after the bytes are read. A file that cannot be opened gives an empty array, which the
// decoder refuses.
QByteArray movieBytes(int frames, QSize size, int frameTimeMs) {
    QTemporaryDir dir;
    QList<QImage> images;
    for (int i = 0; i < frames; ++i) {
        QImage f(size, QImage::Format_RGB32);
        f.fill(colourOf(i));
        images.append(f);
    }
    const QString path = dir.filePath(QStringLiteral("m.gif"));
    EXPECT_TRUE(writeAnimatedGif(path, images, frameTimeMs, 0).ok);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A GIF made by hand: a screen of w x h and `frames` one-pixel frames.
QByteArray handMadeGif(int w, int h, int frames) {
    // The screen size goes low byte first, so 100 becomes 64 00 in hex. Width and height must each
    // fit in 16 bits.
    QByteArray g("GIF89a");
    g += char(w & 0xFF);
    g += char(w >> 8);
    g += char(h & 0xFF);
    g += char(h >> 8);
    // The lengths are spelled out because the literals hold zero bytes, at which the plain
    // constructor would stop.
    g += QByteArray("\x80\x00\x00", 3); // a global table of two colours
    g += QByteArray("\x00\x00\x00\xff\xff\xff", 6);
    for (int i = 0; i < frames; ++i) {
        // After the 2C mark come left and top, both 0, then width and height, both 1, and a flag
        // byte of 0. The frame stays one pixel however large the screen is.
        g += QByteArray("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
        // Read from the low bit in threes, 44 01 gives the codes 4, 0 and 5: clear the table, one
        // pixel of colour 0, end. The closing 00 ends the data blocks.
        g += QByteArray("\x02\x02\x44\x01\x00", 5); // code size 2, one data block
    }
    g += ';';
    return g;
}

} // namespace

TEST(GifAnimation, EveryFrameIsDecodedOnceWithItsColourAndTheFirstDelay) {
    const GifAnimation movie = decodeGifAnimation(movieBytes(5, QSize(32, 20), 70));
    ASSERT_TRUE(movie.ok()) << movie.error.toStdString();
    // The count is asserted, not just expected, because the loop below indexes frames 0 to 4.
    ASSERT_EQ(movie.frames.size(), 5);
    EXPECT_EQ(movie.size(), QSize(32, 20));
    EXPECT_EQ(movie.firstDelayMs, 70);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(movie.frames[i].pixel(10, 10), colourOf(i)) << i;
    // Shows that an unaltered hand-made file decodes, so refusals in the tests below come from
    // what they change in it.
    EXPECT_TRUE(decodeGifAnimation(handMadeGif(3, 2, 2)).ok());
}

TEST(GifAnimation, DamagedFilesAreRefusedWithAReason) {
    const QByteArray good = movieBytes(3, QSize(16, 16), 100);
    QByteArray png;
    {
        QTemporaryDir dir;
        QImage f(8, 8, QImage::Format_RGB32);
        f.fill(Qt::red);
        ASSERT_TRUE(savePicture(f, dir.filePath("p.png")).ok);
        QFile file(dir.filePath("p.png"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        png = file.readAll();
    }
    QByteArray badBlock = handMadeGif(4, 4, 1);
    badBlock.insert(badBlock.size() - 1, '\x07'); // neither extension, frame nor trailer
    // The cuts fall at known places: 13 bytes are the 6-byte signature and the 7-byte screen
    // description, and the last byte is the trailer. A cut file must be told apart from one with a
    // wrong block in it.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"empty", QByteArray(), "is empty"},
        {"png", png, "is not a GIF"},
        {"text", QByteArray("GIF? not really a picture"), "is not a GIF"},
        {"header only", good.left(13), "is cut short"},
        {"cut inside a frame", good.left(good.size() / 2), "is cut short"},
        {"no trailer", good.left(good.size() - 1), "is cut short"},
        {"unknown block", badBlock, "is damaged"},
        {"no frames", handMadeGif(4, 4, 0), "holds no picture"},
    };
    for (const auto& c : cases) {
        const GifAnimation movie = decodeGifAnimation(c.bytes, QStringLiteral("m.gif"));
        EXPECT_FALSE(movie.ok()) << c.what;
        EXPECT_TRUE(movie.frames.isEmpty()) << c.what;
        EXPECT_TRUE(movie.error.startsWith("\"m.gif\" ")) << c.what << ": " << movie.error.toStdString();
        EXPECT_TRUE(movie.error.contains(QLatin1String(c.reason)))
            << c.what << ": " << movie.error.toStdString();
    }
}

TEST(GifAnimation, HugeDeclaredSizesAreRefusedBeforeDecoding) {
    // 65535 x 65535 declared by a file of a few dozen bytes.
    EXPECT_TRUE(decodeGifAnimation(handMadeGif(65535, 65535, 1)).error.contains("too large"));
    // Many frames of a modest screen add up, with the one the player draws besides them.
    GifLimits limits;
    // At 4 bytes a pixel a frame takes 40,000 bytes, so the limit is 440,000. Ten frames and the
    // player's own make exactly that and pass; eleven need 480,000 and are refused.
    limits.maxTotalBytes = 100 * 100 * 4 * (10 + 1);
    EXPECT_TRUE(decodeGifAnimation(handMadeGif(100, 100, 10), QString(), limits).ok());
    EXPECT_TRUE(decodeGifAnimation(handMadeGif(100, 100, 11), QString(), limits).error.contains("too large"));
    // A frame placed far beyond a small screen counts with its far corner.
    QByteArray far = handMadeGif(2, 2, 1);
    // The frame's mark stands at byte 19, after 13 bytes of header and 6 of colours, so bytes 20
    // to 23 are left and top. Both become 65535, which puts the far corner at 65536 x 65536.
    far[13 + 6 + 1] = char(0xFF); // left
    far[13 + 6 + 2] = char(0xFF);
    far[13 + 6 + 3] = char(0xFF); // top
    far[13 + 6 + 4] = char(0xFF);
    // The total set above is put back to its default, so that the refusal comes from the pixel
    // limit. The screen itself has 4 pixels, far below 1000.
    limits = GifLimits();
    limits.maxFramePixels = 1000;
    EXPECT_TRUE(decodeGifAnimation(far, QString(), limits).error.contains("too large"));
}

TEST(AniGif, StepsBothWaysAndWrapsAtEitherEnd) {
    AniGif player;
    QSignalSpy changed(&player, &AniGif::FrameChanged);
    GifAnimation movie = decodeGifAnimation(movieBytes(4, QSize(30, 10), 50));
    ASSERT_TRUE(movie.ok());
    player.setAnimation(movie);
    EXPECT_EQ(player.FrameCount(), 4);
    EXPECT_EQ(player.CurrentFrame(), 1);
    // The player's size counts 15 units to a pixel: 30 x 15 = 450 and 10 x 15 = 150.
    EXPECT_EQ(player.ActualWidth(), 450);
    EXPECT_EQ(player.ActualHeight(), 150);
    EXPECT_EQ(player.SteppedDelay(), 50);
    EXPECT_FALSE(player.IsPlaying());

    // Frame numbers start at 1 but colours at index 0, so frame 4 shows colourOf(3).
    player.setAction(AniGif::Back);
    EXPECT_EQ(player.CurrentFrame(), 4);
    EXPECT_EQ(player.frameImage().pixel(1, 1), colourOf(3));
    player.setAction(AniGif::Forward);
    EXPECT_EQ(player.CurrentFrame(), 1);
    player.setAction(AniGif::Forward);
    player.setAction(AniGif::Forward);
    player.setAction(AniGif::Stop);
    EXPECT_EQ(player.CurrentFrame(), 1);
    QList<int> frames;
    for (const QList<QVariant>& args : changed)
        frames << args[0].toInt();
    // The spy was attached before the movie was set, so the first 1 comes from loading. Then Back
    // gives 4, three times Forward gives 1, 2 and 3, and Stop goes back to 1.
    EXPECT_EQ(frames, (QList<int>{1, 4, 1, 2, 3, 1}));

    // A file that cannot be played leaves the movie as it was.
    EXPECT_FALSE(player.LoadFile(QStringLiteral("/nonexistent/none.gif")));
    EXPECT_FALSE(player.LastError().isEmpty());
    EXPECT_EQ(player.FrameCount(), 4);
}

TEST(AniGif, PlaysOnceToTheLastFrameOrLoopsUntilPaused) {
    AniGif player;
    player.setAnimation(decodeGifAnimation(movieBytes(3, QSize(8, 8), 100)));
    // Replaces the movie's own 100 ms, so that playing ends well inside the waiting time.
    player.setSteppedDelay(1);
    player.setAction(AniGif::Play);
    EXPECT_TRUE(player.IsPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!player.IsPlaying(), 2000);
    EXPECT_EQ(player.CurrentFrame(), 3);

    // Playing again starts from the beginning; with loops 0 it keeps going until paused.
    player.setLoops(0);
    QSignalSpy changed(&player, &AniGif::FrameChanged);
    player.setAction(AniGif::Play);
    // One pass over three frames cannot give seven changes, so reaching them proves that the movie
    // went round more than once.
    QTRY_VERIFY_WITH_TIMEOUT(changed.size() >= 7, 2000);
    EXPECT_TRUE(player.IsPlaying());
    player.setAction(AniGif::Pause);
    const int at = player.CurrentFrame();
    // Twenty times the delay between frames: a timer still running would have moved the frame by
    // now.
    QTest::qWait(20);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.CurrentFrame(), at);
}

// A frame drawn smaller keeps its single points in view; a picture without a background shows
// each block's average.
TEST(AniGif, AReducedFrameKeepsItsPointsAndAveragesTheRest) {
    // Each reduced pixel stands for a block of 10 x 10, so (5, 5) falls in (0, 0), (999, 799) in
    // (99, 79) and (500, 400) in (50, 40). White covers most of the picture and is its background.
    QImage points(1000, 800, QImage::Format_RGB32);
    points.fill(Qt::white);
    points.setPixel(5, 5, qRgb(0, 0, 0));
    points.setPixel(999, 799, qRgb(0, 0, 0));
    points.setPixel(500, 400, qRgb(255, 0, 0));
    points.setPixel(501, 400, qRgb(250, 240, 240)); // fainter than the red point beside it
    // The blue square fills whole blocks from column 80 on. Pixel (79, 10), just left of it, must
    // stay white, so no blue may leak over the edge.
    for (int y = 0; y < 200; ++y)
        for (int x = 800; x < 1000; ++x)
            points.setPixel(x, y, qRgb(0, 0, 255));
    const QImage reduced = reducedFrame(points, QSize(100, 80));
    ASSERT_EQ(reduced.size(), QSize(100, 80));
    const struct {
        QPoint at;
        QRgb colour;
    } expected[] = {{{0, 0}, qRgb(0, 0, 0)},         {{99, 79}, qRgb(0, 0, 0)},
                    {{50, 40}, qRgb(255, 0, 0)},     {{85, 5}, qRgb(0, 0, 255)},
                    {{30, 60}, qRgb(255, 255, 255)}, {{79, 10}, qRgb(255, 255, 255)}};
    for (const auto& e : expected)
        EXPECT_EQ(reduced.pixel(e.at), e.colour) << e.at.x() << "," << e.at.y();

    // Greys that change from column to column: no background, every block its average.
    QImage greys(400, 10, QImage::Format_RGB32);
    // The columns repeat 0, 60, 120, 180 and a block is four columns wide, so its average is 360 /
    // 4 = 90.
    for (int x = 0; x < 400; ++x)
        for (int y = 0; y < 10; ++y)
            greys.setPixel(x, y, qRgb(x % 4 * 60, x % 4 * 60, x % 4 * 60));
    const QImage averaged = reducedFrame(greys, QSize(100, 5));
    for (int x = 0; x < 100; ++x)
        EXPECT_EQ(averaged.pixel(x, 2), qRgb(90, 90, 90)) << x;
}
