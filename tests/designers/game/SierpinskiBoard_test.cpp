// The game's boards and scoring without a window: geometry, pieces, goals, moves, win and lose.
#include "designers/game/SierpinskiBoard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace sgame;

namespace {

// Button size in pixels. The tests that call boardGeometry directly use an inset of Button + 30 =
// 55.
constexpr int Button = 25;

// A game with its random source and picture, and no window. The random source is declared before
// the game because members are initialised in that order and the game is constructed from it. The
// fixed seed makes runs repeatable.
struct Board {
    engine::GameRandom random{7};
    Game game{random};
    QImage image{600, 480, QImage::Format_RGB32};

    // A game with a chosen target and start.
    void setUp(RuleSet rules, int level, int target, int start) {
        // The wanted target and start are stored as the remembered ones of this rule set; passing
        // false to setUp then makes the game use them and not draw new ones.
        game.rememberedTarget[static_cast<std::size_t>(rules)] = target;
        game.rememberedStart[static_cast<std::size_t>(rules)] = start;
        game.setUp(image, rules, level, false, Button);
    }
    // Returns the outcome of the last press only, and Moved for an empty list. Earlier outcomes
    // are dropped.
    Outcome play(const std::vector<int>& presses) {
        Outcome last = Outcome::Moved;
        for (int k : presses)
            last = game.move(image, k);
        return last;
    }
};

// The presses 1..3 numbered in base 3.
std::vector<int> pressesOf(int n, int length) {
    // Fills from the back, lowest digit last. For n = 5 and length 2 the last press is 5 % 3 + 1 =
    // 3 and the first is 1 % 3 + 1 = 2, giving 2, 3.
    std::vector<int> presses(static_cast<std::size_t>(length));
    for (int i = length - 1; i >= 0; --i, n /= 3)
        presses[static_cast<std::size_t>(i)] = n % 3 + 1;
    return presses;
}

// The first sequence of `length` presses whose last press gives `wanted`, tried on copies of the board.
std::optional<std::vector<int>> findSequence(const Board& board, int length, Outcome wanted) {
    // There are 3^length sequences, 81 for length 4, so this exhaustive search suits short lengths
    // only.
    int total = 1;
    for (int i = 0; i < length; ++i)
        total *= 3;
    for (int n = 0; n < total; ++n) {
        // Each trial plays on its own copy, so the caller's board stays at its start. A QImage
        // shares its pixels until written to, and then the copy gets its own.
        Board trial = board;
        const std::vector<int> presses = pressesOf(n, length);
        if (trial.play(presses) == wanted) return presses;
    }
    return std::nullopt;
}

// Mean of the first count vertices. The caller passes the number of corners its rule set uses:
// three for the triangle, four for the trapezoid.
PointF centroid(const PieceRecord& p, int count) {
    PointF c;
    for (int i = 0; i < count; ++i) {
        c.x += static_cast<float>(p.vertex(i).x()) / static_cast<float>(count);
        c.y += static_cast<float>(p.vertex(i).y()) / static_cast<float>(count);
    }
    return c;
}

} // namespace

// Levels count from 0 and each one triples the pieces: 3^(level + 1), so 9 at level 1 and 243 at
// level 4. The goal depends on the start too: RulesOne at level 0 asks for 3 moves from start 1
// but 2 from start 4.
TEST(SierpinskiBoard, PiecesGoalsAndStartsOfEachRuleSet) {
    struct Case {
        RuleSet rules;
        int level;
        int start;
        int pieces;
        int goal;
    } cases[] = {
        {RulesNone, 1, 2, 9, 4},   {RulesNone, 0, 1, 3, 3},    {RulesNone, 4, 3, 243, 7},
        {RulesOne, 0, 1, 3, 3},    {RulesOne, 0, 4, 3, 2},     {RulesOne, 2, 3, 27, 4},
        {RulesThree, 0, 12, 3, 2}, {RulesThree, 4, 1, 243, 6},
    };
    for (const Case& c : cases) {
        Board b;
        b.setUp(c.rules, c.level, 1, c.start);
        EXPECT_EQ(static_cast<int>(b.game.pieces.size()), c.pieces) << c.rules << " " << c.level;
        EXPECT_EQ(pieceCount(c.level), c.pieces);
        EXPECT_EQ(b.game.goal, c.goal) << c.rules << " " << c.level << " " << c.start;
        EXPECT_EQ(b.game.moveCount, 0);
        EXPECT_TRUE(b.game.moves.isEmpty());
        EXPECT_FALSE(b.game.gameOver);
    }
    EXPECT_EQ(goalText(4), "Goal:  4");
    EXPECT_EQ(movesText(0), "Moves:  0");
    // The text counts levels from 1, the code from 0.
    EXPECT_EQ(levelText(1), "Level: 2");
    EXPECT_EQ(rotationText(RulesThree), "Rotations: Three");
}

