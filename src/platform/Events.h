#pragma once

namespace platform {

// Lets the event loop run from inside a long drawing. Drawing loops call it every 100 steps;
// it only really processes events when about 10 ms have passed since the last pass, so
// yielding often costs nothing measurable while Stop is still answered within a frame.
void DoEvents();

// Processes pending events now, whatever the time since the last pass.
void DoEventsNow();

} // namespace platform
