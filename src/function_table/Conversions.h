#pragma once

#include "document/IfsRecord.h"

// Coefficient conversions of the function table that work on a record alone (no cells): the maps
// of a chaos-game definition from their moves, and probabilities proportional to |ad - bc|.
namespace conversions {

// Rounds to the given number of decimals, a half going to the even neighbour.
double roundTo(double value, int decimals);

// Rebuilds a..f of map i of r from its moves, ratio, angle and fixed point, and marks r as a
// chaos-game definition. Probabilities are left alone (PropProb does them).
void CGMatrix(IfsRecord& r, int i);

// Sets P of maps 0..mapCount-1 proportional to |ad - bc|; a map whose share rounds to 0 at three
// decimals gets the floor share 0.01 before the final normalisation. Returns the new sum.
double PropProb(IfsRecord& r, int mapCount);

} // namespace conversions
