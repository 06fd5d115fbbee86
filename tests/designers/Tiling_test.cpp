// Tilings from integer matrices without windows: M's properties, the view, the residue vectors
// and the IFS.
#include "designers/lattice/Tiling.h"

#include <gtest/gtest.h>

using namespace tiling;

namespace {

// Entries run row by row: (1, 2, -1, 1) has the rows (1, 2) and (-1, 1), as the inverse checked in
// the build test shows. The casts are needed because a braced list refuses to narrow an int
// variable to 16 bits.
IntMatrix matrix(int m0, int m1, int m2, int m3) {
    return IntMatrix{{std::int16_t(m0), std::int16_t(m1), std::int16_t(m2), std::int16_t(m3)}};
}

// Determinant 4, so there are four residue classes: two vectors are congruent when both
// coordinates agree in parity.
const IntMatrix TwoI = matrix(2, 0, 0, 2);
// Determinant 1*1 - 2*(-1) = 3 and trace 2. The eigenvalues are 1 +- i sqrt(2), both of modulus
// sqrt(3).
const IntMatrix Defaults = matrix(1, 2, -1, 1);

std::vector<LatticePoint> points(std::initializer_list<std::pair<int, int>> list) {
    std::vector<LatticePoint> out;
    for (auto [i, j] : list)
        out.push_back({std::int16_t(i), std::int16_t(j)});
    return out;
}

} // namespace

// Rounding comes before the range check: "32767.5" goes up to the even 32768 and is refused, while
// "-32768.5" goes to the even -32768 and still fits. Trailing letters are dropped, and a text
// without a number reads as 0.
TEST(TilingMatrix, EntriesRoundHalvesToEvenAndRefuseTheOutOfRange) {
    const struct {
        const char* text;
        // The marker lies outside the 16-bit range, so it cannot be mistaken for an accepted
        // entry.
        int value; // -99999: refused
    } cases[] = {{"2.5", 2},        {"3.5", 4},       {"-2.5", -2},          {"12abc", 12},   {"abc", 0},
                 {" -7", -7},       {"32767", 32767}, {"-32768", -32768},    {"32767.5", -99999},
                 {"99999", -99999}, {"1e9", -99999},  {"-32768.5", -32768}};
    for (const auto& c : cases) {
        int bad = -1;
        // The text under test is the third entry and its neighbours are valid, so a refusal must
        // report index 2.
        const auto m = readMatrix({QStringLiteral("1"), QStringLiteral("0"), QString::fromLatin1(c.text),
                                   QStringLiteral("1")},
                                  &bad);
        if (c.value == -99999) {
            EXPECT_FALSE(m) << c.text;
            EXPECT_EQ(bad, 2) << c.text;
        } else {
            // Ends the test before an empty result would be dereferenced.
            ASSERT_TRUE(m) << c.text;
            EXPECT_EQ(m->m[2], c.value) << c.text;
        }
    }
}

// The labels show absolute values: diag(-1, -2) has trace -3 and is shown with 3. The kind follows
// the sign of trace^2 - 4 det. Defaults gives 4 - 12 = -8, hence Complex with both moduli sqrt(3);
// TwoI gives 0, which counts as Real.
TEST(TilingMatrix, PropertiesShowTheLabelTexts) {
    const struct {
        IntMatrix m;
        const char *det, *trace, *kind, *e1, *e2;
    } cases[] = {
        {Defaults, "| Det | = 3", "| Trace | = 2", "Complex", " 1.732", " 1.732"},
        {TwoI, "| Det | = 4", "| Trace | = 4", "Real", " 2", " 2"},
        {matrix(1, 1, 1, 0), "| Det | = 1", "| Trace | = 1", "Real", " 1.618", " .618"},
        {matrix(-1, 0, 0, -2), "| Det | = 2", "| Trace | = 3", "Real", " 1", " 2"},
        {matrix(0, -1, 1, 0), "| Det | = 1", "| Trace | = 0", "Complex", " 1", " 1"},
        // Beyond the 16-bit range of the determinant and of trace^2 - 4 det: nothing wraps.
        {matrix(300, 0, 0, 300), "| Det | = 90000", "| Trace | = 600", "Real", " 300", " 300"},
    };
    for (const auto& c : cases) {
        const Properties p = properties(c.m);
        EXPECT_EQ(p.det, c.det);
        EXPECT_EQ(p.trace, c.trace);
        EXPECT_EQ(p.kind, c.kind) << c.det;
        EXPECT_EQ(p.modulus1, c.e1) << c.det;
        EXPECT_EQ(p.modulus2, c.e2) << c.det;
    }
}

