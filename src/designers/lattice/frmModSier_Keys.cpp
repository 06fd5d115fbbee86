// The number boxes of the Sierpinski triangle window (angles and factors) and the window's keys,
// which it sees before the control that has the focus.
#include "designers/lattice/frmModSier.h"

#include "common/Module1.h"
#include "function_table/Conversions.h"
#include "platform/Keys.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSlider>

using namespace platform;

namespace {

// A text as "0.000" or "0.00000" when it is a number; other text stays as it is.
QString formattedText(const QString& text, int decimals) {
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    return number ? modsier::decimalsText(value, decimals) : text;
}

void setTextIfChanged(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

} // namespace

QLineEdit* frmModSier::boxOf(Group group, int index) const {
    return group == Group::Angle ? txtAngle[static_cast<std::size_t>(index)]
                                 : txtPara[static_cast<std::size_t>(index)];
}

bool frmModSier::eventFilter(QObject* watched, QEvent* event) {
    for (Group group : {Group::Angle, Group::Factor}) {
        const int first = group == Group::Angle ? 0 : 1;
        for (int i = first; i < first + 3; ++i) {
            if (watched != boxOf(group, i)) continue;
            bool& selectOnFocus = group == Group::Angle ? SelectAngleOnFocus : SelectFactorOnFocus;
            switch (event->type()) {
            case QEvent::MouseButtonPress:
                selectOnFocus = false;
                break;
            case QEvent::MouseButtonRelease:
                selectOnFocus = true;
                break;
            default:
                break;
            }
        }
    }
    return DesignerWindow::eventFilter(watched, event);
}

void frmModSier::box_GotFocus(Group group, int index) {
    QLineEdit* box = boxOf(group, index);
    if (group == Group::Angle ? SelectAngleOnFocus : SelectFactorOnFocus) box->selectAll();
    if (group == Group::Angle)
        OldAngle[static_cast<std::size_t>(index)] = static_cast<float>(ftable::leadingNumber(box->text()));
    else
        OldFactorText[static_cast<std::size_t>(index)] = box->text();
}

void frmModSier::box_LostFocus(Group group, int index) {
    QLineEdit* box = boxOf(group, index);
    setTextIfChanged(box, modsier::decimalsText(ftable::leadingNumber(box->text()), group == Group::Angle ? 3 : 5));
}

void frmModSier::box_KeyDown(Group group, int index, int& KeyCode) {
    const int first = group == Group::Angle ? 0 : 1;
    if (KeyCode == vbKeyUp)
        boxOf(group, index == first ? first + 2 : index - 1)->setFocus();
    else if (KeyCode == vbKeyDown)
        boxOf(group, index == first + 2 ? first : index + 1)->setFocus();
}

void frmModSier::box_KeyPress(Group group, int index, int& KeyAscii) {
    QLineEdit* box = boxOf(group, index);
    if (KeyAscii == vbKeyEscape) {
        const QString old = group == Group::Angle
                                ? modsier::decimalsText(OldAngle[static_cast<std::size_t>(index)], 3)
                                : formattedText(OldFactorText[static_cast<std::size_t>(index)], 5);
        setTextIfChanged(box, old);
        box->end(false);
        KeyAscii = 0;
        return;
    }
    if (KeyAscii == vbKeyBack) return;
    // Angles and factors are never typed negative.
    if (KeyAscii == '-') {
        KeyAscii = 0;
        return;
    }
    KeyAscii = Module1::ValidSignedKey(*box, KeyAscii);
    if (KeyAscii == 0 || group == Group::Angle || KeyAscii < '1' || KeyAscii > '9') return;
    // A factor is typed as "0", "." or "0." and its decimals: no other digit before the point.
    const QString text = box->text();
    const int caret = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const bool allSelected = !text.isEmpty() && box->selectedText().size() == text.size();
    const bool refused = text.isEmpty() || allSelected || (text.startsWith(QLatin1Char('.')) && caret == 0) ||
                         (text.startsWith(QLatin1String("0.")) && caret < 2) || !text.contains(QLatin1Char('.'));
    if (refused) KeyAscii = 0;
}

// ---- window keys ----

modsier::TwistKeys frmModSier::twistKeys() const {
    return {sliTwist->value(), CmbIterations->currentIndex()};
}

void frmModSier::applyTwistKeys(const modsier::TwistKeys& keys) {
    if (keys.slider != sliTwist->value()) sliTwist->setValue(keys.slider);
    if (keys.iterations != CmbIterations->currentIndex()) CmbIterations->setCurrentIndex(keys.iterations);
}

void frmModSier::Form_KeyDown(int& KeyCode, int Shift) {
    if (KeyCode == 'P' && Shift == (vbCtrlMask | vbAltMask)) {
        pointAByCoordinates();
        // The window's alone: gone on to a control's container after the dialog, it would ask again.
        KeyCode = 0;
        return;
    }
    if (!chkOpenTwist->isChecked()) return;
    modsier::TwistKeys keys = twistKeys();
    // With the slider focused its own handler applies the slider and arrow rules, once.
    if (focusWidget() == sliTwist) {
        const bool digit = Shift == vbCtrlMask && KeyCode >= '1' && KeyCode <= '8';
        if (!digit) return;
    }
    if (!modsier::twistKey(KeyCode, Shift, true, keys)) return;
    applyTwistKeys(keys);
    // A button has no use for an arrow or a page key but to move the keys on: the window took it.
    if (qobject_cast<QAbstractButton*>(focusWidget())) KeyCode = 0;
}

void frmModSier::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == 'l' && chkOpenTwist->isChecked()) sliTwist->setFocus();
}

void frmModSier::sliTwist_KeyDown(int& KeyCode, int Shift) {
    modsier::TwistKeys keys = twistKeys();
    if (modsier::twistKey(KeyCode, Shift, false, keys)) applyTwistKeys(keys);
    // The slider's own keys never act: its steps are the ones above.
    KeyCode = 0;
}
