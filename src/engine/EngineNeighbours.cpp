/*
 * Gives the drawing engine its view of the other windows: settings are read from live controls
 * into plain structures, and commands are forwarded to the form that owns them. The engine can
 * then run its loop on those structures without touching widgets at each step. Functions for
 * optional windows ask hasForm, or loaded for the tiling options, before they read, and otherwise
 * answer false or leave the passed structure unchanged. Values typed by the user are cut to a
 * fixed range before they are narrowed to integers.
 */
#include "engine/EngineNeighbours.h"

#include "colouring/frmColorStealing.h"
#include "colouring/frmPixelColoring.h"
#include "colouring/PaletteFile.h"
#include "design_window/frmDesign.h"
#include "design_window/frmPreview.h"
#include "designers/lattice/frmComplex.h"
#include "designers/lattice/frmTiling.h"
#include "designers/lattice/frmTilingSettings.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "shell/MDIForm1.h"

#include "common/Module1.h"
#include "platform/Form.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace engine::nb {

bool itemChecked(const QAction* item) {
    return item && item->isChecked();
}

void setItemEnabled(QAction* item, bool enabled) {
    if (item) item->setEnabled(enabled);
}

// Rounds where det_links::tableMapCount truncates: 2.7 gives 3 here and 2 there. Halves go to the
// even neighbour, so 2.5 gives 2, and text that is not a number gives 0.
int tableMapCount() {
    double v = std::nearbyint(frmfunctions::get().txtMaps->text().trimmed().toDouble());
    if (!(v == v)) v = 0;
    // Beyond the Integer range the count is refused like any count the tables cannot hold.
    return static_cast<int>(std::clamp(v, -1.0, 1000.0));
}

bool deterministicChecked() {
    return MDIForm1::instance().mnuDrawType[1]->isChecked();
}

// Stricter than deterministicChecked: an item that is checked but disabled gives false here and
// true there.
bool deterministicActive() {
    const QAction* deterministic = MDIForm1::instance().mnuDrawType[1];
    return deterministic->isChecked() && deterministic->isEnabled();
}

// Without the options window the settings stay as passed, so the caller's values act as the
// defaults.
void readGradientSettings(GradientSettings& settings) {
    if (!MDIForm1::instance().hasForm<frmPixelColoring>()) return;
    const frmPixelColoring& w = frmPixelColoring::get();
    settings.numColors = w.NumColors;
    for (std::size_t i = 0; i < settings.base.size(); ++i)
        settings.base[i] = w.picColors[i]->BackColor();
    for (std::size_t j = 0; j < settings.strip.size(); ++j)
        settings.strip[j] = w.picGradient[j]->BackColor();
    // Threshold 0 is fixed, and the text boxes are read from index 1 on.
    settings.thresholds[0] = 0;
    for (std::size_t i = 1; i < settings.thresholds.size(); ++i) {
        const double v = std::nearbyint(palette::leadingNumber(w.txtCount[i]->text()));
        // Cut to the 16-bit range before the cast, so an entry of 40000 becomes 32767.
        settings.thresholds[i] = static_cast<int>(std::clamp(v, -32768.0, 32767.0));
    }
}

// The settings are filled in whichever mode is returned. Entry 0 of options stays false because
// the buttons are read from index 1, which keeps each entry at the index of its button.
int chosenColourMode(GradientSettings& settings) {
    MDIForm1& m = MDIForm1::instance();
    std::array<bool, 7> options{};
    if (m.hasForm<frmPixelColoring>()) {
        const frmPixelColoring& w = frmPixelColoring::get();
        for (std::size_t i = 1; i < options.size(); ++i)
            options[i] = w.optColoring[i]->isChecked();
    }
    readGradientSettings(settings);
    const std::vector<QAction*>& schemes = m.mnuColors;
    // A scheme missing from the menu counts as unchecked, which also keeps the index inside the
    // list.
    const auto scheme = [&schemes](std::size_t i) { return i < schemes.size() && itemChecked(schemes[i]); };
    return chooseColourMode(scheme(0), scheme(1), scheme(2), options);
}

bool pixelCountSelected() {
    MDIForm1& m = MDIForm1::instance();
    return m.hasForm<frmPixelColoring>() && frmPixelColoring::get().optColoring[6]->isChecked();
}

bool colourStealingVisible() {
    MDIForm1& m = MDIForm1::instance();
    return m.hasForm<frmColorStealing>() && frmColorStealing::get().Visible();
}

void refreshColouringList() {
    frmColorStealing::get().ConfigureComboList();
}

