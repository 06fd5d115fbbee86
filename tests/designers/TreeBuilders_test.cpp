/*
 * Pins down how typed angles and ratios become the IFS records of binary and Pythagorean trees.
 * Texts are first read into numbers, with a refusal or a range test; the builders then take the
 * maps and the name from the numbers and the comment lines from the texts as typed. In the records
 * the two branches come first, and a trunk or the identity follows where there is one. The form
 * tests work the other way, deciding from a finished record whether it still is such a tree.
 * Self-contact ratios and the small picture of squares are checked on their own, without a record.
 */
#include "common/Evaluator.h"
#include "designers/line_tree/BinaryTree.h"
#include "designers/line_tree/PythagoreanTree.h"
#include "function_table/Conversions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QString Deg(QChar(0xB0));

// The right-hand texts may be left out for the symmetric tree, which does not read them.
bintree::Texts texts(const QString& angle, const QString& ratio, const QString& angleRight = QString(),
                     const QString& ratioRight = QString()) {
    return bintree::Texts{angle, ratio, angleRight, ratioRight};
}

// Lines count from 1. Trimming is needed because a stored line is filled up to CommentWidth.
QString comment(const IfsRecord& r, int line) {
    return r.Comments[line].trimmed();
}

// ---- binary tree: the IFS ----

TEST(BinaryTreeIfs, DefaultsBuildTwoBranchesAndTheIdentity) {
    // Both branches are turns scaled by R, so A = D = 0.59347 * cos 45 = 0.41965, and B and C
    // differ only in sign.
    const IfsRecord r =
        bintree::buildSymmetric(0.59347f, 45, bintree::Method::Deterministic, false, texts("45", "0.59347"));
    ASSERT_EQ(r.MapCount, 3);
    EXPECT_EQ(ftable::format3(r.A[0]), "0.420");
    EXPECT_NEAR(r.A[0], 0.419647, 5e-7);
    EXPECT_EQ(r.A[0], r.D[0]);
    EXPECT_EQ(r.A[1], r.A[0]);
    EXPECT_EQ(r.B[0], -r.C[0]);
    EXPECT_EQ(r.B[1], r.C[0]); // the right branch turns the other way
    // Both branches start at the top of the trunk, which runs from height 0 to 1.
    EXPECT_EQ(r.F[0], 1);
    EXPECT_EQ(r.F[1], 1);
    EXPECT_EQ(ftable::format3(r.P[0]), "0.398");
    EXPECT_EQ(ftable::format3(r.P[1]), "0.398");
    EXPECT_EQ(ftable::format3(r.P[2]), "0.205");
    // The sum is taken from the stored values: the three-digit texts add up to 0.398 + 0.398 +
    // 0.205 = 1.001.
    EXPECT_NEAR(double(r.P[0]) + r.P[1] + r.P[2], 1.0, 1e-6);
    // The third map is the identity, which keeps what is already drawn while the branches add to
    // it.
    EXPECT_EQ(r.A[2], 1);
    EXPECT_EQ(r.D[2], 1);
    EXPECT_EQ(r.Name, "SBT(45" + Deg + ", 0.59347)");
    EXPECT_EQ(r.CommentCount, 3);
    EXPECT_EQ(comment(r, 1), "; Symmetric Binary Tree");
    EXPECT_EQ(comment(r, 2), "; Branching angle: 45" + Deg);
    EXPECT_EQ(comment(r, 3), "; Scaling ratio: 0.59347");
    EXPECT_EQ(r.Comments[1].size(), IfsRecord::CommentWidth);
}

