#include "function_table/Neighbours.h"

#include "function_table/Conversions.h"
#include "design_window/frmDesign.h"
#include "function_table/frmfunctions.h"
#include "shell/MDIForm1.h"

#include <QAction>

namespace ftable::nb {

namespace {
frmfunctions::StandIns& stand() {
    return frmfunctions::get().standIns;
}
QAction* mainAction(const char* name) {
    return MDIForm1::instance().findChild<QAction*>(QLatin1String(name));
}
} // namespace

void DrawDesign(bool) {}
void DrawCGDesign(int, bool) {}
void DrawSelectedIFS(int, bool) {}
void DrawSelectedCGFixedPoint(int) {}
void DrawIFS(int, int) {}
void DrawBoundingBox(int, int) {}
void AdjustDesignMenu(bool) {}
void SaveOriginalIFS() {}
void ScaleDesignWindows() {}
void ActivateDesignWindow() {}
bool DesignPreviewChecked() {
    return false;
}
void DrawPreview() {}
void ClearDesignTrans() {}
void SetIFSView(bool ifsView) {
    frmDesign& d = frmDesign::get();
    d.picdesign->setVisible(ifsView);
    d.picCGDesign->setVisible(!ifsView);
    d.setCaption(ifsView ? QStringLiteral("Design (IFS)") : QStringLiteral("Design (Chaos Game)"));
}
void SetDesignCaption(const QString&) {}

int& SelectedMap() {
    return stand().SelectedMap;
}
bool& IsMapSelected() {
    return stand().IsMapSelected;
}
bool& IsCGMoveSelected() {
    return stand().IsCGMoveSelected;
}
int& UndoCellColumn() {
    return stand().UndoCellColumn;
}
QString& UndoCellText() {
    return stand().UndoCellText;
}

void ResetUndoMenu() {
    if (QAction* undo = mainAction("mnuUndo")) {
        undo->setText(QStringLiteral("&Undo"));
        undo->setEnabled(false);
    }
}

void OfferUndoTextEntry() {
    if (QAction* undo = mainAction("mnuUndo")) {
        undo->setEnabled(true);
        undo->setText(QStringLiteral("&Undo Text Entry"));
    }
}

void NewDesignPoly() {
    Globals& gl = g();
    IfsRecord& ifs = gl.CurrentIfs;
    const int i = ifs.MapCount;
    if (i >= IfsRecord::MaxMaps) return;
    ifs.A[i] = ifs.D[i] = 0.5f;
    ifs.B[i] = ifs.C[i] = 0;
    ifs.E[i] = ifs.F[i] = 0.25f;
    ifs.P[i] = 0;
    ifs.MapCount = std::int16_t(i + 1);
    frmfunctions& t = frmfunctions::get();
    if (gl.CodeForm == 1)
        MDIForm1::instance().PrintRotation(i);
    else
        for (int c = 1; c <= 4; ++c)
            t.cell(c, i)->setText(format3(ifs.coef(i, c)));
    t.txtE[i]->setText(format3(ifs.E[i]));
    t.txtF[i]->setText(format3(ifs.F[i]));
    t.txtProb[i]->setText(format3(ifs.P[i]));
}

void newCGFixedPoint() {
    IfsRecord& ifs = g().CurrentIfs;
    const int i = ifs.MapCount;
    if (i >= IfsRecord::MaxMaps) return;
    ifs.Move1[i] = QStringLiteral("S");
    ifs.Move2[i] = ifs.Move3[i] = ifs.Move4[i] = QString();
    ifs.Ratio[i] = 0.5f;
    ifs.Angle[i] = 0;
    ifs.FixedX[i] = ifs.FixedY[i] = 0.5f;
    ifs.MapCount = std::int16_t(i + 1);
    frmfunctions& t = frmfunctions::get();
    t.txta[i]->setText(ifs.Move1[i]);
    for (int c = 2; c <= 4; ++c)
        t.cell(c, i)->clear();
    t.txtE[i]->setText(format3(ifs.Ratio[i]));
    t.txtF[i]->setText(format2(ifs.Angle[i]));
    t.txtFPx[i]->setText(format3(ifs.FixedX[i]));
    t.txtFPy[i]->setText(format3(ifs.FixedY[i]));
    conversions::CGMatrix(ifs, i);
}

void BoundingBoxes(int map) { MDIForm1::instance().BoundingBoxes(map); }
void DesignScale() { MDIForm1::instance().DesignScale(); }
void EnablePolygonMenus(bool) {}
void EnableMapEditMenus(bool) {}
void StatusFrmScaleCGControls(bool) {}
void SetScaleCGCaption(const QString&) {}
bool ScaleCGVisible() {
    return false;
}
int ScaleCGSelectedFixedPoint() {
    return 0;
}
void SetScaleCGColor(int) {}
void EnableDesignNew(bool enabled) { MDIForm1::instance().mnuDesignNew->setEnabled(enabled); }
void EnableDesignSwap(bool enabled) { MDIForm1::instance().mnuDesignSwap->setEnabled(enabled); }
void SetDesignToolbarPolygonButtons(bool) {}
void LockDesign() {}
void LockDesignForRotation() {}
void UnlockDesign() {}
void EnableDesignEditButtons(bool) {}
void SetCodeToolbarButtonsUnpressed() {}

void AddAsterickToName() {
    Globals& gl = g();
    frmfunctions& t = frmfunctions::get();
    if (gl.CurrentIfs.Name == QLatin1String("Untitled")) return;
    const QString cap = t.Caption();
    const QChar m = cap.size() >= 2 ? cap.at(cap.size() - 2) : QChar();
    if (gl.EditCount == 0 && m == QLatin1Char('*'))
        t.setCaption(cap.left(cap.size() - 2) + QStringLiteral("]"));
    else if (m != QLatin1Char('*') && gl.EditCount > 0)
        t.setCaption(cap.left(cap.size() - 1) + QStringLiteral("*]"));
}

float& FractalBound(int index) {
    return stand().fractalBounds[index & 3];
}
float& DesignBound(int index) {
    return stand().designBounds[index & 3];
}
void setscale(bool) {}
void ScalefrmFractalWindows(bool) {}
bool FreezeScaleChecked() {
    return false;
}
bool DeterministicChecked() {
    return false;
}
void ResetFractalAfterBoundsChange() {}
void ActivateFractalWindow() {}

void UncheckColourSchemeItems() {
    for (const char* name : {"mnuDefaultColors", "mnuSameColor"})
        if (QAction* a = mainAction(name)) a->setChecked(false);
}

std::optional<float> EvaluateExpression() {
    return std::nullopt;
}

} // namespace ftable::nb
