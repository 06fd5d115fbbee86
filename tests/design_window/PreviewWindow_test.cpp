/*
 * Drives the preview window through the program's menu: one item shows it with a drawing of the
 * current IFS and, triggered again, hides it. The tests then compare the window's size and scale,
 * the shared state behind g() and the pixels of the picture. The number of points is kept in
 * frmDesign, though the keys that change it go to the preview, and frmDesign::Draw fills the
 * picture anew.
 */
#include "design_window/frmDesign.h"
#include "design_window/frmPreview.h"
#include "function_table/frmfunctions.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTest>

using namespace platform;

// The program started on the Sierpinski triangle of worked.ifs; the preview shown from the menu.
class PreviewWindowTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // The file must be in place under this name before MDIForm_Load, which starts the program
        // on it.
        addDataFile("lists/worked.ifs", "default.ifs");
        main().MDIForm_Load();
        main().show();
        QApplication::processEvents();
    }
    static frmPreview& preview() { return frmPreview::get(); }
    // Pixels of the picture that are not its background.
    static int drawnPixels() {
        // The mask drops the alpha byte, so white counts as background whatever its opacity, and a
        // cleared picture gives 0.
        const QImage& image = preview().picPreview->Image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }
    void keyUp(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(&preview(), key, mods); }
};

TEST_F(PreviewWindowTest, ShowPreviewOpensTheWindowWithItsDrawing) {
    MDIForm1& m = main();
    EXPECT_EQ(m.mnuDesignPreview->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_FALSE(m.mnuWin[3]->isVisible());
    m.mnuDesignPreview->trigger();
    frmPreview& w = preview();
    EXPECT_TRUE(m.mnuDesignPreview->isChecked());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Caption(), "Preview");
    EXPECT_TRUE(m.mnuWin[3]->isVisible());
    EXPECT_TRUE(g().PreviewShown);
    EXPECT_EQ(w.StatusBar1Panel1->text(), "2000 (+/- inc/dec)");
    // A square picture over the status bar, scaled to the fractal window.
    EXPECT_EQ(w.picPreview->width(), w.picPreview->height());
    EXPECT_EQ(w.picPreview->width(), w.width());
    EXPECT_EQ(w.picPreview->height() + w.StatusBar1->height(), w.height());
    EXPECT_FLOAT_EQ(w.picPreview->ScaleLeft(), g().FractalXMin);
    EXPECT_FLOAT_EQ(w.picPreview->ScaleTop(), g().FractalYMax);
    // The points of the attractor, in the colours of their maps, and none outside the triangle.
    EXPECT_GT(drawnPixels(), 100);
    EXPECT_EQ(w.picPreview->Point(0.9, 0.9), vbWhite);
    // One pixel in the colour of map 0 is enough, so the walk along the base stops at the first
    // match; 0.002 per step gives about 250 samples at the most.
    bool mapColour = false;
    for (double x = 0; x < 0.5 && !mapColour; x += 0.002)
        mapColour = w.picPreview->Point(x, 0.001) == frmDesign::mapColour(0);
    EXPECT_TRUE(mapColour);

    // A new fit of the fractal window rescales the preview.
    g().CurrentIfs.E[1] = 1.5f;
    // A map that halves x and adds 1.5 has its fixed point at 3, since 3 / 2 + 1.5 = 3, so the
    // fitted range has to reach beyond 1.5.
    m.mnuCalcScale->trigger();
    EXPECT_FLOAT_EQ(w.picPreview->ScaleLeft(), g().FractalXMin);
    EXPECT_FLOAT_EQ(w.picPreview->ScaleLeft() + w.picPreview->ScaleWidth(), g().FractalXMax);
    EXPECT_GT(g().FractalXMax, 1.5f);

    // Activating it checks its Window item.
    w.Form_Activate();
    EXPECT_TRUE(m.mnuWin[3]->isChecked());
    EXPECT_EQ(g().ActiveWindowNumber, 3);
    EXPECT_FALSE(m.mnuWinAction[2]->isEnabled());
    EXPECT_FALSE(m.mnuWinAction[3]->isEnabled());

    // A second Show Preview hides it again.
    m.mnuDesignPreview->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(m.mnuWin[3]->isVisible());
    // Hiding empties the picture too, so a later showing needs a new drawing.
    EXPECT_EQ(drawnPixels(), 0);
}

