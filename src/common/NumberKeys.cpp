/*
 * Builds the KeyPress handler of a number box and installs it. A key goes to the box's own hook
 * first, then past the exemption for control keys, and last to the Module1 filter for its kind,
 * which may set it to 0.
 */
#include "common/NumberKeys.h"

#include "common/Module1.h"
#include "platform/Keys.h"

#include <QLineEdit>

std::function<void(int& keyAscii)> numberKeyPress(QLineEdit* box, NumberKeys kind,
                                                  std::function<bool(int& keyAscii)> first) {
    // The handler keeps the bare pointer, so box must live at least as long.
    return [box, kind, first = std::move(first)](int& keyAscii) {
        if (first && first(keyAscii)) return;
        if (keyAscii > 0 && keyAscii < 32) return;
        switch (kind) {
        case NumberKeys::Fraction:
            keyAscii = Module1::ValidFractionKey(*box, keyAscii);
            break;
        case NumberKeys::Signed:
            keyAscii = Module1::ValidSignedKey(*box, keyAscii);
            break;
        case NumberKeys::Unsigned:
            keyAscii = Module1::ValidUnsignedKey(*box, keyAscii);
            break;
        }
    };
}

platform::KeyRouter* filterNumberKeys(QLineEdit* box, NumberKeys kind,
                                      std::function<bool(int& keyAscii)> first) {
    platform::KeyHandlers handlers;
    handlers.KeyPress = numberKeyPress(box, kind, std::move(first));
    return platform::routeKeys(box, std::move(handlers));
}
