/*
 * Triggers the main window's file commands (open, append, save, save as, save current) and checks
 * the files written, the messages shown and the document state left in g(). Nobody answers the
 * dialogs: a test queues file names and button presses in answers before the trigger, and the
 * requests and prompts it caused are read back from there afterwards. These records pile up over a
 * test, so the tests clear them before counting. MDIForm_Load has to run before the commands, and
 * the tests that need several fresh programs rebuild window for each case.
 */
#include "document/frmSaveIFSAs.h"
#include "function_table/frmfunctions.h"
#include "support/FileDialogView.h"
#include "support/ProgramFixture.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>

using FileCommandsTest = ProgramFixture;

namespace {
// A file that cannot be opened reads as empty, the same as one with no bytes. Checks that expect
// some text fail in both cases, but a comparison of two results would not tell them apart.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST_F(FileCommandsTest, OpenShowsTheFirstEntry) {
    main().MDIForm_Load();
    answers.answerFile(testDataPath("lists/worked.ifs"));
    main().mnuOpen->trigger();
    ASSERT_EQ(answers.files.size(), 1u);
    EXPECT_EQ(answers.files[0].title, "Open IFS file");
    // With no file chosen yet, the dialog starts in the folder the window was built with; files[1]
    // below shows the start after a choice.
    EXPECT_EQ(answers.files[0].initialFolder, folder.path());
    EXPECT_EQ(answers.files[0].filter, "Iterated Function Systems (*.ifs)|*.ifs");
    EXPECT_EQ(frmfunctions::get().Caption(), "IFS [Triangle]");
    EXPECT_EQ(frmfunctions::get().txtF[2]->text(), "0.500");
    EXPECT_EQ(main().windowTitle(), "Quillory - worked.ifs");
    EXPECT_EQ(g().ListFileName, testDataPath("lists/worked.ifs"));
    EXPECT_FALSE(g().ListModified);
    EXPECT_EQ(main().listEntryCount(), 2);
    EXPECT_TRUE(main().mnuNames[5]->isChecked());
    // The dialog now starts in the folder last chosen.
    main().mnuOpen->trigger();
    EXPECT_EQ(answers.files[1].initialFolder, QFileInfo(testDataPath("lists/worked.ifs")).absolutePath());
}

// With nothing in the list, the appended file becomes the document: its path is taken as the
// list's name and the list counts as unmodified. Appending to a filled list marks it modified, as
// the next test shows.
TEST_F(FileCommandsTest, AppendToAnEmptyListBehavesAsOpen) {
    main().MDIForm_Load();
    answers.answerFile(testDataPath("lists/worked.ifs"));
    main().mnuFileAppend->trigger();
    EXPECT_EQ(g().ListFileName, testDataPath("lists/worked.ifs"));
    EXPECT_FALSE(g().ListModified);
    EXPECT_EQ(g().CurrentIfs.Name, "Triangle");
}

TEST_F(FileCommandsTest, AppendingPastThirtyKeepsTheFirstWithTheMessage) {
    main().MDIForm_Load();
    answers.answerFile(testDataPath("lists/separators.ifs")); // 3 entries
    main().mnuOpen->trigger();
    // The open gave 3 entries and nine appends add 27, which fills the list to exactly 30.
    for (int i = 0; i < 9; ++i) {
        answers.answerFile(testDataPath("lists/separators.ifs"));
        main().mnuFileAppend->trigger();
    }
    ASSERT_EQ(main().listEntryCount(), 30);
    EXPECT_TRUE(g().ListModified);
    answers.messages.clear();
    answers.answerFile(testDataPath("lists/separators.ifs"));
    main().mnuFileAppend->trigger();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "The current fractal list already has 30 entries.\r\nThere is no "
                                            "room to append additional items.     ");
    // 28 entries and a file of 3: one fits.
    main().ClearIFSMenu();
    // Only the entry count is set back, to 28, so 30 - 28 = 2 places are free. The file's first
    // two entries go in, the third is left out, and the message gives the count 2.
    main().SetIFSMenu(28, 0);
    answers.messages.clear();
    // A full list may be refused before a file is asked for, which would leave the earlier answer
    // in the queue. Clearing it makes sure that the next append uses the answer queued below.
    answers.fileAnswers.clear();
    answers.answerFile(testDataPath("lists/separators.ifs"));
    main().mnuFileAppend->trigger();
    EXPECT_EQ(main().listEntryCount(), 30);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt,
              "There was room in the fractals list to append\r\nonly the first  2 functions in the file.   ");
    EXPECT_EQ(answers.lastMessage().style, 64);
}

