/*
 * Works out the file names of a movie and its frames, and how large a movie may be. The size
 * functions build on one another: the recording limit and the viewer limit each give a largest
 * side, largestMovieSide takes the smaller when the movie is to be played, and sizeRefusal
 * compares the same two to explain a refusal. Nothing is stored between calls, so frames, design
 * side and budget must be the same in each call about one movie.
 */
#include "output/MovieFiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace movie {

QString paddedFrameNumber(int number, int width) {
    const QString digits = QString::number(number);
    // Number 7 at width 3 gets two zeros, "007". At width 9 the eight missing digits are cut to
    // four, "00007", and at width 0 the negative difference becomes 0.
    const auto zeros = std::clamp<qsizetype>(width - digits.size(), 0, 4);
    return QString(zeros, QLatin1Char('0')) + digits;
}

QString frameFileName(const QString& chosen, int number, int width) {
    // A name of fewer than four characters has a stem of 0, so the number goes in front: "ab" with
    // 7 and width 2 gives "-07ab".
    const qsizetype stem = std::max<qsizetype>(chosen.size() - 4, 0);
    return chosen.left(stem) + QLatin1Char('-') + paddedFrameNumber(number, width) + chosen.mid(stem);
}

std::optional<platform::PictureFormat> frameFileFormat(const QString& fileName) {
    // Only the last three characters count, so a dot is not required.
    const QString ending = fileName.right(3).toLower();
    if (ending == QLatin1String("gif")) return platform::PictureFormat::Gif;
    if (ending == QLatin1String("png")) return platform::PictureFormat::Png;
    if (ending == QLatin1String("bmp")) return platform::PictureFormat::Bmp;
    return std::nullopt;
}

QString gifTitle(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    return name.left(std::max<qsizetype>(name.size() - 4, 0));
}

QString designMovieName(const QString& folder, const QString& title) {
    return QDir(folder).filePath(title + QStringLiteral("-design.gif"));
}

int recordedFrames(int steps, bool cycle) {
    // 10 steps make 11 frames, or 22 with the way back.
    return cycle ? 2 * steps + 2 : steps + 1;
}

int largestGifSide(int frames, int designSide, std::int64_t budget) {
    // 100 frames cost 116 bytes a pixel. A 500-pixel design movie then takes 29,000,000 bytes off
    // the budget before the rest is divided by 116. The sums are done in 64 bits, as they can pass
    // the range of int.
    const std::int64_t perPixel = WorkingBytesPerPixel + std::int64_t(std::max(frames, 1));
    const std::int64_t room = budget - std::int64_t(designSide) * designSide * perPixel;
    // 0 means that the design movie alone uses up the budget and no size can be offered.
    return room <= 0 ? 0 : platform::largestSquareSide(room / perPixel);
}

int largestPlayableSide(int frames, std::int64_t budget) {
    return viewerLimits(budget).largestSide(frames);
}

int largestMovieSide(int frames, int designSide, bool played, std::int64_t budget) {
    const int recorded = largestGifSide(frames, designSide, budget);
    return played ? std::min(recorded, largestPlayableSide(frames, budget)) : recorded;
}

QString sizeRefusal(const QString& atMost, int frames, int designSide, bool played, std::int64_t budget,
                    const QString& viewerOption) {
    // The reason given is that of the limit that set the size offered.
    const bool viewerLimit =
        played && largestPlayableSide(frames, budget) < largestGifSide(frames, designSide, budget);
    // When both limits are equal, memory is given as the reason.
    if (!viewerLimit)
        return atMost.isEmpty()
                   ? QStringLiteral("The movie has too many frames (%1) to be held in memory").arg(frames)
                   : atMost + QStringLiteral("\r\n(a larger movie would not fit in memory)");
    const QString refusal =
        atMost.isEmpty()
            ? QStringLiteral("The movie has too many frames (%1) to be shown in the movie viewer").arg(frames)
            : atMost + QStringLiteral("\r\n(a larger movie could not be shown in the movie viewer)");
    // arg applies to this last literal only, so a percent sign in atMost is not taken for a
    // placeholder.
    return refusal + QStringLiteral("\r\nThe limit is the movie viewer's: without \"%1\" a larger movie can "
                                    "be written.")
                         .arg(viewerOption);
}

QString savedButUnplayable(const QString& reason) {
    return QStringLiteral("The movie was saved, but the movie viewer cannot show it.\r\n") + reason;
}

platform::GifLimits viewerLimits(std::int64_t budget) {
    // Only the total is set; the other limits keep their defaults.
    platform::GifLimits limits;
    limits.maxTotalBytes = budget;
    return limits;
}

} // namespace movie