// The expected widths agree with 1.2 times the distance of the cell's far corner, rounded up. For
// diag(4, 5) that is sqrt(41) = 6.4, then 7, then 8.4. For diag(10, 2) it would be 13.2, so the
// limit of 10 applies.
TEST(TilingView, FirstFitCoversTheFundamentalCellUpToTen) {
    EXPECT_FLOAT_EQ(fitHalfWidth(Defaults), 3.6f);
    EXPECT_FLOAT_EQ(fitHalfWidth(TwoI), 3.6f);
    EXPECT_FLOAT_EQ(fitHalfWidth(matrix(1, 0, 0, 1)), 2.4f);
    EXPECT_FLOAT_EQ(fitHalfWidth(matrix(4, 0, 0, 5)), 8.4f);
    EXPECT_FLOAT_EQ(fitHalfWidth(matrix(10, 0, 0, 2)), 10.0f);
}

TEST(TilingView, KeysMoveAndZoomWithinTheLattice) {
    View v = squareView(1.2f);
    // The step moves each edge, so the half width goes from 1.2 to 0.2. The last argument is the
    // half width that Home restores.
    ASSERT_TRUE(applyViewKey(v, ViewKey::ZoomIn, 1, 1.2f));
    EXPECT_NEAR(v.xmax - v.xmin, 0.4, 1e-6);
    // Another step of 1 would push the edges past each other. The key is refused and the view
    // stays as it was.
    EXPECT_FALSE(applyViewKey(v, ViewKey::ZoomIn, 1, 1.2f));
    EXPECT_NEAR(v.xmax - v.xmin, 0.4, 1e-6);
    ASSERT_TRUE(applyViewKey(v, ViewKey::Home, 1, 1.2f));
    EXPECT_FLOAT_EQ(v.xmin, -1.2f);
    EXPECT_FLOAT_EQ(v.ymax, 1.2f);

    View wide = squareView(19.5f);
    // 19.5 + 1 would pass the limit of 20. Steps of 0.25 reach 19.75 and then exactly 20, which is
    // still allowed; the next one is refused.
    EXPECT_FALSE(applyViewKey(wide, ViewKey::ZoomOut, 1, 3));
    EXPECT_TRUE(applyViewKey(wide, ViewKey::ZoomOut, 0.25f, 3));
    EXPECT_TRUE(applyViewKey(wide, ViewKey::ZoomOut, 0.25f, 3));
    EXPECT_FLOAT_EQ(wide.xmax, 20);
    EXPECT_FALSE(applyViewKey(wide, ViewKey::ZoomOut, 0.25f, 3));

    const struct {
        ViewKey key;
        float dx, dy;
    } moves[] = {{ViewKey::Left, -1, 0}, {ViewKey::Right, 1, 0}, {ViewKey::Up, 0, 1}, {ViewKey::Down, 0, -1}};
    for (const auto& m : moves) {
        View at = {-3, 3, -3, 3};
        ASSERT_TRUE(applyViewKey(at, m.key, 1, 3));
        EXPECT_FLOAT_EQ(at.xmin, -3 + m.dx);
        EXPECT_FLOAT_EQ(at.xmax, 3 + m.dx);
        EXPECT_FLOAT_EQ(at.ymin, -3 + m.dy);
        EXPECT_FLOAT_EQ(at.ymax, 3 + m.dy);
        // At the edge of the lattice the move is refused.
        View edge = {m.dx < 0 ? -19.5f : 10, m.dx > 0 ? 19.5f : 12, m.dy < 0 ? -19.5f : 10, m.dy > 0 ? 19.5f : 12};
        // The leading edge is at 19.5 from the origin, so a step of 1 would reach 20.5 and a step
        // of 0.25 only 19.75.
        EXPECT_FALSE(applyViewKey(edge, m.key, 1, 3));
        EXPECT_TRUE(applyViewKey(edge, m.key, 0.25f, 3));
    }
}

