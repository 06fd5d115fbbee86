/*
 * Runs the tiled chaos game on small in-memory pictures and checks the plotted pixels, then drives
 * the same drawing through the program's windows. The engine tests fill a GameRun by hand, pass it
 * to tiledPlayLoop with a TileLattice, and read the copies back through the world-to-pixel
 * transform that placed them. Maps that collapse the plane to one point make the expected pixels
 * easy to compute; the long colour-stealing test instead replays the random sequence from an equal
 * seed. The window tests need the options form shown before PlayGame, because that is what turns
 * the plain drawing into the lattice drawing.
 */
#include "engine/TiledGame.h"

#include "colouring/frmColorStealing.h"
#include "designers/lattice/frmTilingSettings.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Form.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <set>

using namespace engine;

namespace {

// A picture of 50 x 50 pixels over the world -2 .. 3 in both directions, one world unit 10 pixels.
struct SmallPicture {
    QImage visible{50, 50, QImage::Format_RGB32};
    QImage backing{50, 50, QImage::Format_RGB32};
    // World y grows upward while pixel rows grow downward, hence the negative y factor. The point
    // (0.5, 0.5) lands on column 10 * 0.5 + 20 = 25 and row -10 * 0.5 + 30 = 25.
    platform::PixelTransform t{10, 20, -10, 30};
    SmallPicture() {
        visible.fill(0xFFFFFFFF);
        backing.fill(0xFFFFFFFF);
    }
    // The pixel at world (x, y).
    QRgb at(const QImage& image, double x, double y) const {
        // The alpha bits are forced on so that the result compares equal to opaque colours. The
        // int conversion truncates toward zero, which is the same as rounding down for points
        // inside the picture.
        return image.pixel(int(t.ax * x + t.bx), int(t.ay * y + t.by)) | 0xFF000000u;
    }
    // Counts the pixels that are no longer white. The mask drops the alpha byte, so its content
    // cannot make a white pixel count as set.
    int setPixels() const {
        int n = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                n += (visible.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }
};

// One map onto the point (0.5, 0.5): every step lands there, so the copies are easy to find.
struct OnePointGame {
    GameRandom random{7};
    PointColouring colour;
    GameRun run;
    // run.keepGoing points at this flag. It stays true here, so a loop ends through its limit or
    // an overflow.
    bool going = true;
    std::array<QRgb, 100> mapPixels{};

