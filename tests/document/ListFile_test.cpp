/*
 * Checks the text format of IFS and chaos-game lists in both directions. Reader tests pass bytes
 * through decodeText to readList, which fills numbered slots from 1 and reports entries read,
 * failure and overflow. Writer tests build or read records, turn them into text, and mostly feed
 * that text back to the reader, so the two halves hold each other to one format. The last tests
 * cover saving to disk and the numeric conversions that the reader's results rely on. Each test
 * builds its own slots, so none depends on another having run.
 */
#include "document/ListFile.h"
#include "function_table/Conversions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace listfile;

namespace {

// A failed open is reported by name but does not stop the test, since the ASSERT macros cannot be
// used in a function that returns a value. The caller then goes on with empty bytes.
QByteArray fixture(const QString& name) {
    QFile file(QDir(QStringLiteral(QUILLORY_TEST_DATA)).filePath(QStringLiteral("lists/") + name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// The file name picks the format: a lower-case .chg ending turns on chaos-game parsing and move
// conversion, overriding the caller's choice. Other options, such as start and overflowCheck, pass
// through. A test that wants unconverted moves has to call readList itself.
ReadResult read(const QString& name, ListSlots& list, ReadOptions options = {}) {
    if (name.endsWith(QLatin1String(".chg"))) {
        options.format = MapFormat::Chg;
        options.convertMoves = true;
    }
    return readList(decodeText(fixture(name)), list, options);
}

// Gathers map i (from 0) as A, B, C, D, E, F, P, so one comparison covers a whole map line.
std::vector<float> row(const IfsRecord& r, int i) {
    std::vector<float> v;
    for (int c = 1; c <= 7; ++c)
        v.push_back(r.coef(i, c));
    return v;
}

} // namespace

TEST(LeadingNumber, FollowsTheLeadingNumberRule) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"0.5", 0.5},    {"  -0.25xyz", -0.25},
        {"+3", 3},       {".5", 0.5},
        {"-.5", -0.5},   {"1e2", 100},
        {"1D-2", 0.01},  {"2.5E+1", 25},
        {"1e", 1},       {"0.25 7", 0.257},
        {"1 2\t3", 123}, {"- 4", -4},
        {"abc", 0},      {"", 0},
        {".", 0},        {"-", 0},
        {"5-3", 5},      {"1.2.3", 1.2},
        {"1e-999", 0},   {"\n7", 7},
        {"3,5", 3},
    };
    // Blanks and tabs are skipped even inside a number, so "0.25 7" gives 0.257 and "- 4" gives
    // -4. D works as an exponent letter like E, and an exponent without digits is dropped. Reading
    // stops at the first character that cannot continue the number, which is why "3,5" gives 3.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    // Too small a number becomes 0, but too large a one becomes infinite rather than a plausible
    // value.
    EXPECT_TRUE(std::isinf(leadingNumber(u"1e999")));
}

