#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

class QAction;
class MDIForm1;

// What the fractal window needs of the main window, the drawing engine and the function table.
// Gathered here so the window's own code reads as its procedures do; each call goes to the
// owning subsystem's procedure or control.
namespace fractal_links {

// A main-window menu item's state, by its member (and index in a control array); with no main
// window left, unchecked and disabled.
bool isChecked(QAction* MDIForm1::*member);
bool isChecked(std::vector<QAction*> MDIForm1::*member, std::size_t index);
bool isEnabled(QAction* MDIForm1::*member);
void setEnabled(QAction* MDIForm1::*member, bool enabled);
void setEnabled(std::vector<QAction*> MDIForm1::*member, std::size_t index, bool enabled);
void setChecked(QAction* MDIForm1::*member, bool checked);
void setChecked(std::vector<QAction*> MDIForm1::*member, std::size_t index, bool checked);

bool freezeScaleChecked();   // Draw > Freeze Scale
void tellScaleFrozen();      // the refusal of a frozen scale
bool imageSizeUnfrozen();    // Draw > Fractal Image Size > Unfreeze Image Size enabled
bool randomChecked();        // Draw > Random
bool deterministicChecked(); // Draw > Deterministic
// Draw > Zoom In: "Zoom In" or "Zoom Selection", a tab and "Page Up".
void setZoomInCaption(bool selection);
void enableZoomItems();
// Edit > Undo becomes "&Undo Zoom", and the main toolbar's undo button is enabled with the undo picture.
void offerUndoZoom();

// The function table's fractal-space bound boxes: 0 top, 1 bottom, 2 left, 3 right.
QString txtWinText(int index);
void setTxtWinText(int index, const QString& text);

// The main window's size box and Window / Edit menu states.
void setFractalSizeText(const QString& text);
void checkWindowItem(int index);
void offerWindowMenu();
void setPasteBackgroundEnabled(bool enabled);
void setMainPointer(int pointer);

// Drawing engine.
std::int64_t pointCount();
void setPointCount(std::int64_t count);
void savePointCount();
// The complex-base drawing starts over (while its window is shown).
void startComplexPlotOver();
void playGame(int mode, std::int32_t count);
void setscale(bool redraw);
void clearImage(bool keep);
void mnuRunClick();
void fractalAxes();
void fractalFixedPoints();
void fractalGrid();
void drawAxesFPs();
void drawDetWindowFigure(int kind, bool showDialog, bool fitWindow);
// Shows the pasted picture again as a floating picture to be placed.
void pastePictureAgain();
// The initial figure was drawn afresh: the levels start again from it.
void levelsStartAgain();
// One deterministic level with map index k alone (-1: all maps).
void iterate(int k);
// The complex-base designer draws its base representation.
bool complexBaseDrawing();
// The tiling-options window is shown.
bool tilingOptionsVisible();
// Edit > Undo reads "&Undo" and is disabled.
void resetUndoMenu();

// The function table: the first map's probability cell and the colour of map i's colour box.
QString firstProbabilityText();
std::int32_t mapColour(int i);
// Colour stealing: moves the colouring point with map i and gives the colour under it (negative
// outside the colouring picture), marking it with a dot of the given radius when asked. False
// while no colouring window can serve.
bool stealTraceColour(int i, int dotSize, std::int32_t& colour);

// The pasted-picture pop-up menu at the mouse.
void popupPastedPictureMenu();

} // namespace fractal_links

class QLineEdit;
namespace fractal_links {
// The signed-number key filter of the number boxes: digits, one period, a leading minus.
bool validSignedKey(QLineEdit* box, int keyAscii);
} // namespace fractal_links
