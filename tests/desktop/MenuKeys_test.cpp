// The key of a menu item typed on a desktop, where the window frames have close keys of their own:
// Ctrl+W, the key of Draw > Scale to Fit, runs the item, or does nothing while the item is disabled;
// it never closes a window.
#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

std::vector<QString>& ambiguities() {
    static std::vector<QString> seen;
    return seen;
}
void catchAmbiguities(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (text.contains(QLatin1String("Ambiguous shortcut"))) ambiguities().push_back(text);
    if (type == QtFatalMsg) abort();
}

class MenuKeysTest : public DesktopFixture {
  protected:
    void TearDown() override {
        if (previousHandler) qInstallMessageHandler(previousHandler);
        DesktopFixture::TearDown();
    }
    QtMessageHandler previousHandler = nullptr;
};

} // namespace

TEST_F(MenuKeysTest, CtrlWScalesToFitOrDoesNothingAndClosesNoWindow) {
    previousHandler = qInstallMessageHandler(catchAmbiguities);
    const struct {
        const char* name;
        platform::Form* window;
    } windows[] = {{"table", &table()}, {"fractal", &frmFractal::get()}, {"design", &frmDesign::get()}};
    QSignalSpy scaled(main().mnuCalcScale, &QAction::triggered);
    for (const auto& w : windows) {
        main().mdiArea->setActiveSubWindow(w.window->frame());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return main().mdiArea->activeSubWindow() == w.window->frame(); }, 5000));
        for (bool frozen : {true, false}) {
            SCOPED_TRACE(std::string(w.name) + (frozen ? ", scale frozen" : ", scale free"));
            if (main().mnuDrawFreezeScale->isChecked() != frozen) main().mnuDrawFreezeScale->trigger();
            ASSERT_EQ(main().mnuCalcScale->isEnabled(), !frozen);
            scaled.clear();
            ambiguities().clear();
            keys.type({XK_Control_L, XK_w});
            // Typed, the key has arrived once the X server has answered a round trip after it.
            QTest::qWait(300);
            EXPECT_EQ(scaled.size(), frozen ? 0 : 1);
            EXPECT_TRUE(ambiguities().empty());
            EXPECT_TRUE(table().Visible() && frmFractal::get().Visible() && frmDesign::get().Visible());
            EXPECT_EQ(main().mdiArea->activeSubWindow(), w.window->frame());
        }
    }
}
