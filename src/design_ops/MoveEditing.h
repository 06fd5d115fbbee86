#pragma once

#include "design_ops/MapTransforms.h"

#include <QChar>

// What the chaos-game moves editor computes: its step list kept compact, the two boxes' numbers
// and the sliders' positions.
namespace design {

// The letter of step check box k (1 "S", 2 "R", 3 "H", 4 "V").
QChar stepLetter(int k);

// The steps with `letter` put into the first empty step; unchanged when none is empty.
Steps withStepAdded(const Steps& steps, QChar letter);
// The steps without the first step that holds `letter`: the later ones move up.
Steps withStepRemoved(const Steps& steps, QChar letter);
// The steps with steps f and j (0 to 3) exchanged.
Steps withStepsSwapped(const Steps& steps, int f, int j);

// The whole degrees an angle shows as: the largest whole number not above angle + 0.5.
double shownAngle(double angle);
// A typed angle as the editor keeps it: shown as whole degrees, then brought into -360 .. 360
// by whole turns (360 and -360 themselves stay).
int reducedAngle(double value);
// The ratio slider's position for a ratio: ratio x 1000 to the nearest whole number, a half to
// the even one.
int ratioSliderValue(double ratio);

} // namespace design
