#pragma once

#include "designers/DesignerWindow.h"
#include "designers/lattice/SymmetricFractal.h"

#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class PictureBox;
class TextBox;
}

// "Symmetric Fractals": an IFS whose attractor has the symmetry of the cyclic group Zn or the
// dihedral group Dn, made by applying every group element after one typed affine map or after
// each map of an IFS of the fractals list.
class frmSymmetric : public DesignerWindow {
    Q_OBJECT
  public:
    frmSymmetric();
    static frmSymmetric& get();

    // ---- controls ----
    QGroupBox* Frame1 = nullptr;
    platform::PictureBox* Picture1 = nullptr; // holds the group options; takes the focus
    std::array<QRadioButton*, 2> optGroup{};  // 0 dihedral, 1 cyclic
    QLabel* Label1 = nullptr;
    QComboBox* cmbN = nullptr;              // "2" .. "100"
    std::array<QRadioButton*, 2> optBase{}; // 0 base affine map, 1 IFS from the fractals list
    QGroupBox* frmBase = nullptr;
    std::array<platform::TextBox*, 5> txtMatrix{}; // 1 .. 4, row by row
    platform::PictureBox* picVector = nullptr;
    platform::TextBox *txtE = nullptr, *txtF = nullptr;
    QGroupBox* frmList = nullptr;
    QComboBox* cmbIFSList = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton *cmdCreate = nullptr, *cmdClose = nullptr, *cmdCancel = nullptr, *cmdHelp = nullptr;

    // Refills the list of IFS from the Fractals menu, the first name chosen.
    void MakeFractalList();

    // n as chosen, and the group.
    int order() const;
    symmetric::Group group() const;

    // ---- handlers ----
    void cmdCreate_Click();
    void cmdHelp_Click();
    void cmdReset_Click();
    void optGroup_Click(int Index);
    void optBase_Click(int Index);

  protected:
    bool BuildIfs() override;
    void onActivate() override;
    void beforeHide(HideReason reason) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Form_Attached() override;

  private:
    void Form_Load();
    bool MakeBaseIFS(std::int16_t& n);
    bool MakeListIFS(std::int16_t& n);
    // Refills the list when it no longer matches the Fractals menu.
    void checkListFreshness();
    QStringList entryCaptions() const;
    QStringList listedNames() const;
    void focusOnEntry();

    bool SelectOnFocus = false;
};
