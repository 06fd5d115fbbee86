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

// "Rectangle": the rectangle or square initial figure (lower left corner, width, height), filled
// or outlined, with its colours and line thickness.
class frmRectangle : public FigureDialog {
    Q_OBJECT
  public:
    frmRectangle();
    // The loaded form (loading it when needed).
    static frmRectangle& get();

    // Written by OK, box by box.
    float CornerX = 0, CornerY = 0, RectWidth = 0, RectHeight = 0;

    QGroupBox* Frame4 = nullptr; // "Lower Left Corner"
    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    QGroupBox* Frame2 = nullptr; // "Size"
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtHeight = nullptr;
    QGroupBox* Frame6 = nullptr; // "Type"
    QRadioButton* optRectangle = nullptr;
    QRadioButton* optsquare = nullptr;
    QGroupBox* Frame7 = nullptr; // "Style"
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
    void txtWidth_Change();
    void txtHeight_Change();
    void SaveSettings();

    platform::ColorLong SavedFillColor = 0, SavedLineColor = 0;
    bool SavedFilled = false, SavedSquare = true;
    int SavedThickness = 1;
    std::array<QString, 4> SavedTexts;
};
