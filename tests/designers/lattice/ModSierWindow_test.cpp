// The "Sierpinski Triangles" window: its boxes and buttons, Create and Cancel, the triangle
// picture with its dots, and the twisted triangle drawn into the fractal window.
#include "designers/DesignerFixture.h"
#include "designers/lattice/frmModSier.h"
#include "fractal_window/frmFractal.h"
#include "fractal_window/frmTracePoint.h"
#include "function_table/frmfunctions.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <cmath>
#include <set>

using namespace platform;

namespace {

// Each test starts with the window as openExample(3) leaves it. The helpers send mouse and key
// events to the widgets instead of calling handlers, so key filters, focus changes and the picking
// of dots run as they do for a user.
class ModSierTest : public DesignerFixture {
  protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        openExample(3);
    }

    frmModSier& w() { return frmModSier::get(); }
    void click(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Check boxes and option buttons take clicks on their box.
    void clickBox(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
    // Replaces the text key by key, so that the box's key filter judges each character. setText
    // sends no key events and so gets text past that filter, which some tests below use on
    // purpose.
    void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    // The three texts go to the angles at A, B and C in this order.
    void setAngles(const char* a, const char* b, const char* c) {
        type(w().txtAngle[0], a);
        type(w().txtAngle[1], b);
        type(w().txtAngle[2], c);
    }
    QPoint pixelOf(double x, double y) { return w().picCanvas->toPixel(x, y); }
    // A press, a single move straight to the end point, and a release. The move is built by hand
    // so that it reports the left button as held while no button changes, which is how Qt
    // describes a move during a drag.
    void drag(QPoint from, QPoint to) {
        PictureBox* c = w().picCanvas;
        QTest::mousePress(c, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), c->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(c, &move);
        QTest::mouseRelease(c, Qt::LeftButton, {}, to);
    }
    // Gathers the distinct colours of an image. The drawing tests only ask whether a colour
    // occurs, so they need not know which pixels a triangle covers.
    std::set<QRgb> coloursOf(const QImage& image) {
        std::set<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                seen.insert(image.pixel(x, y));
        return seen;
    }
};

} // namespace

TEST_F(ModSierTest, OpensWithTheEquilateralTriangleAndMethodOne) {
    frmModSier& f = w();
    EXPECT_EQ(f.Caption(), "Sierpinski Triangles");
    // The twist controls are folded away at first; ticking chkOpenTwist is what gives the window
    // its TallHeight.
    EXPECT_EQ(f.Height(), frmModSier::ShortHeight);
    EXPECT_TRUE(main().mnuWin[12]->isVisible());
    EXPECT_TRUE(main().mnuWin[12]->isChecked());
    EXPECT_EQ(g().ActiveWindowNumber, 12);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.txtAngle[static_cast<std::size_t>(i)]->text(), "60.000");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(f.txtPara[static_cast<std::size_t>(i)]->text(), "0.50000");
    EXPECT_TRUE(f.opt1->isChecked());
    ASSERT_EQ(f.CmbIterations->count(), 8);
    EXPECT_EQ(f.CmbIterations->itemText(0), " 1");
    EXPECT_EQ(f.CmbIterations->itemText(7), " 8");
    EXPECT_EQ(f.CmbIterations->currentIndex(), 0);
    EXPECT_EQ(f.sliTwist->maximum(), 9);
    EXPECT_EQ(f.lblMouse->text(), "Use the mouse to move the points on the sides of the triangle ");
    // The dots: a, b, c on the sides and A at the top.
    const double h = std::sqrt(3.0) / 2;
    // With B = (0, 0), C = (1, 0), A = (0.5, h) and all factors at 0.5, each side point is the
    // middle of its side: a on BC, b on CA at (0.75, h/2) and c on AB at (0.25, h/2).
    EXPECT_EQ(f.picCanvas->Point(0.5, 0), RGB(255, 0, 0));
    EXPECT_EQ(f.picCanvas->Point(0.75, h / 2), RGB(0, 0, 255));
    EXPECT_EQ(f.picCanvas->Point(0.25, h / 2), RGB(0, 128, 0));
    EXPECT_EQ(f.picCanvas->Point(0.5, h), RGB(140, 66, 252));
}

