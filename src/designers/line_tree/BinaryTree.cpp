/*
 * Turns typed angles and ratios into the IFS of a binary tree, recognises such an IFS again and
 * draws the tree recursively. The readers check the texts and fill the values that the two build
 * functions turn into maps: 0 and 1 are the branches, later ones the trunk or the identity. For
 * the drawing, branchRule gets turn and ratio back from the matrices, levelPlan limits the depth
 * and BranchDrawer::branch recurses with both. Apart from the drawer, the functions keep no state
 * between calls.
 */
#include "designers/line_tree/BinaryTree.h"

#include "common/Evaluator.h"
#include "common/Module1.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace bintree {

namespace {

const QChar Degree(0xB0);

// The branch of ratio R turned by theta degrees (to the left for a positive turn) and hung on the
// top of the trunk.
void setBranch(IfsRecord& r, int k, double R, double thetaDegrees, double turn, double p) {
    // A rotation scaled by R, with turn = 1 or -1 choosing the side. For R = 0.5, 90 degrees and
    // turn 1, c is 0 and s is 0.5, so the trunk's top (0, 1) goes to (-0.5, 1), left of the trunk.
    const double t = thetaDegrees * trees::DegToRad;
    const double c = R * std::cos(t), s = R * std::sin(t) * turn;
    trees::setMap(r, k, c, -s, s, c, 0, 1, p);
}

QString trimmedShort(double value) {
    return shortNumber(value).trimmed();
}

std::optional<Refusal> readBranch(const QString& angleText, const QString& ratioText, Box angleBox,
                                  Box ratioBox, const QString& ratioName, Evaluator& evaluator, float& angle,
                                  float& ratio) {
    // Both blanks are tested before anything is evaluated, so an empty ratio is reported ahead of
    // a faulty angle. The first failure decides the message and the box.
    if (angleText.trimmed().isEmpty()) return Refusal{QStringLiteral("Enter a branching angle"), angleBox};
    if (ratioText.trimmed().isEmpty()) return Refusal{QStringLiteral("Enter a scaling ratio"), ratioBox};
    if (!evaluator.Evaluate(angleText, angle))
        return Refusal{QStringLiteral("Cannot evaluate expression for theta  "), angleBox};
    if (angle <= 0 || angle >= 180)
        return Refusal{QStringLiteral("Branching angle must be between 0 and 180 degrees"), angleBox};
    if (!evaluator.Evaluate(ratioText, ratio))
        return Refusal{QStringLiteral("Cannot evaluate expression for ") + ratioName + QStringLiteral("  "),
                       ratioBox};
    // Both ends are excluded; a ratio of 1 would give branches that never get shorter.
    if (ratio <= 0 || ratio >= 1)
        return Refusal{QStringLiteral("Scaling ratio must be between 0 and 1"), ratioBox};
    return std::nullopt;
}

} // namespace

std::optional<Refusal> readParameters(const Texts& texts, bool nonSymmetric, Evaluator& evaluator,
                                      Parameters& values) {
    if (auto refusal = readBranch(texts.angle, texts.ratio, Box::Angle, Box::Ratio, QStringLiteral("R"),
                                  evaluator, values.BranchAngle, values.ScalingRatio))
        return refusal;
    if (!nonSymmetric) return std::nullopt;
    return readBranch(texts.angleRight, texts.ratioRight, Box::AngleRight, Box::RatioRight,
                      QStringLiteral("ratio"), evaluator, values.BranchAngleRight, values.ScalingRatioRight);
}

float contactFunction(float R, float theta) {
    // m is the number of turns by theta that first passes 90 degrees: 2 for 60 degrees, 3 for 45,
    // where two turns only reach 90.
    const double m = std::floor(90.0 / double(theta)) + 1;
    const double t = static_cast<float>(double(theta) * trees::DegToRad);
    const long double r = R;
    // For 60 degrees and r = 0.618, r * r is 0.382, the bracket is about 1 and the divisor 0.764,
    // which gives 0.5, the value the search looks for.
    const long double g = r * r *
                          (std::pow(r, m + 1) * std::cos((m - 1) * t) - std::pow(r, m) * std::cos(m * t) -
                           r * std::cos(t) + 1) /
                          (r * r + 1 - 2 * r * std::cos(t));
    return static_cast<float>(g);
}

