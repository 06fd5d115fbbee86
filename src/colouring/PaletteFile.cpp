/*
 * Reads and writes the palettes of 100 map colours. For reading, the file's bytes are cut into
 * lines and each line becomes one colour, by parseMapLine for .map files and by a plain number
 * conversion for .ifp files; the first bad line ends the read with an error text. The readers that
 * take bytes do the work, and those that take a file name only fetch the bytes for them. Writing
 * turns each colour into a line with mapLine and replaces the target file only once everything has
 * been written. Failures travel back in the result structs, and no state is kept between calls.
 */
#include "colouring/PaletteFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cmath>
#include <limits>

namespace palette {

namespace {

// These texts reach the user through the error field of the results; the Code menu's load command
// puts it in its message box.
const QString ErrBadLine = QStringLiteral("Invalid procedure call or argument");
const QString ErrOverflow = QStringLiteral("Overflow");
const QString ErrPastEnd = QStringLiteral("Input past end of file");
const QString ErrMismatch = QStringLiteral("Type mismatch");

// The number of a field rounded half to even into the 16-bit range, as a conversion to Integer does.
std::optional<int> toInteger(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
    // gives 4. The range is tested after rounding, so 32767.4 passes as 32767 while 32767.5
    // becomes 32768 and is refused.
    const double r = std::nearbyint(v);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int>(r);
}

int component(int v) {
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// The lines of a file: split at LF, a CR before it dropped, so lone-LF files read too.
QStringList linesOf(const QByteArray& data) {
    // "a\r\nb\r\n" splits into "a\r", "b\r" and "", and comes out as "a" and "b". Empty data
    // splits into one empty text, which is removed too, so an empty file has no lines; readMapData
    // relies on that.
    QStringList lines = QString::fromLatin1(data).split(QLatin1Char('\n'));
    // The text after the last line end is a line only when it holds something.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return lines;
}

// A palette file's bytes, or nullopt with the reason. No palette has more lines than fit in a
// few kilobytes; a larger file is read only in part, which its first hundred lines lie in.
std::optional<QByteArray> fileBytes(const QString& fileName, QString& error) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        return std::nullopt;
    }
    return f.read(MaxPaletteFileBytes);
}

} // namespace

// Collects the accepted characters in digits, leaving the blanks out, and converts them once at
// the end. "1 2.5x" is gathered as "12.5" and gives 12.5.
double leadingNumber(const QString& text) {
    QString digits;
    int i = 0;
    const int n = text.size();
    auto skip = [&] {
        while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t') ||
                         text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r')))
            ++i;
    };
    skip();
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) digits += text[i++];
    bool any = false, point = false;
    // i stays on the character that ended the loop, which the exponent test below then looks at. A
    // second decimal point ends the number.
    for (;; ++i) {
        skip();
        if (i >= n) break;
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            any = true;
        } else if (c == QLatin1Char('.') && !point) {
            digits += c;
            point = true;
        } else {
            break;
        }
    }
    // A sign or a point alone is no number.
    if (!any) return 0;
    // An exponent counts only with at least one digit after it.
    if (i < n && (text[i].toUpper() == QLatin1Char('E') || text[i].toUpper() == QLatin1Char('D'))) {
        int j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < n && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+'))) exp += text[j++];
        bool expDigits = false;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128) {
            exp += text[j++];
            expDigits = true;
        }
        if (expDigits) digits += exp;
    }
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok ? v : 0;
}

// Turns all separators into blanks, cuts off red and green at the next blank and takes what
// remains as blue.
LineResult parseMapLine(const QString& line) {
    QString s = line;
    s.replace(QLatin1Char(','), QLatin1Char(' '));
    s = s.trimmed();
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    s = s.trimmed();
    int parts[2] = {0, 0};
    for (int& part : parts) {
        const int p = s.indexOf(QLatin1Char(' '));
        // Two separated fields must come before blue. "10,,30" fails here: the two commas become
        // one gap, so after 10 only "30" is left, with no blank in it.
        if (p < 0) return {std::nullopt, ErrBadLine};
        const auto v = toInteger(leadingNumber(s.left(p)));
        if (!v) return {std::nullopt, ErrOverflow};
        part = *v;
        s = s.mid(p).trimmed();
    }
    // Text after the number is ignored, so "255,128,0 orange" still gives 255 + 256 * 128 + 65536
    // * 0 = 33023.
    const auto blue = toInteger(leadingNumber(s));
    if (!blue) return {std::nullopt, ErrOverflow};
    // Components beyond 0 .. 255 are held at the nearest end so that they cannot spill into the
    // neighbouring channel.
    return {component(parts[0]) + 256 * component(parts[1]) + 65536 * component(*blue), QString()};
}

