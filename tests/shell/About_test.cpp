/*
 * Checks the about box in two ways: through the window, with clicks and the menu entry, and by
 * calling the example functions without the program fixture. The window tests share the one form
 * that get() returns, so the click test reads its starting example rather than assuming one.
 */
#include "shell/AboutExamples.h"
#include "shell/frmAbout.h"
#include "support/ProgramFixture.h"

#include <QLabel>
#include <QTest>

#include "platform/PictureBox.h"

using AboutTest = ProgramFixture;

TEST_F(AboutTest, ClicksStepThroughTheSevenExamplesAndWrapAround) {
    frmAbout& about = frmAbout::get();
    const int first = about.exampleShown();
    ASSERT_GE(first, 1);
    ASSERT_LE(first, 7);
    about.show();
    // Seven steps through seven examples must end on the starting one, whichever it was.
    for (int i = 0; i < 7; ++i)
        QTest::mouseClick(about.lblName, Qt::LeftButton);
    EXPECT_EQ(about.exampleShown(), first);
    about.showExampleNumber(7);
    QTest::mouseClick(about.Picture1, Qt::LeftButton);
    EXPECT_EQ(about.exampleShown(), 1);
    EXPECT_EQ(about.lblName->text(), "Sierpinski Triangle");
}

TEST_F(AboutTest, HelpAboutShowsTheBoxModally) {
    main().mnuWindowAbout->trigger();
    EXPECT_EQ(answers.modalCount, 1);
    EXPECT_EQ(frmAbout::get().windowTitle(), "About Quillory");
    EXPECT_TRUE(frmAbout::get().lblVersion->text().startsWith("Compiled "));
}

TEST(AboutExamples, NamesAndPictures) {
    EXPECT_EQ(about::exampleName(3), "Heighway's Dragon");
    // 0 and 8 lie just outside the valid range of 1 to 7 and give an empty name.
    EXPECT_EQ(about::exampleName(0), "");
    EXPECT_EQ(about::exampleName(8), "");
    for (int k = 1; k <= 7; ++k) {
        const IfsRecord ifs = about::exampleIfs(k);
        float sum = 0;
        for (int i = 0; i < ifs.MapCount; ++i)
            sum += ifs.P[i];
        // Adding in float can round, so the sum may miss 1 slightly.
        EXPECT_NEAR(sum, 1.0f, 1e-6) << k;
        // Every example draws a picture with a fair share of points.
        const QImage picture = about::drawExample(k, 100);
        int set = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                set += picture.pixel(x, y) != qRgb(255, 255, 255);
        // The picture has 100 x 100 = 10000 pixels, so more than 3% must differ from white.
        EXPECT_GT(set, 300) << k;
    }
}