    // Wires run to members of this object and to the caller's images by address, so the game must
    // stay where it was built and the picture must outlive it. The factor a scales both axes: 0
    // sends any start to (0.5, 0.5), while a large value makes the point run away.
    OnePointGame(SmallPicture& picture, float a = 0) {
        run.maps.count = 1;
        run.maps.a[0] = run.maps.d[0] = a;
        run.maps.e[0] = run.maps.f[0] = 0.5f;
        run.maps.p[0] = 1;
        // The cumulative table is built from run.maps, so the probability has to be in place
        // before this line.
        run.chooser = MapChooser(cumulativeTable(run.maps), 1);
        run.random = &random;
        std::array<ColorLong, 100> colours{};
        colours[0] = platform::vbWhite; // the background colour
        colour.prepareMapColours(colours, 1, platform::vbWhite);
        mapPixels[0] = platform::pixelOf(platform::vbWhite);
        run.colour = &colour;
        run.visible = PlotTarget::of(picture.visible, picture.t);
        run.backing = PlotTarget::of(picture.backing, picture.t);
        run.keepGoing = &going;
    }
};

// Box k gets RGB(10k + 5, 255 - 20k, 100), from (5, 255, 100) for box 0 to (85, 95, 100) for box
// 8. The nine differ from one another and from white, so a swapped box or an unplotted copy shows.
std::array<ColorLong, 9> nineColours() {
    std::array<ColorLong, 9> c{};
    for (int k = 0; k < 9; ++k)
        c[static_cast<std::size_t>(k)] = platform::RGB(10 * k + 5, 255 - 20 * k, 100);
    return c;
}

} // namespace

TEST(TiledGame, TileColoursRepeatEveryThreeTilesWithTheCentreOnBoxFour) {
    struct Case {
        int i, j, box;
    };
    // The expected boxes follow 3 * ((i + 1) mod 3) + ((j + 1) mod 3) with a remainder that is not
    // negative. For (-8, -8) both parts are -7 mod 3 = 2, giving box 8; the C++ % operator alone
    // would yield -1 there. For (9, -10) they are 1 and 0, giving box 3.
    for (const Case& c : {Case{0, 0, 4}, Case{-1, -1, 0}, Case{1, 1, 8}, Case{-1, 1, 2}, Case{1, -1, 6},
                          Case{3, 0, 4}, Case{-7, 0, 1}, Case{-8, -8, 8}, Case{9, -10, 3}})
        EXPECT_EQ(tileColourIndex(c.i, c.j), c.box) << c.i << "," << c.j;
}

TEST(TiledGame, LatticeIsTheColumnsOfBasisTimesVectors) {
    TilingOptions o;
    // The vectors are stored row by row as (1, 2) and (-1, 1), while the lattice steps are the
    // columns: u = (t1, t3) = (1, -1) and w = (t2, t4) = (2, 1). The basis keeps its default here,
    // which must leave them unchanged.
    o.t1 = 1, o.t2 = 2, o.t3 = -1, o.t4 = 1;
    TileLattice plain = TileLattice::of(o);
    EXPECT_EQ(plain.ux, 1.0f);
    EXPECT_EQ(plain.uy, -1.0f);
    EXPECT_EQ(plain.wx, 2.0f);
    EXPECT_EQ(plain.wy, 1.0f);
    // The basis multiplies from the left, so exchanging its rows exchanges the x and y of each
    // step: u turns from (1, -1) into (-1, 1) and w from (2, 1) into (1, 2). Multiplying from the
    // right would swap u and w instead.
    o.b11 = 0, o.b12 = 1, o.b21 = 1, o.b22 = 0; // exchange x and y
    TileLattice changed = TileLattice::of(o);
    EXPECT_EQ(changed.ux, -1.0f);
    EXPECT_EQ(changed.uy, 1.0f);
    EXPECT_EQ(changed.wx, 1.0f);
    EXPECT_EQ(changed.wy, 2.0f);
}

TEST(TiledGame, RadiusOneSetsNineCopiesInTheirTileColours) {
    SmallPicture picture;
    OnePointGame game(picture);
    TilingOptions o;
    o.radius = 1;
    o.useIfsColours = false;
    o.tileColours = nineColours();
    // The first 50 steps are not plotted, so 100 leaves 50 plotted ones. They fall on the same
    // nine pixels, which is why exactly 9 are set however many steps run.
    game.run.limit = 100;
    std::int64_t count = 0;
    float x = 0, y = 0;
    ASSERT_EQ(tiledPlayLoop(game.run, TileLattice::of(o), game.mapPixels, count, x, y), GameOutcome::Ended);
    EXPECT_EQ(count, 100);
    EXPECT_EQ(picture.setPixels(), 9);
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            const QRgb expected = platform::pixelOf(o.tileColours[std::size_t(tileColourIndex(i, j))]);
            // The default lattice moves a copy by one unit for each i and j, so the copies lie at
            // -0.5, 0.5 and 1.5 on both axes, which is columns 15, 25 and 35. The backing picture
            // must receive the same pixels as the visible one.
            EXPECT_EQ(picture.at(picture.visible, 0.5 + i, 0.5 + j), expected) << i << "," << j;
            EXPECT_EQ(picture.at(picture.backing, 0.5 + i, 0.5 + j), expected) << i << "," << j;
        }
}

TEST(TiledGame, RadiusZeroSetsThePointAloneAndMapColoursEvenInTheBackgroundColour) {
    SmallPicture picture;
    // Something under the point that a background-coloured map erases.
    picture.visible.fill(0xFF000000u);
    // The game's one map has the colour white, equal to the background. Plotting it over black
    // shows that such a point is written and not skipped.
    OnePointGame game(picture);
    TilingOptions o;
    game.run.limit = 60;
    std::int64_t count = 0;
    float x = 0, y = 0;
    tiledPlayLoop(game.run, TileLattice::of(o), game.mapPixels, count, x, y);
    EXPECT_EQ(picture.at(picture.visible, 0.5, 0.5), 0xFFFFFFFFu);
    // The place of the neighbouring copy is still black, so the default radius of 0 draws no tile
    // but the centre one.
    EXPECT_EQ(picture.at(picture.visible, 1.5, 0.5), 0xFF000000u);
}

