// Clear List's offer to save, in chaos-game mode, over a list that also holds IFS entries: the
// Chaos Game file takes only the chaos games, so the others are not deleted unasked.
#include "document/frmSaveIFSAs.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ClearListKinds : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        main().show();
        main().MDIForm_Load();
        answers.answerFile(testDataPath("lists/worked.ifs"));
        main().mnuOpen->trigger();
        main().mnuNewChaosGame->trigger();
        answers.modalDrivers.push_back([](QDialog& d) {
            auto& dialog = static_cast<frmSaveIFSAs&>(d);
            dialog.txtName->selectAll();
            QTest::keyClicks(dialog.txtName, QStringLiteral("Game"));
            QTest::mouseClick(dialog.cmdSave, Qt::LeftButton);
        });
        main().mnuNames[1]->trigger(); // Add Current IFS to List As...
        ASSERT_EQ(main().listEntryCount(), 3);
        answers.messages.clear();
    }

    void clearList() { main().mnuNames[3]->trigger(); }
};

TEST_F(ClearListKinds, SavingOnlyTheChaosGamesAsksBeforeDeletingTheOthers) {
    // Delete all: OK; save changes: Yes; the others not saved: Cancel.
    answers.messageAnswers = {platform::vbOK, platform::vbYes, platform::vbCancel};
    answers.answerFile(folder.filePath("games.chg"));
    clearList();
    EXPECT_TRUE(QFile::exists(folder.filePath("games.chg")));
    ASSERT_EQ(answers.messages.size(), 3u) << "the IFS entries were deleted unasked";
    EXPECT_TRUE(
        answers.lastMessage().prompt.contains(QLatin1String("2 other entries of the list were not saved")))
        << answers.lastMessage().prompt.toStdString();
    EXPECT_EQ(main().listEntryCount(), 3);
    // Asked again and answered OK: all are deleted.
    answers.messages.clear();
    answers.messageAnswers = {platform::vbOK, platform::vbYes, platform::vbOK};
    answers.answerFile(folder.filePath("more.chg"));
    clearList();
    EXPECT_EQ(main().listEntryCount(), 0);
}

} // namespace
