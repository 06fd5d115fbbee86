/*
 * Builds function systems with rotational or dihedral symmetry by following each base map with
 * every element of the group. The base is either one map evaluated from text or all maps of an
 * existing record; both ways go through groupImage and store. The builder for a typed map shares
 * probability equally, while the one for a listed record has it worked out from the finished maps.
 * The size checks matter because the number of maps is multiplied by the group size. The last two
 * functions compare stored names with current captions, so that a changed list can be noticed.
 */
#include "designers/lattice/SymmetricFractal.h"

#include "common/Evaluator.h"
#include "common/Module1.h"
#include "document/IfsRecord.h"
#include "function_table/Conversions.h"

#include <cmath>

namespace symmetric {

namespace {

constexpr int MaxMaps = IfsRecord::MaxMaps;

void store(IfsRecord& ifs, int i, const AffineMap& m) {
    ifs.A[i] = m.a;
    ifs.B[i] = m.b;
    ifs.C[i] = m.c;
    ifs.D[i] = m.d;
    ifs.E[i] = m.e;
    ifs.F[i] = m.f;
}

AffineMap mapOf(const IfsRecord& ifs, int i) {
    return {ifs.A[i], ifs.B[i], ifs.C[i], ifs.D[i], ifs.E[i], ifs.F[i]};
}

} // namespace

bool dihedralTooLarge(int n) {
    return 2 * n > MaxMaps;
}

QString dihedralLimitText() {
    return QStringLiteral("Maximum allowed n for dihedral group is ") + Module1::numberText(MaxMaps / 2);
}

// Multiplies the group matrix by the base map, translation included, because the element acts
// after the map. For k = n the angle is 0 and the element is the mirror in the x-axis: a, b and e
// stay, while c, d and f change sign. n must not be 0.
AffineMap groupImage(const AffineMap& base, int k, int n) {
    const bool reflection = k >= n;
    // The product first, then the division, as the angles have always been formed.
    const long double theta = static_cast<long double>(reflection ? k - n : k) * FullTurn / n;
    const long double C = std::cos(theta);
    const long double S = std::sin(theta);
    const long double a0 = base.a, b0 = base.b, c0 = base.c, d0 = base.d, e0 = base.e, f0 = base.f;
    const auto f = [](long double v) { return static_cast<float>(v); };
    if (!reflection)
        return {f(a0 * C - c0 * S), f(b0 * C - d0 * S), f(c0 * C + a0 * S),
                f(b0 * S + d0 * C), f(e0 * C - f0 * S), f(e0 * S + f0 * C)};
    return {f(a0 * C + c0 * S), f(b0 * C + d0 * S), f(a0 * S - c0 * C),
            f(b0 * S - d0 * C), f(e0 * C + f0 * S), f(e0 * S - f0 * C)};
}

// Stops at the first box that fails, so only one fault is reported. The matrix is collected in m
// and copied after all six boxes succeed; on a fault the map is incomplete and must not be used.
BaseMap readBaseMap(const std::array<QString, 4>& matrix, const QString& e, const QString& f,
                    Evaluator& evaluator) {
    BaseMap r;
    float m[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (!evaluator.Evaluate(matrix[static_cast<std::size_t>(i)], m[i])) {
            r.fault = BaseFault::Matrix;
            r.matrixBox = i + 1;
            return r;
        }
    }
    if (!evaluator.Evaluate(e, r.map.e)) {
        r.fault = BaseFault::TranslateX;
        return r;
    }
    if (!evaluator.Evaluate(f, r.map.f)) {
        r.fault = BaseFault::TranslateY;
        return r;
    }
    r.map.a = m[0];
    r.map.b = m[1];
    r.map.c = m[2];
    r.map.d = m[3];
    return r;
}

QString baseFaultText(BaseFault fault) {
    switch (fault) {
    case BaseFault::None:
        return {};
    case BaseFault::Matrix:
        return QStringLiteral("Cannot evaluate one of the matrix value.   ");
    case BaseFault::TranslateX:
        return QStringLiteral("Cannot evaluate x-coordinate of translate vector.   ");
    case BaseFault::TranslateY:
        return QStringLiteral("Cannot evaluate y-coordinate of translate vector.   ");
    }
    return {};
}

// The size is not tested here: the caller has to make sure that groupSize(group, n) is positive
// and fits the record. The dihedral group with n = 4 gives 8 maps of probability 0.125.
void makeBaseIfs(const AffineMap& base, Group group, int n, IfsRecord& ifs) {
    const int count = groupSize(group, n);
    const float p = 1.0f / static_cast<float>(count);
    for (int k = 0; k < count; ++k) {
        store(ifs, k, groupImage(base, k, n));
        ifs.P[k] = p;
    }
    ifs.MapCount = static_cast<std::int16_t>(count);
}

// Integer division rounds down to the largest n that fits: with 100 maps allowed and m = 3, the
// limit is 33 for the cyclic group and 16 for the dihedral one (96 maps). It can fall below
// MinOrder, as with m = 60, where the cyclic limit is 1.
std::optional<int> listedLimit(Group group, int n, int m) {
    if (m <= 0) return std::nullopt;
    if (group == Group::Cyclic) {
        if (n * m > MaxMaps) return MaxMaps / m;
    } else if (2 * n * m > MaxMaps) {
        return (MaxMaps / 2) / m;
    }
    return std::nullopt;
}

QString listedLimitText(int most) {
    return QStringLiteral("n can be at most ") + QString::number(most);
}

bool makeListIfs(const IfsRecord& listed, Group group, int n, IfsRecord& ifs) {
    const int m = listed.MapCount;
    const int size = groupSize(group, n);
    // listedLimit returns no limit for m <= 0, so an empty record needs its own test. Both tests
    // come before the first write, which leaves `ifs` unchanged on failure.
    if (m <= 0 || listedLimit(group, n, m)) return false;
    // `ifs` may be `listed` itself: the listed maps are read before any is overwritten.
    std::array<AffineMap, IfsRecord::Rows> maps{};
    for (int i = 0; i < m; ++i)
        maps[static_cast<std::size_t>(i)] = mapOf(listed, i);
    // Listed map i fills the block starting at size * i: two maps with a group of size 3 give 0 ..
    // 2 and 3 .. 5.
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < size; ++k)
            store(ifs, size * i + k, groupImage(maps[static_cast<std::size_t>(i)], k, n));
    ifs.MapCount = static_cast<std::int16_t>(size * m);
    // Comes last because the probabilities depend on the coefficients just stored.
    conversions::PropProb(ifs, ifs.MapCount);
    return true;
}

// Only the length and the first name are compared, so a change further down goes unnoticed here;
// choiceCurrent checks the chosen entry itself. Two empty lists are not stale.
bool listStale(const QStringList& names, const QStringList& captions) {
    if (names.size() != captions.size()) return true;
    return !names.isEmpty() && names.first() != captions.first();
}

bool choiceCurrent(int index, const QStringList& names, const QStringList& captions) {
    // The bounds are tested before either list is indexed, so an index of -1 simply gives false.
    return index >= 0 && index < names.size() && index < captions.size() && names[index] == captions[index];
}

} // namespace symmetric
