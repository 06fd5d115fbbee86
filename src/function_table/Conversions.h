#pragma once

#include "document/IfsRecord.h"
#include "platform/Color.h"

#include <QString>

#include <array>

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

// Number texts and the conversions between the code forms of the function table.
namespace ftable {

// Degrees <-> radians, built from pi taken as 3.141592654.
inline constexpr double DegToRad = 0.017453292522222223;
inline constexpr double RadToDeg = 57.29577950560105;

// Nearest multiple of 10^-decimals, a half going to the even neighbour.
double roundHalfEven(double value, int decimals);

// "0.000" and "0.00" with a period; a value that rounds to zero never shows a minus sign.
QString format3(double value);
QString format2(double value);
// The same with any number of decimals ("0.0000000" is 7).
QString formatFixed(double value, int decimals);
// A Single written with up to seven significant digits (the plain text of a number).
QString singleText(float value);

// The number a text begins with: blanks skipped, optional sign, digits with at most one period,
// optional exponent; 0 when there is none.
double leadingNumber(const QString& text);
// A fraction "a/b" read as a / b (b = 0 counts as 1); without "/" the leading number.
float fractionValue(const QString& text);

// Angle of the vector (x, y) in degrees, in (-180, 180].
float AngleOf(float x, float y);

// The scale/rotation form of a matrix [a b; c d]: lengths and angles of the first column (a, c)
// and of the second column turned back by a quarter turn, (d, -b).
struct Polar {
    double r = 0, s = 0;
    float theta = 0, phi = 0;
};
Polar polarOf(float a, float b, float c, float d);
// The matrix of a scale/rotation form.
void matrixOf(const Polar& polar, float& a, float& b, float& c, float& d);
// Cell texts of columns 1..4 of a row in the scale/rotation form: r, s, theta, phi.
std::array<QString, 4> polarTexts(float a, float b, float c, float d);

// Equal probabilities for maps 0 .. MapCount - 1; returns the unrounded value of the last map
// (what its cell shows).
float equalProbabilities(IfsRecord& ifs);

// Fixed points of maps 0 .. MapCount - 1 on a regular polygon with unit sides, starting at the
// origin and going counter-clockwise.
void arrangeFixedPoints(IfsRecord& ifs);

// The built-in map colours (20 repeated) and tile colours.
void builtInColors(std::array<platform::ColorLong, 100>& mapColors,
                   std::array<platform::ColorLong, 9>& tilingColors);

} // namespace ftable
