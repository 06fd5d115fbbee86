// Point files of the line fractal designer: the text written, what reads back, and what is refused.
#include "designers/line_tree/LinePointFile.h"

#include "platform/Dialogs.h"

#include <gtest/gtest.h>

using namespace linepoints;
using linefractal::Point;
using linefractal::Points;

namespace {

// The text ends at its first zero byte, so a case with a zero byte inside would be cut short.
Contents readText(const char* text) {
    return read(QByteArray(text));
}

} // namespace

// The second argument counts segments, so 2 writes three points. Each line but the last carries
// the letter of the segment that starts at its point. The comparison is byte for byte: the blanks,
// the missing zero of .5 and the CR LF line ends all count.
TEST(LinePointFileTest, WritesTheHeaderOnePointALineAndTheEnd) {
    Points p{};
    p[1] = {0.5f, 0};
    p[2] = {1, 0};
    EXPECT_EQ(text(p, 2, true, "FB"), QByteArray("Line Fractal Design {\r\n"
                                                 " 0 , 0 , F\r\n"
                                                 " .5 , 0 , B\r\n"
                                                 " 1 ,  0 \r\n"
                                                 "}\r\n"));
    // Without orientation the letters are left out of the file even though they are passed.
    EXPECT_EQ(text(p, 2, false, "FB"), QByteArray("Line Fractal Design {\r\n"
                                                  " 0 , 0 \r\n"
                                                  " .5 , 0 \r\n"
                                                  " 1 ,  0 \r\n"
                                                  "}\r\n"));
}

TEST(LinePointFileTest, ASavedGeneratorReadsBackTheSame) {
    Points p{};
    // The long fraction and the tiny 1e-8 check that writing a number as text loses no more than
    // the last places of a float.
    const Point bent[] = {{0, 0}, {0.2f, 0.31f}, {0.45f, -0.1234567f}, {0.7f, 1e-8f}, {1, 0}};
    for (std::size_t i = 0; i < 5; ++i)
        p[i] = bent[i];
    for (const bool oriented : {true, false}) {
        // Four segments give five points and, on reading, five letters. A file written without
        // letters reads as F throughout.
        const Contents back = read(text(p, 4, oriented, "FBGA"));
        ASSERT_EQ(back.fault, Fault::None);
        // A wrong size must stop the test here, since the loop indexes the points.
        ASSERT_EQ(back.points.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_FLOAT_EQ(back.points[i].x, bent[i].x);
            EXPECT_FLOAT_EQ(back.points[i].y, bent[i].y);
        }
        // The last point always reads as F.
        EXPECT_EQ(back.letters, oriented ? "FBGAF" : "FFFFF");
    }
}

TEST(LinePointFileTest, HandWrittenListsAreRead) {
    // A list after the header line, with or without the closing line: the last line counts too.
    for (const char* file : {"my points {\n(0, 0)\n(0.5, 0.3)\n(1, 0)\n}\n", "{\r\n(0, 0)\r\n(0.5, 0.3)\r\n(1, 0)",
                             "{\r(0,0)\r(.5,.3)\r(1,0)\r"}) {
        // The three texts end their lines with LF, CR LF and CR, and their points stand with and
        // without brackets. Only the brace is common to their header lines.
        const Contents c = readText(file);
        ASSERT_EQ(c.fault, Fault::None) << file;
        ASSERT_EQ(c.points.size(), 3u) << file;
        EXPECT_EQ(c.points[1], (Point{0.5f, 0.3f})) << file;
        EXPECT_EQ(c.points[2], (Point{1, 0})) << file;
    }
    // Comment lines right after the header are skipped; a later one is read by its leading number.
    const Contents comments = readText("Line Fractal Design {\n; a comment\n  ;another\n0,0\n;0.5,0\n1,0\n}\n");
    ASSERT_EQ(comments.points.size(), 3u);
    // Reading the number of ;0.5 stops at the semicolon and gives 0, so the line counts as the
    // point (0, 0) and is not skipped.
    EXPECT_EQ(comments.points[1], (Point{0, 0}));
    // Letters: any case; other texts name nothing, so later letters move up.
    const Contents letters = readText("{\n0,0, g\n.3,.1,x\n.6,.1, b\n1,0\n}\n");
    // The x is dropped and the b takes the second place. The last point adds the F, so there are
    // three letters for four points.
    EXPECT_EQ(letters.letters, "GBF");
    // A 17th point and later are ignored.
    QByteArray many = "{\n";
    // The x values go up in steps of 0.05, so the sixteenth point, the last one kept, has x =
    // 15/20 = 0.75. Sixteen points make the fifteen segments a generator can have.
    for (int i = 0; i < 20; ++i)
        many += QByteArray::number(i / 20.0) + ",0\n";
    const Contents sixteen = read(many);
    ASSERT_EQ(sixteen.points.size(), 16u);
    EXPECT_FLOAT_EQ(sixteen.points[15].x, 0.75f);
}

