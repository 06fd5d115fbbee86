/*
 * Turns an integer matrix, a basis and a set of chosen lattice points into the maps of a tiling
 * IFS, and supports the view where the points are chosen. Box texts become a matrix in readMatrix,
 * from which properties and fitHalfWidth derive the labels and a fitting window.
 * nearestLatticePoint turns a world point into lattice indexes that ResidueSet::toggle can take,
 * and toggle uses congruent to keep one vector per class. The resulting list has the form buildIfs
 * expects. ResidueSet holds the lasting state; the free functions work on their arguments.
 */
#include "designers/lattice/Tiling.h"

#include "common/Module1.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tiling {

namespace {

// nearbyint follows the current rounding mode, by default halves to even: 1.7320508 becomes 1732 /
// 1000 = 1.732.
double round3(double value) {
    return std::nearbyint(value * 1000) / 1000;
}

} // namespace

std::optional<IntMatrix> readMatrix(const std::array<QString, 4>& texts, int* bad) {
    IntMatrix m;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const double v = std::nearbyint(Module1::leadingNumber(texts[k]));
        // Tested after rounding, so 32767.4 passes as 32767. The negated form also refuses a NaN,
        // which would fail both comparisons, before the cast.
        if (!(v >= -32768 && v <= 32767)) {
            if (bad) *bad = static_cast<int>(k);
            return std::nullopt;
        }
        m.m[k] = static_cast<std::int16_t>(v);
    }
    return m;
}

QString entryRangeMessage() {
    return QStringLiteral("Entries of M must be whole numbers from -32768 to 32767");
}

QString signedText(double value) {
    QString text = QString::number(std::fabs(value), 'g', 15);
    // 0.618 becomes ".618"; an exact 0 has no point and stays "0".
    if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
    return (value < 0 ? QLatin1Char('-') : QLatin1Char(' ')) + text;
}

Properties properties(const IntMatrix& m) {
    const std::int64_t det = m.det();
    const std::int64_t trace = m.trace();
    Properties p;
    p.det = QStringLiteral("| Det | =") + signedText(double(std::llabs(det)));
    p.trace = QStringLiteral("| Trace | =") + signedText(double(std::llabs(trace)));
    // The trace can reach 65536 in size, and its square, 2^32, needs 64 bits. The sign of this
    // discriminant separates real from complex eigenvalues.
    const std::int64_t d = trace * trace - 4 * det;
    if (d >= 0) {
        const double root = std::sqrt(double(d));
        p.kind = QStringLiteral("Real");
        // M = [2 1; 1 1] has trace 3 and determinant 1, so d = 5 and the moduli are 2.618 and
        // .382.
        p.modulus1 = signedText(round3(std::fabs((double(trace) + root) / 2)));
        p.modulus2 = signedText(round3(std::fabs((double(trace) - root) / 2)));
    } else {
        const double re = round3(double(trace) / 2);
        const double im = round3(std::sqrt(double(-d)) / 2);
        p.kind = QStringLiteral("Complex");
        // Conjugate eigenvalues share one modulus, computed here from the rounded parts: trace 2
        // and determinant 2 give d = -4, parts 1 and 1, modulus 1.414.
        p.modulus1 = p.modulus2 = signedText(round3(std::sqrt(re * re + im * im)));
    }
    return p;
}

float fitHalfWidth(const IntMatrix& m) {
    const double corners[3][2] = {{double(m.m[0]), double(m.m[2])},
                                  {double(m.m[1]), double(m.m[3])},
                                  {double(m.m[0]) + m.m[1], double(m.m[2]) + m.m[3]}};
    // For the identity the corner lengths 1, 1 and 1.414 round to 1, 1 and 2, so the half-width is
    // 2 * 1.2 = 2.4.
    double largest = 0;
    for (const auto& c : corners)
        largest = std::max(largest, std::nearbyint(std::hypot(c[0], c[1]) + 0.45) * 1.2);
    return static_cast<float>(std::min(largest, 10.0));
}

bool applyViewKey(View& view, ViewKey key, float s, float halfWidth) {
    constexpr float Edge = LatticeRadius;
    // Changes go to a copy that is stored after the switch, so an early return leaves the caller's
    // window untouched.
    View v = view;
    switch (key) {
    case ViewKey::ZoomIn:
        // Both edges move by s, so the width shrinks by 2s: s = 1 takes -2..2 to -1..1, and the
        // next such step is refused at width 0.
        v = {view.xmin + s, view.xmax - s, view.ymin + s, view.ymax - s};
        if (v.xmax - v.xmin <= 0 || v.ymax - v.ymin <= 0) return false;
        break;
    case ViewKey::ZoomOut:
        v = {view.xmin - s, view.xmax + s, view.ymin - s, view.ymax + s};
        if (v.xmin < -Edge || v.xmax > Edge || v.ymin < -Edge || v.ymax > Edge) return false;
        break;
    case ViewKey::Left:
        if (view.xmin - s < -Edge) return false;
        v.xmin -= s;
        v.xmax -= s;
        break;
    case ViewKey::Right:
        if (view.xmax + s > Edge) return false;
        v.xmin += s;
        v.xmax += s;
        break;
    case ViewKey::Up:
        if (view.ymax + s > Edge) return false;
        v.ymin += s;
        v.ymax += s;
        break;
    case ViewKey::Down:
        if (view.ymin - s < -Edge) return false;
        v.ymin -= s;
        v.ymax -= s;
        break;
    case ViewKey::Home:
        v = squareView(halfWidth);
        break;
    }
    view = v;
    return true;
}

