/*
 * Turns an IFS record into lines of text: its name and comments, its matrices, its scales and
 * angles, or its chaos-game moves in words. The forms that list maps share one bounded map count,
 * and the number helpers pad to fixed widths so that columns line up. The record is only read and
 * nothing is kept between calls, so the forms can be asked for in any order.
 */
#include "output/CodeLayouts.h"

#include <algorithm>
#include <cmath>

namespace codelayout {

namespace {

// Degrees per radian, as the printed angles have always been computed.
constexpr double DegreesPerRadian = 57.29577950560105;

int sign(float v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

int mapCount(const IfsRecord& ifs) {
    return std::clamp<int>(ifs.MapCount, 0, IfsRecord::MaxMaps);
}

// "(n) " with one more blank for one-digit numbers, so that the columns line up.
QString mapNumber(int n, const QString& after) {
    QString text = QStringLiteral("(%1)").arg(n) + after;
    if (n <= 9) text += QLatin1Char(' ');
    return text;
}

// Removes blanks but not tabs; a text of nothing but blanks becomes empty.
QString trimBlanks(const QString& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == QLatin1Char(' '))
        ++b;
    while (e > b && text[e - 1] == QLatin1Char(' '))
        --e;
    return text.mid(b, e - b);
}

// The translation and probability columns, shared by the matrix and scale/rotation forms.
QString translationAndProbability(const IfsRecord& ifs, int i) {
    QString line =
        coefficient(ifs.E[i]) + QStringLiteral("  ") + coefficient(ifs.F[i]) + QStringLiteral("  ");
    // A map without a positive probability ends after its translation, with no last bar.
    if (ifs.P[i] > 0) line += QStringLiteral("| ") + fixed(ifs.P[i], 6);
    return line;
}

// Seven characters are just enough for -180.00, the longest angle text at two decimals.
QString angleText(float degrees) {
    return rightAligned(fixed(degrees, 2), 7) + QChar(Degree) + QStringLiteral("  ");
}

} // namespace

// A minus in front of nothing but zeros is dropped: -0.0000004 at six decimals gives 0.000000,
// while -0.000001 keeps its sign. Infinity and NaN are returned without decimals.
QString fixed(double value, int decimals) {
    if (!std::isfinite(value)) return QString::number(value);
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(QLatin1Char('-'))) {
        bool allZero = true;
        for (qsizetype i = 1; i < text.size() && allZero; ++i)
            allZero = text[i] == QLatin1Char('0') || text[i] == QLatin1Char('.');
        if (allZero) text.remove(0, 1);
    }
    return text;
}

QString rightAligned(const QString& text, int width) {
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

// -0.500000 fills the nine characters exactly; -12.5 needs ten and pushes the rest of its line to
// the right.
QString coefficient(float value) {
    return rightAligned(fixed(value, 6), 9);
}

// atan covers only the right half-plane, so for a negative x half a turn is added with the sign of
// y: (-1, 1) gives -45 + 180 = 135, (-1, -1) gives 45 - 180 = -135. With y = 0 that term would be
// 0, hence the separate 180.
float columnAngle(float x, float y) {
    if (x == 0) return static_cast<float>(90 * sign(y));
    const double slope = std::atan(static_cast<double>(y) / static_cast<double>(x)) * DegreesPerRadian;
    if (x > 0) return static_cast<float>(slope);
    if (y == 0) return 180.0f;
    return static_cast<float>(slope + 180 * sign(y));
}

QString commentText(const QString& stored) {
    const qsizetype semicolon = stored.indexOf(QLatin1Char(';'));
    return trimBlanks(semicolon < 0 ? stored : stored.mid(semicolon + 1));
}

QStringList nameComments(const IfsRecord& ifs) {
    QStringList lines{ifs.Name};
    const int count = std::clamp<int>(ifs.CommentCount, 0, IfsRecord::MaxComments);
    // Comments are counted from 1, so entry 0 is not printed.
    for (int k = 1; k <= count; ++k)
        lines << commentText(ifs.Comments[static_cast<std::size_t>(k)]);
    return lines;
}

QStringList matrixForm(const IfsRecord& ifs) {
    QStringList lines{QStringLiteral("Matrix Form")};
    for (int i = 0; i < mapCount(ifs); ++i) {
        QString line = mapNumber(i + 1, QStringLiteral(" "));
        for (float v : {ifs.A[i], ifs.B[i], ifs.C[i], ifs.D[i]})
            line += coefficient(v) + QStringLiteral("  ");
        line += QStringLiteral("| ") + translationAndProbability(ifs, i);
        lines << line;
    }
    return lines;
}

QStringList scaleRotationForm(const IfsRecord& ifs) {
    QStringList lines{QStringLiteral("Scale/Rotation Form")};
    for (int i = 0; i < mapCount(ifs); ++i) {
        const float a = ifs.A[i], b = ifs.B[i], c = ifs.C[i], d = ifs.D[i];
        const double r = std::sqrt(static_cast<double>(a * a + c * c));
        const double s = std::sqrt(static_cast<double>(b * b + d * d));
        QString line = mapNumber(i + 1, QStringLiteral(" "));
        line += fixed(r, 6) + QStringLiteral("   ") + fixed(s, 6) + QStringLiteral("  ");
        // The scales are lengths and cannot be negative, so a reflection shows in the angles: a =
        // 0.5, d = -0.5 and b = c = 0 give scales of 0.5 and angles of 0 and 180.
        line += QStringLiteral("| ") + angleText(columnAngle(a, c)) + angleText(columnAngle(d, -b));
        line += QStringLiteral("| ") + translationAndProbability(ifs, i);
        lines << line;
    }
    return lines;
}

QStringList chaosGameRules(const IfsRecord& ifs) {
    QStringList lines{QStringLiteral("Chaos Game Rules")};
    for (int i = 0; i < mapCount(ifs); ++i) {
        QString line = mapNumber(i + 1, QStringLiteral("  "));
        bool first = true;
        for (int slot = 1; slot <= 4; ++slot) {
            const QString& letter = ifs.move(i, slot);
            QString move;
            if (letter == QLatin1String("S"))
                move = QStringLiteral("scale by ") + fixed(ifs.Ratio[i], 3);
            else if (letter == QLatin1String("R"))
                move = QStringLiteral("rotate by ") + fixed(ifs.Angle[i], 2) + QChar(Degree);
            else if (letter == QLatin1String("H"))
                move = QStringLiteral("horizontal reflection");
            else if (letter == QLatin1String("V"))
                move = QStringLiteral("vertical reflection");
            // Empty slots and unknown letters are passed over without a stray comma: S, empty, R
            // with ratio 0.5 and angle 90 reads scale by 0.500, rotate by 90.00°.
            if (move.isEmpty()) continue;
            if (!first) line += QStringLiteral(", ");
            line += move;
            first = false;
        }
        lines << line;
        // Six blanks equal the width of the map number with its padding, so this line starts under
        // the moves.
        lines << QStringLiteral("      fixed point:  (") + fixed(ifs.FixedX[i], 3) + QStringLiteral(", ") +
                     fixed(ifs.FixedY[i], 3) + QLatin1Char(')');
    }
    return lines;
}

} // namespace codelayout
