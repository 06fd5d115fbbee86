/*
 * Clicks through the main window's toolbar and checks how the buttons look, which commands they
 * run and what state those commands leave behind. The fixture brings the main window up for each
 * test and clears the recorded messages; helpers then find a button by its object name and click
 * it. Effects are read from the shared globals, the menus and child windows, and the recorder that
 * answers dialogs in the user's place. An answer a dialog needs must be queued before the click
 * that opens it. Some tests raise the drawing flag by hand to see whether a command clears it.
 */
#include "support/ProgramFixture.h"

#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/System.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// A started program (no list file: the one-map "Untitled" IFS) with its toolbar.
class ToolbarTest : public ProgramFixture {
  protected:
    // The base setup has to come first, since main() is used right after it. Pending events are
    // handled before the test body runs, and the messages are emptied last, so that counts in the
    // tests leave out whatever the start itself reported.
    void SetUp() override {
        ProgramFixture::SetUp();
        main().show();
        main().MDIForm_Load();
        QApplication::processEvents();
        answers.messages.clear();
    }

    // Searches the button array in order and skips empty slots. An unknown key gives null; click
    // turns that into a test failure, while the other callers use the result at once and so need a
    // key that exists.
    QAction* button(const char* key) {
        for (QAction* b : main().ToolbarButtons)
            if (b && b->objectName() == QLatin1String(key)) return b;
        return nullptr;
    }

    // A real click where the button can take one; hidden or greyed buttons get the click event.
    void click(const char* key) {
        // A fatal assertion here returns from click alone; the calling test goes on with its next
        // line.
        QAction* b = button(key);
        ASSERT_NE(b, nullptr) << key;
        // Qt delivers no mouse press to a disabled widget, so a greyed button, as Undo is at the
        // start, would swallow a simulated click. Calling the handler directly still exercises its
        // command.
        if (b->isVisible() && b->isEnabled())
            QTest::mouseClick(main().Toolbar->widgetForAction(b), Qt::LeftButton);
        else
            main().Toolbar_ButtonClick(b);
    }


    // Reads the tip from the tool button widget and not from the action, so it tells what hovering
    // would show.
    QString shownTip(const char* key) { return main().Toolbar->widgetForAction(button(key))->toolTip(); }
};

} // namespace

TEST_F(ToolbarTest, ButtonsInOrderWithKeysTagsPicturesAndStartStates) {
    // One row per toolbar position, in order. A separator row has a null key, and its remaining
    // fields are not read.
    struct Row {
        const char* key; // null: separator
        const char* tag;
        bool visible;
        bool enabled;
    } rows[] = {
        {"new", "New IFS", true, true},
        {"open", "Open IFS file", true, true},
        {"save", "Save IFS list to file", true, true},
        {"print", "Print Images/Code", true, true},
        {nullptr, nullptr, true, true},
        {"undo", "Undo/Redo", true, false},
        {"copy", "Copy", true, true},
        {"paste", "Paste", true, true},
        {nullptr, nullptr, true, true},
        {"matrix", "Matrix Function Form", true, true},
        {"rotation", "Rotation Form", true, true},
        {"fixed point", "Fixed Point Form", true, false},
        {nullptr, nullptr, true, true},
        {"draw", "Draw IFS", true, true},
        {"stop", "Stop Drawing", true, false},
        {nullptr, nullptr, true, true},
        {"help", "Show help", true, true},
        {"redo", "", false, false},
        {"undocopy", "", false, false},
        {nullptr, nullptr, true, true},
        {"size", "Size of Fractal or Design Window (pixels)", true, true},
    };
    const QList<QAction*> actions = main().Toolbar->actions();
    // Further actions may follow the 21 checked ones. Fewer would make the indexing below run past
    // the end, hence the fatal check.
    ASSERT_GE(actions.size(), 21);
    for (int i = 0; i < 21; ++i) {
        const Row& r = rows[i];
        QAction* a = actions[i];
        // Puts the position, counted from 1, into each failure text: a wrong Undo button, at index
        // 5, is reported as 6.
        SCOPED_TRACE(i + 1);
        if (!r.key) {
            EXPECT_TRUE(a->isSeparator());
            continue;
        }
        EXPECT_EQ(a->objectName(), r.key);
        // A search by name must end at this very action, which fails if another action of the same
        // name is found first.
        EXPECT_EQ(main().Toolbar->findChild<QAction*>(r.key), a);
        EXPECT_EQ(a->data().toString(), r.tag);
        EXPECT_EQ(a->toolTip(), r.tag);
        // This holds for the hidden redo and undocopy entries as well: they have an empty tag but
        // must carry a picture.
        EXPECT_FALSE(a->icon().isNull());
        EXPECT_EQ(a->isVisible(), r.visible);
        EXPECT_EQ(a->isEnabled(), r.enabled);
    }
    // The size box stands right of the size button.
    ASSERT_NE(main().txtFractalSize, nullptr);
    // QRect::right() is left + width - 1, so a box that touches the button still passes: a button
    // at left 100 with width 23 ends at 122, and the box may start at 123. The comparison needs
    // both geometries to be relative to the same parent.
    const QRect sizeButton = main().Toolbar->widgetForAction(button("size"))->geometry();
    EXPECT_GT(main().txtFractalSize->geometry().left(), sizeButton.right());
    // A click on it hands the focus to the active child window.
    main().Toolbar->setFocus();
    // Confirms that the focus sits outside the child windows before the click; otherwise the check
    // after it could pass without the focus having moved.
    ASSERT_EQ(main().focusWidget(), main().Toolbar);
    QTest::mouseClick(main().txtFractalSize, Qt::LeftButton);
    QWidget* focus = main().focusWidget();
    ASSERT_NE(focus, nullptr);
    // currentSubWindow still answers when the application is not active, where activeSubWindow may
    // give null. isAncestorOf leaves out the frame itself, so the focus must be on a widget inside
    // it.
    ASSERT_NE(main().mdiArea->currentSubWindow(), nullptr);
    EXPECT_TRUE(main().mdiArea->currentSubWindow()->isAncestorOf(focus));
}

