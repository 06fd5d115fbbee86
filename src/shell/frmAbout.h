#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace platform {
class PictureBox;
}

// The About box: the program's name, build date, terms and credits, and one of seven example
// fractals; a click on the picture or its name steps to the next. Also the splash at start-up.
class frmAbout : public QDialog {
    Q_OBJECT
  public:
    frmAbout();
    static frmAbout& get();

    // Fills the texts and shows a random example (run again each time the box is created).
    void Form_Load();
    void Picture1_Click();
    void lblName_Click();
    void cmdOk_Click();
    // Shows example k (1 to 7).
    void showExampleNumber(int k);
    int exampleShown() const { return m_example; }

    platform::PictureBox* Picture1 = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdOk = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString ShowExample(int k) const;
    int m_example = 1;
};
