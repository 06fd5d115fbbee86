/*
 * Drives the Fractals menu and File > New by triggering the real menu actions and working the
 * dialogs they open. A modal dialog holds up the trigger that opened it, so a test first queues a
 * function in answers.modalDrivers, which then runs inside the dialog, and queues message box
 * replies in answers.messageAnswers in the order the questions come. After the trigger returns,
 * the tests compare the menu entries, the function table's caption and the shared state in g().
 * That state keeps the list (FractalList) and the document being edited (CurrentIfs) apart: edits
 * reach the list when the document is stored there.
 */
#include "document/frmAddComment.h"
#include "document/frmDeleteIFS.h"
#include "document/frmIFSName.h"
#include "document/frmSaveIFSAs.h"
#include "function_table/frmfunctions.h"
#include "support/ProgramFixture.h"
#include "support/Wheel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace {

// The helpers queue their dialog driver before they trigger the action; the other way round the
// dialog would open with nobody to answer it. Entries are numbered from 1 in the helpers, as in
// FractalList.
class FractalsMenuTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // As the program starts: the window is shown, then loads.
        main().show();
        main().MDIForm_Load();
    }

    // The file answer must be queued before Open is triggered. Afterwards the file's first entry
    // is the current document and the list counts as unmodified, which several tests build on.
    void openList(const char* name) {
        answers.answerFile(testDataPath(name));
        main().mnuOpen->trigger();
    }

    // A list of one-map entries with the given names, as loaded from a file.
    void makeList(const QStringList& names) {
        main().ClearIFSMenu();
        for (qsizetype k = 0; k < names.size(); ++k) {
            IfsRecord r;
            r.Name = names[k];
            r.MapCount = 1;
            r.A[0] = r.D[0] = 0.5f;
            r.P[0] = 1;
            // Slot 0 is left alone: names[0] goes to FractalList[1].
            g().FractalList[static_cast<size_t>(k + 1)] = r;
        }
        main().SetIFSMenu(static_cast<std::int16_t>(names.size()), 0);
    }

    // Reads the names through entryCaption, which gives them as typed, whereas an action's text
    // has its ampersands doubled.
    QStringList captions() {
        QStringList texts;
        for (int k = 1; k <= main().listEntryCount(); ++k)
            texts << main().entryCaption(k);
        return texts;
    }

    // Items 0 to 3 are the commands (save current, add as, delete, clear), 4 is the separator, and
    // entry k stands at k + 4, so entry 1 is item 5 and entry 2 is item 6.
    QAction* item(int index) { return main().mnuNames[static_cast<size_t>(index)]; }

    // "Add Current IFS to List As..." answered by typing a name and pressing Add.
    void addAs(const QString& name) {
        // The name is captured by value, so the queued function does not depend on the caller's
        // string.
        answers.modalDrivers.push_back([name](QDialog& d) {
            auto& dialog = static_cast<frmSaveIFSAs&>(d);
            dialog.txtName->selectAll();
            // Backspace clears the proposed name even when the new one is empty and no typed key
            // would replace the selection.
            QTest::keyClick(dialog.txtName, Qt::Key_Backspace);
            QTest::keyClicks(dialog.txtName, name);
            QTest::mouseClick(dialog.cmdSave, Qt::LeftButton);
        });
        item(1)->trigger();
    }

    // "Delete from List..." with the given entries (1-based) ticked.
    void deleteEntries(std::vector<int> entries) {
        answers.modalDrivers.push_back([entries](QDialog& d) {
            auto& dialog = static_cast<frmDeleteIFS&>(d);
            // A QCheckBox reacts to clicks on its indicator and text, so the middle of a wide box
            // with a short name could miss. Six pixels from the left hits the indicator. Entry k
            // has box k - 1.
            for (int k : entries)
                QTest::mouseClick(dialog.chkFractal[static_cast<size_t>(k - 1)], Qt::LeftButton, {},
                                  QPoint(6, dialog.chkFractal[0]->height() / 2));
            QTest::mouseClick(dialog.cmdDelete, Qt::LeftButton);
        });
        item(2)->trigger();
    }

    // The rename dialog opens empty, unlike Add As, which proposes the current name; so the name
    // is typed without selecting anything first.
    void rename(const QString& name) {
        answers.modalDrivers.push_back([name](QDialog& d) {
            auto& dialog = static_cast<frmIFSName&>(d);
            EXPECT_TRUE(dialog.txtName->text().isEmpty());
            QTest::keyClicks(dialog.txtName, name);
            QTest::keyClick(dialog.txtName, Qt::Key_Return);
        });
        main().mnuCodeRename->trigger();
    }

    // The comment dialog: its text on opening, then the new text and OK.
    QString comment(const QString& text) {
        QString shown;
        // Capturing shown by reference works because the trigger below returns after the dialog
        // has closed, while the variable is still alive.
        answers.modalDrivers.push_back([text, &shown](QDialog& d) {
            auto& dialog = static_cast<frmAddComment&>(d);
            shown = dialog.txtComment->toPlainText();
            dialog.txtComment->setPlainText(text);
            QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
        });
        main().mnuCodeComment->trigger();
        return shown;
    }
};

} // namespace

TEST_F(FractalsMenuTest, TheMenuStartsWithItsFourCommands) {
    EXPECT_EQ(main().mnuNames.size(), 4u);
    EXPECT_EQ(item(0)->text(), "&Save Current IFS to List");
    EXPECT_EQ(item(3)->text(), "&Clear List");
    // At program start the four commands are enabled although the list is empty. Once a list has
    // been emptied by Delete or Clear, Add alone stays enabled.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(item(i)->isEnabled());
    EXPECT_EQ(main().mnuFractals->title(), "Fr&actals");
}

