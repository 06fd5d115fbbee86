/*
 * Tests what the Help menu's commands do: show a page in the help window, hand a web or mail
 * address to the system, or report a failure. Each fixture test triggers menu actions, or asks for
 * a topic directly, then reads the messages and addresses collected in the fixture's answers. The
 * help folder is made inside the fixture's own folder by the tests that need one, so its absence
 * is the starting state. The last test starts no program and looks at the shipped pages instead.
 */
#include "shell/HelpWindow.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>

using HelpTest = ProgramFixture;

TEST_F(HelpTest, MissingHelpGivesHelpErrorAndStillCountsAsShown) {
    // Set beforehand so that the last check can tell that asking for help stops a drawing, even
    // when no page can be shown.
    main().globals.IsDrawing = true;
    main().mnuHelp->trigger();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, "Help Error");
    EXPECT_EQ(answers.lastMessage().style, 48);
    EXPECT_EQ(answers.lastMessage().prompt, "The help file could not be loaded.\r\n\r\nMake sure that IFS Help.chm is in "
                                            "the same\r\nfolder that contains Quillory.");
    EXPECT_TRUE(main().HelpShown);
    EXPECT_FALSE(main().globals.IsDrawing);
}

TEST_F(HelpTest, HelpOpensTheOverviewPage) {
    QDir(folder.path()).mkdir("help");
    // A one-line page stands in for the shipped one; it is closed before the command so that its
    // text is on disk when the window reads it.
    QFile page(QDir(folder.path()).filePath("help/overview.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><h1>Overview</h1></body></html>");
    page.close();
    main().mnuHelp->trigger();
    EXPECT_TRUE(answers.messages.empty());
    ASSERT_TRUE(main().hasForm<HelpWindow>());
    EXPECT_TRUE(main().form<HelpWindow>().isVisible());
    EXPECT_EQ(main().form<HelpWindow>().currentTopic(), "overview.htm");
    main().CloseHelpWindows();
    EXPECT_FALSE(main().form<HelpWindow>().isVisible());
}

TEST_F(HelpTest, TopicsNeverLeaveTheHelpFolder) {
    QDir(folder.path()).mkdir("help");
    // The file really exists beside the help folder, where "../secret.htm" leads from it, so the
    // error cannot be put down to a missing file.
    QFile secret(QDir(folder.path()).filePath("secret.htm"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.close();
    main().GetHelpFile("../secret.htm");
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.lastMessage().title, "Help Error");
}

TEST_F(HelpTest, LinksAndWhetherTheyStopADrawing) {
    struct Case {
        // A pointer to member lets the table name a menu action without a window; it is joined to
        // the running test's main window when triggered.
        QAction* MDIForm1::*item;
        const char* url;
        bool stopsDrawing;
    } cases[] = {
        {&MDIForm1::mnuWebHelp, "https://quillory.example.org/Quillory/IFShelp/index.htm", false},
        {&MDIForm1::mnuHelpWeb, "https://quillory.example.org/Quillory/index.htm", true},
        {&MDIForm1::mnuHelpGallery, "https://quillory.example.org/Quillory/gallery/gallery.htm", true},
        {&MDIForm1::mnuHelpVisitClassic, "https://quillory.example.org/ifs/ifs.htm", true},
        {&MDIForm1::mnuHelpBug, "mailto:support@quillory.example.org?subject=Quillory%20Bug%20Report", true},
        {&MDIForm1::mnuHelpEmail, "mailto:support@quillory.example.org?subject=Quillory", true},
    };
    for (const Case& c : cases) {
        // Set again for each row, since a row that stops the drawing would leave it false for the
        // next one.
        main().globals.IsDrawing = true;
        (main().*c.item)->trigger();
        ASSERT_FALSE(answers.urls.empty());
        // The latest address is compared in encoded form, so the "%20" in the mail subject is not
        // turned back into a space. The addresses all differ, so a row that opened nothing would
        // be caught by the one left from the row before.
        EXPECT_EQ(answers.urls.back().toString(QUrl::FullyEncoded), c.url);
        EXPECT_EQ(main().globals.IsDrawing, !c.stopsDrawing) << c.url;
    }
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(HelpTest, FailedLinksSayWhichKind) {
    // From here each attempt to open an address reports failure. The gallery's web address and the
    // mail address then give their own messages, in the order triggered.
    answers.urlOpens = false;
    main().mnuHelpGallery->trigger();
    main().mnuHelpEmail->trigger();
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.messages[0].title, "URL Failed");
    EXPECT_EQ(answers.messages[0].prompt, "A problem occurred with the browser");
    EXPECT_EQ(answers.messages[1].title, "Mail Failed");
    EXPECT_EQ(answers.messages[1].prompt, "A problem occurred in trying to send email");
    EXPECT_EQ(answers.messages[1].style, 48);
}

TEST(HelpPages, EveryTopicTheProgramOpensIsShipped) {
    // The list is kept by hand, so a topic newly opened by the program has to be added here to be
    // checked. Upper and lower case matter where the file system tells them apart.
    const char* topics[] = {"overview.htm",
                            "designwindow.html",
                            "designwindowCG.html",
                            "howtoCreateBoxFractalDesign.html",
                            "howtoCreateFractalTilingDesign.html",
                            "howtoTile.html",
                            "howtocreatecomplexbasedesign.html",
                            "howtoTriangleFractalDesign.html",
                            "howtoCreateBinaryTree.html",
                            "howtoUseColorStealing.html",
                            "howtoCreatePythagoreanTree.html",
                            "howtoCreateLineFractalDesign.html",
                            "evaluationHelp.html",
                            "howtoCreateSymmetricFractal.html",
                            "transitionMovie.html",
                            "SierpinskiTriangles.html",
                            "KochCurves.html"};
    for (const char* topic : topics)
        EXPECT_TRUE(QFile::exists(resourcePath(QStringLiteral("help/") + topic))) << topic;
}
