#pragma once

#include "function_table/frmfunctions.h"
#include "shell/frmAbout.h"
#include "support/ProgramFixture.h"

#include <QGuiApplication>
#include <QTest>

#include <functional>
#include <initializer_list>

// Last: Xlib's macros would shadow Qt's names.
#include "desktop/XKeyboard.h"

// The program started on a desktop, an X server with a window manager, on the three-entry list of
// tests/data/lists/movie.ifs (the triangle: three maps, b = 0 in each); up, with the splash gone,
// the window manager has given the main window the keys.
class DesktopFixture : public ProgramFixture {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !keys.open())
            GTEST_SKIP() << "needs an X server";
        ASSERT_TRUE(QTest::qWaitFor([this] { return keys.windowManagerRuns(); }, 10000))
            << "no window manager";
        beforeTheProgram();
        if (HasFatalFailure()) return;
        ProgramFixture::SetUp();
        addDataFile("lists/movie.ifs", "default.ifs");
        main().show();
        main().MDIForm_Load();
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return main().isActiveWindow() && !frmAbout::get().isVisible(); }, 10000));
        QTest::qWait(200);
        answers.messages.clear();
    }

    // What the desktop needs before the program starts.
    virtual void beforeTheProgram() {}

    static frmfunctions& table() { return frmfunctions::get(); }

    // Typed, then given the time to arrive until `until` holds.
    bool type(std::initializer_list<KeySym> chord, const std::function<bool()>& until) {
        keys.type(chord);
        return QTest::qWaitFor(until, 5000);
    }

    Keyboard keys;
};
