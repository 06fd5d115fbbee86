#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "shell/frmAbout.h"
#include "support/CallSoon.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using StartupTest = ProgramFixture;

TEST_F(StartupTest, WithoutAListFileTheProgramStartsOnUntitled) {
    main().MDIForm_Load();
    frmfunctions& t = frmfunctions::get();
    EXPECT_EQ(t.Caption(), "IFS [Untitled]");
    EXPECT_EQ(g().CurrentIfs.Name, "Untitled");
    EXPECT_EQ(g().CurrentIfs.MapCount, 1);
    const QStringList row = {t.txta[0]->text(), t.txtb[0]->text(), t.txtC[0]->text(),   t.txtD[0]->text(),
                             t.txtE[0]->text(), t.txtF[0]->text(), t.txtProb[0]->text()};
    EXPECT_EQ(row, (QStringList{"0.500", "0.000", "0.000", "0.500", "0.000", "0.000", "1.000"}));
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_TRUE(g().StartupDone);
    EXPECT_FALSE(g().currentIfsUnsaved());
}

TEST_F(StartupTest, DefaultIfsShowsItsFirstEntry) {
    addDataFile("lists/worked.ifs", "default.ifs");
    main().MDIForm_Load();
    EXPECT_EQ(frmfunctions::get().Caption(), "IFS [Triangle]");
    EXPECT_EQ(g().CurrentIfs.MapCount, 3);
    EXPECT_EQ(main().listEntryCount(), 2);
    EXPECT_EQ(main().windowTitle(), "Quillory - default.ifs");
    EXPECT_EQ(g().CurrentListEntry, 1);
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(StartupTest, TheSplashMakesWayAndTheDesignFitsTheOrientedSquare) {
    addDataFile("lists/worked.ifs", "default.ifs");
    main().MDIForm_Load();
    frmAbout& about = frmAbout::get();
    EXPECT_FALSE(about.isVisible());
    EXPECT_FALSE(about.cmdOk->isHidden());
    EXPECT_EQ(g().InitialPolygon.count, 9);
    // The triangle's maps shrink the unit square into [0, 1]: the design shows it with its margin.
    EXPECT_FLOAT_EQ(g().DesignXMin, -0.05f);
    EXPECT_FLOAT_EQ(g().DesignXMax, 1.05f);
    EXPECT_EQ(frmfunctions::get().txtDesign[0]->text(), "1.050");
}

TEST_F(StartupTest, DefaultChgIsTriedWhenThereIsNoDefaultIfs) {
    addDataFile("lists/worked.chg", "default.chg");
    main().MDIForm_Load();
    EXPECT_EQ(g().ChaosGameMode, 1);
    EXPECT_EQ(g().CurrentIfs.Name, "Spiral");
    EXPECT_TRUE(g().CurrentIfs.IsChaosGame);
}

TEST_F(StartupTest, ProblemsOfListAndSettingsShareOneFileErrorBox) {
    addDataFile("lists/four_numbers.ifs", "default.ifs");
    addDataFile("settings/empty.ini", "Quillory.ini");
    main().MDIForm_Load();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, "File Error");
    EXPECT_EQ(answers.lastMessage().style, 48);
    EXPECT_EQ(
        answers.lastMessage().prompt,
        "There was a problem reading the code for the IFS     \r\nwith name \"Bad one\" in the default file. "
        "  "
        "\r\nThat IFS and the rest of the file were ignored.\r\n\r\nInvalid ini file.\r\nDefault settings "
        "will be used.   ");
    // The entry before the bad one is loaded.
    EXPECT_EQ(g().CurrentIfs.Name, "Good");
    EXPECT_EQ(main().listEntryCount(), 1);
}

TEST_F(StartupTest, ACommandLineFileIsOpenedWithoutItsQuotes) {
    const QString path = addDataFile("lists/separators.ifs", "my list.ifs");
    main().CommandLine = QStringList{"\"" + path + "\""};
    main().MDIForm_Load();
    EXPECT_EQ(g().CurrentIfs.Name, "Blanks");
    EXPECT_EQ(g().ListFileName, path);
    EXPECT_TRUE(g().SettingsChanged);
}

TEST_F(StartupTest, CheckSaveCancelKeepsTheProgramRunningOkExits) {
    main().MDIForm_Load();
    g().ListModified = true;
    answers.messageAnswers.push_back(platform::vbCancel);
    QCloseEvent refused;
    QCoreApplication::sendEvent(&main(), &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_FALSE(g().ProgramClosing);
    EXPECT_EQ(answers.lastMessage().title, "Continue without saving?");

    answers.messageAnswers.push_back(platform::vbOK);
    main().mnuExit->trigger();
    EXPECT_TRUE(main().ExitConfirmed);
    EXPECT_TRUE(g().ProgramClosing);
    const size_t asked = answers.messages.size();
    QCloseEvent after;
    QCoreApplication::sendEvent(&main(), &after);
    EXPECT_TRUE(after.isAccepted());
    EXPECT_EQ(answers.messages.size(), asked); // nothing more is asked
}

// A double click on the close box asks for two closes. The second comes while the exit answered
// for the first is under way (the exit lets events run while it puts a minimized window back):
// it asks nothing and does nothing, and that exit ends the program.
TEST_F(StartupTest, ASecondCloseDuringTheExitAsksNothing) {
    main().MDIForm_Load();
    QApplication::setActiveWindow(&main());
    QApplication::processEvents();
    g().ListModified = true;
    // The design window left minimized, the fractal window in front.
    main().mnuWin[2]->trigger();
    main().mnuWinAction[1]->trigger();
    main().mnuWin[1]->trigger();
    ASSERT_TRUE(frmDesign::get().frame()->isMinimized());
    QTest::qWait(20); // a yield lets events run 10 ms after the last one at the earliest
    answers.messages.clear();

    bool duringExit = false;
    bool secondAccepted = true;
    const CallSoon second([&] {
        duringExit = g().ProgramClosing && main().isVisible();
        QCloseEvent close;
        QCoreApplication::sendEvent(&main(), &close);
        secondAccepted = close.isAccepted();
    });
    QCloseEvent first;
    QCoreApplication::sendEvent(&main(), &first);
    ASSERT_TRUE(duringExit) << "the second close came before or after the exit";

    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, "Continue without saving?");
    EXPECT_TRUE(first.isAccepted());
    EXPECT_FALSE(secondAccepted);
    EXPECT_TRUE(g().ProgramClosing);
    EXPECT_FALSE(main().isVisible());
}

