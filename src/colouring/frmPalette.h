/*
 * Declares a dialog that edits a palette through two banks of picture boxes, each bank with one
 * box per palette entry, beside buttons and a function list. The click and key handlers are
 * public, so code outside the class can drive the editor as the widgets do, and the accessors let
 * a caller read the result. The selected index, the copied index, the mode flags and the saved
 * palettes are the state that handlers share between calls.
 */
#pragma once

#include "colouring/PaletteFile.h"
#include "platform/PictureBox.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Edit Palette": the 100 map colours as a 10 x 10 grid; select, recolour, copy, flip, rotate,
// rearrange, revert, load and save. OK commits the grid to the map colours.
class frmPalette : public QDialog {
    Q_OBJECT
  public:
    explicit frmPalette(QWidget* owner = nullptr);

    // No destructor is declared here, so destroying the dialog frees a control only if it has a Qt
    // parent inside the dialog.
    platform::PictureBox* picPalette = nullptr;
    std::array<platform::PictureBox*, palette::PaletteSize> picColors{};
    platform::PictureBox* picCopy = nullptr;
    std::array<platform::PictureBox*, palette::PaletteSize> picCopyColors{};
    QComboBox* cboFunctions = nullptr;
    QLabel *lblRed = nullptr, *lblGreen = nullptr, *lblBlue = nullptr;
    QPushButton *cmdDown = nullptr, *cmdUp = nullptr, *cmdFlipHor = nullptr, *cmdFlipVert = nullptr;
    QPushButton *cmdRotateLeft = nullptr, *cmdRotateRight = nullptr, *cmdRevert = nullptr,
                *cmdReorder = nullptr;
    QPushButton *cmdLoad = nullptr, *cmdSave = nullptr, *cmdOk = nullptr, *cmdCancel = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtCopyIndex = nullptr;
    QLabel* picInstr = nullptr;

    // The grid's colours.
    palette::Colours gridColours() const;
    std::int16_t selectedIndex() const { return SelectedColorIndex; }
    bool rearranging() const { return RearrangeMode; }
    // OK closed the editor with changed colours, which went into the map colours.
    bool committed() const { return m_committed; }

    void picColors_Click(int i);
    void picColors_DblClick(int i);
    void picCopyColors_Click(int i);
    void picCopyColors_DblClick(int i);
    void cboFunctions_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void transform(int kind); // 0 flip hori, 1 flip vert, 2 rotate L, 3 rotate R
    void cmdRevert_Click();
    void cmdReorder_Click();
    void cmdLoad_Click();
    void cmdSave_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    // The key arrives by reference so that the handler can change it before the text box sees it.
    void txtCopyIndex_KeyPress(int& keyAscii);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // QDialog comes here for Escape and for the window's close button too, so leaving the dialog
    // by those ways also runs this override.
    void reject() override;
    // Sees events only of objects on which this dialog is installed as filter; returning true
    // keeps the event from the watched object.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SelectColor(int n);
    void ApplyPaletteToDesign();
    void showComponents();
    void setCell(int i, std::int32_t colour);
    void drawFrame(int i, bool black);
    void setRearrangeControls(bool on);
    void fitToMode(bool rearranging);
    void Form_Unload();
    void step(int n);
    bool handleKey(QObject* watched, QKeyEvent* key);

    std::int16_t SelectedColorIndex = 0;
    bool ColorsChanged = false;
    std::int16_t CopiedColorIndex = 0;
    bool RearrangeMode = false;
    palette::Colours RearrangeBackup{};
    palette::Colours StartColors{};
    bool m_committed = false;
    bool m_selecting = false;
};
