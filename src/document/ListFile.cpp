/*
 * Converts between the text of a fractal list and IfsRecord slots, for coefficient maps and for
 * chaos-game moves, and writes finished bytes to disk. readList takes lines from a LineReader,
 * cuts map lines into fields with takeField and leadingNumber, and fills a copy that replaces the
 * slot once its block is complete. A bad entry is thrown as EntryFailure and caught in readList,
 * which reports it in the result. The writers go the other way through appendBlock, and saveText
 * stores what they return. Writing move text also changes the records, because chgMapLine copies P
 * into CGProb.
 */
#include "document/ListFile.h"

#include "function_table/Conversions.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace listfile {

namespace {

// These characters are passed over even between digits, so "1 2" reads as 12. That is why
// takeField cuts a field at its blank before leadingNumber sees it.
bool skippedInNumber(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// Largest magnitude a record's 32-bit field can hold.
bool fitsSingle(double v) {
    // Infinity, which leadingNumber returns for numbers too large for a double, fails here too,
    // and so never reaches the cast to float.
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
}

struct EntryFailure {
    ReadFailure kind;
};

// Reads the next field up to the first blank; false when the text holds no blank.
bool takeField(QString& rest, double& value) {
    // With "0.5 0 1" the value is 0.5 and rest becomes "0 1". Trimming the rest lets several
    // blanks separate two fields without producing an empty one.
    const qsizetype blank = rest.indexOf(QLatin1Char(' '));
    if (blank < 0) return false;
    value = leadingNumber(QStringView(rest).left(blank));
    rest = trimBlanks(rest.mid(blank + 1));
    return true;
}

// A map needs six numbers; the seventh, the probability, may be missing. The first five must each
// be followed by a blank, while f may end the line, and then p becomes 0. The line is taken by
// value because takeField eats it up.
bool readIfsMap(QString line, IfsRecord& r, int i, float& sum) {
    double v[7] = {};
    for (int k = 0; k < 5; ++k)
        if (!takeField(line, v[k])) return false;
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        v[5] = leadingNumber(QStringView(line).left(blank));
        v[6] = leadingNumber(trimBlanks(line.mid(blank + 1)));
    } else {
        v[5] = leadingNumber(line);
        v[6] = 0;
    }
    // All seven values are checked before the first is stored, since converting a double beyond
    // the range of float is undefined.
    for (double x : v)
        if (!fitsSingle(x)) return false;
    for (int column = 1; column <= 7; ++column)
        r.coef(i, column) = static_cast<float>(v[column - 1]);
    // readList uses this total to see whether the block gave any probabilities.
    sum += r.P[i];
    return true;
}

// Move letters are never digits: a line that begins with a number is a map without moves, as
// the writers give it when all its move cells are empty.
bool beginsWithNumber(const QString& text) {
    // An empty line counts as no number; readChgMap then finds no blank in it and refuses the map.
    if (text.isEmpty()) return false;
    const char16_t c = text.front().unicode();
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
}

bool readChgMap(QString line, IfsRecord& r, int i, float& sum) {
    QString word;
    // Without a letter group word stays empty, and the loop below clears all four moves, including
    // any left over from the slot's former entry.
    if (!beginsWithNumber(line)) {
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        if (blank < 0) return false;
        word = line.left(blank);
        line = trimBlanks(line.mid(blank + 1));
    }
    // The five numbers go to table columns 5 to 9, so v[0] is Ratio and v[4] is FixedY. All five
    // are required: four must be followed by a blank and the last takes the rest of the line.
    double v[5] = {};
    for (int k = 0; k < 4; ++k)
        if (!takeField(line, v[k])) return false;
    v[4] = leadingNumber(line);
    for (double x : v)
        if (!fitsSingle(x)) return false;
    // A record holds four moves; letters beyond the fourth are ignored.
    for (int step = 1; step <= 4; ++step)
        r.move(i, step) = step <= word.size() ? QString(word.at(step - 1)) : QString();
    for (int column = 5; column <= 9; ++column)
        r.cg(i, column) = static_cast<float>(v[column - 5]);
    // P is the probability the rest of readList works with, so the one read from the line is
    // copied there before it is added to the sum.
    r.P[i] = r.CGProb[i];
    r.IsChaosGame = true;
    sum += r.P[i];
    return true;
}

QString nameLine(const IfsRecord& r, bool withFirstComment) {
    QString line = trimBlanks(r.Name) + QStringLiteral(" {");
    if (withFirstComment) line += trimTrailingBlanks(r.Comments[1]);
    return line;
}

// Comment 1 belongs to the name line, which arrives ready in head, so the loop starts at 2. The
// closing brace has a line of its own and an empty line separates the blocks.
void appendBlock(QString& out, const QString& head, const IfsRecord& r, const QStringList& maps) {
    static const QString crlf = QStringLiteral("\r\n");
    out += head + crlf;
    for (int c = 2; c <= r.CommentCount && c <= IfsRecord::MaxComments; ++c)
        out += trimTrailingBlanks(r.Comments[c]) + crlf;
    for (const QString& m : maps)
        out += m + crlf;
    out += QStringLiteral("}") + crlf + crlf;
}

// The name of a failed entry as a message can show it: a file of binary garbage gives control
// characters and undecodable bytes there, and a line without an end of any length.
QString printableName(const QString& name) {
    constexpr qsizetype MaxShown = 100;
    QString shown;
    for (const QChar c : name) {
        // Dropped characters do not count towards the limit: the dots appear only when a 101st
        // printable character turns up.
        if (!c.isPrint() || c == QChar::ReplacementCharacter) continue;
        if (shown.size() == MaxShown) {
            shown += QStringLiteral("...");
            break;
        }
        shown += c;
    }
    return shown.trimmed();
}

int clampMaps(int n) {
    // A negative count writes no maps, and a count above 100 stops short of the scratch row.
    return std::clamp(n, 0, static_cast<int>(IfsRecord::MaxMaps));
}

} // namespace

