#pragma once

#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <QIcon>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

class QFrame;
class QProgressBar;
class QToolBar;
class QAction;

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
    void Form_Activate();
    void Form_Deactivate();

  protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildToolbar();
    void placeToolbar();
    void clearCoordUnlessPasting();
    bool ScaleFailed(const QString& what);
    // The corners of the floating pasted picture, in picCoord.
    void showPasteCorners();
    // Paints the placed pasted picture at its stored place.
    void paintPlacedPicture();
    // Gives a work picture picfractal's size and image (and, when asked, the window's plain scale).
    void copyDrawingTo(platform::PictureBox* target, bool windowScale);

    // ---- private fields ----
    bool RubberBandActive = false;
    std::int16_t SavedDrawMode = 0;
    float SelectionAspect = 0;
    bool KeyHeld = false;
    bool MeasuringLine = false;
    bool TwoDigitPending = false;
    std::int16_t PendingTensDigit = 0;
    bool m_activationHooked = false;
    QWidget* viewport = nullptr; // inside of picOuter's border
};
