#include "fractal_window/FractalLinks.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "function_table/TableControls.h"
#include "platform/ScrollBar.h"
#include "platform/Twips.h"
#include "support/Waits.h"
#include "support/ProgramFixture.h"
#include "support/Wheel.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

using namespace platform;

namespace {

class FractalWindowTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        main().show();
        f().Show();
        resizeInner(500, 560);
        setBoxes(-1, 1, -1, 1);
        f().ScaleToGlobals(false);
    }

    frmFractal& f() { return frmFractal::get(); }

    void resizeInner(int width, int height) {
        QMdiSubWindow* frame = f().frame();
        const QSize extra = frame->size() - f().size();
        frame->resize(QSize(width, height) + extra);
        QApplication::processEvents();
    }

    // Writes the bound boxes as the function table does.
    static void setBoxes(float xmin, float xmax, float ymin, float ymax) {
        fractal_links::setTxtWinText(0, QString::number(ymax, 'f', 3));
        fractal_links::setTxtWinText(1, QString::number(ymin, 'f', 3));
        fractal_links::setTxtWinText(2, QString::number(xmin, 'f', 3));
        fractal_links::setTxtWinText(3, QString::number(xmax, 'f', 3));
        g().FractalXMin = xmin;
        g().FractalXMax = xmax;
        g().FractalYMin = ymin;
        g().FractalYMax = ymax;
    }

    static QStringList boxes() {
        QStringList texts;
        for (int i = 0; i < 4; ++i)
            texts << fractal_links::txtWinText(i);
        return texts;
    }

    static void expectBounds(float xmin, float xmax, float ymin, float ymax) {
        EXPECT_NEAR(g().FractalXMin, xmin, 1e-5);
        EXPECT_NEAR(g().FractalXMax, xmax, 1e-5);
        EXPECT_NEAR(g().FractalYMin, ymin, 1e-5);
        EXPECT_NEAR(g().FractalYMax, ymax, 1e-5);
    }

    void clickButton(const QString& key) {
        for (const auto& b : f().Buttons)
            if (b.Key == key) QTest::mouseClick(f().Toolbar1->widgetForAction(b.action), Qt::LeftButton);
    }
};

} // namespace

TEST_F(FractalWindowTest, ExistsOnceWithWorkPicturesOfTheSameSizeAndScale) {
    EXPECT_EQ(&f(), &frmFractal::get());
    EXPECT_EQ(f().Caption(), "Fractal (Random)");
    // The world window fills the picture but for a strip of 30 twips at the right and bottom.
    // Two pixels of a world width of 2 over the picture's width.
    const double e = 2.0 * 2.0 / f().picfractal->pixelWidth();
    EXPECT_DOUBLE_EQ(f().picfractal->ScaleLeft(), -1);
    EXPECT_DOUBLE_EQ(f().picfractal->ScaleTop(), 1);
    EXPECT_NEAR(f().picfractal->ScaleWidth(), 2 + e, 1e-9);
    EXPECT_NEAR(f().picfractal->ScaleHeight(), -(2 + e), 1e-9);
    for (PictureBox* box : {f().picImage, f().picImage2, f().picImage3, f().picImage4, f().picMask}) {
        EXPECT_EQ(box->pixelWidth(), f().picfractal->pixelWidth());
        EXPECT_EQ(box->pixelHeight(), f().picfractal->pixelHeight());
        EXPECT_DOUBLE_EQ(box->ScaleLeft(), f().picfractal->ScaleLeft());
        EXPECT_DOUBLE_EQ(box->ScaleTop(), f().picfractal->ScaleTop());
        EXPECT_DOUBLE_EQ(box->ScaleWidth(), f().picfractal->ScaleWidth());
        EXPECT_DOUBLE_EQ(box->ScaleHeight(), f().picfractal->ScaleHeight());
    }
}

