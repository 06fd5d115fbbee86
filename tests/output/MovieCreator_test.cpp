#include "function_table/frmfunctions.h"
#include "output/frmMovieSize.h"
#include "output/MovieFixture.h"
#include "platform/System.h"
#include "shell/HelpWindow.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace platform;

TEST_F(MovieCreatorTest, FileNewOpensAWindowOfItsOwnWithItsMenus) {
    frmCombinations& m = mc();
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(m.isWindow());
    EXPECT_EQ(m.windowTitle(), "Fractal Movie Creator");
    for (QMdiSubWindow* w : main().mdiArea->subWindowList())
        EXPECT_NE(w->widget(), &m) << "not a child window";
    EXPECT_TRUE(main().mnuWin[11]->isVisible());
    EXPECT_EQ(main().mnuFileNewMovie->shortcut(), QKeySequence(Qt::Key_F11));

    EXPECT_EQ(m.txtIterations->text(), "10000");
    EXPECT_EQ(m.txtSteps->text(), "50");
    EXPECT_EQ(m.List1->count(), 3);
    EXPECT_EQ(m.List2->item(1)->text(), "Square");
    EXPECT_EQ(m.picCanvas->pixelWidth(), 400);
    EXPECT_EQ(m.picCanvas->pixelHeight(), 400);
    EXPECT_EQ(m.CanvasBorder, 0);
    EXPECT_TRUE(m.lblRotate->isHidden());
    EXPECT_EQ(m.cmdplay[1]->toolTip(), "Play Foward (P)");
    EXPECT_EQ(m.cmdplay[3]->toolTip(), "Foward 1 Frame (F)");
    EXPECT_EQ(m.cmdStop->toolTip(), "Pause (S)");

    EXPECT_EQ(captions(m.mnuView),
              QStringList({"Small ( 200 pixels)", "Medium ( 300 pixels)", "Large ( 400 pixels)", "Other...",
                           "Zoom", "Shift", "Restore"}));
    EXPECT_TRUE(m.mnuSizeDim[2]->isChecked());
    EXPECT_EQ(captions(m.mnuZoom), QStringList({"Zoom Out\tPage Down", "Zoom in\tPage Up"}));
    EXPECT_EQ(m.mnuShiftDir[2]->text(), "Shift Down\tDown arrow");
    EXPECT_FALSE(m.mnuZoom->menuAction()->isEnabled());
    EXPECT_FALSE(m.mnuViewRestore->isEnabled());
    EXPECT_FALSE(m.mnuOptionsAxes->isEnabled());
    EXPECT_EQ(captions(m.mnuMovie), QStringList({"Play Forward\tP", "Play Backwards\tCtrl-P", "Pause\tS",
                                                 "Single Frame Forward\tF", "Single Frame Backwards\tB"}));
    EXPECT_TRUE(m.mnuOptionsMethod[0]->isChecked());
    EXPECT_TRUE(m.mnuOptionsRotDir[0]->isChecked());
    EXPECT_FALSE(m.mnuEditUndo->isEnabled());
    EXPECT_FALSE(m.mnuFileOpenAnimated->isVisible());
    EXPECT_EQ(m.mnuEditClear->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(m.mnuOptionsShowDesigns->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_TRUE(m.mnuWindows[2]->isChecked());
    EXPECT_FALSE(m.mnuWindows[1]->isVisible());

    // Closing only hides it; it comes back as it was, also from the main Window menu.
    choose(0, 1);
    m.close();
    EXPECT_FALSE(m.isVisible());
    EXPECT_FALSE(main().mnuWin[11]->isVisible());
    main().mnuFileNewMovie->trigger();
    EXPECT_EQ(&frmCombinations::get(), &m);
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(m.List2->currentRow(), 1);
    EXPECT_EQ(m.CurrentFrame, 1);
    m.mnuFileQuit->trigger();
    EXPECT_FALSE(m.isVisible());
    main().mnuWin[11]->setVisible(true);
    main().mnuWin[11]->trigger();
    EXPECT_TRUE(m.isVisible());
}

TEST_F(MovieCreatorTest, ChoosingTwoEntriesAndSteppingFrames) {
    frmCombinations& m = mc();
    m.txtSteps->setText("4");
    choose(0, 1);
    EXPECT_EQ(m.CurrentFrame, 1);
    EXPECT_EQ(m.txtFrame->text(), " 1");
    EXPECT_TRUE(m.StopFlag);
    EXPECT_GT(painted(*m.picCanvas), 500);
    EXPECT_EQ(m.FrameIfs.MapCount, 4);
    EXPECT_EQ(m.FrameIfs.E[1], 0.5f);
    EXPECT_TRUE(m.mnuZoom->menuAction()->isEnabled());
    EXPECT_TRUE(m.mnuOptionsAxes->isEnabled());

    const auto frames = [&](std::initializer_list<std::pair<int, Qt::KeyboardModifiers>> keys) {
        std::vector<int> shown;
        for (auto [k, mods] : keys) {
            key(k, mods);
            shown.push_back(m.CurrentFrame);
        }
        return shown;
    };
    // F, Space and B step; from the last frame forward wraps to 1, from 1 back to the last.
    EXPECT_EQ(frames({{Qt::Key_F, {}},
                      {Qt::Key_Space, {}},
                      {Qt::Key_B, {}},
                      {Qt::Key_B, {}},
                      {Qt::Key_B, {}},
                      {Qt::Key_F, {}},
                      {Qt::Key_P, Qt::AltModifier}}),
              (std::vector<int>{2, 3, 2, 1, 5, 1, 2}));
    EXPECT_EQ(m.txtFrame->text(), " 2");
    // The last frame is the final IFS.
    m.mnuMovieAction[5]->trigger();
    m.mnuMovieAction[5]->trigger();
    EXPECT_EQ(m.CurrentFrame, 5);
    EXPECT_EQ(m.FrameIfs.E[3], 0.5f);
    EXPECT_EQ(m.FrameIfs.F[3], 0.5f);
    // Play backward goes on from the frame shown down to frame 1; P plays forward to the end.
    m.mnuMovieAction[5]->trigger();
    EXPECT_EQ(m.CurrentFrame, 4);
    key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(m.CurrentFrame, 1);
    key(Qt::Key_P);
    EXPECT_EQ(m.CurrentFrame, 5);
    EXPECT_TRUE(m.StopFlag);
    // A play button plays; the movie menu's single frame forward wraps like F.
    QTest::mouseClick(m.cmdplay[4], Qt::LeftButton);
    EXPECT_EQ(m.CurrentFrame, 4);
    m.mnuMovieAction[4]->trigger();
    EXPECT_EQ(m.CurrentFrame, 5);

    // A new choice in the first list shows frame 1, and the next step frame 2.
    m.List1->setCurrentRow(2);
    EXPECT_EQ(m.CurrentFrame, 1);
    key(Qt::Key_F);
    EXPECT_EQ(m.CurrentFrame, 2);
    // Reset to frame 1 (Del) while stopped.
    key(Qt::Key_Delete);
    EXPECT_EQ(m.CurrentFrame, 1);
    EXPECT_EQ(m.txtFrame->text(), " 1");
}

TEST_F(MovieCreatorTest, AMissingChoiceIsReportedAndDrawsNothing) {
    frmCombinations& m = mc();
    key(Qt::Key_F);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "Please select the initial and final IFS.");
    EXPECT_EQ(answers.lastMessage().title, "Error");
    EXPECT_EQ(answers.lastMessage().style, vbExclamation);
    m.List1->setCurrentRow(0);
    EXPECT_EQ(painted(*m.picCanvas), 0);
    EXPECT_FALSE(m.mnuZoom->menuAction()->isEnabled());
    key(Qt::Key_P);
    EXPECT_EQ(answers.lastMessage().prompt, "Please select final IFS.");
    m.FillIfsLists();
    m.List2->setCurrentRow(0);
    key(Qt::Key_B);
    EXPECT_EQ(answers.lastMessage().prompt, "Please select initial IFS.");
    m.mnuFileSaveIFS->trigger();
    EXPECT_EQ(answers.lastMessage().prompt, "No IFS frame has been created yet");
    EXPECT_EQ(answers.messages.size(), 4u);
    // Zoom keys before any fit do nothing.
    key(Qt::Key_PageUp);
    EXPECT_EQ(m.CanvasWindow.xmax, 0.0f);
}

TEST_F(MovieCreatorTest, TheSameEntryTwiceTurnsAChosenMap) {
    frmCombinations& m = mc();
    choose(1, 1);
    ASSERT_FALSE(m.lblRotate->isHidden());
    EXPECT_EQ(m.lblRotate->text(), "Rotate function");
    ASSERT_EQ(m.cmbRotate->count(), 4);
    EXPECT_EQ(m.cmbRotate->itemText(3), "4");
    EXPECT_EQ(m.cmbRotate->currentIndex(), 0);
    m.cmbRotate->setCurrentIndex(2);
    EXPECT_EQ(m.RotateMapIndex, 2);
    EXPECT_EQ(m.picRotate->BackColor(), frmfunctions::get().picColor[2]->BackColor());
    // A quarter of the way map 3 has turned a quarter about the centre of its square.
    m.txtSteps->setText("4");
    key(Qt::Key_F);
    EXPECT_NEAR(m.FrameIfs.A[2], 0.0, 1e-6);
    EXPECT_NEAR(m.FrameIfs.C[2], 0.5, 1e-6);
    EXPECT_NEAR(m.FrameIfs.E[2], 0.5, 1e-6);
    EXPECT_EQ(m.FrameIfs.A[1], 0.5f);
    // Choosing it again hides the controls; a choice of the same pair shows them with map 3 kept.
    clickEntry(m.List2, 1);
    EXPECT_TRUE(m.lblRotate->isHidden());
    clickEntry(m.List1, 1);
    EXPECT_FALSE(m.lblRotate->isHidden());
    EXPECT_EQ(m.cmbRotate->currentIndex(), 2);
    clickEntry(m.List1, 0);
    EXPECT_TRUE(m.lblRotate->isHidden());
    clickEntry(m.List1, 2);
    clickEntry(m.List2, 2);
    EXPECT_FALSE(m.lblRotate->isHidden());
    EXPECT_EQ(m.cmbRotate->count(), 2);
    EXPECT_EQ(m.cmbRotate->currentIndex(), 0) << "map 3 no longer exists";
}

// Tab into a list that has no entry chosen chooses none, so nothing is built from it; a key that
// moves the choice chooses one.
TEST_F(MovieCreatorTest, TabIntoAListChoosesNoEntry) {
    frmCombinations& m = mc();
    QApplication::setActiveWindow(&m);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    clickEntry(m.List1, 0);
    ASSERT_EQ(QApplication::focusWidget(), m.List1);
    QTest::keyClick(m.windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), m.List2);
    EXPECT_EQ(m.List2->currentRow(), -1);
    EXPECT_TRUE(m.lblRotate->isHidden());
    EXPECT_FALSE(m.FrameDrawn);
    QTest::keyClick(m.windowHandle(), Qt::Key_Down);
    EXPECT_EQ(m.List2->currentRow(), 0);
    EXPECT_FALSE(m.lblRotate->isHidden()) << "the same entry twice turns a map";
}

