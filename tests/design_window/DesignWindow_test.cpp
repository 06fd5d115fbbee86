/*
 * Checks the design window's drawing, selection, undo, zoom, shift, grid, layout and function
 * table output, mostly by reading single pixels at world coordinates. The fixture fills the
 * globals with three half-size maps, gives each its own colour and scales the window to fit; tests
 * then change the globals and call the drawing or menu methods directly. Since the forms share
 * those globals, a change shows only after the matching call, such as DrawDesign for the picture
 * or AdjustDesignMenu for the commands. Expected pixels follow from applying a map to the initial
 * polygon, whose images are also kept in the globals.
 */
#include "design_ops/DesignGeometry.h"
#include "design_window/DesignNeighbours.h"
#include "design_window/frmDesign.h"
#include "function_table/frmfunctions.h"
#include "platform/Keys.h"
#include "support/ProgramFixture.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>

using namespace platform;

namespace {

// The values a to d are the linear part and e and f the shift in x and y. MapCount is not touched,
// so a row at or beyond it is filled without becoming part of the IFS.
void setMap(IfsRecord& ifs, int i, float a, float b, float c, float d, float e, float f) {
    ifs.A[i] = a;
    ifs.B[i] = b;
    ifs.C[i] = c;
    ifs.D[i] = d;
    ifs.E[i] = e;
    ifs.F[i] = f;
}

// The unit square with an L-shaped mark that shows its orientation.
PolygonRecord orientedSquare() {
    PolygonRecord p;
    // The outline closes at (0, 0), then the point (1000, 1000) lifts the pen, and the last three
    // points draw the L: down the left side from y = 0.9 to 0.1, then right to x = 0.5. The marker
    // counts as a point, hence 9.
    const float pts[][2] = {{0, 0},       {1, 0},       {1, 1},       {0, 1},      {0, 0},
                            {1000, 1000}, {0.1f, 0.9f}, {0.1f, 0.1f}, {0.5f, 0.1f}};
    p.count = 9;
    for (int k = 0; k < 9; ++k) {
        // Polygon points are stored from index 1, so pts[0] goes to slot 1 and the lift marker
        // pts[5] to slot 6.
        p.x[k + 1] = pts[k][0];
        p.y[k + 1] = pts[k][1];
    }
    return p;
}

// None of these equals the white background, the black of axes and dashed outlines or the grey of
// the grid, so a pixel's colour tells what was drawn there.
constexpr ColorLong Red = RGB(255, 0, 0), Blue = RGB(0, 0, 255), Green = RGB(0, 128, 0);

} // namespace

// A Sierpinski triangle of three half-size copies of the unit square, in a shown design window.
class DesignWindowTest : public ProgramFixture {
  protected:
    // The maps cover the lower left, lower right and upper middle: (0, 0) to (0.5, 0.5), (0.5, 0)
    // to (1, 0.5) and (0.25, 0.5) to (0.75, 1). No map is selected here; tests that need a
    // selection call DrawSelectedIFS.
    void SetUp() override {
        ProgramFixture::SetUp();
        Globals& s = g();
        s.CurrentIfs.MapCount = 3;
        setMap(s.CurrentIfs, 0, 0.5f, 0, 0, 0.5f, 0, 0);
        setMap(s.CurrentIfs, 1, 0.5f, 0, 0, 0.5f, 0.5f, 0);
        setMap(s.CurrentIfs, 2, 0.5f, 0, 0, 0.5f, 0.25f, 0.5f);
        main().SetUpFunctions(3);
        frmfunctions::get().txtMaps->setText(QStringLiteral("3"));
        setColour(0, Red);
        setColour(1, Blue);
        setColour(2, Green);
        s.InitialPolygon = orientedSquare();
        main().show();
        design = &frmDesign::get();
        design->Show();
        design->frame()->resize(480, 560);
        QApplication::processEvents();
        main().DesignScale();
    }

    // The colour is held both in the globals and in the function table's colour box. Both are set
    // together so that they cannot disagree, whichever one a drawing routine reads.
    static void setColour(int i, ColorLong c) {
        g().MapColors[i] = c;
        frmfunctions::get().picColor[i]->setBackColor(c);
    }
    // Offset of n pixels in world units.
    double px(double n) const { return design->picdesign->ScaleX(n, vbPixels, vbUser); }
    ColorLong at(double x, double y) const { return design->picdesign->Point(x, y); }

