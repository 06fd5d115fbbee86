#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The Evaluate dialog: the user types one expression and gets its value. Modal, shown through
// platform::runModal; it hides rather than closes and lives as long as the program.
class frmEvaluate : public QDialog {
    Q_OBJECT
  public:
    explicit frmEvaluate(QWidget* parent = nullptr);
    static frmEvaluate& get();

    QLineEdit* txtExpression = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    // The value of the last expression accepted with Ok.
    float ExpressionValue = 0;

    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

  public slots:
    // Esc and the window's close button: the same as Cancel, so a stale Ok is never read.
    void reject() override;
};
