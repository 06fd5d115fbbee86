/*
 * Drives the main window's menu items and click handlers and checks what they leave behind:
 * enabled and checked items, the design window's bounds, the undo state and the size box. Each
 * test starts from a loaded, shown main window, triggers actions, then reads the result from the
 * widgets or from the shared state behind g(). Where a command asks for a file, the test hands the
 * path to answers before triggering it. State in g() carries over between steps of one test, so
 * tests that repeat a step first put it back to a known start.
 */
#include "support/ProgramFixture.h"

#include "design_window/frmDesign.h"
#include "function_table/frmfunctions.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolBar>

namespace {

// A started program (the one-map "Untitled" IFS), shown as at start.
class MenuWiringTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        main().show();
        main().MDIForm_Load();
        QApplication::processEvents();
        // Whatever start-up left in answers.messages is dropped, so a test begins with an empty
        // list.
        answers.messages.clear();
    }

    // The four items must agree. With three enabled and one disabled, both all and none are false,
    // so the expectation fails here; the returned false alone would let a caller's EXPECT_FALSE
    // pass.
    bool polygonItemsEnabled() {
        MDIForm1& m = main();
        const bool all = m.mnuPickPoly->isEnabled() && m.mnuDrawPoly->isEnabled() &&
                         m.mnuDesignLoadPoly->isEnabled() && m.mnuDesignPoly->isEnabled();
        const bool none = !m.mnuPickPoly->isEnabled() && !m.mnuDrawPoly->isEnabled() &&
                          !m.mnuDesignLoadPoly->isEnabled() && !m.mnuDesignPoly->isEnabled();
        EXPECT_TRUE(all || none) << "the polygon items differ";
        return all;
    }

    // The captions of a menu's items, separators left out.
    static QStringList captions(const QMenu* menu) {
        // The texts come back raw, with the & of the mnemonic and the tab before a key name, so
        // expected strings must contain both.
        QStringList texts;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) texts << a->text();
        return texts;
    }
};

} // namespace

TEST_F(MenuWiringTest, ExitReadsAsTheFileMenuShowsIt) {
    EXPECT_EQ(main().mnuExit->text(), "&Exit");
}

TEST_F(MenuWiringTest, NewDocumentsSwitchThePictureExampleAndPolygonItems) {
    MDIForm1& m = main();
    m.mnuNewChaosGame->trigger();
    EXPECT_FALSE(m.mnuDesignLoadPicture->isEnabled());
    EXPECT_FALSE(m.mnuDesignClearPict->isEnabled());
    EXPECT_FALSE(m.mnuDesignExamples->isEnabled());
    EXPECT_FALSE(polygonItemsEnabled());
    for (int item : {4, 5, 6, 7, 8, 9, 12, 15})
        EXPECT_FALSE(m.mnuWin[static_cast<std::size_t>(item)]->isVisible()) << item;

    m.mnuNewIFS->trigger();
    EXPECT_TRUE(m.mnuDesignLoadPicture->isEnabled());
    EXPECT_FALSE(m.mnuDesignClearPict->isEnabled());
    EXPECT_TRUE(m.mnuDesignExamples->isEnabled());
    EXPECT_TRUE(polygonItemsEnabled());
}

TEST_F(MenuWiringTest, AChaosGameListOpensWithThePolygonItemsDisabled) {
    // The answer is set ahead of both triggers; New comes first so that the list is opened into a
    // chaos game document.
    answers.answerFile(testDataPath(QStringLiteral("lists/moves.chg")));
    main().mnuNewChaosGame->trigger();
    main().mnuOpen->trigger();
    // Proves the file was really read. Without this, the disabled polygon items below could simply
    // be left over from New Chaos Game.
    ASSERT_EQ(g().CurrentIfs.Name.trimmed(), "Moves");
    EXPECT_TRUE(main().mnuCodeFP->isChecked());
    EXPECT_FALSE(polygonItemsEnabled());
    // Back to an IFS list: the items come back.
    answers.answerFile(testDataPath(QStringLiteral("lists/worked.ifs")));
    main().mnuNewIFS->trigger();
    main().mnuOpen->trigger();
    EXPECT_TRUE(polygonItemsEnabled());
}

