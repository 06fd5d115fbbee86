/*
 * Passes requests on to the main window or to one of the form singletons, so that callers need
 * none of their headers; no state is kept here. The moves editor's queries and the symmetric-list
 * refresh ask hasForm before they touch the form. scaleCGSetFPSettings and scaleCGTakeReturnPoint
 * make no such test, so a caller that depends on a loaded editor has to ask scaleCGLoaded first.
 */
#include "document/DocumentNeighbours.h"

#include "common/Module1.h"
#include "design_ops/frmScaleCG.h"
#include "design_window/frmDesign.h"
#include "designers/DesignerRegistry.h"
#include "designers/lattice/frmSymmetric.h"
#include "fractal_window/frmFractal.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QToolButton>
#include <QVariant>

namespace docnb {

void CGDesignMenus(bool ifsCommands) {
    MDIForm1::instance().CGDesignMenus(ifsCommands);
}

void EnableMapEditMenus(bool enabled) {
    MDIForm1::instance().EnableMapEditMenus(enabled);
}

void setMainButtonEnabled(int index, bool enabled) {
    if (QAction* b = MDIForm1::instance().ToolbarButtons[static_cast<std::size_t>(index)])
        b->setEnabled(enabled);
}

void setMainButtonTip(int index, const QString& tip) {
    MDIForm1& m = MDIForm1::instance();
    if (QAction* b = m.ToolbarButtons[static_cast<std::size_t>(index)]) {
        // The tip is stored even while tips are switched off, so the menu switch can bring it back
        // later without asking who set it.
        b->setData(tip); // the Tag, which the tool-tip switch shows
        const bool tipsOn = m.mnuEditToolTips && m.mnuEditToolTips->isChecked();
        b->setToolTip(tipsOn ? tip : QString());
    }
}

void setDesignButtonEnabled(int index, bool enabled) {
    // Buttons are numbered from 1 to 15; another index is ignored here, whereas the main toolbar
    // functions above index their array unchecked.
    if (index < 1 || index > 15) return;
    if (QToolButton* b = frmDesign::get().Toolbar1Buttons[static_cast<size_t>(index)]) b->setEnabled(enabled);
}

bool scaleCGLoaded() {
    // hasForm comes first so that get() is reached only for a form that exists.
    return MDIForm1::instance().hasForm<frmScaleCG>() && frmScaleCG::get().IsLoaded;
}
bool scaleCGVisible() {
    return scaleCGLoaded() && frmScaleCG::get().Visible();
}
void unloadScaleCG() {
    if (scaleCGLoaded()) frmScaleCG::get().Unload();
}
void scaleCGSetFPSettings(bool rebuild) {
    frmScaleCG::get().SetFPSettings(rebuild);
}
void scaleCGTakeReturnPoint() {
    frmScaleCG::get().takeReturnPoint();
}

void hideLatticeAndTreeDesigners() {
    designers::hideChaosGameDesigners();
}

void refreshSymmetricList() {
    MDIForm1& m = MDIForm1::instance();
    if (!m.hasForm<frmSymmetric>()) return;
    frmSymmetric& w = frmSymmetric::get();
    const QMdiSubWindow* active = m.mdiArea->currentSubWindow();
    // The list is rebuilt only if the designer is visible, is the current MDI child and has its
    // second base option checked.
    if (w.Visible() && active && active->widget() == &w && w.optBase[1]->isChecked()) w.MakeFractalList();
}

void DrawAxesFPs() {
    MDIForm1::instance().DrawAxesFPs();
}

void drawFractalGrid() {
    frmFractal::get().drawFractalGrid();
}

QString printForm(double v) {
    return Module1::numberText(v);
}

} // namespace docnb
