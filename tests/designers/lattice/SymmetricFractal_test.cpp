// The symmetric-fractal builders: group images of a base map or of every map of a listed IFS,
// their limits, and the reading of the typed base map.
#include "common/Evaluator.h"
#include "designers/lattice/SymmetricFractal.h"
#include "document/IfsRecord.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace symmetric;

namespace {

// Half scale about the origin, then a shift of (1, 0). Its off-diagonal terms and f are zero, so
// in a half turn of it anything found in b, c or f comes from the sine of the angle alone.
constexpr AffineMap Defaults{0.5f, 0, 0, 0.5f, 1, 0};
// No symmetry of its own, so that a wrong product order or sign shows.
constexpr AffineMap Skewed{0.5f, 0.2f, -0.1f, 0.4f, 1, 0.3f};

// G (L x + t) worked out as plain matrix products: G the rotation by k turns of 2 pi / n, or for
// k >= n the mirror in the line at (k - n) pi / n.
AffineMap expected(const AffineMap& m, int k, int n) {
    // Computed in double from the library's pi, independently of the builders' decimal full turn.
    // The two differ by far less than the tolerance in expectMap.
    const double pi = std::acos(-1.0);
    double g[2][2];
    if (k < n) {
        const double t = 2 * pi * k / n;
        g[0][0] = std::cos(t), g[0][1] = -std::sin(t), g[1][0] = std::sin(t), g[1][1] = std::cos(t);
    } else {
        // A mirror in the line at angle u has the matrix (cos 2u, sin 2u; sin 2u, -cos 2u), hence
        // the doubled angle. For n = 2, k = 3 the line stands at pi / 2, t is pi and the matrix is
        // (-1, 0; 0, 1), the mirror in the y-axis.
        const double t = 2 * pi * (k - n) / n;
        g[0][0] = std::cos(t), g[0][1] = std::sin(t), g[1][0] = std::sin(t), g[1][1] = -std::cos(t);
    }
    const double l[2][2] = {{m.a, m.b}, {m.c, m.d}};
    // G stands on the left, so the symmetry acts after the base map. The translation below is
    // turned by G as well, since the whole image moves and not only its linear part.
    const auto prod = [&](int r, int c) { return g[r][0] * l[0][c] + g[r][1] * l[1][c]; };
    return {float(prod(0, 0)),
            float(prod(0, 1)),
            float(prod(1, 0)),
            float(prod(1, 1)),
            float(g[0][0] * m.e + g[0][1] * m.f),
            float(g[1][0] * m.e + g[1][1] * m.f)};
}

// Compares one stored map with the wanted one. The checks are EXPECT, so one run reports each
// wrong coefficient by its letter; both arrays must keep the order a to f for that letter to be
// right.
void expectMap(const IfsRecord& ifs, int i, const AffineMap& m, const char* what) {
    const float got[] = {ifs.A[i], ifs.B[i], ifs.C[i], ifs.D[i], ifs.E[i], ifs.F[i]};
    const float want[] = {m.a, m.b, m.c, m.d, m.e, m.f};
    for (int j = 0; j < 6; ++j)
        EXPECT_NEAR(got[j], want[j], 2e-6) << what << " map " << i << " coefficient "
                                           << "abcdef"[j];
}

// The determinants are 0.25, 0.3 * 0.6 + 0.1 * 0.2 = 0.2 and 0.0625, all different, so shares
// given to the wrong map would show. P is not filled in here; the list builder's own probabilities
// are what the test reads.
IfsRecord threeMaps() {
    IfsRecord r;
    r.Name = "Three";
    r.MapCount = 3;
    const AffineMap maps[] = {
        {0.5f, 0, 0, 0.5f, 0, 0}, {0.3f, -0.1f, 0.2f, 0.6f, 0.5f, 0}, {0.25f, 0, 0, 0.25f, 0, 0.5f}};
    for (int i = 0; i < 3; ++i) {
        r.A[i] = maps[i].a, r.B[i] = maps[i].b, r.C[i] = maps[i].c;
        r.D[i] = maps[i].d, r.E[i] = maps[i].e, r.F[i] = maps[i].f;
    }
    return r;
}

} // namespace

