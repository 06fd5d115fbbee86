#include "design_window/DesignEdit.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace design;

namespace {

PolygonRecord polyline(std::initializer_list<std::pair<float, float>> points) {
    PolygonRecord p;
    for (auto [x, y] : points) {
        ++p.count;
        p.x[p.count] = x;
        p.y[p.count] = y;
    }
    return p;
}

const Coeffs Half{0.5f, 0, 0, 0.5f, 0, 0};

} // namespace

TEST(DesignEdit, OutlineTestComparesTheUnnormalisedCrossProduct) {
    const PolygonRecord shortSeg = polyline({{0, 0}, {0.1f, 0}});
    const PolygonRecord longSeg = polyline({{0, 0}, {10, 0}});
    // 0.005 off the line: the short segment is hit, the long one (cross product 0.05) is not.
    EXPECT_TRUE(onOutline(shortSeg, 0.05, 0.005, 0.01, 0.01));
    EXPECT_FALSE(onOutline(longSeg, 5, 0.005, 0.01, 0.01));
    EXPECT_TRUE(onOutline(longSeg, 5, 0.0005, 0.01, 0.01));
    // Outside the segment's box (plus tolerance) nothing is hit.
    EXPECT_FALSE(onOutline(shortSeg, 0.2, 0, 0.01, 0.01));
}

TEST(DesignEdit, GrabSquaresAreFoundInTheirOrder) {
    const MapBoxRecord box{0, 1, 0, 2};
    EXPECT_EQ(hitGrabHandle(box, 0, 0, 0.05), 1);
    EXPECT_EQ(hitGrabHandle(box, 0, 2, 0.05), 2);
    EXPECT_EQ(hitGrabHandle(box, 1, 0, 0.05), 3);
    EXPECT_EQ(hitGrabHandle(box, 1, 2, 0.05), 4);
    EXPECT_EQ(hitGrabHandle(box, 0.5, 0, 0.05), 5);
    EXPECT_EQ(hitGrabHandle(box, 0.5, 2, 0.05), 6);
    EXPECT_EQ(hitGrabHandle(box, 0, 1, 0.05), 7);
    EXPECT_EQ(hitGrabHandle(box, 1.04, 1, 0.05), 8);
    EXPECT_EQ(hitGrabHandle(box, 0.5, 1, 0.05), 0);
    // A box too small to tell its squares apart gives the first in the order: 1 before 3.
    EXPECT_EQ(hitGrabHandle(MapBoxRecord{0, 0.01f, 0, 0.01f}, 0.005, 0.005, 0.05), 1);
}

TEST(DesignEdit, EdgeResizeKeepsTheOppositeEdge) {
    const MapBoxRecord box{0, 0.5f, 0, 1};
    const Coeffs o{0.5f, 0.1f, 0.2f, 1, 0, 0.25f};
    Coeffs m = o;
    double s = 0;
    ASSERT_TRUE(resizeEdge(Edge::Bottom, box, 0, -1, o, m, s));
    EXPECT_DOUBLE_EQ(s, 2);
    EXPECT_FLOAT_EQ(m.c, 0.4f);
    EXPECT_FLOAT_EQ(m.d, 2);
    EXPECT_FLOAT_EQ(m.f, 2 * 0.25f - 1);
    EXPECT_FLOAT_EQ(m.a, o.a); // the other axis is untouched

    // Dragging the left edge past the right one mirrors the map.
    m = o;
    ASSERT_TRUE(resizeEdge(Edge::Left, box, 1, 0, o, m, s));
    EXPECT_DOUBLE_EQ(s, -1);
    EXPECT_FLOAT_EQ(m.a, -0.5f);
    EXPECT_FLOAT_EQ(m.e, 1.0f);

    // No width: left and right drags change nothing.
    const MapBoxRecord line{0.3f, 0.3f, 0, 1};
    m = o;
    EXPECT_FALSE(resizeEdge(Edge::Right, line, 1, 0, o, m, s));
    EXPECT_EQ(m, o);
}

TEST(DesignEdit, ShiftCornerResizeTakesTheLargerFactorForBothAxes) {
    const MapBoxRecord box{0, 1, 0, 1};
    Coeffs m = Half;
    double s = 0;
    // Corner 4 to (0.5, -0.5): sx 0.5, sy -0.5, the tie goes to sx.
    ASSERT_TRUE(resizeCorner(4, box, 0.5, -0.5, Half, m, s));
    EXPECT_DOUBLE_EQ(s, 0.5);
    EXPECT_FLOAT_EQ(m.a, 0.25f);
    EXPECT_FLOAT_EQ(m.d, 0.25f);
    // Corner 1 keeps (xmax, ymax): e = (1 - s) * 1 + s * e0.
    ASSERT_TRUE(resizeCorner(1, box, 0.5, 0, Half, m, s));
    EXPECT_DOUBLE_EQ(s, 1); // sy = 1 is the larger
    EXPECT_FLOAT_EQ(m.e, 0);
    // A vertical line has no width: the y factor decides.
    const MapBoxRecord line{0, 0, 0, 1};
    ASSERT_TRUE(resizeCorner(4, line, 5, 2, Half, m, s));
    EXPECT_DOUBLE_EQ(s, 2);
    EXPECT_FALSE(resizeCorner(4, MapBoxRecord{1, 1, 1, 1}, 5, 2, Half, m, s));
}

