#pragma once

#include "document/IfsRecord.h"

#include <array>
#include <cstdint>

// The document: the current IFS with its undo copy and colouring IFS, the fractals list, and what
// says which entry is shown, what kind of document is open and whether anything is unsaved.
struct DocumentState {
    static constexpr int MaxListEntries = 30;

    IfsRecord CurrentIfs;
    IfsRecord BackupIfs;
    IfsRecord ColoringIfs;
    // Entries 1 to 30; index 0 unused. The number in use is the number of entries of the Fractals menu.
    std::array<IfsRecord, MaxListEntries + 1> FractalList;

    std::int16_t ChaosGameMode = 0; // 0 IFS, 1 chaos-game definition
    std::int16_t CurrentListEntry = 0;
    QString ListFileName;
    // The list file of which only a part is in the list (a damaged entry, or more than 30
    // entries): saving over it asks first.
    QString PartlyReadListFile;
    bool IfsModified = false;
    std::int16_t EditCount = 0;
    // The open moves editor wrote changes into the current IFS that its OK has yet to count.
    bool UncountedMoveEdits = false;
    bool ListModified = false;
    bool ListIfsLoaded = false;
    std::int16_t DialogResult = 0; // 1 OK, 2 Cancel

    // Unsaved work that CheckSave asks about.
    bool currentIfsUnsaved() const {
        return (CurrentIfs.Name == QLatin1String("Untitled") && CurrentIfs.MapCount > 1 && IfsModified) ||
               (IfsModified && EditCount > 0) || UncountedMoveEdits;
    }
    bool listUnsaved() const { return ListModified; }
    // The current IFS is the one its file or list entry holds, or a new one: no edit counted, none
    // left for the moves editor's OK to count.
    void markMatchingItsFile() {
        IfsModified = false;
        EditCount = 0;
        UncountedMoveEdits = false;
    }
};