TEST_F(FileCommandsTest, AMissingOrBadFileLeavesTheList) {
    main().MDIForm_Load();
    answers.answerFile(testDataPath("lists/worked.ifs"));
    main().mnuOpen->trigger();
    const QString missing = folder.filePath("none.ifs");
    answers.answerFile(missing);
    main().mnuOpen->trigger();
    EXPECT_EQ(answers.lastMessage().prompt, missing + "    \r\n\r\nThis file cannot be found");
    answers.answerFile(testDataPath("lists/empty.ifs"));
    main().mnuOpen->trigger();
    EXPECT_EQ(answers.lastMessage().prompt, "No valid functions found in this file");
    // Neither the missing file nor the one without functions touched the list: the two entries of
    // worked.ifs and its first IFS are still there.
    EXPECT_EQ(g().CurrentIfs.Name, "Triangle");
    EXPECT_EQ(main().listEntryCount(), 2);
    // This file is bad only from its second part on. The entries before the broken one are kept
    // and replace the old list, so the count falls from 2 to 1 and "Good" becomes the current IFS.
    answers.answerFile(testDataPath("lists/four_numbers.ifs"));
    main().mnuOpen->trigger();
    EXPECT_EQ(answers.lastMessage().prompt, "There was a problem reading the code for     \r\nthe IFS with "
                                            "name \"Bad one\".   \r\nThat IFS and the "
                                            "rest of the file were ignored.    ");
    EXPECT_EQ(main().listEntryCount(), 1);
    EXPECT_EQ(g().CurrentIfs.Name, "Good");
}

TEST_F(FileCommandsTest, SaveAsAddsTheExtensionUnlessItIsThere) {
    main().MDIForm_Load();
    answers.answerFile(testDataPath("lists/worked.ifs"));
    main().mnuOpen->trigger();
    // The extension is compared without regard to case: FOO.IFS is left as it is and does not
    // become FOO.IFS.ifs, while "bar" below gets ".ifs".
    answers.answerFile(folder.filePath("FOO.IFS"));
    main().mnuSaveIFSas->trigger();
    EXPECT_TRUE(QFile::exists(folder.filePath("FOO.IFS")));
    EXPECT_EQ(main().windowTitle(), "Quillory - FOO.IFS");
    answers.answerFile(folder.filePath("bar"));
    main().mnuSaveIFSas->trigger();
    EXPECT_TRUE(QFile::exists(folder.filePath("bar.ifs")));
    EXPECT_EQ(g().ListFileName, folder.filePath("bar.ifs"));
    // The same list was written twice, so the two files must match byte for byte whatever name was
    // chosen.
    EXPECT_EQ(contents(folder.filePath("bar.ifs")), contents(folder.filePath("FOO.IFS")));
    EXPECT_FALSE(g().ListModified);
}

