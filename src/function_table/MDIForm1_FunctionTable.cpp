// The main window's procedures that prepare the function table: rows for n maps, headings for
// the document kind, locked cells, and the Code menu with its code forms and probabilities.
#include "function_table/Conversions.h"
#include "function_table/frmfunctions.h"
#include "function_table/Neighbours.h"
#include "platform/Dialogs.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <vector>

namespace {
// Shown by SetUpFunctions, where the new count has to be accepted, so the form gives way to the
// compact one.
const QString kFunctionFormLimitOnSetUp =
    QStringLiteral("The matrix function form can only be used\r\nwith at most 35 functions. The format "
                   "will\r\nbe reset to the "
                   "matrix compact form.    ");
// Shown by mnuCodeMatrixFormat_Click, which then gives up the switch and keeps the form in use.
const QString kFunctionFormLimit =
    QStringLiteral("The matrix function form can only\r\nbe used with at most 35 functions.  ");
// The limit is inclusive, since both tests use "greater than": 35 maps may use the function form,
// 36 may not.
constexpr int FunctionFormMaxMaps = 35;

// Sets the headings of columns 1 to 6 in order. The list must hold at least six texts, because it
// is indexed without a check.
void setHeadings(frmfunctions& t, const QStringList& texts) {
    QLabel* labels[6] = {t.lblA, t.lblB, t.lblC, t.lblD, t.lblE, t.lblF};
    for (int k = 0; k < 6; ++k)
        labels[k]->setText(texts[k]);
}

void setFixedPointHeadingsVisible(frmfunctions& t, bool visible) {
    t.lblFP->setVisible(visible);
    t.lblFPx->setVisible(visible);
    t.lblFPy->setVisible(visible);
}

// The column lines of a compact form. The title line ends after the probability column where
// that column is shown, before it otherwise.
void setColumnLines(frmfunctions& t, bool rotation, bool probability) {
    // Row 0 stands for the whole probability column here. Its cell gives the end of the title line
    // even when the cell itself is hidden, so the column must have its place before this runs.
    t.lineRotation->setVisible(rotation);
    t.LineTranslation->setVisible(true);
    t.lineProb->setVisible(probability);
    t.lineTitle->X2 = probability ? t.geo.Right(t.txtProb[0]) : t.geo.Left(t.txtProb[0]);
    t.lineTitle->apply();
}

// The first x, y pair heads the two lengths and the second pair the two angles, matching the
// column order r, s, theta, phi. The fixed point headings and the chaos-game label are left to the
// caller, because a chaos game shown in this form keeps its fixed point headings.
void showRotationHeadings(frmfunctions& t) {
    setHeadings(t, {"x", "y", "x", "y", "e", "f"});
    t.lblTranslate->setText(QStringLiteral("Translation"));
    t.lblScaling->show();
    t.lblRotation->show();
    t.lblProbability->show();
    t.lblMatrix->hide();
    setColumnLines(t, true, true);
}

// Leaves the rotation line and the end of the title line as they were. MatrixCompactLabels sets
// those afterwards through setColumnLines.
void showMatrixHeadings(frmfunctions& t) {
    setHeadings(t, {"a", "b", "c", "d", "e", "f"});
    t.lblTranslate->setText(QStringLiteral("Translation"));
    t.lblMatrix->setText(QStringLiteral("Matrix"));
    t.lblMatrix->show();
    t.lblScaling->hide();
    t.lblRotation->hide();
    t.lblProbability->show();
    // The probability column is shown, so its line is too, also where a chaos game hid it.
    t.lineProb->setVisible(true);
    t.lblChaosGameCode->hide();
}

// The six cells that hold a to f in the matrix forms hold the four moves, the scale and the angle
// here. The probability column is not part of this form, so the title line stops at its left edge.
void showMoveHeadings(frmfunctions& t) {
    setHeadings(t, {"Step 1", "Step 2", "Step 3", "Step 4", "Scale", "Angle"});
    t.lblTranslate->setText(QStringLiteral("Parameters"));
    t.lblMatrix->setText(QStringLiteral("Moves"));
    t.lblMatrix->show();
    setFixedPointHeadingsVisible(t, true);
    t.lblChaosGameCode->show();
    t.lblScaling->hide();
    t.lblRotation->hide();
    t.lblProbability->hide();
    setColumnLines(t, false, false);
}
} // namespace

