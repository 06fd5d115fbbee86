/*
 * Writes a line fractal's points as a text block in braces, reads such a block back, and finds a
 * square view that holds the points read. Reading pulls lines from the device through LineReader,
 * skips to the opening brace and any comment lines after it, and lets examine collect points,
 * letters and extents in one Contents. A refusal empties the points and letters and sets the
 * fault, so callers must look at the fault first. viewFor relies on the extents gathered during
 * that reading.
 */
#include "designers/line_tree/LinePointFile.h"

#include "common/Module1.h"
#include "design_ops/PolygonFile.h"
#include "platform/Dialogs.h"

#include <QBuffer>
#include <QIODevice>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

namespace linepoints {

namespace {

using linefractal::Point;

constexpr int MaxSteps = 20;
constexpr float Step = 0.05f;
constexpr float Margin = 0.02f;

// Lines ended by CR LF, CR or LF, read one at a time so that a long file is read only as far as
// the points go.
class LineReader {
  public:
    explicit LineReader(QIODevice& in) : m_in(in) {}

    bool atEnd() { return !fill(); }

    // Nothing when the file has no more lines.
    std::optional<QString> next() {
        // Nothing is returned only when no byte is left, so an empty line comes back as an empty
        // string. A line break at the very end of the file does not produce a further line.
        if (!fill()) return std::nullopt;
        QByteArray line;
        for (;;) {
            if (!fill()) break;
            const qsizetype end = indexOfBreak();
            // The line runs on past this block, so its part is saved before fill replaces the
            // buffer.
            if (end < 0) {
                line += m_buffer.mid(m_pos);
                m_pos = m_buffer.size();
                continue;
            }
            line += m_buffer.mid(m_pos, end - m_pos);
            m_pos = end + 1;
            // The test for CR must come before fill, which may load a new block and make end
            // meaningless. A CR at the end of one block and an LF at the start of the next thus
            // still count as one break.
            if (m_buffer[end] == '\r' && fill() && m_buffer[m_pos] == '\n') ++m_pos;
            break;
        }
        return QString::fromLatin1(line);
    }

  private:
    // True while a byte is waiting.
    bool fill() {
        // A new block of up to 65,536 bytes is read only once the old one is used up. A read that
        // returns no bytes counts as the end of the file.
        if (m_pos < m_buffer.size()) return true;
        m_buffer = m_in.read(1 << 16);
        m_pos = 0;
        return !m_buffer.isEmpty();
    }
    qsizetype indexOfBreak() const {
        for (qsizetype i = m_pos; i < m_buffer.size(); ++i)
            if (m_buffer[i] == '\n' || m_buffer[i] == '\r') return i;
        return -1;
    }

    QIODevice& m_in;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
};

// Blanks only, as the file's lines are trimmed.
QString trimBlanks(const QString& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == u' ')
        ++b;
    while (e > b && text[e - 1] == u' ')
        --e;
    return text.mid(b, e - b);
}

// The leading number of a text as a Single; nothing when it does not fit one.
std::optional<float> singleOf(const QString& text) {
    const double v = Module1::leadingNumber(text);
    // The limit is tested on the double, since converting a value beyond the range of a float is
    // undefined.
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return std::nullopt;
    return static_cast<float>(v);
}

// One line of the point list: a point when it holds a comma. False when a number is out of range.
bool examine(const QString& line, Contents& c) {
    // Lines without a comma are passed over without error, among them the closing brace.
    if (trimBlanks(line).isEmpty() || !line.contains(u',')) return true;
    QString s = line;
    // Brackets become blanks so that "(0.5, 0.25), b" splits at its commas into 0.5, 0.25 and the
    // letter B. The work is done on a copy.
    s.replace(u'(', u' ').replace(u')', u' ');
    const qsizetype comma = s.indexOf(u',');
    const auto x = singleOf(s.left(comma));
    const QString rest = s.mid(comma + 1);
    const qsizetype second = rest.indexOf(u',');
    const auto y = singleOf(second < 0 ? rest : rest.left(second));
    if (!x || !y) return false;
    // A line with two fields counts as F. A third field that is not one of the four letters still
    // adds the point, but no letter.
    if (second < 0) {
        c.letters += QLatin1Char('F');
    } else {
        const QString letter = trimBlanks(rest.mid(second + 1)).toUpper();
        if (letter == u"B" || letter == u"F" || letter == u"A" || letter == u"G") c.letters += letter;
    }
    c.points.push_back({*x, *y});
    c.minX = std::min(c.minX, *x);
    c.maxX = std::max(c.maxX, *x);
    c.minY = std::min(c.minY, *y);
    c.maxY = std::max(c.maxY, *y);
    return true;
}

// Steps of 0.05 from `from` until `value` is reached, at most 20.
int stepsTo(float from, float value, bool downward) {
    int k = 0;
    float bound = from;
    // The bound is stepped until it reaches the value: from 0 down to -0.12 it passes -0.05 and
    // -0.10 and stops at -0.15, so k is 3. A value already inside the starting bound gives 0.
    while (k < MaxSteps && (downward ? bound > value : bound < value)) {
        bound = downward ? bound - Step : bound + Step;
        ++k;
    }
    return k;
}

} // namespace

