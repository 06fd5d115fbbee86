#pragma once

#include "figures/FigureDialog.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

// "Circle": the circle or disc initial figure (centre and radius), with its colours and line
// thickness. The Filled / Outline choice lives in the fill style of the preview.
class frmCircle : public ShapeFigureDialog {
    Q_OBJECT
  public:
    frmCircle();
    static frmCircle& get();

    // Set to 0.5 by every load, then written by OK box by box.
    float CenterX = 0, CenterY = 0, Radius = 0;

    QGroupBox* Frame2 = nullptr; // "Location"
    QLineEdit* txtRadius = nullptr;
    QGroupBox* Frame4 = nullptr; // "Style"
    QGroupBox* Frame3 = nullptr; // "Color"
    QPushButton* cmdColor = nullptr;
    QPushButton* cmLineColor = nullptr;

    // The fill colour dialog; rightButton: the edge takes the colour too.
    void SetFillColor(bool rightButton);
    void cmdOk_Click() override;

  protected:
    void Form_Load() override;
    void DrawPreview() override;
};
