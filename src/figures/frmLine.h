#pragma once

#include "figures/FigureDialog.h"

#include <QString>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class PictureBox;
}

// "Line": the segment initial figure between two typed end points, its colour and pen width. Its
// thickness list also sets FigureLineWidth.
class frmLine : public FigureDialog {
    Q_OBJECT
  public:
    frmLine();
    static frmLine& get();

    float X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;

    QGroupBox* Frame1 = nullptr; // "Coordinates"
    QLabel* Label1 = nullptr;
    QLineEdit* txtX1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtY1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtX2 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtY2 = nullptr;
    QLabel* Label6 = nullptr;
    platform::PictureBox* picColor = nullptr; // a strip showing the line's colour and width
    QPushButton* cmdColor = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* cmbWidth = nullptr;

    void cmdOk_Click() override;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void RestoreSettings() override;

  private:
    void DrawStrip();
    void ChooseLineColour();
    void cmbWidth_Click();
    void SaveSettings();

    platform::ColorLong SavedColor = 0;
    int SavedWidthIndex = 0;
    std::array<QString, 4> SavedTexts;
};