// Copies the number at the start of the text into a plain ASCII string and converts that with
// from_chars, which does not depend on the locale. What follows the number is ignored: "-1.5abc"
// gives -1.5, and text without a leading number gives 0.
double leadingNumber(QStringView text) {
    std::string s;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skip = [&] {
        while (i < n && skippedInNumber(text[i]))
            ++i;
    };
    auto digits = [&] {
        bool any = false;
        // isDigit also accepts the digits of other scripts, which the cast to char would garble;
        // the limit of 128 keeps only 0 to 9.
        for (skip(); i < n && text[i].isDigit() && text[i].unicode() < 128; skip()) {
            s += static_cast<char>(text[i].unicode());
            ++i;
            any = true;
        }
        return any;
    };
    skip();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        // A plus sign is dropped because from_chars does not accept one in front of the number.
        if (text[i] == QLatin1Char('-')) s += '-';
        ++i;
    }
    bool mantissa = digits();
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        s += '.';
        // digits() has to stand first: with the operands swapped, "1.5" would skip the call
        // because mantissa is already true, and the fraction would be lost.
        mantissa = digits() || mantissa;
    }
    if (!mantissa) return 0;
    if (i < n) {
        const char16_t e = text[i].unicode();
        if (e == u'E' || e == u'e' || e == u'D' || e == u'd') {
            // The exponent is collected apart and added only once it has a digit, so "5e" still
            // reads as 5. D works like E: "1D3" becomes "1e3", which is 1000.
            std::string exponent = "e";
            qsizetype j = i + 1;
            while (j < n && skippedInNumber(text[j]))
                ++j;
            if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
                exponent += static_cast<char>(text[j].unicode());
                ++j;
            }
            bool any = false;
            for (;; ++j) {
                while (j < n && skippedInNumber(text[j]))
                    ++j;
                if (j >= n || !text[j].isDigit() || text[j].unicode() >= 128) break;
                exponent += static_cast<char>(text[j].unicode());
                any = true;
            }
            if (any) s += exponent;
        }
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars reports the same error for both ends of the range and leaves value unchanged, so
    // the sign of the exponent decides: 1e999 becomes infinity, 1e-999 becomes 0.
    if (ec == std::errc::result_out_of_range) {
        // Too large: infinite with its sign (the readers refuse it); too small: zero.
        const bool negative = !s.empty() && s[0] == '-';
        const auto e = s.find('e');
        const bool hugeExponent = e != std::string::npos && s.find('-', e) == std::string::npos;
        if (hugeExponent || e == std::string::npos)
            return negative ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
        return 0;
    }
    (void)end;
    return value;
}

