/*
 * Runs a modal, fixed-size dialog for editing one free text, with a length limit enforced on each
 * change. OK and Cancel put 1 or 2 in the shared DialogResult and hide the window. The text itself
 * stays in txtComment, where the opener has to read it after OK and set it before the next use,
 * since neither button clears or copies it.
 */
#include "document/frmAddComment.h"

#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace {
QRect twipsRect(int left, int top, int width, int height) {
    using platform::twipsToPixels;
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}
} // namespace

frmAddComment& frmAddComment::get() {
    return MDIForm1::instance().form<frmAddComment>();
}

frmAddComment::frmAddComment(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAddComment"));
    setWindowTitle(QStringLiteral("Add Comment"));
    setModal(true);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9.75);
    setFont(arial);
    setFixedSize(platform::twipsToPixels(7995), platform::twipsToPixels(2955));

    // Made before txtComment: Qt stacks later siblings on top, which is what keeps this one out of
    // sight.
    picComment = new QWidget(this);
    picComment->setObjectName(QStringLiteral("picComment"));
    picComment->setGeometry(twipsRect(30, 210, CommentWidth, 270));
    txtComment = new platform::TextArea(this);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    txtComment->setGeometry(twipsRect(0, 0, 7950, 2445));
    txtComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtComment->setTabChangesFocus(true);
    platform::followFocus(txtComment, {[this] { txtComment_GotFocus(); }, nullptr});
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    // The dialog has no default button (Enter types a new line); Qt would make its first button one.
    cmdOk->setAutoDefault(false);
    cmdOk->setGeometry(twipsRect(75, 2550, 885, 315));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    cmdCancel->setGeometry(twipsRect(1065, 2550, 885, 315));

    // Neither button is the cancel button: Esc closes nothing, and the lines typed stay.
    platform::withoutCancelButton(*this);
    connect(txtComment, &QPlainTextEdit::textChanged, this, [this] { limitLength(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// Converted from pixels to twips so that the result can be compared with CommentWidth.
double frmAddComment::textWidth(const QString& text) const {
    return platform::pixelsToTwips(QFontMetricsF(font()).horizontalAdvance(text));
}

// The text box takes at most 3000 characters, as typed or pasted.
void frmAddComment::limitLength() {
    const QString text = txtComment->toPlainText();
    if (text.size() <= MaxLength) return;
    QTextCursor cursor = txtComment->textCursor();
    const int position = std::min(cursor.position(), MaxLength);
    // setPlainText puts the cursor at the start and emits textChanged again. The nested call finds
    // exactly MaxLength characters and returns at once, so there is no endless recursion. The
    // saved position is capped first: with 3010 characters and the cursor at 3010, it goes back to
    // 3000.
    txtComment->setPlainText(text.left(MaxLength));
    cursor = txtComment->textCursor();
    cursor.setPosition(position);
    txtComment->setTextCursor(cursor);
}

void frmAddComment::txtComment_GotFocus() {
    QTextCursor cursor = txtComment->textCursor();
    cursor.movePosition(QTextCursor::End);
    txtComment->setTextCursor(cursor);
}

void frmAddComment::cmdOk_Click() {
    g().DialogResult = 1;
    // Leaves the focus in the text box, not on the button just clicked, for the next time the
    // dialog is shown.
    txtComment->setFocus();
    hide();
}

void frmAddComment::cmdCancel_Click() {
    g().DialogResult = 2;
    txtComment->setFocus();
    hide();
}

// Closing by the window frame is Cancel.
void frmAddComment::reject() {
    cmdCancel_Click();
}
