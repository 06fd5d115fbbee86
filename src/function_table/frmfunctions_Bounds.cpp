// The Number of functions box and the bounds boxes of the fractal and design windows.
#include "common/Module1.h"
#include "function_table/Conversions.h"
#include "function_table/frmfunctions.h"
#include "function_table/Neighbours.h"
#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "shell/MDIForm1.h"

#include <QApplication>
#include <QScopedValueRollback>

#include <cmath>

using ftable::TableBox;

namespace {
// Keys of a bounds box: Enter moves on to the next of the four.
void boundsKeyPress(const std::array<TableBox*, 4>& boxes, int index, const QString& old, int& keyAscii) {
    TableBox* box = boxes[index];
    if (ftable::escapeOrBackspace(*box, old, keyAscii)) return;
    if (keyAscii == 13) {
        keyAscii = 0;
        boxes[(index + 1) % 4]->setFocus();
        return;
    }
    if (Module1::ValidSignedKey(*box, keyAscii) == 0) keyAscii = 0;
}

// The count a box shows, rounded, as typed (it may lie far outside the rows that exist).
double typedCount(const QString& text) {
    return std::nearbyint(ftable::leadingNumber(text));
}
} // namespace

// ---- Number of functions ----

void frmfunctions::rememberMapCount() {
    OldMapCount = std::int16_t(std::clamp(typedCount(txtMaps->text()), -32768.0, 32767.0));
}

void frmfunctions::txtMaps_GotFocus() {
    rememberMapCount();
    if (SelectOnFocus) txtMaps->selectWhole();
}

void frmfunctions::txtMaps_KeyPress(int& keyAscii) {
    if (txtMaps->Locked()) return;
    if (ftable::escapeOrBackspace(*txtMaps, QString::number(OldMapCount), keyAscii)) return;
    if (keyAscii != 13) {
        if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
        return;
    }
    keyAscii = 0;
    const double n = typedCount(txtMaps->text());
    if (n == OldMapCount) return;
    if (n < 1 || n > Rows) {
        platform::MsgBox(QStringLiteral("Enter a value between 1 and %1").arg(Rows), platform::vbExclamation,
                         QStringLiteral("Error"));
        txtMaps->setText(QString::number(OldMapCount));
        txtMaps->selectWhole();
        return;
    }
    applyMapCount(int(n), true);
}

bool frmfunctions::txtMaps_LostFocus() {
    // The table is laid out again while a count is applied, which can take the focus from the
    // box: that count is not applied a second time.
    if (g().MapCountChanging) return true;
    const double n = typedCount(txtMaps->text());
    // A count the program wrote (a command that cleared or restored maps) is no count typed, even
    // when the maps changed again since without the box being written.
    if (n == g().CurrentIfs.MapCount || n == OldMapCount) return true;
    if (n < 1 || n > Rows) {
        QApplication::beep();
        txtMaps->setText(QString::number(OldMapCount));
        platform::takeKeysBack(txtMaps);
        return false;
    }
    applyMapCount(int(n), false);
    return true;
}

void frmfunctions::applyMapCount(int n, bool enterVariant) {
    Globals& gl = g();
    MDIForm1& main = MDIForm1::instance();
    const int m = gl.CurrentIfs.MapCount;
    gl.MapCountChanging = true;
    std::int16_t rows = std::int16_t(n);
    main.SetUpFunctions(rows);
    if (gl.ChaosGameMode == 0) {
        for (int k = m; k < n; ++k)
            ftable::nb::NewDesignPoly();
        gl.CurrentIfs.MapCount = std::int16_t(n);
        main.PropProb();
    } else {
        for (int k = m; k < n; ++k)
            ftable::nb::newCGFixedPoint();
        gl.CurrentIfs.MapCount = std::int16_t(n);
        main.PropProb();
        if (enterVariant) {
            ftable::nb::IsCGMoveSelected() = false;
            ftable::nb::IsMapSelected() = false;
            ftable::nb::ClearDesignTrans();
        }
        ftable::nb::DrawCGDesign(-1, true);
    }
    gl.EditCount += 1;
    gl.IfsModified = true;
    OldMapCount = std::int16_t(n);
    ftable::nb::AddAsterickToName();
    // The count is no edit that Undo takes back, and an edit from before it would be put back into
    // maps that are no longer the ones it was made on: the undo ends here.
    ftable::nb::ResetUndoMenu();
    if (n - m == 1) {
        ftable::nb::SelectedMap() = n - 1;
        ftable::nb::IsMapSelected() = true;
        ftable::nb::IsCGMoveSelected() = true;
        ftable::nb::DrawDesign(true);
        ftable::nb::DrawIFS(n - 1, 3);
        ftable::nb::BoundingBoxes(n - 1);
        ftable::nb::DrawBoundingBox(n - 1, 3);
        ftable::nb::AdjustDesignMenu(true);
        if (enterVariant) {
            ftable::nb::DrawSelectedCGFixedPoint(n - 1);
            txta[n - 1]->setFocus();
            txta[n - 1]->selectWhole();
            SelectOnFocus = true;
        }
    } else {
        ftable::nb::IsMapSelected() = false;
        ftable::nb::IsCGMoveSelected() = false;
        ftable::nb::DrawDesign(true);
        ftable::nb::AdjustDesignMenu(false);
        if (enterVariant) txtMaps->setFocus();
    }
    ftable::nb::setscale(true);
    gl.MapCountChanging = false;
    RecursionOff();
    // A count beyond the function form's limit has put a chaos game into its locked compact view:
    // the maps added there show as derived maps, read-only like the others.
    main.RefreshLockedView();
}