QString trimBlanks(const QString& text) {
    // Only the blank itself is trimmed; tabs stay, which is why readList turns them into blanks
    // before it trims a map line.
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == QLatin1Char(' '))
        ++b;
    while (e > b && text[e - 1] == QLatin1Char(' '))
        --e;
    return text.mid(b, e - b);
}

QString trimTrailingBlanks(const QString& text) {
    qsizetype e = text.size();
    while (e > 0 && text[e - 1] == QLatin1Char(' '))
        --e;
    return text.left(e);
}

QString decodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode converts only when its result is assigned to a QString, so hasError has a meaning
    // only after this line. Latin-1 has a character for every byte, so the fallback cannot fail.
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(bytes);
}

QString LineReader::next() {
    const qsizetype start = m_pos;
    while (m_pos < m_text.size() && m_text[m_pos] != QLatin1Char('\r') && m_text[m_pos] != QLatin1Char('\n'))
        ++m_pos;
    QString line = m_text.mid(start, m_pos - start);
    if (m_pos < m_text.size()) {
        // CR LF counts as one line end, and a lone CR or a lone LF also ends a line. Without the
        // second step every CR LF would yield an extra empty line.
        const bool cr = m_text[m_pos] == QLatin1Char('\r');
        ++m_pos;
        if (cr && m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\n')) ++m_pos;
    }
    return line;
}

ReadResult readList(const QString& text, ListSlots& list, const ReadOptions& options) {
    ReadResult result;
    LineReader in(text);
    // k is the last slot filled, so start 5 puts the first block into slot 6. Slots up to start
    // are left as they are.
    int k = std::clamp(options.start, 0, MaxEntries);
    QString line;
    try {
        while (!in.atEnd() && k < MaxEntries) {
            ++k;
            float sum = 0;
            do
                line = in.next();
            while (!line.contains(QLatin1Char('{')) && !in.atEnd());
            if (in.atEnd()) {
                // A name line that is the file's last line starts no block.
                --k;
                break;
            }
            // A block is read into a copy so that only complete entries reach the list.
            IfsRecord r = list[static_cast<size_t>(k)];
            const qsizetype brace = line.indexOf(QLatin1Char('{'));
            // The copy still holds the slot's former entry, so the count, the name and comment 1
            // are set anew for each block.
            r.CommentCount = 0;
            r.Name = trimBlanks(line.left(brace));
            const QString afterBrace = trimBlanks(line.mid(brace + 1));
            int c = 0;
            if (!afterBrace.isEmpty()) {
                // Text after the brace becomes comment 1. Without it c stays 0, and the first line
                // that begins with a semicolon takes that place.
                r.setComment(1, afterBrace.left(CommentCut));
                c = 1;
            } else {
                r.setComment(1, QString());
            }
            auto nextLine = [&] {
                // A block has to be closed before the text ends. The test comes before the read,
                // so a closing brace on the very last line is still accepted.
                if (in.atEnd()) {
                    result.problemName = printableName(r.Name);
                    throw EntryFailure{ReadFailure::EntryUnreadable};
                }
                return in.next();
            };
            line = nextLine();
            // Empty lines and comment lines may stand between the name and the first map. Comments
            // beyond MaxCommentsRead are passed over without an error.
            for (QString t = trimBlanks(line); t.isEmpty() || t.startsWith(QLatin1Char(';'));
                 t = trimBlanks(line)) {
                if (!t.isEmpty() && c < MaxCommentsRead) {
                    ++c;
                    r.setComment(c, line.left(CommentCut));
                }
                line = nextLine();
            }
            r.CommentCount = static_cast<std::int16_t>(c);
            QString map = trimBlanks(line);
            int i = -1;
            while (!map.contains(QLatin1Char('}'))) {
                // A remark behind the numbers is cut off first, then tabs and commas become
                // blanks, so "0.5,0,0,0.5,1,0 ; left" reaches the map reader as "0.5 0 0 0.5 1 0".
                const qsizetype remark = map.indexOf(QLatin1Char(';'));
                if (remark >= 0) map.truncate(remark);
                map.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char(' '));
                // Separators at either end (a line indented by tabs) do not shift the fields.
                map = trimBlanks(map);
                ++i;
                // i is the row about to be filled, so 100 maps fit in rows 0 to 99 and the 101st
                // makes the entry fail.
                if (i >= IfsRecord::MaxMaps) {
                    result.problemName = printableName(r.Name);
                    throw EntryFailure{ReadFailure::LimitExceeded};
                }
                const bool ok = options.format == MapFormat::Ifs ? readIfsMap(map, r, i, sum)
                                                                 : readChgMap(map, r, i, sum);
                if (!ok) {
                    result.problemName = printableName(r.Name);
                    throw EntryFailure{ReadFailure::EntryUnreadable};
                }
                map = trimBlanks(nextLine());
                line = map;
            }
            if (i < 0) {
                // A block without maps is dropped and its slot used for the next block.
                --k;
                continue;
            }
            const int n = i + 1;
            r.MapCount = static_cast<std::int16_t>(n);
            // The copy may come from a slot that held a chaos game; readChgMap sets the flag
            // itself, but coefficient maps leave it alone.
            if (options.format == MapFormat::Ifs) r.IsChaosGame = false;
            // When the probabilities add up to 0, the maps share them equally: four maps get 0.25
            // each.
            if (sum == 0) {
                const float equal = static_cast<float>(conversions::roundTo(1.0 / n, 6));
                for (int j = 0; j < n; ++j)
                    r.P[j] = equal;
            }
            if (options.convertMoves) {
                // Every row goes through CGMatrix before PropProb is given the whole record.
                for (int j = 0; j < n; ++j)
                    conversions::CGMatrix(r, j);
                conversions::PropProb(r, n);
            }
            list[static_cast<size_t>(k)] = std::move(r);
            ++result.entriesRead;
        }
        // A full list with text left over is searched for one more name line. As in the main loop,
        // a brace on the last line of the text starts no block and is no overflow.
        if (options.overflowCheck && !in.atEnd() && k == MaxEntries) {
            bool found = line.contains(QLatin1Char('{'));
            while (!found && !in.atEnd())
                found = in.next().contains(QLatin1Char('{'));
            result.overflow = found && !in.atEnd();
        }
    } catch (const EntryFailure& failure) {
        // Entries stored before the failed one stay in the list, and entriesRead counts them.
        result.failure = failure.kind;
    }
    return result;
}

