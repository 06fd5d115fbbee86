#pragma once

#include "figures/FigureDialog.h"

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Regular Polygon": a regular polygon of 3 to 9 sides standing on a horizontal base edge whose
// left end and length are typed, filled or outlined.
class frmPolygon : public ShapeFigureDialog {
    Q_OBJECT
  public:
    frmPolygon();
    static frmPolygon& get();

    float VertexX = 0, VertexY = 0, BaseWidth = 0;

    // The number of sides: the smallest k of 3 .. 9 whose option is chosen, 0 when none is.
    int sides() const;

    QGroupBox* Frame4 = nullptr; // "Lower Left Vertex"
    QGroupBox* Frame2 = nullptr; // "Size"
    QLineEdit* txtWidth = nullptr;
    QGroupBox* Frame6 = nullptr;              // "Sides"
    std::array<QRadioButton*, 10> OptSides{}; // indexes 3 .. 9
    QGroupBox* Frame7 = nullptr;              // "Style"
    QGroupBox* Frame5 = nullptr;              // "Color"
    QPushButton* cmdColor = nullptr;
    QPushButton* cmLineColor = nullptr;

    void cmdOk_Click() override;

  protected:
    void Form_Load() override;
    void DrawPreview() override;
};
