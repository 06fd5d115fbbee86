/*
 * Computes what a line fractal designer needs from a generator polyline: segment lengths and
 * turns, the maps of its IFS, the look of its segments and arrows, edits of its points, and how
 * deep to draw. The functions keep no state; points, segment count and letters are passed in, and
 * an edit hands back a changed copy. Point k - 1, point k and letter k - 1 belong together as
 * segment k, and this numbering has to hold in the drawing, the edits and the maps alike. buildIfs
 * also raises the caller's maxRatio, which levelPlan later takes as the longest piece.
 */
#include "designers/line_tree/LineFractal.h"

#include "design_ops/PolygonFile.h"
#include "platform/Color.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace linefractal {

namespace {

using platform::RGB;

constexpr std::int32_t Red = RGB(255, 0, 0);
constexpr std::int32_t Forward = RGB(255, 133, 0);
constexpr std::int32_t Back = RGB(30, 144, 255);
// A segment without a letter is a shade apart from one marked F.
constexpr std::int32_t Unlettered = RGB(225, 133, 0);

double squaredLength(const Point& from, const Point& to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    return double(dx) * dx + double(dy) * dy;
}

float segmentLength(const Point& from, const Point& to) {
    return static_cast<float>(std::sqrt(squaredLength(from, to)));
}

// The direction of a segment measured from the start direction (from straight up when vertical).
float segmentAngle(const Point& from, const Point& to, bool vertical) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    // The vertical case measures the direction after a quarter turn clockwise, so a segment
    // pointing straight up has angle 0, just as one pointing right has in the horizontal case.
    return vertical ? ATan2(-dx, dy) : ATan2(dy, dx);
}

// No coefficient is stored as -0, which the code texts would show with a sign.
float single(double v) {
    return static_cast<float>(v) + 0.0f;
}

// The number as a comment writes it: the printed form without its trailing blank.
QString commentNumber(float v) {
    return polygonfile::numberText(v).chopped(1);
}

bool isLetter(QChar c) {
    const QChar u = c.toUpper();
    return u == u'F' || u == u'G' || u == u'B' || u == u'A';
}

} // namespace

float ATan2(float y, float x) {
    // This branch also prevents a division by zero. A vector of no length gets pi/2, because y >=
    // 0 holds.
    if (std::fabs(x) < 0.01f) return static_cast<float>(y >= 0 ? Pi / 2 : -Pi / 2);
    const double t = std::atan(double(y / x));
    if (x > 0) return static_cast<float>(t);
    // atan covers only the right half-plane, so a vector pointing left is moved by pi to the side
    // of its y. For (-1, 1), atan gives -pi/4 and the result is 3 pi/4.
    return static_cast<float>(y >= 0 ? t + Pi : t - Pi);
}

void initialize(const Points& points, int segments, bool vertical, SegmentValues& lengths,
                SegmentValues& turns) {
    // The clamp keeps k inside the arrays. Entries past n are left as the caller had them.
    const int n = std::clamp(segments, 0, MaxSegments);
    float previous = 0;
    for (int k = 1; k <= n; ++k) {
        const Point& from = points[static_cast<std::size_t>(k - 1)];
        const Point& to = points[static_cast<std::size_t>(k)];
        lengths[static_cast<std::size_t>(k)] = segmentLength(from, to);
        const float theta = segmentAngle(from, to, vertical);
        // The difference is not brought back into -pi .. pi: going from 3 pi/4 to -3 pi/4 stores
        // -3 pi/2, which is the same heading as a turn of pi/2.
        turns[static_cast<std::size_t>(k)] = k == 1 ? theta : theta - previous;
        previous = theta;
    }
}

// The depth falls as the count rises to keep the number of lines small: 7 segments at depth 4 give
// 2,401 lines, whereas 8 at that depth would give 4,096 and so get depth 3, or 512.
int RecDepth(int segments) {
    if (segments == 2) return 7;
    if (segments == 3) return 6;
    if (segments == 4) return 5;
    if (segments >= 5 && segments <= 7) return 4;
    if (segments >= 8 && segments <= 13) return 3;
    if (segments == 14 || segments == 15) return 2;
    return 1;
}

