// The save dialog used as a person uses it: a folder typed whole, then a name; a name pasted with
// a line break; a folder the person may not write in.
#include "support/FileDialogView.h"
#include "support/SaveDialogUser.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

QLineEdit* nameBox(QFileDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

class SaveDialogPlaces : public SaveDialogUser {
  protected:
    // Every file and folder under the user's folder, hidden ones included, by path from it.
    QStringList userTree() const {
        QStringList found;
        const QDir top(user);
        for (const QString& sub : {QString(), QStringLiteral("inner"), QStringLiteral("locked")}) {
            const QDir dir(top.filePath(sub));
            if (!dir.exists()) continue;
            for (const QString& name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                found << (sub.isEmpty() ? name : sub + QLatin1Char('/') + name);
        }
        found.sort();
        return found;
    }
};

// A folder's name typed and Return, then a name typed after it, with no selecting in between: the
// file is the name in that folder.
TEST_F(SaveDialogPlaces, AFolderTypedThenANameSavesTheNameInThatFolder) {
    const QString inner = QDir(user).filePath(QStringLiteral("inner"));
    ASSERT_TRUE(QDir().mkpath(inner));
    RealFileDialogs real;
    QString boxAfterFolder;
    real.dialogDrivers.push_back([&](QFileDialog& d) {
        goTo(d, user);
        QLineEdit* box = nameBox(d);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("inner"));
        pressReturn(box);
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.directory().absolutePath() == inner; }, 5000));
        boxAfterFolder = box->text();
        QTest::keyClicks(box, QStringLiteral("points"));
        pressReturn(box);
    });
    main().mnuSaveCurrent->trigger();
    EXPECT_EQ(boxAfterFolder, QString());
    EXPECT_TRUE(real.messages.empty())
        << (real.messages.empty() ? "" : real.lastMessage().prompt.toStdString());
    EXPECT_EQ(userTree(), (QStringList{QStringLiteral("inner"), QStringLiteral("inner/points.ifs")}));
}

// A name pasted with a line break or a tab: the box shows a blank where the file's name would hold
// the character. The paste is refused with why, and the dialog comes back where the person was.
TEST_F(SaveDialogPlaces, ANamePastedWithALineBreakOrATabIsRefusedWithWhy) {
    for (const QString& pasted : {QStringLiteral("two\nlines"), QStringLiteral("pic\ttab")}) {
        SCOPED_TRACE(pasted.toStdString());
        RealFileDialogs real;
        QString folderAgain;
        real.dialogDrivers.push_back([&](QFileDialog& d) {
            goTo(d, user);
            QLineEdit* box = nameBox(d);
            box->setFocus();
            box->selectAll();
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            pressReturn(box);
        });
        real.dialogDrivers.push_back([&](QFileDialog& d) { folderAgain = d.directory().absolutePath(); });
        main().mnuSaveCurrent->trigger();
        ASSERT_EQ(real.messages.size(), 1u) << "the paste was saved as it was";
        EXPECT_TRUE(real.messages[0].prompt.contains(QLatin1String("control character")))
            << real.messages[0].prompt.toStdString();
        EXPECT_EQ(real.files.size(), 2u);
        EXPECT_EQ(folderAgain, user);
        EXPECT_TRUE(userTree().isEmpty()) << userTree().join(' ').toStdString();
    }
}

// A folder the person may not write in is named before anything is written, and the dialog stays
// there with the name typed. Root may write anywhere, so this holds for other users only.
TEST_F(SaveDialogPlaces, AFolderThatCannotBeWrittenIsNamedAndTheDialogStays) {
    if (geteuid() == 0) GTEST_SKIP() << "folder permissions do not hold for root";
    const QString locked = QDir(user).filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    RealFileDialogs real;
    QString folderAgain, nameAgain;
    real.dialogDrivers.push_back([&](QFileDialog& d) {
        goTo(d, locked);
        QLineEdit* box = nameBox(d);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("points"));
        pressReturn(box);
    });
    real.dialogDrivers.push_back([&](QFileDialog& d) {
        folderAgain = d.directory().absolutePath();
        nameAgain = shownFileName(d);
    });
    main().mnuSaveCurrent->trigger();
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(real.messages.size(), 1u);
    EXPECT_TRUE(real.messages[0].prompt.contains(QDir::toNativeSeparators(locked)) &&
                real.messages[0].prompt.contains(QLatin1String("cannot be written")))
        << real.messages[0].prompt.toStdString();
    EXPECT_EQ(real.files.size(), 2u) << "the dialog was not shown again";
    EXPECT_EQ(folderAgain, locked);
    EXPECT_EQ(nameAgain, QStringLiteral("points"));
    EXPECT_EQ(userTree(), QStringList{QStringLiteral("locked")});
}

} // namespace