// ---- fractal-space bounds ----

void frmfunctions::txtWin_Change(int index) {
    ftable::nb::FractalBound(index) = float(ftable::leadingNumber(txtWin[index]->text()));
}

void frmfunctions::txtWin_GotFocus(int index) {
    ftable::nb::DrawDesign(false);
    ftable::nb::DrawCGDesign(-1, false);
    m_oldWinTextTaken[index] = !ftable::nb::FreezeScaleChecked();
    if (m_oldWinTextTaken[index]) {
        if (SelectOnFocus) txtWin[index]->selectWhole();
        g().OldWinText[index] = txtWin[index]->text();
    }
}

void frmfunctions::txtWin_KeyPress(int index, int& keyAscii) {
    if (ftable::nb::FreezeScaleChecked()) {
        keyAscii = 0;
        ftable::nb::TellScaleFrozen();
        return;
    }
    boundsKeyPress(txtWin, index, g().OldWinText[index], keyAscii);
}

bool frmfunctions::txtWin_LostFocus(int index) {
    Globals& gl = g();
    bool taken = true;
    using ftable::nb::FractalBound;
    const QString old = gl.OldWinText[index];
    if (ftable::nb::FreezeScaleChecked()) {
        // A frozen window keeps its bounds: the box could not be edited since, but a value typed
        // before the freeze goes back to the one in force.
        if (m_oldWinTextTaken[index]) txtWin[index]->setText(old);
        return true;
    }
    txtWin[index]->setText(ftable::format3(FractalBound(index)));
    if (txtWin[index]->text() != old) {
        if (!(FractalBound(2) < FractalBound(3) && FractalBound(1) < FractalBound(0))) {
            platform::MsgBox(QStringLiteral("Invalid number"), platform::vbExclamation,
                             QStringLiteral("Error"));
            txtWin[index]->setText(old);
            for (int k = 0; k < 4; ++k)
                txtWin_Change(k);
            platform::takeKeysBack(txtWin[index]);
            taken = false;
        } else {
            ftable::nb::ScalefrmFractalWindows(false);
            ftable::nb::ResetFractalAfterBoundsChange();
        }
    }
    gl.OldWinText[index] = txtWin[index]->text();
    return taken;
}

// ---- design-space bounds ----

void frmfunctions::txtDesign_Change(int index) {
    ftable::nb::DesignBound(index) = float(ftable::leadingNumber(txtDesign[index]->text()));
}

void frmfunctions::txtDesign_GotFocus(int index) {
    if (SelectOnFocus) txtDesign[index]->selectWhole();
    ftable::nb::DrawDesign(false);
    ftable::nb::DrawCGDesign(-1, false);
    ftable::nb::IsMapSelected() = false;
    ftable::nb::IsCGMoveSelected() = false;
    m_oldDesignText[index] = txtDesign[index]->text();
}

void frmfunctions::txtDesign_KeyPress(int index, int& keyAscii) {
    boundsKeyPress(txtDesign, index, m_oldDesignText[index], keyAscii);
}

bool frmfunctions::txtDesign_LostFocus(int index) {
    using ftable::nb::DesignBound;
    const QString old = m_oldDesignText[index];
    txtDesign[index]->setText(ftable::format3(DesignBound(index)));
    if (txtDesign[index]->text() == old) return true;
    if (DesignBound(2) < DesignBound(3) && DesignBound(1) < DesignBound(0)) {
        ftable::nb::ScaleDesignWindows();
        ftable::nb::DrawDesign(false);
        if (g().ChaosGameMode == 1) ftable::nb::DrawCGDesign(-1, false);
        ftable::nb::ResetUndoMenu();
        return true;
    } else {
        platform::MsgBox(QStringLiteral("Invalid number"), platform::vbExclamation, QStringLiteral("Error"));
        txtDesign[index]->setText(old);
        for (int k = 0; k < 4; ++k)
            txtDesign_Change(k);
        platform::takeKeysBack(txtDesign[index]);
        return false;
    }
}

bool frmfunctions::commitTypedValue(TypedBounds bounds) {
    auto* box = qobject_cast<TableBox*>(platform::controlWithKeys(this));
    // A commit that runs a command itself finds its box committed already.
    if (!box || !isAncestorOf(box) || m_committingTypedValue) return true;
    const QScopedValueRollback committing(m_committingTypedValue, true);
    int row = 0;
    if (const int column = columnOf(box, &row)) {
        commitCell(box, column, row);
        return true;
    }
    if (bounds == TypedBounds::Wait) return true;
    if (box == txtMaps) return txtMaps_LostFocus();
    for (int k = 0; k < 4; ++k) {
        if (box == txtWin[k]) return txtWin_LostFocus(k);
        if (box == txtDesign[k]) {
            if (!txtDesign_LostFocus(k)) return false;
            // The box keeps the focus: leaving it later finds nothing new.
            m_oldDesignText[k] = box->text();
            return true;
        }
    }
    return true;
}
