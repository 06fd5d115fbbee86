#pragma once

#include "design_window/RotationDialog.h"

class QLabel;

// "Rotation": the angle by which the selected maps turn, and its direction.
class frmRotate : public RotationDialog {
    Q_OBJECT
  public:
    explicit frmRotate(QWidget* parent = nullptr);
    static frmRotate& get();

    float RotateAngle = 0;

    QWidget* Picture1 = nullptr; // holds the direction buttons
    QLabel* Image1 = nullptr;

    // Shows the dialog modally; true on OK with the angle, negative for "Right".
    bool ask(float& angle) { return askSigned(angle); }

  protected:
    float& angleValue() override { return RotateAngle; }
};
