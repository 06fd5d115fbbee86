// The tiling designer and the tiling options window, driven with the mouse and the keys.
#include "designers/DesignerFixture.h"
#include "designers/lattice/frmTiling.h"
#include "designers/lattice/frmTilingSettings.h"
#include "engine/EngineNeighbours.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <set>

using namespace platform;

namespace {

// Drives the tiling designer, the tiling options window and finally the fractal window with
// simulated mouse clicks and key presses, then compares labels, pixels, view limits and the
// current IFS with expected values. Each test starts with the designer already opened, and the
// helpers below enter matrices, click lattice points and press keys. A typical run fills in M,
// draws the lattice, picks residue vectors and creates an IFS, which lands in the shared globals
// and in the function table. Messages and colour choices go through the fixture's answers object,
// which records what was shown. The order matters: clicks and view keys have no effect until Draw
// Lattice has succeeded once.
class TilingTest : public DesignerFixture {
  protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        // Runs after the base set-up, so every test finds the designer open and t() refers to a
        // window already on show.
        openExample(6);
    }

    frmTiling& t() { return frmTiling::get(); }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Aims 8 pixels from the left edge at half height, where the indicator of a check box or radio
    // button sits. These widgets react only on the indicator and its label, so a click in the
    // middle of a wide one could miss.
    void clickBox(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
    // Types into a box as a user does: the box takes the focus from the keyboard and the keys.
    void type(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        // Selecting everything first makes the typed keys replace the old text instead of adding
        // to it.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // The four texts go in row by row: M11, M12, M21, M22.
    void setM(const char* m0, const char* m1, const char* m2, const char* m3) {
        const char* texts[] = {m0, m1, m2, m3};
        for (std::size_t k = 0; k < 4; ++k)
            type(t().txtM[k], QLatin1String(texts[k]));
        // Moves the focus on, so that the last box is left just as the other three were when the
        // next one took the focus.
        t().picDraw->setFocus();
    }
    void setB(const char* b0, const char* b1, const char* b2, const char* b3) {
        // The basis boxes are hidden while the check box is clear, and a hidden box cannot take
        // the focus or be typed into. An already ticked box is left alone, since another click
        // would clear it.
        if (!t().chkbasis->isChecked()) clickBox(t().chkbasis);
        const char* texts[] = {b0, b1, b2, b3};
        for (std::size_t k = 0; k < 4; ++k)
            type(t().txtb[k], QLatin1String(texts[k]));
    }
    // A click on the dot of lattice point (i, j), offset by (dx, dy) pixels.
    void pick(double x, double y, int dx = 0, int dy = 0) {
        // Takes coordinates of the view, not lattice indices. The two agree without a change of
        // basis; with one, the caller must pass the place where the dot lies. The pixel offset is
        // added after the conversion, so it does not depend on the zoom.
        const QPoint p = t().picDraw->toPixel(x, y) + QPoint(dx, dy);
        QTest::mouseClick(t().picDraw, Qt::LeftButton, {}, p);
    }
    ColorLong pixelAt(double x, double y) { return t().picDraw->Point(x, y); }
    std::vector<tiling::LatticePoint> chosen() { return t().residues().vectors(); }
    // Presses without releasing, so a test can imitate a held key by calling this twice. Pair it
    // with release(), or the next press of that key counts as still held.
    void key(int qtKey, Qt::KeyboardModifiers mods = {}) { QTest::keyPress(t().picDraw, Qt::Key(qtKey), mods); }
    void release(int qtKey, Qt::KeyboardModifiers mods = {}) {
        QTest::keyRelease(t().picDraw, Qt::Key(qtKey), mods);
    }
    bool lastMessageIs(const QString& text, const QString& title) {
        // The check for an empty list must come first, because lastMessage() needs a message to
        // return.
        return !answers.messages.empty() && answers.lastMessage().prompt == text &&
               answers.lastMessage().title == title;
    }
    void saveShot(QWidget* w, const char* name) {
        // Pictures are saved only when this environment variable names a directory; otherwise the
        // call does nothing and the tests leave no files.
        const QString dir = qEnvironmentVariable("QUILLORY_SHOTS");
        if (!dir.isEmpty()) w->grab().save(QDir(dir).filePath(QLatin1String(name)));
    }
};

} // namespace

TEST_F(TilingTest, OpensWithTheDefaultMatrixAndItsProperties) {
    frmTiling& w = t();
    MDIForm1& m = main();
    EXPECT_EQ(w.Caption(), "Tiling with Integer Matrices");
    EXPECT_TRUE(w.Visible());
    // The default M is 1, 2, -1, 1: the determinant is 1*1 - 2*(-1) = 3 and the trace is 1 + 1 =
    // 2.
    EXPECT_EQ(w.lblDet->text(), "| Det | = 3");
    EXPECT_EQ(w.lblTrace->text(), "| Trace | = 2");
    EXPECT_EQ(w.lblEigType->text(), "Complex");
    // The eigenvalues solve x^2 - 2x + 3 = 0, giving 1 +/- i*sqrt(2). For a complex pair the
    // labels show the modulus, sqrt(1 + 2) = 1.732, hence the same number twice.
    EXPECT_EQ(w.lbleig1->text(), " 1.732");
    EXPECT_EQ(w.lbleig2->text(), " 1.732");
    EXPECT_EQ(w.Frame1->title(), "Integer Matrix M");
    EXPECT_EQ(w.Frame2->title(), "Gaussian Integer Lattice");
    EXPECT_EQ(w.Frame3->title(), "Iterated Function System");
    EXPECT_EQ(w.chkbasis->text(), "Use Change of Basis");
    EXPECT_EQ(w.Label1->text(), "Residue Vectors ");
    EXPECT_EQ(w.cmdApply->text(), "Create IFS");
    EXPECT_EQ(w.cmdDraw->text(), "Draw Lattice");
    EXPECT_EQ(w.cmdClear->text(), "Clear Lattice");
    EXPECT_TRUE(w.opttile1->isChecked());
    for (QLineEdit* box : w.txtb)
        EXPECT_TRUE(box->isHidden());
    EXPECT_TRUE(w.lblB->isHidden());
    EXPECT_TRUE(w.picH->isHidden());
    // Formula pictures 2 and 1 belong to the two methods without a change of basis; ticking the
    // check box swaps in 3 and 4.
    EXPECT_EQ(w.picMethod1->Picture(), w.formulas[2]);
    EXPECT_EQ(w.picMethod2->Picture(), w.formulas[1]);
    EXPECT_FLOAT_EQ(w.B11, 1);
    EXPECT_FLOAT_EQ(w.B12, 0);

    // Placed by its load, at least 6840 twips square; Window item 6 its own.
    EXPECT_NEAR(w.Width(), 9990, 15);
    EXPECT_NEAR(w.Height(), 6840, 15);
    EXPECT_NEAR(w.Top(), 100, 15);
    EXPECT_EQ(w.frame()->minimumSize(), QSize(twipsToPixels(6840), twipsToPixels(6840)));
    EXPECT_TRUE(m.mnuWin[6]->isVisible());
    EXPECT_TRUE(m.mnuWin[6]->isChecked());
    EXPECT_EQ(g().ActiveWindowNumber, 6);
    EXPECT_TRUE(m.mnuWinAction[2]->isEnabled());
    EXPECT_FALSE(m.mnuWinAction[3]->isEnabled());
    EXPECT_EQ(m.txtFractalSize->text(), QStringLiteral(" %1 x %2").arg(w.picDraw->pixelWidth()).arg(w.picDraw->pixelHeight()));
    // The view fills the window to the right of the controls.
    EXPECT_EQ(w.picDraw->y(), 0);
    EXPECT_EQ(w.picDraw->x() + w.picDraw->width(), w.width());
    EXPECT_EQ(w.picDraw->height(), w.height());
    saveShot(w.frame(), "tiling_designer_open.png");
}

TEST_F(TilingTest, MatrixBoxesTakeSignedWholeNumbersAndUpdateTheLabels) {
    frmTiling& w = t();
    type(w.txtM[0], QStringLiteral("-1.5x2"));
    // The point and the letter are dropped as they are typed while the sign and the digits stay,
    // so -1.5x2 becomes -152.
    EXPECT_EQ(w.txtM[0]->text(), "-152");
    setM("2", "0", "0", "2");
    EXPECT_EQ(w.lblDet->text(), "| Det | = 4");
    EXPECT_EQ(w.lblTrace->text(), "| Trace | = 4");
    EXPECT_EQ(w.lblEigType->text(), "Real");
    EXPECT_EQ(w.lbleig1->text(), " 2");
    EXPECT_EQ(w.lbleig2->text(), " 2");
    // Focus from the keyboard selects the whole text.
    w.txtM[1]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w.txtM[1]->selectedText(), "0");
}