// The steps share one running program, and the recorded counts add up until they are cleared, so a
// step put in between can upset the numbers asserted after it.
TEST_F(ToolbarTest, EachButtonRunsItsCommand) {
    MDIForm1& m = main();
    Globals& s = m.globals;

    // Print opens the print dialog (closed here), with a drawing going on or not.
    s.IsDrawing = true;
    click("print");
    EXPECT_EQ(answers.modalCount, 1);
    // Print leaves the flag standing, in contrast to Paste and Help further down, which clear it.
    EXPECT_TRUE(s.IsDrawing);
    s.IsDrawing = false;

    // Undo takes back the last zoom of the design window.
    m.mnuDesignFitWin->trigger();
    const float designWidth = s.DesignXMax - s.DesignXMin;
    m.mnuDesignZoom->trigger();
    // Makes sure the zoom changed the width at all; without that, the comparison after Undo would
    // hold even if Undo did nothing.
    ASSERT_NE(s.DesignXMax - s.DesignXMin, designWidth);
    click("undo");
    EXPECT_FLOAT_EQ(s.DesignXMax - s.DesignXMin, designWidth);

    // Copy puts the fractal window's picture on the clipboard; Paste stops a drawing and gives a
    // number on the clipboard to the function table's focused cell.
    frmFractal& fractal = frmFractal::get();
    fractal.Show();
    m.mdiArea->setActiveSubWindow(fractal.frame());
    QApplication::processEvents();
    // Replaces whatever the clipboard held with text, so a picture found afterwards comes from the
    // Copy click.
    platform::clipboardSetText(QStringLiteral("nothing"));
    click("copy");
    EXPECT_TRUE(platform::clipboardHasPicture());

    frmfunctions& table = frmfunctions::get();
    table.Show();
    m.mdiArea->setActiveSubWindow(table.frame());
    table.txtE[0]->setFocus();
    QApplication::processEvents();
    // With the whole text selected, the pasted number replaces the cell's content, which is why
    // the cell must then read exactly 0.25.
    table.txtE[0]->selectAll();
    platform::clipboardSetText(QStringLiteral("0.25"));
    s.IsDrawing = true;
    click("paste");
    EXPECT_FALSE(s.IsDrawing);
    EXPECT_EQ(table.txtE[0]->text(), "0.25");

    // New in an IFS document starts a new IFS.
    s.CurrentListEntry = 2;
    s.CurrentIfs.Name = "Old";
    click("new");
    EXPECT_EQ(s.ChaosGameMode, 0);
    EXPECT_EQ(s.CurrentListEntry, 0);
    EXPECT_EQ(s.CurrentIfs.Name, "Untitled");

    // Open asks for a file (answered Cancel); Save finds the list of the new program empty.
    click("open");
    ASSERT_EQ(answers.files.size(), 1u);
    EXPECT_FALSE(answers.files[0].save);
    click("save");
    // One message in total also shows that none of the earlier steps raised one.
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "The fractal list is empty");
    answers.messages.clear();

    // Help stops a drawing and opens the help (missing here).
    s.IsDrawing = true;
    click("help");
    EXPECT_FALSE(s.IsDrawing);
    EXPECT_TRUE(m.HelpShown);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, "Help Error");

    // Draw runs until Stop is clicked on the toolbar.
    auto* timer = new QTimer(&m);
    // The click on Draw further down comes back after the drawing has ended, so Stop has to be
    // pressed from inside it. The timer does this while the drawing lets events through. It is its
    // own context object, so the connection ends with it.
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
        if (main().PointCount > 500 && button("stop")->isEnabled()) {
            // Stopped first, so that a timeout arriving while the click is handled cannot press
            // Stop a second time.
            timer->stop();
            click("stop");
        }
    });
    timer->start(1);
    click("draw");
    EXPECT_FALSE(s.IsDrawing);
    EXPECT_GT(m.PointCount, 500);
    EXPECT_TRUE(button("draw")->isEnabled());
    EXPECT_FALSE(button("stop")->isEnabled());
    // The lambda holds the test object, so the timer must not live on under its parent, the main
    // window.
    delete timer;
}

