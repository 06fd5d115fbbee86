#pragma once

#include "support/ProgramFixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The program with a list open and a folder of the person's own, where the save dialogs are used.
class SaveDialogUser : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        main().MDIForm_Load();
        answers.answerFile(testDataPath("lists/worked.ifs"));
        main().mnuOpen->trigger();
        answers.messages.clear();
        user = QDir(places.path()).filePath(QStringLiteral("user"));
        ASSERT_TRUE(QDir().mkpath(user));
    }

    QTemporaryDir places;
    QString user;
};

// The dialog shows `folder`, the person's own, where the command offered another.
inline void goTo(QFileDialog& dialog, const QString& folder) {
    dialog.setDirectory(folder);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.directory().absolutePath() == folder; }, 5000))
        << "the dialog never showed " << folder.toStdString();
}

// Presses Return in the name box; a completion list the typing opened is closed first with Esc,
// so that Return is the dialog's.
inline void pressReturn(QLineEdit* box) {
    QApplication::processEvents();
    if (QCompleter* completer = box->completer(); completer && completer->popup()->isVisible())
        QTest::keyClick(completer->popup(), Qt::Key_Escape);
    QTest::keyClick(box, Qt::Key_Return);
}