// End in a list with nothing chosen chooses its last entry, and the movie is built from it.
TEST_F(MovieCreatorTest, EndInAListWithNothingChosenChoosesTheLastEntry) {
    frmCombinations& m = mc();
    QApplication::setActiveWindow(&m);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    clickEntry(m.List1, 0);
    QTest::keyClick(m.windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), m.List2);
    ASSERT_EQ(m.List2->currentRow(), -1);
    QTest::keyClick(m.windowHandle(), Qt::Key_End);
    EXPECT_EQ(m.List2->currentRow(), m.List2->count() - 1);
    EXPECT_TRUE(m.lblRotate->isHidden()) << "two different entries turn no map";
}

TEST_F(MovieCreatorTest, ZoomShiftAndRestoreActOnTheActiveView) {
    frmCombinations& m = mc();
    choose(0, 1);
    const movie::WorldBox fitted = m.FittedCanvasWindow;
    const float width = fitted.xmax - fitted.xmin;
    key(Qt::Key_PageUp);
    EXPECT_NEAR(m.CanvasWindow.xmax - m.CanvasWindow.xmin, 0.95 * width, 1e-5);
    EXPECT_EQ(m.txtFrame->text(), " 1") << "the frame is drawn again";
    key(Qt::Key_PageDown);
    EXPECT_NEAR(m.CanvasWindow.xmax - m.CanvasWindow.xmin, 0.9975 * width, 1e-5);
    key(Qt::Key_Left);
    EXPECT_LT(m.CanvasWindow.xmin, fitted.xmin);
    m.mnuViewRestore->trigger();
    EXPECT_EQ(m.CanvasWindow.xmin, fitted.xmin);
    EXPECT_EQ(m.CanvasWindow.ymax, fitted.ymax);
    // Nothing moves while a movie runs.
    m.StopFlag = false;
    key(Qt::Key_PageUp);
    EXPECT_EQ(m.CanvasWindow.xmax, fitted.xmax);
    m.StopFlag = true;

    // The design view: shown with the legend; a click makes it the view the keys act on.
    m.mnuOptionsShowDesigns->trigger();
    ASSERT_FALSE(m.picdesign->isHidden());
    EXPECT_FALSE(m.lblgreenbox->isHidden());
    EXPECT_EQ(m.lblgreenbox->text(), "indicates active window for zoom/shift commands");
    EXPECT_GT(painted(*m.picdesign), 100);
    QTest::mouseClick(m.picdesign, Qt::LeftButton, {}, QPoint(50, 50));
    m.picdesign_GotFocus(); // the offscreen platform gives no focus to an inactive window
    EXPECT_TRUE(m.DesignActive);
    EXPECT_FALSE(m.picDesignActive->isHidden());
    EXPECT_TRUE(m.picFractalActive->isHidden());
    const movie::WorldBox design = m.DesignViewWindow;
    QTest::keyClick(m.picdesign, Qt::Key_Right);
    EXPECT_GT(m.DesignViewWindow.xmin, design.xmin);
    EXPECT_EQ(m.CanvasWindow.xmin, fitted.xmin);
    m.mnuViewRestore->trigger();
    EXPECT_EQ(m.DesignViewWindow.xmin, design.xmin);
    // Hiding the designs makes the canvas the active view again.
    m.mnuOptionsShowDesigns->trigger();
    EXPECT_FALSE(m.DesignActive);
    EXPECT_TRUE(m.picdesign->isHidden());
}

