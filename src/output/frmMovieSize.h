#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Set Frame Size": the movie creator's canvas size in pixels, from 50 up to the width of 6000
// twips. Ok and Cancel only hide it; the caller reads the accepted size from txtSize.
class frmMovieSize : public QDialog {
    Q_OBJECT
  public:
    explicit frmMovieSize(QWidget* parent = nullptr);
    static frmMovieSize& get();

    // The largest size offered: the pixel width of 6000 twips.
    static int maximumSize();

    QLabel* Label1 = nullptr;
    QLineEdit* txtSize = nullptr;
    QLabel* lblSizeMsg = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Form_Activate();
    void cmdOk_Click();
    void cmdCancel_Click();
    void txtSize_KeyPress(int& keyAscii);

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
};
