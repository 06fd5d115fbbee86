/*
 * Drives the fractal window inside the whole program by sending mouse and key events to its
 * picture, then reads the outcome from the global state g(), the menu items, the four boxes with
 * the window's bounds, and the pixels. The visible picture carries selection frames and trace dots
 * on top of the drawing, while picImage2 holds the drawing without them, so many tests compare the
 * two. SetUp gives each test the same window size and the world window -1 to 1. Dialogs are
 * answered by functions queued in answers.modalDrivers, which must be queued before the event that
 * opens the dialog.
 */
#include "design_window/FloatingPicture.h"
#include "design_window/cGrabHandles.h"
#include "design_window/frmGridSize.h"
#include "design_window/frmPasteData.h"
#include "engine/EngineNeighbours.h"
#include "fractal_window/FractalLinks.h"
#include "fractal_window/frmAxisSize.h"
#include "fractal_window/frmFractal.h"
#include "fractal_window/frmShortcuts.h"
#include "fractal_window/frmTracePoint.h"
#include "function_table/frmfunctions.h"
#include "function_table/TableControls.h"
#include "platform/System.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

using namespace platform;

namespace {

struct Map {
    float a, b, c, d, e, f, p;
};

class FractalInteractionTest : public ProgramFixture {
  protected:
    // The order matters: the window has to be shown and have its final size before ScaleToGlobals
    // lays the world window over the picture's pixels.
    void SetUp() override {
        ProgramFixture::SetUp();
        main().show();
        frmfunctions::get();
        f().Show();
        QMdiSubWindow* frame = f().frame();
        // Adds the difference between frame and form, so that the form itself comes out at 500 by
        // 560 whatever the width of the frame's borders.
        frame->resize(QSize(500, 560) + (frame->size() - f().size()));
        QApplication::processEvents();
        setBoxes(-1, 1, -1, 1);
        f().ScaleToGlobals(false);
        // Key events that go through the window, rather than straight to the picture, need the
        // picture to have the focus.
        f().picfractal->setFocus();
    }

    frmFractal& f() { return frmFractal::get(); }
    PictureBox& pic() { return *f().picfractal; }

    // Keeps the boxes and the globals in step, since both hold the world window. The picture's own
    // scale does not change until ScaleToGlobals is called.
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

    // In the order top, bottom, left, right, which is how the expected lists in the tests are to
    // be read.
    static QStringList boxes() {
        QStringList texts;
        for (int i = 0; i < 4; ++i)
            texts << fractal_links::txtWinText(i);
        return texts;
    }

    // Puts the maps into the current IFS and then has the function table set up for that many
    // maps. The table's cells and colour boxes are filled only after that, because SetUpFunctions
    // is told the number of maps.
    void useIfs(const std::vector<Map>& maps) {
        IfsRecord& ifs = g().CurrentIfs;
        ifs.MapCount = std::int16_t(maps.size());
        for (std::size_t i = 0; i < maps.size(); ++i) {
            ifs.A[i] = maps[i].a;
            ifs.B[i] = maps[i].b;
            ifs.C[i] = maps[i].c;
            ifs.D[i] = maps[i].d;
            ifs.E[i] = maps[i].e;
            ifs.F[i] = maps[i].f;
            ifs.P[i] = maps[i].p;
        }
        main().SetUpFunctions(ifs.MapCount);
        // Trace steps need something in the first probability cell; with only blanks there, a
        // digit key does nothing.
        frmfunctions::get().txtProb[0]->setText("0.333");
        // Gives each map its own shade, so a dot's colour tells which map drew it: the second map
        // gets RGB(0, 80, 0).
        for (std::size_t i = 0; i < maps.size(); ++i)
            frmfunctions::get().picColor[i]->setBackColor(RGB(0, 40 * int(i + 1), 0));
    }
    static std::vector<Map> sierpinski() {
        return {{0.5f, 0, 0, 0.5f, 0, 0, 0.333333f},
                {0.5f, 0, 0, 0.5f, 0.5f, 0, 0.333333f},
                {0.5f, 0, 0, 0.5f, 0.25f, 0.5f, 0.333334f}};
    }

    QPoint at(double x, double y) { return pic().toPixel(x, y); }

    // One press, one move and one release. The modifiers go with the press and the release, as
    // QTest::mouseMove takes none.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mousePress(&pic(), Qt::LeftButton, mods, from);
        QTest::mouseMove(&pic(), to);
        QTest::mouseRelease(&pic(), Qt::LeftButton, mods, to);
    }

    // The mouse moves over the drawing with no button held.
    void hover(QPoint p) {
        // Built by hand so that the event clearly reports no pressed button; the picture must take
        // it as plain movement and not as part of a drag.
        QMouseEvent e(QEvent::MouseMove, QPointF(p), pic().mapToGlobal(QPointF(p)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&pic(), &e);
    }

    // A key press with the given auto-repeat flag, sent as the keyboard would.
    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, bool autoRepeat = false,
               const QString& text = QString()) {
        // Sent straight to the picture, past the window and its focus handling. A press without a
        // matching release leaves the key held as far as the picture knows, which several tests
        // rely on.
        QKeyEvent e(QEvent::KeyPress, key, mods, text, autoRepeat);
        QApplication::sendEvent(&pic(), &e);
    }
    void release(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyRelease, key, mods);
        QApplication::sendEvent(&pic(), &e);
    }
    // The release matters: commands that act once per press would otherwise treat the next press
    // as the key still being held.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        press(k, mods);
        release(k, mods);
    }

    // Loads the maps first, because trace steps use the current IFS. A failed ASSERT_TRUE leaves
    // only this helper, so the test that called it still goes on.
    void traceOn() {
        useIfs(sierpinski());
        main().mnuTrace_Click();
        ASSERT_TRUE(g().TraceOn);
    }

    // Saves a picture of the window when screenshots are asked for.
    void shot(const char* name) {
        // Without the environment variable nothing is saved and the test runs the same.
        const QString dir = qEnvironmentVariable("QUILLORY_SHOTS");
        if (dir.isEmpty()) return;
        QApplication::processEvents();
        f().frame()->grab().save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
    }
};

} // namespace

