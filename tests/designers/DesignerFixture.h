#pragma once

#include "support/Menus.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QTest>

// A started program whose main window is active, as the designers are used.
class DesignerFixture : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        main().show();
        main().MDIForm_Load();
        // The start-up's About box took the activation; child windows are activated inside an
        // active main window.
        QApplication::setActiveWindow(&main());
        QApplication::processEvents();
        answers.messages.clear();
    }

    // Opens an example from the Design menu.
    void openExample(int index) {
        main().mnuDesignExample[static_cast<std::size_t>(index)]->trigger();
        QApplication::processEvents();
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
