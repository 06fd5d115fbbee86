/*
 * Draws polygons, polylines and flood fills on a small picture and checks them by counting the
 * pixels of a colour and reading single ones. The drawing functions take pen, fill and draw mode
 * from the picture box, so a test sets those first; Cls wipes the picture between steps but the
 * settings stay. The last test draws on a bare QImage, where a GdiStyle carries the settings
 * instead.
 */
#include "platform/Gdi.h"
#include "platform/PictureBox.h"

#include <gtest/gtest.h>

#include <climits>

using namespace platform;

namespace {

// A 30 x 30 white box drawing in pixels, filling red with a blue pen by default.
struct GdiBox : ::testing::Test {
    PictureBox box;
    void SetUp() override {
        box.setPixelSize(30, 30);
        box.setFillStyle(vbFSSolid);
        box.setFillColor(vbRed);
        box.setForeColor(vbBlue);
    }
    int count(ColorLong c) const {
        int n = 0;
        for (int y = 0; y < box.pixelHeight(); ++y)
            for (int x = 0; x < box.pixelWidth(); ++x)
                n += box.Image().pixel(x, y) == pixelOf(c);
        return n;
    }
    ColorLong at(int x, int y) const { return colorOfPixel(box.Image().pixel(x, y)); }
};

} // namespace

TEST_F(GdiBox, FilledShapesCoverThePixelsWhoseCentresAreInside) {
    box.setDrawStyle(vbInvisible);
    const std::vector<QPoint> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    ASSERT_TRUE(Polygon(box, square));
    // Corners at 0 and 10 cover pixels 0 to 9, so the square holds 10 x 10 and column 10 stays
    // white.
    EXPECT_EQ(count(vbRed), 100);
    EXPECT_EQ(at(9, 9), vbRed);
    EXPECT_EQ(at(10, 5), vbWhite);

    box.Cls();
    // Right triangle with legs of 10: the centres with x + y < 9 are inside.
    ASSERT_TRUE(Polygon(box, std::vector<QPoint>{{0, 0}, {10, 0}, {0, 10}}));
    // Rows of 9, 8, ... 1 pixels make 45. Pixel (9, 0) has its centre at (9.5, 0.5), right on the
    // slanted side, and is left out.
    EXPECT_EQ(count(vbRed), 45);
    EXPECT_EQ(at(8, 0), vbRed);
    EXPECT_EQ(at(9, 0), vbWhite);
}

TEST_F(GdiBox, ThePenDrawsEveryPixelOfTheOutline) {
    ASSERT_TRUE(Polygon(box, std::vector<QPoint>{{2, 2}, {12, 2}, {12, 12}, {2, 12}}));
    // Corners 2 and 12 span 11 x 11 = 121 pixels: a border of 4 x 10 = 40 and 9 x 9 = 81 inside.
    // The side from the last point back to the first is drawn too.
    EXPECT_EQ(count(vbBlue), 40);
    EXPECT_EQ(count(vbRed), 81);
    EXPECT_EQ(at(12, 12), vbBlue);
    EXPECT_EQ(at(13, 12), vbWhite);

    box.Cls();
    box.setFillStyle(vbFSTransparent);
    ASSERT_TRUE(Polygon(box, std::vector<QPoint>{{2, 2}, {12, 2}, {12, 12}, {2, 12}}));
    EXPECT_EQ(count(vbRed), 0);
    EXPECT_EQ(count(vbBlue), 40);
}

TEST_F(GdiBox, PolyPolygonLeavesOddEvenHoles) {
    box.setDrawStyle(vbInvisible);
    // A square with a square hole, and two overlapping squares whose overlap is a hole.
    const std::vector<QPoint> points{{0, 0}, {20, 0}, {20, 20}, {0, 20}, {5, 5}, {15, 5}, {15, 15}, {5, 15}};
    ASSERT_TRUE(PolyPolygon(box, points, {4, 4}));
    EXPECT_EQ(count(vbRed), 400 - 100);
    EXPECT_EQ(at(10, 10), vbWhite);
    EXPECT_EQ(at(2, 10), vbRed);

    box.Cls();
    const std::vector<QPoint> overlapping{{0, 0}, {10, 0}, {10, 10}, {0, 10},
                                          {5, 5}, {15, 5}, {15, 15}, {5, 15}};
    ASSERT_TRUE(PolyPolygon(box, overlapping, {4, 4}));
    EXPECT_EQ(count(vbRed), 100 + 100 - 2 * 25);
    EXPECT_EQ(at(7, 7), vbWhite);
    EXPECT_FALSE(PolyPolygon(box, overlapping, {4, 5})); // more points than given
}

TEST_F(GdiBox, FloodFillStopsAtTheBorderColour) {
    // The outline is drawn without a fill so that the inside is still white and the 81 red pixels
    // can come from the flood fill alone.
    box.setFillStyle(vbFSTransparent);
    box.setForeColor(vbBlack);
    ASSERT_TRUE(Polygon(box, std::vector<QPoint>{{2, 2}, {12, 2}, {12, 12}, {2, 12}}));
    box.setFillStyle(vbFSSolid);
    EXPECT_FALSE(FloodFill(box, 2, 5, vbBlack)); // on the border
    ASSERT_TRUE(FloodFill(box, 5, 5, vbBlack));
    EXPECT_EQ(count(vbRed), 81);
    EXPECT_EQ(at(1, 1), vbWhite);

    // Surface fill: the white outside, around the box, up to the image's edges.
    box.setFillColor(vbGreen);
    EXPECT_FALSE(ExtFloodFill(box, 5, 5, vbWhite, FLOODFILLSURFACE)); // seed is red
    ASSERT_TRUE(ExtFloodFill(box, 0, 0, vbWhite, FLOODFILLSURFACE));
    EXPECT_EQ(count(vbGreen), 900 - 121);
    EXPECT_EQ(count(vbWhite), 0);
    EXPECT_FALSE(FloodFill(box, -1, 5, vbBlack));
    EXPECT_FALSE(FloodFill(box, 5, 30, vbBlack));
}