Orientation orientationOf(QChar letter) {
    switch (letter.toUpper().unicode()) {
    case u'B':
        return {-1, 1};
    case u'A':
        return {-1, -1};
    case u'G':
        return {1, -1};
    default:
        return {1, 1};
    }
}

QString designName(int segments) {
    return QStringLiteral("Line Fractal (") + QString::number(segments) + QStringLiteral(" segments)");
}

std::optional<IfsRecord> buildIfs(const Points& points, int segments, bool vertical, bool oriented,
                                  const QString& letters, float& maxRatio) {
    const int n = std::clamp(segments, MinSegments, MaxSegments);
    const QString typed = letters.trimmed().toUpper();
    SegmentValues length{};
    // All lengths are checked before the record is begun, since a map of scale 1 or more does not
    // contract. maxRatio is only raised here, so the caller must reset it when an earlier design's
    // value should not count.
    for (int k = 1; k <= n; ++k) {
        const float l =
            segmentLength(points[static_cast<std::size_t>(k - 1)], points[static_cast<std::size_t>(k)]);
        length[static_cast<std::size_t>(k)] = l;
        if (l >= 1) return std::nullopt;
        if (l > maxRatio) maxRatio = l;
    }

    IfsRecord r;
    for (int k = 1; k <= n; ++k) {
        const Point& from = points[static_cast<std::size_t>(k - 1)];
        const Point& to = points[static_cast<std::size_t>(k)];
        // Segments beyond the end of the typed letters, and all of them when the design is not
        // oriented, use the default forward, unreflected orientation.
        const Orientation o = oriented && k <= typed.size() ? orientationOf(typed[k - 1]) : Orientation{};
        const double theta = segmentAngle(from, to, vertical);
        const double l = length[static_cast<std::size_t>(k)];
        const double c = l * std::cos(theta), s = l * std::sin(theta);
        const int i = k - 1;
        // s reverses the whole matrix. t flips just the column across the start direction, which
        // is the first column when that direction is vertical and the second when it is
        // horizontal, so a reflection leaves the segment's ends in place.
        if (vertical) {
            r.A[i] = single(o.s * o.t * c);
            r.B[i] = single(-o.s * s);
            r.C[i] = single(o.s * o.t * s);
            r.D[i] = single(o.s * c);
        } else {
            r.A[i] = single(o.s * c);
            r.B[i] = single(-o.s * o.t * s);
            r.C[i] = single(o.s * s);
            r.D[i] = single(o.s * o.t * c);
        }
        // A reversed map must send the origin to the segment's far end. For (0, 0) to (0.5, 0)
        // with letter B, A is -0.5 and E is 0.5, so the origin lands on 0.5 and the point (1, 0)
        // on 0.
        const Point& start = o.s > 0 ? from : to;
        r.E[i] = start.x;
        r.F[i] = start.y;
    }
    r.MapCount = static_cast<std::int16_t>(n);
    r.Name = designName(n);
    r.setComment(1, QStringLiteral("; Line Fractal"));
    // Comment 1 is the title, so the n + 1 points take comments 2 to n + 2, and the letters, if
    // used, take n + 3. CommentCount has to follow the same numbering.
    for (int i = 0; i <= n; ++i) {
        const Point& p = points[static_cast<std::size_t>(i)];
        r.setComment(i + 2, QStringLiteral("; (") + commentNumber(p.x) + QLatin1Char(',') +
                                commentNumber(p.y) + QLatin1Char(')'));
    }
    r.CommentCount = static_cast<std::int16_t>(n + 2);
    if (oriented) {
        r.setComment(n + 3, QStringLiteral("; oriented: ") + letters);
        r.CommentCount = static_cast<std::int16_t>(n + 3);
    }
    return r;
}