TEST(ListFileRead, WorkedExamplesGiveTheirEntries) {
    ListSlots list;
    ReadResult r = read("worked.ifs", list);
    EXPECT_EQ(r.entriesRead, 2);
    EXPECT_EQ(r.failure, ReadFailure::None);
    const IfsRecord& tri = list[1];
    EXPECT_EQ(tri.Name, "Triangle");
    EXPECT_EQ(tri.MapCount, 3);
    EXPECT_EQ(tri.CommentCount, 2);
    EXPECT_EQ(tri.Comments[1], IfsRecord::padComment("three half-size copies"));
    EXPECT_EQ(tri.Comments[2], IfsRecord::padComment("; corners at (0,0), (1,0) and (0.5,1)"));
    // The probability 0.333334 comes from the file; equalising three maps would give 0.333333, as
    // the "Zero" entry of a later test shows.
    EXPECT_EQ(row(tri, 2), (std::vector<float>{0.5f, 0, 0, 0.5f, 0.25f, 0.5f, 0.333334f}));
    EXPECT_FALSE(tri.IsChaosGame);
    // Leaf has no probabilities: equal ones.
    EXPECT_EQ(list[2].Name, "Leaf");
    EXPECT_EQ(list[2].CommentCount, 0);
    EXPECT_FLOAT_EQ(list[2].P[0], 0.5f);
    EXPECT_FLOAT_EQ(list[2].P[1], 0.5f);
    EXPECT_FLOAT_EQ(list[2].B[0], -0.3f);

    // The same slots are used again: with the default start, the first entry goes to slot 1 and
    // replaces Triangle.
    r = read("worked.chg", list);
    EXPECT_EQ(r.entriesRead, 1);
    const IfsRecord& sp = list[1];
    EXPECT_TRUE(sp.IsChaosGame);
    EXPECT_EQ(sp.Move1[0], "S");
    EXPECT_EQ(sp.Move2[0], "R");
    EXPECT_EQ(sp.Move3[0], "");
    EXPECT_FLOAT_EQ(sp.Angle[0], 30);
    EXPECT_FLOAT_EQ(sp.CGProb[0], 0.7f); // the file's value is kept
    // Map 1: rotation by 30 degrees of 0.8 I; map 2: 0.3 I about (1, 0.5).
    EXPECT_NEAR(sp.A[0], 0.8 * std::cos(M_PI / 6), 1e-6);
    EXPECT_NEAR(sp.C[0], 0.8 * std::sin(M_PI / 6), 1e-6);
    EXPECT_NEAR(sp.B[0], -0.8 * std::sin(M_PI / 6), 1e-6);
    // A map that scales by 0.3 about (1, 0.5) must leave that point in place, so its shift is (1 -
    // 0.3) times the point: 0.7 and 0.35.
    EXPECT_NEAR(sp.E[1], 0.7, 1e-6);
    EXPECT_NEAR(sp.F[1], 0.35, 1e-6);
    // Proportional probabilities: determinants 0.64 and 0.09.
    EXPECT_NEAR(sp.P[0], 0.64 / 0.73, 1e-5);
    // P is derived from the matrices, about 0.877 and 0.123, and so differs from the 0.7 that
    // CGProb keeps from the file.
    EXPECT_NEAR(sp.P[0] + sp.P[1], 1.0, 1e-6);
}

TEST(ListFileRead, TabsCommasAndBlanksSeparateAlike) {
    ListSlots list;
    const ReadResult r = read("separators.ifs", list);
    ASSERT_EQ(r.entriesRead, 3);
    // The three entries must give identical maps, whatever separates their numbers.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(list[k].MapCount, 2) << k;
        EXPECT_EQ(row(list[k], 0), (std::vector<float>{0.5f, 0, 0, 0.5f, 0, 0, 0.25f})) << k;
        EXPECT_EQ(row(list[k], 1), (std::vector<float>{0.5f, 0, 0, 0.5f, 0.5f, 0, 0.75f})) << k;
    }
}

TEST(ListFileRead, MissingAndZeroProbabilitiesCommentsAndOddBlocks) {
    ListSlots list;
    // Three entries are stored, so slot 4 is the first one past them and must keep its content.
    list[4].Name = "left alone";
    const ReadResult r = read("six_numbers.ifs", list);
    ASSERT_EQ(r.entriesRead, 3); // the block without maps is dropped and uses no slot
    EXPECT_EQ(list[1].Name, "Pair");
    EXPECT_EQ(list[1].CommentCount, 3);
    EXPECT_EQ(list[1].Comments[1], IfsRecord::padComment("first comment"));
    EXPECT_EQ(list[1].Comments[2], IfsRecord::padComment("  ; second comment")); // leading blanks kept
    EXPECT_EQ(list[1].Comments[3], IfsRecord::padComment(";third"));
    EXPECT_EQ(list[1].P[0], 0.0f); // six numbers: p 0, but the sum is not 0
    EXPECT_EQ(list[1].P[1], 0.5f);
    EXPECT_EQ(list[2].Name, "Zero");
    // Probabilities that sum to 0 are replaced by equal ones, rounded to six decimals. An
    // unrounded third lies about 11 float steps from 0.333333 and would fail this check, which
    // allows four.
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(list[2].P[i], 0.333333f);
    EXPECT_EQ(list[3].Name, "");
    EXPECT_EQ(list[3].Comments[1], IfsRecord::padComment("no name"));
    EXPECT_EQ(list[3].MapCount, 1); // the map on the closing line is not read
    EXPECT_FLOAT_EQ(list[3].A[0], 0.25f);
    EXPECT_EQ(list[4].Name, "left alone");
}