void MDIForm1::buildFunctionTableMenu() {
    // Adds one entry to the Code menu and connects its handler. The typed value is committed
    // first, and when commitTypedValue returns false the handler does not run and the maps stay as
    // they are.
    auto item = [this](const QString& caption, const char* name, void (MDIForm1::*handler)()) {
        QAction* a = mnuCode->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        // Each of them reads or rewrites the maps the table shows.
        connect(a, &QAction::triggered, this, [this, handler] {
            if (commitTypedValue()) (this->*handler)();
        });
        return a;
    };
    mnuMatrix = item(QStringLiteral("Matrix &Compact Form"), "mnuMatrix", &MDIForm1::mnuMatrix_Click);
    mnuCodeMatrixFormat = item(QStringLiteral("&Matrix Function Form"), "mnuCodeMatrixFormat",
                               &MDIForm1::mnuCodeMatrixFormat_Click);
    mnuRotation = item(QStringLiteral("Scale/&Rotation Form"), "mnuRotation", &MDIForm1::mnuRotation_Click);
    mnuCodeFP = item(QStringLiteral("&Fixed Point Form"), "mnuCodeFP", &MDIForm1::mnuCodeFP_Click);
    // The check marks are set by the handlers only: the items are not toggles, and each handler
    // looks at the mark as it was before the click.
    for (QAction* a : {mnuMatrix, mnuCodeMatrixFormat, mnuRotation, mnuCodeFP}) {
        a->setCheckable(true);
        // Removes the connection item() has just made. The loop below makes another one that also
        // restores the check mark; with both in place a click would commit and call the handler
        // twice.
        disconnect(a, &QAction::triggered, this, nullptr);
    }
    const std::pair<QAction*, void (MDIForm1::*)()> forms[] = {
        {mnuMatrix, &MDIForm1::mnuMatrix_Click},
        {mnuCodeMatrixFormat, &MDIForm1::mnuCodeMatrixFormat_Click},
        {mnuRotation, &MDIForm1::mnuRotation_Click},
        {mnuCodeFP, &MDIForm1::mnuCodeFP_Click}};
    for (const auto& form : forms) {
        QAction* a = form.first;
        const auto handler = form.second;
        connect(a, &QAction::triggered, this, [this, a, handler](bool checked) {
            // Qt flips the mark of a checkable action before it emits triggered, so this puts the
            // old mark back. Clicking an unchecked form arrives with checked = true, is reset to
            // false, and the handler sees a real switch. Clicking the form in use arrives with
            // false, is reset to true, and the handler returns at once. A failed commit therefore
            // leaves the marks untouched too. setChecked does not emit triggered, so this does not
            // call itself.
            a->setChecked(!checked);
            // The value typed in the form shown is read in that form.
            if (commitTypedValue()) (this->*handler)();
        });
    }
    // Agrees with the initial state of the table, where CodeForm and MatrixFunctionForm are both
    // 0.
    mnuMatrix->setChecked(true);
    mnuCodeFP->setEnabled(false);
    mnuCode->addSeparator();
    mnuProb = item(QStringLiteral("&Equal Probabilities"), "mnuProb", &MDIForm1::mnuProb_Click);
    mnuProbCalc =
        item(QStringLiteral("&Proportional Probabilities"), "mnuProbCalc", &MDIForm1::mnuProbCalc_Click);
    mnuCode->addSeparator();
    mnuCodeArrangeFP =
        item(QStringLiteral("Arrange Fi&xed Points"), "mnuCodeArrangeFP", &MDIForm1::mnuCodeArrangeFP_Click);
    // mnuCodeFP_Click enables this, as the command works on the fixed points of a chaos game.
    mnuCodeArrangeFP->setEnabled(false);
    // This action is not created here, so it must exist before the menu is built, or the
    // connection is not made.
    connect(mnuDesignSwap, &QAction::triggered, this, [this] {
        if (commitTypedValue()) mnuDesignSwap_Click();
    });
}

// ---- table set-up ----

