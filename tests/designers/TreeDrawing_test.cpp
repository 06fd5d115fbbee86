#include "designers/line_tree/BinaryTree.h"
#include "designers/line_tree/PythagoreanTree.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <set>

using platform::ColorLong;

namespace {

constexpr ColorLong White = 0xFFFFFF;

// 250 x 220 pixels showing x from -2 to 3 and y from 0 to 4.4, 50 pixels to the unit.
struct Picture {
    QImage level{250, 220, QImage::Format_RGB32};
    QImage display{250, 220, QImage::Format_RGB32};
    trees::TreeCanvas canvas;
    trees::WorldToPixel toPixel{-100, -220, 50, -50};
    std::int32_t count = 0;
    int errors = 0;
    int lastPercent = -1;

    Picture() {
        level.fill(platform::pixelOf(White));
        display.fill(platform::pixelOf(White));
        canvas.level = &level;
        canvas.display = &display;
        for (int i = 0; i < trees::ColourBoxes; ++i)
            canvas.boxes[static_cast<std::size_t>(i)] = platform::RGB(i, 100, 200);
        canvas.progress = [this](int percent) { lastPercent = percent; };
        canvas.reportError = [this] { ++errors; };
    }
    ColorLong at(double x, double y) const {
        return platform::colorOfPixel(
            level.pixel(int(std::floor(50 * x + 100)), int(std::floor(-50 * y + 220))));
    }
    std::set<ColorLong> colours(const QImage& image) const {
        std::set<ColorLong> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found.insert(platform::colorOfPixel(image.pixel(x, y)));
        return found;
    }
    ColorLong box(int i) const { return canvas.boxes[static_cast<std::size_t>(i)]; }
};

// ---- depth and level ----

TEST(PythagoreanPlan, DepthFollowsTheSlowerBranch) {
    const IfsRecord right = pyth::buildIfs(45, "45");
    pyth::LevelPlan plan = pyth::levelPlan(right, 0.005, 3);
    EXPECT_TRUE(plan.ok);
    EXPECT_EQ(plan.depth, 17);
    EXPECT_EQ(plan.L, 3);
    EXPECT_EQ(plan.total, 31);
    plan = pyth::levelPlan(right, 0.005, 16);
    EXPECT_EQ(plan.L, 16);
    EXPECT_EQ(plan.total, (1 << 18) - 1);
    EXPECT_FALSE(plan.handOver);
    plan = pyth::levelPlan(right, 0.005, 40); // later Draws repeat the deepest tree
    EXPECT_EQ(plan.L, 16);
    EXPECT_FALSE(plan.handOver);

    // 10 degrees: the cos branch rules (about 390 generations); level 16 is the last by recursion.
    const IfsRecord narrow = pyth::buildIfs(10, "10");
    plan = pyth::levelPlan(narrow, 0.005, 15);
    EXPECT_NEAR(plan.depth, 390, 5);
    EXPECT_FALSE(plan.handOver);
    plan = pyth::levelPlan(narrow, 0.005, 16);
    EXPECT_TRUE(plan.handOver);
    EXPECT_EQ(plan.L, 16);

    // A window so far out that a pixel is wider than the tree still draws the trunk.
    plan = pyth::levelPlan(right, 50, 5);
    EXPECT_TRUE(plan.ok);
    EXPECT_EQ(plan.L, -1);
    EXPECT_EQ(plan.total, 1);
}

TEST(BinaryTreePlan, DepthFollowsTheLongerBranch) {
    const IfsRecord tree = bintree::buildSymmetric(0.6f, 30, bintree::Method::Deterministic, false,
                                                   bintree::Texts{"30", "0.6", "", ""});
    bintree::LevelPlan plan = bintree::levelPlan(tree, 0.005, 1, 11);
    EXPECT_EQ(plan.depth, 12);
    EXPECT_EQ(plan.L, 11);
    EXPECT_EQ(plan.total, 8191);
    EXPECT_EQ(bintree::levelPlan(tree, 0.005, 1, 25).L, 11);
    EXPECT_EQ(bintree::levelPlan(tree, 0.005, 1, 4).total, 63);

    const IfsRecord uneven = bintree::buildNonSymmetric(0.5f, 45, 0.7f, 30, bintree::Method::Deterministic,
                                                        bintree::Texts{"45", "0.5", "30", "0.7"});
    EXPECT_EQ(bintree::levelPlan(uneven, 0.005, 1, 0).depth,
              int(std::fabs(std::log(0.0025) / std::log(0.7)) + 0.5));

    // Branches that never shrink have no depth limit that fits: the drawing's error.
    IfsRecord endless = tree;
    endless.A[0] = endless.D[0] = 1;
    endless.C[0] = endless.B[0] = 0;
    EXPECT_FALSE(bintree::levelPlan(endless, 0.005, 1, 3).ok);
}

TEST(BinaryTreePlan, TrunkDirectionOfTheLineFigure) {
    const struct {
        float x1, y1, x2, y2;
        double direction;
    } cases[] = {{0, 0, 0, 1, 3.141592654 / 2}, {1, 1, 1, 0, 9.424777962 / 2},
                 {1, 0, 0, 0, 3.1415927f},      {1, 1, 0, 0, std::atan(1.0) + 3.141592654},
                 {0, 0, 1, 1, std::atan(1.0)},  {1, 0, 0, 1, 3.141592654 - std::atan(1.0)}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(bintree::trunkDirection(c.x1, c.y1, c.x2, c.y2), float(c.direction))
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
}

TEST(TreeColours, OverlayColourBoxStaysAmongTheHundred) {
    EXPECT_EQ(trees::overlayBox(5, 6), 0); // the trunk of a full-depth level
    EXPECT_EQ(trees::overlayBox(5, 0), 6);
    EXPECT_EQ(trees::overlayBox(99, 0), 0); // formerly box 100, beyond the last
    EXPECT_EQ(trees::overlayBox(250, 3), 48);
    for (int level = 0; level < 400; level += 7)
        for (int iteration = level - 1; iteration < 1000; iteration += 13) {
            const int box = trees::overlayBox(iteration, level);
            EXPECT_GE(box, 0);
            EXPECT_LT(box, 100);
        }
}

// ---- the Pythagorean drawing ----

TEST(PythagoreanDrawer, OutlinedSquaresInTheColoursOfTheirMaps) {
    Picture p;
    const IfsRecord tree = pyth::buildIfs(45, "45");
    pyth::SquareColours colours;
    colours.lineColour = platform::RGB(0, 0, 0);
    pyth::SquareDrawer drawer(p.canvas, p.toPixel, tree, colours, p.count, 7);
    drawer.square(2, 0, 0, 1, 0, -1);
    EXPECT_EQ(p.count, 7);
    EXPECT_EQ(p.lastPercent, 100);
    EXPECT_EQ(p.errors, 0);
    EXPECT_EQ(p.at(0, 0.5), colours.lineColour); // left edge of the trunk
    EXPECT_EQ(p.at(-0.2, 1.2), p.box(0));        // lower left edge of the map-1 square
    EXPECT_EQ(p.at(1.2, 1.2), p.box(1));         // lower right edge of the map-2 square
    EXPECT_EQ(p.at(0.5, 0.5), White);            // outlines only
    EXPECT_EQ(p.colours(p.level), (std::set<ColorLong>{White, 0, p.box(0), p.box(1)}));
    EXPECT_EQ(p.colours(p.display), p.colours(p.level));
}

TEST(PythagoreanDrawer, FilledSquaresWithImageColoursAndWithOverlay) {
    Picture p;
    const IfsRecord tree = pyth::buildIfs(45, "45");
    pyth::SquareColours colours;
    colours.filled = true;
    colours.imageColours = true;
    colours.fillColour = platform::RGB(0, 200, 0);
    colours.borderColour = platform::RGB(200, 0, 0);
    p.canvas.levelStyle.fill = p.canvas.displayStyle.fill = true;
    p.canvas.levelStyle.pen = p.canvas.displayStyle.pen = false; // the border "Invisible"
    pyth::SquareDrawer drawer(p.canvas, p.toPixel, tree, colours, p.count, 7);
    drawer.square(2, 0, 0, 1, 0, -1);
    EXPECT_EQ(p.at(0.5, 0.5), colours.fillColour);
    EXPECT_EQ(p.colours(p.level), (std::set<ColorLong>{White, colours.fillColour}));

    // Overlaid levels: colour box IterationLevel - level + 1, round the hundred boxes, so the
    // 150th Draw colours the trunk (level 2) with box 49 and its squares with boxes 50 and 51.
    Picture q;
    q.canvas.overlay = true;
    q.canvas.iterationLevel = 150;
    pyth::SquareDrawer overlaid(q.canvas, q.toPixel, tree, pyth::SquareColours{}, q.count, 7);
    overlaid.square(2, 0, 0, 1, 0, -1);
    EXPECT_EQ(q.colours(q.level), (std::set<ColorLong>{White, q.box(49), q.box(50), q.box(51)}));
}

TEST(PythagoreanDrawer, StopsWhenAskedAndSkipsPiecesOutOfRange) {
    Picture p;
    const IfsRecord tree = pyth::buildIfs(45, "45");
    int yields = 0;
    p.canvas.yieldAndTestStop = [&yields] { return ++yields == 5; };
    pyth::SquareDrawer drawer(p.canvas, p.toPixel, tree, pyth::SquareColours{}, p.count, 63);
    drawer.square(4, 0, 0, 1, 0, -1);
    EXPECT_EQ(p.count, 5);
    EXPECT_TRUE(drawer.stopped());

    // Corners beyond the range of a 32-bit integer: one message for the trunk, nothing drawn.
    Picture far;
    far.toPixel = trees::WorldToPixel{0, 0, 1e10f, -1e10f};
    pyth::SquareDrawer lost(far.canvas, far.toPixel, tree, pyth::SquareColours{}, far.count, 63);
    lost.square(4, 0, 0, 1, 0, -1);
    EXPECT_EQ(far.errors, 1);
    EXPECT_EQ(far.count, 0);
    EXPECT_EQ(far.colours(far.level), std::set<ColorLong>{White});
}

// ---- the binary-tree drawing ----

TEST(BinaryTreeDrawer, TrunkAndBranchesInTheirColours) {
    Picture p;
    const IfsRecord tree = bintree::buildSymmetric(0.5f, 90, bintree::Method::Deterministic, false,
                                                   bintree::Texts{"90", "0.5", "", ""});
    bintree::BranchDrawer drawer(p.canvas, p.toPixel, bintree::branchRule(tree), std::nullopt, p.count, 7);
    drawer.branch(2, 0, 0, 1, static_cast<float>(trees::Pi / 2), 2);
    EXPECT_EQ(p.count, 7);
    EXPECT_EQ(p.at(0.01, 0.5), p.box(2)); // the trunk takes the third map's colour
    EXPECT_EQ(p.at(-0.25, 1), p.box(0));  // map 1 turns left
    EXPECT_EQ(p.at(0.25, 1), p.box(1));
    // At the end of the left branch, map 2 turns back up; at the end of the right one, map 1.
    EXPECT_EQ(p.at(-0.5, 1.2), p.box(1));
    EXPECT_EQ(p.at(-0.5, 0.8), p.box(0));
    EXPECT_EQ(p.at(0.5, 1.2), p.box(0));

    Picture image;
    bintree::BranchDrawer plain(image.canvas, image.toPixel, bintree::branchRule(tree),
                                platform::RGB(9, 9, 9), image.count, 7);
    plain.branch(2, 0, 0, 1, static_cast<float>(trees::Pi / 2), 2);
    EXPECT_EQ(image.colours(image.level), (std::set<ColorLong>{White, platform::RGB(9, 9, 9)}));

    Picture overlaid;
    overlaid.canvas.overlay = true;
    overlaid.canvas.iterationLevel = 99;
    bintree::BranchDrawer level(overlaid.canvas, overlaid.toPixel, bintree::branchRule(tree), std::nullopt,
                                overlaid.count, 7);
    level.branch(2, 0, 0, 1, static_cast<float>(trees::Pi / 2), 2);
    EXPECT_EQ(overlaid.colours(overlaid.level),
              (std::set<ColorLong>{White, overlaid.box(98), overlaid.box(99), overlaid.box(0)}));
}

} // namespace
