// The line fractal designer window: its controls, the canvas editing, point files and the
// recursive drawing of its fractal.
#include "designers/DesignerFixture.h"
#include "designers/line_tree/frmLsystem.h"
#include "fractal_window/frmFractal.h"
#include "fractal_window/frmTracePoint.h"
#include "function_table/frmfunctions.h"
#include "platform/PictureBox.h"
#include "platform/System.h"
#include "platform/Twips.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <set>

using namespace platform;
using linefractal::Point;

namespace {

// Each test starts from the window that openExample(0) brings up, with two segments along the x
// axis. Mouse helpers take design coordinates and turn them into canvas pixels, so tests read in
// the units of the generator and not in pixels.
class LineFractalTest : public DesignerFixture {
  protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        openExample(0);
    }

    frmLsystem& w() { return frmLsystem::get(); }
    // A reference to the shared generator, so a test can place or read a point directly, past the
    // mouse and the dialogs.
    linefractal::Points& points() { return g().GeneratorPoints; }
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Check boxes and option buttons take clicks on their box.
    void clickBox(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    // The result depends on the view at the time of the call, so a coordinate must be converted
    // again after a zoom or shift. It is a whole pixel, which is why a point dropped with the
    // mouse is compared with a tolerance and not exactly.
    QPoint at(float x, float y) { return w().picCanvas->toPixel(x, y); }
    void press(float x, float y, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {}) {
        QTest::mousePress(w().picCanvas, button, mods, at(x, y));
    }
    // The event is built by hand because QTest::mouseMove has no argument for the buttons held
    // during the move. A move event itself carries no changed button, hence Qt::NoButton, while
    // the held ones go in the next argument. sendEvent delivers it at once, so the effect can be
    // checked on the next line.
    void moveTo(float x, float y, Qt::MouseButtons buttons = Qt::LeftButton) {
        const QPointF pos = at(x, y);
        QMouseEvent e(QEvent::MouseMove, pos, w().picCanvas->mapToGlobal(pos), Qt::NoButton, buttons, {});
        QApplication::sendEvent(w().picCanvas, &e);
    }
    void release(float x, float y, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseRelease(w().picCanvas, button, mods, at(x, y));
    }
    void key(QWidget* target, Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        target->setFocus();
        QTest::keyClick(target, k, mods);
    }
    // The canvas view: left, right, top, bottom.
    std::array<float, 4> view() { return {w().viewXMin(), w().viewXMax(), w().viewYMax(), w().viewYMin()}; }
    // Joins the scale labels so that one comparison covers them all. They read left, right,
    // bottom, top, unlike view(), which gives the top before the bottom, and they stand 0.02
    // inside the edges of the view: a left edge of -0.02 is labelled 0.00.
    QString labels() {
        QStringList l;
        for (QLabel* s : w().lblScale)
            l << s->text();
        return l.join(' ');
    }
    // Overwrites points from index 0 and leaves SegmentCount and any later points as they are. The
    // list must therefore hold one point more than there are segments: three points for the two
    // segments of a fresh window.
    void setPoints(std::initializer_list<Point> list) {
        std::size_t i = 0;
        for (const Point& p : list)
            points()[i++] = p;
    }
    // An existing file of that name is emptied first, so a test can reuse one name. The bytes go
    // out unchanged, without line end translation, and the QFile closes on return, before the
    // window is asked to read the path.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
};

} // namespace

