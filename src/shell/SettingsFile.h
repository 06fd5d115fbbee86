#pragma once

#include "shell/ShellState.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The settings file "Quillory.ini": a fixed sequence of fifteen sections, read once at start-up and
// written at most once at exit. Plain logic over the values the file keeps; the main window copies
// them from and into the program's globals and the windows.
namespace settings {

using MapColorTable = ShellState::MapColorTable;
using TilingColorTable = ShellState::TilingColorTable;
using WindowPos = ShellState::WindowPos;

// Everything the file keeps.
struct Values {
    MapColorTable MapColors{};
    MapColorTable DefaultMapColors{}; // the map colours as read
    WindowPos FunctionsWindowPos{};
    WindowPos FractalWindowPos{};
    WindowPos DesignWindowPos{};
    platform::ColorLong FractalBackColor = platform::vbWhite;
    platform::ColorLong FractalAxisColor = platform::vbBlack;
    TilingColorTable TilingColors{};
    std::array<std::int32_t, 3> TilingOptionsWindowPos{}; // Left, Top at 1 and 2
    WindowPos PreviewWindowPos{};
    bool FunctionsHidden = false;
    bool FractalHidden = false;
    bool DesignHidden = false;
    WindowPos ColorStealingWindowPos{};
    platform::ColorLong DesignBackColor = platform::vbWhite;
    platform::ColorLong DesignAxesColor = platform::vbBlack;
    bool ShowToolTips = true;
    std::array<QString, ShellState::RecentFileCount> RecentFiles;
    std::int32_t RecentFileLast = -1;
};

// The colours the program falls back on, filled by the function table before the file is read.
struct BuiltInColors {
    MapColorTable map{};
    TilingColorTable tiling{};
};

inline constexpr char FileName[] = "Quillory.ini";

// The settings file's path in the program's folder.
QString settingsPath(const QString& programFolder);

// The main window's outer geometry in twips, against which stored positions are checked.
struct MainWindowBox {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

struct ReadReport {
    bool fileRead = false;  // the file could be opened
    bool invalid = false;   // the whole file was replaced by defaults
    bool defaulted = false; // part or all of the file was replaced by defaults: rewrite it at exit
    bool changed = false;   // the reader corrected a value: rewrite it at exit
    // "Invalid ini file." and its second line when the file was read and found invalid, else empty.
    QString message() const;
};

// Fills every value from the file's bytes (nullopt: the file could not be opened) or from defaults.
// `values` holds the start values (the hidden flags keep theirs when the whole file is replaced).
// Never fails and never shows anything.
ReadReport readSettings(const std::optional<QByteArray>& data, const MainWindowBox& mainWindow,
                        const BuiltInColors& builtIn, Values& values);
// Same, from the file at `path`.
ReadReport readSettingsFile(const QString& path, const MainWindowBox& mainWindow,
                            const BuiltInColors& builtIn, Values& values);

// The default layout of the child and tool windows.
void defaultWindowPositions(const MainWindowBox& mainWindow, Values& values);

// The whole file as written, from `values` (the caller has put the windows' current geometry,
// visibility, backgrounds and the tool-tips check into them).
QByteArray settingsText(const Values& values);
// Writes the file through a save file; false when it could not be written (the old file stays).
bool writeSettingsFile(const QString& path, const Values& values);

// The text conversions of the file, exposed for tests.
// The leading number of a text, blanks ignored, rounded half to even; nullopt when it does not fit
// a 32-bit integer. A text without a number gives 0.
std::optional<std::int32_t> leadingWholeNumber(const QString& text);

} // namespace settings
