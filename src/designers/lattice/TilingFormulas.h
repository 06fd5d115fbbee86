#pragma once

#include <QImage>
#include <QSize>

#include <array>

// The formula pictures of the tiling designer, drawn as text on a white picture.
namespace tiling {

// 1: method 2 without change of basis, 2: method 1 without, 3: method 1 with, 4: method 2 with
// (index 0 unused).
std::array<QImage, 5> formulaImages(QSize size);
// A = B M^-1 B^-1.
QImage basisFormulaImage(QSize size);

} // namespace tiling