std::optional<LatticePoint> nearestLatticePoint(double x, double y, const Basis& b, double& u, double& v) {
    const double det = double(b.b11) * b.b22 - double(b.b21) * b.b12;
    if (det == 0) return std::nullopt;
    // Cramer's rule for B (u, v) = (x, y). With B = [2 0; 0 1], the point (3.2, 1.4) gives (1.6,
    // 1.4) and rounds to (2, 1). u and v are set even when the indexes are then out of range, but
    // not when det is 0.
    u = (double(b.b22) * x - double(b.b12) * y) / det;
    v = (double(b.b11) * y - double(b.b21) * x) / det;
    const double i = std::nearbyint(u), j = std::nearbyint(v);
    if (!(std::fabs(i) <= LatticeRadius && std::fabs(j) <= LatticeRadius)) return std::nullopt;
    return LatticePoint{static_cast<std::int16_t>(i), static_cast<std::int16_t>(j)};
}

bool congruent(const LatticePoint& a, const LatticePoint& b, const IntMatrix& m) {
    const std::int64_t det = m.det();
    if (det == 0) return false;
    const std::int64_t di = a.i - b.i, dj = a.j - b.j;
    // The difference lies in M Z^2 when M^-1 times it is integral; multiplied by det, that is two
    // exact remainder tests. For M = [1 1; -1 1], det 2, the difference (1, 1) gives 0 and 2 and
    // passes, while (1, 0) gives 1 and 1 and fails.
    return (m.m[3] * di - m.m[1] * dj) % det == 0 && (m.m[0] * dj - m.m[2] * di) % det == 0;
}

bool ResidueSet::roomFor(const IntMatrix& m) const {
    // A zero determinant leaves no room at all, so nothing can be added for a singular M.
    return count() < std::llabs(std::int64_t(m.det())) && count() < MaxResidues;
}

ResidueSet::Toggle ResidueSet::toggle(const LatticePoint& p, const IntMatrix& m) {
    // The indexes must lie in -LatticeRadius..LatticeRadius, since they are not checked here. A
    // mark is 1 exactly while its point is in the list, so the two must change together.
    std::int16_t& mark = m_mark[index(p.i)][index(p.j)];
    if (mark == 0) {
        if (!roomFor(m)) return Toggle::Ignored;
        for (const LatticePoint& chosen : m_list)
            if (congruent(p, chosen, m)) return Toggle::Ignored;
        // With a and b chosen, adding (0, 0) gives (0, 0), b, a. On an empty list the plain append
        // already puts it first.
        if (p == LatticePoint{} && !m_list.empty()) {
            // (0, 0) leads the list; the vector it displaces goes last.
            m_list.push_back(m_list.front());
            m_list.front() = p;
        } else {
            m_list.push_back(p);
        }
        mark = 1;
        return Toggle::Added;
    }
    // The mark guarantees that find succeeds. Removal does not consult m.
    m_list.erase(std::find(m_list.begin(), m_list.end(), p));
    mark = 0;
    return Toggle::Removed;
}

void ResidueSet::clear() {
    m_mark = {};
    m_list.clear();
}

Build buildIfs(const IntMatrix& m, const Basis& b, const std::vector<LatticePoint>& residues, Method method) {
    Build out;
    const std::int32_t det = m.det();
    if (det == 0) {
        out.fault = Build::Fault::SingularM;
        return out;
    }
    const auto fdet = static_cast<float>(det);
    const float i11 = m.m[3] / fdet, i12 = -m.m[1] / fdet, i21 = -m.m[2] / fdet, i22 = m.m[0] / fdet;
    const float detB = b.det();
    if (detB == 0) {
        out.fault = Build::Fault::SingularB;
        return out;
    }
    // C = B M^-1 comes first, then A = C B^-1 through the adjugate of B over detB.
    const float c11 = b.b11 * i11 + b.b12 * i21;
    const float c12 = b.b11 * i12 + b.b12 * i22;
    const float c21 = b.b21 * i11 + b.b22 * i21;
    const float c22 = b.b21 * i12 + b.b22 * i22;
    const float a11 = (c11 * b.b22 - c12 * b.b21) / detB;
    const float a12 = (c12 * b.b11 - c11 * b.b12) / detB;
    const float a21 = (c21 * b.b22 - c22 * b.b21) / detB;
    const float a22 = (c22 * b.b11 - c21 * b.b12) / detB;

    // An empty list gives zero maps, and the loop with its 1 / n is not entered.
    const int n = std::min(static_cast<int>(residues.size()), IfsRecord::MaxMaps);
    IfsRecord& ifs = out.ifs;
    ifs.MapCount = static_cast<std::int16_t>(n);
    for (int k = 0; k < n; ++k) {
        const LatticePoint& d = residues[static_cast<std::size_t>(k)];
        const float tx = b.b11 * d.i + b.b12 * d.j;
        const float ty = b.b21 * d.i + b.b22 * d.j;
        ifs.A[k] = a11;
        ifs.B[k] = a12;
        ifs.C[k] = a21;
        ifs.D[k] = a22;
        if (method == Method::AddBefore) {
            ifs.E[k] = a11 * tx + a12 * ty;
            ifs.F[k] = a21 * tx + a22 * ty;
        } else {
            ifs.E[k] = tx;
            ifs.F[k] = ty;
        }
        // The maps share one linear part and scale area alike, hence equal weights: 0.25 for four
        // vectors.
        ifs.P[k] = 1.0f / static_cast<float>(n);
    }
    return out;
}

QString faultText(Build::Fault fault) {
    switch (fault) {
    case Build::Fault::SingularM:
        return QStringLiteral("Creating IFS failed: Det(M) = 0");
    case Build::Fault::SingularB:
        return QStringLiteral("Creating IFS failed: Det(B) = 0");
    case Build::Fault::None:
        break;
    }
    return {};
}

} // namespace tiling
