/*
 * Clicks the design window's toolbar with synthetic mouse events and checks what follows in the
 * menu items, the global IFS record, the drawn pixels, the help window and the tooltips. The first
 * fixture puts a two-map IFS into the globals, draws it and selects map 0; its tests find buttons
 * by key and drop-down items by button number plus key. The second fixture starts the program as a
 * user would and varies the window's width to see that the buttons stay whole and clickable.
 * Dialogs and message boxes go through the fixture's answers object, which runs queued drivers and
 * keeps counts. Selection and view live in globals shared by the forms, so the order of clicks
 * within a test matters.
 */
#include "design_window/frmDesign.h"
#include "design_window/frmRotate.h"
#include "fractal_window/frmShortcuts.h"
#include "function_table/frmfunctions.h"
#include "platform/Twips.h"
#include "shell/HelpWindow.h"
#include "support/CallSoon.h"
#include "support/FrameButtons.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <cmath>

using namespace platform;

// Two maps in a shown design window, the first selected so that every button is enabled.
class DesignToolbarTest : public ProgramFixture {
  protected:
    // The IFS values and the polygon go in before the function table is set up and the window is
    // shown, and the window gets its size before DesignScale and the first drawing. Two maps are
    // needed because the delete command is greyed for an IFS with a single map.
    void SetUp() override {
        ProgramFixture::SetUp();
        Globals& s = g();
        s.CurrentIfs.MapCount = 2;
        s.CurrentIfs.A[0] = s.CurrentIfs.D[0] = 0.5f;
        s.CurrentIfs.A[1] = s.CurrentIfs.D[1] = 0.3f;
        // Map 1 becomes the square from (0.6, 0.1) to (0.9, 0.4), apart from map 0, which ends at
        // 0.5. The line width test samples its left edge at x = 0.6, halfway up at y = 0.25.
        s.CurrentIfs.E[1] = 0.6f;
        s.CurrentIfs.F[1] = 0.1f;
        main().MakeUnitSquarePoly();
        s.InitialPolygon = s.UnitSquarePoly;
        main().SetUpFunctions(2);
        frmfunctions::get().txtMaps->setText(QStringLiteral("2"));
        main().show();
        d = &frmDesign::get();
        d->Show();
        d->frame()->resize(480, 560);
        QApplication::processEvents();
        main().DesignScale();
        d->DrawSelectedIFS(0, false);
        d->AdjustDesignMenu(true);
    }

    QToolButton* button(const char* key) const { return d->toolbarButton(QString::fromLatin1(key)); }
    // The click lands half a button height from the left edge, so on a wider drop-down button it
    // hits the face and not the arrow at the right end. A failed ASSERT leaves just this helper;
    // the calling test carries on.
    void click(const char* key) {
        QToolButton* b = button(key);
        ASSERT_NE(b, nullptr) << key;
        ASSERT_TRUE(b->isEnabled()) << key;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->height() / 2, b->height() / 2));
    }
    // Items are matched by object name because their visible text differs from the key, as with
    // "30 left", which reads "30º ccw". An unknown key gives nullptr, which a caller that triggers
    // the result directly would dereference.
    QAction* menuItem(int buttonIndex, const char* key) const {
        for (QAction* item : d->Toolbar1Menus[buttonIndex]->actions())
            if (item->objectName() == QLatin1String(key)) return item;
        return nullptr;
    }

    frmDesign* d = nullptr;
};

TEST_F(DesignToolbarTest, MapCommandButtonsRunTheDesignMenusItems) {
    MDIForm1& m = main();
    const std::pair<const char*, QAction*> buttons[] = {
        {"new", m.mnuDesignNew},
        {"duplicate", m.mnuDesignDuplicate},
        {"horizontal", m.mnuDesignFlipHor},
        {"vertical", m.mnuDesignFlipVert},
        // Last: it leaves no map selected, which greys the reflections.
        {"delete", m.mnuDesignClear},
    };
    for (const auto& [key, item] : buttons) {
        SCOPED_TRACE(key);
        QSignalSpy spy(item, &QAction::triggered);
        bool busyDuring = false;
        // The flag is copied while the signal is being emitted, since it is false again by the
        // time the click returns. The connection is dropped in the same round because the lambda
        // refers to a local variable of the loop body.
        const auto c = QObject::connect(item, &QAction::triggered, [&] { busyDuring = d->ToolbarBusy; });
        click(key);
        QObject::disconnect(c);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_TRUE(busyDuring);
        EXPECT_FALSE(d->ToolbarBusy);
    }
}

