/*
 * Builds the dialog that asks for the axis width and reports the answer through shared state. The
 * constructor creates the controls, wires the buttons and fills the list; afterwards both buttons
 * store a code in g().DialogResult and hide the window. A caller reads that code once the dialog
 * is hidden, then the list's index.
 */
#include "fractal_window/frmAxisSize.h"

#include "shell/MDIForm1.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAxisSize& frmAxisSize::get() {
    return MDIForm1::instance().form<frmAxisSize>();
}

frmAxisSize::frmAxisSize(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAxisSize"));
    setWindowTitle(QStringLiteral("Axis Thickness"));
    setModal(true);
    Label1 = new QLabel(QStringLiteral("Thickness"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cmbThickness = new QComboBox(this);
    cmbThickness->setObjectName(QStringLiteral("cmbThickness"));
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOk, &QPushButton::clicked, this, &frmAxisSize::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAxisSize::cmdCancel_Click);

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(cmbThickness);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    // Runs last because it fills cmbThickness, which must exist by then.
    Form_Load();
}

void frmAxisSize::Form_Load() {
    for (int i = 1; i <= 21; ++i)
        cmbThickness->addItem(QString::number(i));
    // Index 0 is the entry "1", so the width is the index plus one: index 4 means 5.
    cmbThickness->setCurrentIndex(0);
}

void frmAxisSize::cmdOk_Click() {
    // 1 stands for Ok and 2 for Cancel, so a caller must test this before using the index.
    g().DialogResult = 1;
    hide();
}

void frmAxisSize::cmdCancel_Click() {
    g().DialogResult = 2;
    hide();
}

// The window's close box and Esc answer as Cancel.
void frmAxisSize::reject() {
    cmdCancel_Click();
}