TEST_F(FractalWindowTest, ScaleReadsTheBoxesAndWidensAFigureBoxReachingOutside) {
    // The globals pass through their boxes: the bounds end at three decimals.
    setBoxes(0.12345f, 0.6789f, 0.2f, 0.7f);
    f().ScaleToGlobals(false);
    expectBounds(0.123f, 0.679f, 0.2f, 0.7f);

    // A figure box reaching outside: the union, squared, with the margin, written to the boxes.
    setBoxes(0, 1, 0, 1);
    float xmin = -1, xmax = 0.5f, ymin = 0.2f, ymax = 0.8f;
    bool margin = true;
    f().ScalefrmFractalWindows(xmin, xmax, ymin, ymax, margin);
    expectBounds(-1.1f, 1.1f, -0.6f, 1.6f);
    EXPECT_EQ(boxes(), (QStringList{"1.600", "-0.600", "-1.100", "1.100"}));
    EXPECT_NEAR(f().picfractal->ScaleLeft(), -1.1, 1e-6);
    EXPECT_NEAR(f().picfractal->ScaleTop(), 1.6, 1e-6);

    // A figure box inside keeps the bounds read from the boxes, and still clears the picture.
    f().picfractal->PSet(0, 0, vbRed);
    float a = 0, b = 0.5f, c = 0, d = 0.5f;
    margin = true;
    f().ScalefrmFractalWindows(a, b, c, d, margin);
    EXPECT_EQ(boxes(), (QStringList{"1.600", "-0.600", "-1.100", "1.100"}));
    EXPECT_EQ(f().picfractal->Point(0, 0), f().picfractal->BackColor());
}

TEST_F(FractalWindowTest, ZoomInToASelectionRoundsTheBoundsAndOffersUndo) {
    setBoxes(0, 1, 0, 1);
    g().HasSelection = true;
    f().SelStartX = 0.6789f;
    f().SelEndX = 0.12345f;
    f().SelStartY = 0.2f;
    f().SelEndY = 0.7f;
    f().ZoomIn();
    expectBounds(0.123f, 0.679f, 0.2f, 0.7f);
    EXPECT_EQ(boxes(), (QStringList{"0.700", "0.200", "0.123", "0.679"}));
    EXPECT_FALSE(g().HasSelection);
    EXPECT_TRUE(g().ViewZoomed);
    EXPECT_EQ(g().UndoZoomWindow, 1);
    EXPECT_FLOAT_EQ(g().UndoZoomXMax, 1);
    EXPECT_EQ(main().mnuUndo->text(), "&Undo Zoom");
    EXPECT_TRUE(main().mnuUndo->isEnabled());
}

TEST_F(FractalWindowTest, ZoomOutByPercentWidensOrNarrowsAboutTheCentre) {
    setBoxes(-1, 3, 0, 2);
    f().ZoomOut(100, true);
    expectBounds(-3, 5, -1, 3);
    EXPECT_EQ(boxes(), (QStringList{"3.000", "-1.000", "-3.000", "5.000"}));
    EXPECT_FLOAT_EQ(g().UndoZoomXMin, -1);
    EXPECT_FLOAT_EQ(g().UndoZoomYMax, 2);
    EXPECT_EQ(main().mnuUndo->text(), "&Undo Zoom");

    setBoxes(-1, 1, -1, 1);
    f().ZoomOut(-50, false);
    expectBounds(-0.5f, 0.5f, -0.5f, 0.5f);
    EXPECT_TRUE(g().ViewZoomed);

    // Page Up without a selection: 5 % smaller.
    setBoxes(-1, 1, -1, 1);
    f().ZoomIn();
    expectBounds(-0.95f, 0.95f, -0.95f, 0.95f);
}

TEST_F(FractalWindowTest, RestoreInDeterministicModeReturnsTheFittedViewAtLevelZero) {
    g().RandomAlgorithm = false;
    main().mnuDrawType[0]->setChecked(false);
    main().mnuDrawType[1]->setChecked(true);
    g().FittedXMin = -2;
    g().FittedXMax = 2;
    g().FittedYMin = -1.5f;
    g().FittedYMax = 2.5f;
    g().IterationLevel = 4;
    f().ZoomOut(50, true);
    f().ZoomOut(-1, true);
    expectBounds(-2, 2, -1.5f, 2.5f);
    EXPECT_EQ(boxes(), (QStringList{"2.500", "-1.500", "-2.000", "2.000"}));
    EXPECT_EQ(g().IterationLevel, 0);
    // The undo bounds are the zoomed view the restore left.
    EXPECT_FLOAT_EQ(g().UndoZoomXMin, -1.5f);

    // Nothing fitted yet: a restore would leave no view, so nothing changes.
    g().FittedXMin = g().FittedXMax = g().FittedYMin = g().FittedYMax = 0;
    setBoxes(-1, 1, -1, 1);
    f().ZoomOut(-1, true);
    expectBounds(-1, 1, -1, 1);
}

