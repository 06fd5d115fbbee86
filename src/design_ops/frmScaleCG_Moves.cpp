// The moves editor's handlers: filling the controls from the selected move, the step check boxes
// and the swapping of step boxes, the ratio and angle boxes with their sliders, and Apply, OK and
// Cancel.
#include "design_ops/frmScaleCG.h"

#include "design_ops/DesignGeometry.h"
#include "design_ops/MoveEditing.h"
#include "design_window/frmDesign.h"
#include "function_table/Conversions.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Focus.h"
#include "platform/Keys.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include <algorithm>

using namespace platform;

namespace {

// Serves both as the index into mnuWin and as the value of ActiveWindowNumber, so the two must
// stay the same number.
constexpr int WindowItem = 18; // Window > "Chaos Game Design"

void refuse(const QString& text) {
    MsgBox(text, vbExclamation, QStringLiteral("Error"));
}

// Rows count from 0 and the list from 1: row 0 is shown as " 1".
QString mapItem(int i) {
    return QStringLiteral(" %1").arg(i + 1);
}

} // namespace

// Gives -1 unless SelectedMap lies inside both the current map count and the fixed arrays of
// IfsRecord. The result is used as an array index, so each caller has to test it for a negative
// value first.
int frmScaleCG::selectedRow() const {
    const Globals& s = g();
    const int i = s.SelectedMap;
    return i >= 0 && i < s.CurrentIfs.MapCount && i < IfsRecord::MaxMaps ? i : -1;
}

bool frmScaleCG::toolbarOrRebuildBusy() const {
    const frmDesign& design = frmDesign::get();
    return design.ToolbarBusy || design.CGUpdateBusy;
}

// The slider's signals are blocked during the write, so a value set from code does not come back
// as if the user had moved the slider. Storing and drawing are therefore left to the caller.
void frmScaleCG::setSliderValue(QSlider* slider, int value) {
    const QSignalBlocker quiet(slider);
    slider->setValue(value);
}

// ---- loading, activation and filling ----

void frmScaleCG::Form_Load() {
    const Globals& s = g();
    // While this flag is up, chkStep_Click and cmbFP_Click return at once, so filling the controls
    // is not mistaken for a choice by the user.
    Updating = true;
    cmbFP->clear();
    // The lower bound of 1 keeps an item in the list even with a map count of 0, so that index 0
    // below exists.
    const int n = std::clamp<int>(s.CurrentIfs.MapCount, 1, IfsRecord::MaxMaps);
    for (int i = 0; i < n; ++i)
        cmbFP->addItem(mapItem(i));
    cmbFP->setCurrentIndex(0);
    txtRotate->setText(QStringLiteral("0"));
    SliderAngle = 0;
    Updating = false;
    if (s.CodeForm != 2) setStepControlsEnabled(false);
    IsLoaded = true;
}

void frmScaleCG::Form_Activate() {
    Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    // One item per map, whatever changed the maps while the window was away.
    if (cmbFP->count() != std::clamp<int>(s.CurrentIfs.MapCount, 1, IfsRecord::MaxMaps)) SetFPSettings(true);
    // Raised only after the possible rebuild above, because SetFPSettings lowers the flag before
    // it returns.
    Updating = true;
    picFP->setFocus();
    frmfunctions::get().setEnabled(false);
    m.mnuWin[0]->setEnabled(false);
    for (QAction* item : m.mnuWin)
        item->setChecked(false);
    m.mnuWin[WindowItem]->setVisible(true);
    m.mnuWin[WindowItem]->setChecked(true);
    s.ActiveWindowNumber = WindowItem;
    DoEvents();
    // With no move selected, the row shown in the list becomes the selected one. SelectedMap has
    // to be valid before SetFPSettings below, which reads the row through it.
    if (!s.IsCGMoveSelected) {
        // currentIndex is -1 for a list without a choice; max turns that into row 0.
        const int i = std::max(cmbFP->currentIndex(), 0);
        s.SelectedMap = static_cast<std::int16_t>(i);
        picFP->setBackColor(frmfunctions::get().picColor[static_cast<size_t>(i)]->BackColor());
        s.IsCGMoveSelected = true;
        frmDesign& design = frmDesign::get();
        for (int b = 2; b <= 8; ++b)
            design.Toolbar1Buttons[static_cast<size_t>(b)]->setEnabled(true);
        // Has to follow the loop, which has just enabled this button along with the others.
        if (s.CurrentIfs.MapCount == 1) design.Toolbar1Buttons[3]->setEnabled(false);
        design.DrawCGDesign(i, false);
        design.DrawSelectedCGFixedPoint(i);
    }
    SetFPSettings(false);
    enableNumberBoxes();
    setSliderBorder(0, false);
    setSliderBorder(1, false);
    // Comes after enableNumberBoxes, which would otherwise turn a slider back on wherever its step
    // is checked.
    if (s.CodeForm != 2) setStepControlsEnabled(false);
    Updating = false;
}