TEST(ListFileRead, CommentsAreCutAndCounted) {
    QString text = QStringLiteral("Long {") + QString(120, 'x') + QStringLiteral("\r\n");
    // With the text on the name line this makes 26 comments, more than the 20 a record keeps. The
    // surplus lines are skipped and the map after them is still read.
    for (int c = 0; c < 25; ++c)
        text += QStringLiteral(";c%1\r\n").arg(c);
    text += QStringLiteral("1 0 0 1 0 0 1\r\n}\r\n");
    ListSlots list;
    ASSERT_EQ(readList(text, list, {}).entriesRead, 1);
    EXPECT_EQ(list[1].CommentCount, 20);
    // Text on the name line is cut to 89 characters, less than the 100 of a comment cell.
    EXPECT_EQ(trimBlanks(list[1].Comments[1]), QString(89, 'x'));
    // The name line's text takes cell 1 and ;c0 takes cell 2, so cell 20 holds ;c18.
    EXPECT_EQ(trimBlanks(list[1].Comments[20]), ";c18");
}

TEST(ListFileRead, FailuresKeepTheEntriesBefore) {
    struct Case {
        const char* file;
        int read;
        ReadFailure failure;
        const char* name;
    } cases[] = {
        {"four_numbers.ifs", 1, ReadFailure::EntryUnreadable, "Bad one"},
        {"cut.ifs", 1, ReadFailure::EntryUnreadable, "Cut"},
        {"empty.ifs", 0, ReadFailure::None, ""},
        {"binary.ifs", 0, ReadFailure::EntryUnreadable, nullptr},
    };
    // Where entry 1 is good and the second block fails, entry 1 stays and slot 2 must not receive
    // a half-read record. An empty file is no failure: it just yields no entries.
    for (const Case& c : cases) {
        ListSlots list;
        list[2].Name = "old";
        const ReadResult r = read(QString::fromLatin1(c.file), list);
        EXPECT_EQ(r.entriesRead, c.read) << c.file;
        EXPECT_EQ(r.failure, c.failure) << c.file;
        if (c.name) {
            EXPECT_EQ(r.problemName, QString::fromLatin1(c.name)) << c.file;
        } else {
            // Garbage shows as the printable characters of its name line only.
            EXPECT_FALSE(r.problemName.isEmpty());
            EXPECT_LE(r.problemName.size(), 103);
            for (const QChar ch : r.problemName)
                EXPECT_TRUE(ch.isPrint() && ch != QChar::ReplacementCharacter) << int(ch.unicode());
        }
        EXPECT_EQ(list[2].Name, "old") << c.file; // the failing block's slot is untouched
    }
}

TEST(ListFileRead, AFailedFirstBlockLeavesEntryOne) {
    ListSlots list;
    list[1].Name = "Current";
    list[1].MapCount = 2;
    // Three numbers are too few for a map. The block fails before anything is stored, so the IFS
    // already in slot 1 survives with its name and its map count.
    const ReadResult r = readList(QStringLiteral("New {\r\n1 2 3\r\n}\r\n"), list, {});
    EXPECT_EQ(r.entriesRead, 0);
    EXPECT_EQ(list[1].Name, "Current");
    EXPECT_EQ(list[1].MapCount, 2);
}

TEST(ListFileRead, ThirtySlotsAndTheOverflowCheck) {
    ListSlots list;
    ReadResult r = read("thirty_one.ifs", list);
    EXPECT_EQ(r.entriesRead, 30);
    EXPECT_EQ(list[30].Name, "E30");
    EXPECT_TRUE(r.overflow);

    // Exactly 30 blocks fill the slots without overflow; only a further block sets the flag.
    r = read("thirty.ifs", list);
    EXPECT_EQ(r.entriesRead, 30);
    EXPECT_FALSE(r.overflow);

    // Appending 31 blocks to 25 entries keeps 5.
    ListSlots appended;
    appended[25].Name = "E25 before";
    ReadOptions options;
    // Start is the number of slots already in use, so the first block lands in slot 26 and 30 - 25
    // = 5 blocks fit.
    options.start = 25;
    r = read("thirty_one.ifs", appended, options);
    EXPECT_EQ(r.entriesRead, 5);
    EXPECT_TRUE(r.overflow);
    EXPECT_EQ(appended[25].Name, "E25 before");
    EXPECT_EQ(appended[26].Name, "E1");
    EXPECT_EQ(appended[30].Name, "E5");

    // The start-up read takes 30 and stays silent.
    options = {};
    options.overflowCheck = false;
    EXPECT_FALSE(read("thirty_one.ifs", list, options).overflow);
}

