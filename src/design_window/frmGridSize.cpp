/*
 * Builds the grid size dialog, checks what is typed and hands the result back through its own
 * fields and a global answer code. Each time it is shown, the first box gets the focus with its
 * text selected. Ok evaluates the entries as expressions and hides the dialog only when they are
 * positive; a refused entry gets a message and the focus, and the dialog stays open. Cancel and
 * the close box share one path that hides it with a different code.
 */
#include "design_window/frmGridSize.h"

#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/TextBoxes.h"
#include "shell/MDIForm1.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace platform;

frmGridSize& frmGridSize::get() {
    return MDIForm1::instance().form<frmGridSize>();
}

frmDesignGridSize& frmDesignGridSize::get() {
    // A type of its own gives this window a separate dialog object, and with it separate entries.
    return MDIForm1::instance().form<frmDesignGridSize>();
}

frmDesignGridSize::frmDesignGridSize(QWidget* parent) : frmGridSize(parent) {
    // The base constructor has already set the name frmGridSize; this replaces it.
    setObjectName(QStringLiteral("frmDesignGridSize"));
}

frmGridSize::frmGridSize(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGridSize"));
    setWindowTitle(QStringLiteral("Grid Size"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    setModal(true);

    lblxgrid = new QLabel(QStringLiteral("Grid Size"), this);
    lblxgrid->setObjectName(QStringLiteral("lblxgrid"));
    txtGrid = new platform::TextBox(this);
    txtGrid->setObjectName(QStringLiteral("txtGrid"));
    lblygrid = new QLabel(QStringLiteral("y Grid Size"), this);
    lblygrid->setObjectName(QStringLiteral("lblygrid"));
    txtygrid = new platform::TextBox(this);
    txtygrid->setObjectName(QStringLiteral("txtygrid"));
    // The y row starts hidden to match the unticked check box. From then on chkScale_Click keeps
    // the two in step.
    lblygrid->hide();
    txtygrid->hide();
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    chkScale = new QCheckBox(QStringLiteral("Use different x/y sizes"), Picture1);
    chkScale->setObjectName(QStringLiteral("chkScale"));
    auto* checkLayout = new QVBoxLayout(Picture1);
    checkLayout->setContentsMargins(0, 0, 0, 0);
    checkLayout->addWidget(chkScale);
    CmdOk = new QPushButton(QStringLiteral("Ok"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblxgrid, 0, 0);
    grid->addWidget(txtGrid, 0, 1);
    grid->addWidget(CmdOk, 0, 2);
    grid->addWidget(lblygrid, 1, 0);
    grid->addWidget(txtygrid, 1, 1);
    grid->addWidget(cmdCancel, 1, 2);
    grid->addWidget(Picture1, 2, 0, 1, 3);
    // Ties the dialog's size to its layout, so it grows and shrinks as the y row appears and
    // disappears, and the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(CmdOk, &QPushButton::clicked, this, &frmGridSize::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmGridSize::cmdCancel_Click);
    // clicked is emitted for user clicks but not for setChecked, so code that ticks the box itself
    // must also call chkScale_Click to show the y row.
    connect(chkScale, &QCheckBox::clicked, this, &frmGridSize::chkScale_Click);
    m_selectOnFocus = new SelectOnFocus(this);
    m_selectOnFocus->watch({txtGrid, txtygrid});
    m_selectOnFocus->ignoreEscape(this);
    setTabOrder(txtGrid, txtygrid);
    setTabOrder(txtygrid, chkScale);
    setTabOrder(chkScale, CmdOk);
    setTabOrder(CmdOk, cmdCancel);
}

bool frmGridSize::differentSizes() const {
    return chkScale->isChecked();
}

void frmGridSize::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmGridSize::Form_Activate() {
    txtGrid->setFocus(Qt::TabFocusReason);
    txtGrid->setSelection(0, static_cast<int>(txtGrid->text().size()));
    // Armed only after the opening focus and selection above have been done.
    m_selectOnFocus->armed = true;
}



void frmGridSize::chkScale_Click() {
    const bool different = chkScale->isChecked();
    lblxgrid->setText(different ? QStringLiteral("x Grid Size") : QStringLiteral("Grid Size"));
    lblygrid->setVisible(different);
    txtygrid->setVisible(different);
    platform::focusAfterClick(txtGrid);
}

// GridX and GridY are written during the checks, so after a refusal they may hold a rejected
// value. They count only once DialogResult is 1. GridY is left alone while the box is unticked, so
// a caller has to ask differentSizes before using it.
void frmGridSize::cmdOk_Click() {
    Evaluator& evaluator = g().SharedEvaluator;
    const auto refuse = [](const char* text, QLineEdit* box) {
        MsgBox(QString::fromLatin1(text), vbExclamation, QStringLiteral("Error"));
        box->setFocus(Qt::OtherFocusReason);
    };
    if (!evaluator.Evaluate(txtGrid->text(), GridX))
        return refuse("Cannot evaluate expression for grid size.  ", txtGrid);
    // Written as a negated comparison so that a NaN is refused as well as zero and negative sizes.
    if (!(GridX > 0)) return refuse("Grid size must be positive.  ", txtGrid);
    if (chkScale->isChecked()) {
        if (!evaluator.Evaluate(txtygrid->text(), GridY))
            return refuse("Cannot evaluate expression for y grid size.  ", txtygrid);
        if (!(GridY > 0)) return refuse("Grid size must be positive.  ", txtygrid);
    }
    // The dialog is hidden without accept or done, so the answer travels in DialogResult: 1 here,
    // 2 for Cancel.
    g().DialogResult = 1;
    txtGrid->setFocus(Qt::OtherFocusReason);
    hide();
}

void frmGridSize::cmdCancel_Click() {
    g().DialogResult = 2;
    txtGrid->setFocus(Qt::OtherFocusReason);
    hide();
}

void frmGridSize::reject() {
    // QDialog also calls reject for the Escape key, so that key ends in the same way as the Cancel
    // button.
    cmdCancel_Click();
}
