/*
 * Lays out and paints the board of a point-moving puzzle, then plays it. A rule set of three
 * half-scale maps drives everything: boardGeometry fixes corners and centres, Walker composes the
 * maps into the list of pieces, and movePoint applies one map to the player's point. Game::setUp
 * has to run first, because it paints the board, fills the piece list and resets the counters that
 * move and isHit rely on. Hits are read back from colours in the image, so move needs the image
 * that setUp painted. replay rebuilds a position by sending a recorded list through move.
 */
#include "designers/game/SierpinskiBoard.h"

#include "common/Module1.h"
#include "platform/Gdi.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>

namespace sgame {

namespace {

// Nearest integer, halves to even (the default rounding mode).
std::int32_t roundEven(float v) {
    // NaN and infinities become 0, and the clamp keeps the rest within 32 bits, so the cast cannot
    // overflow. Halves to even means 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(v)) return 0;
    return static_cast<std::int32_t>(std::nearbyint(std::clamp(v, -1e9f, 1e9f)));
}

PointF mid(PointF p, PointF q) {
    return {(p.x + q.x) / 2, (p.y + q.y) / 2};
}

// A map of the rule set as p -> s p + t.
struct Map {
    float s;
    PointF t;
};

// Closed form of what movePoint does for k = 1 to 3. It works from the exact corners while
// movePoint heads for the rounded corner pixels, so the two can differ by a fraction of a pixel.
Map mapOf(const Geometry& g, int k) {
    const auto corner = [&](int i) { return g.corners[static_cast<std::size_t>(i - 1)]; };
    const auto halfTurn = [&](int i) {
        const PointF c = g.centres[static_cast<std::size_t>(i - 1)];
        // c - ((p + c) / 2 - c) reduces to -p / 2 + 1.5 c, which leaves c itself in place. With
        // c.x = 200, p.x = 100 goes to -50 + 300 = 250.
        return Map{-0.5f, {1.5f * c.x, 1.5f * c.y}};
    };
    switch (g.rules) {
    case RulesNone:
        return Map{0.5f, {corner(k).x / 2, corner(k).y / 2}};
    case RulesOne:
        if (k == 1 || k == 2) return Map{0.5f, {corner(k).x / 2, corner(k).y / 2}};
        return halfTurn(3);
    default:
        return halfTurn(k);
    }
}

// Packs x and y alternately; the slots past `count` vertices stay 0.
PieceRecord pieceOf(const std::array<PointF, 6>& v, int count) {
    std::array<float, 12> c{};
    for (int i = 0; i < count; ++i) {
        c[static_cast<std::size_t>(2 * i)] = v[static_cast<std::size_t>(i)].x;
        c[static_cast<std::size_t>(2 * i + 1)] = v[static_cast<std::size_t>(i)].y;
    }
    return MakePiece(c);
}

// Visits the images g(S) of the shape depth first: `node` for every image above the pieces'
// depth, `leaf` for every piece. g is p -> sigma p + T, a composition of the rule set's maps.
struct Walker {
    // Held by reference, so the geometry must outlive the walker.
    const Geometry& g;
    int depth; // the pieces' depth, L + 1
    std::function<void(const std::array<PointF, 6>&)> node;
    std::function<void(const std::array<PointF, 6>&)> leaf;
    std::array<Map, 3> maps{};
    std::array<int, 3> order{};

    Walker(const Geometry& geometry, int level) : g(geometry), depth(level + 1) {
        for (int k = 1; k <= 3; ++k)
            maps[static_cast<std::size_t>(k - 1)] = mapOf(g, k);
        // The triangle's children go bottom-left, apex, bottom-right; the other shapes' by map.
        order = g.rules == RulesNone ? std::array<int, 3>{{1, 3, 2}} : std::array<int, 3>{{1, 2, 3}};
    }

    void run() { visit(0, 1.0f, PointF{}); }

