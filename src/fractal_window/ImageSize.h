#pragma once

#include <QString>

#include <cstdint>

// Units, limits and conversions of the fractal image size. No widgets here.
namespace imagesize {

enum Unit : int { Inches = 0, Pixels = 1, Centimetres = 2 };

inline constexpr int MaxInches = 22;
inline constexpr int MaxTwips = MaxInches * 1440;
// The whole part of 22 x 2.54.
inline constexpr int MaxCentimetres = 55;
// Inches per centimetre, as the sizes have always been converted.
inline constexpr double InchPerCm = 0.3937;

// The largest side in pixels at the screen's resolution.
int maxPixels();

// The text of a size after the unit changes from one to another; the text is kept as it is when
// its value is 0.
QString convertText(const QString& text, int fromUnit, int toUnit);

struct Verdict {
    bool ok = false;
    std::int32_t twips = 0; // the side, when ok
    QString message;        // why not, when not ok
};

// Checks a typed size in a unit and gives its side in twips.
Verdict check(double value, int unit);

} // namespace imagesize