    frmDesign* design = nullptr;
};

TEST_F(DesignWindowTest, EveryMapIsDrawnAsTheImageOfTheInitialPolygonInItsColour) {
    EXPECT_EQ(design->Caption(), QStringLiteral("Design (IFS)"));
    EXPECT_FLOAT_EQ(g().DesignXMin, -0.05f);
    EXPECT_FLOAT_EQ(g().DesignYMax, 1.05f);
    // Bottom edges of maps 0 and 1, the left edge of map 2, and map 0's orientation mark.
    EXPECT_EQ(at(0.25, 0), Red);
    EXPECT_EQ(at(0.75, 0), Blue);
    EXPECT_EQ(at(0.25, 0.75), Green);
    // Map 0 halves the L mark, so its upright runs at x = 0.05 from y = 0.45 down to 0.05, and 0.3
    // lies on it. The next point is inside map 2 but off its outline and mark, so it stays white:
    // the maps are not filled.
    EXPECT_EQ(at(0.05, 0.3), Red);
    EXPECT_EQ(at(0.6, 0.6), vbWhite);
    // The images are kept for the hit tests, the lift marker too.
    const PolygonRecord& image = g().MapPolygons[2];
    EXPECT_EQ(image.count, 9);
    // Point 2 is (1, 0), so x = 0.5 * 1 + 0.25 = 0.75. Point 3 is (1, 1), so y = 0.5 * 1 + 0.5 =
    // 1. The marker in slot 6 must be copied unchanged; mapped like a point it would become 500.25
    // and no longer read as a lift.
    EXPECT_FLOAT_EQ(image.x[2], 0.75f);
    EXPECT_FLOAT_EQ(image.y[3], 1.0f);
    EXPECT_EQ(image.x[6], 1000.0f);
}

TEST_F(DesignWindowTest, FixedPointsAreFilledSquaresAndSingularMapsHaveNone) {
    // The sample lies two pixels inside the corner (1, 0), off the thin outline but within a fixed
    // point's square. For map 1, x = 0.5x + 0.5 gives x = 1, and y = 0.5y gives y = 0.
    const double inX = 1 - px(2), inY = px(2);
    EXPECT_EQ(at(inX, inY), vbWhite);
    main().mnuDesignFP->setChecked(true);
    design->DrawDesign(false);
    // Map 1 leaves (1, 0) fixed; map 2 (0.5, 1).
    EXPECT_EQ(at(inX, inY), Blue);
    EXPECT_EQ(at(0.5 + px(2), 1 - px(2)), Green);

    // A translation has no fixed point: nothing is drawn for it and nothing breaks.
    setMap(g().CurrentIfs, 1, 1, 0, 0, 1, 0.1f, 0.1f);
    design->DrawDesign(false);
    // The moved map now runs from (0.1, 0.1) to (1.1, 1.1), so its outline is clear of this sample
    // as well.
    EXPECT_EQ(at(inX, inY), vbWhite);
}

TEST_F(DesignWindowTest, TheSelectedMapGetsGrabSquaresAndTheEditingCommands) {
    MDIForm1& m = main();
    design->AdjustDesignMenu(false);
    EXPECT_FALSE(m.mnuDesignRotate->isEnabled());
    EXPECT_FALSE(design->toolbarButton("rotate left")->isEnabled());
    // Selecting a map enables the editing commands by itself; no further call to AdjustDesignMenu
    // is needed.
    design->DrawSelectedIFS(2, false);
    EXPECT_TRUE(g().IsMapSelected);
    EXPECT_EQ(g().SelectedMap, 2);
    const MapBoxRecord& box = g().MapBoxes[2];
    EXPECT_FLOAT_EQ(box.xmin, 0.25f);
    EXPECT_FLOAT_EQ(box.ymax, 1.0f);
    // The eight grab squares add green around the corners and edge middles of the box, beyond
    // the thick outline of the selected map.
    const double centres[8][2] = {{0.25, 0.5}, {0.75, 0.5}, {0.75, 1},    {0.25, 1},
                                  {0.5, 0.5},  {0.5, 1},    {0.25, 0.75}, {0.75, 0.75}};
    // Counts green pixels in a block of 9 by 9 around a point. Counting avoids depending on the
    // exact size and placement of a grab square.
    const auto greenAround = [&](const double* c) {
        int n = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                n += at(c[0] + px(dx), c[1] + px(dy)) == Green;
        return n;
    };
    int withSquares[8];
    for (int k = 0; k < 8; ++k)
        withSquares[k] = greenAround(centres[k]);
    // The same map is drawn again unselected but with a thick outline, so what differs from the
    // first counts is the grab squares. Each of the eight places must have had at least 4 more
    // green pixels.
    design->DrawDesign(false);
    design->DrawIFS(2, 3);
    for (int k = 0; k < 8; ++k)
        EXPECT_GE(withSquares[k], greenAround(centres[k]) + 4) << k;
    // Nothing marks map 0's corners.
    EXPECT_EQ(at(-px(2), -px(2)), vbWhite);
    for (QAction* item : {m.mnuDesignScale, m.mnuDesignRotate, m.mnuDesignStretch, m.mnuDesignFlipHor,
                          m.mnuDesignFlipVert, m.mnuDesignDuplicate, m.mnuDesignClear})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    // Buttons 2 to 7 run from duplicate to rotate right, the ones that act on the selected map.
    for (int b = 2; b <= 7; ++b)
        EXPECT_TRUE(design->Toolbar1Buttons[b]->isEnabled());
}