TEST(SymmetricFractal, DefaultBaseMapGivesItselfAndItsHalfTurn) {
    IfsRecord ifs;
    makeBaseIfs(Defaults, Group::Cyclic, 2, ifs);
    ASSERT_EQ(ifs.MapCount, 2);
    EXPECT_EQ(ifs.A[0], 0.5f);
    EXPECT_EQ(ifs.B[0], 0.0f);
    EXPECT_EQ(ifs.C[0], 0.0f);
    EXPECT_EQ(ifs.D[0], 0.5f);
    EXPECT_EQ(ifs.E[0], 1.0f);
    EXPECT_EQ(ifs.F[0], 0.0f);
    // The cosine is off only by the square of the tiny angle error, which a float cannot hold next
    // to 1, so a, d and e can be compared exactly. The sine is off by the error itself and shows
    // in b, c and f.
    EXPECT_EQ(ifs.A[1], -0.5f);
    EXPECT_EQ(ifs.D[1], -0.5f);
    EXPECT_EQ(ifs.E[1], -1.0f);
    // The decimal full turn overshoots pi by about 4.1e-10 at the half-turn.
    EXPECT_NEAR(ifs.B[1], 2.05e-10, 0.1e-10);
    EXPECT_NEAR(ifs.C[1], -2.05e-10, 0.1e-10);
    // F is the sine times e = 1, twice the size of C, which is the sine times a = 0.5.
    EXPECT_NEAR(ifs.F[1], -4.1e-10, 0.1e-10);
    EXPECT_EQ(ifs.P[0], 0.5f);
    EXPECT_EQ(ifs.P[1], 0.5f);
}

TEST(SymmetricFractal, EveryMapIsAGroupElementAfterTheBaseMap) {
    // A cyclic group gives n maps and a dihedral one 2n, each with p = 1 / maps. The last two rows
    // both reach 100 maps.
    const struct {
        Group group;
        int n;
        int maps;
        float p;
    } cases[] = {{Group::Cyclic, 4, 4, 0.25f},
                 {Group::Dihedral, 2, 4, 0.25f},
                 {Group::Dihedral, 5, 10, 0.1f},
                 {Group::Dihedral, 50, 100, 0.01f},
                 {Group::Cyclic, 100, 100, 0.01f}};
    for (const auto& c : cases) {
        IfsRecord ifs;
        // The builder fills in the maps but must leave the name to its caller.
        ifs.Name = "Kept";
        makeBaseIfs(Skewed, c.group, c.n, ifs);
        ASSERT_EQ(ifs.MapCount, c.maps) << c.n;
        EXPECT_EQ(ifs.Name, "Kept");
        for (int k = 0; k < c.maps; ++k) {
            expectMap(ifs, k, expected(Skewed, k, c.n), c.group == Group::Cyclic ? "cyclic" : "dihedral");
            EXPECT_FLOAT_EQ(ifs.P[k], c.p);
        }
    }
    // D2: the first reflection is the mirror in the x-axis, exactly.
    IfsRecord d2;
    // Index 2 follows the two turns at 0 and 1. Its mirror angle is 0, so only c, d and f change
    // sign.
    makeBaseIfs(Skewed, Group::Dihedral, 2, d2);
    EXPECT_EQ(d2.A[2], Skewed.a);
    EXPECT_EQ(d2.B[2], Skewed.b);
    EXPECT_EQ(d2.C[2], -Skewed.c);
    EXPECT_EQ(d2.D[2], -Skewed.d);
    EXPECT_EQ(d2.E[2], Skewed.e);
    EXPECT_EQ(d2.F[2], -Skewed.f);
}

