#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The modal dialog for the side of the fractal picture, in inches, pixels or centimetres. It is
// made afresh for every showing; OK stores the side in ImageSizeTwips and sets DialogResult.
class frmImageSize : public QDialog {
    Q_OBJECT
  public:
    explicit frmImageSize(QWidget* parent = nullptr);

    QLineEdit* txtSize = nullptr;
    std::array<QRadioButton*, 3> optUnits{}; // 0 inches, 1 pixels, 2 cm
    QLabel* lblInches = nullptr;
    QLabel* lblpixels = nullptr;
    QLabel* lblcms = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOk_Click();
    void cmdCancel_Click();
    void optUnits_Click(int index);

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    void Form_Load();
    void txtSize_KeyPress(int& keyAscii);

    std::int16_t MaxPixels = 0;
    std::int16_t CurrentUnit = 1;
    bool SelectOnFocus = false;
};
