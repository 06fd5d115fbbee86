#include "figures/FigureGeometry.h"

#include <gtest/gtest.h>

using namespace figures;

namespace {

PolygonRecord polygon(std::initializer_list<std::pair<float, float>> vertices, std::int16_t kind = 0) {
    PolygonRecord p;
    p.kind = kind;
    int i = 0;
    for (const auto& [x, y] : vertices) {
        ++i;
        p.x[static_cast<std::size_t>(i)] = x;
        p.y[static_cast<std::size_t>(i)] = y;
    }
    p.count = static_cast<std::int16_t>(i);
    return p;
}

} // namespace

TEST(FigureGeometry, OutlineLiftsThePenAtASeparator) {
    const auto steps = outlineSteps(polygon({{0, 0}, {1, 0}, {1000, 1000}, {0, 1}, {1, 1}}));
    // Point, line, the pen moved to (0, 1) without a line, a line of no length there, a line.
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_TRUE(steps[0].point);
    EXPECT_FALSE(steps[1].point);
    EXPECT_TRUE(steps[2].point);
    EXPECT_EQ(steps[2].y, 1.0f);
    EXPECT_FALSE(steps[3].point);
    EXPECT_EQ(steps[3].x, 0.0f);
    EXPECT_FALSE(steps[4].point);

    EXPECT_EQ(outlineSteps(polygon({{0.5f, 0.5f}})).size(), 1u);
    // A separator at the end moves the pen nowhere.
    EXPECT_EQ(outlineSteps(polygon({{0, 0}, {1, 0}, {1000, 1000}})).size(), 2u);
}

TEST(FigureGeometry, StrokesCountEmptyPieces) {
    const platform::PixelTransform t{100, 0, -100, 100};
    struct Case {
        PolygonRecord p;
        std::vector<int> counts;
    };
    const std::vector<Case> cases = {
        {polygon({{0, 0}, {1, 0}, {1, 1}}), {3}},
        {polygon({{1000, 1000}, {0, 0}, {1, 0}, {1, 1}}), {0, 3}},
        {polygon({{0, 0}, {1, 0}, {1, 1}, {1000, 1000}, {1000, 1000}, {0, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}}),
         {3, 0, 3}},
        {polygon({{0, 0}, {1, 0}, {1, 1}, {1000, 1000}}), {3, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillStrokes(c.p, t).counts, c.counts);
    // Halves round to the even neighbour.
    const Strokes s =
        fillStrokes(polygon({{0.125f, 0.875f}, {0.375f, 0.625f}}), platform::PixelTransform{4, 0, -4, 4});
    EXPECT_EQ(s.points[0], QPoint(0, 0));
    EXPECT_EQ(s.points[1], QPoint(2, 2));
}

TEST(FigureGeometry, DesignWindowBoxTable) {
    // Bounds rounded to 0.1 after 0.05 is added (halves to even, the Single value taken as it is
    // stored), flat sides widened, squared, then 5 % on each side.
    struct Case {
        const char* what;
        PolygonRecord p;
        std::vector<MapBoxRecord> maps;
        Box expected;
    };
    const std::vector<Case> cases = {
        {"unit square: 1.05 and -0.05 are halves that round to 1 and 0",
         polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2),
         {},
         {-0.05f, 1.05f, -0.05f, 1.05f}},
        {"horizontal unit line: flat y widened, then squared",
         polygon({{0, 0}, {1, 0}}, 4),
         {},
         {-0.05f, 1.05f, -0.55f, 0.55f}},
        {"one point: the Single 0.2 rounds up on both sides",
         polygon({{0.2f, 0.2f}}),
         {},
         {0.195f, 0.305f, 0.195f, 0.305f}},
        {"map boxes widen the box; separators are left out",
         polygon({{0, 0}, {1, 0}, {1000, 1000}, {1, 1}, {0, 1}}),
         {MapBoxRecord{0.5f, 1.7f, -0.6f, 0.5f}},
         {-0.09f, 1.89f, -0.84f, 1.14f}},
        {"no point and no map: the start values stay, inverted",
         polygon({{1000, 1000}}),
         {},
         {110, -110, 110, -110}},
    };
    for (const Case& c : cases) {
        const Box b = designWindowBox(c.p, c.maps);
        EXPECT_NEAR(b.xmin, c.expected.xmin, 1e-5) << c.what;
        EXPECT_NEAR(b.xmax, c.expected.xmax, 1e-5) << c.what;
        EXPECT_NEAR(b.ymin, c.expected.ymin, 1e-5) << c.what;
        EXPECT_NEAR(b.ymax, c.expected.ymax, 1e-5) << c.what;
    }
}

TEST(FigureGeometry, PreviewFrameIsSquareAroundThePolygon) {
    // The vertical unit line: y from the margins, x widened to the same size about the line.
    Box b = previewFrame(polygon({{0, 0}, {0, 1}}, 3));
    EXPECT_NEAR(b.ymin, -0.05f, 1e-6);
    EXPECT_NEAR(b.ymax, 1.05f, 1e-6);
    EXPECT_NEAR(b.xmax - b.xmin, b.ymax - b.ymin, 1e-6);
    EXPECT_NEAR(b.xmin + b.xmax, 0.0f, 1e-6);
    // One point still gets a frame.
    b = previewFrame(polygon({{0.5f, 0.5f}}));
    EXPECT_GT(b.xmax - b.xmin, 0.1f);
}

TEST(FigureGeometry, TrianglesAndRegularPolygons) {
    // An odd pixel width puts the apex on the even neighbour of the half.
    EXPECT_EQ(equilateralTriangle(QPoint(10, 50), 11, -9)[1], QPoint(16, 41));
    EXPECT_EQ(rightTriangle(QPoint(10, 50), 11, -9)[1], QPoint(10, 41));
    const auto square = regularPolygonPixels(QPoint(0, 100), 20, 4);
    ASSERT_EQ(square.size(), 4u);
    EXPECT_EQ(square[2], QPoint(20, 80));
    EXPECT_EQ(square[3], QPoint(0, 80));
    const Box hex = regularPolygonBox(0, 0, 1, 6);
    EXPECT_NEAR(hex.xmin, -0.5f, 1e-5);
    EXPECT_NEAR(hex.xmax, 1.5f, 1e-5);
    EXPECT_NEAR(hex.ymax, std::sqrt(3.0f), 1e-5);
}
