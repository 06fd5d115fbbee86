#pragma once

#include "common/SelectOnFocus.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// "Grid Size": the spacing of a window's grid in world units, one size for both directions
// unless "Use different x/y sizes" is ticked. The caller shows it modally and, after OK
// (DialogResult 1), takes GridX, and GridY when chkScale is ticked. Ok and Cancel only hide it,
// so each window finds its own last entries again.
class frmGridSize : public QDialog {
    Q_OBJECT
  public:
    explicit frmGridSize(QWidget* parent = nullptr);
    // The fractal window's dialog.
    static frmGridSize& get();

    float GridX = 0, GridY = 0;

    QLabel* lblxgrid = nullptr;
    QLineEdit* txtGrid = nullptr;
    QLabel* lblygrid = nullptr;
    QLineEdit* txtygrid = nullptr;
    QWidget* Picture1 = nullptr;
    QCheckBox* chkScale = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOk_Click();
    void cmdCancel_Click();
    void chkScale_Click();
    void Form_Activate();
    // The sizes differ: the check box is ticked.
    bool differentSizes() const;

  public slots:
    // The close box is a Cancel.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    SelectOnFocus* m_selectOnFocus = nullptr;
};

// The design window's own "Grid Size" (also the line-fractal designer's): the same dialog with
// entries of its own.
class frmDesignGridSize : public frmGridSize {
    Q_OBJECT
  public:
    explicit frmDesignGridSize(QWidget* parent = nullptr);
    static frmDesignGridSize& get();
};
