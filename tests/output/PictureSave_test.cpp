/*
 * Checks saving a picture by the number of the file dialog's filter, where 1 to 4 stand for GIF,
 * PNG, JPEG and BMP. Saved files are judged by their first bytes and by loading them back, failed
 * saves by the outcome and by what is left in the folder. Every test that writes uses its own
 * temporary folder, so leftovers can be counted.
 */
#include "output/PictureSave.h"

#include "platform/Pictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using picturesave::Outcome;

namespace {

// Four colours in blocks, so that every format keeps them recognisable.
QImage blocks() {
    // Clockwise from the top left the blocks are red, blue, white and green, each 20 by 10 pixels.
    QImage image(40, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixel(x, y,
                           x < 20 ? (y < 10 ? 0xFFFF0000 : 0xFF00FF00) : (y < 10 ? 0xFF0000FF : 0xFFFFFFFF));
    return image;
}

// Reads at most n bytes. A shorter file gives what it has, and one that cannot be opened gives
// nothing.
QByteArray head(const QString& fileName, int n) {
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

TEST(PictureSave, EachTypeIsWrittenUnderItsExtension) {
    QTemporaryDir dir;
    const QImage picture = blocks();
    struct Case {
        int filterIndex;
        const char* typed;
        const char* written;
        QByteArray signature;
        // True for types that must give back every pixel; JPEG is lossy and gets a looser check.
        bool exact;
    };
    const Case cases[] = {
        // The save dialog has given each name its extension; the type follows the filter chosen.
        {1, "tree.gif", "tree.gif", "GIF89a", true},
        {2, "tree.png", "tree.png", "\x89PNG", true},
        {3, "tree.jpg", "tree.jpg", "\xFF\xD8\xFF", false},
        {4, "tree.bmp", "tree.bmp", "BM", true},
        {1, "tree.png.gif", "tree.png.gif", "GIF8", true},
        {3, "tree.jpeg", "tree.jpeg", "\xFF\xD8\xFF", false},
        {2, "TREE.PNG", "TREE.PNG", "\x89PNG", true},
    };
    for (const Case& c : cases) {
        QString name = dir.filePath(QLatin1String(c.typed));
        const picturesave::Result result = picturesave::saveByFilterIndex(picture, name, c.filterIndex);
        ASSERT_EQ(result.outcome, Outcome::Saved) << c.written << ": " << result.description.toStdString();
        // The name is read again after the call to show that an extension already present is
        // neither doubled nor changed, even in capitals or as tree.jpeg.
        EXPECT_EQ(name, dir.filePath(QLatin1String(c.written)));
        EXPECT_EQ(head(name, c.signature.size()), c.signature) << c.written;
        const platform::LoadedPicture back = platform::loadPicture(name);
        ASSERT_TRUE(back.ok()) << c.written;
        EXPECT_EQ(back.image.size(), picture.size());
        // Pixel (30, 15) lies in the white block. White sums to 765, and JPEG may lose some of
        // that but must stay above 690.
        const QRgb corner = back.image.pixel(30, 15) & 0xFFFFFF;
        if (c.exact)
            EXPECT_EQ(back.image.convertToFormat(QImage::Format_RGB32), picture) << c.written;
        else
            EXPECT_GT(qRed(corner) + qGreen(corner) + qBlue(corner), 3 * 230) << c.written;
    }
}

TEST(PictureSave, UnknownTypesAndFailedWritesLeaveNothingBehind) {
    QTemporaryDir dir;
    const QImage picture = blocks();
    // The values just outside 1 to 4 and a negative one.
    for (int index : {0, 5, -1}) {
        QString name = dir.filePath(QStringLiteral("x"));
        EXPECT_EQ(picturesave::saveByFilterIndex(picture, name, index).outcome, Outcome::Failed);
        EXPECT_EQ(name, dir.filePath(QStringLiteral("x"))) << "no extension for an unknown type";
    }

    // A folder stands where the file should go, and a folder that does not exist.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.png")));
    QString taken = dir.filePath(QStringLiteral("taken.png"));
    // The target cannot be replaced by a file, because a folder holds its name.
    EXPECT_EQ(picturesave::saveByFilterIndex(picture, taken, 2).outcome, Outcome::Failed);
    QString missing = dir.filePath(QStringLiteral("no/such/folder/x"));
    EXPECT_EQ(picturesave::saveByFilterIndex(picture, missing, 1).outcome, Outcome::Failed);
    // A bitmap failure says why.
    QString bitmap = dir.filePath(QStringLiteral("no/such/folder/x"));
    const picturesave::Result bmp = picturesave::saveByFilterIndex(picture, bitmap, 4);
    // Only the bitmap type is expected to report Error with a description here; the same missing
    // folder gave Failed for GIF.
    EXPECT_EQ(bmp.outcome, Outcome::Error);
    EXPECT_FALSE(bmp.description.isEmpty());
    // The folder taken.png is not counted, since Files leaves out folders. Hidden brings in
    // temporary files whose names start with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0) << "no half-written files";

    // An empty picture is an error; an existing file of that name is kept whole.
    QString kept = dir.filePath(QStringLiteral("kept.gif"));
    {
        // The block closes the file, so its contents are on disk before the save is tried.
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old contents");
    }
    EXPECT_EQ(picturesave::saveByFilterIndex(QImage(), kept, 1).outcome, Outcome::Error);
    // Asking for 100 bytes when the text has 12 would also reveal anything appended.
    EXPECT_EQ(head(kept, 100), QByteArray("old contents"));
}

TEST(PictureSave, FilterStringEndsInTwoNuls) {
    const QString filter = picturesave::filterString();
    const QStringList parts = filter.split(QChar(0));
    // Four types give a caption and a pattern each, so 8 strings, each ended by a NUL. One more
    // NUL closes the list, and splitting at 9 NULs gives 10 parts, the last two empty. Part 7 is
    // therefore the fourth pattern.
    ASSERT_EQ(parts.size(), 10);
    EXPECT_EQ(parts[0], "GIF images (*.gif)");
    EXPECT_EQ(parts[7], "*.bmp");
    EXPECT_TRUE(filter.endsWith(QString(2, QChar(0))));
}

} // namespace
