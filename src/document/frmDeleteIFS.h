#pragma once

#include <QDialog>

#include <vector>

class QCheckBox;
class QFrame;
class QPushButton;
class QScrollBar;
class QWidget;

// "Delete From List": one check box per list entry in a scrolled frame; Delete removes the ticked
// entries. Created once and hidden between uses; the check boxes after the first are made anew
// each time it opens.
class frmDeleteIFS : public QDialog {
    Q_OBJECT
  public:
    explicit frmDeleteIFS(QWidget* parent = nullptr);
    static frmDeleteIFS& get();

    QFrame* picOuter = nullptr;
    QWidget* picInner = nullptr;
    std::vector<QCheckBox*> chkFractal; // item 0 always exists
    QScrollBar* vbarPic = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Check boxes for the given captions (the first reuses item 0), unticked, and the inner
    // picture's height to hold them.
    void fillChecks(const QStringList& captions);
    void ArrangeControls();
    void vbarPic_Change();
    void cmdDelete_Click();
    void cmdCancel_Click();

  protected:
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void destroyExtraChecks();
};
