#pragma once

#include "design_window/TransformDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;

// "Scale": a percentage (any expression; 100 leaves the map as it is). Hidden, not closed, after
// OK or Cancel; Esc cancels. The caller reads ScalePercent after DialogResult 1.
class frmScale : public TransformDialog {
    Q_OBJECT
  public:
    explicit frmScale(QWidget* parent = nullptr);
    static frmScale& get();

    float ScalePercent = 0;

    QGroupBox* Frame2 = nullptr; // "Scale Percentage"
    QLineEdit* txtScale = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;

    void cmdOk_Click() override;
    void cmdCancel_Click() override;
    void Form_Load();
    void Form_Activate();

  protected:
    void showEvent(QShowEvent* event) override;
};
