#pragma once

#include "design_window/FloatingPicture.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <QString>

#include <QIcon>
#include <QPoint>

#include <array>
#include <cstdint>
#include <map>

class QAction;
class cGrabHandles;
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
    // The toolbar's pictures, by image key.
    std::map<QString, QIcon> ImageList2;
    // The grab handles of the floating picture picPaste.
    cGrabHandles* m_oPicGrabHandles = nullptr;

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

    // ---- editing the selected map (mouse, keys, reflections) ----
    void picdesign_MouseDown(int Button, int Shift, double X, double Y);
    void picdesign_MouseMove(int Button, int Shift, double X, double Y);
    void picdesign_MouseUp(int Button, int Shift, double X, double Y);
    void picdesign_KeyDown(int& KeyCode, int Shift);
    void picdesign_KeyUp(int& KeyCode, int Shift);
    void picdesign_DblClick();
    void picdesign_LostFocus();
    // Shears the selected map from OriginalMap by a Ctrl-drag of middle square h (5 to 8).
    void ComputeMouseShear(double X, double Y, int h);
    // Reflects the selected map about the centre of its box: -1 left-right, 1 top-bottom.
    void FlipPoly(int k);
    // One rotation step of the selected map: Up +0.5 degree, any other code -0.5.
    void ArrowKeyRotate(int KeyCode);

    // ---- keys of the window (seen before the view that has the focus) ----
    void Form_KeyDown(int& KeyCode, int Shift);
    void Form_KeyUp(int& KeyCode, int Shift);
    void picCGDesign_KeyUp(int& KeyCode, int Shift);
    // Every key series under way ends as if its modifier were let go: for when this window will
    // not see that key (the focus left it) or the series' map stops being the selected one.
    void endKeySeries();

    // ---- drawing the initial polygon with the mouse ----
    void FinishPolygon();
    void ClosePolygonPiece();
    // Ends a drawing that another command interrupts: nothing drawn is kept, and the menus,
    // toolbar and drawing mode it changed come back.
    void AbandonPolygon();
    // The toolbar's enabled states kept while a polygon is drawn.
    void SaveToolbarStatus();
    void RestoreToolbarStatus();

    // ---- the chaos-game view ----
    void DrawCGFixedPoints();
    void picCGDesign_MouseDown(int Button, int Shift, double X, double Y);
    void picCGDesign_MouseMove(int Button, int Shift, double X, double Y);
    void picCGDesign_MouseUp(int Button, int Shift, double X, double Y);

    // Cursor code of the IFS view (0 default, 1 arrow, 2 cross, 6 to 9 double arrows, 15 four-way
    // arrow, 99 the view's rotation cursor).
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int code);

    // ---- built with their own windows and views ----
    void Draw();                                      // the attractor preview
    void DrawCGDesign(int which, bool redrawPreview); // the chaos-game view

    // ---- the toolbar, its legend and help ----
    void Toolbar1_ButtonClick(const QString& key);
    // A drop-down item: its key, its place in the menu (from 1) and its tag.
    void Toolbar1_ButtonMenuClick(QAction* ButtonMenu);
    // The help topic of the IFS view (0) or the chaos-game view (non-zero).
    void DesignHelp(int ChaosGame);
    void picTrans_MouseDown(int Button, int Shift, double X, double Y);
    void picTrans_MouseMove(int Button, int Shift, double X, double Y);
    void picTrans_MouseUp(int Button, int Shift, double X, double Y);

    // ---- the floating picture ----
    // The picture held by the named window's picImagePaste ("frmdesign" or "frmfractal") floats
    // over that window's drawing, fitted and centred.
    void PasteTo(platform::PictureBox* target, const QString& name);
    // The floating picture becomes the background of the IFS view.
    void PlaceDesignSelection();
    // The floating picture's grab handles and the pop-up item "Resize" switched over.
    void DesPicPasteGrabHandles();
    // The dotted frame along the floating picture's edges.
    void drawPicPasteAnts();
    void picPaste_MouseDown(int Button, int Shift, double X, double Y);
    void picPaste_MouseMove(int Button, int Shift, double X, double Y);
    void picPaste_MouseUp(int Button, int Shift, double X, double Y);
    void m_oPicGrabHandles_TargetReSized();

    // ---- form events ----
    void Form_Activate() override;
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
    void startMouseEdit(bool rotation);
    // ---- drag state of the IFS view and of the floating picture ----
    float DragStartX = 0, DragStartY = 0;
    bool DragInProgress = false;
    floating::Rect DragRect; // where the dragged picture is, finer than its pixels
    std::int16_t GrabHandle = 0;
    bool ShiftDrag = false;
    bool MouseRotating = false;
    bool MouseShearing = false;
    float RotateCenterX = 0, RotateCenterY = 0;
    float RotateRefDX = 0, RotateRefDY = 0, RotateRefLength = 0;
    bool CtrlCursorSet = false;
    float PointerX = 0, PointerY = 0;
    // ---- polygon drawing ----
    bool RubberBandOn = false;
    float RubberBandStartX = 0, RubberBandStartY = 0;
    float RubberBandEndX = 0, RubberBandEndY = 0;
    float PrevPieceStartX = 1000, PrevPieceStartY = 1000;
    bool m_bandDrawn = false; // the rubber band is on both pictures now
    std::array<bool, 16> ToolbarButtonEnabled{};
    int m_mousePointer = 0;

    int HitGrabHandle(double X, double Y, int s);
    bool onSelectedOutline(int j, double X, double Y);
    void setRotationCentre();
    void hoverCursor(int handle, bool ctrl, double X, double Y);
    bool swapMiddleCursor();
    void moveStep(double X, double Y);
    void resizeStep(double X, double Y);
    void rotationStep(double X, double Y);
    void shearStep(double X, double Y);
    void commitEdit();
    void ResizeLeft(double X, double Y, bool singleEdge);
    void ResizeRight(double X, double Y, bool singleEdge);
    void ResizeBottom(double X, double Y, bool singleEdge);
    void ResizeTop(double X, double Y, bool singleEdge);
    void ResizeCorner(int corner, double X, double Y);
    void resizeEdgeStep(int edge, double X, double Y, bool singleEdge);
    void ArrowKeyMove(int KeyCode);
    void ArrowKeyShear(int KeyCode);
    void IFSKeyDown(int KeyCode, int Shift);
    void CGKeyDown(int KeyCode, int Shift);
    void selectByDigit(int KeyCode, int Shift, bool chaosGame);
    void selectMapNumber(int n, bool chaosGame);
    void gridKey(bool plus);
    void redrawSelection();
    // A key series (Ctrl rotation, Shift move, Alt shear) ends when its modifier (the key code) is
    // let go: the map is drawn with its box, a series that changed it counts as one edit, and the
    // next series takes its own before-copy.
    void endSeriesOf(int modifier);
    // The arrow-key move of a chaos-game fixed point counts as one edit.
    void endCGKeyMove();
    // The end of a press in the IFS view: the selected map is drawn with its new box, and a move,
    // resize, rotation or shear made since the press counts as one edit.
    void endMouseEdit();
    void rubberBand(double X, double Y);
    void vertexClick(int Shift, double X, double Y);
    void polygonKey(int KeyCode);
    void ArrowKeyMoveCG(int KeyCode);
    void dropPaste();
    void liftPlacedPicture();
    void installKeyPreview();
    void eraseRubberBand();
    void bandLine(double x1, double y1, double x2, double y2);
    void redrawDrawnPolygon();

    void buildToolbar();
    // Where each button goes when the buttons flow left to right in rows as wide as the window.
    std::array<QPoint, 16> toolbarFlow() const;
    void layoutToolbar(int topPixels, int heightPixels, const std::array<QPoint, 16>& places);
    void DrawInitialPolygon();
    void drawAxes(platform::PictureBox* box);
    void writeSizeBox();
};
