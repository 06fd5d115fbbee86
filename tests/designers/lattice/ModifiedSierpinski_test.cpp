// The modified Sierpinski triangles without their window: the maps of the three methods, the
// IFS's name and comments, the triangle polygon, the angle rules and the twisted division.
#include "designers/lattice/ModifiedSierpinski.h"
#include "function_table/Conversions.h"
#include "platform/Keys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace modsier;

namespace {

// The height of the equilateral triangle with side 1, about 0.8660254, rounded to a float like the
// coordinates it is compared with.
const float Height = static_cast<float>(std::sqrt(3.0) / 2);

// The three points the method's rule sends A, B and C to, for each map.
std::array<std::array<Point, 3>, 3> rulePoints(int method, float x, float y, float s, float t, float u) {
    // Point a lies on BC, b on CA and c on AB. Each inner list holds the images of A, B and C in
    // that order, so the first map of method 1 sends A to c, keeps B and sends C to a. The IFS
    // comments write such a map as a word, cBa in this case.
    const SidePoints p = sidePoints(x, y, s, t, u);
    const Point A{x, y}, B{0, 0}, C{1, 0};
    switch (method) {
    case 1: return {{{p.c, B, p.a}, {p.b, p.a, C}, {A, p.c, p.b}}};
    case 2: return {{{p.a, B, p.c}, {p.a, p.b, C}, {A, p.b, p.c}}};
    default: return {{{p.c, p.a, B}, {C, p.a, p.b}, {p.c, A, p.b}}};
    }
}

// The vertex and the numeric factors keep the defaults of Design. The texts are filled in as well
// because the name and the angle comments quote them and not the numbers.
Design defaultDesign(int method) {
    Design d;
    d.method = method;
    d.angleTexts = {"60.000", "60.000", "60.000"};
    d.factorTexts = {"0.50000", "0.50000", "0.50000"};
    return d;
}

bool samePoint(Point p, Point q, float tolerance = 1e-5f) {
    return std::fabs(p.x - q.x) <= tolerance && std::fabs(p.y - q.y) <= tolerance;
}

// The same three vertices in any order.
bool sameTriangle(const std::array<Point, 3>& t, const std::array<Point, 3>& u) {
    // The division and the maps may list the corners in a different order, so only the set of
    // points counts. Searching one way is enough while the points of t are distinct, for then
    // their three partners are all the points of u.
    for (const Point& p : t) {
        bool found = false;
        for (const Point& q : u)
            found = found || samePoint(p, q);
        if (!found) return false;
    }
    return true;
}

std::vector<TwistTriangle> divide(int level, const TwistSettings& settings, std::function<float()> random) {
    // The corners go in as B, A, C. The triangles are kept in the order in which they are
    // reported, and the tests below rely on that order to find the maps behind each one.
    std::vector<TwistTriangle> drawn;
    twistedTriangles(level, {0, 0}, {0.5f, Height}, {1, 0}, settings, random,
                     [&drawn](const TwistTriangle& t) { drawn.push_back(t); });
    return drawn;
}

} // namespace

