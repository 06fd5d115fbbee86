#pragma once

#include "output/MovieFiles.h"

#include <QString>

#include <cstdint>

// What a save command remembers of its dialog while the program runs (never saved): the folder
// of the last accepted dialog, whether a save ran to its end, and the file type chosen.
struct SaveDialogRecord {
    QString Folder;
    std::int16_t FolderSet = 0;
    int FilterIndex = 0; // 0 shows the first type
};

// Module-level state owned by this subsystem; one instance lives in Globals.
struct OutputState {
    // File > Save Fractal Picture, File > Save Design Picture and the picture pop-up's save.
    SaveDialogRecord SaveFractalDialog;
    SaveDialogRecord SaveDesignDialog;
    SaveDialogRecord PopupSaveDialog;
    // File > Open Fractal Movie (its folder only).
    SaveDialogRecord OpenMovieDialog;
    // The last file the deterministic movie was saved to.
    QString DetMovieFileName;

    // The program's current printer: its device name (empty until a job chose one: the system's
    // default, or the PDF file where there is none) and its orientation (1 portrait, 2 landscape).
    QString PrinterName;
    int PrinterOrientation = 1;

    // The movie creator's recording pass also draws the design view for every frame (0 / -1).
    std::int16_t DesignMovieRequested = 0;
    // The memory a movie may take while it is recorded, and again while the viewer plays it.
    std::int64_t MovieMemoryBudget = movie::MovieMemory;
};
