// File > New > Chaos Game, as far as opening a chaos-game list needs it: the document becomes a
// one-map chaos-game definition.
#include "shell/MDIForm1.h"

void MDIForm1::mnuNewChaosGame_Click() {
    Globals& s = globals;
    s.IsDrawing = false;
    s.ChaosGameMode = 1;
    InitializeIFS(1, 0);
    s.CurrentListEntry = 0;
}
