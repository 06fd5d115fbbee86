#pragma once

#include "design_window/FloatingPicture.h"
#include "fractal_window/Interaction.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <QIcon>
#include <QSize>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

class QFrame;
class QProgressBar;
class QToolBar;
class QAction;
class cGrabHandles;

namespace platform {
class ScrollBar;
}

// The fractal window: the MDI child in which the attractor is drawn. It exists once, hides
// instead of closing, and keeps its picture, scale and settings while hidden.
class frmFractal : public platform::Form {
    Q_OBJECT
  public:
    frmFractal();
    ~frmFractal() override;

    static frmFractal& get();

    // ---- controls ----
    QFrame* picOuter = nullptr; // viewport holding picfractal
    platform::PictureBox* picfractal = nullptr;
    platform::ScrollBar* hbarMarble = nullptr;
    platform::ScrollBar* vbarMarble = nullptr;
    platform::PictureBox* picCoord = nullptr;
    platform::PictureBox* picCount = nullptr;
    platform::PictureBox* picTrace = nullptr;
    QProgressBar* pgrIterate = nullptr;
    QToolBar* Toolbar1 = nullptr;
    platform::PictureBox* picPaste = nullptr; // floating over picfractal
    // Hidden work pictures, of picfractal's size and scale.
    platform::PictureBox* picImage = nullptr;
    platform::PictureBox* picImage2 = nullptr;
    platform::PictureBox* picImage3 = nullptr;
    platform::PictureBox* picImage4 = nullptr;
    platform::PictureBox* picMask = nullptr;
    platform::PictureBox* picImageShift = nullptr;
    platform::PictureBox* picMaskShift = nullptr;
    platform::PictureBox* picImagePaste = nullptr;
    // The grab handles of the floating picture picPaste.
    cGrabHandles* m_oPicGrabHandles = nullptr;

    // The toolbar's buttons, in order: key, tool tip (kept as the button's tag) and image key.
    struct ToolButton {
        QString Key;
        QString Tag;
        QString Image;
        QAction* action = nullptr;
    };
    std::vector<ToolButton> Buttons;
    // The toolbar's pictures, by key.
    std::map<QString, QIcon> ImageList1;
    // Gives button index (from 1) the picture of image key; the tip follows the caller.
    void setButtonImage(int index, const QString& imageKey);
    const ToolButton& Button(int index) const { return Buttons.at(static_cast<std::size_t>(index - 1)); }

    // ---- public variables ----
    float SelStartX = 0, SelStartY = 0;
    float SelEndX = 0, SelEndY = 0;
    float GridStepX = 0.1f, GridStepY = 0.1f;
    bool PicPasteFinished = false;
    bool HasPlacedPicture = false;
    float TraceStartX = 0, TraceStartY = 0;
    std::int16_t TraceDotSize = 3;
    bool PasteIsBackground = false;

    // ---- public procedures ----
    void ZoomIn();
    // Sets the world window from the function table's bound boxes and the requested box, and
    // gives picfractal and its work pictures that scale (clearing them).
    void ScalefrmFractalWindows(float& xmin, float& xmax, float& ymin, float& ymax, bool& margin);
    void ZoomOut(std::int16_t& percent, bool& recordUndo);
    void DrawDetFigure(bool& fitWindow);
    void ResizeFractalWin();
    void ClearSelectionRect();
    void FractalGridAxesFP();
    // The dotted grid when Draw > Show Grid is checked, then the axes and fixed points that are on.
    void drawFractalGrid();
    // The floating pasted picture is painted into the drawing and its backing copies.
    void PlaceFractalSelection();
    // Drops the pasted picture, floating or placed.
    void ClearFractalPicPaste();
    // Ctrl+Alt+A: the axis-thickness dialog; the axes are drawn again in the width chosen.
    void chooseAxisThickness();
    void SetTracePoint(float& x, float& y);
    // Shifts the view by one percent: 37 left, 38 up, 39 right, 40 down.
    void ShiftDrawWin(std::int16_t& direction);
    // Trace mode's digit keys (map numbers, Shift+digit for 10 and above).
    void HandleTrace(int& KeyCode, int& Shift);
    // The grab handles of the floating pasted picture on or off.
    void PicPasteGrabHandles();
    // Asks for the position and size of window f's floating picture (isDesign 0 this window, 1
    // the design window) and applies them.
    void picPasteSetPosition(QWidget& f, std::int16_t isDesign);
    // Stretches f's picture to its box again and stores its place.
    void PicPasteResize(QWidget& f, std::int16_t isDesign);

