// Enter typed by the X server on a dialog's command button that has the keys presses that button,
// not the dialog's default.
#include "common/frmEvaluate.h"
#include "design_window/frmDesign.h"
#include "design_window/frmRotate.h"
#include "engine/frmHowMany.h"
#include "function_table/TableControls.h"
#include "output/frmPrint.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Last: it brings Xlib, whose macros would shadow Qt's names.
#include "desktop/DesktopFixture.h"

namespace {

class ButtonEnterTest : public DesktopFixture {
  protected:
    // The dialog shown, active, with the keys on `first`.
    static bool activeWithKeysOn(QDialog& dialog, QWidget* first) {
        return QTest::qWaitFor(
            [&] { return dialog.isActiveWindow() && QApplication::focusWidget() == first; }, 10000);
    }

    // Tab typed until `button` has the keys; false when a full round does not reach it.
    bool tabTo(QWidget* button) {
        for (int tabs = 0; tabs < 40 && QApplication::focusWidget() != button; ++tabs) {
            const QWidget* from = QApplication::focusWidget();
            if (!type({XK_Tab}, [from] { return QApplication::focusWidget() != from; })) return false;
        }
        return QApplication::focusWidget() == button;
    }
};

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

// Design > Rotate, 90 typed, then Tab to Cancel and Enter: the dialog is cancelled and nothing turns.
TEST_F(ButtonEnterTest, EnterOnRotationsCancelTurnsNothing) {
    const IfsRecord before = g().CurrentIfs;
    ASSERT_TRUE(QTest::qWaitFor([this] { return main().isActiveWindow(); }, 10000));
    // The first map chosen in the design window with its digit, which offers Rotate.
    main().mnuWin[2]->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return main().activeChildFrame() == frmDesign::get().frame(); }, 10000))
        << "the design window active";
    ASSERT_TRUE(type({XK_1}, [] { return g().IsMapSelected; })) << "the first map chosen";
    ASSERT_TRUE(main().mnuDesignRotate->isEnabled());
    bool driven = false;
    answers.modalDrivers.push_back([&](QDialog& dialog) {
        driven = true;
        auto& d = static_cast<frmRotate&>(dialog);
        ASSERT_TRUE(activeWithKeysOn(d, d.txtRotate)) << "the dialog active with the keys in the angle";
        d.txtRotate->selectAll();
        keys.type({XK_9});
        ASSERT_TRUE(type({XK_0}, [&] { return d.txtRotate->text() == QLatin1String("90"); }))
            << d.txtRotate->text().toStdString();
        ASSERT_TRUE(tabTo(d.cmdCancel)) << "Tab reaches Cancel";
        EXPECT_TRUE(type({XK_Return}, [&] { return !d.isVisible(); })) << "Enter closed the dialog";
    });
    main().mnuDesignRotate->trigger();
    EXPECT_TRUE(driven);
    EXPECT_EQ(g().DialogResult, 2);
    for (int i = 0; i < before.MapCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g().CurrentIfs.A[i], before.A[i]);
        EXPECT_EQ(g().CurrentIfs.B[i], before.B[i]);
        EXPECT_EQ(g().CurrentIfs.C[i], before.C[i]);
        EXPECT_EQ(g().CurrentIfs.D[i], before.D[i]);
    }
    EXPECT_FALSE(g().IfsModified);
}

// Ctrl+Alt+E in a cell, 3 typed, then Tab to Help and Enter: the help is asked for and the dialog
// stays, its expression unevaluated; Esc presses no button (the dialog has no cancel button), and
// Enter on Cancel then closes it with the cell keeping its number.
TEST_F(ButtonEnterTest, EnterOnEvaluatesHelpShowsTheHelpAndKeepsTheDialog) {
    ftable::TableBox* cell = table().txta[0];
    ASSERT_NO_FATAL_FAILURE(clickAt(*cell, cell->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([cell] { return QApplication::focusWidget() == cell; }, 10000))
        << "the keys in the cell";
    const QString text = cell->text();
    const float a = g().CurrentIfs.A[0];
    bool driven = false;
    answers.modalDrivers.push_back([&](QDialog& dialog) {
        driven = true;
        auto& d = static_cast<frmEvaluate&>(dialog);
        ASSERT_TRUE(activeWithKeysOn(d, d.txtExpression)) << "the dialog active with the keys in its box";
        ASSERT_TRUE(type({XK_3}, [&] { return d.txtExpression->text() == QLatin1String("3"); }))
            << d.txtExpression->text().toStdString();
        ASSERT_TRUE(tabTo(d.cmdHelp)) << "Tab reaches Help";
        EXPECT_TRUE(type({XK_Return}, [this] { return main().HelpShown; })) << "Enter on Help asked for the help";
        EXPECT_TRUE(d.isVisible()) << "Enter on Help closed the dialog";
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.isActiveWindow(); }, 10000)) << "the dialog active again";
        ASSERT_TRUE(typeArrived({XK_Escape})) << "Esc reached the program";
        EXPECT_TRUE(d.isVisible()) << "Esc closed a dialog without a cancel button";
        EXPECT_EQ(d.txtExpression->text(), QLatin1String("3")) << "Esc lost the typed expression";
        ASSERT_TRUE(tabTo(d.cmdCancel)) << "Tab reaches Cancel";
        EXPECT_TRUE(type({XK_Return}, [&] { return !d.isVisible(); })) << "Enter on Cancel closed the dialog";
    });
    ASSERT_TRUE(type({XK_Control_L, XK_Alt_L, XK_e}, [&] { return driven && !frmEvaluate::get().isVisible(); }))
        << "Ctrl+Alt+E opened the dialog and it closed";
    EXPECT_EQ(g().DialogResult, 2);
    EXPECT_EQ(cell->text(), text);
    EXPECT_EQ(g().CurrentIfs.A[0], a);
}

// File > Print, then Tab to Cancel and Enter: the dialog closes and nothing is printed or asked.
TEST_F(ButtonEnterTest, EnterOnPrintsCancelPrintsNothing) {
    ASSERT_TRUE(QTest::qWaitFor([this] { return main().isActiveWindow(); }, 10000));
    bool driven = false;
    answers.modalDrivers.push_back([&](QDialog& dialog) {
        driven = true;
        auto& d = static_cast<frmPrint&>(dialog);
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.isActiveWindow() && QApplication::focusWidget(); }, 10000))
            << "the dialog active with the keys";
        ASSERT_TRUE(tabTo(d.cmdCancel)) << "Tab reaches Cancel";
        EXPECT_TRUE(type({XK_Return}, [&] { return !d.isVisible(); })) << "Enter closed the dialog";
    });
    main().mnuFilePrint->trigger();
    EXPECT_TRUE(driven);
    EXPECT_TRUE(answers.files.empty()) << "a file was asked for the printout";
    EXPECT_TRUE(answers.messages.empty());
}
