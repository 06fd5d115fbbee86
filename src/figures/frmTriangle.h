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

// "Triangle": an equilateral triangle (corner and base width), a right triangle (corner, width
// and height) or an arbitrary one (three vertices), filled or outlined.
class frmTriangle : public FigureDialog {
    Q_OBJECT
  public:
    frmTriangle();
    static frmTriangle& get();

    // Written by OK for the equilateral and right types; the arbitrary type writes TriangleVertices.
    float CornerX = 0, CornerY = 0, TriWidth = 0, TriHeight = 0;

    QGroupBox* frmCorner = nullptr; // "Lower Left Corner"
    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    QGroupBox* frmSize = nullptr; // "Size"
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtHeight = nullptr;
    QGroupBox* frmCoord = nullptr;         // "Coordinates"
    std::array<QLineEdit*, 6> txtPoints{}; // x1, y1, x2, y2, x3, y3
    QGroupBox* Frame6 = nullptr;           // "Type"
    QRadioButton* optEquil = nullptr;
    QRadioButton* optRight = nullptr;
    QRadioButton* optGeneral = nullptr;
    QGroupBox* Frame7 = nullptr; // "Style"
    QRadioButton* optFilled = nullptr;
    QRadioButton* optOutline = nullptr;
    QGroupBox* Frame5 = nullptr; // "Color"
    platform::PictureBox* picColor = nullptr;
    QPushButton* cmdFillColor = nullptr;
    QPushButton* cmdLineColor = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* cmbThickness = nullptr;

    void cmdOk_Click() override;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void RestoreSettings() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void DrawPreview();
    void SetFillColor(int button);
    void cmdLineColor_Click();
    void cmbThickness_Click();
    void optEquil_Click();
    void optRight_Click();
    void optGeneral_Click();
    void txtWidth_Change();
    void txtHeight_Change();
    void SaveSettings();

    // True while that box has the focus: only the box being edited drives the other.
    bool EditingWidth = false, EditingHeight = false;

    platform::ColorLong SavedFillColor = 0, SavedLineColor = 0;
    // 0 equilateral, 1 right, 2 arbitrary.
    int SavedType = 0;
    bool SavedFilled = false;
    int SavedThickness = 1;
    std::array<QString, 4> SavedTexts;
};