TEST_F(FractalsMenuTest, AddingToAnEmptyListMakesTheSeparatorAndACheckedFirstEntry) {
    main().ClearIFSMenu();
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmSaveIFSAs&>(d);
        EXPECT_EQ(dialog.windowTitle(), "Add IFS to List As");
        EXPECT_TRUE(dialog.txtName->text().isEmpty()); // "Untitled" is not proposed
        for (QLabel* name : dialog.picName)
            EXPECT_FALSE(name->isVisible());
        QTest::keyClicks(dialog.txtName, "  Fern  ");
        QTest::keyClick(dialog.txtName, Qt::Key_Return);
    });
    item(1)->trigger();
    // Four commands, the separator and one entry make six.
    ASSERT_EQ(main().mnuNames.size(), 6u);
    EXPECT_TRUE(item(4)->isSeparator());
    EXPECT_EQ(item(5)->text(), "Fern");
    EXPECT_TRUE(item(5)->isChecked());
    // The first entry makes the commands that need a list usable again.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(item(i)->isEnabled()) << i;
    EXPECT_EQ(g().CurrentListEntry, 1);
    EXPECT_EQ(g().FractalList[1].Name, "Fern");
    EXPECT_EQ(g().CurrentIfs.Name, "Fern");
    EXPECT_EQ(frmfunctions::get().Caption(), "IFS [Fern]");
    // Adding moves the change from the document to the list: the IFS counts as stored, the list
    // now has something to save to file.
    EXPECT_TRUE(g().ListModified);
    EXPECT_FALSE(g().IfsModified);
}

TEST_F(FractalsMenuTest, CancelOrABlankNameAddsNothing) {
    openList("lists/worked.ifs");
    g().IfsModified = true;
    g().EditCount = 1;
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmSaveIFSAs&>(d);
        EXPECT_EQ(dialog.txtName->text(), "Triangle");
        // The proposed name is selected, so typing replaces it.
        EXPECT_EQ(dialog.txtName->selectedText(), "Triangle");
        QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
    });
    item(1)->trigger();
    // A name of spaces is empty once trimmed, so pressing Add stores nothing. The pending edit is
    // still counted afterwards, as it is after Cancel.
    addAs("   ");
    EXPECT_EQ(main().listEntryCount(), 2);
    EXPECT_FALSE(g().ListModified);
    EXPECT_EQ(g().EditCount, 1);
}

TEST_F(FractalsMenuTest, AThirtyFirstEntryIsRefused) {
    openList("lists/thirty.ifs");
    ASSERT_EQ(main().listEntryCount(), 30);
    // Messages from opening the file are dropped, so the count below belongs to this trigger.
    answers.messages.clear();
    item(1)->trigger();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "Limit of 30 fractals. Delete an IFS before adding a new one.");
    EXPECT_EQ(answers.lastMessage().title, "Warning");
    EXPECT_EQ(answers.lastMessage().style, 48);
    // The limit is checked before the dialog opens, so the user does not type a name in vain.
    EXPECT_EQ(answers.modalCount, 0);
    // With 29 the 30th is added.
    deleteEntries({30});
    // Entry 1 is the current one after opening, so deleting entry 30 raised no question. The list
    // holds 29, and one more just reaches the limit.
    addAs("Thirtieth");
    EXPECT_EQ(main().listEntryCount(), 30);
    EXPECT_EQ(main().entryCaption(30), "Thirtieth");
}

TEST_F(FractalsMenuTest, TheNamesStandInColumnsOfTen) {
    QStringList names;
    for (int k = 1; k <= 25; ++k)
        names << QStringLiteral("Entry %1").arg(k);
    makeList(names);
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmSaveIFSAs&>(d);
        QLabel* const* n = dialog.picName.data();
        // Labels count from 0: index 24 is the 25th and last name. Label 25 exists but stays
        // hidden.
        EXPECT_TRUE(n[24]->isVisible());
        EXPECT_FALSE(n[25]->isVisible());
        // Indices 0, 10 and 20 begin the three columns, so they share the top row.
        EXPECT_EQ(n[10]->y(), n[0]->y());
        EXPECT_EQ(n[20]->y(), n[0]->y());
        EXPECT_GT(n[10]->x(), n[9]->x() + n[9]->width());
        EXPECT_GT(n[9]->y(), n[8]->y());
        // Index 12 is the 13th name, third in the second column.
        EXPECT_EQ(n[12]->text(), "Entry 13");
        // The names stand in a white box with a sunken border, its visible top edge dark.
        const QImage shown = dialog.grab().toImage();
        const QRect holder = dialog.picNameHolder->geometry();
        // One pixel below the box's top edge the grey value must be well under that of white,
        // which is 255; without the border the pixel would be white.
        EXPECT_LT(qGray(shown.pixel(holder.center().x(), std::max(holder.top() + 1, 0))), 160);
        EXPECT_TRUE(dialog.picNameHolder->contentsRect().contains(n[0]->geometry()));
        // A click takes the name.
        QTest::mouseClick(n[12], Qt::LeftButton);
        EXPECT_EQ(dialog.txtName->text(), "Entry 13");
        QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
    });
    item(1)->trigger();
}