TEST(ModifiedSierpinskiMaps, MethodOneWithTheDefaultsIsTheClassicTriangle) {
    const IfsRecord ifs = buildIfs(defaultDesign(1), IfsRecord());
    ASSERT_EQ(ifs.MapCount, 3);
    // The moves of the three maps: none, half the base to the right, and to (0.25, Height / 2),
    // which is the middle of AB.
    const float e[3] = {0, 0.5f, 0.25f}, f[3] = {0, 0, 0.4330127f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(ifs.A[i], 0.5f) << i;
        EXPECT_FLOAT_EQ(ifs.D[i], 0.5f) << i;
        // B and C come out of a calculation with rounded numbers, so they may miss 0 by a tiny
        // amount.
        EXPECT_NEAR(ifs.B[i], 0, 1e-7) << i;
        EXPECT_NEAR(ifs.C[i], 0, 1e-7) << i;
        EXPECT_FLOAT_EQ(ifs.E[i], e[i]) << i;
        EXPECT_NEAR(ifs.F[i], f[i], 1e-7) << i;
    }
    // PropProb writes into the record it is given, hence the copy. All three maps have the
    // determinant 0.25, so each gets a third.
    IfsRecord withP = ifs;
    conversions::PropProb(withP, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(withP.P[i], 0.333, 0.0005);
}

TEST(ModifiedSierpinskiMaps, MethodTwoFirstMapIsAReflection) {
    // This map sends A to a = (0.5, 0), keeps B and sends C to c = (0.25, 0.433). As C is (1, 0),
    // its image gives the coefficients a and c directly. The determinant is -0.0625 - 0.1875 =
    // -0.25, and the minus sign marks the reflection.
    const Map m = methodMaps(2, 0.5f, Height, 0.5f, 0.5f, 0.5f)[0];
    EXPECT_FLOAT_EQ(m.a, 0.25f);
    EXPECT_NEAR(m.b, 0.4330127f, 1e-7);
    EXPECT_NEAR(m.c, 0.4330127f, 1e-7);
    EXPECT_FLOAT_EQ(m.d, -0.25f);
    // B is the origin and stays where it is, so the map has no translation at all and the
    // comparison can be exact.
    EXPECT_EQ(m.e, 0);
    EXPECT_EQ(m.f, 0);
}

TEST(ModifiedSierpinskiMaps, EveryMethodSendsTheVerticesToItsRulePoints) {
    // The fixed seed gives the same 400 triangles on each run, so a failure can be repeated. The
    // heights start at 0.05, the lowest that dragging the vertex allows.
    std::mt19937 engine(26);
    std::uniform_real_distribution<float> unit(0, 1), height(0.05f, 3);
    for (int trial = 0; trial < 400; ++trial) {
        const float x = unit(engine), y = height(engine), s = unit(engine), t = unit(engine), u = unit(engine);
        // An affine map is settled by its values at three corners that do not lie on one line.
        // Checking A, B and C therefore checks all six coefficients.
        for (int method = 1; method <= 3; ++method) {
            const auto maps = methodMaps(method, x, y, s, t, u);
            const auto targets = rulePoints(method, x, y, s, t, u);
            const Point vertices[3] = {{x, y}, {0, 0}, {1, 0}};
            for (int k = 0; k < 3; ++k)
                for (int v = 0; v < 3; ++v) {
                    // The allowed error grows as the triangle gets lower: about 0.00041 at y =
                    // 0.05, but only about 0.000017 at y = 3.
                    const Point image = apply(maps[k], vertices[v]);
                    // Divisions by a low A cost some digits of a Single.
                    EXPECT_TRUE(samePoint(image, targets[k][v], 2e-5f / y + 1e-5f))
                        << "method " << method << " map " << k + 1 << " vertex " << v << " x " << x << " y " << y
                        << " s " << s << " t " << t << " u " << u << ": (" << image.x << ", " << image.y << ")";
                }
        }
    }
}

TEST(ModifiedSierpinskiIfs, NameAndCommentsQuoteTheDesign) {
    Design d = defaultDesign(2);
    const IfsRecord ifs = buildIfs(d, IfsRecord());
    EXPECT_EQ(ifs.Name, "IFS [Sierpinski Triangle (0.50000, 0.50000, 0.50000)]");
    ASSERT_EQ(ifs.CommentCount, 11);
    // The angle lines quote the texts of the boxes, while the factor lines print the numbers. The
    // double space before .5 comes from the place that the number text keeps for a sign.
    const char* lines[11] = {"; Modified Sierpinski Triangle",
                             "; point A = (.5,.8660254)",
                             "; point B = (0,0)",
                             "; point C = (1,0)",
                             "; angle A = 60.000 degrees",
                             "; angle B = 60.000 degrees",
                             "; angle C = 60.000 degrees",
                             "; factor a =  .5",
                             "; factor b =  .5",
                             "; factor c =  .5",
                             "; f1(ABC) = aBc, f2(ABC) = abC, f3(ABC) = Abc"};
    // The comments count from 1. Each is padded to the full width, so the size is checked first
    // and the padding trimmed off before the texts are compared.
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(ifs.Comments[i].size(), IfsRecord::CommentWidth);
        EXPECT_EQ(ifs.Comments[i].trimmed(), lines[i - 1]) << i;
    }
    EXPECT_EQ(buildIfs(defaultDesign(1), IfsRecord()).Name, "IFS [Modified Sierpinski Triangle]");
    EXPECT_EQ(buildIfs(defaultDesign(3), IfsRecord()).Comments[11].trimmed(),
              "; f1(ABC) = caB, f2(ABC) = Cab, f3(ABC) = cAb");
    // The boxes are quoted as they stand.
    d.factorTexts[1] = "0.7";
    EXPECT_EQ(ifsName(d), "IFS [Sierpinski Triangle (0.50000, 0.7, 0.50000)]");
    // Maps beyond the third are left as they were.
    IfsRecord base;
    // Index 3 is the fourth map, the first one that the design does not write.
    base.A[3] = 0.25f;
    EXPECT_EQ(buildIfs(d, base).A[3], 0.25f);
}

