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

QAction* menuItem(const char* name) {
    if (!MDIForm1::exists()) return nullptr;
    return main_window().findChild<QAction*>(QString::fromLatin1(name));
}

bool isChecked(const char* name) {
    QAction* a = menuItem(name);
    return a && a->isChecked();
}

bool isEnabled(const char* name) {
    QAction* a = menuItem(name);
    return a && a->isEnabled();
}

void setEnabled(const char* name, bool enabled) {
    if (QAction* a = menuItem(name)) a->setEnabled(enabled);
}

void setChecked(const char* name, bool checked) {
    if (QAction* a = menuItem(name)) a->setChecked(checked);
}

bool freezeScaleChecked() {
    return isChecked("mnuDrawFreezeScale");
}
bool imageSizeUnfrozen() {
    return isEnabled("mnuDrawImageSize");
}

// Random is the drawing mode unless the Draw menu says otherwise.
bool randomChecked() {
    QAction* a = menuItem("mnuDrawType0");
    return a ? a->isChecked() : g().RandomAlgorithm;
}
bool deterministicChecked() {
    QAction* a = menuItem("mnuDrawType1");
    return a ? a->isChecked() : !g().RandomAlgorithm;
}

void setZoomInCaption(bool selection) {
    if (QAction* a = menuItem("mnuZoom"))
        a->setText(QString::fromLatin1(selection ? "Zoom Selection" : "Zoom In") + QLatin1Char('\t') +
                   QStringLiteral("Page Up"));
}

void enableZoomItems() {
    setEnabled("mnuZoom", true);
    setEnabled("mnuDrawZoom", true);
}

void offerUndoZoom() {
    main_window().RegisterUndo(QStringLiteral("&Undo Zoom"), false);
}

QString txtWinText(int index) {
    return frmfunctions::get().txtWin[static_cast<std::size_t>(index)]->text();
}

void setTxtWinText(int index, const QString& text) {
    frmfunctions::get().txtWin[static_cast<std::size_t>(index)]->setText(text);
}

void setFractalSizeText(const QString& text) {
    main_window().setProperty("txtFractalSize", text);
}

void checkWindowItem(int index) {
    if (!MDIForm1::exists()) return;
    const std::vector<QAction*>& items = main_window().mnuWin;
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->setChecked(static_cast<int>(i) == index);
}

void setMaximizeRestore(bool maximized) {
    setEnabled("mnuWinAction2", !maximized);
    setEnabled("mnuWinAction3", maximized);
}

void setPasteBackgroundEnabled(bool enabled) {
    setEnabled("mnuEditPasteBackground", enabled);
}

void setMainPointer(int pointer) {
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
    main_window().SavedPointCount = main_window().PointCount;
}
void startComplexPlotOver() {
    frmComplex::startOverWhenShown();
}
void playGame(int mode, std::int32_t count) {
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
    bool cancelled = false;
    main_window().DrawDetWindowFigure(static_cast<std::int16_t>(kind), showDialog, fitWindow, cancelled);
}
void pastePictureAgain() {
    engine::nb::pasteToFractal();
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
    return table.txtProb.empty() ? QString() : table.txtProb[0]->text();
}
std::int32_t mapColour(int i) {
    const frmfunctions& table = frmfunctions::get();
    if (i < 0 || i >= static_cast<int>(table.picColor.size())) return 0;
    return table.picColor[static_cast<std::size_t>(i)]->BackColor();
}
bool stealTraceColour(int i, int dotSize, std::int32_t& colour) {
    MDIForm1& m = MDIForm1::instance();
    if (!m.hasForm<frmColorStealing>() || !frmColorStealing::get().FormLoaded) return false;
    return frmColorStealing::get().TraceStep(i, dotSize, colour);
}

void popupPastedPictureMenu() {
    if (!MDIForm1::exists()) return;
    if (auto* menu = main_window().findChild<QMenu*>(QStringLiteral("mnuPicPastePopUpMenu")))
        menu->popup(QCursor::pos());
}

} // namespace fractal_links

#include <QLineEdit>

namespace fractal_links {

bool validSignedKey(QLineEdit* box, int keyAscii) {
    return Module1::ValidSignedKey(*box, keyAscii) != 0;
}

} // namespace fractal_links
