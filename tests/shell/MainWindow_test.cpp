/*
 * Checks the main window's menu bar and the way message boxes are answered in tests. The menu
 * tests read titles and access letters from the live bar, then press those letters in the shown
 * window. Message boxes take queued answers and are recorded for inspection.
 */
#include "output/frmCombinations.h"
#include "support/Menus.h"
#include "support/ProgramFixture.h"

#include <QMenu>
#include <QMenuBar>

#include <set>

using MainWindowTest = ProgramFixture;

TEST_F(MainWindowTest, MenuBarHasTheEightMenusInOrder) {
    QStringList titles;
    for (QAction* action : main().menuBar()->actions())
        titles << action->text();
    // The ampersand marks the access letter: Draw uses R and Fractals A, since D and F belong to
    // Design and File.
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Code", "&Design", "D&raw", "Fr&actals", "&Window", "&Help"}));
}

// Alt with a menu's letter opens that menu, the same one each time.
TEST_F(MainWindowTest, EveryTopMenuHasALetterOfItsOwn) {
    for (QMenuBar* bar : {main().menuBar(), frmCombinations::get().menuBar()}) {
        // Fresh for each bar, so only letters within one bar must differ.
        std::set<int> letters;
        for (QAction* menu : bar->actions()) {
            const Qt::Key letter = accessKey(menu->text());
            EXPECT_NE(letter, Qt::Key_unknown) << menu->text().toStdString();
            EXPECT_TRUE(letters.insert(letter).second) << menu->text().toStdString();
        }
    }

    main().show();
    QApplication::setActiveWindow(&main());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    for (QAction* item : main().menuBar()->actions()) {
        QMenu* menu = item->menu<QMenu*>();
        for (int time = 0; time < 2; ++time) {
            QTest::keyClick(main().windowHandle(), accessKey(item->text()), Qt::AltModifier);
            EXPECT_TRUE(menu->isVisible()) << item->text().toStdString() << " " << time;
            menu->close();
        }
    }
}

// The queued No answers the first box; the second finds the queue empty and gets OK.
TEST_F(MainWindowTest, MessagesGoThroughTheResponder) {
    answers.messageAnswers.push_back(platform::vbNo);
    EXPECT_EQ(platform::MsgBox("Sure?", platform::vbYesNo + platform::vbQuestion, "Ask"), platform::vbNo);
    EXPECT_EQ(platform::MsgBox("Done"), platform::vbOK);
    ASSERT_EQ(answers.messages.size(), 2u);
    // Yes/No is 4 and the question icon 32, together 36.
    EXPECT_EQ(answers.messages[0].style, 36);
    EXPECT_EQ(answers.messages[1].title, "Quillory");
}
