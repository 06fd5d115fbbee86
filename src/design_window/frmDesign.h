#pragma once

#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <QString>

#include <array>
#include <cstdint>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

// The design window: every map of the current IFS shown as the image of the initial polygon
// (picdesign), or a chaos-game definition shown by its fixed points and moves (picCGDesign).
// It exists once; closing it hides it.
class frmDesign : public platform::Form {
    Q_OBJECT
  public:
    frmDesign();
    ~frmDesign() override;
    static frmDesign& get();

    // ---- controls ----
    platform::PictureBox* picdesign = nullptr;
    platform::PictureBox* picCGDesign = nullptr;
    platform::PictureBox* picImage = nullptr;      // hidden work copy of picdesign
    platform::PictureBox* picPaste = nullptr;      // floating pasted picture inside picdesign
    platform::PictureBox* picImagePaste = nullptr; // hidden source of the paste
    platform::PictureBox* picCoord = nullptr;
    platform::PictureBox* picTrans = nullptr;
    // The design toolbar at the bottom: buttons 1 to 15 (index 0 unused); each button's
    // objectName is its key and its tool tip is kept in its Tag (the action's data).
    QWidget* Toolbar1 = nullptr;
    std::array<QToolButton*, 16> Toolbar1Buttons{};
    // Drop-down menus of buttons 6, 7 and 12 (others null); items carry their keys as objectName.
    std::array<QMenu*, 16> Toolbar1Menus{};
    QToolButton* toolbarButton(const QString& key) const;

    // ---- public variables ----
    std::int16_t PolyVertexCount = 0;
    std::int16_t PolyPieceCount = 0;
    bool PolyDrawing = false;
    bool PolyClicked = false;
    std::int16_t SavedDrawMode = platform::vbCopyPen;
    float PieceStartX = 1000, PieceStartY = 1000;
    bool PolyNewPiece = false;
    bool PolyFinished = false;
    QString PolyKeyHint;
    float GridStepX = 0.1f, GridStepY = 0.1f;
    bool PicPasteFinished = false;
    std::int16_t PreviewPoints = 2000;
    float PasteWorldWidth = 0, PasteWorldHeight = 0;
    bool HasPlacedPicture = false;
    std::int16_t ExtraLineWidth = 0; // 0, 2 or 4
    bool ToolbarBusy = false;
    bool CGUpdateBusy = false;

    // ---- fields shared by the window's key, mouse and drawing code ----
    bool KeyHeld = false;       // a one-shot key command was handled; cleared at key release
    bool DeleteKeyHeld = false; // the delete-vertex key of polygon drawing was handled
    bool MouseButtonDown = false;
    bool KeyRotated = false;
    bool KeySheared = false;
    float KeyRotationTotal = 0;
    float KeyShearVertical = 0, KeyShearHorizontal = 0;
    bool OriginalSaved = false; // the before-edit copy of the current drag or key series is taken
    bool ArrowKeyDown = false;
    bool CGPointMoved = false;
    bool CGRefPointDragging = false;
    bool TwoDigitPending = false;
    std::int16_t PendingTensDigit = 0;

    // ---- drawing of the IFS view ----
    void DrawDesign(bool ShowPreview);
    void DrawIFS(int i, int w);
    void FixedPoints(int i, int s);
    void DrawBoundingBox(int i, int s);
    void AdjustDesignMenu(bool Enable);

    // ---- view and redraw helpers ----
    void DrawDesignSetup();
    void drawDesignGrid(bool Both);
    void DrawDesignFPs();
    void DrawSelectedIFS(int Index, bool DrawPreview);
    void DrawSelectedCGFixedPoint(int Index);
    void ScaleDesignWindows();
    void ShiftDesignWin(int KeyCode, int Shift);
    void RefreshFunctions();
    // Row i of the function table in the scale/rotation form.
    void ShowScaleRotation(int i);

    // ---- undo ----
    void SaveOriginalIFS();

    // ---- built with their own windows and views ----
    void Draw();                                      // the attractor preview
    void DrawCGDesign(int which, bool redrawPreview); // the chaos-game view

    // ---- form events ----
    void Form_Activate();
    void Form_Resize();

    // The map's colour as the design draws it (the colour box of its table row).
    static platform::ColorLong mapColour(int i);
    // "Tran.#" and the map number in picTrans.
    void showTransNumber(int i);
    // The corner read-out of the floating picture in picCoord.
    void showPasteCorners();

  protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void buildToolbar();
    void layoutToolbar(int topPixels, int heightPixels);
    void DrawInitialPolygon();
    void drawAxes(platform::PictureBox* box);
    void writeSizeBox();
};
