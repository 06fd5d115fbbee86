#include "engine/EngineNeighbours.h"

#include "design_window/frmDesign.h"
#include "function_table/frmfunctions.h"
#include "shell/MDIForm1.h"

#include <QAction>

#include <algorithm>
#include <cmath>

namespace engine::nb {

QAction* menuItem(const char* name) {
    return MDIForm1::instance().findChild<QAction*>(QLatin1String(name));
}

bool itemChecked(const char* name) {
    QAction* a = menuItem(name);
    return a && a->isChecked();
}

void setItemEnabled(const char* name, bool enabled) {
    if (QAction* a = menuItem(name)) a->setEnabled(enabled);
}

int tableMapCount() {
    double v = std::nearbyint(frmfunctions::get().txtMaps->text().trimmed().toDouble());
    if (!(v == v)) v = 0;
    // Beyond the Integer range the count is refused like any count the tables cannot hold.
    return static_cast<int>(std::clamp(v, -1.0, 1000.0));
}

// Until the mode items exist, the mode follows RandomAlgorithm.
bool deterministicChecked() {
    QAction* a = menuItem("mnuDrawType1");
    return a ? a->isChecked() : !g().RandomAlgorithm;
}

bool deterministicActive() {
    QAction* a = menuItem("mnuDrawType1");
    return a ? a->isChecked() && a->isEnabled() : !g().RandomAlgorithm;
}

int chosenColourMode(GradientSettings&) {
    // The gradient options and colour stealing come with the colouring windows; until then a
    // scheme that needs them draws in the map colours.
    const std::array<bool, 7> options{};
    const int mode = chooseColourMode(itemChecked("mnuColors0"), itemChecked("mnuColors1"),
                                      itemChecked("mnuColors2"), options);
    return mode == ColourStealingMode ? MapColoursMode : mode;
}

bool pixelCountSelected() {
    return false;
}

void redrawFixedPointsIfShown() {}

bool complexBaseDrawingActive() {
    return false;
}

void complexBasePlot(std::int32_t&) {}

bool tilingOptionsVisible() {
    return false;
}

void Iterate(std::int16_t k) { MDIForm1::instance().Iterate(k); }

void DrawDetWindowFigure(int kind, bool showDialog, bool fitWindow) {
    bool cancelled = false;
    MDIForm1::instance().DrawDetWindowFigure(static_cast<std::int16_t>(kind), showDialog, fitWindow, cancelled);
}

std::int16_t InitialFigure() { return g().InitialFigure; }

void placeFractalSelection() {}

void shiftDrawWin(std::int16_t) {}

void scalePreview(float, float, float, float) {}

void redrawPreviewIfShown() {
    if (itemChecked("mnuDesignPreview")) frmDesign::get().Draw();
}

bool polygonBeingDrawn() {
    return MDIForm1::instance().hasForm<frmDesign>() && frmDesign::get().PolyDrawing;
}

} // namespace engine::nb
