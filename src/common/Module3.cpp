/*
 * Puts the platform's file and colour dialogs behind plain true-or-false calls. ShowOpen and
 * ShowSave fill a request, pass it through askFile and copy the answer into the caller's variables
 * only once there is one. ShowColor talks to its dialog directly, and also carries the custom
 * colours from one call to the next in the state reached through g().
 */
#include "common/Module3.h"

#include "shell/MDIForm1.h"

#include <QFileInfo>

#include <optional>

namespace Module3 {

namespace {

// The dialog's answer, or none when it was cancelled.
std::optional<platform::FileAnswer> askFile(const platform::FileRequest& request) {
    auto answer = platform::fileDialog(request);
    // An accepted dialog without a name counts as cancelled, so the callers below never see an
    // empty path.
    if (!answer || answer->fileName.isEmpty()) return std::nullopt;
    return answer;
}

platform::FileRequest saveRequest(const QString& filter, const QString& initialFolder, const QString& title,
                                  const QString& defaultName, int filterIndex,
                                  std::function<QStringList(const QString&)> writes) {
    platform::FileRequest request;
    request.save = true;
    request.filter = filter;
    request.initialFolder = initialFolder;
    request.title = title;
    request.defaultName = defaultName;
    request.filterIndex = filterIndex;
    request.writes = std::move(writes);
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
    // title has already gone into the request as the dialog's caption; a caller that reuses the
    // variable must set it again to get the same caption.
    title = QFileInfo(answer->fileName).fileName();
    return true;
}

bool ShowSave(const QString& filter, const QString& initialFolder, QString& title, QString& fileName,
              int& filterIndex, QWidget* owner, const QString& defaultName,
              std::function<QStringList(const QString& chosen)> writes) {
    const auto answer =
        askFile(saveRequest(filter, initialFolder, title, defaultName, filterIndex, std::move(writes)));
    if (!answer) return false;
    fileName = answer->fileName;
    title = QFileInfo(answer->fileName).fileName();
    filterIndex = answer->filterIndex;
    return true;
}

QString OpenImageFilter() {
    // Each pair is description, NUL, pattern, NUL, and one more NUL ends the list. QString stores
    // its length, so it can hold these characters inside the text.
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
    // Reached only after a choice, so custom colours changed in a cancelled dialog are not kept.
    g().CustomColors = answer->custom;
    return true;
}

} // namespace Module3