TEST(TiledGame, FirstFiftyStepsAreNotPlottedAndYieldsComeEveryHundred) {
    SmallPicture picture;
    OnePointGame game(picture);
    std::vector<std::int64_t> yields;
    std::int64_t count = 0;
    // The callback reads count by reference, so it records the value the loop has reached at the
    // moment of the yield.
    game.run.yield = [&](GameRun&) { yields.push_back(count); };
    game.run.limit = 50;
    float x = 0, y = 0;
    TilingOptions o;
    o.useIfsColours = false;
    o.tileColours = nineColours();
    tiledPlayLoop(game.run, TileLattice::of(o), game.mapPixels, count, x, y);
    EXPECT_EQ(picture.setPixels(), 0);
    // count, x and y carry over from the first call, so this one resumes after step 50 and does
    // not repeat the unplotted steps. The list of yields spans both calls: 50, then 150 and 250
    // before the limit of 260.
    game.run.limit = 260;
    tiledPlayLoop(game.run, TileLattice::of(o), game.mapPixels, count, x, y);
    EXPECT_EQ(picture.setPixels(), 1);
    EXPECT_EQ(yields, (std::vector<std::int64_t>{50, 150, 250}));
}

TEST(TiledGame, AnExpandingMapEndsWithOverflow) {
    SmallPicture picture;
    // With a factor of 1e20 and a start at 1, the first step gives about 1e20 and the second about
    // 1e40, beyond the largest float of about 3.4e38. The loop must report that well before its
    // limit.
    OnePointGame game(picture, 1e20f);
    game.run.limit = 1000;
    std::int64_t count = 0;
    float x = 1, y = 1;
    EXPECT_EQ(tiledPlayLoop(game.run, TileLattice::of(TilingOptions{}), game.mapPixels, count, x, y),
              GameOutcome::Overflow);
    EXPECT_LT(count, 1000);
}

