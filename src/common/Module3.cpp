#include "common/Module3.h"

#include "shell/MDIForm1.h"

#include <QFileInfo>

#include <optional>

namespace Module3 {

namespace {

// The classic dialogs hold a path in a buffer of 257 characters.
constexpr int MaxPath = 256;

// The dialog's answer, or none when it was cancelled or chose no path the buffer holds.
std::optional<platform::FileAnswer> askFile(const platform::FileRequest& request) {
    auto answer = platform::fileDialog(request);
    if (!answer || answer->fileName.isEmpty() || answer->fileName.size() > MaxPath) return std::nullopt;
    return answer;
}

platform::FileRequest saveRequest(const QString& filter, const QString& initialFolder, const QString& title,
                                  const QString& defaultName, int filterIndex) {
    platform::FileRequest request;
    request.save = true;
    request.filter = filter;
    request.initialFolder = initialFolder;
    request.title = title;
    request.defaultName = defaultName;
    request.filterIndex = filterIndex;
    return request;
}

} // namespace

bool ShowOpen(const QString& filter, const QString& initialFolder, QString& title, QString& fileName,
              QWidget* owner) {
    platform::FileRequest request;
    request.filter = filter;
    request.initialFolder = initialFolder;
    request.title = title;
    const auto answer = askFile(request);
    if (!answer) return false;
    fileName = answer->fileName;
    title = QFileInfo(answer->fileName).fileName();
    return true;
}

bool ShowSave(const QString& filter, const QString& initialFolder, QString& title, QString& fileName,
              int& filterIndex, QWidget* owner, const QString& defaultName) {
    if (defaultName.size() > MaxPath + 1) return false;
    const auto answer = askFile(saveRequest(filter, initialFolder, title, defaultName, filterIndex));
    if (!answer) return false;
    fileName = answer->fileName;
    title = QFileInfo(answer->fileName).fileName();
    filterIndex = answer->filterIndex;
    return true;
}

bool ShowSave(const QString& filter, const QString& initialFolder, QString& title, QString& fileName,
              int& filterIndex, QWidget* owner, const QString& defaultName, const QString& extension) {
    if (defaultName.size() > MaxPath + 1) return false;
    platform::FileRequest request = saveRequest(filter, initialFolder, title, defaultName, filterIndex);
    request.extension = extension;
    for (;;) {
        const auto answer = askFile(request);
        if (!answer) return false;
        const QString chosen = withExtension(answer->fileName, extension);
        const QFileInfo info(chosen);
        if (info.exists() &&
            platform::MsgBox(info.fileName() + QStringLiteral(" already exists.\r\nDo you want to replace it?"),
                             platform::vbYesNo | platform::vbExclamation, request.title) != platform::vbYes) {
            request.initialFolder = info.absolutePath();
            continue;
        }
        fileName = chosen;
        title = info.fileName();
        filterIndex = answer->filterIndex;
        return true;
    }
}

QString withExtension(const QString& fileName, const QString& extension) {
    const QString name = fileName.trimmed();
    if (name.right(extension.size()).toLower() == extension.toLower()) return name;
    return name + extension;
}

QString OpenImageFilter() {
    const QChar nul(0);
    QString filter = QStringLiteral("Images (*.gif; *.png; *.jpg; *.jpeg; *.bmp)");
    filter += nul + QStringLiteral("*.bmp; *.gif; *.jpg; *.jpeg; *.png") + nul;
    filter += QStringLiteral("GIF images (*.gif)") + nul + QStringLiteral("*.gif") + nul;
    filter += QStringLiteral("PNG images (*.png)") + nul + QStringLiteral("*.png") + nul;
    filter += QStringLiteral("JPG images (*.jpg, *.jpeg)") + nul + QStringLiteral("*.jpg; *.jpeg") + nul;
    filter += QStringLiteral("bitmap images (*.bmp)") + nul + QStringLiteral("*.bmp") + nul + nul;
    return filter;
}

bool ShowColor(std::int32_t initialColour, std::int32_t& chosenColour, QWidget* owner) {
    platform::ColorRequest request;
    request.initial = initialColour;
    request.custom = g().CustomColors;
    const auto answer = platform::colorDialog(request);
    if (!answer) return false;
    chosenColour = answer->colour;
    g().CustomColors = answer->custom;
    return true;
}

} // namespace Module3
