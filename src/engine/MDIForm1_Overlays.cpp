// Axes with unit ticks, fixed points and grids of the fractal and design windows, and their
// Draw-menu switches. In the fractal window they are drawn into the visible picture only: the
// backing copy picImage2 keeps the plotted points alone, so an overlay is removed by copying the
// backing picture back and drawing the overlays that stay on.
#include "shell/MDIForm1.h"

#include "common/Module1.h"
#include "design_window/frmDesign.h"
#include "engine/EngineNeighbours.h"
#include "engine/Overlays.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

QAction* addItem(QMenu* menu, const char* name, const QString& caption, bool checkable = false) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    return action;
}

// The general print form of a number: a blank for the plus sign, no zero before the point.
QString printForm(double v) {
    return Module1::numberText(v);
}

// Unit ticks along both axes of a picture: segments of length, centred on the axes. Ticks that
// would stand closer than a pixel cover the axis: the band they make is drawn in one go.
void drawTicks(PictureBox& box, double xmin, double xmax, double ymin, double ymax, double length,
               ColorLong colour) {
    const double h = length / 2;
    const overlays::TickRange xs = overlays::unitTicks(xmin, xmax, box.ScaleX(1, vbUser, vbPixels));
    if (xs.dense && xs.count() > 0)
        box.Line(xmin, -h, xmax, h, colour, LineFilledBox);
    else
        for (std::int64_t i = xs.first; i <= xs.last; ++i)
            box.Line(double(i), -h, double(i), h, colour);
    const overlays::TickRange ys = overlays::unitTicks(ymin, ymax, box.ScaleY(1, vbUser, vbPixels));
    if (ys.dense && ys.count() > 0)
        box.Line(-h, ymin, h, ymax, colour, LineFilledBox);
    else
        for (std::int64_t j = ys.first; j <= ys.last; ++j)
            box.Line(-h, double(j), h, double(j), colour);
}

// The fractal window's picture goes back to the plotted points; in trace mode the trace dots
// are combined back in.
void eraseFractalOverlays() {
    const Globals& s = g();
    frmFractal& fr = frmFractal::get();
    PictureBox& pic = *fr.picfractal;
    pic.setPicture(fr.picImage2->Image());
    pic.Cls();
    if (s.TraceOn)
        pic.PaintPicture(fr.picMask->Image(), s.FractalXMin, s.FractalYMax, -1, -1, QRect(), vbSrcAnd);
}

// An overlay was switched off: the picture goes back to the plotted points and the overlays still
// switched on are drawn again.
void redrawFractalOverlays(MDIForm1& m) {
    eraseFractalOverlays();
    if (m.mnudrawFractalGrid->isChecked()) frmFractal::get().drawFractalGrid();
    if (m.mnuAxes->isChecked()) m.DrawFractalAxes();
    if (m.mnuFixedPoints->isChecked()) m.DrawFixedPoints();
}

// While a new initial polygon is drawn, the design view is its work copy with the overlays that
// are switched on over it.
void repaintPolygonDrawing(MDIForm1& m, frmDesign& d) {
    const Globals& s = g();
    PictureBox& pd = *d.picdesign;
    pd.PaintPicture(d.picImage->Image(), s.DesignXMin, s.DesignYMax);
    if (m.mnuDesignGrid->isChecked()) d.drawDesignGrid(true);
    if (m.mnuDesignAxes->isChecked()) {
        const int width = pd.DrawWidth();
        pd.setDrawWidth(1);
        pd.Line(s.DesignXMin, 0, s.DesignXMax, 0, s.DesignAxesColor);
        pd.Line(0, s.DesignYMin, 0, s.DesignYMax, s.DesignAxesColor);
        m.DesignAxesTick();
        pd.setDrawWidth(width);
    }
    if (m.mnuDesignFP->isChecked()) d.DrawDesignFPs();
}

} // namespace

