/*
 * Asks for a size in pixels and hands it back in two places: DialogResult in the globals, 1 for Ok
 * and 2 for Cancel, and the text left in txtSize. Each showing runs Form_Activate, which offers
 * the largest size. Keys are filtered as they are typed, but the range is tested only when Ok is
 * pressed. The dialog is hidden, not destroyed, so the text outlives it.
 */
#include "output/frmMovieSize.h"

#include "common/Module1.h"
#include "platform/Dialogs.h"
#include "platform/Keys.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmMovieSize& frmMovieSize::get() {
    return MDIForm1::instance().form<frmMovieSize>();
}

int frmMovieSize::maximumSize() {
    return 6000 / platform::TwipsPerPixel;
}

frmMovieSize::frmMovieSize(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMovieSize"));
    setWindowTitle(QStringLiteral("Set Frame Size"));
    setModal(true);
    // No button is the cancel button: Esc closes nothing, and what was typed stays.
    platform::withoutCancelButton(*this);

    Label1 = new QLabel(QStringLiteral("Display Size (pixels)"), this);
    txtSize = new platform::GuardedTextBox(this);
    txtSize->setMaximumWidth(80);
    // The number is written as numbers are by default: a blank where a plus sign would go.
    lblSizeMsg = new QLabel(QStringLiteral("Size must be between 50 and %1").arg(maximumSize()), this);
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtSize, 0, 1);
    grid->addWidget(cmdOk, 0, 2);
    grid->addWidget(lblSizeMsg, 1, 0, 1, 2);
    grid->addWidget(cmdCancel, 1, 2);

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    platform::routeKeys(txtSize, platform::KeyHandlers{{}, [this](int& key) { txtSize_KeyPress(key); }, {}});
}

void frmMovieSize::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmMovieSize::Form_Activate() {
    txtSize->setFocus(Qt::OtherFocusReason);
    // An earlier size is not offered again. The text is selected, so the first key typed replaces
    // it.
    txtSize->setText(QString::number(maximumSize()));
    txtSize->selectAll();
}

// The key is passed by reference: setting it to 0 swallows it, leaving it alone lets it through. A
// point is refused because sizes are whole pixels.
void frmMovieSize::txtSize_KeyPress(int& keyAscii) {
    if (keyAscii == platform::vbKeyBack) return;
    if (keyAscii == '.') {
        keyAscii = 0;
        return;
    }
    // Keys that type nothing (Enter, Esc, Tab) stay the dialog's keys.
    if (keyAscii == platform::vbKeyReturn || keyAscii == platform::vbKeyEscape ||
        keyAscii == platform::vbKeyTab)
        return;
    keyAscii = Module1::ValidUnsignedKey(*txtSize, keyAscii);
}

void frmMovieSize::cmdOk_Click() {
    const float size = static_cast<float>(Module1::leadingNumber(txtSize->text()));
    // Both limits are allowed: 50 passes and 49 does not. The negated form also refuses a value
    // that is not a number. After a refusal the dialog stays open and DialogResult is unchanged.
    if (!(size >= 50 && size <= maximumSize())) {
        platform::MsgBox(QStringLiteral("Size is out of range"), platform::vbExclamation,
                         QStringLiteral("Error"));
        return;
    }
    g().DialogResult = 1;
    txtSize->setFocus();
    hide();
}

void frmMovieSize::cmdCancel_Click() {
    // A caller that waits for 1 takes this as refused, and the canvas keeps its size.
    g().DialogResult = 2;
    txtSize->setFocus();
    hide();
}

// The window's close box counts as Cancel.
void frmMovieSize::reject() {
    // QDialog's own reject is not called, so DialogResult is set and the dialog hidden by the same
    // path as the button.
    cmdCancel_Click();
}
