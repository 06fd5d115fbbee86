// The binary-tree and Pythagorean-tree designer windows, the recursive drawings they lead to, and
// colour stealing's use of the binary tree.
#include "colouring/frmColorStealing.h"
#include "designers/DesignerFixture.h"
#include "designers/line_tree/PythagoreanTree.h"
#include "designers/line_tree/frmBinaryTree.h"
#include "designers/line_tree/frmPythagorean.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <cmath>
#include <set>

using namespace platform;

namespace {

// Written as the code point U+00B0, so the expected names and comments don't depend on the
// encoding the source is read in.
const QString Deg(QChar(0xB0));

// Helpers shared by both designer windows. The two fixtures derived from it open one example each
// before a test, while the picture test uses this class directly and opens both in turn.
class TreeWindowTest : public DesignerFixture {
  protected:
    // With no position given, QTest clicks the middle of the widget. That suits push buttons, but
    // the middle of a wide check box can lie beyond its box and label, hence clickBox.
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Check boxes and option buttons take clicks on their box.
    void clickBox(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
    // Replaces the text through real key events: the old text is selected first, so the first key
    // overwrites it. Unlike setText this passes the box's key handling, and taking the focus makes
    // the previously focused widget lose it.
    void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Collects the distinct colours of the whole image, so a test can ask whether a map's colour
    // occurs at all without knowing where it was drawn. More than one colour means something was
    // painted on the background.
    std::set<ColorLong> coloursOf(const QImage& image) {
        std::set<ColorLong> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found.insert(colorOfPixel(image.pixel(x, y)));
        return found;
    }
    // Reads the colour box of map i from the table when called, counting from 0; in the three-map
    // trees here box(2) belongs to the identity, which stands for the trunk.
    ColorLong box(int i) { return frmfunctions::get().picColor[static_cast<std::size_t>(i)]->BackColor(); }
    // Width of one pixel in the drawing's user units. The absolute value drops a sign that the
    // scale's direction could give.
    double pixelWidth() { return std::abs(frmFractal::get().picfractal->ScaleX(1, vbPixels, vbUser)); }
    // Runs one drawing step through the menu action, then handles pending events so that queued
    // work is done before the test looks at counters or pixels.
    void draw() {
        main().mnuRun->trigger();
        QApplication::processEvents();
    }
};

class BinaryTreeWindow : public TreeWindowTest {
  protected:
    // The base SetUp has to come first, because openExample works on what the fixture has
    // prepared. Example 7 leads to the binary-tree window.
    void SetUp() override {
        TreeWindowTest::SetUp();
        openExample(7);
    }
    frmBinaryTree& w() { return frmBinaryTree::get(); }
};

class PythagoreanWindow : public TreeWindowTest {
  protected:
    void SetUp() override {
        TreeWindowTest::SetUp();
        openExample(8);
    }
    frmPythagorean& w() { return frmPythagorean::get(); }
};

} // namespace

// ---- the binary tree ----

TEST_F(BinaryTreeWindow, StartsWithItsControlsAndBuildsTheDefaultTree) {
    MDIForm1& m = main();
    frmBinaryTree& b = w();
    EXPECT_EQ(b.Caption(), "Symmetric Binary Tree");
    EXPECT_TRUE(m.mnuWin[9]->isVisible());
    EXPECT_EQ(b.Frame1->title(), "Branching Angle");
    EXPECT_EQ(b.Frame2->title(), "Scaling Ratio");
    EXPECT_EQ(b.Frame3->title(), "IFS method");
    EXPECT_EQ(b.txtAngle->text(), "45");
    EXPECT_EQ(b.txtRatio->text(), "0.59347");
    EXPECT_EQ(b.cmdSelf->text(), "R");
    EXPECT_EQ(b.Label3->text(), "Self-Contacting");
    EXPECT_EQ(b.chkNonSym->text(), "Do non-symmetric tree");
    EXPECT_TRUE(b.optDet->isChecked());
    EXPECT_TRUE(b.chkRecursion->isChecked());
    EXPECT_FALSE(b.chkTips->isChecked());
    EXPECT_FALSE(b.txtAngleRight->isVisible());
    EXPECT_FALSE(b.Image2->isVisible());
    EXPECT_TRUE(b.Image1->isVisible());
    EXPECT_GT(coloursOf(b.picInst->Image()).size(), 1u); // the instructions are printed
    // The build must start from method 0. Otherwise the later check that method 1 is ticked would
    // pass without the build having switched anything.
    ASSERT_TRUE(m.mnuDrawType[0]->isChecked());

    click(b.cmdSetup);
    // A reference to the live document, not a copy, so it shows whatever the build has written.
    const IfsRecord& ifs = g().CurrentIfs;
    frmfunctions& t = frmfunctions::get();
    ASSERT_EQ(ifs.MapCount, 3);
    EXPECT_EQ(ifs.Name, "SBT(45" + Deg + ", 0.59347)");
    EXPECT_EQ(t.Caption(), "IFS [SBT(45" + Deg + ", 0.59347)]");
    // The branch maps hold ratio times cosine: 0.59347 * cos 45 = 0.4196, shown with three
    // decimals as 0.420.
    EXPECT_EQ(t.txta[0]->text(), "0.420");
    EXPECT_EQ(t.txtD[1]->text(), "0.420");
    // Rounded to three decimals the probabilities add up to 1.001 as shown, so compare the texts
    // one by one and not their sum.
    EXPECT_EQ(t.txtProb[0]->text(), "0.398");
    EXPECT_EQ(t.txtProb[1]->text(), "0.398");
    EXPECT_EQ(t.txtProb[2]->text(), "0.205");
    EXPECT_TRUE(t.lblComment->isVisible());
    EXPECT_EQ(ifs.CommentCount, 3);
    EXPECT_EQ(g().InitialPolygon.kind, 3); // the vertical unit line
    EXPECT_TRUE(m.mnupoly[5]->isChecked());
    EXPECT_TRUE(m.mnuDrawType[1]->isChecked()); // the window's method
    EXPECT_EQ(g().InitialFigure, 0);
    EXPECT_TRUE(g().VerticalLineFigure);
    EXPECT_TRUE(g().BinaryTreeRecursion);
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_TRUE(g().IfsModified);
    EXPECT_EQ(t.OldMapCount, 3);
    EXPECT_TRUE(b.ifsCreated());
}

// Shows that the chosen IFS method decides how many maps are built: three with the deterministic
// method, four with the random one at 135 degrees and ratio 0.5, and two for branch tips alone.
TEST_F(BinaryTreeWindow, RandomMethodsGiveTrunkMapsOrBranchTips) {
    MDIForm1& m = main();
    frmBinaryTree& b = w();
    clickBox(b.optRandom);
    b.txtAngle->setText("135");
    b.txtRatio->setText("0.5");
    click(b.cmdSetup);
    ASSERT_EQ(g().CurrentIfs.MapCount, 4);
    // With d = 0.5 and f = 0.5 the fourth map sends the heights 0 to 1 to 0.5 to 1, the upper half
    // of the trunk.
    EXPECT_EQ(frmfunctions::get().txtD[3]->text(), "0.500");
    EXPECT_EQ(frmfunctions::get().txtF[3]->text(), "0.500");
    EXPECT_TRUE(m.mnuDrawType[0]->isChecked());

    // Branch tips only, from the deterministic method: the box selects the random one.
    clickBox(b.optDet);
    clickBox(b.chkTips);
    EXPECT_TRUE(b.optRandom->isChecked());
    b.txtAngle->setText("45");
    b.txtRatio->setText("0.59347");
    click(b.cmdSetup);
    // Without trunk maps only the two branches remain. They shrink by the same ratio, so the
    // probability is split evenly, 0.500 each.
    EXPECT_EQ(g().CurrentIfs.MapCount, 2);
    EXPECT_EQ(g().CurrentIfs.Name, "SBT(45" + Deg + ", 0.59347) branch tips");
    EXPECT_EQ(frmfunctions::get().txtProb[0]->text(), "0.500");
}

// Goes through empty, unreadable and out-of-range input. The values 180 and 1 are the limits named
// in the messages, so these rows also fix that the limits themselves are refused.
TEST_F(BinaryTreeWindow, RefusedInputNamesItsBoxAndBuildsNothing) {
    frmBinaryTree& b = w();
    const struct {
        const char *angle, *ratio, *message;
        bool ratioBox;
    } cases[] = {{"", "0.5", "Enter a branching angle", false},
                 {"45", "", "Enter a scaling ratio", true},
                 {"4(5", "0.5", "Cannot evaluate expression for theta  ", false},
                 {"180", "0.5", "Branching angle must be between 0 and 180 degrees", false},
                 {"45", "1", "Scaling ratio must be between 0 and 1", true}};
    // A copy of the name before the first attempt; an unchanged name after each refusal shows that
    // no tree has replaced the document.
    const QString name = g().CurrentIfs.Name;
    for (const auto& c : cases) {
        b.txtAngle->setText(c.angle);
        b.txtRatio->setText(c.ratio);
        // Emptied for each row, so that a count of 1 means this click gave exactly one message.
        answers.messages.clear();
        click(b.cmdSetup);
        ASSERT_EQ(answers.messages.size(), 1u) << c.message;
        EXPECT_EQ(answers.lastMessage().prompt, c.message);
        EXPECT_EQ(answers.lastMessage().title, "Error");
        EXPECT_EQ(answers.lastMessage().style, vbExclamation);
        // The focus tells which box was at fault, so ratioBox must be true in the rows where the
        // ratio is the bad value.
        EXPECT_EQ(QApplication::focusWidget(), c.ratioBox ? b.txtRatio : b.txtAngle);
        EXPECT_EQ(g().CurrentIfs.Name, name);
    }
    // Checked before the valid build below, which would replace the name and make this check
    // pointless.
    EXPECT_FALSE(b.ifsCreated());
    // An expression evaluating into the range is taken; the comment keeps it as typed.
    b.txtAngle->setText("90/2");
    b.txtRatio->setText("0.59347");
    click(b.cmdSetup);
    EXPECT_EQ(g().CurrentIfs.Name, "SBT(45" + Deg + ", 0.59347)");
    // The name above carries the evaluated 45, while this comment line carries 90/2. Trimming
    // makes the check independent of blanks around the line.
    EXPECT_EQ(g().CurrentIfs.Comments[2].trimmed(), "; Branching angle: 90/2" + Deg);
}

// At 120 degrees the expected ratio r satisfies r + r * r = 1: 0.61803 + 0.38197 = 1, the golden
// ratio's inverse to five decimals.
TEST_F(BinaryTreeWindow, TheRButtonWritesTheSelfContactingRatio) {
    frmBinaryTree& b = w();
    type(b.txtAngle, "120");
    click(b.cmdSelf);
    EXPECT_EQ(b.txtRatio->text(), "0.61803");
    EXPECT_TRUE(answers.messages.empty());
    type(b.txtAngle, "180");
    click(b.cmdSelf);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "Branching angle must be between 0 and 180 degrees");
    // The ratio found for 120 degrees is still there: a refused angle leaves the ratio box as it
    // was.
    EXPECT_EQ(b.txtRatio->text(), "0.61803");
    EXPECT_EQ(QApplication::focusWidget(), b.txtAngle);
}