// Colour stealing in the tiled drawing, replayed step by step from the same seed: the colouring
// point follows the drawing's map at every step (the unplotted ones too), each copy of a step takes
// the picture's pixel under it, and "Show Points" marks every position it takes.
TEST(TiledGame, ColourStealingGivesEveryCopyThePicturePixelUnderTheColouringPoint) {
    // The drawing: three halvings in the unit square; copies one unit apart, radius 1, so the
    // picture covers -1 .. 2 at 20 pixels a unit.
    struct Map {
        float a, b, c, d, e, f;
    };
    const Map drawing[3] = {
        {0.5f, 0, 0, 0.5f, 0, 0}, {0.5f, 0, 0, 0.5f, 0.5f, 0}, {0.5f, 0, 0, 0.5f, 0.25f, 0.5f}};
    // The colouring IFS keeps its point inside the picture's box 0 .. 1, off its lower edge.
    const Map colouring[3] = {
        {0.5f, 0, 0, 0.5f, 0.25f, 0.5f}, {0.5f, 0, 0, 0.5f, 0, 0.25f}, {0, 0.5f, 0.5f, 0, 0.5f, 0.25f}};
    const float p[3] = {0.3f, 0.3f, 0.4f};

    QImage visible(60, 60, QImage::Format_RGB32), backing(60, 60, QImage::Format_RGB32);
    visible.fill(0xFFFFFFFF);
    backing.fill(0xFFFFFFFF);
    const platform::PixelTransform t{20, 20, -20, 40};
    // 16 x 16 pixels, each its own colour, over the box 0 .. 1.
    QImage source(16, 16, QImage::Format_RGB32);
    for (int py = 0; py < 16; ++py)
        for (int px = 0; px < 16; ++px)
            source.setPixel(px, py, qRgb(16 * px + 3, 16 * py + 5, 77));
    const platform::PixelTransform st{16, 0, -16, 16};
    QImage trace(16, 16, QImage::Format_RGB32);
    trace.fill(0xFFFFFFFF);
    const QRgb traceMark = qRgb(1, 2, 3);

    GameRandom random{2024};
    PointColouring colour;
    colour.prepareStealing();
    GameRun run;
    // Both IFS have the same number of maps because the index drawn for a step selects one map
    // from each. The colouring maps get no probabilities here, since the choice is made by the
    // drawing's table.
    run.maps.count = run.colouringMaps.count = 3;
    for (int k = 0; k < 3; ++k) {
        const Map& m = drawing[k];
        run.maps.a[k] = m.a, run.maps.b[k] = m.b, run.maps.c[k] = m.c, run.maps.d[k] = m.d;
        run.maps.e[k] = m.e, run.maps.f[k] = m.f, run.maps.p[k] = p[k];
        const Map& n = colouring[k];
        run.colouringMaps.a[k] = n.a, run.colouringMaps.b[k] = n.b, run.colouringMaps.c[k] = n.c;
        run.colouringMaps.d[k] = n.d, run.colouringMaps.e[k] = n.e, run.colouringMaps.f[k] = n.f;
    }
    run.chooser = MapChooser(cumulativeTable(run.maps), 3);
    run.random = &random;
    run.colour = &colour;
    run.visible = PlotTarget::of(visible, t);
    run.backing = PlotTarget::of(backing, t);
    run.stealing = ColourSource{&source, st, &trace, st, traceMark};
    bool going = true;
    run.keepGoing = &going;
    run.limit = 400;
    TilingOptions o;
    o.radius = 1;
    std::int64_t count = 0;
    float x = 0, y = 0;
    // The table of map pixels is left empty: with a stealing source set, the colour of a step
    // comes from the picture.
    ASSERT_EQ(tiledPlayLoop(run, TileLattice::of(o), {}, count, x, y), GameOutcome::Ended);

    // The replay: the map is the first whose running probability reaches r rounded to 4 decimals.
    const double cumulative[3] = {0.3, 0.6, 1.0};
    // An equal seed yields the same sequence, provided exactly one number is taken per step, as
    // the loop below does.
    GameRandom replay{2024};
    QImage expected(60, 60, QImage::Format_RGB32), expectedTrace(16, 16, QImage::Format_RGB32);
    expected.fill(0xFFFFFFFF);
    expectedTrace.fill(0xFFFFFFFF);
    float gx = 0, gy = 0, cx = 0, cy = 0;
    std::set<QRgb> stolen;
    for (int step = 1; step <= 400; ++step) {
        // Rounding decides the cases near a border: 0.30004 becomes 0.3 and keeps map 0, whereas
        // 0.30006 becomes 0.3001 and selects map 1. The last sum is 1.0, so an r rounded up to 1
        // still stops at map 2.
        const double r = std::nearbyint(double(replay.nextSingle()) * 10000) / 10000;
        int k = 0;
        while (cumulative[k] < r)
            ++k;
        const Map& m = drawing[k];
        // The sum is formed in double and rounded to float once, and both coordinates use the old
        // gx and gy. Rounding in between, or updating gx early, would let the replay drift away
        // from the drawing.
        const float nx = float(double(m.a) * gx + double(m.b) * gy + m.e);
        const float ny = float(double(m.c) * gx + double(m.d) * gy + m.f);
        const Map& n = colouring[k];
        const float ncx = float(double(n.a) * cx + double(n.b) * cy + n.e);
        const float ncy = float(double(n.c) * cx + double(n.d) * cy + n.f);
        cx = ncx, cy = ncy;
        const int sx = int(std::floor(16.0 * cx)), sy = int(std::floor(16.0 - 16.0 * cy));
        ASSERT_TRUE(sx >= 0 && sx < 16 && sy >= 0 && sy < 16) << step;
        expectedTrace.setPixel(sx, sy, traceMark);
        const QRgb pixel = source.pixel(sx, sy);
        // The colouring point and its trace mark are handled before this test, so they advance
        // during the first 50 steps as well; just the copies wait.
        if (step > 50) {
            stolen.insert(pixel);
            for (int i = -1; i <= 1; ++i)
                for (int j = -1; j <= 1; ++j) {
                    const double px = t.px(float(i) + nx), py = t.py(ny + float(j));
                    // The bounds are tested on the unrounded position because int() would turn
                    // -0.4 into 0 and pull an outside copy onto the edge. Copies of later steps
                    // overwrite earlier ones, so the replay must keep the order of steps.
                    if (px >= 0 && py >= 0 && px < 60 && py < 60) expected.setPixel(int(px), int(py), pixel);
                }
        }
        gx = nx, gy = ny;
    }
    // Enough different colours that a single colour for all points would show.
    EXPECT_GT(stolen.size(), 30u);
    for (const QImage* drawn : {&visible, &backing})
        for (int py = 0; py < 60; ++py)
            for (int px = 0; px < 60; ++px)
                ASSERT_EQ(drawn->pixel(px, py) | 0xFF000000u, expected.pixel(px, py)) << px << "," << py;
    for (int py = 0; py < 16; ++py)
        for (int px = 0; px < 16; ++px)
            ASSERT_EQ(trace.pixel(px, py) | 0xFF000000u, expectedTrace.pixel(px, py)) << px << "," << py;
}