TEST(ModifiedSierpinskiIfs, DefaultNumberText) {
    // Numbers have at most seven digits, no zero before the point, and a blank where a minus would
    // stand. Very small and very large values switch to an exponent: 0.0001 is still written out,
    // 0.00001 is not, and 12345678 is rounded to 1.234568E+07.
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.5f, " .5"},          {-0.5f, "-.5"},       {0, " 0"},         {1, " 1"},
                 {Height, " .8660254"},  {0.0001f, " .0001"},  {1e-5f, " 1E-05"}, {12345678.0f, " 1.234568E+07"},
                 {2.5f, " 2.5"},         {-1.25f, "-1.25"},    {0.2345678f, " .2345678"}};
    for (const auto& c : cases)
        EXPECT_EQ(basicStr(c.value), c.text) << c.value;
}

TEST(ModifiedSierpinskiIfs, TrianglePolygonWithAndWithoutTheMark) {
    const PolygonRecord plain = trianglePolygon(0.5f, Height, false);
    EXPECT_EQ(plain.kind, 11);
    EXPECT_EQ(plain.count, 4);
    // The polygon arrays count from 1. The points are A, B, C and A again; the value 1000 behind
    // them ends the outline and is not part of the count of 4.
    const float xs[5] = {0.5f, 0, 1, 0.5f, 1000}, ys[5] = {Height, 0, 0, Height, 1000};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FLOAT_EQ(plain.x[i], xs[i - 1]) << i;
        EXPECT_FLOAT_EQ(plain.y[i], ys[i - 1]) << i;
    }
    // The mark: an L inside the triangle, on both sides of x = 1/2.
    for (const float x : {0.1f, 0.5f, 0.9f, 0.0f, 1.0f}) {
        const float y = 0.8f;
        const PolygonRecord p = trianglePolygon(x, y, true);
        ASSERT_EQ(p.count, 8);
        // Here the 1000 is counted, because it separates the outline from the mark: 4 + 1 + 3 = 8.
        // Points 6, 7 and 8 are the top, the corner and the right end of the L.
        EXPECT_EQ(p.x[5], 1000);
        EXPECT_EQ(p.x[6], p.x[7]);
        EXPECT_EQ(p.y[7], p.y[8]);
        // The foot of the L is at a sixth of the height, 0.1333 for y = 0.8.
        EXPECT_FLOAT_EQ(p.y[7], y / 6);
        EXPECT_GT(p.y[6], p.y[7]);
        EXPECT_GT(p.x[8], p.x[7]);
        for (int i = 6; i <= 8; ++i) {
            // Inside: above the base, right of BA and left of CA.
            EXPECT_GT(p.y[i], 0) << x;
            // Each expression is a cross product with one side and is zero on that side. The small
            // negative limit allows for rounding when a point of the mark comes very close to it.
            EXPECT_GE(y * p.x[i] - x * p.y[i], -1e-6f) << x << " " << i;
            EXPECT_GE(y * (1 - p.x[i]) - (1 - x) * p.y[i], -1e-6f) << x << " " << i;
        }
    }
}