TEST_F(ToolbarTest, CodeFormButtonsAndTheMatrixButtonsOffer) {
    Globals& s = main().globals;
    // The switches below are counted from this state, the matrix form in its variant 0.
    ASSERT_EQ(s.CodeForm, 0);
    ASSERT_EQ(s.MatrixFunctionForm, 0);
    // In the matrix form the button switches variants and offers the other one.
    click("matrix");
    EXPECT_EQ(s.CodeForm, 0);
    EXPECT_EQ(s.MatrixFunctionForm, 1);
    // The tip names what the next click will give: variant 1 is showing, so the compact form is
    // offered.
    EXPECT_EQ(button("matrix")->toolTip(), "Matrix Compact Form");
    click("matrix");
    EXPECT_EQ(s.MatrixFunctionForm, 0);
    EXPECT_EQ(button("matrix")->toolTip(), "Matrix Function Form");
    // From another form it brings back the variant last chosen.
    click("rotation");
    EXPECT_EQ(s.CodeForm, 1);
    // Variant 0 gives a different offer here than inside the matrix form. There the tip names the
    // other variant, here the one the click will return to, which is still the compact form.
    EXPECT_EQ(button("matrix")->toolTip(), "Matrix Compact Form");
    click("matrix");
    EXPECT_EQ(s.CodeForm, 0);
    EXPECT_EQ(s.MatrixFunctionForm, 0);
    EXPECT_EQ(button("matrix")->toolTip(), "Matrix Function Form");
    click("matrix"); // function form
    click("rotation");
    EXPECT_EQ(button("matrix")->toolTip(), "Matrix Function Form");
    click("matrix");
    EXPECT_EQ(s.CodeForm, 0);
    EXPECT_EQ(s.MatrixFunctionForm, 1);
    // The Tag never changes.
    EXPECT_EQ(button("matrix")->data().toString(), "Matrix Function Form");
}

TEST_F(ToolbarTest, NewInAChaosGameStartsANewChaosGameAndFixedPointShowsItsForm) {
    Globals& s = main().globals;
    s.ChaosGameMode = 1;
    s.CurrentListEntry = 3;
    s.CurrentIfs.Name = "Old";
    click("new");
    // A new IFS would have put the program back into the IFS view.
    EXPECT_EQ(s.ChaosGameMode, 1);
    EXPECT_EQ(s.CurrentListEntry, 0);
    // Just the old name is ruled out; which name a new chaos game gets is left open.
    EXPECT_NE(s.CurrentIfs.Name, "Old");
    click("fixed point");
    EXPECT_EQ(s.CodeForm, 2);
}

