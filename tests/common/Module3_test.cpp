/*
 * Runs the file and colour dialogs against scripted answers instead of real windows. The fixture's
 * answers object both supplies queued replies and records what each dialog was asked, so a test
 * can check the by-reference arguments and the request. A call with no reply queued behaves as
 * cancelled.
 */
#include "common/Module3.h"
#include "support/ProgramFixture.h"

#include <QDir>

using Module3Test = ProgramFixture;

TEST_F(Module3Test, CancelLeavesEveryArgumentAlone) {
    QString title = "Open IFS file", file = "before";
    int index = 2;
    std::int32_t colour = 7;
    // A marker value in the shared colour list, to show that a cancelled colour dialog does not
    // write it back.
    g().CustomColors[3] = 99;
    EXPECT_FALSE(Module3::ShowOpen("Iterated Function Systems (*.ifs)|*.ifs", "/x", title, file, &main()));
    EXPECT_FALSE(
        Module3::ShowSave("IFS text files (*.ifs)|*.ifs", "/x", title, file, index, &main(), "Fern.ifs"));
    EXPECT_FALSE(Module3::ShowColor(5, colour, &main()));
    EXPECT_EQ(title, "Open IFS file");
    EXPECT_EQ(file, "before");
    EXPECT_EQ(index, 2);
    EXPECT_EQ(colour, 7);
    EXPECT_EQ(g().CustomColors[3], 99);
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(answers.files.size(), 2u);
    EXPECT_FALSE(answers.files[0].save);
    EXPECT_EQ(answers.files[0].title, "Open IFS file");
    EXPECT_EQ(answers.files[0].initialFolder, "/x");
    EXPECT_TRUE(answers.files[1].save);
    EXPECT_EQ(answers.files[1].defaultName, "Fern.ifs");
    EXPECT_EQ(answers.files[1].filterIndex, 2);
}

TEST_F(Module3Test, AChosenFileGivesPathAndTitle) {
    QString title = "Save IFS file", file;
    int index = 1;
    const QString chosen = QDir::temp().filePath("ferns.ifs");
    answers.answerFile(chosen, 1);
    EXPECT_TRUE(Module3::ShowSave("IFS text files (*.ifs)|*.ifs", "", title, file, index, &main(), ""));
    EXPECT_EQ(file, chosen);
    // The title argument goes in as the dialog's caption and comes back as the bare file name,
    // without its folder.
    EXPECT_EQ(title, "ferns.ifs");
    EXPECT_EQ(answers.files.size(), 1u);
}

TEST_F(Module3Test, CustomColoursLastForTheRun) {
    platform::ColorAnswer first;
    first.colour = 0x00FF00;
    first.custom[0] = 0x123456;
    answers.colourAnswers.push_back(first);
    std::int32_t chosen = 0;
    EXPECT_TRUE(Module3::ShowColor(255, chosen, &main()));
    EXPECT_EQ(chosen, 0x00FF00);
    EXPECT_EQ(answers.colours[0].initial, 255);
    // No second answer is queued, so this dialog is cancelled, yet its request must already carry
    // the custom colour stored by the first one.
    std::int32_t again = 0;
    EXPECT_FALSE(Module3::ShowColor(0, again, &main()));
    EXPECT_EQ(answers.colours[1].custom[0], 0x123456); // offered again by the next dialog
}
