// The cells of the table: focus, keys, moves between cells, the commit into the current IFS and
// the conversion of one cell into the map's numbers.
#include "common/Module1.h"
#include "function_table/Conversions.h"
#include "function_table/frmfunctions.h"
#include "function_table/Neighbours.h"
#include "platform/Focus.h"
#include "platform/Keys.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QLabel>

#include <algorithm>

using ftable::TableBox;

bool frmfunctions::fixedPointForm() const {
    QAction* fp = MDIForm1::instance().mnuCodeFP;
    return fp && fp->isChecked();
}

void frmfunctions::wireCell(TableBox* box, int column, int row) {
    if (column == 7)
        box->GotFocus = [this, row] { txtProb_GotFocus(row); };
    else
        box->GotFocus = [this, box, column, row] { CellGotFocus(box, column, row); };
    box->LostFocus = [this, box, column, row] { CellLostFocus(box, column, row); };
    // A command that rewrites the cell the user is in takes along what leaving the cell compares
    // with: only what the user typed is committed as an edit.
    box->Rewritten = [this, box, column, row] {
        if (hasKeys(box)) g().OldCellText[row][column] = box->text();
    };
    box->MouseDown = [this](int, int) { SelectOnFocus = false; };
    box->MouseUp = [this](int, int) { SelectOnFocus = true; };
    // The keys' rules: a move cell of a chaos game holds one move letter, any other cell a number.
    box->Accepts = [column](const QString& text) {
        return g().ChaosGameMode == 1 && column <= 4 ? ftable::isMoveLetter(text)
                                                     : ftable::isNumberText(text, true);
    };
    platform::routeKeys(
        box, {[this, column, row](int& code, int shift) { CellKeyDown(code, shift, column, row); },
              [this, box, column, row](int& key) { CellKeyPress(key, box, column, row); }, nullptr});
}

// A refused cell returns before enterCell, so it never becomes the entered cell and
// HandleTextBoxChange later commits nothing from it.
void frmfunctions::CellGotFocus(TableBox* box, int column, int row) {
    if (box->Locked() || row + 1 > g().CurrentIfs.MapCount) return;
    if (SelectOnFocus) box->selectWhole();
    enterCell(box, column, row);
    ftable::nb::DrawSelectedIFS(row, false);
    if (fixedPointForm()) ftable::nb::DrawCGDesign(-1, true);
    ftable::nb::DrawSelectedCGFixedPoint(row);
}

void frmfunctions::txtProb_GotFocus(int row) {
    TableBox* box = txtProb[row];
    if (SelectOnFocus) box->selectWhole();
    ftable::nb::DrawSelectedIFS(row, false);
    enterCell(box, 7, row);
}

// The remembered text and m_enteredCell belong together: typedValueDiffers compares with the
// first, and HandleTextBoxChange accepts an edit only from the box in the second.
void frmfunctions::enterCell(TableBox* box, int column, int row) {
    g().OldCellText[row][column] = box->text();
    m_enteredCell = box;
}

// Setting keyAscii to 0 swallows the key. The order of the tests matters: Enter is dealt with
// before the move-cell branch, which would discard it as an unknown letter.
void frmfunctions::CellKeyPress(int& keyAscii, TableBox* box, int column, int row) {
    if (ftable::escapeOrBackspace(*box, g().OldCellText[row][column], keyAscii)) return;
    if (keyAscii == 13) {
        keyAscii = 0;
        HandleTextBoxChange(box, column, row);
        // After Enter the cell keeps the focus and its committed text is the new reference, so
        // leaving it finds no difference unless the user types on.
        g().OldCellText[row][column] = box->text();
        return;
    }
    if (g().ChaosGameMode == 1) {
        if (column <= 4) {
            // A move cell takes its letter through typeText in upper case, so a typed s appears as
            // S. The key itself is dropped whatever it was, which keeps the letter from being
            // inserted twice.
            const QChar letter = QChar(keyAscii).toUpper();
            if (!box->Locked() && QStringLiteral("SRHV").contains(letter)) box->typeText(QString(letter));
            keyAscii = 0;
            return;
        }
        if (keyAscii == '-') {
            keyAscii = 0;
            return;
        }
    }
    if (Module1::ValidFractionKey(*box, keyAscii) == 0) keyAscii = 0;
}