TEST(DesignEdit, ReflectionsAreAboutTheBoxCentre) {
    const MapBoxRecord box{0, 0.5f, 0, 0.5f};
    const Coeffs h = flip(Half, box, -1);
    EXPECT_FLOAT_EQ(h.a, -0.5f);
    EXPECT_FLOAT_EQ(h.e, 0.5f);
    EXPECT_FLOAT_EQ(h.d, 0.5f);
    const Coeffs v = flip(Half, box, 1);
    EXPECT_FLOAT_EQ(v.d, -0.5f);
    EXPECT_FLOAT_EQ(v.f, 0.5f);
    // Both together turn the image by 180 degrees about the centre.
    const Coeffs both = flip(h, box, 1);
    const Coeffs turned = rotateAbout(Half, 180, 0.25, 0.25);
    EXPECT_NEAR(both.a, turned.a, 1e-6);
    EXPECT_NEAR(both.d, turned.d, 1e-6);
    EXPECT_NEAR(both.e, turned.e, 1e-6);
    EXPECT_NEAR(both.f, turned.f, 1e-6);
}

TEST(DesignEdit, MouseRotationAngleIsInTenthsAndSigned) {
    // Back on the press direction the angle reads -0.1, not 0.
    EXPECT_NEAR(mouseRotationAngle(1, 0, 1, 0, 1), -0.1, 1e-9);
    EXPECT_NEAR(mouseRotationAngle(0, 1, 1, 0, 1), 89.9, 1e-4);
    EXPECT_NEAR(mouseRotationAngle(0, -1, 1, 0, 1), -89.9, 1e-4);
    // On the centre itself there is no direction and nothing breaks.
    EXPECT_TRUE(std::isfinite(mouseRotationAngle(0, 0, 1, 0, 1)));
    double x = 1.5;
    EXPECT_EQ(ArcCos(x), 0);
    EXPECT_EQ(x, 1);
    x = -1;
    EXPECT_DOUBLE_EQ(ArcCos(x), Pi);
}

TEST(DesignEdit, KeyShearAndMouseShearAgree) {
    const MapBoxRecord box{0, 1, 0, 1};
    double angle = 0;
    // The right middle square dragged up by half the box height: atan(1) = 45 degrees.
    ASSERT_TRUE(mouseShearAngle(8, box, 1, 1, angle));
    EXPECT_DOUBLE_EQ(angle, 45);
    const Coeffs m = shearVertical(Half, angle, 0.5);
    EXPECT_FLOAT_EQ(m.c, 0.5f);
    EXPECT_FLOAT_EQ(m.f, -0.5f);
    // Angles snap to half degrees; a flat box has no angle at all.
    ASSERT_TRUE(mouseShearAngle(6, box, 0.5 + std::tan(10.2 * DegToRad) / 2, 1, angle));
    EXPECT_DOUBLE_EQ(angle, 10);
    EXPECT_FALSE(mouseShearAngle(6, MapBoxRecord{0, 1, 0, 0}, 0.7, 0, angle));
    EXPECT_FALSE(mouseShearAngle(3, box, 0.7, 0, angle));
    // Near a right angle the snapped angle stays short of it.
    ASSERT_TRUE(mouseShearAngle(8, box, 1, 1e6, angle));
    EXPECT_LT(angle, 90);
}

TEST(DesignEdit, GridPresetsAndSnapping) {
    struct Case {
        bool plus;
        float x, y, expected;
    };
    const Case cases[] = {{true, 0.25f, 0.25f, 0.05f},  {false, 0.25f, 0.25f, 0.125f},
                          {true, 0.3f, 0.3f, 0.1f},     {false, 0.3f, 0.3f, 0.1f},
                          {true, 0.1f, 0.2f, 0.2f},     {false, 0.1f, 0.2f, 0.1f},
                          {false, 0.05f, 0.05f, 0.25f}, {true, 0.1f, 0.1f, 0.125f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(gridStepAfterKey(c.plus, c.x, c.y), c.expected) << c.plus << " " << c.x << " " << c.y;
    EXPECT_DOUBLE_EQ(snap(1.25, 0.5), 1.0);
    EXPECT_DOUBLE_EQ(snap(0.75, 0.5), 1.0);
    EXPECT_DOUBLE_EQ(snap(0.3, 0.25), 0.25);
    EXPECT_DOUBLE_EQ(snap(0.62, 0.25), 0.5);
}

TEST(DesignEdit, ReadOutTexts) {
    EXPECT_EQ(angleText(5), QStringLiteral("  5.0") + QChar(186));
    EXPECT_EQ(angleText(-0.5), QStringLiteral(" -0.5") + QChar(186));
    EXPECT_EQ(printForm(0.125), QStringLiteral(" .125"));
    EXPECT_EQ(printForm(3), QStringLiteral(" 3"));
}
