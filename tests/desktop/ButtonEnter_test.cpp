// Enter typed by the X server on a dialog's command button that has the keys presses that button,
// not the dialog's default.
#include "engine/frmHowMany.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

using ButtonEnterTest = DesktopFixture;

} // namespace

// 777 typed into Draw This Many, then Tab to Cancel and Enter: the dialog is cancelled and nothing
// is drawn, each time it is opened.
TEST_F(ButtonEnterTest, EnterOnHowManysCancelDrawsNothing) {
    const std::int64_t before = main().PointCount;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // As a person gives the command: from the main window, active again after the dialog.
        ASSERT_TRUE(QTest::qWaitFor([this] { return main().isActiveWindow(); }, 5000));
        bool driven = false;
        answers.modalDrivers.push_back([&](QDialog& dialog) {
            driven = true;
            auto& d = static_cast<frmHowMany&>(dialog);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return d.isActiveWindow() && QApplication::focusWidget() == d.txtPlay; }, 10000))
                << "the dialog active with the keys in its box";
            keys.type({XK_7});
            keys.type({XK_7});
            ASSERT_TRUE(type({XK_7}, [&] { return d.txtPlay->text() == QLatin1String("777"); }))
                << d.txtPlay->text().toStdString();
            for (int tabs = 0; tabs < 6 && QApplication::focusWidget() != d.cmdCancel; ++tabs) {
                const QWidget* from = QApplication::focusWidget();
                type({XK_Tab}, [from] { return QApplication::focusWidget() != from; });
            }
            ASSERT_EQ(QApplication::focusWidget(), d.cmdCancel);
            EXPECT_TRUE(type({XK_Return}, [&] { return !d.isVisible(); }));
        });
        main().mnuDrawFixedNumber->trigger();
        EXPECT_TRUE(driven);
        EXPECT_EQ(g().DialogResult, 2);
        EXPECT_EQ(main().PointCount, before);
    }
}