TEST(BinaryTreeIfs, RandomTreesCarryTrunkMapsOrNone) {
    // 45 degrees: one trunk of length (1 - R^2) / (R cos t + 1).
    const IfsRecord acute =
        bintree::buildSymmetric(0.5f, 45, bintree::Method::Random, false, texts("45", "0.5"));
    ASSERT_EQ(acute.MapCount, 3);
    // On the path that turns back upright at every second branch, the heights sum to (1 + R cos t)
    // / (1 - R^2), here 1.805. The trunk map scales by the reciprocal, 0.554, so that this height
    // lands on 1.
    EXPECT_NEAR(acute.D[2], 0.75 / (1 + 0.5 * std::cos(M_PI / 4)), 1e-6);
    // With A = 0 the x extent collapses and the image is a vertical line.
    EXPECT_EQ(acute.A[2], 0);
    EXPECT_NEAR(acute.P[2], bintree::trunkProbability(0.5), 1e-7);

    // 135 degrees: the trunk would be longer than 1, so two half trunks share its probability.
    const IfsRecord obtuse =
        bintree::buildSymmetric(0.5f, 135, bintree::Method::Random, false, texts("135", "0.5"));
    // The cosine is negative here: 0.75 / (1 - 0.354) = 1.16.
    ASSERT_EQ(obtuse.MapCount, 4);
    EXPECT_EQ(obtuse.D[2], 0.5f);
    // The halves cover 0 to 0.5 and 0.5 to 1. Each takes half the probability, so the total stays
    // 1.
    EXPECT_EQ(obtuse.F[2], 0);
    EXPECT_EQ(obtuse.D[3], 0.5f);
    EXPECT_EQ(obtuse.F[3], 0.5f);
    EXPECT_NEAR(obtuse.P[2], bintree::trunkProbability(0.5) / 2, 1e-7);
    EXPECT_EQ(obtuse.P[2], obtuse.P[3]);
    EXPECT_NEAR(double(obtuse.P[0]) + obtuse.P[1] + obtuse.P[2] + obtuse.P[3], 1.0, 1e-6);

    // Branch tips only: the two branches alone, half each.
    const IfsRecord tips =
        bintree::buildSymmetric(0.59347f, 45, bintree::Method::Random, true, texts("45", "0.59347"));
    // Without a trunk map nothing but the branches is left to share the probability.
    ASSERT_EQ(tips.MapCount, 2);
    EXPECT_EQ(tips.P[0], 0.5f);
    EXPECT_EQ(tips.P[1], 0.5f);
    EXPECT_EQ(tips.Name, "SBT(45" + Deg + ", 0.59347) branch tips");
    EXPECT_EQ(comment(tips, 1), "; Symmetric Binary Tree (branch tips)");

    // The deterministic tree ignores the tips box.
    EXPECT_EQ(
        bintree::buildSymmetric(0.5f, 45, bintree::Method::Deterministic, true, texts("45", "0.5")).MapCount,
        3);
}

TEST(BinaryTreeIfs, CommentsKeepTheTextsAsTyped) {
    const IfsRecord r =
        bintree::buildSymmetric(0.5f, 45, bintree::Method::Deterministic, false, texts("90/2", "1/2"));
    // The texts "90/2" and "1/2" survive here, while the name shows the evaluated 45 and 0.5.
    EXPECT_EQ(comment(r, 2), "; Branching angle: 90/2" + Deg);
    EXPECT_EQ(comment(r, 3), "; Scaling ratio: 1/2");
    EXPECT_EQ(r.Name, "SBT(45" + Deg + ", 0.5)");
}

TEST(BinaryTreeIfs, NonSymmetricTreeHasNoTrunkMaps) {
    const auto t = texts("45", ".5", "30", ".6");
    // Mind the order: the builder takes ratio before angle for each side, whereas Texts holds
    // angle before ratio.
    const IfsRecord random = bintree::buildNonSymmetric(0.5f, 45, 0.6f, 30, bintree::Method::Random, t);
    ASSERT_EQ(random.MapCount, 2);
    // The split is even although the ratios differ.
    EXPECT_EQ(random.P[0], 0.5f);
    EXPECT_EQ(random.P[1], 0.5f);
    EXPECT_EQ(random.Name, "BT(Left: 45" + Deg + ", 0.5; Right: 30" + Deg + ", 0.6) (branch tips)");
    // 0.6 * cos 30 = 0.520 and 0.6 * sin 30 = 0.3. The positive B moves the upper end to the
    // right.
    EXPECT_NEAR(random.A[1], 0.6 * std::cos(M_PI / 6), 1e-6);
    EXPECT_NEAR(random.B[1], 0.6 * std::sin(M_PI / 6), 1e-6);
    EXPECT_EQ(random.CommentCount, 5);
    EXPECT_EQ(comment(random, 1), "; Binary Tree (branch tips)");
    EXPECT_EQ(comment(random, 2), "; Left Branching angle: 45" + Deg);
    EXPECT_EQ(comment(random, 3), "; Left Scaling ratio: .5");
    EXPECT_EQ(comment(random, 4), "; Right Branching angle: 30" + Deg);
    EXPECT_EQ(comment(random, 5), "; Right Scaling ratio: .6");

    const IfsRecord det = bintree::buildNonSymmetric(0.5f, 45, 0.6f, 30, bintree::Method::Deterministic, t);
    ASSERT_EQ(det.MapCount, 3);
    // Unlike in the symmetric tree, the identity gets probability 0 here.
    EXPECT_EQ(det.P[2], 0);
    EXPECT_EQ(det.A[2], 1);
    EXPECT_EQ(det.Name, "BT(Left: 45" + Deg + ", 0.5; Right: 30" + Deg + ", 0.6)");
    EXPECT_EQ(comment(det, 1), "; Binary Tree");
}

