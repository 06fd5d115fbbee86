#pragma once

#include <QString>

#include <type_traits>

class QLineEdit;

// Shared number-field helpers: key filters that refuse impossible keys as they are typed, the
// reader of fraction fields, and Min/Max. No state.
//
// A filter answers for one typed character (the KeyPress character code) given the box's text
// and selection: it returns the key when the key may reach the box, 0 when it must be dropped.
// It refuses everything outside its own characters, control keys included, so a box's own
// KeyPress handler lets Backspace (and whatever else it treats specially) through first.
namespace Module1 {

// Fractions such as -3/4 or 0.5: "0123456789-./".
int ValidFractionKey(const QString& text, int selStart, int selLength, int keyAscii);
// Signed decimals: "0123456789-.".
int ValidSignedKey(const QString& text, int selStart, int selLength, int keyAscii);
// Unsigned decimals: "0123456789.".
int ValidUnsignedKey(const QString& text, int selStart, int selLength, int keyAscii);

// The same for a text box as it stands (its text, selection or caret).
int ValidFractionKey(const QLineEdit& box, int keyAscii);
int ValidSignedKey(const QLineEdit& box, int keyAscii);
int ValidUnsignedKey(const QLineEdit& box, int keyAscii);

// The number a text begins with: leading blanks skipped, an optional sign, digits with at most
// one point, an optional exponent; reading stops at the first other character; no number reads 0.
// A number beyond the range of a Double reads as infinity.
double leadingNumber(const QString& text);

// A fraction field's value: a/b as the leading numbers of the parts around the first "/" (a
// divisor of 0 counts as 1), else the text's leading number. A value that does not fit a
// Single reads as 0, like a text without a number.
float FractionValue(const QString& text);
float FractionValue(const QLineEdit& box);

// A number as the program prints it into its boxes: a blank takes the place of the sign of a
// number that is not negative; a fraction has no zero before its point and at most seven
// significant digits; a whole number shows all of its digits.
QString numberText(double value);
QString numberText(long long value);
inline QString numberText(int value) {
    return numberText(static_cast<long long>(value));
}
inline QString numberText(long value) {
    return numberText(static_cast<long long>(value));
}

// The first value when it is the smaller (Min) or the larger (Max); on a tie, the second.
template <class A, class B> std::common_type_t<A, B> Min(const A& a, const B& b) {
    using R = std::common_type_t<A, B>;
    return a < b ? R(a) : R(b);
}
template <class A, class B> std::common_type_t<A, B> Max(const A& a, const B& b) {
    using R = std::common_type_t<A, B>;
    return a > b ? R(a) : R(b);
}

} // namespace Module1