// Whoever runs the program, a folder that takes no new file refuses it: the dialog lets the folder
// through, the writing says why it failed.
TEST_F(FileCommandsTest, SaveAsIntoAFolderThatCannotHoldTheFileSaysWhy) {
    main().MDIForm_Load();
    answers.answerFile(testDataPath("lists/worked.ifs"));
    main().mnuOpen->trigger();
    // On Linux, procfs lets nobody create a file at its top, not even root, and reports ENOENT.
    // The message names list.ifs because the extension is added before the write is tried.
    answers.answerFile(QStringLiteral("/proc/list"));
    main().mnuSaveIFSas->trigger();
    ASSERT_EQ(answers.messages.size(), 1u) << answers.lastMessage().prompt.toStdString();
    EXPECT_EQ(answers.lastMessage().prompt,
              "Error saving file:\r\n\"" + QDir::toNativeSeparators(QStringLiteral("/proc/list.ifs")) +
                  "\" could not be written: " + QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_EQ(answers.lastMessage().title, "Error");
    // The list takes its new name only after a successful write, so a failed one leaves it tied to
    // the file it came from.
    EXPECT_EQ(g().ListFileName, testDataPath("lists/worked.ifs"));
}

TEST_F(FileCommandsTest, SaveCurrentOffersTheNameAndClearsTheEdits) {
    main().MDIForm_Load();
    answers.answerFile(testDataPath("lists/worked.ifs"));
    main().mnuOpen->trigger();
    // All three marks are set by hand, so that the checks at the end show which of them the
    // command clears.
    g().IfsModified = true;
    g().EditCount = 2;
    g().ListModified = true;
    g().CurrentIfs.CommentCount = 0; // comments deleted: the old first comment is not written back
    answers.answerFile(folder.filePath("tri"));
    main().mnuSaveCurrent->trigger();
    EXPECT_EQ(answers.files.back().defaultName, "Triangle.ifs");
    EXPECT_EQ(answers.files.back().title, "Save IFS file");
    const QByteArray text = contents(folder.filePath("tri.ifs"));
    // With no comments left, the first map follows the name line directly. A stale comment would
    // stand between "{" and the number.
    EXPECT_TRUE(text.startsWith("Triangle {\r\n 0.500000 ")) << text.constData();
    EXPECT_FALSE(g().IfsModified);
    EXPECT_EQ(g().EditCount, 0);
    // Just one IFS was written, not the list, so the list still has unsaved changes even though
    // the edits of the current IFS are done with.
    EXPECT_TRUE(g().ListModified);
}

// The document's maps are written, whatever the "Number of functions" box shows uncommitted.
TEST_F(FileCommandsTest, SaveCurrentWritesTheDocumentsMaps) {
    main().MDIForm_Load();
    answers.answerFile(testDataPath("lists/worked.ifs"));
    main().mnuOpen->trigger();
    ASSERT_EQ(g().CurrentIfs.MapCount, 3);
    // Each text disagrees with the document's 3 maps: no number, too few and too many. A save that
    // trusted the box would write the closing brace too early for the first two and extra maps for
    // "5".
    for (const char* shown : {"", "0", "5"}) {
        frmfunctions::get().txtMaps->setText(QString::fromLatin1(shown));
        const QString name = folder.filePath(QStringLiteral("current%1.ifs").arg(QString::fromLatin1(shown)));
        answers.answerFile(name);
        main().mnuSaveCurrent->trigger();
        const QList<QByteArray> lines = contents(name).split('\n');
        ASSERT_GE(lines.size(), 6) << shown;
        // The name line, the second comment line, the three maps, then the end.
        EXPECT_TRUE(lines[4].startsWith(" 0.500000 ")) << shown;
        EXPECT_TRUE(lines[5].startsWith("}")) << shown;
    }
}

// A chaos-game list file holds the chaos-game entries only: the others stay unsaved.
TEST_F(FileCommandsTest, ChaosGameSaveMarksSavedOnlyWhatItWrote) {
    main().MDIForm_Load();
    const QString file = folder.filePath("spirals.chg");
    // The test saves over this file, so it works on a copy and leaves the shared test data alone.
    QFile::copy(testDataPath("lists/worked.chg"), file);
    answers.answerFile(file);
    main().mnuNewChaosGame_Click();
    main().mnuOpen->trigger();
    ASSERT_EQ(g().ChaosGameMode, 1);
    ASSERT_EQ(main().listEntryCount(), 1);
    // An IFS entry in the list, edited: its menu item is disabled in a chaos-game document.
    g().FractalList[2] = g().FractalList[1];
    g().FractalList[2].Name = "Plain";
    g().FractalList[2].IsChaosGame = false;
    main().SetIFSMenu(1, 1);
    main().AdjustIFSMenu(false);
    g().ListModified = true;
    main().mnuSaveIFS->trigger();
    EXPECT_TRUE(contents(file).startsWith("Spiral {"));
    EXPECT_FALSE(contents(file).contains("Plain"));
    // "Plain" was left out of the file, so clearing the mark here would let the user close the
    // program and lose that entry without a question.
    EXPECT_TRUE(g().ListModified);

    // Now both entries are of the kind the file holds, so the same save writes the whole list and
    // may clear the mark.
    g().FractalList[2].IsChaosGame = true;
    main().AdjustIFSMenu(false);
    main().mnuSaveIFS->trigger();
    EXPECT_TRUE(contents(file).contains("Plain"));
    EXPECT_FALSE(g().ListModified);
}

// A move emptied in the table leaves a map without moves: the file saved then opens again whole.
TEST_F(FileCommandsTest, AMapWithoutMovesSavesAndOpensAgain) {
    main().show();
    main().MDIForm_Load();
    QApplication::setActiveWindow(&main());
    // Keys sent through the window reach the focused widget only while the window is active, so
    // the test waits for that before it types.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    answers.answerFile(testDataPath("lists/worked.chg"));
    main().mnuNewChaosGame_Click();
    main().mnuOpen->trigger();
    ASSERT_EQ(g().ChaosGameMode, 1);
    frmfunctions& table = frmfunctions::get();
    QLineEdit* move = table.txta[1];
    ASSERT_EQ(move->text(), "S");
    focusOn(move);
    // End puts the cursor behind the single letter "S", Backspace removes it, and Return commits
    // the empty text to the document. Until then only the box would have changed.
    keyThroughWindow(*move, Qt::Key_End);
    keyThroughWindow(*move, Qt::Key_Backspace);
    keyThroughWindow(*move, Qt::Key_Return);
    ASSERT_TRUE(g().CurrentIfs.Move1[1].isEmpty());

    const QString file = folder.filePath("nomoves.chg");
    answers.answerFile(file);
    main().mnuSaveCurrent->trigger();
    // The line of the map without moves begins with blanks and goes straight on to its ratio, 0.3.
    // Reading the file back must not take that number for a move.
    ASSERT_TRUE(contents(file).contains("\r\n  0.300000 ")) << contents(file).constData();
    answers.messages.clear();
    answers.answerFile(file);
    main().mnuOpen->trigger();
    EXPECT_TRUE(answers.messages.empty()) << answers.lastMessage().prompt.toStdString();
    EXPECT_EQ(g().ListFileName, file);
    EXPECT_EQ(g().CurrentIfs.MapCount, 2);
    // The first map still has its two moves, so the empty one after it did not shift the moves of
    // its neighbour.
    EXPECT_EQ(g().CurrentIfs.Move1[0] + g().CurrentIfs.Move2[0], "SR");
    EXPECT_TRUE(g().CurrentIfs.Move1[1].isEmpty());
    EXPECT_FLOAT_EQ(g().CurrentIfs.Ratio[1], 0.3f);
    EXPECT_FLOAT_EQ(g().CurrentIfs.FixedY[1], 0.5f);
    EXPECT_EQ(table.txta[1]->text(), "");
}

// A failed open leaves the list on screen, and its modified mark, as they were.
TEST_F(FileCommandsTest, AFailedOpenKeepsTheModifiedMark) {
    main().MDIForm_Load();
    answers.answerFile(testDataPath("lists/worked.ifs"));
    main().mnuOpen->trigger();
    // Two ways to fail: a file that exists but holds no valid function, and a file that does not
    // exist.
    for (const QString& bad : {testDataPath("lists/empty.ifs"), folder.filePath("none.ifs")}) {
        g().ListModified = true;
        // Opening over a modified list asks first, so the OK must be queued or the bad file would
        // not be reached.
        answers.messageAnswers.push_back(platform::vbOK); // continue without saving
        answers.answerFile(bad);
        main().mnuOpen->trigger();
        EXPECT_TRUE(g().ListModified) << bad.toStdString();
        EXPECT_EQ(g().ListFileName, testDataPath("lists/worked.ifs"));
        EXPECT_EQ(g().CurrentIfs.Name, "Triangle");
    }
}

// Saving over a file of which only a part was read asks first; Cancel writes nothing.
TEST_F(FileCommandsTest, SavingOverAPartlyReadFileAsksFirst) {
    // The file is read in part for two reasons: 31 entries are one more than the list holds, and
    // four_numbers.ifs breaks off at a bad entry. The last case has the file loaded at startup,
    // where no open command runs.
    struct Case {
        const char* data;
        bool atStartup;
    } cases[] = {
        {"lists/thirty_one.ifs", false}, {"lists/four_numbers.ifs", false}, {"lists/thirty_one.ifs", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        // The old window is destroyed first. Assigning the new one directly would build it while
        // the old one still existed, with two main windows alive at once.
        window.reset();
        window = std::make_unique<MDIForm1>(folder.path());
        const QString file = folder.filePath(c.atStartup ? "default.ifs" : "partly.ifs");
        // QFile::copy does not overwrite, and the first two cases share the name partly.ifs, so a
        // leftover would make the second case test the wrong data.
        QFile::remove(file);
        QFile::copy(testDataPath(c.data), file);
        // The copy takes over the permissions of its source. If the test data is read-only, the
        // save would fail for a reason this test is not about.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        main().MDIForm_Load();
        if (!c.atStartup) {
            answers.answerFile(file);
            main().mnuOpen->trigger();
        }
        ASSERT_EQ(g().ListFileName, file);
        const QByteArray before = contents(file);
        answers.messages.clear();
        answers.messageAnswers.push_back(platform::vbCancel);
        main().mnuSaveIFS->trigger();
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.lastMessage().title, "Save Fractals List");
        EXPECT_EQ(answers.lastMessage().style, 33);
        EXPECT_TRUE(answers.lastMessage().prompt.startsWith("Only part of the file\r\n"));
        EXPECT_EQ(contents(file), before);

        answers.messageAnswers.push_back(platform::vbOK);
        main().mnuSaveIFS->trigger();
        // After OK the file holds only the entries that were read, so it must differ from the
        // original, which had more.
        EXPECT_NE(contents(file), before);
        EXPECT_FALSE(g().ListModified);
        // The file now holds the list: a further save asks nothing.
        answers.messages.clear();
        main().mnuSaveIFS->trigger();
        EXPECT_TRUE(answers.messages.empty());
    }
}

// A chaos-game list saved as an IFS list is written beside its own file under the IFS extension:
// a list already there is replaced only when the user says so, and No keeps it and the document
// as they were.
TEST_F(FileCommandsTest, SavingUnderTheOtherKindsNameAsksBeforeReplacingThatFile) {
    const QString ifsFile = folder.filePath("default.ifs");
    const QString chgFile = folder.filePath("default.chg");
    for (const QString& file : {ifsFile, chgFile}) {
        QFile::copy(resourcePath(QFileInfo(file).fileName()), file);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    }
    main().MDIForm_Load();
    const QByteArray sample = contents(ifsFile);
    ASSERT_TRUE(sample.startsWith("Sierpinski Triangle {")) << sample.left(40).constData();
    main().mnuNewChaosGame->trigger();
    answers.answerFile(chgFile);
    main().mnuOpen->trigger();
    ASSERT_EQ(g().ListFileName, chgFile);
    // This switches the kind of the document but keeps the list and its file name. The save below
    // therefore has an IFS document whose list still belongs to default.chg, and writes to
    // default.ifs beside it.
    main().mnuNewIFS->trigger();
    ASSERT_EQ(g().ChaosGameMode, 0);
    g().ListModified = true; // an entry added, say

    // Taken before the save, so that No can be shown to leave the recent files and both captions
    // as they were.
    const auto recent = g().RecentFiles;
    const QString caption = main().windowTitle();
    const QString tableCaption = frmfunctions::get().Caption();
    answers.messages.clear();
    answers.messageAnswers.push_back(platform::vbNo);
    main().mnuSaveIFS->trigger();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt,
              "The file\r\n" + QDir::toNativeSeparators(ifsFile) +
                  "\r\nalready exists.   \r\n\r\nSaving the fractals list as an IFS file replaces it.\r\n\r\n"
                  "Click Yes to replace it.\r\nClick No to keep the file as it is.");
    EXPECT_EQ(answers.lastMessage().style, platform::vbYesNo | platform::vbExclamation);
    EXPECT_EQ(answers.lastMessage().title, "Save Fractals List");
    // The one request counted here is the earlier open of default.chg; the save picks its target
    // without a file dialog.
    EXPECT_EQ(answers.files.size(), 1u) << "no dialog is shown";
    EXPECT_EQ(contents(ifsFile), sample);
    EXPECT_EQ(g().ListFileName, chgFile);
    EXPECT_TRUE(g().ListModified);
    EXPECT_EQ(g().RecentFiles, recent);
    EXPECT_EQ(main().windowTitle(), caption);
    EXPECT_EQ(frmfunctions::get().Caption(), tableCaption);

    answers.messageAnswers.push_back(platform::vbYes);
    main().mnuSaveIFS->trigger();
    // The messages were not cleared after No, so 2 means that the second save asked exactly once
    // more.
    EXPECT_EQ(answers.messages.size(), 2u);
    EXPECT_TRUE(contents(ifsFile).startsWith("Sierpinski Game {")) << contents(ifsFile).left(40).constData();
    EXPECT_FALSE(g().ListModified);
    // Even after the write the list stays tied to its chaos-game file; default.ifs is only written
    // beside it.
    EXPECT_EQ(g().ListFileName, chgFile);
}

