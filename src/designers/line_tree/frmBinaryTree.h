#pragma once

#include "designers/DesignerWindow.h"
#include "designers/line_tree/BinaryTree.h"

class QCheckBox;
class SelectOnFocus;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class PictureBox;
class TextBox;
}

// "Symmetric Binary Tree": a trunk with two branches turned by an angle and shortened by a ratio at
// every level, or separate left and right branches; its IFS for the deterministic or the random
// drawing, and the self-contacting ratio of the symmetric tree.
class frmBinaryTree : public DesignerWindow {
    Q_OBJECT
  public:
    frmBinaryTree();
    static frmBinaryTree& get();

    // ---- controls ----
    QGroupBox* Frame1 = nullptr; // "Branching Angle"
    platform::TextBox* txtAngle = nullptr;
    platform::TextBox* txtAngleRight = nullptr;
    QLabel *lblAngleL = nullptr, *lblAngleR = nullptr, *Label1 = nullptr;
    QGroupBox* Frame2 = nullptr; // "Scaling Ratio"
    platform::TextBox* txtRatio = nullptr;
    platform::TextBox* txtRatioRight = nullptr;
    QLabel *lblRatioL = nullptr, *lblRatioR = nullptr, *Label2 = nullptr;
    QWidget* Picture2 = nullptr; // the "R" button with its label
    QPushButton* cmdSelf = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* Frame3 = nullptr; // "IFS method"
    QWidget* Picture1 = nullptr; // the two drawing methods
    QRadioButton *optRandom = nullptr, *optDet = nullptr;
    QCheckBox *chkRecursion = nullptr, *chkTips = nullptr;
    QLabel* lblBranchTips = nullptr;
    QPushButton* cmdSetup = nullptr;
    QCheckBox* chkNonSym = nullptr;
    platform::PictureBox* picInst = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr; // the symmetric and the non-symmetric diagram
    QPushButton *cmdCancel = nullptr, *cmdClose = nullptr, *cmdHelp = nullptr;

    // ---- public variables ----
    float BranchAngle = 0;  // degrees; the left branch's of the non-symmetric tree
    float ScalingRatio = 0; // the left branch's of the non-symmetric tree
    float BranchAngleRight = 0;
    float ScalingRatioRight = 0;

    // ---- handlers ----
    void cmdSetup_Click() { Create(); }
    void cmdSelf_Click();
    void chkNonSym_Click();
    void chkRecursion_Click();
    void chkTips_Click();
    void cmdHelp_Click();

  protected:
    bool BuildIfs() override;
    void onActivate() override;
    void beforeHide(HideReason reason) override;
    bool resetsDeterministic() const override;
    bool* recursionFlag() override;
    bool useRecursionChecked() const override;

  private:
    void Form_Load();
    void ShowInstructions();
    void ShowInstructionsNonSym();
    void printInstructions(std::initializer_list<const char*> lines);
    platform::TextBox* boxOf(bintree::Box box) const;
    void refuse(const bintree::Refusal& refusal);

    // The four number boxes select their whole text when entered from the keyboard.
    SelectOnFocus* selectOnFocus = nullptr;
};