TEST_F(DesignWindowTest, DesignMenuFollowsTheDocumentKindAndMapCount) {
    MDIForm1& m = main();
    Globals& s = g();
    // With a single map left, it can still be rotated but not deleted.
    s.CurrentIfs.MapCount = 1;
    design->AdjustDesignMenu(true);
    EXPECT_TRUE(m.mnuDesignRotate->isEnabled());
    EXPECT_FALSE(m.mnuDesignClear->isEnabled());
    EXPECT_FALSE(design->toolbarButton("delete")->isEnabled());

    s.CurrentIfs.MapCount = 3;
    s.ChaosGameMode = 1;
    // In a chaos game this code form allows rotation but not stretching. The menu state is worked
    // out when AdjustDesignMenu is called, so it must be called again after each change of these
    // globals.
    s.CodeForm = 2;
    design->AdjustDesignMenu(true);
    EXPECT_TRUE(m.mnuDesignRotate->isEnabled());
    EXPECT_FALSE(m.mnuDesignStretch->isEnabled());
    s.CodeForm = 0; // a chaos game shown as matrices is read-only
    design->AdjustDesignMenu(true);
    EXPECT_FALSE(m.mnuDesignRotate->isEnabled());
    EXPECT_FALSE(design->toolbarButton("vertical")->isEnabled());
}

TEST_F(DesignWindowTest, AMapColouredLikeTheFractalBackgroundIsDrawnInContrast) {
    setColour(0, design::fractalBackColour());
    const auto blackAround = [&](double x, double y) {
        int n = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                n += at(x + px(dx), y + px(dy)) == vbBlack;
        return n;
    };
    design->DrawDesign(false);
    // This draws the thick outline without grab squares and gives the count to beat. The middle of
    // the bottom edge is one of the eight places that get a square.
    design->DrawIFS(0, 3);
    const int lineOnly = blackAround(0.25, 0);
    design->DrawSelectedIFS(0, false);
    EXPECT_EQ(at(0.25, 0), vbBlack);
    EXPECT_GE(blackAround(0.25, 0), lineOnly + 4); // its grab squares are black too
    // The contrast colour follows the picture's own background: black on white before, white on
    // black now.
    design->picdesign->setBackColor(vbBlack);
    design->DrawDesign(false);
    EXPECT_EQ(at(0.25, 0), vbWhite);
}

TEST_F(DesignWindowTest, TwoStrokesStayApartAndATrailingLiftIsSafe) {
    PolygonRecord& p = g().InitialPolygon;
    // The count grows to 10 so that the marker in slot 10 is the last point, with nothing after it
    // to draw to.
    p.count = 10;
    p.x[10] = 1000; // a polygon read from a file may end with a lift
    p.y[10] = 1000;
    design->DrawDesign(false);
    const PolygonRecord& image = g().MapPolygons[0];
    EXPECT_EQ(image.count, 10);
    EXPECT_EQ(image.x[6], 1000.0f);
    EXPECT_EQ(image.x[10], 1000.0f);
    // No line joins the end of the outline (0, 0) to the start of the mark (0.05, 0.45).
    EXPECT_EQ(at(0.025, 0.225), vbWhite);
}

