/*
 * Feeds the key filters and the fraction reader from a line edit's current text and selection.
 */
#include "common/Module1.h"

#include <QLineEdit>

namespace Module1 {

namespace {
// The classic selection: its start is the caret when nothing is selected.
int selStartOf(const QLineEdit& box) {
    // With nothing selected, selectionStart is -1, which would let a "-" through anywhere, since
    // the filters refuse it only at a start above 0.
    return box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
}
} // namespace

int ValidFractionKey(const QLineEdit& box, int keyAscii) {
    return ValidFractionKey(box.text(), selStartOf(box), int(box.selectionLength()), keyAscii);
}

int ValidSignedKey(const QLineEdit& box, int keyAscii) {
    return ValidSignedKey(box.text(), selStartOf(box), int(box.selectionLength()), keyAscii);
}

int ValidUnsignedKey(const QLineEdit& box, int keyAscii) {
    return ValidUnsignedKey(box.text(), selStartOf(box), int(box.selectionLength()), keyAscii);
}

float FractionValue(const QLineEdit& box) {
    return FractionValue(box.text());
}

} // namespace Module1