TEST(ModifiedSierpinskiAngles, AnglesFromTheVertexAndBack) {
    const float pi = 3.141592654f;
    // The first argument is the height, the second the width. A width of 0.005 counts as none: the
    // exact angle for the ratio 100 would be about 1.5608, but the result is a full right angle.
    EXPECT_FLOAT_EQ(ATan2(0.5f, 0.005f), pi / 2);
    EXPECT_FLOAT_EQ(ATan2(-0.5f, 0.005f), -pi / 2);
    EXPECT_FLOAT_EQ(ATan2(0, -1), pi);
    // With both arguments negative the angle lies in the third quadrant, so a plain arc tangent of
    // the quotient, pi / 4, would be wrong.
    EXPECT_NEAR(ATan2(-1, -1), -3 * pi / 4, 1e-6);
    EXPECT_NEAR(ATan2(1, 1), pi / 4, 1e-6);

    const Angles equilateral = anglesOf(0.5f, Height);
    EXPECT_EQ(decimalsText(equilateral.a, 3), "60.000");
    EXPECT_EQ(decimalsText(equilateral.b, 3), "60.000");
    EXPECT_EQ(decimalsText(equilateral.c, 3), "60.000");
    // The same rule at B: for x = 0.0099 the exact angle is about 89.29 degrees, yet the width is
    // small enough to count as 0 and 90.000 comes out.
    for (const float x : {0.0f, 0.0099f})
        EXPECT_EQ(decimalsText(anglesOf(x, 0.8f).b, 3), "90.000") << x;

    const Point right = vertexOf(90, 45, 45);
    EXPECT_NEAR(right.x, 0.5f, 1e-6);
    EXPECT_NEAR(right.y, 0.5f, 1e-6);
    // There and back: the vertex computed from 20, 80 and 80 degrees must give these angles again,
    // within a thousandth of a degree.
    const Point tall = vertexOf(20, 80, 80);
    const Angles back = anglesOf(tall.x, tall.y);
    EXPECT_NEAR(back.a, 20, 1e-3);
    EXPECT_NEAR(back.b, 80, 1e-3);
}

TEST(ModifiedSierpinskiAngles, TypedAnglesAreCheckedInOrder) {
    // Several rows break more than one rule, and these show the order of the checks. -10, 95, 95
    // also has angles above 90, but the sign is reported first; 100, 40, 40 and 30, 30, 120 have
    // the right sum, so only the size can be at fault. The sum comes last.
    const struct {
        float a, b, c;
        AngleFault fault;
    } cases[] = {
        {90, 45, 45, AngleFault::None},          {60, 60, 59.996f, AngleFault::None},
        {60, 60, 59.99f, AngleFault::BadSum},    {100, 40, 40, AngleFault::AboveRight},
        {0, 90, 90, AngleFault::NotPositive},    {-10, 95, 95, AngleFault::NotPositive},
        {30, 30, 120, AngleFault::AboveRight},   {60, 60, 70, AngleFault::BadSum},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkAngles(c.a, c.b, c.c), c.fault) << c.a << " " << c.b << " " << c.c;
    EXPECT_EQ(angleFaultText(AngleFault::NotPositive), "Angles must be positive");
    EXPECT_EQ(angleFaultText(AngleFault::AboveRight), "Angles must be less than 90 degrees");
    EXPECT_EQ(angleFaultText(AngleFault::BadSum), "Angles must add to 180");
}

TEST(ModifiedSierpinskiAngles, PedalFactorsAreTheFeetOfTheAltitudes) {
    const Factors equilateral = pedalFactors(0.5f, Height);
    EXPECT_EQ(decimalsText(equilateral.s, 5), "0.50000");
    EXPECT_EQ(decimalsText(equilateral.t, 5), "0.50000");
    EXPECT_EQ(decimalsText(equilateral.u, 5), "0.50000");
    // A right angle at B: the altitudes from A and C end in B, the one from B halves CA.
    const Factors right = pedalFactors(0, 1);
    EXPECT_NEAR(right.s, 0, 1e-6);
    EXPECT_NEAR(right.t, 0.5f, 1e-6);
    EXPECT_NEAR(right.u, 1, 1e-6);
}

