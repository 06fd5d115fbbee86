#pragma once

#include "design_window/TransformDialog.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// "Rotation": an angle in degrees (any expression) and its direction. Hidden, not closed, after
// OK or Cancel, so the texts and the direction stay for the next showing. The caller reads
// RotateAngle after DialogResult 1, negated when optDirection(1) "Right" is chosen.
class frmRotate : public TransformDialog {
    Q_OBJECT
  public:
    explicit frmRotate(QWidget* parent = nullptr);
    static frmRotate& get();

    float RotateAngle = 0;

    QGroupBox* Frame2 = nullptr; // "Direction"
    QWidget* Picture1 = nullptr;
    std::array<QRadioButton*, 2> optDirection{}; // 0 "Left", 1 "Right"
    QGroupBox* Frame1 = nullptr;                 // "Degrees"
    QLineEdit* txtRotate = nullptr;
    QLabel* Image1 = nullptr;

    // Shows the dialog modally; true on OK with the angle, negative for "Right".
    bool ask(float& angle);

    void cmdOk_Click() override;
    void cmdCancel_Click() override;
    void Form_Activate();
    void optDirection_Click(int index);

  protected:
    void showEvent(QShowEvent* event) override;
};
