// Design > New, Duplicate and Clear Transformation: maps added and removed as one undoable edit
// each, and the menu states that go with a selection.
#include "shell/MDIForm1.h"

#include "design_ops/DesignGeometry.h"
#include "design_ops/frmScaleCG.h"
#include "design_ops/MapTransforms.h"
#include "design_window/frmDesign.h"
#include "function_table/frmfunctions.h"

#include <QAction>
#include <QKeySequence>
#include <QRandomGenerator>
#include <QToolButton>

namespace {
// Edits the list of maps while keeping the IFS record, the function table, the colours and the
// drawing in step. A menu command first commits a value being typed, then changes the record,
// rewrites the table rows, redraws, and registers its undo caption. That caption, in lower case,
// later selects the branch of undoMapCommand. Undoing an addition deletes the last map, redoing
// one reuses the place kept in OriginalMap, and undoing a deletion relies on the backup taken by
// removeMapRow. Commands split on ChaosGameMode, with 0 meaning the plain IFS view.
double uniform() {
    return QRandomGenerator::global()->generateDouble();
}

// The record and the table hold at most 100 maps (row 100 is the undo's scratch row).
bool full() {
    return g().CurrentIfs.MapCount >= IfsRecord::MaxMaps;
}

// Needed as a separate step because EnableMapEditMenus leaves the Clear item untouched when one
// map remains, so it would otherwise keep whatever state it had.
void disableClearAtOneMap() {
    if (g().CurrentIfs.MapCount != 1) return;
    MDIForm1::instance().mnuDesignClear->setEnabled(false);
    if (QToolButton* button = frmDesign::get().Toolbar1Buttons[3]) button->setEnabled(false);
}
} // namespace

void MDIForm1::connectMapCommands() {
    // Takes the handler as a member pointer so that every command passes the same gate: when
    // commitTypedValue returns false, the command is dropped before it touches the maps.
    const auto wire = [this](QAction* item, QKeySequence key, void (MDIForm1::*handler)()) {
        item->setShortcut(key);
        // From the menu, its key or the design toolbar: the maps as the table shows them.
        connect(item, &QAction::triggered, this, [this, handler] {
            if (commitTypedValue()) (this->*handler)();
        });
    };
    wire(mnuDesignNew, QKeySequence(Qt::CTRL | Qt::Key_N), &MDIForm1::mnuDesignNew_Click);
    wire(mnuDesignDuplicate, QKeySequence(Qt::CTRL | Qt::Key_U), &MDIForm1::mnuDesignDuplicate_Click);
    wire(mnuDesignClear, QKeySequence(Qt::SHIFT | Qt::Key_Delete), &MDIForm1::mnuDesignClear_Click);
    wire(mnuDesignScale, QKeySequence(Qt::CTRL | Qt::Key_S), &MDIForm1::mnuDesignScale_Click);
    wire(mnuDesignRotate, QKeySequence(Qt::CTRL | Qt::Key_R), &MDIForm1::mnuDesignRotate_Click);
    wire(mnuDesignStretch, QKeySequence(Qt::CTRL | Qt::Key_E), &MDIForm1::mnuDesignStretch_Click);
    wire(mnuDesignFlipHor, QKeySequence(Qt::CTRL | Qt::Key_H), &MDIForm1::mnuDesignFlipHor_Click);
    wire(mnuDesignFlipVert, QKeySequence(Qt::CTRL | Qt::Key_L), &MDIForm1::mnuDesignFlipVert_Click);
    wire(mnuDesignCGMoves, QKeySequence(Qt::CTRL | Qt::Key_M), &MDIForm1::mnuDesignCGMoves_Click);
}

void MDIForm1::EnableMapEditMenus(bool enabled) {
    for (QAction* item :
         {mnuDesignDuplicate, mnuDesignScale, mnuDesignRotate, mnuDesignFlipHor, mnuDesignFlipVert})
        item->setEnabled(enabled);
    // With a single map the item keeps its present state, whichever value is passed.
    if (globals.CurrentIfs.MapCount > 1) mnuDesignClear->setEnabled(enabled);
}

