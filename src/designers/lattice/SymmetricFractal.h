#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class Evaluator;
struct IfsRecord;

// IFS with the symmetry of a finite group of the plane about the origin: the cyclic group Zn of n
// rotations, or the dihedral group Dn of n rotations and n reflections. Every map of the result is
// a group element applied after a base map, either one typed affine map or each map of an IFS of
// the fractals list.
namespace symmetric {

enum class Group { Dihedral, Cyclic };

inline constexpr int MinOrder = 2;
inline constexpr int MaxOrder = 100;
// The full turn as the group angles are computed from it (a decimal value, not 2 pi exactly).
inline constexpr long double FullTurn = 6.283185308L;

// Group elements per base map: n, or 2n for the dihedral group.
inline int groupSize(Group group, int n) {
    return group == Group::Dihedral ? 2 * n : n;
}

// The dihedral group fits into an IFS of at most 100 maps only up to n = 50.
bool dihedralTooLarge(int n);
QString dihedralLimitText();

struct AffineMap {
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

// Group element k after `base`: for k < n the rotation by k turns of FullTurn / n; for k = n .. 2n-1
// the reflection [C S; S -C] with the angle (k - n) FullTurn / n, whose mirror line is at half that
// angle. Computed wide, each coefficient rounded to a float.
AffineMap groupImage(const AffineMap& base, int k, int n);

// The typed base map: the matrix row by row, then the translation.
enum class BaseFault { None, Matrix, TranslateX, TranslateY };
struct BaseMap {
    AffineMap map;
    BaseFault fault = BaseFault::None;
    int matrixBox = 0; // 1 .. 4: the matrix box that could not be evaluated
};
BaseMap readBaseMap(const std::array<QString, 4>& matrix, const QString& e, const QString& f,
                    Evaluator& evaluator);
QString baseFaultText(BaseFault fault);

// Maps 0 .. groupSize - 1 of `ifs`: the group images of `base` in group order, each with an equal
// share of probability; sets the map count. The other columns of `ifs` are left alone.
void makeBaseIfs(const AffineMap& base, Group group, int n, IfsRecord& ifs);

// The largest n the group allows for a listed IFS of m maps, when n is beyond it (the result would
// exceed 100 maps); none when n fits.
std::optional<int> listedLimit(Group group, int n, int m);
QString listedLimitText(int most);

// The group images of every map of `listed`, those of one listed map together (rotations before
// reflections), with probabilities in proportion to |ad - bc|; sets the map count. False, with
// `ifs` untouched, for an IFS without maps or one beyond the limit.
bool makeListIfs(const IfsRecord& listed, Group group, int n, IfsRecord& ifs);

// The list of IFS names against the Fractals menu's entry captions: stale when the first name or
// the number of names differs.
bool listStale(const QStringList& names, const QStringList& captions);
// The chosen name (index into `names`) still names the same list entry: the index is within both
// lists and the captions agree.
bool choiceCurrent(int index, const QStringList& names, const QStringList& captions);

} // namespace symmetric
