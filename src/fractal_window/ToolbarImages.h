#pragma once

#include <QIcon>
#include <QString>

#include <map>

// The fractal window toolbar's pictures, drawn by the program itself, keyed "axes", "fixed",
// "grid", "start", "stop", "zoomIn" and "zoomOut".
std::map<QString, QIcon> fractalToolbarImages();