// Fills the controls from the row that selectedRow gives, and with rebuild also renews the list of
// maps. When no row is valid, the list is still renewed but the other controls keep what they
// show.
void frmScaleCG::SetFPSettings(bool rebuild) {
    const Globals& s = g();
    Updating = true;
    if (rebuild) {
        cmbFP->clear();
        const int n = std::clamp<int>(s.CurrentIfs.MapCount, 1, IfsRecord::MaxMaps);
        for (int i = 0; i < n; ++i)
            cmbFP->addItem(mapItem(i));
    }
    const int i = selectedRow();
    if (i < 0) {
        Updating = false;
        return;
    }
    const IfsRecord& ifs = s.CurrentIfs;
    cmbFP->setCurrentIndex(i);
    picFP->setBackColor(frmfunctions::get().picColor[static_cast<size_t>(i)]->BackColor());
    txtS->setText(design::format000(ifs.Ratio[i]));
    // The slider gets its own whole-number form of the ratio. It moves silently, so showing a move
    // does not write the coarser slider value back into the document.
    setSliderValue(sliScale, design::ratioSliderValue(ifs.Ratio[i]));
    // Clamped before the cast because converting a double outside the range of int is undefined.
    // The cast then drops any fraction that is left.
    SliderAngle = static_cast<int>(std::clamp(design::shownAngle(ifs.Angle[i]), -32768.0, 32767.0));
    setSliderValue(sliRotate, SliderAngle);
    txtRotate->setText(QString::number(SliderAngle));
    // The loop further down only sets check marks and does not remove them, so the marks of the
    // move shown before have to go first.
    for (int k = 1; k <= 4; ++k) {
        chkStep[static_cast<size_t>(k)]->setChecked(false);
        txtStep[static_cast<size_t>(k)]->clear();
        m_bold[static_cast<size_t>(k)] = false;
    }
    // A swap begun on the previous move is dropped here; otherwise the next click would exchange
    // boxes the user did not pick for this one.
    SwapFirstStep = 0;
    // The text boxes are numbered by position in the order of steps, the check boxes by kind of
    // step. A move whose first position holds stepLetter(3) shows that letter in txtStep[1] but
    // checks chkStep[3].
    for (int k = 1; k <= 4; ++k) {
        const QString letter = ifs.move(i, k);
        txtStep[static_cast<size_t>(k)]->setText(letter);
        printStep(k);
        for (int box = 1; box <= 4; ++box)
            if (letter == QString(design::stepLetter(box)))
                chkStep[static_cast<size_t>(box)]->setChecked(true);
    }
    // What the program writes into a box with the keys is no typing for leaving it to take.
    if (platform::hasKeys(txtS)) OldScaleText = txtS->text();
    if (platform::hasKeys(txtRotate)) OldRotateText = txtRotate->text();
    // Another move, or another game, may scale or turn where the last one did not.
    enableNumberBoxes();
    if (s.CodeForm != 2) setStepControlsEnabled(false);
    Updating = false;
}