TEST_F(FractalsMenuTest, ANameThatExistsInAnotherCaseAsksToReplaceIt) {
    openList("lists/worked.ifs"); // Triangle (3 maps), Leaf
    // The first press of Add gets No and the second gets Yes, as the replies are used in order.
    answers.messageAnswers = {platform::vbNo, platform::vbYes};
    answers.modalDrivers.push_back([this](QDialog& d) {
        auto& dialog = static_cast<frmSaveIFSAs&>(d);
        dialog.txtName->selectAll();
        // The stored name is "Leaf". Both the spaces and the case differ, so finding it shows that
        // names are trimmed and compared without regard to case.
        QTest::keyClicks(dialog.txtName, " leaf ");
        QTest::mouseClick(dialog.cmdSave, Qt::LeftButton);
        // No: back in the dialog with the name selected.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.txtName->selectedText(), " leaf ");
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.lastMessage().prompt,
                  "leaf already exists in the Fractals list.\r\n\r\nDo you want to replace it?");
        EXPECT_EQ(answers.lastMessage().title, "Save IFS As");
        EXPECT_EQ(answers.lastMessage().style, 36);
        // The same name again, this time answered Yes, which closes the dialog.
        QTest::mouseClick(dialog.cmdSave, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    item(1)->trigger();
    EXPECT_EQ(captions(), QStringList({"Triangle", "leaf"}));
    // Triangle's three maps now fill the slot that was Leaf's. The entry also takes the name in
    // its new spelling, and the list still has two entries.
    EXPECT_EQ(g().FractalList[2].MapCount, 3);
    EXPECT_EQ(g().FractalList[2].Name, "leaf");
    EXPECT_TRUE(item(6)->isChecked());
    EXPECT_FALSE(item(5)->isChecked());
    EXPECT_EQ(g().CurrentListEntry, 2);
    EXPECT_TRUE(g().ListModified);
}

TEST_F(FractalsMenuTest, SaveCurrentWritesOverItsEntry) {
    openList("lists/worked.ifs");
    item(6)->trigger(); // Leaf
    // Changed directly in the document, so the list entry still has the old value until Save
    // Current copies it over.
    g().CurrentIfs.A[0] = 0.25f;
    g().IfsModified = true;
    g().EditCount = 2;
    main().AddAsterickToName();
    EXPECT_EQ(frmfunctions::get().Caption(), "IFS [Leaf*]");
    item(0)->trigger();
    // No dialog: the document already has an entry of its own to write to.
    EXPECT_EQ(answers.modalCount, 0);
    EXPECT_FLOAT_EQ(g().FractalList[2].A[0], 0.25f);
    EXPECT_EQ(frmfunctions::get().Caption(), "IFS [Leaf]");
    EXPECT_EQ(g().EditCount, 0);
    EXPECT_TRUE(g().ListModified);
    // Not in the list: it asks for a name.
    main().mnuNewIFS->trigger();
    answers.modalDrivers.push_back([](QDialog& d) { static_cast<frmSaveIFSAs&>(d).cmdCancel->click(); });
    item(0)->trigger();
    // The count was 0 before, so 1 shows that a document without an entry goes through the Add As
    // dialog.
    EXPECT_EQ(answers.modalCount, 1);
}

TEST_F(FractalsMenuTest, DeletingEntriesTwoAndFourOfFiveKeepsTheOthersInOrder) {
    makeList({"A", "B", "C", "D", "E"});
    main().ShowListEntry(1);
    // The check mark is set by hand to put the menu in the state a chosen entry has.
    item(5)->setChecked(true);
    // The current entry is ticked too: its question is answered No, so it stays.
    answers.messageAnswers = {platform::vbNo};
    deleteEntries({1, 2, 4});
    // Three entries are ticked but just the current one, A, raises a question. B and D go without
    // one.
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, "Really delete the current IFS from list?");
    EXPECT_EQ(answers.lastMessage().title, "Delete IFS");
    EXPECT_EQ(answers.lastMessage().style, 36);
    EXPECT_EQ(captions(), QStringList({"A", "C", "E"}));
    // The entries that stay close up the gaps: C moves from slot 3 to 2 and E from 5 to 3.
    EXPECT_EQ(g().FractalList[2].Name, "C");
    EXPECT_EQ(g().FractalList[3].Name, "E");
    // Four commands, the separator and three entries.
    EXPECT_EQ(main().mnuNames.size(), 8u);
    // Entry A was kept, yet after a deletion no entry is checked, and Save Current is disabled
    // with it.
    for (int k = 5; k < 8; ++k)
        EXPECT_FALSE(item(k)->isChecked());
    EXPECT_FALSE(item(0)->isEnabled());
    EXPECT_TRUE(g().ListModified);
    // The dialog leaves 1 here after Delete and 2 after Cancel.
    EXPECT_EQ(g().DialogResult, 1);
    // The next opening starts from the entries of the list.
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmDeleteIFS&>(d);
        EXPECT_EQ(dialog.chkFractal.size(), 3u);
        // A's box was ticked when the dialog closed the last time; that tick must not carry over,
        // or the next Delete would take A along.
        EXPECT_FALSE(dialog.chkFractal[0]->isChecked());
        EXPECT_FALSE(dialog.vbarPic->isVisible());
        QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
    });
    // Reset, so that a cancelled dialog can be seen to leave the flag alone.
    g().ListModified = false;
    item(2)->trigger();
    EXPECT_FALSE(g().ListModified);
    // Once closed, the dialog is back to a single check box, whatever the length of the list it
    // showed.
    EXPECT_EQ(frmDeleteIFS::get().chkFractal.size(), 1u);
}

