/*
 * Checks how an IFS code is turned into text: matrix and scale/rotation lines, chaos game rules,
 * name and comments, and finally the whole text file with its byte encoding. The records are built
 * in memory by withMaps and asMapNumber, handed to the layout functions, and the returned lines
 * are compared with literal strings, so column widths and spaces count. Array slots start at 0
 * while printed map numbers start at 1. The last two tests take the same kind of record through
 * fileText and then fileBytes, the step that settles the encoding.
 */
#include "output/CodeLayouts.h"
#include "output/CodeTextFile.h"
#include "support/ProgramFixture.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace codelayout;

namespace {

// Made from the character code and spliced between literals, so the expected strings don't depend
// on the encoding of the source.
const QString deg(1, QChar(Degree));

// The order matters: the tests fill it by position, and a, b, c, d, e, f, p is also the order of
// the numbers in a matrix line.
struct MapValues {
    float a, b, c, d, e, f, p;
};

// Fills the map slots from 0 in list order; the list has to fit the record's arrays. Moves,
// ratios, angles and fixed points are left as a new record has them.
IfsRecord withMaps(std::initializer_list<MapValues> maps) {
    IfsRecord ifs;
    ifs.Name = QStringLiteral("Test");
    int i = 0;
    for (const MapValues& m : maps) {
        ifs.A[i] = m.a;
        ifs.B[i] = m.b;
        ifs.C[i] = m.c;
        ifs.D[i] = m.d;
        ifs.E[i] = m.e;
        ifs.F[i] = m.f;
        ifs.P[i] = m.p;
        ++i;
    }
    // After the loop i is one past the last slot filled, which is the number of maps.
    ifs.MapCount = static_cast<std::int16_t>(i);
    return ifs;
}

// The map as map number n (the maps before it are copies).
IfsRecord asMapNumber(const MapValues& m, int n) {
    IfsRecord ifs = withMaps({m});
    // Slot 0 was filled by withMaps, so copying starts at 1; with n = 1 nothing is copied.
    for (int i = 1; i < n; ++i) {
        ifs.A[i] = m.a, ifs.B[i] = m.b, ifs.C[i] = m.c, ifs.D[i] = m.d;
        ifs.E[i] = m.e, ifs.F[i] = m.f, ifs.P[i] = m.p;
    }
    ifs.MapCount = static_cast<std::int16_t>(n);
    return ifs;
}

// The field number is both the map count and the number printed on the checked line, since that
// line is the last one.
struct LineCase {
    const char* what;
    MapValues map;
    int number;
    bool rotationForm;
    QString expected;
};

TEST(CodeLayouts, MatrixAndScaleRotationLines) {
    const MapValues half{0.5f, 0, 0, 0.5f, 0.25f, -0.125f, 0.5f};
    // The first column (a, c) = (0, 0.5) has length 0.5 and angle 90. The second, (b, d) = (-0.5,
    // 0), is the same turn with b = -0.5 sin 90 and d = 0.5 cos 90, so both angles print as 90.00.
    const MapValues quarterTurn{0, -0.5f, 0.5f, 0, 0.5f, 0, 0.5f};
    // A probability of 0 leaves out the last number but keeps the two spaces after f. A half turn
    // is expected as 180.00 in both columns, not -180.00.
    const LineCase cases[] = {
        {"matrix line", half, 1, false,
         QStringLiteral(
             "(1)   0.500000   0.000000   0.000000   0.500000  |  0.250000  -0.125000  | 0.500000")},
        {"two-digit number keeps the columns", half, 10, false,
         QStringLiteral(
             "(10)  0.500000   0.000000   0.000000   0.500000  |  0.250000  -0.125000  | 0.500000")},
        {"no probability ends after f",
         {0.5f, 0, 0, 0.5f, 0.25f, -0.125f, 0},
         1,
         false,
         QStringLiteral("(1)   0.500000   0.000000   0.000000   0.500000  |  0.250000  -0.125000  ")},
        {"wide coefficients push the line, nothing is cut",
         {-10, 100, 0, 0.5f, 0, 0, 1},
         1,
         false,
         QStringLiteral(
             "(1)  -10.000000  100.000000   0.000000   0.500000  |  0.000000   0.000000  | 1.000000")},
        {"scale/rotation line", quarterTurn, 1, true,
         QStringLiteral("(1)  0.500000   0.500000  |   90.00") + deg + QStringLiteral("    90.00") + deg +
             QStringLiteral("  |  0.500000   0.000000  | 0.500000")},
        {"scale/rotation as map 10", quarterTurn, 10, true,
         QStringLiteral("(10) 0.500000   0.500000  |   90.00") + deg + QStringLiteral("    90.00") + deg +
             QStringLiteral("  |  0.500000   0.000000  | 0.500000")},
        {"a = c = 0, b = d = 0: zero scales and angles",
         {0, 0, 0, 0, 0, 0, 0.5f},
         1,
         true,
         QStringLiteral("(1)  0.000000   0.000000  |    0.00") + deg + QStringLiteral("     0.00") + deg +
             QStringLiteral("  |  0.000000   0.000000  | 0.500000")},
        {"negative a on the axis: 180, and a reflected second column",
         {-0.5f, 0, 0, -0.5f, 0, 0, 0.5f},
         1,
         true,
         QStringLiteral("(1)  0.500000   0.500000  |  180.00") + deg + QStringLiteral("   180.00") + deg +
             QStringLiteral("  |  0.000000   0.000000  | 0.500000")},
    };
    for (const LineCase& c : cases) {
        const IfsRecord ifs = asMapNumber(c.map, c.number);
        const QStringList lines = c.rotationForm ? scaleRotationForm(ifs) : matrixForm(ifs);
        // One heading and one line per map. A wrong count ends the test here, before first() and
        // last() could be called on an empty list.
        ASSERT_EQ(lines.size(), c.number + 1) << c.what;
        EXPECT_EQ(lines.first(), c.rotationForm ? "Scale/Rotation Form" : "Matrix Form") << c.what;
        EXPECT_EQ(lines.last(), c.expected) << c.what;
    }
}

// The arguments are x and y, and the result is in degrees above -180 and up to 180: (-1, -1) gives
// -135 and (-3, 0) gives 180. The zero vector has no direction and counts as 0.
TEST(CodeLayouts, ColumnAnglesInEveryQuadrant) {
    EXPECT_FLOAT_EQ(columnAngle(1, 1), 45.0f);
    EXPECT_FLOAT_EQ(columnAngle(-1, 1), 135.0f);
    EXPECT_FLOAT_EQ(columnAngle(-1, -1), -135.0f);
    EXPECT_FLOAT_EQ(columnAngle(1, -1), -45.0f);
    EXPECT_FLOAT_EQ(columnAngle(0, -2), -90.0f);
    EXPECT_FLOAT_EQ(columnAngle(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(columnAngle(-3, 0), 180.0f);
}

TEST(CodeLayouts, ChaosGameRulesListTheMovesAndTheFixedPoint) {
    // All coefficients are zero because the expected lines come from the moves, ratios, angles and
    // fixed points.
    IfsRecord ifs = withMaps({{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}});
    // Move2 stays empty between two used slots; the expected line skips it without a stray comma.
    ifs.Move1[1] = QStringLiteral("H");
    ifs.Move3[1] = QStringLiteral("V");
    ifs.Move4[1] = QStringLiteral("S");
    ifs.Ratio[1] = 0.25f;
    ifs.Move1[2] = QStringLiteral("S");
    ifs.Move2[2] = QStringLiteral("R");
    // The ratio belongs to the S move and is printed with three decimals, the angle to the R move
    // with two.
    ifs.Ratio[2] = 0.5f;
    ifs.Angle[2] = 90;
    ifs.FixedX[2] = 0.25f;
    ifs.FixedY[2] = 0.75f;
    const QStringList lines = chaosGameRules(ifs);
    // The heading and two lines for each of three maps make 7: map n has its moves at index 2n - 1
    // and its fixed point at 2n.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "Chaos Game Rules");
    EXPECT_EQ(lines[1], "(1)   ") << "empty move slots print only the number";
    EXPECT_EQ(lines[2], "      fixed point:  (0.000, 0.000)");
    EXPECT_EQ(lines[3], "(2)   horizontal reflection, vertical reflection, scale by 0.250");
    EXPECT_EQ(lines[5], QStringLiteral("(3)   scale by 0.500, rotate by 90.00") + deg);
    EXPECT_EQ(lines[6], "      fixed point:  (0.250, 0.750)");
}

// Comments are numbered from 1. Text up to the first semicolon goes, later semicolons stay, so ";
// a; b" becomes "a; b". The name keeps its outer spaces.
TEST(CodeLayouts, NameAndCommentsAreTrimmedAfterTheFirstSemicolon) {
    IfsRecord ifs;
    ifs.Name = QStringLiteral(" Fern ");
    ifs.setComment(1, QStringLiteral(";  Barnsley's fern"));
    ifs.setComment(2, QStringLiteral("  no semicolon here"));
    ifs.setComment(3, QStringLiteral("; a; b"));
    ifs.CommentCount = 3;
    EXPECT_EQ(nameComments(ifs), QStringList({" Fern ", "Barnsley's fern", "no semicolon here", "a; b"}));
    // The three texts are still in the record; the count alone decides how many are listed.
    ifs.CommentCount = 0;
    EXPECT_EQ(nameComments(ifs), QStringList({" Fern "}));
}

// The whole text file of a small IFS with every section, against a fixture written by hand.
TEST(CodeTextFile, AllSectionsMatchTheFixture) {
    IfsRecord ifs = withMaps({{0.5f, 0, 0, 0.5f, 0, 0, 0.5f}, {0, -0.5f, 0.5f, 0, 0.5f, 0, 0.5f}});
    ifs.Name = QStringLiteral("Test Pair");
    ifs.setComment(1, QStringLiteral(";  Two maps of a Cantor-like set"));
    ifs.setComment(2, QStringLiteral("made by hand"));
    ifs.CommentCount = 2;
    ifs.Move1[0] = QStringLiteral("S");
    ifs.Ratio[0] = 0.5f;
    ifs.Move1[1] = QStringLiteral("S");
    ifs.Move2[1] = QStringLiteral("R");
    ifs.Ratio[1] = 0.5f;
    ifs.Angle[1] = 90;
    // This is the point the second map leaves in place: x = -0.5 * 0.2 + 0.5 = 0.4 and y = 0.5 *
    // 0.4 = 0.2. The first map's is the origin.
    ifs.FixedX[1] = 0.4f;
    ifs.FixedY[1] = 0.2f;

    // Opened without the Text flag, so line ends are compared byte for byte.
    QFile fixture(testDataPath(QStringLiteral("output/test-pair-code.txt")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray expected = fixture.readAll();
    const QByteArray written = codetext::fileBytes(codetext::fileText(ifs, {true, true, true, true}));
    EXPECT_EQ(written, expected);

    // Only the name and comments: the lines and one empty line; nothing chosen: nothing at all.
    EXPECT_EQ(codetext::fileText(ifs, {true, false, false, false}),
              "Test Pair\r\nTwo maps of a Cantor-like set\r\nmade by hand\r\n\r\n");
    EXPECT_TRUE(codetext::fileText(ifs, {}).isEmpty());
}

TEST(CodeTextFile, BytesAndExtensions) {
    // The degree sign is one byte; a character beyond one byte keeps the whole file in UTF-8.
    EXPECT_EQ(codetext::fileBytes(QStringLiteral("90") + deg), QByteArray("90\xB0"));
    // The sigma needs the two bytes CE A3, and so the degree sign, B0 when alone, becomes C2 B0 as
    // well.
    EXPECT_EQ(codetext::fileBytes(QStringLiteral("\u03A3") + deg), QByteArray("\xCE\xA3\xC2\xB0"));
}

} // namespace
