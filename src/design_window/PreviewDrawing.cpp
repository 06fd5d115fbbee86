/*
 * Plays a short chaos game for the preview: chooserFor turns the maps' probabilities into running
 * sums, and points picks a map for each random number and applies it to the latest point, while
 * stepped and statusText handle the adjustable point count.
 */
#include "design_window/PreviewDrawing.h"

#include <QString>

#include <algorithm>

namespace preview {

engine::MapChooser chooserFor(const engine::MapTable& maps) {
    std::array<float, engine::MaxGameMaps> running{};
    float sum = 0;
    for (int k = 0; k < maps.count; ++k) {
        sum += maps.p[static_cast<std::size_t>(k)];
        running[static_cast<std::size_t>(k)] = sum;
    }
    return engine::MapChooser(running, maps.count);
}

std::vector<Point> points(const engine::MapTable& maps, int count, engine::GameRandom& random) {
    std::vector<Point> out;
    const int n = std::min(count, MaxPoints);
    if (maps.count < 1 || n <= WarmUpPoints) return out;
    out.reserve(static_cast<std::size_t>(n - WarmUpPoints));
    const engine::MapChooser chooser = chooserFor(maps);
    float x = 0, y = 0;
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(chooser.mapFor(random.nextRounded4()));
        // nx is held back because the next line still needs the old x.
        const float nx = maps.a[k] * x + maps.b[k] * y + maps.e[k];
        y = maps.c[k] * x + maps.d[k] * y + maps.f[k];
        x = nx;
        if (i > WarmUpPoints) out.push_back({x, y, static_cast<int>(k)});
    }
    return out;
}

int stepped(int count, bool plus) {
    // The ends are clamped: 9800 plus a step gives 10000, and 700 minus a step gives 500.
    return plus ? std::min(count + PointStep, MaxPoints) : std::max(count - PointStep, MinPoints);
}

QString statusText(int count) {
    return QString::number(count) + QStringLiteral(" (+/- inc/dec)");
}

} // namespace preview
