/*
 * Declares the gradient options window, whose controls are public and hold the colours and
 * thresholds themselves. Handlers change a control or NumColors and then redraw, so outside code
 * that does the same must call the redraw methods too. The private members hold what the controls
 * cannot show: the colours for Reset and the last folders used.
 */
#pragma once

#include "colouring/Gradient.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <array>
#include <cstdint>

// Only pointers to these are needed here; code that uses the controls includes their Qt headers
// itself.
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Gradient Color Options": the gradient method of random drawing, the base colours, the
// pixel-count thresholds and the gradient built from the base colours.
class frmPixelColoring : public platform::Form {
    Q_OBJECT
  public:
    frmPixelColoring();
    static frmPixelColoring& get();

    // ---- controls ----
    QGroupBox* fraOptions = nullptr;
    std::array<QRadioButton*, 7> optColoring{}; // 1 .. 6; 0 unused
    QGroupBox* fraBase = nullptr;
    std::array<platform::PictureBox*, gradient::BaseCount> picColors{};
    QComboBox* cmbColors = nullptr;
    std::array<QLineEdit*, gradient::BaseCount> txtCount{};
    std::array<QLabel*, gradient::BaseCount> lblCount{};
    std::array<QFrame*, gradient::BaseCount> lineCount{};
    QLabel* lblPC = nullptr;
    std::array<platform::PictureBox*, gradient::StripCount> picGradient{};
    QPushButton *cmdDefault = nullptr, *cmdLoad = nullptr, *cmdSave = nullptr, *cmdClose = nullptr;

    // ---- public variables ----
    bool FormLoaded = false;
    // Meant to be 2 to 7. It is not tied to cmbColors, so whoever sets it also sets the list
    // index.
    std::int16_t NumColors = 7;

    static void GetRGBColors(std::int32_t colour, std::int32_t& red, std::int32_t& green,
                             std::int32_t& blue) {
        gradient::GetRGBColors(colour, red, green, blue);
    }
    // The selected method 1 .. 6, 0 when none is.
    int selectedOption() const;
    // The base colours as the boxes show them.
    gradient::BaseColours baseColours() const;

    // Redraws strips, labels and lines but leaves visibility alone; enough after a colour change.
    void BuildGradient();
    // Needed after NumColors changes, as it shows or hides rows before it redraws.
    void ShowBaseColors();
    void SaveGradientFile();
    void LoadGradientFile();

    // ---- handlers ----
    void cmbColors_Click();
    void picColors_Click(int i);
    void optColoring_Click(int i);
    void cmdDefault_Click();
    void cmdLoad_Click();
    void cmdSave_Click();
    void cmdClose_Click();
    void Form_Activate() override;
    void txtCount_Change(int i);
    void txtCount_KeyPress(int i, int& keyAscii);

  protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Hidden() override;

  private:
    void Form_Load();
    int stripTopPixels(int j) const;
    // Stays false while the constructor builds the controls and turns true near the end of
    // Form_Load().
    bool m_selectOnFocus = false;
    gradient::BaseColours m_resetColors{};
    QString m_saveFolder, m_loadFolder;
};