// The counterpart of the question above: entry A is current and ticked here as well, but the
// document has unsaved edits, and then no question is asked.
TEST_F(FractalsMenuTest, DeleteWithUnsavedEditsAsksNothingAndDeletingAllLeavesOnlyAdd) {
    makeList({"A", "B"});
    item(5)->trigger();
    g().EditCount = 1;
    g().IfsModified = true;
    main().AddAsterickToName();
    answers.messages.clear();
    deleteEntries({1, 2});
    EXPECT_TRUE(answers.messages.empty());
    // The separator goes with the last entry.
    EXPECT_EQ(main().mnuNames.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(item(i)->isEnabled(), i == 1) << i;
    // The document is a copy, so it outlives the entry it came from.
    EXPECT_EQ(g().CurrentIfs.Name, "A");
}

// The command is enabled at program start even with an empty list, so it has to cope with that
// itself: no dialog opens and nothing is marked as changed.
TEST_F(FractalsMenuTest, DeleteFromAnEmptyListDoesNothing) {
    ASSERT_EQ(main().listEntryCount(), 0);
    item(2)->trigger();
    EXPECT_EQ(answers.modalCount, 0);
    EXPECT_FALSE(g().ListModified);
    EXPECT_EQ(main().mnuNames.size(), 4u);
}

TEST_F(FractalsMenuTest, ALongListScrolls) {
    openList("lists/thirty.ifs");
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmDeleteIFS&>(d);
        ASSERT_TRUE(dialog.vbarPic->isVisible());
        EXPECT_GT(dialog.vbarPic->maximum(), 0);
        // Positions are mapped to the fixed outer frame, so they change as the contents scroll
        // beneath it.
        const QPoint opening = dialog.chkFractal[0]->mapTo(dialog.picOuter, QPoint());
        EXPECT_GE(opening.y(), dialog.picOuter->contentsRect().top());
        const int before = dialog.chkFractal[29]->mapTo(&dialog, QPoint()).y();
        dialog.vbarPic->setValue(dialog.vbarPic->maximum());
        EXPECT_LT(dialog.chkFractal[29]->mapTo(&dialog, QPoint()).y(), before);
        // At the end of the scroll range the bottom edge of the last entry lies inside the frame,
        // so entry 30 can be seen and ticked in full.
        EXPECT_LE(dialog.chkFractal[29]->mapTo(dialog.picOuter, QPoint()).y() +
                      dialog.chkFractal[29]->height(),
                  dialog.picOuter->height());

        // Back at the top, the first entry is where it was at opening, inside the frame's border.
        dialog.vbarPic->setValue(0);
        // An offset lost on the way back would push the first entry under the border.
        EXPECT_EQ(dialog.chkFractal[0]->mapTo(dialog.picOuter, QPoint()), opening);

        // The mouse wheel over the entries scrolls them too.
        const int atTheTop = dialog.chkFractal[29]->mapTo(&dialog, QPoint()).y();
        // An angle of 120 is one notch of a usual wheel, and negative scrolls down. The event goes
        // to a check box first and to the panel behind the boxes next, as the pointer may be over
        // either.
        wheelOver(*dialog.chkFractal[3], QPoint(0, -120));
        EXPECT_GT(dialog.vbarPic->value(), 0);
        EXPECT_LT(dialog.chkFractal[29]->mapTo(&dialog, QPoint()).y(), atTheTop);
        wheelOver(*dialog.picInner, QPoint(0, 120));
        EXPECT_EQ(dialog.vbarPic->value(), 0);
        EXPECT_EQ(dialog.chkFractal[29]->mapTo(&dialog, QPoint()).y(), atTheTop);
        dialog.close(); // the frame's close is Cancel
    });
    item(2)->trigger();
    EXPECT_EQ(g().DialogResult, 2);
    EXPECT_EQ(main().listEntryCount(), 30);
}

TEST_F(FractalsMenuTest, ChoosingAnEntryChecksItAndAnEmptyOneIsRefused) {
    openList("lists/worked.ifs");
    g().IfsModified = true;
    g().EditCount = 1;
    // Enabled by hand, so that the switch to another entry can be seen to turn it off.
    main().mnuUndo->setEnabled(true);
    answers.messageAnswers = {platform::vbCancel};
    item(6)->trigger();
    EXPECT_EQ(answers.lastMessage().title, "Continue without saving?");
    // Cancel keeps the document, and the check mark stays with its entry instead of following the
    // click.
    EXPECT_EQ(g().CurrentIfs.Name, "Triangle");
    EXPECT_TRUE(item(5)->isChecked());
    item(6)->trigger(); // OK this time
    EXPECT_EQ(g().CurrentIfs.Name, "Leaf");
    EXPECT_TRUE(item(6)->isChecked());
    EXPECT_FALSE(item(5)->isChecked());
    EXPECT_EQ(g().CurrentListEntry, 2);
    // Undo steps belong to the document that was replaced, so they must not be offered for the new
    // one.
    EXPECT_FALSE(main().mnuUndo->isEnabled());
    EXPECT_EQ(g().EditCount, 0);
    // Emptied behind the menu's back: the entry can still be clicked, but it is refused, and both
    // the current entry and the check mark stay on Leaf.
    g().FractalList[1].MapCount = 0;
    item(5)->trigger();
    EXPECT_EQ(answers.lastMessage().prompt, "This IFS has no functions.   ");
    EXPECT_EQ(answers.lastMessage().style, 48);
    EXPECT_EQ(g().CurrentListEntry, 2);
    EXPECT_TRUE(item(6)->isChecked());
}