TEST(ListFileRead, LineEnds) {
    for (const char* name : {"cr_only.ifs", "lf_only.ifs"}) {
        ListSlots list;
        const ReadResult r = read(QString::fromLatin1(name), list);
        // Stops here on failure, since the checks below would only inspect a blank record.
        ASSERT_EQ(r.entriesRead, 1) << name;
        EXPECT_EQ(list[1].Name, "Square");
        EXPECT_EQ(list[1].MapCount, 4);
        EXPECT_EQ(row(list[1], 3), (std::vector<float>{0.5f, 0, 0, 0.5f, 0.5f, 0.5f, 0.25f}));
    }
}

TEST(ListFileRead, NameLineAsLastLineIsNotABlock) {
    ListSlots list;
    // A last line that holds just a name and a brace is ignored without failure, with or without a
    // line end after it.
    EXPECT_EQ(readList(QStringLiteral("A {\r\n1 0 0 1 0 0 1\r\n}\r\nB {"), list, {}).entriesRead, 1);
    EXPECT_EQ(readList(QStringLiteral("A {\r\n1 0 0 1 0 0 1\r\n}\r\nB {\r\n"), list, {}).entriesRead, 1);
    // One more line, even a comment, makes it a block, and the lack of a closing brace is then a
    // failure reported under its name.
    const ReadResult r = readList(QStringLiteral("A {\r\n1 0 0 1 0 0 1\r\n}\r\nB {\r\n;c\r\n"), list, {});
    EXPECT_EQ(r.failure, ReadFailure::EntryUnreadable);
    EXPECT_EQ(r.problemName, "B");
}

TEST(ListFileRead, TooManyMapsAndHugeNumbersFailTheEntry) {
    QString text = QStringLiteral("Many {\r\n");
    for (int i = 0; i < 101; ++i)
        text += QStringLiteral("0.1 0 0 0.1 0 0 0.01\r\n");
    text += QStringLiteral("}\r\n");
    ListSlots list;
    ReadResult r = readList(text, list, {});
    // Too many maps has its own failure code, apart from unreadable text, and the entry is not
    // stored with its first maps only.
    EXPECT_EQ(r.failure, ReadFailure::LimitExceeded);
    EXPECT_EQ(r.entriesRead, 0);
    // 1e39 is a valid double but exceeds the float range of about 3.4e38, so it cannot be stored
    // as a coefficient.
    r = readList(QStringLiteral("Big {\r\n1e39 0 0 1 0 0 1\r\n}\r\n"), list, {});
    EXPECT_EQ(r.failure, ReadFailure::EntryUnreadable);
    EXPECT_EQ(r.problemName, "Big");
}

TEST(ListFileRead, ChaosGameMoves) {
    ListSlots list;
    ASSERT_EQ(read("moves.chg", list).entriesRead, 1);
    const IfsRecord& r = list[1];
    // R then H differs from H then R.
    EXPECT_NEAR(r.A[1], 0, 1e-6);
    EXPECT_NEAR(r.B[1], 1, 1e-6);
    EXPECT_NEAR(r.C[1], 1, 1e-6);
    EXPECT_NEAR(r.A[2], 0, 1e-6);
    EXPECT_NEAR(r.B[2], -1, 1e-6);
    EXPECT_NEAR(r.C[2], -1, 1e-6);
    // No known letter: everything goes to the fixed point.
    EXPECT_EQ(r.A[3], 0);
    EXPECT_EQ(r.D[3], 0);
    EXPECT_FLOAT_EQ(r.E[3], 2);
    EXPECT_FLOAT_EQ(r.F[3], 3);
    // A fifth letter is ignored.
    EXPECT_EQ(r.Move4[4], "V");
    // The start-up read of a .txt file converts nothing.
    ListSlots raw;
    ReadOptions options;
    options.format = MapFormat::Chg;
    // Calls readList directly because the read helper would switch conversion on. The matrix stays
    // at zero and P takes the file's 0.7 instead of a derived value.
    ASSERT_EQ(readList(decodeText(fixture("moves.chg")), raw, options).entriesRead, 1);
    EXPECT_EQ(raw[1].A[0], 0);
    EXPECT_FLOAT_EQ(raw[1].P[0], 0.7f);
}