TEST_F(GdiBox, FloodFillGoesThroughFourNeighboursOnly) {
    // A diagonal line of black pixels is a wall for a 4-connected fill.
    box.setForeColor(vbBlack);
    // A polyline leaves out its last pixel, so the extra point (30, -1) makes sure that (29, 0) is
    // drawn and the wall has no gap at the edge.
    ASSERT_TRUE(Polyline(box, std::vector<QPoint>{{0, 29}, {29, 0}, {30, -1}}));
    ASSERT_TRUE(FloodFill(box, 0, 0, vbBlack));
    // Pixels with x + y below 29 are filled: 29 + 28 + ... + 1 = 435.
    EXPECT_EQ(count(vbRed), 29 * 30 / 2);
    EXPECT_EQ(at(29, 29), vbWhite);
}

TEST_F(GdiBox, PolylineLeavesOutItsLastPixelAndWidePensAreRound) {
    ASSERT_TRUE(Polyline(box, std::vector<QPoint>{{0, 3}, {5, 3}}));
    EXPECT_EQ(count(vbBlue), 5);
    EXPECT_EQ(at(4, 3), vbBlue);
    EXPECT_EQ(at(5, 3), vbWhite);
    EXPECT_FALSE(Polyline(box, std::vector<QPoint>{{1, 1}}));

    box.Cls();
    box.setDrawWidth(5);
    ASSERT_TRUE(Polyline(box, std::vector<QPoint>{{10, 10}, {20, 10}}));
    for (int y = 8; y <= 12; ++y)
        EXPECT_EQ(at(15, y), vbBlue) << y;
    EXPECT_EQ(at(15, 7), vbWhite);
    EXPECT_EQ(at(15, 13), vbWhite);
    // With a radius of 2.5, (22, 10) is 2 from the end point and inside; (22, 8) is about 2.83
    // away and outside.
    EXPECT_EQ(at(22, 10), vbBlue); // the round end reaches past the last point
    EXPECT_EQ(at(22, 8), vbWhite); // but not its corners
}

TEST_F(GdiBox, XorAndInvertDrawingTwiceRestoresThePicture) {
    box.Line(0, 0, 29, 17, vbGreen);
    box.Circle(15, 15, 8, vbMagenta);
    const QImage before = box.Image().copy();
    const std::vector<QPoint> star{{15, 1}, {19, 28}, {2, 10}, {28, 10}, {11, 28}};
    for (int mode : {vbXorPen, vbInvert})
        for (int width : {1, 4}) {
            box.setDrawMode(mode);
            box.setDrawWidth(width);
            ASSERT_TRUE(Polygon(box, star));
            // Without this check a call that draws nothing would pass the comparison below.
            EXPECT_NE(box.Image(), before);
            // In both modes drawing the same shape again undoes it, as long as both calls touch
            // the same pixels.
            ASSERT_TRUE(Polygon(box, star));
            EXPECT_EQ(box.Image(), before) << mode << " " << width;
            ASSERT_TRUE(Polyline(box, star));
            ASSERT_TRUE(Polyline(box, star));
            EXPECT_EQ(box.Image(), before) << mode << " " << width;
        }
}

TEST_F(GdiBox, FarAwayPointsAreClippedQuickly) {
    box.setDrawStyle(vbInvisible);
    // Coordinate differences here do not fit a 32-bit int: INT_MAX - INT_MIN is 4294967295.
    // Walking such edges pixel by pixel would take billions of steps.
    const std::vector<QPoint> huge{
        {-1000000000, -1000000000}, {INT_MAX, -1000000000}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
    ASSERT_TRUE(Polygon(box, huge));
    EXPECT_EQ(count(vbRed), 900);

    box.Cls();
    box.setDrawStyle(vbSolid);
    ASSERT_TRUE(Polyline(box, std::vector<QPoint>{{-2000000000, -2000000000}, {2000000000, 2000000000}}));
    EXPECT_EQ(count(vbBlue), 30);
    EXPECT_EQ(at(17, 17), vbBlue);
    box.setDrawWidth(3);
    ASSERT_TRUE(Polyline(box, std::vector<QPoint>{{INT_MIN, 5}, {INT_MAX, 5}}));
    EXPECT_EQ(at(0, 4), vbBlue);
    EXPECT_EQ(at(29, 6), vbBlue);
}

TEST(Gdi, PlainImagesAndStyles) {
    QImage image(10, 10, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it needs a known background.
    image.fill(qRgb(255, 255, 255));
    GdiStyle style;
    style.fill = true;
    style.fillColour = vbGreen;
    style.pen = false;
    const QPoint rect[] = {{1, 1}, {4, 1}, {4, 3}, {1, 3}};
    ASSERT_TRUE(Polygon(image, style, rect, 4));
    EXPECT_EQ(image.pixel(1, 1), pixelOf(vbGreen));
    EXPECT_EQ(image.pixel(3, 2), pixelOf(vbGreen));
    EXPECT_EQ(image.pixel(4, 2), qRgb(255, 255, 255));
    EXPECT_FALSE(Polygon(image, style, rect, 1));
    QImage indexed(4, 4, QImage::Format_Indexed8);
    // An 8-bit indexed image is refused, though the points and the style are the ones that worked
    // above.
    EXPECT_FALSE(Polygon(indexed, style, rect, 4));
}