namespace {

// The tiling options window with the vectors T = I / 2, radius 1 and the nine tile colours.
class TiledDrawingTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        g().StartupDone = true;
        main().show();
        fr().Show();
        QMdiSubWindow* frame = fr().frame();
        // The difference between the frame and the form is the window decoration, so adding it
        // gives the form itself 300 x 340. The events are processed before ResizeFractalWin so
        // that it works with the new size.
        frame->resize(QSize(300, 340) + (frame->size() - fr().size()));
        QApplication::processEvents();
        fr().ResizeFractalWin();

        frmTilingSettings& w = frmTilingSettings::get();
        options = &w;
        const char* vectors[] = {"1/2", "0", "0", "1/2"};
        for (std::size_t k = 0; k < 4; ++k)
            w.txtT[k]->setText(QLatin1String(vectors[k]));
        radius = w.cmbRadius;
        radius->setCurrentIndex(1);
        ifsColours = w.optColor1;
        // The fixture starts with the nine tile colours; tests that want the map colours check
        // ifsColours afterwards.
        w.optColor2->setChecked(true);
        for (std::size_t k = 0; k < 9; ++k)
            w.picTileColors[k]->setBackColor(nineColours()[k]);
    }

    frmFractal& fr() { return frmFractal::get(); }

    frmTilingSettings* options = nullptr;
    QComboBox* radius = nullptr;
    QRadioButton* ifsColours = nullptr;
};

} // namespace

TEST_F(TiledDrawingTest, DrawWhileTheOptionsAreShownPlotsTheLatticeCopies) {
    // The map onto (0.25, 0.25); the window -1 .. 1.5.
    IfsRecord& ifs = g().CurrentIfs;
    ifs.MapCount = 1;
    ifs.E[0] = ifs.F[0] = 0.25f;
    ifs.P[0] = 1;
    frmfunctions::get().txtMaps->setText(QStringLiteral("1"));
    frmfunctions::get().picColor[0]->setBackColor(platform::vbRed);
    const char* bounds[] = {"1.500", "-1.000", "-1.000", "1.500"};
    // Boxes 0 and 3 take the upper bounds and 1 and 2 the lower ones, matching the globals set
    // below.
    for (int i = 0; i < 4; ++i)
        frmfunctions::get().txtWin[std::size_t(i)]->setText(QLatin1String(bounds[i]));
    g().FractalXMin = g().FractalYMin = -1;
    g().FractalXMax = g().FractalYMax = 1.5f;
    fr().ScaleToGlobals(false);

    platform::PictureBox& pic = *fr().picfractal;
    // Hidden: the plain drawing, one point.
    main().PlayGame(1, -100);
    EXPECT_EQ(pic.Point(0.25, 0.25), platform::vbRed);
    EXPECT_EQ(pic.Point(0.75, 0.25), pic.BackColor());

    options->Show();
    main().PlayGame(1, -100);
    std::set<ColorLong> seen;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            // The vectors are halves, so the copies lie at -0.25, 0.25 and 0.75, and (1.25, 0.25)
            // would be the copy for i = 2.
            const ColorLong c = pic.Point(0.25 + 0.5 * i, 0.25 + 0.5 * j);
            EXPECT_EQ(c, nineColours()[std::size_t(tileColourIndex(i, j))]) << i << "," << j;
            EXPECT_EQ(fr().picImage2->Point(0.25 + 0.5 * i, 0.25 + 0.5 * j), c);
            seen.insert(c);
        }
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_EQ(pic.Point(1.25, 0.25), pic.BackColor()); // beyond the radius

    ifsColours->setChecked(true);
    main().PlayGame(1, -100);
    EXPECT_EQ(pic.Point(-0.25, 0.75), platform::vbRed);
    EXPECT_FALSE(g().IsDrawing);
}