TEST(LinePointFileTest, RefusedFilesSayWhy) {
    // The faults differ by how far reading gets: an end of the text before any list is unreadable,
    // a list without numbers has no points, and only points that were read are checked for their
    // count and for the origin. 1e99 is past the largest float, about 3.4e38.
    const struct {
        const char* file;
        Fault fault;
    } cases[] = {
        {"", Fault::Unreadable},
        {"0,0\n0.5,0\n1,0\n", Fault::Unreadable}, // no header: reading runs past the end
        {"garbage \x01\x02\xff", Fault::Unreadable},
        {"{", Fault::Unreadable},
        {"{\n; only a comment", Fault::Unreadable},
        {"{\n}\n", Fault::NoPoints},
        {"{\nno numbers here\n}\n", Fault::NoPoints},
        {"{\n0,0\n1,0\n}\n", Fault::TooFewPoints},
        {"{\n0.1,0\n0.5,0\n1,0\n}\n", Fault::FirstNotOrigin},
        {"{\n0,0\n1e99,0\n1,0\n}\n", Fault::Unreadable}, // beyond a Single
    };
    for (const auto& c : cases) {
        const Contents got = readText(c.file);
        EXPECT_EQ(got.fault, c.fault) << c.file;
        // A refused file hands over no points at all, even where some were read before the fault,
        // so a caller cannot take half a generator.
        EXPECT_TRUE(got.points.empty()) << c.file;
    }
    const QString notPoints = "This may not be a file of points for a line fractal design   \r\n"
                              "or the file may not be constructed correctly.";
    EXPECT_EQ(faultText(Fault::NoPoints), "No points were found in this file.\r\n" + notPoints);
    EXPECT_EQ(faultText(Fault::Unreadable), "There was a problem reading the file.\r\n" + notPoints);
    // The trailing blanks belong to the text and are compared too.
    EXPECT_EQ(faultText(Fault::TooFewPoints), "The file must have at least 3 points.   ");
    EXPECT_EQ(faultText(Fault::FirstNotOrigin), "The first point must be 0,0");
    EXPECT_EQ(faultStyle(Fault::NoPoints), platform::vbExclamation);
    EXPECT_EQ(faultStyle(Fault::TooFewPoints), platform::vbInformation);
}

TEST(LinePointFileTest, TheViewGrowsToShowThePoints) {
    const View plain = viewFor(readText("{\n0,0\n.5,.45\n1,0\n}\n"));
    EXPECT_EQ(plain.steps, 0);
    EXPECT_FLOAT_EQ(plain.left, -0.02f);
    EXPECT_FLOAT_EQ(plain.top, 0.52f);
    // Each step moves the edges out by 0.05, so 20 steps move the left one from -0.02 to -1.02.
    // The point at x = 3 is still outside the right edge of 2.02: growth stops at 20 steps.
    const View wide = viewFor(readText("{\n0,0\n3,0\n1,0\n}\n"));
    EXPECT_EQ(wide.steps, 20);
    EXPECT_FLOAT_EQ(wide.left, -1.02f);
    EXPECT_FLOAT_EQ(wide.right, 2.02f);
    EXPECT_FLOAT_EQ(wide.top, 1.52f);
    EXPECT_FLOAT_EQ(wide.bottom, -1.52f);
    const View low = viewFor(readText("{\n0,0\n.5,-.62\n1,0\n}\n"));
    // Two steps bring the bottom edge from -0.52 to about -0.62, right on the point, and the third
    // clears it.
    EXPECT_EQ(low.steps, 3);
}