TEST_F(ModSierTest, CreateWritesTheClassicTriangleIntoTheDocument) {
    MDIForm1& m = main();
    frmfunctions& t = frmfunctions::get();
    // Cleared first, so that the flag found set further down must come from Create.
    g().IfsModified = false;
    click(w().cmdCreate);
    const IfsRecord& ifs = g().CurrentIfs;
    ASSERT_EQ(ifs.MapCount, 3);
    EXPECT_EQ(ifs.Name, "IFS [Modified Sierpinski Triangle]");
    EXPECT_EQ(t.Caption(), "IFS [Modified Sierpinski Triangle]");
    EXPECT_EQ(ifs.CommentCount, 11);
    EXPECT_TRUE(t.lblComment->isVisible());
    EXPECT_EQ(t.txtMaps->text(), "3");
    // Each map halves the triangle and moves it: the first stays at B, the second goes right by
    // 0.5, the third goes to (0.25, h/2), and h/2 = 0.433. The probabilities are equal because the
    // three images have the same area.
    const char* e[3] = {"0.000", "0.500", "0.250"};
    const char* f[3] = {"0.000", "0.000", "0.433"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(t.txta[i]->text(), "0.500");
        EXPECT_EQ(t.txtb[i]->text(), "0.000");
        EXPECT_EQ(t.txtE[i]->text(), e[i]);
        EXPECT_EQ(t.txtF[i]->text(), f[i]);
        EXPECT_EQ(t.txtProb[i]->text(), "0.333");
    }
    // Kind 11 is the triangle as initial polygon. Its four points are A, B, C and A again, which
    // closes the outline.
    EXPECT_EQ(g().InitialPolygon.kind, 11);
    EXPECT_EQ(g().InitialPolygon.count, 4);
    EXPECT_TRUE(m.mnupoly[13]->isChecked());
    EXPECT_TRUE(m.mnupoly[13]->isEnabled());
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_TRUE(g().IfsModified);
    EXPECT_EQ(t.OldMapCount, 3);
    EXPECT_TRUE(w().ifsCreated());
    EXPECT_NE(QApplication::focusWidget(), w().picCanvas) << "the picture acts on no key";

    // The oriented design adds the mark; method 2 names the IFS after the boxes (the click on
    // Create leaves the box, which writes its five decimals first).
    clickBox(w().chkOrient);
    clickBox(w().opt2);
    // The box needs the focus before its text is set: only then does the click on Create make it
    // lose the focus and rewrite 0.7 as 0.70000, the text that the name quotes.
    w().txtPara[2]->setFocus();
    w().txtPara[2]->setText("0.7");
    click(w().cmdCreate);
    // Four points of the outline, one separator and three points of the mark make 8.
    EXPECT_EQ(g().InitialPolygon.count, 8);
    EXPECT_EQ(g().CurrentIfs.Name, "IFS [Sierpinski Triangle (0.50000, 0.70000, 0.50000)]");
    EXPECT_EQ(t.Caption(), g().CurrentIfs.Name);
}

TEST_F(ModSierTest, CreateKeepsAZoomedView) {
    click(w().cmdCreate);
    // The view is marked as zoomed by hand and given a left edge that no fit to this triangle
    // would choose. A second Create with another method must leave that edge alone, and the fitted
    // edge takes the same value.
    g().ViewZoomed = true;
    g().FractalXMin = -7;
    clickBox(w().opt3);
    click(w().cmdCreate);
    EXPECT_EQ(g().FractalXMin, -7);
    EXPECT_EQ(g().FittedXMin, -7);
}

TEST_F(ModSierTest, FactorsOutsideTheUnitIntervalAreRefused) {
    const QString before = g().CurrentIfs.Name;
    // setText goes round the key filter, which would have dropped the leading 1. This leaves a
    // text in the box that differs from the factor behind it, and the commands must judge the
    // text.
    w().txtPara[2]->setText("1.5"); // pasted: the factor itself does not take it
    EXPECT_FLOAT_EQ(w().FactorB, 0.5f);
    // Create and Draw share the same refusal: one message, the focus in the offending box with its
    // whole text selected for retyping, and neither the factor nor the document touched. The
    // messages are cleared for each command so that the count of one holds for both.
    for (QPushButton* command : {w().cmdCreate, w().cmdDraw}) {
        answers.messages.clear();
        click(command);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.lastMessage().prompt, "Factors must be between 0 and 1");
        EXPECT_EQ(answers.lastMessage().title, "Error");
        EXPECT_EQ(answers.lastMessage().style, vbExclamation);
        EXPECT_EQ(QApplication::focusWidget(), w().txtPara[2]);
        EXPECT_EQ(w().txtPara[2]->selectedText(), w().txtPara[2]->text());
        EXPECT_FLOAT_EQ(w().FactorB, 0.5f);
        EXPECT_EQ(g().CurrentIfs.Name, before);
        // A refused command builds nothing, so there is no IFS that Cancel would have to take
        // back.
        EXPECT_FALSE(w().ifsCreated());
    }
}

