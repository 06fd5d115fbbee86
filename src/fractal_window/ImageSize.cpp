/*
 * Converts the image size between units and validates it, with twips as the common measure, 1440
 * to the inch. convertText() rewrites the displayed text and applies no limits, while check()
 * enforces them and yields the integer side or a message for the user.
 */
#include "fractal_window/ImageSize.h"

#include "fractal_window/FractalView.h"
#include "platform/Twips.h"

#include <cmath>

namespace imagesize {

int maxPixels() {
    return platform::twipsToPixels(MaxTwips);
}

namespace {

QString wholePixels(double twips) {
    // Any size a pasted text gives, without a conversion to an integer that could overflow.
    const double pixels = std::trunc(twips / platform::TwipsPerPixel);
    // Negative zero compares equal to 0 as well, so a fraction just below zero shows as 0 and not
    // -0.
    return pixels == 0 ? QStringLiteral("0") : QString::number(pixels, 'f', 0);
}

QString tooSmall() {
    return QStringLiteral("Size must be at least 1 pixel\r\n(although you won't see much at that size!)");
}

} // namespace

QString convertText(const QString& text, int fromUnit, int toUnit) {
    const double v = fractalview::leadingNumber(text);
    // Empty or unreadable text also reads as 0 and is returned untouched.
    if (v == 0 || fromUnit == toUnit) return text;
    using fractalview::format000;
    switch (fromUnit) {
    case Inches:
        // 2 inches become 2 / 0.3937, shown as 5.080; a conversion to pixels drops the fraction
        // instead.
        return toUnit == Centimetres ? format000(v / InchPerCm) : wholePixels(v * 1440);
    case Pixels: {
        const double inches = platform::pixelsToTwips(v) / 1440;
        return toUnit == Inches ? format000(inches) : format000(inches / InchPerCm);
    }
    // Any unit other than the two above is taken as centimetres, as in check().
    default:
        return toUnit == Inches ? format000(v * InchPerCm) : wholePixels(v * InchPerCm * 1440);
    }
}

Verdict check(double v, int unit) {
    Verdict verdict;
    double twips = 0;
    switch (unit) {
    case Inches:
        if (v <= MaxInches)
            twips = std::floor(v * 1440 + 0.5);
        else
            verdict.message = QStringLiteral("Size cannot exceed %1 inches").arg(MaxInches);
        break;
    case Pixels:
        // The limits are tested before the fraction is dropped: 100.7 is taken as 100 pixels, but
        // half a pixel over the maximum is refused.
        if (v < 1)
            verdict.message = tooSmall();
        else if (v > maxPixels())
            verdict.message = QStringLiteral("Size must be at most %1 pixels").arg(maxPixels());
        else
            twips = std::round(platform::pixelsToTwips(std::trunc(v)));
        break;
    default:
        if (v <= MaxCentimetres)
            twips = std::floor(v * 1440 * InchPerCm + 0.5);
        else
            verdict.message = QStringLiteral("Size cannot exceed %1 cm").arg(MaxCentimetres);
        break;
    }
    // A side under one pixel (an empty box, 0 inches, a negative size) would leave no picture at
    // all; it is refused before it becomes an integer.
    if (verdict.message.isEmpty() && !(twips >= platform::TwipsPerPixel)) verdict.message = tooSmall();
    // An empty message is the sole sign of success, and twips stays 0 without it. The cast is
    // reached only for a finite size between one pixel and the unit's limit.
    verdict.ok = verdict.message.isEmpty();
    if (verdict.ok) verdict.twips = static_cast<std::int32_t>(twips);
    return verdict;
}

} // namespace imagesize