TEST_F(LineFractalTest, LoadsWithTheDefaultGenerator) {
    frmLsystem& d = w();
    EXPECT_EQ(d.Caption(), "Line Fractal Design");
    EXPECT_TRUE(d.Visible());
    EXPECT_TRUE(main().mnuWin[17]->isVisible());
    EXPECT_EQ(d.frame()->minimumSize(),
              QSize(platform::twipsToPixels(10095), platform::twipsToPixels(7515)));
    // Two segments need three points, the last being the end of the line at (1, 0).
    EXPECT_EQ(d.SegmentCount, 2);
    EXPECT_EQ(points()[0], (Point{0, 0}));
    EXPECT_EQ(points()[1], (Point{0.5f, 0}));
    EXPECT_EQ(points()[2], (Point{1, 0}));
    // The entries run from 2 to 15 segments, so an entry's index is its segment count less 2.
    ASSERT_EQ(d.cmbEdges->count(), 14);
    EXPECT_EQ(d.cmbEdges->itemText(0), "2");
    EXPECT_EQ(d.cmbEdges->itemText(13), "15");
    EXPECT_EQ(d.cmbEdges->currentText(), "2");
    // The box holds one letter per segment, even while it is hidden.
    EXPECT_EQ(d.txtOrient->text(), "FF");
    EXPECT_FALSE(d.txtOrient->isVisible());
    EXPECT_TRUE(d.chkRecursion->isChecked());
    EXPECT_FALSE(d.chkPreview->isChecked());
    EXPECT_FALSE(d.chkGrid->isChecked());
    EXPECT_FALSE(d.chkOrient->isChecked());
    EXPECT_FALSE(d.cmdSnap->isEnabled());
    EXPECT_TRUE(d.optDirection[0]->isChecked());
    EXPECT_EQ(d.cmdSetup->text(), "Create IFS");
    EXPECT_EQ(d.cmdOpen->toolTip(), "Open Point File");
    EXPECT_EQ(d.cmdSave->toolTip(), "Save Points to File");
    EXPECT_EQ(d.lblOrient[3]->text(), "A = Back, Right");
    EXPECT_EQ(d.StatusBar1Panel1->text(), "Zoom: Page Up/Down       Shift: arrow keys       Restore: Home       "
                                          "Set Grid Size: ctrl-alt-G       Set Point: ctrl-alt-P");
    // The unit line with 0.02 to spare on each side. Both ranges span 1.04, so on a square canvas
    // x and y have the same scale.
    EXPECT_EQ(view(), (std::array<float, 4>{-0.02f, 1.02f, 0.52f, -0.52f}));
    EXPECT_EQ(labels(), "0.00 1.00 -0.50 0.50");
    // The canvas is square and the window's Maximize stays enabled.
    EXPECT_EQ(d.picCanvas->width(), d.picCanvas->height());
    EXPECT_TRUE(main().mnuWinAction[2]->isEnabled());
    EXPECT_EQ(g().ActiveWindowNumber, 17);
}

// At first sight the canvas holds the generator drawn at the canvas's own size: drawing it again
// changes nothing.
TEST_F(LineFractalTest, TheGeneratorIsDrawnAtTheCanvasSizeWhenFirstShown) {
    PictureBox& canvas = *w().picCanvas;
    EXPECT_EQ(canvas.Image().size(), canvas.size());
    // A deep copy, so the redraw below cannot change the picture it is compared with.
    const QImage first = canvas.Image().copy();
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    // Saves a screenshot only when the variable names a folder; the checks do not depend on it.
    if (!shots.isEmpty()) w().frame()->grab().save(shots + "/line_fractal_first_sight.png");
    w().Form_Resize();
    EXPECT_EQ(first, canvas.Image());
}

