#pragma once

#include "designers/line_tree/LineFractal.h"

#include <QByteArray>
#include <QString>

#include <vector>

class QIODevice;

// Point files of the line fractal designer (.txt): a line "Line Fractal Design {", one line
// "x , y" per generator point (with ", letter" when the design is oriented), and "}". The reader
// also takes hand-written lists: parentheses, blanks and comment lines after the header are
// ignored.
namespace linepoints {

inline constexpr int MaxPoints = linefractal::MaxSegments + 1;

// The file of a generator of `segments` segments, lines ended by CR LF. With `oriented`, every
// point but the last carries the letter of the segment it starts (empty when the box has none).
QByteArray text(const linefractal::Points& points, int segments, bool oriented, const QString& letters);

enum class Fault { None, NoPoints, TooFewPoints, FirstNotOrigin, Unreadable };

struct Contents {
    std::vector<linefractal::Point> points; // at most MaxPoints
    QString letters;                        // one per point that named one
    // The points' bounds, widened to hold the unit view 0 .. 1 by -0.5 .. 0.5.
    float minX = 0, maxX = 1, minY = -0.5f, maxY = 0.5f;
    Fault fault = Fault::None;
};
Contents read(QIODevice& in);
Contents read(const QByteArray& bytes);

// The message of a refused file (title "File Error") and its icon style.
QString faultText(Fault fault);
int faultStyle(Fault fault);

// The canvas view that shows the points read: the default view widened in steps of 0.05 (at
// most 20) until the points fit; left, right, top, bottom with the canvas's margin of 0.02.
struct View {
    int steps = 0;
    float left = 0, right = 0, top = 0, bottom = 0;
};
View viewFor(const Contents& contents);

} // namespace linepoints