TEST_F(ModSierTest, DrawAppliesTheAnglesOrSaysWhatIsWrong) {
    // The sum may miss 180 by a little: 60 + 60 + 59.996 is 0.004 short and passes, 60 + 60 +
    // 59.99 is 0.01 short and does not. The sets with 100, 0 and 120 do add to 180, so they are
    // refused for the single angle. An angle of exactly 90 passes.
    const struct {
        const char *a, *b, *c;
        const char* message; // null: accepted
    } cases[] = {
        {"90", "45", "45", nullptr},
        {"100", "40", "40", "Angles must be less than 90 degrees"},
        {"60", "60", "59.996", nullptr},
        {"60", "60", "59.99", "Angles must add to 180"},
        {"0", "90", "90", "Angles must be positive"},
        {"30", "30", "120", "Angles must be less than 90 degrees"},
    };
    for (const auto& c : cases) {
        // A vertex that none of the angle sets produces. After a refusal it must still be there
        // bit for bit, hence the exact comparison of floats below.
        w().PointAX = 0.3f;
        w().PointAY = 0.4f;
        setAngles(c.a, c.b, c.c);
        answers.messages.clear();
        click(w().cmdTriangle);
        if (!c.message) {
            EXPECT_TRUE(answers.messages.empty()) << c.c;
            EXPECT_TRUE(w().TriangleChanged);
            continue;
        }
        ASSERT_EQ(answers.messages.size(), 1u) << c.c;
        EXPECT_EQ(answers.lastMessage().prompt, c.message);
        EXPECT_EQ(answers.lastMessage().title, "Error");
        EXPECT_EQ(QApplication::focusWidget(), w().txtAngle[0]) << c.c;
        EXPECT_EQ(w().PointAX, 0.3f);
        EXPECT_EQ(w().PointAY, 0.4f);
    }
    setAngles("90", "45", "45");
    click(w().cmdTriangle);
    // A right angle at A over two equal angles puts A above the middle of the base at half its
    // length, so both coordinates are 0.5.
    EXPECT_NEAR(w().PointAX, 0.5f, 1e-6);
    EXPECT_NEAR(w().PointAY, 0.5f, 1e-6);
    EXPECT_EQ(w().txtAngle[0]->text(), "90.000");
    EXPECT_EQ(w().txtAngle[1]->text(), "45.000");

    // A tall triangle changes the view, Default brings back the equilateral one.
    setAngles("20", "80", "80");
    click(w().cmdTriangle);
    EXPECT_LT(w().picCanvas->ScaleLeft(), -0.1);
    click(w().cmdTriDefault);
    EXPECT_NEAR(w().PointAY, std::sqrt(3.0) / 2, 1e-6);
    // The usual view has a fixed left edge, so it must come back exactly and not just nearly.
    EXPECT_DOUBLE_EQ(w().picCanvas->ScaleLeft(), -0.05);
    EXPECT_EQ(w().txtAngle[2]->text(), "60.000");
}