// Ticking the box swaps the symmetric controls for a second pair of boxes, and unticking it swaps
// them back. The left branch keeps using the original angle and ratio boxes, so its angle is still
// the default 45.
TEST_F(BinaryTreeWindow, NonSymmetricTreeHasItsOwnBoxesAndName) {
    frmBinaryTree& b = w();
    clickBox(b.chkNonSym);
    EXPECT_TRUE(b.txtAngleRight->isVisible());
    EXPECT_TRUE(b.lblRatioR->isVisible());
    EXPECT_FALSE(b.Picture2->isVisible());
    EXPECT_FALSE(b.chkTips->isVisible());
    EXPECT_TRUE(b.lblBranchTips->isVisible());
    EXPECT_TRUE(b.Image2->isVisible());
    EXPECT_FALSE(b.Image1->isVisible());
    EXPECT_EQ(b.Caption(), "Symmetric Binary Tree");
    b.txtRatio->setText("0.5");
    b.txtAngleRight->setText("30");
    // Text that cannot be evaluated. The message speaks of a ratio without naming the side, so the
    // focus check below is what shows that the right-hand box was meant.
    b.txtRatioRight->setText("half");
    click(b.cmdSetup);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "Cannot evaluate expression for ratio  ");
    EXPECT_EQ(QApplication::focusWidget(), b.txtRatioRight);
    b.txtRatioRight->setText("0.6");
    click(b.cmdSetup);
    EXPECT_EQ(g().CurrentIfs.Name, "BT(Left: 45" + Deg + ", 0.5; Right: 30" + Deg + ", 0.6)");
    // The third map gets probability 0.000 here, whereas the symmetric tree with its default
    // values gave it 0.205.
    EXPECT_EQ(frmfunctions::get().txtProb[2]->text(), "0.000");

    clickBox(b.chkNonSym);
    EXPECT_FALSE(b.txtAngleRight->isVisible());
    EXPECT_TRUE(b.Picture2->isVisible());
    EXPECT_TRUE(b.chkTips->isVisible());
}

