// The Koch curve designer window and the recursive drawing of its curve.
#include "designers/DesignerFixture.h"
#include "designers/line_tree/KochCurve.h"
#include "designers/line_tree/frmKoch.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "platform/System.h"
#include "support/FileDialogView.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <set>

using namespace platform;

namespace {

class KochTest : public DesignerFixture {
  protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        openExample(4);
    }

    frmKoch& k() { return frmKoch::get(); }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Check boxes and option buttons take clicks on their box.
    void clickBox(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
    void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // A dot in the preview's corner that only a redraw removes.
    void markCanvas() { k().picCanvas->Image().setPixel(0, 0, qRgb(255, 0, 0)); }
    bool canvasRedrawn() { return k().picCanvas->Image().pixel(0, 0) != qRgb(255, 0, 0); }
    int blackPixels() {
        const QImage& image = k().picCanvas->Image();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == qRgb(0, 0, 0);
        return count;
    }
};

} // namespace

TEST_F(KochTest, ControlsStartWithTheirDefaults) {
    frmKoch& w = k();
    EXPECT_EQ(w.txtN->text(), "3");
    EXPECT_EQ(w.txtC->text(), "1/3");
    EXPECT_EQ(w.sliC->value(), 333);
    EXPECT_EQ(w.sliC->maximum(), 1000);
    EXPECT_TRUE(w.optIter[1]->isChecked());
    EXPECT_TRUE(w.chkRecursion->isChecked());
    EXPECT_EQ(w.chkRecursion->text(), "Use recursion");
    EXPECT_EQ(w.cmdCreate->text(), "Create IFS");
    EXPECT_EQ(w.cmdFit->text(), "Draw");
    EXPECT_EQ(w.cmdAvoid->text(), "c");
    EXPECT_EQ(w.lblWarning->text(), "Use design polygon (outline) for initial set, with design polygon being a "
                                    "horizontal line (default choices).");
    // The preview of the load: the generator, x from -0.05 to 1.05.
    EXPECT_NEAR(w.picCanvas->ScaleLeft(), -0.05, 1e-9);
    EXPECT_NEAR(w.picCanvas->ScaleWidth(), 1.1, 1e-9);
    EXPECT_GT(blackPixels(), 0);
}

TEST_F(KochTest, CreateBuildsTheCurveIntoTheDocument) {
    MDIForm1& m = main();
    frmfunctions& t = frmfunctions::get();
    click(k().cmdCreate);
    const IfsRecord& ifs = g().CurrentIfs;
    ASSERT_EQ(ifs.MapCount, 4);
    EXPECT_EQ(ifs.Name, "Koch Curve (3, 1/3)");
    EXPECT_EQ(t.Caption(), "IFS [Koch Curve (3, 1/3)]");
    EXPECT_EQ(t.txtMaps->text(), "4");
    EXPECT_EQ(t.txta[1]->text(), "0.167");
    EXPECT_EQ(t.txtb[1]->text(), "-0.289");
    EXPECT_EQ(t.txtF[2]->text(), "0.289");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t.txtProb[static_cast<std::size_t>(i)]->text(), "0.250");
    EXPECT_TRUE(t.lblComment->isVisible());
    EXPECT_EQ(t.OldMapCount, 4);
    EXPECT_EQ(g().InitialPolygon.kind, 4); // the horizontal unit line
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_TRUE(g().IfsModified);
    EXPECT_FALSE(g().PointsPlotted);
    EXPECT_EQ(g().CurrentListEntry, 0);
    EXPECT_FLOAT_EQ(k().MaxRatio, 1.0f / 3);
    EXPECT_FALSE(m.mnuUndo->isEnabled());
    EXPECT_TRUE(m.mnuNames[0]->isEnabled());
    EXPECT_TRUE(m.mnuRun->isEnabled());
    // "Use recursion": the recursive drawing, and the deterministic kind it needs.
    EXPECT_TRUE(g().KochRecursion);
    EXPECT_TRUE(m.mnuDrawType[1]->isChecked());
    EXPECT_EQ(g().InitialFigure, 0);
    EXPECT_TRUE(g().HorizontalLineFigure);
    EXPECT_TRUE(k().ifsCreated());
}

