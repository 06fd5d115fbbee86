// File > Open Recent: the items mirror the recent-files list, open their file by its kind and
// offer to drop a file that has gone.
#include "function_table/frmfunctions.h"
#include "shell/RecentFiles.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QtTest/QTest>

namespace {

// Drives the Open Recent menu of a shown main window and checks its captions, its prompts and the
// document that ends up open. The tests copy data files under lists/, open them mostly through
// File > Open, then trigger the entries of mnuMRU by index, 0 being the newest. Opening an entry
// reorders the list, so an index names a different file after each successful open. Answers to
// messages are queued before the trigger that asks for them, and the outcome is read from g() and
// captions().
class RecentMenuTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // QFile::copy creates no directories, so lists/ has to exist before listFile copies into
        // it.
        QDir(folder.path()).mkpath("lists");
        main().show();
        main().MDIForm_Load();
    }
    // A copy of a data file under lists/ in the program folder.
    QString listFile(const QString& data, const QString& name) {
        const QString path = QDir(folder.path()).filePath("lists/" + name);
        // QFile::copy does not overwrite, so each copy within a test needs its own name.
        QFile::copy(testDataPath(data), path);
        return path;
    }
    void open(const QString& path) {
        // The answer comes first because trigger() runs the open command, with its question for a
        // file, before it returns.
        answers.answerFile(path);
        main().mnuOpen->trigger();
    }
    QStringList captions() {
        QStringList shown;
        // Hidden items are skipped, so the size of the result is the number of entries the user
        // sees.
        for (QAction* item : main().mnuMRU)
            if (item->isVisible()) shown << item->text();
        return shown;
    }
    // Expected captions take the same shortening as the menu's, which keeps the tests independent
    // of how long the folder's path is.
    static QString caption(const QString& path) { return Module4::ShortenPath(path); }
};

} // namespace

TEST_F(RecentMenuTest, SeventhFileDropsTheOldestAndAMissingFileCanBeRemoved) {
    EXPECT_EQ(main().mnuRecent->title(), "Open &Recent");
    EXPECT_EQ(main().mnuFileClearMRU->text(), "&Clear List");
    EXPECT_TRUE(captions().isEmpty());
    QStringList paths;
    // Seven names for the same data, one more than the menu shows; paths[i] is list(i+1).ifs.
    for (int i = 1; i <= 7; ++i)
        paths << listFile("lists/worked.ifs", QStringLiteral("list%1.ifs").arg(i));
    for (const QString& p : paths)
        open(p);
    EXPECT_TRUE(g().SettingsChanged);
    // Newest first: list7 down to list2, with list1 pushed out.
    EXPECT_EQ(captions(), (QStringList{caption(paths[6]), caption(paths[5]), caption(paths[4]),
                                       caption(paths[3]), caption(paths[2]), caption(paths[1])}));

    // list5 (item 2) has gone: No keeps it, Yes removes it and the others close up.
    QFile::remove(paths[4]);
    answers.messageAnswers.push_back(platform::vbNo);
    main().mnuMRU[2]->trigger();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt,
              paths[4] + "    \r\n\r\nThis file cannot be found. Remove from list?   ");
    EXPECT_EQ(answers.lastMessage().style, 68);
    EXPECT_EQ(answers.lastMessage().title, "File Not Found");
    EXPECT_EQ(captions().size(), 6);
    // Index 2 still means list5 here, since No left the order alone.
    answers.messageAnswers.push_back(platform::vbYes);
    main().mnuMRU[2]->trigger();
    EXPECT_EQ(captions(), (QStringList{caption(paths[6]), caption(paths[5]), caption(paths[3]),
                                       caption(paths[2]), caption(paths[1])}));
    // The index of the last entry, not a count: five entries left give 4, and an empty list gives
    // -1.
    EXPECT_EQ(g().RecentFileLast, 4);
    EXPECT_EQ(g().ListFileName, paths[6]); // nothing was opened

    // An entry that exists opens and moves to the top.
    main().mnuMRU[3]->trigger();
    // With list5 gone the order is list7, list6, list4, list3, list2, so item 3 is list3,
    // paths[2].
    EXPECT_EQ(g().ListFileName, paths[2]);
    EXPECT_EQ(main().windowTitle(), "Quillory - list3.ifs");
    EXPECT_EQ(captions().first(), caption(paths[2]));
    // The entry moved instead of being added again, so there are still five.
    EXPECT_EQ(captions().size(), 5);

    main().mnuFileClearMRU->trigger();
    EXPECT_TRUE(captions().isEmpty());
    EXPECT_EQ(g().RecentFileLast, -1);
    // The cleared list must fill again from its first place.
    open(paths[0]);
    EXPECT_EQ(captions(), QStringList{caption(paths[0])});
}

