// Code > Add/Edit Comment and Code > Rename IFS: the comment and the name of the current IFS.
#include "shell/MDIForm1.h"

#include "document/CommentText.h"
#include "document/frmAddComment.h"
#include "document/frmIFSName.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>

// Both actions hang off mnuCode, so that menu must exist before this runs. The lambdas drop the
// checked argument that triggered carries.
void MDIForm1::buildCommentMenu() {
    mnuCode->addSeparator();
    mnuCodeComment = mnuCode->addAction(QStringLiteral("&Add/Edit Comment"));
    mnuCodeComment->setObjectName(QStringLiteral("mnuCodeComment"));
    connect(mnuCodeComment, &QAction::triggered, this, [this] { mnuCodeComment_Click(); });
    mnuCodeRename = mnuCode->addAction(QStringLiteral("Re&name IFS"));
    mnuCodeRename->setObjectName(QStringLiteral("mnuCodeRename"));
    connect(mnuCodeRename, &QAction::triggered, this, [this] { mnuCodeRename_Click(); });
}

// The dialog is a shared instance, so its text box is filled from the record before each run and
// emptied after it, whatever the answer was.
void MDIForm1::mnuCodeComment_Click() {
    Globals& s = globals;
    frmAddComment& dialog = frmAddComment::get();
    const QString before = comments::textOf(s.CurrentIfs);
    dialog.txtComment->setPlainText(before);
    platform::runModal(dialog);
    const QString after = dialog.txtComment->toPlainText();
    // Text that was confirmed but not changed counts as no edit, so neither the record nor the
    // caption is touched.
    if (after != before && s.DialogResult == 1) {
        const bool hasComments = comments::store(
            s.CurrentIfs, after, [&dialog](const QString& text) { return dialog.textWidth(text); },
            frmAddComment::CommentWidth);
        if (QLabel* marker = frmfunctions::get().lblComment) marker->setVisible(hasComments);
        // The count goes up before AddAsterickToName, which adds the mark only when EditCount is
        // above 0.
        s.EditCount = static_cast<std::int16_t>(s.EditCount + 1);
        s.IfsModified = true;
        AddAsterickToName();
    }
    dialog.txtComment->clear();
}

void MDIForm1::mnuCodeRename_Click() {
    Globals& s = globals;
    const QString before = s.CurrentIfs.Name;
    frmIFSName dialog(this);
    platform::runModal(dialog);
    if (s.DialogResult != 2 && s.CurrentIfs.Name != before) {
        s.EditCount = static_cast<std::int16_t>(s.EditCount + 1);
        s.IfsModified = true;
        // The caption is built anew here: AddAsterickToName takes the shown name from the old
        // caption and would keep the former name.
        frmfunctions::get().setCaption(QStringLiteral("IFS [") + s.CurrentIfs.Name + QStringLiteral("*]"));
    }
}
