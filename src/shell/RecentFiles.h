#pragma once

#include "shell/ShellState.h"

#include <QString>

// The recent-files list: six list files, newest first, kept in RecentFiles(0 .. RecentFileLast).
// These are the list operations on the state; the File menu mirrors the entries afterwards
// (MDIForm1::refreshRecentFileMenu).
namespace Module4 {

// The menu caption of a path: with two or more separators, the root part, "...", and the path from
// its second-to-last separator on; otherwise the path unchanged.
QString ShortenPath(const QString& path);

// Index of the entry equal to fileName without regard to case, else -1.
int FindRecentFile(const ShellState& s, const QString& fileName);
// Puts a new name at the top; when the list is full the oldest entry drops out.
void InsertRecentFile(ShellState& s, const QString& fileName);
// Moves entry k to the top under the new spelling of its name.
void MoveRecentFileToTop(ShellState& s, const QString& fileName, int k);
// Puts fileName at the top, moving it there when it is already listed. The caller sets SettingsChanged.
void AddRecentFile(ShellState& s, const QString& fileName);
// Removes entry k, keeping the others in order; sets SettingsChanged.
void RemoveRecentFile(ShellState& s, int k);
// Empties the list; sets SettingsChanged.
void ClearRecentFiles(ShellState& s);

} // namespace Module4
