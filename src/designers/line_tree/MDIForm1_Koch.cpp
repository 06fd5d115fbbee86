// The Koch curve drawn by the deterministic drawing as line segments: at level L the unit segment
// replaced recursively by the pieces of the generator of the Koch designer, one level deeper per
// Draw until the pieces reach a pixel or the segments about a million.
#include "shell/MDIForm1.h"

#include "designers/line_tree/KochCurve.h"
#include "designers/line_tree/frmKoch.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/PictureBox.h"

#include <QAction>
#include <QProgressBar>

#include <algorithm>
#include <cmath>

using namespace platform;

// What one drawing of the curve keeps while it recurses.
struct MDIForm1::KochPass {
    LineBatch image;       // picImage: the curve alone
    LineBatch withPicture; // picImage4: over the placed picture
    bool overlay = false;
    bool imageColours = false;
    std::vector<ColorLong> mapColours;
    QProgressBar* bar = nullptr;
    int shownPercent = -1;
    KochPass(PictureBox& a, PictureBox& b) : image(a), withPicture(b) {}
};

void MDIForm1::KochAngles() {
    int n = koch::MinEdges;
    float c = 0;
    frmKoch::get().curveParameters(n, c);
    KochTurnAngles = koch::turnAngles(n);
}

void MDIForm1::KochCurve() {
    Globals& G = globals;
    frmFractal& fr = frmFractal::get();
    int n = koch::MinEdges;
    float c = 0;
    const bool valid = frmKoch::get().curveParameters(n, c);
    KochAngles();
    const double pixel = std::abs(fr.picfractal->ScaleX(1, vbPixels, vbUser));
    const koch::LevelPlan plan = koch::levelPlan(n, frmKoch::get().MaxRatio, pixel, G.IterationLevel);
    // Without a valid edge count and length only the unit segment is drawn.
    const int depth = valid ? plan.depth : 0;
    ProgressTotal = valid ? static_cast<std::int32_t>(std::max<std::int64_t>(plan.segments, 1)) : 1;
    ProgressCount = 0;
    const int visibleWidth = fr.picfractal->DrawWidth();
    fr.picImage->setDrawWidth(G.FigureLineWidth);
    fr.picImage4->setDrawWidth(G.FigureLineWidth);
    DrawKochCurve(static_cast<std::int16_t>(depth));
    fr.picImage->setDrawWidth(visibleWidth);
    fr.picImage4->setDrawWidth(visibleWidth);
}

void MDIForm1::DrawKochCurve(std::int16_t depth) {
    frmFractal& fr = frmFractal::get();
    int n = koch::MinEdges;
    float c = 0;
    frmKoch::get().curveParameters(n, c);
    KochAngles();
    const bool overlay = mnuDrawOverlay->isChecked();
    if (!overlay) {
        for (PictureBox* box : {fr.picImage4, fr.picImage}) {
            box->clearPicture();
            box->Cls();
        }
    }
    if (fr.HasPlacedPicture) {
        const QPoint at = fr.picPaste->pos();
        fr.picImage4->PaintPicture(fr.picPaste->Image(), fr.picImage4->userX(at.x()), fr.picImage4->userY(at.y()));
    }
    ProgressCount = 0;

    KochPass pass(*fr.picImage, *fr.picImage4);
    pass.overlay = overlay;
    pass.imageColours = mnuDrawDetColorItems[1]->isChecked();
    const frmfunctions& table = frmfunctions::get();
    for (int i = 0; i <= n; ++i)
        pass.mapColours.push_back(table.picColor[static_cast<std::size_t>(i)]->BackColor());
    pass.bar = fr.pgrIterate;
    m_kochPass = &pass;
    float x = 0, y = 0;
    KochCurveLevel(depth, x, y, 0, 1, c, static_cast<std::int16_t>(n + 1));
    m_kochPass = nullptr;
}

void MDIForm1::KochCurveLevel(std::int16_t level, float& x, float& y, float angle, float length, float c,
                              std::int16_t pieces) {
    KochPass& pass = *m_kochPass;
    const int percent = static_cast<int>(100.0 * ProgressCount / ProgressTotal);
    if (percent != pass.shownPercent && pass.bar) {
        pass.shownPercent = percent;
        pass.bar->setValue(percent);
        pass.bar->repaint();
    }
    if (level > 0) {
        for (int k = 1; k <= pieces; ++k) {
            angle += KochTurnAngles[static_cast<std::size_t>(k)];
            // The colour is chosen before each descent, so a segment shows its piece of the last
            // subdivision.
            if (!pass.overlay)
                KochLineColor = pass.imageColours ? globals.PolygonLineColor
                                                  : pass.mapColours[static_cast<std::size_t>(k - 1)];
            KochCurveLevel(static_cast<std::int16_t>(level - 1), x, y, angle, koch::pieceLength(k, pieces, length, c),
                           c, pieces);
        }
        return;
    }
    const auto x2 = static_cast<float>(x + length * std::cos(angle));
    const auto y2 = static_cast<float>(y + length * std::sin(angle));
    pass.image.line(x, y, x2, y2, KochLineColor);
    pass.withPicture.line(x, y, x2, y2, KochLineColor);
    x = x2;
    y = y2;
    ++ProgressCount;
}