TEST_F(FractalsMenuTest, ClearListAsksOnceOrTwiceAndSavesWhenAsked) {
    openList("lists/worked.ifs");
    // Cancel at the first question ends the command before anything is deleted.
    answers.messageAnswers = {platform::vbCancel};
    item(3)->trigger();
    EXPECT_EQ(answers.lastMessage().prompt, "Really delete all the fractals in the list?");
    EXPECT_EQ(answers.lastMessage().title, "Delete All?");
    EXPECT_EQ(answers.lastMessage().style, 33);
    EXPECT_EQ(main().listEntryCount(), 2);
    // Unchanged list: one question.
    answers.messages.clear();
    item(3)->trigger();
    // A single question, since an unmodified list has nothing to save.
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(main().mnuNames.size(), 4u);
    // An emptied list differs from its file, so it counts as modified.
    EXPECT_TRUE(g().ListModified);
    EXPECT_FALSE(item(0)->isEnabled());
    EXPECT_TRUE(item(1)->isEnabled());
    // Changed list, Yes, and the save dialog cancelled: nothing is cleared.
    openList("lists/worked.ifs");
    // Set by hand, as opening a file leaves the flag clear and the second question would not come.
    g().ListModified = true;
    answers.messages.clear();
    // OK to deleting, then Yes to saving, with no file name queued for the dialog that follows.
    answers.messageAnswers = {platform::vbOK, platform::vbYes};
    item(3)->trigger();
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.lastMessage().prompt, "Save changes made to the IFS list?");
    EXPECT_EQ(answers.lastMessage().title, "Save IFS List?");
    EXPECT_EQ(answers.lastMessage().style, 35);
    EXPECT_EQ(main().listEntryCount(), 2);
    // Yes with a file chosen: saved, then cleared.
    answers.messageAnswers = {platform::vbOK, platform::vbYes};
    answers.answerFile(folder.filePath("kept.ifs"));
    item(3)->trigger();
    EXPECT_TRUE(QFile::exists(folder.filePath("kept.ifs")));
    EXPECT_EQ(main().listEntryCount(), 0);
    // No: cleared without saving.
    openList("lists/worked.ifs");
    g().ListModified = true;
    answers.messageAnswers = {platform::vbOK, platform::vbNo};
    // Remembered so that the unchanged size shows that No led to no file dialog.
    const auto files = answers.files.size();
    item(3)->trigger();
    EXPECT_EQ(answers.files.size(), files);
    EXPECT_EQ(main().listEntryCount(), 0);
}

// Starts on entry 1 with the name of entry 2, so both the mark and CurrentListEntry have to move.
TEST_F(FractalsMenuTest, AdjustNameMenuChecksTheEntryOfTheCurrentName) {
    makeList({"A", "B", "C"});
    g().CurrentListEntry = 1;
    g().CurrentIfs.Name = "B";
    main().AdjustNameMenu();
    EXPECT_TRUE(item(6)->isChecked());
    EXPECT_EQ(g().CurrentListEntry, 2);
    // Unlike in Add As, the name is compared exactly: a trailing space is enough for no match. The
    // mark is then removed, but CurrentListEntry keeps its last value.
    g().CurrentIfs.Name = "B ";
    main().AdjustNameMenu();
    EXPECT_FALSE(item(6)->isChecked());
    EXPECT_EQ(g().CurrentListEntry, 2);
}

TEST_F(FractalsMenuTest, ANameWithAnAmpersandShowsAsTyped) {
    addAs("Tom & Jerry");
    // In a Qt menu a single ampersand would vanish and underline the next character; doubled, it
    // is drawn as one.
    EXPECT_EQ(item(5)->text(), "Tom && Jerry");
    EXPECT_EQ(main().entryCaption(1), "Tom & Jerry");
    main().AdjustNameMenu();
    // The match is made on the name as typed. Comparing with the action's text would fail here,
    // "Tom & Jerry" against "Tom && Jerry".
    EXPECT_TRUE(item(5)->isChecked());
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmDeleteIFS&>(d);
        EXPECT_EQ(dialog.chkFractal[0]->text(), "Tom && Jerry");
        dialog.cmdCancel->click();
    });
    item(2)->trigger();
}

// ---- comments and names ----

TEST_F(FractalsMenuTest, ACommentOfTwentyFiveLinesKeepsTwenty) {
    openList("lists/worked.ifs");
    frmfunctions& t = frmfunctions::get();
    // The dialog opens with the comment read from the file, stripped of its semicolons. Replacing
    // it is the first edit.
    EXPECT_EQ(comment("one line"), "three half-size copies\ncorners at (0,0), (1,0) and (0.5,1)\n");
    QString text;
    for (int i = 1; i <= 25; ++i)
        text += QStringLiteral("line %1\n").arg(i);
    comment(text);
    EXPECT_EQ(g().CurrentIfs.CommentCount, 20);
    // Comment lines count from 1 and are stored with their "; " prefix; trimming removes any
    // padding.
    EXPECT_EQ(g().CurrentIfs.Comments[1].trimmed(), "; line 1");
    // Each OK with a changed text counts as one edit, however many lines it alters.
    EXPECT_EQ(g().EditCount, 2);
    EXPECT_TRUE(g().IfsModified);
    EXPECT_EQ(t.Caption(), "IFS [Triangle*]");
    // Asked relative to the table, so the answer does not depend on whether the table's own window
    // is shown.
    EXPECT_TRUE(t.lblComment->isVisibleTo(&t));
    // The dialog does not keep its text after closing.
    EXPECT_TRUE(frmAddComment::get().txtComment->toPlainText().isEmpty());
    // Deleting the whole text removes the comment and its marker.
    comment("");
    EXPECT_EQ(g().CurrentIfs.CommentCount, 0);
    EXPECT_FALSE(t.lblComment->isVisibleTo(&t));
    EXPECT_EQ(g().EditCount, 3);
}