// In this display a and b show the scalings, and c and d the turns in degrees with two decimals.
// The mode is switched before the build, so the rows are written in it.
TEST_F(BinaryTreeWindow, ScaleRotationRowsShowRatiosAndTurns) {
    main().mnuRotation->trigger();
    ASSERT_TRUE(main().mnuRotation->isChecked());
    click(w().cmdSetup);
    frmfunctions& t = frmfunctions::get();
    EXPECT_EQ(t.txta[0]->text(), "0.593");
    // The branches turn by the same angle in opposite directions, 45.00 and -45.00. The f of 1.000
    // further down lifts the branch to the top of the unit trunk.
    EXPECT_EQ(t.txtC[0]->text(), "45.00");
    EXPECT_EQ(t.txtD[1]->text(), "-45.00");
    EXPECT_EQ(t.txtF[1]->text(), "1.000");
    // Row 2 is the identity: both scalings 1 and both turns 0.
    EXPECT_EQ(t.txta[2]->text(), "1.000");
    EXPECT_EQ(t.txtb[2]->text(), "1.000");
    EXPECT_EQ(t.txtC[2]->text(), "0.00");
    EXPECT_EQ(t.txtD[2]->text(), "0.00");
}

TEST_F(BinaryTreeWindow, CancelPutsTheDocumentBack) {
    MDIForm1& m = main();
    // Real copies, not references: the build overwrites the document, and the old values are
    // needed for the comparison after Cancel.
    const IfsRecord before = g().CurrentIfs;
    const PolygonRecord polygon = g().InitialPolygon;
    click(w().cmdSetup);
    // Makes sure the build did change the document; otherwise the checks after Cancel would hold
    // even if Cancel restored nothing.
    ASSERT_NE(g().CurrentIfs.Name, before.Name);
    click(w().cmdCancel);
    EXPECT_EQ(g().CurrentIfs.Name, before.Name);
    EXPECT_EQ(g().CurrentIfs.MapCount, before.MapCount);
    EXPECT_EQ(g().InitialPolygon.kind, polygon.kind);
    // The build had moved the method from 0 to 1, so Cancel has to put back the drawing method as
    // well as the IFS and the polygon.
    EXPECT_TRUE(m.mnuDrawType[0]->isChecked());
    EXPECT_FALSE(g().BinaryTreeRecursion);
    EXPECT_FALSE(w().Visible());
    EXPECT_FALSE(m.mnuWin[9]->isVisible());
    for (QAction* item : m.mnuDesignExample)
        EXPECT_TRUE(item->isEnabled());
}

