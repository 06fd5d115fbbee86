#pragma once

#include "engine/PointColouring.h"
#include "engine/TiledGame.h"

#include <cstdint>

class QAction;

// What the drawing engine asks of windows and menus of other subsystems, gathered in one place so
// each call goes to its owner.
namespace engine::nb {

// A main-window menu item's state; a null item reads as unchecked.
bool itemChecked(const QAction* item);
void setItemEnabled(QAction* item, bool enabled);

// The number of maps the function table's "Number of functions" box holds, rounded.
int tableMapCount();

// Draw > Deterministic is checked (and enabled, for the clearing).
bool deterministicChecked();
bool deterministicActive();

// The colour mode the IFS Color Scheme items and the gradient options choose, with the gradient's
// settings as the options window shows them now.
int chosenColourMode(GradientSettings& settings);
// The gradient's settings as the options window shows them now.
void readGradientSettings(GradientSettings& settings);
// The gradient option "Pixel Count" is selected (whatever the scheme).
bool pixelCountSelected();
// Colour stealing: the colour-stealing window is shown; its list of colouring IFS refilled; the
// picture the colours come from and the trace picture; the trace picture repainted.
bool colourStealingVisible();
void refreshColouringList();
ColourSource colourSource();
void updateTraceDisplay();

// Draw > Fixed Points > Show Fixed Points: redraws the marks when checked.
void redrawFixedPointsIfShown();

// The complex-base drawing is active (its window shown, its IFS made, base representation on).
bool complexBaseDrawingActive();
void complexBasePlot(std::int32_t& count);
// A cleared fractal window makes the complex-base drawing start over.
void complexStartOver();
// The tiling-options window is shown: the random drawing is tiled.
bool tilingOptionsVisible();
// What the tiling options window and the tiling designer's change of basis say now; fields it
// cannot read are left as passed.
void readTilingOptions(TilingOptions& options);
// Shows the tiling options window (Draw > Tiling Options).
void showTilingOptions();

// Deterministic drawing of one level (-1: all maps).
void Iterate(std::int16_t k);
void DrawDetWindowFigure(int kind, bool showDialog, bool fitWindow);
std::int16_t InitialFigure();

// The fractal window's floating pasted picture becomes part of the drawing; the view moves by a
// key code (37 left, 38 up, 39 right, 40 down).
void placeFractalSelection();
// The picture of the fractal window's picImagePaste floats over the drawing, fitted to the window
// with its aspect ratio kept, ready to be placed.
void pasteToFractal();
void shiftDrawWin(std::int16_t keyCode);

// The design preview takes the fractal window's scale and is redrawn when shown.
void scalePreview(float xmin, float ymax, float xmax, float ymin);
void redrawPreviewIfShown();
// The initial polygon is being drawn with the mouse in the design window.
bool polygonBeingDrawn();

} // namespace engine::nb