// ---- mouse ----

TEST_F(FractalInteractionTest, ADragSelectsARectangleAndPageUpZoomsToIt) {
    // A deep copy, so that drawing on the picture later cannot change what it is compared with.
    const QImage before = pic().Image().copy();
    const QPoint from = at(-0.5, 0.5), to = at(0.25, -0.125);
    drag(from, to);
    EXPECT_TRUE(g().HasSelection);
    EXPECT_EQ(main().mnuZoom->text(), "Zoom Selection\tPage Up");
    // The corners come back from whole pixels, so they match the requested world points only to
    // within about a pixel.
    EXPECT_NEAR(f().SelStartX, -0.5, 0.01);
    EXPECT_NEAR(f().SelStartY, 0.5, 0.01);
    EXPECT_NEAR(f().SelEndX, 0.25, 0.01);
    EXPECT_NEAR(f().SelEndY, -0.125, 0.01);
    // The dotted box stays on the screen, in invert mode, and out of the backing copy.
    EXPECT_NE(pic().Image(), before);
    // The copy must stay free of the frame, because erasing marks and sliding the view take the
    // drawing from there.
    EXPECT_EQ(f().picImage2->Image(), before);
    EXPECT_EQ(pic().DrawMode(), vbCopyPen);
    EXPECT_EQ(pic().DrawStyle(), vbSolid);
    shot("selection");

    // Read before the key press, since zooming ends the selection. The drag ran from upper left to
    // lower right, so the start holds the upper y and the end the lower one.
    const float x0 = f().SelStartX, x1 = f().SelEndX, y0 = f().SelEndY, y1 = f().SelStartY;
    key(Qt::Key_PageUp);
    EXPECT_FALSE(g().HasSelection);
    EXPECT_EQ(main().mnuZoom->text(), "Zoom In\tPage Up");
    EXPECT_EQ(boxes(), (QStringList{QString::number(y1, 'f', 3), QString::number(y0, 'f', 3),
                                    QString::number(x0, 'f', 3), QString::number(x1, 'f', 3)}));
}

TEST_F(FractalInteractionTest, TinyDragsAndClicksLeaveNoSelectionAndNoMarks) {
    const QImage before = pic().Image().copy();
    // The distances are given in pixels from here on, because the threshold is one of pixels and
    // not of world units.
    const QPoint from = at(0, 0);
    // Three pixels across is under the threshold of four.
    drag(from, from + QPoint(3, 0));
    EXPECT_FALSE(g().HasSelection);
    EXPECT_EQ(pic().Image(), before);
    // Five pixels is a selection.
    drag(from, from + QPoint(5, 0));
    EXPECT_TRUE(g().HasSelection);
    // A click erases it and leaves none.
    QTest::mouseClick(&pic(), Qt::LeftButton, Qt::NoModifier, at(0.5, 0.5));
    EXPECT_FALSE(g().HasSelection);
    EXPECT_EQ(pic().Image(), before);
}

// The smallest rectangle holding every pixel that differs from the drawing, when all of them lie
// on its edges and each edge has some; else an empty rectangle.
QRect changedRows(const QImage& drawing, const QRect& frame) {
    const QImage& now = frmFractal::get().picfractal->Image();
    QRect bounds;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (now.pixel(x, y) != drawing.pixel(x, y)) bounds |= QRect(x, y, 1, 1);
    // Returning the differing bounds, not just a failure, lets the caller's EXPECT_EQ print where
    // the stray or missing pixels are.
    if (bounds != frame) return bounds;
    int onEdges[4] = {};
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) {
            if (now.pixel(x, y) == drawing.pixel(x, y)) continue;
            const bool edge[4] = {x == frame.left(), x == frame.right(), y == frame.top(),
                                  y == frame.bottom()};
            // A changed pixel in the interior means more than a frame was drawn, and the empty
            // rectangle makes the comparison fail.
            if (!(edge[0] || edge[1] || edge[2] || edge[3])) return {};
            // A corner pixel counts for both of its edges. Each edge needs at least one changed
            // pixel, and not all of them, because the frame is dotted.
            for (int i = 0; i < 4; ++i)
                onEdges[i] += edge[i];
        }
    return std::all_of(std::begin(onEdges), std::end(onEdges), [](int n) { return n > 0; }) ? bounds
                                                                                            : QRect();
}

// Edit > Copy of a selection takes the pixels inside its frame, the frame's lines left out, the same
// pixels whichever corner the drag started from.
TEST_F(FractalInteractionTest, CopyingASelectionTakesTheInsideOfItsFrameWhicheverWayItWasDragged) {
    // In the deterministic mode a drag makes no selection, so the random mode is a precondition
    // here.
    ASSERT_TRUE(fractal_links::randomChecked());
    main().mdiArea->setActiveSubWindow(f().frame());
    // Every pixel of its own colour, so that a row or column too many or too few shows.
    QImage& image = pic().Image();
    // Red and green repeat every 256 pixels, and blue tells the repeats apart: pixel (0, 0) has
    // blue 128, (256, 0) has 160, (0, 256) has 192 and (256, 256) has 224.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 128 + x / 256 * 32 + y / 256 * 64));
    const QImage drawing = image.copy();
    // Corners in several places of the picture, where world coordinates fall differently.
    for (const QRect& corners :
         {QRect(QPoint(37, 52), QPoint(181, 140)), QRect(QPoint(200, 101), QPoint(333, 287)),
          QRect(QPoint(5, 9), QPoint(412, 399))}) {
        const QPoint topLeft = corners.topLeft(), bottomRight = corners.bottomRight();
        const QPoint topRight = corners.topRight(), bottomLeft = corners.bottomLeft();
        // Takes one pixel off each side. The corners (37, 52) and (181, 140) span 145 by 89
        // pixels, both ends included, which leaves 143 by 87.
        const QImage inside = drawing.copy(corners.adjusted(1, 1, -1, -1));
        const std::pair<QPoint, QPoint> drags[] = {
            {topLeft, bottomRight}, {bottomRight, topLeft}, {bottomLeft, topRight}, {topRight, bottomLeft}};
        for (const auto& [from, to] : drags) {
            SCOPED_TRACE(QStringLiteral("(%1,%2) to (%3,%4)")
                             .arg(from.x())
                             .arg(from.y())
                             .arg(to.x())
                             .arg(to.y())
                             .toStdString());
            drag(from, to);
            ASSERT_TRUE(g().HasSelection);
            main().mnuEditCopy->trigger();
            // QImage counts images of different formats as unequal, so the picture is brought to
            // the drawing's format first.
            const QImage copied = clipboardPicture().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(copied.size(), inside.size());
            EXPECT_EQ(copied, inside);
            // The dotted frame lies on the rows and columns dragged between, and goes again
            // without a trace.
            EXPECT_EQ(changedRows(drawing, corners), corners);
            // Each drag must begin on the clean drawing, and the check after it proves that
            // erasing the frame restored every pixel.
            f().ClearSelectionRect();
            EXPECT_EQ(pic().Image(), drawing);
        }
    }
}

