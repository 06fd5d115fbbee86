#include "design_ops/DesignGeometry.h"
#include "design_window/DesignNeighbours.h"
#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Keys.h"
#include "support/Menus.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <array>
#include <cmath>

using namespace platform;

namespace {

void setMap(IfsRecord& ifs, int i, float a, float b, float c, float d, float e, float f) {
    ifs.A[i] = a;
    ifs.B[i] = b;
    ifs.C[i] = c;
    ifs.D[i] = d;
    ifs.E[i] = e;
    ifs.F[i] = f;
}

PolygonRecord unitSquare() {
    PolygonRecord p;
    const float pts[][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    p.kind = 2;
    p.count = 5;
    for (int k = 0; k < 5; ++k) {
        p.x[k + 1] = pts[k][0];
        p.y[k + 1] = pts[k][1];
    }
    return p;
}

} // namespace

// Three half-size copies of the unit square (map 0 at the origin, map 1 right of it, map 2 above
// between them), in a shown design window, driven through the picture box's own events.
class DesignEditingTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Globals& s = g();
        s.CurrentIfs.Name = QStringLiteral("Test");
        s.CurrentIfs.MapCount = 3;
        setMap(s.CurrentIfs, 0, 0.5f, 0, 0, 0.5f, 0, 0);
        setMap(s.CurrentIfs, 1, 0.5f, 0, 0, 0.5f, 0.5f, 0);
        setMap(s.CurrentIfs, 2, 0.5f, 0, 0, 0.5f, 0.25f, 0.5f);
        main().SetUpFunctions(3);
        table().txtMaps->setText(QStringLiteral("3"));
        table().setCaption(QStringLiteral("IFS [Test]"));
        const ColorLong colours[3] = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 128, 0)};
        for (int i = 0; i < 3; ++i) {
            s.MapColors[i] = colours[i];
            table().picColor[i]->setBackColor(colours[i]);
        }
        s.InitialPolygon = unitSquare();
        main().show();
        design = &frmDesign::get();
        design->Show();
        design->frame()->resize(480, 560);
        QApplication::processEvents();
        main().DesignScale();
        box()->setFocus();
    }

    static frmfunctions& table() { return frmfunctions::get(); }
    PictureBox* box() const { return design->picdesign; }
    QPoint pixel(double x, double y) const { return box()->toPixel(x, y); }
    // The world point the picture box reports for a pixel.
    double worldX(QPoint p) const { return box()->userX(p.x()); }
    double worldY(QPoint p) const { return box()->userY(p.y()); }
    double px(double n) const { return box()->ScaleX(n, vbPixels, vbUser); }

    void press(QPoint p, Qt::KeyboardModifiers mods = {}) {
        QTest::mousePress(box(), Qt::LeftButton, mods, p);
    }
    void moveTo(QPoint p) { QTest::mouseMove(box(), p); }
    void release(QPoint p, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseRelease(box(), Qt::LeftButton, mods, p);
    }
    void click(double x, double y, Qt::KeyboardModifiers mods = {}) {
        const QPoint p = pixel(x, y);
        press(p, mods);
        release(p, mods);
    }
    // A key as the keyboard sends it: modifiers held are the caller's to press and release.
    void key(QEvent::Type type, int k, Qt::KeyboardModifiers mods = {}) {
        QKeyEvent event(type, k, mods);
        QCoreApplication::sendEvent(box(), &event);
    }
    // A modifier key goes down or up as the X server sends it through Qt: the event carries the
    // state after the key, which QKeyEvent::modifiers() then flips for the key's own modifier, so
    // the press reads without the modifier and the release with it.
    static Qt::KeyboardModifiers own(Qt::Key k) {
        return k == Qt::Key_Shift     ? Qt::ShiftModifier
               : k == Qt::Key_Control ? Qt::ControlModifier
                                      : Qt::AltModifier;
    }
    void hold(Qt::Key k) { key(QEvent::KeyPress, k, own(k)); }
    void letGo(Qt::Key k) { key(QEvent::KeyRelease, k); }
    void tap(int k, Qt::KeyboardModifiers mods = {}) {
        key(QEvent::KeyPress, k, mods);
        key(QEvent::KeyRelease, k, mods);
    }
    bool starred() const { return table().Caption().endsWith(QLatin1String("*]")); }
    QString undoCaption() { return main().mnuUndo->text(); }

    frmDesign* design = nullptr;
};

TEST_F(DesignEditingTest, ClickingAnOutlineSelectsAndEmptySpaceDeselects) {
    Globals& s = g();
    click(0.75, 0); // the bottom edge of map 1
    EXPECT_TRUE(s.IsMapSelected);
    EXPECT_EQ(s.SelectedMap, 1);
    EXPECT_EQ(design->MousePointer(), 0); // released
    EXPECT_EQ(s.EditCount, 0);
    EXPECT_TRUE(main().mnuDesignRotate->isEnabled());
    // The grab square at the box's top-right corner is drawn in the map's colour.
    EXPECT_EQ(box()->Point(1 + px(1), 0.5 + px(1)), RGB(0, 0, 255));

    // Where two outlines meet the selected map wins; among others the lowest index.
    click(0.5, 0.25); // map 0's right edge and map 1's left edge
    EXPECT_EQ(s.SelectedMap, 1);

    click(0.6, 0.75 - 0.1); // inside map 2, on no outline
    EXPECT_FALSE(s.IsMapSelected);
    EXPECT_FALSE(main().mnuDesignRotate->isEnabled());
    click(0.5, 0.25);
    EXPECT_EQ(s.SelectedMap, 0);
}

TEST_F(DesignEditingTest, DraggingMovesTheMapByTheWorldDistanceAndUndoRedoFollow) {
    Globals& s = g();
    const QPoint start = pixel(0.6, 0); // on map 1's bottom edge, off its grab squares
    const QPoint end = start + QPoint(40, -25);
    press(start);
    moveTo(start + QPoint(20, -10));
    moveTo(end);
    const double dx = worldX(end) - worldX(start), dy = worldY(end) - worldY(start);
    EXPECT_FLOAT_EQ(s.CurrentIfs.E[1], static_cast<float>(0.5 + dx));
    EXPECT_FLOAT_EQ(s.CurrentIfs.F[1], static_cast<float>(dy));
    EXPECT_EQ(table().txtE[1]->text(), design::format000(0.5 + dx));
    EXPECT_EQ(undoCaption(), QStringLiteral("&Undo Move"));
    EXPECT_TRUE(s.MovePending);
    EXPECT_EQ(s.EditCount, 0); // counted at the release
    release(end);
    EXPECT_EQ(s.EditCount, 1);
    EXPECT_TRUE(starred());
    EXPECT_TRUE(main().mnuUndo->isEnabled());
    EXPECT_FALSE(s.MovePending);

    main().mnuUndo->trigger();
    EXPECT_FLOAT_EQ(s.CurrentIfs.E[1], 0.5f);
    EXPECT_FLOAT_EQ(s.CurrentIfs.F[1], 0.0f);
    EXPECT_EQ(table().txtE[1]->text(), QStringLiteral("0.500"));
    EXPECT_EQ(undoCaption(), QStringLiteral("&Redo Move"));
    EXPECT_EQ(s.EditCount, 0);
    EXPECT_FALSE(starred());

    main().mnuUndo->trigger();
    EXPECT_FLOAT_EQ(s.CurrentIfs.E[1], static_cast<float>(0.5 + dx));
    EXPECT_EQ(undoCaption(), QStringLiteral("&Undo Move"));
    EXPECT_EQ(s.EditCount, 1);
    EXPECT_TRUE(starred());

    // Selecting another map forgets the pending undo; deselecting does not.
    click(0.25, 0);
    EXPECT_FALSE(main().mnuUndo->isEnabled());
}

