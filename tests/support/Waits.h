#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

// A step waits for the state it checks, as a person's next step waits for what they see: the test
// goes on as soon as `condition` holds and fails, saying what it waited for, when it has not held
// after ten seconds, however busy the machine.
#define ASSERT_SOON(condition, what)                                                                         \
    ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, 10000))                        \
        << "waited in vain for " << what << " (" #condition "); " << whereTheKeysAre()
#define EXPECT_SOON(condition, what)                                                                         \
    EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, 10000))                        \
        << "waited in vain for " << what << " (" #condition "); " << whereTheKeysAre()

// Where the keys are, for a failure's message.
inline std::string whereTheKeysAre() {
    const QWidget* w = QApplication::focusWidget();
    if (!w) return "the keys on nothing";
    return "the keys on " + (w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                                       : w->objectName().toStdString());
}

// Activates `window` and waits until the window system agrees, so that no activation
// it still owes arrives in the middle of the test's next step.
#define ASSERT_ACTIVE_WINDOW(window)                                                                         \
    do {                                                                                                     \
        (window).activateWindow();                                                                           \
        ASSERT_SOON(QApplication::activeWindow() == &(window) &&                                             \
                        QGuiApplication::focusWindow() == (window).windowHandle(),                           \
                    #window " as the active window");                                                        \
    } while (false)