TEST_F(FractalInteractionTest, ShiftKeepsTheSelectionSquareAndTheEdgeStopsIt) {
    // The pointer goes 0.5 across but only 0.2 down. The longer side decides, so the height grows
    // to match the width.
    drag(at(0, 0), at(0.5, -0.2), Qt::ShiftModifier);
    ASSERT_TRUE(g().HasSelection);
    const float dx = f().SelEndX - f().SelStartX, dy = f().SelEndY - f().SelStartY;
    EXPECT_GT(dx, 0.45f);
    // Equal in size and opposite in sign, because world y grows upwards while the drag went down.
    EXPECT_FLOAT_EQ(dy, -dx);

    // Beyond the edge the rectangle and the read-out stop at the world window's bound.
    const QPoint inside = at(0.5, 0.5);
    QTest::mousePress(&pic(), Qt::LeftButton, Qt::NoModifier, inside);
    // Pixel (-40, -40) lies up and to the left of the picture, so both coordinates must stop at
    // the bounds, x at -1 and y at 1.
    QTest::mouseMove(&pic(), QPoint(-40, -40));
    expectShows(*f().picCoord, "(-1.000,1.000)");
    QTest::mouseRelease(&pic(), Qt::LeftButton, Qt::NoModifier, QPoint(-40, -40));
    EXPECT_FLOAT_EQ(f().SelEndX, -1);
    EXPECT_FLOAT_EQ(f().SelEndY, 1);
}

TEST_F(FractalInteractionTest, TheReadOutShowsWorldCoordinatesToThreeDecimals) {
    for (const QPoint p : {QPoint(0, 0), QPoint(100, 250), QPoint(240, 37)}) {
        hover(p);
        // The expected text comes from the picture's own conversion of the pixel, so this checks
        // the formatting and the choice of point, whatever size the picture has.
        const QString want = QStringLiteral("(%1,%2)")
                                 .arg(float(pic().userX(p.x())), 0, 'f', 3)
                                 .arg(float(pic().userY(p.y())), 0, 'f', 3);
        expectShows(*f().picCoord, want);
    }
    // A window of 0.25 .. 0.75 by -1.5 .. -1.25: its top-left pixel is (0.250,-1.250).
    setBoxes(0.25f, 0.75f, -1.5f, -1.25f);
    f().ScaleToGlobals(false);
    hover(QPoint(0, 0));
    expectShows(*f().picCoord, "(0.250,-1.250)");
}

TEST_F(FractalInteractionTest, CtrlDragMeasuresAndLeavesTheSelectionShown) {
    drag(at(-0.5, -0.5), at(-0.2, -0.2));
    ASSERT_TRUE(g().HasSelection);
    // Taken with the frame on show. The measuring line must therefore erase itself without
    // damaging the frame.
    const QImage withSelection = pic().Image().copy();
    const QPoint from = at(0.1, 0.5), to = at(0.35, 0.25);
    drag(from, to, Qt::ControlModifier);
    EXPECT_TRUE(g().HasSelection);
    EXPECT_EQ(pic().Image(), withSelection);
    EXPECT_EQ(pic().DrawWidth(), 1);
    // The measurement reuses the selection's corner fields: from here on they hold the ends of the
    // measured line, 0.25 across and 0.25 down, and no longer the corners of the frame still on
    // the screen.
    const QString want = QStringLiteral("%1,%2")
                             .arg(f().SelEndX - f().SelStartX, 0, 'f', 2)
                             .arg(f().SelEndY - f().SelStartY, 0, 'f', 2);
    EXPECT_EQ(want, "0.25,-0.25");
    expectShows(*f().picCoord, want);
}

TEST_F(FractalInteractionTest, DeterministicDragsDrawNothingButKeepTheCorners) {
    // Only the tick marks are changed. That is enough here because the drag looks at the mode, and
    // no level needs to be drawn.
    main().mnuDrawType[0]->setChecked(false);
    main().mnuDrawType[1]->setChecked(true);
    const QImage before = pic().Image().copy();
    drag(at(0, 0), at(0.5, 0.5));
    EXPECT_FALSE(g().HasSelection);
    EXPECT_EQ(pic().Image(), before);
    EXPECT_NEAR(f().SelStartX, 0, 0.01);
}

TEST_F(FractalInteractionTest, RightButtonSetsTheTraceStartWithCtrlOrOpensTheDrawMenu) {
    QTest::mouseClick(&pic(), Qt::RightButton, Qt::ControlModifier, at(0.5, 0.5));
    EXPECT_TRUE(main().mnuDraw->isVisible()); // trace mode is off
    // Closed by hand, since otherwise the next check could not tell a menu still open from one
    // opened again.
    main().mnuDraw->hide();
    EXPECT_FALSE(g().TracePointSet);

    traceOn();
    QTest::mouseClick(&pic(), Qt::RightButton, Qt::ControlModifier, at(0.5, 0.5));
    EXPECT_TRUE(g().TracePointSet);
    EXPECT_NEAR(g().TraceX, 0.5, 0.01);
    EXPECT_FALSE(main().mnuDraw->isVisible());
    // Nothing at all while a drawing runs.
    g().IsDrawing = true;
    QTest::mouseClick(&pic(), Qt::RightButton, Qt::NoModifier, at(0.5, 0.5));
    EXPECT_FALSE(main().mnuDraw->isVisible());
    g().IsDrawing = false;
}

