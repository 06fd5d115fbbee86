#pragma once

#include "platform/Pictures.h"

#include <QImage>
#include <QString>

// Saving a window's picture under the file type chosen in the save dialog.
namespace picturesave {

struct FileType {
    const char* description;
    const char* pattern;
    const char* extension;
    platform::PictureFormat format;
};

// The four types in the dialog's order (filter index 1 to 4): GIF, PNG, JPEG, Bitmap.
const FileType* fileType(int filterIndex);
// The dialog's filter: description and pattern of each type, each followed by a NUL, and one
// more NUL at the end.
QString filterString();

enum class Outcome {
    Saved,
    Failed, // the write did not succeed (or there is no such type): "Image save failed"
    Error,  // something went wrong on the way; the description says what
};
struct Result {
    Outcome outcome = Outcome::Saved;
    QString description;
};

// Writes the picture under fileName (as the save dialog gave it) in the type of filterIndex. The file
// appears whole or not at all.
Result saveByFilterIndex(const QImage& picture, QString& fileName, int filterIndex);

} // namespace picturesave