TEST_F(DesignEditingTest, APressWithoutADragCountsNoEdit) {
    Globals& s = g();
    const QPoint p = pixel(0.75, 0);
    press(p);
    moveTo(p + QPoint(2, 1));
    release(p + QPoint(2, 1));
    EXPECT_TRUE(s.IsMapSelected);
    EXPECT_FLOAT_EQ(s.CurrentIfs.E[1], 0.5f);
    EXPECT_EQ(s.EditCount, 0);
    EXPECT_FALSE(main().mnuUndo->isEnabled());
}

TEST_F(DesignEditingTest, AGrabSquareResizesFromTheOppositeEdge) {
    Globals& s = g();
    click(0.25, 0); // select map 0, box 0..0.5 by 0..0.5
    ASSERT_EQ(s.SelectedMap, 0);
    const QPoint square = pixel(0.5, 0.25);
    // Hovering shows the horizontal double arrow; Ctrl turns it vertical (shear).
    moveTo(square);
    EXPECT_EQ(design->MousePointer(), 9);
    hold(Qt::Key_Control);
    EXPECT_EQ(design->MousePointer(), 7);
    letGo(Qt::Key_Control);
    EXPECT_EQ(design->MousePointer(), 9);

    press(square);
    const QPoint end = pixel(0.75, 0.25);
    moveTo(end);
    const double factor = worldX(end) / 0.5; // the left edge x = 0 stays
    EXPECT_FLOAT_EQ(s.CurrentIfs.A[0], static_cast<float>(0.5 * factor));
    EXPECT_FLOAT_EQ(s.CurrentIfs.D[0], 0.5f);
    EXPECT_FLOAT_EQ(s.CurrentIfs.E[0], 0.0f);
    EXPECT_EQ(table().txta[0]->text(), design::format000(0.5 * factor));
    EXPECT_EQ(undoCaption(), QStringLiteral("&Undo Resize"));
    release(end);
    EXPECT_EQ(s.EditCount, 1);
    // The box follows the new size at the release.
    EXPECT_NEAR(s.MapBoxes[0].xmax, worldX(end), 1e-5);

    main().mnuUndo->trigger();
    EXPECT_FLOAT_EQ(s.CurrentIfs.A[0], 0.5f);
    EXPECT_EQ(table().txta[0]->text(), QStringLiteral("0.500"));
    EXPECT_EQ(s.EditCount, 0);
}

TEST_F(DesignEditingTest, CtrlOnACornerRotatesAndCountsOneEditEvenWithoutMoving) {
    Globals& s = g();
    click(0.25, 0);
    const QPoint corner = pixel(0.5, 0.5); // square 4
    main().ResetUndoMenu();
    hold(Qt::Key_Control);
    press(corner, Qt::ControlModifier);
    EXPECT_EQ(design->MousePointer(), 99);
    release(corner, Qt::ControlModifier);
    letGo(Qt::Key_Control);
    EXPECT_EQ(s.EditCount, 1);
    EXPECT_TRUE(main().mnuUndo->isEnabled());
    EXPECT_EQ(undoCaption(), QStringLiteral("&Undo Rotation"));

    // A quarter turn about the box centre (0.25, 0.25): from the corner to the top-left corner.
    press(corner, Qt::ControlModifier);
    moveTo(pixel(0, 0.5));
    EXPECT_EQ(undoCaption(), QStringLiteral("&Undo Rotation"));
    EXPECT_NEAR(s.CurrentIfs.A[0], 0, 0.01);
    EXPECT_NEAR(s.CurrentIfs.C[0], 0.5, 0.01);
    EXPECT_NEAR(s.CurrentIfs.E[0], 0.5, 0.01);
    release(pixel(0, 0.5), Qt::ControlModifier);
    EXPECT_EQ(s.EditCount, 2);
    main().mnuUndo->trigger();
    EXPECT_FLOAT_EQ(s.CurrentIfs.A[0], 0.5f);
    EXPECT_FLOAT_EQ(s.CurrentIfs.E[0], 0.0f);
}

TEST_F(DesignEditingTest, FlipsAreAboutTheBoxCentreAndWriteTheCells) {
    Globals& s = g();
    click(0.25, 0);
    design->FlipPoly(-1);
    EXPECT_FLOAT_EQ(s.CurrentIfs.A[0], -0.5f);
    EXPECT_FLOAT_EQ(s.CurrentIfs.E[0], 0.5f);
    EXPECT_EQ(table().txta[0]->text(), QStringLiteral("-0.500"));
    EXPECT_EQ(table().txtE[0]->text(), QStringLiteral("0.500"));
    EXPECT_FLOAT_EQ(s.OriginalMap.a, 0.5f);
    // Undo of a reflection reflects once more.
    main().LastReflectionDirection = -1;
    main().RegisterUndo(QStringLiteral("&Undo Reflection"));
    main().mnuUndo->trigger();
    EXPECT_FLOAT_EQ(s.CurrentIfs.A[0], 0.5f);
    EXPECT_FLOAT_EQ(s.CurrentIfs.E[0], 0.0f);
    EXPECT_EQ(undoCaption(), QStringLiteral("&Redo Reflection"));
    design->FlipPoly(1);
    EXPECT_FLOAT_EQ(s.CurrentIfs.D[0], -0.5f);
    EXPECT_FLOAT_EQ(s.CurrentIfs.F[0], 0.5f);
}

