/*
 * Turns the chosen parts of an IFS's code into text, the text into bytes and the bytes into a
 * file. fileText has the section printers append to one string; fileBytes picks the encoding for
 * it and writeFile stores the result. These three do not call one another, so the caller hands the
 * result of each to the next.
 */
#include "output/CodeTextFile.h"

#include "output/CodeLayouts.h"

#include <QSaveFile>

namespace codetext {

namespace {

void appendLines(const QStringList& lines, QString& out, bool emptyLineAfter) {
    for (const QString& line : lines)
        out += line + QStringLiteral("\r\n");
    if (emptyLineAfter) out += QStringLiteral("\r\n");
}

} // namespace

void TextPrintNameComments(const IfsRecord& ifs, QString& out) {
    appendLines(codelayout::nameComments(ifs), out, true);
}

void TextPrintMatrix(const IfsRecord& ifs, QString& out) {
    appendLines(codelayout::matrixForm(ifs), out, true);
}

void TextPrintScaleRotation(const IfsRecord& ifs, QString& out) {
    appendLines(codelayout::scaleRotationForm(ifs), out, true);
}

void TextPrintChaosGameRules(const IfsRecord& ifs, QString& out) {
    appendLines(codelayout::chaosGameRules(ifs), out, false);
}

QString fileText(const IfsRecord& ifs, const Sections& sections) {
    QString out;
    if (sections.nameComments) TextPrintNameComments(ifs, out);
    if (sections.matrix) TextPrintMatrix(ifs, out);
    if (sections.scaleRotation) TextPrintScaleRotation(ifs, out);
    if (sections.chaosGame) TextPrintChaosGameRules(ifs, out);
    return out;
}

QByteArray fileBytes(const QString& text) {
    // One character above 0xFF switches the whole text to UTF-8, so a degree sign in it then takes
    // two bytes instead of one.
    for (QChar c : text)
        if (c.unicode() > 0xFF) return text.toUtf8();
    return text.toLatin1();
}

WriteResult writeFile(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    // A short write counts as a failure too. The reason is read before cancelWriting, and the
    // existing file stays as it was because only commit replaces it.
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, reason};
    }
    if (!file.commit()) return {false, file.errorString()};
    return {};
}

} // namespace codetext
