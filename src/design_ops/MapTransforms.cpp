/*
 * Computes changed coefficients and step lists from the values passed in, without touching the
 * document, the table or a window. The menu commands read a map, call one of these functions and
 * store the result themselves. Intermediate values are worked out in double and narrowed to float,
 * the precision of the stored coefficients.
 */
#include "design_ops/MapTransforms.h"

#include <cmath>

namespace design {

// With lo = 0, hi = 10 and u = 0.5, r is 0.6 and the result is 3.
float placement(float lo, float hi, double u) {
    const float r = static_cast<float>(0.2 + 0.8 * u);
    return static_cast<float>(lo + (double(hi) - lo) * r / 2);
}

Coeffs rotateMap(const Coeffs& m, float degrees, double cx, double cy) {
    const float t = static_cast<float>(degrees * DegToRad);
    return rotateAboutRadians(m, t, cx, cy);
}

Coeffs scaleMap(const Coeffs& m, float k) {
    return {m.a * k, m.b * k, m.c * k, m.d * k, m.e, m.f};
}

bool shearAllowed(float degrees) {
    return degrees > -90 && degrees < 90;
}

Coeffs stretchShear(const Coeffs& m, float stretchX, float stretchY, float shearX, float shearY, double cx,
                    double cy) {
    const float sx = stretchX / 100, sy = stretchY / 100;
    const float ty = static_cast<float>(std::tan(shearY * DegToRad));
    const float tx = static_cast<float>(std::tan(-shearX * DegToRad));
    // The vertical shear must come first, since a1, b1 and e1 are built from its results. For the
    // identity with both shears at 45 degrees c1 is 1 and a1 is 1 - 1 = 0; the old c would give 1.
    const float c1 = static_cast<float>(m.c + double(ty) * m.a);
    const float d1 = static_cast<float>(m.d + double(ty) * m.b);
    const float f1 = static_cast<float>(m.f + double(ty) * (m.e - cx));
    const float a1 = static_cast<float>(m.a + double(tx) * c1);
    const float b1 = static_cast<float>(m.b + double(tx) * d1);
    const float e1 = static_cast<float>(m.e + double(tx) * (f1 - cy));
    // The stretch scales columns only, so e1 and f1 pass through unchanged.
    return {sx * a1, sy * b1, sx * c1, sy * d1, e1, f1};
}

void centroidOf(const Coeffs& m, const PolygonRecord& triangle, float& x, float& y) {
    double sx = 0, sy = 0;
    for (int k = 1; k <= 3; ++k) {
        const double px = triangle.x[k], py = triangle.y[k];
        sx += m.a * px + m.b * py + m.e;
        sy += m.c * px + m.d * py + m.f;
    }
    x = static_cast<float>(sx / 3);
    y = static_cast<float>(sy / 3);
}

int firstStepOf(const Steps& steps, QChar letter) {
    for (int k = 0; k < 4; ++k) {
        const QString step = steps[static_cast<size_t>(k)].trimmed().toUpper().left(1);
        if (step.isEmpty() || step == letter) return k;
    }
    return -1;
}

Steps withoutStep(const Steps& steps, int k) {
    Steps out = steps;
    for (int j = k + 1; j < 4; ++j)
        out[static_cast<size_t>(j - 1)] = steps[static_cast<size_t>(j)];
    out[3] = QString();
    return out;
}

float addedAngle(float angle, float degrees) {
    float a = angle + degrees;
    if (a > 360)
        a -= 360;
    else if (a < -360)
        a += 360;
    return a;
}

} // namespace design