TEST(ListFileWrite, FieldsAndLines) {
    // A blank stands where a minus sign would go, so the columns line up, and a trailing blank
    // separates the fields. The probability ends the line and has no trailing blank.
    EXPECT_EQ(paddedField(0.5), " 0.500000 ");
    EXPECT_EQ(paddedField(-0.25), "-0.250000 ");
    EXPECT_EQ(paddedField(0), " 0.000000 ");
    EXPECT_EQ(probabilityField(0.25), " 0.250000");
    IfsRecord r;
    r.A[0] = 0.5f;
    r.D[0] = 0.5f;
    // With P at 0 the line has six numbers, a form the reader accepts with probability 0. Setting
    // P adds the seventh.
    EXPECT_EQ(ifsMapLine(r, 0), " 0.500000  0.000000  0.000000  0.500000  0.000000  0.000000 ");
    r.P[0] = 0.25f;
    EXPECT_EQ(ifsMapLine(r, 0), " 0.500000  0.000000  0.000000  0.500000  0.000000  0.000000  0.250000");
}

TEST(ListFileWrite, WorkedExamplesRoundTripByteForByte) {
    for (const char* name : {"worked.ifs", "worked.chg"}) {
        const QByteArray original = fixture(QString::fromLatin1(name));
        ListSlots list;
        const ReadResult r = read(QString::fromLatin1(name), list);
        QByteArray written;
        if (QByteArray(name).endsWith("ifs")) {
            // This writer takes a count and writes slots 1 up to it, while chgListText takes a
            // list of slot numbers.
            written = ifsListText(list, r.entriesRead);
        } else {
            // The writer stores the derived probability: read back, the same records.
            written = chgListText(list, {1});
            ListSlots again;
            ReadOptions options;
            options.format = MapFormat::Chg;
            options.convertMoves = true;
            ASSERT_EQ(readList(decodeText(written), again, options).entriesRead, 1);
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(row(again[1], i), row(list[1], i));
            // Writing the records read back must give the same bytes, so repeated saving does not
            // drift.
            EXPECT_EQ(chgListText(again, {1}), written);
            continue;
        }
        ListSlots again;
        ASSERT_EQ(readList(decodeText(written), again, {}).entriesRead, r.entriesRead);
        for (int k = 1; k <= r.entriesRead; ++k) {
            EXPECT_EQ(again[k].Name, list[k].Name);
            EXPECT_EQ(again[k].Comments, list[k].Comments);
            for (int i = 0; i < list[k].MapCount; ++i)
                EXPECT_EQ(row(again[k], i), row(list[k], i));
        }
        EXPECT_EQ(ifsListText(again, r.entriesRead), written);
        // Triangle's probabilities are written; Leaf's were equalised to 0.5 on reading.
        EXPECT_TRUE(written.startsWith(original.left(original.indexOf("Leaf"))));
    }
}

