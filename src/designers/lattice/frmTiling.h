#pragma once

#include "designers/DesignerWindow.h"
#include "designers/lattice/Tiling.h"

#include <QImage>

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class PictureBox;
}

// "Tiling with Integer Matrices": a self-affine tiling IFS from an integer matrix M, an optional
// change of basis B and residue vectors picked in a view of the lattice B Z^2.
class frmTiling : public DesignerWindow {
    Q_OBJECT
  public:
    frmTiling();
    static frmTiling& get();

    // ---- controls ----
    QGroupBox* Frame1 = nullptr;
    std::array<QLineEdit*, 4> txtM{};
    QLabel *lblDet = nullptr, *lblTrace = nullptr;
    QLabel *Label3 = nullptr, *lblEigType = nullptr, *Label4 = nullptr, *lbleig1 = nullptr, *lbleig2 = nullptr;
    QCheckBox* chkbasis = nullptr;
    QLabel* lblB = nullptr;
    std::array<QLineEdit*, 4> txtb{};
    QGroupBox* Frame2 = nullptr;
    platform::PictureBox* picDraw = nullptr;
    QPushButton *cmdDraw = nullptr, *cmdClear = nullptr;
    QLabel *Label1 = nullptr, *lblRV = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton *opttile1 = nullptr, *opttile2 = nullptr;
    platform::PictureBox *picMethod1 = nullptr, *picMethod2 = nullptr, *picH = nullptr;
    // The formula pictures 1 .. 4 (index 0 unused).
    std::array<QImage, 5> formulas;
    QPushButton *cmdApply = nullptr, *cmdCancel = nullptr, *cmdClose = nullptr, *cmdHelp = nullptr;

    // ---- public variables ----
    // The change of basis as last read from the B boxes (the identity while it is not used).
    float B11 = 1, B12 = 0, B21 = 0, B22 = 1;

    // Draws the parallelograms B M (unit square) of the tiling, the axes and the fundamental cell.
    void DrawParallelograms(float& xmin, float& xmax, float& ymin, float& ymax);

    // The lattice view and its choice, for the windows that show them.
    bool latticeDrawn() const { return LatticeDrawn; }
    const tiling::ResidueSet& residues() const { return Residues; }
    const tiling::View& view() const { return LatticeView; }

    // ---- handlers ----
    void cmdApply_Click() { Create(); }
    void chkbasis_Click();
    void cmdDraw_Click();
    void cmdClear_Click();
    void cmdHelp_Click();
    void picDraw_KeyDown(int& KeyCode, int Shift);
    void picDraw_KeyUp(int& KeyCode, int Shift);
    void picDraw_MouseUp(int Button, int Shift, double X, double Y);
    void txtM_KeyPress(int Index, int& KeyAscii);
    void txtM_LostFocus(int Index);
    void Form_Resize();

  protected:
    bool BuildIfs() override;
    void onActivate() override;
    void afterCreate() override;
    void beforeHide(HideReason reason) override;
    platform::PictureBox* drawingPicture() override;
    void Form_Attached() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildControls();
    void Form_Load();
    void ShowMatrixProperties();
    bool ReadBasisMatrix();
    // B from the boxes when the change of basis is used, else the identity; false after a message.
    bool currentBasis();
    // M from the boxes; an entry that is no 16-bit integer gives its message and an empty result.
    std::optional<tiling::IntMatrix> readM();
    void DrawLatticeView(float xmin, float xmax, float ymin, float ymax);
    void DrawLatticePoints();
    void drawPoint(int i, int j);
    void ClearResidueVectors();
    bool MakeTilingIFS();
    void showFormulas();
    // 3 pixels of the view in its x units.
    double pointRadius() const;

    tiling::ResidueSet Residues;
    bool LatticeDrawn = false;
    tiling::View LatticeView;
    float ViewHalfWidth = 0;
    bool KeyHeld = false;
    bool SelectOnFocus = true;
};
