#pragma once

#include "document/IfsRecord.h"

#include <QString>
#include <QStringList>

// The code of an IFS as lines of text for a fixed-pitch font: the name and comments, the matrix
// form, the scale/rotation form and the chaos-game rules. The printer and the code text file
// write the same characters from these lines. Maps are numbered from 1.
namespace codelayout {

// The degree sign (one byte, 176, in the text file).
inline constexpr char16_t Degree = 0x00B0;

// value with a fixed number of decimals ("0.000000" and the like); a value that rounds to zero
// is written without a sign.
QString fixed(double value, int decimals);
// Right-aligned in width characters, never cut.
QString rightAligned(const QString& text, int width);
// A coefficient: six decimals, padded on the left to 9 characters.
QString coefficient(float value);
// The angle in degrees of the column (x, y) as the scale/rotation form shows it: between -180
// and 180, 90 * sign(y) when x is 0, 180 for a negative x on the axis.
float columnAngle(float x, float y);

// Each list starts with its heading line (the name, "Matrix Form", "Scale/Rotation Form",
// "Chaos Game Rules").
QStringList nameComments(const IfsRecord& ifs);
QStringList matrixForm(const IfsRecord& ifs);
QStringList scaleRotationForm(const IfsRecord& ifs);
QStringList chaosGameRules(const IfsRecord& ifs);

// A stored comment line as written: the text after its first ";", without surrounding blanks.
QString commentText(const QString& stored);

} // namespace codelayout