TEST_F(FractalWindowTest, AFrozenScaleRefusesEveryZoom) {
    main().mnuDrawFreezeScale->setChecked(true);
    setBoxes(-1, 1, -1, 1);
    main().mnuUndo->setEnabled(false);
    main().mnuUndo->setText("&Undo");
    g().HasSelection = true;
    f().SelStartX = 0;
    f().SelEndX = 0.5f;
    f().SelStartY = 0;
    f().SelEndY = 0.5f;
    f().ZoomIn();
    f().ZoomOut(5, true);
    f().ZoomOut(-1, true);
    ASSERT_EQ(answers.messages.size(), 3u);
    for (const auto& m : answers.messages) {
        EXPECT_EQ(m.prompt, "Scale is frozen");
        EXPECT_EQ(m.title, "Not permitted");
        EXPECT_EQ(m.style, 48);
    }
    expectBounds(-1, 1, -1, 1);
    EXPECT_EQ(boxes(), (QStringList{"1.000", "-1.000", "-1.000", "1.000"}));
    EXPECT_FALSE(main().mnuUndo->isEnabled());
    EXPECT_EQ(main().mnuUndo->text(), "&Undo");
    EXPECT_TRUE(g().HasSelection);
}

TEST_F(FractalWindowTest, AFlatSelectionOrACollapsingZoomLeavesTheViewAsItWas) {
    setBoxes(-1, 1, -1, 1);
    main().mnuUndo->setEnabled(false);
    g().HasSelection = true;
    f().SelStartX = 0.1f;
    f().SelEndX = 0.6f;
    f().SelStartY = 0.3f;
    f().SelEndY = 0.3f;
    f().ZoomIn();
    expectBounds(-1, 1, -1, 1);
    EXPECT_EQ(boxes(), (QStringList{"1.000", "-1.000", "-1.000", "1.000"}));
    EXPECT_FALSE(main().mnuUndo->isEnabled());

    f().ZoomOut(-100, true);
    f().ZoomOut(-150, true);
    expectBounds(-1, 1, -1, 1);
    EXPECT_DOUBLE_EQ(f().picfractal->ScaleLeft(), -1);
    EXPECT_FALSE(main().mnuUndo->isEnabled());
}

TEST_F(FractalWindowTest, ThePictureIsTheLargestSquareThatFitsAndFollowsTheWindow) {
    resizeInner(500, 560);
    // H = 560 px - status row - border - 360 twips; the picture is 200 twips less.
    const int expected = twipsToPixels(std::min(500 * 15 - 60, 560 * 15 - 300 - 60 - 360) - 200);
    EXPECT_EQ(f().picfractal->pixelWidth(), expected);
    EXPECT_EQ(f().picfractal->pixelHeight(), expected);
    EXPECT_FALSE(f().hbarMarble->isVisible());
    EXPECT_TRUE(f().picCoord->isVisible());
    EXPECT_TRUE(f().picTrace->isVisible());
    // A resize stops a drawing and keeps the world window.
    g().IsDrawing = true;
    resizeInner(400, 600);
    EXPECT_FALSE(g().IsDrawing);
    EXPECT_EQ(f().picfractal->pixelWidth(), twipsToPixels(400 * 15 - 60 - 200));
    EXPECT_DOUBLE_EQ(f().picfractal->ScaleLeft(), -1);
}

