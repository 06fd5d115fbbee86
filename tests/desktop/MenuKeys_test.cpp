// The key of a menu item typed on a desktop, where the window frames have close keys of their own:
// Ctrl+W, the key of Draw > Scale to Fit, runs the item, or does nothing while the item is disabled;
// it never closes a window. Shift+Delete, the key of Design > Clear Transformation, runs the item,
// or while the item is disabled reaches the fractal window, which clears its drawing with it. The
// title that has the menu bar's keys is shown.
#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "support/Menus.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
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

// The menu bar shows which title has its keys, in whichever child window they were taken: after a
// lone Alt the first title, after Esc out of an open menu that menu's title; given back, none.
TEST_F(MenuKeysTest, TheTitleWithTheKeysIsHighlighted) {
    QMenuBar* bar = main().menuBar();
    const auto shows = [bar](QMenu* menu) {
        const std::vector<QAction*> lit =
            menu ? std::vector<QAction*>{menu->menuAction()} : std::vector<QAction*>{};
        return QTest::qWaitFor([&] { return highlightedTitles(bar) == lit; }, 5000);
    };
    const struct {
        const char* name;
        platform::Form* window;
    } windows[] = {{"table", &table()}, {"fractal", &frmFractal::get()}, {"design", &frmDesign::get()}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        main().mdiArea->setActiveSubWindow(w.window->frame());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return main().mdiArea->activeSubWindow() == w.window->frame(); }, 5000));
        EXPECT_TRUE(shows(nullptr));

        ASSERT_TRUE(type({XK_Alt_L}, [bar] { return QApplication::focusWidget() == bar; }));
        EXPECT_EQ(bar->activeAction(), main().mnuFile->menuAction());
        EXPECT_TRUE(shows(main().mnuFile));
        ASSERT_TRUE(type({XK_Alt_L}, [bar] { return QApplication::focusWidget() != bar; }));
        EXPECT_TRUE(shows(nullptr));

        ASSERT_TRUE(type({XK_Alt_L, XK_r}, [this] { return main().mnuDraw->isVisible(); }));
        ASSERT_TRUE(type({XK_Escape}, [this] { return !main().mnuDraw->isVisible(); }));
        EXPECT_EQ(QApplication::focusWidget(), bar);
        EXPECT_EQ(bar->activeAction(), main().mnuDraw->menuAction());
        EXPECT_TRUE(shows(main().mnuDraw));
        ASSERT_TRUE(type({XK_Escape}, [bar] { return QApplication::focusWidget() != bar; }));
        EXPECT_TRUE(shows(nullptr));
        EXPECT_EQ(main().mdiArea->activeSubWindow(), w.window->frame());
    }
}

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
            ASSERT_TRUE(typeArrived({XK_Control_L, XK_w})) << "Ctrl+W never reached the program";
            EXPECT_EQ(scaled.size(), frozen ? 0 : 1);
            EXPECT_TRUE(ambiguities().empty());
            EXPECT_TRUE(table().Visible() && frmFractal::get().Visible() && frmDesign::get().Visible());
            EXPECT_EQ(main().mdiArea->activeSubWindow(), w.window->frame());
        }
    }
}

// The fractal window active, its drawing made; with a map selected in the design window (by its
// digit key) or none.
TEST_F(MenuKeysTest, ShiftDeleteClearsTheMapOnOfferElseTheFractalWindowsDrawing) {
    frmFractal& fractal = frmFractal::get();
    for (bool mapSelected : {false, true}) {
        SCOPED_TRACE(mapSelected ? "a map selected" : "no map selected");
        if (mapSelected) {
            main().mdiArea->setActiveSubWindow(frmDesign::get().frame());
            ASSERT_TRUE(type({XK_1}, [] { return g().IsMapSelected; }));
        }
        main().mdiArea->setActiveSubWindow(fractal.frame());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return main().mdiArea->activeSubWindow() == fractal.frame(); }, 5000));
        const QImage blank = fractal.picfractal->Image().copy();
        stopWhenCounted(2000);
        main().mnuRun->trigger();
        const QImage drawn = fractal.picfractal->Image().copy();
        ASSERT_TRUE(drawn != blank);
        ASSERT_EQ(main().mnuDesignClear->isEnabled(), mapSelected);
        const int maps = g().CurrentIfs.MapCount;

        ASSERT_TRUE(typeArrived({XK_Shift_L, XK_Delete})) << "Shift+Delete never reached the program";

        EXPECT_EQ(g().CurrentIfs.MapCount, mapSelected ? maps - 1 : maps);
        EXPECT_TRUE(fractal.picfractal->Image() == (mapSelected ? drawn : blank)) << "the drawing";
        EXPECT_EQ(main().mdiArea->activeSubWindow(), fractal.frame());
    }
}

// Two menus opened by their keys in turn and left by Esc: the box that had the keys has them back,
// and a typed digit goes into it.
TEST_F(MenuKeysTest, TwoMenusInTurnGiveTheKeysBack) {
    const struct {
        const char* name;
        KeySym first, second;
        QMenu* firstMenu;
        QMenu* secondMenu;
    } rounds[] = {{"File then Code", XK_f, XK_c, main().mnuFile, main().mnuCode},
                  {"Draw then Fractals", XK_r, XK_a, main().mnuDraw, main().mnuFractals}};
    QLineEdit* cell = table().txta[0];
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.name);
        main().mdiArea->setActiveSubWindow(table().frame());
        cell->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([cell] { return QApplication::focusWidget() == cell; }, 5000));
        cell->setCursorPosition(int(cell->text().size()));
        const QString before = cell->text();
        ASSERT_TRUE(type({XK_Alt_L, round.first}, [&] { return round.firstMenu->isVisible(); }));
        ASSERT_TRUE(type({XK_Escape}, [&] { return !round.firstMenu->isVisible(); }));
        ASSERT_TRUE(type({XK_Alt_L, round.second}, [&] { return round.secondMenu->isVisible(); }));
        ASSERT_TRUE(type({XK_Escape}, [&] { return !round.secondMenu->isVisible(); }));
        EXPECT_TRUE(type({XK_Escape}, [cell] { return QApplication::focusWidget() == cell; }))
            << "the keys are on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                            : "nothing");
        EXPECT_TRUE(type({XK_7}, [&] { return cell->text() == before + QLatin1Char('7'); }))
            << cell->text().toStdString();
    }
}