// A chaos-game map whose move cells are all empty is written without a move word: both writers'
// files read back whole, the entries after it included.
TEST(ListFileWrite, AMapWithoutMovesReadsBack) {
    ListSlots list;
    // A reference into the list, so the cells set below are what the writer sees in slot 1.
    IfsRecord& blank = list[1];
    blank.Name = "Blank";
    blank.MapCount = 3;
    blank.Move1[0] = "S";
    blank.Move2[0] = "R";
    // Each row holds columns 5 to 9: ratio, angle, probability, fixed x, fixed y. The second map
    // line starts with a positive number and the third with a minus sign, so both starts are tried
    // without a move word.
    const float cg[3][5] = {{0.5f, 90, 0.25f, 1, 0}, {0.5f, 30, 0.25f, 0.5f, -1}, {-0.25f, 0, 0.5f, -2, 3}};
    for (int i = 0; i < 3; ++i) {
        // The writer puts P, not CGProb, in the probability column. Both get the same value here
        // so that column 7 compares equal after reading back.
        blank.P[i] = cg[i][2];
        for (int column = 5; column <= 9; ++column)
            blank.cg(i, column) = cg[i][column - 5];
    }
    list[2].Name = "After";
    list[2].MapCount = 1;
    list[2].Move1[0] = "H";
    list[2].Ratio[0] = 0.5f;
    list[2].P[0] = 1;

    ReadOptions options;
    options.format = MapFormat::Chg;
    options.convertMoves = true;
    const QByteArray written = chgListText(list, {1, 2});
    ListSlots again;
    const ReadResult r = readList(decodeText(written), again, options);
    EXPECT_EQ(r.failure, ReadFailure::None) << written.toStdString();
    ASSERT_EQ(r.entriesRead, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(again[1].Move1[i], i == 0 ? "S" : "");
        EXPECT_EQ(again[1].Move2[i], i == 0 ? "R" : "");
        EXPECT_EQ(again[1].Move3[i], "");
        EXPECT_EQ(again[1].Move4[i], "");
        for (int column = 5; column <= 9; ++column)
            EXPECT_FLOAT_EQ(again[1].cg(i, column), cg[i][column - 5]) << i << " " << column;
    }
    // A misread map line in the first block would spoil this entry too, so its name and move are
    // checked.
    EXPECT_EQ(again[2].Name, "After");
    EXPECT_EQ(again[2].Move1[0], "H");

    // The current IFS alone: its map lines have no leading blanks.
    ListSlots current;
    ASSERT_EQ(readList(decodeText(currentChgText(blank, 3)), current, options).entriesRead, 1);
    EXPECT_EQ(current[1].Move1[1], "");
    EXPECT_FLOAT_EQ(current[1].Ratio[2], -0.25f);
    EXPECT_FLOAT_EQ(current[1].FixedY[2], 3);

    // Written by hand: a number may also begin with a period or a plus sign.
    ListSlots typed;
    // Only the parsing of the cells matters here, so no matrices are derived.
    options.convertMoves = false;
    ASSERT_EQ(
        readList(QStringLiteral("Typed {\r\n.5 10 1 0 0\r\n+2 0 1 0 0\r\n}\r\n"), typed, options).entriesRead,
        1);
    EXPECT_FLOAT_EQ(typed[1].Ratio[0], 0.5f);
    EXPECT_FLOAT_EQ(typed[1].Angle[0], 10);
    EXPECT_FLOAT_EQ(typed[1].Ratio[1], 2);
    EXPECT_EQ(typed[1].Move1[1], "");
}

TEST(ListFileWrite, CurrentIfsBlock) {
    IfsRecord r;
    r.Name = "  Fern ";
    r.MapCount = 3;
    r.A[0] = 0.5f;
    r.P[0] = 1;
    r.setComment(1, "old first comment");
    // The count decides what is written, not the text still held in the comment cells.
    r.CommentCount = 0; // all comments deleted
    // The name is written without its outer blanks. The second argument sets the number of map
    // lines: the record says 3 maps, but one line is expected.
    EXPECT_EQ(
        currentIfsText(r, 1),
        QByteArray(
            "Fern {\r\n 0.500000  0.000000  0.000000  0.000000  0.000000  0.000000  1.000000\r\n}\r\n\r\n"));
    r.CommentCount = 2;
    r.setComment(2, "  ;second");
    // The first comment follows the brace directly and the next gets its own line. Leading blanks
    // stay, while the padding to 100 characters is dropped.
    EXPECT_TRUE(currentIfsText(r, 1).startsWith("Fern {old first comment\r\n  ;second\r\n 0.5"));

    IfsRecord cg;
    cg.Name = "CG";
    cg.Move1[0] = "S";
    cg.Ratio[0] = 0.5f;
    cg.P[0] = 1;
    cg.CGProb[0] = 0.2f;
    EXPECT_EQ(currentChgText(cg, 1),
              QByteArray("CG {\r\nS  0.500000  0.000000  1.000000  0.000000  0.000000 \r\n}\r\n\r\n"));
    // The call changes the record as well as returning text: CGProb goes from 0.2 to the written
    // P, 1.
    EXPECT_EQ(cg.CGProb[0], 1.0f);
}