// The result points at the window's own images instead of copying them, so it may be used only
// while those images exist. With chkTrace unticked the trace members keep their defaults.
ColourSource colourSource() {
    frmColorStealing& w = frmColorStealing::get();
    ColourSource source;
    source.picture = &w.picImage->Image();
    source.pictureTransform = w.picImage->pixelTransform();
    if (w.chkTrace->isChecked()) {
        source.trace = &w.picTrace->Image();
        source.traceTransform = w.picTrace->pixelTransform();
        source.tracePixel = platform::pixelOf(w.picTraceColor->BackColor());
    }
    return source;
}

void updateTraceDisplay() {
    MDIForm1& m = MDIForm1::instance();
    if (m.hasForm<frmColorStealing>()) frmColorStealing::get().picTrace->update();
}

void redrawFixedPointsIfShown() {
    // Off and on again: the marks are drawn afresh over what the picture shows.
    MDIForm1& m = MDIForm1::instance();
    if (!m.mnuFixedPoints || !m.mnuFixedPoints->isChecked()) return;
    m.FractalFixedPoints();
    m.FractalFixedPoints();
}

// The order of the tests matters: the form is fetched only once hasForm has confirmed it, and all
// three remaining conditions must hold together.
bool complexBaseDrawingActive() {
    MDIForm1& m = MDIForm1::instance();
    if (!m.hasForm<frmComplex>()) return false;
    const frmComplex& w = frmComplex::get();
    return w.Visible() && w.ifsCreated() && g().ComplexBaseDrawing;
}

void complexBasePlot(std::int32_t& count) {
    frmComplex::get().Plot(count);
}

void complexStartOver() {
    frmComplex::startOverWhenShown();
}

bool tilingOptionsVisible() {
    return frmTilingSettings::shown();
}

// If the options window is not loaded, nothing is written, the basis included.
void readTilingOptions(TilingOptions& o) {
    frmTilingSettings* options = frmTilingSettings::loaded();
    if (!options) return;
    // Pointers to the four fields let one loop pair txtT[0] to txtT[3] with t1 to t4.
    float* t[] = {&o.t1, &o.t2, &o.t3, &o.t4};
    for (std::size_t k = 0; k < 4; ++k)
        *t[k] = Module1::FractionValue(*options->txtT[k]);
    o.radius = options->radius();
    o.useIfsColours = options->optColor1->isChecked();
    for (std::size_t k = 0; k < o.tileColours.size(); ++k)
        o.tileColours[k] = options->picTileColors[k]->BackColor();
    // The basis the designer last stored; never opened, or without a change of basis, none.
    o.b11 = o.b22 = 1;
    // Together with the line above this is the identity matrix. It is written before the designer
    // is asked, so an unticked chkbasis cannot leave an earlier basis in o.
    o.b12 = o.b21 = 0;
    if (MDIForm1::instance().hasForm<frmTiling>()) {
        const frmTiling& designer = frmTiling::get();
        if (designer.chkbasis->isChecked()) {
            o.b11 = designer.B11;
            o.b12 = designer.B12;
            o.b21 = designer.B21;
            o.b22 = designer.B22;
        }
    }
}

void showTilingOptions() {
    frmTilingSettings::get().Show();
}

void Iterate(std::int16_t k) {
    MDIForm1::instance().Iterate(k);
}

// The cancelled flag ends here; a caller that must know whether the user backed out has to call
// the MDIForm1 method directly.
void DrawDetWindowFigure(int kind, bool showDialog, bool fitWindow) {
    bool cancelled = false;
    MDIForm1::instance().DrawDetWindowFigure(static_cast<std::int16_t>(kind), showDialog, fitWindow,
                                             cancelled);
}

std::int16_t InitialFigure() {
    return g().InitialFigure;
}

void placeFractalSelection() {
    frmFractal::get().PlaceFractalSelection();
}

void pasteToFractal() {
    frmDesign::get().PasteTo(frmFractal::get().picPaste, QStringLiteral("frmfractal"));
}

void shiftDrawWin(std::int16_t keyCode) {
    frmFractal::get().ShiftDrawWin(keyCode);
}

// Scale takes left, top, right, bottom. As y grows upward, ymax is the top and comes before ymin.
void scalePreview(float xmin, float ymax, float xmax, float ymin) {
    // A preview never loaded takes the scale when it is shown.
    if (MDIForm1::instance().hasForm<frmPreview>()) frmPreview::get().picPreview->Scale(xmin, ymax, xmax, ymin);
}

void redrawPreviewIfShown() {
    if (MDIForm1::instance().mnuDesignPreview->isChecked()) frmDesign::get().Draw();
}

// The form test comes first so that asking does not fetch a design window that is not there.
bool polygonBeingDrawn() {
    return MDIForm1::instance().hasForm<frmDesign>() && frmDesign::get().PolyDrawing;
}

} // namespace engine::nb
