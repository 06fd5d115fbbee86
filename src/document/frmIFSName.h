#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Fractal Name": a new name for the current IFS. Made for each use, starting empty.
class frmIFSName : public QDialog {
    Q_OBJECT
  public:
    explicit frmIFSName(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOk_Click();
    void cmdCancel_Click();

  protected:
    void reject() override;
};