TEST_F(RecentMenuTest, EntriesOpenByTheirKindSwitchingTheDocumentKind) {
    const QString chg = listFile("lists/worked.chg", "spiral.chg");
    const QString ifs = listFile("lists/worked.ifs", "triangle.ifs");
    open(ifs);
    g().ChaosGameMode = 0;
    main().mnuNewChaosGame_Click();
    // Opened by a direct call with the path, so no file answer is needed; this route must enter
    // the recent list too.
    main().OpenChgFile(0, chg);
    ASSERT_EQ(g().ChaosGameMode, 1);
    ASSERT_EQ(captions(), (QStringList{caption(chg), caption(ifs)}));

    // Item 1 is the IFS file. Opening it moves it to the top and pushes the game file down to item
    // 1, so the same index below switches back.
    main().mnuMRU[1]->trigger();
    EXPECT_EQ(g().ChaosGameMode, 0);
    EXPECT_EQ(g().CurrentIfs.Name, "Triangle");
    EXPECT_FALSE(main().RecentFileLoading);
    main().mnuMRU[1]->trigger();
    EXPECT_EQ(g().ChaosGameMode, 1);
    EXPECT_EQ(g().CurrentIfs.Name, "Spiral");
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(RecentMenuTest, UnsavedEditsAreAskedAboutAndCancelOpensNothing) {
    const QString ifs = listFile("lists/worked.ifs", "triangle.ifs");
    const QString other = listFile("lists/separators.ifs", "blanks.ifs");
    open(ifs);
    open(other);
    // The edit state is set directly instead of typing into the table.
    g().IfsModified = true;
    g().EditCount = 2;
    answers.messageAnswers.push_back(platform::vbCancel);
    main().mnuMRU[1]->trigger();
    ASSERT_EQ(answers.messages.size(), 1u);
    // The cancelled open leaves the current file in place, with its edits still marked.
    EXPECT_EQ(g().ListFileName, other);
    EXPECT_TRUE(g().IfsModified);
}

// A modified list is asked about as by File > Open; going on clears the edits with the mark.
TEST_F(RecentMenuTest, AModifiedListIsAskedAboutToo) {
    const QString ifs = listFile("lists/worked.ifs", "triangle.ifs");
    const QString other = listFile("lists/separators.ifs", "blanks.ifs");
    open(ifs);
    open(other);
    g().ListModified = true;
    g().EditCount = 1; // an edit undone back to the entry: not an unsaved IFS by itself
    answers.messageAnswers.push_back(platform::vbCancel);
    main().mnuMRU[1]->trigger();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, "Continue without saving?");
    EXPECT_EQ(g().ListFileName, other);
    EXPECT_TRUE(g().ListModified);

    answers.messageAnswers.push_back(platform::vbOK);
    // Cancel did not reorder the menu, so item 1 is still the first file opened.
    main().mnuMRU[1]->trigger();
    EXPECT_EQ(g().ListFileName, ifs);
    EXPECT_FALSE(g().ListModified);
    EXPECT_FALSE(g().IfsModified);
    EXPECT_EQ(g().EditCount, 0);
}

TEST_F(RecentMenuTest, HoveringAnEntryShowsItsFullPathInTheStatusBar) {
    const QString ifs = listFile("lists/worked.ifs", "triangle.ifs");
    const QString other = listFile("lists/separators.ifs", "blanks.ifs");
    open(ifs);
    open(other);
    QStatusBar* bar = main().statusBar();
    main().menuBar()->setActiveAction(main().mnuFile->menuAction());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main().mnuFile));
    main().mnuFile->setActiveAction(main().mnuRecent->menuAction());
    // Leaves the menu time to act on its new active item before the submenu is popped up
    // explicitly beside it.
    QTest::qWait(50);
    main().mnuRecent->popup(main().mnuFile->mapToGlobal(
        main().mnuFile->actionGeometry(main().mnuRecent->menuAction()).topRight()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main().mnuRecent));
    QTest::mouseMove(main().mnuRecent, main().mnuRecent->actionGeometry(main().mnuMRU[1]).center());
    // Polled, because the hover reaches the status bar through events.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->currentMessage() == ifs; }, 10000))
        << "the second entry's path in the status bar; it shows " << bar->currentMessage().toStdString();
    QTest::mouseMove(main().mnuRecent, main().mnuRecent->actionGeometry(main().mnuFileClearMRU).center());
    // Clear has no path to show, so the previous entry's must go.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->currentMessage().isEmpty(); }, 10000))
        << "an empty status bar over Clear; it shows " << bar->currentMessage().toStdString();
    QTest::mouseMove(main().mnuRecent, main().mnuRecent->actionGeometry(main().mnuMRU[0]).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->currentMessage() == other; }, 10000))
        << "the first entry's path in the status bar; it shows " << bar->currentMessage().toStdString();
    main().mnuRecent->close();
    main().mnuFile->close();
    // The first entry's path was showing, so closing the menus has to remove it.
    EXPECT_EQ(bar->currentMessage(), "");
}