TEST_F(TiledDrawingTest, ColourStealingColoursEveryCopyFromThePictureAndShowsTheColouringPoint) {
    // Two maps onto (0.25, 0.25).
    IfsRecord& ifs = g().CurrentIfs;
    ifs.MapCount = 2;
    // With both maps landing on the same point, the result does not depend on which one the random
    // numbers choose.
    for (int k = 0; k < 2; ++k) {
        ifs.E[k] = ifs.F[k] = 0.25f;
        ifs.P[k] = 0.5f;
        frmfunctions::get().picColor[std::size_t(k)]->setBackColor(platform::vbRed);
    }
    main().SetUpFunctions(2);

    main().mnuCodeColorStealingOptions->trigger();
    frmColorStealing& cs = frmColorStealing::get();
    // Four quadrants in colours no other mode gives.
    const QRgb quadrant[4] = {qRgb(11, 200, 30), qRgb(40, 50, 220), qRgb(230, 140, 10), qRgb(90, 10, 130)};
    QImage picture(40, 40, QImage::Format_RGB32);
    // The index 2 * (y / 20) + x / 20 numbers the quadrants 0 and 1 along the top and 2 and 3
    // along the bottom.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(x, y, quadrant[2 * (y / 20) + x / 20]);
    const QString file = QDir(folder.path()).filePath(QStringLiteral("quadrants.png"));
    ASSERT_TRUE(picture.save(file));
    // The answer has to be queued before the click, which opens the file dialog.
    answers.answerFile(file);
    QTest::mouseClick(cs.cmdFile, Qt::LeftButton);
    // The Unit Square spreads the picture over the box 0 .. 1.
    QListWidget* list = cs.listColoringIFS;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(g().ColoringXMin, 0);
    ASSERT_EQ(g().ColoringXMax, 1);
    QTest::mouseClick(cs.chkTrace, Qt::LeftButton);
    ASSERT_TRUE(cs.chkTrace->isChecked());
    // The colouring IFS keeps its point at (0.75, 0.25), in the lower right quadrant.
    IfsRecord& colouring = g().ColoringIfs;
    ASSERT_EQ(colouring.MapCount, 2);
    for (int k = 0; k < 2; ++k) {
        // Zero coefficients leave E and F alone, so either map puts the colouring point on (0.75,
        // 0.25) from its first step.
        colouring.A[k] = colouring.B[k] = colouring.C[k] = colouring.D[k] = 0;
        colouring.E[k] = 0.75f;
        colouring.F[k] = 0.25f;
    }
    const ColorLong stolen = cs.colourAt(0.75f, 0.25f);
    // Over the box 0 .. 1, (0.75, 0.25) is column 0.75 * 40 = 30 and row (1 - 0.25) * 40 = 30, and
    // 2 * (30 / 20) + 30 / 20 = 3.
    ASSERT_EQ(platform::pixelOf(stolen), quadrant[3]);
    // The window -1 .. 1.5, set after the options window has fitted it to the drawing.
    const char* bounds[] = {"1.500", "-1.000", "-1.000", "1.500"};
    for (std::size_t k = 0; k < 4; ++k)
        frmfunctions::get().txtWin[k]->setText(QLatin1String(bounds[k]));
    fr().ScaleToGlobals(false);

    ifsColours->setChecked(true);
    options->Show();
    platform::PictureBox& pic = *fr().picfractal;
    main().PlayGame(1, -100);
    EXPECT_TRUE(answers.messages.empty());
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            EXPECT_EQ(pic.Point(0.25 + 0.5 * i, 0.25 + 0.5 * j), stolen) << i << "," << j;
            EXPECT_EQ(fr().picImage2->Point(0.25 + 0.5 * i, 0.25 + 0.5 * j), stolen) << i << "," << j;
        }
    EXPECT_EQ(cs.picTrace->Point(0.75, 0.25), cs.picTraceColor->BackColor());
}
