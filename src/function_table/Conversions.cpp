#include "function_table/Conversions.h"

#include <cfenv>
#include <cmath>

namespace conversions {

namespace {
constexpr double DegreesToRadians = 0.017453292522222223;
}

double roundTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // nearbyint follows the current rounding mode, which is round-half-to-even by default.
    return std::nearbyint(value * scale) / scale;
}

void CGMatrix(IfsRecord& r, int i) {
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
        r.A[i] = static_cast<float>(a), r.B[i] = static_cast<float>(b);
        r.C[i] = static_cast<float>(cc), r.D[i] = static_cast<float>(d);
        m11 = r.A[i], m12 = r.B[i], m21 = r.C[i], m22 = r.D[i];
    }
    if (!anyMove) {
        r.A[i] = r.B[i] = r.C[i] = r.D[i] = 0;
        m11 = m12 = m21 = m22 = 0;
    }
    // The translation keeps the fixed point where it is.
    const double px = r.FixedX[i], py = r.FixedY[i];
    r.E[i] = static_cast<float>((1.0 - m11) * px - m12 * py);
    r.F[i] = static_cast<float>(-m21 * px + (1.0 - m22) * py);
    r.IsChaosGame = true;
}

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
