/*
 * Builds the input box entirely in its constructor and leaves the rest to QDialog. The buttons
 * only end the dialog as accepted or rejected; the typed text stays in txtInput for the caller to
 * read.
 */
#include "platform/InputForm.h"

#include "platform/TextBoxes.h"
#include "platform/Titles.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

InputForm::InputForm(const QString& prompt, const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("InputForm"));
    setLiteralTitle(*this, title);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    lblPrompt = new QLabel(prompt, this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setWordWrap(true);
    lblPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A wrapping label can shrink to a narrow column, so this keeps short prompts from making a
    // cramped box.
    lblPrompt->setMinimumWidth(260);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    txtInput = new TextBox(text, this);
    txtInput->setObjectName(QStringLiteral("txtInput"));
    // The given text is there to be typed over.
    txtInput->selectAll();

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(lblPrompt, 0, 0);
    grid->addLayout(buttons, 0, 1);
    grid->addWidget(txtInput, 1, 0, 1, 2);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    // The dialog keeps to the size its contents ask for, so a longer prompt makes it taller and
    // the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // Tab would otherwise follow the order of creation, in which the text box comes after both
    // buttons.
    setTabOrder(txtInput, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    txtInput->setFocus(Qt::OtherFocusReason);

    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace platform
