#pragma once

#include <array>
#include <cstdint>

class DesignerWindow;

namespace platform {
class Form;
}

// The ten examples of Design > Examples: what opening each one does to the menus and where its
// designer window goes, and the one place that maps an example to its window.
namespace designers {

inline constexpr int ExampleCount = 10;

// Where a designer window goes when it opens for the first time (twips).
struct Placement {
    enum Kind : std::uint8_t {
        ByItsLoad,     // its own load places it
        InOuterWidth,  // Left (outer width of the main window - w) / 2
        InClientWidth, // Left (inner width of the main window - w) / 2
    };
    Kind kind = ByItsLoad;
    int centreWidth = 0; // w; 0 takes the window's width before the move
    int width = -1;      // -1 keeps the size
    int height = -1;
};

struct ExampleRow {
    const char* caption;
    int windowItem;
    bool recordsRandom;
    // Window items hidden when the example opens; 0 ends the list.
    std::array<std::int8_t, 10> hiddenItems;
    bool unchecksOverlay;
    bool hidesTilingOptions;
    bool enablesDrawTypes;
    Placement placement;
};

const ExampleRow& exampleRow(int index);
// The designer window of an example: the loaded window, or null when it is not loaded. With
// `create` a window that is not loaded is created first.
DesignerWindow* exampleWindow(int index, bool create);

// All ten Examples items enabled or disabled.
void setExampleItemsEnabled(bool enabled);
// A chaos-game document cannot use any designer: the loaded ones hide (their Window items are the
// caller's).
void hideChaosGameDesigners();

} // namespace designers
