/*
 * Forwards the fractal window's requests to the main window, the function table, the drawing
 * engine and a few dialogs, keeping no state of its own. Menu reads and writes go through the two
 * item() helpers, which turn a menu member into an action or null, so once the main window is gone
 * writes do nothing and reads give false or a fallback. Plain forwarders such as setscale() call
 * main_window() without that check and need the window to be there.
 */
#include "fractal_window/FractalLinks.h"

#include "colouring/frmColorStealing.h"
#include "common/Module1.h"
#include "designers/lattice/frmComplex.h"
#include "designers/lattice/frmTilingSettings.h"

#include "function_table/frmfunctions.h"
#include "function_table/TableControls.h"
#include "shell/MDIForm1.h"
#include "engine/EngineNeighbours.h"
#include "platform/PictureBox.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QVariant>

namespace fractal_links {

namespace {
// No main window is left while the windows are being destroyed.
QAction* item(QAction* MDIForm1::*member) {
    // The member pointer is applied only once the window is known to exist; callers get null
    // otherwise and must test for it.
    return MDIForm1::exists() ? main_window().*member : nullptr;
}
QAction* item(std::vector<QAction*> MDIForm1::*member, std::size_t index) {
    if (!MDIForm1::exists()) return nullptr;
    const std::vector<QAction*>& items = main_window().*member;
    // An index past the end gives null too, so a short menu array is treated like an absent
    // window.
    return index < items.size() ? items[index] : nullptr;
}
} // namespace

bool isChecked(QAction* MDIForm1::*member) {
    QAction* a = item(member);
    // A null action reads as unchecked, so false does not prove that the item exists.
    return a && a->isChecked();
}
bool isChecked(std::vector<QAction*> MDIForm1::*member, std::size_t index) {
    QAction* a = item(member, index);
    return a && a->isChecked();
}

bool isEnabled(QAction* MDIForm1::*member) {
    QAction* a = item(member);
    return a && a->isEnabled();
}

void setEnabled(QAction* MDIForm1::*member, bool enabled) {
    if (QAction* a = item(member)) a->setEnabled(enabled);
}
void setEnabled(std::vector<QAction*> MDIForm1::*member, std::size_t index, bool enabled) {
    if (QAction* a = item(member, index)) a->setEnabled(enabled);
}

void setChecked(QAction* MDIForm1::*member, bool checked) {
    if (QAction* a = item(member)) a->setChecked(checked);
}
void setChecked(std::vector<QAction*> MDIForm1::*member, std::size_t index, bool checked) {
    if (QAction* a = item(member, index)) a->setChecked(checked);
}

bool freezeScaleChecked() {
    return isChecked(&MDIForm1::mnuDrawFreezeScale);
}
void tellScaleFrozen() {
    MDIForm1::instance().tellScaleFrozen();
}
bool imageSizeUnfrozen() {
    return isEnabled(&MDIForm1::mnuDrawImageSize);
}

// Random is the drawing mode unless the Draw menu says otherwise.
bool randomChecked() {
    QAction* a = item(&MDIForm1::mnuDrawType, 0);
    return a ? a->isChecked() : g().RandomAlgorithm;
}
bool deterministicChecked() {
    QAction* a = item(&MDIForm1::mnuDrawType, 1);
    // The fallback negates the same flag randomChecked() falls back on, so without menus exactly
    // one of the two is true; with menus each reads its own item.
    return a ? a->isChecked() : !g().RandomAlgorithm;
}

void setZoomInCaption(bool selection) {
    // Qt menus show the text after the tab in the shortcut column; setting it this way binds no
    // key.
    if (QAction* a = item(&MDIForm1::mnuZoom))
        a->setText(QString::fromLatin1(selection ? "Zoom Selection" : "Zoom In") + QLatin1Char('\t') +
                   QStringLiteral("Page Up"));
}

void enableZoomItems() {
    setEnabled(&MDIForm1::mnuZoom, true);
    setEnabled(&MDIForm1::mnuDrawZoom, true);
}

void offerUndoZoom() {
    main_window().RegisterUndo(QStringLiteral("&Undo Zoom"), MDIForm1::UndoKind::View);
}

QString txtWinText(int index) {
    // The index is not checked: it must name an existing box, and a negative one becomes a huge
    // size_t in the cast.
    return frmfunctions::get().txtWin[static_cast<std::size_t>(index)]->text();
}

void setTxtWinText(int index, const QString& text) {
    frmfunctions::get().txtWin[static_cast<std::size_t>(index)]->setText(text);
}

void setFractalSizeText(const QString& text) {
    // The box pointer is tested as well as the window, so the text is dropped while there is no
    // box to show it.
    if (MDIForm1::exists() && main_window().txtFractalSize) main_window().txtFractalSize->setText(text);
}

void checkWindowItem(int index) {
    if (!MDIForm1::exists()) return;
    const std::vector<QAction*>& items = main_window().mnuWin;
    // Each item is written, so the check mark moves to a single entry; an index matching none,
    // such as -1, clears them all.
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->setChecked(static_cast<int>(i) == index);
}

void offerWindowMenu() {
    if (MDIForm1::exists()) main_window().offerWindowMenu();
}

void setPasteBackgroundEnabled(bool enabled) {
    setEnabled(&MDIForm1::mnuEditPasteBackground, enabled);
}

void setMainPointer(int pointer) {
    // Only 11 sets the wait cursor. Any other value removes the window's own cursor, and calls are
    // not counted, so one reset ends several nested waits.
    if (pointer == 11)
        main_window().setCursor(Qt::WaitCursor);
    else
        main_window().unsetCursor();
}

std::int64_t pointCount() {
    return main_window().PointCount;
}
void setPointCount(std::int64_t count) {
    main_window().PointCount = count;
}
void savePointCount() {
    // Overwrites the count saved before; one value is held, not a stack.
    main_window().SavedPointCount = main_window().PointCount;
}
void startComplexPlotOver() {
    frmComplex::startOverWhenShown();
}
void playGame(int mode, std::int32_t count) {
    // The mode is narrowed to 16 bits, so it must fit that range; the count passes through at full
    // width.
    main_window().PlayGame(static_cast<std::int16_t>(mode), count);
}
void setscale(bool redraw) {
    main_window().setscale(redraw);
}
void clearImage(bool keep) {
    main_window().ClearImage(keep);
}
void mnuRunClick() {
    main_window().mnuRun_Click();
}
void fractalAxes() {
    main_window().FractalAxes();
}
void fractalFixedPoints() {
    main_window().FractalFixedPoints();
}
void fractalGrid() {
    main_window().FractalGrid();
}
void drawAxesFPs() {
    main_window().DrawAxesFPs();
}
void drawDetWindowFigure(int kind, bool showDialog, bool fitWindow) {
    // Receives the flag the call requires. It is not handed back, so callers cannot learn its
    // value here.
    bool cancelled = false;
    main_window().DrawDetWindowFigure(static_cast<std::int16_t>(kind), showDialog, fitWindow, cancelled);
}
void pastePictureAgain() {
    engine::nb::pasteToFractal();
}
void levelsStartAgain() {
    main_window().levelsStartAgain();
}
void iterate(int k) {
    main_window().Iterate(static_cast<std::int16_t>(k));
}
bool complexBaseDrawing() {
    return engine::nb::complexBaseDrawingActive();
}
bool tilingOptionsVisible() {
    return frmTilingSettings::shown();
}
void resetUndoMenu() {
    main_window().ResetUndoMenu();
}

QString firstProbabilityText() {
    const frmfunctions& table = frmfunctions::get();
    // An empty table gives an empty string instead of reading a first cell that is not there.
    return table.txtProb.empty() ? QString() : table.txtProb[0]->text();
}
std::int32_t mapColour(int i) {
    const frmfunctions& table = frmfunctions::get();
    // 0 is also the value for black, so a caller cannot tell a bad index from a black box.
    if (i < 0 || i >= static_cast<int>(table.picColor.size())) return 0;
    return table.picColor[static_cast<std::size_t>(i)]->BackColor();
}
bool stealTraceColour(int i, int dotSize, std::int32_t& colour) {
    MDIForm1& m = MDIForm1::instance();
    // hasForm() is tested first so that get() is reached only when the main window has the form.
    // On this exit colour is left unchanged.
    if (!m.hasForm<frmColorStealing>() || !frmColorStealing::get().FormLoaded) return false;
    return frmColorStealing::get().TraceStep(i, dotSize, colour);
}

void popupPastedPictureMenu() {
    if (!MDIForm1::exists()) return;
    // popup() returns at once, without waiting for a choice.
    if (QMenu* menu = main_window().mnuPicPastePopUpMenu) menu->popup(QCursor::pos());
}

} // namespace fractal_links

#include <QLineEdit>

namespace fractal_links {

bool validSignedKey(QLineEdit* box, int keyAscii) {
    // The box is dereferenced here, so it must not be null.
    return Module1::ValidSignedKey(*box, keyAscii) != 0;
}

} // namespace fractal_links