// Create draws what it built at the scale in force: the slider's moves keep the scale, and so does Create.
TEST_F(KochTest, CreateRedrawsThePreviewAtTheKeptScale) {
    frmKoch& w = k();
    w.sliC->setFocus();
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(w.sliC, Qt::Key_PageUp);
    ASSERT_EQ(w.sliC->value(), 433);
    const QRectF kept(w.picCanvas->ScaleLeft(), w.picCanvas->ScaleTop(), w.picCanvas->ScaleWidth(),
                      w.picCanvas->ScaleHeight());
    const QImage slid = w.picCanvas->Image().copy();
    click(w.cmdCreate);
    const QRectF afterCreate(w.picCanvas->ScaleLeft(), w.picCanvas->ScaleTop(), w.picCanvas->ScaleWidth(),
                             w.picCanvas->ScaleHeight());
    EXPECT_EQ(afterCreate, kept);
    EXPECT_TRUE(w.picCanvas->Image() == slid) << "Create redrew the slider's curve at another scale";
    // A count typed without Enter is built, and the preview shows that curve, still at the kept scale.
    type(w.txtN, "7");
    click(w.cmdCreate);
    ASSERT_EQ(g().CurrentIfs.MapCount, 8);
    EXPECT_EQ(QRectF(w.picCanvas->ScaleLeft(), w.picCanvas->ScaleTop(), w.picCanvas->ScaleWidth(),
                     w.picCanvas->ScaleHeight()),
              kept);
    EXPECT_FALSE(w.picCanvas->Image() == slid);
}

TEST_F(KochTest, RowsFollowTheScaleRotationForm) {
    main().mnuRotation->trigger();
    ASSERT_TRUE(main().mnuRotation->isChecked());
    click(k().cmdCreate);
    frmfunctions& t = frmfunctions::get();
    // Map 1: scale 1/3 turned by 60 degrees.
    EXPECT_EQ(t.txta[1]->text(), "0.333");
    EXPECT_EQ(t.txtb[1]->text(), "0.333");
    EXPECT_EQ(t.txtC[1]->text(), "60.00");
    EXPECT_EQ(t.txtD[1]->text(), "60.00");
    EXPECT_EQ(t.txtC[2]->text(), "-60.00");
    EXPECT_EQ(t.txtE[3]->text(), "0.667");
}

TEST_F(KochTest, RefusedParametersShowTheirMessageAndBuildNothing) {
    const struct {
        const char* n;
        const char* c;
        const char* message;
        bool focusOnC;
    } cases[] = {
        {"61", "1/3", "The number of edges can be at most 60", false},
        {"2", "1/3", "The number of edges must be at least 3", false},
        {"99999", "1/3", "The number of edges can be at most 60", false},
        {"3", "1", "The edge length must be less than 1", true},
        {"2", "1/(", "Cannot evaluate expression for c.  ", true},
    };
    const QString name = g().CurrentIfs.Name;
    for (const auto& c : cases) {
        k().txtN->setText(c.n);
        k().txtC->setText(c.c);
        answers.messages.clear();
        click(k().cmdCreate);
        ASSERT_EQ(answers.messages.size(), 1u) << c.n << " " << c.c;
        EXPECT_EQ(answers.lastMessage().prompt, c.message);
        EXPECT_EQ(answers.lastMessage().title, "Error");
        EXPECT_EQ(answers.lastMessage().style, vbExclamation);
        EXPECT_EQ(QApplication::focusWidget(), c.focusOnC ? k().txtC : k().txtN);
        EXPECT_EQ(g().CurrentIfs.Name, name);
        EXPECT_FALSE(k().ifsCreated());
    }
    k().txtN->setText("60");
    k().txtC->setText("0.99999");
    click(k().cmdCreate);
    EXPECT_EQ(g().CurrentIfs.MapCount, 61);
    EXPECT_EQ(g().CurrentIfs.Name, "Koch Curve (60, 0.99999)");
}

TEST_F(KochTest, PlusAndMinusStopAtTheLimits) {
    frmKoch& w = k();
    markCanvas();
    click(w.cmdNdec);
    EXPECT_EQ(w.txtN->text(), "3");
    EXPECT_FALSE(canvasRedrawn());
    click(w.cmdNinc);
    EXPECT_EQ(w.txtN->text(), "4");
    EXPECT_TRUE(canvasRedrawn());
    w.txtN->setText("60");
    markCanvas();
    click(w.cmdNinc);
    EXPECT_EQ(w.txtN->text(), "60");
    EXPECT_FALSE(canvasRedrawn());
    EXPECT_EQ(QApplication::focusWidget(), w.txtN);
}