TEST(SierpinskiBoard, ShapesCornersAndButtons) {
    // On a 600 by 480 picture an inset of 55 puts the base at y = 480 - 55 = 425, from x = 55 to
    // 545, and the apex in the middle at x = 300.
    const Geometry none = boardGeometry(RulesNone, 600, 480, Button + 30);
    EXPECT_EQ(none.cornerPixels[0], QPoint(55, 425));
    EXPECT_EQ(none.cornerPixels[1], QPoint(545, 425));
    EXPECT_EQ(none.cornerPixels[2], QPoint(300, 55));

    const Geometry one = boardGeometry(RulesOne, 600, 480, 55);
    // The trapezoid's top is half its base; c3 a third of the height above the base.
    EXPECT_FLOAT_EQ(one.corners[2].x - one.corners[3].x, (one.xR - one.xL) / 2);
    EXPECT_FLOAT_EQ(one.centres[2].y, 55 + 370.0f / 3);

    const Geometry three = boardGeometry(RulesThree, 600, 480, 55);
    EXPECT_FLOAT_EQ(three.corners[5].x, 55);
    // The height is 425 - 55 = 370, so this corner lies a third of it above the base, at about
    // 301.7.
    EXPECT_FLOAT_EQ(three.corners[2].y, 425 - 370.0f / 3);
    // Each centre stays where it is under its own half-turn.
    for (int k = 1; k <= 3; ++k) {
        const PointF c = three.centres[static_cast<std::size_t>(k - 1)];
        const PointF q = movePoint(three, c, k);
        EXPECT_NEAR(q.x, c.x, 1e-3);
        EXPECT_NEAR(q.y, c.y, 1e-3);
    }

    Board b;
    b.setUp(RulesNone, 1, 1, 1);
    EXPECT_EQ(b.game.buttonPositions[1], QPoint(55 - 25 - 10, 438)); // 437.5 rounds to even
    EXPECT_EQ(b.game.buttonPositions[2], QPoint(545 + 10, 438));
    // A 25 pixel button centred on x = 300 starts at 287.5; rounded to even that is 288, written
    // here as 300 - 12.
    EXPECT_EQ(b.game.buttonPositions[3], QPoint(300 - 12, 55 - 25 - 10));
}

