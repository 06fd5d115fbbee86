// The line fractal generator: angles, the IFS of a generator, the segment edits and the depth of
// the recursive drawing.
#include "designers/line_tree/LineFractal.h"

#include "platform/Color.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace linefractal;

namespace {

// The list goes to the front of the array and the value-initialized rest stays at (0, 0). Nothing
// in the array marks where the generator ends, so each function under test also takes the segment
// count: n segments use the points 0 to n. The list must not be longer than the array, as the
// index is unchecked.
Points generator(std::initializer_list<Point> list) {
    Points p{};
    std::size_t i = 0;
    for (const Point& q : list)
        p[i++] = q;
    return p;
}

// Two equal halves of the unit line, lying and standing, so a map's coefficients come out as 0,
// 0.5 or -0.5 and a wrong sign is plain to see.
const Points Straight = generator({{0, 0}, {0.5f, 0}, {1, 0}});
const Points StraightUp = generator({{0, 0}, {0, 0.5f}, {0, 1}});

} // namespace

// The arguments come as y, x. The true angle of (0.5, 0.005) is about 1.561, yet exactly Pi/2 is
// expected, and the zero vector counts as pointing up. Left of the axis the arctangent is shifted
// by Pi towards the sign of y, so y = 1, x = -1 gives -Pi/4 + Pi = 3Pi/4.
TEST(LineFractalGeneratorTest, ATan2TreatsNearlyVerticalVectorsAsVertical) {
    const struct {
        float y, x, angle;
    } cases[] = {
        {0.5f, 0.005f, float(Pi / 2)},  {-0.5f, 0.005f, float(-Pi / 2)}, {0, 0, float(Pi / 2)},
        {1, 1, float(std::atan(1.0))}, {1, -1, float(std::atan(-1.0) + Pi)}, {-1, -1, float(std::atan(1.0) - Pi)},
        {0, -1, float(Pi)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ATan2(c.y, c.x), c.angle) << c.y << ", " << c.x;
}

// A map takes (x, y) to (Ax + By + E, Cx + Dy + F). On the lying line B turns by half a circle:
// (0, 0) goes to (0.5, 0) and (1, 0) to (0, 0), so the piece runs backwards. G keeps the direction
// and mirrors the side, and A does both.
TEST(LineFractalGeneratorTest, LettersGiveTheMapsOfTheirDirectionAndSide) {
    const struct {
        const Points& points;
        bool vertical;
        const char* letters;
        float a, b, c, d, e, f;
    } cases[] = {
        {Straight, false, "FF", 0.5f, 0, 0, 0.5f, 0, 0},
        {Straight, false, "BF", -0.5f, 0, 0, -0.5f, 0.5f, 0},
        {Straight, false, "GF", 0.5f, 0, 0, -0.5f, 0, 0},
        {Straight, false, "AF", -0.5f, 0, 0, 0.5f, 0.5f, 0},
        {StraightUp, true, "GF", -0.5f, 0, 0, 0.5f, 0, 0},
        {StraightUp, true, "BF", -0.5f, 0, 0, -0.5f, 0, 0.5f},
    };
    for (const auto& c : cases) {
        float ratio = 0;
        const auto ifs = buildIfs(c.points, 2, c.vertical, true, c.letters, ratio);
        ASSERT_TRUE(ifs) << c.letters;
        EXPECT_EQ(ifs->MapCount, 2);
        EXPECT_FLOAT_EQ(ratio, 0.5f);
        const float got[] = {ifs->A[0], ifs->B[0], ifs->C[0], ifs->D[0], ifs->E[0], ifs->F[0]};
        const float want[] = {c.a, c.b, c.c, c.d, c.e, c.f};
        // The tolerance is absolute because many wanted values are 0, where EXPECT_FLOAT_EQ would
        // allow practically no rounding.
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(got[k], want[k], 1e-7) << c.letters << (c.vertical ? " vertical" : "") << " coefficient " << k;
        // The second map is the forward one onto (0.5, 0)-(1, 0) or (0, 0.5)-(0, 1).
        EXPECT_NEAR(ifs->A[1], 0.5f, 1e-7);
        EXPECT_NEAR(ifs->D[1], 0.5f, 1e-7);
    }
    // Vertical G takes the unit line's end (0, 1) to the segment's end (0, 0.5).
    float ratio = 0;
    const auto g = buildIfs(StraightUp, 2, true, true, "GF", ratio);
    // The point taken has x = 0, so the A and C terms drop out: B + E is the new x and D + F the
    // new y.
    EXPECT_NEAR(g->B[0] * 1 + g->E[0], 0, 1e-7);
    EXPECT_NEAR(g->D[0] * 1 + g->F[0], 0.5f, 1e-7);
    // Letters are read trimmed and in any case, and only while orientation is on.
    const auto lower = buildIfs(Straight, 2, false, true, "  bf ", ratio);
    EXPECT_FLOAT_EQ(lower->A[0], -0.5f);
    // With orientation off the B is ignored, and the first map stays the forward one with A = 0.5.
    const auto off = buildIfs(Straight, 2, false, false, "BF", ratio);
    EXPECT_FLOAT_EQ(off->A[0], 0.5f);
}

TEST(LineFractalGeneratorTest, BentSegmentsTurnAndScaleTheirMap) {
    // The Levy C curve: two segments at +45 and -45 degrees.
    const Points bent = generator({{0, 0}, {0.5f, 0.5f}, {1, 0}});
    float ratio = 0;
    const auto ifs = buildIfs(bent, 2, false, false, QString(), ratio);
    ASSERT_TRUE(ifs);
    // Each segment is sqrt(0.5) long, about 0.707. The first is turned by 45 degrees, so A = 0.707
    // * cos 45 = 0.5, C = 0.707 * sin 45 = 0.5 and B = -C. The second turns the other way, which
    // swaps the signs of B and C.
    EXPECT_FLOAT_EQ(ratio, float(std::sqrt(0.5)));
    EXPECT_NEAR(ifs->A[0], 0.5, 1e-6);
    EXPECT_NEAR(ifs->B[0], -0.5, 1e-6);
    EXPECT_NEAR(ifs->C[0], 0.5, 1e-6);
    EXPECT_NEAR(ifs->A[1], 0.5, 1e-6);
    EXPECT_NEAR(ifs->B[1], 0.5, 1e-6);
    EXPECT_NEAR(ifs->C[1], -0.5, 1e-6);
    // The shift of a map is the start point of its segment, here (0.5, 0.5), so it is compared
    // exactly.
    EXPECT_EQ(ifs->E[1], 0.5f);
    EXPECT_EQ(ifs->F[1], 0.5f);
}

// A map with ratio 1 does not shrink, so repeating it would never make the pieces smaller. The
// result is then empty and must not be dereferenced.
TEST(LineFractalGeneratorTest, ASegmentOfLengthOneIsRefused) {
    float ratio = 0;
    EXPECT_FALSE(buildIfs(generator({{0, 0}, {0.3f, 0}, {0.3f, 1}}), 2, false, false, QString(), ratio));
    EXPECT_FLOAT_EQ(ratio, 0.3f); // the longest before the refused one
    // Reset so that the 0.3 above cannot be taken for a result of this build, which is refused at
    // its first segment.
    ratio = 0;
    EXPECT_FALSE(buildIfs(generator({{0, 0}, {1, 0}, {1, 0}}), 2, false, false, QString(), ratio));
    EXPECT_EQ(ratio, 0);
    ratio = 0;
    // The limit is narrow: 0.9999 still counts as shrinking, and the remaining segment of about
    // 0.0001 is accepted too.
    const auto nearly = buildIfs(generator({{0, 0}, {0.9999f, 0}, {1, 0}}), 2, false, false, QString(), ratio);
    ASSERT_TRUE(nearly);
    EXPECT_FLOAT_EQ(nearly->A[0], 0.9999f);
    EXPECT_FLOAT_EQ(ratio, 0.9999f);
}

TEST(LineFractalGeneratorTest, CommentsListThePointsAndTheLetters) {
    Points p{};
    for (int i = 0; i <= 15; ++i)
        p[static_cast<std::size_t>(i)] = {float(i) / 15, 0};
    float ratio = 0;
    const auto plain = buildIfs(p, 15, false, false, QString(), ratio);
    ASSERT_TRUE(plain);
    // Comments are counted from 1: the title line, then the 16 points of 15 segments. Point i
    // therefore stands in Comments[i + 2].
    EXPECT_EQ(plain->CommentCount, 17);
    EXPECT_EQ(plain->Name, "Line Fractal (15 segments)");
    EXPECT_EQ(plain->Comments[1].trimmed(), "; Line Fractal");
    EXPECT_EQ(plain->Comments[2].trimmed(), "; ( 0, 0)");
    EXPECT_EQ(plain->Comments[17].trimmed(), "; ( 1, 0)");
    // Each line is padded to the fixed width, which is why the texts are trimmed before they are
    // compared.
    EXPECT_EQ(plain->Comments[1].size(), IfsRecord::CommentWidth);
    const auto oriented = buildIfs(p, 15, false, true, "FbG", ratio);
    // Orientation adds one line after the points. It shows the letters as they were given, neither
    // raised to capitals nor filled up to 15.
    EXPECT_EQ(oriented->CommentCount, 18);
    EXPECT_EQ(oriented->Comments[18].trimmed(), "; oriented: FbG");
    float r2 = 0;
    const auto bent = buildIfs(generator({{0, 0}, {0.5f, -0.25f}, {1, 0}}), 2, false, false, QString(), r2);
    // Numbers are written without the zero before the decimal point, and a blank takes the place
    // of a plus sign.
    EXPECT_EQ(bent->Comments[3].trimmed(), "; ( .5,-.25)");
    EXPECT_EQ(designName(5), "Line Fractal (5 segments)");
}

TEST(LineFractalGeneratorTest, PreviewDepthByTheSegmentCount) {
    // The index is the segment count. A drawing has n^depth pieces, so the depth falls as n grows:
    // 2^7 = 128, 4^5 = 1024, 7^4 = 2401, 13^3 = 2197. Counts outside 2 to 15 get depth 1.
    const int depth[] = {1, 1, 7, 6, 5, 4, 4, 4, 3, 3, 3, 3, 3, 3, 2, 2, 1};
    for (int n = 0; n <= 16; ++n)
        EXPECT_EQ(RecDepth(n), depth[n]) << n;
}

TEST(LineFractalGeneratorTest, LengthsAndTurnsFollowTheStartDirection) {
    const Points bent = generator({{0, 0}, {0.5f, 0.5f}, {1, 0}});
    SegmentValues lengths{}, turns{};
    // Segments are numbered from 1. A turn is measured from the segment before, the first from the
    // start direction: the bent generator rises at 45 degrees and then falls at -45, so the second
    // turn is -90.
    initialize(bent, 2, false, lengths, turns);
    EXPECT_FLOAT_EQ(lengths[1], float(std::sqrt(0.5)));
    EXPECT_FLOAT_EQ(turns[1], float(Pi / 4));
    EXPECT_FLOAT_EQ(turns[2], float(-Pi / 2));
    // Vertical: measured from straight up, so the straight generator does not turn.
    initialize(StraightUp, 2, true, lengths, turns);
    EXPECT_EQ(turns[1], 0);
    EXPECT_EQ(turns[2], 0);
    EXPECT_FLOAT_EQ(lengths[2], 0.5f);
}

TEST(LineFractalGeneratorTest, PlusHalvesTheSegmentAtTheSelectedPoint) {
    // With no point selected (-1) the last segment is halved: (0.5, 0) to (1, 0) gets the midpoint
    // 0.75, and the new point 2 becomes the selected one.
    const Edit none = addSegment(Straight, 2, "FF", -1);
    EXPECT_EQ(none.segments, 3);
    EXPECT_EQ(none.selected, 2);
    EXPECT_EQ(none.letters, "FFF");
    const Point want[] = {{0, 0}, {0.5f, 0}, {0.75f, 0}, {1, 0}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(none.points[static_cast<std::size_t>(i)], want[i]) << i;

    // The segment that ends at the selected point is halved. The midpoint 0.25 takes index 1, the
    // later points move up by one, and the new first half gets an F while the B stays with the
    // second half.
    const Edit first = addSegment(Straight, 2, "BA", 1);
    EXPECT_EQ(first.selected, 1);
    EXPECT_EQ(first.letters, "FBA");
    EXPECT_EQ(first.points[1], (Point{0.25f, 0}));
    EXPECT_EQ(first.points[2], (Point{0.5f, 0}));
    EXPECT_EQ(first.points[3], (Point{1, 0}));

    // Fifteen segments are the most.
    EXPECT_EQ(addSegment(Straight, 15, "FF", -1).segments, 15);
}

TEST(LineFractalGeneratorTest, MinusJoinsTheSegmentsAtThePoint) {
    const Points four = generator({{0, 0}, {0.25f, 0.1f}, {0.5f, 0}, {0.75f, 0.1f}, {1, 0}});
    // Without a selection the last inner point (0.75, 0.1) goes, never the end point. The letter
    // of the segment ending there, the third one, goes with it, so FBGA becomes FBA.
    const Edit last = removeSegment(four, 4, "FBGA", -1);
    EXPECT_EQ(last.segments, 3);
    EXPECT_EQ(last.letters, "FBA");
    EXPECT_EQ(last.selected, -1);
    EXPECT_EQ(last.points[3], (Point{1, 0}));
    EXPECT_EQ(last.points[2], (Point{0.5f, 0}));
    const Edit second = removeSegment(four, 4, "FBGA", 1);
    EXPECT_EQ(second.letters, "BGA");
    EXPECT_EQ(second.points[1], (Point{0.5f, 0}));
    // Two segments are the fewest a generator keeps.
    EXPECT_EQ(removeSegment(Straight, 2, "FF", 1).segments, 2);
}

TEST(LineFractalGeneratorTest, SnappingRoundsHalvesToTheEvenMultiple) {
    const struct {
        float value, spacing, snapped;
    } cases[] = {{0.125f, 0.05f, 0.1f}, {0.075f, 0.05f, 0.1f}, {0.025f, 0.05f, 0},
                 {1, 0.3f, 0.9f},       {-0.03f, 0.05f, -0.05f}, {0.5f, 0.05f, 0.5f}};
    // 0.125 is 2.5 spacings and goes down to 2, giving 0.1; 0.075 is 1.5 spacings and goes up to
    // 2, giving 0.1 as well. Values off the halves go to the nearest multiple.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(snapped(c.value, c.spacing), c.snapped) << c.value << " by " << c.spacing;
}

TEST(LineFractalGeneratorTest, TurningAndTurningBackIsExact) {
    const Point points[] = {{0, 0}, {0.3f, -0.7f}, {1.0f / 3, 0.1f}, {-2.5f, 1e-7f}};
    for (const Point& p : points) {
        // A quarter turn only swaps the coordinates and changes a sign, so nothing is rounded and
        // even 1/3 must come back exactly.
        EXPECT_EQ(turned(turned(p, true), false), p);
        EXPECT_EQ(turned(p, true), (Point{-p.y, p.x}));
    }
}

TEST(LineFractalGeneratorTest, PickingSkipsTheEndsAndPrefersTheLowerIndex) {
    const Points close = generator({{0, 0}, {0.5f, 0}, {0.51f, 0}, {1, 0}});
    // The spot is 0.005 from both inner points, so the tie goes to index 1. The next one is nearer
    // to point 2.
    EXPECT_EQ(pickPoint(close, 3, 0.505f, 0), 1);
    EXPECT_EQ(pickPoint(close, 3, 0.52f, 0.005f), 2);
    EXPECT_EQ(pickPoint(close, 3, 0.001f, 0), -1);
    EXPECT_EQ(pickPoint(close, 3, 0.999f, 0), -1);
    // Just out of reach: 0.0151 above point 1, while the pick before it succeeded at a distance of
    // about 0.011.
    EXPECT_EQ(pickPoint(close, 3, 0.5f, 0.0151f), -1);
}

TEST(LineFractalGeneratorTest, SegmentsAndArrowsShowTheirLetters) {
    using platform::RGB;
    const Point a{0, 0}, b{0.5f, 0};
    EXPECT_EQ(segmentLook(a, b, false, "B", 1).colour, platform::vbBlack);
    EXPECT_EQ(segmentLook(a, b, true, "G", 1).colour, RGB(255, 133, 0));
    EXPECT_EQ(segmentLook(a, b, true, "A", 1).colour, RGB(30, 144, 255));
    EXPECT_EQ(*segmentLook(a, b, true, "A", 1).arrow, RGB(30, 144, 255));
    EXPECT_EQ(segmentLook(a, b, true, "", 1).colour, RGB(225, 133, 0));
    EXPECT_EQ(*segmentLook(a, b, true, "", 1).arrow, RGB(255, 133, 0));
    EXPECT_EQ(segmentLook(a, b, true, "X", 1).colour, RGB(30, 144, 255));
    // An unknown letter still colours its segment but has no arrow, so the arrow must be tested
    // before it is read.
    EXPECT_FALSE(segmentLook(a, b, true, "X", 1).arrow);
    // A segment of length one is red whatever its letter, the same length for which buildIfs gives
    // no result.
    EXPECT_EQ(segmentLook(a, Point{1, 0}, true, "F", 1).colour, RGB(255, 0, 0));

    // On (0, 0)-(1, 0): forward tips at 3/4, back tips at 1/4; left barbs above, right ones below.
    const struct {
        char letter;
        float tipX;
        bool above;
    } cases[] = {{'F', 0.75f, true}, {'G', 0.75f, false}, {'B', 0.25f, false}, {'A', 0.25f, true}};
    // Seen along the arrow's own direction, F and B have their barb on the left, G and A on the
    // right. B points to -x, so its left side is below the line.
    for (const auto& c : cases) {
        const auto barb = barbOf(a, Point{1, 0}, QChar(c.letter), 0.03);
        ASSERT_TRUE(barb);
        EXPECT_FLOAT_EQ(barb->tip.x, c.tipX) << c.letter;
        EXPECT_EQ(barb->barb.y > 0, c.above) << c.letter;
        EXPECT_FLOAT_EQ(barb->back.y, 0) << c.letter;
        // The barb reaches back from the tip, against the arrow's direction.
        EXPECT_EQ(barb->back.x < barb->tip.x, c.letter == 'F' || c.letter == 'G') << c.letter;
    }
    // Short segments get short barbs.
    EXPECT_NEAR(barbOf(a, Point{0.01f, 0}, u'F', 0.03)->back.x, 0.0075 - 0.01, 1e-6);
    EXPECT_FALSE(barbOf(a, b, u'X', 0.03));
}

TEST(LineFractalGeneratorTest, TheLettersBoxTakesOnlyOrientationLetters) {
    EXPECT_EQ(letterKey('g'), 'G');
    EXPECT_EQ(letterKey('B'), 'B');
    EXPECT_EQ(letterKey('x'), 0);
    EXPECT_EQ(letterKey('1'), 0);
    // Backspace passes unchanged so that the box can still be edited; 0 swallows the key.
    EXPECT_EQ(letterKey(8), 8);
    // Missing letters are filled up with F, the forward direction, to one for each segment.
    EXPECT_EQ(completedLetters("B", 3), "BFF");
    EXPECT_EQ(completedLetters("FBG", 3), "FBG");
}

TEST(LineFractalGeneratorTest, EachDrawGoesDeeperUntilThePixelOrPieceLimit) {
    // Two halves, a pixel of 0.002: levels 1 to 7, then 9 at every further Draw.
    const int halves[] = {1, 2, 3, 4, 5, 6, 7, 9, 9, 9};
    for (int level = 0; level < 10; ++level) {
        const LevelPlan plan = levelPlan(2, 0.5f, 0.002, level);
        // 0.5^8 is 0.0039, still above the pixel of 0.002, and 0.5^9 is 0.00195, below it. The
        // depth is level + 1 until that reaches 8, where it jumps to one past the pixel depth, 9.
        EXPECT_EQ(plan.pixelDepth, 8);
        EXPECT_EQ(plan.pieceDepth, 20);
        EXPECT_EQ(plan.depth, halves[level]) << level;
        EXPECT_EQ(plan.pieces, std::int64_t(1) << plan.depth);
    }
    // Four thirds, a pixel of 0.001: levels 1 to 5, then 7.
    const int thirds[] = {1, 2, 3, 4, 5, 7, 7};
    for (int level = 0; level < 7; ++level) {
        const LevelPlan plan = levelPlan(4, 1.0f / 3, 0.001, level);
        // (1/3)^6 is 0.00137, above the pixel, and (1/3)^7 is below it. The piece depth of 10
        // allows 4^10 = 1,048,576 pieces, as many as 2^20 above.
        EXPECT_EQ(plan.pixelDepth, 6);
        EXPECT_EQ(plan.pieceDepth, 10);
        EXPECT_EQ(plan.depth, thirds[level]) << level;
    }
    // Level 3 draws depth 4, and 3^4 = 81.
    EXPECT_EQ(levelPlan(3, 0.5f, 0.0001, 3).pieces, 81);
    // Before any build the piece limit alone bounds the drawing; a pixel wider than the pieces
    // leaves the unit line.
    EXPECT_EQ(levelPlan(2, 0, 0.002, 30).depth, 21);
    const LevelPlan coarse = levelPlan(2, 0.5f, 100, 0);
    // At depth 0 there is 2^0 = 1 piece, the unit line itself.
    EXPECT_EQ(coarse.depth, 0);
    EXPECT_EQ(coarse.pieces, 1);
}
