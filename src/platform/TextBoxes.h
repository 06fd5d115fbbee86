#pragma once

#include <QString>

namespace platform {

// Where the one number of a text is: its first character and its length, blanks around it left
// out; length 0 when the text is not one number. A number has an optional sign, digits with at
// most one period, an optional exponent, and may be a fraction of two such numbers ("-3/4").
struct TextSpan {
    int start = 0;
    int length = 0;
};
TextSpan numberSpan(const QString& text);

// A double-click in a text box that holds one number selects the whole number. Qt's word rule
// stops at the period, the sign and the slash, so typing over a double-clicked "0.250" would
// give "0.0...". Installed once for the application; the main window does it.
void selectNumbersWhole();

} // namespace platform
