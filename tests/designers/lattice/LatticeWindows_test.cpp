// The box, triangle and complex-base designer windows driven with the mouse and the keyboard.
#include "designers/DesignerFixture.h"
#include "designers/DesignerRegistry.h"
#include "designers/lattice/frmBoxFractal.h"
#include "designers/lattice/frmComplex.h"
#include "designers/lattice/frmTriangleFractal.h"
#include "engine/frmHowMany.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/PictureBox.h"
#include "shell/HelpWindow.h"
#include "support/BoxInput.h"
#include "support/Waits.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <utility>

using namespace platform;

namespace {

// QImage::pixel returns the alpha in the top byte, so the colours compared with it must be opaque.
constexpr QRgb Red = 0xFFFF0000u;
constexpr QRgb White = 0xFFFFFFFFu;

// The designers are worked through their own controls, and the effects are read from the shared
// document in g(), the function table, the main menu and the fractal window. The helpers handle
// pending events where a test looks at pixels or menus right afterwards.
class LatticeWindowTest : public DesignerFixture {
  protected:
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Option buttons take clicks on their circle.
    void clickOption(QRadioButton* o) {
        // QTest clicks the middle of a widget by default, which in a wide option button can lie
        // beyond its text, where the click has no effect.
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
    }
    // This member hides the support function of the same name, so a test that wants that one
    // writes ::clickAt.
    void clickAt(PictureBox* box, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(box, button, {}, p);
        QApplication::processEvents();
    }
    void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        // With the old text selected, the first key replaces it; otherwise the typed text would be
        // added to it.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Draw > Draw This Many with a count typed into its dialog.
    void drawThisMany(const QString& count) {
        // The dialog is modal, so the code that fills it in has to be queued before the menu entry
        // is triggered, as the trigger returns only once the dialog is closed. The count is
        // captured by value because it is used later.
        answers.modalDrivers.push_back([count](QDialog& d) {
            auto& dialog = static_cast<frmHowMany&>(d);
            dialog.txtPlay->selectAll();
            QTest::keyClicks(dialog.txtPlay, count);
            QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        });
        main().mnuDrawFixedNumber->trigger();
    }
    void closePopup() {
        // A right click on a picture opens this menu; left open, it could take the next click
        // meant for the designer.
        main().mnuPopup->hide();
        QApplication::processEvents();
    }
    QRgb fractalPixel(float x, float y) {
        PictureBox& pic = *frmFractal::get().picfractal;
        // Plot coordinates are turned into a pixel by the picture box's own scale, so the check
        // holds for whatever size the window has.
        const QPoint p = pic.toPixel(x, y);
        return pic.Image().pixel(p);
    }
};

// The centre of box (row, column) of the box designer's grid, in pixels.
QPoint boxCentre(int row, int column, int side) {
    // The side is in twips, 15 to a pixel. A side of 1500 is 100 pixels, so box (1, 0) has its
    // centre at (50, 150). The side stays fractional because 496 twips are about 33.07 pixels, and
    // rounding early would add up along a row.
    const double s = side / 15.0;
    return QPoint(int((column + 0.5) * s), int((row + 0.5) * s));
}

} // namespace