void MDIForm1::ShowScaleBoxes(bool visible) {
    // Switches both bounds frames together with their labels and four boxes each. SetUpFunctions
    // hides them while they are moved and shows them again at the end.
    frmfunctions& t = frmfunctions::get();
    for (QWidget* w :
         std::initializer_list<QWidget*>{t.picWindow, t.picdesign, t.lblXmin, t.lblXmax, t.lblYmin, t.lblYmax,
                                         t.lblDesignXmin, t.lblDesignXMax, t.lblDesignYmin, t.lblDesignYMax})
        w->setVisible(visible);
    for (int k = 0; k < 4; ++k) {
        t.txtWin[k]->setVisible(visible);
        t.txtDesign[k]->setVisible(visible);
    }
}

// Prepares the table for n maps: settles the form, lays out the rows, shows and unlocks the rows
// in use, hides the rest and finally places the bounds frames. It writes no coefficients into the
// cells; apart from the form fallback, filling them is left to others.
void MDIForm1::SetUpFunctions(std::int16_t n, TableLayout layout) {
    Globals& gl = globals;
    frmfunctions& t = frmfunctions::get();
    // Callers keep to 1 .. 100; anything else would reach past the rows that exist.
    n = std::int16_t(std::clamp<int>(n, 1, frmfunctions::Rows));
    // Has to come before the layout is chosen: mnuMatrix_Click sets MatrixFunctionForm to 0, so a
    // count of 36 then takes the compact branch below.
    if (n > FunctionFormMaxMaps && gl.MatrixFunctionForm == 1) {
        platform::MsgBox(kFunctionFormLimitOnSetUp, platform::vbOKOnly, QStringLiteral("Warning"));
        mnuMatrix_Click();
    }
    // Painting stays off until the end of the method, so the moves and hidings appear as one
    // change. A return added in between would leave the table without repaints.
    t.setUpdatesEnabled(false);
    // MatrixFunctionForm stays 1 while the scale/rotation form is shown, because mnuRotation_Click
    // does not clear it. The check mark is therefore needed to tell that the two-row layout is not
    // the one in use.
    if (gl.ChaosGameMode == 0 && gl.MatrixFunctionForm == 1 && !mnuRotation->isChecked())
        ArrangeMatrixLayout(n);
    else
        ArrangeMatrixCompact(n);
    // A count that returns to the shown entry's leaves the bounds frames where they are, unless
    // they would then cover rows: they stand where the layout of another count put them. Where
    // they stand says nothing about an IFS shown in place of the one they were placed for.
    const bool replace =
        layout == TableLayout::WholeIfs || n != ShownEntryMapCount || !t.scaleWindowsClearOfRows();
    if (replace) ShowScaleBoxes(false);
    const bool chaos = gl.ChaosGameMode == 1;
    for (int i = 0; i < n; ++i) {
        t.picColor[i]->show();
        t.lblfunc[i]->show();
        // Undoes the lock lockRows puts on all nine columns, including those hidden for this kind
        // of document.
        for (int c = 1; c <= 9; ++c)
            t.cell(c, i)->setLocked(false);
        for (int c = 1; c <= 6; ++c)
            t.cell(c, i)->show();
        t.txtFPx[i]->setVisible(chaos);
        t.txtFPy[i]->setVisible(chaos);
        t.txtProb[i]->setVisible(!chaos);
    }
    t.txtMaps->setLocked(false);
    // Rows are hidden, not destroyed: with n = 4, rows 4 to 99 disappear and rows 0 to 3 remain.
    // The vector picture is hidden only for the unused rows and is not switched for the others.
    for (int i = n; i < frmfunctions::Rows; ++i) {
        t.picColor[i]->hide();
        t.lblfunc[i]->hide();
        for (int c = 1; c <= 9; ++c)
            t.cell(c, i)->hide();
        t.picVector[i]->hide();
    }
    // mnuRotation_Click and mnuCodeFP_Click take their row count from the table through shownRows,
    // so the box must agree with the rows just laid out.
    t.txtMaps->setText(QString::number(n));
    if (chaos) {
        t.lblProbability->hide();
        t.lblProbSum->hide();
    } else {
        t.lblProbability->show();
        t.lblProbSum->show();
        t.placeBottomLine();
    }
    // The frames are placed after the rows, whose layout decides where there is room for them.
    if (replace) ArrangeScaleWindows();
    t.ArrangeControls();
    ShowScaleBoxes(true);
    t.setUpdatesEnabled(true);
}

