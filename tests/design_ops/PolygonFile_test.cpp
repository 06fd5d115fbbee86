/*
 * Checks the text form of a polygon: how a number is printed, how a whole record becomes lines of
 * "x , y" and is read back, and how a file is replaced on disk. Reading takes the text together
 * with an earlier polygon and gives either a new record or nothing, so the tests assert on the
 * result before looking into it. Entries count from 1, and the kind comes from the earlier polygon
 * because the text has no place for it.
 */
#include "design_ops/PolygonFile.h"
#include "design_ops/PolygonPresets.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A polygon whose entries differ from any a test file holds, to see what a read leaves alone.
PolygonRecord previous() {
    // Kind 3 differs from the oriented square's 0, so a 3 after reading can only have come from
    // here.
    PolygonRecord p = polygons::make(3, {{7, 7}, {8, 8}, {9, 9}});
    return p;
}

} // namespace

// A number that is not negative gets a blank where the minus would stand, and each ends in a
// blank. The zero before the point is dropped, negative zero loses its sign, and a third stops at
// seven digits.
TEST(PolygonFile, NumbersArePrintedAsTheRuntimePrintsThem) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.5f, " .5 "},           {0.25f, " .25 "},  {0, " 0 "},         {-0.0f, " 0 "},
        {1000, " 1000 "},         {-0.05f, "-.05 "}, {1, " 1 "},         {0.1f, " .1 "},
        {0.809017f, " .809017 "}, {12.5f, " 12.5 "}, {1e-5f, " 1E-05 "}, {-2.5e10f, "-2.5E+10 "},
        {1.0f / 3, " .3333333 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(polygonfile::numberText(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(PolygonFile, TheOrientedSquareIsWrittenLineByLineAndReadBackWithItsLift) {
    const PolygonRecord square = polygons::orientedSquare();
    const QByteArray text = polygonfile::text(square);
    EXPECT_TRUE(text.startsWith(" 0 , 0 \r\n 1 , 0 \r\n"));
    EXPECT_TRUE(text.contains("\r\n 1000 , 1000 \r\n .1 , .9 \r\n"));
    EXPECT_TRUE(text.endsWith(" .5 , .1 \r\n"));

    const auto read = polygonfile::read(text, previous());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->count, 9);
    EXPECT_EQ(read->kind, 3); // the kind is not in the file
    for (int k = 1; k <= 9; ++k) {
        EXPECT_FLOAT_EQ(read->x[k], square.x[k]) << k;
        EXPECT_FLOAT_EQ(read->y[k], square.y[k]) << k;
    }
    // The pen lift is written as the ordinary pair 1000 , 1000 and must still count as a lift
    // after reading.
    EXPECT_TRUE(PolygonRecord::isLift(read->x[6]));
}

TEST(PolygonFile, EntriesWithOrWithoutParenthesesAndBlanksReadAlike) {
    // Line ends are mixed on purpose: LF, CR LF and a lone CR each end a line, blank lines make no
    // entry, and the last line needs no end. That leaves four entries.
    const auto read =
        polygonfile::read(QByteArray("(0.25, 0.75)\n\n   \r\n0.25,0.75\r-1e1 , 2x\n( 3 ,)"), previous());
    ASSERT_TRUE(read);
    ASSERT_EQ(read->count, 4);
    for (int k : {1, 2}) {
        EXPECT_FLOAT_EQ(read->x[k], 0.25f);
        EXPECT_FLOAT_EQ(read->y[k], 0.75f);
    }
    // Leading numbers: "2x" reads 2, an empty part reads 0.
    EXPECT_FLOAT_EQ(read->x[3], -10);
    EXPECT_FLOAT_EQ(read->y[3], 2);
    EXPECT_FLOAT_EQ(read->x[4], 3);
    EXPECT_FLOAT_EQ(read->y[4], 0);
}

// One bad line rejects the whole text. 1e39 overflows a Single, whose largest value is about
// 3.4e38.
TEST(PolygonFile, UnreadableFilesGiveNothing) {
    const struct {
        const char* why;
        QByteArray text;
    } bad[] = {
        {"a line without a comma", "0,0\n1 1\n"},
        {"a number beyond a Single", "1e39, 0\n"},
        {"a line longer than any polygon line", QByteArray(5000, ' ') + "0,0\n"},
    };
    for (const auto& c : bad)
        EXPECT_FALSE(polygonfile::read(c.text, previous())) << c.why;
}

TEST(PolygonFile, ReadingEndsAtTheHundredAndTenthEntry) {
    QByteArray full;
    for (int k = 1; k <= 110; ++k)
        full += QByteArray::number(k) + ",0\r\n";
    // What follows the 110th entry is not read at all, even a line that is no entry.
    for (const QByteArray& rest :
         {QByteArray("\n\n"), QByteArray("111,0\r\n112,0\r\n"), QByteArray("1 1\n")}) {
        // The third rest, "1 1", has no comma and would make the read fail if it were looked at.
        const auto read = polygonfile::read(full + rest, previous());
        ASSERT_TRUE(read) << rest.constData();
        EXPECT_EQ(read->count, 110);
        EXPECT_FLOAT_EQ(read->x[110], 110);
    }
}

TEST(PolygonFile, AFileWithoutEntriesGivesAPolygonOfNone) {
    for (const QByteArray& text : {QByteArray(), QByteArray("\r\n  \n\n")}) {
        const auto read = polygonfile::read(text, previous());
        ASSERT_TRUE(read);
        EXPECT_EQ(read->count, 0);
        EXPECT_EQ(read->kind, 3);
    }
    EXPECT_TRUE(polygonfile::text(PolygonRecord{}).isEmpty());
}

TEST(PolygonFile, WritingReplacesTheFileWholeOrReportsWhy) {
    QTemporaryDir dir;
    const QString name = dir.filePath("square.gon");
    ASSERT_TRUE(polygonfile::write(name, polygons::unitSquare()).ok);
    QFile f(name);
    // Opened without text mode, so the CR LF ends are compared byte for byte.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), polygonfile::text(polygons::unitSquare()));

    // The folder "missing" does not exist, and writing does not create it.
    const polygonfile::WriteResult failed =
        polygonfile::write(dir.filePath("missing/square.gon"), polygons::vLine());
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.isEmpty());
}
