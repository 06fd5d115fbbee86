#pragma once

#include "figures/FigureDialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
namespace platform {
class PictureBox;
}

// The two dialogs of the design's initial polygon as a figure: a square preview of the polygon
// beside their colour buttons, the thickness list and the colour check; no number boxes. They
// save their line colour and thickness at activation and put them back on Cancel.
class DesignPolygonDialog : public FigureDialog {
    Q_OBJECT
  public:
    platform::PictureBox* picPolygon = nullptr;
    QPushButton* cmLineColor = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* cmbThickness = nullptr;

    // Cancel and the close box.
    virtual void Restore() = 0;
    // Nothing to check: the drawing reads the dialog's colours and controls.
    void cmdOk_Click() override;

  protected:
    // `line`: the colour "Line Color" chooses, which is the preview's pen.
    DesignPolygonDialog(const char* objectName, const QString& caption, FigureColour line);
    // The preview at the left of `controls`, which stand above the thickness list and the check.
    void arrange(std::initializer_list<QWidget*> controls);
    virtual void DrawPreview() = 0;
    virtual void SaveSettings();
    // The line colour, the preview's pen and the thickness (which redraws) as saved, and the menu.
    void restoreLineAndThickness();

    void Form_Load() override;
    void Form_Activate() override;
    void RestoreSettings() override { Restore(); }

  private:
    void cmLineColor_Click();

    FigureColour m_line;
    platform::ColorLong SavedLineColor = 0;
    int SavedThickness = 1;
};

// "Design Polygon": colour and pen width of the design's initial polygon drawn as an outline
// figure, with a preview of the polygon.
class frmPolygonDesign : public DesignPolygonDialog {
    Q_OBJECT
  public:
    frmPolygonDesign();
    static frmPolygonDesign& get();

    void Restore() override;
    void cmdOk_Click() override;

  protected:
    void DrawPreview() override;
};

// "Filled Design Polygon": fill and border colours, border visibility and width of the design's
// initial polygon drawn filled, with a preview.
class frmPolygonFIll2 : public DesignPolygonDialog {
    Q_OBJECT
  public:
    frmPolygonFIll2();
    static frmPolygonFIll2& get();

    QPushButton* cmdColor = nullptr;
    QGroupBox* Frame7 = nullptr; // "Border"
    QRadioButton* optVisible = nullptr;
    QRadioButton* optInvisible = nullptr;

    void Restore() override;

  protected:
    void Form_Load() override;
    void DrawPreview() override;
    void SaveSettings() override;

  private:
    void SetFillColor(int button);

    platform::ColorLong SavedFillColor = 0;
    bool SavedVisible = true;
};

namespace figures {
// The preview box of a design-polygon dialog could not be drawn: the message, DialogResult 2, and
// the dialog hides (once it is shown).
void previewFailed(QDialog& dialog);
} // namespace figures