SelfContact selfContactingRatio(float theta) {
    SelfContact result;
    // From 90 degrees on the ratio has a closed form, and lastMidpoint stays empty. At 120 degrees
    // u is -0.5 and the ratio 1 / (1.118 + 0.5) = 0.618; at 135 both formulas give 0.7071, so
    // there is no jump.
    if (theta >= 90) {
        const double u = std::cos(double(static_cast<float>(double(theta) * trees::DegToRad)));
        result.ratio = theta < 135 ? 1 / (std::sqrt(2 - 3 * u * u) - u) : -1 / (2 * u);
        return result;
    }
    // Bisection on g = 1/2, which relies on g rising with the ratio. For 60 degrees the first
    // midpoint 0.605 gives about 0.477, so lo moves up. Twenty halvings shrink the width of 0.21
    // to about 2e-7.
    float hi = 0.71f, lo = 0.5f, mid = 0;
    for (int i = 0; i < 20; ++i) {
        mid = (hi + lo) / 2;
        if (contactFunction(mid, theta) >= 0.5f)
            hi = mid;
        else
            lo = mid;
    }
    // One end has moved since mid was computed, so this value can differ slightly from the ratio
    // returned below.
    result.lastMidpoint = mid;
    result.ratio = static_cast<float>((hi + lo) / 2);
    return result;
}

std::optional<Refusal> readContactAngle(const QString& angleText, Evaluator& evaluator, float& angle) {
    if (angleText.trimmed().isEmpty())
        return Refusal{QStringLiteral("Enter a branching angle first"), Box::Angle};
    if (!evaluator.Evaluate(angleText, angle))
        return Refusal{QStringLiteral("Cannot evaluate expression for theta  "), Box::Angle};
    if (angle <= 0 || angle >= 180)
        return Refusal{QStringLiteral("Branching angle must be between 0 and 180 degrees"), Box::Angle};
    return std::nullopt;
}

QString ratioText(double ratio) {
    const double rounded = std::nearbyint(ratio * 1e5) / 1e5;
    return QString::number(rounded, 'g', QLocale::FloatingPointShortest);
}

double trunkProbability(double R) {
    // Falls from 0.95 near R = 0 to 0.05 near R = 1, so it stays a valid probability over the
    // accepted ratios. For R = 0.5 it is 0.28125, leaving 0.359375 for each branch.
    return 19.0 / 20 + 7.0 / 8 * R * R - 71.0 / 40 * R;
}

float trunkLength(float R, float thetaDegrees) {
    const double r = R;
    // R = 0.5 gives 0.6 at 60 degrees and 1 at 120. With R below 1 the divisor stays positive even
    // where the cosine is negative.
    return static_cast<float>((1 - r * r) / (r * std::cos(double(thetaDegrees) * trees::DegToRad) + 1));
}