void MDIForm1::buildOverlayMenu() {
    mnuDraw->addSeparator();
    mnuClear = addItem(mnuDraw, "mnuClear", QStringLiteral("&Clear"));
    mnuDraw->addSeparator();
    mnuAxes = addItem(mnuDraw, "mnuAxes", QStringLiteral("&Show Axes"), true);
    QMenu* fp = mnuDraw->addMenu(QStringLiteral("&Fixed Points"));
    fp->setObjectName(QStringLiteral("mnuFPMenu"));
    mnuFP = fp->menuAction();
    mnuFP->setObjectName(QStringLiteral("mnuFP"));
    mnuFixedPoints = addItem(fp, "mnuFixedPoints", QStringLiteral("&Show Fixed Points"), true);
    fp->addSeparator();
    mnuColorFP = addItem(fp, "mnuColorFP", QStringLiteral("&Color Dots"), true);
    mnuBlackFP = addItem(fp, "mnuBlackFP", QStringLiteral("&Black Dots"), true);
    mnuColorFP->setChecked(true);
    mnudrawFractalGrid = addItem(mnuDraw, "mnudrawFractalGrid", QStringLiteral("&Show Grid"), true);
    mnuDraw->addSeparator();
    QMenu* colours = mnuDraw->addMenu(QStringLiteral("&Colors"));
    colours->setObjectName(QStringLiteral("mnuDrawColorsMenu"));
    mnuDrawColors = colours->menuAction();
    mnuDrawColors->setObjectName(QStringLiteral("mnuDrawColors"));
    mnuDrawBackColor = addItem(colours, "mnuDrawBackColor", QStringLiteral("Background"));
    mnuDrawAxisColor = addItem(colours, "mnuDrawAxisColor", QStringLiteral("Axes"));
    mnuDrawLoadPicture = addItem(mnuDraw, "mnuDrawLoadPicture", QStringLiteral("Load Background Picture"));
    mnuDrawClearBGPic = addItem(mnuDraw, "mnuDrawClearBGPic", QStringLiteral("Clear Background Picture"));

    // The switches set their checks themselves; the check Qt gives a clicked item is taken back first.
    const auto onClick = [this](QAction* item, void (MDIForm1::*handler)()) {
        connect(item, &QAction::triggered, this, [this, item, handler] {
            if (item->isCheckable()) item->setChecked(!item->isChecked());
            (this->*handler)();
        });
    };
    onClick(mnuClear, &MDIForm1::mnuClear_Click);
    onClick(mnuAxes, &MDIForm1::mnuAxes_Click);
    onClick(mnuFixedPoints, &MDIForm1::mnuFixedPoints_Click);
    onClick(mnuColorFP, &MDIForm1::mnuColorFP_Click);
    onClick(mnuBlackFP, &MDIForm1::mnuBlackFP_Click);
    onClick(mnudrawFractalGrid, &MDIForm1::mnudrawFractalGrid_Click);
    onClick(mnuDrawBackColor, &MDIForm1::mnuDrawBackColor_Click);
    onClick(mnuDrawAxisColor, &MDIForm1::mnuDrawAxisColor_Click);
    onClick(mnuDrawLoadPicture, &MDIForm1::mnuDrawLoadPicture_Click);
    onClick(mnuDrawClearBGPic, &MDIForm1::mnuDrawClearBGPic_Click);

    // Design > Show Axes is toggled by its click and then redraws; Show Fixed Points and Show
    // Grid toggle themselves.
    if (mnuDesignAxes) connect(mnuDesignAxes, &QAction::triggered, this, [this] { DesignAxes(); });
    if (mnuDesignFP) onClick(mnuDesignFP, &MDIForm1::DesignFixedPoints);
    if (mnuDesignGrid) onClick(mnuDesignGrid, &MDIForm1::DesignGrid);
}

// ---- fractal window ----

void MDIForm1::mnuAxes_Click() {
    FractalAxes();
}

void MDIForm1::mnuFixedPoints_Click() {
    FractalFixedPoints();
}

void MDIForm1::mnuColorFP_Click() {
    mnuColorFP->setChecked(true);
    mnuBlackFP->setChecked(false);
    if (mnuFixedPoints->isChecked()) DrawFixedPoints();
}

void MDIForm1::mnuBlackFP_Click() {
    mnuColorFP->setChecked(false);
    mnuBlackFP->setChecked(true);
    if (mnuFixedPoints->isChecked()) DrawFixedPoints();
}

void MDIForm1::mnudrawFractalGrid_Click() {
    mnudrawFractalGrid->setChecked(!mnudrawFractalGrid->isChecked());
    FractalGrid();
}

void MDIForm1::FractalAxes() {
    mnuAxes->setChecked(!mnuAxes->isChecked());
    if (mnuAxes->isChecked())
        DrawAxesFPs();
    else
        redrawFractalOverlays(*this);
}

void MDIForm1::FractalFixedPoints() {
    mnuFixedPoints->setChecked(!mnuFixedPoints->isChecked());
    if (mnuFixedPoints->isChecked())
        DrawFixedPoints();
    else
        redrawFractalOverlays(*this);
}

void MDIForm1::DrawAxesFPs() {
    PictureBox& pic = *frmFractal::get().picfractal;
    const int mode = pic.DrawMode();
    pic.setDrawMode(vbCopyPen);
    if (mnuAxes->isChecked()) DrawFractalAxes();
    if (mnuFixedPoints->isChecked()) DrawFixedPoints();
    pic.setDrawMode(mode);
}

void MDIForm1::DrawFractalAxes() {
    const Globals& s = globals;
    PictureBox& pic = *frmFractal::get().picfractal;
    const int width = pic.DrawWidth();
    pic.setDrawWidth(s.FractalAxisWidth);
    pic.Line(s.FractalXMin, 0, s.FractalXMax, 0, s.FractalAxisColor);
    pic.Line(0, s.FractalYMin, 0, s.FractalYMax, s.FractalAxisColor);
    FractalAxesTick();
    pic.setDrawWidth(width);
}