// Chooses by the argument and not by ChaosGameMode, so the caller can set headings for a kind of
// document regardless of the global mode. For an IFS, the check mark of the scale/rotation form
// decides between the two sets.
void MDIForm1::ResetIFSheadings(std::int16_t isChaosGame) {
    frmfunctions& t = frmfunctions::get();
    if (isChaosGame == 0 && mnuRotation->isChecked()) {
        showRotationHeadings(t);
        setFixedPointHeadingsVisible(t, false);
    } else if (isChaosGame == 0) {
        showMatrixHeadings(t);
        setFixedPointHeadingsVisible(t, false);
    } else {
        showMoveHeadings(t);
        t.txtProb[0]->hide();
    }
}

// Covers columns 1 to 6 of the maps in the record. Probabilities, fixed points and the map count
// keep their own lock state, unlike with lockRows.
void MDIForm1::LockFunctions(bool locked) {
    frmfunctions& t = frmfunctions::get();
    const int n = std::clamp<int>(globals.CurrentIfs.MapCount, 0, frmfunctions::Rows);
    for (int i = 0; i < n; ++i)
        for (int c = 1; c <= 6; ++c)
            t.cell(c, i)->setLocked(locked);
}

void MDIForm1::ArrangeMatrixCompact(int n) {
    frmfunctions::get().arrangeMatrixCompact(n);
}
void MDIForm1::ArrangeMatrixLayout(int n) {
    frmfunctions::get().arrangeMatrixLayout(n);
}
void MDIForm1::ArrangeScaleWindows() {
    frmfunctions::get().arrangeScaleWindows();
}

// ---- code forms ----

void MDIForm1::checkCodeForm(QAction* item) {
    // Makes the four items behave as one choice: the given item ends up checked and the other
    // three unchecked. No handler runs, because setChecked does not emit triggered.
    for (QAction* a : {mnuMatrix, mnuCodeMatrixFormat, mnuRotation, mnuCodeFP})
        a->setChecked(a == item);
}

// Last step of each change of form. It must follow the filling of the cells, because it records
// their texts as the committed ones, and it must record them before picCompact is hidden, because
// hiding takes the focus from a cell inside it.
void MDIForm1::relayoutTable(bool functionForm) {
    frmfunctions& t = frmfunctions::get();
    const int n = std::clamp<int>(globals.CurrentIfs.MapCount, 0, frmfunctions::Rows);
    // A cell that had the focus through a change of form compares with what the new form shows,
    // so that leaving it (also by the hiding below) commits nothing.
    for (int i = 0; i < n; ++i)
        for (int c = 1; c <= 9; ++c)
            globals.OldCellText[std::size_t(i)][std::size_t(c)] = t.cell(c, i)->text();
    t.picCompact->hide();
    if (functionForm)
        ArrangeMatrixLayout(n);
    else
        ArrangeMatrixCompact(n);
    ArrangeScaleWindows();
    t.ArrangeControls();
    t.picCompact->show();
}

namespace {
// Columns 1 to 7 of every map in a matrix form.
void fillMatrixRows(frmfunctions& t, const IfsRecord& ifs) {
    // The cells get three decimals while the record keeps its full value: 0.33333 shows as 0.333.
    // Fixed point columns 8 and 9 are not touched. The probability cells are shown explicitly
    // because the fixed point form hides them.
    const int n = std::clamp<int>(ifs.MapCount, 0, frmfunctions::Rows);
    for (int i = 0; i < n; ++i) {
        for (int c = 1; c <= 6; ++c)
            t.cell(c, i)->setText(ftable::format3(ifs.coef(i, c)));
        t.txtProb[i]->show();
        t.txtProb[i]->setText(ftable::format3(ifs.P[i]));
    }
}

// A switch between the scale/rotation form and a matrix form ends the undo of an IFS: the cells show
// other texts, and an undone table entry would put back a text of the form it was typed in. (A chaos
// game's matrix views are locked, and put its undo aside until the fixed point form is back.)
void endUndoOfOtherForm(Globals& gl, std::int16_t form) {
    // Must be called before CodeForm is set, since it compares the old form with the new one.
    // Going from scale/rotation (1) to a matrix form (0) ends the undo; going between the two
    // matrix forms compares 0 with 0 and keeps it.
    if (gl.ChaosGameMode == 0 && gl.CodeForm != form) ftable::nb::ResetUndoMenu();
}

// The number of rows the map-count box names, kept within the rows that exist.
int shownRows(const frmfunctions& t) {
    return std::clamp(t.shownMapCount(), 0, int(frmfunctions::Rows));
}
} // namespace