// Covers the check boxes, the step pictures, both sliders and the list, but not the two number
// boxes. Those follow enableNumberBoxes alone.
void frmScaleCG::setStepControlsEnabled(bool enable) {
    for (int k = 1; k <= 4; ++k) {
        chkStep[static_cast<size_t>(k)]->setEnabled(enable);
        picStep[static_cast<size_t>(k)]->setEnabled(enable);
    }
    sliScale->setEnabled(enable);
    sliRotate->setEnabled(enable);
    cmbFP->setEnabled(enable);
}

// Step 1 owns the ratio and step 2 the angle, so each number box and its slider can be used only
// while the move contains that step. The check boxes must be up to date before the call.
void frmScaleCG::enableNumberBoxes() {
    const bool scale = chkStep[1]->isChecked(), rotate = chkStep[2]->isChecked();
    txtS->setEnabled(scale);
    sliScale->setEnabled(scale);
    txtRotate->setEnabled(rotate);
    sliRotate->setEnabled(rotate);
}

// The common end of each change to a move. The row's matrix and bounding boxes are worked out
// first and the drawing comes after them, so the new values have to be in place before this is
// called.
void frmScaleCG::DrawDesign() {
    Globals& s = g();
    const int i = selectedRow();
    if (i >= 0) {
        frmfunctions::get().CGMatrix(i);
        MDIForm1::instance().BoundingBoxes(i);
        frmDesign& design = frmDesign::get();
        design.DrawCGDesign(s.IsCGMoveSelected ? i : -1, true);
        design.DrawSelectedCGFixedPoint(i);
    }
    // Set even when no row is selected. cmdOk_Click reads it to decide whether closing counts as
    // an edit.
    MovesChanged = true;
    // Written into the document at once, the change is unsaved work before OK counts it.
    if (Visible()) g().UncountedMoveEdits = true;
}

// ---- steps ----

void frmScaleCG::printStep(int k) {
    // Paints what txtStep and m_bold hold at this moment. The picture does not follow them by
    // itself, so a change to either shows only after another call.
    PictureBox* box = picStep[static_cast<size_t>(k)];
    box->Cls();
    box->setFontBold(m_bold[static_cast<size_t>(k)]);
    box->CurrentX = 10;
    box->CurrentY = 6;
    box->Print(txtStep[static_cast<size_t>(k)]->text() + QLatin1Char(' '));
    box->Refresh();
}

// Copies the four letters from the text boxes to both places that keep them, the document and the
// function table. The index order differs: move takes the row first, cell takes the step first.
void frmScaleCG::storeSteps() {
    const int i = selectedRow();
    if (i < 0) return;
    IfsRecord& ifs = g().CurrentIfs;
    frmfunctions& table = frmfunctions::get();
    for (int k = 1; k <= 4; ++k) {
        const QString letter = txtStep[static_cast<size_t>(k)]->text();
        ifs.move(i, k) = letter;
        table.cell(k, i)->setText(letter);
    }
}

