#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// What the function table asks of the other windows and of the undo: one place, so that each
// call goes to its owner's procedure.
namespace ftable::nb {

// Design window.
void DrawDesign(bool preview);
void DrawCGDesign(int map, bool preview);
void DrawSelectedIFS(int map, bool preview);
void DrawSelectedCGFixedPoint(int map);
void DrawIFS(int map, int width);
void DrawBoundingBox(int map, int width);
void AdjustDesignMenu(bool selected);
void SaveOriginalIFS();
void ScaleDesignWindows();
void ActivateDesignWindow();
bool DesignPreviewChecked();
void DrawPreview();
void ClearDesignTrans();
void SetIFSView(bool ifsView);
void SetDesignCaption(const QString& caption);

// Design operations and undo.
std::int16_t& SelectedMap();
bool& IsMapSelected();
bool& IsCGMoveSelected();
std::int16_t& UndoCellColumn();
QString& UndoCellText();
void ResetUndoMenu();
// Edit > Undo enabled as "&Undo Text Entry" with the toolbar's undo button.
void OfferUndoTextEntry();
void NewDesignPoly();
void newCGFixedPoint();
void BoundingBoxes(int map);
void DesignScale();
void EnableMapEditMenus(bool enabled);
void StatusFrmScaleCGControls(bool enabled);
void SetScaleCGCaption(const QString& caption);
bool ScaleCGVisible();
int ScaleCGSelectedFixedPoint();
void SetScaleCGColor(int colour);
void EnableDesignNew(bool enabled);
void EnableDesignSwap(bool enabled);
void SetDesignToolbarPolygonButtons(bool enabled);
void LockDesign();
// The lock of the scale/rotation switch and the unlock of the fixed point switch.
void LockDesignForRotation();
void UnlockDesign();
void EnableDesignEditButtons(bool enabled);
void SetCodeToolbarButtonsUnpressed();
// One of them: button is its index on the main toolbar.
void SetCodeToolbarButtonUnpressed(int button);

// Document.
void AddAsterickToName();

// Engine and fractal window.
// World bounds by bounds-box index: 0 y max, 1 y min, 2 x min, 3 x max.
float& FractalBound(int index);
float& DesignBound(int index);
void setscale(bool rescaleWindows);
void ScalefrmFractalWindows(bool margin);
bool FreezeScaleChecked();
void TellScaleFrozen();
bool DeterministicChecked();
void ResetFractalAfterBoundsChange();
void ActivateFractalWindow();

// Colouring menu check marks.
void UncheckColourSchemeItems();

// The Evaluate dialog: the value typed, or nothing when cancelled.
std::optional<float> EvaluateExpression();

} // namespace ftable::nb