// ---- binary tree: the parameters and the "R" button ----

TEST(BinaryTreeParameters, RefusalsComeInTheirOrderAndNameTheirBox) {
    struct Case {
        bintree::Texts t;
        bool nonSym;
        const char* message;
        bintree::Box box;
    };
    using B = bintree::Box;
    // Where both boxes are wrong, as in "4**5" with "x", the angle is named first. The limits
    // themselves are refused: 0 and 180 for angles, 0 and 1 for ratios. The message for an
    // unreadable ratio says R in the symmetric tree but ratio for the right branch.
    const Case cases[] = {
        {texts("  ", ""), false, "Enter a branching angle", B::Angle},
        {texts("45", " "), false, "Enter a scaling ratio", B::Ratio},
        {texts("4**5", "x"), false, "Cannot evaluate expression for theta  ", B::Angle},
        {texts("180", "0.5"), false, "Branching angle must be between 0 and 180 degrees", B::Angle},
        {texts("0", "0.5"), false, "Branching angle must be between 0 and 180 degrees", B::Angle},
        {texts("45", "half"), false, "Cannot evaluate expression for R  ", B::Ratio},
        {texts("45", "1"), false, "Scaling ratio must be between 0 and 1", B::Ratio},
        {texts("45", "0"), false, "Scaling ratio must be between 0 and 1", B::Ratio},
        {texts("45", "0.5", "", "0.5"), true, "Enter a branching angle", B::AngleRight},
        {texts("45", "0.5", "30", ""), true, "Enter a scaling ratio", B::RatioRight},
        {texts("45", "0.5", "?", "0.5"), true, "Cannot evaluate expression for theta  ", B::AngleRight},
        {texts("45", "0.5", "-30", "0.5"), true, "Branching angle must be between 0 and 180 degrees",
         B::AngleRight},
        {texts("45", "0.5", "30", "half"), true, "Cannot evaluate expression for ratio  ", B::RatioRight},
        {texts("45", "0.5", "30", "1.5"), true, "Scaling ratio must be between 0 and 1", B::RatioRight},
    };
    for (const Case& c : cases) {
        // A new evaluator and new values for each row, so no row can lean on what an earlier one
        // left behind.
        Evaluator evaluator;
        bintree::Parameters values;
        const auto refusal = bintree::readParameters(c.t, c.nonSym, evaluator, values);
        // Ends the test here if there is no refusal, since the next lines dereference it.
        ASSERT_TRUE(refusal.has_value()) << c.message;
        EXPECT_EQ(refusal->message, c.message);
        EXPECT_EQ(refusal->box, c.box) << c.message;
    }
    // An expression that evaluates into the range is accepted; the right branch is read only for
    // the non-symmetric tree, and values read before a refusal stay.
    Evaluator evaluator;
    bintree::Parameters values;
    EXPECT_FALSE(bintree::readParameters(texts("90/2", "1/2", "junk", "junk"), false, evaluator, values));
    EXPECT_FLOAT_EQ(values.BranchAngle, 45);
    EXPECT_FLOAT_EQ(values.ScalingRatio, 0.5f);
    // The ratio 2 is refused and yet found in values below, so it is stored before its range is
    // tested. A refusal therefore does not mean that values is unchanged.
    ASSERT_TRUE(bintree::readParameters(texts("30", "2"), false, evaluator, values));
    EXPECT_FLOAT_EQ(values.BranchAngle, 30);
    EXPECT_FLOAT_EQ(values.ScalingRatio, 2);
}

// From 135 degrees up the expected ratios agree with -1 / (2 cos t): 0.70711 at 135, 0.57735 at
// 150 and 0.50008 at 179. The texts carry at most five decimals without trailing zeros, so angles
// near 0 show plain 0.5.
TEST(BinaryTreeContact, SelfContactingRatios) {
    const struct {
        float angle;
        const char* text;
    } cases[] = {{90, "0.70711"}, {120, "0.61803"}, {1, "0.50008"},   {179, "0.50008"}, {45, "0.59347"},
                 {60, "0.61803"}, {135, "0.70711"}, {150, "0.57735"}, {0.05f, "0.5"},   {0.001f, "0.5"}};
    for (const auto& c : cases)
        EXPECT_EQ(bintree::ratioText(bintree::selfContactingRatio(c.angle).ratio), c.text) << c.angle;
    // Below 90 degrees the search's last midpoint is what the ratio variable keeps.
    const bintree::SelfContact below = bintree::selfContactingRatio(45);
    // The midpoint is optional: present at 45 degrees, absent at 120. It must be tested before it
    // is read.
    ASSERT_TRUE(below.lastMidpoint.has_value());
    EXPECT_NEAR(*below.lastMidpoint, 0.59347, 1e-5);
    EXPECT_FALSE(bintree::selfContactingRatio(120).lastMidpoint.has_value());
}

