/*
 * Drives the program's menu items for scaling to the design window, fixing the image size, tiling
 * and deterministic colours, then checks bounds, menu states and pixels. The fixture brings every
 * test to the same start: the fractal window shown at a known size, a three-map triangle, a unit
 * square as initial polygon, and design bounds that differ from the fractal bounds. Tests trigger
 * the items as a user would and read the results from the shared g() state and the picture boxes.
 * Where an item opens a modal dialog, the code that operates it is queued before the trigger,
 * because the trigger does not return until the dialog closes.
 */
#include "support/ProgramFixture.h"

#include "fractal_window/FractalLinks.h"
#include "fractal_window/frmFractal.h"
#include "fractal_window/frmImageSize.h"
#include "function_table/frmfunctions.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace platform;

namespace {

class ImageItemsTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // Must be set before the tests clear or draw: ClearImage returns at once while this flag
        // is false.
        g().StartupDone = true;
        main().show();
        f().Show();
        QMdiSubWindow* frame = f().frame();
        // The difference between frame and form is the border, so adding it makes the form itself
        // 420 by 480.
        frame->resize(QSize(420, 480) + (frame->size() - f().size()));
        QApplication::processEvents();
        f().ResizeFractalWin();
        // The boxes run top, bottom, left, right: y max, y min, x min, x max.
        const char* window[] = {"1.100", "-0.100", "-0.100", "1.100"};
        for (int i = 0; i < 4; ++i)
            fractal_links::setTxtWinText(i, QLatin1String(window[i]));
        // The same bounds as the texts above. Tests that expect nothing to change compare with
        // these float values exactly.
        g().FractalXMin = g().FractalYMin = -0.1f;
        g().FractalXMax = g().FractalYMax = 1.1f;
        f().ScaleToGlobals(false);

        // A Sierpinski triangle, and design bounds -1 .. 2 by -0.5 .. 2.5 in the design boxes.
        IfsRecord& ifs = g().CurrentIfs;
        ifs.MapCount = 3;
        const float e[] = {0, 0.5f, 0.25f}, fy[] = {0, 0, 0.5f};
        for (int i = 0; i < 3; ++i) {
            ifs.A[i] = ifs.D[i] = 0.5f;
            ifs.E[i] = e[i];
            ifs.F[i] = fy[i];
            // The weights add up to one: 0.333 + 0.333 + 0.334.
            ifs.P[i] = i == 2 ? 0.334f : 0.333f;
        }
        frmfunctions& t = frmfunctions::get();
        t.txtMaps->setText(QStringLiteral("3"));
        for (int i = 0; i < 3; ++i)
            t.picColor[std::size_t(i)]->setBackColor(platform::RGB(0, 128, 0));
        // The unit square as initial polygon (and deterministic figure).
        PolygonRecord& square = g().InitialPolygon;
        square = PolygonRecord{};
        square.kind = 2;
        const float xs[] = {0, 1, 1, 0, 0}, ys[] = {0, 0, 1, 1, 0};
        // Corners go into slots 1 to 5, not 0 to 4, and the fifth repeats the first to close the
        // square.
        for (int k = 0; k < 5; ++k) {
            square.x[std::size_t(k + 1)] = xs[k];
            square.y[std::size_t(k + 1)] = ys[k];
        }
        square.count = 5;
        const char* design[] = {"2.500", "-0.500", "-1.000", "2.000"};
        for (int i = 0; i < 4; ++i)
            t.txtDesign[static_cast<std::size_t>(i)]->setText(QLatin1String(design[i]));
        g().DesignYMax = 2.5f;
        g().DesignYMin = -0.5f;
        g().DesignXMin = -1;
        g().DesignXMax = 2;
    }

    frmFractal& f() { return frmFractal::get(); }

    // Counts the pixels that differ from the box's background. The mask drops the alpha byte, so
    // two equal colours with different alpha still match.
    int setPixels(PictureBox* box) {
        int n = 0;
        const QRgb bg = pixelOf(box->BackColor());
        const QImage& image = box->Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) != (bg & 0xFFFFFF);
        return n;
    }
};

TEST_F(ImageItemsTest, ScaleToDesignWindowTakesTheDesignBoundsWithoutMargin) {
    main().mnuAxes->setChecked(true);
    main().mnuDrawScaleDesign->trigger();
    // Exact comparison works because -1, 2, -0.5 and 2.5 have exact float values; a margin of
    // whatever size would fail here.
    EXPECT_EQ(g().FractalXMin, -1.0f);
    EXPECT_EQ(g().FractalXMax, 2.0f);
    EXPECT_EQ(g().FractalYMin, -0.5f);
    EXPECT_EQ(g().FractalYMax, 2.5f);
    EXPECT_EQ(g().FigureXMin, -1.0f);
    EXPECT_EQ(g().FigureYMax, 2.5f);
    const frmfunctions& t = frmfunctions::get();
    EXPECT_EQ(t.txtWin[0]->text(), QStringLiteral("2.500"));
    EXPECT_EQ(t.txtWin[2]->text(), QStringLiteral("-1.000"));
    // An empty window with the axes that are on: the x axis crosses the picture at y = 0.
    PictureBox& pic = *f().picfractal;
    // x = 1.5 lies midway between two whole-number ticks, so this pixel belongs to the axis line
    // itself.
    EXPECT_EQ(pic.Point(1.5, 0), g().FractalAxisColor);
    EXPECT_EQ(pic.Point(1.5, 1.5), pic.BackColor());
}

