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
// The name with the type's extension appended unless its last four characters, lower-cased,
// already are that extension. An index outside 1 to 4 leaves the name as it is.
QString withExtension(const QString& fileName, int filterIndex);

enum class Outcome {
    Saved,
    Failed, // the write did not succeed (or there is no such type): "Image save failed"
    Error,  // something went wrong on the way; the description says what
};
struct Result {
    Outcome outcome = Outcome::Saved;
    QString description;
};

// Appends the type's extension to fileName and writes the picture in that type. The file
// appears whole or not at all.
Result saveByFilterIndex(const QImage& picture, QString& fileName, int filterIndex);

} // namespace picturesave