TEST_F(MovieCreatorTest, AxesComeAndGoOverTheFramesPicture) {
    frmCombinations& m = mc();
    choose(0, 1);
    const QImage frame = m.picCanvas->Image().copy();
    m.AxesColor = RGB(255, 0, 0);
    m.mnuOptionsAxes->trigger();
    ASSERT_TRUE(m.mnuOptionsAxes->isChecked());
    const QPoint origin = m.picCanvas->toPixel(0, 0);
    EXPECT_EQ(m.picCanvas->Image().pixel(origin.x(), 5), qRgb(255, 0, 0));
    m.mnuOptionsAxes->trigger();
    EXPECT_FALSE(m.mnuOptionsAxes->isChecked());
    EXPECT_EQ(m.picCanvas->Image(), frame);

    // A new background for both views, the frame drawn again on it.
    answers.colourAnswers.push_back(ColorAnswer{RGB(0, 0, 64), {}});
    m.mnuOptionsBackColor->trigger();
    for (PictureBox* box : {m.picCanvas, m.picBuffer, m.picdesign})
        EXPECT_EQ(box->BackColor(), RGB(0, 0, 64));
    EXPECT_EQ(m.picCanvas->Image().pixel(0, 0), pixelOf(RGB(0, 0, 64)));
    EXPECT_GT(painted(*m.picCanvas), 500);
}

