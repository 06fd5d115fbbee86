#pragma once

#include "document/IfsRecord.h"
#include "platform/Color.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

// "Swap": exchanges two maps of the current IFS, their colours, or both. Several swaps may be made
// while it is open; Close keeps them and marks the IFS edited, Cancel puts the IFS back as it was
// when the dialog opened. Created on first use, then only hidden.
class frmSwap : public QDialog {
    Q_OBJECT
  public:
    explicit frmSwap(QWidget* parent = nullptr);
    static frmSwap& get();

    QComboBox* cmbList1 = nullptr;
    QComboBox* cmbList2 = nullptr;
    QGroupBox* Frame1 = nullptr;            // "Transformations"
    std::array<QRadioButton*, 3> OptSwap{}; // IFS only, colours only, both
    QPushButton* cmdSwap = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdCancel = nullptr;
    QWidget* picBlank = nullptr;

    // Writes map i of the current IFS into row i of the function table in the current code form.
    static void DisplayIFS(int i);

    void Form_Activate();
    void cmdSwap_Click();
    void cmdClose_Click();
    void cmdCancel_Click();
    // The window's close box: behaves as Close unless the program is closing.
    void Form_QueryUnload(bool& cancel);

    // The maps of the last swap (0-based) and whether coefficients moved since the last Close or
    // Cancel; read by tests.
    std::int16_t swapMap1() const { return SwapMap1; }
    std::int16_t swapMap2() const { return SwapMap2; }
    bool swapped() const { return Swapped; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void redrawDesign();
    void finishClose();

    IfsRecord SavedIfs;
    // The colour boxes and the committed map colours as they were when the dialog opened, so
    // that Cancel undoes every colour swap, not only the last.
    std::array<platform::ColorLong, IfsRecord::MaxMaps> SavedColors{};
    std::array<std::int32_t, IfsRecord::MaxMaps> SavedMapColors{};
    bool Swapped = false;
    std::int16_t SwapMap1 = 0;
    std::int16_t SwapMap2 = 0;
};
