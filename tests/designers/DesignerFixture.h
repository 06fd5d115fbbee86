#pragma once

#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>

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
};
