#pragma once

#include "platform/Color.h"

#include <QString>

#include <array>
#include <cstdint>

// Module-level state owned by the shell: the settings kept in the settings file, the recent-files
// list and the layout of the child windows. One instance lives in Globals.
struct ShellState {
    static constexpr int MapColorCount = 100;
    static constexpr int TilingColorCount = 9;
    static constexpr int RecentFileCount = 6;

    using MapColorTable = std::array<platform::ColorLong, MapColorCount>;
    using TilingColorTable = std::array<platform::ColorLong, TilingColorCount>;
    // Left, Top, Width, Height in twips at indexes 1 to 4; index 0 unused.
    using WindowPos = std::array<std::int32_t, 5>;

    // The program's state flags.
    bool StartupDone = false;    // the start-up has finished
    bool ProgramClosing = false; // the exit has begun

    // ---- colours (the map colour tables live with the function table, the fractal axes' with the engine) ----
    TilingColorTable TilingColors{}; // colours of the nine tiles of the tiled random drawing
    platform::ColorLong FractalBackColor = platform::vbWhite;
    platform::ColorLong DesignBackColor = platform::vbWhite;
    platform::ColorLong DesignAxesColor = platform::vbBlack;

    // ---- window positions (twips) ----
    WindowPos FunctionsWindowPos{};
    WindowPos FractalWindowPos{};
    WindowPos DesignWindowPos{};
    WindowPos PreviewWindowPos{};
    WindowPos ColorStealingWindowPos{};
    // Left, Top at indexes 1 and 2. Kept as 32-bit values so that a window placed beyond
    // 32767 twips (a wide screen) is still read back.
    std::array<std::int32_t, 3> TilingOptionsWindowPos{};

    // Where the three main child windows stood at the end of the start-up.
    std::int32_t FractalStartTop = 0;
    std::int32_t FractalStartLeft = 0;
    std::int32_t DesignStartTop = 0;
    std::int32_t DesignStartLeft = 0;
    std::int32_t FunctionsStartTop = 0;
    std::int32_t FunctionsStartLeft = 0;
    // Where the preview window stood when it was loaded.
    std::int32_t PreviewStartTop = 0;
    std::int32_t PreviewStartLeft = 0;

    // ---- hidden windows, tool tips ----
    bool FunctionsHidden = false;
    bool FractalHidden = false;
    bool DesignHidden = false;
    bool ShowToolTips = true;

    // ---- recent files: index 0 is the newest; entries 0 to RecentFileLast are in use ----
    std::array<QString, RecentFileCount> RecentFiles;
    std::int32_t RecentFileLast = -1;

    // ---- the settings file's own flags ----
    bool SettingsChanged = false;   // a setting differs from the file: rewrite it at exit
    bool SettingsDefaulted = false; // the reader used defaults for part or all of the file
    bool SettingsFileRead = false;  // the file could be opened

    // ---- window menu ----
    // The Window-menu item number of the active child window.
    std::int16_t ActiveWindowNumber = 0;
    // Per maximize number (0 to 10): Left, Top, Width, Height before Maximize (twips) and the
    // maximized flag (1 after Maximize, 0 after Restore). 32-bit, so wide screens fit.
    std::array<std::array<std::int32_t, 5>, 11> ChildWindowState{};
};
