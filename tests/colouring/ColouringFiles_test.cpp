/*
 * Tests the text formats for colours and the gradient computed from them. Palettes are covered
 * from a single line up to whole files, with a round trip through a temporary folder and prepared
 * files for the short, empty and bad cases. The gradient tests check exact strip colours, since
 * rounding is part of the expected result, and then the gradient file's text and its reader.
 * Refused input must be reported through the result, and for map lines and map files with an error
 * text too.
 */
#include "colouring/Gradient.h"
#include "colouring/PaletteFile.h"
#include "platform/Color.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::RGB;

namespace {

// Reads without text translation, so the tests see the CR LF line ends as they are on disk.
QByteArray readAll(const QString& name) {
    QFile f(name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A failed ASSERT leaves only this helper, not the test that called it. The data reaches the disk
// when f closes at the end of the function, before the caller reads the file.
void writeFile(const QString& name, const QByteArray& data) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

TEST(PaletteLine, SeparatorsRoundingAndFieldCounts) {
    struct Case {
        const char* line;
        std::optional<std::int32_t> colour;
    };
    // Halves round to the even neighbour, so 127.5 gives 128 but 126.5 gives 126. A component of
    // 300 is held to 255, whereas 40000 makes the whole line fail.
    const Case cases[] = {
        {"255,0,0", RGB(255, 0, 0)},
        {"255, 0, 0", RGB(255, 0, 0)},
        {"255 0 0", RGB(255, 0, 0)},
        {"255\t0\t0", RGB(255, 0, 0)},
        {"  255,0,0  ", RGB(255, 0, 0)},
        {"127.5,0,0", RGB(128, 0, 0)},
        {"126.5,0,0", RGB(126, 0, 0)},
        {"1,2,3,4", RGB(1, 2, 34)}, // the rest after the second field is one number
        {"12,34,56", RGB(12, 34, 56)},
        {"300,-5,0", RGB(255, 0, 0)}, // components are held within 0 .. 255
        {"1,2,", std::nullopt},
        {"", std::nullopt},
        {"255", std::nullopt},
        {"40000,0,0", std::nullopt},
    };
    for (const Case& c : cases) {
        const palette::LineResult r = palette::parseMapLine(QString::fromLatin1(c.line));
        EXPECT_EQ(r.colour, c.colour) << c.line;
        if (!c.colour) {
            EXPECT_FALSE(r.error.isEmpty()) << c.line;
        }
    }
}

TEST(PaletteFile, WriteAndReadBackEveryColour) {
    QTemporaryDir dir;
    palette::Colours colours{};
    // The three components follow different rules, so a swapped component or a shifted line shows
    // up. The last entry, k = 99, gives 198, 156 and 3663 % 256 = 79, as checked in the text
    // below.
    for (int k = 0; k < palette::PaletteSize; ++k)
        colours[static_cast<std::size_t>(k)] = RGB(k * 2, 255 - k, (k * 37) % 256);
    const QString name = dir.filePath(QStringLiteral("p.map"));
    ASSERT_TRUE(palette::writeMapFile(name, colours).ok);
    const QByteArray text = readAll(name);
    EXPECT_TRUE(text.startsWith("0,255,0\r\n2,254,37\r\n"));
    EXPECT_TRUE(text.endsWith("198,156,79\r\n"));
    EXPECT_EQ(text.count("\r\n"), 100);
    // The flag matters only for an empty file, so a full one must read the same with either value.
    for (bool emptyFails : {true, false}) {
        const palette::ReadResult r = palette::readMapFile(name, emptyFails);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.read, 100);
        EXPECT_EQ(r.colours, colours);
    }
}

TEST(PaletteFile, ShortEmptyAndBadFiles) {
    // Three lines are read and the entries after them stay black, so a short file is no error.
    const palette::ReadResult shortFile = palette::readMapFile(testDataPath("colouring/short.map"), true);
    ASSERT_TRUE(shortFile.ok);
    EXPECT_EQ(shortFile.read, 3);
    EXPECT_EQ(shortFile.colours[2], RGB(0, 0, 255));
    EXPECT_EQ(shortFile.colours[3], 0);
    EXPECT_EQ(shortFile.colours[99], 0);

    // The menu's reader refuses an empty file, the editor's turns it black.
    EXPECT_FALSE(palette::readMapFile(testDataPath("colouring/empty.map"), true).ok);
    const palette::ReadResult empty = palette::readMapFile(testDataPath("colouring/empty.map"), false);
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.read, 0);

    // These are read with the lenient setting: accepting an empty file must not let a malformed or
    // absent one through.
    for (const char* bad :
         {"colouring/twofields.map", "colouring/overflow.map", "colouring/no-such-file.map"}) {
        const palette::ReadResult r = palette::readMapFile(testDataPath(QString::fromLatin1(bad)), false);
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_FALSE(r.error.isEmpty()) << bad;
    }
}

TEST(PaletteFile, ColourNumberPalette) {
    const palette::ReadResult r = palette::readIfpFile(testDataPath("colouring/greys.ifp"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.read, 100);
    EXPECT_EQ(r.colours[1], RGB(1, 1, 1));
    EXPECT_EQ(r.colours[99], RGB(99, 99, 99));
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.ifp"));
    // The first line is a valid number in both files, so the refusal comes from the second: a word
    // here, and below it 16777216, one more than the largest 24-bit colour. One bad line refuses
    // the whole file.
    writeFile(bad, "255\r\nred\r\n");
    EXPECT_FALSE(palette::readIfpFile(bad).ok);
    writeFile(bad, "255\r\n16777216\r\n");
    EXPECT_FALSE(palette::readIfpFile(bad).ok);
}

TEST(PaletteFile, SaveNames) {
    // A folder that does not exist is a path error.
    const palette::WriteResult w =
        palette::writeMapFile(QStringLiteral("/no/such/folder/x.map"), palette::Colours{});
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.pathError);
}

TEST(GradientStrips, DefaultSevenColours) {
    // Seven colours make six segments of 30 steps, so base colours fall at 0, 30, 60 and so on up
    // to 180. At 1 the green is 128 / 30 = 4.27, stored as 4.
    const gradient::Strips s = gradient::buildGradient(gradient::defaultBaseColours(), 7);
    EXPECT_EQ(s[0], RGB(255, 0, 0));
    EXPECT_EQ(s[1], RGB(255, 4, 0));
    EXPECT_EQ(s[30], RGB(255, 128, 0));
    EXPECT_EQ(s[31], RGB(255, 132, 4));
    // Two thirtieths of the way from 255,255,128 to 0,192,0 is 238, 250.8 and 119.47. Fractions
    // are cut off, and the single-precision step leaves red just under 238, hence 237.
    EXPECT_EQ(s[62], RGB(237, 250, 119)); // the Single fraction, not the exact one
    EXPECT_EQ(s[180], RGB(192, 0, 192));
}

TEST(GradientStrips, SegmentsForEveryColourCount) {
    const gradient::BaseColours base = gradient::defaultBaseColours();
    for (int n = 2; n <= 7; ++n) {
        const gradient::Strips s = gradient::buildGradient(base, n);
        const int steps = gradient::stepsFor(n);
        // 180 divides evenly by each segment count from 1 to 6, so the last base colour lands
        // exactly on strip 180; five colours give four segments of 45.
        EXPECT_EQ(steps * (n - 1), 180) << n;
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(s[static_cast<std::size_t>(steps * i)], base[static_cast<std::size_t>(i)])
                << n << " " << i;
    }
}

TEST(GradientFile, DefaultsWrittenExactly) {
    std::array<QString, 7> thresholds;
    for (int i = 0; i < 7; ++i)
        thresholds[static_cast<std::size_t>(i)] = QString::number(5 * i);
    // The first line is the colour count; each later one holds red, green, blue and the threshold,
    // here 0 to 30 in steps of 5.
    EXPECT_EQ(gradient::gradientFileText(7, gradient::defaultBaseColours(), thresholds),
              QByteArray("7\r\n255,0,0,0\r\n255,128,0,5\r\n255,255,128,10\r\n0,192,0,15\r\n0,0,255,20\r\n"
                         "128,0,128,25\r\n192,0,192,30\r\n"));
    // Leading zeros are dropped and an empty threshold is written as 0.
    EXPECT_EQ(gradient::thresholdText(QStringLiteral("007")), QStringLiteral("7"));
    EXPECT_EQ(gradient::thresholdText(QString()), QStringLiteral("0"));
}

TEST(GradientFile, ReadsValidAndRefusesInvalid) {
    const auto d = gradient::readGradientFile(testDataPath("colouring/gradient3.txt"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->numColors, 3);
    EXPECT_EQ(d->colours[1], RGB(40, 50, 60));
    EXPECT_EQ(d->thresholds[1], QStringLiteral("7"));
    // Index 6 lies beyond the three colours in use, yet the reader fills it too.
    EXPECT_EQ(d->colours[6], RGB(3, 3, 3));
    for (const char* bad : {"colouring/gradient-short.txt", "colouring/gradient-eight.txt",
                            "colouring/gradient-letters.txt", "colouring/missing.txt"})
        EXPECT_FALSE(gradient::readGradientFile(testDataPath(QString::fromLatin1(bad)))) << bad;
    // Only a .txt ending counts, in upper or lower case; another extension is kept and .txt is
    // added after it.
    EXPECT_EQ(gradient::withTxtExtension(QStringLiteral("colors.dat")), QStringLiteral("colors.dat.txt"));
    EXPECT_EQ(gradient::withTxtExtension(QStringLiteral("colors.TXT")), QStringLiteral("colors.TXT"));
}
