#pragma once

#include "design_window/TransformDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;

// "Stretch and Shear": horizontal and vertical stretch in percent and shear angles in degrees
// (any expressions). Hidden, not closed, after OK or Cancel. The caller reads StretchX, StretchY,
// ShearX and ShearY after DialogResult 1.
class frmSkew : public TransformDialog {
    Q_OBJECT
  public:
    explicit frmSkew(QWidget* parent = nullptr);
    static frmSkew& get();

    float StretchX = 0, StretchY = 0;
    float ShearX = 0, ShearY = 0;

    QGroupBox* Frame1 = nullptr; // "Stretch"
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit* txtStrHori = nullptr;
    QLineEdit* txtStrVert = nullptr;
    QGroupBox* Frame2 = nullptr; // "Shear"
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QLineEdit* txtSkewHori = nullptr;
    QLineEdit* txtSkewVert = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr;

    void cmdOk_Click() override;
    void cmdCancel_Click() override;

  private:
    // Evaluates a box into value; on failure shows the message and puts the selection on the box.
    bool read(QLineEdit* box, float& value, const char* what);
    void refuseBox(QLineEdit* box, const QString& text);
};