TEST_F(ToolbarTest, OpenWithAnUnsavedListAndCancelOpensNothing) {
    Globals& s = main().globals;
    s.ListModified = true;
    s.IsDrawing = true;
    // The answer has to be waiting before the click, because the question is put and answered
    // while the click is still being handled.
    answers.messageAnswers.push_back(2);
    click("open");
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, "Continue without saving?");
    EXPECT_TRUE(answers.files.empty());
    // The drawing is stopped even though the user backs out of opening a file.
    EXPECT_FALSE(s.IsDrawing);
}

TEST_F(ToolbarTest, PictureHoldersSizeAndUnknownKeysDoNothing) {
    MDIForm1& m = main();
    Globals& s = m.globals;
    s.IsDrawing = true;
    const QString undoCaption = m.mnuUndo->text();
    // The cache key identifies the icon's content, so an equal key later means the Undo button's
    // picture was not replaced.
    const qint64 undoPicture = button("undo")->icon().cacheKey();
    // This action is not on the toolbar, so widgetForAction gives null for it and the loop hands
    // it straight to the handler.
    QAction stranger;
    stranger.setObjectName("bogus");
    for (QAction* b : {button("redo"), button("undocopy"), button("size"), &stranger}) {
        SCOPED_TRACE(b->objectName().toStdString());
        if (QWidget* widget = m.Toolbar->widgetForAction(b); widget && b->isVisible())
            QTest::mouseClick(widget, Qt::LeftButton);
        else
            m.Toolbar_ButtonClick(b);
        EXPECT_TRUE(s.IsDrawing);
        EXPECT_EQ(s.CodeForm, 0);
        EXPECT_EQ(s.MatrixFunctionForm, 0);
        EXPECT_EQ(s.EditCount, 0);
        EXPECT_FALSE(m.HelpShown);
        EXPECT_EQ(m.mnuUndo->text(), undoCaption);
        EXPECT_EQ(button("undo")->icon().cacheKey(), undoPicture);
        EXPECT_TRUE(answers.messages.empty());
        EXPECT_TRUE(answers.files.empty());
    }
    s.IsDrawing = false;
}

TEST_F(ToolbarTest, ToolTipsSwitchOnEveryToolbarAndTheMatrixOfferSurvives) {
    MDIForm1& m = main();
    frmDesign& design = frmDesign::get();
    frmFractal& fractal = frmFractal::get();
    ASSERT_TRUE(m.mnuEditToolTips->isChecked());
    EXPECT_EQ(shownTip("open"), "Open IFS file");
    // Cleared so that the check after the trigger shows the switch itself marking the settings as
    // changed.
    m.globals.SettingsChanged = false;

    m.mnuEditToolTips->trigger();
    EXPECT_FALSE(m.mnuEditToolTips->isChecked());
    EXPECT_FALSE(m.globals.ShowToolTips);
    EXPECT_TRUE(m.globals.SettingsChanged);
    for (QAction* b : m.Toolbar->actions()) {
        // Separators have no object name and are passed over. For an action without a tip Qt
        // returns its text instead, so the empty result also requires the button to have no text.
        if (!b->objectName().isEmpty()) {
            EXPECT_EQ(b->toolTip(), "") << b->objectName().toStdString();
        }
    }
    EXPECT_EQ(shownTip("open"), "");
    for (QToolButton* b : design.Toolbar1Buttons) {
        if (b) {
            EXPECT_EQ(b->toolTip(), "") << b->objectName().toStdString();
        }
    }
    for (const auto& b : fractal.Buttons) {
        EXPECT_EQ(b.action->toolTip(), "");
        EXPECT_EQ(fractal.Toolbar1->widgetForAction(b.action)->toolTip(), "");
    }

    // The code-form buttons still set the matrix button's offer.
    click("rotation");
    EXPECT_EQ(button("matrix")->toolTip(), "Matrix Compact Form");
    EXPECT_EQ(button("rotation")->toolTip(), "");

    // Back on: every button shows its Tag again, the matrix button too, whatever the form.
    m.mnuEditToolTips->trigger();
    EXPECT_TRUE(m.globals.ShowToolTips);
    // The rotation form is still showing and the last offer was the compact form; switching the
    // tips on puts the Tag over it.
    EXPECT_EQ(button("matrix")->toolTip(), "Matrix Function Form");
    EXPECT_EQ(shownTip("draw"), "Draw IFS");
    EXPECT_EQ(design.Toolbar1Buttons[1]->toolTip(),
              design.Toolbar1Buttons[1]->defaultAction()->data().toString());
    // Keeps the comparison above from passing on two empty texts.
    EXPECT_FALSE(design.Toolbar1Buttons[1]->toolTip().isEmpty());
    EXPECT_EQ(fractal.Buttons[0].action->toolTip(), "Draw");
    EXPECT_EQ(fractal.Buttons[1].action->toolTip(), fractal.Buttons[1].Tag);
}