TEST_F(PreviewWindowTest, PlusAndMinusKeysChangeThePointsWithinTheirLimits) {
    main().mnuDesignPreview->trigger();
    frmDesign& d = frmDesign::get();
    keyUp(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(d.PreviewPoints, 2500);
    EXPECT_EQ(preview().StatusBar1Panel1->text(), "2500 (+/- inc/dec)");
    keyUp(Qt::Key_Equal);
    EXPECT_EQ(d.PreviewPoints, 3000);
    keyUp(Qt::Key_Minus);
    keyUp(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(d.PreviewPoints, 2000);
    keyUp(Qt::Key_A);
    EXPECT_EQ(d.PreviewPoints, 2000);
    // From 2000, 16 steps of 500 reach 10000, and the last four must change nothing.
    for (int i = 0; i < 20; ++i)
        keyUp(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(d.PreviewPoints, 10000);
    EXPECT_EQ(preview().StatusBar1Panel1->text(), "10000 (+/- inc/dec)");
    // From 10000, 19 steps reach 500; the other six must not go below it.
    for (int i = 0; i < 25; ++i)
        keyUp(Qt::Key_Minus);
    EXPECT_EQ(d.PreviewPoints, 500);
    EXPECT_EQ(preview().StatusBar1Panel1->text(), "500 (+/- inc/dec)");
}

TEST_F(PreviewWindowTest, TheCloseBoxHidesTheWindowAndUnchecksTheItem) {
    MDIForm1& m = main();
    m.mnuDesignPreview->trigger();
    preview().frame()->close();
    QApplication::processEvents();
    EXPECT_FALSE(preview().isVisible());
    EXPECT_FALSE(m.mnuDesignPreview->isChecked());
    EXPECT_FALSE(m.mnuWin[3]->isVisible());
    // PreviewShown stays true here, so it does not tell whether the window is visible.
    EXPECT_TRUE(g().PreviewShown);
    EXPECT_EQ(drawnPixels(), 0);
    // The window is kept and comes back.
    m.mnuDesignPreview->trigger();
    EXPECT_TRUE(preview().isVisible());
}

TEST_F(PreviewWindowTest, AResizeKeepsTheSquareAndTheStatusBarBelow) {
    main().mnuDesignPreview->trigger();
    frmPreview& w = preview();
    QMdiSubWindow* f = w.frame();
    // The frame is larger than the form inside it; adding the difference offers the form exactly
    // 400 by 300.
    const QSize border = f->size() - w.size();
    f->resize(QSize(400, 300) + border);
    QApplication::processEvents();
    const int bar = w.StatusBar1->height();
    // The height is the limit: the side is 300 less the bar, and the width is cut down from 400 to
    // match.
    EXPECT_EQ(w.height(), 300);
    EXPECT_EQ(w.width(), 300 - bar);
    EXPECT_EQ(w.picPreview->width(), 300 - bar);
    EXPECT_EQ(w.picPreview->height(), 300 - bar);
    EXPECT_EQ(w.StatusBar1->y(), 300 - bar);
    // A tall window grows to the square instead.
    f->resize(QSize(250, 400) + border);
    QApplication::processEvents();
    // Now the width is the limit, so the height falls to 250 plus the bar.
    EXPECT_EQ(w.width(), 250);
    EXPECT_EQ(w.height(), 250 + bar);
}

TEST_F(PreviewWindowTest, TheDrawingTakesTheDocumentsMapCount) {
    main().mnuDesignPreview->trigger();
    frmDesign& d = frmDesign::get();
    // The table's box may say otherwise while it is being typed into.
    frmfunctions::get().txtMaps->setText(QStringLiteral("1"));
    // Draw must take the count of three from CurrentIfs; with the 1 from the box, map 1 would have
    // no copy to find right of the middle.
    d.Draw();
    // Map 1's copy, right of the middle, is drawn: all three maps are used.
    PictureBox* box = preview().picPreview;
    const double step = box->ScaleX(1, vbPixels, vbUser);
    int right = 0;
    for (double x = 0.55; x < 1; x += step)
        for (double y = 0; y < 0.45; y += step)
            right += box->Point(x, y) != vbWhite;
    EXPECT_GT(right, 20);
    // With no maps there is nothing to draw, but the old drawing still has to go.
    g().CurrentIfs.MapCount = 0;
    d.Draw();
    EXPECT_EQ(drawnPixels(), 0);
}

TEST_F(PreviewWindowTest, PictureOfThePreview) {
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    // Without the variable the test is skipped; it compares nothing and only writes pictures to
    // the folder named there.
    if (shots.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    main().mnuDesignPreview->trigger();
    QApplication::processEvents();
    preview().frame()->grab().save(shots + "/preview.png");
    main().mnupoly[8]->trigger();
    main().resize(1500, 900);
    QApplication::processEvents();
    main().grab().save(shots + "/main-with-preview.png");
}