QString paddedField(double value) {
    const QString digits = QString::number(value, 'f', 6);
    // The minus sign takes the place of the leading blank, so 0.5 and -0.5 are equally wide. The
    // blank at the end separates the next field, as takeField requires.
    return value < 0 ? digits + QLatin1Char(' ') : QLatin1Char(' ') + digits + QLatin1Char(' ');
}

QString probabilityField(double value) {
    return QLatin1Char(' ') + QString::number(value, 'f', 6);
}

QString ifsMapLine(const IfsRecord& r, int i) {
    QString line;
    for (int column = 1; column <= 6; ++column)
        line += paddedField(r.coef(i, column));
    // A probability that is not positive is left out, and readIfsMap reads the missing field back
    // as 0.
    if (r.P[i] > 0) line += probabilityField(r.P[i]);
    return line;
}

QString chgMapLine(IfsRecord& r, int i) {
    // P holds the probability in force, so CGProb is brought into line before column 7 is written;
    // this is why the record cannot be const. If all moves are empty the line begins with a
    // number, which beginsWithNumber recognises on reading.
    r.CGProb[i] = r.P[i];
    QString line = r.Move1[i] + r.Move2[i] + r.Move3[i] + r.Move4[i] + QLatin1Char(' ');
    for (int column = 5; column <= 9; ++column)
        line += paddedField(r.cg(i, column));
    return line;
}

