/*
 * Asks for the side of the fractal picture and hands it back in twips through the globals. The
 * constructor builds the controls and ends in Form_Load, which fills in the present width in
 * pixels and the limits. Choosing another unit converts the typed text, with CurrentUnit recording
 * which unit that text is in. Ok lets imagesize::check judge the number and closes the dialog only
 * when it passes, while every way of cancelling ends in cmdCancel_Click.
 */
#include "fractal_window/frmImageSize.h"

#include "common/SelectOnFocus.h"
#include "fractal_window/FractalLinks.h"
#include "fractal_window/FractalView.h"
#include "fractal_window/frmFractal.h"
#include "fractal_window/ImageSize.h"
#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/Keys.h"
#include "platform/TextBoxes.h"
#include "shell/MDIForm1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

using namespace platform;

frmImageSize::frmImageSize(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmImageSize"));
    setWindowTitle(QStringLiteral("Fractal Image Size"));
    setModal(true);

    auto* sizeFrame = new QGroupBox(QStringLiteral("Width/Height"), this);
    txtSize = new platform::GuardedTextBox(sizeFrame);
    txtSize->setObjectName(QStringLiteral("txtSize"));
    auto* sizeLayout = new QVBoxLayout(sizeFrame);
    sizeLayout->addWidget(txtSize);

    auto* unitsFrame = new QGroupBox(QStringLiteral("Units"), this);
    auto* unitsLayout = new QGridLayout(unitsFrame);
    const char* unitNames[] = {"inches", "pixels", "cm"};
    lblInches = new QLabel(unitsFrame);
    lblpixels = new QLabel(unitsFrame);
    lblcms = new QLabel(unitsFrame);
    lblInches->setObjectName(QStringLiteral("lblInches"));
    lblpixels->setObjectName(QStringLiteral("lblpixels"));
    lblcms->setObjectName(QStringLiteral("lblcms"));
    QLabel* limits[] = {lblInches, lblpixels, lblcms};
    // The row number doubles as the unit code: it indexes names, limits and buttons, and
    // optUnits_Click stores it in CurrentUnit. All three lists must keep the order inches, pixels,
    // cm.
    for (int i = 0; i < 3; ++i) {
        optUnits[i] = new QRadioButton(QString::fromLatin1(unitNames[i]), unitsFrame);
        optUnits[i]->setObjectName(QStringLiteral("optUnits%1").arg(i));
        unitsLayout->addWidget(optUnits[i], i, 0);
        unitsLayout->addWidget(limits[i], i, 1);
        connect(optUnits[i], &QRadioButton::clicked, this, [this, i] { optUnits_Click(i); });
    }

    auto* warning = new QLabel(QStringLiteral("Warning: program may crash if the size is too large."), this);
    warning->setWordWrap(true);

    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOk, &QPushButton::clicked, this, &frmImageSize::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmImageSize::cmdCancel_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sizeFrame);
    layout->addWidget(unitsFrame);
    layout->addWidget(warning);
    layout->addLayout(buttons);

    routeKeys(txtSize, KeyHandlers{nullptr, [this](int& ascii) { txtSize_KeyPress(ascii); }, nullptr});
    (new ::SelectOnFocus(this, SelectOnFocus))->watch(txtSize);
    // Comes last because it fills controls created above.
    Form_Load();
}

void frmImageSize::Form_Load() {
    PictureBox* pic = frmFractal::get().picfractal;
    const double width = std::abs(pic->ScaleX(pic->ScaleWidth(), vbUser, vbPixels));
    // The small addition keeps a width that is whole except for rounding error from losing a
    // pixel: 399.9999999999 gives 400, while 399.7 still gives 399.
    txtSize->setText(QString::number(static_cast<long long>(std::trunc(width + 1e-9))));
    txtSize->selectAll();
    MaxPixels = static_cast<std::int16_t>(imagesize::maxPixels());
    lblpixels->setText(QStringLiteral("Max %1 pixels").arg(MaxPixels));
    lblInches->setText(QStringLiteral("Max %1 inches").arg(imagesize::MaxInches));
    lblcms->setText(QStringLiteral("Max %1 cms").arg(imagesize::MaxCentimetres));
    // Set by hand because setChecked does not emit clicked, so optUnits_Click does not run here.
    CurrentUnit = imagesize::Pixels;
    optUnits[imagesize::Pixels]->setChecked(true);
}

void frmImageSize::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SelectOnFocus = true; // Form_Activate
    txtSize->setFocus();
}

// A refused key is turned into 0. The minus sign is refused before the shared check is asked,
// since a size has no sign.
void frmImageSize::txtSize_KeyPress(int& keyAscii) {
    // Enter and Esc are the Ok and Cancel buttons' keys, as in the other size dialogs.
    if (keyAscii == vbKeyBack || keyAscii == vbKeyReturn || keyAscii == vbKeyEscape) return;
    if (keyAscii == '-' || !fractal_links::validSignedKey(txtSize, keyAscii)) keyAscii = 0;
}

void frmImageSize::optUnits_Click(int index) {
    // A click on the button already chosen also arrives here. Returning early leaves the typed
    // text as it is instead of converting it to its own unit.
    if (index == CurrentUnit) return;
    const int from = CurrentUnit;
    CurrentUnit = static_cast<std::int16_t>(index);
    txtSize->setText(imagesize::convertText(txtSize->text(), from, index));
    platform::focusAfterClick(txtSize);
}

void frmImageSize::cmdOk_Click() {
    // Set before the check, so it is already 1 while a refused size keeps the dialog open.
    // ImageSizeTwips changes only after a good verdict.
    g().DialogResult = 1;
    const imagesize::Verdict verdict =
        imagesize::check(fractalview::leadingNumber(txtSize->text()), CurrentUnit);
    if (!verdict.ok) {
        MsgBox(verdict.message, vbExclamation, QStringLiteral("Error"));
        txtSize->setFocus();
        return;
    }
    g().ImageSizeTwips = verdict.twips;
    accept();
}

void frmImageSize::cmdCancel_Click() {
    g().DialogResult = 2;
    // The base class must be named: a plain reject() would call the override below, which calls
    // this method again without end.
    QDialog::reject();
}

// Closing the window (or Esc) is a Cancel, whatever a refused OK left in DialogResult.
void frmImageSize::reject() {
    cmdCancel_Click();
}
