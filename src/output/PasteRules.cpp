/*
 * Decides whether a text is a number by walking one index over sign, digits, point and exponent,
 * and accepts it only if the index reaches the end.
 */
#include "output/PasteRules.h"

namespace pasterules {

bool isNumericText(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    // isDigit also accepts digits of other scripts; the code limit leaves 0 .. 9.
    auto digitAt = [&](qsizetype k) { return k < n && t[k].isDigit() && t[k].unicode() < 128; };
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
    bool digits = false;
    while (digitAt(i)) {
        ++i;
        digits = true;
    }
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (digitAt(i)) {
            ++i;
            digits = true;
        }
    }
    // Refuses "+" and "." but lets "5." and ".5" through.
    if (!digits) return false;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
        if (!digitAt(i)) return false;
        while (digitAt(i))
            ++i;
    }
    return i == n;
}

} // namespace pasterules
