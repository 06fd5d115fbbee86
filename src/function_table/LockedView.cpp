// A chaos game is edited as moves about fixed points; its matrix and scale/rotation forms show the
// derived maps read-only. The lock is recognised by the " LOCKED" ending of the table's caption,
// and the pending undo of the fixed point form is kept aside until that form comes back.
#include "shell/MDIForm1.h"

#include "function_table/frmfunctions.h"
#include "function_table/frmSwap.h"
#include "function_table/Neighbours.h"
#include "platform/Dialogs.h"

#include <QAction>

#include <algorithm>

namespace {

const QString LockedMark = QStringLiteral(" LOCKED");

bool tableLocked() {
    return frmfunctions::get().Caption().endsWith(QLatin1String("LOCKED"));
}

void markTableLocked() {
    frmfunctions& t = frmfunctions::get();
    if (!tableLocked()) t.setCaption(t.Caption() + LockedMark);
}

// The design window shows the derived maps, with the selection of the chaos-game view.
void showLockedDesign(bool preview) {
    Globals& s = g();
    ftable::nb::SetDesignCaption(QStringLiteral("Design (IFS) LOCKED"));
    ftable::nb::DrawDesign(preview);
    s.IsMapSelected = s.IsCGMoveSelected;
    if (s.IsMapSelected) ftable::nb::DrawSelectedIFS(s.SelectedMap, false);
}

} // namespace

void MDIForm1::saveUndoForLock() {
    if (tableLocked()) return;
    SavedUndoEnabled = mnuUndo->isEnabled();
    SavedUndoCaption = mnuUndo->text();
    SavedUndoKind = m_undoKind;
    ResetUndoMenu();
}

void MDIForm1::lockRows(int n) {
    frmfunctions& t = frmfunctions::get();
    n = std::clamp(n, 0, int(frmfunctions::Rows));
    for (int i = 0; i < n; ++i)
        for (int c = 1; c <= 9; ++c)
            t.cell(c, i)->setLocked(true);
    t.txtMaps->setLocked(true);
}

void MDIForm1::LockDesign() {
    saveUndoForLock();
    ftable::nb::StatusFrmScaleCGControls(false);
    ftable::nb::SetScaleCGCaption(QStringLiteral("Chaos Game Design (LOCKED)"));
    ftable::nb::EnableMapEditMenus(false);
    mnuDesignSwap->setEnabled(false);
    lockRows(globals.CurrentIfs.MapCount);
    mnuDesignNew->setEnabled(false);
    markTableLocked();
    showLockedDesign(false);
}

void MDIForm1::LockDesignForRotation() {
    saveUndoForLock();
    ftable::nb::EnableMapEditMenus(false);
    lockRows(frmfunctions::get().shownMapCount());
    mnuDesignNew->setEnabled(false);
    markTableLocked();
    showLockedDesign(true);
}

void MDIForm1::RefreshLockedView() {
    if (globals.ChaosGameMode != 1 || !tableLocked()) return;
    // The switch of the form shown runs again; the view is locked already, so the undo put aside
    // stays as it was.
    if (mnuRotation->isChecked()) {
        mnuRotation->setChecked(false);
        mnuRotation_Click();
    } else if (mnuCodeMatrixFormat->isChecked()) {
        mnuCodeMatrixFormat->setChecked(false);
        mnuCodeMatrixFormat_Click();
    } else {
        mnuMatrix->setChecked(false);
        mnuMatrix_Click();
    }
}

void MDIForm1::UnlockDesign() {
    // Only an undo put aside by the lock comes back: a document loaded or made meanwhile reached
    // this form unlocked, and an older document's undo must not reappear for it.
    if (!tableLocked()) return;
    mnuUndo->setEnabled(SavedUndoEnabled);
    if (mnuUndo->isEnabled()) {
        if (QAction* undo = ToolbarButtons[tbUndo]) undo->setEnabled(true);
        mnuUndo->setText(SavedUndoCaption);
        m_undoKind = SavedUndoKind;
    }
    frmfunctions& t = frmfunctions::get();
    t.setCaption(t.Caption().chopped(LockedMark.size()));
}

void MDIForm1::mnuDesignSwap_Click() {
    platform::runModal(frmSwap::get());
    frmfunctions::get().RecursionOff();
}