TEST_F(FractalsMenuTest, ALongCommentLineWrapsAtTheDialogsWidth) {
    QString words;
    // Words are added until the text is at least twice as wide as the dialog's line, so it can't
    // fit on a single one.
    while (frmAddComment::get().textWidth(words) < 2 * frmAddComment::CommentWidth)
        words += QStringLiteral("word ");
    comment(words);
    const IfsRecord& ifs = g().CurrentIfs;
    ASSERT_GE(ifs.CommentCount, 2);
    for (int k = 1; k <= ifs.CommentCount; ++k) {
        const QString line = ifs.Comments[static_cast<size_t>(k)].trimmed();
        // Each stored line begins with a whole word, so the breaks fall at spaces and not inside a
        // word.
        EXPECT_TRUE(line.startsWith("; word")) << line.toStdString();
        // The first two characters are the "; " prefix. They are left out because the width limit
        // applies to the text alone.
        EXPECT_LE(frmAddComment::get().textWidth(line.mid(2)), frmAddComment::CommentWidth);
    }
}

TEST_F(FractalsMenuTest, AnUnchangedOkOrCancelDoesNotMarkTheIfs) {
    openList("lists/worked.ifs");
    // Exactly the text the dialog opens with. OK compares it with what is stored, and equal text
    // is not an edit.
    comment("three half-size copies\ncorners at (0,0), (1,0) and (0.5,1)\n");
    EXPECT_EQ(g().EditCount, 0);
    EXPECT_FALSE(g().IfsModified);
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmAddComment&>(d);
        QTest::keyClicks(dialog.txtComment, "more");
        QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
    });
    main().mnuCodeComment->trigger();
    EXPECT_EQ(g().EditCount, 0);
    EXPECT_EQ(g().CurrentIfs.CommentCount, 2);
    EXPECT_EQ(frmfunctions::get().Caption(), "IFS [Triangle]");
}

TEST_F(FractalsMenuTest, RenamingOnlyTheCaseCountsAsAnEdit) {
    openList("lists/worked.ifs");
    // The same name in the same case is not an edit.
    rename("Triangle");
    EXPECT_EQ(g().EditCount, 0);
    EXPECT_EQ(frmfunctions::get().Caption(), "IFS [Triangle]");
    // Trimmed first, then compared with regard to case: "TRIANGLE" differs from "Triangle" and
    // counts as one edit.
    rename("  TRIANGLE ");
    EXPECT_EQ(g().CurrentIfs.Name, "TRIANGLE");
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_TRUE(g().IfsModified);
    EXPECT_EQ(frmfunctions::get().Caption(), "IFS [TRIANGLE*]");
    // The list keeps the old name and check mark until the IFS is stored again.
    EXPECT_EQ(main().entryCaption(1), "Triangle");
    EXPECT_TRUE(item(5)->isChecked());
    // Cancel changes nothing.
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmIFSName&>(d);
        QTest::keyClicks(dialog.txtName, "Other");
        QTest::keyClick(dialog.txtName, Qt::Key_Escape);
    });
    main().mnuCodeRename->trigger();
    EXPECT_EQ(g().CurrentIfs.Name, "TRIANGLE");
    EXPECT_EQ(g().EditCount, 1);
}

namespace {
// The text a title bar shows for a window's title as stored, as the toolkit resolves it for a
// title bar (a child window's frame draws its title through the same resolution).
QString shownTitle(const QWidget& w) {
    QWidget probe;
    // Qt resolves "[*]" by this flag, to an asterisk when it is set and to nothing when it is
    // clear, so the probe needs the same flag as the window.
    probe.setWindowModified(w.isWindowModified());
    probe.setWindowTitle(w.windowTitle());
    // Asking for the id creates the native window; until then windowHandle() is null.
    probe.winId();
    return probe.windowHandle()->title();
}
} // namespace

// A title takes "[*]" as the toolkit's place of its own unsaved mark; the program's title bars
// show every name as typed, and the IFS window's own mark of unsaved edits follows the edits.
TEST_F(FractalsMenuTest, TitleBarsShowTheNamesAsTyped) {
    // The placeholder is part of the file name, so it must come through in the main window's
    // title.
    answers.answerFile(addDataFile("lists/worked.ifs", "Ferns [*] list.ifs"));
    main().mnuOpen->trigger();
    EXPECT_TRUE(main().windowHandle()->title().startsWith("Quillory - Ferns [*] list"))
        << main().windowHandle()->title().toStdString();
    frmfunctions& table = frmfunctions::get();
    EXPECT_EQ(shownTitle(*table.frame()), "IFS [Triangle]");

    struct Case {
        const char* name;
        // The title is "IFS [", the name, the mark and "]". An empty name thus gives "IFS [*]",
        // which looks just like the placeholder, and "[*][*]" gives "IFS [[*][*]*]".
        const char* title; // the title bar's text once renamed (the rename is an edit)
    } cases[] = {{"", "IFS [*]"}, {"Fern [*] copy", "IFS [Fern [*] copy*]"}, {"[*][*]", "IFS [[*][*]*]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.modalDrivers.push_back([&c](QDialog& d) {
            auto& dialog = static_cast<frmIFSName&>(d);
            QTest::keyClicks(dialog.txtName, QString::fromUtf8(c.name));
            QTest::keyClick(dialog.txtName, Qt::Key_Return);
        });
        main().mnuCodeRename->trigger();
        // The caption as the program knows it and the text as the toolkit shows it must agree; an
        // unescaped placeholder would make them differ.
        EXPECT_EQ(table.Caption(), c.title);
        EXPECT_EQ(shownTitle(*table.frame()), c.title);
    }
}

