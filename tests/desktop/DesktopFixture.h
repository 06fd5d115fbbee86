#pragma once

#include "function_table/frmfunctions.h"
#include "shell/frmAbout.h"
#include "support/FrameButtons.h"
#include "support/ProgramFixture.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>

#include <functional>
#include <initializer_list>

// Counts the releases of one key (its X keysym) that reach the program's windows. The X server sends
// a chord's events in order: once the release of its first key has come, the whole chord has been
// handled.
class KeyReleases : public QObject {
  public:
    explicit KeyReleases(quint32 key) : m_key(key) { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Each key event reaches one window of the program first, whichever control takes it then.
        if (event->type() == QEvent::KeyRelease && watched->isWindowType() &&
            static_cast<QKeyEvent*>(event)->nativeVirtualKey() == m_key)
            ++count;
        return false;
    }

  private:
    quint32 m_key;
};

// Last: Xlib's macros would shadow Qt's names.
#include "desktop/XKeyboard.h"

// Counts the clicks a widget is given.
class Clicks : public QObject {
  public:
    explicit Clicks(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) ++count;
        return false;
    }
};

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

    // Typed, and waited for until the program has handled the whole chord; false when it never
    // arrives. For keys that should change nothing, where no state tells that they came.
    bool typeArrived(std::initializer_list<KeySym> chord) {
        const KeyReleases released(static_cast<quint32>(*chord.begin()));
        keys.type(chord);
        return QTest::qWaitFor([&released] { return released.count > 0; }, 10000);
    }

    // The X server's pointer clicks a point of a widget. The window manager may hold a click
    // before passing it on, while keys typed after it go straight to the program: the click is
    // waited for.
    void clickAt(QWidget& widget, QPoint at) {
        const Clicks clicks(widget);
        const QPoint global = widget.mapToGlobal(at);
        keys.click(global.x(), global.y());
        ASSERT_TRUE(QTest::qWaitFor([&clicks] { return clicks.count > 0; }, 5000)) << "the click arrived";
    }

    // A click on the frame's title, away from its buttons; `aside` moves it along the title, so that
    // two clicks in a row make no double-click.
    void clickTitleBar(QMdiSubWindow& frame, int aside = 0) {
        clickAt(frame, titleButton(frame, QStyle::SC_TitleBarLabel).center() + QPoint(aside, 0));
    }

    Keyboard keys;
};
