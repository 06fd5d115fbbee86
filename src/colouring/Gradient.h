#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The gradient colour scheme's data: base colours, the 181-strip gradient built from them, and
// gradient files (the number of colours in use and each base colour with its pixel-count threshold).
namespace gradient {

constexpr int BaseCount = 7;
constexpr int StripCount = 181;

using BaseColours = std::array<std::int32_t, BaseCount>;
using Strips = std::array<std::int32_t, StripCount>;

// The default base colours: red, orange, pale yellow, green, blue, purple, violet.
BaseColours defaultBaseColours();

// Splits an RGB long into its components.
void GetRGBColors(std::int32_t colour, std::int32_t& red, std::int32_t& green, std::int32_t& blue);

// Strips per segment for numColors base colours (2 .. 7): 180 / (numColors - 1), rounded.
int stepsFor(int numColors);
// The gradient of the first numColors base colours (2 .. 7) over all 181 strips.
Strips buildGradient(const BaseColours& base, int numColors);

// A gradient file's contents.
struct FileData {
    int numColors = 7;
    BaseColours colours{};
    std::array<QString, BaseCount> thresholds; // the threshold texts as read
};
// The text of a gradient file (8 lines ending in CR LF); thresholds are the threshold boxes' texts.
QByteArray gradientFileText(int numColors, const BaseColours& colours,
                            const std::array<QString, BaseCount>& thresholds);
// Reads a gradient file; nullopt when it is not a valid one.
std::optional<FileData> readGradientFile(const QString& fileName);
// The same from the file's first 64 KB.
std::optional<FileData> readGradientData(const QByteArray& data);
// The threshold number a box text stands for (its leading number, 0 when none), as written to a file.
QString thresholdText(const QString& boxText);
// The name a gradient file is used under: trimmed, ".txt" appended unless it already ends so.
QString withTxtExtension(const QString& name);

} // namespace gradient