TEST_F(TilingTest, DrawLatticeRefusesBadMatricesAndKeepsTheView) {
    frmTiling& w = t();
    const struct {
        const char* m[4];
        const char* message;
    } cases[] = {
        {{"0", "0", "0", "1"}, "Must have |Det(M)| between 1 and 20"},
        {{"21", "0", "0", "1"}, "Must have |Det(M)| between 1 and 20"},
        {{"300", "0", "0", "300"}, "Must have |Det(M)| between 1 and 20"}, // det beyond 16 bits
        {{"99999", "0", "0", "1"}, "Entries of M must be whole numbers from -32768 to 32767"},
    };
    // The determinants of the first three cases are 0, 21 and 90000, so they miss the range at the
    // bottom, just above the top and far beyond it. The last case gets the message about its
    // entries instead, so that check comes before the determinant.
    for (const auto& c : cases) {
        setM(c.m[0], c.m[1], c.m[2], c.m[3]);
        // Emptied in each round, so that the message found afterwards can only come from this
        // click.
        answers.messages.clear();
        click(w.cmdDraw);
        EXPECT_TRUE(lastMessageIs(QLatin1String(c.message), QStringLiteral("Warning"))) << c.m[0];
        EXPECT_EQ(answers.lastMessage().style, vbOKOnly);
        EXPECT_FALSE(w.latticeDrawn());
    }
    // Letters read as 0.
    w.txtM[3]->setText(QStringLiteral("abc"));
    // setText bypasses the filter on typed keys, which is how letters get into the box. The 2
    // replaces the 99999 left by the last case, so M reads 2, 0, 0, 0 and fails on its determinant
    // of 0, not on an entry out of range.
    w.txtM[0]->setText(QStringLiteral("2"));
    answers.messages.clear();
    click(w.cmdDraw);
    EXPECT_TRUE(lastMessageIs(QStringLiteral("Must have |Det(M)| between 1 and 20"), QStringLiteral("Warning")));

    // A drawn view keeps its picture when a later Draw Lattice is refused.
    setM("1", "2", "-1", "1");
    click(w.cmdDraw);
    ASSERT_TRUE(w.latticeDrawn());
    // Held as a separate QImage value, so later painting in the view does not alter it.
    const QImage before = w.picDraw->Image();
    // The determinant is 25, above the limit of 20.
    setM("5", "0", "0", "5");
    click(w.cmdDraw);
    EXPECT_EQ(w.picDraw->Image(), before);
}

