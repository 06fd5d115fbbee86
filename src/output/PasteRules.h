#pragma once

#include <QString>

namespace pasterules {

// A text the function table accepts from the clipboard: blanks around an optional sign, digits
// with at most one decimal point (at least one digit), and an optional exponent.
bool isNumericText(const QString& text);

} // namespace pasterules