TEST_F(ModSierTest, FactorBoxesTakeOnlyFactorsAsTheyAreTyped) {
    QLineEdit* box = w().txtPara[1];
    const struct {
        const char* keys;
        // The filter looks at the text a key would produce and drops the key if that is no factor
        // below 1. A first 5 or 1 is refused, a point may come first, the minus sign of -0.2 is
        // lost and the second point of 0..3 is dropped, which leaves 0.3.
        const char* text;
    } cases[] = {{"5", ""}, {".5", ".5"}, {"0.75", "0.75"}, {"0", "0"}, {"-0.2", "0.2"}, {"1", ""}, {"0..3", "0.3"}};
    for (const auto& c : cases) {
        type(box, c.keys);
        EXPECT_EQ(box->text(), c.text) << c.keys;
    }
    // After "0.7" a 9 goes only behind the point.
    type(box, "0.7");
    // At the start the 9 would give 90.7, and one place further right 09.7. Both are refused, so
    // the text stays 0.7 until the caret stands at the end, where 0.79 is allowed.
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_9);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClick(box, Qt::Key_9);
    EXPECT_EQ(box->text(), "0.7");
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_9);
    EXPECT_EQ(box->text(), "0.79");
    // The factor follows the typing at once; it does not wait until the box is left.
    EXPECT_FLOAT_EQ(w().FactorA, 0.79f);
    EXPECT_TRUE(w().FactorsChanged);
    // Leaving the box writes five decimals; the angle boxes take no minus sign and write three.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->text(), "0.79000");
    type(w().txtAngle[1], "-45");
    EXPECT_EQ(w().txtAngle[1]->text(), "45");
    // Moving the focus to another box counts as leaving this one, which triggers the rewriting to
    // three decimals.
    w().txtPara[3]->setFocus();
    EXPECT_EQ(w().txtAngle[1]->text(), "45.000");
}

TEST_F(ModSierTest, ArrowsMoveThroughAGroupAndEscRestores) {
    w().txtAngle[0]->setFocus();
    // The angle boxes form one ring and the factor boxes another: Up from the first angle goes to
    // the last, Down from the last goes back to the first, and the focus does not cross into the
    // other group.
    QTest::keyClick(w().txtAngle[0], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), w().txtAngle[2]);
    QTest::keyClick(w().txtAngle[2], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w().txtAngle[0]);
    w().txtPara[3]->setFocus();
    QTest::keyClick(w().txtPara[3], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w().txtPara[1]);
    // Focused from the keyboard the whole text is selected.
    EXPECT_EQ(w().txtPara[1]->selectedText(), "0.50000");

    // The whole text is selected, so the first key replaces it. Esc then brings back the text from
    // before the typing and puts the caret behind its seven characters.
    QTest::keyClicks(w().txtPara[1], "0.25");
    EXPECT_EQ(w().txtPara[1]->text(), "0.25");
    QTest::keyClick(w().txtPara[1], Qt::Key_Escape);
    EXPECT_EQ(w().txtPara[1]->text(), "0.50000");
    EXPECT_EQ(w().txtPara[1]->cursorPosition(), 7);
    w().txtAngle[1]->setFocus();
    // Here too the 7 replaces the selected 60.000, and Esc undoes it.
    QTest::keyClicks(w().txtAngle[1], "7");
    QTest::keyClick(w().txtAngle[1], Qt::Key_Escape);
    EXPECT_EQ(w().txtAngle[1]->text(), "60.000");
}

TEST_F(ModSierTest, FactorPresets) {
    frmModSier& f = w();
    // Method 3 is chosen first, so that the switch to method 2 made by the pedal button can be
    // seen.
    clickBox(f.opt3);
    // In the equilateral triangle the altitudes end in the middles of the sides, so the pedal
    // factors are 0.5 each.
    click(f.cmdPedal);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(f.txtPara[static_cast<std::size_t>(i)]->text(), "0.50000");
    EXPECT_TRUE(f.opt2->isChecked());
    EXPECT_TRUE(f.MethodChanged);
    // The factors are random, so one click proves little. Twenty clicks check the range, which
    // includes 0.2 but not 0.8, and that the box shows the new factor with five decimals.
    for (int run = 0; run < 20; ++run) {
        click(f.cmdRandom);
        for (float factor : {f.FactorA, f.FactorB, f.FactorC}) {
            EXPECT_GE(factor, 0.2f);
            EXPECT_LT(factor, 0.8f);
        }
        EXPECT_EQ(f.txtPara[1]->text(), modsier::decimalsText(f.FactorA, 5));
    }
    EXPECT_NE(QApplication::focusWidget(), f.picCanvas) << "the picture acts on no key";
    click(f.cmdDefault);
    EXPECT_FLOAT_EQ(f.FactorC, 0.5f);
    EXPECT_EQ(f.txtPara[3]->text(), "0.50000");
    EXPECT_FALSE(f.FactorsChanged);
    EXPECT_TRUE(f.TriangleChanged);
}

