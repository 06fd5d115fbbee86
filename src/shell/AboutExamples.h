#pragma once

#include "document/IfsRecord.h"

#include <QImage>
#include <QString>

// The seven example fractals of the About box, drawn with the program's own chaos game.
namespace about {

constexpr int ExampleCount = 7;

// The name of example k (1 to 7); any other number gives an empty text.
QString exampleName(int k);
// The IFS of example k (1 to 7).
IfsRecord exampleIfs(int k);
// Example k drawn by the chaos game into a square picture of side pixels.
QImage drawExample(int k, int side);

} // namespace about
