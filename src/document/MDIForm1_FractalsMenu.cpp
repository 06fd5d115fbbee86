// The Fractals menu: four fixed commands, a separator and one item per list entry. The number of
// list entries is the number of entry items of this menu.
#include "shell/MDIForm1.h"

#include "design_window/frmDesign.h"
#include "document/DocumentNeighbours.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace {
// Fixed positions in mnuNames: commands at 0 to 3, the separator at 4 and entry k at FixedItems +
// k, so entry 1 is at 5.
constexpr int FixedItems = 4;
} // namespace

// Qt takes a single "&" as the mark of a shortcut letter, so a name such as "A&B" is stored as
// "A&&B" to show correctly. entryCaption reverses this.
QString MDIForm1::menuText(const QString& name) {
    QString text = name;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return text;
}

// Gives the name as it was before menuText doubled its ampersands, or an empty string when k is
// outside 1..listEntryCount().
QString MDIForm1::entryCaption(int k) const {
    if (k < 1 || k > listEntryCount()) return QString();
    QString text = mnuNames[static_cast<size_t>(FixedItems + k)]->text();
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    return text;
}

// The separator is not an entry, hence the extra 1: eight items mean 8 - 4 - 1 = 3 entries. With
// only the commands present the count is 0, not -1.
int MDIForm1::listEntryCount() const {
    const int items = static_cast<int>(mnuNames.size());
    return items > FixedItems ? items - FixedItems - 1 : 0;
}

