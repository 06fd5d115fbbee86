#include "document/DocumentNeighbours.h"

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

QAction* menuItem(const QString& name) {
    if (!MDIForm1::exists()) return nullptr;
    return MDIForm1::instance().findChild<QAction*>(name);
}

void setItemEnabled(const QString& name, bool enabled) {
    if (QAction* a = menuItem(name)) a->setEnabled(enabled);
}

void setItemVisible(const QString& name, bool visible) {
    if (QAction* a = menuItem(name)) a->setVisible(visible);
}

int checkedWindowItem() {
    int found = -1;
    for (int i = 0; i <= 20; ++i)
        if (QAction* a = menuItem(QStringLiteral("mnuWin%1").arg(i)); a && a->isChecked()) found = i;
    return found;
}

void CGDesignMenus(bool ifsCommands) {
    MDIForm1::instance().CGDesignMenus(ifsCommands);
}

void EnableMapEditMenus(bool enabled) {
    MDIForm1::instance().EnableMapEditMenus(enabled);
}

void setMainButtonEnabled(const char* key, bool enabled) {
    if (QAction* b = MDIForm1::instance().toolbarAction(QLatin1String(key))) b->setEnabled(enabled);
}

void setMainButtonTip(const char* key, const QString& tip) {
    MDIForm1& m = MDIForm1::instance();
    if (QAction* b = m.toolbarAction(QLatin1String(key))) {
        b->setData(tip); // the Tag, which the tool-tip switch shows
        const bool tipsOn = m.mnuEditToolTips && m.mnuEditToolTips->isChecked();
        b->setToolTip(tipsOn ? tip : QString());
    }
}

void setDesignButtonEnabled(int index, bool enabled) {
    if (index < 1 || index > 15) return;
    if (QToolButton* b = frmDesign::get().Toolbar1Buttons[static_cast<size_t>(index)]) b->setEnabled(enabled);
}

bool scaleCGLoaded() {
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

void hideLatticeAndTreeDesigners() {
    designers::hideChaosGameDesigners();
}

void refreshSymmetricList() {
    MDIForm1& m = MDIForm1::instance();
    if (!m.hasForm<frmSymmetric>()) return;
    frmSymmetric& w = frmSymmetric::get();
    const QMdiSubWindow* active = m.mdiArea->currentSubWindow();
    if (w.Visible() && active && active->widget() == &w && w.optBase[1]->isChecked()) w.MakeFractalList();
}

void DrawAxesFPs() {
    MDIForm1::instance().DrawAxesFPs();
}

void drawFractalGrid() {
    frmFractal::get().drawFractalGrid();
}

QString printForm(double v) {
    QString text = QString::number(v, 'g', 7).toUpper();
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return v >= 0 ? QLatin1Char(' ') + text : text;
}

} // namespace docnb
