#pragma once

// What the Design menu's map commands ask of the chaos-game moves editor.
namespace moves_editor {

// The editor is shown.
bool shown();
// The shown editor reads the selected move again.
void refresh();
// Its angle box takes input (the move has a rotation step now).
void enableAngleBox();
// Its check box of step kind k (3 horizontal, 4 vertical reflection) is unticked; the editor then
// takes the step out itself.
void untickStep(int k);
// The editor's own redraw: move i's coefficients rebuilt from its steps and the views redrawn.
void rebuild(int i);

} // namespace moves_editor