TEST(SierpinskiBoard, PiecesAreTheImagesInAFixedOrderInsideTheShape) {
    for (RuleSet rules : {RulesNone, RulesOne, RulesThree}) {
        const Geometry g = boardGeometry(rules, 600, 480, 55);
        const int n = pieceVertexCount(rules);
        // Puts the whole shape into a PieceRecord, x and y in turn, so that pieceContains and
        // centroid work on it as on any piece.
        PieceRecord shape;
        for (int i = 0; i < n; ++i) {
            shape.v[static_cast<std::size_t>(2 * i)] =
                static_cast<std::int32_t>(std::lround(g.shape[static_cast<std::size_t>(i)].x));
            shape.v[static_cast<std::size_t>(2 * i + 1)] =
                static_cast<std::int32_t>(std::lround(g.shape[static_cast<std::size_t>(i)].y));
        }
        const PointF middle = centroid(shape, n);
        const std::vector<PieceRecord> level1 = boardPieces(g, 0);
        ASSERT_EQ(level1.size(), 3u);
        // Piece k holds the image of the shape's middle under the map of its corner (the
        // triangle's pieces go bottom-left, apex, bottom-right).
        const int cornerOfPiece[3] = {1, rules == RulesNone ? 3 : 2, rules == RulesNone ? 2 : 3};
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(
                pieceContains(level1[static_cast<std::size_t>(i)], n, movePoint(g, middle, cornerOfPiece[i])))
                << rules << " piece " << i + 1;
        const std::vector<PieceRecord> level5 = boardPieces(g, 4);
        ASSERT_EQ(level5.size(), 243u);
        // A second call has to give the same order, because targets are remembered as piece
        // numbers and would otherwise point at different pieces.
        EXPECT_EQ(boardPieces(g, 4)[100].v, level5[100].v);
        for (const PieceRecord& p : level5)
            EXPECT_TRUE(pieceContains(shape, n, centroid(p, n))) << rules;
    }
    // Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2.
    EXPECT_EQ(MakePiece({0.5f, 1.5f, 2.5f, -0.5f, 3.49f, 3.51f}).v[0], 0);
    EXPECT_EQ(MakePiece({0.5f, 1.5f, 2.5f, -0.5f, 3.49f, 3.51f}).v[1], 2);
    EXPECT_EQ(MakePiece({0.5f, 1.5f, 2.5f, -0.5f, 3.49f, 3.51f}).v[2], 2);
}

TEST(SierpinskiBoard, BoardShowsTargetMarkersAndStart) {
    Board b;
    b.setUp(RulesOne, 0, 2, 1);
    // Targets count from 1 and the list from 0, so target 2 is pieces[1].
    const PieceRecord& target = b.game.pieces[1];
    const PointF c = centroid(target, 4);
    EXPECT_EQ(b.image.pixel(int(c.x), int(c.y)), TargetPixel);
    const PointF other = centroid(b.game.pieces[0], 4);
    EXPECT_EQ(b.image.pixel(int(other.x), int(other.y)), BoardPixel);
    const PointF c3 = b.game.geometry.centres[2];
    EXPECT_EQ(b.image.pixel(int(c3.x) + 6, int(c3.y) - 6), MarkerPixel); // half-size 7 at level 1
    EXPECT_EQ(b.image.pixel(b.game.current), StartDotPixel);
    EXPECT_EQ(b.game.current, QPoint(55, 425));

    b.setUp(RulesThree, 4, 5, 1);
    const PointF c1 = b.game.geometry.centres[0];
    EXPECT_EQ(b.image.pixel(int(c1.x) + 3, int(c1.y)), MarkerPixel);
    EXPECT_NE(b.image.pixel(int(c1.x) + 5, int(c1.y)), MarkerPixel); // half-size 3 at level 5
    // The start on the middle of the base.
    EXPECT_EQ(b.game.current.x(), static_cast<int>(std::nearbyint(
                                      (b.game.geometry.corners[0].x + b.game.geometry.corners[1].x) / 2)));
}

TEST(SierpinskiBoard, NewTargetsComeFromTheRandomSourceAndAreRemembered) {
    Board a, b;
    // Both boards get the same seed, so equal targets and starts show that new games draw on this
    // source alone.
    a.random.reseed(99);
    b.random.reseed(99);
    a.game.setUp(a.image, RulesThree, 3, true, Button);
    b.game.setUp(b.image, RulesThree, 3, true, Button);
    EXPECT_EQ(a.game.target, b.game.target);
    EXPECT_EQ(a.game.start, b.game.start);
    EXPECT_GE(a.game.target, 1);
    // Level 3 has 3^4 = 81 pieces, numbered from 1.
    EXPECT_LE(a.game.target, 81);
    EXPECT_LE(a.game.start, 12);
    const int target = a.game.target;
    // A new game under other rules comes in between. The target of RulesThree must survive it, as
    // it is remembered per rule set.
    a.game.setUp(a.image, RulesNone, 1, true, Button);
    a.game.setUp(a.image, RulesThree, 3, false, Button);
    EXPECT_EQ(a.game.target, target);
}

