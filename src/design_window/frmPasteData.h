#pragma once

#include "common/SelectOnFocus.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// "Placement": the exact place and size of a floating picture in world units, as one chosen
// corner, a width and a height. The caller fills the boxes and values, shows it modally and reads
// the values after OK (DialogResult 1). Ok and Cancel only hide it, so the corner, the texts and
// the values are kept for the next showing.
class frmPasteData : public QDialog {
    Q_OBJECT
  public:
    explicit frmPasteData(QWidget* parent = nullptr);
    static frmPasteData& get();

    float PasteX = 0, PasteY = 0;
    float PasteWidth = 0, PasteHeight = 0;
    // 0 lower left, 1 upper left, 2 upper right, 3 lower right.
    std::int16_t PasteCorner = 0;

    QGroupBox* Frame1 = nullptr;
    QWidget* Picture1 = nullptr;
    QFrame* picCoords = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtX = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtY = nullptr;
    std::array<QRadioButton*, 4> optCorner{};
    QGroupBox* frame2 = nullptr;
    QWidget* Picture2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtWidth = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtHeight = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOk_Click();
    void cmdCancel_Click();
    void optCorner_Click(int index);
    void Form_Activate();

  public slots:
    // The close box is a Cancel.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    SelectOnFocus* m_selectOnFocus = nullptr;
};
