// Design > Examples: each item records the document so that its designer's Cancel can put it
// back, and opens the designer window of its family.
#include "shell/MDIForm1.h"

#include "designers/DesignerRegistry.h"
#include "designers/DesignerWindow.h"
#include "designers/lattice/frmTilingSettings.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>

#include <algorithm>

namespace {

// Centres the window across the chosen width, in twips, 100 from the top. With 15000 available and
// a width of 9000 the left edge lands at 3000; a window wider than the area starts at 0 instead of
// a negative position.
void place(MDIForm1& m, platform::Form& window, const designers::Placement& p) {
    using designers::Placement;
    if (p.kind == Placement::ByItsLoad) return;
    const QWidget* across = p.kind == Placement::InOuterWidth ? static_cast<const QWidget*>(&m)
                                                              : m.mdiArea->viewport();
    const int width = p.kind == Placement::InOuterWidth ? across->frameGeometry().width() : across->width();
    const int total = static_cast<int>(platform::pixelsToTwips(width));
    // centreWidth serves the centring alone; the size handed on below stays p.width and p.height.
    const int w = p.centreWidth > 0 ? p.centreWidth : window.Width();
    window.MoveOnView(std::max(0, (total - w) / 2), 100, p.width, p.height);
}

} // namespace

void MDIForm1::buildExamplesMenu() {
    QMenu* examples = mnuDesign->addMenu(QStringLiteral("&Examples"));
    examples->setObjectName(QStringLiteral("mnuDesignExamplesMenu"));
    mnuDesignExamples = examples->menuAction();
    mnuDesignExamples->setObjectName(QStringLiteral("mnuDesignExamples"));
    for (int i = 0; i < designers::ExampleCount; ++i) {
        QAction* item = examples->addAction(QString::fromLatin1(designers::exampleRow(i).caption));
        item->setObjectName(QStringLiteral("mnuDesignExample%1").arg(i));
        // The index is captured by value, so the item keeps its own row number after the loop has
        // moved on.
        connect(item, &QAction::triggered, this, [this, i] { mnuDesignExample_Click(static_cast<std::int16_t>(i)); });
        mnuDesignExample.push_back(item);
    }
    mnuDesign->addSeparator();
}

void MDIForm1::mnuDesignExample_Click(std::int16_t Index) {
    if (Index < 0 || Index >= designers::ExampleCount) return;
    Globals& s = globals;
    if (!commitTypedValue()) return;
    if (s.currentIfsUnsaved() && CheckSave() == platform::vbCancel) return;
    // Reached only once both questions above have let the click through, so a refused click leaves
    // the items and the saved values as they were.
    designers::setExampleItemsEnabled(false);

    s.SavedInitialPolygon = s.InitialPolygon;
    s.SavedInitialFigure = s.InitialFigure;
    s.ListIfsLoaded = false;
    if (const int item = checkedPolygonItem(); item >= 0)
        s.SavedPolygonMenuIndex = static_cast<std::int16_t>(item);
    s.SavedEditCount = s.EditCount;
    s.BinaryTreeRecursion = false;
    // PythagoreanTree fills its squares only for the value 2, so 0 means outlines.
    s.SquareFigure = 0;
    s.LineFractalRecursion = false;
    s.KochRecursion = false;

    const designers::ExampleRow& row = designers::exampleRow(Index);
    // Has to be asked before the next call, which must deliver a window and would hide whether one
    // existed already.
    const bool firstOpening = designers::exampleWindow(Index, false) == nullptr;
    DesignerWindow& window = *designers::exampleWindow(Index, true);
    if (row.recordsRandom) window.RandomWasChecked = mnuDrawType[0]->isChecked();
    window.recordOpening();
    // Entries of 0 or below name no item and are skipped. Hiding comes first, so the designer's
    // own item ends up visible even if the row lists it here.
    for (const int item : row.hiddenItems)
        if (item > 0) mnuWin[static_cast<std::size_t>(item)]->setVisible(false);
    mnuWin[static_cast<std::size_t>(row.windowItem)]->setVisible(true);
    if (row.unchecksOverlay) mnuDrawOverlay->setChecked(false);
    if (row.hidesTilingOptions)
        if (frmTilingSettings* options = frmTilingSettings::loaded()) options->Hide();
    if (row.enablesDrawTypes)
        for (QAction* type : mnuDrawType)
            type->setEnabled(true);
    // Placed on the first opening alone, so a reopened window is not moved again.
    if (firstOpening) place(*this, window, row.placement);
    window.Show();
}
