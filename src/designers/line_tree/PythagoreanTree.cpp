/*
 * Turns the angle of a right triangle into the maps of a Pythagorean tree, recognises such maps
 * again, lays out the designer's preview and draws the tree recursively. The products from trigOf
 * feed both the maps and the preview. The drawing side works from the finished IFS instead,
 * recovering the angle from C and A of its first map. A level plan comes first and fixes depth and
 * piece count; the drawer then goes depth first, finishing everything on the first leg before it
 * turns to the second.
 */
#include "designers/line_tree/PythagoreanTree.h"

#include "common/Module1.h"

#include <cmath>
#include <limits>

namespace pyth {

namespace {

QPoint roundedPoint(double x, double y) {
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return QPoint(static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y)));
}

// A depth that must fit a 16-bit integer, as the drawing keeps it.
bool depthOf(double value, int& depth) {
    const double whole = std::trunc(value);
    // Written as a negated range so that NaN is refused as well as infinity, before the cast,
    // which is undefined for values an int cannot hold.
    if (!(whole >= -32768 && whole <= 32767)) return false;
    depth = static_cast<int>(whole);
    return true;
}

} // namespace

float angleOf(const QString& text) {
    return static_cast<float>(Module1::leadingNumber(text));
}

QString angleMessage() {
    return QStringLiteral("Must have 0 < angle < 90 degrees");
}

Trig trigOf(float alphaDegrees) {
    Trig t;
    const double rad = double(alphaDegrees) * trees::DegToRad;
    t.cosT = std::cos(rad);
    t.sinT = std::sin(rad);
    t.c2 = std::pow(t.cosT, 2);
    t.cs = t.cosT * t.sinT;
    // Taken from c2 rather than from the sine, so the two probabilities add up to 1. At 30 degrees
    // c2 is 0.75, cs about 0.433 and s2 0.25.
    t.s2 = 1 - t.c2;
    return t;
}

IfsRecord branchMaps(float alphaDegrees) {
    const Trig t = trigOf(alphaDegrees);
    IfsRecord r;
    // Map 0 shrinks by the cosine, turns by the angle and moves to the upper left corner (0, 1).
    // Map 1 shrinks by the sine, turns by the angle less 90 degrees and moves to the apex, at 30
    // degrees (0.75, 1.433).
    trees::setMap(r, 0, t.c2, -t.cs, t.cs, t.c2, 0, 1, t.c2);
    trees::setMap(r, 1, t.s2, t.cs, -t.cs, t.s2, t.c2, 1 + t.cs, t.s2);
    r.MapCount = 2;
    return r;
}

QString treeName(float alphaDegrees) {
    return QStringLiteral("Pythagorean Tree (") + QString::number(double(alphaDegrees), 'g', 7) +
           QLatin1Char(')');
}

IfsRecord buildIfs(float alphaDegrees, const QString& angleText) {
    const Trig t = trigOf(alphaDegrees);
    IfsRecord r = branchMaps(alphaDegrees);
    trees::setMap(r, 2, 1, 0, 0, 1, 0, 0, 0.5);
    // The identity takes half the probability, so the branches' shares are halved: 0.375, 0.125
    // and 0.5 at 30 degrees.
    r.P[0] = static_cast<float>(t.c2 / 2);
    r.P[1] = static_cast<float>((1 - t.c2) / 2);
    r.MapCount = 3;
    r.Name = treeName(alphaDegrees);
    r.setComment(1, QStringLiteral("; Pythagorean Tree"));
    r.setComment(2, QStringLiteral("; Angle: ") + angleText + QStringLiteral(" degrees"));
    r.CommentCount = 2;
    return r;
}

// Entries that buildIfs stores from the same value must match exactly; those tied by a sum or a
// root may differ by 0.0005 for Single rounding. Probabilities are not compared.
bool checkPythTree(const IfsRecord& s) {
    if (s.MapCount != 3) return false;
    const float a1 = s.A[0], b1 = s.B[0], c1 = s.C[0], d1 = s.D[0], e1 = s.E[0], f1 = s.F[0];
    const float a2 = s.A[1], b2 = s.B[1], c2 = s.C[1], d2 = s.D[1], e2 = s.E[1], f2 = s.F[1];
    if (!(a1 > 0 && a2 > 0)) return false;
    if (a1 != d1 || a2 != d2) return false;
    if (!(std::fabs(a1 + a2 - 1.0f) <= 0.0005f)) return false;
    if (b1 != -c1 || b2 != -c2 || b1 != c2 || c1 != b2) return false;
    // Also settles the sign: the root cannot be negative, so a tree leaning the other way fails.
    if (!(std::fabs(std::sqrt(double(a1) * double(a2)) - double(c1)) <= 0.0005)) return false;
    if (e1 != 0 || f1 != 1 || e2 != a1) return false;
    if (!(std::fabs(f2 - (b2 + 1.0f)) <= 0.0005f)) return false;
    return s.A[2] == 1 && s.B[2] == 0 && s.C[2] == 0 && s.D[2] == 1 && s.E[2] == 0 && s.F[2] == 0;
}

