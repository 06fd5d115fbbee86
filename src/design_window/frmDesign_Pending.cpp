// Procedures of the design window that belong to views and windows built elsewhere: the attractor
// preview, the chaos-game view and the function table's cells. Each does nothing until its own
// window is part of the program.
#include "design_window/frmDesign.h"

void frmDesign::Draw() {}

void frmDesign::DrawCGDesign(int, bool) {}

void frmDesign::RefreshFunctions() {}