TEST_F(DesignWindowTest, TheBeforeEditOutlineIsDashedBlackAndSelectsNothing) {
    g().SelectedMap = 1;
    // The selected map is saved twice: in OriginalMap and in row 100 of the current IFS, beyond
    // the maps in use, where DrawIFS can draw it like another map.
    design->SaveOriginalIFS();
    EXPECT_TRUE(design->OriginalSaved);
    EXPECT_FLOAT_EQ(g().OriginalMap.e, 0.5f);
    EXPECT_FLOAT_EQ(g().CurrentIfs.E[100], 0.5f);
    g().IsMapSelected = false;
    design->ExtraLineWidth = 4;
    setMap(g().CurrentIfs, 1, 0.5f, 0, 0, 0.5f, 0.4f, 0.2f); // the map moved since
    design->DrawDesign(false);
    // DrawIFS adds ExtraLineWidth to the width it is given, so passing 1 - 4 = -3 results in 1
    // pixel. A dashed line needs that width here whatever the chosen thickness.
    design->DrawIFS(100, 1 - design->ExtraLineWidth);
    EXPECT_FALSE(g().IsMapSelected);
    int black = 0, white = 0;
    // The samples run right from x = 0.5 along y = 0, the bottom edge of map 1 before it moved.
    // Its present bottom edge is at y = 0.2, so the black pixels belong to the saved outline and
    // the white ones to its gaps.
    for (int k = 0; k < 40; ++k) {
        const ColorLong c = at(0.5 + k * px(1), 0.0);
        black += c == vbBlack;
        white += c == vbWhite;
    }
    EXPECT_GT(black, 5);
    EXPECT_GT(white, 5); // dashed, one pixel wide
}

TEST_F(DesignWindowTest, UndoMenuShowsTheKindOfTheRegisteredEdit) {
    MDIForm1& m = main();
    EXPECT_EQ(m.mnuUndo->text(), QStringLiteral("&Undo"));
    EXPECT_FALSE(m.mnuUndo->isEnabled());
    m.RegisterUndo(QStringLiteral("&Undo Text Entry"));
    EXPECT_EQ(m.mnuUndo->text(), QStringLiteral("&Undo Text Entry"));
    EXPECT_TRUE(m.mnuUndo->isEnabled());
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_TRUE(g().IfsModified);
    if (QAction* button = m.ToolbarButtons[MDIForm1::tbUndo]) {
        EXPECT_TRUE(button->isEnabled());
    }

    // A second edit replaces the first.
    m.mnuUndo->setText(QStringLiteral("&Undo Move"));
    // EnableUndo counts an edit just as RegisterUndo does but leaves the text alone, so the text
    // has to be set beforehand.
    m.EnableUndo();
    EXPECT_EQ(m.mnuUndo->text(), QStringLiteral("&Undo Move"));
    EXPECT_EQ(g().EditCount, 2);

    m.ResetUndoMenu();
    EXPECT_EQ(m.mnuUndo->text(), QStringLiteral("&Undo"));
    EXPECT_FALSE(m.mnuUndo->isEnabled());
    // Resetting the menu does not take back the count of edits.
    EXPECT_EQ(g().EditCount, 2);
    EXPECT_FLOAT_EQ(g().OriginalMap.a, 0.0f); // the undo values are left alone
    if (QAction* button = m.ToolbarButtons[MDIForm1::tbUndo]) {
        EXPECT_FALSE(button->isEnabled());
    }
}

