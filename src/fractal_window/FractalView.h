#pragma once

#include <QString>

// The arithmetic of the fractal window's world window: fitting a requested box, zooming by a
// percentage, and the text form of the bounds. No widgets here.
namespace fractalview {

struct Bounds {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    float width() const { return xmax - xmin; }
    float height() const { return ymax - ymin; }
    bool operator==(const Bounds&) const = default;
};

// The number a text begins with: blanks skipped, optional sign, digits with at most one period,
// optional exponent; 0 when the text does not begin with a number.
double leadingNumber(const QString& text);

// A bound as the boxes show it: three decimals, period separator, never "-0.000".
QString format000(double value);

// What a bound becomes after passing through its box.
float throughBox(float value);
Bounds throughBoxes(const Bounds& b);

// Fits a requested box to the current bounds. When the request lies within the current bounds
// they stay and false is returned. Otherwise the request is widened to contain them, degenerate
// sides are opened, the shorter side is widened to make a square, a 5 % margin is added when
// asked, and true is returned with the result in fitted. xmin .. ymax are changed in place to
// the widened request.
bool fitRequestedBox(const Bounds& current, float& xmin, float& xmax, float& ymin, float& ymax, bool margin,
                     Bounds& fitted);

// Moves each side outward by percent/100 of the width (or height) divided by 2; a negative
// percent moves them inward.
Bounds zoomedByPercent(const Bounds& b, int percent);

// A box the window can show: finite, both sides longer than zero once written to three decimals.
bool isUsableView(const Bounds& b);

} // namespace fractalview