void frmScaleCG::chkStep_Click(int Index) {
    // Without the Updating test, the check marks set by SetFPSettings would each run this handler
    // and write half-filled steps into the document.
    if (Updating || Index < 1 || Index > 4) return;
    // While the design window's toolbar or a rebuild is busy, the handler still changes the move
    // but leaves the focus where it is.
    const bool busy = toolbarOrRebuildBusy();
    if (!busy) platform::focusAfterClick(Picture1);
    for (int k = 1; k <= 4; ++k) {
        m_bold[static_cast<size_t>(k)] = false;
        printStep(k);
    }
    // Adding or removing a step can shift letters to other positions, so a box marked for swapping
    // may no longer hold the letter that was clicked.
    SwapFirstStep = 0;
    // Steps counts from 0 and the boxes from 1, hence the k - 1 here and when the result is
    // written back.
    design::Steps steps;
    for (int k = 1; k <= 4; ++k)
        steps[static_cast<size_t>(k - 1)] = txtStep[static_cast<size_t>(k)]->text();
    const bool checked = chkStep[static_cast<size_t>(Index)]->isChecked();
    const QChar letter = design::stepLetter(Index);
    steps = checked ? design::withStepAdded(steps, letter) : design::withStepRemoved(steps, letter);
    for (int k = 1; k <= 4; ++k) {
        txtStep[static_cast<size_t>(k)]->setText(steps[static_cast<size_t>(k - 1)]);
        printStep(k);
    }
    // Stored before drawing, since DrawDesign recalculates the row's matrix.
    storeSteps();
    DrawDesign();
    // Steps 3 and 4 have no number box or slider to switch.
    if (Index > 2) return;
    QLineEdit* box = Index == 1 ? txtS : txtRotate;
    QSlider* slider = Index == 1 ? sliScale : sliRotate;
    slider->setEnabled(checked);
    box->setEnabled(checked);
    if (!busy) {
        if (checked)
            platform::focusAfterClick(slider);
        else
            platform::focusAfterClick(Picture1);
    }
}

// Swaps two steps in two clicks. The first click prints its box bold and remembers it in
// SwapFirstStep; the second exchanges the letters, stores them and redraws. Empty boxes are
// ignored, so a letter cannot be swapped into an unused position.
void frmScaleCG::picStep_Click(int Index) {
    if (Index < 1 || Index > 4) return;
    if (txtStep[static_cast<size_t>(Index)]->text().trimmed().isEmpty()) return;
    if (SwapFirstStep == 0) {
        bool& bold = m_bold[static_cast<size_t>(Index)];
        bold = !bold;
        SwapFirstStep = bold ? Index : 0;
        printStep(Index);
        return;
    }
    // Clicking box 1 and then box 3 arrives here with first = 1 and Index = 3. Clicking the same
    // box twice exchanges it with itself: the letter stays and only the bold mark goes.
    const int first = SwapFirstStep;
    QLineEdit* a = txtStep[static_cast<size_t>(first)];
    QLineEdit* b = txtStep[static_cast<size_t>(Index)];
    const QString letter = a->text();
    a->setText(b->text());
    b->setText(letter);
    m_bold[static_cast<size_t>(first)] = false;
    printStep(first);
    printStep(Index);
    SwapFirstStep = 0;
    storeSteps();
    DrawDesign();
}

void frmScaleCG::cmbFP_Click() {
    if (Updating) return;
    Globals& s = g();
    const int i = cmbFP->currentIndex();
    // The list has one item even when there are no maps, so an index taken from it still has to be
    // checked against the map count.
    if (i < 0 || i >= s.CurrentIfs.MapCount) return;
    platform::focusAfterClick(picFP);
    // Must be set before SetFPSettings, which shows the row found through SelectedMap.
    s.SelectedMap = static_cast<std::int16_t>(i);
    s.IsCGMoveSelected = true;
    SetFPSettings(false);
    enableNumberBoxes();
    frmDesign& design = frmDesign::get();
    design.DrawCGDesign(i, false);
    design.DrawSelectedCGFixedPoint(i);
}

// ---- the ratio ----

void frmScaleCG::txtS_GotFocus() {
    // This copy serves two purposes: Escape puts it back, and txtS_LostFocus compares with it to
    // see whether anything was typed.
    OldScaleText = txtS->text();
}

void frmScaleCG::txtS_KeyDown(int& KeyCode, int) {
    if (KeyCode == vbKeyEscape) {
        txtS->setText(OldScaleText);
        txtS->end(false);
        // A key code of 0 marks the key as used up.
        KeyCode = 0;
    } else if (KeyCode == vbKeyReturn) {
        KeyCode = 0;
        applyRatioText(false);
    }
}

