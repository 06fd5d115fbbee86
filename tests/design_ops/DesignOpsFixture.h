#pragma once

#include "design_ops/DesignGeometry.h"
#include "design_window/DesignEdit.h"
#include "design_window/frmDesign.h"
#include "function_table/frmfunctions.h"
#include "support/ProgramFixture.h"
#include "support/Triangle.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>

// A started program showing a three-map IFS "Three" (half-size copies of the unit square at
// (0, 0), (0.5, 0) and (0.25, 0.5), coloured red, green and blue) in a shown design window.
class DesignOpsFixture : public ProgramFixture {
  protected:
    static constexpr platform::ColorLong Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000;

    void SetUp() override {
        ProgramFixture::SetUp();
        main().MDIForm_Load();
        Globals& s = g();
        s.InitialPolygon = s.UnitSquarePoly;
        const platform::ColorLong colours[3] = {Red, Green, Blue};
        for (int i = 0; i < 3; ++i) {
            s.MapColors[i] = colours[i];
            table().picColor[i]->setBackColor(colours[i]);
        }
        s.FractalList[1] = sierpinskiTriangle(QStringLiteral("Three"));
        main().ShowListEntry(1);
        view = &frmDesign::get();
        view->Show();
        view->frame()->resize(480, 560);
        QApplication::processEvents();
        main().DesignScale();
    }

    // Selects map i as a click on it would.
    void select(int i) { view->DrawSelectedIFS(i, false); }

    static frmfunctions& table() { return frmfunctions::get(); }
    QString undoCaption() { return main().mnuUndo->text(); }
    static platform::ColorLong rowColour(int i) { return table().picColor[i]->BackColor(); }

    frmDesign* view = nullptr;
};