// Each switch is clicked twice, so the loop leaves all four as it found them and the later axes
// click starts from the fixture's state.
TEST_F(DesignToolbarTest, ViewButtonsSwitchPolygonAxesFixedPointsAndGrid) {
    MDIForm1& m = main();
    const std::pair<const char*, QAction*> switches[] = {{"polygon", m.mnuDesignPoly},
                                                         {"axes", m.mnuDesignAxes},
                                                         {"fixed points", m.mnuDesignFP},
                                                         {"grid", m.mnuDesignGrid}};
    for (const auto& [key, item] : switches) {
        SCOPED_TRACE(key);
        const bool before = item->isChecked();
        click(key);
        EXPECT_NE(item->isChecked(), before);
        click(key);
        EXPECT_EQ(item->isChecked(), before);
    }
    // The axes are drawn: the x axis runs left of every map.
    click("axes");
    EXPECT_EQ(d->picdesign->Point(-0.03, 0), vbBlack);
    // They stay usable while a polygon is drawn.
    d->SaveToolbarStatus();
    // SaveToolbarStatus also puts the toolbar into its polygon-drawing state, in which these three
    // switches stay enabled while the polygon and zoom in buttons are greyed. RestoreToolbarStatus
    // is its counterpart and ends that state.
    for (const char* key : {"axes", "fixed points", "grid"})
        EXPECT_TRUE(button(key)->isEnabled()) << key;
    EXPECT_FALSE(button("polygon")->isEnabled());
    EXPECT_FALSE(button("zoom in")->isEnabled());
    d->RestoreToolbarStatus();
}

TEST_F(DesignToolbarTest, LinesCyclesThinMediumThickAndItsMenuChooses) {
    MDIForm1& m = main();
    EXPECT_EQ(d->ExtraLineWidth, 0);
    const int widths[] = {2, 4, 0};
    for (int w : widths) {
        click("lines");
        EXPECT_EQ(d->ExtraLineWidth, w);
        // The extra width is twice the menu index, so w / 2 finds the item: widths 2, 4 and 0
        // belong to items 1, 2 and 0.
        EXPECT_TRUE(m.mnuDesignLine[w / 2]->isChecked());
    }
    EXPECT_FALSE(m.mnuDesignLine[1]->isChecked());
    // Toolbar buttons and their menus are numbered from 1, and "lines" is the twelfth button.
    menuItem(12, "thick")->trigger();
    EXPECT_EQ(d->ExtraLineWidth, 4);
    EXPECT_TRUE(m.mnuDesignLine[2]->isChecked());
    // A map is drawn 1 + 4 pixels wide: 5 pixels of its colour across its left edge.
    const ColorLong colour = frmfunctions::get().picColor[1]->BackColor();
    const QPoint edge = d->picdesign->toPixel(0.6, 0.25);
    int wide = 0;
    for (int x = edge.x() - 6; x <= edge.x() + 6; ++x)
        wide += colorOfPixel(d->picdesign->Image().pixel(x, edge.y())) == colour;
    EXPECT_EQ(wide, 5);
    menuItem(12, "thin")->trigger();
    EXPECT_EQ(d->ExtraLineWidth, 0);
    EXPECT_FALSE(d->ToolbarBusy);
}

TEST_F(DesignToolbarTest, TheArrowPartOfADropDownButtonOpensItsMenu) {
    QToolButton* lines = button("lines");
    QMenu* menu = d->Toolbar1Menus[12];
    bool shown = false;
    // The callback has to be queued before the click. QToolButton does not return from showing its
    // menu until the menu is closed, so the choice must be made from inside that wait, and
    // visibility can be sampled only there.
    const CallSoon chooseThick([&] {
        shown = menu->isVisible();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menuItem(12, "thick")).center());
    });
    // Three pixels from the right edge is on the arrow part, where click() never goes.
    QTest::mouseClick(lines, Qt::LeftButton, {}, QPoint(lines->width() - 3, lines->height() / 2));
    EXPECT_TRUE(shown);
    EXPECT_EQ(d->ExtraLineWidth, 4);
}

TEST_F(DesignToolbarTest, ZoomButtonsWidenAndNarrowTheView) {
    const Globals& s = g();
    // The width is copied here, while s keeps referring to the live globals. One step out followed
    // by two steps in must end narrower than this starting value.
    const float width = s.DesignXMax - s.DesignXMin;
    click("zoom out");
    EXPECT_GT(s.DesignXMax - s.DesignXMin, width);
    EXPECT_EQ(main().mnuUndo->text(), QStringLiteral("&Undo Zoom"));
    click("zoom in");
    click("zoom in");
    EXPECT_LT(s.DesignXMax - s.DesignXMin, width);
    EXPECT_FALSE(d->ToolbarBusy);
}