TEST_F(LineFractalTest, DragInsertCreateAndDraw) {
    MDIForm1& m = main();
    frmLsystem& d = w();
    // The press lands on point 1, the middle of the default line, and so picks it up for the drag.
    press(0.5f, 0);
    moveTo(0.5f, 0.15f);
    moveTo(0.5f, 0.3f);
    EXPECT_NE(d.lblCoord->text(), "");
    release(0.5f, 0.3f);
    EXPECT_NEAR(points()[1].x, 0.5f, 0.005);
    EXPECT_NEAR(points()[1].y, 0.3f, 0.005);
    EXPECT_EQ(d.selectedPoint(), 1);

    // "+" halves the segment ending at the selected point.
    click(d.cmdEdgeChange[0]);
    EXPECT_EQ(d.SegmentCount, 3);
    EXPECT_EQ(d.cmbEdges->currentText(), "3");
    // The new point takes index 1 at the middle of the segment from (0, 0) to the dragged point,
    // about (0.25, 0.15). The dragged point moves up to index 2 and the end of the line to index
    // 3.
    EXPECT_NEAR(points()[1].y, points()[2].y / 2, 1e-6);
    EXPECT_EQ(points()[3], (Point{1, 0}));
    EXPECT_EQ(d.txtOrient->text(), "FFF");

    click(d.cmdSetup);
    const IfsRecord& ifs = g().CurrentIfs;
    // Each segment becomes one map of the IFS.
    ASSERT_EQ(ifs.MapCount, 3);
    EXPECT_EQ(ifs.Name, "Line Fractal (3 segments)");
    EXPECT_EQ(frmfunctions::get().Caption(), "IFS [Line Fractal (3 segments)]");
    EXPECT_EQ(g().InitialPolygon.kind, 4);
    EXPECT_TRUE(g().FigureIsUnitLine);
    EXPECT_TRUE(g().LineFractalRecursion);
    EXPECT_TRUE(m.mnuDrawType[1]->isChecked());
    // The ratio of a map is its segment's length, as the base line has length 1. The longest here
    // is the untouched last one, from about (0.5, 0.3) to (1, 0): the root of 0.25 + 0.09, about
    // 0.58. The two halves are about 0.29 each.
    EXPECT_FLOAT_EQ(d.MaxRatio, std::hypot(points()[3].x - points()[2].x, points()[3].y - points()[2].y));
    EXPECT_EQ(g().EditCount, 1);

    // Each Draw replaces the line once more, in the colours of the maps.
    frmFractal& fr = frmFractal::get();
    m.mnuRun->trigger();
    EXPECT_EQ(g().IterationLevel, 1);
    EXPECT_EQ(m.ProgressCount, 3);
    m.mnuRun->trigger();
    // Each level replaces every piece by three, so the second draw counts 3 * 3 = 9 pieces.
    EXPECT_EQ(m.ProgressCount, 9);
    // Collects every colour in the picture, so the check below finds a map's colour wherever its
    // pieces were drawn.
    std::set<QRgb> seen;
    const QImage& image = fr.picfractal->Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(seen.count(pixelOf(frmfunctions::get().picColor[static_cast<std::size_t>(i)]->BackColor())))
            << "map " << i;
}

TEST_F(LineFractalTest, ProgressCountsThePiecesOfALevel) {
    MDIForm1& m = main();
    click(w().cmdEdgeChange[0]);
    ASSERT_EQ(w().SegmentCount, 3);
    click(w().cmdSetup);
    for (int level = 1; level <= 4; ++level)
        m.mnuRun->trigger();
    // Three segments at level 4 give 3 * 3 * 3 * 3 = 81 pieces.
    EXPECT_EQ(m.ProgressTotal, 81);
    EXPECT_EQ(m.ProgressCount, 81);
    // 80 of 81 pieces is 98.77 percent, cut to 98.
    EXPECT_EQ(frmFractal::get().pgrIterate->value(), 98); // set before the last piece
}

TEST_F(LineFractalTest, ViewKeysMoveOneStepPerPress) {
    frmLsystem& d = w();
    for (int i = 0; i < 10; ++i)
        key(d.picCanvas, Qt::Key_PageUp);
    const auto v = view();
    // Each press takes 0.05 off every side, so ten presses move the left edge from -0.02 to 0.48
    // and leave a view 0.04 wide. The tolerance absorbs the rounding of ten float steps.
    EXPECT_NEAR(v[0], 0.48, 1e-5);
    EXPECT_NEAR(v[1], 0.52, 1e-5);
    EXPECT_NEAR(v[2], 0.02, 1e-5);
    EXPECT_NEAR(v[3], -0.02, 1e-5);
    // The labels lie 0.02 inside a view that reaches only 0.02 from its centre, so opposite labels
    // meet at the same value.
    EXPECT_EQ(labels(), "0.50 0.50 0.00 0.00");

    // A held key repeats its press: the view moves once.
    key(d.picCanvas, Qt::Key_Home);
    for (int i = 0; i < 5; ++i) {
        // The first event is a plain press and the other four are marked as auto-repeat. They are
        // sent directly because QTest::keyClick would release the key each time and make five
        // separate presses.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(d.picCanvas, &repeat);
    }
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(d.picCanvas, &up);
    EXPECT_FLOAT_EQ(view()[0], -0.02f + 0.05f);

    // Home in the vertical direction, and Home typed in the letters box, restore the view.
    clickBox(d.optDirection[1]);
    EXPECT_EQ(d.Vertical, 1);
    // The letters box is shown only with this box ticked, and it must be visible to take the focus
    // for the keys below.
    clickBox(d.chkOrient);
    ASSERT_TRUE(d.txtOrient->isVisible());
    key(d.txtOrient, Qt::Key_PageDown);
    key(d.txtOrient, Qt::Key_Home);
    // These are the values found at load, not the view that choosing the vertical direction shows,
    // which runs from -0.52 to 0.52 across.
    EXPECT_EQ(view(), (std::array<float, 4>{-0.02f, 1.02f, 0.52f, -0.52f}));
}

