// The attractor preview of the design window: nothing until the preview window is part of the
// program.
#include "design_window/frmDesign.h"

void frmDesign::Draw() {}