TEST(TilingLattice, NearestPointInTheBasis) {
    double u = 0, v = 0;
    auto p = nearestLatticePoint(1.2, -0.7, Basis::identity(), u, v);
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, (LatticePoint{1, -1}));
    // u and v receive the basis coordinates before rounding.
    EXPECT_DOUBLE_EQ(u, 1.2);
    EXPECT_DOUBLE_EQ(v, -0.7);
    // Halves go to the even neighbour.
    EXPECT_EQ(*nearestLatticePoint(2.5, -1.5, Basis::identity(), u, v), (LatticePoint{2, -2}));
    // The basis vectors are the columns (1, 0) and (0.5, 1), so (1.5, 1) is one of each.
    p = nearestLatticePoint(1.5, 1, Basis{1, 0.5f, 0, 1}, u, v);
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, (LatticePoint{1, 1}));
    // 20.6 rounds to 21, outside the lattice. The 1e30 below must be refused as well, although it
    // fits no integer type.
    EXPECT_FALSE(nearestLatticePoint(20.6, 0, Basis::identity(), u, v));
    EXPECT_FALSE(nearestLatticePoint(1e30, 0, Basis::identity(), u, v));
    // Equal columns give determinant 0, so the point has no unique coordinates.
    EXPECT_FALSE(nearestLatticePoint(1, 1, Basis{1, 1, 1, 1}, u, v));
}

TEST(TilingResidues, ChoosingKeepsOneVectorPerClassWithZeroFirst) {
    ResidueSet r;
    using T = ResidueSet::Toggle;
    EXPECT_EQ(r.toggle({2, 1}, TwoI), T::Added);
    EXPECT_EQ(r.toggle({1, 0}, TwoI), T::Added);
    EXPECT_EQ(r.toggle({3, 0}, TwoI), T::Ignored); // congruent to (1, 0)
    EXPECT_EQ(r.toggle({-2, 3}, TwoI), T::Ignored); // congruent to (2, 1)
    EXPECT_EQ(r.toggle({0, 0}, TwoI), T::Added);
    // Zero was added last but takes the first place, and the vector that stood there, (2, 1),
    // moves to the end. The others are not shifted along.
    EXPECT_EQ(r.vectors(), points({{0, 0}, {1, 0}, {2, 1}}));
    EXPECT_TRUE(r.marked(2, 1));
    // Only the chosen point itself is marked, not the points congruent to it.
    EXPECT_FALSE(r.marked(3, 0));
    EXPECT_EQ(r.toggle({1, 1}, TwoI), T::Added);
    EXPECT_EQ(r.count(), 4);
    // |det M| vectors are chosen: no more, whatever the class.
    EXPECT_FALSE(r.roomFor(TwoI));
    // A later M with more classes takes more; (5, 1) is congruent to (2, 1) modulo diag(3, 2).
    EXPECT_EQ(r.toggle({5, 1}, matrix(3, 0, 0, 2)), T::Ignored);
    // Modulo diag(3, 2) this is (2, 0), a class not yet taken: the fifth of six.
    EXPECT_EQ(r.toggle({5, 4}, matrix(3, 0, 0, 2)), T::Added);
    // The copy holds five vectors, more than the four classes of TwoI, so a set chosen under a
    // larger M must also cope with a smaller one.
    ResidueSet full = r;
    EXPECT_EQ(full.toggle({7, 7}, TwoI), T::Ignored);

    // Removing keeps the order of the others.
    EXPECT_EQ(r.toggle({0, 0}, TwoI), T::Removed);
    EXPECT_EQ(r.vectors(), points({{1, 0}, {2, 1}, {1, 1}, {5, 4}}));
    EXPECT_FALSE(r.marked(0, 0));
    r.clear();
    EXPECT_EQ(r.count(), 0);
    EXPECT_FALSE(r.marked(2, 1));

    // M = I has one class: a single vector.
    EXPECT_EQ(r.toggle({0, 0}, matrix(1, 0, 0, 1)), T::Added);
    EXPECT_EQ(r.toggle({1, 0}, matrix(1, 0, 0, 1)), T::Ignored);
}

TEST(TilingResidues, TwentyAtMost) {
    ResidueSet r;
    // 21 classes, so (20, 0) is congruent to none of the twenty before it. Only the limit on the
    // count can refuse it.
    const IntMatrix big = matrix(21, 0, 0, 1);
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(r.toggle({std::int16_t(i), 0}, big), ResidueSet::Toggle::Added);
    EXPECT_EQ(r.toggle({20, 0}, big), ResidueSet::Toggle::Ignored);
}