// ---- keys ----

TEST_F(FractalInteractionTest, KeysRunTheirCommands) {
    // Q stops any drawing.
    g().IsDrawing = true;
    key(Qt::Key_Q);
    EXPECT_FALSE(g().IsDrawing);
    EXPECT_TRUE(g().StopIterating);

    // Page Down zooms out once however long it is held.
    press(Qt::Key_PageDown);
    press(Qt::Key_PageDown, Qt::NoModifier, true);
    press(Qt::Key_PageDown, Qt::NoModifier, true);
    release(Qt::Key_PageDown);
    EXPECT_EQ(boxes(), (QStringList{"1.050", "-1.050", "-1.050", "1.050"}));
    key(Qt::Key_PageDown);
    EXPECT_EQ(boxes(), (QStringList{"1.102", "-1.102", "-1.102", "1.102"}));

    // Ctrl+A, Ctrl+F and Ctrl+G switch the overlays.
    for (const auto& [k, item] :
         {std::pair{Qt::Key_A, main().mnuAxes}, std::pair{Qt::Key_F, main().mnuFixedPoints},
          std::pair{Qt::Key_G, main().mnudrawFractalGrid}}) {
        const bool was = item->isChecked();
        key(k, Qt::ControlModifier);
        EXPECT_NE(item->isChecked(), was) << item->text().toStdString();
        key(k, Qt::ControlModifier);
        EXPECT_EQ(item->isChecked(), was) << item->text().toStdString();
    }

    // Delete clears and stops.
    g().IsDrawing = true;
    g().PointsPlotted = true;
    key(Qt::Key_Delete);
    EXPECT_FALSE(g().IsDrawing);
    EXPECT_FALSE(g().PointsPlotted);
}

// A key whose command shows a message loses its release to the message box. A key pressed anew
// after it acts at once; the held key's repeats stay ignored, also after a modifier pressed under it.
TEST_F(FractalInteractionTest, AKeyPressedAfterAMessageActsAtOnce) {
    // These events enter at the window, as those from a keyboard do, so the main window must be
    // active for them to be passed on to the picture with the focus.
    QApplication::setActiveWindow(&main());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    f().picfractal->setFocus();
    QWindow* window = main().windowHandle();
    main().mnuDrawFreezeScale->setChecked(true);
    // Presses Page Down and never releases it, just as when the message box swallows the release.
    // One more message proves that the command ran and the press was not taken for a repeat.
    const auto pageDownRefused = [&] {
        const std::size_t before = answers.messages.size();
        QTest::keyPress(window, Qt::Key_PageDown);
        ASSERT_EQ(answers.messages.size(), before + 1);
        EXPECT_EQ(answers.lastMessage().prompt, "Scale is frozen");
    };

    pageDownRefused();
    QTest::simulateEvent(window, true, Qt::Key_Control, Qt::NoModifier, QString(), false);
    // The last argument marks an auto-repeat. The key is still held from the first refusal, so the
    // count of messages has to stay at one even though Ctrl went down in between.
    QTest::simulateEvent(window, true, Qt::Key_PageDown, Qt::ControlModifier, QString(), true);
    EXPECT_EQ(answers.messages.size(), 1u);
    QTest::simulateEvent(window, false, Qt::Key_Control, Qt::ControlModifier, QString(), false);

    // Again a new press with no release before it. It is not marked as a repeat, so it has to act.
    pageDownRefused();
    g().IsDrawing = true;
    // A different key after the message: the swallowed release of Page Down must not block Q, nor
    // the Ctrl+A further down.
    QTest::keyClick(window, Qt::Key_Q);
    EXPECT_FALSE(g().IsDrawing);
    EXPECT_TRUE(g().StopIterating);

    pageDownRefused();
    const bool axes = main().mnuAxes->isChecked();
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    EXPECT_NE(main().mnuAxes->isChecked(), axes);
}

TEST_F(FractalInteractionTest, PlusAndMinusStepTheGridOnlyWhileItIsShown) {
    // Both steps start at 0.1. The next larger one is 0.125, and minus leads back to 0.1.
    f().GridStepX = f().GridStepY = 0.1f;
    main().mnudrawFractalGrid->setChecked(false);
    key(Qt::Key_Plus);
    EXPECT_FLOAT_EQ(f().GridStepX, 0.1f);

    main().mnudrawFractalGrid->setChecked(true);
    key(Qt::Key_Plus);
    EXPECT_FLOAT_EQ(f().GridStepX, 0.125f);
    EXPECT_FLOAT_EQ(f().GridStepY, 0.125f);
    key(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_FLOAT_EQ(f().GridStepX, 0.1f);
    // With unequal steps of 0.1 and 0.3 the key makes both 0.3; it does not take the smaller one
    // up to 0.125. The equals key does the work of plus, with no Shift needed.
    f().GridStepY = 0.3f;
    key(Qt::Key_Equal);
    EXPECT_FLOAT_EQ(f().GridStepX, 0.3f);
    EXPECT_FLOAT_EQ(f().GridStepY, 0.3f);
}

TEST_F(FractalInteractionTest, CtrlAltAChangesTheAxisWidthOnlyOnOk) {
    g().FractalAxisWidth = 1;
    // Entry 4 stands for a width of 5. Cancelling must leave the width at 1, although the next
    // dialog still shows entry 4 as chosen.
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmAxisSize&>(d);
        dialog.cmbThickness->setCurrentIndex(4);
        QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
    });
    key(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(g().FractalAxisWidth, 1);
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmAxisSize&>(d);
        EXPECT_EQ(dialog.cmbThickness->currentIndex(), 4);
        QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
    });
    key(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(g().FractalAxisWidth, 5);
}

// ---- shift ----