TEST_F(TilingTest, DrawLatticeFitsTheFirstViewAndShowsTheCells) {
    frmTiling& w = t();
    click(w.cmdDraw);
    ASSERT_TRUE(w.latticeDrawn());
    EXPECT_EQ(w.view().xmin, -3.6f);
    EXPECT_EQ(w.view().ymax, 3.6f);
    EXPECT_NEAR(w.picDraw->ScaleLeft(), -3.6, 1e-6);
    EXPECT_NEAR(w.picDraw->ScaleTop(), 3.6, 1e-6);
    // The height is negative because y grows upwards: the scale starts at ymax = 3.6 and runs down
    // to -3.6, a step of -7.2.
    EXPECT_NEAR(w.picDraw->ScaleHeight(), -7.2, 1e-6);
    EXPECT_EQ(w.lblRV->text(), "0");
    EXPECT_TRUE(w.picDraw->hasFocus());
    // Lattice points black, the fundamental cell red (its edge 0 - (1, -1)), the axes blue.
    EXPECT_EQ(pixelAt(2, 1), vbBlack);
    // The points tested here and below lie halfway between lattice points, so that a black dot
    // cannot cover the line being looked for.
    EXPECT_EQ(pixelAt(0.5, -0.5), RGB(255, 0, 0));
    EXPECT_EQ(pixelAt(-2.5, 0), RGB(0, 0, 255));
    EXPECT_EQ(pixelAt(0, 2.5), RGB(0, 0, 255));

    // A second Draw keeps the view the keys made.
    key(Qt::Key_PageUp);
    release(Qt::Key_PageUp);
    click(w.cmdDraw);
    // Page Up took one unit off each side, 3.6 - 1 = 2.6. Had the second drawing fitted the view
    // again, this would be 3.6.
    EXPECT_FLOAT_EQ(w.view().xmax, 2.6f);
    saveShot(w.frame(), "tiling_lattice.png");
}

