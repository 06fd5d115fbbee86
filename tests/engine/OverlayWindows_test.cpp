/*
 * Checks what is laid over the plotted points in the fractal and design windows: axes with ticks,
 * fixed points, the grid, and a background picture that first floats and is then placed. Tests set
 * bounds and maps, trigger menu items, and probe pixels at world coordinates. The central rule is
 * that picfractal shows points plus overlays while picImage2 keeps the points without them, so an
 * overlay can be taken off without losing the drawing. Dialog answers are queued in the fixture
 * before the item that asks for them is triggered, and a dialog with no queued answer counts as
 * cancelled. Bounds have to be set before overlays are drawn, as ticks and lines are placed in
 * world units.
 */
#include "design_window/frmDesign.h"
#include "engine/EngineNeighbours.h"
#include "fractal_window/FractalLinks.h"
#include "fractal_window/frmAxisSize.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "function_table/TableControls.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace platform;

namespace {

// Grid lines are recognised by exactly this colour, so a pixel of a slightly different grey is not
// counted.
constexpr ColorLong Grey = RGB(192, 192, 192);
constexpr ColorLong Green = RGB(0, 128, 0);

// One affine map and its weight, in the order in which tests write it. {0.5f, 0, 0, 0.5f, 0.5f, 0,
// 1} halves both coordinates and moves x by 0.5, so its fixed point solves x = x/2 + 0.5, which
// gives (1, 0).
struct Map {
    float a, b, c, d, e, f, p;
};

// A started program with the fractal and design windows shown.
class OverlayTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // Clearing does nothing until this flag is set, as a later test shows.
        g().StartupDone = true;
        main().show();
        f().Show();
        QMdiSubWindow* frame = f().frame();
        // The border is added on top, so the form itself becomes 420 by 460.
        frame->resize(QSize(420, 460) + (frame->size() - f().size()));
        QApplication::processEvents();
        // Both axes and the whole numbers 0 to 3 lie inside these bounds, and the edges fall
        // halfway between ticks.
        setBounds(-0.5, 3.5, -0.5, 3.5);
    }

    frmFractal& f() { return frmFractal::get(); }
    PictureBox& pic() { return *f().picfractal; }

    // The fractal window's bounds, as the function table's boxes give them.
    void setBounds(double xmin, double xmax, double ymin, double ymax) {
        // The boxes are ordered y max, y min, x min, x max, unlike the parameters. The texts keep
        // three decimals, so finer bounds would be rounded.
        const double values[4] = {ymax, ymin, xmin, xmax};
        for (int i = 0; i < 4; ++i)
            fractal_links::setTxtWinText(i, QString::number(values[i], 'f', 3));
        // Called after all four boxes are filled, so no mixture of old and new bounds is applied.
        f().ScaleToGlobals(false);
    }

    // Puts the maps into the current record and brings the function table into line with them.
    // There may be fewer colours than maps; the remaining colour boxes are then not touched here.
    void useMaps(const std::vector<Map>& maps, const std::vector<ColorLong>& colours) {
        IfsRecord& ifs = g().CurrentIfs;
        ifs.MapCount = static_cast<std::int16_t>(maps.size());
        for (std::size_t i = 0; i < maps.size(); ++i) {
            ifs.A[i] = maps[i].a, ifs.B[i] = maps[i].b, ifs.C[i] = maps[i].c;
            ifs.D[i] = maps[i].d, ifs.E[i] = maps[i].e, ifs.F[i] = maps[i].f, ifs.P[i] = maps[i].p;
        }
        main().SetUpFunctions(ifs.MapCount);
        frmfunctions::get().txtMaps->setText(QString::number(maps.size()));
        // Colours come last, so they hold whatever SetUpFunctions did to the table.
        for (std::size_t i = 0; i < colours.size(); ++i)
            frmfunctions::get().picColor[i]->setBackColor(colours[i]);
    }

    // Half the length of a tick, in world units.
    double halfTick() { return pic().ScaleX(0.1, vbInches, vbUser) / 2; }

    // Counts exact matches; each comparison adds 0 or 1.
    static int countColour(const PictureBox& box, ColorLong colour) {
        int n = 0;
        const QImage& image = box.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += colorOfPixel(image.pixel(x, y)) == colour;
        return n;
    }
    // Grey pixels of the picture's pixel column (or row) through a world coordinate.
    int greyInColumn(double x) {
        // Only the x part of the converted point is used, so the 0 passed for y has no effect on
        // the column.
        const int px = pic().toPixel(x, 0).x();
        int n = 0;
        for (int y = 0; y < pic().pixelHeight(); ++y)
            n += colorOfPixel(pic().Image().pixel(px, y)) == Grey;
        return n;
    }
    int greyInRow(double y) {
        const int py = pic().toPixel(0, y).y();
        int n = 0;
        for (int x = 0; x < pic().pixelWidth(); ++x)
            n += colorOfPixel(pic().Image().pixel(x, py)) == Grey;
        return n;
    }

    // Writes the bytes into the fixture's folder and returns the full path. The QFile closes when
    // it goes out of scope, so the content is on disk before the caller uses the path.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
};

} // namespace