TEST_F(LineFractalTest, TurningTheStartDirectionAndBackIsExact) {
    frmLsystem& d = w();
    setPoints({{0, 0}, {0.3f, 0.2f}, {1, 0}});
    clickBox(d.optDirection[1]);
    EXPECT_EQ(view(), (std::array<float, 4>{-0.52f, 0.52f, 1.02f, -0.02f}));
    // A quarter turn to the left takes (x, y) to (-y, x), so (0.3, 0.2) becomes (-0.2, 0.3). It
    // only swaps and negates, with no rounding, which is why the points can be compared exactly
    // here and after turning back.
    EXPECT_EQ(points()[1], (Point{-0.2f, 0.3f}));
    EXPECT_EQ(points()[2], (Point{0, 1}));
    EXPECT_EQ(labels(), "-0.50 0.50 0.00 1.00");
    clickBox(d.optDirection[0]);
    EXPECT_EQ(view(), (std::array<float, 4>{-0.02f, 1.02f, 0.52f, -0.52f}));
    EXPECT_EQ(points()[1], (Point{0.3f, 0.2f}));
    EXPECT_EQ(points()[2], (Point{1, 0}));
}

TEST_F(LineFractalTest, RightPressOnAPointOpensItsCoordinates) {
    frmLsystem& d = w();
    QString x, y;
    // The driver must be queued before the press: the dialog is modal and runs inside the mouse
    // press, which returns only after the driver has closed it. The texts are copied out while the
    // dialog is open, as its fields no longer hold them afterwards.
    answers.modalDrivers.push_back([&](QDialog&) {
        x = frmTracePoint::get().txtX->text();
        y = frmTracePoint::get().txtY->text();
        QTest::mouseClick(frmTracePoint::get().cmdCancel, Qt::LeftButton);
    });
    press(0.5f, 0, Qt::RightButton);
    EXPECT_EQ(x, "0.5000000");
    EXPECT_EQ(y, "0.0000000");
    EXPECT_EQ(frmTracePoint::get().txtX->text(), "0");
    EXPECT_EQ(d.selectedPoint(), -1); // cancelled from the mouse
    release(0.5f, 0, Qt::RightButton);
    // The press on a point was used up by the dialog, so its release must not open the popup menu
    // as well.
    EXPECT_FALSE(main().mnuPopup->isVisible());

    // OK moves the point; Ctrl+Alt+P opens the dialog for the selected point.
    press(0.5f, 0);
    // This plain click selects the point, which the shortcut below needs in order to know what to
    // edit.
    release(0.5f, 0);
    answers.modalDrivers.push_back([&](QDialog&) {
        // The fields accept a fraction as well as a decimal: 1/4 is read as 0.25.
        frmTracePoint::get().txtX->setText("1/4");
        frmTracePoint::get().txtY->setText("0.2");
        QTest::mouseClick(frmTracePoint::get().cmdOk, Qt::LeftButton);
    });
    key(d.picCanvas, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(points()[1], (Point{0.25f, 0.2f}));
    EXPECT_EQ(d.selectedPoint(), 1);

    // A right click away from the points offers the canvas's picture.
    press(0.2f, -0.3f, Qt::RightButton);
    release(0.2f, -0.3f, Qt::RightButton);
    EXPECT_TRUE(main().mnuPopup->isVisible());
    main().mnuPopup->hide();
}

TEST_F(LineFractalTest, PlusMinusAndTheSegmentList) {
    frmLsystem& d = w();
    click(d.cmdEdgeChange[1]); // at 2 segments: refused
    EXPECT_EQ(d.SegmentCount, 2);
    click(d.cmdEdgeChange[0]);
    // No point has been clicked yet, so "+" halves the last segment, from 0.5 to 1, and selects
    // the new point at 0.75.
    EXPECT_EQ(points()[2], (Point{0.75f, 0}));
    EXPECT_EQ(d.selectedPoint(), 2);
    // "-" removes the selected point and clears the selection, which brings back the generator
    // from before the "+".
    click(d.cmdEdgeChange[1]);
    EXPECT_EQ(d.SegmentCount, 2);
    EXPECT_EQ(d.selectedPoint(), -1);
    EXPECT_EQ(points()[1], (Point{0.5f, 0}));

    d.cmbEdges->setCurrentIndex(3); // "5": evenly spaced points
    EXPECT_EQ(d.SegmentCount, 5);
    // Five segments over a length of 1 put the points 0.2 apart, whatever the generator was
    // before.
    EXPECT_EQ(points()[1], (Point{0.2f, 0}));
    EXPECT_EQ(d.txtOrient->text(), "FFFFF");
    EXPECT_EQ(d.txtOrient->maxLength(), 5);
    points()[2].y = 0.3f;
    // Reset keeps the segment count and spaces the points evenly again, so point 2 returns to 2 /
    // 5 = 0.4.
    click(d.cmdReset);
    EXPECT_EQ(points()[2], (Point{0.4f, 0}));
}

TEST_F(LineFractalTest, OrientationLettersAndTheBoxesTheyDisable) {
    frmLsystem& d = w();
    // Ticked first, so the test can see the orientation box switch the preview off and later put
    // it back.
    clickBox(d.chkPreview);
    ASSERT_TRUE(d.picPreview->isVisible());
    clickBox(d.chkOrient);
    EXPECT_TRUE(d.txtOrient->isVisible());
    EXPECT_FALSE(d.chkRecursion->isChecked());
    EXPECT_FALSE(d.chkRecursion->isEnabled());
    EXPECT_FALSE(d.chkPreview->isChecked());
    EXPECT_FALSE(d.picPreview->isVisible());
    EXPECT_FALSE(g().LineFractalRecursion);
    EXPECT_EQ(QApplication::focusWidget(), d.txtOrient);

    // Only F, B, A, G are typed, in upper case, up to one per segment; Delete does nothing.
    d.txtOrient->selectAll();
    QTest::keyClicks(d.txtOrient, "x1g");
    EXPECT_EQ(d.txtOrient->text(), "G");
    click(d.cmdEdgeChange[0]);
    d.txtOrient->setFocus();
    d.txtOrient->end(false);
    QTest::keyClick(d.txtOrient, Qt::Key_Backspace);
    // The cursor now stands before the "G", so a Delete that worked would show as a missing "G"
    // below.
    d.txtOrient->home(false);
    deleteThroughWindow(main());
    d.txtOrient->end(false);
    QTest::keyClicks(d.txtOrient, "bbbb");
    // Three segments leave room for three letters, so only two of the four typed "b" go in after
    // the "G".
    EXPECT_EQ(d.txtOrient->text(), "GBB");
    // Shorter than the segment count on purpose: Create has to fill up the other two with "F".
    d.txtOrient->setText("B");

    // Create completes the letters, comments them and leaves recursive drawing off.
    click(d.cmdSetup);
    EXPECT_EQ(d.txtOrient->text(), "BFF");
    EXPECT_EQ(g().CurrentIfs.CommentCount, 3 + 3);
    // The sixth comment is read at index 6, so the comments count from 1. It names only the "B",
    // not the completed "BFF".
    EXPECT_EQ(g().CurrentIfs.Comments[6].trimmed(), "; oriented: B");
    EXPECT_FALSE(g().FigureIsUnitLine);
    EXPECT_FALSE(g().LineFractalRecursion);
    // "+" halved the last segment, so the first still runs from 0 to 0.5. Its map scales by 0.5,
    // and the letter "B" turns the sign.
    EXPECT_FLOAT_EQ(g().CurrentIfs.A[0], -0.5f);

    // Unticking restores the recursion and preview ticks that were set before orientation was
    // switched on.
    clickBox(d.chkOrient);
    EXPECT_TRUE(d.chkRecursion->isChecked());
    EXPECT_TRUE(d.chkPreview->isChecked());
    EXPECT_TRUE(d.picPreview->isVisible());
}

TEST_F(LineFractalTest, ASegmentOfLengthOneRefusesTheBuild) {
    frmLsystem& d = w();
    const QString name = g().CurrentIfs.Name;
    // The segments have lengths 1 and about 1.41. A map contracts only if its segment is shorter
    // than 1, so both are refused.
    setPoints({{0, 0}, {0, 1}, {1, 0}});
    click(d.cmdSetup);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, "Error");
    EXPECT_EQ(answers.lastMessage().prompt, "IFS is not contracting.\r\nAdjust the red segment(s).   ");
    EXPECT_EQ(answers.lastMessage().style, vbInformation);
    EXPECT_EQ(g().CurrentIfs.Name, name);
    EXPECT_FALSE(d.ifsCreated());
    // The long segments are red on the canvas.
    press(0.9f, -0.4f);
    release(0.9f, -0.4f);
    // The middle of the first segment, away from the points at its ends, so the pixel shows the
    // line itself.
    const QPoint middle = at(0, 0.5f);
    EXPECT_EQ(d.picCanvas->Image().pixel(middle), pixelOf(RGB(255, 0, 0)));
}