QByteArray text(const linefractal::Points& points, int segments, bool oriented, const QString& letters) {
    const int n = std::clamp(segments, linefractal::MinSegments, linefractal::MaxSegments);
    const auto num = [](float v) { return polygonfile::numberText(v); };
    QString out = QStringLiteral("Line Fractal Design {\r\n");
    for (int i = 0; i < n; ++i) {
        const Point& p = points[static_cast<std::size_t>(i)];
        out += num(p.x) + QLatin1Char(',') + num(p.y);
        // A segment's letter is written on the line of its starting point, so the last point has
        // none. If the letters run out, mid yields an empty text and the field stays blank.
        if (oriented) out += QStringLiteral(", ") + letters.mid(i, 1);
        out += QStringLiteral("\r\n");
    }
    const Point& last = points[static_cast<std::size_t>(n)];
    out += num(last.x) + QStringLiteral(", ") + num(last.y) + QStringLiteral("\r\n}\r\n");
    return out.toLatin1();
}

Contents read(QIODevice& in) {
    Contents c;
    LineReader lines(in);
    // The extents already gathered are not reset here.
    const auto refuse = [&c](Fault fault) {
        c.points.clear();
        c.letters.clear();
        c.fault = fault;
        return c;
    };
    for (;;) {
        // Everything up to and including the line with the brace is ignored, even text that
        // follows the brace on that line.
        const auto line = lines.next();
        if (!line) return refuse(Fault::Unreadable);
        if (line->contains(u'{')) break;
    }
    auto line = lines.next();
    while (line && trimBlanks(*line).startsWith(u';'))
        line = lines.next();
    if (!line) return refuse(Fault::Unreadable);
    // The file's last line is a point too, when it holds one.
    while (static_cast<int>(c.points.size()) < MaxPoints) {
        if (!examine(*line, c)) return refuse(Fault::Unreadable);
        // atEnd is asked before next, so the line examined on the following pass always holds a
        // value. The closing brace does not end the loop; the end of the file or MaxPoints does.
        if (lines.atEnd()) break;
        line = lines.next();
    }
    // An empty list is tested before the general minimum so that it gets its own message. The
    // first point must be exactly 0,0, whereas the last point is not checked here.
    if (c.points.empty()) return refuse(Fault::NoPoints);
    if (c.points.size() < 3) return refuse(Fault::TooFewPoints);
    if (!(c.points.front().x == 0 && c.points.front().y == 0)) return refuse(Fault::FirstNotOrigin);
    return c;
}

Contents read(const QByteArray& bytes) {
    // QBuffer takes a pointer to a non-const array, so it works on a local copy, which outlives
    // the reading.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly)) {
        Contents c;
        c.fault = Fault::Unreadable;
        return c;
    }
    return read(buffer);
}

QString faultText(Fault fault) {
    const QString notPoints =
        QStringLiteral("This may not be a file of points for a line fractal design   \r\n"
                       "or the file may not be constructed correctly.");
    switch (fault) {
    case Fault::None:
        return {};
    case Fault::NoPoints:
        return QStringLiteral("No points were found in this file.\r\n") + notPoints;
    case Fault::TooFewPoints:
        return QStringLiteral("The file must have at least 3 points.   ");
    case Fault::FirstNotOrigin:
        return QStringLiteral("The first point must be 0,0");
    case Fault::Unreadable:
        return QStringLiteral("There was a problem reading the file.\r\n") + notPoints;
    }
    return {};
}

int faultStyle(Fault fault) {
    return fault == Fault::TooFewPoints || fault == Fault::FirstNotOrigin ? platform::vbInformation
                                                                          : platform::vbExclamation;
}

View viewFor(const Contents& contents) {
    View v;
    // The side needing the most steps sets the widening for all four, which keeps the view square.
    // With minX = -0.12 and the rest inside, 3 steps give -0.17 to 1.17 across and -0.67 to 0.67
    // up. At 20 steps the view stops growing, and points farther out fall outside it.
    v.steps = std::max({stepsTo(0, contents.minX, true), stepsTo(1, contents.maxX, false),
                        stepsTo(-0.5f, contents.minY, true), stepsTo(0.5f, contents.maxY, false)});
    const float widen = Step * static_cast<float>(v.steps);
    v.left = -widen - Margin;
    v.right = 1 + widen + Margin;
    v.top = 0.5f + widen + Margin;
    v.bottom = -0.5f - widen - Margin;
    return v;
}

} // namespace linepoints
