#pragma once

#include "platform/Dialogs.h"
#include "support/TestResponder.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

class QFileDialog;
#include <vector>

// What the real file dialog of the platform layer shows for a request, as a person sees it.
struct ShownFileType {
    QString name;      // the text of the entry in the dialog's type list
    QStringList files; // the files it lists, sorted, when the entry is chosen
};

struct ShownFileDialog {
    std::vector<ShownFileType> types;
    int selected = 0; // the entry chosen when the dialog opened, from 1
};

// Runs the real dialog on the request in `folder`, chooses each entry of its type list in turn
// with the keyboard and notes what is listed, then cancels.
ShownFileDialog showFileDialog(platform::FileRequest request, const QString& folder);

// Runs the real dialog, chooses entry `type` (from 1) with the keyboard, types `name` and
// presses Return; returns the dialog's answer.
std::optional<platform::FileAnswer> answerFileDialog(platform::FileRequest request, int type,
                                                     const QString& name);

// Answers file dialogs with the program's real dialog, driven by the next of `dialogDrivers`
// while it is shown (cancelled when none is left); messages and the rest as TestResponder does.
class RealFileDialogs : public TestResponder {
  public:
    std::deque<std::function<void(QFileDialog&)>> dialogDrivers;
    std::optional<platform::FileAnswer> fileDialog(const platform::FileRequest& request) override;
};
// Types `text` into the dialog's name box and presses Return.
void typeFileName(QFileDialog& dialog, const QString& text);
// The text of the dialog's name box.
QString shownFileName(QFileDialog& dialog);

// A folder's worth of files to list: one empty file per name, and a folder "sub" that every
// type lists, by which the test knows the folder has been read.
void makeSampleFiles(const QString& folder, const QStringList& names);
