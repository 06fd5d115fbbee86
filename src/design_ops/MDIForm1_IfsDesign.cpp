// Puts the program into the IFS design view (the least an .ifs list load needs of it).
#include "shell/MDIForm1.h"

#include "design_window/frmDesign.h"

#include <QAction>

void MDIForm1::SetupIFSDesign() {
    Globals& s = globals;
    if (mnuCodeFP) {
        mnuCodeFP->setEnabled(false);
        mnuCodeFP->setChecked(false);
    }
    if (mnuRotation) mnuRotation->setEnabled(true);
    EnablePolygonMenus(true);
    if (mnuDesignNew) mnuDesignNew->setEnabled(true);
    frmDesign& d = frmDesign::get();
    d.setCaption(QStringLiteral("Design (IFS)"));
    if (d.picdesign) d.picdesign->setVisible(true);
    if (d.picCGDesign) d.picCGDesign->setVisible(false);
    s.ChaosGameMode = 0;
    if (mnuFileAppend) mnuFileAppend->setEnabled(true);
    s.IfsModified = false;
    s.EditCount = 0;
}