TEST(ModifiedSierpinskiAngles, ViewsAndTypedCoordinates) {
    // A height of 2 is beyond the usual view, so all four edges move out and the top leaves a
    // tenth of the height free above A.
    const View tall = viewFor(2);
    EXPECT_NEAR(tall.left, -0.85, 1e-6);
    EXPECT_NEAR(tall.top, 2.2, 1e-6);
    EXPECT_NEAR(tall.right, 1.85, 1e-6);
    EXPECT_NEAR(tall.bottom, -0.1, 1e-6);
    // A vertex exactly at the usual upper edge of 1.05 does not count as tall yet. The edges are
    // constants in this case, so they are compared exactly.
    for (const float y : {1.0f, 1.05f}) {
        EXPECT_FALSE(isTall(y));
        EXPECT_EQ(viewFor(y).left, -0.05);
        EXPECT_EQ(viewFor(y).top, 1.05);
    }
    EXPECT_EQ(pointAFault(0.5f, 0), "y-coordinate for A\r\nmust be positive");
    // Both coordinates are bad here, and the message about y wins.
    EXPECT_EQ(pointAFault(-0.1f, -1), "y-coordinate for A\r\nmust be positive");
    EXPECT_EQ(pointAFault(-0.1f, 1), "x-coordinate for A\r\nmust be positive");
    EXPECT_EQ(pointAFault(1.1f, 1), "x-coordinate for A\r\nmust be less than 1");
    // The limits 0 and 1 are allowed for x: A then stands straight above B or C.
    EXPECT_EQ(pointAFault(0, 1), "");
    EXPECT_EQ(pointAFault(1, 1), "");
}

// ---- the twisted division ----

TEST(ModifiedSierpinskiTwist, WithoutTwistTheLevelsAreTheIfsImages) {
    const Point B{0, 0}, A{0.5f, Height}, C{1, 0};
    for (int method = 1; method <= 3; ++method) {
        // The twist stays at its default. The three factors differ from each other, so that mixing
        // them up would move a point and be noticed; with equal factors it could pass.
        TwistSettings settings;
        settings.fa = 0.3f;
        settings.fb = 0.6f;
        settings.fc = 0.45f;
        settings.method = method;
        const auto maps = methodMaps(method, A.x, A.y, settings.fa, settings.fb, settings.fc);
        // The random source returns a constant well away from 0. If it had any effect without a
        // twist, the triangles would miss the images of the maps.
        const std::vector<TwistTriangle> drawn = divide(2, settings, [] { return 0.9f; });
        ASSERT_EQ(drawn.size(), 9u);
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 3; ++j) {
                // The first division gives the outer index k and the second the inner index j.
                // Triangle 5, with k = 1 and j = 2, is thus the second map applied to the image
                // under the third, and its map number is that of the inner one, 2.
                const TwistTriangle& t = drawn[static_cast<std::size_t>(3 * k + j)];
                std::array<Point, 3> image;
                const Point corners[3] = {B, A, C};
                for (int v = 0; v < 3; ++v)
                    image[static_cast<std::size_t>(v)] = apply(maps[k], apply(maps[j], corners[v]));
                EXPECT_TRUE(sameTriangle(t.p, image)) << "method " << method << " maps " << k + 1 << ", " << j + 1;
                EXPECT_EQ(t.map, j);
            }
    }
}

TEST(ModifiedSierpinskiTwist, EachLevelTriplesTheTrianglesAndTheTwistMovesPoints) {
    TwistSettings settings;
    settings.twist = 1.5f;
    std::mt19937 engine(9);
    std::uniform_real_distribution<float> unit(0, 1);
    const auto random = [&] { return unit(engine); };
    // Three parts from each triangle give 3, 9, 27, 81 and 243.
    for (int level = 1; level <= 5; ++level)
        EXPECT_EQ(divide(level, settings, random).size(), static_cast<std::size_t>(std::pow(3, level)));

    // Level 1 with the twist: the vertices of ABC stay, the side points move.
    const std::vector<TwistTriangle> twisted = divide(1, settings, random);
    // Triangle 0 lies at B. Its first corner is B itself, which a twist must leave in place, and
    // its last corner is side point a, at (0.5, 0) without a twist.
    EXPECT_TRUE(samePoint(twisted[0].p[0], {0, 0}));
    EXPECT_FALSE(samePoint(twisted[0].p[2], {0.5f, 0}));
    // Within half the height of a corner triangle times the twist, per coordinate.
    EXPECT_LE(std::fabs(twisted[0].p[2].x - 0.5f), 0.5f * (Height / 2) * 1.5f * 0.5f + 1e-6f);
}

