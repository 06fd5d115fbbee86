#pragma once

#include "support/Menus.h"
#include "support/ProgramFixture.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>
#include <QWindow>

// A started program whose main window is active, as the designers are used.
class DesignerFixture : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        main().show();
        main().MDIForm_Load();
        // The start-up's About box took the activation; child windows are activated inside an
        // active main window. The window system agrees before the test acts, so that no activation
        // it still owes arrives in the middle of a step.
        QApplication::setActiveWindow(&main());
        ASSERT_ACTIVE_WINDOW(main());
        ASSERT_NO_FATAL_FAILURE(keysInTheActiveWindow());
        answers.messages.clear();
    }

    // Opens an example from the Design menu; the test goes on once its window has the keys, as a
    // person's next step does.
    void openExample(int index) {
        main().mnuDesignExample[static_cast<std::size_t>(index)]->trigger();
        ASSERT_NO_FATAL_FAILURE(keysInTheActiveWindow());
    }

    // Waits until the main window has an active child window which, while the main window is the
    // active window, has the keys on one of its controls.
    void keysInTheActiveWindow() {
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                const QWidget* keys = QApplication::focusWidget();
                const QMdiSubWindow* frame = main().activeChildFrame();
                return frame &&
                       (QApplication::activeWindow() != &main() || (keys && frame->isAncestorOf(keys)));
            },
            10000))
            << "the keys never reached the active child window; they are on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                            : std::string("nothing"));
    }

    // Opens an example as a user does: Design > Examples > its item, chosen with the mouse. The
    // test platform can leave the closed menu active, where a desktop gives the main window back.
    void chooseExampleByMouse(int index) {
        chooseByMouse(main().menuBar(), main().mnuDesignExample[static_cast<std::size_t>(index)]);
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &main(); }, 5000))
            << "the main window is active again after the menu";
    }
};
