// Design > Design Initial Polygon: the IFS view is cleared of its maps and becomes a surface on
// which the design window's mouse and keys draw a new initial polygon.
#include "shell/MDIForm1.h"

#include "design_window/frmDesign.h"

#include <QAction>

using namespace platform;

void MDIForm1::mnuDrawPoly_Click() {
    Globals& s = globals;
    frmDesign& d = frmDesign::get();
    d.PolyDrawing = true;
    d.Show();
    d.picdesign->setFocus();
    d.picdesign->Cls();
    d.picTrans->Cls();

    // The work copy mirrors every stroke, so the view can be painted back from it.
    d.picImage->setPixelSize(d.picdesign->pixelWidth(), d.picdesign->pixelHeight());
    d.picImage->Scale(s.DesignXMin, s.DesignYMax, s.DesignXMax, s.DesignYMin);
    d.picImage->setPicture(d.picdesign->Picture());
    d.picImage->Cls();

    if (mnuDesignGrid->isChecked()) d.drawDesignGrid(true);
    if (mnuDesignAxes->isChecked()) {
        d.picdesign->setDrawWidth(1);
        d.picdesign->Line(s.DesignXMin, 0, s.DesignXMax, 0, s.DesignAxesColor);
        d.picdesign->Line(0, s.DesignYMin, 0, s.DesignYMax, s.DesignAxesColor);
        DesignAxesTick();
        d.picdesign->setDrawWidth(d.ExtraLineWidth + 1);
    }
    if (mnuDesignFP->isChecked()) d.DrawDesignFPs();

    d.PolyFinished = false;
    const double w = d.picCoord->ScaleX(d.picCoord->width(), vbPixels, vbUser);
    const double t = d.picCoord->TextWidth(QStringLiteral("w"));
    if (w > 48 * t)
        d.PolyKeyHint = QStringLiteral(" D:delete L:lift Q:done Shift:snap");
    else if (w > 26 * t)
        d.PolyKeyHint = QStringLiteral(" D L Q Shift");
    else if (w > 21 * t)
        d.PolyKeyHint = QStringLiteral(" DLQSh");

    d.PolyVertexCount = 0;
    d.PieceStartX = 1000;
    d.PieceStartY = 1000;
    s.DrawnPolygon.x[1] = PolygonRecord::LiftMarker;
    s.DrawnPolygon.y[1] = PolygonRecord::LiftMarker;
    d.setMousePointer(1);

    s.IsMapSelected = false;
    d.AdjustDesignMenu(false);
    ToggleDesignMenus(false);
    d.SaveToolbarStatus();
    mnuFileSavePolygon->setEnabled(false);
    d.PolyNewPiece = true;
    d.PolyPieceCount = 0;
    d.picTrans->unsetCursor();
    d.SavedDrawMode = static_cast<std::int16_t>(d.picdesign->DrawMode());
}

void MDIForm1::ToggleDesignMenus(bool Enabled) {
    QAction* const items[] = {mnuDesignExamples,  mnuDesignNew,     mnuDesignSwap,    mnuPickPoly,
                              mnuDesignLoadPoly,  mnuDrawPoly,      mnuDesignLineThickness,
                              mnuDesignPoly,      mnuDesignPreview, mnuDesignLoadPicture,
                              mnuDesignClearPict, mnuDesignFitWin,  mnuEditPaste};
    if (!Enabled) {
        // Taken once, so that a second call while drawing cannot lose the states to give back.
        if (!m_toggledDesignItems.empty()) return;
        for (QAction* item : items) {
            m_toggledDesignItems.emplace_back(item, item->isEnabled());
            item->setEnabled(false);
        }
        return;
    }
    // Each item gets back the state it had, so "Clear Picture" stays off without a picture.
    if (m_toggledDesignItems.empty())
        for (QAction* item : items)
            item->setEnabled(true);
    for (const auto& [item, enabled] : m_toggledDesignItems)
        item->setEnabled(enabled);
    m_toggledDesignItems.clear();
}
