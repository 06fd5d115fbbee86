#pragma once

#include "document/IfsRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <vector>

// The fractals list files: .ifs (maps as coefficients) and .chg (maps as moves about a fixed
// point). Readers take a file apart line by line into the list's slots; writers produce the text.
namespace listfile {

constexpr int MaxEntries = 30;
constexpr int MaxCommentsRead = 20;
constexpr int CommentCut = 89;

using ListSlots = std::array<IfsRecord, MaxEntries + 1>; // slots 1..30

enum class MapFormat { Ifs, Chg };

// The leading number of a text: blanks, tabs and line feeds are skipped anywhere, then an optional
// sign, digits with an optional period and fraction, an optional exponent (E or D). A text that
// does not begin with a number reads as 0. The decimal mark is always the period.
double leadingNumber(QStringView text);

// Removes blanks (not tabs) at both ends.
QString trimBlanks(const QString& text);
// Removes blanks at the end.
QString trimTrailingBlanks(const QString& text);

// Bytes of a list file as text: UTF-8 when the bytes are valid UTF-8, else Latin-1, so that no
// byte is lost.
QString decodeText(const QByteArray& bytes);

// Splits text into lines; a line ends at CR, CR LF or LF.
class LineReader {
  public:
    explicit LineReader(QString text) : m_text(std::move(text)) {}
    bool atEnd() const { return m_pos >= m_text.size(); }
    // Precondition: !atEnd().
    QString next();

  private:
    QString m_text;
    qsizetype m_pos = 0;
};

enum class ReadFailure {
    None,
    EntryUnreadable, // a map line lacks a field, or the file ends inside a block
    LimitExceeded,   // more maps in one block than a record holds
};

struct ReadOptions {
    MapFormat format = MapFormat::Ifs;
    bool convertMoves = false; // .chg: a..f and p derived from the moves
    int start = 0;             // 0 to open, the current entry count to append
    bool overflowCheck = true; // look for blocks that did not fit
};

struct ReadResult {
    int entriesRead = 0; // entries now in slots start+1 .. start+entriesRead
    ReadFailure failure = ReadFailure::None;
    QString problemName;   // trimmed name of the entry that could not be read
    bool overflow = false; // a further block did not fit into the 30 slots
};

// Reads list text into the slots from start+1 on. Only entries read completely are stored; the
// slots of a failing or dropped block keep what they held.
ReadResult readList(const QString& text, ListSlots& list, const ReadOptions& options);

// Number fields.
QString paddedField(double value);      // " 0.500000 " / "-0.250000 "
QString probabilityField(double value); // " 0.250000"

// Map lines without their leading blanks.
QString ifsMapLine(const IfsRecord& r, int i);
// Stores CGProb = P for the map, as the chaos-game writers do.
QString chgMapLine(IfsRecord& r, int i);

// Whole files, lines ended by CR LF. The list texts write entries 1..n (.ifs) or the given
// entries (.chg); the current-IFS texts write one block of mapCount maps.
QByteArray ifsListText(const ListSlots& list, int n);
QByteArray chgListText(ListSlots& list, const std::vector<int>& entries);
QByteArray currentIfsText(const IfsRecord& r, int mapCount);
QByteArray currentChgText(IfsRecord& r, int mapCount);

// The list writers store each kind under its own extension, in any case of letters: "x.chg" written
// as .ifs becomes "x.ifs", and "X.CHG" becomes "X.IFS".
QString swapExtension(const QString& fileName, MapFormat format);

struct WriteResult {
    enum Kind { Ok, PathRefused, Other } kind = Ok;
    QString description; // names the file and the system's reason
    bool ok() const { return kind == Ok; }
};
// Writes the bytes through a save file: on failure the old file stays whole.
WriteResult saveText(const QString& fileName, const QByteArray& bytes);

} // namespace listfile
