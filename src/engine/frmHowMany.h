#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// "How Many?": the number of points (random mode) or of levels (deterministic mode) that Draw This
// Many draws. Ok and Cancel only hide it, so its numbers are kept from one use to the next.
class frmHowMany : public QDialog {
    Q_OBJECT
  public:
    explicit frmHowMany(QWidget* parent = nullptr);
    static frmHowMany& get();

    // Levels to draw in deterministic mode, and the last number of points entered.
    std::int16_t Iterations = 5;
    std::int32_t Points = 10000;

    QLabel* Label1 = nullptr;
    QLineEdit* txtPlay = nullptr;
    QWidget* Picture1 = nullptr;
    QRadioButton* optDrawAdd = nullptr;
    QRadioButton* optDrawUntil = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* Label2 = nullptr;

    void Form_Activate();
    void cmdOk_Click();
    void cmdCancel_Click();
    void txtPlay_KeyPress(int& keyAscii);

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    bool m_selectOnFocus = false;
    int m_width = 0;
};