TEST_F(TilingTest, ClickingChoosesOneResiduePerClass) {
    frmTiling& w = t();
    // Before the first drawing a click chooses nothing.
    pick(0, 0);
    EXPECT_EQ(w.residues().count(), 0);

    setM("2", "0", "0", "2");
    click(w.cmdDraw);
    pick(2, 1);
    pick(0, 0);
    // (0, 0) is listed first although it was clicked second; the other points keep the order of
    // their clicks.
    EXPECT_EQ(chosen(), (std::vector<tiling::LatticePoint>{{0, 0}, {2, 1}}));
    EXPECT_EQ(w.lblRV->text(), "2");
    EXPECT_EQ(pixelAt(2, 1), RGB(255, 0, 0));
    pick(0, 2); // congruent to (0, 0)
    pick(1, 0, 7, 0); // beside the dot
    EXPECT_EQ(w.residues().count(), 2);
    pick(1, 0);
    pick(1, 1);
    // M = 2I has |Det| = 4 and so four classes, all taken by now. This point falls into the class
    // of (1, 0), as the difference (-2, 2) is M times (-1, 1).
    pick(-1, 2); // a fifth class does not exist
    EXPECT_EQ(chosen(), (std::vector<tiling::LatticePoint>{{0, 0}, {2, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(w.lblRV->text(), "4");
    // A second click takes a point back.
    pick(2, 1);
    EXPECT_EQ(chosen(), (std::vector<tiling::LatticePoint>{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(pixelAt(2, 1), vbBlack);
    EXPECT_EQ(w.lblRV->text(), "3");

    // The choice survives a change of M and Draw Lattice; Clear Lattice drops it.
    setM("1", "2", "-1", "1");
    click(w.cmdDraw);
    // The three points are still in different classes of the new M. Its columns (1, -1) and (2, 1)
    // have coordinate sums divisible by 3, while the sums of the points are 0, 1 and 2.
    EXPECT_EQ(w.residues().count(), 3);
    EXPECT_EQ(w.lblRV->text(), "3");
    EXPECT_EQ(pixelAt(1, 1), RGB(255, 0, 0));
    click(w.cmdClear);
    EXPECT_EQ(w.residues().count(), 0);
    EXPECT_EQ(w.lblRV->text(), "0");
    EXPECT_EQ(pixelAt(1, 1), vbBlack);
}

TEST_F(TilingTest, ViewKeysStepZoomAndGoHome) {
    frmTiling& w = t();
    key(Qt::Key_Left); // nothing to move yet
    release(Qt::Key_Left);
    click(w.cmdDraw);
    // A copy of the first view, against which all later steps are measured.
    const tiling::View home = w.view();

    key(Qt::Key_Left);
    EXPECT_FLOAT_EQ(w.view().xmin, home.xmin - 1);
    key(Qt::Key_Left); // still held: ignored
    EXPECT_FLOAT_EQ(w.view().xmin, home.xmin - 1);
    release(Qt::Key_Left);
    // With Ctrl a held key repeats, by a quarter.
    key(Qt::Key_Up, Qt::ControlModifier);
    key(Qt::Key_Up, Qt::ControlModifier);
    // Two presses without a release between them give 2 * 0.25 = 0.5. Without Ctrl the second one
    // would have been ignored, as with the Left key above.
    EXPECT_FLOAT_EQ(w.view().ymax, home.ymax + 0.5f);
    release(Qt::Key_Up, Qt::ControlModifier);
    key(Qt::Key_PageDown);
    release(Qt::Key_PageDown);
    // Page Down adds one unit on each side, so the width grows by 2. The moves before it shifted
    // the view without changing its size.
    EXPECT_FLOAT_EQ(w.view().xmax - w.view().xmin, home.xmax - home.xmin + 2);
    EXPECT_NEAR(w.picDraw->ScaleWidth(), w.view().xmax - w.view().xmin, 1e-5);
    key(Qt::Key_Home);
    release(Qt::Key_Home);
    EXPECT_FLOAT_EQ(w.view().xmin, home.xmin);
    EXPECT_FLOAT_EQ(w.view().ymax, home.ymax);
    // Zoomed in as far as it goes: refused.
    for (int i = 0; i < 5; ++i) {
        key(Qt::Key_PageUp);
        release(Qt::Key_PageUp);
    }
    // The width goes from 7.2 to 5.2, 3.2 and 1.2. A fourth step would make it negative, so the
    // last two presses change nothing.
    EXPECT_NEAR(w.view().xmax - w.view().xmin, 1.2, 1e-5);
}

TEST_F(TilingTest, CreateBuildsTheTileAndCopiesMToTheOptions) {
    frmTiling& w = t();
    frmfunctions& f = frmfunctions::get();
    click(w.cmdApply);
    EXPECT_TRUE(lastMessageIs(QStringLiteral("Must select at least two residue vectors"), QStringLiteral("Warning")));
    EXPECT_FALSE(w.ifsCreated());
    EXPECT_TRUE(w.picDraw->hasFocus());

    setM("2", "0", "0", "2");
    click(w.cmdDraw);
    // One point from each of the four classes of M = 2I, a complete set of residues.
    for (auto [i, j] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        pick(i, j);
    clickBox(w.opttile2);
    answers.messages.clear();
    click(w.cmdApply);
    EXPECT_TRUE(answers.messages.empty());
    const IfsRecord& ifs = g().CurrentIfs;
    ASSERT_EQ(ifs.MapCount, 4);
    EXPECT_EQ(ifs.Name, "Untitled");
    EXPECT_EQ(f.Caption(), "IFS [Untitled]");
    EXPECT_EQ(f.txtMaps->text(), "4");
    // The second method applies the inverse of M to the residue vector as well, so (1, 0) gives e
    // = 0.5 and (0, 1) gives f = 0.5. The maps follow the order of the clicks, and each gets the
    // probability 1/4.
    const char* e[] = {"0.000", "0.500", "0.000", "0.500"};
    const char* fy[] = {"0.000", "0.000", "0.500", "0.500"};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(f.txta[k]->text(), "0.500");
        EXPECT_EQ(f.txtb[k]->text(), "0.000");
        EXPECT_EQ(f.txtE[k]->text(), e[k]);
        EXPECT_EQ(f.txtF[k]->text(), fy[k]);
        EXPECT_EQ(f.txtProb[k]->text(), "0.250");
    }
    EXPECT_TRUE(w.ifsCreated());
    EXPECT_TRUE(w.picDraw->hasFocus());
    // T follows M, the options window stays hidden.
    frmTilingSettings& o = frmTilingSettings::get();
    EXPECT_FALSE(o.Visible());
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(o.txtT[k]->text(), w.txtM[k]->text());

    // The defaults with (0, 0), (1, 0), (2, 0) and method 1: A = M^-1, p one third.
    click(w.cmdClear);
    // No Draw Lattice follows this change, yet (2, 0) is accepted below. Under the old M = 2I it
    // would be congruent to (0, 0), so the classes are judged by the matrix now in the boxes, not
    // by the one last drawn.
    setM("1", "2", "-1", "1");
    for (auto [i, j] : {std::pair{0, 0}, {1, 0}, {2, 0}})
        pick(i, j);
    clickBox(w.opttile1);
    click(w.cmdApply);
    ASSERT_EQ(g().CurrentIfs.MapCount, 3);
    // The inverse of M is 1/3 times the rows (1, -2) and (1, 1), which gives 0.333, -0.667, 0.333
    // and 0.333.
    EXPECT_EQ(f.txta[0]->text(), "0.333");
    EXPECT_EQ(f.txtb[0]->text(), "-0.667");
    EXPECT_EQ(f.txtC[0]->text(), "0.333");
    EXPECT_EQ(f.txtD[0]->text(), "0.333");
    // The first method adds the residue vector unchanged, so (2, 0) gives e = 2 where the second
    // method would have multiplied it by the inverse of M.
    EXPECT_EQ(f.txtE[2]->text(), "2.000");
    EXPECT_EQ(f.txtProb[1]->text(), "0.333");
    EXPECT_EQ(o.txtT[1]->text(), "2");
    EXPECT_EQ(o.txtT[2]->text(), "-1");
}

TEST_F(TilingTest, SingularMatricesAtCreateChangeNothing) {
    frmTiling& w = t();
    setM("2", "0", "0", "2");
    click(w.cmdDraw);
    pick(0, 0);
    pick(1, 0);
    const IfsRecord before = g().CurrentIfs;

    // The determinant is 1*4 - 2*2 = 0. The lattice on show was drawn with a valid M, so Create
    // must look at the boxes again to notice it.
    setM("1", "2", "2", "4");
    click(w.cmdApply);
    EXPECT_TRUE(lastMessageIs(QStringLiteral("Creating IFS failed: Det(M) = 0"), QStringLiteral("Error")));
    // M has to be valid again, or the check of B would not be reached.
    setM("2", "0", "0", "2");
    setB("1", "1", "1", "1");
    click(w.cmdApply);
    EXPECT_TRUE(lastMessageIs(QStringLiteral("Creating IFS failed: Det(B) = 0"), QStringLiteral("Error")));
    EXPECT_EQ(g().CurrentIfs.MapCount, before.MapCount);
    EXPECT_EQ(g().CurrentIfs.Name, before.Name);
    EXPECT_FALSE(w.ifsCreated());
    // Draw Lattice is stricter about B.
    click(w.cmdDraw);
    EXPECT_TRUE(lastMessageIs(QStringLiteral("B is too close to a singular matrix to be\r\n"
                                             "an appropriate change of basis matrix."),
                              QStringLiteral("Error")));
}

TEST_F(TilingTest, ChangeOfBasisShowsItsBoxesAndIsReadWhenUsed) {
    frmTiling& w = t();
    clickBox(w.chkbasis);
    ASSERT_TRUE(w.chkbasis->isChecked());
    for (QLineEdit* box : w.txtb)
        EXPECT_FALSE(box->isHidden());
    EXPECT_FALSE(w.picH->isHidden());
    // Ticking the box sends the focus straight to the first entry of B; clearing it further down
    // sends the focus back to the view.
    EXPECT_TRUE(w.txtb[0]->hasFocus());
    EXPECT_EQ(w.picMethod1->Picture(), w.formulas[3]);
    EXPECT_EQ(w.picMethod2->Picture(), w.formulas[4]);

    // Entries of B may be expressions: 1/2 is evaluated to 0.5 when the lattice is drawn.
    setB("1", "1/2", "0", "1");
    setM("2", "0", "0", "2");
    click(w.cmdDraw);
    EXPECT_FLOAT_EQ(w.B12, 0.5f);
    saveShot(w.frame(), "tiling_basis.png");
    // The lattice point (0, 1) lies at (0.5, 1).
    pick(0, 0);
    pick(0.5, 1);
    // The choice is kept in lattice indices, not in view coordinates: the click at (0.5, 1) is
    // stored as (0, 1).
    EXPECT_EQ(chosen(), (std::vector<tiling::LatticePoint>{{0, 0}, {0, 1}}));

    // An expression that cannot be read: its message, its box, B as it was.
    type(w.txtb[2], QStringLiteral("1/("));
    answers.messages.clear();
    click(w.cmdApply);
    // Exactly one message: the failed reading of B ends the Create, and no further complaint
    // follows.
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "Cannot evaluate expression for B(2,1).  ");
    EXPECT_EQ(answers.lastMessage().style, vbExclamation);
    EXPECT_EQ(answers.lastMessage().title, "Error");
    EXPECT_TRUE(w.txtb[2]->hasFocus());
    EXPECT_FLOAT_EQ(w.B12, 0.5f);
    EXPECT_FLOAT_EQ(w.B21, 0);

    clickBox(w.chkbasis);
    EXPECT_TRUE(w.txtb[0]->isHidden());
    EXPECT_TRUE(w.picH->isHidden());
    EXPECT_TRUE(w.picDraw->hasFocus());
    EXPECT_EQ(w.picMethod1->Picture(), w.formulas[2]);
}

TEST_F(TilingTest, CancelAfterCreatePutsTheDocumentBack) {
    frmTiling& w = t();
    // Name and map count are copied before Create overwrites the current IFS, to be compared after
    // Cancel.
    const QString name = g().CurrentIfs.Name;
    const std::int16_t maps = g().CurrentIfs.MapCount;
    click(w.cmdDraw);
    pick(0, 0);
    pick(1, 0);
    click(w.cmdApply);
    ASSERT_EQ(g().CurrentIfs.MapCount, 2);
    click(w.cmdCancel);
    EXPECT_EQ(g().CurrentIfs.Name, name);
    EXPECT_EQ(g().CurrentIfs.MapCount, maps);
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(main().mnuWin[6]->isVisible());
    EXPECT_TRUE(main().mnuDesignExample[6]->isEnabled());
    // The choice stays for the next opening.
    openExample(6);
    // Cancel restores the IFS but leaves the residue vectors in the designer, so both picks are
    // still there.
    EXPECT_EQ(w.residues().count(), 2);
}

TEST_F(TilingTest, ResizingRedrawsTheViewAtItsNewSize) {
    frmTiling& w = t();
    click(w.cmdDraw);
    QMdiSubWindow* frame = w.frame();
    frame->resize(frame->size() + QSize(120, 60));
    // Lets the pending resize events run, so that the view has its new size and picture before
    // they are checked.
    QApplication::processEvents();
    EXPECT_EQ(w.picDraw->x() + w.picDraw->pixelWidth(), w.width());
    EXPECT_EQ(w.picDraw->pixelHeight(), w.height());
    EXPECT_EQ(pixelAt(2, 1), vbBlack);
    EXPECT_EQ(main().txtFractalSize->text(),
              QStringLiteral(" %1 x %2").arg(w.picDraw->pixelWidth()).arg(w.picDraw->pixelHeight()));
    // Never smaller than its minimum.
    frame->resize(100, 100);
    EXPECT_GE(frame->width(), twipsToPixels(6840));
}

// ---- the tiling options ----

TEST_F(TilingTest, TilingOptionsOpenFromTheDrawMenuAndCloseAgain) {
    MDIForm1& m = main();
    // Enabled by hand first, so that finding it disabled below shows that opening the options did
    // it.
    m.mnuDrawOverlay->setEnabled(true);
    m.mnuDrawTiling->trigger();
    QApplication::processEvents();
    frmTilingSettings& o = frmTilingSettings::get();
    EXPECT_TRUE(o.Visible());
    EXPECT_TRUE(o.FormLoaded);
    EXPECT_EQ(o.Caption(), "Tiling Options");
    EXPECT_EQ(o.Frame1->title(), "Vectors");
    EXPECT_EQ(o.Frame2->title(), "Coloring");
    EXPECT_EQ(o.Label3->text(), "Tiling Radius");
    EXPECT_EQ(o.cmbRadius->count(), 8);
    EXPECT_EQ(o.cmbRadius->itemText(7), "7");
    EXPECT_EQ(o.cmbRadius->currentText(), "0");
    EXPECT_FALSE(o.cmbRadius->isEditable());
    EXPECT_EQ(o.txtMsg->toPlainText(), "Leave this window open while drawing the tiles.");
    EXPECT_EQ(o.optColor1->text(), "Use IFS color scheme");
    EXPECT_EQ(o.optColor2->text(), "Color each tile separately");
    EXPECT_TRUE(o.optColor1->isChecked());
    EXPECT_EQ(o.cmdCancel->text(), "Close");
    // The nine colour boxes are filled from the settings at once but stay hidden until each tile
    // is to be coloured separately.
    for (std::size_t k = 0; k < 9; ++k) {
        EXPECT_TRUE(o.picTileColors[k]->isHidden());
        EXPECT_EQ(o.picTileColors[k]->BackColor(), g().TilingColors[k]);
    }
    EXPECT_TRUE(m.mnuWin[7]->isVisible());
    EXPECT_TRUE(m.mnuWin[7]->isChecked());
    EXPECT_EQ(g().ActiveWindowNumber, 7);
    EXPECT_FALSE(m.mnuDrawOverlay->isEnabled());
    EXPECT_NEAR(o.Left(), g().TilingOptionsWindowPos[1], 15);
    EXPECT_EQ(g().TilingOptionsStartLeft, o.Left());
    EXPECT_TRUE(engine::nb::tilingOptionsVisible());

    clickBox(o.optColor2);
    EXPECT_FALSE(o.picTileColors[4]->isHidden());
    // The picture the click sends the keys to acts on none: it never holds them.
    EXPECT_FALSE(o.Picture1->hasFocus());
    saveShot(o.frame(), "tiling_options.png");
    clickBox(o.optColor1);
    EXPECT_TRUE(o.picTileColors[4]->isHidden());

    click(o.cmdCancel);
    EXPECT_FALSE(o.Visible());
    EXPECT_FALSE(m.mnuWin[7]->isVisible());
    EXPECT_TRUE(m.mnuDrawOverlay->isEnabled());
    EXPECT_EQ(g().DialogResult, 2);
    EXPECT_FALSE(engine::nb::tilingOptionsVisible());

    // The close box hides it the same way.
    m.mnuDrawTiling->trigger();
    // Switched off by hand, so that finding it enabled afterwards can only be the work of the
    // close.
    m.mnuDrawOverlay->setEnabled(false);
    o.frame()->close();
    EXPECT_FALSE(o.Visible());
    // Closing the frame hides the window without unloading it, so its state is still there the
    // next time it is opened.
    EXPECT_TRUE(o.FormLoaded);
    EXPECT_FALSE(m.mnuWin[7]->isVisible());
    EXPECT_TRUE(m.mnuDrawOverlay->isEnabled());

    // Another example hides it.
    m.mnuDrawTiling->trigger();
    click(t().cmdClose);
    openExample(4);
    EXPECT_FALSE(o.Visible());
}

TEST_F(TilingTest, TilingOptionsAreReadAsTheEngineDrawsWithThem) {
    main().mnuDrawTiling->trigger();
    frmTilingSettings& o = frmTilingSettings::get();
    type(o.txtT[0], QStringLiteral("1/2x"));
    // The slash is let through here because T takes fractions; the letter is dropped.
    EXPECT_EQ(o.txtT[0]->text(), "1/2");
    type(o.txtT[1], QStringLiteral("1/0"));
    type(o.txtT[2], QStringLiteral("-3"));
    o.cmbRadius->setFocus();
    // The End key moves a closed combo box to its last item, which is radius 7.
    QTest::keyClick(o.cmbRadius, Qt::Key_End);
    engine::TilingOptions read;
    engine::nb::readTilingOptions(read);
    EXPECT_FLOAT_EQ(read.t1, 0.5f);
    // 1/0 has no value; the entry comes out as 1 and the other entries are read as usual.
    EXPECT_FLOAT_EQ(read.t2, 1);
    EXPECT_FLOAT_EQ(read.t3, -3);
    EXPECT_FLOAT_EQ(read.t4, 1);
    EXPECT_EQ(read.radius, 7);
    EXPECT_TRUE(read.useIfsColours);
    EXPECT_FLOAT_EQ(read.b11, 1);

    // The basis the designer stored at its last drawing, not what its boxes say now.
    setB("2", "0", "0", "1");
    click(t().cmdDraw);
    type(t().txtb[0], QStringLiteral("3"));
    engine::nb::readTilingOptions(read);
    // The 3 now in the box has not been drawn with, so the engine still gets the 2 stored by Draw
    // Lattice.
    EXPECT_FLOAT_EQ(read.b11, 2);
    clickBox(t().chkbasis);
    engine::nb::readTilingOptions(read);
    // Clearing the check box is enough to make the basis the identity again; no new drawing is
    // needed.
    EXPECT_FLOAT_EQ(read.b11, 1);
}

TEST_F(TilingTest, ATileColourChosenIsKeptForTheSettings) {
    main().mnuDrawTiling->trigger();
    frmTilingSettings& o = frmTilingSettings::get();
    clickBox(o.optColor2);
    g().SettingsChanged = false;
    // An empty answer stands for a colour dialog that was cancelled: neither the colour nor the
    // changed flag may move.
    answers.colourAnswers.push_back(std::nullopt);
    click(o.picTileColors[2]);
    EXPECT_FALSE(g().SettingsChanged);
    const ColorLong before = o.picTileColors[2]->BackColor();
    ColorAnswer chosen;
    chosen.colour = RGB(10, 20, 30);
    answers.colourAnswers.push_back(chosen);
    click(o.picTileColors[2]);
    ASSERT_EQ(answers.colours.size(), 2u);
    // The dialog opens on the present colour of the box that was clicked. Both openings were
    // recorded, the cancelled one too, so the last entry is the one to look at.
    EXPECT_EQ(answers.colours.back().initial, before);
    EXPECT_EQ(o.picTileColors[2]->BackColor(), RGB(10, 20, 30));
    EXPECT_EQ(g().TilingColors[2], RGB(10, 20, 30));
    EXPECT_TRUE(g().SettingsChanged);
}

TEST_F(TilingTest, TheTileIsDrawnWithItsTranslatesWhileTheOptionsAreShown) {
    frmTiling& w = t();
    click(w.cmdDraw);
    for (auto [i, j] : {std::pair{0, 0}, {1, 0}, {2, 0}})
        pick(i, j);
    clickBox(w.opttile2);
    click(w.cmdApply);
    main().mnuDrawTiling->trigger();
    frmTilingSettings& o = frmTilingSettings::get();
    clickBox(o.optColor2);
    // The tile of the second method tiles the plane by the integer lattice.
    type(o.txtT[1], QStringLiteral("0"));
    // Create copied M = 1, 2, -1, 1 into T. With both off-diagonal entries set to 0, T becomes the
    // identity and the translates lie on whole-number steps.
    type(o.txtT[2], QStringLiteral("0"));

    frmFractal& f = frmFractal::get();
    f.Show();
    QMdiSubWindow* frame = f.frame();
    // Adding the difference between frame and contents makes the contents themselves 420 pixels
    // square, matching the square range of 5 by 5 set below.
    frame->resize(QSize(420, 420) + (frame->size() - f.size()));
    QApplication::processEvents();
    f.ResizeFractalWin();
    g().FractalXMin = g().FractalYMin = -2.5f;
    g().FractalXMax = g().FractalYMax = 2.5f;
    // Must follow the four limits above, since it takes the scale of the picture from them.
    f.ScaleToGlobals(false);
    // Returns the indices of the tile colours found in the picture as it is at the time of the
    // call. Looking at every second pixel both ways reads a quarter of the image, which is enough
    // for tiles of this size.
    const auto tileColoursSeen = [&] {
        const QImage& image = f.picfractal->Image();
        std::set<int> seen;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                for (int k = 0; k < 9; ++k)
                    if (colorOfPixel(image.pixel(x, y)) == o.picTileColors[std::size_t(k)]->BackColor())
                        seen.insert(k);
        return seen;
    };

    // Radius 0: the tile alone, in the colour of tile (0, 0).
    main().PlayGame(1, 20000);
    // Index 4 is the middle one of the nine colours. The exact match also shows that no other tile
    // colour equals the background, so the count below cannot be met by empty pixels.
    EXPECT_EQ(tileColoursSeen(), std::set<int>{4});

    o.cmbRadius->setCurrentIndex(1);
    main().PlayGame(1, 60000);
    // Radius 1 covers the offsets -1, 0 and 1 in both directions, 3 * 3 = 9 tiles, each in its own
    // colour.
    EXPECT_EQ(tileColoursSeen().size(), 9u);
    saveShot(frame, "tiling_tiled_drawing.png");
}