TEST_F(KochTest, SliderKeysStepTheEdgeLength) {
    frmKoch& w = k();
    const struct {
        int from;
        int key;
        int to;
        const char* text;
    } cases[] = {{6, Qt::Key_PageDown, 1, "0.00100"},  {5, Qt::Key_PageDown, 5, nullptr},
                 {1, Qt::Key_Left, 0, "0.00000"},      {0, Qt::Key_Left, 0, nullptr},
                 {993, Qt::Key_PageUp, 998, "0.99800"}, {994, Qt::Key_PageUp, 994, nullptr},
                 {998, Qt::Key_Right, 999, "0.99900"}, {999, Qt::Key_Right, 999, nullptr},
                 {500, Qt::Key_Home, 500, nullptr}};
    for (const auto& c : cases) {
        w.sliC->blockSignals(true);
        w.sliC->setValue(c.from);
        w.sliC->blockSignals(false);
        w.txtC->setText("unchanged");
        w.sliC->setFocus();
        QTest::keyClick(w.sliC, static_cast<Qt::Key>(c.key));
        EXPECT_EQ(w.sliC->value(), c.to) << c.from << " " << c.key;
        EXPECT_EQ(w.txtC->text(), c.text ? c.text : "unchanged") << c.from << " " << c.key;
    }
    // Up and Down step the edge count and keep the preview's scale.
    w.txtC->setText("0.2");
    w.sliC->setFocus();
    const double left = w.picCanvas->ScaleLeft();
    QTest::keyClick(w.sliC, Qt::Key_Up);
    EXPECT_EQ(w.txtN->text(), "4");
    EXPECT_EQ(w.picCanvas->ScaleLeft(), left);
    QTest::keyClick(w.sliC, Qt::Key_Down);
    QTest::keyClick(w.sliC, Qt::Key_Down);
    EXPECT_EQ(w.txtN->text(), "3");
    // Tab still leaves the slider.
    QTest::keyClick(w.sliC, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), w.sliC);
}

TEST_F(KochTest, MovingTheSliderWritesTheEdgeLength) {
    frmKoch& w = k();
    w.sliC->setSliderDown(true);
    w.sliC->setSliderPosition(250);
    w.sliC->setSliderDown(false);
    EXPECT_EQ(w.txtC->text(), "0.25000");
}

TEST_F(KochTest, SelfAvoidingButtonSetsTheEdgeLength) {
    frmKoch& w = k();
    w.txtN->setText("5");
    click(w.cmdAvoid);
    EXPECT_EQ(w.txtC->text(), "0.19098");
    EXPECT_EQ(w.sliC->value(), 190);
    // Below three edges the formula has no value: the count is refused.
    w.txtN->setText("2");
    answers.messages.clear();
    click(w.cmdAvoid);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "The number of edges must be at least 3");
    EXPECT_EQ(w.txtC->text(), "0.19098");
}

TEST_F(KochTest, EnterRedrawsOnlyAChangedEdgeLength) {
    frmKoch& w = k();
    w.txtC->setFocus();
    markCanvas();
    QTest::keyClick(w.txtC, Qt::Key_Return);
    EXPECT_FALSE(canvasRedrawn());
    QTest::keyClick(w.txtC, Qt::Key_End);
    QTest::keyClicks(w.txtC, "5");
    QTest::keyClick(w.txtC, Qt::Key_Return);
    EXPECT_TRUE(canvasRedrawn());
    EXPECT_TRUE(answers.messages.empty());

    // In the edge-count box Enter redraws, "." and letters are not typed.
    type(w.txtN, "4.x");
    EXPECT_EQ(w.txtN->text(), "4");
    markCanvas();
    QTest::keyClick(w.txtN, Qt::Key_Return);
    EXPECT_TRUE(canvasRedrawn());
}

TEST_F(KochTest, PreviewDepthFollowsTheIterationsOption) {
    frmKoch& w = k();
    const int depth1 = blackPixels();
    clickBox(w.optIter[3]);
    ASSERT_TRUE(w.optIter[3]->isChecked());
    EXPECT_GT(blackPixels(), depth1); // 64 segments make a longer curve than 4
}

