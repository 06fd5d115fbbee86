#pragma once

#include "platform/Form.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class PictureBox;
}

// "Tiling Options": while this window is shown, the drawings set every point also at its
// translates by the lattice of the tiling vectors T (in the tiling designer's basis), within the
// tiling radius, in the point's colour or in the colour of its tile.
class frmTilingSettings : public platform::Form {
    Q_OBJECT
  public:
    frmTilingSettings();
    static frmTilingSettings& get();
    // The window is loaded and shown: the drawings are tiled.
    static bool shown();
    // The window when it is loaded, else null.
    static frmTilingSettings* loaded();

    // ---- controls ----
    QGroupBox* Frame1 = nullptr;
    std::array<QLineEdit*, 4> txtT{};
    QLabel* Label3 = nullptr;
    QComboBox* cmbRadius = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton *optColor1 = nullptr, *optColor2 = nullptr;
    std::array<platform::PictureBox*, 9> picTileColors{};
    QPlainTextEdit* txtMsg = nullptr;
    QPushButton *cmdCancel = nullptr, *cmdHelp = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    platform::PictureBox* Picture1 = nullptr;

    // ---- public variables ----
    bool FormLoaded = false;

    // The tiling radius chosen, 0 .. 7.
    int radius() const;

    // ---- handlers ----
    void Form_Activate() override;
    void cmdCancel_Click();
    void cmdHelp_Click();
    void optColor1_Click();
    void optColor2_Click();
    void picTileColors_Click(int Index);
    void txtT_KeyPress(int Index, int& KeyAscii);

  protected:
    void Form_Attached() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

  private:
    void Form_Load();
    void showTileColours(bool visible);
    void hideWithItem();

    bool SelectOnFocus = true;
};