TEST_F(DesignWindowTest, AZoomIsUndoableButIsNoEdit) {
    MDIForm1& m = main();
    Globals& s = g();
    const design::Rect before{s.DesignXMin, s.DesignXMax, s.DesignYMin, s.DesignYMax};
    // A positive argument zooms out and a negative one zooms in.
    m.DesignWinZoom(1);
    EXPECT_EQ(m.mnuUndo->text(), QStringLiteral("&Undo Zoom"));
    EXPECT_TRUE(m.mnuUndo->isEnabled());
    EXPECT_EQ(s.EditCount, 0);
    EXPECT_FALSE(s.IfsModified);
    EXPECT_EQ(s.UndoZoomWindow, 0);
    // The undo rectangle is exact; the new bounds are what the boxes show (three decimals).
    EXPECT_EQ((design::Rect{m.UndoDesignXMin, m.UndoDesignXMax, m.UndoDesignYMin, m.UndoDesignYMax}), before);
    const design::Rect out = design::zoomRect(before, 1);
    EXPECT_FLOAT_EQ(s.DesignXMin, static_cast<float>(design::roundHalfEven(out.xmin, 3)));
    EXPECT_FLOAT_EQ(s.DesignYMax, static_cast<float>(design::roundHalfEven(out.ymax, 3)));
    EXPECT_EQ(frmfunctions::get().txtDesign[2]->text(), design::format000(s.DesignXMin));
    EXPECT_DOUBLE_EQ(design->picdesign->ScaleLeft(), s.DesignXMin);

    const design::Rect zoomedOut{s.DesignXMin, s.DesignXMax, s.DesignYMin, s.DesignYMax};
    m.DesignWinZoom(-1);
    // The undo rectangle holds one step: it is now the view just before the last zoom, and the
    // first view is gone.
    EXPECT_EQ((design::Rect{m.UndoDesignXMin, m.UndoDesignXMax, m.UndoDesignYMin, m.UndoDesignYMax}),
              zoomedOut);
    EXPECT_LT(s.DesignXMax - s.DesignXMin, zoomedOut.xmax - zoomedOut.xmin);

    // Scale to fit forgets it.
    m.DesignScale();
    EXPECT_EQ(m.mnuUndo->text(), QStringLiteral("&Undo"));
    EXPECT_FALSE(m.mnuUndo->isEnabled());
}

TEST_F(DesignWindowTest, ZoomWhileAPolygonIsDrawnOffersNoUndo) {
    design->PolyDrawing = true;
    main().DesignWinZoom(1);
    EXPECT_FALSE(main().mnuUndo->isEnabled());
    // This point is on the bottom edge of map 0, which would be red if the maps had been redrawn.
    EXPECT_EQ(at(0.25, 0), vbWhite); // the surface is cleared for drawing
}

TEST_F(DesignWindowTest, ShiftMovesBothBoundsOfOneAxisByOneHundredth) {
    Globals& s = g();
    s.DesignXMin = 0;
    s.DesignXMax = 1;
    s.DesignYMin = 0;
    s.DesignYMax = 1;
    // An undo is registered first so that the test can show the shift cancelling it.
    main().RegisterUndo(QStringLiteral("&Undo Move"));
    design->ShiftDesignWin(vbKeyLeft, 0);
    EXPECT_FLOAT_EQ(s.DesignXMin, -0.01f);
    EXPECT_FLOAT_EQ(s.DesignXMax, 0.99f);
    EXPECT_FLOAT_EQ(s.DesignYMin, 0.0f);
    EXPECT_FLOAT_EQ(s.DesignYMax, 1.0f);
    EXPECT_FLOAT_EQ(s.UndoZoomXMin, 0.0f);
    EXPECT_FALSE(main().mnuUndo->isEnabled());
    design->ShiftDesignWin(vbKeyLeft, 0);
    EXPECT_FLOAT_EQ(s.DesignXMin, -0.02f);
    EXPECT_FLOAT_EQ(s.DesignXMax, 0.98f);
    design->ShiftDesignWin(vbKeyUp, 0);
    EXPECT_FLOAT_EQ(s.DesignYMin, 0.01f);
    EXPECT_FLOAT_EQ(s.DesignYMax, 1.01f);

    // Each shift leaves the extents at three decimals.
    s.DesignXMin = 0;
    s.DesignXMax = 0.3333333f;
    // One hundredth of the width is 0.00333, so the bounds become 0.00333 and 0.33667 and are
    // rounded to 0.003 and 0.337.
    design->ShiftDesignWin(vbKeyRight, 0);
    EXPECT_FLOAT_EQ(s.DesignXMin, 0.003f);
    EXPECT_FLOAT_EQ(s.DesignXMax, 0.337f);

    s.IsDrawing = true; // no shift while a fractal is drawn
    design->ShiftDesignWin(vbKeyRight, 0);
    EXPECT_FLOAT_EQ(s.DesignXMin, 0.003f);
}

TEST_F(DesignWindowTest, SelectingAnotherMapForgetsThePendingUndo) {
    MDIForm1& m = main();
    design->DrawSelectedIFS(1, false);
    m.RegisterUndo(QStringLiteral("&Undo Move"));
    // Selecting the map that is already selected keeps the undo; the change of map below is what
    // drops it.
    design->DrawSelectedIFS(1, false);
    EXPECT_EQ(m.mnuUndo->text(), QStringLiteral("&Undo Move"));
    design->DrawSelectedIFS(0, false);
    EXPECT_EQ(m.mnuUndo->text(), QStringLiteral("&Undo"));
    EXPECT_FALSE(m.mnuUndo->isEnabled());
}