void MDIForm1::mnuMatrix_Click() {
    // RefreshLockedView clears this mark before calling, which is how it makes the whole switch
    // run again for the form already shown.
    if (mnuMatrix->isChecked()) return;
    Globals& gl = globals;
    frmfunctions& t = frmfunctions::get();
    ftable::nb::SetCodeToolbarButtonsUnpressed();
    EnablePolygonMenus(true);
    ftable::nb::SetDesignToolbarPolygonButtons(true);
    mnuCodeArrangeFP->setEnabled(false);
    ftable::nb::SetIFSView(true);
    checkCodeForm(mnuMatrix);
    gl.MatrixFunctionForm = 0;
    endUndoOfOtherForm(gl, 0);
    gl.CodeForm = 0;
    MatrixCompactLabels();
    // For a chaos game this locks the cells and marks the caption. The undo is put aside only if
    // the table was not locked already, so moving between derived views keeps the first one saved.
    if (gl.ChaosGameMode == 1) ftable::nb::LockDesign();
    fillMatrixRows(t, gl.CurrentIfs);
    relayoutTable(false);
}

void MDIForm1::mnuCodeMatrixFormat_Click() {
    if (mnuCodeMatrixFormat->isChecked()) return;
    Globals& gl = globals;
    frmfunctions& t = frmfunctions::get();
    ftable::nb::SetCodeToolbarButtonsUnpressed();
    // Tested before the marks, CodeForm and MatrixFunctionForm change, so a refusal leaves the
    // current form in force.
    if (gl.CurrentIfs.MapCount > FunctionFormMaxMaps) {
        platform::MsgBox(kFunctionFormLimit, platform::vbOKOnly, QStringLiteral("Warning"));
        return;
    }
    ftable::nb::SetIFSView(true);
    checkCodeForm(mnuCodeMatrixFormat);
    gl.MatrixFunctionForm = 1;
    endUndoOfOtherForm(gl, 0);
    gl.CodeForm = 0;
    ftable::nb::SetDesignToolbarPolygonButtons(true);
    fillMatrixRows(t, gl.CurrentIfs);
    t.lblChaosGameCode->hide();
    if (gl.ChaosGameMode == 1) ftable::nb::LockDesign();
    relayoutTable(true);
}

void MDIForm1::mnuRotation_Click() {
    ftable::nb::SetCodeToolbarButtonUnpressed(tbRotation);
    if (mnuRotation->isChecked()) return;
    Globals& gl = globals;
    frmfunctions& t = frmfunctions::get();
    // MatrixFunctionForm is left alone in this method, so it still tells which matrix form was
    // used last.
    endUndoOfOtherForm(gl, 1);
    gl.CodeForm = 1;
    EnablePolygonMenus(true);
    ftable::nb::SetDesignToolbarPolygonButtons(true);
    mnuCodeArrangeFP->setEnabled(false);
    ftable::nb::SetIFSView(true);
    checkCodeForm(mnuRotation);
    const int n = shownRows(t);
    showRotationHeadings(t);
    if (gl.ChaosGameMode == 0) setFixedPointHeadingsVisible(t, false);
    t.lblChaosGameCode->hide();
    if (gl.ChaosGameMode == 1) ftable::nb::LockDesignForRotation();
    const IfsRecord& ifs = gl.CurrentIfs;
    for (int i = 0; i < n; ++i) {
        // Fills columns 1 to 4; e, f and the probability read the same in this form as in the
        // matrix forms and follow directly from the record.
        PrintRotation(i);
        t.txtE[i]->setText(ftable::format3(ifs.E[i]));
        t.txtF[i]->setText(ftable::format3(ifs.F[i]));
        t.txtProb[i]->show();
        t.txtProb[i]->setText(ftable::format3(ifs.P[i]));
    }
    relayoutTable(false);
}