// Level n of the recursion consists of 2^(n+1) - 1 branches: 1 + 2 = 3 after the first draw and 1
// + 2 + 4 = 7 after the second.
TEST_F(BinaryTreeWindow, EachDrawAddsAGenerationOfBranches) {
    MDIForm1& m = main();
    click(w().cmdSetup);
    const frmFractal& fr = frmFractal::get();
    draw();
    EXPECT_EQ(m.TreeProgressTotal, 3); // the trunk and its two branches
    EXPECT_EQ(m.TreeProgressCount, 3);
    EXPECT_EQ(g().IterationLevel, 1);
    const std::set<ColorLong> colours = coloursOf(fr.picfractal->Image());
    EXPECT_TRUE(colours.count(box(2))); // the trunk in the identity's colour
    EXPECT_TRUE(colours.count(box(0)));
    EXPECT_TRUE(colours.count(box(1)));
    draw();
    EXPECT_EQ(m.TreeProgressCount, 7);
    EXPECT_FALSE(g().RecursionDone[3]);

    // Without "Use recursion" the general step draws the level.
    clickBox(w().chkRecursion);
    EXPECT_FALSE(g().BinaryTreeRecursion);
    // The general step doesn't touch this counter. Without the reset the 7 of the last recursive
    // draw would remain, and the check for 0 could not tell the two ways of drawing apart.
    m.TreeProgressCount = 0;
    draw();
    EXPECT_EQ(m.TreeProgressCount, 0);
    // The level has still gone from 2 to 3, so a draw did take place.
    EXPECT_EQ(g().IterationLevel, 3);
}

