// Resizing the selected map by its box, reflecting it, and moving it one pixel per Shift+arrow.
#include "design_window/frmDesign.h"

#include "design_ops/DesignGeometry.h"
#include "design_window/DesignEdit.h"
#include "function_table/frmfunctions.h"
#include "platform/Keys.h"
#include "shell/MDIForm1.h"

#include <QAction>

using namespace platform;

namespace {

// Writes the coefficients into the selected row of the IFS.
void storeRow(int i, const design::Coeffs& m) {
    design::storeRowCoeffs(g().CurrentIfs, i, m);
}

// A corner drag prints "sx:..; " first and the y half adds "sy:.." on the same line.
QString g_cornerReadout;

} // namespace

// Applies one step of an edge drag. design::resizeEdge gets the map's box, the mouse point, the
// coefficients saved in OriginalMap and a copy of the edited ones to update; the result goes back
// to EditedMap and to the map's row of CurrentIfs. SaveOriginalIFS has to fill OriginalMap before
// the drag begins. The map itself is not redrawn here.
void frmDesign::resizeEdgeStep(int edge, double X, double Y, bool singleEdge) {
    Globals& s = g();
    const int i = s.SelectedMap;
    if (i < 0 || i >= IfsRecord::MaxMaps) return;
    const auto e = static_cast<design::Edge>(edge);
    design::Coeffs m = design::coeffsOf(s.EditedMap);
    double factor = 0;
    // On false nothing has been stored yet: m is a local copy, so EditedMap, the IFS, the table
    // and the undo caption stay as they were.
    if (!design::resizeEdge(e, s.MapBoxes[i], X, Y, design::coeffsOf(s.OriginalMap), m, factor)) return;
    // An image point is x = a*x0 + b*y0 + e and y = c*x0 + d*y0 + f. A left or right edge
    // therefore concerns a, b and e, the other two edges c, d and f, and just those cells of the
    // table are rewritten below.
    const bool horizontal = e == design::Edge::Left || e == design::Edge::Right;
    s.EditedMap = design::editedOf(m);
    storeRow(i, m);

    frmfunctions& table = frmfunctions::get();
    // ShowScaleRotation reads its values from CurrentIfs, not from m, so storeRow has to come
    // before it.
    if (s.CodeForm != 0) {
        ShowScaleRotation(i);
    } else if (horizontal) {
        table.txta[i]->setText(design::format000(m.a));
        table.txtb[i]->setText(design::format000(m.b));
    } else {
        table.txtC[i]->setText(design::format000(m.c));
        table.txtD[i]->setText(design::format000(m.d));
    }

    const QString number = design::format000(factor);
    if (singleEdge) {
        // The read-outs of the four edges differ by one blank, as they always did.
        const QString label = e == design::Edge::Left    ? QStringLiteral("sx:")
                              : e == design::Edge::Right ? QStringLiteral("sx: ")
                                                         : QStringLiteral("sy: ");
        picCoord->Cls();
        picCoord->Print(label + number);
    } else if (horizontal) {
        // When a corner is dragged as two edge steps, the horizontal one must run first: it leaves
        // its text here for the vertical step, which prints both parts and empties the string. In
        // the other order the vertical step would find it empty and show sy alone.
        g_cornerReadout = QStringLiteral("sx:") + number + QStringLiteral("; ");
        picCoord->Cls();
        picCoord->Print(g_cornerReadout);
    } else {
        picCoord->Cls();
        picCoord->Print(g_cornerReadout + QStringLiteral("sy:") + number);
        g_cornerReadout.clear();
    }
    picCoord->Refresh();

    if (horizontal)
        table.txtE[i]->setText(design::format000(m.e));
    else
        table.txtF[i]->setText(design::format000(m.f));
    MDIForm1::instance().mnuUndo->setText(QStringLiteral("&Undo Resize"));
    s.IfsModified = true;
}

void frmDesign::ResizeLeft(double X, double Y, bool singleEdge) {
    resizeEdgeStep(static_cast<int>(design::Edge::Left), X, Y, singleEdge);
}
void frmDesign::ResizeRight(double X, double Y, bool singleEdge) {
    resizeEdgeStep(static_cast<int>(design::Edge::Right), X, Y, singleEdge);
}
void frmDesign::ResizeBottom(double X, double Y, bool singleEdge) {
    resizeEdgeStep(static_cast<int>(design::Edge::Bottom), X, Y, singleEdge);
}
void frmDesign::ResizeTop(double X, double Y, bool singleEdge) {
    resizeEdgeStep(static_cast<int>(design::Edge::Top), X, Y, singleEdge);
}