TEST_F(FractalInteractionTest, ArrowsShiftTheViewAndSlideTheCapturedPicture) {
    setBoxes(0, 2, 0, 2);
    f().ScaleToGlobals(false);
    pic().Line(0.9, 0.9, 1.1, 1.1, vbRed, LineFilledBox);
    PictureBox& shift = *f().picImageShift;
    // A shift slides the picture held in picImageShift, so it is filled by hand with the drawing,
    // at the same pixel size and world scale. The red square has to be drawn before this copy is
    // made.
    shift.setPixelSize(pic().pixelWidth(), pic().pixelHeight());
    shift.Scale(0, 2, 2, 0);
    shift.Image() = pic().Image().copy();

    // A shift moves the window by one percent of its size: 0.02 for a width of 2.
    key(Qt::Key_Left);
    EXPECT_EQ(boxes(), (QStringList{"2.000", "0.000", "-0.020", "1.980"}));
    EXPECT_FLOAT_EQ(g().UndoZoomXMin, 0);
    EXPECT_TRUE(g().ViewZoomed);
    // The picture moved with the plane: the red square is still at its world place, and a
    // strip of background opened at the left edge.
    EXPECT_EQ(pic().Point(1, 1), vbRed);
    // This point lies in the strip from -0.02 to 0 that has just come into view, which the
    // captured picture does not cover.
    EXPECT_EQ(pic().Point(-0.015, 1), pic().BackColor());
    EXPECT_EQ(f().picImage2->Point(1, 1), vbRed);

    key(Qt::Key_Right);
    EXPECT_EQ(boxes(), (QStringList{"2.000", "0.000", "0.000", "2.000"}));
    // Back at the starting window, the left column must be filled from the capture again, not left
    // as the background that the first shift put there.
    EXPECT_EQ(pic().Image().pixel(0, pic().toPixel(0, 1).y()),
              shift.Image().pixel(0, shift.toPixel(0, 1).y()));

    key(Qt::Key_Up);
    EXPECT_EQ(boxes(), (QStringList{"2.020", "0.020", "0.000", "2.000"}));
    // The zoom bounds were recorded for undo, as checked above, yet the menu's Undo stays disabled
    // after shifts.
    EXPECT_FALSE(main().mnuUndo->isEnabled());

    // A frozen scale refuses with a message and changes nothing.
    main().mnuDrawFreezeScale->setChecked(true);
    key(Qt::Key_Down);
    EXPECT_EQ(answers.lastMessage().prompt, "Scale is frozen");
    EXPECT_EQ(boxes(), (QStringList{"2.020", "0.020", "0.000", "2.000"}));
}

TEST_F(FractalInteractionTest, TraceDotsMoveWithAShift) {
    traceOn();
    float x = 0.5f, y = 0.5f;
    f().SetTracePoint(x, y);
    f().picImageShift->setPixelSize(pic().pixelWidth(), pic().pixelHeight());
    f().picImageShift->Scale(-1, 1, 1, -1);
    // Taken from the copy without dots. Had the dot been captured, it would slide with the
    // picture, and the test could not tell it from one drawn anew.
    f().picImageShift->Image() = f().picImage2->Image().copy();
    main().mnuDrawShiftDir_Click(0); // Shift Left
    EXPECT_EQ(boxes(), (QStringList{"1.000", "-1.000", "-1.020", "0.980"}));
    // The dot belongs to the world point (0.5, 0.5), so it must show there after the shift, on the
    // picture and in the mask, but still not in the clean copy.
    EXPECT_EQ(pic().Point(0.5, 0.5), vbBlack);
    EXPECT_EQ(f().picMask->Point(0.5, 0.5), vbBlack);
    EXPECT_NE(f().picImage2->Point(0.5, 0.5), vbBlack);
}

// ---- trace ----

TEST_F(FractalInteractionTest, TraceStepsFollowTheMaps) {
    traceOn();
    expectShows(*f().picTrace, " Trace On");
    EXPECT_EQ(main().mnuTrace->text(), "&Turn Trace Off");
    EXPECT_TRUE(main().mnuDrawTraceSetPoint->isEnabled());

    QTest::mouseClick(&pic(), Qt::RightButton, Qt::ControlModifier, at(0, 0));
    // The click falls on a whole pixel, so the start is only near (0, 0). The later expectations
    // are computed from the values actually stored.
    const float x0 = g().TraceX, y0 = g().TraceY;
    EXPECT_EQ(pic().Point(x0, y0), vbBlack);
    EXPECT_EQ(f().picMask->Point(x0, y0), vbBlack);
    EXPECT_NE(f().picImage2->Point(x0, y0), vbBlack);

    // Digit 2: map 2 moves the point halfway to (1, 0); the dot has the map's colour.
    press(Qt::Key_2, Qt::NoModifier, false, "2");
    EXPECT_FLOAT_EQ(g().TraceX, 0.5f * x0 + 0.5f);
    EXPECT_FLOAT_EQ(g().TraceY, 0.5f * y0);
    EXPECT_EQ(pic().Point(g().TraceX, g().TraceY), RGB(0, 80, 0));
    expectShows(*f().picCount, " 2");
    // Held down it steps once.
    press(Qt::Key_2, Qt::NoModifier, true, "2");
    press(Qt::Key_2, Qt::NoModifier, true, "2");
    EXPECT_FLOAT_EQ(g().TraceX, 0.5f * x0 + 0.5f);
    release(Qt::Key_2);
    // 4 and 0 are no maps of this IFS.
    key(Qt::Key_4);
    key(Qt::Key_0);
    EXPECT_FLOAT_EQ(g().TraceX, 0.5f * x0 + 0.5f);

    // Space: one of the three maps, drawn at random; held down it keeps stepping.
    for (int i = 0; i < 3; ++i) {
        const float px = g().TraceX, py = g().TraceY;
        // The first press is a normal one and the next two are repeats. Unlike a digit, which acts
        // once per press, Space must step on each of them.
        press(Qt::Key_Space, Qt::NoModifier, i > 0, " ");
        const float x = g().TraceX, y = g().TraceY;
        // One test for each map of the triangle, worked out from the point before the step,
        // because the random choice cannot be known in advance.
        const bool someMap = (x == 0.5f * px && y == 0.5f * py) ||
                             (x == 0.5f * px + 0.5f && y == 0.5f * py) ||
                             (x == 0.5f * px + 0.25f && y == 0.5f * py + 0.5f);
        EXPECT_TRUE(someMap) << x << "," << y;
    }
    release(Qt::Key_Space);

    // Black dots whatever the map colours.
    main().mnuBlackTrace->trigger();
    EXPECT_FALSE(main().mnuColorTrace->isChecked());
    key(Qt::Key_3);
    EXPECT_EQ(pic().Point(g().TraceX, g().TraceY), vbBlack);
    shot("trace");

    // An empty first probability cell: no step.
    frmfunctions::get().txtProb[0]->setText("  ");
    const float before = g().TraceX;
    key(Qt::Key_1);
    EXPECT_FLOAT_EQ(g().TraceX, before);
    frmfunctions::get().txtProb[0]->setText("0.333");

    // Off: the dots and the start point are gone, the drawing stays.
    const QPoint dot = at(g().TraceX, g().TraceY);
    main().mnuTrace_Click();
    EXPECT_FALSE(g().TraceOn);
    EXPECT_FALSE(g().TracePointSet);
    EXPECT_EQ(pic().Image().pixel(dot), f().picImage2->Image().pixel(dot));
    expectShows(*f().picTrace, " Trace Off");
    EXPECT_FALSE(main().mnuDrawTraceSetPoint->isEnabled());
}

