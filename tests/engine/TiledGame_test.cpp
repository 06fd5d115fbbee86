#include "engine/TiledGame.h"

#include "designers/lattice/frmTilingSettings.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Form.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>

#include <set>

using namespace engine;

namespace {

// A picture of 50 x 50 pixels over the world -2 .. 3 in both directions, one world unit 10 pixels.
struct SmallPicture {
    QImage visible{50, 50, QImage::Format_RGB32};
    QImage backing{50, 50, QImage::Format_RGB32};
    platform::PixelTransform t{10, 20, -10, 30};
    SmallPicture() {
        visible.fill(0xFFFFFFFF);
        backing.fill(0xFFFFFFFF);
    }
    // The pixel at world (x, y).
    QRgb at(const QImage& image, double x, double y) const {
        return image.pixel(int(t.ax * x + t.bx), int(t.ay * y + t.by)) | 0xFF000000u;
    }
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
    bool going = true;
    std::array<QRgb, 100> mapPixels{};

    OnePointGame(SmallPicture& picture, float a = 0) {
        run.maps.count = 1;
        run.maps.a[0] = run.maps.d[0] = a;
        run.maps.e[0] = run.maps.f[0] = 0.5f;
        run.maps.p[0] = 1;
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
    for (const Case& c : {Case{0, 0, 4}, Case{-1, -1, 0}, Case{1, 1, 8}, Case{-1, 1, 2}, Case{1, -1, 6},
                          Case{3, 0, 4}, Case{-7, 0, 1}, Case{-8, -8, 8}, Case{9, -10, 3}})
        EXPECT_EQ(tileColourIndex(c.i, c.j), c.box) << c.i << "," << c.j;
}

TEST(TiledGame, LatticeIsTheColumnsOfBasisTimesVectors) {
    TilingOptions o;
    o.t1 = 1, o.t2 = 2, o.t3 = -1, o.t4 = 1;
    TileLattice plain = TileLattice::of(o);
    EXPECT_EQ(plain.ux, 1.0f);
    EXPECT_EQ(plain.uy, -1.0f);
    EXPECT_EQ(plain.wx, 2.0f);
    EXPECT_EQ(plain.wy, 1.0f);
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
    game.run.limit = 100;
    std::int64_t count = 0;
    float x = 0, y = 0;
    ASSERT_EQ(tiledPlayLoop(game.run, TileLattice::of(o), game.mapPixels, count, x, y), GameOutcome::Ended);
    EXPECT_EQ(count, 100);
    EXPECT_EQ(picture.setPixels(), 9);
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            const QRgb expected = platform::pixelOf(o.tileColours[std::size_t(tileColourIndex(i, j))]);
            EXPECT_EQ(picture.at(picture.visible, 0.5 + i, 0.5 + j), expected) << i << "," << j;
            EXPECT_EQ(picture.at(picture.backing, 0.5 + i, 0.5 + j), expected) << i << "," << j;
        }
}

TEST(TiledGame, RadiusZeroSetsThePointAloneAndMapColoursEvenInTheBackgroundColour) {
    SmallPicture picture;
    // Something under the point that a background-coloured map erases.
    picture.visible.fill(0xFF000000u);
    OnePointGame game(picture);
    TilingOptions o;
    game.run.limit = 60;
    std::int64_t count = 0;
    float x = 0, y = 0;
    tiledPlayLoop(game.run, TileLattice::of(o), game.mapPixels, count, x, y);
    EXPECT_EQ(picture.at(picture.visible, 0.5, 0.5), 0xFFFFFFFFu);
    EXPECT_EQ(picture.at(picture.visible, 1.5, 0.5), 0xFF000000u);
}

TEST(TiledGame, FirstFiftyStepsAreNotPlottedAndYieldsComeEveryHundred) {
    SmallPicture picture;
    OnePointGame game(picture);
    std::vector<std::int64_t> yields;
    std::int64_t count = 0;
    game.run.yield = [&](GameRun&) { yields.push_back(count); };
    game.run.limit = 50;
    float x = 0, y = 0;
    TilingOptions o;
    o.useIfsColours = false;
    o.tileColours = nineColours();
    tiledPlayLoop(game.run, TileLattice::of(o), game.mapPixels, count, x, y);
    EXPECT_EQ(picture.setPixels(), 0);
    game.run.limit = 260;
    tiledPlayLoop(game.run, TileLattice::of(o), game.mapPixels, count, x, y);
    EXPECT_EQ(picture.setPixels(), 1);
    EXPECT_EQ(yields, (std::vector<std::int64_t>{50, 150, 250}));
}

TEST(TiledGame, AnExpandingMapEndsWithOverflow) {
    SmallPicture picture;
    OnePointGame game(picture, 1e20f);
    game.run.limit = 1000;
    std::int64_t count = 0;
    float x = 1, y = 1;
    EXPECT_EQ(tiledPlayLoop(game.run, TileLattice::of(TilingOptions{}), game.mapPixels, count, x, y),
              GameOutcome::Overflow);
    EXPECT_LT(count, 1000);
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