    // d counts the maps composed so far. Each half-turn map flips the sign of sigma, so an odd
    // number of them draws the shape upside down.
    void visit(int d, float sigma, PointF T) {
        const int n = pieceVertexCount(g.rules);
        std::array<PointF, 6> v{};
        for (int i = 0; i < n; ++i) {
            const PointF s = g.shape[static_cast<std::size_t>(i)];
            v[static_cast<std::size_t>(i)] = {sigma * s.x + T.x, sigma * s.y + T.y};
        }
        if (d == depth) {
            if (leaf) leaf(v);
            return;
        }
        if (node) node(v);
        for (int k : order) {
            const Map& m = maps[static_cast<std::size_t>(k - 1)];
            // The child map acts first and the current one after it: sigma (s p + t) + T = (sigma
            // s) p + (sigma t + T). This places each child inside its parent's image, which the
            // cutting of the triangle's middles in setUp depends on.
            visit(d + 1, sigma * m.s, PointF{sigma * m.t.x + T.x, sigma * m.t.y + T.y});
        }
    }
};

platform::GdiStyle fillStyle(QRgb fill, QRgb outline) {
    platform::GdiStyle style;
    style.penColour = platform::colorOfPixel(outline);
    style.fill = true;
    style.fillColour = platform::colorOfPixel(fill);
    return style;
}

void fillPiece(QImage& board, const PieceRecord& piece, int count, const platform::GdiStyle& style) {
    std::array<QPoint, 6> points{};
    for (int i = 0; i < count; ++i)
        points[static_cast<std::size_t>(i)] = piece.vertex(i);
    platform::Polygon(board, style, points.data(), count);
}

} // namespace

PieceRecord MakePiece(const std::array<float, 12>& coordinates) {
    PieceRecord piece;
    for (std::size_t i = 0; i < 12; ++i)
        piece.v[i] = roundEven(coordinates[i]);
    return piece;
}

int pieceVertexCount(RuleSet rules) {
    switch (rules) {
    case RulesNone:
        return 3;
    case RulesOne:
        return 4;
    default:
        return 6;
    }
}

int startPointCount(RuleSet rules) {
    switch (rules) {
    case RulesNone:
        return 3;
    case RulesOne:
        return 4;
    default:
        return 12;
    }
}

// Three to the power level + 1: 3 pieces at level 0, 243 at level 4. It must agree with Walker's
// depth, since setUp draws a target number from this count and then indexes the walked pieces with
// it.
int pieceCount(int level) {
    int n = 3;
    for (int i = 0; i < std::clamp(level, 0, 4); ++i)
        n *= 3;
    return n;
}

// y grows downwards, so yB, the bottom edge, is the larger value. Corners and centres are stored
// from index 0 but numbered from 1 by the functions that use them.
Geometry boardGeometry(RuleSet rules, float width, float height, float margin) {
    Geometry g;
    g.rules = rules;
    g.W = width;
    g.H = height;
    g.a = margin;
    g.xL = margin;
    g.xR = width - margin;
    g.yB = height - margin;
    g.yT = margin;
    const float xL = g.xL, xR = g.xR, yB = g.yB, yT = g.yT;
    auto& V = g.corners;
    switch (rules) {
    case RulesNone:
        g.cornerCount = 3;
        V[0] = {xL, yB};
        V[1] = {xR, yB};
        V[2] = {width / 2, yT};
        // The shape follows the outline from bottom-left over the apex to bottom-right, while the
        // corner numbering has the apex third.
        g.shape = {{V[0], V[2], V[1]}};
        g.topMiddle = width / 2;
        break;
    case RulesOne:
        g.cornerCount = 4;
        V[0] = {xL, yB};
        V[1] = {xR, yB};
        V[2] = {xL + 0.75f * (xR - xL), yT};
        V[3] = {xL + 0.25f * (xR - xL), yT};
        // Only the third centre is set, because maps 1 and 2 pull towards corners. A third of the
        // way down, its half-turn carries the bottom edge onto the top one: with yT = 0 and yB =
        // 300 the centre is at 100, and 300 goes to -150 + 150 = 0.
        g.centres[2] = {(xL + xR) / 2, yT + (yB - yT) / 3};
        g.shape = {{V[0], V[1], V[2], V[3]}};
        g.topMiddle = (V[2].x + V[3].x) / 2;
        break;
    default: {
        g.cornerCount = 6;
        // With xL = 0 and xR = 600, x1 is 100, x2 is 500 and d is 400. The top corners then lie at
        // 400 and 200, and the three centres at 200, 400 and 300.
        const float x1 = (5 * xL + xR) / 6, x2 = (5 * xR + xL) / 6, d = x2 - x1;
        const float yM = yB - (yB - yT) / 3;
        V[0] = {x1, yB};
        V[1] = {x2, yB};
        V[2] = {xR, yM};
        V[3] = {x2 - d / 4, yT};
        V[4] = {x1 + d / 4, yT};
        V[5] = {xL, yM};
        const float yc = yB - (yB - yT) / 3;
        g.centres[0] = {x1 + d / 4, yc};
        g.centres[1] = {x1 + 3 * d / 4, yc};
        g.centres[2] = {(x1 + x2) / 2, yT + (yB - yT) / 3};
        g.shape = V;
        g.topMiddle = (V[3].x + V[4].x) / 2;
        break;
    }
    }
    for (int i = 0; i < g.cornerCount; ++i) {
        const PointF c = V[static_cast<std::size_t>(i)];
        g.cornerPixels[static_cast<std::size_t>(i)] = QPoint(roundEven(c.x), roundEven(c.y));
    }
    return g;
}

// An index other than 1 or 2 acts as 3. The result keeps its fraction; Game::move rounds it only
// after the hit test.
PointF movePoint(const Geometry& g, PointF p, int index) {
    const auto toward = [&](int k) {
        const QPoint v = g.cornerPixels[static_cast<std::size_t>(k - 1)];
        return PointF{(p.x + static_cast<float>(v.x())) / 2, (p.y + static_cast<float>(v.y())) / 2};
    };
    // Halfway to the centre, then a half-turn about it.
    const auto turn = [&](int k) {
        const PointF c = g.centres[static_cast<std::size_t>(k - 1)];
        return PointF{c.x - ((p.x + c.x) / 2 - c.x), c.y - ((p.y + c.y) / 2 - c.y)};
    };
    switch (g.rules) {
    case RulesNone:
        return toward(index == 1 || index == 2 ? index : 3);
    case RulesOne:
        return index == 1 || index == 2 ? toward(index) : turn(3);
    default:
        return turn(index == 1 || index == 2 ? index : 3);
    }
}

// Lists the pieces without painting, in the same order as setUp stores them, so element i is the
// piece with target number i + 1.
std::vector<PieceRecord> boardPieces(const Geometry& g, int level) {
    std::vector<PieceRecord> pieces;
    pieces.reserve(static_cast<std::size_t>(pieceCount(level)));
    Walker walker(g, std::clamp(level, 0, 4));
    walker.leaf = [&](const std::array<PointF, 6>& v) {
        pieces.push_back(pieceOf(v, pieceVertexCount(g.rules)));
    };
    walker.run();
    return pieces;
}

PointF startPoint(const Geometry& g, int start) {
    const auto V = [&](int i) { return g.corners[static_cast<std::size_t>(i - 1)]; };
    if (g.rules != RulesThree) return V(std::clamp(start, 1, g.cornerCount));
    // Starts 1 to 3 are the middles of alternate sides, 4 to 9 are corners 1 to 6, and 10 to 12
    // are the middles of the remaining sides. Start 5, for example, is corner 2.
    switch (start) {
    case 1:
        return mid(V(1), V(2));
    case 2:
        return mid(V(3), V(4));
    case 3:
        return mid(V(5), V(6));
    case 10:
        return mid(V(2), V(3));
    case 11:
        return mid(V(4), V(5));
    case 12:
        return mid(V(6), V(1));
    default:
        return V(std::clamp(start - 3, 1, 6));
    }
}

int goalOf(RuleSet rules, int level, int start) {
    switch (rules) {
    case RulesNone:
        return level + 3;
    case RulesOne:
        // Starts 1 and 2 are the bottom corners and take one move more than the top ones: at level
        // 2 the goal is 5 from the bottom and 4 from the top.
        return start <= 2 ? level + 3 : level + 2;
    default:
        return level + 2;
    }
}

QString goalText(int goal) {
    return QStringLiteral("Goal: ") + Module1::numberText(goal);
}
QString movesText(int count) {
    return QStringLiteral("Moves: ") + Module1::numberText(count);
}
// Levels count from 0 inside and from 1 on screen, so level 4 is shown as 5.
QString levelText(int level) {
    return QStringLiteral("Level:") + Module1::numberText(level + 1);
}

QString rotationText(RuleSet rules) {
    switch (rules) {
    case RulesNone:
        return QStringLiteral("Rotations: None");
    case RulesOne:
        return QStringLiteral("Rotations: One");
    default:
        return QStringLiteral("Rotations: Three");
    }
}

QString loseText() {
    return QStringLiteral("You lose!\nTry again.");
}
QString wonText() {
    return QStringLiteral("You won!");
}

QString fewerMovesText(int extra) {
    return QStringLiteral("You hit the target...\nbut can you do it in") + Module1::numberText(extra) +
           (extra == 1 ? QStringLiteral(" fewer move?") : QStringLiteral(" fewer moves?"));
}

// Even-odd test: a ray runs from p towards larger x, and every edge it crosses toggles `inside`. j
// trails i by one vertex, starting at the last, which closes the outline.
bool pieceContains(const PieceRecord& piece, int vertexCount, PointF p) {
    bool inside = false;
    for (int i = 0, j = vertexCount - 1; i < vertexCount; j = i++) {
        const QPoint a = piece.vertex(i), b = piece.vertex(j);
        // The strict comparison on both ends counts a vertex level with p once for two edges
        // passing through it, and it skips horizontal edges, so the division below never has a
        // zero divisor.
        if ((a.y() > p.y) != (b.y() > p.y)) {
            const float x = static_cast<float>(b.x() - a.x()) * (p.y - static_cast<float>(a.y())) /
                                static_cast<float>(b.y() - a.y()) +
                            static_cast<float>(a.x());
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

QImage rulePicture(RuleSet rules, int size) {
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(qRgb(255, 255, 255));
    const Geometry g = boardGeometry(rules, static_cast<float>(size), static_cast<float>(size), 4);
    const QRgb colours[3] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 128, 0)};
    // The same picture every time: a fixed seed.
    engine::GameRandom random(12345);
    PointF p = g.corners[0];
    for (int i = 0; i < 40000; ++i) {
        // k is 1 to 3 as long as nextSingle stays below 1; the colour lookup below depends on that
        // range.
        const int k = 1 + static_cast<int>(random.nextSingle() * 3);
        p = movePoint(g, p, k);
        const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
        // The first 20 points are not plotted. Each move halves the offset left from the starting
        // corner, so by then even 300 pixels have shrunk below a thousandth. The colour tells
        // which map was applied last.
        if (i >= 20 && x >= 0 && y >= 0 && x < size && y < size)
            reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = colours[k - 1];
    }
    return picture;
}

void drawDot(QImage& board, PointF p, int radius, QRgb fill, QRgb edge) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    QPainter painter(&board);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(edge), 0));
    painter.setBrush(QColor(fill));
    // Centres the dot on the middle of the pixel that contains p, the same pixel isHit reads for
    // that point.
    const float x = std::floor(std::clamp(p.x, -1e6f, 1e6f)), y = std::floor(std::clamp(p.y, -1e6f, 1e6f));
    painter.drawEllipse(QPointF(x + 0.5, y + 0.5), radius, radius);
}

