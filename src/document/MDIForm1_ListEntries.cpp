// Storing the current IFS into the fractals list, under its entry or a name, and deleting entries.
#include "shell/MDIForm1.h"

#include "document/CommentText.h"
#include "document/frmDeleteIFS.h"
#include "document/frmSaveIFSAs.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {
// Entry k sits at mnuNames[FixedItems + k], counting entries from 1, so entry 1 is index 5 and
// indexes 0 to 4 come before the entries.
constexpr int FixedItems = 4;
} // namespace

// The range test comes first because k also indexes the menu; 0 or a number past the last entry
// gives false.
bool MDIForm1::isCurrentEntryItem(int k) const {
    return k >= 1 && k <= listEntryCount() && mnuNames[static_cast<size_t>(FixedItems + k)]->isChecked();
}

// Overwrites slot k with the current IFS and renames its menu item; a k outside the list is
// ignored. The current IFS then counts as saved, while the list counts as modified until it is
// written to a file.
void MDIForm1::ReplaceListEntry(std::int16_t k) {
    Globals& s = globals;
    if (k < 1 || k > listEntryCount()) return;
    s.FractalList[static_cast<size_t>(k)] = s.CurrentIfs;
    mnuNames[static_cast<size_t>(FixedItems + k)]->setText(menuText(s.CurrentIfs.Name));
    currentIfsSaved();
    s.ListModified = true;
}

void MDIForm1::AddCurrentToListAs() {
    Globals& s = globals;
    const int n = listEntryCount();
    if (n >= DocumentState::MaxListEntries) {
        platform::MsgBox(QStringLiteral("Limit of 30 fractals. Delete an IFS before adding a new one."), 48,
                         QStringLiteral("Warning"));
        return;
    }
    frmSaveIFSAs& dialog = frmSaveIFSAs::get();
    for (QLabel* name : dialog.picName)
        name->hide();
    if (n >= 1) {
        std::vector<int> widths;
        for (int k = 1; k <= n; ++k)
            widths.push_back(
                namelayout::nameWidth(entryCaption(k), [&dialog](QChar c) { return dialog.charWidth(c); }));
        // widths and places count from 0, so entry k is laid out at index k - 1.
        const auto places = namelayout::places(widths, 15, 15, dialog.nameHeight());
        for (int i = 0; i < n; ++i) {
            const auto& p = places[static_cast<size_t>(i)];
            dialog.showName(i, entryCaption(i + 1).trimmed(), p.left, p.top, p.width);
        }
    }
    // The name proposed is the document's own: a caption shows a name as typed, brackets and all,
    // so it cannot be read back out of one.
    frmfunctions& t = frmfunctions::get();
    const QString proposed = s.CurrentIfs.Name.trimmed();
    if (proposed == QLatin1String("Untitled")) {
        dialog.txtName->clear();
    } else {
        dialog.txtName->setText(proposed);
        dialog.txtName->selectAll();
    }
    dialog.txtName->setFocus();
    platform::runModal(dialog);

    const QString name = dialog.txtName->text().trimmed();
    // A result of 2, or a name that is blank once trimmed, returns before the document or the list
    // is touched.
    if (s.DialogResult == 2 || name.isEmpty()) return;
    t.setCaption(QStringLiteral("IFS [") + name + QStringLiteral("]"));
    s.CurrentIfs.Name = name;
    int slot = 0;
    if (n == 0) {
        addSeparatorItem();
    } else {
        // Names are compared trimmed and without regard to case, so "fern" replaces an entry
        // called "Fern". The first match wins.
        for (int k = 1; k <= n; ++k)
            if (entryCaption(k).trimmed().toUpper() == name.toUpper()) {
                ReplaceListEntry(static_cast<std::int16_t>(k));
                slot = k;
                break;
            }
    }
    // Slot 0 means no entry had the name. n was counted before the new item was added, so with 3
    // entries the new one gets slot 4.
    if (slot == 0) {
        addEntryItem(name);
        mnuNames[3]->setEnabled(true);
        slot = n + 1;
    }
    s.FractalList[static_cast<size_t>(slot)] = s.CurrentIfs;
    s.CurrentListEntry = static_cast<std::int16_t>(slot);
    checkListEntry(slot);
    mnuNames[0]->setEnabled(true);
    mnuNames[2]->setEnabled(true);
    s.ListModified = true;
    currentIfsSaved();
}

void MDIForm1::ShowDeleteFromList() {
    Globals& s = globals;
    const int n = listEntryCount();
    // Nothing to delete from an empty list.
    if (n == 0) return;
    QStringList captions;
    for (int k = 1; k <= n; ++k)
        captions << entryCaption(k);
    frmDeleteIFS& dialog = frmDeleteIFS::get();
    dialog.fillChecks(captions);
    dialog.ArrangeControls();
    platform::runModal(dialog);
    // Any result but 2 marks the list as modified.
    if (s.DialogResult != 2) s.ListModified = true;
}
