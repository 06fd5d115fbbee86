#pragma once

#include "document/IfsRecord.h"

#include <QByteArray>
#include <QString>

// The code text file: chosen sections of an IFS's code as plain text with CR LF line ends.
namespace codetext {

struct Sections {
    bool nameComments = false;
    bool matrix = false;
    bool scaleRotation = false;
    bool chaosGame = false;
};

// The sections append their lines to out; every one but the chaos-game rules is followed by
// one empty line.
void TextPrintNameComments(const IfsRecord& ifs, QString& out);
void TextPrintMatrix(const IfsRecord& ifs, QString& out);
void TextPrintScaleRotation(const IfsRecord& ifs, QString& out);
void TextPrintChaosGameRules(const IfsRecord& ifs, QString& out);

// The whole text of the chosen sections, in their fixed order.
QString fileText(const IfsRecord& ifs, const Sections& sections);
// The bytes written: one byte per character (the degree sign is byte 176) when every character
// allows it, else UTF-8 so that no character of a name or comment is lost.
QByteArray fileBytes(const QString& text);

struct WriteResult {
    bool ok = true;
    QString description; // the system's reason when not ok
};
// Writes the file, replacing one of that name only when the write succeeded.
WriteResult writeFile(const QString& fileName, const QByteArray& bytes);

} // namespace codetext