void MDIForm1::mnuCodeFP_Click() {
    ftable::nb::SetCodeToolbarButtonUnpressed(tbFixedPoint);
    if (mnuCodeFP->isChecked()) return;
    Globals& gl = globals;
    frmfunctions& t = frmfunctions::get();
    ftable::nb::StatusFrmScaleCGControls(true);
    ftable::nb::SetScaleCGCaption(QStringLiteral("Chaos Game Design"));
    gl.CodeForm = 2;
    EnablePolygonMenus(false);
    ftable::nb::SetDesignToolbarPolygonButtons(false);
    ftable::nb::EnableDesignNew(true);
    mnuCodeArrangeFP->setEnabled(true);
    ftable::nb::SetIFSView(false);
    checkCodeForm(mnuCodeFP);
    // Takes the lock mark off the caption and brings back the undo put aside by the derived views.
    // It does nothing if the table was not locked.
    ftable::nb::UnlockDesign();
    const int n = shownRows(t);
    showMoveHeadings(t);
    t.lblProbSum->hide();
    const IfsRecord& ifs = gl.CurrentIfs;
    for (int i = 0; i < n; ++i) {
        t.showMoveRow(i);
        // The hidden cell gets CGProb here, while the other forms put P into it. relayoutTable
        // later records this text as the committed one for column 7.
        t.txtProb[i]->setText(ftable::format3(ifs.CGProb[i]));
        t.txtFPx[i]->show();
        t.txtFPy[i]->show();
        t.txtProb[i]->hide();
        for (int c = 1; c <= 9; ++c)
            t.cell(c, i)->setLocked(false);
    }
    t.txtMaps->setLocked(false);
    ftable::nb::DrawCGDesign(-1, false);
    // The counterpart of showLockedDesign, which copies the selection the other way, so a selected
    // map stays selected across the change of form. When the scaling window is open, its own fixed
    // point takes precedence, and SelectedMap must be set before the selection is drawn.
    ftable::nb::IsCGMoveSelected() = ftable::nb::IsMapSelected();
    if (ftable::nb::ScaleCGVisible()) {
        ftable::nb::SelectedMap() = ftable::nb::ScaleCGSelectedFixedPoint();
        ftable::nb::IsCGMoveSelected() = true;
    }
    if (ftable::nb::IsCGMoveSelected()) {
        ftable::nb::DrawSelectedCGFixedPoint(ftable::nb::SelectedMap());
        ftable::nb::EnableMapEditMenus(true);
        ftable::nb::EnableDesignEditButtons(true);
    }
    ftable::nb::EnableDesignSwap(true);
    relayoutTable(false);
}

void MDIForm1::PrintRotation(int i) {
    // Writes texts only and leaves the record unchanged. The array counts from 0 and the columns
    // from 1, hence c - 1 below.
    if (i < 0 || i >= frmfunctions::Rows) return;
    frmfunctions& t = frmfunctions::get();
    const IfsRecord& ifs = globals.CurrentIfs;
    const auto texts = ftable::polarTexts(ifs.A[i], ifs.B[i], ifs.C[i], ifs.D[i]);
    for (int c = 1; c <= 4; ++c)
        t.cell(c, i)->setText(texts[c - 1]);
}

void MDIForm1::MatrixCompactLabels() {
    frmfunctions& t = frmfunctions::get();
    showMatrixHeadings(t);
    setColumnLines(t, false, true);
    if (globals.ChaosGameMode == 0) setFixedPointHeadingsVisible(t, false);
}

// ---- probabilities ----

namespace {

// A snapshot by value of the probabilities in use. The commands take one before they calculate and
// compare exactly afterwards, to learn whether anything changed.
std::vector<float> probabilities(const IfsRecord& ifs) {
    const int n = std::clamp<int>(ifs.MapCount, 0, IfsRecord::MaxMaps);
    return std::vector<float>(ifs.P.begin(), ifs.P.begin() + n);
}

// A probability command that changed something marks the document edited and redraws.
void probabilitiesChanged(Globals& gl, bool rescaleWindows) {
    // The shared ending of both probability commands. The undo menu is reset as well, so an entry
    // from before the new probabilities is no longer offered.
    gl.EditCount += 1;
    gl.IfsModified = true;
    ftable::nb::AddAsterickToName();
    ftable::nb::setscale(rescaleWindows);
    if (ftable::nb::DesignPreviewChecked()) ftable::nb::DrawPreview();
    ftable::nb::ResetUndoMenu();
}
} // namespace