// ---- the Pythagorean tree ----

TEST_F(PythagoreanWindow, CreateBuildsTheTreeAndItsDesignWindow) {
    MDIForm1& m = main();
    frmPythagorean& p = w();
    EXPECT_EQ(p.Caption(), "Pythagorean Tree");
    EXPECT_EQ(p.txtTheta->text(), "45");
    EXPECT_EQ(p.sliTheta->value(), 45);
    EXPECT_EQ(p.Label8->text(), "0 < angle < 90");
    ASSERT_TRUE(m.mnuDrawType[0]->isChecked());

    click(p.cmdSetup);
    const IfsRecord& ifs = g().CurrentIfs;
    frmfunctions& t = frmfunctions::get();
    ASSERT_EQ(ifs.MapCount, 3);
    EXPECT_EQ(ifs.Name, "Pythagorean Tree (45)");
    EXPECT_EQ(t.Caption(), "IFS [Pythagorean Tree (45)]");
    // The probabilities match the areas: at 45 degrees the branch squares have area 0.5 each and
    // the trunk 1, together 2, which gives 0.25, 0.25 and 0.5.
    EXPECT_EQ(t.txtProb[0]->text(), "0.250");
    EXPECT_EQ(t.txtProb[1]->text(), "0.250");
    EXPECT_EQ(t.txtProb[2]->text(), "0.500");
    // The offset (0.5, 1.5) is the apex of the right-angled triangle on top of the unit square:
    // halfway along the top edge and, at 45 degrees, half a unit above it.
    EXPECT_EQ(t.txtE[1]->text(), "0.500");
    EXPECT_EQ(t.txtF[1]->text(), "1.500");
    EXPECT_EQ(ifs.Comments[2].trimmed(), "; Angle: 45 degrees");
    EXPECT_EQ(g().InitialPolygon.kind, 2); // the unit square
    EXPECT_TRUE(m.mnupoly[7]->isChecked());
    EXPECT_TRUE(m.mnuDrawType[1]->isChecked());
    EXPECT_EQ(g().SquareFigure, 1);
    EXPECT_TRUE(m.CheckPythTree());
    // The unit square and its first two branch squares span -0.5 to 1.5 across and 0 to 2 upwards.
    // The window adds 0.21 on each side, giving -0.71 to 1.71 and -0.21 to 2.21.
    EXPECT_FLOAT_EQ(g().DesignXMin, -0.71f);
    EXPECT_FLOAT_EQ(g().DesignXMax, 1.71f);
    EXPECT_FLOAT_EQ(g().DesignYMin, -0.21f);
    EXPECT_FLOAT_EQ(g().DesignYMax, 2.21f);
    EXPECT_EQ(t.txtDesign[2]->text(), "-0.710");
    EXPECT_EQ(t.txtDesign[0]->text(), "2.210");
    EXPECT_FLOAT_EQ(g().FittedXMin, g().FractalXMin);

    // The text as typed goes into the comment; the name takes the number.
    p.txtTheta->setText("45.0");
    click(p.cmdSetup);
    EXPECT_EQ(g().CurrentIfs.Name, "Pythagorean Tree (45)");
    EXPECT_EQ(g().CurrentIfs.Comments[2].trimmed(), "; Angle: 45.0 degrees");
}

