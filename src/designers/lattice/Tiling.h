#pragma once

#include "document/IfsRecord.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Self-affine tilings from an integer 2 x 2 matrix M, a change of basis B and one residue vector
// from each class of Z^2 modulo M Z^2: the matrix's properties, the lattice view's fit and keys,
// the choice of residue vectors and the IFS whose maps share the linear part B M^-1 B^-1.
namespace tiling {

// M = [m0 m1; m2 m3] by rows, each entry a 16-bit integer.
struct IntMatrix {
    std::array<std::int16_t, 4> m{};
    std::int32_t det() const { return std::int32_t(m[0]) * m[3] - std::int32_t(m[1]) * m[2]; }
    std::int32_t trace() const { return std::int32_t(m[0]) + m[3]; }
};

// The matrix of four box texts: each the text's leading number rounded to the nearest integer,
// halves to even. Empty when an entry lies outside -32768..32767; `bad` is then its index.
std::optional<IntMatrix> readMatrix(const std::array<QString, 4>& texts, int* bad = nullptr);
// The message for an entry outside the 16-bit range.
QString entryRangeMessage();

// The change of basis B = [b11 b12; b21 b22].
struct Basis {
    float b11 = 1, b12 = 0, b21 = 0, b22 = 1;
    float det() const { return b11 * b22 - b21 * b12; }
    static Basis identity() { return {}; }
};

// A number as the program writes it by default: its shortest decimal text, a blank in place of
// the sign when it is not negative and no zero before the point (" 3", " 1.732", " .618", "-2").
QString signedText(double value);

// The label texts of M: "| Det | = 3", "| Trace | = 2", "Real" / "Complex" and the two moduli of
// the eigenvalues rounded to three decimals.
struct Properties {
    QString det, trace, kind, modulus1, modulus2;
};
Properties properties(const IntMatrix& m);

// The world window of the lattice view; y grows upward.
struct View {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};
// The half-width of the automatic view: the lengths of the corners M(1,0), M(0,1), M(1,1) of the
// fundamental parallelogram, each rounded up a little and enlarged by a fifth; at most 10.
float fitHalfWidth(const IntMatrix& m);
inline View squareView(float halfWidth) {
    return {-halfWidth, halfWidth, -halfWidth, halfWidth};
}

// A view key (Page Up/Down, arrows, Home) with step s applied to the view. False when the key is
// refused or is not a view key; the view is then unchanged.
enum class ViewKey { ZoomIn, ZoomOut, Left, Right, Up, Down, Home };
bool applyViewKey(View& view, ViewKey key, float step, float halfWidth);

// Range of the lattice indexes the view shows and chooses from.
inline constexpr int LatticeRadius = 20;
inline constexpr int MaxResidues = 20;

struct LatticePoint {
    std::int16_t i = 0, j = 0;
    bool operator==(const LatticePoint&) const = default;
};

// The lattice point nearest to the world point (x, y) in the basis B, when it lies in the view's
// index range and B is invertible; `u`, `v` receive the point's lattice coordinates.
std::optional<LatticePoint> nearestLatticePoint(double x, double y, const Basis& b, double& u, double& v);

// d1 - d2 lies in M Z^2.
bool congruent(const LatticePoint& a, const LatticePoint& b, const IntMatrix& m);

// The chosen residue vectors: a mark per lattice point and the list in the order of choosing,
// (0, 0) first whenever it is chosen.
class ResidueSet {
  public:
    enum class Toggle { Added, Removed, Ignored };
    bool marked(int i, int j) const { return m_mark[index(i)][index(j)] != 0; }
    int count() const { return static_cast<int>(m_list.size()); }
    const std::vector<LatticePoint>& vectors() const { return m_list; }
    // Chooses an unchosen point or drops a chosen one. An addition is ignored when |det M| points
    // (or twenty) are chosen already or when the point is congruent to a chosen one modulo M.
    Toggle toggle(const LatticePoint& p, const IntMatrix& m);
    // The addition that toggle would make is allowed by the count alone.
    bool roomFor(const IntMatrix& m) const;
    void clear();

  private:
    static std::size_t index(int k) { return static_cast<std::size_t>(k + LatticeRadius); }
    std::array<std::array<std::int16_t, 2 * LatticeRadius + 1>, 2 * LatticeRadius + 1> m_mark{};
    std::vector<LatticePoint> m_list;
};

// How the translations are placed: 1 x -> A x + B d, 2 x -> A (x + B d).
enum class Method { AddAfter = 1, AddBefore = 2 };

struct Build {
    enum class Fault { None, SingularM, SingularB };
    Fault fault = Fault::None;
    IfsRecord ifs; // maps 0 .. n-1 with p = 1/n, n the number of vectors
};
// The IFS of the tiling: A = B M^-1 B^-1 in single precision, one map per residue vector.
Build buildIfs(const IntMatrix& m, const Basis& b, const std::vector<LatticePoint>& residues, Method method);
// The messages of the two faults.
QString faultText(Build::Fault fault);

} // namespace tiling
