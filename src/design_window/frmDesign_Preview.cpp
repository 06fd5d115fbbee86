// The attractor preview: a short random drawing of the current IFS in the preview window.
#include "design_window/frmDesign.h"

#include "design_window/frmPreview.h"
#include "design_window/PreviewDrawing.h"
#include "shell/Globals.h"

#include <algorithm>

using namespace platform;

void frmDesign::Draw() {
    Globals& s = g();
    PictureBox& box = *frmPreview::get().picPreview;
    box.Cls();
    // The clamp keeps the map count within the colour table, and a negative count becomes 0.
    const int n = std::clamp<int>(s.CurrentIfs.MapCount, 0, IfsRecord::MaxMaps);
    const engine::MapTable maps = engine::MapTable::fromIfs(s.CurrentIfs, n);
    const std::vector<preview::Point> points = preview::points(maps, PreviewPoints, s.GameRandomSource);
    std::array<ColorLong, IfsRecord::MaxMaps> colours{};
    for (int k = 0; k < n; ++k)
        colours[static_cast<std::size_t>(k)] = mapColour(k);
    // Two-pixel dots, written straight into the picture.
    const PixelTransform t = box.pixelTransform();
    QImage& image = box.Image();
    const int w = image.width(), h = image.height();
    for (const preview::Point& p : points) {
        const double fx = t.px(p.x), fy = t.py(p.y);
        // Checked before the conversion to int, which would turn -0.5 into column 0. Written as a
        // negation so that NaN is skipped too.
        if (!(fx >= 0 && fy >= 0 && fx < w && fy < h)) continue;
        const int x = static_cast<int>(fx), y = static_cast<int>(fy);
        const QRgb c = pixelOf(colours[static_cast<std::size_t>(p.map)]);
        // The dot is cut off at the right and bottom edges: at y = h - 1 only one row is written.
        for (int yy = y; yy <= std::min(y + 1, h - 1); ++yy) {
            QRgb* line = box.scanLine(yy);
            line[x] = c;
            if (x + 1 < w) line[x + 1] = c;
        }
    }
    // The pixels bypassed the box's drawing methods, so it has to be told to show them.
    box.Refresh();
}
