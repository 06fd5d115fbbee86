#pragma once

#include "design_ops/DesignOpsState.h"
#include "design_ops/PolygonRecord.h"
#include "document/IfsRecord.h"

#include <QString>

// The world rectangle of the design window and the boxes it is fitted to: plain computation,
// no windows.
namespace design {

struct Rect {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool operator==(const Rect&) const = default;
};

// Rounds to n decimal places: the value scaled by 10^n in double precision, an exact half going
// to the even neighbour.
double roundHalfEven(double value, int decimals);

// "0.000" with a period.
QString format000(double value);

// The number a text begins with: blanks skipped, optional sign, digits with at most one period,
// optional exponent; a text without a number reads 0.
double leadingNumber(const QString& text);

// The box of the image of the polygon under map i (lift markers skipped; entry 1 always counts).
MapBoxRecord boundingBox(const IfsRecord& ifs, int i, const PolygonRecord& polygon);

// Extents a chaos-game design needs: the chains of the reference point under each map's moves.
// Leaves the outputs as passed when the reference point is not set.
void cgDesignExtents(const IfsRecord& ifs, int mapCount, const CGRefPointRecord& refPoint, float& xMax,
                     float& xMin, float& yMax, float& yMin);

// Scale to fit: the square rectangle, with 5 % margins, around the polygon and the map boxes of
// maps 0 to mapCount - 1 (which it writes into boxes). For a chaos-game definition the chains
// of the moves are included (and the origin while the reference point is unset).
Rect fitDesign(const PolygonRecord& polygon, const IfsRecord& ifs, int mapCount,
               std::array<MapBoxRecord, 101>& boxes, bool chaosGame, const CGRefPointRecord& refPoint);

// One zoom step: k = 1 out, -1 in, by 5 % of the size per side.
Rect zoomRect(const Rect& r, int k);

// The fixed point of x' = a x + b y + e, y' = c x + d y + f; false (x, y unchanged) when the
// equation is singular.
bool fixedPointOf(float a, float b, float c, float d, float e, float f, float& x, float& y);

} // namespace design