TEST_F(MenuWiringTest, OpeningAListResetsTheInitialFigureAndDeterministicColourItems) {
    MDIForm1& m = main();
    // Puts figure and colour items in a non-default state by hand. setChecked does not emit
    // triggered, so InitialFigure has to be set separately to match item 3.
    g().InitialFigure = 3;
    m.mnuDrawAddFigure[0]->setChecked(false);
    m.mnuDrawAddFigure[3]->setChecked(true);
    m.mnuDrawDetColorItems[0]->setChecked(false);
    m.mnuDrawDetColorItems[1]->setChecked(true);

    answers.answerFile(testDataPath(QStringLiteral("lists/worked.ifs")));
    m.mnuOpen->trigger();

    // No figure is -1 in the state but item 0 in the menu, so the loop expects a check mark on
    // index 0 alone among the nine.
    EXPECT_EQ(g().InitialFigure, -1);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(m.mnuDrawAddFigure[static_cast<std::size_t>(i)]->isChecked(), i == 0) << i;
    EXPECT_TRUE(m.mnuDrawDetColorItems[0]->isChecked());
    EXPECT_FALSE(m.mnuDrawDetColorItems[1]->isChecked());

    // Appending keeps the figure of the open list.
    g().InitialFigure = 3;
    // The open above reset both the number and the check mark, so both are set again before the
    // append.
    m.mnuDrawAddFigure[3]->setChecked(true);
    answers.answerFile(testDataPath(QStringLiteral("lists/worked.ifs")));
    m.mnuFileAppend->trigger();
    EXPECT_EQ(g().InitialFigure, 3);
    EXPECT_TRUE(m.mnuDrawAddFigure[3]->isChecked());
}

