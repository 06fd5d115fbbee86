#pragma once

#include "designers/DesignerWindow.h"
#include "designers/lattice/TriangleFractal.h"

#include <array>
#include <cstdint>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace platform {
class PictureBox;
}

// "Triangle Fractal Design": the equilateral triangle cut into N rows of small triangles; the ones
// the user leaves become the maps of an IFS.
class frmTriangleFractal : public DesignerWindow {
    Q_OBJECT
  public:
    frmTriangleFractal();
    static frmTriangleFractal& get();

    // ---- controls ----
    QGroupBox* fraSize = nullptr;
    std::array<QRadioButton*, 11> optsize{}; // 2 .. 10
    platform::PictureBox* picCanvas = nullptr;
    platform::PictureBox* picInst = nullptr;
    QPushButton *cmdCreate = nullptr, *cmdReset = nullptr, *cmdCancel = nullptr, *cmdClose = nullptr,
                *cmdHelp = nullptr;

    // A full grid of N rows, every small triangle kept.
    void DrawTriangles(std::int16_t N);
    std::int16_t triangleCount() const { return TriangleCount; }
    bool triangleRemoved(int row, int place) const { return RemovedTriangles[std::size_t(row * lattice::TrianglePlaces + place)]; }

    // ---- handlers ----
    void optsize_Click(int Index);
    void picCanvas_MouseDown(int Button, int Shift, double X, double Y);
    void picCanvas_MouseUp(int Button, int Shift, double X, double Y);
    void cmdReset_Click();
    void cmdCreate_Click();
    void cmdHelp_Click();

  protected:
    bool BuildIfs() override;

  private:
    void Form_Load();
    int selectedSize() const;
    void MakeTriangleIFS(std::int16_t N);

    std::int16_t TriangleCount = 0;
    lattice::TriangleTable RemovedTriangles{};
};
