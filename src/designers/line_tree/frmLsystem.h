#pragma once

#include "designers/DesignerWindow.h"
#include "designers/line_tree/LineFractal.h"
#include "platform/TextBoxes.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QToolButton;

namespace platform {
class LineBatch;
class PictureBox;
} // namespace platform

// "Line Fractal Design": the user drags the interior points of a generator polyline on a square
// canvas, may give each segment an orientation letter, and builds one map per segment.
class frmLsystem : public DesignerWindow {
    Q_OBJECT
  public:
    frmLsystem();
    static frmLsystem& get();

    // ---- controls ----
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QWidget* Picture1 = nullptr;
    QComboBox* cmbEdges = nullptr;
    std::array<QPushButton*, 2> cmdEdgeChange{}; // 0 "+", 1 "-"
    std::array<QRadioButton*, 2> optDirection{}; // 0 "Horizontal", 1 "Vertical"
    QCheckBox* chkOrient = nullptr;
    platform::GuardedTextBox* txtOrient = nullptr;
    std::array<QLabel*, 4> lblOrient{};
    QFrame* Line1 = nullptr;
    QCheckBox* chkGrid = nullptr;
    QLabel* lbl2 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdSnap = nullptr;
    QFrame* Line2 = nullptr;
    QPushButton* cmdReset = nullptr;
    QCheckBox* chkPreview = nullptr;
    platform::PictureBox* picPreview = nullptr;
    QGroupBox* Frame2 = nullptr;
    QWidget* Picture2 = nullptr;
    QCheckBox* chkRecursion = nullptr;
    QLabel* lblWarning = nullptr;
    QToolButton* cmdOpen = nullptr;
    QToolButton* cmdSave = nullptr;
    QPushButton* cmdSetup = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    platform::PictureBox* picgrid = nullptr;
    QFrame* Line3 = nullptr;
    platform::PictureBox* picCanvas = nullptr;
    std::array<QLabel*, 4> lblScale{}; // 0 left, 1 right, 2 bottom, 3 top
    QLabel* lblCoord = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusBar1Panel1 = nullptr; // the key hints

    // ---- public variables ----
    std::int16_t SegmentCount = 2;
    std::int16_t Vertical = 0;
    // The longest segment of the last build, which bounds the recursive drawing's depth.
    float MaxRatio = 0;

    // ---- procedures other windows call ----
    static float ATan2(float y, float x);
    // GeneratorLengths and GeneratorTurnAngles from the points.
    void InitializeGenerator();
    static std::int16_t RecDepth(std::int16_t segments);

    // The canvas view: left, right, top and bottom edge in world units.
    float viewXMin() const { return ViewXMin; }
    float viewXMax() const { return ViewXMax; }
    float viewYMax() const { return ViewYMax; }
    float viewYMin() const { return ViewYMin; }
    int selectedPoint() const { return SelectedPoint; }
    float pointRadius() const { return PointRadius; }

    // ---- handlers ----
    void Form_KeyDown(int& KeyCode, int Shift);
    void Form_KeyUp(int& KeyCode, int Shift);
    void Form_MouseMove();
    void Form_Resize();
    void picCanvas_MouseDown(int Button, int Shift, float X, float Y);
    void picCanvas_MouseMove(int Button, int Shift, float X, float Y);
    void picCanvas_MouseUp(int Button, int Shift, float X, float Y);
    void cmbEdges_Click();
    void cmdEdgeChange_Click(int Index);
    void optDirection_Click(int Index);
    void chkOrient_Click();
    void chkGrid_Click();
    void chkPreview_Click();
    void chkRecursion_Click();
    void txtOrient_KeyPress(int& KeyAscii);
    void txtOrient_Change();
    void cmdSnap_Click();
    void cmdReset_Click();
    void cmdOpen_Click();
    void cmdSave_Click();
    void cmdSetup_Click() { Create(); }
    void cmdHelp_Click();

  protected:
    bool BuildIfs() override;
    void beforeDesignScale() override;
    void beforeHide(HideReason reason) override;
    bool* recursionFlag() override;
    bool useRecursionChecked() const override;
    void Form_Attached() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void buildControls();
    void Form_Load();
    void installKeyPreview();
    // ---- drawing (frmLsystem_Canvas.cpp) ----
    void DrawGenerator();
    void DrawGrid();
    void ResetGenerator();
    void DrawPreview(std::int16_t depth, platform::PictureBox& picture);
    void PreviewLevel(std::int16_t depth, float& x, float& y, float angle, float length);
    // InitializeGenerator and DrawPreview at RecDepth's depth, while "Show Preview" is on.
    void redrawPreview();
    // The view given to the canvas and its grid picture, with the scale labels.
    void applyView();
    void setViewScale();
    void showScaleLabels(float left, float right, float bottom, float top);
    void setPointRadius();
    void setPreviewScale();
    // The point dialog for point i, from the mouse or from Ctrl+Alt+P.
    void pointDialog(int i, bool fromMouse);
    void gridSizeDialog();
    // The list's text after "+", "-" or a file: its handler does nothing meanwhile.
    void showSegmentCount();
    linefractal::Points& points();
    // ---- point files (frmLsystem_Files.cpp) ----
    void SavePoints();
    void OpenPoints();

    // ---- form fields ----
    std::int16_t SelectedPoint = -1;
    bool Dragging = false;
    float PointRadius = 0;
    float GridX = 0.05f;
    float GridY = 0.05f;
    bool ComboUpdating = false;
    float ViewXMin = -0.02f, ViewXMax = 1.02f, ViewYMax = 0.52f, ViewYMin = -0.52f;
    bool KeyHeld = false;
    bool NoPointPicked = true;
    std::int16_t SavedDetColorItem = 0;
    std::int16_t SavedRecursionValue = 1;
    std::int16_t SavedPreviewValue = 0;
    // The folders the point-file dialogs start in (empty: the program's folder).
    QString m_openFolder, m_saveFolder;
    // The preview draws into this batch while it runs.
    platform::LineBatch* m_batch = nullptr;
};
