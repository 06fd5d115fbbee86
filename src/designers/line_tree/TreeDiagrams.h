#pragma once

#include <QImage>

// The pictures beside the binary-tree designer's parameters: a red trunk of length 1 and two blue
// branches at their angles from a dotted vertical line, with their labels.
namespace trees {

// Both branches of length R at the angle theta.
QImage symmetricTreeDiagram();
// A left branch with theta(LT) and R(LT), a right one with theta(RT) and R(RT).
QImage nonSymmetricTreeDiagram();

} // namespace trees
