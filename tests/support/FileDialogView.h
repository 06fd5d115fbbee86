#pragma once

#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>

#include <optional>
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

// A folder's worth of files to list: one empty file per name, and a folder "sub" that every
// type lists, by which the test knows the folder has been read.
void makeSampleFiles(const QString& folder, const QStringList& names);