TEST_F(LineFractalTest, SnappingToTheGrid) {
    frmLsystem& d = w();
    setPoints({{0, 0}, {0.125f, 0.075f}, {1, 0}});
    clickBox(d.chkGrid);
    ASSERT_TRUE(d.cmdSnap->isEnabled());
    // The grid is the canvas's background picture, apart from the drawn image, so a null Picture
    // means that no grid is shown.
    EXPECT_FALSE(d.picCanvas->Picture().isNull());
    click(d.cmdSnap);
    // The grid lines are 0.05 apart and both coordinates lie halfway between two of them: 0.125 is
    // 2.5 steps and 0.075 is 1.5 steps. Both go to 2 steps, or 0.1, as rounding halves to the even
    // step gives.
    EXPECT_FLOAT_EQ(points()[1].x, 0.1f);
    EXPECT_FLOAT_EQ(points()[1].y, 0.1f);

    // A drag released with Shift alone snaps; Shift and Ctrl, or a hidden grid, do not.
    const struct {
        bool grid;
        Qt::KeyboardModifiers mods;
        bool snaps;
    } cases[] = {{true, Qt::ShiftModifier, true},
                 {true, Qt::ShiftModifier | Qt::ControlModifier, false},
                 {false, Qt::ShiftModifier, false}};
    for (const auto& c : cases) {
        if (d.chkGrid->isChecked() != c.grid) clickBox(d.chkGrid);
        // Put back for every case, so that the press below finds the point under the pointer
        // again.
        points()[1] = {0.1f, 0.1f};
        press(0.1f, 0.1f);
        moveTo(0.33f, 0.21f);
        release(0.33f, 0.21f, Qt::LeftButton, c.mods);
        if (c.snaps) {
            // 0.33 is 6.6 steps of 0.05 and goes to 7, or 0.35; 0.21 is 4.2 steps and goes to 4,
            // or 0.2.
            EXPECT_FLOAT_EQ(points()[1].x, 0.35f);
            EXPECT_FLOAT_EQ(points()[1].y, 0.2f);
        } else {
            EXPECT_NE(points()[1].x, 0.35f);
        }
    }
    EXPECT_TRUE(d.picCanvas->Picture().isNull());
    EXPECT_FALSE(d.cmdSnap->isEnabled());
}