TEST_F(OverlayTest, AxesGetATickAtEveryWholeNumberAndStayOutOfTheBackingCopy) {
    // A quarter of a tick's length: far enough from the axis line to miss it, yet still inside the
    // half tick that stands on that side.
    const double h = halfTick() / 2;
    main().mnuAxes->trigger();
    ASSERT_TRUE(main().mnuAxes->isChecked());
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(pic().Point(i, h), vbBlack) << "x tick " << i;
        EXPECT_EQ(pic().Point(i + 0.5, h), vbWhite) << "between x ticks " << i;
        EXPECT_EQ(pic().Point(h, i), vbBlack) << "y tick " << i;
        EXPECT_EQ(pic().Point(h, i + 0.5), vbWhite) << "between y ticks " << i;
    }
    EXPECT_EQ(pic().Point(2.5, 0), vbBlack); // the axis itself
    // If the axes got into the backing copy, switching them off could not remove them.
    EXPECT_EQ(countColour(*f().picImage2, vbBlack), 0);

    // Off: back to the plotted points alone.
    main().mnuAxes->trigger();
    EXPECT_FALSE(main().mnuAxes->isChecked());
    EXPECT_EQ(countColour(pic(), vbBlack), 0);
}

TEST_F(OverlayTest, AxisThicknessAndColour) {
    g().FractalAxisWidth = 5;
    main().mnuAxes->trigger();
    // A pen 5 pixels wide covers the centre line and 2 pixels on each side. ScaleY turns that
    // distance of 2 pixels into world units; x = 2.5 keeps clear of the ticks.
    EXPECT_EQ(pic().Point(2.5, pic().ScaleY(2, vbPixels, vbUser)), vbBlack);
    EXPECT_EQ(pic().DrawWidth(), 1); // the pen is given back

    // A new axis colour is drawn over the axes that are shown and kept for the settings file.
    answers.colourAnswers.push_back(ColorAnswer{vbRed, {}});
    main().mnuDrawAxisColor->trigger();
    EXPECT_EQ(g().FractalAxisColor, vbRed);
    EXPECT_EQ(pic().Point(2.5, 0), vbRed);
    EXPECT_TRUE(g().SettingsChanged);

    // With the axes off only the colour is stored.
    main().mnuAxes->trigger();
    // The first colour change left the flag set, so it is cleared to show that the second one sets
    // it by itself.
    g().SettingsChanged = false;
    answers.colourAnswers.push_back(ColorAnswer{vbBlue, {}});
    main().mnuDrawAxisColor->trigger();
    EXPECT_EQ(g().FractalAxisColor, vbBlue);
    EXPECT_EQ(countColour(pic(), vbBlue), 0);
    EXPECT_TRUE(g().SettingsChanged);
}