// Add As proposes the document's own name, whatever its title bar shows around it.
TEST_F(FractalsMenuTest, AddAsProposesTheIfsNameItself) {
    openList("lists/worked.ifs");
    // Names that could be confused with the caption's own brackets and asterisk. Taking the name
    // back out of the caption "IFS [Fern **]" could lose an asterisk that belongs to it.
    for (const char* name : {"Fern [*] copy", "Fern *", "]["}) {
        SCOPED_TRACE(name);
        answers.modalDrivers.push_back([name](QDialog& d) {
            auto& dialog = static_cast<frmIFSName&>(d);
            dialog.txtName->selectAll();
            QTest::keyClicks(dialog.txtName, QString::fromUtf8(name));
            QTest::keyClick(dialog.txtName, Qt::Key_Return);
        });
        main().mnuCodeRename->trigger();
        // Stops here if the rename failed, as the proposal below would then prove nothing.
        ASSERT_EQ(g().CurrentIfs.Name, name);
        QString proposed;
        answers.modalDrivers.push_back([&proposed](QDialog& d) {
            auto& dialog = static_cast<frmSaveIFSAs&>(d);
            proposed = dialog.txtName->text();
            QTest::mouseClick(dialog.cmdSave, Qt::LeftButton);
        });
        item(1)->trigger();
        EXPECT_EQ(proposed, name);
        EXPECT_EQ(g().CurrentIfs.Name, name);
        // The name is new to the list, so the entry is appended and stands last.
        EXPECT_EQ(main().entryCaption(main().listEntryCount()), name);
    }
}

// ---- File > New ----

TEST_F(FractalsMenuTest, NewChaosGameDisablesTheIfsEntriesAndNewIfsEnablesThemAgain) {
    openList("lists/worked.ifs");
    // Turns Leaf into a chaos game, so that the list has one entry of each kind: item 5 is an IFS,
    // item 6 a chaos game.
    g().FractalList[2].IsChaosGame = true;
    main().mnuNewChaosGame->trigger();
    EXPECT_EQ(g().ChaosGameMode, 1);
    EXPECT_EQ(g().CodeForm, 2);
    EXPECT_TRUE(main().mnuCodeFP->isChecked());
    EXPECT_FALSE(main().mnuMatrix->isChecked());
    // Entries of the other kind are disabled, not removed, so that going back to IFS mode can
    // enable them again.
    EXPECT_FALSE(item(5)->isEnabled());
    EXPECT_TRUE(item(6)->isEnabled());
    EXPECT_FALSE(item(5)->isChecked());
    // The new document is untitled and belongs to no entry, hence 0 and no check mark.
    EXPECT_EQ(g().CurrentListEntry, 0);
    EXPECT_EQ(g().CurrentIfs.Name, "Untitled");
    EXPECT_TRUE(g().CGRefPoint.IsSet);
    // The reference point starts halfway across the design window.
    EXPECT_FLOAT_EQ(g().CGRefPoint.X, (g().DesignXMin + g().DesignXMax) / 2);
    EXPECT_EQ(main().mnuSaveIFSas->text(), "Save Chaso Game Fractals List &As...");
    EXPECT_EQ(main().mnuOpen->text(), "&Open Chaos Game File...");
    EXPECT_EQ(main().mnuSaveCurrent->text(), "Save &Current Chaos Game to File..");
    EXPECT_TRUE(main().mnuDesignCGMoves->isVisible());
    EXPECT_FALSE(main().mnuDesignScale->isVisible());
    EXPECT_EQ(frmfunctions::get().Caption(), "IFS [Untitled]");
    QAction* newButton = main().ToolbarButtons[MDIForm1::tbNew];
    ASSERT_TRUE(newButton);
    // The button's wording for the current mode is kept in the action's data.
    EXPECT_EQ(newButton->data().toString(), "New Chaos Game");
    EXPECT_EQ(main().ToolbarButtons[MDIForm1::tbOpen]->data().toString(), "Open Chaos Game file");
    EXPECT_TRUE(main().ToolbarButtons[MDIForm1::tbFixedPoint]->isEnabled());

    // The way back must undo each switch made above: captions, button wording, code form and the
    // design commands.
    main().mnuNewIFS->trigger();
    EXPECT_EQ(newButton->data().toString(), "New IFS");
    EXPECT_FALSE(main().ToolbarButtons[MDIForm1::tbFixedPoint]->isEnabled());
    EXPECT_EQ(g().ChaosGameMode, 0);
    EXPECT_EQ(g().CodeForm, 0);
    EXPECT_TRUE(main().mnuMatrix->isChecked());
    EXPECT_FALSE(main().mnuCodeFP->isChecked());
    EXPECT_TRUE(item(5)->isEnabled());
    EXPECT_TRUE(item(6)->isEnabled());
    EXPECT_EQ(main().mnuSaveIFSas->text(), "Save IFS Fractals List &As...");
    EXPECT_EQ(main().mnuFileAppend->text(), "Appen&d IFS File...");
    EXPECT_FALSE(main().mnuDesignCGMoves->isVisible());
    EXPECT_TRUE(main().mnuDesignScale->isVisible());
    // The list itself is untouched by both.
    EXPECT_EQ(main().listEntryCount(), 2);
    EXPECT_FALSE(g().ListModified);
}

TEST_F(FractalsMenuTest, NewIfsReturnsToTheMatrixFormLastChosen) {
    // Picks the other of the two matrix forms. The choice is kept in MatrixFunctionForm, which the
    // trip through chaos-game mode must leave alone, since that mode checks the fixed-point form
    // instead.
    main().mnuCodeMatrixFormat->trigger();
    ASSERT_EQ(g().MatrixFunctionForm, 1);
    main().mnuNewChaosGame->trigger();
    main().mnuNewIFS->trigger();
    EXPECT_TRUE(main().mnuCodeMatrixFormat->isChecked());
    EXPECT_FALSE(main().mnuMatrix->isChecked());
}

