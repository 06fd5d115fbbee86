#include "design_window/DesignNeighbours.h"

#include "design_ops/DesignGeometry.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "shell/MDIForm1.h"

#include <algorithm>
#include <cmath>

namespace design {

platform::ColorLong mapColour(int i) {
    frmfunctions& table = frmfunctions::get();
    if (i < 0 || i >= static_cast<int>(table.picColor.size())) return platform::vbBlack;
    return table.picColor[i]->BackColor();
}

platform::ColorLong fractalBackColour() {
    return frmFractal::get().picfractal->BackColor();
}

int designMapCount() {
    const double n = std::nearbyint(leadingNumber(frmfunctions::get().txtMaps->text()));
    return static_cast<int>(std::clamp(n, 0.0, static_cast<double>(IfsRecord::MaxMaps)));
}

void writeDesignBoxes() {
    Globals& s = g();
    // Copies first: each box's change handler reads its own value back into the extents.
    const float values[4] = {s.DesignYMax, s.DesignYMin, s.DesignXMin, s.DesignXMax};
    frmfunctions& table = frmfunctions::get();
    for (int k = 0; k < 4; ++k)
        table.txtDesign[k]->setText(format000(values[k]));
}

void readDesignBoxes() {
    Globals& s = g();
    frmfunctions& table = frmfunctions::get();
    s.DesignXMin = static_cast<float>(leadingNumber(table.txtDesign[2]->text()));
    s.DesignXMax = static_cast<float>(leadingNumber(table.txtDesign[3]->text()));
    s.DesignYMin = static_cast<float>(leadingNumber(table.txtDesign[1]->text()));
    s.DesignYMax = static_cast<float>(leadingNumber(table.txtDesign[0]->text()));
}

// Stand-in: RotateIFSDesign and RotateCGDesign come with the Design menu's map commands.
void rotateDesign(float) {}

// Stand-in: the rotation dialogs (frmRotate, frmRotateCG) come with the Design menu's map commands;
// until then the dialog counts as cancelled.
bool askRotation(bool, bool, float&) {
    return false;
}

} // namespace design
