#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// "Axis Thickness": a list of widths from 1 to 21 pixels for the fractal window's axes. Ok and
// Cancel only hide it, so the list keeps the entry chosen last; the caller reads the index.
class frmAxisSize : public QDialog {
    Q_OBJECT
  public:
    explicit frmAxisSize(QWidget* parent = nullptr);
    static frmAxisSize& get();

    QLabel* Label1 = nullptr;
    QComboBox* cmbThickness = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOk_Click();
    void cmdCancel_Click();

  protected:
    void reject() override;

  private:
    void Form_Load();
};