// Recalculates and shows the probabilities without marking the document as edited;
// mnuProbCalc_Click decides that by comparing before and after.
void MDIForm1::PropProb() {
    conversions::PropProb(globals.CurrentIfs, globals.CurrentIfs.MapCount);
    frmfunctions& t = frmfunctions::get();
    const IfsRecord& ifs = globals.CurrentIfs;
    const int n = std::clamp<int>(ifs.MapCount, 0, frmfunctions::Rows);
    for (int i = 0; i < n; ++i)
        t.txtProb[i]->setText(ftable::format3(ifs.P[i]));
    t.showProbabilitySum();
}

void MDIForm1::mnuProbCalc_Click() {
    const std::vector<float> before = probabilities(globals.CurrentIfs);
    PropProb();
    if (probabilities(globals.CurrentIfs) == before) return;
    probabilitiesChanged(globals, false);
}

void MDIForm1::mnuProb_Click() {
    IfsRecord& ifs = globals.CurrentIfs;
    const int n = std::clamp<int>(ifs.MapCount, 0, frmfunctions::Rows);
    // Without this, an empty record would reach for cell n - 1 = -1 below.
    if (n < 1) return;
    const std::vector<float> before = probabilities(ifs);
    const float last = ftable::equalProbabilities(ifs);
    frmfunctions& t = frmfunctions::get();
    for (int i = 0; i < n - 1; ++i)
        t.txtProb[i]->setText(ftable::format3(ifs.P[i]));
    // The last cell shows the value returned by equalProbabilities, which is unrounded and need
    // not equal the stored P of that map.
    t.txtProb[n - 1]->setText(ftable::format3(last));
    // Written as a fixed text because a sum of the rounded cells can miss it: three cells of 0.333
    // add up to 0.999.
    t.lblProbSum->setText(QStringLiteral("1.000"));
    if (probabilities(ifs) == before) return;
    probabilitiesChanged(globals, true);
}

void MDIForm1::mnuSameColor_Click() {
    frmfunctions::get().SameColor(0);
}

void MDIForm1::mnuCodeArrangeFP_Click() {
    IfsRecord& ifs = globals.CurrentIfs;
    const int n = std::clamp<int>(ifs.MapCount, 0, frmfunctions::Rows);
    frmfunctions& t = frmfunctions::get();
    // A full copy, taken before the points are rearranged, so that the loop further down can tell
    // whether any of them moved.
    const IfsRecord before = ifs;
    ftable::arrangeFixedPoints(ifs);
    for (int i = 0; i < n; ++i) {
        t.txtFPx[i]->setText(ftable::format3(ifs.FixedX[i]));
        t.txtFPy[i]->setText(ftable::format3(ifs.FixedY[i]));
    }
    // The maps of a chaos game derive from its fixed points, so each one is rebuilt after the
    // points have their new places.
    for (int i = 0; i < n; ++i)
        t.CGMatrix(i);
    // Points that moved are an edit of the game like any other: unsaved until it is saved.
    for (int i = 0; i < n; ++i) {
        // Compared exactly. The break makes the command count as a single edit: five moved points
        // raise EditCount by 1, and none leaves the document as it was.
        if (ifs.FixedX[i] == before.FixedX[i] && ifs.FixedY[i] == before.FixedY[i]) continue;
        globals.EditCount += 1;
        globals.IfsModified = true;
        ftable::nb::AddAsterickToName();
        break;
    }
    // Runs even if no point moved. The scale comes before the drawing that uses it, and the
    // selected fixed point is drawn last, on top of the new picture.
    ftable::nb::DesignScale();
    ftable::nb::DrawCGDesign(-1, true);
    if (ftable::nb::IsCGMoveSelected()) ftable::nb::DrawSelectedCGFixedPoint(ftable::nb::SelectedMap());
}