// A name typed without its extension gets it after the dialog: the question before replacing a
// file names the file that is written, and No keeps it.
TEST_F(FileCommandsTest, ANameGivenItsExtensionAsksBeforeReplacingThatFile) {
    // The command is held as a pointer to a member, not as a QAction, because the window is
    // rebuilt for each case and an action stored beforehand would belong to none of the new
    // windows.
    struct Case {
        const char* command;
        QAction* MDIForm1::*item;
    } cases[] = {{"Save Fractals List As", &MDIForm1::mnuSaveIFSas},
                 {"Save Current", &MDIForm1::mnuSaveCurrent}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        window.reset();
        window = std::make_unique<MDIForm1>(folder.path());
        main().MDIForm_Load();
        answers.answerFile(testDataPath("lists/worked.ifs"));
        main().mnuOpen->trigger();
        const QString file = folder.filePath("kept.ifs");
        QFile::remove(file);
        // The file holds another list than the one opened, so a write shows up in its contents.
        QFile::copy(testDataPath("lists/separators.ifs"), file);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray before = contents(file);
        const QString caption = main().windowTitle();

        answers.messages.clear();
        answers.files.clear();
        answers.answerFile(folder.filePath("kept"));
        answers.messageAnswers.push_back(platform::vbNo);
        (main().*c.item)->trigger();
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.lastMessage().prompt, "kept.ifs already exists.\r\nDo you want to replace it?");
        // The first request got "kept" and was turned down by No. The second finds no queued
        // answer, and the command ends without writing.
        EXPECT_EQ(answers.files.size(), 2u) << "No shows the dialog again";
        EXPECT_EQ(contents(file), before);
        EXPECT_EQ(g().ListFileName, testDataPath("lists/worked.ifs"));
        EXPECT_EQ(main().windowTitle(), caption);

        answers.answerFile(folder.filePath("kept"));
        answers.messageAnswers.push_back(platform::vbYes);
        (main().*c.item)->trigger();
        // Both commands write Triangle first: it is the first entry of the list and also the
        // current IFS.
        EXPECT_TRUE(contents(file).startsWith("Triangle {")) << contents(file).left(40).constData();
    }
}

