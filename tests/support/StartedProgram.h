#pragma once

#include "support/Menus.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QTest>

#include <memory>

// A program started on the three-entry list of tests/data/lists/movie.ifs, its first entry shown
// (the triangle: three half-size maps, a = 0.5), with its main window shown and active.
class StartedProgramFixture : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        addStartingList();
        start();
    }

    // The list the program opens as it starts.
    virtual void addStartingList() { addDataFile("lists/movie.ifs", "default.ifs"); }

    // Shows and loads the main window, active, with no message asked yet.
    void start() {
        main().show();
        main().MDIForm_Load();
        QApplication::setActiveWindow(&main());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
        answers.messages.clear();
    }

    // A fresh program over the same folder, started.
    void restart() {
        window.reset();
        window = std::make_unique<MDIForm1>(folder.path());
        start();
    }

    // A desktop keeps the main window active under its menus; the offscreen platform leaves the
    // closed menu the active window, and the focus moves no further until the window is active.
    void menuClosed() {
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &main(); }, 10000))
            << "the main window never became active again after its menu closed";
    }

  public:
    // The item chosen with the mouse from the main window's menus, the main window active after.
    // Public, for the steps that tables of commands hold.
    void choose(QAction* item) {
        ASSERT_NO_FATAL_FAILURE(chooseByMouse(main().menuBar(), item));
        menuClosed();
    }
};
