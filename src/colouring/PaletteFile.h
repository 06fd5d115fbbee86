#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// IFS palettes: the 100 map colours as RGB palette files (.map, read and written) and colour-number
// palette files (.ifp, read only). Colours are RGB longs (red in the low byte).
namespace palette {

constexpr int PaletteSize = 100;
using Colours = std::array<std::int32_t, PaletteSize>;

// The leading decimal number of a text as the classic Val reads it: blanks and tabs anywhere are
// skipped, a sign, digits, a fraction and an exponent are taken, anything after is ignored; no
// number gives 0.
double leadingNumber(const QString& text);

// One .map line ("r,g,b", blanks or tabs also separate): the colour, or nullopt with why not.
struct LineResult {
    std::optional<std::int32_t> colour;
    QString error;
};
LineResult parseMapLine(const QString& line);

// The text of one .map line for a colour, without its line end.
QString mapLine(std::int32_t colour);

// A palette read from a file. read: how many colours were read before the file ended (the others
// are black). ok false: the file could not be read at all; error says why.
struct ReadResult {
    bool ok = false;
    Colours colours{};
    int read = 0;
    QString error;
};
// An empty file counts as a failure when emptyFails is set (the Code menu's reader), else as a
// palette of black colours.
ReadResult readMapFile(const QString& fileName, bool emptyFails);
ReadResult readIfpFile(const QString& fileName);
// The same from a file's bytes (the files are read up to MaxPaletteFileBytes).
constexpr qint64 MaxPaletteFileBytes = 1 << 20;
ReadResult readMapData(const QByteArray& data, bool emptyFails);
ReadResult readIfpData(const QByteArray& data);

// Writing a .map file: pathError when the folder cannot be reached or written.
struct WriteResult {
    bool ok = false;
    bool pathError = false;
    QString error;
};
WriteResult writeMapFile(const QString& fileName, const Colours& colours);

} // namespace palette