TEST_F(FractalInteractionTest, ShiftedDigitPairsPickMapsTenAndAbove) {
    std::vector<Map> maps(12, Map{0.5f, 0, 0, 0.5f, 0, 0, 1.0f / 12});
    // Only map 12 adds 1 to x. From the start at (0, 0) each other map stays at x = 0, so reaching
    // 1 proves that the two digits were joined to 12 and not taken as maps 1 and 2.
    maps[11].e = 1;
    useIfs(maps);
    main().mnuTrace_Click();
    float x = 0, y = 0;
    f().SetTracePoint(x, y);
    // Shift stays down across both digits, which arrive as the characters ! and @ because that is
    // what Shift turns 1 and 2 into.
    press(Qt::Key_Shift, Qt::ShiftModifier);
    press(Qt::Key_Exclam, Qt::ShiftModifier, false, "!");
    release(Qt::Key_Exclam, Qt::ShiftModifier);
    press(Qt::Key_At, Qt::ShiftModifier, false, "@");
    release(Qt::Key_At, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(g().TraceX, 1); // map 12
    expectShows(*f().picCount, " 12");
}

// Shift+1, Shift let go and pressed again, then Shift+2: the second press of Shift cancels the
// pending 1, so Shift+2 only starts a number. The Shift key's own events come as the X server
// sends them through Qt: the press reads without the Shift state and the release with it.
TEST_F(FractalInteractionTest, PressingShiftAgainCancelsAPendingFirstDigit) {
    std::vector<Map> maps(12, Map{0.5f, 0, 0, 0.5f, 0, 0, 1.0f / 12});
    // As with the digit pairs, only map 12 can move x away from 0, so any step with it would show
    // at once.
    maps[11].e = 1;
    useIfs(maps);
    main().mnuTrace_Click();
    float x = 0, y = 0;
    f().SetTracePoint(x, y);
    press(Qt::Key_Shift, Qt::ShiftModifier);
    press(Qt::Key_Exclam, Qt::ShiftModifier, false, "!");
    release(Qt::Key_Exclam, Qt::ShiftModifier);
    release(Qt::Key_Shift);
    // This second press is the point of the test. Without the cancelling, the waiting 1 and the
    // following 2 would make 12 and move x to 1.
    press(Qt::Key_Shift, Qt::ShiftModifier);
    press(Qt::Key_At, Qt::ShiftModifier, false, "@");
    release(Qt::Key_At, Qt::ShiftModifier);
    release(Qt::Key_Shift);
    EXPECT_FLOAT_EQ(g().TraceX, 0); // no step with map 12
    // The 2 waits for its second digit: Shift+1 now gives map 21, which does not exist.
    press(Qt::Key_Exclam, Qt::ShiftModifier, false, "!");
    EXPECT_FLOAT_EQ(g().TraceX, 0);
}

TEST_F(FractalInteractionTest, TheDotSizeAndStartPointDialogs) {
    traceOn();
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmTracePointSize&>(d);
        EXPECT_EQ(dialog.cmbSize->count(), 20);
        EXPECT_EQ(dialog.cmbSize->currentText(), "3");
        // The entries run from 1 to 20, so the last index, 19, gives the size 20.
        dialog.cmbSize->setCurrentIndex(19);
        QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
    });
    main().mnuDrawTraceDotSize->trigger();
    EXPECT_EQ(f().TraceDotSize, 20);

    // An empty x box is refused and the dialog stays; then a good pair sets the point.
    answers.modalDrivers.push_back([this](QDialog& d) {
        auto& dialog = static_cast<frmTracePoint&>(d);
        dialog.txtX->clear();
        dialog.txtY->setText("1");
        QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
        EXPECT_EQ(answers.lastMessage().prompt, "Cannot evaluate expression for x  ");
        EXPECT_TRUE(dialog.isVisible());
        // The boxes take expressions, so 1/2 has to arrive as 0.5.
        dialog.txtX->setText("1/2");
        dialog.txtY->setText("0.25");
        QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
    });
    // With trace on and no pasted picture floating, this chord asks for the start point. With a
    // floating picture it opens the placement dialog instead, as another test shows.
    key(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(g().TracePointSet);
    EXPECT_FLOAT_EQ(g().TraceX, 0.5f);
    EXPECT_FLOAT_EQ(g().TraceY, 0.25f);
    EXPECT_FLOAT_EQ(f().TraceStartX, 0.5f);
    // Radius 20 pixels: a point 15 pixels away is inside the dot.
    EXPECT_EQ(pic().Point(0.5 + pic().ScaleX(15, vbPixels, vbUser), 0.25), vbBlack);
}