void frmScaleCG::txtS_LostFocus() {
    // Unchanged text is not evaluated again, because the shown form may hold fewer digits than the
    // stored ratio. While the slider is active, the ratio comes from the slider and not from the
    // text.
    if (txtS->text() == OldScaleText || ScaleSliderActive) return;
    applyRatioText(true);
}

// Return calls this with quiet false: a bad expression or a negative value brings a message and
// the focus stays. Leaving the box calls it with quiet true: a bad expression gives way to the old
// text and a negative value becomes 0. So -0.2 is refused after Return but stored as 0 on leaving,
// while 1.5 becomes 1 either way.
void frmScaleCG::applyRatioText(bool quiet) {
    float value = 0;
    if (!g().SharedEvaluator.Evaluate(txtS->text(), value)) {
        if (quiet) {
            txtS->setText(OldScaleText);
            return;
        }
        refuse(QStringLiteral("Cannot evaluate expression for the scaling factor.   "));
        txtS->setFocus();
        return;
    }
    if (value < 0) {
        if (!quiet) {
            refuse(QStringLiteral("Scaling factor must be positive.  "));
            txtS->setFocus();
            return;
        }
        value = 0;
    }
    setRatio(std::min(value, 1.0f));
    if (!quiet) sliScale->setFocus();
}

// Both the text box and the slider end here, which keeps the box, the function table, the document
// and the slider in step. Box and table get the formatted text, the document the ratio itself.
// Without a selected row only the box and the slider change.
void frmScaleCG::setRatio(double ratio) {
    const int i = selectedRow();
    const QString text = design::format000(ratio);
    txtS->setText(text);
    if (i >= 0) {
        frmfunctions::get().txtE[static_cast<size_t>(i)]->setText(text);
        g().CurrentIfs.Ratio[i] = static_cast<float>(ratio);
    }
    setSliderValue(sliScale, design::ratioSliderValue(ratio));
    DoEvents();
    DrawDesign();
}

// ---- the angle ----

void frmScaleCG::txtRotate_GotFocus() {
    OldRotateText = txtRotate->text();
}

void frmScaleCG::txtRotate_KeyDown(int& KeyCode, int) {
    if (KeyCode == vbKeyEscape) {
        txtRotate->setText(OldRotateText);
        txtRotate->end(false);
        KeyCode = 0;
    } else if (KeyCode == vbKeyReturn) {
        KeyCode = 0;
        applyAngleText(false);
    }
}

void frmScaleCG::txtRotate_LostFocus() {
    // The same two conditions as for the ratio: nothing typed, or the slider now decides the
    // angle.
    if (txtRotate->text() == OldRotateText || RotateSliderActive) return;
    applyAngleText(true);
}

// Works like applyRatioText, except that a negative angle is accepted and the value is reduced
// instead of limited. An angle of -30 reads "-30" after Return and "- 30" after leaving the box.
void frmScaleCG::applyAngleText(bool quiet) {
    float value = 0;
    if (!g().SharedEvaluator.Evaluate(txtRotate->text(), value)) {
        if (quiet) {
            txtRotate->setText(OldRotateText);
            return;
        }
        refuse(QStringLiteral("Cannot evaluate expression for rotation angle. "));
        txtRotate->setFocus();
        return;
    }
    SliderAngle = design::reducedAngle(value);
    // Leaving the box shows the angle with a blank before its digits.
    txtRotate->setText(quiet ? (SliderAngle < 0 ? QStringLiteral("- %1").arg(-SliderAngle)
                                                : QStringLiteral(" %1").arg(SliderAngle))
                             : QString::number(SliderAngle));
    setSliderValue(sliRotate, SliderAngle);
    // The slider was moved silently, so the angle has to be stored and drawn by this call.
    applySliderAngle();
    if (quiet) return;
    // Kept before the focus leaves, so that leaving finds nothing new to apply.
    OldRotateText = txtRotate->text();
    sliRotate->setFocus();
}