TEST(SierpinskiBoard, ExactlyTheGoalWinsAndLaterPressesAreIgnored) {
    Board b;
    b.setUp(RulesNone, 1, 5, 1);
    ASSERT_EQ(b.game.goal, 4);
    const auto win = findSequence(b, 4, Outcome::Won);
    ASSERT_TRUE(win);
    // The search played on copies, so the winning presses are played again on the board itself.
    EXPECT_EQ(b.play(*win), Outcome::Won);
    EXPECT_TRUE(b.game.gameOver);
    EXPECT_EQ(b.game.message, "You won!");
    EXPECT_EQ(b.game.moveCount, 4);
    // The dot ends on the target piece (rounding may put it on the outline).
    QRect box;
    for (int i = 0; i < 3; ++i)
        box |= QRect(b.game.pieces[4].vertex(i), QSize(1, 1));
    EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(b.game.current));
    EXPECT_EQ(b.game.move(b.image, 1), Outcome::Ignored);
    EXPECT_EQ(b.game.moveCount, 4);
    // Each press adds a blank and a digit, so four presses make 8 characters; the ignored fifth
    // adds nothing.
    EXPECT_EQ(b.game.moves.size(), 8);
}

TEST(SierpinskiBoard, HitsAfterTheGoalAskForFewerMovesAndEarlyHitsSayNothing) {
    Board b;
    b.setUp(RulesNone, 0, 2, 1);
    ASSERT_EQ(b.game.goal, 3);
    for (int extra : {1, 2}) {
        // Set up afresh for each length, since the round before has played on this board.
        b.setUp(RulesNone, 0, 2, 1);
        // Hits come after the goal of 3: four presses are 1 too many and five are 2, which also
        // switches the wording from move to moves.
        const auto late = findSequence(b, 3 + extra, Outcome::HitLate);
        ASSERT_TRUE(late) << extra;
        EXPECT_EQ(b.play(*late), Outcome::HitLate);
        EXPECT_FALSE(b.game.gameOver);
        EXPECT_EQ(b.game.message, extra == 1 ? "You hit the target...\nbut can you do it in 1 fewer move?"
                                             : "You hit the target...\nbut can you do it in 2 fewer moves?");
    }
    // A landing on red before the goal: nothing is said and the game goes on.
    bool found = false;
    // No fixed position is assumed: the loops try the nine targets with all 3^2 = 9 pairs of
    // presses until the second press lands on the target's colour.
    for (int target = 1; target <= 9 && !found; ++target) {
        b.setUp(RulesThree, 1, target, 1);
        ASSERT_EQ(b.game.goal, 3);
        for (int n = 0; n < 9 && !found; ++n) {
            Board trial = b;
            const std::vector<int> presses = pressesOf(n, 2);
            trial.play({presses[0]});
            const PointF q =
                movePoint(trial.game.geometry,
                          PointF{float(trial.game.current.x()), float(trial.game.current.y())}, presses[1]);
            // Skips landings within 8 pixels of the present position, where the dot already drawn
            // could cover the colour that is to be read.
            if (std::hypot(q.x - float(trial.game.current.x()), q.y - float(trial.game.current.y())) < 8)
                continue;
            if (trial.image.pixel(int(std::floor(q.x)), int(std::floor(q.y))) != TargetPixel) continue;
            found = true;
            EXPECT_EQ(trial.game.move(trial.image, presses[1]), Outcome::Moved);
            EXPECT_TRUE(trial.game.message.isEmpty());
            EXPECT_FALSE(trial.game.gameOver);
        }
    }
    // Without this the test would pass if no early landing were ever found and the checks inside
    // the loops never ran.
    EXPECT_TRUE(found);
}

TEST(SierpinskiBoard, TheTwentyFifthPressLoses) {
    Board b;
    // Corner 1 walks toward the bottom-left corner; the target is at the bottom right.
    b.setUp(RulesNone, 1, 9, 2);
    EXPECT_EQ(b.play(std::vector<int>(24, 1)), Outcome::Moved);
    EXPECT_TRUE(b.game.message.isEmpty());
    const QPoint before = b.game.current;
    // The 25th press is counted and written to the list, 25 * 2 = 50 characters, but the dot stays
    // put. The game isn't marked as over, so the next press is refused again and counted as the
    // 26th.
    EXPECT_EQ(b.game.move(b.image, 1), Outcome::Refused);
    EXPECT_EQ(b.game.message, "You lose!\nTry again.");
    EXPECT_EQ(b.game.moveCount, 25);
    EXPECT_EQ(b.game.moves.size(), 50);
    EXPECT_EQ(b.game.current, before);
    EXPECT_FALSE(b.game.gameOver);
    EXPECT_EQ(b.game.move(b.image, 2), Outcome::Refused);
    EXPECT_EQ(b.game.moveCount, 26);
}