void MDIForm1::buildFractalsMenu() {
    const char* captions[] = {"&Save Current IFS to List", "&Add Current IFS to List As...",
                              "&Delete from List...", "&Clear List"};
    for (int i = 0; i < FixedItems; ++i) {
        QAction* a = mnuFractals->addAction(QString::fromLatin1(captions[i]));
        a->setObjectName(QStringLiteral("mnuNames%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { mnuNames_Click(static_cast<std::int16_t>(i)); });
        mnuNames.push_back(a);
    }
}

// Acts only while the menu holds exactly the four commands, so a repeated call cannot add a second
// separator and shift the entry positions.
void MDIForm1::addSeparatorItem() {
    if (static_cast<int>(mnuNames.size()) != FixedItems) return;
    QAction* separator = mnuFractals->addSeparator();
    separator->setObjectName(QStringLiteral("mnuNames4"));
    separator->setEnabled(true);
    separator->setVisible(true);
    mnuNames.push_back(separator);
}

// The new entry's number follows from its place at the end of mnuNames, so the separator must
// already be there.
QAction* MDIForm1::addEntryItem(const QString& caption) {
    QAction* item = mnuFractals->addAction(menuText(caption));
    const int index = static_cast<int>(mnuNames.size());
    item->setObjectName(QStringLiteral("mnuNames%1").arg(index));
    item->setCheckable(true);
    item->setEnabled(true);
    item->setVisible(true);
    // A click on an entry is a command; its check mark is set by the command alone.
    connect(item, &QAction::triggered, this, [this, item](bool checked) {
        // Qt has toggled the checkable item before triggered arrives; setting the opposite of the
        // new state restores the mark it had before the click.
        item->setChecked(!checked);
        // The index is looked up at the time of the click, so it follows the item's present place;
        // an item no longer in mnuNames does nothing.
        const auto it = std::find(mnuNames.begin(), mnuNames.end(), item);
        if (it != mnuNames.end()) mnuNames_Click(static_cast<std::int16_t>(it - mnuNames.begin()));
    });
    mnuNames.push_back(item);
    return item;
}

// Appends items for records that the caller has already put into the slots after the existing
// entries. The count is cut at the list's limit: with 28 entries and a count of 5, only slots 29
// and 30 get items.
void MDIForm1::SetIFSMenu(std::int16_t count, std::int16_t separatorPresent) {
    if (count <= 0 || !mnuFractals) return;
    if (separatorPresent == 0) addSeparatorItem();
    const int existing = listEntryCount();
    for (int i = 1; i <= count && existing + i <= DocumentState::MaxListEntries; ++i)
        addEntryItem(globals.FractalList[static_cast<size_t>(existing + i)].Name.trimmed());
    for (int i = 1; i <= 3; ++i)
        mnuNames[static_cast<size_t>(i)]->setEnabled(true);
}

// Removes items from the back, separator included, so that addSeparatorItem works again
// afterwards. The FractalList records stay as they are; the list counts as empty because its
// length is read from this menu.
void MDIForm1::ClearIFSMenu() {
    while (static_cast<int>(mnuNames.size()) > FixedItems) {
        QAction* item = mnuNames.back();
        mnuNames.pop_back();
        mnuFractals->removeAction(item);
        // Deletion waits for the event loop, so an item is not destroyed while one of its own
        // signals is still being handled.
        item->deleteLater();
    }
    for (int i = 0; i < FixedItems && i < static_cast<int>(mnuNames.size()); ++i)
        mnuNames[static_cast<size_t>(i)]->setEnabled(i == 1);
}

// Chaos games stay enabled in either case; the argument decides only about the other entries.
void MDIForm1::AdjustIFSMenu(bool enableIfsEntries) {
    for (int k = 1; k <= listEntryCount(); ++k)
        mnuNames[static_cast<size_t>(FixedItems + k)]->setEnabled(
            globals.FractalList[static_cast<size_t>(k)].IsChaosGame || enableIfsEntries);
}

// Every entry with the current name gets a mark and the last one becomes CurrentListEntry: if
// entries 2 and 5 match, both are checked and 5 is current. Without a match CurrentListEntry keeps
// its value.
void MDIForm1::AdjustNameMenu() {
    Globals& s = globals;
    for (int k = 1; k <= listEntryCount(); ++k) {
        QAction* item = mnuNames[static_cast<size_t>(FixedItems + k)];
        item->setChecked(false);
        if (entryCaption(k) == s.CurrentIfs.Name) {
            item->setChecked(true);
            s.CurrentListEntry = static_cast<std::int16_t>(k);
        }
    }
}

void MDIForm1::checkListEntry(int k) {
    for (int j = 1; j <= listEntryCount(); ++j)
        mnuNames[static_cast<size_t>(FixedItems + j)]->setChecked(j == k);
}

void MDIForm1::mnuNames_Click(std::int16_t index) {
    globals.IsDrawing = false;
    // Saving or adding the current IFS to the list takes it as the table shows it.
    if (index <= 1 && !commitTypedValue()) return;
    switch (index) {
    case 0:
        // CurrentListEntry can outlive the entries, since clearList does not reset it. A number
        // outside the present list therefore leads to adding under a name instead of replacing.
        if (globals.CurrentListEntry > 0 && globals.CurrentListEntry <= listEntryCount())
            ReplaceListEntry(globals.CurrentListEntry);
        else
            AddCurrentToListAs();
        return;
    case 1:
        AddCurrentToListAs();
        return;
    case 2:
        ShowDeleteFromList();
        return;
    case 3:
        clearList();
        return;
    default:
        // The separator's index 4 fails this test, as does an index past the last entry.
        if (index > FixedItems && index - FixedItems <= listEntryCount())
            showEntryFromMenu(static_cast<std::int16_t>(index - FixedItems));
        return;
    }
}

// Each Cancel, and a save that does not succeed, returns before anything is removed. Answering No
// to the save question goes straight on to clearing.
void MDIForm1::clearList() {
    Globals& s = globals;
    if (platform::MsgBox(QStringLiteral("Really delete all the fractals in the list?"), 33,
                         QStringLiteral("Delete All?")) == platform::vbCancel)
        return;
    if (s.ListModified) {
        const int answer = platform::MsgBox(QStringLiteral("Save changes made to the IFS list?"), 35,
                                            QStringLiteral("Save IFS List?"));
        if (answer == platform::vbCancel) return;
        if (answer == platform::vbYes) {
            if (!SaveListAs()) return;
            // A Chaos Game file holds only the chaos games; the other entries were not saved.
            const int left = listEntryCount() - static_cast<int>(enabledListEntries().size());
            // With 10 entries of which 7 are enabled, left is 3, and the user must agree to losing
            // those three.
            if (s.ChaosGameMode != 0 && left > 0 &&
                platform::MsgBox(QStringLiteral("The Chaos Game file holds only the chaos games: %1 other "
                                                "entries of the list were not saved.\r\n\r\nClick Ok to "
                                                "delete them with the rest.\r\nClick Cancel to keep the "
                                                "list.")
                                     .arg(left),
                                 33, QStringLiteral("Delete All?")) == platform::vbCancel)
                return;
        }
    }
    ClearIFSMenu();
    // Set even right after a successful save, because the emptied list now differs from what was
    // saved.
    s.ListModified = true;
}

// A typed value is committed first, so that it counts in the unsaved check that follows. Until the
// refusals are past, the current IFS and CurrentListEntry are not replaced.
void MDIForm1::showEntryFromMenu(std::int16_t k) {
    Globals& s = globals;
    if (!commitTypedValue()) return;
    if (s.currentIfsUnsaved() && CheckSave() == platform::vbCancel) return;
    // ShowListEntry refuses an empty record too, but only after the marks and the undo menu would
    // have changed.
    if (s.FractalList[static_cast<size_t>(k)].MapCount == 0) {
        platform::MsgBox(QStringLiteral("This IFS has no functions.   "), 48, QStringLiteral("Error"));
        return;
    }
    s.CurrentListEntry = k;
    frmfunctions& t = frmfunctions::get();
    if (t.picCompact) t.picCompact->hide();
    checkListEntry(k);
    s.IsMapSelected = false;
    ResetUndoMenu();
    s.VerticalLineFigure = false;
    s.LineFractalRecursion = false;
    s.KochRecursion = false;
    s.LineDialogFigure = false;
    for (QAction* type : mnuDrawType)
        if (type) type->setEnabled(true);
    s.SquareFigure = 0;
    s.ComplexBaseDrawing = false;
    if (s.ChaosGameMode == 0) {
        ShowListEntry(s.CurrentListEntry);
    } else {
        if (mnuCodeFP) mnuCodeFP->setChecked(false);
        docnb::EnableMapEditMenus(false);
        // Taken before the new entry replaces the current IFS; its range is checked below against
        // the new map count.
        const int remembered = s.IsCGMoveSelected ? s.SelectedMap : -1;
        ShowListEntry(s.CurrentListEntry);
        if (mnuCodeFP) mnuCodeFP_Click();
        if (docnb::scaleCGVisible()) {
            // The return point is taken after the entry is loaded, so Cancel in the moves editor
            // does not go back to the previous entry.
            docnb::scaleCGTakeReturnPoint();
            s.IsCGMoveSelected = true;
            // ShowListEntry has cleared IsMapSelected, so the selection can be set only after it.
            s.IsMapSelected = true;
            for (int b = 2; b <= 8; ++b)
                docnb::setDesignButtonEnabled(b, true);
            if (s.CurrentIfs.MapCount == 1) docnb::setDesignButtonEnabled(3, false);
            // Maps are numbered from 0 here. A remembered 4 with a new entry of three maps falls
            // back to 0, while 2 is kept; -1, for no earlier selection, also gives 0.
            s.SelectedMap = static_cast<std::int16_t>(
                remembered < 0 || remembered > s.CurrentIfs.MapCount - 1 ? 0 : remembered);
            frmDesign& d = frmDesign::get();
            d.DrawCGDesign(-1, true);
            d.DrawSelectedCGFixedPoint(s.SelectedMap);
            docnb::scaleCGSetFPSettings(true);
        }
    }
    // ShowListEntry has done this already; repeating it covers the chaos-game steps that ran
    // since.
    s.markMatchingItsFile();
    if (t.picCompact) t.picCompact->show();
}