TEST_F(KochTest, UseRecursionSwitchesTheRecursiveDrawing) {
    MDIForm1& m = main();
    frmKoch& w = k();
    ASSERT_TRUE(g().KochRecursion);
    clickBox(w.chkRecursion);
    EXPECT_FALSE(g().KochRecursion);
    // Checked again before any Create: the flag, but not the drawing kind.
    clickBox(w.chkRecursion);
    EXPECT_TRUE(g().KochRecursion);
    EXPECT_TRUE(m.mnuDrawType[0]->isChecked());
    click(w.cmdCreate);
    clickBox(w.chkRecursion);
    m.mnuDrawType_Click(0);
    clickBox(w.chkRecursion);
    EXPECT_TRUE(m.mnuDrawType[1]->isChecked());
}

TEST_F(KochTest, HelpOpensTheTopicOrSaysTheHelpIsMissing) {
    click(k().cmdHelp);
    ASSERT_EQ(answers.messages.size(), 1u); // the program folder of the test has no help pages
    EXPECT_EQ(answers.lastMessage().title, "Help Error");
    EXPECT_EQ(answers.lastMessage().prompt, "The help file could not be loaded.\r\n\r\n"
                                            "Make sure that IFShelp.chm is in the same\r\n"
                                            "folder that contains Quillory.");
    EXPECT_TRUE(main().HelpShown);
}

TEST_F(KochTest, RightClickOnThePreviewOffersItsPicture) {
    QTest::mouseClick(k().picCanvas, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(main().mnuPopup->isVisible());
    main().mnuPopup->hide();
    main().mnuPopupCopy->trigger();
    ASSERT_TRUE(clipboardHasPicture());
    EXPECT_EQ(clipboardPicture(), k().picCanvas->Image().convertToFormat(QImage::Format_RGB32));
}

// ---- the recursive drawing ----

TEST_F(KochTest, EachDrawGoesOneLevelDeeperUntilTheClamp) {
    MDIForm1& m = main();
    frmFractal& fr = frmFractal::get();
    click(k().cmdCreate);
    ASSERT_TRUE(m.mnuDrawType[1]->isChecked());
    const double pixel = std::abs(fr.picfractal->ScaleX(1, vbPixels, vbUser));
    std::set<QRgb> mapColours;
    for (int i = 0; i < 4; ++i)
        mapColours.insert(pixelOf(frmfunctions::get().picColor[static_cast<std::size_t>(i)]->BackColor()));
    for (int level = 0; level < 9; ++level) {
        m.mnuRun->trigger();
        const koch::LevelPlan plan = koch::levelPlan(3, k().MaxRatio, pixel, level);
        EXPECT_EQ(m.ProgressCount, plan.segments) << "level " << level;
        EXPECT_EQ(m.ProgressTotal, plan.segments) << "level " << level;
        EXPECT_EQ(g().IterationLevel, level + 1);
        if (level == 0) {
            EXPECT_EQ(m.ProgressCount, 4); // depth 1: one segment per map, in the map colours
            std::set<QRgb> seen;
            const QImage& image = fr.picfractal->Image();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (mapColours.count(image.pixel(x, y))) seen.insert(image.pixel(x, y));
            EXPECT_EQ(seen.size(), mapColours.size());
        }
    }
    // The drawing reached a constant depth beyond the depth limit.
    const koch::LevelPlan last = koch::levelPlan(3, k().MaxRatio, pixel, 8);
    EXPECT_EQ(last.depth, std::min(last.depthLimit, last.pieceLimit) + 1);
}

// The drawing reads the boxes at every level: edits after Create are drawn, and Create's values
// stand in only for a box that holds no usable value.
TEST_F(KochTest, EditsAfterCreateAreDrawnAndCreateFillsInWhatABoxLacks) {
    MDIForm1& m = main();
    frmFractal& fr = frmFractal::get();
    type(k().txtC, "pi/20");
    click(k().cmdCreate);
    const double pixel = std::abs(fr.picfractal->ScaleX(1, vbPixels, vbUser));
    const float ratio = k().MaxRatio;
    // The height of the highest drawn pixel, in world units.
    const auto top = [&fr] {
        const QImage& image = fr.picfractal->Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != image.pixel(0, 0)) return fr.picfractal->userY(y);
        return -1.0;
    };
    // One Draw, whose segments tell the edge count drawn; the curve's height tells the length.
    const auto draw = [&](int n) {
        const int level = g().IterationLevel;
        m.mnuRun->trigger();
        EXPECT_EQ(m.ProgressCount, koch::levelPlan(n, ratio, pixel, level).segments) << "n " << n;
        return top();
    };
    // pi/20 is read through the evaluator: low bumps, not the straight segment.
    double height = draw(3);
    EXPECT_GT(height, 0.05);
    EXPECT_LT(height, 0.3);
    type(k().txtC, "0.5");
    EXPECT_GT(draw(3), 0.42);
    // An emptied edge count: Create's, with the edge length as edited.
    k().txtN->setFocus();
    k().txtN->selectAll();
    QTest::keyClick(k().txtN, Qt::Key_Backspace);
    ASSERT_TRUE(k().txtN->text().isEmpty());
    EXPECT_GT(draw(3), 0.42);
    // A new edge count with a length Create would refuse: that count, with Create's length.
    type(k().txtN, "4");
    type(k().txtC, "2");
    height = draw(4);
    EXPECT_GT(height, 0.05);
    EXPECT_LT(height, 0.3);
}

