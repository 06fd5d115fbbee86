#pragma once

#include "support/Menus.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QTest>

// A program started on the three-entry list of tests/data/lists/movie.ifs, its first entry shown
// (the triangle: three half-size maps, a = 0.5), with its main window shown and active.
class StartedProgramFixture : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        addDataFile("lists/movie.ifs", "default.ifs");
        main().show();
        main().MDIForm_Load();
        QApplication::setActiveWindow(&main());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
        answers.messages.clear();
    }

    // A desktop keeps the main window active under its menus; the offscreen platform leaves the
    // closed menu the active window, and the focus moves no further until the window is active.
    void menuClosed() {
        main().activateWindow();
        QTest::qWait(0);
        QApplication::processEvents();
    }

  public:
    // The item chosen with the mouse from the main window's menus, the main window active after.
    // Public, for the steps that tables of commands hold.
    void choose(QAction* item) {
        chooseByMouse(main().menuBar(), item);
        menuClosed();
    }
};