TEST_F(DesignToolbarTest, RotateButtonsAndOtherWithoutASelection) {
    click("rotate left");
    click("rotate right");
    EXPECT_FALSE(d->ToolbarBusy);
    // "Other..." with nothing selected asks nothing.
    g().IsMapSelected = false;
    // Buttons 6 and 7 are rotate left and rotate right. The selection flag was cleared directly in
    // the globals, without a call to AdjustDesignMenu, so this checks the command's own look at
    // the flag. Leaving early must still clear ToolbarBusy.
    for (int b : {6, 7}) {
        QAction* other = menuItem(b, "Other");
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->text(), QStringLiteral("Other..."));
        other->trigger();
    }
    EXPECT_EQ(answers.modalCount, 0);
    EXPECT_FALSE(d->ToolbarBusy);
    EXPECT_EQ(menuItem(6, "30 left")->text(), QStringLiteral("30\u00BA ccw"));
    EXPECT_EQ(menuItem(7, "120 right")->text(), QStringLiteral("120\u00BA cw"));
}

TEST_F(DesignToolbarTest, RotationsTurnTheSelectedMap) {
    const IfsRecord& ifs = g().CurrentIfs;
    ASSERT_TRUE(g().IsMapSelected);
    // A quarter turn takes map 0 from A = 0.5, B = 0 to A = 0 and B of size 0.5. The sign of B is
    // kept in leftB for the comparison at the end, and map 1 must not move.
    click("rotate left");
    EXPECT_NEAR(ifs.A[0], 0, 1e-6);
    EXPECT_NEAR(std::abs(ifs.B[0]), 0.5, 1e-6);
    const float leftB = ifs.B[0];
    EXPECT_NEAR(ifs.A[1], 0.3, 1e-6);
    // Two turns of 45 degrees to the right cancel the 90 degrees to the left and bring back A =
    // 0.5, B = 0.
    menuItem(7, "45 right")->trigger();
    menuItem(7, "45 right")->trigger();
    EXPECT_NEAR(ifs.A[0], 0.5, 1e-6);
    EXPECT_NEAR(ifs.B[0], 0, 1e-6);
    // "Other..." asks for the angle; the clockwise choice turns the other way.
    answers.modalDrivers.push_back([](QDialog& dialog) {
        // This driver is queued before the command runs because the dialog is modal and blocks the
        // trigger call. It picks the second direction, replaces the angle with 90 and confirms
        // with Return.
        auto& r = static_cast<frmRotate&>(dialog);
        QTest::mouseClick(r.optDirection[1], Qt::LeftButton);
        r.txtRotate->selectAll();
        QTest::keyClicks(r.txtRotate, "90");
        QTest::keyClick(r.txtRotate, Qt::Key_Return);
    });
    // The command starts from the rotate left menu, yet the direction chosen in the dialog
    // decides: B ends as the opposite of what the rotate left button gave.
    menuItem(6, "Other")->trigger();
    EXPECT_EQ(answers.modalCount, 1);
    EXPECT_NEAR(ifs.A[0], 0, 1e-6);
    EXPECT_NEAR(ifs.B[0], -leftB, 1e-6);
    EXPECT_FALSE(d->ToolbarBusy);
}

// The map buttons act on the selection after any resize of the window, so it stays drawn with its
// marks and its number: the picture is the one a fresh selection of it draws.
TEST_F(DesignToolbarTest, TheSelectionStaysShownThroughAResize) {
    enum Way { TitleBarMaximize, WindowMenuMaximize, Resize };
    // Map 1 is chosen instead of the fixture's map 0, so a resize that fell back to the first map
    // would show.
    d->DrawSelectedIFS(1, false);
    for (const Way way : {TitleBarMaximize, WindowMenuMaximize, Resize}) {
        SCOPED_TRACE(testing::Message() << "way " << way);
        QMdiSubWindow& frame = *d->frame();
        const QSize before = d->size();
        if (way == TitleBarMaximize) {
            clickTitleButton(frame, QStyle::SC_TitleBarMaxButton);
        } else if (way == WindowMenuMaximize) {
            ASSERT_EQ(main().mdiArea->activeSubWindow(), &frame);
            main().mnuWinAction[2]->trigger();
        } else {
            frame.resize(frame.size() + QSize(40, 30));
        }
        // A new size may arrive only after some events have run, so the test waits for a change
        // from the size noted before the action. Comparing pictures earlier could look at the old
        // layout.
        ASSERT_TRUE(QTest::qWaitFor([&] { return d->size() != before; }, 5000));
        QApplication::processEvents();
        ASSERT_TRUE(g().IsMapSelected);
        ASSERT_EQ(g().SelectedMap, 1);
        // Both pictures are taken before the map is selected again, because that call redraws them
        // and supplies the reference to compare with.
        const QImage design = d->picdesign->Image();
        const QImage number = d->picTrans->Image();
        d->DrawSelectedIFS(1, false);
        EXPECT_TRUE(d->picdesign->Image() == design) << "the map's marks are drawn";
        EXPECT_TRUE(d->picTrans->Image() == number) << "its number is shown";
        // The window returns to its normal size before the next round. If it stayed maximized,
        // maximizing again would change nothing and the wait for a new size would run out.
        if (frame.isMaximized()) frame.showNormal();
        if (way == WindowMenuMaximize) main().mnuWinAction[3]->trigger();
        QApplication::processEvents();
    }
}