QString completedLetters(const QString& letters, int segments) {
    // Letters beyond the segment count are kept, not cut off.
    if (letters.size() >= segments) return letters;
    return letters + QString(segments - letters.size(), QLatin1Char('F'));
}

int letterKey(int keyAscii) {
    if (keyAscii == 8) return keyAscii;
    // The range test precedes the cast to 16 bits, where a larger code such as 0x10046 would lose
    // its upper bits and pass for F.
    if (keyAscii <= 0 || keyAscii > 0xFFFF) return 0;
    const QChar upper = QChar(char16_t(keyAscii)).toUpper();
    return isLetter(upper) ? upper.unicode() : 0;
}

SegmentLook segmentLook(const Point& from, const Point& to, bool oriented, const QString& letters, int k) {
    SegmentLook look;
    const bool lettered = k >= 1 && k <= letters.size();
    const QChar letter = lettered ? letters[k - 1].toUpper() : QChar();
    if (!lettered)
        look.arrow = Forward;
    else if (letter == u'F' || letter == u'G')
        look.arrow = Forward;
    else if (letter == u'B' || letter == u'A')
        look.arrow = Back;
    // Red for a length of 1 or more goes before the orientation colours, as buildIfs builds
    // nothing from such a segment. The arrow's colour is chosen separately and is set even when
    // the design is not oriented.
    if (squaredLength(from, to) >= 1)
        look.colour = Red;
    else if (!oriented)
        look.colour = platform::vbBlack;
    else if (!lettered)
        look.colour = Unlettered;
    else
        look.colour = letter == u'F' || letter == u'G' ? Forward : Back;
    return look;
}

std::optional<Barb> barbOf(const Point& from, const Point& to, QChar letter, double size) {
    // A null character stands for a segment without a letter and is drawn as F.
    const QChar l = letter.isNull() ? QChar(u'F') : letter.toUpper();
    if (!isLetter(l)) return std::nullopt;
    const bool forward = l == u'F' || l == u'G';
    const bool right = l == u'G' || l == u'A';
    const double a = ATan2(to.y - from.y, to.x - from.x);
    const Point tip = forward ? Point{(from.x + 3 * to.x) / 4, (from.y + 3 * to.y) / 4}
                              : Point{(3 * from.x + to.x) / 4, (3 * from.y + to.y) / 4};
    const double d = 0.75 * std::sqrt(squaredLength(from, to));
    // d is the distance from the arrow's tail to its tip, and short segments get smaller barbs.
    // With size 0.06 and a segment of 0.1, d is 0.075, so the barb is 0.04 long.
    const double b = d < size ? size / 3 : (d < 2 * size ? 2 * size / 3 : size);
    // Forward arrows point along the segment, so their barbs lie behind the tip.
    const double sign = forward ? -1 : 1;
    // The side is taken from the arrow's own direction. On a segment pointing right, G's barb lies
    // below the line and A's, whose arrow points left, lies above it.
    const double turn = right ? Pi / 6 : -Pi / 6;
    const auto at = [&](double angle) {
        return Point{static_cast<float>(tip.x + sign * b * std::cos(angle)),
                     static_cast<float>(tip.y + sign * b * std::sin(angle))};
    };
    return Barb{tip, at(a + turn), at(a)};
}

int pickPoint(const Points& points, int segments, float x, float y) {
    const double tolerance = double(0.015f) * double(0.015f);
    // The loop leaves out both end points, so these cannot be picked. When two points lie within
    // reach, the lower index wins.
    for (int i = 1; i <= std::min(segments, MaxSegments) - 1; ++i) {
        const Point& p = points[static_cast<std::size_t>(i)];
        const double dx = double(x) - p.x, dy = double(y) - p.y;
        if (dx * dx + dy * dy < tolerance) return i;
    }
    return -1;
}

