#pragma once

#include "figures/FigureDialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QGroupBox;
namespace platform {
class PictureBox;
}

// "Design Polygon": colour and pen width of the design's initial polygon drawn as an outline
// figure, with a preview of the polygon.
class frmPolygonDesign : public FigureDialog {
    Q_OBJECT
  public:
    frmPolygonDesign();
    static frmPolygonDesign& get();

    platform::PictureBox* picPolygon = nullptr;
    QPushButton* cmLineColor = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* cmbThickness = nullptr;

    // Cancel and the close box.
    void Restore();
    void cmdOk_Click() override;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void RestoreSettings() override { Restore(); }

  private:
    void DrawPreview();
    void cmLineColor_Click();

    platform::ColorLong SavedLineColor = 0;
    int SavedThickness = 1;
};

// "Filled Design Polygon": fill and border colours, border visibility and width of the design's
// initial polygon drawn filled, with a preview.
class frmPolygonFIll2 : public FigureDialog {
    Q_OBJECT
  public:
    frmPolygonFIll2();
    static frmPolygonFIll2& get();

    platform::PictureBox* picPolygon = nullptr;
    QPushButton* cmdColor = nullptr;
    QPushButton* cmLineColor = nullptr;
    QGroupBox* Frame7 = nullptr; // "Border"
    QRadioButton* optVisible = nullptr;
    QRadioButton* optInvisible = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* cmbThickness = nullptr;

    void Restore();
    void cmdOk_Click() override;

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void RestoreSettings() override { Restore(); }

  private:
    void DrawPreview();
    void SetFillColor(int button);
    void cmLineColor_Click();

    platform::ColorLong SavedFillColor = 0, SavedBorderColor = 0;
    bool SavedVisible = true;
    int SavedThickness = 1;
};

namespace figures {
// The preview box of a design-polygon dialog could not be drawn: the message, DialogResult 2, and
// the dialog hides (once it is shown).
void previewFailed(QDialog& dialog);
} // namespace figures