TEST_F(MovieCreatorTest, TwoPointAttractorsGetTheFallbackWindow) {
    frmCombinations& m = mc();
    choose(2, 2);
    EXPECT_FLOAT_EQ(m.CanvasWindow.xmin, -0.1f - 0.05f * 1.155f);
    EXPECT_FLOAT_EQ(m.CanvasWindow.xmax, 1.0f + 0.05f * 1.1f);
    // All points fall on the origin.
    const QPoint origin = m.picCanvas->toPixel(0, 0);
    EXPECT_NE(m.picCanvas->Image().pixel(origin), qRgb(255, 255, 255));
    EXPECT_EQ(painted(*m.picCanvas), 1);
    // 100 iterations or fewer: an empty frame.
    m.txtIterations->setText("100");
    m.mnuMovieAction[4]->trigger();
    EXPECT_EQ(painted(*m.picCanvas), 0);
}

TEST_F(MovieCreatorTest, FrameSizes) {
    frmCombinations& m = mc();
    choose(0, 1);
    const movie::WorldBox window = m.CanvasWindow;
    m.mnuSizeDim[0]->trigger();
    EXPECT_EQ(m.picCanvas->pixelWidth(), 200);
    EXPECT_EQ(m.picCanvas->pixelHeight(), 200);
    EXPECT_TRUE(m.mnuSizeDim[0]->isChecked());
    EXPECT_FALSE(m.mnuSizeDim[2]->isChecked());
    EXPECT_EQ(m.CanvasWindow.xmin, window.xmin) << "the world window is kept";
    EXPECT_GT(painted(*m.picCanvas), 100);
    // The size already chosen does nothing.
    m.mnuSizeDim[0]->trigger();
    EXPECT_TRUE(m.mnuSizeDim[0]->isChecked());

    // Other: 49 and 401 are refused, 50 is taken.
    bool proposed = false;
    answers.modalDrivers.push_back([&](QDialog& d) {
        auto& size = static_cast<frmMovieSize&>(d);
        EXPECT_EQ(size.windowTitle(), "Set Frame Size");
        EXPECT_EQ(size.lblSizeMsg->text(), "Size must be between 50 and 400");
        proposed = size.txtSize->text() == "400" && size.txtSize->selectedText() == "400";
        for (const char* typed : {"49", "401", "", "50"}) {
            size.txtSize->clear();
            QTest::keyClicks(size.txtSize, QString::fromLatin1(typed));
            QTest::mouseClick(size.cmdOk, Qt::LeftButton);
        }
    });
    m.mnuSizeDim[3]->trigger();
    EXPECT_TRUE(proposed);
    ASSERT_EQ(answers.messages.size(), 3u);
    for (const auto& message : answers.messages) {
        EXPECT_EQ(message.prompt, "Size is out of range");
        EXPECT_EQ(message.title, "Error");
    }
    EXPECT_EQ(m.picCanvas->pixelWidth(), 50);
    EXPECT_TRUE(m.mnuSizeDim[3]->isChecked());

    // 400 is taken; dots and letters never reach the box; Cancel changes nothing.
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& size = static_cast<frmMovieSize&>(d);
        size.txtSize->clear();
        QTest::keyClicks(size.txtSize, "4.0x0");
        EXPECT_EQ(size.txtSize->text(), "400");
        QTest::keyClick(size.txtSize, Qt::Key_Return);
    });
    m.mnuSizeDim[3]->trigger();
    EXPECT_EQ(m.picCanvas->pixelWidth(), 400);
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& size = static_cast<frmMovieSize&>(d);
        EXPECT_EQ(size.txtSize->text(), "400") << "the maximum is proposed again";
        size.txtSize->setText("100");
        QTest::mouseClick(size.cmdCancel, Qt::LeftButton);
    });
    m.mnuSizeDim[3]->trigger();
    EXPECT_EQ(m.picCanvas->pixelWidth(), 400);
    EXPECT_EQ(answers.messages.size(), 3u);
}

