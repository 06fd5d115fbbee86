// Whether the current IFS has unsaved edits is the document's to say (its edit count), never a
// reading of the function table's caption: a name may itself end in "*" or hold "[*]".
#include "colouring/frmColorStealing.h"
#include "document/frmAddComment.h"
#include "document/frmDeleteIFS.h"
#include "document/frmIFSName.h"
#include "document/frmSaveIFSAs.h"
#include "function_table/frmfunctions.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the program through its menus and dialogs and compares what its windows show with the
// document's edit count. File answers, message answers and dialog drivers are queued in answers
// before the menu action that uses them, because a modal dialog is worked through while trigger()
// is still running. The IFS names contain stars, so the text of a caption alone can't tell a saved
// IFS from an edited one.
class UnsavedMark : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        main().show();
        main().MDIForm_Load();
        answers.answerFile(testDataPath("lists/worked.ifs"));
        main().mnuOpen->trigger();
        // Drops what start-up and opening the list recorded, so a test sees messages from its own
        // steps only.
        answers.messages.clear();
    }

    QString caption() { return frmfunctions::get().Caption(); }

    void rename(const QString& name) {
        answers.modalDrivers.push_back([name](QDialog& d) {
            auto& dialog = static_cast<frmIFSName&>(d);
            // Typed without clearing the box, so this relies on the dialog opening with its text
            // empty or selected.
            QTest::keyClicks(dialog.txtName, name);
            QTest::keyClick(dialog.txtName, Qt::Key_Return);
        });
        main().mnuCodeRename->trigger();
    }
    void addAs(const QString& name) {
        answers.modalDrivers.push_back([name](QDialog& d) {
            auto& dialog = static_cast<frmSaveIFSAs&>(d);
            dialog.txtName->selectAll();
            QTest::keyClick(dialog.txtName, Qt::Key_Backspace);
            QTest::keyClicks(dialog.txtName, name);
            QTest::mouseClick(dialog.cmdSave, Qt::LeftButton);
        });
        main().mnuNames[1]->trigger();
    }
    // An edit: a comment line added and OK.
    void comment(const QString& line) {
        answers.modalDrivers.push_back([line](QDialog& d) {
            auto& dialog = static_cast<frmAddComment&>(d);
            dialog.txtComment->setFocus();
            QTest::keyClicks(dialog.txtComment, line);
            QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
        });
        main().mnuCodeComment->trigger();
    }
    // File > Save Current IFS to File.
    void saveCurrent() {
        const QString file = files.filePath(QStringLiteral("current.ifs"));
        answers.answerFile(file);
        // The overwrite answer is queued only when the file is there; otherwise it would stay in
        // the queue and answer a later, unrelated question. In the first test the first save finds
        // no file and the second one does.
        if (QFile::exists(file)) answers.messageAnswers.push_back(platform::vbYes);
        main().mnuSaveCurrent->trigger();
    }

    // Created anew for each test, so a test's first save never meets a file left by another.
    QTemporaryDir files;
};

TEST_F(UnsavedMark, ANameEndingInAStarTakesTheMarkAndLosesItAsTheEditsCount) {
    rename(QStringLiteral("Fern*"));
    // The rename counts as an edit: the name's own star plus the mark gives two. Saving takes away
    // one.
    EXPECT_EQ(caption(), QStringLiteral("IFS [Fern**]"));
    saveCurrent();
    ASSERT_EQ(g().EditCount, 0);
    EXPECT_EQ(caption(), QStringLiteral("IFS [Fern*]"));
    comment(QStringLiteral("an edit"));
    ASSERT_GT(g().EditCount, 0);
    EXPECT_EQ(caption(), QStringLiteral("IFS [Fern**]"));
    saveCurrent();
    EXPECT_EQ(caption(), QStringLiteral("IFS [Fern*]"));
}

// The current entry without unsaved edits is deleted only after the question, whatever its name.
TEST_F(UnsavedMark, DeletingTheCurrentEntryNamedWithAStarAsks) {
    const QString list = files.filePath(QStringLiteral("stars.ifs"));
    {
        // The end of this block destroys the QFile, which flushes and closes it before the program
        // reads the list.
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Fern* {\n   0.500000  0.000000  0.000000  0.500000  0.000000  0.000000  1.000000\n}\n");
    }
    answers.answerFile(list);
    main().mnuOpen->trigger();
    ASSERT_EQ(main().listEntryCount(), 1);
    // The same caption as an edited IFS named "Fern" would have, yet the edit count is 0.
    ASSERT_EQ(caption(), QStringLiteral("IFS [Fern*]"));
    ASSERT_EQ(g().EditCount, 0);
    answers.messages.clear();
    answers.messageAnswers.push_back(platform::vbNo);
    answers.modalDrivers.push_back([](QDialog& d) {
        auto& dialog = static_cast<frmDeleteIFS&>(d);
        QCheckBox* box = dialog.chkFractal[0];
        // Clicks near the left edge at half height, on the check indicator, since the centre of a
        // wide check box can lie outside its clickable part.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QTest::mouseClick(dialog.cmdDelete, Qt::LeftButton);
    });
    main().mnuNames[2]->trigger();
    // Exactly one message shows that the star was not taken for unsaved edits, which would have
    // changed the question.
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().prompt, QStringLiteral("Really delete the current IFS from list?"));
    EXPECT_EQ(main().listEntryCount(), 1) << "No keeps the entry";
}

// Colour stealing lists the current IFS with the unsaved mark only while it has unsaved edits.
TEST_F(UnsavedMark, ColourStealingMarksTheCurrentIfsByItsEdits) {
    answers.messageAnswers = {platform::vbOK};
    main().mnuNewIFS->trigger();
    rename(QStringLiteral("Fern [*] copy"));
    saveCurrent();
    ASSERT_EQ(g().EditCount, 0);
    main().mnuColors[2]->trigger();
    QListWidget* list = frmColorStealing::get().listColoringIFS;
    ASSERT_GE(list->count(), 1);
    // The current IFS is expected in the last row, with the "[*]" inside its name kept as typed
    // and no mark added.
    EXPECT_EQ(list->item(list->count() - 1)->text(), QStringLiteral("Fern [*] copy"));
}

} // namespace
