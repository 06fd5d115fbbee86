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

// "Circle": the circle or disc initial figure (centre and radius), with its colours and line
// thickness. The Filled / Outline choice lives in the fill style of the preview.
class frmCircle : public FigureDialog {
    Q_OBJECT
  public:
    frmCircle();
    static frmCircle& get();

    // Set to 0.5 by every load, then written by OK box by box.
    float CenterX = 0, CenterY = 0, Radius = 0;

    QGroupBox* Frame2 = nullptr; // "Location"
    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    QLineEdit* txtRadius = nullptr;
    QGroupBox* Frame4 = nullptr; // "Style"
    QRadioButton* optFilled = nullptr;
    QRadioButton* optOutline = nullptr;
    QGroupBox* Frame3 = nullptr; // "Color"
    platform::PictureBox* picColor = nullptr;
    QPushButton* cmdColor = nullptr;
    QPushButton* cmLineColor = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* cmbThickness = nullptr;

    // The fill colour dialog; rightButton: the edge takes the colour too.
    void SetFillColor(bool rightButton);
    void cmdOk_Click() override;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void RestoreSettings() override;

  private:
    void DrawPreview();
    void cmLineColor_Click();
    void cmbThickness_Click();
    void SaveSettings();

    platform::ColorLong SavedFillColor = 0, SavedLineColor = 0;
    bool SavedFilled = false;
    int SavedThickness = 1;
    std::array<QString, 3> SavedTexts;
};