TEST_F(MovieCreatorTest, AListChangedInTheMainWindowIsRefreshedBeforeUse) {
    frmCombinations& m = mc();
    choose(0, 1);
    // The main window opens another list meanwhile: Leaf is now entry 2, there is no entry 3.
    main().OpenIfsFile(0, addDataFile("lists/worked.ifs", "worked.ifs"));
    ASSERT_NE(main().entryCaption(2), "Square");
    m.txtFrame->clear();
    m.List1->setCurrentRow(2);
    EXPECT_EQ(m.List1->count(), main().listEntryCount());
    EXPECT_EQ(m.List1->item(1)->text(), main().entryCaption(2));
    EXPECT_EQ(m.List1->currentRow(), -1) << "nothing is built from the stale rows";
    EXPECT_EQ(m.txtFrame->text(), "");
    EXPECT_EQ(painted(*m.picCanvas), 0);
    EXPECT_FALSE(m.mnuZoom->menuAction()->isEnabled());
}

TEST_F(MovieCreatorTest, SaveCurrentFrameIfsMakesItTheCurrentIfs) {
    frmCombinations& m = mc();
    main().mnuNames[5]->trigger(); // Triangle shown: entry 1 checked
    ASSERT_EQ(g().CurrentListEntry, 1);
    m.txtSteps->setText("2");
    choose(0, 1);
    key(Qt::Key_F);
    m.StopFlag = false;
    m.mnuFileSaveIFS->trigger();
    EXPECT_EQ(g().CurrentIfs.Name, "Triangle") << "nothing while a movie runs";
    m.StopFlag = true;
    m.mnuFileSaveIFS->trigger();
    const IfsRecord& ifs = g().CurrentIfs;
    EXPECT_EQ(ifs.Name, "Untitled");
    EXPECT_EQ(ifs.MapCount, 4);
    EXPECT_FLOAT_EQ(ifs.E[3], 0.25f);
    frmfunctions& t = frmfunctions::get();
    EXPECT_EQ(t.Caption(), "IFS [Untitled]");
    EXPECT_EQ(t.txtMaps->text(), "4");
    EXPECT_EQ(t.txtE[3]->text(), "0.250");
    EXPECT_EQ(t.txtProb[0]->text(), "0.308"); // 0.25 of 0.8125
    EXPECT_TRUE(g().IfsModified);
    EXPECT_FALSE(main().mnuNames[5]->isChecked());
    EXPECT_EQ(g().CurrentListEntry, 0) << "a later save to the list must not replace Triangle";
    EXPECT_TRUE(main().mnuRun->isEnabled());
}