TEST_F(StartupTest, NothingUnsavedClosesWithoutAQuestion) {
    main().MDIForm_Load();
    QCloseEvent close;
    QCoreApplication::sendEvent(&main(), &close);
    EXPECT_TRUE(close.isAccepted());
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_TRUE(g().ProgramClosing);
}

TEST(FileText, FileTitleAndStripQuotes) {
    EXPECT_EQ(MDIForm1::FileTitle("C:\\lists\\ferns.ifs"), "ferns.ifs");
    EXPECT_EQ(MDIForm1::FileTitle("/home/u/ferns.ifs"), "ferns.ifs");
    EXPECT_EQ(MDIForm1::FileTitle("ferns.ifs"), "ferns.ifs");
    EXPECT_EQ(MDIForm1::stripQuotes("\"a b.ifs\""), "a b.ifs");
    EXPECT_EQ(MDIForm1::stripQuotes("\""), "");
    EXPECT_EQ(MDIForm1::stripQuotes("plain"), "plain");
}

// A main window smaller than the stored layout grows to hold the shown child windows.
TEST_F(StartupTest, TheMainWindowOpensLargeEnoughForTheStoredWindows) {
    main().resize(400, 300);
    main().MDIForm_Load();
    const QRect client = main().mdiArea->viewport()->rect();
    for (platform::Form* form :
         std::initializer_list<platform::Form*>{&frmfunctions::get(), &frmFractal::get(), &frmDesign::get()})
        EXPECT_TRUE(client.contains(form->frame()->geometry())) << form->objectName().toStdString();
}

// The splash is painted as soon as it is shown, before the start-up's work begins.
TEST_F(StartupTest, TheSplashIsPaintedBeforeTheStartUpWorks) {
    struct PaintWatch : QObject {
        MDIForm1* window = nullptr;
        bool paintedEarly = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && !window->hasForm<frmfunctions>()) paintedEarly = true;
            return false;
        }
    } watch;
    watch.window = &main();
    frmAbout::get().installEventFilter(&watch);
    main().MDIForm_Load();
    frmAbout::get().removeEventFilter(&watch);
    EXPECT_TRUE(watch.paintedEarly);
}

// The window system may ask the splash for its picture at any moment while the start-up works
// (when it first comes on screen, or is uncovered): the start-up answers between its steps, so
// the splash never stands empty until the start-up ends.
TEST_F(StartupTest, TheSplashIsPaintedAgainWhenAskedDuringTheStartUp) {
    struct PaintWatch : QObject {
        MDIForm1* window = nullptr;
        bool asked = false;
        bool painted = false;
        bool eventFilter(QObject* watched, QEvent* event) override {
            // The function table is made after the splash.
            if (!window->hasForm<frmfunctions>()) return false;
            frmAbout& splash = frmAbout::get();
            if (!asked) {
                // The start-up is under way: the splash is asked to paint again.
                asked = true;
                splash.update();
            } else if (asked && watched == &splash && event->type() == QEvent::Paint && splash.isVisible()) {
                painted = true;
            }
            return false;
        }
    } watch;
    watch.window = &main();
    main().show();
    qApp->installEventFilter(&watch);
    main().MDIForm_Load();
    qApp->removeEventFilter(&watch);
    EXPECT_TRUE(watch.asked);
    EXPECT_TRUE(watch.painted);
}

// The design view is drawn at start-up in the window's final size and scale: drawing it again
// changes nothing.
TEST_F(StartupTest, TheDesignViewIsDrawnRightAtOnce) {
    addDataFile("lists/worked.ifs", "default.ifs");
    main().show();
    main().MDIForm_Load();
    QCoreApplication::processEvents();
    frmDesign& d = frmDesign::get();
    const QImage atStart = d.picdesign->Image().copy();
    ASSERT_FALSE(atStart.isNull());
    const QString shots = qEnvironmentVariable("QUILLORY_SHOTS");
    if (!shots.isEmpty()) {
        main().grab().save(shots + "/startup.png");
        d.frame()->grab().save(shots + "/startup-design.png");
    }
    d.DrawDesign(false);
    EXPECT_EQ(atStart, d.picdesign->Image());
}

// The fractal window's status row: the window's font is 7 points, which its trace box prints in;
// the coordinate box has 9 points.
TEST_F(StartupTest, TheFractalStatusBoxesHaveTheirFontSizes) {
    main().MDIForm_Load();
    frmFractal& f = frmFractal::get();
    EXPECT_EQ(f.font().pointSize(), 7);
    EXPECT_EQ(f.picTrace->font().pointSize(), 7);
    EXPECT_EQ(f.picCoord->font().pointSize(), 9);
    EXPECT_EQ(f.picCoord->font().family(), QStringLiteral("Courier New"));
}
