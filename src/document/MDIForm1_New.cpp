// File > New > IFS and File > New > Chaos Game, as far as opening a list of the other kind needs
// them: the document becomes a one-map definition of that kind.
#include "shell/MDIForm1.h"

void MDIForm1::mnuNewChaosGame_Click() {
    Globals& s = globals;
    s.IsDrawing = false;
    s.ChaosGameMode = 1;
    InitializeIFS(1, 0);
    s.CurrentListEntry = 0;
}

// File > New > IFS, as far as opening an .ifs list from a chaos game needs it: the document
// becomes the one-map IFS "Untitled" in the IFS design view.
void MDIForm1::mnuNewIFS_Click() {
    Globals& s = globals;
    s.IsDrawing = false;
    SetupIFSDesign();
    InitializeIFS(0, 0);
    s.CurrentListEntry = 0;
}