TEST_F(LatticeWindowTest, BoxesClickedAwayBecomeTheMissingMaps) {
    openExample(1);
    frmBoxFractal& w = frmBoxFractal::get();
    ASSERT_TRUE(w.Visible());
    EXPECT_EQ(w.Caption(), "Box Fractal Design");
    EXPECT_EQ(w.BoxCount, 4);
    EXPECT_TRUE(w.optsize[2]->isChecked());
    EXPECT_EQ(w.optsize[10]->text(), "10 x 10");

    // The lower-left box of 2 x 2 turns white and is counted out; a right click changes nothing.
    const QPoint lowerLeft = boxCentre(1, 0, 1500);
    clickAt(w.picBox, lowerLeft);
    EXPECT_EQ(w.BoxCount, 3);
    EXPECT_FALSE(w.boxKept(1, 0));
    EXPECT_EQ(w.picBox->Image().pixel(lowerLeft), White);
    clickAt(w.picBox, boxCentre(0, 0, 1500), Qt::RightButton);
    closePopup();
    EXPECT_EQ(w.BoxCount, 3);

    click(w.cmdSetup);
    const IfsRecord& ifs = g().CurrentIfs;
    ASSERT_EQ(ifs.MapCount, 3);
    // The offsets follow the kept boxes from the top row down: upper left, upper right, lower
    // right.
    const float e[] = {0, 0.5f, 0.5f}, f[] = {0.5f, 0.5f, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ifs.A[i], 0.5f);
        EXPECT_EQ(ifs.D[i], 0.5f);
        EXPECT_EQ(ifs.E[i], e[i]);
        EXPECT_EQ(ifs.F[i], f[i]);
        EXPECT_EQ(ifs.P[i], 0.333333f);
    }
    EXPECT_EQ(ifs.Name, "Untitled");
    frmfunctions& table = frmfunctions::get();
    EXPECT_EQ(table.txtMaps->text(), "3");
    // The table shows three places while the record holds 0.333333.
    EXPECT_EQ(table.txtProb[0]->text(), "0.333");
    EXPECT_EQ(table.Caption(), "IFS [Untitled]");
    // Creating a box design checks entry 0 of this menu; a triangle design checks entry 1.
    EXPECT_TRUE(main().mnupoly[0]->isChecked());

    // Every box removed: Create refuses and leaves the IFS; a removed box comes back on a click.
    for (int k = 0; k < 4; ++k)
        if (w.boxKept(k / 2, k % 2)) clickAt(w.picBox, boxCentre(k / 2, k % 2, 1500));
    // The loop leaves out boxes that are already gone, since another click would bring them back
    // and the count would not reach 0.
    EXPECT_EQ(w.BoxCount, 0);
    click(w.cmdSetup);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "You cannot remove all the boxes");
    EXPECT_EQ(answers.lastMessage().title, "Error");
    // The refused Create must leave the three maps of the last accepted one in place.
    EXPECT_EQ(g().CurrentIfs.MapCount, 3);
    clickAt(w.picBox, lowerLeft);
    EXPECT_EQ(w.BoxCount, 1);
    EXPECT_EQ(w.picBox->Image().pixel(lowerLeft), Red);

    // A new size gives a full grid; in 6 x 6 the strip right of the last column is no box.
    clickOption(w.optsize[6]);
    EXPECT_EQ(w.BoxCount, 36);
    // Pixel 200 is 3000 twips, past the right edge of the grid at 6 * 496 = 2976.
    clickAt(w.picBox, QPoint(200, 10));
    EXPECT_EQ(w.BoxCount, 36);
    clickAt(w.picBox, boxCentre(1, 1, 496));
    // One box has just been removed, so a full count and box (1, 1) kept can only be the work of
    // Reset.
    click(w.cmdReset);
    EXPECT_EQ(w.BoxCount, 36);
    EXPECT_TRUE(w.boxKept(1, 1));
}