void Game::setUp(QImage& board, RuleSet newRules, int newLevel, bool newTarget, int buttonSize,
                 const BoardColours& colours) {
    m_colours = colours;
    rules = newRules;
    level = std::clamp(newLevel, 0, 4);
    const auto r = static_cast<std::size_t>(rules);
    const int count = pieceCount(level);
    // Target and start are remembered per rule set, so a call without newTarget sets up the same
    // puzzle again. The target is drawn before the start; swapping them would change the puzzles a
    // given random sequence yields.
    if (newTarget) {
        rememberedTarget[r] = static_cast<int>(m_random->nextSingle() * static_cast<float>(count)) + 1;
        rememberedStart[r] =
            static_cast<int>(m_random->nextSingle() * static_cast<float>(startPointCount(rules))) + 1;
    }
    // The remembered number may come from a higher level: target 200 of level 4 becomes 9 at level
    // 1, which has 9 pieces. The clamped value is not written back, so level 4 finds 200 again.
    target = std::clamp(rememberedTarget[r], 1, count);
    start = std::clamp(rememberedStart[r], 1, startPointCount(rules));

    const float w = static_cast<float>(board.width()), h = static_cast<float>(board.height());
    // The margin leaves room for the buttons outside the shape: with buttonSize 40 it is 70, and
    // button 1 lands at x = 70 - 40 - 10 = 20.
    geometry = boardGeometry(rules, w, h, static_cast<float>(buttonSize + 30));
    const Geometry& g = geometry;
    const int b = buttonSize;
    buttonPositions[1] =
        QPoint(roundEven(g.xL - static_cast<float>(b) - 10), roundEven(g.yB + static_cast<float>(b) / 2));
    buttonPositions[2] = QPoint(roundEven(g.xR + 10), buttonPositions[1].y());
    buttonPositions[3] = QPoint(roundEven(g.topMiddle - static_cast<float>(b) / 2),
                                roundEven(g.yT - static_cast<float>(b) - 10));

    // The board: the triangle is drawn grey and its middles cut out; the other shapes are their pieces.
    board.fill(colours.back);
    const int n = pieceVertexCount(rules);
    const platform::GdiStyle grey = fillStyle(BoardPixel, colours.fore);
    const platform::GdiStyle hole = fillStyle(colours.back, colours.fore);
    pieces.clear();
    pieces.reserve(static_cast<std::size_t>(count));
    Walker walker(g, level);
    if (rules == RulesNone) {
        fillPiece(board, pieceOf(g.shape, 3), 3, grey);
        // Walker reports a parent before its children, so the large middle is cut first and the
        // smaller ones follow in the grey that remains.
        walker.node = [&](const std::array<PointF, 6>& v) {
            const std::array<PointF, 6> middle{{mid(v[0], v[1]), mid(v[0], v[2]), mid(v[1], v[2])}};
            fillPiece(board, pieceOf(middle, 3), 3, hole);
        };
        walker.leaf = [&](const std::array<PointF, 6>& v) { pieces.push_back(pieceOf(v, 3)); };
    } else {
        walker.leaf = [&](const std::array<PointF, 6>& v) {
            pieces.push_back(pieceOf(v, n));
            fillPiece(board, pieces.back(), n, grey);
        };
    }
    walker.run();

    const PieceRecord& targetPiece = pieces[static_cast<std::size_t>(target - 1)];
    // Painted after all the pieces, so no neighbour covers the target's colour, which isHit looks
    // for.
    fillPiece(board, targetPiece, n, fillStyle(TargetPixel, colours.fore));
    platform::GdiStyle outline = hole;
    outline.fill = false;
    fillPiece(board, targetPiece, n, outline);

    if (rules != RulesNone) {
        // Both corners of the QRect are inclusive, so the square is 2m + 1 pixels wide: 15 at
        // level 0, 7 at level 4. With one rotation, only centre 3 exists.
        const int m = 7 - level;
        // The painter lives in this block so that it has finished before drawDot opens its own on
        // the same image.
        QPainter painter(&board);
        for (int k = rules == RulesOne ? 3 : 1; k <= 3; ++k) {
            const PointF c = g.centres[static_cast<std::size_t>(k - 1)];
            const QPoint from(static_cast<int>(std::floor(c.x - static_cast<float>(m))),
                              static_cast<int>(std::floor(c.y - static_cast<float>(m))));
            const QPoint to(static_cast<int>(std::floor(c.x + static_cast<float>(m))),
                            static_cast<int>(std::floor(c.y + static_cast<float>(m))));
            painter.fillRect(QRect(from, to), QColor(MarkerPixel));
        }
    }

    const PointF s = startPoint(g, start);
    drawDot(board, s, dotSize, StartDotPixel, StartDotPixel);
    // Play continues from whole pixels. startPixel keeps the opening position for replay.
    current = QPoint(roundEven(s.x), roundEven(s.y));
    startPixel = current;
    goal = goalOf(rules, level, start);
    moveCount = 0;
    moves.clear();
    message.clear();
    gameOver = false;
}