TEST_F(OverlayTest, AxisThicknessDialogKeepsItsChoiceEvenOnCancel) {
    frmAxisSize& d = frmAxisSize::get();
    // Entry i stands for thickness i + 1, so the 21 entries run from 1 to 21.
    ASSERT_EQ(d.cmbThickness->count(), 21);
    EXPECT_EQ(d.cmbThickness->itemText(0), "1");
    EXPECT_EQ(d.cmbThickness->itemText(20), "21");
    answers.modalDrivers.push_back([](QDialog& dialog) {
        auto& a = static_cast<frmAxisSize&>(dialog);
        EXPECT_EQ(a.windowTitle(), "Axis Thickness");
        EXPECT_EQ(a.cmbThickness->currentIndex(), 0);
        // Index 4 is thickness 5. The dialog is then cancelled, and the next showing has to start
        // from this entry all the same.
        a.cmbThickness->setCurrentIndex(4);
        QTest::mouseClick(a.cmdCancel, Qt::LeftButton);
    });
    runModal(d);
    // Cancel reports 2 and OK reports 1; the list's selection does not depend on which it was.
    EXPECT_EQ(g().DialogResult, 2);
    answers.modalDrivers.push_back([](QDialog& dialog) {
        auto& a = static_cast<frmAxisSize&>(dialog);
        EXPECT_EQ(a.cmbThickness->currentText(), "5");
        QTest::mouseClick(a.cmdOk, Qt::LeftButton);
    });
    runModal(d);
    EXPECT_EQ(g().DialogResult, 1);

    // Ctrl+Alt+A in the fractal window: the axes shown are drawn again in the width chosen.
    main().mnuAxes->trigger();
    answers.modalDrivers.push_back([](QDialog& dialog) {
        auto& a = static_cast<frmAxisSize&>(dialog);
        a.cmbThickness->setCurrentIndex(6);
        QTest::mouseClick(a.cmdOk, Qt::LeftButton);
    });
    // The key goes through the focused picture, so the main window, the fractal subwindow and the
    // picture are made active in turn, from the outside in.
    QApplication::setActiveWindow(&main());
    main().mdiArea->setActiveSubWindow(f().frame());
    f().picfractal->setFocus();
    QTest::keyClick(f().picfractal, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    // Index 6 is thickness 7.
    EXPECT_EQ(g().FractalAxisWidth, 7);
    EXPECT_TRUE(main().mnuAxes->isChecked());
    // A 7 pixel line reaches 3 pixels to each side of its centre, so 3 pixels away is black and 6
    // pixels away is background.
    EXPECT_EQ(pic().Point(2.5, pic().ScaleY(3, vbPixels, vbUser)), vbBlack);
    EXPECT_EQ(pic().Point(2.5, pic().ScaleY(6, vbPixels, vbUser)), vbWhite);
}

TEST_F(OverlayTest, FixedPointsInMapColoursOrBlackAndNoneForATranslation) {
    // A translation has no fixed point; x' = x/2 + 1/2, y' = y/2 has its own at (1, 0).
    useMaps({{1, 0, 0, 1, 0.3f, 0.2f, 0.5f}, {0.5f, 0, 0, 0.5f, 0.5f, 0, 0.5f}}, {vbRed, Green});
    main().mnuFixedPoints->trigger();
    ASSERT_TRUE(main().mnuFixedPoints->isChecked());
    EXPECT_EQ(pic().Point(1, 0), Green);
    // For the translation, x = x + 0.3 has no solution, so nothing may appear in the first map's
    // colour.
    EXPECT_EQ(countColour(pic(), vbRed), 0);
    // Four pixels each side of the centre give 9 by 9, or 81. The lower limit, 7 by 7, allows for
    // an outer ring that is not painted.
    EXPECT_GE(countColour(pic(), Green), 49); // one square of 4 pixels each side of its centre
    EXPECT_LE(countColour(pic(), Green), 81);
    EXPECT_EQ(countColour(*f().picImage2, Green), 0);

    main().mnuBlackFP->trigger();
    EXPECT_TRUE(main().mnuBlackFP->isChecked());
    EXPECT_FALSE(main().mnuColorFP->isChecked());
    // The choice between black and map colours shows at once, without switching the fixed points
    // off and on.
    EXPECT_EQ(pic().Point(1, 0), vbBlack);
    main().mnuColorFP->trigger();
    EXPECT_TRUE(main().mnuColorFP->isChecked());
    EXPECT_EQ(pic().Point(1, 0), Green);

    // Off with the axes on: the dot goes, the axes are drawn again.
    main().mnuAxes->trigger();
    main().mnuFixedPoints->trigger();
    EXPECT_EQ(countColour(pic(), Green), 0);
    // (1, 0) lies on the x axis at a tick, so black here means that the axes were restored where
    // the dot had been.
    EXPECT_EQ(pic().Point(1, 0), vbBlack);
}

TEST_F(OverlayTest, GridLinesAtMultiplesOfTheStep) {
    struct Case {
        double min, max, step;
        // World coordinates, used for columns and rows alike because each case has the same bounds
        // in x and y.
        std::vector<double> lines, gaps;
    };
    // Lines lie at multiples of the step, not at steps counted from the lower bound. With bounds
    // 0.05 to 0.35 and step 0.1 they are at 0.1, 0.2 and 0.3; counting from 0.05 would put one at
    // 0.15, which is listed as a gap.
    const Case cases[] = {
        {-1, 1, 0.5, {-0.5, 0, 0.5}, {-0.75, 0.25, 0.75}},
        {0.05, 0.35, 0.1, {0.1, 0.2, 0.3}, {0.15, 0.25}},
        {-0.5, 3.5, 1, {0, 1, 2, 3}, {0.5, 2.5}},
    };
    for (const Case& c : cases) {
        // The item toggles. Without this the second case would switch the grid off instead of
        // drawing it.
        if (main().mnudrawFractalGrid->isChecked()) main().mnudrawFractalGrid->trigger();
        setBounds(c.min, c.max, c.min, c.max);
        // Set after the bounds and before the trigger, so the grid is drawn with this step.
        f().GridStepX = f().GridStepY = static_cast<float>(c.step);
        main().mnudrawFractalGrid->trigger();
        ASSERT_TRUE(main().mnudrawFractalGrid->isChecked());
        for (double x : c.lines) {
            // A grid line fills much of its column or row, while a gap collects a few pixels from
            // the lines that cross it. The limits 20 and 8 keep the two well apart.
            EXPECT_GT(greyInColumn(x), 20) << c.min << " line " << x;
            EXPECT_GT(greyInRow(x), 20) << c.min << " line " << x;
        }
        // Between the lines only the crossing lines leave grey.
        for (double x : c.gaps) {
            EXPECT_LT(greyInColumn(x), 8) << c.min << " gap " << x;
            EXPECT_LT(greyInRow(x), 8) << c.min << " gap " << x;
        }
    }
}

TEST_F(OverlayTest, GridOnAndOffLeavesThePointsAndTheOtherOverlays) {
    useMaps({{0.5f, 0, 0, 0.5f, 0.5f, 0, 1}}, {vbRed});
    // Each dot goes into the picture and the backing copy, as a plotted point does. A dot in the
    // picture alone would have no copy to come back from when an overlay is erased.
    for (double x : {0.3, 0.7, 1.9, 2.6}) {
        pic().PSet(x, x / 2, vbBlue);
        f().picImage2->PSet(x, x / 2, vbBlue);
    }
    main().mnuAxes->trigger();
    main().mnuFixedPoints->trigger();
    // Taken with axes and fixed points already showing, so the comparisons below also demand that
    // these are put back exactly.
    const QImage before = pic().Image().copy();
    main().mnudrawFractalGrid->trigger();
    EXPECT_NE(pic().Image(), before);
    EXPECT_GT(countColour(pic(), Grey), 0);
    main().mnudrawFractalGrid->trigger();
    EXPECT_EQ(pic().Image(), before);

    // The same from the window's toolbar button.
    for (const auto& b : f().Buttons)
        if (b.Key == "grid") {
            // The button and the menu item share one state: this trigger checks the menu item, and
            // the next one clears it again.
            b.action->trigger();
            EXPECT_TRUE(main().mnudrawFractalGrid->isChecked());
            b.action->trigger();
        }
    EXPECT_EQ(pic().Image(), before);
}

TEST_F(OverlayTest, GridTooFineForThePictureDrawsNothingAndReturns) {
    main().mnuAxes->trigger();
    // As after many zoom outs, and with bounds far from the origin.
    for (auto [min, max] : {std::pair{-2e6, 2e6}, std::pair{-1.0, 1.0}}) {
        setBounds(min, max, min, max);
        // From -2e6 to 2e6 this step would mean about 4e12 lines, and even from -1 to 1 two
        // million. Far more lines than pixels would paint everything grey, and the first case
        // would practically never finish.
        f().GridStepX = f().GridStepY = 1e-6f;
        main().mnudrawFractalGrid->trigger();
        EXPECT_EQ(countColour(pic(), Grey), 0) << min;
        // Switched off again so that the next trigger switches it on.
        main().mnudrawFractalGrid->trigger();
    }
    setBounds(1e7, 1e7 + 2, 1e7, 1e7 + 2);
    // Near 1e7 a float holds whole numbers only, so adding 0.1 to one leaves it unchanged and a
    // loop that steps that way would not end. Here 2 / 0.1 gives about 20 lines, which fit, so the
    // grid has to appear and the call has to return.
    f().GridStepX = f().GridStepY = 0.1f;
    main().mnudrawFractalGrid->trigger();
    EXPECT_GT(countColour(pic(), Grey), 0);
    // Ticks of a window far wider than the picture make a band along the axis.
    setBounds(-2e6, 2e6, -2e6, 2e6);
    // Draws the checked overlays again without toggling one of them.
    f().FractalGridAxesFP();
    // With 4 million whole numbers across the picture, thousands of ticks fall on each pixel
    // column, so a point a quarter tick above the axis is black wherever it is taken.
    EXPECT_EQ(pic().Point(1e6, halfTick() / 2), vbBlack);
}

TEST_F(OverlayTest, ClearInRandomModePlacesTheFloatingPicture) {
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString file = folder.filePath("red.png");
    ASSERT_TRUE(red.save(file));
    answers.answerFile(file);
    main().mnuDrawLoadPicture->trigger();
    ASSERT_EQ(answers.files.size(), 1u);
    EXPECT_EQ(answers.files[0].title, "Open Image File");
    EXPECT_EQ(answers.files[0].initialFolder, main().ProgramFolder);
    // The filter is a label and its patterns with a null character between them, hence the
    // QChar(0).
    EXPECT_TRUE(
        answers.files[0].filter.startsWith(QStringLiteral("Images (*.gif; *.png; *.jpg; *.jpeg; *.bmp)") +
                                           QChar(0) + "*.bmp; *.gif; *.jpg; *.jpeg; *.png"));
    ASSERT_TRUE(f().picPaste->isVisible());
    // Loading leaves the picture floating in picPaste; it is not part of the drawing until it is
    // placed.
    EXPECT_FALSE(f().HasPlacedPicture);

    main().mnuClear->trigger();
    EXPECT_FALSE(f().picPaste->isVisible());
    EXPECT_TRUE(f().HasPlacedPicture);
    // A picture smaller than the window is placed at its own size in the middle.
    const QPoint middle(pic().Image().width() / 2, pic().Image().height() / 2);
    // The placed picture goes into the window and the backing copy, so it stays when overlays are
    // erased.
    EXPECT_EQ(colorOfPixel(pic().Image().pixel(middle)), vbRed);
    EXPECT_EQ(colorOfPixel(f().picImage2->Image().pixel(middle)), vbRed);
    // This corner would be red if the 40 by 30 picture had been stretched over the window.
    EXPECT_EQ(colorOfPixel(pic().Image().pixel(2, 2)), vbWhite);

    // A second clear keeps nothing: the placed picture went with the emptied drawing.
    main().mnuClear->trigger();
    EXPECT_FALSE(f().HasPlacedPicture);
    EXPECT_EQ(colorOfPixel(pic().Image().pixel(middle)), vbWhite);
    // The next picture dialog opens in the folder of the last one.
    main().mnuDrawLoadPicture->trigger();
    // No answer is queued this time, so the dialog is cancelled, but the request is still recorded
    // with its starting folder.
    EXPECT_EQ(answers.files.back().initialFolder, QFileInfo(file).absolutePath());
}

TEST_F(OverlayTest, AnUnreadableBackgroundPictureIsReportedAndChangesNothing) {
    const QString file = writeFile("broken.png", "this is not a picture");
    answers.answerFile(file);
    const QImage before = pic().Image().copy();
    main().mnuDrawLoadPicture->trigger();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_TRUE(answers.messages[0].prompt.startsWith("Error loading image file:\r\n"));
    // A longer text than the fixed beginning means that a reason follows it.
    EXPECT_GT(answers.messages[0].prompt.size(), QString("Error loading image file:\r\n").size());
    EXPECT_EQ(answers.messages[0].title, "Error");
    EXPECT_EQ(answers.messages[0].style, 48);
    EXPECT_FALSE(f().picPaste->isVisible());
    // A failed load must not leave a picture behind that a later clear could place.
    EXPECT_TRUE(f().picImagePaste->Picture().isNull());
    EXPECT_EQ(pic().Image(), before);

    // A cancelled dialog does nothing either.
    main().mnuDrawLoadPicture->trigger();
    // Still the one message from the broken file: cancelling adds none.
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_FALSE(f().picPaste->isVisible());
}

TEST_F(OverlayTest, ClearInDeterministicModeWithoutAFigureDrawsTheOutline) {
    setBounds(-0.1, 1.1, -0.1, 1.1);
    PolygonRecord& p = g().InitialPolygon;
    p = PolygonRecord{};
    const float square[][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    for (int k = 0; k < 5; ++k) {
        // Corners are stored from slot 1, and the fifth repeats the first to close the outline.
        p.x[k + 1] = square[k][0];
        p.y[k + 1] = square[k][1];
    }
    p.count = 5;
    main().mnuDrawType[1]->setEnabled(true);
    main().mnuDrawType[1]->setChecked(true);
    main().mnuDrawType[0]->setChecked(false);
    // The second colour item is chosen first, so that the clear has a choice to reset.
    main().mnuDrawDetColorItems[0]->setChecked(false);
    main().mnuDrawDetColorItems[1]->setChecked(true);
    // The state without an initial figure; the clear turns it into figure 0, the polygon stored
    // above.
    g().InitialFigure = -1;
    g().IterationLevel = 3;

    main().mnuClear->trigger();
    EXPECT_EQ(g().InitialFigure, 0);
    EXPECT_EQ(g().IterationLevel, 0);
    EXPECT_TRUE(main().mnuDrawDetColorItems[0]->isChecked());
    EXPECT_FALSE(main().mnuDrawDetColorItems[1]->isChecked());
    // The midpoints of the bottom and right edges are painted and the centre is not, so the square
    // is drawn as an outline and not filled.
    EXPECT_NE(pic().Point(0.5, 0), vbWhite);
    EXPECT_NE(pic().Point(1, 0.5), vbWhite);
    EXPECT_EQ(pic().Point(0.5, 0.5), vbWhite);
    EXPECT_FALSE(g().PointsPlotted);
}

TEST_F(OverlayTest, ANewBackgroundColourRestartsTheRandomDrawing) {
    setBounds(-0.1, 1.1, -0.1, 1.1);
    // Three half-size maps with weights that add up to one. All are red, so one colour count
    // covers the whole drawing.
    useMaps({{0.5f, 0, 0, 0.5f, 0, 0, 0.333333f},
             {0.5f, 0, 0, 0.5f, 0.5f, 0, 0.333333f},
             {0.5f, 0, 0, 0.5f, 0.25f, 0.5f, 0.333334f}},
            {vbRed, vbRed, vbRed});
    main().mnuAxes->trigger();
    main().PlayGame(0, 2000);
    ASSERT_TRUE(g().PointsPlotted);

    // Cancelled: nothing changes.
    g().SettingsChanged = false;
    // No colour answer is queued, so this dialog is cancelled.
    main().mnuDrawBackColor->trigger();
    EXPECT_EQ(pic().BackColor(), vbWhite);
    EXPECT_FALSE(g().SettingsChanged);

    const ColorLong navy = RGB(0, 0, 96);
    answers.colourAnswers.push_back(ColorAnswer{navy, {}});
    // Has to be arranged before the trigger: the restarted drawing runs inside it, and the trigger
    // returns after the drawing has stopped.
    stopWhenCounted(3000);
    main().mnuDrawBackColor->trigger();
    EXPECT_EQ(answers.colours.back().initial, vbWhite);
    EXPECT_GT(main().PointCount, 3000);
    // All three boxes need the new colour, or copying between them would bring the old background
    // back.
    for (PictureBox* box : {f().picfractal, f().picImage2, f().picImage})
        EXPECT_EQ(box->BackColor(), navy);
    // The triangle has its top at (0.5, 1) and is narrow there, so (0.9, 0.9) lies outside it and
    // shows plain background.
    EXPECT_EQ(pic().Point(0.9, 0.9), navy);
    EXPECT_GT(countColour(pic(), vbRed), 500); // the restarted drawing, over the new background
    EXPECT_EQ(pic().Point(1.05, 0), vbBlack);  // and the axes again, in the window only
    // x = 1.05 is to the right of the triangle, so the window shows the axis at this spot while
    // the backing copy shows background.
    EXPECT_EQ(f().picImage2->Point(1.05, 0), navy);
    EXPECT_EQ(g().FractalBackColor, navy);
    EXPECT_TRUE(g().SettingsChanged);
}

TEST_F(OverlayTest, DesignWindowAxesTicksFixedPointsAndGrid) {
    useMaps({{0.5f, 0, 0, 0.5f, 0.5f, 0, 1}}, {Green});
    frmDesign& d = frmDesign::get();
    d.Show();
    d.frame()->resize(460, 520);
    QApplication::processEvents();
    // The design boxes use the same order as the fractal ones: y max, y min, x min, x max.
    const double values[4] = {3.5, -0.5, -0.5, 3.5};
    for (int i = 0; i < 4; ++i)
        frmfunctions::get().txtDesign[i]->setText(QString::number(values[i], 'f', 3));
    d.ScaleDesignWindows();
    PictureBox& pd = *d.picdesign;
    // A quarter of a tick, as in the fractal window's test, but in the design window's own scale.
    const double h = pd.ScaleX(0.1, vbInches, vbUser) / 4;

    main().mnuDesignAxes->trigger();
    ASSERT_TRUE(main().mnuDesignAxes->isChecked());
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(pd.Point(i, h), vbBlack) << i;
        EXPECT_EQ(pd.Point(h, i), vbBlack) << i;
        // For i = 3 the midpoint would be 3.5, the very edge of the window.
        if (i < 3) {
            EXPECT_EQ(pd.Point(i + 0.5, h), vbWhite) << i;
        }
    }

    main().mnuDesignFP->trigger();
    EXPECT_TRUE(main().mnuDesignFP->isChecked());
    EXPECT_EQ(pd.Point(1, 0), Green);

    const QImage before = pd.Image().copy();
    main().mnuDesignGrid->trigger();
    EXPECT_TRUE(main().mnuDesignGrid->isChecked());
    EXPECT_GT(countColour(pd, Grey), 0);
    main().mnuDesignGrid->trigger();
    EXPECT_FALSE(main().mnuDesignGrid->isChecked());
    // The whole picture is compared, so the axes, ticks and the fixed point must all have been
    // restored.
    EXPECT_EQ(pd.Image(), before);

    // A step far below a pixel gives no grid and no hang.
    d.GridStepX = d.GridStepY = 1e-7f;
    // Four units at this step would be 40 million lines.
    main().mnuDesignGrid->trigger();
    EXPECT_EQ(countColour(pd, Grey), 0);
}

TEST_F(OverlayTest, PicturesOfBothWindows) {
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    // Saves pictures for a person to look at and checks nothing in them, so it runs only when a
    // target folder is given.
    if (shots.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    main().resize(1300, 800);
    setBounds(-0.2, 1.2, -0.2, 1.2);
    useMaps({{0.5f, 0, 0, 0.5f, 0, 0, 0.333333f},
             {0.5f, 0, 0, 0.5f, 0.5f, 0, 0.333333f},
             {0.5f, 0, 0, 0.5f, 0.25f, 0.5f, 0.333334f}},
            {vbRed, Green, vbBlue});
    f().GridStepX = f().GridStepY = 0.1f;
    main().PlayGame(1, 20000);
    main().mnuAxes->trigger();
    main().mnuFixedPoints->trigger();
    main().mnudrawFractalGrid->trigger();
    QApplication::processEvents();
    f().frame()->grab().save(shots + "/fractal.png");

    // A background picture placed under a new drawing on a new background colour.
    QImage picture(200, 120, QImage::Format_RGB32);
    // A gradient from corner to corner, so a flipped or shifted picture can be told from a correct
    // one.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(255 - x / 2, 220, 150 + y / 2));
    ASSERT_TRUE(picture.save(folder.filePath("sky.png")));
    answers.answerFile(folder.filePath("sky.png"));
    main().mnuDrawLoadPicture->trigger();
    QApplication::processEvents();
    f().frame()->grab().save(shots + "/floating.png");
    // The clear places the floating picture, and the drawing that follows is plotted over it.
    main().mnuClear->trigger();
    main().PlayGame(1, 20000);
    QApplication::processEvents();
    f().frame()->grab().save(shots + "/background.png");

    PolygonRecord& p = g().InitialPolygon;
    p = PolygonRecord{};
    const float square[][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    for (int k = 0; k < 5; ++k) {
        p.x[k + 1] = square[k][0];
        p.y[k + 1] = square[k][1];
    }
    p.count = 5;
    frmDesign& d = frmDesign::get();
    d.Show();
    d.frame()->resize(460, 520);
    QApplication::processEvents();
    // Called after the polygon has been replaced and the window has its final size.
    main().DesignScale();
    d.GridStepX = d.GridStepY = 0.25f;
    main().mnuDesignAxes->trigger();
    main().mnuDesignFP->trigger();
    main().mnuDesignGrid->trigger();
    QApplication::processEvents();
    d.frame()->grab().save(shots + "/design.png");
}

TEST_F(OverlayTest, ErasingAnOverlayInTraceModeKeepsTheTraceDots) {
    g().TraceOn = true;
    // Emptied first, so the mask holds nothing but the dot drawn next.
    f().picMask->Cls();
    // The dot goes into the window and the mask but not into picImage2, so restoring from the
    // backing copy alone would lose it.
    for (PictureBox* box : {f().picfractal, f().picMask})
        box->Line(1.42, 1.42, 1.48, 1.48, vbBlack, LineFilledBox);
    main().mnuAxes->trigger();
    main().mnudrawFractalGrid->trigger();
    main().mnuAxes->trigger();
    EXPECT_EQ(pic().Point(1.45, 1.45), vbBlack);
    // Compared with black and not with white, because a grid line also runs along y = 0 and stays
    // when the axis goes.
    EXPECT_NE(pic().Point(2.5, 0), vbBlack); // the axis is gone, the grid stays
    EXPECT_GT(countColour(pic(), Grey), 0);
    main().mnudrawFractalGrid->trigger();
    EXPECT_EQ(pic().Point(1.45, 1.45), vbBlack);
    EXPECT_EQ(countColour(pic(), Grey), 0);
}

TEST_F(OverlayTest, ClearBackgroundPictureDropsAPlacedPictureOnly) {
    // Nothing placed: nothing happens.
    pic().PSet(1, 1, vbBlue);
    main().mnuDrawClearBGPic->trigger();
    EXPECT_EQ(pic().Point(1, 1), vbBlue);

    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString file = folder.filePath("red.bmp");
    ASSERT_TRUE(red.save(file));
    answers.answerFile(file);
    main().mnuDrawLoadPicture->trigger();
    // Places the picture directly, without the clear that other tests use for this.
    f().PlaceFractalSelection();
    ASSERT_TRUE(f().HasPlacedPicture);
    const QPoint middle(pic().Image().width() / 2, pic().Image().height() / 2);
    EXPECT_EQ(colorOfPixel(pic().Image().pixel(middle)), vbRed);

    main().mnuDrawClearBGPic->trigger();
    EXPECT_FALSE(f().HasPlacedPicture);
    EXPECT_FALSE(f().picPaste->isVisible());
    EXPECT_EQ(colorOfPixel(pic().Image().pixel(middle)), vbWhite);
    // Were the red left in the backing copy, the next erased overlay would bring it back.
    EXPECT_EQ(colorOfPixel(f().picImage2->Image().pixel(middle)), vbWhite);
}

TEST_F(OverlayTest, ClearBeforeTheStartUpHasFinishedDoesNothing) {
    g().StartupDone = false;
    pic().PSet(1, 1, vbBlue);
    // An arbitrary value that a clear would be expected to change; finding it intact shows that
    // the call returned early.
    main().PointCount = 77;
    main().ClearImage(false);
    EXPECT_EQ(pic().Point(1, 1), vbBlue);
    EXPECT_EQ(main().PointCount, 77);
}

TEST_F(OverlayTest, ScaleToFitFloatsAPlacedPictureAgainAndPicturesAreRefusedOverAPictureFigure) {
    useMaps({{0.5f, 0, 0, 0.5f, 0, 0, 0.5f}, {0.5f, 0, 0, 0.5f, 0.5f, 0.5f, 0.5f}}, {vbRed, Green});
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString file = folder.filePath("red.png");
    ASSERT_TRUE(red.save(file));
    answers.answerFile(file);
    main().mnuDrawLoadPicture->trigger();
    main().mnuClear->trigger();
    ASSERT_TRUE(f().HasPlacedPicture);
    ASSERT_FALSE(f().picPaste->isVisible());

    main().mnuCalcScale->trigger();
    // The placed picture is taken up again and floats, so that it can be placed anew at the new
    // scale.
    EXPECT_TRUE(f().picPaste->isVisible());
    // Its corners are shown, lower left then upper right.
    const PictureBox& coord = *f().picCoord;
    // Fewer background pixels than the box has in total means that something has been written in
    // it.
    EXPECT_LT(countColour(coord, coord.BackColor()), coord.pixelWidth() * coord.pixelHeight());

    // Deterministic mode with a picture as the initial figure: no background picture.
    main().mnuDrawType[1]->setChecked(true);
    main().mnuDrawType[0]->setChecked(false);
    g().InitialFigure = 7;
    // An answer is queued on purpose: if the dialog did open, it would be used up and a second
    // request recorded.
    answers.answerFile(file);
    main().mnuDrawLoadPicture->trigger();
    EXPECT_EQ(answers.files.size(), 1u);
    // The answer is still waiting, so the item refused before it asked for a file.
    EXPECT_EQ(answers.fileAnswers.size(), 1u);
}
