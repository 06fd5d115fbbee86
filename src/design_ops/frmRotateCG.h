#pragma once

#include "design_window/TransformDialog.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// "Chaos Game Rotation": the angle by which the selected chaos-game move turns about its fixed
// point, and the direction. The caller chooses the direction before showing it and reads
// RotationAngle after DialogResult 1, negated when optDirection(1) "Right" is chosen.
class frmRotateCG : public TransformDialog {
    Q_OBJECT
  public:
    explicit frmRotateCG(QWidget* parent = nullptr);
    static frmRotateCG& get();

    float RotationAngle = 0;

    QGroupBox* Frame2 = nullptr;                 // "Direction"
    std::array<QRadioButton*, 2> optDirection{}; // 0 "Left", 1 "Right"
    QGroupBox* Frame1 = nullptr;                 // "Degrees"
    QLineEdit* txtRotate = nullptr;
    QLabel* Picture1 = nullptr;

    // Shows the dialog modally with the direction chosen; true on OK with the angle, negative for
    // "Right".
    bool ask(bool left, float& angle);

    void cmdOk_Click() override;
    void cmdCancel_Click() override;
    void Form_Activate();
    void optDirection_Click(int index);

  protected:
    void showEvent(QShowEvent* event) override;
};