TEST_F(DesignToolbarTest, HelpOpensTheViewsTopicOrSaysTheFileIsMissing) {
    click("help");
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, "Help Error");
    EXPECT_EQ(answers.lastMessage().style, vbExclamation);
    EXPECT_EQ(answers.lastMessage().prompt, "The help file could not be loaded.\r\n\r\n"
                                            "Make sure that IFShelp.chm is in the same\r\n"
                                            "folder that contains Quillory.");
    EXPECT_TRUE(main().HelpShown);

    QDir(folder.path()).mkdir(QStringLiteral("help"));
    // The first click found no help in the program's folder. With the pages copied there, the next
    // click opens the topic, and the message count staying at 1 shows that no second error came
    // up.
    for (const char* page : {"designwindow.html", "designwindowCG.html"})
        ASSERT_TRUE(QFile::copy(resourcePath(QStringLiteral("help/") + page),
                                folder.path() + QStringLiteral("/help/") + page));
    click("help");
    EXPECT_EQ(answers.messages.size(), 1u);
    HelpWindow& help = main().form<HelpWindow>();
    EXPECT_EQ(help.currentTopic(), "designwindow.html");
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("toolbar")));
    g().ChaosGameMode = 1;
    click("help");
    EXPECT_EQ(help.currentTopic(), "designwindowCG.html");
}

TEST_F(DesignToolbarTest, ToolTipsFollowTheEditMenuSwitch) {
    MDIForm1& m = main();
    m.mnuEditToolTips->setChecked(true);
    // The handler is called by hand because setChecked emits toggled but not triggered. Switching
    // off empties the tooltip texts themselves.
    m.mnuEditToolTips_Click();
    EXPECT_EQ(button("new")->toolTip(), "New Transformation");
    EXPECT_EQ(button("rotate left")->toolTip(), "Rotate Counterclockwise (ccw)");
    EXPECT_EQ(button("help")->toolTip(), "Help");
    m.mnuEditToolTips->setChecked(false);
    m.mnuEditToolTips_Click();
    EXPECT_TRUE(button("new")->toolTip().isEmpty());
}

