/*
 * Decides which typed characters a number box may take, reads numbers back out of such text and
 * prints numbers for it. The three key filters share one path: a character outside the set is
 * refused, then a selection about to be overwritten may lift the remaining checks, and only after
 * that does the existing text count. FractionValue builds on leadingNumber, which scans by hand
 * and leaves the conversion to from_chars. Nothing is kept between calls.
 */
#include "common/Module1.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace Module1 {

namespace {

bool inSet(int key, const char* set) {
    if (key <= 0 || key > 127) return false;
    for (const char* c = set; *c; ++c)
        if (*c == key) return true;
    return false;
}

QString selectedText(const QString& text, int selStart, int selLength) {
    if (selStart < 0 || selLength <= 0) return QString();
    return text.mid(selStart, selLength);
}

// Typing over a selection that holds the point, or that starts with the sign, replaces them.
bool selectionFreesKey(const QString& selected) {
    return selected.contains(QLatin1Char('.')) || selected.startsWith(QLatin1Char('-'));
}

} // namespace

int ValidFractionKey(const QString& text, int selStart, int selLength, int keyAscii) {
    if (!inSet(keyAscii, "0123456789-./")) return 0;
    if (selectionFreesKey(selectedText(text, selStart, selLength))) return keyAscii;
    if (keyAscii == '-' && selStart > 0) return 0;
    if (keyAscii == '/' && text.contains(QLatin1Char('/'))) return 0;
    // Each side of the slash may have its own point, so "0.5/" still takes one for "0.5/2.5";
    // without a slash a second point is refused.
    if (keyAscii == '.' && text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('/'))) return 0;
    return keyAscii;
}

int ValidSignedKey(const QString& text, int selStart, int selLength, int keyAscii) {
    if (!inSet(keyAscii, "0123456789-.")) return 0;
    if (selectionFreesKey(selectedText(text, selStart, selLength))) return keyAscii;
    if (keyAscii == '-' && selStart > 0) return 0;
    if (keyAscii == '.' && text.contains(QLatin1Char('.'))) return 0;
    return keyAscii;
}

int ValidUnsignedKey(const QString& text, int selStart, int selLength, int keyAscii) {
    if (!inSet(keyAscii, "0123456789.")) return 0;
    if (selectedText(text, selStart, selLength).contains(QLatin1Char('.'))) return keyAscii;
    if (keyAscii == '.' && text.contains(QLatin1Char('.'))) return 0;
    return keyAscii;
}

double leadingNumber(const QString& text) {
    const qsizetype n = text.size();
    // Reading past the end gives 0, which is no digit, blank or sign, so the loops below need no
    // bounds checks.
    auto at = [&](qsizetype k) { return k < n ? text.at(k).unicode() : char16_t(0); };
    auto digit = [&](qsizetype k) { return at(k) >= u'0' && at(k) <= u'9'; };
    qsizetype i = 0;
    while (at(i) == u' ' || at(i) == u'\t')
        ++i;
    bool negative = false;
    if (at(i) == u'-' || at(i) == u'+') negative = at(i++) == u'-';

    // Collect the number's own characters, so that nothing else (a locale, "inf", hex) is read.
    std::string number;
    long long scale = 0; // decimal position of the first significant digit, to tell overflow from underflow
    bool significant = false;
    while (digit(i)) {
        const char c = char(at(i++));
        number.push_back(c);
        if (significant || c != '0') {
            significant = true;
            ++scale;
        }
    }
    if (at(i) == u'.') {
        number.push_back('.');
        ++i;
        while (digit(i)) {
            const char c = char(at(i++));
            number.push_back(c);
            if (!significant) {
                if (c == '0')
                    --scale;
                else
                    significant = true;
            }
        }
    }
    if (number.empty() || number == ".") return 0;
    if (at(i) == u'e' || at(i) == u'E') {
        qsizetype k = i + 1;
        const bool negativeExponent = at(k) == u'-';
        if (at(k) == u'-' || at(k) == u'+') ++k;
        // An "e" without digits after it is not part of the number: "2e+" reads 2.
        if (digit(k)) {
            number.push_back('e');
            if (negativeExponent) number.push_back('-');
            long long exponent = 0;
            while (digit(k)) {
                const char c = char(at(k++));
                number.push_back(c);
                exponent = std::min<long long>(exponent * 10 + (c - '0'), 1'000'000'000);
            }
            // For 0.001 the two zeros after the point bring scale to -2; with e400 behind it the
            // sum is 398, a number too large rather than too small.
            scale += negativeExponent ? -exponent : exponent;
        }
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars leaves value untouched when out of range, so the side is chosen here: 1e400 has
    // scale 401 and gives infinity, 1e-400 has -399 and gives 0.
    if (ec == std::errc::result_out_of_range)
        value = scale > 0 ? HUGE_VAL : 0.0;
    else if (ec != std::errc())
        value = 0;
    return negative ? -value : value;
}

float FractionValue(const QString& text) {
    auto asSingle = [](double v, bool& ok) {
        ok = std::fabs(v) <= double(FLT_MAX);
        return ok ? static_cast<float>(v) : 0.0f;
    };
    bool ok = true;
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0) return asSingle(leadingNumber(text), ok);
    const float a = asSingle(leadingNumber(text.left(slash)), ok);
    if (!ok) return 0;
    float b = asSingle(leadingNumber(text.mid(slash + 1)), ok);
    if (!ok) return 0;
    // The test follows the narrowing to Single, so a divisor such as 1e-50, which becomes 0 there,
    // counts as 1 as well, and so does an empty one: "3/" is 3.
    if (b == 0) b = 1;
    const float value = a / b;
    // Two parts that fit can still have a quotient that does not, as in 1e30/1e-30.
    return std::isfinite(value) ? value : 0.0f;
}

QString numberText(double value) {
    QString text = QString::number(value, 'g', 7).toUpper();
    // 0.5 ends as " .5" and -0.25 as "-.25".
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return value >= 0 ? QLatin1Char(' ') + text : text;
}

QString numberText(long long value) {
    return value >= 0 ? QLatin1Char(' ') + QString::number(value) : QString::number(value);
}

} // namespace Module1