TEST(BinaryTreeContact, AngleChecksOfTheRButton) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {{"", "Enter a branching angle first"},
                 {"abc(", "Cannot evaluate expression for theta  "},
                 {"180", "Branching angle must be between 0 and 180 degrees"},
                 {"0", "Branching angle must be between 0 and 180 degrees"},
                 {"-10", "Branching angle must be between 0 and 180 degrees"}};
    for (const auto& c : cases) {
        Evaluator evaluator;
        // Starts at an acceptable angle, so a refusal has to come from the text and not from the
        // value passed in.
        float angle = 7;
        const auto refusal = bintree::readContactAngle(c.text, evaluator, angle);
        ASSERT_TRUE(refusal.has_value()) << c.text;
        EXPECT_EQ(refusal->message, c.message);
    }
    Evaluator evaluator;
    float angle = 0;
    // Expressions are evaluated before the range test: "2*60" becomes 120.
    EXPECT_FALSE(bintree::readContactAngle("2*60", evaluator, angle));
    EXPECT_FLOAT_EQ(angle, 120);
}

// ---- binary tree: the form test ----

TEST(BinaryTreeCheck, OnlyTheDeterministicSymmetricTreePasses) {
    // These texts do not match the ratio 0.59347 or the angle 150 used below, and both trees still
    // pass: the comments need not agree with the maps.
    const auto t = texts("45", "0.5");
    IfsRecord tree = bintree::buildSymmetric(0.59347f, 45, bintree::Method::Deterministic, false, t);
    EXPECT_TRUE(bintree::checkBinaryTree(tree));
    EXPECT_TRUE(bintree::checkBinaryTree(
        bintree::buildSymmetric(0.5f, 150, bintree::Method::Deterministic, false, t)));

    IfsRecord moved = tree;
    // Both branches must start exactly above the origin; a shift of 0.001 is already too much.
    moved.E[0] = 0.001f;
    EXPECT_FALSE(bintree::checkBinaryTree(moved));
    IfsRecord notIdentity = tree;
    // The third map has to be the full identity, including its translation.
    notIdentity.F[2] = 0.1f;
    EXPECT_FALSE(bintree::checkBinaryTree(notIdentity));
    // This has three maps too, but the third is a trunk and not the identity.
    EXPECT_FALSE(
        bintree::checkBinaryTree(bintree::buildSymmetric(0.5f, 45, bintree::Method::Random, false, t)));
    // The identity is in place here, but the branches differ in ratio and angle.
    EXPECT_FALSE(bintree::checkBinaryTree(bintree::buildNonSymmetric(
        0.5f, 45, 0.6f, 30, bintree::Method::Deterministic, texts("45", "0.5", "30", "0.6"))));
}

// ---- Pythagorean tree ----

TEST(PythagoreanIfs, FortyFiveDegrees) {
    const IfsRecord r = pyth::buildIfs(45, "45");
    ASSERT_EQ(r.MapCount, 3);
    // cos^2 and sin^2 of 45 degrees are 0.5 each. They are halved because the third map takes the
    // other half of the probability.
    EXPECT_EQ(ftable::format3(r.P[0]), "0.250");
    EXPECT_EQ(ftable::format3(r.P[1]), "0.250");
    EXPECT_EQ(r.P[2], 0.5f);
    EXPECT_NEAR(std::hypot(r.A[0], r.C[0]), 0.7071, 1e-4);
    EXPECT_NEAR(std::hypot(r.A[1], r.C[1]), 0.7071, 1e-4);
    // The second square stands at the apex of the triangle over the top edge.
    EXPECT_EQ(r.E[1], r.A[0]);
    // The apex lies at (cos^2 t, 1 + cos t sin t), which is (0.5, 1.5) at 45 degrees.
    EXPECT_NEAR(r.F[1], 1.5, 1e-6);
    EXPECT_EQ(r.Name, "Pythagorean Tree (45)");
    EXPECT_EQ(comment(r, 1), "; Pythagorean Tree");
    EXPECT_EQ(comment(r, 2), "; Angle: 45 degrees");
    EXPECT_EQ(r.CommentCount, 2);
}