// A list file named in capitals is of its kind as in small letters: saving the list as the other
// kind writes that kind's file beside it and leaves it byte for byte.
TEST_F(FileCommandsTest, AListNamedInCapitalsKeepsItsKind) {
    // Each row gives the file to open, the sample it is copied from, whether that is a chaos-game
    // list, and the file the save must create. The created name has its extension in capitals too.
    struct Case {
        const char* file;
        const char* sample;
        bool chaosGame;
        const char* written;
    } cases[] = {{"UPPER.IFS", "default.ifs", false, "UPPER.CHG"},
                 {"UPPER.CHG", "default.chg", true, "UPPER.IFS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        window.reset();
        window = std::make_unique<MDIForm1>(folder.path());
        main().MDIForm_Load();
        const QString file = folder.filePath(c.file);
        ASSERT_TRUE(QFile::copy(resourcePath(c.sample), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray before = contents(file);
        if (c.chaosGame) main().mnuNewChaosGame->trigger();
        answers.answerFile(file);
        main().mnuOpen->trigger();
        ASSERT_EQ(g().ListFileName, file);
        (c.chaosGame ? main().mnuNewIFS : main().mnuNewChaosGame)->trigger();
        // An entry of the new kind, added as a user adds one.
        answers.modalDrivers.push_back([](QDialog& d) {
            // Runs inside the dialog that mnuNames[1] opens below, and must be queued before that
            // trigger because the trigger blocks until the dialog closes.
            auto& dialog = static_cast<frmSaveIFSAs&>(d);
            QTest::keyClicks(dialog.txtName, "Added");
            QTest::mouseClick(dialog.cmdSave, Qt::LeftButton);
        });
        main().mnuNames[1]->trigger();
        answers.messages.clear();
        main().mnuSaveIFS->trigger();
        // The file of the other kind does not exist yet, so there is nothing to replace and no
        // question to ask.
        EXPECT_TRUE(answers.messages.empty()) << answers.lastMessage().prompt.toStdString();
        EXPECT_EQ(contents(file), before);
        EXPECT_TRUE(contents(folder.filePath(c.written)).contains("Added")) << c.written;
        // The first case creates UPPER.CHG, which is the file the second case copies to. Left in
        // place, it would make that copy fail, since QFile::copy does not overwrite.
        QFile::remove(folder.filePath(c.written));
        QFile::remove(file);
    }
}

// Every name offered for a file is one the file system takes and shows, cut before its extension;
// the command opens its dialog whatever the document's name.
TEST_F(FileCommandsTest, OfferedNamesFitTheFileSystemAndShow) {
    main().MDIForm_Load();
    struct Case {
        QString name;
        QString start; // what the offered name starts with
    } cases[] = {{QString(300, 'a'), "aaaa"},
                 {QString(252, 'b'), "bbbb"},
                 {QString(120, QChar(0x00e4)), "\u00e4\u00e4"},
                 {"", "Untitled"},
                 {"   ", "Untitled"},
                 {".hidden", "hidden"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.left(10).toStdString() + " of " + std::to_string(c.name.size()));
        g().CurrentIfs.Name = c.name;
        for (QAction* command : {main().mnuSaveCurrent, main().mnuFileSaveDesign}) {
            // Makes files[0] the request of this command and not of the one before it.
            answers.files.clear();
            command->trigger();
            ASSERT_EQ(answers.files.size(), 1u) << command->text().toStdString();
            const platform::FileRequest& request = answers.files[0];
            const QString offered = request.defaultName;
            const bool list = command == main().mnuSaveCurrent;
            // The start is checked for the list command only; the picture command's name is held
            // just to the general rules below.
            if (list) {
                EXPECT_TRUE(offered.startsWith(c.start) && offered.endsWith(".ifs")) << offered.toStdString();
            }
            EXPECT_FALSE(offered.trimmed().isEmpty());
            // On Unix a leading dot hides a file, so ".hidden" has to be offered without it.
            EXPECT_FALSE(offered.startsWith('.')) << offered.toStdString();
            // The picture dialog adds its type's extension to the name offered.
            const QString written = list ? offered : offered + ".gif";
            // The limit is on bytes, not characters: 252 letters b with ".ifs" make 256, one too
            // many, so that name must be cut. Each of the 120 umlauts takes two bytes in UTF-8,
            // which gives 240, or 244 with the extension.
            EXPECT_LE(written.toUtf8().size(), 255);
            // The whole path has a limit of its own, counted in characters; the 1 is the separator
            // between folder and name.
            EXPECT_LE(request.initialFolder.size() + 1 + written.size(), platform::MaxPath);
        }
    }
    EXPECT_TRUE(answers.messages.empty());
}

// A path longer than the program can use is refused with a message that says why, and the dialog
// shows again: nothing is written.
TEST_F(FileCommandsTest, APathTooLongIsRefusedWithAMessage) {
    main().MDIForm_Load();
    answers.answerFile(testDataPath("lists/worked.ifs"));
    main().mnuOpen->trigger();
    // The filler makes up whatever the folder leaves of 262 after the separator (1) and ".ifs"
    // (4). A folder of 20 characters gets 237 x's: 20 + 1 + 237 + 4 = 262.
    const QString longPath = folder.filePath(QString(262 - folder.path().size() - 1 - 4, 'x') + ".ifs");
    ASSERT_EQ(longPath.size(), 262);
    answers.messages.clear();
    answers.files.clear();
    answers.answerFile(longPath);
    main().mnuSaveIFSas->trigger();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_TRUE(answers.lastMessage().prompt.startsWith(
        "The path is 262 characters long; the program can use paths of up to 256 characters:"))
        << answers.lastMessage().prompt.toStdString();
    // The first request was refused for its length. The repeated one has no answer queued, which
    // ends the command.
    EXPECT_EQ(answers.files.size(), 2u) << "the dialog shows again";
    EXPECT_FALSE(QFile::exists(longPath));
    EXPECT_EQ(g().ListFileName, testDataPath("lists/worked.ifs"));
}

// Through the program's real dialog: the name offered for a long IFS name is one the dialog takes.
TEST_F(FileCommandsTest, TheRealDialogTakesTheNameOfferedForALongIfsName) {
    main().MDIForm_Load();
    RealFileDialogs real;
    // With ".ifs" this would be 256 bytes, one more than a file name may usually have, so the name
    // must be shortened before the dialog gets it.
    g().CurrentIfs.Name = QString(252, 'b');
    QString offered;
    // Notes the name the dialog shows and then gives no text of its own, so the offered name is
    // the one put to the test.
    real.dialogDrivers.push_back([&offered](QFileDialog& d) {
        offered = shownFileName(d);
        typeFileName(d, QString());
    });
    main().mnuSaveCurrent->trigger();
    ASSERT_FALSE(offered.isEmpty());
    // A file under exactly the offered name proves that the dialog accepted it unchanged and that
    // the file system could store it.
    EXPECT_TRUE(QFile::exists(folder.filePath(offered))) << offered.toStdString();
    EXPECT_TRUE(real.messages.empty());
}
