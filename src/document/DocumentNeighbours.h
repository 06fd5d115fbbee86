#pragma once

#include <QString>

class QAction;

// What the document commands (the Fractals menu and File > New) ask of other windows and menus.
// Each call goes to its owner.
namespace docnb {

// Design menu groups of the design operations.
void CGDesignMenus(bool ifsCommands);
void EnableMapEditMenus(bool enabled);

// Main and design toolbars.
void setMainButtonEnabled(int index, bool enabled);
void setMainButtonTip(int index, const QString& tip);
void setDesignButtonEnabled(int index, bool enabled);

// The chaos-game moves editor.
bool scaleCGLoaded();
bool scaleCGVisible();
void unloadScaleCG();
void scaleCGSetFPSettings(bool rebuild);
// The moves editor's Cancel returns to the document as it is now.
void scaleCGTakeReturnPoint();

// Designer windows a chaos game cannot use are hidden.
void hideLatticeAndTreeDesigners();

// Fractal window overlays.
void DrawAxesFPs();
void drawFractalGrid();

// After an .ifs list file was read: the symmetric-fractal designer, when it is the active window
// and takes its IFS from the fractals list, shows the new names at once.
void refreshSymmetricList();

// The design window's status box shows the grid step as the design window prints numbers.
QString printForm(double v);

} // namespace docnb