TEST(PythagoreanIfs, NameFromTheNumberCommentFromTheText) {
    const IfsRecord r = pyth::buildIfs(pyth::angleOf("45.0"), "45.0");
    EXPECT_EQ(r.Name, "Pythagorean Tree (45)");
    EXPECT_EQ(comment(r, 2), "; Angle: 45.0 degrees");
    // Only the leading number of the text counts; the letters after it are ignored.
    EXPECT_EQ(pyth::treeName(pyth::angleOf("30.5abc")), "Pythagorean Tree (30.5)");
    // The two squares alone keep the probabilities C^2 and S^2.
    const IfsRecord two = pyth::branchMaps(30);
    EXPECT_EQ(two.MapCount, 2);
    // cos^2 30 = 0.75 and sin^2 30 = 0.25 already add up to 1, so without a third map no halving
    // is needed.
    EXPECT_NEAR(two.P[0], 0.75, 1e-6);
    EXPECT_NEAR(two.P[1], 0.25, 1e-6);
}

TEST(PythagoreanIfs, AngleRanges) {
    const struct {
        const char* text;
        // Creating takes 1 to 89 and the entry 0 to 90, the ends included in both. An empty text
        // or a lone point reads as 0, which the entry accepts and creating does not.
        bool create, entry;
    } cases[] = {{"0.5", false, true},   {"1", true, true},    {"89", true, true}, {"89.5", false, true},
                 {"0", false, true},     {"90", false, true},  {"", false, true},  {".", false, true},
                 {"90.5", false, false}, {"45abc", true, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(pyth::createAccepts(pyth::angleOf(c.text)), c.create) << c.text;
        EXPECT_EQ(pyth::entryAccepts(pyth::angleOf(c.text)), c.entry) << c.text;
    }
}

TEST(PythagoreanCheck, EveryBuiltTreePassesAndAHandEditFails) {
    // The angles include both ends of the range that can be created, where one square is much
    // smaller than the other. The text "x" shows that the comment plays no part in the test.
    for (float angle : {1.0f, 10.0f, 30.5f, 45.0f, 60.0f, 89.0f})
        EXPECT_TRUE(pyth::checkPythTree(pyth::buildIfs(angle, "x"))) << angle;
    const IfsRecord tree = pyth::buildIfs(45, "45");
    IfsRecord edited = tree;
    // The tolerance has to be finer than this change of 0.0001 in a single coefficient.
    edited.B[0] = tree.B[0] + 0.0001f;
    EXPECT_FALSE(pyth::checkPythTree(edited));
    edited = tree;
    edited.E[2] = 0.01f;
    EXPECT_FALSE(pyth::checkPythTree(edited));
    edited = tree;
    // The first three maps are still correct; the count alone must make it fail.
    edited.MapCount = 4;
    EXPECT_FALSE(pyth::checkPythTree(edited));
    // Two correct branches without the third map are not a complete tree.
    EXPECT_FALSE(pyth::checkPythTree(pyth::branchMaps(45)));
}

TEST(PythagoreanPicture, SquaresStandOnTheBlackOne) {
    const pyth::SquarePicture p = pyth::squarePicture(290, 45);
    // A margin of 8 pixels on either side leaves 274, and 274 / 2.2072 = 124.1 is cut to 124.
    const int s = static_cast<int>((290 - 16) / 2.2072); // 124
    EXPECT_EQ(p.blackTo.x() - p.blackFrom.x(), s);
    // Pixel rows grow downwards, so blackFrom, the lower left corner, has the larger y.
    EXPECT_EQ(p.blackFrom.y() - p.blackTo.y(), s);
    EXPECT_EQ(p.blackFrom.y(), 290 - 8);
    // The red square's first edge is the top left corner, the blue one's the top right; both
    // meet at the apex of the triangle.
    EXPECT_EQ(p.red[0], QPoint(p.blackFrom.x(), p.blackTo.y()));
    EXPECT_EQ(p.blue[0], p.blackTo);
    // The corners are numbered so that the second of the red square and the fourth of the blue one
    // are the same point.
    EXPECT_EQ(p.red[1], p.blue[3]);
    // At 45 degrees the apex stands over the middle of the top edge, half a side above it: 62
    // pixels each way.
    EXPECT_EQ(p.red[1], QPoint(p.blackFrom.x() + s / 2, p.blackTo.y() - s / 2));
}

} // namespace
