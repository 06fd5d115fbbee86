#pragma once

#include "shell/MDIForm1.h"
#include "support/TestResponder.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

// A fresh program for each test: a new main window over an empty program folder, with every
// question answered by the test responder.
class ProgramFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        window = std::make_unique<MDIForm1>(folder.path());
    }
    void TearDown() override {
        window.reset();
        // The program's exit asks the application's loop to end. With no loop running, that
        // request would end at once every dialog the next test shows in this process: a loop of
        // its own takes it.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    MDIForm1& main() { return *window; }
    // Copies a file of tests/data into the program folder.
    QString addDataFile(const QString& name, const QString& as = QString());
    // Presses Stop once the drawing about to start has counted more than `points` steps, however
    // fast the machine.
    void stopWhenCounted(std::int64_t points);

    TestResponder answers;
    QTemporaryDir folder;
    std::unique_ptr<MDIForm1> window;
};

QString testDataPath(const QString& name);
QString resourcePath(const QString& name);

namespace platform {
class PictureBox;
}
// A status or count box shows exactly this text: printing it afresh gives the same picture.
void expectShows(platform::PictureBox& box, const QString& text);
