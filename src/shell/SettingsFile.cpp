/*
 * Turns the program's settings into a text of headed sections and back. Reading goes from
 * readSettingsFile to readSettings, where a Cursor cuts the text into lines and fields and a
 * Reader checks them in file order and stores them straight into the Values. When the Reader stops
 * early, its pending flags tell readSettings whether to default a few groups or everything.
 * Writing goes through settingsText, whose order of sections must match Reader::read, because the
 * reader does not search for headers.
 */
#include "shell/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace settings {

namespace {

constexpr char CRLF[] = "\r\n";

// Used both for writing and for comparing while reading. Changing a spelling makes files written
// with the earlier one fail at that header.
const char* const HeaderIfsColors = "[IFS Colors]";
const char* const HeaderFunctionPos = "[Function Window Position]";
const char* const HeaderFractalPos = "[Fractal Window Position]";
const char* const HeaderDesignPos = "[Design Window Position]";
const char* const HeaderFractalBack = "[Fractal Window Background Color]";
const char* const HeaderFractalAxis = "[Fractal Window Axis Color]";
const char* const HeaderTilingColors = "[Fractal Tiling Colors]";
const char* const HeaderTilingOptionsPos = "[Tiling Options Window Position]";
const char* const HeaderPreviewPos = "[Preview Window Position]";
const char* const HeaderHidden = "[Whether main windows are hidden]";
const char* const HeaderColorStealingPos = "[Color Stealing Window Position]";
const char* const HeaderDesignBack = "[Design Window Background Color]";
const char* const HeaderDesignAxis = "[Design Window Axis Color]";
const char* const HeaderToolTips = "[Show Tool Tips]";
const char* const HeaderRecentFiles = "[Recent Files]";

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QString trimBlanks(QStringView s) {
    qsizetype begin = 0, end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return s.mid(begin, end - begin).toString();
}

// A double rounded half to even into a 32-bit integer, when it fits.
std::optional<std::int32_t> roundToLong(double v) {
    // Also turns away the infinity that parseNumber returns for a number out of range.
    if (!std::isfinite(v)) return std::nullopt;
    // 2.5 becomes 2 and 3.5 becomes 4.
    const double r = std::nearbyint(v); // the default rounding mode rounds halves to even
    // Tested before the cast, since converting a double that does not fit the integer type is
    // undefined. Both limits are exact as doubles.
    if (r < double(std::numeric_limits<std::int32_t>::min()) ||
        r > double(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

// The longest prefix of `s` (ASCII) that reads as a decimal number: sign, digits, point, digits,
// exponent. Returns its length (0 when there is none).
std::size_t numberPrefix(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i, ++digits;
    }
    // A lone sign or point is no number, while "5." and ".5" are.
    if (digits == 0) return 0;
    // The exponent counts only if a digit follows: "1.5d3" is taken whole (5 characters), but
    // "12e+" ends after "12".
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
            ++j, ++expDigits;
        if (expDigits > 0) i = j;
    }
    return i;
}

std::optional<double> parseNumber(std::string s) {
    // std::from_chars knows neither an exponent written with d nor a leading plus, both of which
    // numberPrefix accepts, so they are rewritten first.
    for (char& ch : s)
        if (ch == 'd' || ch == 'D') ch = 'e';
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Infinity instead of nullopt lets leadingWholeNumber tell a number that is too large, which
    // is an error, from text without a number, which counts as 0.
    if (ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// A field that is one number and nothing else.
std::optional<double> fieldNumber(const QString& field) {
    const std::string s = field.toStdString();
    // The prefix must cover the whole field: "12 34" has a prefix of 2 in 5 characters and is
    // refused.
    if (s.empty() || numberPrefix(s) != s.size()) return std::nullopt;
    return parseNumber(s);
}

// Left, Top, Width and Height in twips of the windows whose place has a fixed default.
std::int32_t previewDefaultLeft(const MainWindowBox& mainWindow) {
    // Worked out in 64 bits so that the subtraction cannot overflow. A main window 12000 wide
    // gives 12000 - 2925 - 200 = 8875; the 2925 is the preview's own width and must agree with
    // previewDefaultPos.
    return static_cast<std::int32_t>(std::int64_t(mainWindow.Width) - 2925 - 200);
}
// Element 0 is only filler: positions are indexed from 1 to 4 throughout.
WindowPos previewDefaultPos(const MainWindowBox& mainWindow) {
    return {0, previewDefaultLeft(mainWindow), 0, 2925, 3315};
}
constexpr WindowPos ColorStealingDefaultPos{0, 100, 100, 9300, 5985};

void clearRecentFiles(Values& s) {
    s.RecentFiles.fill(QString());
    // With -1 the first ++RecentFileLast in Reader::read yields index 0.
    s.RecentFileLast = -1;
}

// Reads the file as the program wrote it: whole lines for headers and colours, comma- or
// line-delimited fields for the other values. Every method returns false on a read error.
class Cursor {
  public:
    explicit Cursor(QString text) : m_text(std::move(text)) {}

    // Fails only at the end of the text; an empty line is read successfully as an empty string.
    bool lineInput(QString& line) {
        if (atEnd()) return false;
        const qsizetype start = m_pos;
        while (!atEnd() && m_text[m_pos] != u'\r' && m_text[m_pos] != u'\n')
            ++m_pos;
        line = m_text.mid(start, m_pos - start);
        skipLineBreak();
        return true;
    }

    // One field: blanks and blank lines before it are skipped; a quoted field runs to its closing
    // quote (one followed by a delimiter, so that a quote inside a path survives); any other field
    // runs to the next comma or line end. The delimiter is consumed.
    bool inputField(QString& field, bool& quoted) {
        while (!atEnd() && (isBlank(m_text[m_pos]) || m_text[m_pos] == u'\r' || m_text[m_pos] == u'\n'))
            ++m_pos;
        if (atEnd()) return false;
        quoted = m_text[m_pos] == u'"';
        if (quoted) {
            const qsizetype start = ++m_pos;
            qsizetype close = -1;
            // The search stays on the line, so a missing closing quote cannot swallow the sections
            // that follow.
            for (qsizetype i = start; i < m_text.size() && m_text[i] != u'\r' && m_text[i] != u'\n'; ++i) {
                if (m_text[i] != u'"') continue;
                qsizetype j = i + 1;
                while (j < m_text.size() && isBlank(m_text[j]))
                    ++j;
                // In "a"b.ifs" the middle quote is followed by b and stays part of the name; the
                // last one is followed by the line end and closes the field, giving a"b.ifs.
                if (j == m_text.size() || m_text[j] == u',' || m_text[j] == u'\r' || m_text[j] == u'\n') {
                    close = i;
                    break;
                }
            }
            if (close < 0) return false; // the string never ends on its line
            field = m_text.mid(start, close - start);
            // Steps over the closing quote and the blanks after it, so that the delimiter is the
            // next character, as it is after an unquoted field.
            m_pos = close + 1;
            while (!atEnd() && isBlank(m_text[m_pos]))
                ++m_pos;
        } else {
            const qsizetype start = m_pos;
            while (!atEnd() && m_text[m_pos] != u',' && m_text[m_pos] != u'\r' && m_text[m_pos] != u'\n')
                ++m_pos;
            field = trimBlanks(QStringView(m_text).mid(start, m_pos - start));
        }
        // Takes one delimiter, never more. Consuming the line end along with the last field of a
        // section is what lets lineInput read the next header from its start.
        if (!atEnd() && m_text[m_pos] == u',')
            ++m_pos;
        else
            skipLineBreak();
        return true;
    }

    // Fails on a quoted field, on text around the number and on a value beyond 32 bits; value is
    // then left as it was. A fraction is rounded, not refused.
    bool inputLong(std::int32_t& value) {
        QString field;
        if (!inputUnquoted(field)) return false;
        const auto v = fieldNumber(field);
        if (!v) return false;
        const auto r = roundToLong(*v);
        if (!r) return false;
        value = *r;
        return true;
    }

    // Accepts the two keywords that appendBool writes, in either case, and also a plain number,
    // where anything but 0 means true.
    bool inputBool(bool& value) {
        QString field;
        if (!inputUnquoted(field)) return false;
        if (field.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0) {
            value = true;
            return true;
        }
        if (field.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0) {
            value = false;
            return true;
        }
        const auto v = fieldNumber(field);
        if (!v) return false;
        value = *v != 0;
        return true;
    }

    bool inputString(QString& value) {
        bool quoted = false;
        return inputField(value, quoted);
    }

  private:
    // Numbers and truth values are written without quotes, so a quoted field in their place counts
    // as a read error.
    bool inputUnquoted(QString& field) {
        bool quoted = false;
        return inputField(field, quoted) && !quoted;
    }
    bool atEnd() const { return m_pos >= m_text.size(); }
    // Takes CR LF, a lone CR or a lone LF as one line break, so files with other line ends can be
    // read too.
    void skipLineBreak() {
        if (!atEnd() && m_text[m_pos] == u'\r') ++m_pos;
        if (!atEnd() && m_text[m_pos] == u'\n') ++m_pos;
    }

    QString m_text;
    // Index of the next unread character. It only moves forward, so what has been read cannot be
    // read again; Reader::read therefore has to keep a header it meets too early.
    qsizetype m_pos = 0;
};

// The groups after the first eight sections: a failure there defaults only the groups not yet read.
enum TailGroup { Preview, Hidden, ColorStealing, DesignColors, ToolTips, Recent, TailGroupCount };

// Reads the sections in their fixed order. Values go directly into s, so after a failure s holds a
// mix of new and earlier values until readSettings has put the defaults in.
class Reader {
  public:
    Reader(Cursor& cursor, const MainWindowBox& mainWindow, const BuiltInColors& builtIn, Values& values,
           ReadReport& report)
        : in(cursor), mw(mainWindow), builtIn(builtIn), s(values), report(report) {}

    // One flag per TailGroup, true while that group is still to be read. All stay false until the
    // first eight sections are done, so a failure with no flag set means that everything must be
    // defaulted.
    std::array<bool, TailGroupCount> pending{};

    bool read() {
        QString header;
        if (!in.lineInput(header) || trimBlanks(header) != QLatin1String(HeaderIfsColors)) return false;
        bool haveHeader = false;
        // One line per map, as many as MapColors holds. Fewer are accepted if the next header
        // follows directly.
        for (int k = 0; k < static_cast<int>(s.MapColors.size()); ++k) {
            QString line;
            if (!in.lineInput(line)) return false;
            if (trimBlanks(line).startsWith(u'[')) {
                // The colour section ended early: the remaining maps take the built-in colours.
                for (int j = k; j < static_cast<int>(s.MapColors.size()); ++j)
                    s.MapColors[j] = s.DefaultMapColors[j] = builtIn.map[j];
                report.changed = true;
                // This line is already consumed, so it is kept for the comparison with
                // HeaderFunctionPos below.
                header = line;
                haveHeader = true;
                break;
            }
            // More lenient than the later colours: an empty line or plain text reads as 0. Only a
            // negative or too large number fails.
            const auto v = leadingWholeNumber(line);
            if (!v || *v < 0) return false;
            s.MapColors[k] = s.DefaultMapColors[k] = *v;
        }

        // After a short colour section the header is already in hand; calling expect as well would
        // take the first coordinate for it.
        if (!(haveHeader ? trimBlanks(header) == QLatin1String(HeaderFunctionPos)
                         : expect(HeaderFunctionPos)))
            return false;
        if (!readPosition(s.FunctionsWindowPos)) return false;
        if (!checkLeft(s.FunctionsWindowPos, 0) || !checkTop(s.FunctionsWindowPos, 0)) return false;

        if (!expect(HeaderFractalPos) || !readPosition(s.FractalWindowPos)) return false;
        // The same rule as in defaultWindowPositions, but with the sizes just read; the functions
        // window must therefore be read first. The sum is formed in 64 bits, as stored values may
        // be close to the 32-bit limit.
        if (!checkLeft(s.FractalWindowPos, std::int64_t(s.FunctionsWindowPos[1]) + s.FunctionsWindowPos[3] -
                                               s.FractalWindowPos[3] + 800) ||
            !checkTop(s.FractalWindowPos, 0))
            return false;

        if (!expect(HeaderDesignPos) || !readPosition(s.DesignWindowPos)) return false;
        // Builds on the fractal window's position after its own check, so a corrected Left or Top
        // there carries over to this window.
        if (!checkLeft(s.DesignWindowPos, s.FractalWindowPos[1]) ||
            !checkTop(s.DesignWindowPos, std::int64_t(s.FractalWindowPos[2]) + s.FractalWindowPos[4] -
                                             s.DesignWindowPos[4] + 800))
            return false;

        if (!expect(HeaderFractalBack) || !readColour(s.FractalBackColor)) return false;
        if (!expect(HeaderFractalAxis) || !readColour(s.FractalAxisColor)) return false;
        if (!expect(HeaderTilingColors)) return false;
        for (auto& colour : s.TilingColors)
            if (!readColour(colour)) return false;
        if (!expect(HeaderTilingOptionsPos)) return false;
        for (int i = 1; i <= 2; ++i)
            if (!readColour(s.TilingOptionsWindowPos[i])) // a negative coordinate is invalid here
                return false;

        // From here on a failure defaults only what is still to be read.
        pending.fill(true);

        if (!expect(HeaderPreviewPos) || !readPosition(s.PreviewWindowPos)) return false;
        if (!checkLeft(s.PreviewWindowPos, previewDefaultLeft(mw)) || !checkTop(s.PreviewWindowPos, 0))
            return false;
        // Cleared only once the section is read and checked in full, so a group that breaks off
        // half way is still defaulted as a whole.
        pending[Preview] = false;

        if (!expect(HeaderHidden) || !in.inputBool(s.FunctionsHidden) || !in.inputBool(s.FractalHidden) ||
            !in.inputBool(s.DesignHidden))
            return false;
        pending[Hidden] = false;

        if (!expect(HeaderColorStealingPos) || !readPosition(s.ColorStealingWindowPos)) return false;
        if (!checkLeft(s.ColorStealingWindowPos, 100) || !checkTop(s.ColorStealingWindowPos, 100))
            return false;
        pending[ColorStealing] = false;

        if (!expect(HeaderDesignBack) || !readColour(s.DesignBackColor)) return false;
        if (!expect(HeaderDesignAxis) || !readColour(s.DesignAxesColor)) return false;
        pending[DesignColors] = false;

        if (!expect(HeaderToolTips) || !in.inputBool(s.ShowToolTips)) return false;
        pending[ToolTips] = false;

        if (!expect(HeaderRecentFiles)) return false;
        // Drops whatever list the caller passed in, and does so before the first name is read; if
        // a later name fails, the names read up to then remain.
        clearRecentFiles(s);
        for (int k = 0; k < static_cast<int>(s.RecentFiles.size()); ++k) {
            QString name;
            // A missing line is an error even for an unused slot, because settingsText writes
            // unused slots too, as a pair of quotes.
            if (!in.inputString(name)) return false;
            // Entries in use are kept together at the top, so that the menu shows no gap.
            if (!name.isEmpty()) s.RecentFiles[++s.RecentFileLast] = name;
        }
        pending[Recent] = false;
        return true;
    }

  private:
    // Blanks around the header are ignored, but case counts. The line is used up even if it does
    // not match, so a failed call cannot be followed by a try for another header.
    bool expect(const char* header) {
        QString line;
        return in.lineInput(line) && trimBlanks(line) == QLatin1String(header);
    }

    // A negative coordinate or size is raised to 0 rather than refused, and report.changed is not
    // set for it. Reading stops at the first field that is no number.
    bool readPosition(WindowPos& pos) {
        for (int i = 1; i <= 4; ++i) {
            if (!in.inputLong(pos[i])) return false;
            if (pos[i] < 0) pos[i] = 0;
        }
        return true;
    }

    // A negative number is an error here, unlike in readPosition. The bad value has been stored by
    // then, so the caller must see that the defaults replace it.
    bool readColour(std::int32_t& colour) { return in.inputLong(colour) && colour >= 0; }

    // A stored Left beyond the main window's right edge, or Top below its bottom edge, takes
    // `replacement`; a value that no longer fits 32 bits is a read error.
    bool checkLeft(WindowPos& pos, std::int64_t replacement) {
        return checkEdge(pos[1], std::int64_t(mw.Left) + mw.Width, replacement);
    }
    bool checkTop(WindowPos& pos, std::int64_t replacement) {
        return checkEdge(pos[2], std::int64_t(mw.Top) + mw.Height, replacement);
    }
    // An edge exactly on the main window's edge is kept: with a limit of 12000, 12000 stays and
    // 12001 is replaced. The replacement's range matters only when it is needed.
    bool checkEdge(std::int32_t& edge, std::int64_t mainEdge, std::int64_t replacement) {
        if (mainEdge >= edge) return true;
        if (replacement < std::numeric_limits<std::int32_t>::min() ||
            replacement > std::numeric_limits<std::int32_t>::max())
            return false;
        edge = static_cast<std::int32_t>(replacement);
        report.changed = true;
        return true;
    }

    // Held by reference: the cursor and the report live in readSettings, which must outlive this
    // object.
    Cursor& in;
    const MainWindowBox& mw;
    const BuiltInColors& builtIn;
    Values& s;
    ReadReport& report;
};

// Used when nothing in the file can be relied on, so it also overwrites the sections that were
// read before the failure.
void applyAllDefaults(const MainWindowBox& mainWindow, const BuiltInColors& builtIn, Values& s) {
    s.MapColors = builtIn.map;
    s.DefaultMapColors = builtIn.map;
    s.TilingColors = builtIn.tiling;
    defaultWindowPositions(mainWindow, s);
    s.ShowToolTips = true;
    s.FractalBackColor = s.DesignBackColor = platform::vbWhite;
    s.FractalAxisColor = s.DesignAxesColor = platform::vbBlack;
    clearRecentFiles(s);
}

// Touches only the fields of the given group, so groups already read keep their values.
void defaultTailGroup(TailGroup group, const MainWindowBox& mainWindow, Values& s) {
    switch (group) {
    case Preview:
        s.PreviewWindowPos = previewDefaultPos(mainWindow);
        break;
    case Hidden:
        s.FunctionsHidden = s.FractalHidden = s.DesignHidden = false;
        break;
    case ColorStealing:
        s.ColorStealingWindowPos = ColorStealingDefaultPos;
        break;
    case DesignColors:
        s.DesignBackColor = platform::vbWhite;
        s.DesignAxesColor = platform::vbBlack;
        break;
    case ToolTips:
        s.ShowToolTips = true;
        break;
    case Recent: // entries read before the failure stay
    case TailGroupCount:
        break;
    }
}

void appendLine(QByteArray& out, const QByteArray& text) {
    out += text;
    out += CRLF;
}
void appendHeader(QByteArray& out, const char* header) {
    appendLine(out, QByteArray(header));
}
void appendNumber(QByteArray& out, std::int64_t v) {
    appendLine(out, QByteArray::number(qlonglong(v)));
}
void appendBool(QByteArray& out, bool v) {
    appendLine(out, v ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#"));
}
// Quotes within the text are not doubled or escaped; Cursor::inputField finds the closing one by
// the delimiter after it.
void appendString(QByteArray& out, const QString& v) {
    appendLine(out, '"' + v.toUtf8() + '"');
}
// Writes elements 1 to 4, one to a line, in the order in which Reader::readPosition takes them.
void appendPosition(QByteArray& out, const WindowPos& pos) {
    for (int i = 1; i <= 4; ++i)
        appendNumber(out, pos[i]);
}

} // namespace

QString settingsPath(const QString& programFolder) {
    return QDir(programFolder).filePath(QLatin1String(FileName));
}

QString ReadReport::message() const {
    // invalid is also set when there is no file, so fileRead is needed to keep a first start
    // without settings silent.
    if (fileRead && invalid) return QStringLiteral("Invalid ini file.\r\nDefault settings will be used.   ");
    return QString();
}

std::optional<std::int32_t> leadingWholeNumber(const QString& text) {
    // Blanks, tabs and line feeds anywhere are ignored, as when a number is typed with spaces.
    std::string s;
    s.reserve(text.size());
    for (QChar ch : text) {
        if (ch == u' ' || ch == u'\t' || ch == u'\n') continue;
        // Any character outside ASCII becomes a question mark, which ends the number there.
        s.push_back(ch.unicode() < 128 ? char(ch.unicode()) : '?');
    }
    const std::size_t n = numberPrefix(s);
    // Text that starts with no number counts as 0, not as an error. "16 711 680 x" becomes
    // "16711680x" above and yields 16711680.
    if (n == 0) return 0;
    const auto v = parseNumber(s.substr(0, n));
    if (!v) return 0;
    // nullopt comes only from here, for a number beyond 32 bits such as 1e10.
    return roundToLong(*v);
}

void defaultWindowPositions(const MainWindowBox& mainWindow, Values& s) {
    s.FunctionsWindowPos = {0, 0, 0, 10010, 7500};
    // Width and height are set before Left and Top, which are worked out from them.
    s.FractalWindowPos[3] = 5200;
    s.FractalWindowPos[4] = 6000;
    // 0 + 10010 - 5200 + 800 = 5610, so the fractal window reaches 800 twips beyond the right edge
    // of the functions window.
    s.FractalWindowPos[1] = s.FunctionsWindowPos[1] + s.FunctionsWindowPos[3] - s.FractalWindowPos[3] + 800;
    s.FractalWindowPos[2] = 0;
    s.DesignWindowPos[3] = 5955;
    s.DesignWindowPos[4] = 6000;
    s.DesignWindowPos[1] = s.FractalWindowPos[1];
    // 0 + 6000 - 6000 + 800 = 800, so the design window ends 800 twips below the fractal window.
    s.DesignWindowPos[2] = s.FractalWindowPos[2] + s.FractalWindowPos[4] - s.DesignWindowPos[4] + 800;
    // This window has just a Left and a Top, again from index 1.
    s.TilingOptionsWindowPos = {0, 900, 100};
    s.PreviewWindowPos = previewDefaultPos(mainWindow);
    s.ColorStealingWindowPos = ColorStealingDefaultPos;
}

ReadReport readSettings(const std::optional<QByteArray>& data, const MainWindowBox& mainWindow,
                        const BuiltInColors& builtIn, Values& s) {
    ReadReport report;
    std::array<bool, TailGroupCount> pending{};
    if (data) {
        report.fileRead = true;
        Cursor cursor(QString::fromUtf8(*data));
        Reader reader(cursor, mainWindow, builtIn, s, report);
        const bool complete = reader.read();
        // Copied out because the reader ends with this block, while the flags are needed below.
        pending = reader.pending;
        if (complete) return report;
    }

    // Defaults for the tail groups that were not read completely.
    for (int group = 0; group < TailGroupCount; ++group) {
        // No flag is set without data or after a failure in the first eight sections; the loop
        // then changes nothing and the full replacement below takes over.
        if (!pending[static_cast<std::size_t>(group)]) continue;
        defaultTailGroup(static_cast<TailGroup>(group), mainWindow, s);
        report.defaulted = true;
    }

    if (!report.defaulted) {
        // The failure came in the first eight sections, or there is no file: replace everything.
        applyAllDefaults(mainWindow, builtIn, s);
        report.defaulted = true;
        report.invalid = true;
    }
    return report;
}

ReadReport readSettingsFile(const QString& path, const MainWindowBox& mainWindow,
                            const BuiltInColors& builtIn, Values& values) {
    QFile file(path);
    // A file that cannot be opened is treated like a missing one: all defaults, and no message.
    if (!file.open(QIODevice::ReadOnly)) return readSettings(std::nullopt, mainWindow, builtIn, values);
    // A settings file is small; anything beyond a few megabytes is not one of ours.
    constexpr qint64 MaxSize = 4 << 20;
    // Reads at most 4 << 20 = 4194304 bytes, which bounds the memory used however large the file
    // is.
    const QByteArray data = file.read(MaxSize);
    return readSettings(data, mainWindow, builtIn, values);
}

// The order of the sections and the number of lines in each are the file format: Reader::read
// expects exactly this sequence, so a change here needs the same change there.
QByteArray settingsText(const Values& s) {
    QByteArray out;
    appendHeader(out, HeaderIfsColors);
    for (auto c : s.MapColors)
        appendNumber(out, c);
    appendHeader(out, HeaderFunctionPos);
    appendPosition(out, s.FunctionsWindowPos);
    appendHeader(out, HeaderFractalPos);
    appendPosition(out, s.FractalWindowPos);
    appendHeader(out, HeaderDesignPos);
    appendPosition(out, s.DesignWindowPos);
    appendHeader(out, HeaderFractalBack);
    appendNumber(out, s.FractalBackColor);
    appendHeader(out, HeaderFractalAxis);
    appendNumber(out, s.FractalAxisColor);
    appendHeader(out, HeaderTilingColors);
    for (auto c : s.TilingColors)
        appendNumber(out, c);
    appendHeader(out, HeaderTilingOptionsPos);
    appendNumber(out, s.TilingOptionsWindowPos[1]);
    appendNumber(out, s.TilingOptionsWindowPos[2]);
    appendHeader(out, HeaderPreviewPos);
    appendPosition(out, s.PreviewWindowPos);
    appendHeader(out, HeaderHidden);
    appendBool(out, s.FunctionsHidden);
    appendBool(out, s.FractalHidden);
    appendBool(out, s.DesignHidden);
    appendHeader(out, HeaderColorStealingPos);
    appendPosition(out, s.ColorStealingWindowPos);
    appendHeader(out, HeaderDesignBack);
    appendNumber(out, s.DesignBackColor);
    appendHeader(out, HeaderDesignAxis);
    appendNumber(out, s.DesignAxesColor);
    appendHeader(out, HeaderToolTips);
    appendBool(out, s.ShowToolTips);
    appendHeader(out, HeaderRecentFiles);
    // Writes all slots, the unused ones as empty strings, because the reader counts on a fixed
    // number of names.
    for (const QString& f : s.RecentFiles)
        appendString(out, f);
    return out;
}

bool writeSettingsFile(const QString& path, const Values& state) {
    // QSaveFile writes to a temporary file and replaces the real one in commit, so a failed write
    // leaves the previous settings in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray text = settingsText(state);
    // A short write counts as a failure too, so a truncated text never replaces the old file.
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace settings
