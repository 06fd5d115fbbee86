// Procedures of the design window that belong to views built elsewhere: the attractor preview and
// the chaos-game view. Each does nothing until its view is part of the program.
#include "design_window/frmDesign.h"

void frmDesign::Draw() {}

void frmDesign::DrawCGDesign(int, bool) {}