TEST(ModifiedSierpinskiTwist, FlatCornersStillDivide) {
    // Factors 0 and 1 put side points on vertices: corners without area, sides of length 0.
    for (const float f : {0.0f, 1.0f})
        for (int method = 1; method <= 3; ++method) {
            TwistSettings settings;
            // One value for all three factors puts each side point on a vertex, so flat triangles
            // appear in the very first division and are divided again at each later level.
            settings.fa = settings.fb = settings.fc = f;
            settings.method = method;
            settings.twist = 1.5f;
            std::mt19937 engine(3);
            std::uniform_real_distribution<float> unit(0, 1);
            const std::vector<TwistTriangle> drawn = divide(4, settings, [&] { return unit(engine); });
            // Flat triangles are not skipped: four levels still give 3 * 3 * 3 * 3 = 81.
            ASSERT_EQ(drawn.size(), 81u);
            for (const TwistTriangle& t : drawn)
                for (const Point& p : t.p)
                    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << f << " method " << method;
        }
    // A side point that lands beyond its side by rounding makes a cosine just below -1.
    TwistSettings settings;
    // This becomes the nearest float above 1, so point a lands just past C. The arc cosine of a
    // value below -1 is NaN, which is why the finite check covers three levels here.
    settings.fa = 1.0000001f;
    settings.twist = 1.5f;
    for (const TwistTriangle& t : divide(3, settings, [] { return 0.75f; }))
        for (const Point& p : t.p)
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(ModifiedSierpinskiTwist, KeysOfTheSliderAndTheIterations) {
    using namespace platform;
    // The slider runs from 0 to 9 and the iterations are an index from 0 to 7. The page keys step
    // by 3 only if the whole step fits: 3 goes to 0, but 1 stays at 1 and the key counts as not
    // acting.
    const struct {
        int key, shift;
        bool digits;
        int slider, iterations;
        bool acts;
        int sliderAfter, iterationsAfter;
    } cases[] = {
        {vbKeyPageDown, 0, true, 3, 0, true, 0, 0}, {vbKeyPageDown, 0, true, 1, 0, false, 1, 0},
        {vbKeyPageUp, 0, true, 6, 0, true, 9, 0},   {vbKeyPageUp, 0, true, 7, 0, false, 7, 0},
        {vbKeyLeft, 0, true, 0, 0, false, 0, 0},    {vbKeyLeft, 0, true, 5, 0, true, 4, 0},
        {vbKeyRight, 0, true, 9, 0, false, 9, 0},   {vbKeyRight, 0, true, 8, 0, true, 9, 0},
        {vbKeyUp, 0, true, 4, 7, false, 4, 7},      {vbKeyUp, 0, true, 4, 0, true, 4, 1},
        {vbKeyDown, 0, true, 4, 0, false, 4, 0},    {vbKeyDown, 0, true, 4, 3, true, 4, 2},
        {'3', vbCtrlMask, true, 4, 0, true, 4, 2},  {'8', vbCtrlMask, true, 4, 0, true, 4, 7},
        {'3', vbCtrlMask, false, 4, 0, false, 4, 0}, {'3', 0, true, 4, 0, false, 4, 0},
        {'9', vbCtrlMask, true, 4, 0, false, 4, 0},
    };
    for (const auto& c : cases) {
        // The function changes the two values in place and returns whether the key acted. For a
        // key that does not act, the table expects both values to be the same as before.
        TwistKeys keys{c.slider, c.iterations};
        EXPECT_EQ(twistKey(c.key, c.shift, c.digits, keys), c.acts) << c.key << " at " << c.slider;
        EXPECT_EQ(keys.slider, c.sliderAfter) << c.key;
        EXPECT_EQ(keys.iterations, c.iterationsAfter) << c.key;
    }
}
