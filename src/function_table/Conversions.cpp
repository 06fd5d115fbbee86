/*
 * Converts the numbers of the function table between their forms. CGMatrix turns the chaos-game
 * moves of a row into its matrix and translation, while PropProb and equalProbabilities fill the
 * probabilities and arrangeFixedPoints places the fixed points, all directly in the record passed
 * in. polarOf and matrixOf go between a matrix and the lengths and angles of its columns. The
 * remaining functions round numbers, format them as text or read them from it.
 */
#include "function_table/Conversions.h"

#include "common/Module1.h"

#include <cfenv>
#include <cmath>

namespace conversions {

namespace {
// This is 3.141592654 / 180, with pi taken to nine decimals.
constexpr double DegreesToRadians = 0.017453292522222223;
}

// Ties go to the even digit: 0.125 at two decimals gives 0.12, and 0.375 gives 0.38.
double roundTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // nearbyint follows the current rounding mode, which is round-half-to-even by default.
    return std::nearbyint(value * scale) / scale;
}

// Builds row i from up to four moves, taken in order: S scales by Ratio, R turns by Angle in
// degrees, H negates the first matrix row and V the second. Only the first letter counts, and
// unknown letters are skipped. S with ratio 0.5 followed by R with 90 degrees gives about [0 -0.5;
// 0.5 0]. An invalid row number changes nothing.
void CGMatrix(IfsRecord& r, int i) {
    if (!IfsRecord::validRow(i)) return;
    // The running matrix [m11 m12; m21 m22]; each recognised move acts on the result of the one before.
    float m11 = 1, m12 = 0, m21 = 0, m22 = 1;
    bool anyMove = false;
    for (int step = 1; step <= 4; ++step) {
        const QString& letter = r.move(i, step);
        if (letter.isEmpty()) continue;
        const QChar c = letter.at(0);
        double a, b, cc, d;
        if (c == QLatin1Char('S')) {
            const double k = r.Ratio[i];
            a = k * m11, b = k * m12, cc = k * m21, d = k * m22;
        } else if (c == QLatin1Char('R')) {
            const double t = r.Angle[i] * DegreesToRadians;
            const double co = std::cos(t), si = std::sin(t);
            a = co * m11 - si * m21, b = co * m12 - si * m22;
            cc = si * m11 + co * m21, d = si * m12 + co * m22;
        } else if (c == QLatin1Char('H')) {
            a = -m11, b = -m12, cc = m21, d = m22;
        } else if (c == QLatin1Char('V')) {
            a = m11, b = m12, cc = -m21, d = -m22;
        } else {
            continue;
        }
        anyMove = true;
        // The result is stored as float and read back, so the next move works on exactly the
        // values the record holds.
        r.A[i] = static_cast<float>(a), r.B[i] = static_cast<float>(b);
        r.C[i] = static_cast<float>(cc), r.D[i] = static_cast<float>(d);
        m11 = r.A[i], m12 = r.B[i], m21 = r.C[i], m22 = r.D[i];
    }
    // Without a recognised move the matrix is zero, and the translation below becomes the fixed
    // point itself: the map sends every point there.
    if (!anyMove) {
        r.A[i] = r.B[i] = r.C[i] = r.D[i] = 0;
        m11 = m12 = m21 = m22 = 0;
    }
    // The translation keeps the fixed point where it is.
    const double px = r.FixedX[i], py = r.FixedY[i];
    // Solves p = M p + (E, F) for the translation. With a scale of 0.5 and the fixed point (1, 0),
    // E is 0.5 and F is 0, and 0.5 * 1 + 0.5 gives 1 again.
    r.E[i] = static_cast<float>((1.0 - m11) * px - m12 * py);
    r.F[i] = static_cast<float>(-m21 * px + (1.0 - m22) * py);
    r.IsChaosGame = true;
}

// Shares out the probabilities in proportion to the absolute determinants and returns their sum
// after scaling, close to 1, or 0 when there are no maps.
double PropProb(IfsRecord& r, int mapCount) {
    if (mapCount < 0) mapCount = 0;
    if (mapCount > IfsRecord::MaxMaps) mapCount = IfsRecord::MaxMaps;
    double sum = 0;
    for (int i = 0; i < mapCount; ++i)
        sum += std::fabs(double(r.A[i]) * r.D[i] - double(r.B[i]) * r.C[i]);
    if (sum == 0 || !std::isfinite(sum)) sum = 1;
    double total = 0;
    for (int i = 0; i < mapCount; ++i) {
        double det = std::fabs(double(r.A[i]) * r.D[i] - double(r.B[i]) * r.C[i]);
        if (!std::isfinite(det)) det = 0;
        double q = roundTo(det / sum, 6);
        // A share that vanishes at three decimals is raised to 0.01, so a flat map keeps a chance
        // of being chosen. Determinants 0.25 and 0 give 1 and 0.01, and dividing by the total of
        // 1.01 makes them about 0.9901 and 0.0099.
        if (roundTo(q, 3) == 0) q = 0.01;
        r.P[i] = static_cast<float>(q);
        total += r.P[i];
    }
    double newSum = 0;
    for (int i = 0; i < mapCount; ++i) {
        r.P[i] = static_cast<float>(r.P[i] / total);
        newSum += r.P[i];
    }
    return newSum;
}

} // namespace conversions