SquarePicture squarePicture(int H, float alphaDegrees) {
    const Trig t = trigOf(alphaDegrees);
    const double C2 = t.c2, CS = t.cs, S2 = t.s2;
    // For H = 200 the side is 83, left 58 and top 109, which puts the lower edge at 192, 8 pixels
    // above the bottom.
    const int s = static_cast<int>(std::trunc((H - 16) / 2.2072));
    const int left = static_cast<int>(std::trunc((H - s) / 2.0));
    const int top = H - s - 8;
    SquarePicture p;
    p.blackFrom = QPoint(left, top + s);
    p.blackTo = QPoint(left + s, top);
    // Heights are subtracted because y grows downwards. Red starts at the upper left corner of the
    // black square, blue at the upper right, and both contain the apex of the triangle.
    p.red = {roundedPoint(left, top), roundedPoint(left + s * C2, top - s * CS),
             roundedPoint(left + (C2 - CS) * s, top - (CS + C2) * s),
             roundedPoint(left - s * CS, top - s * C2)};
    p.blue = {roundedPoint(left + s, top), roundedPoint(left + s + s * CS, top - s * S2),
              roundedPoint(left + s + (CS - S2) * s, top - (CS + S2) * s),
              roundedPoint(left + s * C2, top - s * CS)};
    return p;
}

LevelPlan levelPlan(const IfsRecord& ifs, double pixelWidth, int iterationLevel) {
    LevelPlan plan;
    const double theta = std::atan(double(ifs.C[0]) / double(ifs.A[0]));
    const double half = std::log(pixelWidth / 2);
    int dc = 0, ds = 0;
    // Solves side^n = half a pixel for each branch, rounded by the 0.5. At 45 degrees with a pixel
    // of 1/128 both give 16. An angle of 0 divides by log 1 = 0 and is refused by depthOf.
    if (!depthOf(half / std::log(std::cos(theta)) + 0.5, dc) ||
        !depthOf(half / std::log(std::sin(theta)) + 0.5, ds)) {
        plan.ok = false;
        return plan;
    }
    plan.depth = Module1::Max(dc, ds);
    // With a depth of 20 this holds for levels 16 to 18; level 19 is already the deepest one
    // drawn.
    plan.handOver = iterationLevel >= 16 && iterationLevel < plan.depth - 1;
    plan.L = iterationLevel;
    if (plan.depth - 1 <= iterationLevel) plan.L = plan.depth - 1;
    // A window so far out that not even the trunk has a generation below it still shows the trunk.
    if (plan.L < -1) plan.L = -1;
    plan.ok = trees::pieceCount(plan.L, plan.total);
    return plan;
}

// The canvas is kept by reference and its styles are changed while drawing, so it must outlive the
// drawer; the pixel rule and the colours are copied.
SquareDrawer::SquareDrawer(trees::TreeCanvas& canvas, const trees::WorldToPixel& toPixel,
                           const IfsRecord& ifs, const SquareColours& colours, std::int32_t& count,
                           std::int32_t total)
    : m_canvas(canvas), m_toPixel(toPixel), m_colours(colours), m_counter(canvas, count, total) {
    m_theta = std::atan(double(ifs.C[0]) / double(ifs.A[0]));
    m_cos = std::cos(m_theta);
    m_sin = std::sin(m_theta);
}

void SquareDrawer::square(int level, float x, float y, float side, float rot, int map) {
    const double cr = std::cos(double(rot)), sr = std::sin(double(rot));
    // The corners run from lower left over upper left and upper right to lower right; p1 is also
    // where the first child stands.
    const double p1x = x - side * sr, p1y = y + side * cr;
    const double p2x = p1x + side * cr, p2y = p1y + side * sr;
    const double p3x = x + side * cr, p3y = y + side * sr;
    std::array<QPoint, 4> corners;
    // A corner that has no pixel position drops this square together with everything that would
    // grow from it.
    if (!m_toPixel.toPixel(x, y, corners[0]) || !m_toPixel.toPixel(p1x, p1y, corners[1]) ||
        !m_toPixel.toPixel(p2x, p2y, corners[2]) || !m_toPixel.toPixel(p3x, p3y, corners[3])) {
        if (m_canvas.reportError) m_canvas.reportError();
        return;
    }

    platform::ColorLong fill, border;
    // The trunk's map -1 has to be caught before the last branch, where it would become a huge
    // index.
    if (m_canvas.overlay) {
        fill = border =
            m_canvas.boxes[static_cast<std::size_t>(trees::overlayBox(m_canvas.iterationLevel, level))];
    } else if (map == -1 || m_colours.imageColours) {
        fill = m_colours.filled ? m_colours.fillColour : 0;
        border = m_colours.filled ? m_colours.borderColour : m_colours.lineColour;
    } else {
        fill = border = m_canvas.boxes[static_cast<std::size_t>(map)];
    }
    m_canvas.levelStyle.fillColour = m_canvas.displayStyle.fillColour = fill;
    m_canvas.levelStyle.penColour = m_canvas.displayStyle.penColour = border;
    platform::Polygon(*m_canvas.level, m_canvas.levelStyle, corners.data(), 4);
    // When both pointers name one image, the square is drawn once.
    if (m_canvas.display != m_canvas.level)
        platform::Polygon(*m_canvas.display, m_canvas.displayStyle, corners.data(), 4);

    // pieceDone comes first in the test, so squares of the last generation are counted too.
    if (!m_counter.pieceDone() || level <= 0) return;
    const double small1 = side * m_cos;
    square(level - 1, static_cast<float>(p1x), static_cast<float>(p1y), static_cast<float>(small1),
           static_cast<float>(rot + m_theta), 0);
    // A stop deep inside the first branch must also keep the second from starting while the calls
    // return.
    if (m_counter.stopped()) return;
    const double apexTurn = m_theta + rot;
    // The apex is the far end of the first leg. For the unit square at 30 degrees the leg is 0.866
    // long and ends at (0.75, 1.433), the shift of map 1.
    const double qx = p1x + small1 * std::cos(apexTurn), qy = p1y + small1 * std::sin(apexTurn);
    square(level - 1, static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(side * m_sin),
           static_cast<float>(rot + m_theta - trees::HalfPi), 1);
}

} // namespace pyth