// Row i of the table from the record, in the form the table shows.
void MDIForm1::writeMapRow(int i, bool probability) {
    const IfsRecord& ifs = globals.CurrentIfs;
    frmfunctions& table = frmfunctions::get();
    // Only the first four coefficients depend on the form of the table; E, F and the probability
    // are written the same way in both.
    if (globals.CodeForm == 0) {
        for (int column = 1; column <= 4; ++column)
            table.cell(column, i)->setText(design::format000(ifs.coef(i, column)));
    } else {
        PrintRotation(i);
    }
    table.txtE[i]->setText(design::format000(ifs.E[i]));
    table.txtF[i]->setText(design::format000(ifs.F[i]));
    if (probability) table.txtProb[i]->setText(design::format000(ifs.P[i]));
}

// Draws the whole design first so that map i and its box land on top of it. It changes neither
// SelectedMap nor IsMapSelected; the callers set those.
void MDIForm1::drawMapSelected(int i) {
    frmDesign& design = frmDesign::get();
    design.DrawDesign(true);
    design.DrawIFS(i, 3);
    BoundingBoxes(i);
    design.DrawBoundingBox(i, 3);
}

// The edit count, the modified mark and the undo offer of a command that changed the maps.
void MDIForm1::finishMapEdit(const QString& caption) {
    RegisterUndo(caption);
    AddAsterickToName();
}

// ---- New Transformation ----

void MDIForm1::NewDesignPoly(bool random) {
    Globals& s = globals;
    IfsRecord& ifs = s.CurrentIfs;
    // The old count doubles as the index of the new map: with 3 maps the new one goes into row 3
    // and the count becomes 4.
    const int n = ifs.MapCount;
    if (n < 0 || n >= IfsRecord::MaxMaps) return;
    // While MapCountChanging is set, the table is not resized from here.
    if (!s.MapCountChanging) SetUpFunctions(static_cast<std::int16_t>(n + 1));
    ifs.MapCount = static_cast<std::int16_t>(n + 1);
    // A and D of 0.5 with B and C of 0 halve the figure in both directions without turning or
    // slanting it.
    ifs.A[n] = 0.5f;
    ifs.B[n] = 0;
    ifs.C[n] = 0;
    ifs.D[n] = 0.5f;
    // The random place is stored in OriginalMap, not just in the record, so that a redo with
    // random false puts the map back where it first appeared.
    if (random) {
        s.OriginalMap.e = design::placement(s.DesignXMin, s.DesignXMax, uniform());
        s.OriginalMap.f = design::placement(s.DesignYMin, s.DesignYMax, uniform());
    }
    ifs.E[n] = s.OriginalMap.e;
    ifs.F[n] = s.OriginalMap.f;
    // The map starts with probability 0; mnuDesignNew_Click and the redo both call PropProb
    // straight afterwards.
    ifs.P[n] = 0;
    writeMapRow(n, true);
}

void MDIForm1::mnuDesignNew_Click() {
    Globals& s = globals;
    if (s.IsDrawing || full()) return;
    frmDesign& design = frmDesign::get();
    if (s.ChaosGameMode == 0) {
        NewDesignPoly(true);
        PropProb();
        drawMapSelected(s.CurrentIfs.MapCount - 1);
        s.IsMapSelected = true;
    } else {
        newCGFixedPoint(true, 0, 0);
    }
    design.AdjustDesignMenu(true);
    s.SelectedMap = static_cast<std::int16_t>(s.CurrentIfs.MapCount - 1);
    // undoMapCommand looks for this same wording in lower case, so a change of caption has to be
    // made in both places.
    finishMapEdit(QStringLiteral("&Undo New Transformation"));
    frmfunctions::get().RecursionOff();
}

// ---- Duplicate Transformation ----