TEST_F(MovieCreatorTest, CopyHelpAndScreenshot) {
    frmCombinations& m = mc();
    choose(0, 1);
    m.mnuEditCopy->trigger();
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(clipboardPicture(), m.picCanvas->Image().convertToFormat(QImage::Format_RGB32));

    // Help: without the help pages a message; with them the topic.
    m.mnuHelpHowTo->trigger();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, "Help Error");
    EXPECT_EQ(answers.lastMessage().prompt,
              "The help file could not be loaded.\r\n\r\nMake sure that IFShelp.chm "
              "is in the same\r\nfolder that contains Quillory.");
    QDir(folder.path()).mkdir("help");
    QFile::copy(resourcePath("help/transitionMovie.html"), folder.filePath("help/transitionMovie.html"));
    m.mnuHelpHowTo->trigger();
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(main().form<HelpWindow>().currentTopic(), "transitionMovie.html");
    EXPECT_TRUE(main().HelpShown);

    m.mnuOptionsShowDesigns->trigger();
    m.mnuOptionsAxes->trigger();
    m.txtSteps->setText("8");
    key(Qt::Key_F);
    key(Qt::Key_F);
    shot(m, "movie-creator");
}

// The user-defined polygon of an empty file: the frames' designs show nothing, and stepping
// through the frames and fitting the design view still work.
TEST_F(MovieCreatorTest, AnEmptyInitialPolygonGivesDesignsOfNothing) {
    frmCombinations& m = mc();
    QFile empty(QDir(folder.path()).filePath("empty.gon"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    answers.answerFile(empty.fileName());
    main().mnuDesignLoadPoly->trigger();
    ASSERT_EQ(g().InitialPolygon.count, 0);

    m.mnuOptionsShowDesigns->trigger();
    m.txtSteps->setText("4");
    choose(0, 1);
    key(Qt::Key_F);
    key(Qt::Key_F);
    EXPECT_EQ(m.CurrentFrame, 3);
    EXPECT_EQ(painted(*m.picdesign), 0);
    EXPECT_LT(m.DesignViewWindow.xmin, m.DesignViewWindow.xmax);
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(MovieCreatorTest, AnEntryChosenByKeysLeavesTheKeysInTheList) {
    QApplication::setActiveWindow(&mc());
    mc().List1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    for (int press = 0; press < 2; ++press)
        keyThroughWindow(mc(), Qt::Key_Down);
    EXPECT_EQ(mc().focusWidget(), mc().List1);
    EXPECT_EQ(mc().List1->currentRow(), 1) << "the second Down moved in the list";
}