// Ctrl+Alt+E evaluates an expression into the cell, Up and Down move between cells. The shift
// state must match exactly, so holding Shift as well does nothing.
void frmfunctions::CellKeyDown(int& keyCode, int shift, int column, int row) {
    if (column >= 8 && !fixedPointForm()) return;
    if (keyCode == 69 && shift == (platform::vbCtrlMask | platform::vbAltMask)) {
        TableBox* box = cell(column, row);
        if (!box->Locked()) EvaluateCell(box, column, row);
        return;
    }
    if (keyCode != platform::vbKeyUp && keyCode != platform::vbKeyDown) return;
    // A count typed into the box but not committed must not lead outside the rows.
    const int n = std::clamp(shownMapCount(), 1, int(Rows));
    TableBox* target = nullptr;
    if (keyCode == platform::vbKeyUp) {
        // Up from the first row continues at the last row of the column before: with three maps,
        // column 5, row 0 leads to column 4, row 2. From columns 1, 8 and 9 the focus stays where
        // it is.
        if (row > 0)
            target = cell(column, row - 1);
        else if (column >= 2 && column <= 7)
            target = cell(column - 1, n - 1);
    } else {
        // Down from the last row continues at the top of the next column. After column 6 comes 8
        // in the fixed-point form and 7 otherwise; columns 7 and 9 are the ends.
        if (row < n - 1)
            target = cell(column, std::min(row + 1, Rows - 1));
        else if (column <= 5)
            target = cell(column + 1, 0);
        else if (column == 6)
            target = cell(fixedPointForm() ? 8 : 7, 0);
        else if (column == 8)
            target = cell(9, 0);
    }
    if (target) target->setFocus();
}

// The commit has to come first, since HandleTextBoxChange ignores a box that is no longer
// m_enteredCell. The comparison spares the entry of another cell that may have taken over already.
void frmfunctions::CellLostFocus(TableBox* box, int column, int row) {
    commitCell(box, column, row);
    if (box == m_enteredCell) m_enteredCell = nullptr;
}

void frmfunctions::commitCell(TableBox* box, int column, int row) {
    if (row < g().CurrentIfs.MapCount) HandleTextBoxChange(box, column, row);
}

// In the fixed-point form columns 1 to 4 hold move letters, so there is no number to evaluate.
// Without a result from the dialog nothing is committed.
void frmfunctions::EvaluateCell(TableBox* box, int column, int row) {
    if (fixedPointForm() && column <= 4) return;
    SelectOnFocus = false;
    // The dialog lends the keys and gives them back to the cell without a new entry of its own, so
    // the value is committed against the text remembered at the cell's entry.
    const std::optional<float> value = ftable::nb::EvaluateExpression();
    if (value) {
        box->typeText(ftable::singleText(*value));
        HandleTextBoxChange(box, column, row);
    }
    SelectOnFocus = true;
}

void frmfunctions::showProbabilitySum() {
    const IfsRecord& ifs = g().CurrentIfs;
    float sum = 0;
    for (int i = 0; i < ifs.MapCount && i < Rows; ++i)
        sum += ifs.P[i];
    lblProbSum->setText(ftable::format3(sum));
}

void frmfunctions::SetUndoTextEntry() {
    ftable::nb::OfferUndoTextEntry();
}

// Outside the fixed-point form numbers are compared, so retyping 0.5 as 0.50 is no edit. Both
// sides come from text, not from the map, so digits missing in the display do not look like a
// change. The fixed-point form has letters in its cells and compares trimmed text without regard
// to case; there 0.50 for 0.5 is an edit.
bool frmfunctions::typedValueDiffers(const TableBox* box, int column, int row) const {
    const QString& old = g().OldCellText[row][column];
    if (!fixedPointForm()) return ftable::fractionValue(box->text()) != float(ftable::leadingNumber(old));
    return box->text().trimmed().toLower() != old.trimmed().toLower();
}

// Puts the same question as HandleTextBoxChange without changing anything. Column 0 stands for no
// entered cell with the keys.
bool frmfunctions::typedEntryPending() const {
    TableBox* box = m_enteredCell;
    int row = 0;
    const int column = box && platform::hasKeys(box) ? columnOf(box, &row) : 0;
    if (column == 0 || row >= g().CurrentIfs.MapCount) return false;
    if (!fixedPointForm() && box->Locked()) return false;
    return typedValueDiffers(box, column, row);
}