TEST_F(DesignToolbarTest, TheLegendShowsWhileTheMouseIsHeldOnTheReadOut) {
    QTest::mousePress(d->picTrans, Qt::LeftButton, {}, QPoint(3, 3));
    frmShortcuts& legend = frmShortcuts::get();
    ASSERT_TRUE(legend.Visible());
    EXPECT_EQ(legend.Caption(), "Mouse/Keyboard Shortcuts");
    const QStringList lines = legend.Lines();
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], "Left click Boundary");
    EXPECT_EQ(lines[1], "  select polygon");
    EXPECT_EQ(lines[14], "");
    EXPECT_EQ(lines[18], "  rotate polygon");
    EXPECT_EQ(lines[24], "  select that polygon");
    // Room for 26 rows: the last of the 25 lines, bold or plain, ends inside the picture.
    EXPECT_LE(legend.picText->CurrentY, legend.picText->ScaleHeight());
    // The picture has one row more than the legend has lines: 25 lines give 26 rows. The row
    // height derived from this is reused below, where 13 lines must give 14 rows.
    EXPECT_EQ(legend.picText->height() % 26, 0);
    const int rowHeight = legend.picText->height() / 26;
    // At its first showing too, the window holds the whole legend inside its border and title bar.
    EXPECT_GE(legend.width(), legend.picText->width());
    EXPECT_GE(legend.height(), legend.picText->height());
    QTest::mouseRelease(d->picTrans, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(legend.Visible());

    // The chaos-game view has its own legend; none while a polygon is drawn.
    d->picdesign->hide();
    // Swapping which picture is visible is enough to get the other legend; ChaosGameMode is not
    // touched here.
    d->picCGDesign->show();
    QTest::mousePress(d->picTrans, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(legend.Lines().size(), 13);
    EXPECT_EQ(legend.Lines()[0], "Left mouse click on FP");
    EXPECT_EQ(legend.Lines()[7], "  change reference point");
    EXPECT_EQ(legend.picText->height(), 14 * rowHeight);
    EXPECT_LE(legend.picText->CurrentY, legend.picText->ScaleHeight());
    QTest::mouseRelease(d->picTrans, Qt::LeftButton, {}, QPoint(3, 3));
    d->PolyDrawing = true;
    QTest::mousePress(d->picTrans, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(legend.Visible());
    d->PolyDrawing = false;
}

TEST_F(DesignToolbarTest, PictureOfTheToolbar) {
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    // The pictures are for looking at and nothing is compared, so without a target folder in the
    // environment the test is skipped.
    if (shots.isEmpty()) GTEST_SKIP() << "QUILLORY_SHOTS not set";
    main().mnuDesignGrid->setChecked(true);
    main().DesignGrid();
    main().DesignGrid();
    QApplication::processEvents();
    d->frame()->grab().save(shots + "/design-toolbar.png");
    QImage strip = d->Toolbar1->grab().toImage();
    strip.scaled(strip.size() * 3).save(shots + "/design-toolbar-zoomed.png");
}

// The program as it opens, its design window in front, its minimum size in force.
class DesignToolbarReachTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        main().show();
        main().MDIForm_Load();
        d = &frmDesign::get();
        main().mdiArea->setActiveSubWindow(d->frame());
        QApplication::processEvents();
    }
    // The width is that of the frame with its borders, and the height is kept. A request below the
    // frame's minimum is raised to it, which is how a width of 1 yields the narrowest window.
    // Running the events lets the layout finish before anything is measured.
    void setOuterWidth(int pixels) {
        d->frame()->resize(pixels, d->frame()->height());
        QApplication::processEvents();
    }
    // Every button lies whole inside the toolbar, the toolbar inside the window, below the
    // status boxes.
    void expectButtonsWhole() const {
        EXPECT_TRUE(d->rect().contains(d->Toolbar1->geometry()));
        EXPECT_LE(d->picCoord->geometry().bottom(), d->Toolbar1->y());
        // Buttons count from 1 to 15. Visibility is asked relative to the design window, so it
        // does not depend on whether the main window itself is on screen.
        for (int i = 1; i <= 15; ++i) {
            const QToolButton* b = d->Toolbar1Buttons[i];
            EXPECT_TRUE(b->isVisibleTo(d)) << i;
            EXPECT_TRUE(d->Toolbar1->rect().contains(b->geometry())) << i;
        }
    }

    frmDesign* d = nullptr;
};

TEST_F(DesignToolbarReachTest, EveryButtonIsWholeAtEveryWidthDownToTheMinimum) {
    // At 15 twips to the pixel, 5955 twips are 397 pixels, wide enough for a single toolbar row of
    // 24 pixels (360 twips).
    ASSERT_EQ(d->Width(), 5955);
    EXPECT_EQ(d->Toolbar1->height(), 24);
    expectButtonsWhole();
    // One row is reserved from 5265 twips (351 pixels) up, two below; 1 pixel gives the minimum.
    const struct {
        int outerPixels;
        int reservedRows;
    } widths[] = {{600, 1}, {351, 1}, {350, 2}, {300, 2}, {250, 2}, {1, 2}};
    for (const auto& w : widths) {
        SCOPED_TRACE(w.outerPixels);
        setOuterWidth(w.outerPixels);
        EXPECT_EQ(d->Toolbar1->height(), 24 * w.reservedRows);
        expectButtonsWhole();
    }
    // This relies on the last entry of the table being the request for 1 pixel, which leaves the
    // frame at its minimum of 3350 twips.
    EXPECT_EQ(d->frame()->width(), twipsToPixels(3350));
}

TEST_F(DesignToolbarReachTest, HelpIsClickedAtTheMinimumWidth) {
    setOuterWidth(1);
    QToolButton* help = d->toolbarButton(QStringLiteral("help"));
    const QPoint at = help->mapTo(&main(), help->rect().center());
    ASSERT_EQ(main().childAt(at), help);
    answers.messages.clear();
    // The click goes to the main window's native handle at the button's mapped position, so Qt's
    // own hit testing picks the receiver. A button that was clipped or covered would not get it,
    // unlike with a click sent straight to the widget.
    QTest::mouseClick(main().windowHandle(), Qt::LeftButton, {}, at);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, "Help Error");
}
