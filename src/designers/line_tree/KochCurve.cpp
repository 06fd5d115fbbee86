/*
 * Turns the two texts of a polygon edge count and an edge length into checked numbers, and those
 * numbers into the maps, turns, view and drawing depth of a modified Koch curve. readParameters or
 * the two usable functions come first, since the geometry below divides by n and by 1 - c without
 * testing them again. turnAngles and buildIfs describe the same n + 1 pieces, one by relative
 * turns and the other by absolute maps, so a change of piece order must be made in both. The
 * functions share no state.
 */
#include "designers/line_tree/KochCurve.h"

#include "common/Evaluator.h"
#include "common/Module1.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace koch {

namespace {
constexpr double Pi = 3.141592654;
constexpr long double TwoPi = 6.283185308L;
} // namespace

double edgeCount(const QString& nText) {
    return std::nearbyint(Module1::leadingNumber(nText));
}

Parameters readParameters(const QString& nText, const QString& cText, Evaluator& evaluator) {
    Parameters p;
    // The expression is evaluated first, so when it fails n keeps its 0 and the edge count is not
    // judged. An n of 2.5 rounds to 2 and is refused, while 60.5 rounds to 60 and passes.
    if (!evaluator.Evaluate(cText, p.c)) {
        p.fault = Fault::CannotEvaluate;
        return p;
    }
    p.n = edgeCount(nText);
    if (p.n < MinEdges)
        p.fault = Fault::TooFewEdges;
    else if (!(p.n <= MaxEdges))
        p.fault = Fault::TooManyEdges;
    else if (p.c >= 1)
        p.fault = Fault::EdgeTooLong;
    return p;
}

std::optional<int> usableEdgeCount(const QString& nText) {
    const double n = edgeCount(nText);
    // The range test comes before the cast because n may be far too large for an int. Written as a
    // negation, it also refuses a NaN.
    if (!(n >= MinEdges && n <= MaxEdges)) return std::nullopt;
    return static_cast<int>(n);
}

std::optional<float> usableEdgeLength(const QString& cText, Evaluator& evaluator) {
    float c = 0;
    if (!evaluator.Evaluate(cText, c) || !(c < 1)) return std::nullopt;
    return c;
}

QString faultText(Fault fault) {
    switch (fault) {
    case Fault::None: return {};
    case Fault::CannotEvaluate: return QStringLiteral("Cannot evaluate expression for c.  ");
    case Fault::TooFewEdges: return QStringLiteral("The number of edges must be at least 3");
    case Fault::TooManyEdges: return QStringLiteral("The number of edges can be at most 60");
    case Fault::EdgeTooLong: return QStringLiteral("The edge length must be less than 1");
    }
    return {};
}

std::vector<float> turnAngles(int n) {
    std::vector<float> turns(static_cast<std::size_t>(std::max(n, 1)) + 2, 0.0f);
    if (n < 1) return turns;
    // Directions of the pieces: d[k] = pi - 2 pi k / n, built step by step.
    std::vector<double> d(static_cast<std::size_t>(n) + 2, 0.0);
    // d[0] = 0 is the direction of the first outer piece. For n = 3 the polygon edges get d[1] =
    // pi/3 and d[2] = -pi/3, so the turns are 0, pi/3, -2 pi/3 and pi/3. The final turn undoes d[n
    // - 1] and leaves the last piece level again.
    d[1] = (n - 2) * Pi / n;
    for (int k = 1; k <= n - 1; ++k) {
        turns[static_cast<std::size_t>(k) + 1] = static_cast<float>(d[k] - d[k - 1]);
        d[k + 1] = d[1] - (Pi - d[k]);
    }
    turns[1] = 0;
    turns[static_cast<std::size_t>(n) + 1] = static_cast<float>(-d[n - 1]);
    return turns;
}

QString curveName(int n, const QString& cText) {
    QString c = cText.trimmed();
    // A fraction such as 1/3 stays as typed, as does any text that is not a plain number. A plain
    // 0.3 becomes 0.30000, giving "Koch Curve (4, 0.30000)".
    if (!c.contains(QLatin1Char('/'))) {
        bool number = false;
        const double value = QLocale::c().toDouble(c, &number);
        if (number) c = QString::number(value, 'f', 5);
    }
    return QStringLiteral("Koch Curve (") + QString::number(n) + QStringLiteral(", ") + c + QStringLiteral(")");
}

