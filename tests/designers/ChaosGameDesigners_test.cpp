// A chaos game keeps moves where an IFS keeps coefficients: File > New > Chaos Game hides every
// designer, so that no designer's Create reaches the game.
#include "designers/DesignerFixture.h"
#include "designers/DesignerRegistry.h"
#include "designers/DesignerWindow.h"

TEST_F(DesignerFixture, ANewChaosGameHidesEveryDesignerAndItsWindowItem) {
    MDIForm1& m = main();
    for (int i = 0; i < designers::ExampleCount; ++i) {
        SCOPED_TRACE(designers::exampleRow(i).caption);
        answers.messageAnswers = {platform::vbOK};
        m.mnuNewIFS->trigger();
        ASSERT_NO_FATAL_FAILURE(openExample(i));
        DesignerWindow* w = designers::exampleWindow(i, false);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->Visible());
        const auto item = static_cast<std::size_t>(designers::exampleRow(i).windowItem);
        ASSERT_TRUE(m.mnuWin[item]->isVisible());
        answers.messageAnswers = {platform::vbOK};
        m.mnuNewChaosGame->trigger();
        ASSERT_EQ(g().ChaosGameMode, 1);
        EXPECT_FALSE(w->Visible());
        EXPECT_FALSE(m.mnuWin[item]->isVisible());
        EXPECT_EQ(g().CurrentIfs.Name, QStringLiteral("Untitled"));
        EXPECT_EQ(g().CurrentIfs.MapCount, 1);
    }
}
