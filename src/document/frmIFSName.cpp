/*
 * Asks for a name in a small modal dialog. OK writes the trimmed text straight into the shared
 * CurrentIfs.Name and sets DialogResult to 1; every other way out sets 2 and leaves the name as it
 * was.
 */
#include "document/frmIFSName.h"

#include "platform/TextBoxes.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QRect twipsRect(int left, int top, int width, int height) {
    using platform::twipsToPixels;
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}
} // namespace

frmIFSName::frmIFSName(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmIFSName"));
    setWindowTitle(QStringLiteral("Fractal Name"));
    setModal(true);
    setFixedSize(platform::twipsToPixels(4095), platform::twipsToPixels(1650));
    Label1 = new QLabel(QStringLiteral("Fractal Name"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(platform::twipsToPixels(150), platform::twipsToPixels(210));
    txtName = new platform::TextBox(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    // The limit counts the text as typed, including outer spaces that OK later trims.
    txtName->setMaxLength(40);
    txtName->setGeometry(twipsRect(120, 555, 3750, 330));
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    // Enter in the name box accepts the name.
    cmdOk->setDefault(true);
    cmdOk->setGeometry(twipsRect(960, 1095, 885, 330));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twipsRect(2220, 1095, 885, 330));
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmIFSName::cmdOk_Click() {
    Globals& s = g();
    s.DialogResult = 1;
    txtName->setFocus();
    // "  Fern " is stored as "Fern". Blank input is not turned away: it gives an empty name.
    s.CurrentIfs.Name = txtName->text().trimmed();
    hide();
}

void frmIFSName::cmdCancel_Click() {
    g().DialogResult = 2;
    txtName->setFocus();
    hide();
}

// Closing by the window frame or Esc (the cancel button) is Cancel.
void frmIFSName::reject() {
    // The base reject() is not called, so the answer is to be read from DialogResult, not from the
    // dialog's own result code.
    cmdCancel_Click();
}