TEST_F(FractalsMenuTest, CancelAtTheUnsavedQuestionKeepsTheDocumentAndMode) {
    openList("lists/worked.ifs");
    g().IfsModified = true;
    g().EditCount = 1;
    // One Cancel for each of the two commands below; each asks once, so two messages are expected.
    answers.messageAnswers = {platform::vbCancel, platform::vbCancel};
    main().mnuNewChaosGame->trigger();
    main().mnuNewIFS->trigger();
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.lastMessage().title, "Continue without saving?");
    // The question comes before the mode is switched. If it came after, Cancel would leave the old
    // document under the wrong menus.
    EXPECT_EQ(g().ChaosGameMode, 0);
    EXPECT_EQ(g().CurrentIfs.Name, "Triangle");
    EXPECT_EQ(g().CurrentListEntry, 1);
    EXPECT_EQ(g().EditCount, 1);
    EXPECT_TRUE(item(5)->isChecked());
    EXPECT_EQ(main().mnuOpen->text(), "&Open IFS File...");
}

TEST_F(FractalsMenuTest, TheNewSubmenuStandsFirstInTheFileMenu) {
    const QList<QAction*> items = main().mnuFile->actions();
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.first()->menu(), main().mnuNew);
    EXPECT_EQ(main().mnuNew->title(), "&New");
    // The document kinds come first; the movie entries follow them.
    const QList<QAction*> news = main().mnuNew->actions();
    // At least three, so entries added after the document kinds do not break the test.
    ASSERT_GE(news.size(), 3);
    EXPECT_EQ(news[0]->text(), "&IFS");
    EXPECT_EQ(news[1]->text(), "&Chaos Game");
    EXPECT_EQ(news[2]->text(), "&Sierpinski Triangle Game");
    // Pretends a drawing is running; starting the triangle game has to stop it.
    g().IsDrawing = true;
    main().mnuNewSTG->trigger();
    EXPECT_FALSE(g().IsDrawing);
}

// The whole road through the menu as a user takes it: add, rename, comment, choose, delete, clear.
TEST_F(FractalsMenuTest, TheFractalsMenuEndToEnd) {
    main().ClearIFSMenu();
    QMenu* menu = main().mnuFractals;
    // Clicks the action with the mouse in the opened menu, where the helpers above trigger it
    // directly. Events are processed before the click so that the menu is shown and laid out, and
    // after it so that the closing is finished before the next step.
    auto click = [menu](QAction* action) {
        menu->popup(QPoint(10, 10));
        QApplication::processEvents();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QApplication::processEvents();
    };
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmSaveIFSAs&>(d);
        QTest::keyClicks(dialog.txtName, "First");
        QTest::mouseClick(dialog.cmdSave, Qt::LeftButton);
    });
    click(item(1));
    ASSERT_EQ(captions(), QStringList({"First"}));
    // Changes the document alone; the list entry is still called First.
    rename("Second");
    comment("A second IFS\nwith a comment");
    EXPECT_EQ(frmfunctions::get().Caption(), "IFS [Second*]");
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmSaveIFSAs&>(d);
        EXPECT_EQ(dialog.txtName->text(), "Second");
        EXPECT_TRUE(dialog.picName[0]->isVisible());
        QTest::mouseClick(dialog.cmdSave, Qt::LeftButton);
    });
    click(item(1));
    // The new name matches no entry, so the document is added as a second one and First stays as
    // it was.
    EXPECT_EQ(captions(), QStringList({"First", "Second"}));
    EXPECT_TRUE(item(6)->isChecked());
    EXPECT_EQ(g().FractalList[2].CommentCount, 2);
    EXPECT_EQ(frmfunctions::get().Caption(), "IFS [Second]");
    // No question about unsaved edits is expected, as adding the document has just stored them.
    click(item(5));
    EXPECT_EQ(g().CurrentIfs.Name, "First");
    // First was stored before the comment was written, so it must come back without one; the
    // entries share nothing with the edited document.
    EXPECT_EQ(g().CurrentIfs.CommentCount, 0);
    EXPECT_TRUE(item(5)->isChecked());
    EXPECT_FALSE(item(6)->isChecked());
    // Entry 1 is current and has no unsaved edits, so its deletion asks once.
    answers.messageAnswers = {platform::vbYes};
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmDeleteIFS&>(d);
        ASSERT_EQ(dialog.chkFractal.size(), 2u);
        EXPECT_EQ(dialog.chkFractal[1]->text(), "Second");
        QTest::mouseClick(dialog.chkFractal[0], Qt::LeftButton, {},
                          QPoint(6, dialog.chkFractal[0]->height() / 2));
        QTest::mouseClick(dialog.cmdDelete, Qt::LeftButton);
    });
    click(item(2));
    EXPECT_EQ(answers.lastMessage().prompt, "Really delete the current IFS from list?");
    EXPECT_EQ(captions(), QStringList({"Second"}));
    // The list was changed by adding and deleting, so Clear List asks twice: OK to deleting, No to
    // saving.
    answers.messageAnswers = {platform::vbOK, platform::vbNo};
    click(item(3));
    EXPECT_EQ(answers.lastMessage().title, "Save IFS List?");
    EXPECT_EQ(main().listEntryCount(), 0);
    EXPECT_EQ(main().mnuNames.size(), 4u);
    // The document outlives both the deletion of its entry and the clearing of the list.
    EXPECT_EQ(g().CurrentIfs.Name, "First");
}