TEST(ListFileWrite, Extensions) {
    struct Case {
        const char* in;
        MapFormat format;
        const char* swapped;
    } cases[] = {
        {"/d/list.chg", MapFormat::Ifs, "/d/list.ifs"}, {"/d/list.ifs", MapFormat::Chg, "/d/list.chg"},
        {"/d/FOO.IFS", MapFormat::Ifs, "/d/FOO.IFS"},   {"/d/FOO.IFS", MapFormat::Chg, "/d/FOO.CHG"},
        {"/d/FOO.CHG", MapFormat::Ifs, "/d/FOO.IFS"},   {"/d/foo.Chg", MapFormat::Ifs, "/d/foo.ifs"},
        {"/d/foo", MapFormat::Ifs, "/d/foo"},           {"/d/foo.Chg", MapFormat::Chg, "/d/foo.Chg"},
    };
    // Only the other list extension is replaced; a matching one, in whatever case, and a name
    // without one stay as they are. An all-capitals extension is replaced in capitals, a mixed one
    // such as .Chg in lower case.
    for (const Case& c : cases)
        EXPECT_EQ(swapExtension(c.in, c.format), c.swapped) << c.in;
}

TEST(ListFileWrite, FailedWritesAreReported) {
    QTemporaryDir dir;
    const QString path = dir.filePath("list.ifs");
    ASSERT_TRUE(saveText(path, "old contents").ok());
    EXPECT_EQ(saveText(dir.filePath("missing/list.ifs"), "x").kind, WriteResult::PathRefused);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // A folder cannot be overwritten by a file; only the failure is checked here, not its kind.
    EXPECT_FALSE(saveText(dir.filePath("folder"), "x").ok());
}

TEST(ListFileWrite, AWriteRefusedByPermissionsLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("list.ifs");
    ASSERT_TRUE(saveText(path, "old contents").ok());
    // Write permission is taken from the folder, not from the file, which blocks creating or
    // replacing files in it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const WriteResult r = saveText(path, "new contents");
    // Restored before any check can leave the test, so that the temporary folder can be deleted.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (r.ok()) GTEST_SKIP() << "running with rights that ignore permissions";
    EXPECT_EQ(r.kind, WriteResult::PathRefused);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old contents");
}

TEST(Conversions, PropProbAndCGMatrix) {
    IfsRecord r;
    for (int i = 0; i < 3; ++i)
        r.A[i] = r.D[i] = 0.5f;
    r.D[2] = 0;
    EXPECT_NEAR(conversions::PropProb(r, 3), 1.0, 1e-6);
    // Determinants are 0.25, 0.25 and 0. The flat map still gets a small share instead of none:
    // weights 0.5, 0.5 and 0.01 divided by their sum 1.01 give 0.49505 and 0.0099.
    EXPECT_NEAR(r.P[0], 0.49505, 1e-5);
    EXPECT_NEAR(r.P[2], 0.0099, 1e-4);
    // Now every determinant is 0 and the three maps share equally.
    r.D[0] = r.D[1] = 0;
    conversions::PropProb(r, 3);
    EXPECT_NEAR(r.P[1], 1.0 / 3, 1e-6);

    IfsRecord c;
    c.Move1[0] = "";
    c.Move2[0] = "S";
    c.Ratio[0] = 0.5f;
    c.FixedX[0] = 1;
    conversions::CGMatrix(c, 0);
    // The empty first move cell is skipped and S scales by 0.5 about (1, 0), giving a shift of (1
    // - 0.5) * 1 = 0.5. P stays 0, as CGMatrix sets the matrix but no probability.
    EXPECT_EQ(row(c, 0), (std::vector<float>{0.5f, 0, 0, 0.5f, 0.5f, 0, 0}));
    EXPECT_TRUE(c.IsChaosGame);
    EXPECT_EQ(conversions::roundTo(0.0000005, 6), 0.0);
    // Halves go to the even neighbour, so 2.5 becomes 2 and not 3.
    EXPECT_EQ(conversions::roundTo(2.5, 0), 2.0);
}
