#pragma once

#include "design_window/RotationDialog.h"

class QLabel;

// "Chaos Game Rotation": the angle by which the selected chaos-game move turns about its fixed
// point, and the direction, which the caller chooses before showing it.
class frmRotateCG : public RotationDialog {
    Q_OBJECT
  public:
    explicit frmRotateCG(QWidget* parent = nullptr);
    static frmRotateCG& get();

    float RotationAngle = 0;

    QLabel* Picture1 = nullptr;

    // Shows the dialog modally with the direction chosen; true on OK with the angle, negative for
    // "Right".
    bool ask(bool left, float& angle);

  protected:
    float& angleValue() override { return RotationAngle; }
};
