// The line fractal drawn by the deterministic drawing as line segments: at each level the unit line
// replaced recursively by the generator of the line fractal designer, one level deeper per Draw
// until the pieces reach a pixel or a drawing reaches about a million pieces.
#include "shell/MDIForm1.h"

#include "designers/line_tree/frmLsystem.h"
#include "designers/line_tree/LineFractal.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/PictureBox.h"

#include <QAction>
#include <QProgressBar>

#include <algorithm>
#include <cmath>

using namespace platform;

// What one drawing keeps while it recurses.
struct MDIForm1::LineFractalPass {
    LineBatch image;       // picImage: the curve alone
    LineBatch withPicture; // picImage4: over the placed picture
    bool overlay = false;
    bool imageColours = false;
    int segments = 0;
    std::vector<ColorLong> mapColours;
    QProgressBar* bar = nullptr;
    int shownPercent = -1;
    LineFractalPass(PictureBox& a, PictureBox& b) : image(a), withPicture(b) {}
};

void MDIForm1::LineFractal() {
    Globals& G = globals;
    frmFractal& fr = frmFractal::get();
    frmLsystem& designer = frmLsystem::get();
    designer.InitializeGenerator();
    const double pixel = std::abs(fr.picfractal->ScaleX(1, vbPixels, vbUser));
    const linefractal::LevelPlan plan =
        linefractal::levelPlan(designer.SegmentCount, designer.MaxRatio, pixel, G.IterationLevel);
    ProgressTotal = static_cast<std::int32_t>(std::min<std::int64_t>(plan.pieces, INT32_MAX));
    ProgressCount = 0;
    const int visibleWidth = fr.picfractal->DrawWidth();
    fr.picImage->setDrawWidth(G.FigureLineWidth);
    fr.picImage4->setDrawWidth(G.FigureLineWidth);
    DrawLineFractal(static_cast<std::int16_t>(plan.depth));
    fr.picImage->setDrawWidth(visibleWidth);
    fr.picImage4->setDrawWidth(visibleWidth);
}

void MDIForm1::DrawLineFractal(std::int16_t level) {
    frmFractal& fr = frmFractal::get();
    const frmLsystem& designer = frmLsystem::get();
    const frmfunctions& table = frmfunctions::get();
    const bool overlay = mnuDrawOverlay->isChecked();
    if (!overlay) {
        for (PictureBox* box : {fr.picImage4, fr.picImage}) {
            box->clearPicture();
            box->Cls();
        }
        if (fr.HasPlacedPicture) {
            const QPoint at = fr.picPaste->pos();
            fr.picImage4->PaintPicture(fr.picPaste->Image(), fr.picImage4->userX(at.x()),
                                       fr.picImage4->userY(at.y()));
        }
    } else {
        // Each level in the colour of the map with its number.
        const auto index =
            static_cast<std::size_t>(std::clamp<int>(level - 1, 0, int(table.picColor.size()) - 1));
        LineFractalColor = table.picColor[index]->BackColor();
    }

    LineFractalPass pass(*fr.picImage, *fr.picImage4);
    pass.overlay = overlay;
    pass.imageColours = mnuDrawDetColorItems[1]->isChecked();
    pass.segments = designer.SegmentCount;
    for (int i = 0; i < pass.segments; ++i)
        pass.mapColours.push_back(table.picColor[static_cast<std::size_t>(i)]->BackColor());
    pass.bar = fr.pgrIterate;
    if (!overlay) LineFractalColor = pass.imageColours ? globals.PolygonLineColor : pass.mapColours[0];
    m_lineFractalPass = &pass;
    float x = 0, y = 0;
    const float angle = designer.Vertical == 1 ? static_cast<float>(linefractal::Pi / 2) : 0.0f;
    LineFractalLevel(level, x, y, angle, 1);
    m_lineFractalPass = nullptr;
}

void MDIForm1::LineFractalLevel(std::int16_t level, float& x, float& y, float angle, float length) {
    LineFractalPass& pass = *m_lineFractalPass;
    const int percent = static_cast<int>(100.0 * ProgressCount / std::max(ProgressTotal, 1));
    if (percent != pass.shownPercent && pass.bar) {
        pass.shownPercent = percent;
        pass.bar->setValue(percent);
        pass.bar->repaint();
    }
    const Globals& G = globals;
    if (level > 0) {
        for (int k = 1; k <= pass.segments; ++k) {
            const auto i = static_cast<std::size_t>(k);
            angle += G.GeneratorTurnAngles[i];
            const float piece = length * G.GeneratorLengths[i];
            // Chosen before each descent, so a piece shows the segment it came from last.
            if (!pass.overlay)
                LineFractalColor = pass.imageColours ? G.PolygonLineColor : pass.mapColours[i - 1];
            LineFractalLevel(static_cast<std::int16_t>(level - 1), x, y, angle, piece);
        }
        return;
    }
    const auto x2 = static_cast<float>(x + length * std::cos(angle));
    const auto y2 = static_cast<float>(y + length * std::sin(angle));
    pass.image.line(x, y, x2, y2, LineFractalColor);
    pass.withPicture.line(x, y, x2, y2, LineFractalColor);
    x = x2;
    y = y2;
    ++ProgressCount;
}
