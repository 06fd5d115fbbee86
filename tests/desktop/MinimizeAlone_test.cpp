// Minimizing a window of the program on a desktop minimizes that window alone: the help window is a
// window of its own, and a modal window minimized by the window manager comes back at once; neither
// takes the main window off the screen.
#include "figures/frmPolygon.h"
#include "platform/Dialogs.h"
#include "shell/HelpWindow.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

class MinimizeAloneTest : public DesktopFixture {
  protected:
    // The main window stays on the screen, unminimized, for as long as it takes the window manager
    // and the program to answer a minimize, and `settled` holds at the end.
    void expectMainStays(const std::function<bool()>& settled) {
        bool left = false;
        const bool done = QTest::qWaitFor(
            [&] {
                left = left || main().isMinimized() || !main().isVisible();
                return false;
            },
            1500);
        EXPECT_FALSE(done);
        EXPECT_FALSE(left) << "the main window left the screen";
        EXPECT_TRUE(QTest::qWaitFor(settled, 5000));
        EXPECT_FALSE(main().isMinimized());
    }

    // A modal window shown while `driver` runs, which then closes it.
    void whileModalShown(const std::function<void(QWidget&)>& driver, const std::function<void()>& show) {
        bool driven = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = nullptr;
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    modal = QApplication::activeModalWidget();
                    return modal && modal->isActiveWindow();
                },
                10000));
            if (!modal) return;
            driver(*modal);
            driven = true;
        });
        show();
        EXPECT_TRUE(driven);
    }
};

} // namespace

TEST_F(MinimizeAloneTest, TheHelpWindowMinimizesAlone) {
    QDir(folder.path()).mkdir(QStringLiteral("help"));
    ASSERT_TRUE(QFile::copy(resourcePath(QStringLiteral("help/overview.htm")),
                            QDir(folder.path()).filePath(QStringLiteral("help/overview.htm"))));
    main().mnuHelp->trigger();
    ASSERT_TRUE(main().hasForm<HelpWindow>());
    HelpWindow& help = main().form<HelpWindow>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return help.isActiveWindow(); }, 10000)) << "the help shown";

    keys.iconify(static_cast<Window>(help.winId()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return help.isMinimized(); }, 5000)) << "the help minimized";
    expectMainStays([&] { return help.isMinimized(); });

    // Help > Help brings it back.
    main().mnuHelp->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !help.isMinimized() && help.isActiveWindow(); }, 5000))
        << "the help back";
    EXPECT_FALSE(main().isMinimized());
}

TEST_F(MinimizeAloneTest, AMinimizedModalWindowComesBackAndLeavesTheMainWindowOnScreen) {
    const struct {
        const char* name;
        std::function<void()> show;
        std::function<void(QWidget&)> close;
    } rows[] = {
        {"a message box",
         [] {
             platform::MsgBox(QStringLiteral("Width must be positive.  "), platform::vbExclamation,
                              QStringLiteral("Error"));
         },
         [](QWidget& box) { static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click(); }},
        {"a dialog", [] { platform::runModal(frmPolygon::get()); },
         [](QWidget& dialog) { static_cast<frmPolygon&>(dialog).cmdCancel->click(); }},
    };
    platform::Responder* test = platform::setResponder(nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        whileModalShown(
            [&](QWidget& modal) {
                keys.iconify(static_cast<Window>(modal.winId()));
                expectMainStays(
                    [&] { return modal.isVisible() && !modal.isMinimized() && modal.isActiveWindow(); });
                row.close(modal);
            },
            row.show);
        EXPECT_TRUE(QTest::qWaitFor([this] { return main().isActiveWindow(); }, 5000));
    }
    platform::setResponder(test);
}