TEST_F(ModSierTest, CancelAfterTwoCreatesGivesBackTheDocument) {
    MDIForm1& m = main();
    // Closed with nothing built, then opened again from the menu over the document to give back.
    click(w().cmdCancel);
    ASSERT_FALSE(w().Visible());
    // A name that no design produces shows later whether the old document came back.
    g().CurrentIfs.Name = "Before";
    g().IfsModified = false;
    g().EditCount = 0;
    chooseExampleByMouse(3);
    ASSERT_TRUE(w().Visible());
    click(w().cmdCreate);
    clickBox(w().opt2);
    // The second Create finds the result of the first in the document. If it took its own copy to
    // give back, Cancel would return that result instead of the document named Before.
    click(w().cmdCreate);
    click(w().cmdCancel);
    EXPECT_EQ(g().CurrentIfs.Name, "Before");
    // As it was at the opening, however many Creates came since.
    EXPECT_FALSE(g().IfsModified);
    EXPECT_EQ(g().EditCount, 0);
    EXPECT_NE(g().InitialPolygon.kind, 11);
    EXPECT_FALSE(w().Visible());
    EXPECT_FALSE(m.mnuWin[12]->isVisible());
    // The design examples can be chosen again once the window is closed.
    for (QAction* item : m.mnuDesignExample)
        EXPECT_TRUE(item->isEnabled());
    EXPECT_FALSE(w().ifsCreated());
}