    // By-value conveniences for callers with literals.
    void ZoomOut(int percent, bool recordUndo) {
        std::int16_t p = static_cast<std::int16_t>(percent);
        ZoomOut(p, recordUndo);
    }
    void ScaleToGlobals(bool margin = false);

    // ---- event handlers ----
    void Toolbar1_ButtonClick(int index);
    void hbarMarble_Change();
    void vbarMarble_Change();
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_KeyDown(int& KeyCode, int& Shift);
    void Form_KeyUp(int& KeyCode, int& Shift);
    void picfractal_MouseDown(int Button, int Shift, float x, float y);
    void picfractal_MouseMove(int Button, int Shift, float& x, float& y);
    void picfractal_MouseUp(int Button, int Shift, float& x, float& y);
    void picTrace_MouseDown(int Button, int Shift, float x, float y);
    void picTrace_MouseUp(int Button, int Shift, float x, float y);
    void picPaste_MouseDown(int Button, int Shift, float x, float y);
    void picPaste_MouseMove(int Button, int Shift, float x, float y);
    void picPaste_MouseUp(int Button, int Shift, float x, float y);
    // After the pasted picture was resized with a grab handle.
    void m_oPicGrabHandles_TargetReSized();
    // The grab handles of the pasted picture are shown (the handles object's ShowHandles).
    bool PasteHandlesShown() const;

  protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void resizeEvent(QResizeEvent* event) override;
    void Form_Attached() override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildToolbar();
    void placeToolbar();
    // The size the close box left the window at, until it is laid out again.
    QSize m_closedAt;
    void clearCoordUnlessPasting();
    bool ScaleFailed(const QString& what);
    // The corners of the floating pasted picture, in picCoord.
    void showPasteCorners();
    void showCorners(const floating::Rect& r);
    // While a picture floats, picCoord takes the room of the boxes to its right that its text
    // needs, the count box first, as in a narrow window; an empty text gives the row back.
    void fitStatusRow(const QString& coordText);
    // Paints the placed pasted picture at its stored place.
    void paintPlacedPicture();
    // Gives a work picture picfractal's size and image (and, when asked, the window's plain scale).
    void copyDrawingTo(platform::PictureBox* target, bool windowScale);
    // Mouse, keys, trace and the pasted picture's handlers on the window's controls.
    void connectInteraction();
    void SquareSelection(float aspect, float& dx, float& dy);
    void TraceStep(int k);
    void IterateMapKey(int& KeyCode, int& Shift);
    // The pasted picture's Left and Top in picfractal's world units, and a move to them.
    double pasteLeft() const;
    double pasteTop() const;
    void movePaste(double left, double top);
    bool handleKeyEvent(QEvent* event);
    // picfractal gets the backing copy again (with the trace dots in trace mode).
    void restoreBacking();
    // The placed picture floats again at its stored place.
    void pickUpPlacedPicture();
    // The trace layer's copy for the shift: the window's world scale and picMask's image.
    void refreshMaskShift();

    // ---- private fields ----
    bool RubberBandActive = false;
    std::int16_t SavedDrawMode = 0;
    float SelectionAspect = 0;
    bool KeyHeld = false;
    bool MeasuringLine = false;
    // TwoDigitPending and PendingTensDigit of the map-number keys.
    interaction::MapNumberKeys MapKeys;
    bool PasteDragging = false;
    float PasteGrabX = 0, PasteGrabY = 0;
    // Where the dragged picture is, finer than its pixels.
    floating::Rect PasteDragRect;
    // The boxes of the status row that gave their room to the corners of a floating picture,
    // and picCoord's width as the row was laid out.
    std::vector<platform::PictureBox*> StatusGaveWay;
    int LaidOutCoordWidth = 0;
    QWidget* viewport = nullptr; // inside of picOuter's border
};