TEST(SierpinskiBoard, AMarkerCountsOnlyWhereItCoversTheTarget) {
    // Corner 1 of Three turns about c1 and closes in on it, onto its green marker; small dots
    // keep the trail off the landing point.
    Board b;
    b.game.dotSize = 2;
    b.setUp(RulesThree, 4, 243, 4);
    ASSERT_EQ(b.game.goal, 6);
    // Five of the six moves of the goal. The landing point of the sixth is then worked out with
    // movePoint, and its colour is checked before the press is made.
    b.play(std::vector<int>(5, 1));
    const PointF q =
        movePoint(b.game.geometry, PointF{float(b.game.current.x()), float(b.game.current.y())}, 1);
    ASSERT_EQ(b.image.pixel(int(std::floor(q.x)), int(std::floor(q.y))), MarkerPixel);
    // The right number of moves alone doesn't win: target 243 lies elsewhere, so landing on the
    // marker is an ordinary move.
    EXPECT_EQ(b.game.move(b.image, 1), Outcome::Moved);
    EXPECT_TRUE(b.game.message.isEmpty());

    // Piece 1 is the innermost image around c1: the same presses win there.
    b.setUp(RulesThree, 4, 1, 4);
    EXPECT_EQ(b.play(std::vector<int>(6, 1)), Outcome::Won);
}

TEST(SierpinskiBoard, ReplayRebuildsTheSameGame) {
    Board b;
    b.setUp(RulesOne, 2, 7, 3);
    b.play({1, 3, 2, 2, 3});
    const QString list = b.game.moves;
    EXPECT_EQ(list, " 1 3 2 2 3");
    const QPoint end = b.game.current;
    b.setUp(RulesOne, 2, 7, 3);
    // The list is replayed on a board set up with the same rules, level, target and start; the
    // same end point then shows that the text alone holds the game.
    b.game.replay(b.image, list);
    EXPECT_EQ(b.game.current, end);
    EXPECT_EQ(b.game.moveCount, 5);
    EXPECT_EQ(b.game.moves, list);
    // Taking back a move removes the last blank and digit; an empty list stays empty.
    EXPECT_EQ(Game::withoutLastMove(list), " 1 3 2 2");
    EXPECT_EQ(Game::withoutLastMove(QString()), "");
    // Only the game's own digits are read.
    b.setUp(RulesOne, 2, 7, 3);
    // The x and the 9 are passed over without ending the replay, so the 2 after them still counts.
    b.game.replay(b.image, QStringLiteral(" 1 x 9 2"));
    EXPECT_EQ(b.game.moves, " 1 2");
}

TEST(SierpinskiBoard, RulePicturesShowTheThreeParts) {
    for (RuleSet rules : {RulesNone, RulesOne, RulesThree}) {
        const QImage picture = rulePicture(rules);
        ASSERT_EQ(picture.size(), QSize(126, 126));
        int red = 0, blue = 0, green = 0;
        for (int y = 0; y < 126; ++y)
            for (int x = 0; x < 126; ++x) {
                const QRgb p = picture.pixel(x, y);
                // A comparison counts as 0 or 1, so this adds up the pixels of exactly this
                // colour. The limit of 300 is about 2 percent of the 126 * 126 = 15876 pixels.
                red += p == qRgb(255, 0, 0);
                blue += p == qRgb(0, 0, 255);
                green += p == qRgb(0, 128, 0);
            }
        EXPECT_GT(red, 300) << rules;
        EXPECT_GT(blue, 300) << rules;
        EXPECT_GT(green, 300) << rules;
    }
}
