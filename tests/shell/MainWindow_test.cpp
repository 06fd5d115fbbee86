#include "support/ProgramFixture.h"

#include <QMenu>
#include <QMenuBar>

using MainWindowTest = ProgramFixture;

TEST_F(MainWindowTest, MenuBarHasTheEightMenusInOrder) {
    QStringList titles;
    for (QAction* action : main().menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Code", "&Design", "&Draw", "Fr&actals", "&Window", "&Help"}));
}

TEST_F(MainWindowTest, MessagesGoThroughTheResponder) {
    answers.messageAnswers.push_back(platform::vbNo);
    EXPECT_EQ(platform::MsgBox("Sure?", platform::vbYesNo + platform::vbQuestion, "Ask"), platform::vbNo);
    EXPECT_EQ(platform::MsgBox("Done"), platform::vbOK);
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.messages[0].style, 36);
    EXPECT_EQ(answers.messages[1].title, "Quillory");
}