TEST_F(DesignWindowTest, GridLinesStartAtAMultipleOfTheStepAndMayGoToTheCGViewOnly) {
    Globals& s = g();
    s.DesignXMin = -0.5f;
    s.DesignXMax = 1.5f;
    s.DesignYMin = -0.5f;
    s.DesignYMax = 1.5f;
    design::writeDesignBoxes();
    design->ScaleDesignWindows();
    design->GridStepX = design->GridStepY = 0.25f;
    design->picdesign->Cls();
    design->picCGDesign->Cls();
    const QImage before = design->picdesign->Image();
    // With false the grid goes to the chaos-game picture, and the ordinary one must stay identical
    // to the copy taken before.
    design->drawDesignGrid(false);
    EXPECT_EQ(design->picdesign->Image(), before);
    EXPECT_EQ(design->picCGDesign->Point(-0.25, 0.1), RGB(192, 192, 192));

    main().mnuDesignGrid->setChecked(true);
    main().mnuDesignAxes->setChecked(true);
    design->DrawDesign(false);
    // A vertical grid line at x = -0.25 (dotted: some of its pixels), the axes over the grid.
    int grey = 0;
    // The 20 samples go up from y = -0.4, below the maps and the x axis, so grey there can come
    // only from the grid.
    for (int k = 0; k < 20; ++k)
        grey += at(-0.25, -0.4 + k * px(1)) == RGB(192, 192, 192);
    EXPECT_GT(grey, 3);
    // With a step of 0.25 a grid line also falls on x = 0, so finding the axis colour here shows
    // that the axes are drawn last. At y = 1.3 no map outline interferes.
    EXPECT_EQ(at(0, 1.3), g().DesignAxesColor);
}

TEST_F(DesignWindowTest, LayoutCentresASquarePictureAboveTheStatusBoxes) {
    // A client area of 6000 x 6000 twips (400 x 400 pixels).
    QMdiSubWindow* frame = design->frame();
    // The difference between frame and content size is added so that the content itself comes out
    // at 400 by 400.
    frame->resize(400 + frame->width() - design->width(), 400 + frame->height() - design->height());
    QApplication::processEvents();
    ASSERT_EQ(design->size(), QSize(400, 400));
    // H = 6000 - 315 - 360 = 5325, s = 5125: 342 pixels at (29, 7); picCoord at 5245 twips.
    EXPECT_EQ(design->picdesign->geometry(), QRect(29, 7, 342, 342));
    // At 15 twips to the pixel, 5125 twips round to 342 pixels, centring gives (400 - 342) / 2 =
    // 29, and the top margin of 100 twips rounds to 7. The status box at 5245 twips lands on 350.
    EXPECT_EQ(design->picCGDesign->geometry(), design->picdesign->geometry());
    EXPECT_TRUE(design->picTrans->isVisibleTo(design));
    EXPECT_EQ(design->picCoord->y(), 350);
    EXPECT_EQ(design->picCoord->x(), 29);
    EXPECT_EQ(design->picTrans->x(), design->picCoord->geometry().right() + 1);
    // The toolbar gets its 360 twips along the bottom edge.
    EXPECT_EQ(design->Toolbar1->geometry(), QRect(0, 376, 400, 24));
    // The pictures carry the design extents after the layout.
    EXPECT_DOUBLE_EQ(design->picdesign->ScaleLeft(), g().DesignXMin);

    // So small that the picture is at most 158 pixels wide: picTrans goes, picCoord takes the width.
    frame->resize(200 + frame->width() - design->width(), 220 + frame->height() - design->height());
    QApplication::processEvents();
    EXPECT_LE(design->picdesign->width(), 158);
    EXPECT_FALSE(design->picTrans->isVisibleTo(design));
    EXPECT_EQ(design->picCoord->width(), design->picdesign->width());
}