TEST_F(LatticeWindowTest, TrianglesClickedAwayBecomeTheMissingMaps) {
    openExample(2);
    frmTriangleFractal& w = frmTriangleFractal::get();
    ASSERT_TRUE(w.Visible());
    EXPECT_EQ(w.Caption(), "Triangle Fractal Design");
    EXPECT_EQ(w.optsize[4]->text(), "4 rows (16 triangles)");
    EXPECT_EQ(w.triangleCount(), 4);
    PictureBox& pic = *w.picCanvas;
    const auto pixelOf = [&](double x, double y) { return pic.toPixel(x, y); };
    const double h = lattice::TriangleHeight;
    // The middle triangle has its corners at (0.25, h/2), (0.75, h/2) and (0.5, 0), so its centre
    // is at height h/3.
    const QPoint middle = pixelOf(0.5, h / 3);
    EXPECT_EQ(pic.Image().pixel(middle), Red);

    // The middle one pointing down, then the apex triangle removed and brought back.
    clickAt(&pic, middle);
    EXPECT_TRUE(w.triangleRemoved(0, 1));
    EXPECT_EQ(pic.Image().pixel(middle), White);
    // The top triangle reaches from h/2 to h, and 0.8 * h is well inside it.
    const QPoint apex = pixelOf(0.5, 0.8 * h);
    clickAt(&pic, apex);
    EXPECT_EQ(w.triangleCount(), 2);
    clickAt(&pic, apex);
    EXPECT_EQ(w.triangleCount(), 3);
    EXPECT_EQ(pic.Image().pixel(apex), Red);
    // Outside the big triangle, on a grid line and with the right button nothing changes.
    clickAt(&pic, pixelOf(0.1, 0.8));
    clickAt(&pic, pixelOf(0.5, 0)); // the base line
    // This point lies in the lower-left triangle, and a left click there removes it further down,
    // so here the button alone makes the difference.
    clickAt(&pic, pixelOf(0.25, 0.2), Qt::RightButton);
    closePopup();
    EXPECT_EQ(w.triangleCount(), 3);

    click(w.cmdCreate);
    const IfsRecord& ifs = g().CurrentIfs;
    ASSERT_EQ(ifs.MapCount, 3);
    EXPECT_FLOAT_EQ(ifs.E[1], 0.5f);
    EXPECT_FLOAT_EQ(ifs.E[2], 0.25f);
    EXPECT_FLOAT_EQ(ifs.F[2], 0.4330127f);
    EXPECT_EQ(ifs.P[2], 0.333333f);
    EXPECT_TRUE(main().mnupoly[1]->isChecked());

    // All four removed: refused.
    for (const QPoint& p : {pixelOf(0.25, 0.2), pixelOf(0.75, 0.2), apex})
        clickAt(&pic, p);
    // The middle triangle was already removed, so clicking the other three empties the grid.
    EXPECT_EQ(w.triangleCount(), 0);
    click(w.cmdCreate);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "You cannot remove all the triangles");
    EXPECT_EQ(g().CurrentIfs.MapCount, 3);

    clickOption(w.optsize[3]);
    EXPECT_EQ(w.triangleCount(), 9);
    // A new size starts with nothing removed; place 1 of row 0 had been taken out in the old grid.
    EXPECT_FALSE(w.triangleRemoved(0, 1));
}

TEST_F(LatticeWindowTest, ComplexBaseChecksTheModulusAndCyclesExamples) {
    openExample(5);
    frmComplex& w = frmComplex::get();
    ASSERT_TRUE(w.Visible());
    EXPECT_EQ(w.txta->text(), "0.65");
    // The opening text is "-0.3", whereas the same base reached through the examples is written
    // "-0.30".
    EXPECT_EQ(w.txtb->text(), "-0.3");
    EXPECT_FALSE(w.optPixelColor->isEnabled());
    EXPECT_FALSE(w.lblWarning->isEnabled());

    click(w.cmdExample);
    EXPECT_TRUE(w.opt1->isChecked());
    EXPECT_EQ(w.txta->text(), "0.80");
    EXPECT_EQ(w.txtb->text(), "0.20");
    click(w.cmdExample);
    EXPECT_TRUE(w.opt2->isChecked());
    EXPECT_EQ(w.Label1->text(), "R");
    EXPECT_EQ(w.Label2->text(), "A");
    EXPECT_EQ(w.txtb->text(), "2*pi/5");
    // With the two clicks above, these four make six and reach the last example.
    for (int i = 0; i < 4; ++i)
        click(w.cmdExample);
    EXPECT_EQ(w.txta->text(), "0.65");
    EXPECT_EQ(w.txtb->text(), "-0.30");
    EXPECT_EQ(w.Label1->text(), "a");

    // This is a copy, not a reference, so it keeps the state from before the refused Create.
    const IfsRecord before = g().CurrentIfs;
    type(w.txta, "0.8");
    type(w.txtb, "0.7");
    click(w.cmdCreate);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt,
              "The complex base must have modulus less than 1.  \r\nYour modulus is 1.0630");
    EXPECT_EQ(answers.lastMessage().title, "Error");
    EXPECT_EQ(g().CurrentIfs.MapCount, before.MapCount);
    EXPECT_FALSE(w.ifsCreated());

    // A modulus of exactly 1 is refused too.
    type(w.txta, "1");
    type(w.txtb, "0");
    click(w.cmdCreate);
    EXPECT_TRUE(answers.lastMessage().prompt.endsWith("Your modulus is 1.0000"));
    // The boxes take expressions, so an unfinished one has to be reported with the name of its
    // box.
    type(w.txtb, "sqrt(");
    click(w.cmdCreate);
    EXPECT_EQ(answers.lastMessage().prompt, "Cannot evaluate expression for b  ");
    EXPECT_FALSE(w.ifsCreated());

    type(w.txta, "0.5");
    type(w.txtb, "0.5");
    click(w.cmdCreate);
    // A reference to the document's record is enough here, as it is read only after the accepted
    // Create.
    const IfsRecord& ifs = g().CurrentIfs;
    ASSERT_EQ(ifs.MapCount, 2);
    EXPECT_EQ(ifs.B[1], -0.5f);
    EXPECT_EQ(ifs.C[1], 0.5f);
    EXPECT_EQ(ifs.E[1], 0.5f);
    EXPECT_EQ(ifs.P[0], 0.5f);
    EXPECT_EQ(frmfunctions::get().txtb[0]->text(), "-0.500");
    EXPECT_TRUE(w.ifsCreated());
}