// The build writes the map count into the table as the program prints numbers: with the preview
// shown first the two maps it is fitted to, then the three. The table's layout that follows
// writes the plain count.
TEST_F(PythagoreanWindow, TheBuildWritesTheMapCountInPrintForm) {
    main().mnuDesignPreview->trigger();
    ASSERT_TRUE(main().mnuDesignPreview->isChecked());
    // Attached before the click so it records each text in order. QLineEdit signals a change when
    // the text differs, and the leading blank makes " 3" and "3" two different texts.
    QSignalSpy written(frmfunctions::get().txtMaps, &QLineEdit::textChanged);
    click(w().cmdSetup);
    QStringList texts;
    for (const QList<QVariant>& change : written)
        texts << change.at(0).toString();
    EXPECT_EQ(texts, QStringList({" 2", " 3", "3"}));
    EXPECT_EQ(g().CurrentIfs.MapCount, 3);
}

TEST_F(PythagoreanWindow, AngleChecksOfCreateEnterAndLeavingTheBox) {
    frmPythagorean& p = w();
    const QString name = g().CurrentIfs.Name;
    // 0.5 and 89.5 lie between the limits, but rounded with halves to even they become 0 and 90,
    // the two angles that are refused as well.
    for (const char* refused : {"0.5", "89.5", "0", "90"}) {
        p.txtTheta->setText(refused);
        answers.messages.clear();
        click(p.cmdSetup);
        ASSERT_EQ(answers.messages.size(), 1u) << refused;
        EXPECT_EQ(answers.lastMessage().prompt, "Must have 0 < angle < 90 degrees");
        EXPECT_EQ(answers.lastMessage().title, "Error");
        EXPECT_EQ(g().CurrentIfs.Name, name);
    }
    // Enter accepts the slider's whole range: 0.5 sets the slider to 0, halves to even.
    type(p.txtTheta, "0.5");
    answers.messages.clear();
    QTest::keyClick(p.txtTheta, Qt::Key_Return);
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(p.sliTheta->value(), 0);
    EXPECT_EQ(QApplication::focusWidget(), p.cmdSetup);
    type(p.txtTheta, "95");
    QTest::keyClick(p.txtTheta, Qt::Key_Return);
    // The list was last emptied before 0.5 was entered, and that gave no message, so this one
    // comes from 95. The slider keeps the 0 it had.
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(p.sliTheta->value(), 0);
    // Letters are not typed; leaving the box with an angle beyond 90 brings the focus back.
    type(p.txtTheta, "3x0");
    EXPECT_EQ(p.txtTheta->text(), "30");
    type(p.txtTheta, "91");
    answers.messages.clear();
    QTest::keyClick(p.txtTheta, Qt::Key_Tab);
    // Lets a change of focus that was queued while the box was being left take effect before the
    // focus is checked.
    QApplication::processEvents();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "Must have 0 < angle < 90 degrees");
    EXPECT_EQ(QApplication::focusWidget(), p.txtTheta);
    type(p.txtTheta, "60");
    answers.messages.clear();
    QTest::keyClick(p.txtTheta, Qt::Key_Tab);
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(p.sliTheta->value(), 60);
}

