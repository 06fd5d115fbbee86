/*
 * Builds a ready-made three-map record under the caller's name.
 */
#pragma once

#include "document/IfsRecord.h"

#include <QString>

// The Sierpinski triangle: three half-size maps onto (0, 0), (0.5, 0) and (0.25, 0.5).
inline IfsRecord sierpinskiTriangle(const QString& name) {
    IfsRecord r;
    r.Name = name;
    r.MapCount = 3;
    const float e[3] = {0, 0.5f, 0.25f}, f[3] = {0, 0, 0.5f};
    for (int i = 0; i < 3; ++i) {
        r.A[i] = r.D[i] = 0.5f;
        r.E[i] = e[i];
        r.F[i] = f[i];
        // The last map takes the remainder, so the three add up to 1: 0.333 + 0.333 + 0.334.
        r.P[i] = i == 2 ? 0.334f : 0.333f;
    }
    return r;
}
