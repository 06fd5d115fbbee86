// The save dialog of every kind of save, used as a person uses it: a name it cannot save under is
// refused with a message that says why, and the dialog comes back in the folder the person was in,
// holding what they typed.
#include "designers/line_tree/frmLsystem.h"
#include "support/FileDialogView.h"
#include "support/SaveDialogUser.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <ostream>

namespace {

struct SaveCommand {
    const char* name;
    std::function<void(MDIForm1&)> run;
    const char* extension; // of the type the dialog opens with
};

void PrintTo(const SaveCommand& command, std::ostream* out) {
    *out << command.name;
}

const SaveCommand Commands[] = {
    {"SaveListAs", [](MDIForm1& m) { m.mnuSaveIFSas->trigger(); }, ".ifs"},
    {"SaveCurrentIfs", [](MDIForm1& m) { m.mnuSaveCurrent->trigger(); }, ".ifs"},
    {"SaveFractalPicture", [](MDIForm1& m) { m.mnuSaveFractal->trigger(); }, ".gif"},
    {"SaveInitialPolygon", [](MDIForm1& m) { m.mnuFileSavePolygon->trigger(); }, ".gon"},
    {"SaveLineFractalPoints",
     [](MDIForm1& m) {
         m.mnuDesignExample[0]->trigger();
         QTest::mouseClick(frmLsystem::get().cmdSave, Qt::LeftButton);
     },
     ".txt"},
};

// Types `text` into the name box and presses Return, as a person does: a completion list the
// typing opened is closed first with Esc, so that Return is the dialog's.
void typeName(QFileDialog& dialog, const QString& text) {
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    pressReturn(box);
}

// Where the dialog is and what its name box holds.
struct Shown {
    QString folder;
    QString name;
};
Shown shown(QFileDialog& dialog) {
    return {dialog.directory().absolutePath(), shownFileName(dialog)};
}

class SaveDialogNames : public SaveDialogUser, public ::testing::WithParamInterface<SaveCommand> {
  protected:
    // The user's folder, every file in it, hidden ones included.
    QStringList userFiles() const {
        return QDir(user).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};

TEST_P(SaveDialogNames, ANameOfBlanksOrOneStartingWithADotIsRefusedWithWhy) {
    RealFileDialogs real;
    Shown second, third;
    real.dialogDrivers.push_back([this](QFileDialog& d) {
        goTo(d, user);
        typeName(d, QStringLiteral("   "));
    });
    real.dialogDrivers.push_back([&](QFileDialog& d) {
        second = shown(d);
        // Typed after a blank: the dialog's own completion takes a leading "." for its folders.
        typeName(d, QStringLiteral(" .hidden"));
    });
    real.dialogDrivers.push_back([&](QFileDialog& d) { third = shown(d); });
    GetParam().run(main());
    ASSERT_EQ(real.files.size(), 3u) << "each refused name shows the dialog again";
    ASSERT_EQ(real.messages.size(), 2u);
    EXPECT_TRUE(real.messages[0].prompt.startsWith(QLatin1String("No file name was typed.")))
        << real.messages[0].prompt.toStdString();
    EXPECT_TRUE(real.messages[1].prompt.contains(QLatin1String("\".hidden\" starts with \".\"")))
        << real.messages[1].prompt.toStdString();
    EXPECT_EQ(second.folder, user);
    EXPECT_EQ(second.name, QStringLiteral("   "));
    EXPECT_EQ(third.folder, user);
    EXPECT_EQ(third.name, QStringLiteral(" .hidden"));
    EXPECT_TRUE(userFiles().isEmpty()) << userFiles().join(' ').toStdString();
}

// No to "already exists": the dialog comes back where the person was, holding the name they typed.
TEST_P(SaveDialogNames, NoToReplaceKeepsTheFolderAndTheNameTyped) {
    const QString kept = QDir(user).filePath(QStringLiteral("kept") + QLatin1String(GetParam().extension));
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's own file\n");
    }
    RealFileDialogs real;
    real.messageAnswers.push_back(7); // No
    Shown again;
    real.dialogDrivers.push_back([this](QFileDialog& d) {
        goTo(d, user);
        typeName(d, QStringLiteral("kept"));
    });
    real.dialogDrivers.push_back([&](QFileDialog& d) { again = shown(d); });
    GetParam().run(main());
    ASSERT_EQ(real.messages.size(), 1u);
    EXPECT_TRUE(real.messages[0].prompt.contains(QLatin1String("already exists")));
    ASSERT_EQ(real.files.size(), 2u);
    EXPECT_EQ(again.folder, user);
    EXPECT_EQ(again.name, QStringLiteral("kept"));
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the user's own file\n"));
}

// A path too long, through folders that do not exist: the message, then the dialog where the
// person was, holding the path as typed; nothing is written anywhere.
TEST_P(SaveDialogNames, APathTooLongComesBackAsTyped) {
    QString typed;
    while (user.size() + 1 + typed.size() <= 260)
        typed += QStringLiteral("folder%1/").arg(typed.size() / 10);
    typed += QStringLiteral("name");
    RealFileDialogs real;
    Shown again;
    real.dialogDrivers.push_back([&](QFileDialog& d) {
        goTo(d, user);
        typeName(d, typed);
    });
    real.dialogDrivers.push_back([&](QFileDialog& d) { again = shown(d); });
    GetParam().run(main());
    ASSERT_EQ(real.messages.size(), 1u);
    EXPECT_TRUE(real.messages[0].prompt.startsWith(QLatin1String("The path is ")))
        << real.messages[0].prompt.toStdString();
    ASSERT_EQ(real.files.size(), 2u);
    EXPECT_EQ(again.folder, user);
    EXPECT_EQ(again.name, typed);
    EXPECT_TRUE(QDir(user).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("name*")}).isEmpty());
}

// A folder that does not exist: the dialog says so and stays, and the name typed then is saved.
TEST_P(SaveDialogNames, AFolderThatDoesNotExistIsNamedAndTheDialogStays) {
    RealFileDialogs real;
    Shown again;
    real.dialogDrivers.push_back([this](QFileDialog& d) {
        goTo(d, user);
        typeName(d, QStringLiteral("nosuch/points"));
    });
    real.dialogDrivers.push_back([&](QFileDialog& d) {
        again = shown(d);
        typeName(d, QStringLiteral("points"));
    });
    GetParam().run(main());
    ASSERT_EQ(real.messages.size(), 1u) << real.lastMessage().prompt.toStdString();
    EXPECT_TRUE(real.messages[0].prompt.contains(QDir::toNativeSeparators(QDir(user).filePath("nosuch"))) &&
                real.messages[0].prompt.contains(QLatin1String("does not exist")))
        << real.messages[0].prompt.toStdString();
    ASSERT_EQ(real.files.size(), 2u);
    EXPECT_EQ(again.folder, user);
    EXPECT_EQ(again.name, QStringLiteral("nosuch/points"));
    EXPECT_EQ(userFiles(), QStringList{QStringLiteral("points") + QLatin1String(GetParam().extension)});
}

INSTANTIATE_TEST_SUITE_P(EverySaveKind, SaveDialogNames, ::testing::ValuesIn(Commands),
                         [](const ::testing::TestParamInfo<SaveCommand>& info) { return info.param.name; });

} // namespace