void frmfunctions::HandleTextBoxChange(TableBox* box, int column, int row) {
    // Only what was typed into the cell since its own entry can be an edit. A cell without an
    // entry of its own (one a refusal took the keys back from at once, say) compares with a text
    // it never remembered itself, and commits nothing.
    if (box != m_enteredCell) return;
    Globals& gl = g();
    QString& old = gl.OldCellText[row][column];
    if (!fixedPointForm()) {
        if (box->Locked()) return;
        const float value = ftable::fractionValue(box->text());
        if (typedValueDiffers(box, column, row)) {
            ftable::nb::SelectedMap() = row;
            ftable::nb::UndoCellColumn() = column;
            // The old text must be kept for undo before it is overwritten below, and
            // SaveOriginalIFS must run before convert changes CurrentIfs.
            ftable::nb::UndoCellText() = old;
            ftable::nb::SaveOriginalIFS();
            // convert reads the cell with leadingNumber, not fractionValue, so a typed fraction
            // has to stand in the box as a plain number before convert is called.
            box->setText(ftable::singleText(value));
            old = box->text();
            gl.EditCount += 1;
            gl.IfsModified = true;
            ftable::nb::AddAsterickToName();
            SetUndoTextEntry();
            convert(column, row);
            ftable::nb::DrawSelectedIFS(row, true);
            RecursionOff();
        }
        // This part runs without an edit too. The text is formatted for display after convert has
        // taken the value, so the map can keep digits that the box no longer shows.
        const double shown = ftable::fractionValue(box->text());
        box->setText(gl.CodeForm == 1 && (column == 3 || column == 4) ? ftable::format2(shown)
                                                                      : ftable::format3(shown));
        if (column == 7) showProbabilitySum();
        box->caretToEnd();
        old = box->text();
        return;
    }

    if (typedValueDiffers(box, column, row)) {
        ftable::nb::UndoCellColumn() = column;
        ftable::nb::UndoCellText() = old;
        // The backup is taken before convert, so it holds the IFS without this edit. The drawings
        // wait for CGMatrix, which works the new values into the row.
        gl.BackupIfs = gl.CurrentIfs;
        ftable::nb::SaveOriginalIFS();
        convert(column, row);
        CGMatrix(row);
        ftable::nb::DrawCGDesign(-1, true);
        ftable::nb::DrawSelectedIFS(row, false);
        ftable::nb::DrawSelectedCGFixedPoint(row);
        gl.EditCount += 1;
        gl.IfsModified = true;
        ftable::nb::AddAsterickToName();
        ftable::nb::ResetUndoMenu();
        SetUndoTextEntry();
    }
    // An empty cell stays empty instead of turning into a formatted number. Columns 1 to 4 and 7
    // keep their text as typed.
    if (!box->text().trimmed().isEmpty()) {
        const double value = ftable::leadingNumber(box->text());
        if (column == 6)
            box->setText(ftable::format2(value));
        else if (column == 5 || column == 8 || column == 9)
            box->setText(ftable::format3(value));
    }
    box->caretToEnd();
    old = box->text();
}

// Stores one cell in CurrentIfs, reading its text afresh. Column 7 goes to P in every code form;
// for the others the code form and then the rotation menu item choose between coefficients, polar
// values and chaos-game moves.
void frmfunctions::convert(int column, int row) {
    Globals& gl = g();
    IfsRecord& ifs = gl.CurrentIfs;
    const QString text = cell(column, row)->text();
    const float value = float(ftable::leadingNumber(text));
    if (column == 7) {
        ifs.P[row] = value;
        return;
    }
    if (gl.CodeForm == 0) {
        if (column <= 6) ifs.coef(row, column) = value;
        return;
    }
    QAction* rotation = MDIForm1::instance().mnuRotation;
    if (rotation && rotation->isChecked()) {
        if (column <= 4) {
            // The polar values start from the map as it was before this edit.
            ftable::Polar polar = ftable::polarOf(ifs.A[row], ifs.B[row], ifs.C[row], ifs.D[row]);
            switch (column) {
            case 1:
                polar.r = value;
                break;
            case 2:
                polar.s = value;
                break;
            case 3:
                polar.theta = value;
                break;
            default:
                polar.phi = value;
                break;
            }
            // One polar value was replaced and three carried over, so typing r alone still passes
            // A, B, C and D through matrixOf.
            ftable::matrixOf(polar, ifs.A[row], ifs.B[row], ifs.C[row], ifs.D[row]);
        } else if (column == 5) {
            ifs.E[row] = value;
        } else if (column == 6) {
            ifs.F[row] = value;
        }
        return;
    }
    if (column <= 4)
        ifs.move(row, column) = text.trimmed().toUpper();
    else if (column == 5)
        ifs.Ratio[row] = value;
    else if (column == 6)
        ifs.Angle[row] = value;
    else if (column == 8)
        ifs.FixedX[row] = value;
    else if (column == 9)
        ifs.FixedY[row] = value;
}

// Uses the same formats as HandleTextBoxChange in the fixed-point form, so a number looks alike
// whether shown here or after an edit.
void frmfunctions::showMoveRow(int i) {
    const IfsRecord& ifs = g().CurrentIfs;
    for (int c = 1; c <= 4; ++c)
        cell(c, i)->setText(ifs.move(i, c));
    txtE[i]->setText(ftable::format3(ifs.Ratio[i]));
    txtF[i]->setText(ftable::format2(ifs.Angle[i]));
    txtFPx[i]->setText(ftable::format3(ifs.FixedX[i]));
    txtFPy[i]->setText(ftable::format3(ifs.FixedY[i]));
}

void frmfunctions::CGMatrix(int i) {
    conversions::CGMatrix(g().CurrentIfs, i);
    MDIForm1::instance().PropProb();
}
