#pragma once

#include "platform/Color.h"

// What the design window reads and writes of the windows around it: the function table's colour
// boxes, map count and design-bound boxes, the fractal window's background and the axis ticks.
namespace design {

// The colour box of map i's table row.
platform::ColorLong mapColour(int i);
// Background colour of the fractal window's picture.
platform::ColorLong fractalBackColour();
// The map count the "Number of functions" box shows.
int designMapCount();
// The design-bound boxes (0 ymax, 1 ymin, 2 xmin, 3 xmax) written from the design extents, "0.000".
void writeDesignBoxes();
// The design extents read back from the boxes (a text that is no number reads 0).
void readDesignBoxes();

// The Design menu's rotation of the selected map (IFS) or move (chaos game) by an angle in
// degrees, counter-clockwise when positive.
void rotateDesign(float angle);
// The rotation dialog of the document's kind, counter-clockwise preselected for a chaos game when
// left is set; true on OK with the signed angle.
bool askRotation(bool chaosGame, bool left, float& angle);

} // namespace design