TEST_F(DesignWindowTest, ButtonsNeedingMoreRowsThanReservedTakeThemFromThePicture) {
    // 150 x 150 pixels: the buttons wrap onto three rows, 1080 twips where 720 are reserved.
    QMdiSubWindow* frame = design->frame();
    frame->resize(150 + frame->width() - design->width(), 150 + frame->height() - design->height());
    QApplication::processEvents();
    ASSERT_EQ(design->size(), QSize(150, 150));
    // The toolbar's final place may need further events after the resize, so this waits for it
    // before the other positions are compared. Three rows of 24 pixels make 72, which starts at
    // 150 - 72 = 78.
    EXPECT_SOON(design->Toolbar1->geometry() == QRect(0, 78, 150, 72), "design->Toolbar1 at its place");
    // H = 2250 - 315 - 1080 = 855, s = 655: the picture at top 100, picCoord at 775 twips.
    EXPECT_EQ(design->picdesign->geometry(), QRect(53, 7, 44, 44));
    // 655 twips round to 44 pixels, centred at (150 - 44) / 2 = 53, and 775 twips round to 52.
    EXPECT_EQ(design->picCoord->y(), 52);
    EXPECT_LE(design->picCoord->geometry().bottom(), design->Toolbar1->y());
    for (int i = 1; i <= 15; ++i)
        EXPECT_TRUE(design->Toolbar1->rect().contains(design->Toolbar1Buttons[i]->geometry())) << i;
}

TEST_F(DesignWindowTest, ClosingHidesTheWindowAndTheToolbarHasItsFifteenButtons) {
    design->frame()->close();
    QApplication::processEvents();
    EXPECT_FALSE(design->Visible());
    // Closing hides the form but does not destroy it: get() still returns the same object, so
    // pointers to it stay valid.
    EXPECT_EQ(&frmDesign::get(), design);
    const char* keys[] = {"new",         "duplicate",    "delete",   "horizontal", "vertical",
                          "rotate left", "rotate right", "polygon",  "axes",       "fixed points",
                          "grid",        "lines",        "zoom out", "zoom in",    "help"};
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(design->Toolbar1Buttons[i]->objectName(), QString::fromLatin1(keys[i - 1]));
    EXPECT_EQ(design->Toolbar1Buttons[6]->defaultAction()->toolTip(),
              QStringLiteral("Rotate Counterclockwise (ccw)"));
    const QList<QAction*> left = design->Toolbar1Menus[6]->actions();
    ASSERT_EQ(left.size(), 7);
    EXPECT_EQ(left[0]->text(), QStringLiteral("30\u00BA ccw"));
    // This item has the key "180 left" although it sits in the rotate right menu and reads cw. A
    // half turn ends the same either way, and a lookup in this menu must use that key.
    EXPECT_EQ(design->Toolbar1Menus[7]->actions()[5]->objectName(), QStringLiteral("180 left"));
    EXPECT_EQ(design->Toolbar1Menus[7]->actions()[5]->text(), QStringLiteral("180\u00BA cw"));
    EXPECT_EQ(left[6]->text(), QStringLiteral("Other..."));
}

TEST_F(DesignWindowTest, RefreshFunctionsWritesTheSelectedRowInTheTablesForm) {
    Globals& s = g();
    frmfunctions& table = frmfunctions::get();
    s.SelectedMap = 1;
    setMap(s.CurrentIfs, 1, 0.25f, -0.5f, 0.125f, 1, 0.4f, -0.3f);
    design->RefreshFunctions();
    EXPECT_EQ(table.txta[1]->text(), QStringLiteral("0.250"));
    EXPECT_EQ(table.txtb[1]->text(), QStringLiteral("-0.500"));
    EXPECT_EQ(table.txtD[1]->text(), QStringLiteral("1.000"));
    EXPECT_EQ(table.txtF[1]->text(), QStringLiteral("-0.300"));

    s.CodeForm = 1; // r, s, the two angles, then e and f
    // The first column (0, 0.5) has length 0.5 and points at 90 degrees, which gives r = 0.500 in
    // the a box and 90.00 in the c box. Angles are written with two decimals, the other values
    // with three.
    setMap(s.CurrentIfs, 1, 0, -0.5f, 0.5f, 0, 0.7f, 0.1f);
    design->RefreshFunctions();
    EXPECT_EQ(table.txta[1]->text(), QStringLiteral("0.500"));
    EXPECT_EQ(table.txtC[1]->text(), QStringLiteral("90.00"));
    EXPECT_EQ(table.txtE[1]->text(), QStringLiteral("0.700"));
}
