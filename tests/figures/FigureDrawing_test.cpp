/*
 * Works the figure dialogs of the Draw menu with simulated clicks and checks the result in the
 * program's globals, the menu's check marks and the pixels of two pictures. The fixture first
 * fixes the window size, the bounds, three maps with their colours and a starting polygon, so that
 * expected pixels can be worked out by hand. A test queues a driver for the dialog, triggers the
 * menu entry, and reads the shared state once the dialog has closed. The last test goes on to
 * iterate the drawn figure in overlay mode.
 */
#include "figures/frmCircle.h"
#include "figures/frmLine.h"
#include "figures/frmPolygon.h"
#include "figures/frmPolygonDesign.h"
#include "figures/frmRectangle.h"
#include "figures/frmTriangle.h"
#include "fractal_window/FractalLinks.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/PictureBox.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace platform;

namespace {

// The fractal window over [-0.1, 1.1] in deterministic mode, the Sierpinski IFS and the unit
// square as initial polygon.
class FigureDrawingTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        main().show();
        f().Show();
        QMdiSubWindow* frame = f().frame();
        // The size is meant for the form, but the frame is what gets resized, so the difference
        // between the two is added.
        frame->resize(QSize(420, 480) + (frame->size() - f().size()));
        // Delivers the pending resize before the scaling below works with the form's size.
        QApplication::processEvents();
        // Boxes 0 and 2 get 1.100, boxes 1 and 3 get -0.100, matching the globals set next.
        for (int i = 0; i < 4; ++i)
            fractal_links::setTxtWinText(i, QString::number(i % 2 == 0 ? 1.1 : -0.1, 'f', 3));
        g().FractalXMin = g().FractalYMin = -0.1f;
        g().FractalXMax = g().FractalYMax = 1.1f;
        f().ScaleToGlobals(false);
        IfsRecord& ifs = g().CurrentIfs;
        ifs.MapCount = 3;
        // Each map halves the square and shifts it, so the images have their lower left corners at
        // (0, 0), (0.5, 0) and (0.25, 0.5).
        const float e[] = {0, 0.5f, 0.25f}, fy[] = {0, 0, 0.5f};
        for (int i = 0; i < 3; ++i) {
            ifs.A[i] = ifs.D[i] = 0.5f;
            ifs.B[i] = ifs.C[i] = 0;
            ifs.E[i] = e[i];
            ifs.F[i] = fy[i];
            ifs.P[i] = i == 2 ? 0.334f : 0.333f;
        }
        frmfunctions& t = frmfunctions::get();
        t.txtMaps->setText(QStringLiteral("3"));
        const ColorLong colours[] = {vbRed, RGB(0, 128, 0), vbBlue};
        for (int i = 0; i < 3; ++i)
            t.picColor[static_cast<std::size_t>(i)]->setBackColor(colours[i]);
        PolygonRecord& p = g().InitialPolygon;
        // Starts from an empty record, so no vertex of an earlier polygon survives.
        p = PolygonRecord{};
        p.kind = 2;
        const float xs[] = {0, 1, 1, 0, 0}, ys[] = {0, 0, 1, 1, 0};
        p.count = 5;
        for (int i = 0; i < 5; ++i) {
            // Vertices are stored from index 1. The fifth repeats the first and closes the
            // outline.
            p.x[static_cast<std::size_t>(i + 1)] = xs[i];
            p.y[static_cast<std::size_t>(i + 1)] = ys[i];
        }
        main().mnuDrawType_Click(1);
    }

    frmFractal& f() { return frmFractal::get(); }

    // Chooses a figure from the Draw menu; `drive` works its dialog.
    template <class D> void addFigure(std::int16_t kind, std::function<void(D&)> drive) {
        // The driver must be queued before the trigger, since the dialog runs inside it. The cast
        // is unchecked: D has to be the class of the dialog that this entry opens, or a base of
        // it.
        answers.modalDrivers.push_back([drive](QDialog& d) { drive(static_cast<D&>(d)); });
        main().mnuDrawAddFigure[static_cast<std::size_t>(kind)]->trigger();
    }
    static void click(QAbstractButton* b) {
        // A radio button reacts only over its indicator and label, so a click in the centre of a
        // wide one could miss. Eight pixels from the left edge hits either kind of button.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    // Some pixel within one pixel of the point differs from the background.
    static bool drawnNear(PictureBox* pic, double x, double y) {
        // The point must lie at least one pixel inside the picture, because the neighbours are
        // read without a range check.
        const QPoint p = pic->toPixel(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((pic->Image().pixel(p.x() + dx, p.y() + dy) & 0xFFFFFF) !=
                    (pixelOf(pic->BackColor()) & 0xFFFFFF))
                    return true;
        return false;
    }
};

TEST_F(FigureDrawingTest, ChosenRectangleIsDrawnIntoBothPictures) {
    // Queued ahead of the dialog, whose colour button asks for it.
    answers.colourAnswers.push_back(ColorAnswer{vbMagenta, {}});
    addFigure<frmRectangle>(4, [](frmRectangle& d) {
        click(d.optRectangle);
        d.txtX->setText("0.25");
        d.txtY->setText("0.25");
        d.txtWidth->setText("0.5");
        d.txtHeight->setText("0.25");
        QTest::mouseClick(d.cmdColor, Qt::LeftButton); // the fill colour chooses "Filled"
        click(d.cmdOk);
    });
    EXPECT_EQ(g().InitialFigure, 4);
    EXPECT_TRUE(main().mnuDrawAddFigure[4]->isChecked());
    EXPECT_EQ(g().SquareFigure, 0);
    for (PictureBox* pic : {f().picfractal, f().picImage3}) {
        // The rectangle covers x from 0.25 to 0.75 and y from 0.25 to 0.5, so this is its centre
        // and the next point lies above it.
        EXPECT_EQ(pic->Point(0.5, 0.375), vbMagenta);
        EXPECT_EQ(pic->Point(0.5, 0.7), pic->BackColor());
    }
    EXPECT_EQ(g().FigureXMin, g().FractalXMin);
    EXPECT_EQ(g().FigureYMax, g().FractalYMax);
}

TEST_F(FigureDrawingTest, CancelledDialogLeavesFigureBoundsAndMenuAsTheyWere) {
    ASSERT_EQ(g().InitialFigure, 0);
    ASSERT_EQ(g().SquareFigure, 1); // the unit square outline
    const float xmin = g().FractalXMin, ymax = g().FractalYMax;
    const QString box2 = frmfunctions::get().txtWin[2]->text();
    // A deep copy, so later drawing into the picture cannot change the reference.
    const QImage figure = f().picImage3->Image().copy();
    for (int kind = 0; kind <= 6; ++kind) {
        addFigure<FigureDialog>(static_cast<std::int16_t>(kind), [](FigureDialog& d) { click(d.cmdCancel); });
        EXPECT_EQ(g().DialogResult, 2);
        EXPECT_EQ(g().InitialFigure, 0) << kind;
        EXPECT_TRUE(main().mnuDrawAddFigure[0]->isChecked()) << kind;
        // Entry 0 stays checked throughout, so for kind 0 its neighbour is tested instead.
        EXPECT_FALSE(main().mnuDrawAddFigure[static_cast<std::size_t>(kind == 0 ? 1 : kind)]->isChecked());
        EXPECT_EQ(g().FractalXMin, xmin);
        EXPECT_EQ(g().FractalYMax, ymax);
        EXPECT_EQ(frmfunctions::get().txtWin[2]->text(), box2);
        EXPECT_EQ(g().SquareFigure, 0); // the flags describe no figure any more
        EXPECT_EQ(f().picImage3->Image(), figure);
    }
}

TEST_F(FigureDrawingTest, LineTriangleAndPolygonFromTheirDialogs) {
    addFigure<frmLine>(2, [](frmLine& d) {
        d.txtX1->setText("0");
        d.txtY1->setText("0.5");
        d.txtX2->setText("1");
        d.txtY2->setText("0.5");
        // Index 4 gives width 5, thick enough for the exact pixel test at (0.5, 0.5) to tolerate
        // rounding.
        d.cmbWidth->setCurrentIndex(4);
        click(d.cmdOk);
    });
    EXPECT_EQ(g().InitialFigure, 2);
    EXPECT_TRUE(g().LineDialogFigure);
    EXPECT_EQ(g().FigureLineWidth, 5);
    EXPECT_EQ(f().picImage3->Point(0.5, 0.5), vbBlack);

    answers.colourAnswers.push_back(ColorAnswer{vbCyan, {}});
    addFigure<frmTriangle>(3, [](frmTriangle& d) {
        click(d.optRight);
        d.txtHeight->setText("1");
        QTest::mouseClick(d.cmdFillColor, Qt::LeftButton);
        click(d.cmdOk);
    });
    EXPECT_EQ(g().InitialFigure, 3);
    // The triangle has to clear the flag that the line dialog left set.
    EXPECT_FALSE(g().LineDialogFigure);
    // This point lies towards the right angle, the next one beyond the slanted side.
    EXPECT_EQ(f().picImage3->Point(0.2, 0.2), vbCyan);
    EXPECT_EQ(f().picImage3->Point(0.8, 0.8), f().picImage3->BackColor());

    addFigure<frmPolygon>(5, [](frmPolygon& d) {
        click(d.OptSides[4]);
        click(d.cmdOk);
    });
    EXPECT_EQ(g().InitialFigure, 5);
    // An outlined square: its edge is drawn, its middle empty.
    EXPECT_EQ(f().picImage3->Point(0.5, 0.5), f().picImage3->BackColor());
    EXPECT_TRUE(drawnNear(f().picImage3, 0.5, 0)); // a one-pixel edge, rounded to its pixel row
}

TEST_F(FigureDrawingTest, OverlayLaysEachLevelOverTheEarlierOnes) {
    addFigure<frmPolygonFIll2>(1, [](frmPolygonFIll2& d) { click(d.cmdOk); });
    ASSERT_EQ(g().InitialFigure, 1);
    // A filled unit square gives 2, where the outlined one gave 1.
    ASSERT_EQ(g().SquareFigure, 2);
    main().mnuDrawOverlay->trigger();
    ASSERT_TRUE(main().mnuDrawOverlay->isChecked());
    main().Iterate(-1);
    main().Iterate(-1);
    ASSERT_EQ(g().IterationLevel, 2);
    PictureBox* pic = f().picfractal;
    // Level 2 in map 1's colour, level 1 (map 0's colour) where level 2 lies not, the black
    // figure where neither does.
    EXPECT_EQ(pic->Point(0.1, 0.1), RGB(0, 128, 0));
    // Map 0 applied to the image of map 2 covers x from 0.125 to 0.375 and y from 0.25 to 0.5.
    EXPECT_EQ(pic->Point(0.25, 0.375), RGB(0, 128, 0));
    // Inside map 0's half-size square, but in none of the three quarter-size squares within it, so
    // level 1 shows through.
    EXPECT_EQ(pic->Point(0.45, 0.45), vbRed);
    // Level 1 reaches above 0.5 only for x from 0.25 to 0.75, so the starting figure remains here.
    EXPECT_EQ(pic->Point(0.1, 0.9), vbBlack);
    // The next level grows from the newest level alone.
    EXPECT_EQ(f().picImage3->Point(0.45, 0.45), f().picImage3->BackColor());
    EXPECT_EQ(f().picImage3->Point(0.1, 0.1), RGB(0, 128, 0));
}

} // namespace