// The linear part is the inverse of M, taken into the basis, and the n maps share the probability
// equally. AddBefore applies it to x + d, so the translation is A d; AddAfter adds d once the
// linear part has been applied.
TEST(TilingBuild, MapsShareTheLinearPartAndDifferInTranslation) {
    const auto square = points({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    Build b = buildIfs(TwoI, Basis::identity(), square, Method::AddBefore);
    ASSERT_EQ(b.fault, Build::Fault::None);
    ASSERT_EQ(b.ifs.MapCount, 4);
    // Half of each vector, since A = I / 2: (1, 0) gives (0.5, 0).
    const float e2[] = {0, 0.5f, 0, 0.5f}, f2[] = {0, 0, 0.5f, 0.5f};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(b.ifs.A[k], 0.5f);
        EXPECT_FLOAT_EQ(b.ifs.B[k], 0);
        EXPECT_FLOAT_EQ(b.ifs.C[k], 0);
        EXPECT_FLOAT_EQ(b.ifs.D[k], 0.5f);
        EXPECT_FLOAT_EQ(b.ifs.E[k], e2[k]);
        EXPECT_FLOAT_EQ(b.ifs.F[k], f2[k]);
        EXPECT_FLOAT_EQ(b.ifs.P[k], 0.25f);
    }
    b = buildIfs(TwoI, Basis::identity(), square, Method::AddAfter);
    for (int k = 0; k < 4; ++k) {
        // Twice the halves above, that is the vectors themselves.
        EXPECT_FLOAT_EQ(b.ifs.E[k], 2 * e2[k]);
        EXPECT_FLOAT_EQ(b.ifs.F[k], 2 * f2[k]);
    }

    b = buildIfs(Defaults, Basis::identity(), points({{0, 0}, {1, 0}, {2, 0}}), Method::AddBefore);
    ASSERT_EQ(b.ifs.MapCount, 3);
    // The inverse of Defaults is 1/3 times the rows (1, -2) and (1, 1).
    EXPECT_FLOAT_EQ(b.ifs.A[2], 1.0f / 3);
    EXPECT_FLOAT_EQ(b.ifs.B[2], -2.0f / 3);
    EXPECT_FLOAT_EQ(b.ifs.C[2], 1.0f / 3);
    EXPECT_FLOAT_EQ(b.ifs.D[2], 1.0f / 3);
    EXPECT_FLOAT_EQ(b.ifs.E[2], 2.0f / 3); // A (2, 0)
    EXPECT_FLOAT_EQ(b.ifs.F[2], 2.0f / 3);
    EXPECT_FLOAT_EQ(b.ifs.P[0], 1.0f / 3);

    // A multiple of I commutes with B: A = I / 2, the translations B d.
    b = buildIfs(TwoI, Basis{1, 0.5f, 0, 1}, points({{1, 0}, {0, 1}, {1, 1}}), Method::AddAfter);
    EXPECT_FLOAT_EQ(b.ifs.A[0], 0.5f);
    EXPECT_NEAR(b.ifs.B[0], 0, 1e-7);
    EXPECT_FLOAT_EQ(b.ifs.D[0], 0.5f);
    // B (0, 1) = (0.5, 1), the second column of B; for (1, 1) the x part is 1 + 0.5.
    EXPECT_FLOAT_EQ(b.ifs.E[1], 0.5f);
    EXPECT_FLOAT_EQ(b.ifs.F[1], 1);
    EXPECT_FLOAT_EQ(b.ifs.E[2], 1.5f);
}

TEST(TilingBuild, SingularMatricesAreRefused) {
    const auto two = points({{0, 0}, {1, 0}});
    // 1*4 - 2*2 = 0: the second row is twice the first, so M has no inverse to build the maps
    // from.
    Build b = buildIfs(matrix(1, 2, 2, 4), Basis::identity(), two, Method::AddAfter);
    EXPECT_EQ(b.fault, Build::Fault::SingularM);
    EXPECT_EQ(faultText(b.fault), "Creating IFS failed: Det(M) = 0");
    b = buildIfs(TwoI, Basis{1, 1, 1, 1}, two, Method::AddAfter);
    EXPECT_EQ(b.fault, Build::Fault::SingularB);
    EXPECT_EQ(faultText(b.fault), "Creating IFS failed: Det(B) = 0");
    // Nearly singular is still a basis here (Draw Lattice is the stricter one).
    EXPECT_EQ(buildIfs(TwoI, Basis{1, 0, 0, 1e-6f}, two, Method::AddAfter).fault, Build::Fault::None);
}

// A space stands where the minus sign would be, so both signs take the same width. The zero before
// the point is dropped, but a plain 0 keeps its digit.
TEST(TilingText, SignedText) {
    EXPECT_EQ(signedText(3), " 3");
    EXPECT_EQ(signedText(1.732), " 1.732");
    EXPECT_EQ(signedText(0.618), " .618");
    EXPECT_EQ(signedText(-2), "-2");
    EXPECT_EQ(signedText(-0.5), "-.5");
    EXPECT_EQ(signedText(0), " 0");
}
