/*
 * Keeps the recent files packed from index 0, newest first, with RecentFileLast as the index of
 * the last entry and -1 for an empty list. AddRecentFile looks the name up, then either moves the
 * entry it found or inserts a new one.
 */
#include "shell/RecentFiles.h"

namespace Module4 {

namespace {
constexpr QChar Separator = u'/';
} // namespace

QString ShortenPath(const QString& path) {
    if (path.count(Separator) < 2) return path;
    const qsizetype root = path.indexOf(Separator);
    const qsizetype last = path.lastIndexOf(Separator);
    // "/home/user/art/fern.ifs" has root 0 and secondLast 10, which gives "/.../art/fern.ifs".
    const qsizetype secondLast = path.lastIndexOf(Separator, last - 1);
    return path.left(root + 1) + QStringLiteral("...") + path.mid(secondLast);
}

int FindRecentFile(const ShellState& s, const QString& fileName) {
    const QString wanted = fileName.toUpper();
    for (int k = 0; k <= s.RecentFileLast && k < ShellState::RecentFileCount; ++k)
        if (s.RecentFiles[k].toUpper() == wanted) return k;
    return -1;
}

void InsertRecentFile(ShellState& s, const QString& fileName) {
    if (s.RecentFileLast < ShellState::RecentFileCount - 1) ++s.RecentFileLast;
    // Runs downwards so that an entry is copied on before its slot is overwritten; in a full list
    // the oldest entry is lost here.
    for (int i = s.RecentFileLast; i >= 1; --i)
        s.RecentFiles[i] = s.RecentFiles[i - 1];
    s.RecentFiles[0] = fileName;
}

void MoveRecentFileToTop(ShellState& s, const QString& fileName, int k) {
    if (k < 0 || k >= ShellState::RecentFileCount) return;
    for (int i = k; i >= 1; --i)
        s.RecentFiles[i] = s.RecentFiles[i - 1];
    s.RecentFiles[0] = fileName;
}

void AddRecentFile(ShellState& s, const QString& fileName) {
    const int k = FindRecentFile(s, fileName);
    if (k == -1)
        InsertRecentFile(s, fileName);
    else
        MoveRecentFileToTop(s, fileName, k);
}

void RemoveRecentFile(ShellState& s, int k) {
    if (k < 0 || k > s.RecentFileLast) return;
    for (int i = k; i < s.RecentFileLast; ++i)
        s.RecentFiles[i] = s.RecentFiles[i + 1];
    // Empties the slot left over at the end while RecentFileLast still points at it.
    s.RecentFiles[s.RecentFileLast].clear();
    s.SettingsChanged = true;
    --s.RecentFileLast;
}

void ClearRecentFiles(ShellState& s) {
    s.RecentFiles.fill(QString());
    s.SettingsChanged = true;
    s.RecentFileLast = -1;
}

} // namespace Module4
