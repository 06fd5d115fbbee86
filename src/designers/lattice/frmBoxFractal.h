#pragma once

#include "designers/DesignerWindow.h"
#include "designers/lattice/BoxFractal.h"

#include <array>
#include <cstdint>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace platform {
class PictureBox;
}

// "Box Fractal Design": the unit square cut into n x n boxes; the boxes the user leaves become the
// maps of an IFS of similarities.
class frmBoxFractal : public DesignerWindow {
    Q_OBJECT
  public:
    frmBoxFractal();
    static frmBoxFractal& get();

    // ---- controls ----
    QGroupBox* fraSize = nullptr;
    std::array<QRadioButton*, lattice::MaxGrid + 1> optsize{}; // 2 .. 10
    platform::PictureBox* picBox = nullptr;
    platform::PictureBox* picInst = nullptr;
    QPushButton *cmdSetup = nullptr, *cmdReset = nullptr, *cmdCancel = nullptr, *cmdClose = nullptr,
                *cmdHelp = nullptr;

    // ---- public variables ----
    std::int16_t BoxCount = 0;

    // A full grid of n x n kept boxes (BoxCount is the caller's).
    void DrawBoxes2(std::int16_t n);
    // The box side of the selected size, 0 when none is selected.
    std::int16_t GetBoxSize() const;
    bool boxKept(int row, int column) const { return KeptBoxes[row][column]; }

    // ---- handlers ----
    void optsize_Click(int Index);
    void picBox_MouseUp(int Button, int Shift, double X, double Y);
    void cmdReset_Click();
    void cmdSetup_Click();
    void cmdHelp_Click();

  protected:
    bool BuildIfs() override;
    void onActivate() override;
    void afterCreate() override;
    void beforeHide(HideReason reason) override;

  private:
    void Form_Load();
    // The selected size, 0 when none is selected.
    int selectedSize() const;
    void drawBox(int row, int column, bool kept);
    void MakeBoxIFS(std::int16_t n);

    lattice::BoxTable KeptBoxes{};
    std::int16_t BoxSize = 0;
};
