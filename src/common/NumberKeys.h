#pragma once

#include <functional>

class QLineEdit;

namespace platform {
class KeyRouter;
}

// Which of the shared key filters a number box uses.
enum class NumberKeys { Fraction, Signed, Unsigned };

// A KeyPress handler for a number box: keys that type nothing into a line edit (Backspace, Tab,
// Enter, Esc, Ctrl shortcuts) pass by, so editing, focus moves and default buttons keep
// working; every other character reaches the box only when the filter accepts it. `first`, when
// given, sees each key before that and returns true when it has decided (it sets the key to 0
// to drop it), for boxes that treat some keys specially.
std::function<void(int& keyAscii)> numberKeyPress(QLineEdit* box, NumberKeys kind,
                                                  std::function<bool(int& keyAscii)> first = {});

// Installs numberKeyPress on a box: one line per box in a form.
platform::KeyRouter* filterNumberKeys(QLineEdit* box, NumberKeys kind,
                                      std::function<bool(int& keyAscii)> first = {});