// Writes SliderAngle into the function table and the document, then redraws. Callers set
// SliderAngle first and bring the box and slider into line themselves.
void frmScaleCG::applySliderAngle() {
    const int i = selectedRow();
    if (i >= 0) {
        frmfunctions::get().txtF[static_cast<size_t>(i)]->setText(ftable::format2(SliderAngle));
        g().CurrentIfs.Angle[i] = static_cast<float>(SliderAngle);
    }
    DoEvents();
    DrawDesign();
}

// ---- sliders ----

// The slider's own keys, with its limits: small and large steps that would pass an end are not
// taken. Every key is consumed.
void frmScaleCG::sliderKey(QSlider* slider, int& KeyCode, int smallStep, int largeStep) {
    const int v = slider->value(), lo = slider->minimum(), hi = slider->maximum();
    int next = v;
    switch (KeyCode) {
    case vbKeyPageDown:
        // With a minimum of 0 and a large step of 5, the value 5 goes to 0 but 4 stays at 4.
        if (v > lo + largeStep - 1) next = v - largeStep;
        break;
    case vbKeyPageUp:
        // With a maximum of 1000 and a large step of 5, 995 goes to 1000 but 996 stays.
        if (v < hi - largeStep + 1) next = v + largeStep;
        break;
    case vbKeyLeft:
        if (v > lo) next = v - smallStep;
        break;
    case vbKeyRight:
        if (v < hi) next = v + smallStep;
        break;
    default:
        break;
    }
    // Moved silently, so the caller has to apply the new value afterwards.
    setSliderValue(slider, next);
    KeyCode = 0;
}

void frmScaleCG::sliScale_KeyDown(int& KeyCode, int) {
    sliderKey(sliScale, KeyCode, 1, 5);
    // The slider counts thousandths: position 375 is a ratio of 0.375, and the key steps of 1 and
    // 5 are 0.001 and 0.005.
    setRatio(sliScale->value() / 1000.0f);
}

void frmScaleCG::sliScale_Scroll() {
    if (!g().IsCGMoveSelected) return;
    setRatio(sliScale->value() / 1000.0f);
}

void frmScaleCG::sliRotate_KeyDown(int& KeyCode, int) {
    sliderKey(sliRotate, KeyCode, 1, 5);
    sliRotate_Scroll();
}

void frmScaleCG::sliRotate_Scroll() {
    if (!g().IsCGMoveSelected) return;
    SliderAngle = sliRotate->value();
    txtRotate->setText(QString::number(SliderAngle));
    applySliderAngle();
}

// ---- Apply, OK, Cancel ----

void frmScaleCG::cmdApply_Click() {
    Globals& s = g();
    // The moves applied stay whatever comes after, Cancel included: they are an edit of the
    // document now, not work the editor may still drop.
    if (s.UncountedMoveEdits) {
        // Lowered before takeReturnPoint, which adds one for uncounted edits and would otherwise
        // count these twice.
        s.UncountedMoveEdits = false;
        s.EditCount = static_cast<std::int16_t>(s.EditCount + 1);
        s.IfsModified = true;
        MDIForm1::instance().AddAsterickToName();
    }
    takeReturnPoint();
    picStep[1]->setFocus();
}

// Saves the state that Cancel goes back to. Uncounted edits are already in CurrentIfs, so the
// saved counters include them: an EditCount of 4 with uncounted edits is saved as 5 and modified.
void frmScaleCG::takeReturnPoint() {
    const Globals& s = g();
    ReturnIfs = s.CurrentIfs;
    ReturnColors = s.MapColors;
    ReturnEditCount = static_cast<std::int16_t>(s.EditCount + (s.UncountedMoveEdits ? 1 : 0));
    ReturnIfsModified = s.IfsModified || s.UncountedMoveEdits;
}