TEST_F(LatticeWindowTest, BaseRepresentationPlotsTheBaseOfTheLastAcceptedCreate) {
    openExample(5);
    frmComplex& w = frmComplex::get();
    MDIForm1& m = main();
    type(w.txta, "0.5");
    type(w.txtb, "0.5");
    clickOption(w.optDrawBase);
    // Chosen before any Create: only the window's own controls change.
    EXPECT_TRUE(w.optPixelColor->isEnabled());
    EXPECT_EQ(w.optIFScolor->text(), "Use IFS(1) color");
    EXPECT_TRUE(m.mnuDrawType[0]->isEnabled());

    click(w.cmdCreate);
    // Create is what hands the fractal window over to the base drawing; choosing the option
    // earlier had left the main menu alone.
    EXPECT_TRUE(g().ComplexBaseDrawing);
    EXPECT_FALSE(m.mnuDrawType[0]->isEnabled());
    EXPECT_FALSE(m.mnuDrawType[1]->isEnabled());
    EXPECT_EQ(frmFractal::get().Caption(), "Fractal");

    // A refused base afterwards must not be the one plotted.
    type(w.txta, "0.8");
    type(w.txtb, "0.7");
    click(w.cmdCreate);
    ASSERT_EQ(answers.messages.size(), 1u);

    drawThisMany("3");
    EXPECT_EQ(w.PointCount, 3);
    const QRgb mapColour = platform::pixelOf(frmfunctions::get().picColor[0]->BackColor());
    // For b = 0.5 + 0.5i the first three points are b = (0.5, 0.5), b^2 = (0, 0.5) and b + b^2 =
    // (0.5, 1). The refused base 0.8 + 0.7i would have put them elsewhere.
    EXPECT_EQ(fractalPixel(0.5f, 0.5f), mapColour);
    EXPECT_EQ(fractalPixel(0.0f, 0.5f), mapColour);
    EXPECT_EQ(fractalPixel(0.5f, 1.0f), mapColour);
    expectShows(*frmFractal::get().picCount, " 3");

    // Draw This Many goes on from there; a cleared fractal window starts over.
    drawThisMany("1000");
    // The counter continues over separate drawings: 3 + 1000 = 1003.
    EXPECT_EQ(w.PointCount, 1003);
    m.ClearImage(false);
    EXPECT_EQ(w.PointCount, 0);

    // Cancel puts the document back and gives the fractal window back to the IFS method.
    click(w.cmdCancel);
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(w.optDrawRegular->isChecked());
    EXPECT_TRUE(m.mnuDrawType[0]->isEnabled());
    EXPECT_TRUE(m.mnuDrawType[1]->isEnabled());
    EXPECT_EQ(frmFractal::get().Caption(), "Fractal (Random)");
    EXPECT_FALSE(w.ifsCreated());
}