void MDIForm1::DuplicateDesignMap(bool random) {
    Globals& s = globals;
    IfsRecord& ifs = s.CurrentIfs;
    const int n = ifs.MapCount;
    const int source = s.SelectedMap;
    // The source is held to the rows of the record, not to MapCount. After an undone duplicate
    // SelectedMap may still name the removed last row, whose coefficients removeMapRow does not
    // wipe.
    if (n >= IfsRecord::MaxMaps || source < 0 || source > IfsRecord::MaxMaps) return;
    ifs.MapCount = static_cast<std::int16_t>(n + 1);
    for (int column = 1; column <= 4; ++column)
        ifs.coef(n, column) = ifs.coef(source, column);
    if (random) {
        // One number for both axes: the copy lies on the window's diagonal.
        const double u = uniform();
        s.OriginalMap.e = design::placement(s.DesignXMin, s.DesignXMax, u);
        s.OriginalMap.f = design::placement(s.DesignYMin, s.DesignYMax, u);
    }
    // Only the position differs from the source; on a redo it is the one left in OriginalMap.
    ifs.E[n] = s.OriginalMap.e;
    ifs.F[n] = s.OriginalMap.f;
    ifs.P[n] = 0;
    SetUpFunctions(static_cast<std::int16_t>(n + 1));
    writeMapRow(n, true);
    PropProb();
    drawMapSelected(n);
    s.IsMapSelected = true;
    frmDesign::get().AdjustDesignMenu(true);
    s.SelectedMap = static_cast<std::int16_t>(n);
}

void MDIForm1::mnuDesignDuplicate_Click() {
    Globals& s = globals;
    if (s.IsDrawing || full()) return;
    // Only a map of the document can be copied.
    if (s.SelectedMap < 0 || s.SelectedMap >= s.CurrentIfs.MapCount) return;
    if (s.ChaosGameMode == 0) {
        DuplicateDesignMap(true);
    } else {
        // Remembered because the selection may change before a redo, which selects this map again
        // before calling DuplicateCGMove.
        s.DuplicatedMap = s.SelectedMap;
        DuplicateCGMove();
    }
    finishMapEdit(QStringLiteral("&Undo Duplicate"));
    frmfunctions::get().RecursionOff();
}

// ---- Clear Transformation ----

void MDIForm1::removeMapRow(int i) {
    Globals& s = globals;
    IfsRecord& ifs = s.CurrentIfs;
    const int n = ifs.MapCount;
    // Both backups must be taken before any row moves. Each call replaces them, also when it
    // serves the undo of an added map.
    s.BackupIfs = ifs;
    s.BackupMapColors = s.MapColors;
    // The shown moves editor's Cancel goes back no further than just before the deletion.
    if (hasForm<frmScaleCG>() && frmScaleCG::get().Visible()) frmScaleCG::get().takeReturnPoint();
    frmfunctions& table = frmfunctions::get();
    // Read now, since the loop below overwrites this row's colour with that of the next map.
    const platform::ColorLong kept = table.picColor[i]->BackColor();
    SetUpFunctions(static_cast<std::int16_t>(n - 1));
    ifs.MapCount = static_cast<std::int16_t>(n - 1);
    const bool chaosGame = s.ChaosGameMode == 1;
    // Closes the gap by pulling each later map up one row. With n = 5 and i = 1, j runs from 1 to
    // 3 and rows 2, 3 and 4 land in 1, 2 and 3. Ascending order matters, as each row is read
    // before it is overwritten. For the last map the loop does not run at all.
    for (int j = i; j <= n - 2; ++j) {
        for (int column = 1; column <= 7; ++column)
            ifs.coef(j, column) = ifs.coef(j + 1, column);
        // In the chaos game a map also owns its moves and further columns, which have to travel
        // with it. The record is copied first because the row writers then show what it holds.
        if (chaosGame) {
            for (int step = 1; step <= 4; ++step)
                ifs.move(j, step) = ifs.move(j + 1, step);
            for (int column = 5; column <= 9; ++column)
                ifs.cg(j, column) = ifs.cg(j + 1, column);
            writeMoveRow(j);
        } else {
            writeMapRow(j, true);
        }
        table.picColor[j]->setBackColor(table.picColor[j + 1]->BackColor());
        s.MapBoxes[j] = s.MapBoxes[j + 1];
        s.MapColors[j] = s.MapColors[j + 1];
    }
    PropProb();
    // The removed map's colour waits in the first row not in use for the next new map.
    table.picColor[n - 1]->setBackColor(kept);
    s.MapColors[n - 1] = kept;
    s.UndoSelectedMap = static_cast<std::int16_t>(i);
}

