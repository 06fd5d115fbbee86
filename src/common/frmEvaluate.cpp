/*
 * Runs the dialog that turns one typed expression into a number. The outcome is left in
 * g().DialogResult, not in Qt's own result code: 1 after Ok, 2 after a cancel, and ExpressionValue
 * belongs to this run only with 1. Both ways of leaving clear the box and hide the form, which
 * get() hands out again for the next use.
 */
#include "common/frmEvaluate.h"

#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/TextBoxes.h"
#include "shell/MDIForm1.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmEvaluate::frmEvaluate(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmEvaluate"));
    setWindowTitle(QStringLiteral("Evaluate"));
    setModal(true);
    // No button is the cancel button: Esc closes nothing, and what was typed stays.
    platform::withoutCancelButton(*this);

    txtExpression = new platform::TextBox(this);
    txtExpression->setObjectName(QStringLiteral("txtExpression"));
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    txtExpression->setFont(mono);
    txtExpression->setMinimumWidth(320);

    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    // Enter in the expression box presses Ok.
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtExpression);
    layout->addLayout(buttons);
    setLayout(layout);

    connect(cmdOk, &QPushButton::clicked, this, &frmEvaluate::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEvaluate::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmEvaluate::cmdHelp_Click);
}

frmEvaluate& frmEvaluate::get() {
    return MDIForm1::instance().form<frmEvaluate>();
}

void frmEvaluate::cmdOk_Click() {
    // On failure ExpressionValue keeps its earlier number, DialogResult is not touched and the
    // text stays, so the user can correct it in place.
    if (!g().SharedEvaluator.Evaluate(txtExpression->text(), ExpressionValue)) {
        platform::MsgBox(QStringLiteral("Cannot evaluate expression"), platform::vbExclamation,
                         QStringLiteral("Error"));
        txtExpression->setFocus();
        return;
    }
    g().DialogResult = 1;
    // The same form is shown again later, so it is emptied and the focus put back in the box
    // before hiding.
    txtExpression->clear();
    txtExpression->setFocus();
    // The table cell that receives the value keeps its caret instead of selecting its text.
    if (MDIForm1::instance().hasForm<frmfunctions>()) frmfunctions::get().SelectOnFocus = false;
    hide();
}

void frmEvaluate::cmdCancel_Click() {
    txtExpression->clear();
    txtExpression->setFocus();
    g().DialogResult = 2;
    hide();
}

void frmEvaluate::cmdHelp_Click() {
    txtExpression->setFocus();
    MDIForm1::instance().GetHelpFile(QStringLiteral("evaluationHelp.html"));
}

void frmEvaluate::reject() {
    // QDialog's own reject would hide the form without touching g().DialogResult, leaving a 1 from
    // an earlier Ok in place.
    cmdCancel_Click();
}
