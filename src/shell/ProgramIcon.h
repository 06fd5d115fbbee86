#pragma once

#include <QIcon>
#include <QImage>

namespace shell {

// The program's icon: a Sierpinski triangle, each of its three half-size copies in the colour of
// its map (the built-in colours of maps 1 to 3), on a clear background.
QImage programIconImage(int side);
// The icon at the sizes title bars, task bars and file managers ask for.
QIcon programIcon();

} // namespace shell
