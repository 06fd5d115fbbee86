#pragma once

#include "figures/FigureDialog.h"

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Triangle": an equilateral triangle (corner and base width), a right triangle (corner, width
// and height) or an arbitrary one (three vertices), filled or outlined.
class frmTriangle : public ShapeFigureDialog {
    Q_OBJECT
  public:
    frmTriangle();
    static frmTriangle& get();

    // Written by OK for the equilateral and right types; the arbitrary type writes TriangleVertices.
    float CornerX = 0, CornerY = 0, TriWidth = 0, TriHeight = 0;

    QGroupBox* frmCorner = nullptr; // "Lower Left Corner"
    QGroupBox* frmSize = nullptr;   // "Size"
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtHeight = nullptr;
    QGroupBox* frmCoord = nullptr;         // "Coordinates"
    std::array<QLineEdit*, 6> txtPoints{}; // x1, y1, x2, y2, x3, y3
    QGroupBox* Frame6 = nullptr;           // "Type"
    QRadioButton* optEquil = nullptr;
    QRadioButton* optRight = nullptr;
    QRadioButton* optGeneral = nullptr;
    QGroupBox* Frame7 = nullptr; // "Style"
    QGroupBox* Frame5 = nullptr; // "Color"
    QPushButton* cmdFillColor = nullptr;
    QPushButton* cmdLineColor = nullptr;

    void cmdOk_Click() override;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void DrawPreview() override;

  private:
    void optEquil_Click();
    void optRight_Click();
    void optGeneral_Click();
    void txtWidth_Change();
    void txtHeight_Change();

    // True from the box's entry to its leave: only the box being edited drives the other.
    bool EditingWidth = false, EditingHeight = false;
};