TEST_F(ModSierTest, DraggingTheDots) {
    frmModSier& f = w();
    const double h = std::sqrt(3.0) / 2;
    // Point a past C stops at 1, past B at 0.
    drag(pixelOf(0.5, 0), pixelOf(1.04, 0));
    EXPECT_EQ(f.txtPara[1]->text(), "1.00000");
    EXPECT_FLOAT_EQ(f.FactorA, 1);
    // This drag has to start at (1, 0), where the first one left the dot; a press at the old place
    // would miss it.
    drag(pixelOf(1, 0), pixelOf(-0.04, 0));
    EXPECT_EQ(f.txtPara[1]->text(), "0.00000");
    // Point b follows the height of the mouse.
    drag(pixelOf(0.75, h / 2), pixelOf(0.2, h / 4));
    EXPECT_NEAR(f.FactorB, 0.25f, 0.01f);
    // Vertex A stops above the base.
    drag(pixelOf(0.5, h), pixelOf(0.7, -0.04));
    EXPECT_FLOAT_EQ(f.PointAY, 0.05f);
    EXPECT_NEAR(f.PointAX, 0.7f, 0.01f);
    EXPECT_TRUE(f.TriangleChanged);
    // A press on the outline starts nothing.
    const float ax = f.PointAX;
    // A quarter of the way from B to A, about (0.175, 0.0125): on the side, but away from dot a at
    // B and dot c halfway up.
    drag(pixelOf(0.25 * ax, 0.25 * 0.05), pixelOf(0.3, 0.6));
    EXPECT_EQ(f.PointAX, ax);
    // The right button offers the picture.
    QTest::mouseClick(f.picCanvas, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(main().mnuPopup->isVisible());
    // An open popup would take the mouse clicks of whatever runs next.
    main().mnuPopup->hide();
}

TEST_F(ModSierTest, CtrlAltPTypesVertexA) {
    frmModSier& f = w();
    const auto typePoint = [this](const char* x, const char* y) {
        // The driver is queued before the key is pressed, because the key opens a modal dialog and
        // does not return until that dialog is closed. The driver fills in both coordinates and
        // presses OK from inside it.
        answers.modalDrivers.push_back([x, y](QDialog&) {
            frmTracePoint& d = frmTracePoint::get();
            d.txtX->setText(x);
            d.txtY->setText(y);
            d.cmdOk->click();
        });
        w().picCanvas->setFocus();
        QTest::keyClick(w().picCanvas, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    };
    typePoint("0.5", "2");
    EXPECT_FLOAT_EQ(f.PointAY, 2);
    // A height of 2 needs the wide view, and a height of 0.8 afterwards gets the usual one back.
    EXPECT_NEAR(f.picCanvas->ScaleLeft(), -0.85, 1e-6);
    EXPECT_NEAR(f.picCanvas->ScaleTop(), 2.2, 1e-6);
    typePoint("0", "0.8");
    EXPECT_DOUBLE_EQ(f.picCanvas->ScaleLeft(), -0.05);
    // With x = 0 the vertex stands straight above B, which makes the angle at B a right one.
    EXPECT_EQ(f.txtAngle[1]->text(), "90.000");
    // Each of these is refused with its own message, and the vertex keeps the x of 0 from the last
    // accepted entry.
    const struct {
        const char *x, *y, *message;
    } refused[] = {{"0.5", "0", "y-coordinate for A\r\nmust be positive"},
                   {"-0.1", "1", "x-coordinate for A\r\nmust be positive"},
                   {"1.1", "1", "x-coordinate for A\r\nmust be less than 1"}};
    for (const auto& r : refused) {
        answers.messages.clear();
        typePoint(r.x, r.y);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.lastMessage().prompt, r.message);
        EXPECT_FLOAT_EQ(f.PointAX, 0);
    }
}

TEST_F(ModSierTest, TwistFrameKeys) {
    frmModSier& f = w();
    clickBox(f.chkOpenTwist);
    EXPECT_EQ(f.Height(), frmModSier::TallHeight);
    f.picCanvas->setFocus();
    // The slider is at its end, so the key has nothing to do.
    f.sliTwist->setValue(9);
    QTest::keyClick(f.picCanvas, Qt::Key_Right);
    EXPECT_EQ(f.sliTwist->value(), 9);
    f.sliTwist->setValue(7);
    // The page keys step by 3 and do not stop at the end: 7 + 3 would pass 9, so the slider stays
    // at 7, while 7 - 3 = 4 is taken.
    QTest::keyClick(f.picCanvas, Qt::Key_PageUp);
    EXPECT_EQ(f.sliTwist->value(), 7);
    QTest::keyClick(f.picCanvas, Qt::Key_PageDown);
    EXPECT_EQ(f.sliTwist->value(), 4);
    // Ctrl with a digit picks that number of iterations, here the entry at index 2. Up then goes
    // on to index 3.
    QTest::keyClick(f.picCanvas, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(f.CmbIterations->currentText(), " 3");
    f.picCanvas->setFocus();
    QTest::keyClick(f.picCanvas, Qt::Key_Up);
    EXPECT_EQ(f.CmbIterations->currentIndex(), 3);
    // "l" gives the slider the focus; there a key steps once.
    QTest::keyClicks(f.picCanvas, "l");
    ASSERT_EQ(QApplication::focusWidget(), f.sliTwist);
    // A slider also handles arrow keys by itself. If both it and the window acted, 4 would become
    // 2 and not 3. For the same reason Home, which would send a plain slider to its end, must
    // change nothing.
    QTest::keyClick(f.sliTwist, Qt::Key_Left);
    EXPECT_EQ(f.sliTwist->value(), 3);
    QTest::keyClick(f.sliTwist, Qt::Key_Home);
    EXPECT_EQ(f.sliTwist->value(), 3);
    // Up and Down belong to the iterations even while the slider has the focus.
    QTest::keyClick(f.sliTwist, Qt::Key_Down);
    EXPECT_EQ(f.CmbIterations->currentIndex(), 2);
    // Without "Random Twist" the window leaves those keys alone.
    clickBox(f.chkOpenTwist);
    EXPECT_EQ(f.Height(), frmModSier::ShortHeight);
    f.picCanvas->setFocus();
    QTest::keyClick(f.picCanvas, Qt::Key_PageUp);
    EXPECT_EQ(f.sliTwist->value(), 3);
}

TEST_F(ModSierTest, TwistedDrawingWithoutTwistShowsTheLevelInMapColours) {
    frmModSier& f = w();
    frmFractal& fr = frmFractal::get();
    clickBox(f.chkOpenTwist);
    // Index 1 is the entry for 2 iterations.
    f.CmbIterations->setCurrentIndex(1);
    click(f.cmdDraw);
    // Draw builds the IFS itself when there is none yet and clears the three change flags, so the
    // next Draw can tell whether the design has moved on.
    EXPECT_TRUE(f.ifsCreated());
    EXPECT_EQ(g().CurrentIfs.Name, "IFS [Modified Sierpinski Triangle]");
    EXPECT_FALSE(f.FactorsChanged || f.MethodChanged || f.TriangleChanged);
    const std::set<QRgb> seen = coloursOf(fr.picfractal->Image());
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_TRUE(seen.count(platform::pixelOf(frmfunctions::get().picColor[k]->BackColor()))) << k;
    // The middle of the base's middle triangle is a hole at level 2.
    const QPoint hole = fr.picfractal->toPixel(0.5, 0.05);
    EXPECT_EQ(fr.picfractal->Image().pixel(hole), platform::pixelOf(fr.picfractal->BackColor()));
    EXPECT_EQ(fr.picImage2->Image(), fr.picfractal->Image().copy());

    // One colour of its own; nothing changed, so no new IFS; a changed method builds one.
    clickBox(f.optColor[1]);
    // The name serves as a mark: a rebuilt IFS would overwrite it. The twist and the colour
    // concern the drawing alone, so changing them must leave the IFS as it is.
    g().CurrentIfs.Name = "kept";
    f.sliTwist->setValue(9);
    click(f.cmdDraw);
    EXPECT_EQ(g().CurrentIfs.Name, "kept");
    const std::set<QRgb> one = coloursOf(fr.picfractal->Image());
    EXPECT_TRUE(one.count(platform::pixelOf(f.picColor->BackColor())));
    EXPECT_FALSE(one.count(platform::pixelOf(frmfunctions::get().picColor[0]->BackColor())));
    // The method is part of the design, so this Draw has to rebuild the IFS, and the mark gives
    // way to a new name.
    clickBox(f.opt3);
    click(f.cmdDraw);
    EXPECT_EQ(g().CurrentIfs.Name, "IFS [Sierpinski Triangle (0.50000, 0.50000, 0.50000)]");
}

TEST_F(ModSierTest, TwistedDrawingCompletesWithFlatCorners) {
    frmModSier& f = w();
    clickBox(f.chkOpenTwist);
    f.sliTwist->setValue(9);
    f.CmbIterations->setCurrentIndex(4);
    f.chkFilled->setChecked(false);
    // The limits themselves are allowed, though the filter refuses a typed 1. They put side points
    // on vertices, which leaves triangles without area; with full twist and five levels the
    // drawing must still finish. The cleared flag shows that Draw took the factors.
    for (const char* factor : {"0", "1"}) {
        for (int i = 1; i <= 3; ++i)
            f.txtPara[static_cast<std::size_t>(i)]->setText(factor);
        answers.messages.clear();
        click(f.cmdDraw);
        EXPECT_TRUE(answers.messages.empty()) << factor;
        EXPECT_FALSE(f.FactorsChanged);
    }
}

TEST_F(ModSierTest, HelpSaysWhenItsPageIsMissing) {
    click(w().cmdHelp);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, "Help Error");
    // The flag is set even though the page could not be shown.
    EXPECT_TRUE(main().HelpShown);
    EXPECT_NE(QApplication::focusWidget(), w().picCanvas) << "the picture acts on no key";
}

TEST_F(ModSierTest, PictureOfTheWindowAndOfATwistedTriangle) {
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    // The pictures are for looking at and nothing in them is checked, so the test runs only when
    // the variable names a folder to save them in.
    if (shots.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    MDIForm1& m = main();
    m.resize(1500, 1000);
    frmFractal& fr = frmFractal::get();
    fr.Show();
    fr.Move(11000, 100, 9000, 9000);
    frmModSier& f = w();
    f.Move(100, 100);
    f.Show();
    clickBox(f.chkOpenTwist);
    const double h = std::sqrt(3.0) / 2;
    drag(pixelOf(0.5, h), pixelOf(0.35, 0.7));
    // Dot a can still be grabbed at (0.5, 0): it lies on the base, which does not move with A, and
    // a vertex at height 0.7 keeps the usual view.
    drag(pixelOf(0.5, 0), pixelOf(0.6, 0));
    clickBox(f.opt2);
    f.sliTwist->setValue(3);
    f.CmbIterations->setCurrentIndex(4);
    click(f.cmdDraw);
    // Lets pending layout and paint events run, so that the grabbed windows show their final
    // state.
    QApplication::processEvents();
    m.grab().save(shots + "/modsier_window_and_twist.png");
    f.frame()->grab().save(shots + "/modsier_window.png");
}