bool Game::isHit(const QImage& board, PointF q) const {
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
    const float x = std::floor(q.x), y = std::floor(q.y);
    if (x < 0 || y < 0 || x >= static_cast<float>(board.width()) || y >= static_cast<float>(board.height()))
        return false;
    // Forcing the alpha bits to opaque makes the comparison depend on red, green and blue alone.
    const QRgb pixel = board.pixel(static_cast<int>(x), static_cast<int>(y)) | 0xFF000000u;
    if (pixel == TargetPixel) return true;
    // A marker square can lie over other pieces: it counts only where it covers the target.
    if (pixel == MarkerPixel && target >= 1 && target <= static_cast<int>(pieces.size()))
        return pieceContains(pieces[static_cast<std::size_t>(target - 1)], pieceVertexCount(rules), q);
    return false;
}

Outcome Game::move(QImage& board, int index) {
    if (gameOver) return Outcome::Ignored;
    moves += QLatin1Char(' ') + QString::number(index);
    ++moveCount;
    // A refused move leaves the point and the board alone but is already in `moves` and
    // `moveCount`. gameOver stays false, so further moves are refused here too.
    if (moveCount > MoveLimit) {
        message = loseText();
        return Outcome::Refused;
    }
    drawDot(board, PointF{static_cast<float>(current.x()), static_cast<float>(current.y())}, dotSize,
            TrailDotPixel, qRgb(0, 0, 0));
    const PointF q =
        movePoint(geometry, PointF{static_cast<float>(current.x()), static_cast<float>(current.y())}, index);
    Outcome outcome = Outcome::Moved;
    // Reaching the target before `goal` moves does not count. Exactly at the goal the game is won
    // and locked; later, the message gives the surplus and play goes on. The test must precede the
    // dot drawn at q, which would cover the colour it reads.
    if (moveCount >= goal && isHit(board, q)) {
        if (moveCount == goal) {
            message = wonText();
            gameOver = true;
            outcome = Outcome::Won;
        } else {
            message = fewerMovesText(moveCount - goal);
            outcome = Outcome::HitLate;
        }
    }
    drawDot(board, q, dotSize, StartDotPixel, StartDotPixel);
    current = QPoint(roundEven(q.x), roundEven(q.y));
    return outcome;
}

// `list` must not be the game's own `moves`, which is emptied before the loop reads it. gameOver
// and the dots already on the board are left alone, so after a win setUp has to run first, or move
// ignores every step.
void Game::replay(QImage& board, const QString& list) {
    current = startPixel;
    moves.clear();
    moveCount = 0;
    // Only the digits the game wrote, one after each blank, are read.
    for (qsizetype i = 0; i + 1 < list.size(); i += 2) {
        const QChar c = list.at(i + 1);
        if (c >= QLatin1Char('1') && c <= QLatin1Char('3')) move(board, c.digitValue());
    }
}

// Each move takes two characters, a blank and a digit: " 1 3" becomes " 1", and an empty list
// stays empty.
QString Game::withoutLastMove(const QString& list) {
    return list.left(std::max<qsizetype>(0, list.size() - 2));
}

} // namespace sgame
