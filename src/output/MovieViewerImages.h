#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The movie viewer's toolbar pictures, drawn by the program, keyed as the buttons: "stop",
// "pause", "play", "backward", "foward", "loop", "slower" and "faster".
namespace movieviewer {

QIcon toolbarIcon(const QString& key);
// One picture at a given pixel size (an empty image for an unknown key).
QImage toolbarImage(const QString& key, int side);

} // namespace movieviewer
