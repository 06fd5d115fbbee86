#pragma once

#include "design_window/TransformDialog.h"

#include <array>

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

// What both rotation dialogs share: an angle in degrees (any expression) and its direction, OK
// refusing an angle it cannot evaluate, and the focus on the angle whenever the dialog opens.
// Hidden, not closed, after OK or Cancel, so the texts and the direction stay for the next showing.
class RotationDialog : public TransformDialog {
    Q_OBJECT
  public:
    QGroupBox* Frame2 = nullptr;                 // "Direction"
    std::array<QRadioButton*, 2> optDirection{}; // 0 "Left", 1 "Right"
    QGroupBox* Frame1 = nullptr;                 // "Degrees"
    QLineEdit* txtRotate = nullptr;

    void cmdOk_Click() override;
    void cmdCancel_Click() override;
    void Form_Activate();
    void optDirection_Click(int index);

  protected:
    RotationDialog(const char* name, const QString& title, QWidget* parent);

    // Puts the direction buttons, "Left" checked, into holder; returns their layout.
    QVBoxLayout* addDirectionButtons(QWidget* holder);
    // Fixes the size and the tab order once the dialog is laid out in grid.
    void finishLayout(QGridLayout* grid);
    // Shows the dialog modally; true on OK with the angle, negative for "Right".
    bool askSigned(float& angle);
    // Where OK leaves the evaluated angle.
    virtual float& angleValue() = 0;

    void showEvent(QShowEvent* event) override;
};
