#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

#include <functional>
#include <map>

class QPainter;

namespace shell {

// The main toolbar's pictures, drawn by the program itself, keyed "save", "print", "rotation",
// "fixed point", "matrix", "size", "draw", "stop", "paste", "redo", "undo", "new", "open",
// "copy", "help", "save2" and "open2".
std::map<QString, QIcon> mainToolbarImages();

// One picture at a given pixel size (an empty image for an unknown key).
QImage mainToolbarImage(const QString& key, int side);

// A picture drawn on a 16 by 16 grid by paint, scaled to side pixels: the toolbars' pictures stay
// sharp on screens with more pixels per inch.
QImage gridPicture(const std::function<void(QPainter&)>& paint, int side);
// An icon holding a picture at each size a toolbar may ask for.
QIcon toolbarIcon(const std::function<QImage(int side)>& picture);

} // namespace shell