// Shared by OK, Cancel and Unload; gives back the function table and menu entry that Form_Activate
// disabled. It drops the uncounted mark, so a caller that wants those edits counted must do so
// before the call.
void frmScaleCG::closeEditor() {
    g().UncountedMoveEdits = false;
    MDIForm1& m = MDIForm1::instance();
    m.LockFunctions(false);
    frmfunctions::get().setEnabled(true);
    m.mnuWin[WindowItem]->setVisible(false);
    m.mnuWin[0]->setEnabled(true);
    Hide();
}

void frmScaleCG::cmdOk_Click() {
    Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    // The moves are already in the document, so OK has nothing to copy. It only counts the work as
    // one edit, however many changes were made since the flag was raised.
    if (MovesChanged) {
        s.EditCount = static_cast<std::int16_t>(s.EditCount + 1);
        s.IfsModified = true;
        m.AddAsterickToName();
        m.ResetUndoMenu();
    }
    closeEditor();
}

// Closing the window acts as OK and merely hides it, since the unload is cancelled. Only when the
// whole program is closing does the unload go through.
void frmScaleCG::Form_QueryUnload(bool& cancel, int) {
    if (g().ProgramClosing) return;
    cancel = true;
    cmdOk_Click();
}

void frmScaleCG::Unload() {
    if (!Visible()) return;
    // The commands took what was typed before replacing the document; the boxes hide showing what
    // is in force, and leaving them finds nothing to write into the new one.
    if (platform::hasKeys(txtS)) txtS->setText(OldScaleText);
    if (platform::hasKeys(txtRotate)) txtRotate->setText(OldRotateText);
    closeEditor();
}

// Takes a half-typed number as if the box had been left, without moving the focus. It uses the
// quiet path, so a bad expression falls back to the old text and the result is true in every case.
bool frmScaleCG::commitTypedValue() {
    if (!Visible()) return true;
    if (platform::hasKeys(txtS)) {
        txtS_LostFocus();
        // The box keeps the keys: leaving it later finds nothing new.
        OldScaleText = txtS->text();
    }
    if (platform::hasKeys(txtRotate)) {
        txtRotate_LostFocus();
        OldRotateText = txtRotate->text();
    }
    return true;
}

void frmScaleCG::cmdCancel_Click() {
    Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    // The document goes back first because everything below, from the table rows to the drawings,
    // is rebuilt from it.
    s.CurrentIfs = ReturnIfs;
    const int n = std::clamp<int>(s.CurrentIfs.MapCount, 1, IfsRecord::MaxMaps);
    m.SetUpFunctions(static_cast<std::int16_t>(n), MDIForm1::TableLayout::WholeIfs);
    frmfunctions& table = frmfunctions::get();
    table.txtMaps->setText(QString::number(n));
    // A deletion moved the colours up with their maps; they go back with the maps.
    s.MapColors = ReturnColors;
    for (int i = 0; i < frmfunctions::Rows; ++i)
        table.picColor[static_cast<size_t>(i)]->setBackColor(s.MapColors[static_cast<size_t>(i)]);
    for (int i = 0; i < n; ++i)
        m.writeMoveRow(i);
    frmDesign& design = frmDesign::get();
    design.DrawDesign(false);
    design.DrawCGDesign(-1, true);
    // With the fifth map selected (index 4) and three maps brought back, 4 > 2 and the selection
    // is given up. An index that still exists keeps its fixed point drawn.
    if (s.SelectedMap > n - 1) {
        s.IsCGMoveSelected = false;
        design.AdjustDesignMenu(false);
    } else if (s.SelectedMap >= 0) {
        design.DrawSelectedCGFixedPoint(s.SelectedMap);
    }
    m.ResetUndoMenu();
    // Edits made since, in the editor or the design window, went with the document they made.
    s.EditCount = ReturnEditCount;
    s.IfsModified = ReturnIfsModified;
    m.AddAsterickToName();
    // The map list follows the maps brought back; a map taken away is chosen no more.
    SetFPSettings(true);
    // Clearing the uncounted mark here loses nothing: ReturnEditCount already includes the edits
    // that were uncounted when the return point was taken.
    closeEditor();
}
