/*
 * Answers the deterministic drawing's questions about menus and windows, and passes its commands
 * on to the form that owns each control. Nothing is stored here: each call reads or sets the
 * controls as they are at that moment. Several readers ask hasForm before they fetch a window and
 * fall back to a neutral answer or leave the passed rule alone, so callers should fill a rule with
 * usable values first. Tiling goes through engine::nb, which keeps both kinds of drawing on one
 * set of options.
 */
#include "engine/DeterministicLinks.h"

#include "colouring/frmPixelColoring.h"
#include "designers/line_tree/frmKoch.h"
#include "designers/line_tree/frmLsystem.h"
#include "engine/EngineNeighbours.h"
#include "fractal_window/FractalView.h"
#include "function_table/frmfunctions.h"
#include "output/frmAnimDetGif.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace det_links {

bool checked(const QAction* item) {
    return item && item->isChecked();
}

void setEnabled(QAction* item, bool enabled) {
    if (item) item->setEnabled(enabled);
}

void setChecked(QAction* item, bool on) {
    if (item) item->setChecked(on);
}

// Only items 0 to 2 count as schemes; later entries of the menu are ignored and a shorter menu is
// read to its end.
int checkedColourScheme() {
    int found = -1;
    const std::vector<QAction*>& items = main_window().mnuColors;
    for (std::size_t i = 0; i < items.size() && i <= 2; ++i)
        if (checked(items[i])) found = static_cast<int>(i);
    return found;
}

// An index outside 0 to 2, such as -1, matches no item and so unchecks all three.
void chooseColourScheme(int index) {
    const std::vector<QAction*>& items = main_window().mnuColors;
    for (std::size_t i = 0; i < items.size() && i <= 2; ++i)
        setChecked(items[i], static_cast<int>(i) == index);
}

int gradientOption() {
    if (!MDIForm1::exists() || !main_window().hasForm<frmPixelColoring>()) return 0;
    return frmPixelColoring::get().selectedOption();
}

void setPixelCountOptionEnabled(bool enabled) {
    // The option keeps its state for when the window is opened later.
    if (!MDIForm1::exists()) return;
    frmPixelColoring::get().optColoring[6]->setEnabled(enabled);
}

void readGradient(figures::GradientRule& rule) {
    if (!MDIForm1::exists() || !main_window().hasForm<frmPixelColoring>()) return;
    const frmPixelColoring& w = frmPixelColoring::get();
    // A stored count of 0 becomes 7, so a rule filled here does not carry a count of zero.
    rule.numColours = w.NumColors == 0 ? 7 : w.NumColors;
    for (std::size_t i = 0; i < rule.base.size(); ++i)
        rule.base[i] = w.picColors[i]->BackColor();
    for (std::size_t j = 0; j < rule.strip.size(); ++j)
        rule.strip[j] = w.picGradient[j]->BackColor();
}

// The result has n entries whatever the table holds, and none for a negative n. With n = 5 and
// three colour boxes, entries 3 and 4 stay black.
std::vector<platform::ColorLong> mapColours(int n) {
    std::vector<platform::ColorLong> colours(static_cast<std::size_t>(std::max(n, 0)), platform::vbBlack);
    if (!MDIForm1::exists()) return colours;
    frmfunctions& t = frmfunctions::get();
    for (int i = 0; i < n && i < static_cast<int>(t.picColor.size()); ++i)
        if (t.picColor[static_cast<std::size_t>(i)])
            colours[static_cast<std::size_t>(i)] = t.picColor[static_cast<std::size_t>(i)]->BackColor();
    return colours;
}

int tableMapCount() {
    const double v = fractalview::leadingNumber(frmfunctions::get().txtMaps->text());
    // Only NaN differs from itself; it must be caught here because clamp would let it through to
    // the integer cast.
    if (!(v == v)) return 0;
    // The fraction is dropped and the range cut before the cast: 3.9 gives 3, -7 gives -1 and 5000
    // gives 1000.
    return static_cast<int>(std::clamp(std::trunc(v), -1.0, 1000.0));
}

// The same options as the tiled random drawing.
bool tilingOptionsVisible() {
    return engine::nb::tilingOptionsVisible();
}
// The step needs lattice vectors, not the window's raw fields, so the options are turned into a
// TileLattice first. If the options window is not loaded, the lattice comes from the defaults of
// TilingOptions.
void readTiling(figures::TilingRule& rule) {
    engine::TilingOptions options;
    engine::nb::readTilingOptions(options);
    const engine::TileLattice lattice = engine::TileLattice::of(options);
    rule.l1x = lattice.ux;
    rule.l1y = lattice.uy;
    rule.l2x = lattice.wx;
    rule.l2y = lattice.wy;
    rule.radius = lattice.radius;
    rule.useIfsColours = options.useIfsColours;
    rule.tileColours = options.tileColours;
}

// True means that the drawer was called, not that it completed a picture.
bool lineFractal() {
    if (!MDIForm1::exists() || !main_window().hasForm<frmLsystem>()) return false;
    main_window().LineFractal();
    return true;
}
bool kochCurve() {
    if (!MDIForm1::exists() || !main_window().hasForm<frmKoch>()) return false;
    main_window().KochCurve();
    return true;
}

void setscale(bool rescaleWindows) {
    main_window().setscale(rescaleWindows);
}

bool detMovieVisible() {
    return main_window().hasForm<frmAnimDetGif>() && frmAnimDetGif::get().Visible();
}
void hideDetMovie() {
    frmAnimDetGif::get().Hide();
    constexpr std::size_t DetMovieItem = 19;
    // The size test keeps index 19 within the list; a shorter Window menu is left as it is.
    if (main_window().mnuWin.size() > DetMovieItem) main_window().mnuWin[DetMovieItem]->setVisible(false);
}

} // namespace det_links