// A box keeps its own caret and selection while another has the keys: Tab back into the edge length,
// after a click in the edge count has cleared the select-on-focus flag, finds the "3" the user
// selected, and typing replaces only that.
TEST_F(KochTest, TheEdgeLengthKeepsItsSelectionWhileTheCountHasTheKeys) {
    click(k().txtC);
    keyThroughWindow(*k().txtC, Qt::Key_End);
    keyThroughWindow(*k().txtC, Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(k().txtC->selectedText(), "3");
    click(k().txtN);
    ASSERT_EQ(QApplication::focusWidget(), k().txtN);
    for (int i = 0; i < 30 && QApplication::focusWidget() != k().txtC; ++i)
        keyThroughWindow(main(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), k().txtC);
    EXPECT_EQ(k().txtC->selectedText().toStdString(), "3");
    typeThroughWindow(main(), QStringLiteral("4"));
    EXPECT_EQ(k().txtC->text().toStdString(), "1/4");
}

TEST_F(KochTest, PictureOfTheWindowBesideTheDrawnCurve) {
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    if (shots.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    MDIForm1& m = main();
    m.resize(1500, 900);
    frmFractal& fr = frmFractal::get();
    fr.Show();
    fr.Move(9600, 100, 8400, 8400);
    k().Move(100, 5400);
    k().Show();
    k().txtN->setText("5");
    click(k().cmdAvoid);
    clickBox(k().optIter[3]);
    click(k().cmdCreate);
    for (int i = 0; i < 4; ++i)
        m.mnuRun->trigger();
    QApplication::processEvents();
    m.grab().save(shots + "/koch_window_and_curve.png");
    k().frame()->grab().save(shots + "/koch_window.png");
}

// The IFS's name holds a "/": the file dialog offers a name the file system takes, and the file
// saved under it keeps the IFS's own name.
TEST_F(KochTest, SaveCurrentOffersANameTheFileSystemTakes) {
    click(k().cmdCreate);
    click(k().cmdClose);
    ASSERT_EQ(g().CurrentIfs.Name, "Koch Curve (3, 1/3)");
    main().mnuSaveCurrent->trigger();
    ASSERT_EQ(answers.files.size(), 1u);
    const platform::FileRequest offered = answers.files.back();
    EXPECT_EQ(offered.defaultName, "Koch Curve (3, 1_3).ifs");

    // The real dialog, taken with Return as it opens.
    const auto chosen = answerFileDialog(offered, 1, QString());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(chosen->fileName).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(chosen->fileName).fileName(), "Koch Curve (3, 1_3).ifs");
    answers.answerFile(chosen->fileName);
    answers.messages.clear();
    main().mnuSaveCurrent->trigger();
    EXPECT_TRUE(answers.messages.empty()) << answers.lastMessage().prompt.toStdString();
    QFile file(chosen->fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << chosen->fileName.toStdString();
    EXPECT_TRUE(file.readAll().startsWith("Koch Curve (3, 1/3) {"));
    EXPECT_EQ(g().CurrentIfs.Name, "Koch Curve (3, 1/3)");
    EXPECT_FALSE(g().IfsModified);
}
