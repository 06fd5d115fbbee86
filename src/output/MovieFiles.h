#pragma once

#include "platform/GifAnimation.h"
#include "platform/Pictures.h"

#include <QString>

#include <cstdint>
#include <optional>

// The files a fractal transformation movie is saved in: their names, and the largest animated
// GIF a recording may make.
namespace movie {

// A frame number padded with leading zeros to `width` digits (the length of the steps text as
// typed); at most four zeros are added, and a number as long as the width or longer has none.
QString paddedFrameNumber(int number, int width);

// The file of one frame of Save All Frames: the chosen name with "-" and the padded number put
// before its last four characters (movie.gif, 7, 2 -> movie-07.gif).
QString frameFileName(const QString& chosen, int number, int width);

// The format a frame file is written in, by the name's last three characters in any case: "gif",
// "png" or "bmp"; any other ending has none.
std::optional<platform::PictureFormat> frameFileFormat(const QString& fileName);

// The animated GIF's title: its file name without the folder and without its last four
// characters; and the design movie written beside it.
QString gifTitle(const QString& fileName);
QString designMovieName(const QString& folder, const QString& title);

// A recording holds the frame being drawn together with the copies its reduction to 256 colours
// makes (32-bit picture, 32- and 24-bit bitmaps, 8-bit pages: WorkingBytesPerPixel), and keeps
// every page written, at up to a byte a pixel, until the movie is closed and its file written.
// All of that together stays within a budget (OutputState::MovieMemoryBudget), so that a size
// typed by mistake is refused before the machine runs out of memory. The viewer keeps every frame
// decoded at 4 bytes a pixel, within the same budget.
inline constexpr std::int64_t MovieMemory = std::int64_t(1) << 30; // 1 GiB
inline constexpr int WorkingBytesPerPixel = 16;

// The frames a recording of n steps writes: n + 1, or 2n + 2 when the movie cycles back.
int recordedFrames(int steps, bool cycle);
// The largest side of a movie of `frames` square frames within the budget, when a design movie
// of `designSide` pixels (0: none) is recorded beside it.
int largestGifSide(int frames, int designSide, std::int64_t budget = MovieMemory);
// The largest side of a movie of `frames` square frames that the viewer plays within the budget.
int largestPlayableSide(int frames, std::int64_t budget = MovieMemory);
// What the viewer may take to play a movie within the budget.
platform::GifLimits viewerLimits(std::int64_t budget = MovieMemory);
// The largest side of a movie that can be recorded, and played too when the viewer is to show it.
int largestMovieSide(int frames, int designSide, bool played, std::int64_t budget);
// The refusal of a movie too large for the budget. `atMost` states the largest size in the asking
// window's words; empty, when no size can be offered, the movie has too many frames. The reason
// given is memory's, or the viewer's where the viewer's limit refused it, and then the option that
// starts the viewer (`viewerOption`) is named.
QString sizeRefusal(const QString& atMost, int frames, int designSide, bool played, std::int64_t budget,
                    const QString& viewerOption);
// A movie was written but the viewer cannot show it, for this reason.
QString savedButUnplayable(const QString& reason);

} // namespace movie
