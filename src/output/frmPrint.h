#pragma once

#include "output/PrintJob.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {
class PictureBox;
class Printer;
} // namespace platform

// The Print window: prints the fractal and design pictures and the code of the current IFS, or
// writes the code to a text file. It exists once and hides when done.
class frmPrint : public QDialog {
    Q_OBJECT
  public:
    explicit frmPrint(QWidget* parent = nullptr);
    ~frmPrint() override;
    static frmPrint& get();

    // ---- controls ----
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cboPrinters = nullptr;
    QCheckBox* chkText = nullptr;
    QGroupBox* Frame2 = nullptr;
    QWidget* Picture1 = nullptr;
    std::array<QCheckBox*, 6> chkwhat{};
    QGroupBox* Frame3 = nullptr;
    QWidget* Picture2 = nullptr;
    std::array<QCheckBox*, 3> chkOptions{};
    QLabel* Label2 = nullptr;
    QGroupBox* frmImages = nullptr;
    QWidget* Picture4 = nullptr;
    std::array<QRadioButton*, 3> optImages{};
    QGroupBox* frmOrientation = nullptr;
    QWidget* Picture3 = nullptr;
    std::array<QRadioButton*, 2> optOrient{};
    QGroupBox* frmCopies = nullptr;
    QWidget* Picture5 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtcopies = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QCheckBox* chkCollate = nullptr;
    QLabel* imgcollate = nullptr;
    platform::PictureBox* picResults = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    // ---- form-level values (twips) ----
    std::int16_t LeftMargin = 720;
    std::int16_t TopMargin = 720;
    std::int16_t BottomMargin = 720;

    // The list entry that sends the pages to a PDF file instead of a printer.
    static QString pdfEntry();

    // ---- event handlers ----
    void Form_Activate();
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void chkwhat_Click(int Index);
    void chkOptions_Click(int Index);
    void optImages_Click(int Index);
    void optOrient_Click(int Index);
    void chkText_Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    bool ImagesFitSideBySide();
    void CheckSideBySide();
    void PrintToTextFile();
    void showSideBySideWarning();
    void enableForText(bool textChecked);
    void showPage(int page);
    // The current printer's device name (the system default, or the PDF file where there is none).
    QString currentPrinterName() const;
    // A printer object for the current printer in its orientation; pdfFile where it is the PDF entry.
    std::unique_ptr<platform::Printer> makePrinter(const QString& name, const QString& pdfFile) const;
    std::array<QImage, 3> pictures() const;
    // Runs the printer job; false when it stopped with "Printer Error" or was given up.
    bool printJob();

    // The folder of the code text file, kept for the run.
    QString TextFolder;
    std::int16_t TextFolderSet = 0;
    QString PdfFolder;
};
