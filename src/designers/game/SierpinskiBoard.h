#pragma once

#include "engine/GameRandom.h"

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The Sierpinski triangle game without its window: the boards of the three rule sets (shape,
// corners, rotation centres, pieces numbered by subdivision, target, start and goal), their
// drawing into the board picture, and the moves with their scoring.
namespace sgame {

// The rule sets, in the order of the Rotations menu.
enum RuleSet : int { RulesNone = 0, RulesOne = 1, RulesThree = 2 };

// Moves at most: from the next press on the game is lost.
constexpr int MoveLimit = 24;
// Colours the game reads back from the board.
constexpr QRgb TargetPixel = qRgb(255, 0, 0);
constexpr QRgb MarkerPixel = qRgb(0, 255, 0);
constexpr QRgb StartDotPixel = qRgb(0, 0, 255);
constexpr QRgb TrailDotPixel = qRgb(255, 255, 0);
constexpr QRgb BoardPixel = qRgb(128, 128, 128);

struct PointF {
    float x = 0;
    float y = 0;
};

// A piece of the board: up to six vertices in board pixels, as consecutive (x, y) pairs; the
// vertices a rule set does not use are 0.
struct PieceRecord {
    std::array<std::int32_t, 12> v{};
    QPoint vertex(int i) const {
        return QPoint(v[static_cast<std::size_t>(2 * i)], v[static_cast<std::size_t>(2 * i + 1)]);
    }
};
// Rounds each coordinate to the nearest integer, halves to even.
PieceRecord MakePiece(const std::array<float, 12>& coordinates);

// Vertices of a piece (3, 4, 6), start points (3, 4, 12), and pieces at a level index (3^(L+1)).
int pieceVertexCount(RuleSet rules);
int startPointCount(RuleSet rules);
int pieceCount(int level);

// The board of one rule set on a picture of W x H pixels with the margin a around the shape.
struct Geometry {
    RuleSet rules = RulesNone;
    float W = 0, H = 0, a = 0;
    float xL = 0, xR = 0, yB = 0, yT = 0;
    int cornerCount = 3;
    std::array<PointF, 6> corners{};      // V1 .. V6 as computed
    std::array<QPoint, 6> cornerPixels{}; // the same, rounded: the moves use these
    std::array<PointF, 3> centres{};      // c1 .. c3 (One uses c3 only)
    std::array<PointF, 6> shape{};        // the outline, in drawing order
    float topMiddle = 0;                  // x of the middle of the shape's top
};
Geometry boardGeometry(RuleSet rules, float width, float height, float margin);

// The point a move with corner `index` (1 to 3) makes of p. Any other index is corner 3.
PointF movePoint(const Geometry& g, PointF p, int index);

// The pieces down to the level's depth, numbered from 1 (index 0 here) in a fixed depth-first order.
std::vector<PieceRecord> boardPieces(const Geometry& g, int level);

// Start point number `start` (1 based) of the rule set, unrounded.
PointF startPoint(const Geometry& g, int start);
int goalOf(RuleSet rules, int level, int start);

// Texts of the labels and the result box.
QString goalText(int goal);
QString movesText(int count);
QString levelText(int level);
QString rotationText(RuleSet rules);
QString loseText();
QString wonText();
QString fewerMovesText(int extra);

// Whether (x, y) lies inside the piece (even-odd rule on its vertices).
bool pieceContains(const PieceRecord& piece, int vertexCount, PointF p);

// The little picture of a rule set: its attractor on white, the parts made by the three corners
// in red, blue and green.
QImage rulePicture(RuleSet rules, int size = 126);

struct BoardColours {
    QRgb back = qRgb(255, 255, 255); // the board's background
    QRgb fore = qRgb(0, 0, 0);       // outlines
};

// What a corner press did.
enum class Outcome {
    Ignored, // the game was already won
    Refused, // too many presses: the game is lost
    Moved,   // an ordinary move (also a hit with fewer moves than the goal)
    Won,     // a hit in exactly the goal
    HitLate, // a hit in more moves than the goal
};

// One game on one board picture. The window owns the picture and shows the texts.
class Game {
  public:
    explicit Game(engine::GameRandom& random) : m_random(&random) {}

    // Radius of the dots, at least 2.
    int dotSize = 5;
    // Per rule set, the target piece and start point of its last new game.
    std::array<int, 3> rememberedTarget{{1, 1, 1}};
    std::array<int, 3> rememberedStart{{1, 1, 1}};

    // The game now.
    RuleSet rules = RulesNone;
    int level = 1;
    Geometry geometry;
    std::vector<PieceRecord> pieces;
    int target = 1;
    int start = 1;
    QPoint startPixel;
    QPoint current;
    int moveCount = 0;
    int goal = 4;
    bool gameOver = false;
    QString moves;   // a blank and a digit per press
    QString message; // the result box
    // Corner buttons' top-left corners, 1 .. 3 (0 unused).
    std::array<QPoint, 4> buttonPositions{};

    // Draws a new board for the rule set and level on `board` (resized by the caller to the
    // board picture), a new random target and start when newTarget is set, else the remembered
    // ones; the corner buttons are `buttonSize` pixels square.
    void setUp(QImage& board, RuleSet rules, int level, bool newTarget, int buttonSize,
               const BoardColours& colours = {});
    // A press of corner `index`.
    Outcome move(QImage& board, int index);
    // The dot back on the start and the presses of `list` (as in `moves`) made again.
    void replay(QImage& board, const QString& list);
    // The move list without its last press.
    static QString withoutLastMove(const QString& list);

  private:
    bool isHit(const QImage& board, PointF q) const;

    engine::GameRandom* m_random;
    BoardColours m_colours;
};

// Dots as the board draws them: a filled circle of radius r around the pixel of (x, y).
void drawDot(QImage& board, PointF p, int radius, QRgb fill, QRgb edge);

} // namespace sgame