TEST_F(FractalWindowTest, AFixedSideLargerThanTheWindowScrolls) {
    main().mnuDrawImageSize->setEnabled(true);
    g().ImageSizeTwips = 10000;
    f().ResizeFractalWin();
    EXPECT_EQ(f().picfractal->pixelWidth(), twipsToPixels(10000));
    ASSERT_TRUE(f().hbarMarble->isVisible());
    ASSERT_TRUE(f().vbarMarble->isVisible());
    EXPECT_EQ(f().hbarMarble->Min(), 0);
    EXPECT_LT(f().hbarMarble->Max(), 0);
    const QPoint origin = f().picfractal->pos();
    f().hbarMarble->setValue(-1500);
    EXPECT_EQ(f().picfractal->x(), origin.x() - 100);
    f().vbarMarble->setValue(f().vbarMarble->Max());
    // The picture's bottom edge shows at the viewport's bottom.
    EXPECT_EQ(f().picfractal->y() + f().picfractal->height(), f().picOuter->contentsRect().height());

    // Unfrozen again, the picture follows the window and the bars go.
    main().mnuDrawImageSize->setEnabled(false);
    f().ResizeFractalWin();
    EXPECT_FALSE(f().hbarMarble->isVisible());
    EXPECT_EQ(f().picfractal->pos(), origin);
}

// The mouse wheel over a picture larger than the window scrolls it: down and up, sideways with a
// sideways wheel or with Shift. Over a picture that fits, it scrolls nothing of the window.
TEST_F(FractalWindowTest, TheWheelOverAPictureLargerThanTheWindowScrollsIt) {
    PictureBox* pic = f().picfractal;
    const auto wheel = [pic](QPoint delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        wheelOver(*pic, delta, modifiers);
    };
    const QPoint fitting = pic->pos();
    wheel(QPoint(0, -120));
    EXPECT_EQ(pic->pos(), fitting);

    main().mnuDrawImageSize->setEnabled(true);
    g().ImageSizeTwips = 10000;
    f().ResizeFractalWin();
    ASSERT_TRUE(f().vbarMarble->isVisible());
    const QPoint origin = pic->pos();
    wheel(QPoint(0, -120)); // a notch down
    EXPECT_EQ(pic->x(), origin.x());
    EXPECT_LT(pic->y(), origin.y());
    EXPECT_LT(f().vbarMarble->Value(), 0);
    const int down = pic->y();
    wheel(QPoint(-120, 0)); // a notch to the right
    EXPECT_LT(pic->x(), origin.x());
    EXPECT_EQ(pic->y(), down);
    const int right = pic->x();
    wheel(QPoint(0, -120), Qt::ShiftModifier);
    EXPECT_LT(pic->x(), right);
    EXPECT_EQ(pic->y(), down);
    // Back the way it came, a notch at a time.
    wheel(QPoint(0, 120), Qt::ShiftModifier);
    wheel(QPoint(120, 0));
    wheel(QPoint(0, 120));
    EXPECT_EQ(pic->pos(), origin);
    EXPECT_EQ(main().mdiArea->verticalScrollBar()->value(), 0);
    main().mnuDrawImageSize->setEnabled(false);
}

// A wheel that scrolls nothing of a window goes on to the area of child windows, which scrolls
// as it does over any other part of a window: over the fractal window's picture that fits, and over
// the function table that fits, a child window below the area's bottom is scrolled towards.
TEST_F(FractalWindowTest, AWheelThatScrollsNothingScrollsTheAreaOfChildWindows) {
    QScrollBar* area = main().mdiArea->verticalScrollBar();
    frmfunctions& table = frmfunctions::get();
    table.Show();
    table.frame()->resize(900, 700);
    QApplication::processEvents();
    ASSERT_FALSE(table.vbarPic->isVisible());
    ASSERT_FALSE(f().vbarMarble->isVisible());
    const struct {
        QWidget* over;
        QMdiSubWindow* below; // a child window beyond the area's bottom
    } cases[] = {{f().picfractal, table.frame()}, {table.picOuter, f().frame()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.over->objectName().toStdString());
        area->setValue(0);
        c.below->move(0, main().mdiArea->viewport()->height() + 300);
        QMdiSubWindow* frame = c.below == table.frame() ? f().frame() : table.frame();
        frame->move(0, 0);
        frame->raise();
        QTRY_VERIFY2(area->maximum() > 0, "the area of child windows has room to scroll");
        wheelOver(*c.over, QPoint(0, -120));
        EXPECT_GT(area->value(), 0) << "the wheel was swallowed";
    }
}

