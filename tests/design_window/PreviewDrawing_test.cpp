#include "design_window/PreviewDrawing.h"

#include <gtest/gtest.h>

namespace {

// Three half-size maps of the Sierpinski triangle with the given probabilities.
engine::MapTable sierpinski(float p0, float p1, float p2) {
    engine::MapTable m;
    m.count = 3;
    const float e[3] = {0, 0.5f, 0.25f}, f[3] = {0, 0, 0.5f}, p[3] = {p0, p1, p2};
    for (int k = 0; k < 3; ++k) {
        m.a[k] = m.d[k] = 0.5f;
        m.e[k] = e[k];
        m.f[k] = f[k];
        m.p[k] = p[k];
    }
    return m;
}

} // namespace

TEST(PreviewDrawing, TheFirstFiftyPointsAreNotPlotted) {
    engine::GameRandom random(7);
    const struct {
        int asked, plotted;
    } cases[] = {{500, 450}, {2000, 1950}, {10000, 9950}, {20000, 9950}, {50, 0}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(preview::points(sierpinski(0.3f, 0.3f, 0.4f), c.asked, random).size()),
                  c.plotted)
            << c.asked;
    // The points lie on the attractor, inside the unit triangle.
    for (const preview::Point& p : preview::points(sierpinski(0.3f, 0.3f, 0.4f), 500, random)) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 1);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 1);
    }
}

TEST(PreviewDrawing, NoMapsDrawNothing) {
    engine::GameRandom random(1);
    engine::MapTable none;
    EXPECT_TRUE(preview::points(none, 2000, random).empty());
}

TEST(PreviewDrawing, EveryRandomNumberFindsAMapWhateverTheProbabilitiesAddUpTo) {
    // Adding up to 0.9: numbers above 0.9 go to the last map.
    const engine::MapChooser short9 = preview::chooserFor(sierpinski(0.3f, 0.3f, 0.3f));
    EXPECT_EQ(short9.mapFor(0), 0);
    EXPECT_EQ(short9.mapFor(3000), 0);
    EXPECT_EQ(short9.mapFor(3001), 1);
    EXPECT_EQ(short9.mapFor(9000), 2);
    EXPECT_EQ(short9.mapFor(9500), 2);
    EXPECT_EQ(short9.mapFor(10000), 2);
    // A map of probability 0 is chosen only as the first map for r = 0.
    const engine::MapChooser zeroFirst = preview::chooserFor(sierpinski(0, 0.5f, 0.5f));
    EXPECT_EQ(zeroFirst.mapFor(0), 0);
    EXPECT_EQ(zeroFirst.mapFor(1), 1);
    const engine::MapChooser zeroMiddle = preview::chooserFor(sierpinski(0.5f, 0, 0.5f));
    for (int q : {5000, 5001, 10000})
        EXPECT_NE(zeroMiddle.mapFor(q), 1) << q;
    // So the drawing goes on.
    engine::GameRandom random(3);
    EXPECT_EQ(preview::points(sierpinski(0.3f, 0.3f, 0.3f), 500, random).size(), 450u);
}

TEST(PreviewDrawing, PlusAndMinusStepTheCountWithinItsLimits) {
    EXPECT_EQ(preview::stepped(2000, true), 2500);
    EXPECT_EQ(preview::stepped(2000, false), 1500);
    EXPECT_EQ(preview::stepped(10000, true), 10000);
    EXPECT_EQ(preview::stepped(9800, true), 10000);
    EXPECT_EQ(preview::stepped(500, false), 500);
    EXPECT_EQ(preview::statusText(2500), "2500 (+/- inc/dec)");
}