// Leaves no map selected, though SelectedMap keeps its number. It registers no undo itself,
// because undoMapCommand also uses it to take back an added map; mnuDesignClear_Click does the
// registering. The bounds are checked here again for that second caller.
void MDIForm1::DeleteDesignMap(int i) {
    Globals& s = globals;
    if (s.CurrentIfs.MapCount < 2 || i < 0 || i >= s.CurrentIfs.MapCount) return;
    removeMapRow(i);
    frmDesign& design = frmDesign::get();
    design.DrawDesign(true);
    s.IsMapSelected = false;
    design.AdjustDesignMenu(false);
}

void MDIForm1::mnuDesignClear_Click() {
    Globals& s = globals;
    if (s.IsDrawing) return;
    const int i = s.SelectedMap;
    // An IFS keeps at least one map, and only a map that exists can go.
    if (s.CurrentIfs.MapCount < 2 || i < 0 || i >= s.CurrentIfs.MapCount) return;
    if (s.ChaosGameMode == 0)
        DeleteDesignMap(i);
    else
        DeleteCGMove(i);
    // Registered only after the deletion, so a command refused by the checks above leaves no undo
    // entry.
    finishMapEdit(QStringLiteral("&Undo Clear"));
    disableClearAtOneMap();
    frmfunctions::get().RecursionOff();
}

// ---- undo and redo ----

bool MDIForm1::undoMapCommand(const QString& caption) {
    // Expects the caption in lower case. The result tells whether the caption belongs to this
    // group, not whether anything changed: a redo on a full record still returns true, and false
    // leaves the caption to the caller.
    Globals& s = globals;
    IfsRecord& ifs = s.CurrentIfs;
    const bool chaosGame = s.ChaosGameMode == 1;
    const bool undoNew = caption == QLatin1String("&undo new transformation");
    if (undoNew || caption == QLatin1String("&undo duplicate")) {
        // The added map is the last one.
        if (ifs.MapCount < 2) return true;
        if (chaosGame)
            DeleteCGMove(ifs.MapCount - 1);
        else
            DeleteDesignMap(ifs.MapCount - 1);
        undoFinished(undoNew ? QStringLiteral("New Transformation") : QStringLiteral("Duplicate"), false,
                     true);
        // Taking back an addition can bring the count from 2 to 1, where Clear must go off just as
        // after a deletion.
        disableClearAtOneMap();
        return true;
    }
    if (caption == QLatin1String("&redo new transformation")) {
        if (full()) return true;
        frmDesign& design = frmDesign::get();
        if (chaosGame) {
            // Coordinates this large ask for the place the first addition used.
            newCGFixedPoint(false, 20000, 20000);
        } else {
            // False keeps the stored position instead of drawing new random numbers.
            NewDesignPoly(false);
            PropProb();
            drawMapSelected(ifs.MapCount - 1);
            s.IsMapSelected = true;
        }
        design.AdjustDesignMenu(true);
        s.SelectedMap = static_cast<std::int16_t>(ifs.MapCount - 1);
        undoFinished(QStringLiteral("New Transformation"), true, true);
        return true;
    }
    if (caption == QLatin1String("&redo duplicate")) {
        if (full()) return true;
        if (chaosGame) {
            // The remembered source is used only while it is still a valid map; otherwise the
            // present selection stands.
            if (s.DuplicatedMap >= 0 && s.DuplicatedMap < ifs.MapCount) s.SelectedMap = s.DuplicatedMap;
            DuplicateCGMove();
        } else {
            DuplicateDesignMap(false);
        }
        undoFinished(QStringLiteral("Duplicate"), true, true);
        return true;
    }
    if (caption == QLatin1String("&undo clear")) {
        // The clear moved the colours up with their maps; they go back with the maps.
        s.MapColors = s.BackupMapColors;
        frmfunctions& table = frmfunctions::get();
        // Covers all rows of the table, not just those in use, because the removal also parked a
        // colour in the first free row.
        for (int i = 0; i < frmfunctions::Rows; ++i)
            table.picColor[i]->setBackColor(s.MapColors[i]);
        if (chaosGame) {
            std::int16_t first = 0;
            UndoCGDesign(first);
        } else {
            UndoClear(true);
        }
        // There is no redo branch for a clear in this method; the undo menu is reset and the edit
        // count goes back by one.
        ResetUndoMenu();
        s.EditCount = static_cast<std::int16_t>(s.EditCount - 1);
        AddAsterickToName();
        return true;
    }
    return false;
}