TEST_F(LineFractalTest, PointFilesSaveAndOpen) {
    frmLsystem& d = w();
    setPoints({{0, 0}, {0.4f, 0.25f}, {1, 0}});
    clickBox(d.chkOrient);
    d.txtOrient->setText("GB");
    // The name is given without an extension; the file written is bent.txt.
    answers.answerFile(folder.filePath("bent"));
    click(d.cmdSave);
    ASSERT_EQ(answers.files.size(), 1u);
    EXPECT_EQ(answers.files.back().title, "Save Points");
    EXPECT_EQ(answers.files.back().filter, "Line Fractal Points (*.txt)|*.txt");
    QFile saved(folder.filePath("bent.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Each point carries the letter of the segment that starts at it, so the last point has none.
    // Numbers below 1 are written without a leading zero and lines end in CR LF.
    EXPECT_EQ(saved.readAll(), "Line Fractal Design {\r\n 0 , 0 , G\r\n .4 , .25 , B\r\n 1 ,  0 \r\n}\r\n");

    // Saving again over the file asks about the file that is written.
    answers.answerFile(folder.filePath("bent"));
    answers.messageAnswers.push_back(vbNo);
    click(d.cmdSave);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "bent.txt already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(answers.files.size(), 3u); // "No" shows the dialog again, cancelled here

    // Reset, then open: the generator, letters and segment count come back.
    clickBox(d.chkOrient);
    // Entry 5 is seven segments. With the orientation box also unticked, everything checked below
    // can only come from the file.
    d.cmbEdges->setCurrentIndex(5);
    answers.answerFile(folder.filePath("bent.txt"));
    click(d.cmdOpen);
    EXPECT_EQ(answers.files.back().title, "Open Point File");
    EXPECT_EQ(d.SegmentCount, 2);
    EXPECT_EQ(d.cmbEdges->currentText(), "2");
    EXPECT_EQ(points()[1], (Point{0.4f, 0.25f}));
    EXPECT_EQ(d.txtOrient->text(), "GB");
    EXPECT_TRUE(d.chkOrient->isChecked());

    // A point far out widens the view; a vertical design opens horizontal.
    clickBox(d.optDirection[1]);
    // The opening line needs no title before the brace. No letters follow the points, so opening
    // the file also unticks the orientation box.
    answers.answerFile(writeFile("far.txt", "{\n0,0\n3,0.2\n1,0\n}\n"));
    click(d.cmdOpen);
    EXPECT_EQ(d.Vertical, 0);
    EXPECT_TRUE(d.optDirection[0]->isChecked());
    EXPECT_FALSE(d.chkOrient->isChecked());
    // Both ranges grow alike to 3.04 about the old centre (0.5, 0), which keeps the scales equal.
    EXPECT_EQ(view(), (std::array<float, 4>{-1.02f, 2.02f, 1.52f, -1.52f}));
    EXPECT_EQ(labels(), "-1.00 2.00 -1.50 1.50");
}

// Edit > Paste (Ctrl+V) puts into the letters box only what its keys type: "x9" is refused, "bg"
// goes in as "BG". The point file keeps the letters, and opened again they come back with
// "Oriented Segments".
TEST_F(LineFractalTest, PastedLettersGoThroughThePointFile) {
    frmLsystem& d = w();
    setPoints({{0, 0}, {0.4f, 0.25f}, {1, 0}});
    clickBox(d.chkOrient);
    d.txtOrient->setText("GA");
    const struct {
        const char* pasted;
        const char* letters;
    } cases[] = {{"x9", "GA"}, {"bg", "BG"}};
    // The box already holds its two letters and the cursor is at the end, yet "bg" becomes the
    // whole text: an accepted paste replaces the letters instead of adding to them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        d.txtOrient->setFocus();
        d.txtOrient->end(false);
        clipboardSetText(QString::fromLatin1(c.pasted));
        pasteKeyThroughWindow(main());
        EXPECT_EQ(d.txtOrient->text(), c.letters);

        answers.answerFile(folder.filePath("letters"));
        // Only the second round finds the file and is asked about replacing it. An answer queued
        // in the first round would be left over.
        if (QFile::exists(folder.filePath("letters.txt"))) answers.messageAnswers.push_back(vbYes);
        click(d.cmdSave);
        clickBox(d.chkOrient);
        // Other letters with the box unticked, so the open below has to restore both from the
        // file.
        d.txtOrient->setText("FF");
        answers.answerFile(folder.filePath("letters.txt"));
        click(d.cmdOpen);
        EXPECT_EQ(d.txtOrient->text(), c.letters);
        EXPECT_TRUE(d.chkOrient->isChecked());
    }
}

TEST_F(LineFractalTest, RefusedPointFilesKeepTheDesign) {
    frmLsystem& d = w();
    setPoints({{0, 0}, {0.4f, 0.25f}, {1, 0}});
    // The start field holds only the beginning of the expected prompt. Files that give no points
    // at all bring an exclamation, while readable points that make no valid generator bring an
    // information message.
    const struct {
        const char* text;
        const char* start;
        int style;
    } cases[] = {
        {"{\n}\n", "No points were found in this file.", vbExclamation},
        {"{\n0,0\n1,0\n}\n", "The file must have at least 3 points.   ", vbInformation},
        {"{\n0,1\n0.5,0\n1,0\n}\n", "The first point must be 0,0", vbInformation},
        {"\x7f\x45LF garbage", "There was a problem reading the file.", vbExclamation},
        {"", "There was a problem reading the file.", vbExclamation},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so a count of 1 means that this file alone raised exactly one
        // message.
        answers.messages.clear();
        answers.answerFile(writeFile("bad.txt", c.text));
        click(d.cmdOpen);
        ASSERT_EQ(answers.messages.size(), 1u) << c.text;
        EXPECT_TRUE(answers.lastMessage().prompt.startsWith(c.start)) << c.text;
        EXPECT_EQ(answers.lastMessage().title, "File Error");
        EXPECT_EQ(answers.lastMessage().style, c.style);
        // A refused file must leave count, points and view alone, so these values hold through all
        // the cases without being set again.
        EXPECT_EQ(d.SegmentCount, 2);
        EXPECT_EQ(points()[1], (Point{0.4f, 0.25f}));
        EXPECT_EQ(view()[0], -0.02f);
    }
}

TEST_F(LineFractalTest, CancelAndCloseGiveBackTheColourChoice) {
    MDIForm1& m = main();
    // The choice the window found at its load is put back.
    m.mnuDrawDetColorItems[1]->trigger();
    click(w().cmdCancel);
    EXPECT_TRUE(m.mnuDrawDetColorItems[0]->isChecked());
    EXPECT_FALSE(m.mnuDrawDetColorItems[1]->isChecked());
    EXPECT_FALSE(w().Visible());
    EXPECT_FALSE(m.mnuWin[17]->isVisible());

    // Create, then Cancel: the document as it was; with "Use recursion" off the drawing kind stays.
    const QString name = g().CurrentIfs.Name;
    // Cancel has hidden the window, so it is opened again before the next build.
    openExample(0);
    clickBox(w().chkRecursion);
    click(w().cmdSetup);
    // In contrast to a build with recursion ticked, which switches to entry 1.
    EXPECT_TRUE(m.mnuDrawType[0]->isChecked());
    EXPECT_FALSE(g().LineFractalRecursion);
    click(w().cmdCancel);
    EXPECT_EQ(g().CurrentIfs.Name, name);
    EXPECT_FALSE(g().LineFractalRecursion);

    // Close keeps the built IFS.
    openExample(0);
    click(w().cmdSetup);
    click(w().cmdClose);
    EXPECT_EQ(g().CurrentIfs.Name, "Line Fractal (2 segments)");
    // Closing ends recursive drawing even though the IFS built here stays in the document.
    EXPECT_FALSE(g().LineFractalRecursion);
    EXPECT_TRUE(m.mnuDesignExample[0]->isEnabled());
}

// Checks nothing: it makes two pictures to look at and is skipped when no folder is given for
// them.
TEST_F(LineFractalTest, PictureOfTheWindowBesideItsFractal) {
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    if (shots.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    MDIForm1& m = main();
    m.resize(1560, 960);
    frmFractal& fr = frmFractal::get();
    fr.Show();
    fr.Move(10900, 100, 8400, 8400);
    w().Move(100, 100);
    w().Show();
    // A bent generator of five segments.
    answers.answerFile(writeFile("bent.txt", "Line Fractal Design {\n0,0\n.3,0\n.35,.3\n.65,.3\n.7,0\n1,0\n}\n"));
    click(w().cmdOpen);
    clickBox(w().chkGrid);
    clickBox(w().chkPreview);
    // Selects the third point, so the picture also shows a selected point.
    press(0.35f, 0.3f);
    release(0.35f, 0.3f);
    click(w().cmdSetup);
    // Four draws of a generator with five segments reach 5 * 5 * 5 * 5 = 625 pieces.
    for (int i = 0; i < 4; ++i)
        m.mnuRun->trigger();
    // Lets pending paint events run, so the pictures show the finished windows.
    QApplication::processEvents();
    m.grab().save(shots + "/line_fractal_window_and_fractal.png");
    w().frame()->grab().save(shots + "/line_fractal_window.png");
}