TEST_F(FractalWindowTest, ToolbarButtonsZoomToggleTheGridAndStop) {
    ASSERT_EQ(f().Buttons.size(), 6u);
    const QStringList keys{"play", "axes", "fixed points", "grid", "zoom", "zoom in"};
    const QStringList tips{"Draw",           "Show/Hide Axes", "Show/Hide Fixed Points",
                           "Show/Hide Grid", "Zoom Out",       "Zoom In"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f().Buttons[i].Key, keys[i]);
        EXPECT_EQ(f().Buttons[i].action->toolTip(), tips[i]);
        EXPECT_FALSE(f().Buttons[i].action->icon().isNull());
    }

    clickButton("zoom");
    expectBounds(-1.05f, 1.05f, -1.05f, 1.05f);
    EXPECT_EQ(main().mnuUndo->text(), "&Undo Zoom");
    setBoxes(-1, 1, -1, 1);
    clickButton("zoom in");
    expectBounds(-0.95f, 0.95f, -0.95f, 0.95f);

    QAction* grid = main().mnudrawFractalGrid;
    grid->setChecked(false);
    clickButton("grid");
    EXPECT_TRUE(grid->isChecked());
    clickButton("grid");
    EXPECT_FALSE(grid->isChecked());

    // While a random drawing runs the first button shows "stop" and stops it.
    f().setButtonImage(1, "stop");
    g().IsDrawing = true;
    clickButton("play");
    EXPECT_FALSE(g().IsDrawing);
}

TEST_F(FractalWindowTest, ClosingHidesAndStopsAndShowingAgainKeepsThePicture) {
    f().picfractal->PSet(0.5, 0.5, vbRed);
    const int width = f().picfractal->pixelWidth();
    g().IsDrawing = true;
    f().frame()->close();
    QApplication::processEvents();
    EXPECT_SOON(!f().Visible() && !g().IsDrawing, "the fractal window hidden and its drawing stopped");
    EXPECT_TRUE(g().FractalJustHidden);

    f().Show();
    QApplication::processEvents();
    EXPECT_TRUE(f().Visible());
    EXPECT_EQ(f().picfractal->pixelWidth(), width);
    EXPECT_EQ(f().picfractal->Point(0.5, 0.5), vbRed);
    EXPECT_EQ(&f(), &frmFractal::get());
    // Shown again, the window lays out the resizes that follow.
    EXPECT_FALSE(g().FractalJustHidden);
}

TEST_F(FractalWindowTest, ActivationChecksTheWindowAndWritesTheSizeOnlyAfterStartUp) {
    g().ActiveWindowNumber = 0;
    f().Form_Activate();
    EXPECT_EQ(g().ActiveWindowNumber, 1);
    EXPECT_TRUE(main().txtFractalSize->text().isEmpty());
    g().StartupDone = true;
    f().Form_Activate();
    const int w = f().picfractal->pixelWidth();
    EXPECT_EQ(main().txtFractalSize->text(), QStringLiteral(" %1 x %1").arg(w));
}

TEST_F(FractalWindowTest, MovingOverTheStatusBoxesClearsTheReadOutUnlessAPictureFloats) {
    // A picture that shows writes its corners; what stands in the box then stays.
    f().picPaste->show();
    f().picCoord->CurrentX = 0;
    f().picCoord->Print("(0.250,-1.375)");
    const QImage written = f().picCoord->Image();
    QTest::mouseMove(f().picCount, QPoint(3, 3));
    f().picCount->MouseMove(0, 0, 1, 1);
    EXPECT_EQ(f().picCoord->Image(), written);
    f().picPaste->hide();
    f().picCount->MouseMove(0, 0, 1, 1);
    EXPECT_NE(f().picCoord->Image(), written);
}

TEST_F(FractalWindowTest, MinimizingStopsADrawingAndRestoringKeepsThePicture) {
    f().picfractal->PSet(0.5, 0.5, vbRed);
    g().IsDrawing = true;
    f().frame()->showMinimized();
    QApplication::processEvents();
    EXPECT_SOON(!g().IsDrawing, "the drawing stopped by the minimize");
    EXPECT_TRUE(g().FractalWasMinimized);
    f().frame()->showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(g().FractalWasMinimized);
    EXPECT_EQ(f().picfractal->Point(0.5, 0.5), vbRed);
    // The next ordinary resize lays out afresh.
    resizeInner(480, 560);
    EXPECT_NE(f().picfractal->Point(0.5, 0.5), vbRed);
}
