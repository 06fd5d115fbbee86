/*
 * Asks for a rotation angle and its direction in a modal dialog. The button handlers leave their
 * answer in g().DialogResult, 1 for OK and 2 for Cancel, and hide the dialog; askSigned then reads
 * that answer and applies the sign. A derived class supplies the storage through angleValue and
 * must call addDirectionButtons before finishLayout, whose tab order needs both buttons to exist.
 */
#include "design_window/RotationDialog.h"

#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "shell/MDIForm1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

RotationDialog::RotationDialog(const char* name, const QString& title, QWidget* parent)
    : TransformDialog(name, title, false, parent) {
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    Frame1 = new QGroupBox(QStringLiteral("Degrees"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtRotate = numberBox("txtRotate", QStringLiteral("0"));
    txtRotate->setParent(Frame1);
    txtRotate->setFixedWidth(110);
    (new QVBoxLayout(Frame1))->addWidget(txtRotate);

    Frame2 = new QGroupBox(QStringLiteral("Direction"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
}

QVBoxLayout* RotationDialog::addDirectionButtons(QWidget* holder) {
    auto* options = new QVBoxLayout(holder);
    const char* captions[2] = {"Left", "Right"};
    for (int i = 0; i < 2; ++i) {
        optDirection[i] = new QRadioButton(QLatin1String(captions[i]), holder);
        optDirection[i]->setObjectName(QStringLiteral("optDirection%1").arg(i));
        options->addWidget(optDirection[i]);
        connect(optDirection[i], &QRadioButton::clicked, this, [this, i] { optDirection_Click(i); });
    }
    // setChecked does not emit clicked, so optDirection_Click stays out of the set-up.
    optDirection[0]->setChecked(true);
    return options;
}

void RotationDialog::finishLayout(QGridLayout* grid) {
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(txtRotate, optDirection[0]);
    setTabOrder(optDirection[0], optDirection[1]);
    setTabOrder(optDirection[1], cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    selectOnFocus({txtRotate});
}

bool RotationDialog::askSigned(float& angle) {
    platform::runModal(*this);
    if (g().DialogResult != 1) return false;
    // The stored angle keeps the sign that was typed; only the result is turned round. With
    // "Right", 30 returns -30 and -30 returns 30.
    angle = optDirection[1]->isChecked() ? -angleValue() : angleValue();
    return true;
}

// Activated once the dialog's own first focus has been given.
void RotationDialog::showEvent(QShowEvent* event) {
    TransformDialog::showEvent(event);
    QTimer::singleShot(0, this, [this] {
        // The dialog may have been hidden again before the timer fires, and then the focus is left
        // alone.
        if (isVisible()) Form_Activate();
    });
}

void RotationDialog::Form_Activate() {
    txtRotate->setFocus();
    selectWhole(txtRotate);
}

void RotationDialog::optDirection_Click(int) {
    // Choosing a direction sends the focus back to the angle, so typing can go on at once.
    if (isVisible()) platform::focusAfterClick(txtRotate);
}

void RotationDialog::cmdOk_Click() {
    // The evaluated number goes straight into angleValue(). On failure the dialog stays open and
    // DialogResult is not touched, so the text can be corrected.
    if (!g().SharedEvaluator.Evaluate(txtRotate->text(), angleValue())) {
        refuse(QStringLiteral("Cannot evaluate expression for the rotation angle.  "));
        txtRotate->setFocus();
        return;
    }
    g().DialogResult = 1;
    txtRotate->setFocus();
    hide();
}

void RotationDialog::cmdCancel_Click() {
    g().DialogResult = 2;
    txtRotate->setFocus();
    hide();
}