TEST_F(ImageItemsTest, ScaleToDesignWindowAfterADrawingLeavesTheWindowEmpty) {
    main().PlayGame(1, -2000);
    ASSERT_TRUE(g().PointsPlotted);
    // Without plotted pixels here, the zero count at the end would prove nothing.
    ASSERT_GT(setPixels(f().picfractal), 0);
    main().mnuAxes->setChecked(true);
    main().mnuDrawScaleDesign->trigger();
    EXPECT_EQ(g().FractalXMax, 2.0f);
    EXPECT_EQ(setPixels(f().picfractal), 0);
}

TEST_F(ImageItemsTest, ScaleToDesignWindowDoesNothingWhileDrawingOrFrozen) {
    // The flag alone is set and no drawing runs, so it is the item's handler that has to refuse.
    g().IsDrawing = true;
    main().mnuDrawScaleDesign->trigger();
    EXPECT_EQ(g().FractalXMin, -0.1f);
    g().IsDrawing = false;

    main().mnuDrawFreezeScale->trigger();
    EXPECT_FALSE(main().mnuDrawScaleDesign->isEnabled());
    main().mnuDrawFreezeScale->trigger();
    EXPECT_TRUE(main().mnuDrawScaleDesign->isEnabled());
}

TEST_F(ImageItemsTest, ScaleToDesignWindowInDeterministicModeGoesBackToLevelZero) {
    main().mnuDrawType_Click(1);
    main().Iterate(-1);
    main().Iterate(-1);
    main().Iterate(-1);
    // Each Iterate call raised the level by one, so there is a level to fall back from.
    ASSERT_EQ(g().IterationLevel, 3);
    main().mnuDrawScaleDesign->trigger();
    EXPECT_EQ(g().IterationLevel, 0);
    EXPECT_EQ(g().FractalXMin, -1.0f);
    EXPECT_TRUE(main().mnuZoom->isEnabled());
    // The initial figure is drawn again, and is the level-0 picture.
    EXPECT_GT(setPixels(f().picfractal), 0);
    EXPECT_EQ(f().picImage2->Image(), f().picfractal->Image());
}

TEST_F(ImageItemsTest, ImageSizeIsFixedByTheDialogAndUnfrozenByTheItem) {
    EXPECT_FALSE(main().mnuDrawImageSize->isEnabled());
    const QSize before = f().picfractal->size();

    // Cancelled: nothing changes.
    answers.modalDrivers.push_back(
        [](QDialog& d) { QTest::mouseClick(static_cast<frmImageSize&>(d).cmdCancel, Qt::LeftButton); });
    main().mnuDrawSetImageSize->trigger();
    EXPECT_FALSE(main().mnuDrawImageSize->isEnabled());
    EXPECT_EQ(f().picfractal->size(), before);

    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmImageSize&>(d);
        // Aimed 6 pixels from the left edge, at the round indicator, since the middle of a wide
        // radio button can lie outside the area that reacts to clicks.
        QTest::mouseClick(dialog.optUnits[1], Qt::LeftButton, {},
                          QPoint(6, dialog.optUnits[1]->height() / 2));
        dialog.txtSize->setFocus();
        // Selecting the old text first makes the typed digits replace it instead of joining it.
        dialog.txtSize->selectAll();
        QTest::keyClicks(dialog.txtSize, QStringLiteral("150"));
        QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
    });
    main().mnuDrawSetImageSize->trigger();
    ASSERT_EQ(g().DialogResult, 1);
    EXPECT_TRUE(main().mnuDrawImageSize->isEnabled());
    // The one number typed sets both sides.
    EXPECT_EQ(f().picfractal->size(), QSize(150, 150));

    main().mnuDrawImageSize->trigger();
    EXPECT_FALSE(main().mnuDrawImageSize->isEnabled());
    EXPECT_EQ(f().picfractal->size(), before);
}

TEST_F(ImageItemsTest, TilingOptionsItemPreparesTheMenus) {
    // Each state set here is the opposite of what the item should leave behind, so the checks
    // below show a change and not a default.
    main().mnuDrawOverlay->setEnabled(true);
    main().mnuDrawOverlay->setChecked(true);
    main().mnuDrawType[1]->setEnabled(false);
    main().mnuWin[1]->setChecked(true);
    main().mnuDrawTiling->trigger();
    EXPECT_FALSE(main().mnuDrawOverlay->isEnabled());
    EXPECT_FALSE(main().mnuDrawOverlay->isChecked());
    EXPECT_TRUE(main().mnuWin[7]->isVisible());
    // Item 7 has to be the single checked one, which also means that item 1, checked above, was
    // cleared.
    for (std::size_t i = 0; i < main().mnuWin.size(); ++i)
        EXPECT_EQ(main().mnuWin[i]->isChecked(), i == 7) << i;
    EXPECT_TRUE(main().mnuDrawType[0]->isEnabled());
    EXPECT_TRUE(main().mnuDrawType[1]->isEnabled());
}

TEST_F(ImageItemsTest, DeterministicColourItemsAreAnExclusivePair) {
    QAction* ifs = main().mnuDrawDetColorItems[0];
    QAction* image = main().mnuDrawDetColorItems[1];
    EXPECT_TRUE(ifs->isChecked());
    EXPECT_FALSE(main().mnuDrawDetColors->isEnabled());
    main().mnuDrawType_Click(1);
    EXPECT_TRUE(main().mnuDrawDetColors->isEnabled());
    image->trigger();
    EXPECT_TRUE(image->isChecked());
    EXPECT_FALSE(ifs->isChecked());
    // A plain checkable action would switch itself off on a second trigger; in an exclusive pair
    // the chosen item stays checked.
    image->trigger();
    EXPECT_TRUE(image->isChecked());
    EXPECT_FALSE(ifs->isChecked());
    main().mnuDrawType_Click(0);
    EXPECT_FALSE(main().mnuDrawDetColors->isEnabled());
}

} // namespace
