#pragma once

#include "designers/DesignerWindow.h"

#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace platform {
class LineBatch;
class PictureBox;
}

// "Koch Curves with n-gons": the Koch curve whose middle piece is replaced by the other edges of a
// regular n-gon, with a preview of the generator replaced one to three times.
class frmKoch : public DesignerWindow {
    Q_OBJECT
  public:
    frmKoch();
    static frmKoch& get();

    // ---- controls ----
    QGroupBox* fraParameters = nullptr;
    QLineEdit* txtN = nullptr;
    QPushButton *cmdNinc = nullptr, *cmdNdec = nullptr;
    QLineEdit* txtC = nullptr;
    QSlider* sliC = nullptr;
    QPushButton* cmdAvoid = nullptr;
    QGroupBox* fraIterations = nullptr;
    std::array<QRadioButton*, 4> optIter{}; // 1 .. 3
    QPushButton* cmdFit = nullptr;
    platform::PictureBox* picCanvas = nullptr;
    QCheckBox* chkRecursion = nullptr;
    QLabel* lblWarning = nullptr;
    QPushButton *cmdCreate = nullptr, *cmdCancel = nullptr, *cmdClose = nullptr, *cmdHelp = nullptr;

    // ---- public variables ----
    // The piece ratio the recursive drawing's depth limit is computed from; set by Create.
    float MaxRatio = 0;

    // The edge count and edge length the recursive drawing draws: those the boxes hold, the last
    // Create's for a box that holds no usable value. False before any Create when either box
    // holds none.
    bool curveParameters(int& n, float& c) const;

    // ---- handlers ----
    void cmdCreate_Click() { Create(); }
    void cmdFit_Click();
    void optIter_Click(int Index);
    void cmdNinc_Click();
    void cmdNdec_Click();
    void cmdAvoid_Click();
    void sliC_Scroll();
    void sliC_KeyDown(int& KeyCode, int Shift);
    void txtN_KeyPress(int& KeyAscii);
    void txtC_KeyPress(int& KeyAscii);
    void txtN_GotFocus();
    void txtC_GotFocus();
    void txtC_LostFocus();
    void chkRecursion_Click();
    void picCanvas_MouseUp(int Button);
    void cmdHelp_Click();

  protected:
    bool BuildIfs() override;
    void onActivate() override;
    void beforeHide(HideReason reason) override;
    void beforeDesignScale() override;
    bool* recursionFlag() override;
    bool useRecursionChecked() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void MakeIFS(std::int16_t n, float c);
    void DrawPreview(bool Rescale);
    void PreviewLevel(std::int16_t level, float& x, float& y, float angle, float length, float c);
    void SetTurnAngles();
    // Reads and checks n and c; a fault shows its message and moves the focus to its box.
    bool validParameters(std::int16_t& n, float& c);
    void setSliderValue(int value);
    void showSliderValue();
    void stepEdges(int step);

    bool SelectOnFocus = false;
    std::vector<float> TurnAngles; // 1 .. PieceCount
    std::int16_t PieceCount = 0;
    QString EdgeTextAtFocus;
    std::int16_t PreviewDepth = 1;
    // The parameters of the last Create, for the recursive drawing when a box holds no usable value.
    bool m_created = false;
    std::int16_t m_createdN = 0;
    float m_createdC = 0;
    // The preview draws into this batch while it runs.
    platform::LineBatch* m_batch = nullptr;
};