QByteArray ifsListText(const ListSlots& list, int n) {
    QString out;
    // Slot 0 is unused, so entries run from 1 to n; with n below 1 the text is empty.
    for (int k = 1; k <= std::min(n, MaxEntries); ++k) {
        const IfsRecord& r = list[static_cast<size_t>(k)];
        QStringList maps;
        for (int i = 0; i < clampMaps(r.MapCount); ++i)
            maps << QStringLiteral("  ") + ifsMapLine(r, i);
        appendBlock(out, nameLine(r, r.CommentCount >= 1), r, maps);
    }
    return out.toUtf8();
}

QByteArray chgListText(ListSlots& list, const std::vector<int>& entries) {
    QString out;
    for (int k : entries) {
        // Numbers that are not list slots are skipped; the others are written in the order given.
        if (k < 1 || k > MaxEntries) continue;
        IfsRecord& r = list[static_cast<size_t>(k)];
        QStringList maps;
        for (int i = 0; i < clampMaps(r.MapCount); ++i)
            maps << QStringLiteral("  ") + chgMapLine(r, i);
        appendBlock(out, nameLine(r, r.CommentCount >= 1), r, maps);
    }
    return out.toUtf8();
}

// The first comment goes on the name line only while there is one: a record whose comments were
// all deleted may still hold the old text in line 1.
QByteArray currentIfsText(const IfsRecord& r, int mapCount) {
    QString out;
    QStringList maps;
    // The number of maps comes from the caller, not from r.MapCount.
    for (int i = 0; i < clampMaps(mapCount); ++i)
        maps << ifsMapLine(r, i);
    appendBlock(out, nameLine(r, r.CommentCount >= 1), r, maps);
    return out.toUtf8();
}

QByteArray currentChgText(IfsRecord& r, int mapCount) {
    QString out;
    QStringList maps;
    for (int i = 0; i < clampMaps(mapCount); ++i)
        maps << chgMapLine(r, i);
    appendBlock(out, nameLine(r, r.CommentCount >= 1), r, maps);
    return out.toUtf8();
}

QString swapExtension(const QString& fileName, MapFormat format) {
    // For the Ifs format "tree.chg" becomes "tree.ifs" and "TREE.CHG" becomes "TREE.IFS". Mixed
    // case such as "Tree.Chg" gets the small ending, and a name with another ending comes back
    // unchanged.
    const QString from = format == MapFormat::Ifs ? QStringLiteral("chg") : QStringLiteral("ifs");
    const QString to = format == MapFormat::Ifs ? QStringLiteral("ifs") : QStringLiteral("chg");
    const QString ending = fileName.right(3);
    // A name in capitals keeps its capitals.
    if (ending.compare(from, Qt::CaseInsensitive) == 0)
        return fileName.left(fileName.size() - 3) + (ending == from.toUpper() ? to.toUpper() : to);
    return fileName;
}

WriteResult saveText(const QString& fileName, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and replaces the target only in commit, so an existing
    // list survives a failed write.
    QSaveFile file(fileName);
    auto failure = [&](const QString& description) {
        const QFileInfo info(fileName);
        const QFileInfo dir(info.absolutePath());
        WriteResult result;
        result.description = QStringLiteral("\"%1\" could not be written: %2")
                                 .arg(QDir::toNativeSeparators(fileName), description);
        // A missing or write-protected folder, a folder in place of the file and a write-protected
        // file count as a refused path; other failures, such as a full disk, are reported as
        // Other.
        const bool refused = !dir.exists() || !dir.isDir() || !dir.isWritable() || info.isDir() ||
                             (info.exists() && !info.isWritable());
        result.kind = refused ? WriteResult::PathRefused : WriteResult::Other;
        return result;
    };
    if (!file.open(QIODevice::WriteOnly)) return failure(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        // The error text is fetched before cancelWriting so that it describes the failed write.
        const QString description = file.errorString();
        file.cancelWriting();
        return failure(description);
    }
    if (!file.commit()) return failure(file.errorString());
    return {};
}

} // namespace listfile
