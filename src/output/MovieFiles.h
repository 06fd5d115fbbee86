#pragma once

#include "platform/Pictures.h"

#include <QString>

#include <optional>

// Names of the files a fractal transformation movie is saved in.
namespace movie {

// A frame number padded with leading zeros to `width` digits (the length of the steps text as
// typed); at most four zeros are added, and a number as long as the width or longer has none.
QString paddedFrameNumber(int number, int width);

// The file of one frame of Save All Frames: the chosen name with "-" and the padded number put
// before its last four characters (movie.gif, 7, 2 -> movie-07.gif).
QString frameFileName(const QString& chosen, int number, int width);

// The format a frame file is written in, by the name's last three characters exactly: "gif",
// "png" or "bmp"; any other ending (also "GIF") has none.
std::optional<platform::PictureFormat> frameFileFormat(const QString& fileName);

// The animated GIF's title: its file name without the folder and without its last four
// characters; and the design movie written beside it.
QString gifTitle(const QString& fileName);
QString designMovieName(const QString& folder, const QString& title);

} // namespace movie
