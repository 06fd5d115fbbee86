#pragma once

#include "engine/EngineMath.h"
#include "engine/GameRandom.h"

struct IfsRecord;

namespace engine {

// The measurement of scale to fit: a short chaos game of its own on the current IFS.
struct AttractorMeasure {
    enum Status {
        Measured,
        ProbabilitiesAboveOne, // sum rounded to 3 decimals above 1: nothing measured
        Overflow,              // the sample left the Single range
        Failed,                // any other fault (a map count outside 1 .. 100)
    };
    Status status = Measured;
    // The probability sum, accumulated as a Single (valid for every status but Failed before it).
    float probabilitySum = 0;
    bool sumKnown = false;
    // The raw box of the measured points (Measured only).
    WorldBox box;
};

// 2,000 discarded and 8,000 measured points from (0, 0); maps chosen by a cumulative table of
// Doubles rounded to 8 decimals against r rounded to 6 decimals; a sum below 1 is accepted, the
// last map taking every r beyond it.
AttractorMeasure measureAttractor(const IfsRecord& ifs, int mapCount, GameRandom& random);

// The window bounds for a measured box: rounded outward to one decimal, degenerate and flat boxes
// opened, squared, and 5 % added on each side.
WorldBox fittedBounds(const WorldBox& measured);
// The bounds, their width and their height are all finite Singles, and the width and height are not
// 0: an attractor near the limits of the Single range fits no window.
bool fitsWindow(const WorldBox& bounds);

} // namespace engine
