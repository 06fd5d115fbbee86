#pragma once

#include "designers/DesignerWindow.h"

class QGroupBox;
class SelectOnFocus;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace platform {
class PictureBox;
}

// "Pythagorean Tree": the angle between a black square and the red square standing on the left
// leg of the right triangle over its top edge, a picture of the three squares, and the three-map
// IFS of the tree.
class frmPythagorean : public DesignerWindow {
    Q_OBJECT
  public:
    frmPythagorean();
    static frmPythagorean& get();

    // ---- controls ----
    QLabel* Label6 = nullptr;
    QGroupBox* Frame1 = nullptr; // "Angle"
    QLineEdit* txtTheta = nullptr;
    QLabel* Label1 = nullptr; // "degrees"
    QLabel* Label8 = nullptr; // "0 < angle < 90"
    QSlider* sliTheta = nullptr;
    QLabel *Label2 = nullptr, *Label4 = nullptr, *Label3 = nullptr; // the slider's scale
    QLabel* Label5 = nullptr;
    QLabel* Label7 = nullptr;
    platform::PictureBox* picImage = nullptr;
    QPushButton *cmdSetup = nullptr, *cmdCancel = nullptr, *cmdClose = nullptr, *cmdHelp = nullptr;

    // The Public procedure that puts the design window round the tree.
    void SetUpDesign();

    // ---- handlers ----
    void cmdSetup_Click() { Create(); }
    void cmdHelp_Click();
    void txtTheta_KeyPress(int& KeyAscii);
    void txtTheta_LostFocus();
    void sliTheta_KeyDown(int& KeyCode, int Shift);
    void sliTheta_Scroll();
    void picImage_MouseUp(int Button);

  protected:
    bool BuildIfs() override;
    void beforeHide(HideReason reason) override;
    bool resetsDeterministic() const override { return true; }
    void fitDesignWindow() override;

  private:
    void Form_Load();
    void MakeIFS(float alpha);
    // The picture of the squares at the angle the text box holds (the argument is not used).
    void DrawSquares(float unused = 0);
    void setSliderValue(int value);
    // The angle refused by Enter or on leaving the box.
    void angleMessage();

    // The angle box selects its whole text when entered from the keyboard (not armed at load).
    SelectOnFocus* selectOnFocus = nullptr;
    // The angle box's text the squares were last drawn with: the angle in force.
    QString m_drawnAngleText;
};
