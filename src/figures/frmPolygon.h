#pragma once

#include "figures/FigureDialog.h"

#include <QString>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace platform {
class PictureBox;
}

// "Regular Polygon": a regular polygon of 3 to 9 sides standing on a horizontal base edge whose
// left end and length are typed, filled or outlined.
class frmPolygon : public FigureDialog {
    Q_OBJECT
  public:
    frmPolygon();
    static frmPolygon& get();

    float VertexX = 0, VertexY = 0, BaseWidth = 0;

    // The number of sides: the smallest k of 3 .. 9 whose option is chosen, 0 when none is.
    int sides() const;

    QGroupBox* Frame4 = nullptr; // "Lower Left Vertex"
    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    QGroupBox* Frame2 = nullptr; // "Size"
    QLineEdit* txtWidth = nullptr;
    QGroupBox* Frame6 = nullptr;              // "Sides"
    std::array<QRadioButton*, 10> OptSides{}; // indexes 3 .. 9
    QGroupBox* Frame7 = nullptr;              // "Style"
    QRadioButton* optFilled = nullptr;
    QRadioButton* optOutline = nullptr;
    QGroupBox* Frame5 = nullptr; // "Color"
    platform::PictureBox* picColor = nullptr;
    QPushButton* cmdColor = nullptr;
    QPushButton* cmLineColor = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* cmbThickness = nullptr;

    void cmdOk_Click() override;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void RestoreSettings() override;

  private:
    void DrawPreview();
    void SetFillColor(int button);
    void cmLineColor_Click();
    void cmbThickness_Click();
    void SaveSettings();

    platform::ColorLong SavedFillColor = 0, SavedLineColor = 0;
    int SavedSides = 3;
    bool SavedFilled = false;
    int SavedThickness = 1;
    std::array<QString, 3> SavedTexts;
};