TEST_F(ToolbarTest, MenuCaptionsShowTheirKeys) {
    MDIForm1& m = main();
    // Qt shows the part of a menu text after a tab in the shortcut column but binds no key to it,
    // so these captions are labels and do not make the keys work.
    EXPECT_EQ(m.mnuZoom->text(), "&Zoom In\tPage Up");
    EXPECT_EQ(m.mnuDrawZoomOut[1]->text(), "Zoom Out by 105%\tPage Down");
    EXPECT_EQ(m.mnuDrawZoomOut[2]->text(), "Zoom Out by 125%");
    EXPECT_EQ(m.mnuDrawRestore->text(), "&Restore\tHome");
    EXPECT_EQ(m.mnuDesignZoom->text(), "&Zoom Out\tPage Down");
    EXPECT_EQ(m.mnuDesignZoomIn->text(), "&Zoom In\tPage Up");
    EXPECT_EQ(m.mnuDesignAxes->text(), "&Show Axes\tCtrl+A");
    EXPECT_EQ(m.mnuAxes->text(), "&Show Axes\tCtrl+A");
    EXPECT_EQ(m.mnudrawFractalGrid->text(), "&Show Grid\tCtrl+G");
    EXPECT_EQ(m.mnuFixedPoints->text(), "&Show Fixed Points\tCtrl+F");
    EXPECT_EQ(m.mnuDesignGrid->text(), "&Show Grid\tCtrl+G");
    EXPECT_EQ(m.mnuDesignFP->text(), "&Show Fixed Points\tCtrl+F");
    EXPECT_EQ(m.mnuDrawShiftDir[0]->text(), "Shift &Left\tLeft arrow");
    EXPECT_EQ(m.mnuDrawShiftDir[3]->text(), "Shift &Up\tUp arrow");
    EXPECT_EQ(m.mnuWin[10]->text(), "Sierpinski Triangle Game\tF9");
    EXPECT_EQ(m.mnuWin[11]->text(), "Fractal Movie Creator\tF11");
    EXPECT_EQ(m.mnuWin[19]->text(), "Create Det Movie\tF12");
    EXPECT_EQ(m.mnuPicPastePopUpSet->text(), "Set Position and Size...\tCtrl+Alt+P");
    EXPECT_EQ(m.mnuPicPastePopUpFinish->text(), "Finalize Position\tEsc");
    EXPECT_EQ(m.mnuPicPastePopUpResize->text(), "Resize Image\tCtrl+Alt+R");
    EXPECT_EQ(m.mnuPicPastePopUpCancel->text(), "Cancel");
}

TEST_F(ToolbarTest, PastedPicturePopUpActsOnTheActiveDrawingWindow) {
    MDIForm1& m = main();
    frmFractal& fractal = frmFractal::get();
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString file = folder.filePath("red.png");
    ASSERT_TRUE(red.save(file));
    // Queued before the menu command, which asks for the file while it runs.
    answers.answerFile(file);
    m.mnuDrawLoadPicture->trigger();
    ASSERT_TRUE(fractal.picPaste->isVisible());

    // With the design window active the fractal window's floating picture is left alone.
    m.mdiArea->setActiveSubWindow(frmDesign::get().frame());
    EXPECT_FALSE(m.picPastePopUpOnFractal());
    m.mnuPicPastePopUpFinish->trigger();
    m.mnuPicPastePopUpSet->trigger();
    m.mnuPicPastePopUpResize->trigger();
    // Finish, Set and Resize have all been triggered by now. A floating picture is visible and not
    // yet placed, and both must still hold.
    EXPECT_TRUE(fractal.picPaste->isVisible());
    EXPECT_FALSE(fractal.HasPlacedPicture);

    m.mdiArea->setActiveSubWindow(fractal.frame());
    EXPECT_TRUE(m.picPastePopUpOnFractal());
    m.mnuPicPastePopUpFinish->trigger();
    EXPECT_FALSE(fractal.picPaste->isVisible());
    EXPECT_TRUE(fractal.HasPlacedPicture);
    EXPECT_TRUE(answers.messages.empty());
}
