#pragma once

#include "designers/DesignerWindow.h"
#include "designers/lattice/ComplexPlot.h"

#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class PictureBox;
class TextBox;
}

// "Complex Bases": the IFS z -> bz, z -> bz + b of a complex base b inside the unit circle, drawn
// by the engine like any IFS or by this window from the digit sums of the base.
class frmComplex : public DesignerWindow {
    Q_OBJECT
  public:
    frmComplex();
    static frmComplex& get();

    // ---- controls ----
    QGroupBox* fraBase = nullptr;
    platform::PictureBox* Picture1 = nullptr; // the inside of the "Base" frame
    QRadioButton *opt1 = nullptr, *opt2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    platform::TextBox *txta = nullptr, *txtb = nullptr;
    QPushButton *cmdExample = nullptr, *cmdCreate = nullptr;
    QGroupBox* fraMethod = nullptr;
    QRadioButton *optDrawBase = nullptr, *optDrawRegular = nullptr;
    QLabel* lblWarning = nullptr;
    QGroupBox* fraColor = nullptr;
    QRadioButton *optPixelColor = nullptr, *optIFScolor = nullptr;
    QPushButton *cmdCancel = nullptr, *cmdClose = nullptr, *cmdHelp = nullptr;

    // ---- public variables ----
    // Points of the base representation since it last started over (0: the next drawing does).
    std::int32_t PointCount = 0;

    // The base representation: count more points, or with 0 up to all 2^22 in all.
    void Plot(std::int32_t& count);
    // While the window is shown, a cleared, zoomed-out or rebounded fractal window makes the base
    // drawing start over.
    static void startOverWhenShown();

    // ---- handlers ----
    void opt1_Click();
    void opt2_Click();
    void cmdExample_Click();
    void cmdCreate_Click();
    void optDrawBase_Click();
    void optDrawRegular_Click();
    void optIFScolor_Click();
    void optPixelColor_Click();
    void cmdCancel_Click();
    void cmdClose_Click();
    void cmdHelp_Click();

  protected:
    bool BuildIfs() override;
    void afterCreate() override;
    void beforeHide(HideReason reason) override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

  private:
    void Form_Load();
    bool MakeComplexIFS();
    lattice::BaseForm baseForm() const;
    // Both draw-type items enabled and the fractal window's caption naming the drawing kind.
    void showDrawingKind(bool questionPointerForRandom);
    // Random drawing forced, the draw-type items locked and the caption "Fractal".
    void useBaseDrawing();
    // "Use IFS method" selected, its handler run when the choice changes.
    void selectIfsMethod();

    // The numbers of the last successful Create: a and b, or R and A.
    float BaseA = 0, BaseB = 0;
    bool SelectOnFocus = false;
    std::int16_t ExampleNumber = 0;
    bool m_restoresOnCancel = false;
    lattice::ComplexPlot m_plot;
};