// A page is 5 degrees, and a page that would pass an end is ignored, not cut short: 85 + 5 = 90 is
// taken, while 86 + 5 = 91 leaves 86. Home does nothing, unlike in a plain QSlider.
TEST_F(PythagoreanWindow, SliderKeysAndTheTextFollowEachOther) {
    frmPythagorean& p = w();
    const struct {
        int from, key, to;
    } cases[] = {{85, Qt::Key_PageUp, 90}, {86, Qt::Key_PageUp, 86}, {5, Qt::Key_PageDown, 0},
                 {4, Qt::Key_PageDown, 4}, {0, Qt::Key_Left, 0},     {90, Qt::Key_Right, 90},
                 {44, Qt::Key_Right, 45},  {30, Qt::Key_Home, 30}};
    for (const auto& c : cases) {
        // Focus first: leaving the angle box sets the slider from the box.
        p.sliTheta->setFocus();
        // The start value is set silently so that setValue cannot update the text. In the second
        // row the text still reads 90 from the first, and the key press itself has to turn it into
        // 86 although the value stays the same.
        p.sliTheta->blockSignals(true);
        p.sliTheta->setValue(c.from);
        p.sliTheta->blockSignals(false);
        QTest::keyClick(p.sliTheta, static_cast<Qt::Key>(c.key));
        EXPECT_EQ(p.sliTheta->value(), c.to) << c.from << " " << c.key;
        EXPECT_EQ(p.txtTheta->text(), QString::number(c.to)) << c.from << " " << c.key;
    }
    // At 90 the text shows "90", which Create refuses.
    p.sliTheta->setSliderPosition(90);
    EXPECT_EQ(p.txtTheta->text(), "90");
    click(p.cmdSetup);
    EXPECT_EQ(answers.messages.size(), 1u);
}

TEST_F(PythagoreanWindow, EachDrawAddsAGenerationOfSquares) {
    MDIForm1& m = main();
    click(w().cmdSetup);
    const frmFractal& fr = frmFractal::get();
    draw();
    EXPECT_EQ(m.TreeProgressTotal, 3);
    EXPECT_EQ(m.TreeProgressCount, 3);
    const std::set<ColorLong> colours = coloursOf(fr.picfractal->Image());
    // Here the trunk takes the polygon's line colour, while the binary tree draws its trunk in the
    // identity's colour box.
    EXPECT_TRUE(colours.count(g().PolygonLineColor)); // the trunk
    EXPECT_TRUE(colours.count(box(0)));
    EXPECT_TRUE(colours.count(box(1)));
    draw();
    EXPECT_EQ(m.TreeProgressCount, 7);
    EXPECT_EQ(g().IterationLevel, 2);

    // A hand edit that breaks the tree's form: the general step draws.
    g().CurrentIfs.B[0] += 0.0001f;
    EXPECT_FALSE(m.CheckPythTree());
    m.TreeProgressCount = 0;
    draw();
    EXPECT_EQ(m.TreeProgressCount, 0);
    EXPECT_EQ(g().IterationLevel, 3);
}

TEST_F(PythagoreanWindow, OverlaidLevelsKeepTheirColoursAmongTheHundredBoxes) {
    MDIForm1& m = main();
    click(w().cmdSetup);
    draw();
    // A disabled QAction ignores trigger(), so the entry is enabled by hand first.
    m.mnuDrawOverlay->setEnabled(true);
    m.mnuDrawOverlay->trigger();
    ASSERT_TRUE(m.mnuDrawOverlay->isChecked());
    // After some 150 Draws the trunk's colour box is IterationLevel - L, round the hundred.
    g().IterationLevel = 150;
    // Worked out before the draw, with the level it starts from; afterwards the level is 151. If
    // plan.L were 20, the box expected below would be (150 - 20) % 100 = 30.
    const pyth::LevelPlan plan = pyth::levelPlan(g().CurrentIfs, pixelWidth(), 150);
    draw();
    ASSERT_EQ(g().IterationLevel, 151);
    // The point (0, 0.5) lies halfway up the left side of the unit square, on the trunk's outline.
    const QPoint trunkSide = frmFractal::get().picfractal->toPixel(0, 0.5);
    EXPECT_EQ(colorOfPixel(frmFractal::get().picfractal->Image().pixel(trunkSide)), box((150 - plan.L) % 100));
}

