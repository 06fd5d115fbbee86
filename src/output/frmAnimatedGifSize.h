#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// "Create Fractal Movie": the pixel size, looping and frame time of the animated GIF the movie
// creator records, whether the movie viewer opens afterwards and whether the design view is
// recorded too. Go starts the recording; the recording reads the boxes while it runs, so the
// dialog only hides and keeps what was typed.
class frmAnimatedGifSize : public QDialog {
    Q_OBJECT
  public:
    explicit frmAnimatedGifSize(QWidget* parent = nullptr);
    static frmAnimatedGifSize& get();

    QLabel* Label1 = nullptr;
    QLineEdit* txtMovieSize = nullptr;
    QGroupBox* Frame1 = nullptr; // "Options"
    QRadioButton* optLoop[2] = {nullptr, nullptr};
    QLineEdit* txtLoop = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtTime = nullptr;
    QCheckBox* chkMovieviewer = nullptr;
    QCheckBox* chkDesignMovie = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QWidget* picNone = nullptr;
    QWidget* Picture2 = nullptr;

    bool SelectOnFocus = true;

    void Form_Load();
    void Form_Activate();
    void cmdOk_Click();
    void cmdCancel_Click();
    void BoxKeyPress(QLineEdit* box, int& keyAscii);

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool m_loaded = false;
};