TEST(SymmetricFractal, LimitsAndTheirMessages) {
    EXPECT_FALSE(dihedralTooLarge(50));
    EXPECT_TRUE(dihedralTooLarge(51));
    EXPECT_EQ(dihedralLimitText(), "Maximum allowed n for dihedral group is  50");

    // Here m is the number of listed maps, and an empty result means n is allowed. Otherwise the
    // limit is 100 / m for cyclic and 100 / (2m) for dihedral groups, rounded down: 34 * 3 = 102
    // is too many and gives 33, while 2 * 2 * 100 gives 0.
    const struct {
        Group group;
        int n, m;
        std::optional<int> most;
    } cases[] = {{Group::Cyclic, 33, 3, std::nullopt},
                 {Group::Cyclic, 34, 3, 33},
                 {Group::Dihedral, 16, 3, std::nullopt},
                 {Group::Dihedral, 17, 3, 16},
                 {Group::Cyclic, 2, 100, 1},
                 {Group::Dihedral, 2, 100, 0},
                 {Group::Cyclic, 100, 1, std::nullopt},
                 {Group::Dihedral, 50, 1, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(listedLimit(c.group, c.n, c.m), c.most) << c.n << " x " << c.m;
    EXPECT_EQ(listedLimitText(33), "n can be at most 33");
    EXPECT_EQ(listedLimitText(0), "n can be at most 0");
}

TEST(SymmetricFractal, ImagesOfEachListedMapStayTogether) {
    const IfsRecord listed = threeMaps();
    // The largest n allowed for three maps: 33 * 3 = 99 and 2 * 16 * 3 = 96 maps.
    for (const auto& [group, n] : {std::pair{Group::Cyclic, 33}, std::pair{Group::Dihedral, 16}}) {
        const int size = group == Group::Cyclic ? n : 2 * n;
        IfsRecord ifs;
        ASSERT_TRUE(makeListIfs(listed, group, n, ifs));
        ASSERT_EQ(ifs.MapCount, 3 * size);
        double sum = 0;
        for (int i = 0; i < 3; ++i) {
            const AffineMap m{listed.A[i], listed.B[i], listed.C[i], listed.D[i], listed.E[i], listed.F[i]};
            for (int k = 0; k < size; ++k) {
                // Listed map i fills the block from size * i on, with the group elements in the
                // order used by expected().
                expectMap(ifs, size * i + k, expected(m, k, n), "listed");
                // Rotations and reflections keep |ad - bc|: one share per listed map.
                EXPECT_FLOAT_EQ(ifs.P[size * i + k], ifs.P[size * i]);
                sum += ifs.P[size * i + k];
            }
        }
        EXPECT_NEAR(sum, 1.0, 1e-4);
        // Shares in proportion to the determinants 0.25, 0.2 and 0.0625.
        EXPECT_NEAR(ifs.P[0] / ifs.P[size], 0.25 / 0.2, 1e-3);
        EXPECT_NEAR(ifs.P[0] / ifs.P[2 * size], 0.25 / 0.0625, 1e-2);
    }
    // Beyond the limit nothing is written.
    IfsRecord untouched;
    // A marker value, so that a refused build that still reset or filled the record would be
    // noticed.
    untouched.MapCount = 7;
    EXPECT_FALSE(makeListIfs(listed, Group::Cyclic, 34, untouched));
    EXPECT_EQ(untouched.MapCount, 7);
    EXPECT_EQ(untouched.A[0], 0.0f);
}

TEST(SymmetricFractal, TypedBaseMapIsEvaluatedBoxByBox) {
    Evaluator ev;
    // The four matrix boxes are read in the order a, b, c, d. Each text may be an expression; the
    // values chosen here are exact in float, so they can be compared with EXPECT_EQ.
    BaseMap good = readBaseMap({"1/2", "0", "-0.25", "sqrt(0.25)"}, "1", "2*0.5", ev);
    ASSERT_EQ(good.fault, BaseFault::None);
    EXPECT_EQ(good.map.a, 0.5f);
    EXPECT_EQ(good.map.c, -0.25f);
    EXPECT_EQ(good.map.d, 0.5f);
    EXPECT_EQ(good.map.f, 1.0f);

    // The box number counts from 1 and is 0 when the fault lies in the translation. An empty box
    // is a fault too. In the third row both e and f are bad, and e is the one reported.
    const struct {
        std::array<QString, 4> matrix;
        QString e, f;
        BaseFault fault;
        int box;
        const char* text;
    } cases[] = {
        {{"0.5", "0", "x", "0.5"},
         "1",
         "0",
         BaseFault::Matrix,
         3,
         "Cannot evaluate one of the matrix value.   "},
        {{"", "0", "0", "0.5"},
         "1",
         "0",
         BaseFault::Matrix,
         1,
         "Cannot evaluate one of the matrix value.   "},
        {{"0.5", "0", "0", "0.5"},
         "1+",
         "?",
         BaseFault::TranslateX,
         0,
         "Cannot evaluate x-coordinate of translate vector.   "},
        {{"0.5", "0", "0", "0.5"},
         "1",
         "(0",
         BaseFault::TranslateY,
         0,
         "Cannot evaluate y-coordinate of translate vector.   "},
    };
    for (const auto& c : cases) {
        // The same evaluator serves every row, so a failed expression must not disturb the reading
        // of the next.
        const BaseMap r = readBaseMap(c.matrix, c.e, c.f, ev);
        EXPECT_EQ(r.fault, c.fault) << c.text;
        EXPECT_EQ(r.matrixBox, c.box);
        EXPECT_EQ(baseFaultText(r.fault), c.text);
    }
}

// The freshness check compares only the number of names and the first name, so it can miss a
// change further down. The check of a choice compares the name at the chosen index in both lists,
// and so covers that gap when the entry is used.
TEST(SymmetricFractal, ListOfNamesAgainstTheFractalsMenu) {
    const QStringList menu = {"Fern", "Leaf", "Tree"};
    EXPECT_FALSE(listStale(menu, menu));
    EXPECT_FALSE(listStale({}, {}));
    EXPECT_TRUE(listStale({"Fern", "Leaf"}, menu));
    EXPECT_TRUE(listStale({"Maple", "Leaf", "Tree"}, menu));
    EXPECT_TRUE(listStale(menu, {}));
    // A renamed later entry is not seen by the freshness check, but the choice of it is.
    const QStringList renamed = {"Fern", "Leaf", "Bush"};
    EXPECT_FALSE(listStale(menu, renamed));
    EXPECT_TRUE(choiceCurrent(1, menu, renamed));
    EXPECT_FALSE(choiceCurrent(2, menu, renamed));
    // An index past the end of the shortened menu, -1 for no selection, and 0 in empty lists must
    // all be refused without reading an entry.
    EXPECT_FALSE(choiceCurrent(2, menu, {"Fern", "Leaf"}));
    EXPECT_FALSE(choiceCurrent(-1, menu, menu));
    EXPECT_FALSE(choiceCurrent(0, {}, {}));
}
