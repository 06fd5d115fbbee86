/*
 * Works Qt's file dialog by keyboard while the call that opened it is still blocked. Each entry
 * point first sets up a CallSoon callback, then calls fileDialog, which returns once the dialog is
 * closed. The callback finds the dialog as the active modal widget and has to end it on every path
 * where it found one, or the call would go on waiting. Results come back through locals captured
 * by reference, which outlive the blocked call.
 */
#include "support/FileDialogView.h"

#include "support/CallSoon.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The parts of Qt's own dialog that a person reads and uses; they are Qt's, not the program's.
QComboBox* typeList(QFileDialog& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
}
QAbstractItemView* fileList(QFileDialog& dialog) {
    return dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
}

QStringList listed(QFileDialog& dialog) {
    QAbstractItemView* view = fileList(dialog);
    QStringList names;
    // No view or model yet gives an empty list, so a caller that polls simply tries again.
    if (!view || !view->model()) return names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names << view->model()->index(row, 0, root).data().toString();
    names.sort();
    return names;
}

// The listing once the folder has been read and the chosen type applied.
QStringList listedFiles(QFileDialog& dialog) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed(dialog).contains(QStringLiteral("sub")); }, 5000))
        << "the folder was never listed";
    // "sub" may still be listed from the previous type, so seeing it does not prove the new filter
    // has been applied; these 20 ms let pending events run before the names are read.
    QTest::qWait(20);
    QStringList names = listed(dialog);
    names.removeAll(QStringLiteral("sub"));
    return names;
}

// Home, then Down, with the type list holding the keys, as a person picks an entry.
void chooseType(QFileDialog& dialog, int index) {
    // The index counts from 0: Home lands on entry 0, so index 2 takes two presses of Down.
    QComboBox* types = typeList(dialog);
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(types, Qt::Key_Down);
    QApplication::processEvents();
}

QFileDialog* shownDialog() {
    // Null when no modal widget is active or when it is not a file dialog; callers check for it.
    return qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
}

} // namespace

ShownFileDialog showFileDialog(platform::FileRequest request, const QString& folder) {
    request.initialFolder = folder;
    ShownFileDialog shown;
    CallSoon look([&] {
        QFileDialog* dialog = shownDialog();
        if (!dialog) {
            ADD_FAILURE() << "no file dialog";
            return;
        }
        QComboBox* types = typeList(*dialog);
        // Read before the loop changes the choice. Qt counts from 0, so entry 0 is noted as 1, and
        // an empty list (-1) as 0.
        shown.selected = types->currentIndex() + 1;
        for (int i = 0; i < types->count(); ++i) {
            chooseType(*dialog, i);
            shown.types.push_back({types->itemText(i), listedFiles(*dialog)});
        }
        dialog->reject();
    });
    // Blocks until the callback has filled `shown` and rejected the dialog, hence no answer is
    // expected.
    EXPECT_FALSE(platform::QtResponder().fileDialog(request).has_value());
    return shown;
}

std::optional<platform::FileAnswer> answerFileDialog(platform::FileRequest request, int type,
                                                     const QString& name) {
    CallSoon answer([&] {
        QFileDialog* dialog = shownDialog();
        if (!dialog) {
            ADD_FAILURE() << "no file dialog";
            return;
        }
        // Types count from 1 here and from 0 in chooseType, so type 1 presses only Home.
        chooseType(*dialog, type - 1);
        QLineEdit* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        nameBox->setFocus();
        QTest::keyClicks(nameBox, name);
        QTest::keyClick(nameBox, Qt::Key_Return);
        // A name the dialog does not take leaves it open; the test fails instead of waiting.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog did not take " << name.toStdString();
            dialog->reject();
        }
    });
    return platform::QtResponder().fileDialog(request);
}

std::optional<platform::FileAnswer> RealFileDialogs::fileDialog(const platform::FileRequest& request) {
    // The base class's version is not called, so the request is recorded here and `fileAnswers` is
    // not consulted.
    files.push_back(request);
    std::function<void(QFileDialog&)> driver;
    if (!dialogDrivers.empty()) {
        // Taken off the queue before the dialog opens, so a further request made while this driver
        // runs gets the next one.
        driver = std::move(dialogDrivers.front());
        dialogDrivers.pop_front();
    }
    CallSoon drive([&] {
        QFileDialog* dialog = shownDialog();
        if (!dialog) {
            ADD_FAILURE() << "no file dialog";
            return;
        }
        if (driver) driver(*dialog);
        // Rejects only a dialog the driver left open; an accepted one keeps its answer.
        if (dialog->isVisible()) dialog->reject();
    });
    return platform::QtResponder().fileDialog(request);
}

void typeFileName(QFileDialog& dialog, const QString& text) {
    QLineEdit* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    nameBox->setFocus();
    // With the old text selected, typing replaces a name already offered instead of adding to it.
    nameBox->selectAll();
    QTest::keyClicks(nameBox, text);
    QTest::keyClick(nameBox, Qt::Key_Return);
}

QString shownFileName(QFileDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
}

void makeSampleFiles(const QString& folder, const QStringList& names) {
    QDir(folder).mkpath(QStringLiteral("sub"));
    for (const QString& name : names) {
        QFile file(QDir(folder).filePath(name));
        // Opening for writing creates the file, or empties an existing one; the destructor closes
        // it at the end of each pass.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }
}
