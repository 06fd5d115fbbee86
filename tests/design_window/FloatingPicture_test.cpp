/*
 * Checks, without opening a window, how a picture's size is fitted into a drawing area and how its
 * corners are written as text.
 */
#include "design_window/FloatingPicture.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    double pw, ph;
    floating::Rect expected;
};

} // namespace

// A square drawing area of 4 by 4 world units with its top-left corner at (-1, 3).
TEST(FloatingPictureFit, NaturalSizeWhenItFitsElseShrunkWithItsAspectRatio) {
    // World y grows upwards, so a centred top is 3 - (4 - height) / 2: the 6 by 1 picture shrinks
    // by 4/6 to 4 by 0.667, its top at 1.333.
    const FitCase cases[] = {
        {"small, centred", 2, 1, {0, 1.5, 2, 1}},
        {"exactly the area", 4, 4, {-1, 3, 4, 4}},
        {"as wide as the area, lower", 4, 1, {-1, 1.5, 4, 1}},
        {"wide", 8, 4, {-1, 2, 4, 2}},
        {"tall", 4, 8, {0, 3, 2, 4}},
        {"square, larger", 10, 10, {-1, 3, 4, 4}},
        {"wider than the area but short", 6, 1, {-1, 1.3333333, 4, 0.6666667}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const floating::Rect r = floating::fitPicture(c.pw, c.ph, 4, 4, -1, 3);
        EXPECT_NEAR(r.left, c.expected.left, 1e-6);
        EXPECT_NEAR(r.top, c.expected.top, 1e-6);
        EXPECT_NEAR(r.width, c.expected.width, 1e-6);
        EXPECT_NEAR(r.height, c.expected.height, 1e-6);
    }
}

TEST(FloatingPictureFit, ReadOutIsLowerLeftThenUpperRight) {
    // The rectangle stores its top, so the lower y is 1.5 - 2 = -0.5; the right edge is -1.25 + 2
    // = 0.75.
    EXPECT_EQ(floating::cornersText({-1.25, 1.5, 2, 2}), "(-1.250,-0.500)(0.750,1.500)");
    EXPECT_EQ(floating::cornersText({0.1, 0.8, 0.8, 0.6}), "(0.100,0.200)(0.900,0.800)");
}