TEST_F(MenuWiringTest, DesignMenuScaleZoomAndShiftItemsActOnTheDesignWindow) {
    MDIForm1& m = main();
    Globals& s = g();
    // The Shift submenu sits between Scale to Fractal Window and Zoom Out, with the key names.
    QStringList items = captions(m.mnuDesign);
    // The index anchors the comparison: if the caption is found at 5, mid(4, 4) takes items 4 to
    // 7, from the item before it to the second after it. A missing caption gives -1 and stops the
    // test.
    const qsizetype at = items.indexOf(QStringLiteral("&Scale to Fractal Window"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(items.mid(at - 1, 4),
              (QStringList{"&Scale to Fit", "&Scale to Fractal Window", "&Shift", "&Zoom Out\tPage Down"}));
    // Must hold before the loop further down indexes the directions 0 to 3.
    ASSERT_EQ(m.MnuDesignShiftDir.size(), 4u);
    EXPECT_EQ(captions(m.MnuDesignShift->menu()),
              (QStringList{"Shift &Left\tLeft arrow", "Shift &Right\tRight arrow", "Shift &Down\tDown arrow",
                           "Shift &Up\tUp arrow"}));

    m.mnuDesignFitWin->trigger();
    // Captures the state by reference, so each call reads the bounds of that moment. In the array,
    // index 0 is the left edge and index 2 the bottom edge.
    const auto bounds = [&s] {
        return std::array<float, 4>{s.DesignXMin, s.DesignXMax, s.DesignYMin, s.DesignYMax};
    };
    const auto fitted = bounds();
    const float width = s.DesignXMax - s.DesignXMin;
    const float height = s.DesignYMax - s.DesignYMin;

    m.mnuDesignZoom->trigger();
    EXPECT_GT(s.DesignXMax - s.DesignXMin, width * 1.01f);
    // Fitting again must give exactly the same floats, which shows that the fit does not depend on
    // the zoom before it. The later steps rely on this to return to a common start.
    m.mnuDesignFitWin->trigger();
    EXPECT_EQ(bounds(), fitted);
    m.mnuDesignZoomIn->trigger();
    EXPECT_LT(s.DesignXMax - s.DesignXMin, width * 0.99f);
    m.mnuDesignFitWin->trigger();
    EXPECT_EQ(bounds(), fitted);

    // Each shift moves the window one way and leaves its size.
    struct Shift {
        // Index into MnuDesignShiftDir, in the caption order checked above: left, right, down, up.
        int item;
        int dx; // sign of the move of the left edge
        int dy; // sign of the move of the bottom edge
    } shifts[] = {{0, -1, 0}, {1, 1, 0}, {2, 0, -1}, {3, 0, 1}};
    for (const Shift& sh : shifts) {
        SCOPED_TRACE(sh.item);
        // Refitting each round measures every shift from the fitted bounds instead of adding it to
        // the one before.
        m.mnuDesignFitWin->trigger();
        m.MnuDesignShiftDir[static_cast<std::size_t>(sh.item)]->trigger();
        const float dx = s.DesignXMin - fitted[0];
        const float dy = s.DesignYMin - fitted[2];
        // Reduces the move to its sign: a dx of -0.3 becomes -1, as item 0 expects. An expected 0
        // means the edge has not moved at all, not even by rounding.
        EXPECT_EQ(dx > 0 ? 1 : dx < 0 ? -1 : 0, sh.dx);
        EXPECT_EQ(dy > 0 ? 1 : dy < 0 ? -1 : 0, sh.dy);
        // Both edges move by a float sum, so the size is compared with a small tolerance.
        EXPECT_NEAR(s.DesignXMax - s.DesignXMin, width, 0.002f);
        EXPECT_NEAR(s.DesignYMax - s.DesignYMin, height, 0.002f);
    }
}

TEST_F(MenuWiringTest, PictureOfTheDesignMenu) {
    // Unset and empty both skip the test. Otherwise the value is a directory that must already
    // exist, since saving an image does not create one; the design menu goes to menu-design.png
    // there.
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    if (shots.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    const std::pair<QMenu*, const char*> menus[] = {{main().mnuDesign, "design"},
                                                    {main().MnuDesignShift->menu(), "design-shift"},
                                                    {main().mnuFile, "file"}};
    for (const auto& [menu, name] : menus) {
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        menu->grab().save(shots + "/menu-" + QLatin1String(name) + ".png");
        menu->hide();
    }
}

TEST_F(MenuWiringTest, ScaleRotationAndFixedPointSwitchesReleaseOnlyTheirOwnButton) {
    MDIForm1& m = main();
    m.mnuNewChaosGame->trigger();
    QAction* matrix = m.ToolbarButtons[MDIForm1::tbMatrix];
    QAction* rotation = m.ToolbarButtons[MDIForm1::tbRotation];
    QAction* fixedPoint = m.ToolbarButtons[MDIForm1::tbFixedPoint];
    // Qt's checked state is meant for checkable actions, so the buttons are made checkable before
    // pressAll presses them.
    for (QAction* b : {matrix, rotation, fixedPoint})
        b->setCheckable(true);

    // Run before each handler, because the one before it has released a button.
    const auto pressAll = [&] {
        for (QAction* b : {matrix, rotation, fixedPoint})
            b->setChecked(true);
    };
    pressAll();
    m.mnuRotation_Click();
    EXPECT_TRUE(matrix->isChecked());
    EXPECT_FALSE(rotation->isChecked());
    EXPECT_TRUE(fixedPoint->isChecked());

    pressAll();
    m.mnuCodeFP_Click();
    EXPECT_TRUE(matrix->isChecked());
    EXPECT_TRUE(rotation->isChecked());
    EXPECT_FALSE(fixedPoint->isChecked());

    // The matrix switches release all three.
    pressAll();
    m.mnuMatrix_Click();
    EXPECT_FALSE(matrix->isChecked() || rotation->isChecked() || fixedPoint->isChecked());
}

TEST_F(MenuWiringTest, NothingToUndoRightAfterNew) {
    MDIForm1& m = main();
    frmfunctions& table = frmfunctions::get();
    table.Show();
    // A widget gets the keyboard focus only in the active window, and the focus steps below depend
    // on it.
    QApplication::setActiveWindow(&m);
    // New IFS comes twice so that it is also tried after a round that ended in a chaos game.
    for (QAction* item : {m.mnuNewIFS, m.mnuNewChaosGame, m.mnuNewIFS}) {
        SCOPED_TRACE(item->text().toStdString());
        // A list entry is shown and its first cell has the focus when the new document comes.
        answers.answerFile(testDataPath(QStringLiteral("lists/worked.ifs")));
        // Returns to an IFS document first, whatever kind the previous round left, so that the IFS
        // list opens the same way each time.
        m.mnuNewIFS->trigger();
        m.mnuOpen->trigger();
        table.txta[0]->setFocus();
        QApplication::processEvents();
        // Focus can arrive late, so the test waits for it; the new document has to come while this
        // cell holds the keys.
        ASSERT_SOON(table.txta[0]->hasFocus(), "the keys on table.txta[0]");

        item->trigger();
        QApplication::processEvents();
        // The focus walks on without a key typed.
        table.txtE[0]->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(m.mnuUndo->isEnabled());
        EXPECT_EQ(m.mnuUndo->text(), "&Undo");
        EXPECT_EQ(g().EditCount, 0);
        EXPECT_FALSE(g().IfsModified);
    }
}

TEST_F(MenuWiringTest, TheDesignWindowShowsItsSizeInTheSizeBox) {
    ASSERT_TRUE(g().StartupDone);
    frmDesign& d = frmDesign::get();
    // Emptied first, so that the text found afterwards can only come from the activation.
    // Form_Activate is called directly, which spares the test a real window switch.
    main().txtFractalSize->clear();
    d.Form_Activate();
    // The text starts with a space: a picture of 640 by 480 pixels reads " 640 x 480".
    EXPECT_EQ(main().txtFractalSize->text(),
              QStringLiteral(" %1 x %2").arg(d.picdesign->pixelWidth()).arg(d.picdesign->pixelHeight()));
}
