#include "design_window/DesignNeighbours.h"

#include "design_ops/DesignGeometry.h"
#include "design_window/frmDesign.h"
#include "function_table/frmfunctions.h"
#include "shell/MDIForm1.h"

namespace design {

platform::ColorLong mapColour(int i) {
    if (i < 0 || i >= static_cast<int>(g().MapColors.size())) return platform::vbBlack;
    return g().MapColors[i];
}

platform::ColorLong fractalBackColour() {
    return platform::vbWhite;
}

int designMapCount() {
    return g().CurrentIfs.MapCount;
}

void writeDesignBoxes() {
    Globals& s = g();
    auto& boxes = MDIForm1::instance().designBoxTexts;
    boxes[0] = format000(s.DesignYMax);
    boxes[1] = format000(s.DesignYMin);
    boxes[2] = format000(s.DesignXMin);
    boxes[3] = format000(s.DesignXMax);
    // The function table's boxes show them (and set the extents to what they show).
    frmfunctions& table = frmfunctions::get();
    for (int k = 0; k < 4; ++k)
        table.txtDesign[k]->setText(boxes[k]);
}

void readDesignBoxes() {
    Globals& s = g();
    auto& boxes = MDIForm1::instance().designBoxTexts;
    const frmfunctions& table = frmfunctions::get();
    for (int k = 0; k < 4; ++k)
        boxes[k] = table.txtDesign[k]->text();
    s.DesignXMin = static_cast<float>(leadingNumber(boxes[2]));
    s.DesignXMax = static_cast<float>(leadingNumber(boxes[3]));
    s.DesignYMin = static_cast<float>(leadingNumber(boxes[1]));
    s.DesignYMax = static_cast<float>(leadingNumber(boxes[0]));
}

} // namespace design
