// The movie creator minimized comes back by its key, F11, which its Window item shows, as by the
// Window item itself; what was typed in it stays.
#include "output/MovieFixture.h"
#include "support/Waits.h"
#include "support/WindowKeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

TEST_F(MovieCreatorTest, AMinimizedCreatorComesBackByItsKeyAndItsWindowItem) {
    const struct {
        const char* name;
        void (*bringBack)(MDIForm1&);
    } roads[] = {{"F11", [](MDIForm1& m) { keyThroughWindow(m, Qt::Key_F11); }},
                 {"Window item", [](MDIForm1& m) { m.mnuWin[11]->trigger(); }}};
    main().show();
    typeOver(mc().txtIterations, QStringLiteral("2500"));
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        mc().showMinimized();
        ASSERT_SOON(mc().isMinimized(), "the creator minimized");
        main().activateWindow();
        ASSERT_SOON(QApplication::activeWindow() == &main(), "the main window active");
        road.bringBack(main());
        ASSERT_SOON(!mc().isMinimized() && mc().isVisible(), "the creator back on screen");
        EXPECT_EQ(mc().txtIterations->text(), QStringLiteral("2500"));
    }
}