// Resizes in both directions in one step. A single factor comes back, which is why the same number
// is printed for sx and sy, and all six coefficients are written to the table. As in
// resizeEdgeStep, a false result leaves the globals and the table untouched.
void frmDesign::ResizeCorner(int corner, double X, double Y) {
    Globals& s = g();
    const int i = s.SelectedMap;
    if (i < 0 || i >= IfsRecord::MaxMaps) return;
    design::Coeffs m = design::coeffsOf(s.EditedMap);
    double factor = 0;
    if (!design::resizeCorner(corner, s.MapBoxes[i], X, Y, design::coeffsOf(s.OriginalMap), m, factor))
        return;
    s.EditedMap = design::editedOf(m);
    storeRow(i, m);
    frmfunctions& table = frmfunctions::get();
    if (s.CodeForm != 0) {
        ShowScaleRotation(i);
    } else {
        table.txta[i]->setText(design::format000(m.a));
        table.txtb[i]->setText(design::format000(m.b));
        table.txtC[i]->setText(design::format000(m.c));
        table.txtD[i]->setText(design::format000(m.d));
    }
    const QString number = design::format000(factor);
    picCoord->Cls();
    picCoord->Print(QStringLiteral("sx:") + number + QStringLiteral("; sy:") + number);
    picCoord->Refresh();
    table.txtE[i]->setText(design::format000(m.e));
    table.txtF[i]->setText(design::format000(m.f));
    MDIForm1::instance().mnuUndo->setText(QStringLiteral("&Undo Resize"));
    s.IfsModified = true;
}

void frmDesign::FlipPoly(int k) {
    Globals& s = g();
    const int i = s.SelectedMap;
    if (i < 0 || i >= IfsRecord::MaxMaps) return;
    const MapBoxRecord box = s.MapBoxes[i];
    // Copies the current coefficients to OriginalMap, from which the next line reflects. Without
    // it the flip would start from whatever an earlier edit had saved there.
    SaveOriginalIFS();
    const design::Coeffs m = design::flip(design::coeffsOf(s.OriginalMap), box, k);
    s.EditedMap = design::editedOf(m);
    storeRow(i, m);
    frmfunctions& table = frmfunctions::get();
    if (s.CodeForm == 0) {
        for (int column = 1; column <= 6; ++column)
            table.cell(column, i)->setText(design::format000(s.CurrentIfs.coef(i, column)));
    } else {
        // A reflection moves the translation too.
        MDIForm1::instance().PrintRotation(i);
        table.txtE[i]->setText(design::format000(m.e));
        table.txtF[i]->setText(design::format000(m.f));
    }
}

void frmDesign::ArrowKeyMove(int KeyCode) {
    Globals& s = g();
    const int i = s.SelectedMap;
    if (i < 0 || i >= IfsRecord::MaxMaps) return;
    const double px = picdesign->ScaleX(1, vbPixels, vbUser);
    const double py = picdesign->ScaleY(1, vbPixels, vbUser); // negative: y points up
    float e = s.CurrentIfs.E[i], f = s.CurrentIfs.F[i];
    switch (KeyCode) {
    case vbKeyLeft:
        e = static_cast<float>(e - px);
        break;
    case vbKeyRight:
        e = static_cast<float>(px + e);
        break;
    // Since py is negative, subtracting it raises f. With 200 pixels to one world unit py is
    // -0.005, so Up adds 0.005 to f and Down takes 0.005 away.
    case vbKeyUp:
        f = static_cast<float>(f - py);
        break;
    case vbKeyDown:
        f = static_cast<float>(py + f);
        break;
    default:
        break;
    }
    s.EditedMap.e = e;
    s.EditedMap.f = f;
    picCoord->Cls();
    // The shift is measured from OriginalMap, so it adds up over repeated key presses until
    // SaveOriginalIFS is called again.
    picCoord->Print(QStringLiteral("dx:") + design::format000(double(e) - s.OriginalMap.e) +
                    QStringLiteral("; dy:") + design::format000(double(f) - s.OriginalMap.f));
    frmfunctions& table = frmfunctions::get();
    table.txtE[i]->setText(design::format000(e));
    table.txtF[i]->setText(design::format000(f));
    // The IFS must hold the new translation before DrawDesign, which draws the maps from
    // CurrentIfs.
    s.CurrentIfs.E[i] = e;
    s.CurrentIfs.F[i] = f;
    DrawDesign(true);
    // Row 100 holds the saved copy of the map, drawn dashed as a reference. DrawIFS adds
    // ExtraLineWidth to the width it gets, so 1 - ExtraLineWidth yields a one-pixel pen at every
    // line setting.
    DrawIFS(100, 1 - ExtraLineWidth);
    DrawIFS(i, 3);
    s.MovePending = true;
    MDIForm1::instance().mnuUndo->setText(QStringLiteral("&Undo Move"));
    s.IfsModified = true;
}
