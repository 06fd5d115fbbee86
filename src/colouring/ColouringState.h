#pragma once

#include <QString>

// Module-level state owned by this subsystem; one instance lives in Globals.
struct ColouringState {
    // Where the palette dialogs open first: the program's folder.
    QString PaletteFolder;
};