TEST_F(LatticeWindowTest, BaseRepresentationChosenAfterCreateForcesRandomDrawing) {
    MDIForm1& m = main();
    // Entry 1 is deterministic drawing, chosen first so that the test can see the base drawing
    // switch it to random.
    m.mnuDrawType_Click(1);
    openExample(5);
    frmComplex& w = frmComplex::get();
    click(w.cmdCreate);
    EXPECT_EQ(frmFractal::get().Caption(), "Fractal (Deterministic)");
    // An IFS has already been created, so the option takes effect on the fractal window at once.
    clickOption(w.optDrawBase);
    EXPECT_TRUE(m.mnuDrawType[0]->isChecked());
    EXPECT_FALSE(m.mnuDrawType[1]->isEnabled());
    EXPECT_EQ(frmFractal::get().Caption(), "Fractal");
    EXPECT_TRUE(g().ComplexBaseDrawing);

    // Close keeps the IFS and leaves the base drawing.
    click(w.cmdClose);
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(g().ComplexBaseDrawing);
    EXPECT_TRUE(m.mnuDrawType[1]->isEnabled());
    EXPECT_EQ(g().CurrentIfs.MapCount, 2);
    // Drawing stays random after Close; the deterministic choice made at the start does not come
    // back.
    EXPECT_EQ(frmFractal::get().Caption(), "Fractal (Random)");
}

