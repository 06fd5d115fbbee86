// Design > Line Style: the pen width of the design drawing.
#include "shell/MDIForm1.h"

#include "design_window/frmDesign.h"

#include <QAction>
#include <QMenu>

// Builds a three-way choice and applies a pick by redrawing the design, the selected map and any
// chaos-game layer. Each item passes on its own position, so the order of the captions decides the
// widths.
void MDIForm1::buildLineStyleMenu() {
    mnuDesignLineThickness = mnuDesign->addMenu(QStringLiteral("&Line Style"));
    mnuDesignLineThickness->setObjectName(QStringLiteral("mnuDesignLineThickness"));
    const char* captions[] = {"Thin", "Medium", "Thick"};
    for (int i = 0; i < 3; ++i) {
        QAction* item = mnuDesignLineThickness->addAction(QString::fromLatin1(captions[i]));
        item->setObjectName(QStringLiteral("mnuDesignLine%1").arg(i));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, i] { mnuDesignLine_Click(i); });
        mnuDesignLine.push_back(item);
    }
    mnuDesignLine[0]->setChecked(true);
}

void MDIForm1::mnuDesignLine_Click(int Index) {
    if (Index < 0 || Index > 2) return;
    const Globals& s = globals;
    frmDesign& d = frmDesign::get();
    // Items 0, 1 and 2 give 0, 2 and 4 extra; set before the redraw below.
    d.ExtraLineWidth = static_cast<std::int16_t>(2 * Index);
    d.DrawDesign(false);
    if (s.IsMapSelected) {
        d.DrawIFS(s.SelectedMap, 3);
        BoundingBoxes(s.SelectedMap);
        d.DrawBoundingBox(s.SelectedMap, 3);
    }
    if (s.ChaosGameMode != 0) {
        d.DrawCGDesign(-1, false);
        if (s.IsCGMoveSelected) d.DrawSelectedCGFixedPoint(s.SelectedMap);
    }
    // The items share no action group, so this loop keeps exactly one checked, even when the
    // checked one is clicked again.
    for (int i = 0; i < 3; ++i)
        mnuDesignLine[i]->setChecked(i == Index);
}
