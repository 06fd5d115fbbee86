/*
 * Edits a move's four-step list on copies, so the caller's list stays as it was, and turns typed
 * angles and ratios into the whole numbers the editor's controls take.
 */
#include "design_ops/MoveEditing.h"

#include <algorithm>
#include <cmath>

namespace design {

QChar stepLetter(int k) {
    static const char letters[] = "SRHV";
    return k >= 1 && k <= 4 ? QChar(QLatin1Char(letters[k - 1])) : QChar();
}

Steps withStepAdded(const Steps& steps, QChar letter) {
    Steps out = steps;
    for (QString& step : out)
        if (step.trimmed().isEmpty()) {
            step = QString(letter);
            break;
        }
    return out;
}

Steps withStepRemoved(const Steps& steps, QChar letter) {
    for (int k = 0; k < 4; ++k)
        if (steps[static_cast<size_t>(k)].trimmed() == QString(letter)) return withoutStep(steps, k);
    return steps;
}

Steps withStepsSwapped(const Steps& steps, int f, int j) {
    Steps out = steps;
    if (f >= 0 && f < 4 && j >= 0 && j < 4)
        std::swap(out[static_cast<size_t>(f)], out[static_cast<size_t>(j)]);
    return out;
}

double shownAngle(double angle) {
    return std::floor(angle + 0.5);
}

int reducedAngle(double value) {
    // Rounding comes before the turns are taken off: 725.4 gives 725 and then 5, and 720 gives 0,
    // while 360 passes neither test below and stays.
    double v = shownAngle(value);
    // Whole turns come off exactly, however large the number typed.
    if (v > 360)
        v = std::fmod(v, 360.0);
    else if (v < -360)
        v = -std::fmod(-v, 360.0);
    return static_cast<int>(std::clamp(v, -360.0, 360.0));
}

int ratioSliderValue(double ratio) {
    // Clamped before the cast, as converting a double beyond int's range is undefined; 0.5 gives
    // 500.
    return static_cast<int>(std::clamp(std::nearbyint(ratio * 1000), -2.0e9, 2.0e9));
}

} // namespace design