TEST_F(LatticeWindowTest, HelpButtonsOpenTheirOwnPages) {
    QDir(folder.path()).mkpath("help");
    struct Case {
        int example;
        const char* page;
        // A function and not a pointer to the button, so that the form is looked up only after its
        // example has been opened.
        QPushButton* (*help)();
    };
    const Case cases[] = {
        {1, "howtoCreateBoxFractalDesign.html", [] { return frmBoxFractal::get().cmdHelp; }},
        {2, "howtoTriangleFractalDesign.html", [] { return frmTriangleFractal::get().cmdHelp; }},
        {5, "howtocreatecomplexbasedesign.html", [] { return frmComplex::get().cmdHelp; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_TRUE(QFile::copy(resourcePath(QStringLiteral("help/") + c.page),
                                folder.filePath(QStringLiteral("help/") + c.page)));
        openExample(c.example);
        click(c.help());
        EXPECT_TRUE(answers.messages.empty());
        EXPECT_EQ(main().form<HelpWindow>().currentTopic(), c.page);
        // The designer is closed before the next case opens its own.
        designers::exampleWindow(c.example, false)->cmdClose_Click();
    }
}

TEST_F(LatticeWindowTest, PicturesOfEachDesignerBesideItsFractal) {
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    if (shots.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    MDIForm1& m = main();
    m.resize(1500, 900);
    frmFractal& fr = frmFractal::get();
    // The fractal window gets its final place and size before anything is drawn, so the points are
    // plotted at the size that is saved.
    const auto showFractal = [&] {
        fr.Show();
        fr.Move(6000, 100, 8400, 8400);
    };
    const auto save = [&](DesignerWindow& w, const QString& name) {
        w.Move(100, 100);
        w.Show();
        QApplication::processEvents();
        m.grab().save(shots + "/" + name + "_and_fractal.png");
        w.frame()->grab().save(shots + "/" + name + ".png");
    };

    openExample(1);
    frmBoxFractal& box = frmBoxFractal::get();
    clickOption(box.optsize[3]);
    clickAt(box.picBox, boxCentre(1, 1, 1000));
    click(box.cmdSetup);
    showFractal();
    drawThisMany("60000");
    save(box, "box_designer");
    click(box.cmdClose);

    openExample(2);
    frmTriangleFractal& tri = frmTriangleFractal::get();
    clickOption(tri.optsize[3]);
    const double h = lattice::TriangleHeight;
    // The three points lie in triangles pointing up: the middle one of the bottom row and both of
    // the second row. Six of the nine are left.
    for (const auto& [x, y] : {std::pair{0.5, h / 6}, std::pair{1.0 / 3, h / 2}, std::pair{2.0 / 3, h / 2}})
        clickAt(tri.picCanvas, tri.picCanvas->toPixel(x, y));
    click(tri.cmdCreate);
    showFractal();
    drawThisMany("60000");
    save(tri, "triangle_designer");
    click(tri.cmdClose);

    openExample(5);
    frmComplex& cx = frmComplex::get();
    for (int i = 0; i < 2; ++i)
        click(cx.cmdExample); // -0.697 exp(2 pi i / 5)
    // This option comes first because it enables the pixel colour option clicked next, and both
    // are set before Create.
    clickOption(cx.optDrawBase);
    clickOption(cx.optPixelColor);
    click(cx.cmdCreate);
    showFractal();
    drawThisMany("400000");
    save(cx, "complex_designer");
}

// Tab into a box of Complex Bases selects nothing until a click has been made into one of its boxes,
// as the window's select-on-focus rule has it; from then on every entry selects the whole text.
TEST_F(LatticeWindowTest, TabIntoComplexBasesSelectsOnlyAfterAClickIntoABox) {
    openExample(5);
    frmComplex& w = frmComplex::get();
    QLineEdit* a = w.txta;
    QLineEdit* b = w.txtb;
    ASSERT_EQ(a->text(), "0.65");
    // Tab comes into "a" from the control before it.
    if (QApplication::focusWidget() == a) keyThroughWindow(main(), Qt::Key_Tab, Qt::ShiftModifier);
    // The limit of 20 lets a broken tab order fail at the assertion below instead of looping for
    // ever.
    for (int tabs = 0; tabs < 20 && QApplication::focusWidget() != a; ++tabs)
        keyThroughWindow(main(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), a) << whereTheKeysAre();
    EXPECT_EQ(a->selectedText().toStdString(), "") << "Tab into \"a\" before any click";
    keyThroughWindow(main(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), b) << whereTheKeysAre();
    EXPECT_EQ(b->selectedText().toStdString(), "") << "Tab into \"b\" before any click";

    ::clickAt(*b, 1);
    EXPECT_EQ(b->selectedText().toStdString(), "") << "the click places the caret";
    // Going back into "a" is the telling step: the same box had nothing selected when it was
    // entered before the click.
    keyThroughWindow(main(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), a) << whereTheKeysAre();
    EXPECT_EQ(a->selectedText().toStdString(), "0.65") << "Shift+Tab into \"a\" after a click";
    EXPECT_TRUE(answers.messages.empty());
}

// The size options stand in two columns; the arrows go through them in their order all the same,
// choosing each button they reach, and wrap round at either end.
TEST_F(LatticeWindowTest, ArrowsGoThroughTheTwoColumnSizeOptionsInTheirOrder) {
    openExample(2);
    frmTriangleFractal& w = frmTriangleFractal::get();
    // The click gives the button the focus as well as choosing it, and the arrow keys start from
    // there.
    clickOption(w.optsize[5]);
    ASSERT_EQ(QApplication::focusWidget(), w.optsize[5]) << whereTheKeysAre();
    // Down and Right go to the next size, Up and Left to the one before. The sizes run from 2 to
    // 10, so Down from 10 reaches 2 and Up from 2 reaches 10.
    const struct {
        Qt::Key key;
        int reached;
    } steps[] = {{Qt::Key_Down, 6}, {Qt::Key_Down, 7}, {Qt::Key_Right, 8}, {Qt::Key_Up, 7},
                 {Qt::Key_Up, 6},   {Qt::Key_Left, 5}, {Qt::Key_Down, 6},  {Qt::Key_Down, 7},
                 {Qt::Key_Down, 8}, {Qt::Key_Down, 9}, {Qt::Key_Down, 10}, {Qt::Key_Down, 2},
                 {Qt::Key_Up, 10}};
    for (const auto& step : steps) {
        keyThroughWindow(main(), step.key);
        SCOPED_TRACE(testing::Message() << "to " << step.reached);
        EXPECT_EQ(QApplication::focusWidget(), w.optsize[std::size_t(step.reached)]) << whereTheKeysAre();
        // A grid of n rows has n * n triangles, so reaching 7 must show 49; focus without choosing
        // would leave the old count.
        EXPECT_EQ(w.triangleCount(), step.reached * step.reached) << "the button reached is chosen";
    }
}