IfsRecord buildIfs(int n, float c, const QString& nText, const QString& cText) {
    IfsRecord r;
    const long double lc = c;
    const long double outer = (1 - lc) / 2;
    const long double pi = TwoPi / 2;
    const long double theta1 = (n - 2) * TwoPi / (2 * n);
    r.A[0] = r.D[0] = static_cast<float>(outer);
    long double theta = theta1;
    long double x = outer, y = 0;
    // Maps 1 to n - 1 walk round the polygon, (x, y) being the start of the current edge. It is
    // stored before it is advanced, so the order inside the loop matters. With n = 3 and c = 1/3,
    // map 1 starts at (1/3, 0) and climbs at 60 degrees, then map 2 starts at (0.5, 0.289) and
    // descends at 60 degrees. Sums stay in long double and are narrowed only when stored.
    for (int k = 1; k <= n - 1; ++k) {
        r.A[k] = static_cast<float>(lc * std::cos(theta));
        r.B[k] = static_cast<float>(-lc * std::sin(theta));
        r.C[k] = static_cast<float>(lc * std::sin(theta));
        r.D[k] = r.A[k];
        r.E[k] = static_cast<float>(x);
        r.F[k] = static_cast<float>(y);
        theta += theta1 - pi;
        x -= lc * std::cos(TwoPi * k / n);
        y += lc * std::sin(TwoPi * k / n);
    }
    r.A[n] = r.D[n] = static_cast<float>(outer);
    r.E[n] = static_cast<float>((1 + lc) / 2);
    r.MapCount = static_cast<std::int16_t>(n + 1);
    r.Name = curveName(n, cText);
    r.setComment(1, QStringLiteral("; Modified Koch curve"));
    r.setComment(2, QStringLiteral("; polygon edges: ") + nText);
    r.setComment(3, QStringLiteral("; edge length: ") + cText);
    r.CommentCount = 3;
    return r;
}

float maxRatio(float c) {
    // Compared as a Single with the Double 1/3, so "1/3" typed (just above 1/3) gives c.
    return double(c) < 1.0 / 3.0 ? 1 - 2 * c : c;
}

float selfAvoidingLength(int n) {
    const double a = double(3.1415927f) / n;
    // Odd and even n need different formulas: n = 3 gives 0.5 and n = 4 gives 1/3.
    if (n % 2 != 0) return static_cast<float>(1 - std::cos(a));
    const double s = std::sin(a), k = std::cos(a);
    return static_cast<float>(s * s / (k * k + 1));
}

View previewScale(int n, float c) {
    const double t = std::tan((n - 2) * Pi / (2 * n));
    // y0 is the height of the polygon's centre, on which the view is centred. The half-size h is
    // at least 0.55, so the unit segment keeps a margin of 0.05 at both ends. c must be below 1,
    // as 1 - c is a divisor.
    const double y0 = (c / 2.0) * t;
    double h = (c / 2.0) * (1 + double(c)) / (1 - double(c)) * t;
    if (h < 0.55) h = 0.55;
    return {0.5 - h, y0 + h, 0.5 + h, y0 - h};
}

LevelPlan levelPlan(int n, float ratio, double pixelWidth, int level) {
    LevelPlan plan;
    plan.pieceLimit = static_cast<int>(std::nearbyint(std::log(1000000.0) / std::log(n + 1.0)));
    // A ratio of 1 (edge length 0) would divide by ln 1: the piece limit alone bounds the depth then.
    const double limit = std::floor(std::log(pixelWidth) / std::log(double(ratio)) + 0.5);
    plan.depthLimit = std::isfinite(limit) ? static_cast<int>(std::clamp(limit, -1000.0, 1000.0)) : plan.pieceLimit;
    // With n = 3, ratio 1/3 and a pixel width of 0.001 the limits are 10 pieces and 6 pixels.
    // Levels from 5 up then give depth 7, or 4^7 = 16384 segments, while level 4 gives depth 5.
    if (level >= plan.pieceLimit - 1 || level >= plan.depthLimit - 1) level = std::min(plan.pieceLimit, plan.depthLimit);
    // The last depth is one beyond the limit, but never beyond the piece limit, so that one Draw
    // stays near a million segments.
    plan.depth = std::min(level + 1, plan.pieceLimit);
    plan.segments = 1;
    for (int i = 0; i < plan.depth; ++i)
        plan.segments *= n + 1;
    return plan;
}

} // namespace koch