TEST_F(FractalInteractionTest, TheTraceLegendShowsWhileTheMouseIsHeldOnTheTraceBox) {
    // The legend lives only as long as the button is down, so the press and the release are sent
    // apart with the checks in between.
    QTest::mousePress(f().picTrace, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(frmShortcuts::get().Visible());
    EXPECT_EQ(frmShortcuts::get().Lines().size(), 12);
    EXPECT_EQ(frmShortcuts::get().Lines().first(), "Ctrl-T");
    QTest::mouseRelease(f().picTrace, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(frmShortcuts::get().Visible());
}

TEST_F(FractalInteractionTest, DeterministicDigitsDrawALevelWithOneMap) {
    useIfs(sierpinski());
    // Calls the menu's handler, so the window really switches to the level-by-level mode, where a
    // digit draws a level with that one map.
    main().mnuDrawType_Click(1);
    g().IterationLevel = 0;
    key(Qt::Key_3);
    EXPECT_EQ(g().IterationLevel, 1);
    // With two maps the key 3 is no map.
    g().CurrentIfs.MapCount = 2;
    key(Qt::Key_3);
    EXPECT_EQ(g().IterationLevel, 1);
}

// ---- pasted picture ----

TEST_F(FractalInteractionTest, APastedPictureIsDraggedThenPlacedWithEsc) {
    QImage source(40, 20, QImage::Format_RGB32);
    source.fill(QColor(255, 0, 0));
    // The source image has to be in picImagePaste before pasteToFractal, which makes picPaste
    // visible over the drawing.
    f().picImagePaste->setPicture(source);
    engine::nb::pasteToFractal();
    ASSERT_TRUE(f().picPaste->isVisible());
    const QPoint start = f().picPaste->pos();

    QTest::mousePress(f().picPaste, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Mouse positions are relative to the pasted picture itself, so going from (10, 10) to (30,
    // 40) moves it by 20 and 30 pixels.
    QTest::mouseMove(f().picPaste, QPoint(30, 40));
    QTest::mouseRelease(f().picPaste, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    EXPECT_EQ(f().picPaste->pos(), start + QPoint(20, 30));
    // The picture keeps its place finer than its pixels.
    const floating::Rect r = floating::rectOf(pic(), *f().picPaste);
    // Kept as plain numbers, since the floating picture is gone by the time its centre is looked
    // up in the drawing.
    const double left = r.left, top = r.top, w = r.width, h = r.height;
    // The widget sits on whole pixels while the stored place does not, so the two may differ by
    // half a pixel; 0.51 leaves a little room for rounding.
    EXPECT_NEAR(left, pic().userX(f().picPaste->x()), pic().ScaleX(0.51, vbPixels, vbUser));
    EXPECT_NEAR(g().PicPasteXTwips, pic().ScaleX(left, vbUser, vbTwips), 1e-3);
    EXPECT_NEAR(f().picPaste->ScaleLeft(), left, 1e-6);
    EXPECT_NEAR(f().picPaste->ScaleTop(), top, 1e-6);
    expectShows(*f().picCoord, floating::cornersText(r));

    key(Qt::Key_Escape);
    EXPECT_FALSE(f().picPaste->isVisible());
    EXPECT_TRUE(f().HasPlacedPicture);
    EXPECT_TRUE(f().PicPasteFinished);
    // Half the height is subtracted because world y grows upwards, so the centre lies below the
    // top edge. The picture must be in the clean copy too, as part of the drawing.
    EXPECT_EQ(pic().Point(left + w / 2, top - h / 2), vbRed);
    EXPECT_EQ(f().picImage2->Point(left + w / 2, top - h / 2), vbRed);
}

TEST_F(FractalInteractionTest, EscPicksAPlacedPictureFigureUpAgainAtLevelZero) {
    QImage source(40, 40, QImage::Format_RGB32);
    source.fill(QColor(0, 0, 255));
    f().picImagePaste->setPicture(source);
    main().mnuDrawType_Click(1);
    engine::nb::pasteToFractal();
    const QPoint placedAt = f().picPaste->pos();
    // A digit key places a floating picture first; the picture becomes initial figure 8.
    key(Qt::Key_9);
    EXPECT_FALSE(f().picPaste->isVisible());
    EXPECT_EQ(g().InitialFigure, 8);
    // A placed picture can be picked up again only at level zero, so the level is set back before
    // Esc.
    g().IterationLevel = 0;
    key(Qt::Key_Escape);
    EXPECT_TRUE(f().picPaste->isVisible());
    EXPECT_EQ(f().picPaste->pos(), placedAt);
    EXPECT_FALSE(f().PicPasteFinished);
}

TEST_F(FractalInteractionTest, ResizingThePastedPictureStretchesItsSource) {
    QImage source(40, 20, QImage::Format_RGB32);
    source.fill(QColor(0, 255, 0));
    f().picImagePaste->setPicture(source);
    engine::nb::pasteToFractal();
    f().picPaste->setPixelSize(100, 60);
    // The handler is called directly after the new size is set, so the test needs no grab handles
    // on the screen.
    f().m_oPicGrabHandles_TargetReSized();
    EXPECT_EQ(f().picPaste->Picture().size(), QSize(100, 60));
    EXPECT_NEAR(f().picPaste->ScaleWidth(), pic().ScaleX(100, vbPixels, vbUser), 1e-6);
    // The dotted frame is on the image only.
    EXPECT_NE(f().picPaste->Image(), f().picPaste->Picture());
    EXPECT_EQ(colorOfPixel(f().picPaste->Picture().pixel(50, 30)), RGB(0, 255, 0));

    f().PicPasteResize(f(), 0);
    EXPECT_NEAR(g().PicPasteX, pic().userX(f().picPaste->x()), 1e-6);
}

TEST_F(FractalInteractionTest, CtrlAltGAsksTheGridSizeAndDrawsTheGrid) {
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& grid = static_cast<frmGridSize&>(d);
        EXPECT_EQ(grid.objectName(), "frmGridSize");
        // Unties the two steps so that x and y can be given separately. In the second dialog the
        // same click ties them again, which is why the y step there becomes 1e-9 although only x
        // is typed.
        grid.chkScale->click();
        grid.txtGrid->setText("1/8");
        grid.txtygrid->setText("0.5");
        QTest::mouseClick(grid.CmdOk, Qt::LeftButton);
    });
    key(Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(main().mnudrawFractalGrid->isChecked());
    EXPECT_FLOAT_EQ(f().GridStepX, 0.125f);
    EXPECT_FLOAT_EQ(f().GridStepY, 0.5f);

    // A step far below a pixel draws no grid and returns at once; a cancel keeps the steps.
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& grid = static_cast<frmGridSize&>(d);
        grid.chkScale->click();
        grid.txtGrid->setText("0.000000001");
        QTest::mouseClick(grid.CmdOk, Qt::LeftButton);
    });
    key(Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FLOAT_EQ(f().GridStepX, 1e-9f);
    EXPECT_FLOAT_EQ(f().GridStepY, 1e-9f);
    // No driver is queued this time, and the dialog ends as a cancel, which DialogResult reports
    // as 2.
    key(Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(g().DialogResult, 2);
    EXPECT_FLOAT_EQ(f().GridStepX, 1e-9f);
}

TEST_F(FractalInteractionTest, CtrlAltPPlacesThePastedPictureByACorner) {
    // The pixels are left unset, because only the place and size of the picture are checked.
    f().picImagePaste->setPicture(QImage(40, 20, QImage::Format_RGB32));
    engine::nb::pasteToFractal();
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& p = static_cast<frmPasteData&>(d);
        // This option names the upper right corner: with the corner at (1, 1), a width of 0.5 and
        // a height of 0.25, the left edge is 0.5 and the bottom 0.75. PicPasteX and PicPasteY then
        // hold the upper left corner, (0.5, 1).
        QTest::mouseClick(p.optCorner[2], Qt::LeftButton);
        p.txtX->setText("1");
        p.txtY->setText("1");
        p.txtWidth->setText("0.5");
        p.txtHeight->setText("0.25");
        QTest::mouseClick(p.cmdOk, Qt::LeftButton);
    });
    key(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    expectShows(*f().picCoord, "(0.500,0.750)(1.000,1.000)");
    EXPECT_NEAR(pic().userX(f().picPaste->x()), 0.5, pic().ScaleX(1, vbPixels, vbUser));
    EXPECT_FLOAT_EQ(g().PicPasteX, 0.5f);
    EXPECT_FLOAT_EQ(g().PicPasteY, 1.0f);
    EXPECT_EQ(f().picPaste->Picture().size(), f().picPaste->size());
}

// In the level-by-level mode any key places the floating picture, but a chord's modifiers, pressed
// one by one as a hand does, are not yet a key: Ctrl+Alt+P still reaches the placement dialog.
TEST_F(FractalInteractionTest, ACtrlAltPChordReachesThePlacementInTheLevelByLevelMode) {
    main().mnuDrawType_Click(1);
    f().picImagePaste->setPicture(QImage(40, 20, QImage::Format_RGB32));
    engine::nb::pasteToFractal();
    ASSERT_TRUE(f().picPaste->isVisible());
    bool placed = false;
    answers.modalDrivers.push_back([&placed](QDialog& d) {
        // Records whether it was the placement dialog, then rejects whatever dialog came up, so
        // the test ends even when the wrong one opened.
        placed = dynamic_cast<frmPasteData*>(&d) != nullptr;
        d.reject();
    });
    // The modifiers arrive as key presses of their own, before P, and neither of them may count as
    // the key that places the picture.
    press(Qt::Key_Control, Qt::ControlModifier);
    press(Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(f().picPaste->isVisible()) << "the modifiers placed the picture";
    key(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    release(Qt::Key_Alt, Qt::ControlModifier);
    release(Qt::Key_Control);
    EXPECT_TRUE(placed);
}

TEST_F(FractalInteractionTest, GrabHandlesResizeThePastedPictureUntilItIsPlaced) {
    QImage source(40, 20, QImage::Format_RGB32);
    source.fill(QColor(0, 0, 255));
    f().picImagePaste->setPicture(source);
    engine::nb::pasteToFractal();
    key(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_TRUE(f().PasteHandlesShown());
    EXPECT_TRUE(main().mnuPicPastePopUpResize->isChecked());
    // Handle 4 is the one at the lower right, as its position after the drag confirms.
    QWidget* corner = f().m_oPicGrabHandles->handle(4);
    ASSERT_TRUE(corner->isVisible());
    // Sent as the pointer gives them: at a point of the handle's parent, wherever the handle is.
    const auto send = [corner](QEvent::Type type, QPoint inParent) {
        // Worked out anew for each event, because the handle moves while it is dragged. A local
        // position computed once would be off by the distance already covered.
        const QPointF local(inParent - corner->pos());
        // Follows Qt's rules for mouse events: a move names no button of its own but reports the
        // held one, and a release no longer counts its button as held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, local, corner->mapToGlobal(local),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(corner, &e);
    };
    // The pasted picture starts at 40 by 20, so a pull of (30, 20) has to give 70 by 40.
    const QPoint from = corner->pos() + QPoint(2, 2), to = from + QPoint(30, 20);
    send(QEvent::MouseButtonPress, from);
    send(QEvent::MouseMove, to);
    send(QEvent::MouseButtonRelease, to);
    EXPECT_EQ(f().picPaste->size(), QSize(70, 40));
    EXPECT_EQ(f().picPaste->Picture().size(), QSize(70, 40));
    EXPECT_EQ(colorOfPixel(f().picPaste->Picture().pixel(60, 30)), RGB(0, 0, 255));
    // QRect::bottomRight is the last pixel inside the rectangle, so the handle's corner sits one
    // pixel further out, touching the picture diagonally.
    EXPECT_EQ(corner->pos(), f().picPaste->geometry().bottomRight() + QPoint(1, 1));
    // Placing the picture must also put away the handles and clear the menu's tick, since nothing
    // is left for them to resize.
    key(Qt::Key_Escape);
    EXPECT_FALSE(f().PasteHandlesShown());
    EXPECT_FALSE(corner->isVisible());
    EXPECT_FALSE(main().mnuPicPastePopUpResize->isChecked());
}