float snapped(float value, float spacing) {
    const auto quotient = static_cast<float>(double(value) / double(spacing));
    // A spacing of 0 makes the quotient infinite or NaN, and the value is then returned unchanged.
    // With spacing 0.25, 0.625 snaps to 0.5 and 0.875 to 1.
    if (!std::isfinite(quotient)) return value;
    return static_cast<float>(std::nearbyint(quotient) * double(spacing));
}

Edit addSegment(const Points& points, int segments, const QString& letters, int selected) {
    Edit e{points, segments, letters, selected};
    if (segments >= MaxSegments) return e;
    const int k = selected < 1 || selected > segments ? segments : selected;
    const int n = segments + 1;
    // The points are moved from the end downwards so that none is overwritten before it is copied.
    // Afterwards the old point k sits at k + 1, and the new point k is the middle between its
    // neighbours.
    for (int i = n; i >= k + 1; --i)
        e.points[static_cast<std::size_t>(i)] = e.points[static_cast<std::size_t>(i - 1)];
    const Point& before = e.points[static_cast<std::size_t>(k - 1)];
    const Point& after = e.points[static_cast<std::size_t>(k + 1)];
    e.points[static_cast<std::size_t>(k)] = {(before.x + after.x) / 2, (before.y + after.y) / 2};
    // The first half of the split segment gets F and the second half keeps the old letter:
    // splitting segment 2 of "FB" gives "FFB".
    e.letters = letters.left(k - 1) + QLatin1Char('F') + letters.mid(k - 1);
    e.segments = n;
    e.selected = k;
    return e;
}

Edit removeSegment(const Points& points, int segments, const QString& letters, int selected) {
    Edit e{points, segments, letters, selected};
    if (segments <= MinSegments) return e;
    // Unlike in addSegment, selected == segments is out of range here, because that is the end
    // point and must stay.
    const int k = selected < 1 || selected >= segments ? segments - 1 : selected;
    for (int i = k; i <= segments - 1; ++i)
        e.points[static_cast<std::size_t>(i)] = e.points[static_cast<std::size_t>(i + 1)];
    // The segment that ended at the removed point loses its letter, and the joined one keeps the
    // letter of its second part. Removing point 2 from "FBG" leaves "FG".
    e.letters = letters.left(k - 1) + letters.mid(k);
    e.segments = segments - 1;
    e.selected = -1;
    return e;
}

Point turned(const Point& p, bool toVertical) {
    return toVertical ? Point{-p.y, p.x} : Point{p.y, -p.x};
}

LevelPlan levelPlan(int segments, float maxRatio, double pixelWidth, int level) {
    LevelPlan plan;
    const int n = std::max(segments, MinSegments);
    plan.pieceDepth = static_cast<int>(std::nearbyint(std::log(1e6) / std::log(double(n))));
    // Before any build the longest piece is unknown (0): the piece limit alone bounds the depth.
    const double pixels = std::floor(std::log(pixelWidth) / std::log(double(maxRatio)));
    plan.pixelDepth =
        std::isfinite(pixels) && maxRatio > 0 && maxRatio < 1
            ? static_cast<int>(std::clamp(pixels, double(std::numeric_limits<std::int16_t>::min()),
                                          double(std::numeric_limits<std::int16_t>::max())))
            : plan.pieceDepth;
    // For 2 segments, maxRatio 0.5 and a pixel width of 0.001, pieceDepth is 20 and pixelDepth 9.
    // Levels from 8 up then give depth 10 and 1,024 pieces, while level 7 gives depth 8.
    if (level >= plan.pieceDepth - 1 || level >= plan.pixelDepth - 1)
        level = std::min(plan.pixelDepth, plan.pieceDepth);
    // A window zoomed out beyond a pixel per unit gives no depth: the unit line alone.
    plan.depth = std::max(level + 1, 0);
    plan.pieces = std::max<std::int64_t>(1, std::llround(std::pow(double(n), plan.depth)));
    return plan;
}

} // namespace linefractal
