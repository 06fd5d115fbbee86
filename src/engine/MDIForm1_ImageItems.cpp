// Draw-menu items that set the fractal window up rather than draw in it: a fixed square image
// size, the design window's bounds, and the tiling options that make the random drawing tiled.
#include "shell/MDIForm1.h"

#include "design_window/frmDesign.h"
#include "engine/EngineNeighbours.h"
#include "fractal_window/frmFractal.h"
#include "fractal_window/frmImageSize.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

QAction* addItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Counts from 0, so mnuWin needs at least eight entries before this place may be used.
constexpr int TilingOptionsItem = 7;

} // namespace

// Relies on buildDrawMenu having run: the new scale item goes in front of mnuDrawFreezeScale and
// joins the m_scaleItems group, so it is enabled and disabled along with the other scale commands.
void MDIForm1::buildImageItemsMenu() {
    mnuDrawScaleDesign = new QAction(QStringLiteral("&Scale to Design Window"), mnuDraw);
    mnuDrawScaleDesign->setObjectName(QStringLiteral("mnuDrawScaleDesign"));
    mnuDraw->insertAction(mnuDrawFreezeScale, mnuDrawScaleDesign);
    m_scaleItems->addAction(mnuDrawScaleDesign);

    mnuDraw->addSeparator();
    QMenu* size = mnuDraw->addMenu(QStringLiteral("&Fractal Image Size"));
    size->setObjectName(QStringLiteral("mnudrawWindowSizeMenu"));
    mnudrawWindowSize = size->menuAction();
    mnudrawWindowSize->setObjectName(QStringLiteral("mnudrawWindowSize"));
    mnuDrawSetImageSize = addItem(size, "mnuDrawSetImageSize", QStringLiteral("Set Image Size"));
    mnuDrawImageSize = addItem(size, "mnuDrawImageSize", QStringLiteral("Unfreeze Image Size"));
    mnuDrawImageSize->setEnabled(false);
    mnuDrawTiling = addItem(mnuDraw, "mnuDrawTiling", QStringLiteral("&Tiling Options"));

    connect(mnuDrawSetImageSize, &QAction::triggered, this, [this] { mnuDrawSetImageSize_Click(); });
    connect(mnuDrawImageSize, &QAction::triggered, this, [this] { mnuDrawImageSize_Click(); });
    connect(mnuDrawScaleDesign, &QAction::triggered, this, [this] { mnuDrawScaleDesign_Click(); });
    connect(mnuDrawTiling, &QAction::triggered, this, [this] { mnuDrawTiling_Click(); });
}

void MDIForm1::mnuDrawSetImageSize_Click() {
    {
        // The dialog is made afresh for every showing.
        frmImageSize dialog(this);
        platform::runModal(dialog);
    }
    // The result is kept in globals, so it can still be read after the dialog has been destroyed
    // at the end of the block above.
    if (globals.DialogResult != 1) return;
    mnuDrawImageSize->setEnabled(true);
    frmfunctions& table = frmfunctions::get();
    frmFractal& fr = frmFractal::get();
    frmDesign& design = frmDesign::get();
    // repaint paints at once instead of waiting for the event loop. It is used twice, before the
    // resize and again after the layout events that the resize causes have been handled.
    const auto repaint = [&] {
        table.repaint();
        fr.repaint();
        design.repaint();
    };
    repaint();
    fr.ResizeFractalWin();
    fr.setFocus();
    platform::DoEventsNow();
    repaint();
}

// Counterpart of mnuDrawSetImageSize_Click: that one enables this item after an accepted size,
// this one disables it again, and both then have the window resized.
void MDIForm1::mnuDrawImageSize_Click() {
    mnuDrawImageSize->setEnabled(false);
    frmFractal::get().ResizeFractalWin();
}

void MDIForm1::mnuDrawScaleDesign_Click() {
    Globals& s = globals;
    if (s.IsDrawing) return;
    // The figure bounds are set along with the window bounds because mnuDrawType_Click copies them
    // back into the window when it switches to deterministic mode. Without them the design scale
    // would be lost there.
    s.FractalXMin = s.FigureXMin = s.DesignXMin;
    s.FractalXMax = s.FigureXMax = s.DesignXMax;
    s.FractalYMin = s.FigureYMin = s.DesignYMin;
    s.FractalYMax = s.FigureYMax = s.DesignYMax;
    frmfunctions& table = frmfunctions::get();
    // The text itself is copied, not a newly formatted number, so the window boxes show just what
    // the design boxes show. Both arrays must list the bounds in the same order.
    for (int i = 0; i < 4; ++i)
        table.txtWin[static_cast<std::size_t>(i)]->setText(
            table.txtDesign[static_cast<std::size_t>(i)]->text());
    frmFractal& fr = frmFractal::get();
    bool margin = false;
    fr.ScalefrmFractalWindows(s.FractalXMin, s.FractalXMax, s.FractalYMin, s.FractalYMax, margin);

    platform::PictureBox& pic = *fr.picfractal;
    if (mnuDrawType[0]->isChecked()) {
        // After a drawing the window stays empty until the next one.
        if (s.PointsPlotted) return;
        pic.clearPicture();
        pic.Cls();
        DrawAxesFPs();
    } else if (mnuDrawType[1]->isChecked()) {
        pic.clearPicture();
        pic.Cls();
        // Back to level 0, so that the next Iterate gives its work pictures the new scale; it does
        // that at level 0 only.
        s.IterationLevel = 0;
        mnuZoom->setEnabled(true);
        mnuDrawZoom->setEnabled(true);
        fr.picCount->Cls();
        fr.picCount->Print(QStringLiteral(" 0")); // a number prints with a blank for its sign
        bool fitWindow = false;
        fr.DrawDetFigure(fitWindow);
        // Copied before DrawAxesFPs, which keeps the axes out of the backing picture.
        fr.picImage2->setPicture(pic.Image());
        DrawAxesFPs();
    }
}

void MDIForm1::mnuDrawTiling_Click() {
    mnuDrawOverlay->setEnabled(false);
    mnuDrawOverlay->setChecked(false);
    // Guards against a window list that is too short. All the marks are cleared first, which
    // leaves the tiling item as the only one checked; setChecked does not emit triggered, so no
    // window command runs.
    if (TilingOptionsItem < int(mnuWin.size())) {
        mnuWin[TilingOptionsItem]->setVisible(true);
        for (QAction* item : mnuWin)
            item->setChecked(false);
        mnuWin[TilingOptionsItem]->setChecked(true);
    }
    mnuDrawType[0]->setEnabled(true);
    mnuDrawType[1]->setEnabled(true);
    engine::nb::showTilingOptions();
}