namespace ftable {

double roundHalfEven(double value, int decimals) {
    return conversions::roundTo(value, decimals);
}

namespace {
QString fixed(double value, int decimals) {
    QString text = QString::number(value, 'f', decimals);
    // Drops the minus sign of a rounded zero: -0.0004 at three decimals prints as "-0.000", whose
    // characters other than the sign and the point are all zeros, and becomes "0.000".
    if (text.startsWith(QLatin1Char('-')) && text.count(QLatin1Char('0')) == text.size() - 2)
        text.remove(0, 1);
    return text;
}

double sign(double v) {
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}
} // namespace

QString format3(double value) {
    return fixed(value, 3);
}
QString format2(double value) {
    return fixed(value, 2);
}
QString formatFixed(double value, int decimals) {
    return fixed(value, decimals);
}

QString singleText(float value) {
    // Seven significant digits hide the noise of widening a float, so 0.1f reads "0.1".
    return QString::number(double(value), 'g', 7);
}

double leadingNumber(const QString& text) {
    // Texts beyond the range of a number read as 0, like texts without one.
    const double value = Module1::leadingNumber(text);
    return std::isfinite(value) ? value : 0.0;
}

float fractionValue(const QString& text) {
    return Module1::FractionValue(text);
}

// The angle is in degrees from the positive x axis, above -180 and up to 180, with 0 for the
// origin. Left of the y axis, atan is half a turn off: (-1, 1) gives 180 - 45 = 135. A y of 0
// needs its own case there, because sign(0) would add nothing.
float AngleOf(float x, float y) {
    if (x == 0) return float(90.0 * sign(y));
    if (x > 0) return float(std::atan(double(y) / double(x)) * RadToDeg);
    if (y == 0) return 180.0f;
    return float(180.0 * sign(y) + std::atan(double(y) / double(x)) * RadToDeg);
}

Polar polarOf(float a, float b, float c, float d) {
    Polar p;
    p.r = std::sqrt(double(a) * a + double(c) * c);
    p.s = std::sqrt(double(b) * b + double(d) * d);
    p.theta = AngleOf(a, c);
    // Measured so that a pure rotation gives phi equal to theta. A flip shows as a difference: a =
    // 1, d = -1 gives theta 0 and phi 180.
    p.phi = AngleOf(d, -b);
    return p;
}

void matrixOf(const Polar& polar, float& a, float& b, float& c, float& d) {
    const double u = double(polar.theta) * DegToRad;
    const double w = double(polar.phi) * DegToRad;
    a = float(polar.r * std::cos(u));
    b = float(-polar.s * std::sin(w));
    c = float(polar.r * std::sin(u));
    d = float(polar.s * std::cos(w));
}

std::array<QString, 4> polarTexts(float a, float b, float c, float d) {
    const Polar p = polarOf(a, b, c, d);
    return {format3(roundHalfEven(p.r, 4)), format3(roundHalfEven(p.s, 4)), format2(p.theta), format2(p.phi)};
}

float equalProbabilities(IfsRecord& ifs) {
    const int n = ifs.MapCount;
    if (n < 1) return 0;
    const float q = float(roundHalfEven(1.0 / n, 6));
    for (int i = 0; i < n - 1; ++i)
        ifs.P[i] = q;
    // The last map takes what rounding leaves over, so the sum stays at 1: for three maps q is
    // 0.333333 and the last gets 0.333334.
    const float r = float(1.0 - double(n - 1) * double(q));
    ifs.P[n - 1] = float(roundHalfEven(r, 6));
    return r;
}

void arrangeFixedPoints(IfsRecord& ifs) {
    const int n = ifs.MapCount;
    if (n < 1) return;
    ifs.FixedX[0] = 0;
    ifs.FixedY[0] = 0;
    if (n > 1) {
        ifs.FixedX[1] = 1;
        ifs.FixedY[1] = 0;
    }
    // Walks round a regular polygon with sides of length 1, turning by a full circle / n at each
    // corner. Four maps give about (0,0), (1,0), (1,1) and (0,1).
    for (int k = 2; k < n; ++k) {
        const double t = double(k - 1) * 6.283185308 / n;
        ifs.FixedX[k] = float(ifs.FixedX[k - 1] + std::cos(t));
        ifs.FixedY[k] = float(ifs.FixedY[k - 1] + std::sin(t));
    }
}

void builtInColors(std::array<platform::ColorLong, 100>& mapColors,
                   std::array<platform::ColorLong, 9>& tilingColors) {
    using platform::RGB;
    static constexpr platform::ColorLong base[20] = {
        RGB(255, 0, 0),    RGB(0, 0, 255),    RGB(0, 128, 0),     RGB(123, 4, 112),   RGB(255, 128, 0),
        RGB(0, 215, 107),  RGB(72, 206, 189), RGB(128, 128, 0),   RGB(255, 128, 128), RGB(120, 126, 158),
        RGB(255, 153, 51), RGB(153, 153, 51), RGB(102, 102, 102), RGB(204, 51, 204),  RGB(153, 51, 0),
        RGB(51, 204, 0),   RGB(197, 85, 82),  RGB(255, 0, 255),   RGB(102, 0, 204),   RGB(100, 100, 100),
    };
    // The 20 base colors repeat, so map 20 has the color of map 0.
    for (int i = 0; i < 100; ++i)
        mapColors[i] = base[i % 20];
    tilingColors = {RGB(128, 128, 0), RGB(255, 255, 0),   RGB(255, 0, 255), RGB(0, 0, 255),    RGB(255, 0, 0),
                    RGB(0, 128, 0),   RGB(128, 255, 255), RGB(128, 0, 128), RGB(255, 192, 128)};
}

} // namespace ftable