QString shortNumber(double value) {
    const QString text = QString::number(double(static_cast<float>(value)), 'g', 7);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

IfsRecord buildSymmetric(float R, float thetaDegrees, Method method, bool tipsOnly, const Texts& texts) {
    IfsRecord r;
    const double pt = trunkProbability(R);
    const float L = trunkLength(R, thetaDegrees);
    double branchP = (1 - pt) / 2;
    // The deterministic drawing adds the identity as map 2, which keeps what earlier steps
    // produced while the branches add the next level; tipsOnly has no effect here.
    if (method == Method::Deterministic) {
        trees::setMap(r, 2, 1, 0, 0, 1, 0, 0, pt);
        r.MapCount = 3;
    } else if (tipsOnly) {
        branchP = 0.5;
        r.MapCount = 2;
    } else if (L < 1) {
        trees::setMap(r, 2, 0, 0, 0, L, 0, 0, pt);
        r.MapCount = 3;
    } else {
        // A factor L of 1 or more would not contract. Two maps of factor 0.5 therefore cover the
        // lower and the upper half of the trunk and share its probability.
        trees::setMap(r, 2, 0, 0, 0, 0.5, 0, 0, pt / 2);
        trees::setMap(r, 3, 0, 0, 0, 0.5, 0, 0.5, pt / 2);
        r.MapCount = 4;
    }
    setBranch(r, 0, R, thetaDegrees, 1, branchP);
    setBranch(r, 1, R, thetaDegrees, -1, branchP);

    const bool tips = r.MapCount == 2;
    r.setComment(1, QStringLiteral("; Symmetric Binary Tree") +
                        (tips ? QStringLiteral(" (branch tips)") : QString()));
    r.setComment(2, QStringLiteral("; Branching angle: ") + texts.angle + Degree);
    r.setComment(3, QStringLiteral("; Scaling ratio: ") + texts.ratio);
    r.CommentCount = 3;
    // The short form already writes the zero before the period.
    r.Name = QStringLiteral("SBT(") + trimmedShort(thetaDegrees) + Degree + QStringLiteral(", ") +
             trimmedShort(R) + QLatin1Char(')') + (tips ? QStringLiteral(" branch tips") : QString());
    return r;
}

IfsRecord buildNonSymmetric(float RL, float thetaL, float RR, float thetaR, Method method,
                            const Texts& texts) {
    IfsRecord r;
    // The branches already use up the whole probability, so the identity added for the
    // deterministic method gets 0.
    setBranch(r, 0, RL, thetaL, 1, 0.5);
    setBranch(r, 1, RR, thetaR, -1, 0.5);
    if (method == Method::Deterministic) {
        trees::setMap(r, 2, 1, 0, 0, 1, 0, 0, 0);
        r.MapCount = 3;
    } else {
        r.MapCount = 2;
    }
    const QString tips = r.MapCount == 2 ? QStringLiteral(" (branch tips)") : QString();
    r.setComment(1, QStringLiteral("; Binary Tree") + tips);
    r.setComment(2, QStringLiteral("; Left Branching angle: ") + texts.angle + Degree);
    r.setComment(3, QStringLiteral("; Left Scaling ratio: ") + texts.ratio);
    r.setComment(4, QStringLiteral("; Right Branching angle: ") + texts.angleRight + Degree);
    r.setComment(5, QStringLiteral("; Right Scaling ratio: ") + texts.ratioRight);
    r.CommentCount = 5;
    r.Name = QStringLiteral("BT(Left:") + shortNumber(thetaL) + Degree + QLatin1Char(',') + shortNumber(RL) +
             QStringLiteral("; Right:") + shortNumber(thetaR) + Degree + QLatin1Char(',') + shortNumber(RR) +
             QLatin1Char(')') + tips;
    return r;
}

bool checkBinaryTree(const IfsRecord& s) {
    if (s.MapCount != 3) return false;
    if (s.E[0] != 0 || s.F[0] != 1 || s.E[1] != 0 || s.F[1] != 1) return false;
    if (s.A[0] != s.A[1] || s.B[0] != -s.B[1] || s.C[0] != -s.C[1] || s.D[0] != s.D[1]) return false;
    if (s.A[0] != s.D[0] || s.A[1] != s.D[1]) return false;
    // As A equals D here, this is A * (B + C), which vanishes for a rotation because B = -C.
    // Written as a negated comparison, it also rejects NaN.
    if (!(std::fabs(s.D[0] * s.B[0] + s.A[0] * s.C[0]) <= 0.0005f)) return false;
    return s.C[2] == 0 && s.A[2] == 1 && s.D[2] == 1 && s.B[2] == 0 && s.E[2] == 0 && s.F[2] == 0;
}

BranchRule branchRule(const IfsRecord& ifs) {
    BranchRule rule;
    for (int k = 0; k < 2; ++k) {
        const double a = ifs.A[k], c = ifs.C[k];
        // atan covers only directions to the right, so a negative a needs half a turn more: a =
        // -0.5, c = 0.5 gives -45 + 180 = 135 degrees. The ratio is the length of the column (a,
        // c).
        if (a > 0)
            rule.angle[k] = std::atan(c / a);
        else if (a < 0)
            rule.angle[k] = std::atan(c / a) + trees::Pi;
        else
            rule.angle[k] = c < 0 ? -trees::HalfPi : trees::HalfPi; // the direction of (0, c)
        rule.ratio[k] = std::sqrt(a * a + c * c);
    }
    return rule;
}

LevelPlan levelPlan(const IfsRecord& ifs, double pixelWidth, double trunkLength, int iterationLevel) {
    LevelPlan plan;
    const BranchRule rule = branchRule(ifs);
    const double r = Module1::Max(rule.ratio[0], rule.ratio[1]);
    // Solves trunkLength * r^depth = half a pixel, rounded to the nearest whole number. The larger
    // ratio is used because its branches shrink slowest. Trunk 1, pixel 1/256 and r = 0.5 give 9.
    const double depth = std::trunc(std::fabs(std::log(pixelWidth / (2 * trunkLength)) / std::log(r)) + 0.5);
    // The negated test also catches NaN and the infinity that a ratio of 1 produces through log(r)
    // = 0, before the conversion to int.
    if (!(depth <= 32767)) {
        plan.ok = false;
        return plan;
    }
    plan.depth = static_cast<int>(depth);
    plan.L = iterationLevel;
    if (plan.depth - 1 <= plan.L) plan.L = plan.depth - 1;
    plan.ok = trees::pieceCount(plan.L, plan.total);
    return plan;
}

float trunkDirection(float x1, float y1, float x2, float y2) {
    const double dy = double(y2) - y1;
    // Equal x must be handled first, as the cases below divide by the difference. Downwards gives
    // about 4.712, three quarters of a turn; two identical points end up there too.
    if (x2 == x1) return static_cast<float>(y2 > y1 ? trees::Pi / 2 : 9.424777962 / 2);
    if (x2 > x1) return static_cast<float>(std::atan(dy / (double(x2) - x1)));
    if (y2 == y1) return 3.1415927f;
    if (y2 < y1) return static_cast<float>(std::atan(dy / (double(x2) - x1)) + trees::Pi);
    // Up and to the left: from (0, 0) to (-1, 1) this is 180 - 45 = 135 degrees, in radians.
    return static_cast<float>(trees::Pi - std::atan(dy / (double(x1) - x2)));
}

// The canvas is held by reference and must outlive the drawer, while the transform and the rule
// are copied.
BranchDrawer::BranchDrawer(trees::TreeCanvas& canvas, const trees::WorldToPixel& toPixel,
                           const BranchRule& rule, std::optional<platform::ColorLong> imageColour,
                           std::int32_t& count, std::int32_t total)
    : m_canvas(canvas), m_toPixel(toPixel), m_rule(rule), m_imageColour(imageColour),
      m_counter(canvas, count, total) {}

void BranchDrawer::branch(int level, float x, float y, float length, float dir, int map) {
    const double ex = x + double(length) * std::cos(double(dir));
    const double ey = y + double(length) * std::sin(double(dir));
    std::array<QPoint, 2> ends;
    // An end that has no pixel position drops this branch with everything above it; the caller
    // still goes on to the sibling.
    if (!m_toPixel.toPixel(x, y, ends[0]) || !m_toPixel.toPixel(ex, ey, ends[1])) {
        if (m_canvas.reportError) m_canvas.reportError();
        return;
    }
    platform::ColorLong colour;
    if (m_canvas.overlay)
        colour = m_canvas.boxes[static_cast<std::size_t>(trees::overlayBox(m_canvas.iterationLevel, level))];
    else if (m_imageColour)
        colour = *m_imageColour;
    else
        colour = m_canvas.boxes[static_cast<std::size_t>(map)];
    m_canvas.levelStyle.penColour = m_canvas.displayStyle.penColour = colour;
    platform::Polyline(*m_canvas.level, m_canvas.levelStyle, ends.data(), 2);
    if (m_canvas.display != m_canvas.level)
        platform::Polyline(*m_canvas.display, m_canvas.displayStyle, ends.data(), 2);

    // The piece is counted before the recursion, and level 0 draws itself but no children. A call
    // with level 2 thus draws 1 + 2 + 4 = 7 pieces unless the counter stops it.
    if (!m_counter.pieceDone() || level <= 0) return;
    for (int k = 0; k < 2 && !m_counter.stopped(); ++k)
        branch(level - 1, static_cast<float>(ex), static_cast<float>(ey),
               static_cast<float>(m_rule.ratio[k] * length), static_cast<float>(dir + m_rule.angle[k]), k);
}

} // namespace bintree