void MDIForm1::FractalAxesTick() {
    const Globals& s = globals;
    PictureBox& pic = *frmFractal::get().picfractal;
    const double length = pic.ScaleX(0.1, vbInches, vbUser);
    drawTicks(pic, s.FractalXMin, s.FractalXMax, s.FractalYMin, s.FractalYMax, length, s.FractalAxisColor);
}

void MDIForm1::DrawFixedPoints() {
    const Globals& s = globals;
    PictureBox& pic = *frmFractal::get().picfractal;
    const frmfunctions& table = frmfunctions::get();
    const double half = pic.ScaleX(4, vbPixels, vbUser);
    const int n = std::min<int>(engine::nb::tableMapCount(), static_cast<int>(table.picColor.size()));
    const bool inColour = mnuColorFP->isChecked();
    for (int i = 0; i < n; ++i) {
        const IfsRecord& ifs = s.CurrentIfs;
        float x = 0, y = 0;
        if (!overlays::fixedPoint(ifs.A[i], ifs.B[i], ifs.C[i], ifs.D[i], ifs.E[i], ifs.F[i], x, y)) continue;
        const ColorLong colour = inColour && table.picColor[static_cast<std::size_t>(i)]
                                     ? table.picColor[static_cast<std::size_t>(i)]->BackColor()
                                     : vbBlack;
        pic.Line(x - half, y - half, x + half, y + half, colour, LineFilledBox);
    }
}

void MDIForm1::FractalGrid() {
    if (mnudrawFractalGrid->isChecked()) {
        frmFractal::get().drawFractalGrid();
        return;
    }
    eraseFractalOverlays();
    DrawAxesFPs();
}

// ---- design window ----

void MDIForm1::DesignAxesTick() {
    const Globals& s = globals;
    frmDesign& d = frmDesign::get();
    PictureBox& pd = *d.picdesign;
    const int width = pd.DrawWidth();
    pd.setDrawWidth(1);
    const double length = pd.ScaleX(0.1, vbInches, vbUser);
    for (PictureBox* box : {d.picdesign, d.picCGDesign})
        drawTicks(*box, s.DesignXMin, s.DesignXMax, s.DesignYMin, s.DesignYMax, length, s.DesignAxesColor);
    pd.setDrawWidth(width);
}

void MDIForm1::DesignAxes() {
    Globals& s = globals;
    frmDesign& d = frmDesign::get();
    PictureBox& pd = *d.picdesign;
    const int width = pd.DrawWidth();
    if (!d.PolyDrawing) {
        d.DrawDesign(false);
        d.DrawCGDesign(-1, false);
        if (s.IsMapSelected) {
            d.DrawIFS(s.SelectedMap, 3);
            d.DrawBoundingBox(s.SelectedMap, 3);
        }
        if (s.IsCGMoveSelected) d.DrawSelectedCGFixedPoint(s.SelectedMap);
    } else {
        pd.setDrawMode(vbCopyPen);
        repaintPolygonDrawing(*this, d);
    }
    pd.setDrawWidth(width);
}

void MDIForm1::DesignFixedPoints() {
    Globals& s = globals;
    frmDesign& d = frmDesign::get();
    PictureBox& pd = *d.picdesign;
    const int mode = pd.DrawMode();
    pd.setDrawMode(vbCopyPen);
    mnuDesignFP->setChecked(!mnuDesignFP->isChecked());
    if (!d.PolyDrawing) {
        d.DrawDesign(false);
        if (s.IsMapSelected) {
            d.DrawIFS(s.SelectedMap, 3);
            d.DrawBoundingBox(s.SelectedMap, 3);
        }
    } else if (!mnuDesignFP->isChecked()) {
        repaintPolygonDrawing(*this, d);
    } else {
        d.DrawDesignFPs();
    }
    pd.setDrawMode(mode);
}

void MDIForm1::DesignGrid() {
    Globals& s = globals;
    frmDesign& d = frmDesign::get();
    PictureBox& pd = *d.picdesign;
    const int mode = pd.DrawMode();
    pd.setDrawMode(vbCopyPen);
    mnuDesignGrid->setChecked(!mnuDesignGrid->isChecked());
    if (!d.PolyDrawing) {
        d.DrawDesign(false);
        if (s.ChaosGameMode == 1) d.DrawCGDesign(-1, false);
        if (s.IsMapSelected) d.DrawSelectedIFS(s.SelectedMap, false);
        if (s.IsCGMoveSelected) d.DrawSelectedCGFixedPoint(s.SelectedMap);
    } else if (!mnuDesignGrid->isChecked()) {
        repaintPolygonDrawing(*this, d);
        d.picTrans->Cls();
    } else {
        d.drawDesignGrid(true);
        d.picTrans->Cls();
        if (d.GridStepX == d.GridStepY) d.picTrans->Print(printForm(d.GridStepX));
    }
    pd.setDrawMode(mode);
}
