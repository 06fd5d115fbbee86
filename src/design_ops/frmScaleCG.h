#pragma once

#include "document/IfsRecord.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <QString>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// "Chaos Game Design": the moves editor of a chaos-game definition. It edits the steps, the ratio
// and the angle of the selected move, writing every change at once into the document, the
// function table and the chaos-game view; Cancel returns to the copy taken when it was opened or
// at the last return point, with the unsaved state the document had then. Created on first use,
// then only hidden and shown.
class frmScaleCG : public platform::Form {
    Q_OBJECT
  public:
    frmScaleCG();
    // Created and loaded on first use (hidden).
    static frmScaleCG& get();

    // ---- controls (arrays indexed 1 to 4 as the steps) ----
    QComboBox* cmbFP = nullptr;
    platform::PictureBox* picFP = nullptr;
    QGroupBox* fraMoves = nullptr; // "Chaos Game Moves"
    platform::PictureBox* Picture1 = nullptr;
    std::array<QCheckBox*, 5> chkStep{};
    std::array<platform::PictureBox*, 5> picStep{};
    std::array<QLineEdit*, 5> txtStep{};
    QLineEdit* txtS = nullptr;
    QSlider* sliScale = nullptr;
    QLineEdit* txtRotate = nullptr;
    QSlider* sliRotate = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    // ---- public variables ----
    bool Updating = false;
    bool IsLoaded = false;

    // Fills every control from the selected move; with rebuild the map list is refilled first.
    void SetFPSettings(bool rebuild);
    // The selected move's coefficients rebuilt from its steps and the view redrawn.
    void DrawDesign();
    void chkStep_Click(int Index);
    // Hidden without counting an edit: the document it edited has been replaced.
    void Unload();
    // A command is about to read or replace the document: the ratio or angle typed and not yet
    // taken is taken now, as leaving its box would take it. Never refuses.
    bool commitTypedValue();
    // Cancel returns to the document as it is now (the opening, Apply, a save, a deleted move), and
    // to its unsaved state: moves changed and not yet counted count as one edit there.
    void takeReturnPoint();
    const IfsRecord& returnIfs() const { return ReturnIfs; }
    // The step check boxes and boxes, both sliders and the map list.
    void setStepControlsEnabled(bool enable);

    // ---- event handlers ----
    void Form_Load();
    void Form_Activate() override;
    void picStep_Click(int Index);
    void cmbFP_Click();
    void txtS_GotFocus();
    void txtS_KeyDown(int& KeyCode, int Shift);
    void txtS_LostFocus();
    void txtRotate_GotFocus();
    void txtRotate_KeyDown(int& KeyCode, int Shift);
    void txtRotate_LostFocus();
    void sliScale_KeyDown(int& KeyCode, int Shift);
    void sliScale_Scroll();
    void sliRotate_KeyDown(int& KeyCode, int Shift);
    void sliRotate_Scroll();
    void cmdApply_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

    // Read by tests and the window's own handlers.
    bool movesChanged() const { return MovesChanged; }
    int sliderAngle() const { return SliderAngle; }
    int swapFirstStep() const { return SwapFirstStep; }
    bool stepBold(int k) const { return m_bold[static_cast<size_t>(k)]; }

  protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Cancel's own copy: the whole-IFS copy belongs to an undo pending when the editor opened.
    IfsRecord ReturnIfs;
    std::array<std::int32_t, IfsRecord::MaxMaps> ReturnColors{};
    std::int16_t ReturnEditCount = 0;
    bool ReturnIfsModified = false;
    bool MovesChanged = false;
    int SliderAngle = 0;
    int SwapFirstStep = 0;
    QString OldRotateText, OldScaleText;
    bool ScaleSliderActive = false, RotateSliderActive = false;
    std::array<bool, 5> m_bold{};
    std::array<QFrame*, 2> m_sliderBorders{}; // 0 ratio, 1 angle

    void buildControls();
    void printStep(int k);
    // The four working letters written into the move and its table row.
    void storeSteps();
    void enableNumberBoxes();
    // Ratio or angle from the box; quiet: the focus-loss rules instead of messages.
    void applyRatioText(bool quiet);
    void applyAngleText(bool quiet);
    void setRatio(double ratio);
    void applySliderAngle();
    void sliderKey(QSlider* slider, int& KeyCode, int smallStep, int largeStep);
    void setSliderBorder(int which, bool shown);
    void setSliderValue(QSlider* slider, int value);
    // OK, the close box and Cancel end the same way.
    void closeEditor();
    int selectedRow() const;
    bool toolbarOrRebuildBusy() const;
};
