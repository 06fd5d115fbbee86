/*
 * Ties the save dialog's filter index to a picture format and writes a picture in it. One table
 * supplies both the dialog's filter string and the format used for saving, so its order fixes what
 * each index means.
 */
#include "output/PictureSave.h"

#include <array>

namespace picturesave {

namespace {

constexpr std::array<FileType, 4> Types{{
    {"GIF images (*.gif)", "*.gif", ".gif", platform::PictureFormat::Gif},
    {"PNG images (*.png)", "*.png", ".png", platform::PictureFormat::Png},
    {"JPEG images (*.jpg)", "*.jpg", ".jpg", platform::PictureFormat::Jpeg},
    {"Bitmap images (*.bmp)", "*.bmp", ".bmp", platform::PictureFormat::Bmp},
}};

} // namespace

const FileType* fileType(int filterIndex) {
    // The index counts from 1, so 0 and anything past the table give null, which callers must test
    // for.
    if (filterIndex < 1 || filterIndex > static_cast<int>(Types.size())) return nullptr;
    return &Types[static_cast<std::size_t>(filterIndex - 1)];
}

QString filterString() {
    QString filter;
    for (const FileType& type : Types)
        filter += QLatin1String(type.description) + QChar(0) + QLatin1String(type.pattern) + QChar(0);
    return filter + QChar(0);
}

Result saveByFilterIndex(const QImage& picture, QString& fileName, int filterIndex) {
    const FileType* type = fileType(filterIndex);
    // No description goes with this outcome, unlike the missing picture below.
    if (!type) return {Outcome::Failed, QString()};
    if (picture.isNull()) return {Outcome::Error, QStringLiteral("There is no picture to save.")};
    const platform::SaveResult saved = platform::savePicture(picture, fileName, type->format);
    // An empty Result stands for Saved.
    if (saved) return {};
    // Bitmaps have always been written by a route that reports its reason; the other types
    // only tell that the write failed.
    if (type->format == platform::PictureFormat::Bmp) return {Outcome::Error, saved.error};
    return {Outcome::Failed, saved.error};
}

} // namespace picturesave