TEST_F(PythagoreanWindow, NarrowTreesHandTheDeepLevelsToTheGeneralStep) {
    MDIForm1& m = main();
    w().txtTheta->setText("10");
    click(w().cmdSetup);
    draw();
    EXPECT_FALSE(g().RecursionDone[4]);
    // Jumps ahead in place of drawing the levels one by one; the next draw makes level 17.
    g().IterationLevel = 16;
    draw();
    EXPECT_TRUE(g().RecursionDone[4]);
    // This draw is still the recursion's own: 1 + 2 + ... + 2^17 = 2^18 - 1 = 262143 squares. The
    // flag is set in the same draw, so the following one leaves the counter at 0.
    EXPECT_EQ(m.TreeProgressCount, (1 << 18) - 1);
    m.TreeProgressCount = 0;
    draw();
    EXPECT_EQ(m.TreeProgressCount, 0);
}

// ---- colour stealing ----

TEST_F(BinaryTreeWindow, ColourStealingMeasuresTheWholeTreeWhileTheTreeIsDeterministic) {
    MDIForm1& m = main();
    click(w().cmdSetup);
    // The build had selected the deterministic method. From here the menu stays on random drawing,
    // so the difference between the two choices below comes from the designer's own option.
    m.mnuDrawType_Click(0); // colour stealing needs the random drawing
    frmColorStealing& cs = frmColorStealing::get();
    cs.ConfigureComboList();
    ASSERT_EQ(cs.listColoringIFS->count(), 2);
    // Item views receive mouse events through their viewport, and visualItemRect gives viewport
    // coordinates, so the click goes there. The second entry is the tree.
    const auto chooseTree = [&] {
        QTest::mouseClick(cs.listColoringIFS->viewport(), Qt::LeftButton, {},
                          cs.listColoringIFS->visualItemRect(cs.listColoringIFS->item(1)).center());
    };
    // The identity stands for the trunk maps: the box reaches down to the trunk's foot.
    chooseTree();
    EXPECT_LT(g().ColoringYMin, 0.2f);
    EXPECT_EQ(g().ColoringIfs.MapCount, 3);
    // With the random method chosen in the designer the colouring IFS is taken as it is: with the
    // identity it only reaches the branch tips.
    clickBox(w().optRandom);
    chooseTree();
    EXPECT_GT(g().ColoringYMin, 0.5f);
}

// ---- pictures ----

TEST_F(TreeWindowTest, PicturesOfBothTreesDrawnByRecursion) {
    // Writes pictures for looking at and checks no pixels, so it is skipped unless the variable
    // names a folder.
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    if (shots.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    MDIForm1& m = main();
    m.resize(1500, 900);
    frmFractal& fr = frmFractal::get();
    fr.Show();
    fr.Move(8400, 100, 9600, 9600);

    openExample(7);
    click(frmBinaryTree::get().cmdSetup);
    // Fourteen draws give 2^15 - 1 = 32767 branches, a well-filled tree.
    for (int i = 0; i < 14; ++i)
        draw();
    m.grab().save(shots + "/binary_tree_window_and_tree.png");
    frmBinaryTree::get().frame()->grab().save(shots + "/binary_tree_window.png");
    clickBox(frmBinaryTree::get().chkNonSym);
    frmBinaryTree::get().frame()->grab().save(shots + "/binary_tree_window_non_symmetric.png");
    // Unticks the box again, so the window is back in its symmetric form before it is closed.
    clickBox(frmBinaryTree::get().chkNonSym);
    click(frmBinaryTree::get().cmdClose);

    openExample(8);
    frmPythagorean& p = frmPythagorean::get();
    p.txtTheta->setText("40");
    click(p.cmdSetup);
    for (int i = 0; i < 14; ++i)
        draw();
    m.grab().save(shots + "/pythagorean_window_and_tree.png");
    p.frame()->grab().save(shots + "/pythagorean_window.png");
}