TEST_F(DesignEditingTest, ShiftArrowsMoveByPixelsAndCountOneEditAtTheShiftRelease) {
    Globals& s = g();
    tap(Qt::Key_1);
    ASSERT_TRUE(s.IsMapSelected);
    ASSERT_EQ(s.SelectedMap, 0);
    hold(Qt::Key_Shift);
    for (int k = 0; k < 3; ++k)
        tap(Qt::Key_Right, Qt::ShiftModifier);
    tap(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(s.EditCount, 0);
    EXPECT_FLOAT_EQ(s.CurrentIfs.E[0], static_cast<float>(3 * px(1)));
    EXPECT_FLOAT_EQ(s.CurrentIfs.F[0], static_cast<float>(-box()->ScaleY(1, vbPixels, vbUser)));
    EXPECT_EQ(undoCaption(), QStringLiteral("&Undo Move"));
    letGo(Qt::Key_Shift);
    EXPECT_EQ(s.EditCount, 1);
    EXPECT_TRUE(starred());
    main().mnuUndo->trigger();
    EXPECT_FLOAT_EQ(s.CurrentIfs.E[0], 0.0f);
    EXPECT_FLOAT_EQ(s.CurrentIfs.F[0], 0.0f);
    EXPECT_EQ(s.EditCount, 0);
}

TEST_F(DesignEditingTest, RotationAndShearKeysAreSeriesCommittedByTheirModifier) {
    Globals& s = g();
    tap(Qt::Key_3);
    ASSERT_EQ(s.SelectedMap, 2);
    hold(Qt::Key_Control);
    for (int k = 0; k < 10; ++k)
        tap(Qt::Key_Up, Qt::ControlModifier);
    tap(Qt::Key_Left, Qt::ControlModifier); // does nothing
    letGo(Qt::Key_Control);
    EXPECT_EQ(s.EditCount, 1);
    // Five degrees about the box centre (0.5, 0.75).
    const double t = 5 * 0.017453292;
    EXPECT_NEAR(s.CurrentIfs.A[2], 0.5 * std::cos(t), 1e-5);
    EXPECT_NEAR(s.CurrentIfs.C[2], 0.5 * std::sin(t), 1e-5);
    main().mnuUndo->trigger();
    EXPECT_FLOAT_EQ(s.CurrentIfs.C[2], 0.0f);

    // Alt+Up twice then Alt+Right: only the last direction's shear stays.
    hold(Qt::Key_Alt);
    tap(Qt::Key_Up, Qt::AltModifier);
    tap(Qt::Key_Up, Qt::AltModifier);
    tap(Qt::Key_Right, Qt::AltModifier);
    letGo(Qt::Key_Alt);
    const double T = std::tan(0.5 * 0.017453292522222223);
    EXPECT_FLOAT_EQ(s.CurrentIfs.C[2], 0.0f);
    EXPECT_NEAR(s.CurrentIfs.B[2], 0.5 * T, 1e-7);
    EXPECT_EQ(undoCaption(), QStringLiteral("&Undo Shear"));
    EXPECT_EQ(s.EditCount, 1);
}

TEST_F(DesignEditingTest, WindowKeys) {
    Globals& s = g();
    MDIForm1& m = main();
    // Digits select maps that exist; Shift and two digits give numbers from 10.
    tap(Qt::Key_7);
    EXPECT_FALSE(s.IsMapSelected);
    tap(Qt::Key_2);
    EXPECT_EQ(s.SelectedMap, 1);
    tap(Qt::Key_Escape);
    EXPECT_FALSE(s.IsMapSelected);

    // Page Down zooms out (undoable, no edit), Home fits again.
    const float width = s.DesignXMax - s.DesignXMin;
    tap(Qt::Key_PageDown);
    EXPECT_GT(s.DesignXMax - s.DesignXMin, width);
    EXPECT_EQ(undoCaption(), QStringLiteral("&Undo Zoom"));
    m.mnuUndo->trigger();
    EXPECT_FLOAT_EQ(s.DesignXMax - s.DesignXMin, width);
    EXPECT_FALSE(m.mnuUndo->isEnabled());
    tap(Qt::Key_PageUp);
    tap(Qt::Key_Home);
    EXPECT_FLOAT_EQ(s.DesignXMax - s.DesignXMin, width);

    // An arrow without modifiers shifts the window by one hundredth.
    const float left = s.DesignXMin;
    tap(Qt::Key_Right);
    EXPECT_NEAR(s.DesignXMin, left + 0.01 * width, 0.001);

    // Ctrl+A and Ctrl+G switch axes and grid; the grid keys step only while the grid shows.
    tap(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(m.mnuDesignAxes->isChecked());
    tap(Qt::Key_Plus);
    EXPECT_FLOAT_EQ(design->GridStepX, 0.1f);
    tap(Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(m.mnuDesignGrid->isChecked());
    tap(Qt::Key_Plus);
    EXPECT_FLOAT_EQ(design->GridStepX, 0.125f);
    EXPECT_FLOAT_EQ(design->GridStepY, 0.125f);
    tap(Qt::Key_Minus);
    tap(Qt::Key_Minus);
    EXPECT_FLOAT_EQ(design->GridStepX, 0.05f);
    tap(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(m.mnuDesignFP->isChecked());
}

TEST_F(DesignEditingTest, DrawingAPolygonWithClicksSnapsClosesAndFinishes) {
    Globals& s = g();
    MDIForm1& m = main();
    m.mnuDrawPoly_Click();
    ASSERT_TRUE(design->PolyDrawing);
    EXPECT_FALSE(design->toolbarButton("new")->isEnabled());
    design->GridStepX = 0.25f;
    design->GridStepY = 0.5f;
    click(0.3, 0.3, Qt::ShiftModifier); // snaps to (0.25, 0.5)
    EXPECT_EQ(design->PolyVertexCount, 1);
    EXPECT_FLOAT_EQ(s.DrawnPolygon.x[1], 0.25f);
    EXPECT_FLOAT_EQ(s.DrawnPolygon.y[1], 0.5f);
    EXPECT_FLOAT_EQ(design->PieceStartX, 0.25f);
    click(0.8, 0.5);
    click(0.8, 0.9);
    // The edge from vertex 1 to vertex 2 is drawn.
    EXPECT_NE(box()->Point(0.5, 0.5 - px(0.2)), vbWhite);
    // Near the first vertex the cursor shows a cross; the click closes the piece.
    moveTo(pixel(0.25 + px(2), 0.5));
    EXPECT_EQ(design->MousePointer(), 2);
    click(0.25 + px(2), 0.5);
    EXPECT_EQ(design->PolyVertexCount, 4);
    EXPECT_FLOAT_EQ(s.DrawnPolygon.x[4], 0.25f);

    // L lifts the pen; D after one click goes back into the first piece.
    tap(Qt::Key_L);
    EXPECT_TRUE(design->PolyNewPiece);
    EXPECT_EQ(design->PolyVertexCount, 5);
    tap(Qt::Key_L); // a second L: no piece is open
    EXPECT_EQ(design->PolyVertexCount, 5);
    click(-0.2, -0.2);
    EXPECT_EQ(design->PolyVertexCount, 6);
    tap(Qt::Key_D);
    EXPECT_EQ(design->PolyVertexCount, 4);
    EXPECT_FALSE(design->PolyNewPiece);

    tap(Qt::Key_Q);
    EXPECT_FALSE(design->PolyDrawing);
    EXPECT_TRUE(design->PolyFinished);
    EXPECT_EQ(s.InitialPolygon.count, 4);
    EXPECT_NEAR(s.InitialPolygon.x[3], 0.8, px(1));
    EXPECT_TRUE(m.mnuDesignPoly->isChecked());
    EXPECT_TRUE(design->toolbarButton("new")->isEnabled());
    EXPECT_EQ(m.checkedPolygonItem(), 13);
    EXPECT_TRUE(m.mnupoly[13]->isEnabled());
    EXPECT_TRUE(m.mnuFileSavePolygon->isEnabled());
}

TEST_F(DesignEditingTest, FinishingAtOnceKeepsTheOldPolygonAndGivesBackMenusAndToolbar) {
    MDIForm1& m = main();
    const std::vector<QAction*> items = {m.mnuDesignNew,       m.mnuDesignSwap,    m.mnuPickPoly,
                                         m.mnuDesignLoadPoly,  m.mnuDrawPoly,      m.mnuDesignLineThickness,
                                         m.mnuDesignPoly,      m.mnuDesignPreview, m.mnuDesignLoadPicture,
                                         m.mnuDesignClearPict, m.mnuDesignFitWin,  m.mnuEditPaste,
                                         m.mnuFileSavePolygon};
    const auto states = [&] {
        std::vector<bool> out;
        for (QAction* item : items)
            out.push_back(item->isEnabled());
        for (int b = 1; b <= 15; ++b)
            out.push_back(design->Toolbar1Buttons[b]->isEnabled());
        return out;
    };
    design->AdjustDesignMenu(false);                // nothing is selected, as drawing leaves it
    design->Toolbar1Buttons[13]->setEnabled(false); // a button that was off stays off
    const std::vector<bool> before = states();
    EXPECT_FALSE(m.mnuDesignClearPict->isEnabled());

    m.mnuDrawPoly->trigger();
    ASSERT_TRUE(design->PolyDrawing);
    for (QAction* item : items)
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    for (QAction* item : {m.mnuDesignAxes, m.mnuDesignFP, m.mnuDesignGrid})
        EXPECT_TRUE(item->isEnabled());
    for (int b = 1; b <= 15; ++b)
        EXPECT_EQ(design->Toolbar1Buttons[b]->isEnabled(), b >= 9 && b <= 11) << b;

    tap(Qt::Key_Q);
    EXPECT_FALSE(design->PolyDrawing);
    EXPECT_EQ(g().InitialPolygon.count, 5);
    EXPECT_EQ(g().InitialPolygon.kind, 2);
    EXPECT_EQ(states(), before);
    EXPECT_EQ(m.checkedPolygonItem(), 0);
}

TEST_F(DesignEditingTest, APolygonHoldsAtMost110EntriesLiftsAndClosingsIncluded) {
    const Globals& s = g();
    main().mnuDrawPoly->trigger();
    const auto at = [](int i) { return std::pair{0.02 + (i % 11) * 0.09, 0.02 + (i / 11) * 0.09}; };
    for (int i = 0; i < 110; ++i)
        click(at(i).first, at(i).second);
    ASSERT_EQ(design->PolyVertexCount, 110);
    click(0.5, 0.97);                 // a 111th vertex
    click(at(0).first, at(0).second); // closing the piece
    tap(Qt::Key_L);
    EXPECT_EQ(design->PolyVertexCount, 110);
    EXPECT_FALSE(design->PolyNewPiece);

    // After D, a lift takes the last place and the next piece cannot start.
    tap(Qt::Key_D);
    tap(Qt::Key_L);
    EXPECT_EQ(design->PolyVertexCount, 110);
    EXPECT_TRUE(PolygonRecord::isLift(s.DrawnPolygon.x[110]));
    click(0.5, 0.97);
    EXPECT_EQ(design->PolyVertexCount, 110);
    tap(Qt::Key_Q);
    // The trailing lift is dropped.
    EXPECT_EQ(s.InitialPolygon.count, 109);
    EXPECT_NEAR(s.InitialPolygon.x[109], at(108).first, px(1));
}

TEST_F(DesignEditingTest, PicturesOfTheEditing) {
    const QString folder = qEnvironmentVariable("QUILLORY_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    main().mnuDesignAxes->setChecked(true);
    main().mnuDesignFP->setChecked(true);
    click(0.6, 0.5); // map 2's bottom edge
    QApplication::processEvents();
    design->frame()->grab().save(folder + "/design-selected.png");
    const QPoint corner = pixel(0.75, 1);
    press(corner, Qt::ControlModifier);
    moveTo(pixel(0.95, 0.8));
    QApplication::processEvents();
    design->frame()->grab().save(folder + "/design-rotating.png");
    release(pixel(0.95, 0.8), Qt::ControlModifier);
    main().mnuDrawPoly_Click();
    click(0.1, 0.1);
    click(0.9, 0.2);
    click(0.5, 0.9);
    moveTo(pixel(0.2, 0.6));
    QApplication::processEvents();
    design->frame()->grab().save(folder + "/design-polygon.png");
}

// A chaos-game definition of two maps in its design view, with the reference point set.
class ChaosGameViewTest : public DesignEditingTest {
  protected:
    void SetUp() override {
        DesignEditingTest::SetUp();
        Globals& s = g();
        MDIForm1& m = main();
        s.ChaosGameMode = 1;
        s.CodeForm = 2;
        s.CurrentIfs.MapCount = 2;
        table().txtMaps->setText(QStringLiteral("2"));
        if (m.mnuCodeFP) {
            m.mnuCodeFP->setCheckable(true);
            m.mnuCodeFP->setChecked(true);
        }
        setMove(0, "S", "R", 0.5f, 90, 1, 0);
        setMove(1, "S", "", 0.5f, 0, 0, 0.5f);
        s.CGRefPoint = {0, 0, true};
        s.DesignXMin = -0.3f;
        s.DesignXMax = 1.3f;
        s.DesignYMin = -0.8f;
        s.DesignYMax = 0.8f;
        design::writeDesignBoxes();
        design->ScaleDesignWindows();
        design->picdesign->hide();
        design->picCGDesign->show();
        design->DrawCGDesign(-1, false);
        cg()->setFocus();
    }
    void setMove(int i, const char* first, const char* second, float ratio, float angle, float fx, float fy) {
        IfsRecord& ifs = g().CurrentIfs;
        ifs.Move1[i] = QString::fromLatin1(first);
        ifs.Move2[i] = QString::fromLatin1(second);
        ifs.Ratio[i] = ratio;
        ifs.Angle[i] = angle;
        ifs.FixedX[i] = fx;
        ifs.FixedY[i] = fy;
        table().txta[i]->setText(ifs.Move1[i]);
        table().txtb[i]->setText(ifs.Move2[i]);
        table().txtC[i]->clear();
        table().txtD[i]->clear();
        table().txtFPx[i]->setText(design::format000(fx));
        table().txtFPy[i]->setText(design::format000(fy));
        table().CGMatrix(i);
    }
    PictureBox* cg() const { return design->picCGDesign; }
    QPoint cgPixel(double x, double y) const { return cg()->toPixel(x, y); }
    void cgKey(QEvent::Type type, int k, Qt::KeyboardModifiers mods = {}) {
        QKeyEvent event(type, k, mods);
        QCoreApplication::sendEvent(cg(), &event);
    }
};

TEST_F(ChaosGameViewTest, ChainsRunFromTheReferencePointThroughEachMove) {
    const ColorLong red = RGB(255, 0, 0);
    // Map 0: scaled halfway to (1, 0), then a quarter turn about it down to (1, -0.5).
    EXPECT_EQ(cg()->Point(0.25, 0), red);
    const double r = 0.5 / std::sqrt(2.0);
    int onArc = 0;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            onArc += cg()->Point(1 - r + dx * cg()->ScaleX(1, vbPixels, vbUser),
                                 -r + dy * cg()->ScaleX(1, vbPixels, vbUser)) == red;
    EXPECT_GT(onArc, 0);
    EXPECT_EQ(cg()->Point(1, -0.5), red);    // its dot
    EXPECT_EQ(cg()->Point(0, 0), vbBlack);   // the reference point
    EXPECT_EQ(cg()->Point(1, 0.3), vbWhite); // no arc on the upper side

    // Without a reference point only the fixed points are drawn.
    g().CGRefPoint.IsSet = false;
    design->DrawCGDesign(-1, false);
    EXPECT_EQ(cg()->Point(0.25, 0), vbWhite);
    EXPECT_EQ(cg()->Point(1, 0), red);
}

TEST_F(ChaosGameViewTest, AFixedPointIsDraggedAndMovedByArrowsAsUndoableEdits) {
    Globals& s = g();
    const QPoint start = cgPixel(1, 0);
    QTest::mousePress(cg(), Qt::LeftButton, {}, start);
    EXPECT_TRUE(s.IsCGMoveSelected);
    EXPECT_EQ(s.SelectedMap, 0);
    const QPoint end = start + QPoint(-30, 20);
    QTest::mouseMove(cg(), start + QPoint(-15, 10));
    QTest::mouseMove(cg(), end);
    QTest::mouseRelease(cg(), Qt::LeftButton, {}, end);
    EXPECT_NEAR(s.CurrentIfs.FixedX[0], cg()->userX(end.x()), 1e-5);
    EXPECT_EQ(s.EditCount, 1);
    EXPECT_EQ(undoCaption(), QStringLiteral("&Undo Move"));
    // The map's coefficients follow its fixed point: the point is still fixed.
    const IfsRecord& ifs = s.CurrentIfs;
    const double fx = ifs.FixedX[0], fy = ifs.FixedY[0];
    EXPECT_NEAR(ifs.A[0] * fx + ifs.B[0] * fy + ifs.E[0], fx, 1e-5);
    main().mnuUndo->trigger();
    EXPECT_FLOAT_EQ(s.CurrentIfs.FixedX[0], 1.0f);
    EXPECT_FLOAT_EQ(s.CurrentIfs.FixedY[0], 0.0f);
    EXPECT_EQ(table().txtFPx[0]->text(), QStringLiteral("1.000"));
    EXPECT_EQ(s.EditCount, 0);

    // Shift+Left moves it one pixel; the key's release counts the edit.
    cgKey(QEvent::KeyPress, Qt::Key_Shift);
    cgKey(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_NEAR(s.CurrentIfs.FixedX[0], 1 - cg()->ScaleX(1, vbPixels, vbUser), 1e-6);
    EXPECT_EQ(s.EditCount, 0);
    cgKey(QEvent::KeyRelease, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(s.EditCount, 1);
    main().mnuUndo->trigger();
    EXPECT_FLOAT_EQ(s.CurrentIfs.FixedX[0], 1.0f);
}

TEST_F(ChaosGameViewTest, TheReferencePointIsDraggedWithoutCountingAnEdit) {
    Globals& s = g();
    const QPoint start = cgPixel(0, 0);
    QTest::mousePress(cg(), Qt::LeftButton, {}, start);
    QTest::mouseMove(cg(), cgPixel(0.2, 0.4));
    QTest::mouseRelease(cg(), Qt::LeftButton, {}, cgPixel(0.2, 0.4));
    EXPECT_NEAR(s.CGRefPoint.X, 0.2, 0.01);
    EXPECT_EQ(s.EditCount, 0);
    EXPECT_EQ(undoCaption(), QStringLiteral("&Undo Move Reference Point"));
    main().mnuUndo->trigger();
    EXPECT_FLOAT_EQ(s.CGRefPoint.X, 0.0f);
    EXPECT_EQ(undoCaption(), QStringLiteral("&Redo Move Reference Point"));
    EXPECT_EQ(s.EditCount, 0);
    // Ctrl with the right button places it at once.
    QTest::mouseRelease(cg(), Qt::RightButton, Qt::ControlModifier, cgPixel(-0.2, 0.1));
    EXPECT_NEAR(s.CGRefPoint.X, -0.2, 0.01);
}

// An arrow key released while the reference point is dragged: the drag has unselected the map,
// and nothing is written for the row "-1" (which overlaps the map count).
TEST_F(ChaosGameViewTest, AnArrowReleasedDuringAReferencePointDragTouchesNoRow) {
    Globals& s = g();
    QTest::mouseClick(cg(), Qt::LeftButton, {}, cgPixel(1, 0));
    ASSERT_EQ(s.SelectedMap, 0);
    cgKey(QEvent::KeyPress, Qt::Key_Shift);
    cgKey(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
    const IfsRecord before = s.CurrentIfs;
    QTest::mousePress(cg(), Qt::LeftButton, {}, cgPixel(0, 0));
    QTest::mouseMove(cg(), cgPixel(0.2, 0.4), 0);
    ASSERT_EQ(s.SelectedMap, -1);
    cgKey(QEvent::KeyRelease, Qt::Key_Left, Qt::ShiftModifier);
    QTest::mouseRelease(cg(), Qt::LeftButton, {}, cgPixel(0.2, 0.4));
    EXPECT_EQ(s.CurrentIfs.MapCount, 2);
    for (int column = 1; column <= 7; ++column)
        for (int i = 0; i < IfsRecord::Rows; ++i)
            EXPECT_EQ(s.CurrentIfs.coef(i, column), before.coef(i, column)) << column << " " << i;
    // The arrow's move is one edit, and Undo with no map selected changes no row either.
    EXPECT_EQ(s.EditCount, 1);
    main().mnuUndo->trigger();
    EXPECT_EQ(s.CurrentIfs.MapCount, 2);
}

// A key move after a fixed point typed into the table starts from the typed point: Undo Move gives
// that point back, not the one before the typing.
TEST_F(ChaosGameViewTest, UndoOfAKeyMoveAfterATypedFixedPointGivesTheTypedPointBack) {
    Globals& s = g();
    // The table in the fixed point form, as the document's own form shows it.
    main().mnuCodeFP->setChecked(false);
    main().mnuCodeFP_Click();
    table().Show();
    ftable::TableBox* x = table().txtFPx[0];
    x->setFocus();
    x->selectAll();
    QTest::keyClicks(x, "0.2");
    QTest::keyClick(x, Qt::Key_Return);
    ASSERT_FLOAT_EQ(s.CurrentIfs.FixedX[0], 0.2f);
    cg()->setFocus();
    cgKey(QEvent::KeyPress, Qt::Key_1);
    cgKey(QEvent::KeyRelease, Qt::Key_1);
    ASSERT_TRUE(s.IsCGMoveSelected);
    cgKey(QEvent::KeyPress, Qt::Key_Shift);
    cgKey(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
    cgKey(QEvent::KeyRelease, Qt::Key_Right, Qt::ShiftModifier);
    cgKey(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    ASSERT_GT(s.CurrentIfs.FixedX[0], 0.2f);
    ASSERT_EQ(undoCaption(), QStringLiteral("&Undo Move"));
    main().mnuUndo->trigger();
    EXPECT_FLOAT_EQ(s.CurrentIfs.FixedX[0], 0.2f);
    EXPECT_EQ(x->text(), QStringLiteral("0.200"));
}

// A point added with Ctrl and moved by the same drag: the move began where the point was added.
TEST_F(ChaosGameViewTest, UndoOfAMoveOfAPointJustAddedPutsItWhereItWasAdded) {
    Globals& s = g();
    const QPoint at = cgPixel(0.6, 0.5);
    QTest::mousePress(cg(), Qt::LeftButton, Qt::ControlModifier, at);
    ASSERT_EQ(s.CurrentIfs.MapCount, 3);
    const float addedX = s.CurrentIfs.FixedX[2], addedY = s.CurrentIfs.FixedY[2];
    QTest::mouseMove(cg(), at + QPoint(15, 10));
    QTest::mouseMove(cg(), at + QPoint(30, 20));
    QTest::mouseRelease(cg(), Qt::LeftButton, Qt::ControlModifier, at + QPoint(30, 20));
    ASSERT_NE(s.CurrentIfs.FixedX[2], addedX);
    ASSERT_EQ(undoCaption(), QStringLiteral("&Undo Move"));
    main().mnuUndo->trigger();
    EXPECT_EQ(s.CurrentIfs.MapCount, 3);
    EXPECT_FLOAT_EQ(s.CurrentIfs.FixedX[2], addedX);
    EXPECT_FLOAT_EQ(s.CurrentIfs.FixedY[2], addedY);
}

// The selected fixed point is drawn as a filled square in the fill colour: a press right on its
// centre grabs it again.
TEST_F(ChaosGameViewTest, ASelectedFixedPointIsGrabbedAtItsCentre) {
    Globals& s = g();
    const QPoint centre = cgPixel(1, 0);
    QTest::mouseClick(cg(), Qt::LeftButton, {}, centre);
    ASSERT_TRUE(s.IsCGMoveSelected);
    ASSERT_EQ(s.SelectedMap, 0);
    ASSERT_NE(cg()->Point(1, 0), design->mapColour(0));
    QTest::mousePress(cg(), Qt::LeftButton, {}, centre);
    QTest::mouseMove(cg(), centre + QPoint(10, 0));
    QTest::mouseMove(cg(), centre + QPoint(20, 0));
    QTest::mouseRelease(cg(), Qt::LeftButton, {}, centre + QPoint(20, 0));
    EXPECT_NEAR(s.CurrentIfs.FixedX[0], cg()->userX(centre.x() + 20), 1e-5);
    EXPECT_EQ(s.EditCount, 1);
}

// Undo, a list entry shown again and File > New leave no read-out of an edit behind, and New no
// point count of the drawing it emptied.
TEST_F(DesignEditingTest, UndoReopeningAndNewClearTheReadOuts) {
    Globals& s = g();
    const auto moveByKeys = [this] {
        tap(Qt::Key_1);
        hold(Qt::Key_Shift);
        tap(Qt::Key_Right, Qt::ShiftModifier);
        letGo(Qt::Key_Shift);
    };
    moveByKeys();
    ASSERT_EQ(s.EditCount, 1);
    main().mnuUndo->trigger();
    expectShows(*design->picCoord, QString());

    moveByKeys();
    s.FractalList[1] = s.CurrentIfs;
    main().ShowListEntry(1);
    expectShows(*design->picCoord, QString());

    moveByKeys();
    frmFractal& f = frmFractal::get();
    f.Show();
    main().PlayGame(1, 500);
    ASSERT_GT(main().PointCount, 0);
    s.IfsModified = false;
    s.EditCount = 0;
    main().mnuNewIFS->trigger();
    expectShows(*design->picCoord, QString());
    expectShows(*f.picCount, QString());
    EXPECT_EQ(main().PointCount, 0);
}

// ---- key series whose modifier is let go out of the window's sight, and drags ended by Esc ----

namespace {

// The coefficients a to f of map i.
std::array<float, 6> rowOf(int i) {
    const IfsRecord& ifs = g().CurrentIfs;
    return {ifs.A[i], ifs.B[i], ifs.C[i], ifs.D[i], ifs.E[i], ifs.F[i]};
}

} // namespace

class EditEndingTest : public DesignEditingTest {
  protected:
    // Edit > Undo chosen with the mouse: the Edit menu opened from the menu bar, the item clicked.
    void chooseUndo() {
        chooseByMouse(main().menuBar(), main().mnuUndo);
        EXPECT_FALSE(main().mnuEdit->isVisible());
        QApplication::processEvents();
    }
    // A key as the keyboard sends it to whatever has the focus now.
    static void keyToFocus(QEvent::Type type, int k, Qt::KeyboardModifiers mods = {}) {
        QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                          : QApplication::focusWidget()     ? QApplication::focusWidget()
                                                            : QApplication::activeWindow();
        ASSERT_NE(target, nullptr);
        QKeyEvent event(type, k, mods);
        QCoreApplication::sendEvent(target, &event);
    }
    // Map 1 moved one step right with Shift+Right, an edit Undo Move takes back.
    void moveMapOneRight() {
        tap(Qt::Key_1);
        hold(Qt::Key_Shift);
        tap(Qt::Key_Right, Qt::ShiftModifier);
        letGo(Qt::Key_Shift);
        ASSERT_EQ(undoCaption(), QStringLiteral("&Undo Move"));
    }
    // The window chosen in the main window, which is the active one.
    void activate(platform::Form& form) {
        main().activateWindow();
        main().mdiArea->setActiveSubWindow(form.frame());
        QApplication::processEvents();
    }
};

// How the focus leaves the design window in the middle of a key series; the modifier is let go
// where the focus went (or nowhere this program sees).
enum class Away { OtherWindow, OtherProgram, Menu, NoWindowActive };

TEST_F(EditEndingTest, AKeySeriesEndsWhenTheFocusLeavesWithItsModifierHeld) {
    Globals& s = g();
    frmFractal& fractal = frmFractal::get();
    fractal.Show();
    QWidget otherProgram;
    struct Case {
        Away away;
        Qt::Key modifier;
        Qt::Key key;
        const char* caption;
    };
    const Case cases[] = {
        {Away::OtherWindow, Qt::Key_Control, Qt::Key_Up, "&Undo Rotation"},
        {Away::OtherWindow, Qt::Key_Shift, Qt::Key_Right, "&Undo Move"},
        {Away::OtherWindow, Qt::Key_Alt, Qt::Key_Up, "&Undo Shear"},
        {Away::OtherProgram, Qt::Key_Control, Qt::Key_Down, "&Undo Rotation"},
        {Away::Menu, Qt::Key_Alt, Qt::Key_Left, "&Undo Shear"},
        {Away::NoWindowActive, Qt::Key_Shift, Qt::Key_Left, "&Undo Move"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " away " + std::to_string(int(c.away)));
        activate(*design);
        box()->setFocus(Qt::MouseFocusReason);
        const Qt::KeyboardModifiers mods = own(c.modifier);
        const int edits = s.EditCount;
        tap(Qt::Key_2);
        const std::array<float, 6> map1 = rowOf(1);
        hold(c.modifier);
        tap(c.key, mods);
        tap(c.key, mods);
        ASSERT_NE(rowOf(1), map1);

        switch (c.away) {
        case Away::OtherWindow:
            activate(fractal);
            // The fractal window's picture acts on keys through its window: the keys have left the design.
            ASSERT_FALSE(design->isAncestorOf(QApplication::focusWidget()));
            keyToFocus(QEvent::KeyRelease, c.modifier);
            activate(*design);
            break;
        case Away::OtherProgram:
            otherProgram.show();
            otherProgram.activateWindow();
            QApplication::processEvents();
            ASSERT_FALSE(box()->hasFocus());
            main().activateWindow();
            QApplication::processEvents();
            break;
        case Away::Menu: {
            QMenuBar* bar = main().menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, mods,
                              bar->actionGeometry(main().mnuEdit->menuAction()).center());
            ASSERT_TRUE(main().mnuEdit->isVisible());
            keyToFocus(QEvent::KeyRelease, c.modifier);
            keyToFocus(QEvent::KeyPress, Qt::Key_Escape);
            keyToFocus(QEvent::KeyPress, Qt::Key_Escape);
            ASSERT_FALSE(main().mnuEdit->isVisible());
            main().activateWindow(); // the test platform gives no window back its activation
            QApplication::processEvents();
            break;
        }
        case Away::NoWindowActive:
            QApplication::setActiveWindow(nullptr);
            QApplication::processEvents();
            ASSERT_FALSE(box()->hasFocus());
            QApplication::setActiveWindow(&main());
            QApplication::processEvents();
            break;
        }
        // The series counted as if its modifier had been let go here.
        ASSERT_TRUE(box()->hasFocus());
        EXPECT_EQ(s.EditCount, edits + 1);
        EXPECT_TRUE(main().mnuUndo->isEnabled());
        EXPECT_EQ(undoCaption(), QLatin1String(c.caption));

        // Another map's series takes its own before-copy, so Undo gives that map back its own.
        tap(Qt::Key_1);
        const std::array<float, 6> map0 = rowOf(0);
        const std::array<float, 6> map1Edited = rowOf(1);
        hold(c.modifier);
        tap(c.key, mods);
        letGo(c.modifier);
        ASSERT_NE(rowOf(0), map0);
        EXPECT_EQ(s.EditCount, edits + 2);
        chooseUndo();
        EXPECT_EQ(rowOf(0), map0);
        EXPECT_EQ(rowOf(1), map1Edited);
        EXPECT_EQ(s.EditCount, edits + 1);
    }
}

// Esc while the button is still down ends the selection; the edit made so far stays one edit that
// Undo takes back, and nothing of the drag is left over for a later plain click.
TEST_F(EditEndingTest, EscDuringADragKeepsTheEditForUndo) {
    Globals& s = g();
    struct Case {
        const char* caption;
        QPointF select; // a point of the map's outline, clicked first when the map is to be selected
        bool selectFirst;
        QPointF from, to;
        Qt::KeyboardModifiers mods;
        int map;
    };
    const Case cases[] = {
        {"Move", {0.75, 0}, false, {0.6, 0}, {0.8, 0.3}, {}, 1},
        {"Resize", {0.25, 0}, true, {0.5, 0.25}, {0.75, 0.25}, {}, 0},
        {"Rotation", {0.25, 0}, true, {0.5, 0.5}, {0, 0.5}, Qt::ControlModifier, 0},
        {"Shear", {0.25, 0}, true, {0.5, 0.25}, {0.5, 0.4}, Qt::ControlModifier, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const QString undo = QStringLiteral("&Undo ") + QLatin1String(c.caption);
        const QString redo = QStringLiteral("&Redo ") + QLatin1String(c.caption);
        if (c.selectFirst) click(c.select.x(), c.select.y());
        main().ResetUndoMenu();
        const int edits = s.EditCount;
        const std::array<float, 6> before = rowOf(c.map);
        const QPoint from = pixel(c.from.x(), c.from.y()), to = pixel(c.to.x(), c.to.y());
        if (c.mods) hold(Qt::Key_Control);
        press(from, c.mods);
        moveTo((from + to) / 2);
        moveTo(to);
        tap(Qt::Key_Escape, c.mods);
        EXPECT_FALSE(s.IsMapSelected);
        release(to, c.mods);
        if (c.mods) letGo(Qt::Key_Control);
        const std::array<float, 6> edited = rowOf(c.map);
        ASSERT_NE(edited, before);
        EXPECT_EQ(s.EditCount, edits + 1);
        EXPECT_TRUE(starred());
        EXPECT_TRUE(main().mnuUndo->isEnabled());
        EXPECT_EQ(undoCaption(), undo);

        chooseUndo();
        EXPECT_EQ(rowOf(c.map), before);
        EXPECT_EQ(undoCaption(), redo);
        EXPECT_EQ(s.EditCount, edits);

        // A plain click selects the map again and records nothing.
        click(c.select.x(), c.select.y());
        EXPECT_TRUE(s.IsMapSelected);
        EXPECT_EQ(s.SelectedMap, c.map);
        EXPECT_EQ(rowOf(c.map), before);
        EXPECT_EQ(s.EditCount, edits);
        EXPECT_EQ(undoCaption(), redo);
        EXPECT_TRUE(main().mnuUndo->isEnabled());
        // Redo still puts the edit back.
        chooseUndo();
        EXPECT_EQ(rowOf(c.map), edited);
        EXPECT_EQ(s.EditCount, edits + 1);
        chooseUndo();
        click(0.6, 0.75 - 0.1); // empty space: nothing selected for the next case
    }
}
// Esc, or a press on another map, ends a key series whose modifier is still held: the series is
// one edit, and nothing of it is left for a later click.
TEST_F(EditEndingTest, EscOrAPressEndsAKeySeries) {
    Globals& s = g();
    for (const bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "press");
        tap(Qt::Key_1);
        main().ResetUndoMenu();
        const int edits = s.EditCount;
        const std::array<float, 6> map1 = rowOf(1);
        hold(Qt::Key_Shift);
        tap(Qt::Key_Right, Qt::ShiftModifier);
        tap(Qt::Key_Right, Qt::ShiftModifier);
        const std::array<float, 6> moved = rowOf(0);
        if (esc)
            tap(Qt::Key_Escape, Qt::ShiftModifier);
        else
            click(0.75, 0, Qt::ShiftModifier); // map 1's bottom edge
        letGo(Qt::Key_Shift);
        EXPECT_EQ(s.EditCount, edits + 1);
        EXPECT_EQ(s.IsMapSelected, !esc);
        if (esc) {
            EXPECT_TRUE(main().mnuUndo->isEnabled());
            click(0.75, 0); // a plain click afterwards records nothing
            EXPECT_EQ(s.EditCount, edits + 1);
            EXPECT_EQ(rowOf(0), moved);
        } else {
            // The undo belonged to the map selected before.
            EXPECT_FALSE(main().mnuUndo->isEnabled());
        }
        EXPECT_EQ(rowOf(1), map1);
        // A series on map 1 is undone to map 1's own coefficients.
        hold(Qt::Key_Shift);
        tap(Qt::Key_Up, Qt::ShiftModifier);
        letGo(Qt::Key_Shift);
        chooseUndo();
        EXPECT_EQ(rowOf(1), map1);
        EXPECT_EQ(rowOf(0), moved);
        EXPECT_EQ(s.EditCount, edits + 1);
    }
}

// A committed table entry takes a before-copy of its row; a key series on another map afterwards
// takes its own.
TEST_F(EditEndingTest, AKeySeriesAfterATableEntryTakesItsOwnBeforeCopy) {
    Globals& s = g();
    table().Show();
    table().txta[0]->setFocus();
    table().txta[0]->selectAll();
    QTest::keyClicks(table().txta[0], "0.4");
    QTest::keyClick(table().txta[0], Qt::Key_Return);
    ASSERT_EQ(undoCaption(), QStringLiteral("&Undo Text Entry"));
    activate(*design);
    box()->setFocus(Qt::MouseFocusReason);
    tap(Qt::Key_2);
    const std::array<float, 6> map1 = rowOf(1);
    hold(Qt::Key_Control);
    tap(Qt::Key_Up, Qt::ControlModifier);
    letGo(Qt::Key_Control);
    EXPECT_EQ(s.EditCount, 2);
    chooseUndo();
    EXPECT_EQ(rowOf(1), map1);
    EXPECT_FLOAT_EQ(s.CurrentIfs.A[0], 0.4f);
    EXPECT_EQ(s.EditCount, 1);
}

// The Edit menu opened over a value typed into a cell names that value as the edit Undo takes back;
// closed without a choice, it names the edit before again.
TEST_F(EditEndingTest, TheEditMenuNamesATypedValueAsTheEditToUndo) {
    ASSERT_NO_FATAL_FAILURE(moveMapOneRight());
    const std::array<float, 6> moved = rowOf(0);
    table().Show();
    ftable::TableBox* a = table().txta[0];
    a->setFocus();
    a->selectAll();
    QTest::keyClicks(a, "0.4");
    QMenuBar* bar = main().menuBar();
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "chosen" : "closed");
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(main().mnuEdit->menuAction()).center());
        ASSERT_TRUE(main().mnuEdit->isVisible());
        EXPECT_EQ(undoCaption(), QStringLiteral("&Undo Text Entry"));
        EXPECT_TRUE(main().mnuUndo->isEnabled());
        if (chosen) {
            QTest::mouseClick(main().mnuEdit, Qt::LeftButton, {},
                              main().mnuEdit->actionGeometry(main().mnuUndo).center());
            QApplication::processEvents();
            EXPECT_EQ(rowOf(0), moved);
            EXPECT_EQ(undoCaption(), QStringLiteral("&Undo"));
        } else {
            QTest::keyClick(main().mnuEdit, Qt::Key_Escape);
            QTest::keyClick(bar, Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_EQ(undoCaption(), QStringLiteral("&Undo Move"));
            EXPECT_EQ(a->text(), QStringLiteral("0.4"));
        }
    }
}

// Edit > Undo chosen while a value is still being typed into the table takes back that value,
// the last edit, rather than the edit before it.
TEST_F(EditEndingTest, UndoWhileAValueIsTypedTakesBackTheValue) {
    Globals& s = g();
    ASSERT_NO_FATAL_FAILURE(moveMapOneRight());
    const std::array<float, 6> moved = rowOf(0);
    const int edits = s.EditCount;
    table().Show();
    table().txta[0]->setFocus();
    table().txta[0]->selectAll();
    QTest::keyClicks(table().txta[0], "0.3");
    chooseUndo();
    EXPECT_EQ(rowOf(0), moved);
    EXPECT_FLOAT_EQ(table().txta[0]->text().toFloat(), moved[0]);
    EXPECT_EQ(s.EditCount, edits);
    // Text entries have no redo.
    EXPECT_EQ(undoCaption(), QStringLiteral("&Undo"));
    EXPECT_FALSE(main().mnuUndo->isEnabled());
}
