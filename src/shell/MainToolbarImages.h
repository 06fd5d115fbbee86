#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

#include <map>

namespace shell {

// The main toolbar's pictures, drawn by the program itself, keyed "save", "print", "rotation",
// "fixed point", "matrix", "size", "draw", "stop", "paste", "redo", "undo", "new", "open",
// "copy", "help", "save2" and "open2".
std::map<QString, QIcon> mainToolbarImages();

// One picture at a given pixel size (an empty image for an unknown key).
QImage mainToolbarImage(const QString& key, int side);

} // namespace shell
