#pragma once

#include "document/IfsRecord.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The line fractal: a generator polyline of 2 to 15 segments from (0, 0) to (1, 0), or to (0, 1)
// when the start direction is vertical, whose every segment is replaced by a copy of the whole
// generator. Its angles and lengths, the IFS with one map per segment (optionally reversed or
// reflected by a letter per segment), the depth of the preview and of the recursive drawing.
namespace linefractal {

inline constexpr double Pi = 3.141592654;
inline constexpr int MinSegments = 2;
inline constexpr int MaxSegments = 15;

struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};
// P0 .. Pn; segment k runs from point k - 1 to point k.
using Points = std::array<Point, MaxSegments + 1>;
// One value per segment, index 1 .. n (index 0 unused).
using SegmentValues = std::array<float, MaxSegments + 1>;

// The angle of the vector (x, y) in radians, -pi .. pi; a vector whose x is under 0.01 in
// magnitude counts as exactly vertical.
float ATan2(float y, float x);

// Segment k's length, and its turn: for k = 1 its angle from the start direction, after that its
// angle less the angle of segment k - 1.
void initialize(const Points& points, int segments, bool vertical, SegmentValues& lengths,
                SegmentValues& turns);

// The depth of the preview for a segment count (at most 2,401 lines).
int RecDepth(int segments);

// Direction (s: +1 forward, -1 back) and side (t: +1 left, -1 right) of an orientation letter;
// any character but B, A, G (in either case) is F.
struct Orientation {
    int s = 1;
    int t = 1;
};
Orientation orientationOf(QChar letter);

// The IFS of the generator: map k - 1 takes the unit line of the start direction onto segment k.
// `letters` is the orientation box's text (used when `oriented`). maxRatio is raised to each
// segment's length in turn; nothing is built when a segment is 1 or longer (maxRatio then holds
// the longest of the segments before it).
std::optional<IfsRecord> buildIfs(const Points& points, int segments, bool vertical, bool oriented,
                                  const QString& letters, float& maxRatio);
// "Line Fractal (5 segments)".
QString designName(int segments);

// The letters box after a build: the letters typed, completed with F up to one per segment.
QString completedLetters(const QString& letters, int segments);
// Typing into the letters box: the character stored for a typed one (F, B, A, G in upper case),
// Backspace (8) as it is, 0 for any other.
int letterKey(int keyAscii);

// How the canvas shows segment k: its colour, and its arrow's colour (none for a character that
// is no orientation letter).
struct SegmentLook {
    std::int32_t colour = 0;
    std::optional<std::int32_t> arrow;
};
SegmentLook segmentLook(const Point& from, const Point& to, bool oriented, const QString& letters, int k);

// A half arrowhead on a segment: the tip T three quarters along in the arrow's direction, the barb
// end Q on the segment's left or right side, and R on the segment, so that T-Q-R closes the barb.
struct Barb {
    Point tip, barb, back;
};
// `size` is the arrow size in world units; nothing for a character that is no orientation letter.
std::optional<Barb> barbOf(const Point& from, const Point& to, QChar letter, double size);

// A mouse press picks the first interior point (1 .. n - 1) within the tolerance; -1 for none.
int pickPoint(const Points& points, int segments, float x, float y);

// The nearest multiple of the spacing, the quotient rounded half to even in Singles.
float snapped(float value, float spacing);

// "+": a segment halved at the selected point (the last segment when none is selected); the new
// point is selected. "-": the selected interior point (the last one when none) removed. Both keep
// a letter per segment as the box had them.
struct Edit {
    Points points{};
    int segments = 0;
    QString letters;
    int selected = -1;
};
Edit addSegment(const Points& points, int segments, const QString& letters, int selected);
Edit removeSegment(const Points& points, int segments, const QString& letters, int selected);
// Every point and the view turned a quarter counter-clockwise (to vertical) or back.
Point turned(const Point& p, bool toVertical);

// One Draw of the recursive drawing at deterministic level `level`: the depth replaced this time
// and the pieces it draws.
struct LevelPlan {
    int pixelDepth = 0; // depth at which the longest piece is about one pixel
    int pieceDepth = 0; // depth at which a drawing has about a million pieces
    int depth = 1;
    std::int64_t pieces = 1;
};
LevelPlan levelPlan(int segments, float maxRatio, double pixelWidth, int level);

} // namespace linefractal
