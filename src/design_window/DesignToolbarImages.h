#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

#include <map>

namespace design {

// The design toolbar's pictures, drawn by the program itself, keyed "new", "duplicate", "cut",
// "horizontal", "vertical", "rotateLeft", "rotateRight", "initial", "axes", "fixedPoints",
// "grid", "lines", "zoomOut", "zoomIn" and "help".
std::map<QString, QIcon> designToolbarImages();

// One picture at a given pixel size (an empty image for an unknown key).
QImage designToolbarImage(const QString& key, int side);

} // namespace design
