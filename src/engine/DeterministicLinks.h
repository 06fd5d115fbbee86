#pragma once

#include "figures/PixelStep.h"

#include <cstdint>
#include <vector>

class QAction;

// What the deterministic drawing needs of menus and windows of other subsystems, in one place so
// each call goes to its owner.
namespace det_links {

// A main-window menu item's state; a null item reads as unchecked.
bool checked(const QAction* item);
void setEnabled(QAction* item, bool enabled);
void setChecked(QAction* item, bool on);

// Code > IFS Color Scheme: the index of the checked item (the last one when several are), -1 none.
int checkedColourScheme();
// Checks scheme item index alone, as choosing it from the menu does.
void chooseColourScheme(int index);
// The gradient options window: the selected option (1 .. 6), 0 when the window does not exist.
int gradientOption();
void setPixelCountOptionEnabled(bool enabled);
// The gradient settings as the options window shows them now.
void readGradient(figures::GradientRule& rule);

// The map colours as the function table's colour boxes show them, maps 0 .. n-1.
std::vector<platform::ColorLong> mapColours(int n);
// The number of maps the function table's "Number of functions" box holds.
int tableMapCount();

// The tiling-options window is shown; its lattice for the tiled step.
bool tilingOptionsVisible();
void readTiling(figures::TilingRule& rule);

// The recursive drawers of the designers; each returns false when it is not available.
bool lineFractal();
bool kochCurve();

// Scale to fit (the engine's setscale).
void setscale(bool rescaleWindows);
// The deterministic movie window: visible, and hiding it with its Window-menu item.
bool detMovieVisible();
void hideDetMovie();

} // namespace det_links
