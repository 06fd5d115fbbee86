#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class PictureBox;
}

// "Coordinates": a point typed as two expressions. Ok and Cancel only hide it, so its boxes keep
// their texts; the caller reads PointX and PointY after Ok (DialogResult 1).
class frmTracePoint : public QDialog {
    Q_OBJECT
  public:
    explicit frmTracePoint(QWidget* parent = nullptr);
    static frmTracePoint& get();

    QLabel* lblX = nullptr;
    QLabel* lblY = nullptr;
    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    float PointX = 0;
    float PointY = 0;

    void cmdOk_Click();
    void cmdCancel_Click();

  public slots:
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool SelectOnFocus = true;
};

// "Trace Point Size": the radius of the trace dots, 1 to 20 pixels, with a preview.
class frmTracePointSize : public QDialog {
    Q_OBJECT
  public:
    explicit frmTracePointSize(QWidget* parent = nullptr);
    static frmTracePointSize& get();

    QLabel* Label1 = nullptr;
    QComboBox* cmbSize = nullptr;
    platform::PictureBox* picDot = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmbSize_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

  public slots:
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void drawPreview(int radius);
};
