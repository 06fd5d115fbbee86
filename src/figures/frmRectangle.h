#pragma once

#include "figures/FigureDialog.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Rectangle": the rectangle or square initial figure (lower left corner, width, height), filled
// or outlined, with its colours and line thickness.
class frmRectangle : public ShapeFigureDialog {
    Q_OBJECT
  public:
    frmRectangle();
    // The loaded form (loading it when needed).
    static frmRectangle& get();

    // Written by OK, box by box.
    float CornerX = 0, CornerY = 0, RectWidth = 0, RectHeight = 0;

    QGroupBox* Frame4 = nullptr; // "Lower Left Corner"
    QGroupBox* Frame2 = nullptr; // "Size"
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtHeight = nullptr;
    QGroupBox* Frame6 = nullptr; // "Type"
    QRadioButton* optRectangle = nullptr;
    QRadioButton* optsquare = nullptr;
    QGroupBox* Frame7 = nullptr; // "Style"
    QGroupBox* Frame5 = nullptr; // "Color"
    QPushButton* cmdColor = nullptr;
    QPushButton* cmLineColor = nullptr;

    void cmdOk_Click() override;

  protected:
    void Form_Load() override;
    void DrawPreview() override;

  private:
    void txtWidth_Change();
    void txtHeight_Change();
};