// The reverse of parseMapLine: 33023 gives 33023 & 255 = 255, 33023 / 256 = 128 and 33023 / 65536
// = 0, so "255,128,0".
QString mapLine(std::int32_t colour) {
    return QStringLiteral("%1,%2,%3").arg(colour & 255).arg((colour / 256) & 255).arg((colour / 65536) & 255);
}

ReadResult readMapFile(const QString& fileName, bool emptyFails) {
    ReadResult r;
    const auto bytes = fileBytes(fileName, r.error);
    // When the file cannot be opened, r goes back with ok still false and the reason fileBytes put
    // into r.error.
    return bytes ? readMapData(*bytes, emptyFails) : r;
}

ReadResult readIfpFile(const QString& fileName) {
    ReadResult r;
    const auto bytes = fileBytes(fileName, r.error);
    return bytes ? readIfpData(*bytes) : r;
}

ReadResult readMapData(const QByteArray& data, bool emptyFails) {
    ReadResult r;
    const QStringList lines = linesOf(data);
    for (int k = 0; k < PaletteSize; ++k) {
        if (k >= lines.size()) {
            // Only a file without a single line can fail for being short. One that ends later is
            // accepted, and the colours not reached stay black.
            if (k == 0 && emptyFails) {
                r.error = ErrPastEnd;
                return r;
            }
            break;
        }
        const LineResult line = parseMapLine(lines[k]);
        // A blank line inside the first hundred has no separators and so ends the read as an
        // error. ok stays false, and read tells how many colours came before it.
        if (!line.colour) {
            r.error = line.error;
            return r;
        }
        r.colours[static_cast<std::size_t>(k)] = *line.colour;
        r.read = k + 1;
    }
    r.ok = true;
    return r;
}

ReadResult readIfpData(const QByteArray& data) {
    ReadResult r;
    const QStringList lines = linesOf(data);
    for (int k = 0; k < PaletteSize && k < lines.size(); ++k) {
        const QString text = lines[k].trimmed();
        bool ok = false;
        const double v = text.toDouble(&ok);
        // The whole line has to be a number, unlike in .map files: "12abc" or a blank line is a
        // mismatch here.
        if (!ok || !std::isfinite(v)) {
            r.error = ErrMismatch;
            return r;
        }
        const double whole = std::nearbyint(v);
        // 16777215 is 255 in all three channels, the largest RGB long. Lines after the hundredth
        // are not looked at.
        if (whole < 0 || whole > 16777215.0) {
            r.error = ErrOverflow;
            return r;
        }
        r.colours[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(whole);
        r.read = k + 1;
    }
    r.ok = true;
    return r;
}

WriteResult writeMapFile(const QString& fileName, const Colours& colours) {
    WriteResult w;
    const QFileInfo info(fileName);
    // Checked before opening so that a missing folder, or a name that is itself a folder, is
    // reported as a path error.
    if (!info.absoluteDir().exists() || (info.exists() && info.isDir())) {
        w.pathError = true;
        return w;
    }
    // QSaveFile writes to a temporary file and puts it in place of the target at commit(), so a
    // failed save leaves an existing palette as it was.
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly)) {
        w.pathError = f.error() == QFileDevice::OpenError || f.error() == QFileDevice::PermissionsError;
        w.error = f.errorString();
        return w;
    }
    QByteArray out;
    for (std::int32_t c : colours)
        out += mapLine(c).toLatin1() + "\r\n";
    f.write(out);
    // commit() also fails when an earlier write failed, so this one test covers the write above as
    // well.
    if (!f.commit()) {
        w.error = f.errorString();
        return w;
    }
    w.ok = true;
    return w;
}

} // namespace palette
