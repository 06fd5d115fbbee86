/*
 * Does the float arithmetic on view bounds and ties it to their three-decimal text. throughBoxes()
 * formats and re-reads the four bounds, and isUsableView() compares those rounded values, so a
 * view counts as usable only if it survives the trip through its boxes. Callers hold all the
 * bounds.
 */
#include "fractal_window/FractalView.h"

#include "common/Module1.h"
#include "engine/EngineMath.h"

#include <algorithm>
#include <cmath>

namespace fractalview {

double leadingNumber(const QString& text) {
    // A number too large for a bound reads as no number: the view must stay finite.
    const double v = Module1::leadingNumber(text);
    return std::isfinite(v) ? v : 0;
}

QString format000(double value) {
    QString s = QString::number(value, 'f', 3);
    // A value such as -0.0004 rounds to a signed zero, which is replaced here.
    if (s == QLatin1String("-0.000")) s = QStringLiteral("0.000");
    return s;
}

float throughBox(float value) {
    return static_cast<float>(leadingNumber(format000(value)));
}

Bounds throughBoxes(const Bounds& b) {
    return Bounds{throughBox(b.xmin), throughBox(b.xmax), throughBox(b.ymin), throughBox(b.ymax)};
}

bool fitRequestedBox(const Bounds& current, float& xmin, float& xmax, float& ymin, float& ymax, bool margin,
                     Bounds& fitted) {
    if (current.xmin <= xmin && xmax <= current.xmax && current.ymin <= ymin && ymax <= current.ymax) {
        fitted = current;
        return false;
    }
    xmin = std::min(xmin, current.xmin);
    xmax = std::max(xmax, current.xmax);
    ymin = std::min(ymin, current.ymin);
    ymax = std::max(ymax, current.ymax);
    engine::openFlatRange(xmin, xmax);
    engine::openFlatRange(ymin, ymax);
    engine::squareUp(xmin, xmax, ymin, ymax);
    fitted = Bounds{xmin, xmax, ymin, ymax};
    if (margin) {
        // Both margins are taken before a side moves, because width() would grow after the first
        // change. A square of side 2 gains 0.1 on each side; the in-place bounds stay without the
        // margin.
        const float mx = 0.05f * fitted.width();
        const float my = 0.05f * fitted.height();
        fitted.xmin -= mx;
        fitted.xmax += mx;
        fitted.ymin -= my;
        fitted.ymax += my;
    }
    return true;
}

Bounds zoomedByPercent(const Bounds& b, int percent) {
    // At 50 percent, -1..1 becomes -1.5..1.5; at -100 both sides meet in the centre, and below
    // that they cross.
    const float f = static_cast<float>(percent) / 100.0f;
    const float w = b.width();
    const float h = b.height();
    return Bounds{b.xmin - f * w / 2, b.xmax + f * w / 2, b.ymin - f * h / 2, b.ymax + f * h / 2};
}

bool isUsableView(const Bounds& b) {
    // Tested on the raw floats first, since an infinite bound would come back from its text as 0
    // and look ordinary.
    if (!std::isfinite(b.xmin) || !std::isfinite(b.xmax) || !std::isfinite(b.ymin) || !std::isfinite(b.ymax))
        return false;
    const Bounds r = throughBoxes(b);
    // A range from 0.0001 to 0.0004 becomes 0.000 on both sides and is refused.
    return r.xmax > r.xmin && r.ymax > r.ymin;
}

} // namespace fractalview
