// Puts the main window, the design window and the function table into the IFS view.
#include "shell/MDIForm1.h"

#include "design_window/frmDesign.h"
#include "document/DocumentNeighbours.h"
#include "function_table/frmfunctions.h"

#include <QAction>
#include <QLabel>

// Turns the main window from chaos-game editing to plain map editing by swapping pictures and menu
// states; ChaosGameMode becomes 0, the value by which the map commands choose their ordinary
// branch.
void MDIForm1::SetupIFSDesign() {
    Globals& s = globals;
    mnuCodeFP->setEnabled(false);
    mnuRotation->setEnabled(true);
    EnablePolygonMenus(true);
    mnuDesignNew->setEnabled(true);
    mnuCodeArrangeFP->setEnabled(false);
    frmDesign& d = frmDesign::get();
    d.picdesign->setVisible(true);
    d.setCaption(QStringLiteral("Design (IFS)"));
    d.picCGDesign->setVisible(false);
    frmfunctions::get().lblComment->hide();
    s.ChaosGameMode = 0;
    mnuFileAppend->setEnabled(true);
    // The toolbar slot may hold no action, so the pointer is tested first.
    if (QAction* fixedPointForm = ToolbarButtons[tbFixedPoint]) fixedPointForm->setEnabled(false);
    mnuCodeFP->setChecked(false);
    mnuProbCalc->setEnabled(true);
    s.markMatchingItsFile();
}
