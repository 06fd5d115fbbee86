// Selecting and editing maps in the IFS view with the mouse: the outline and grab-square hit
// tests, hover cursors, and the press / drag / release of a move, resize, rotation or shear.
#include "design_window/frmDesign.h"

#include "design_ops/DesignGeometry.h"
#include "design_window/DesignEdit.h"
#include "design_window/DesignNeighbours.h"
#include "function_table/frmfunctions.h"
#include "platform/Keys.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QBitmap>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <optional>

using namespace platform;

namespace {

QCursor rotationCursor() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int pass = 0; pass < 2; ++pass) {
        // A white halo under a black arrow, so it shows on any background.
        p.setPen(QPen(pass == 0 ? Qt::white : Qt::black, pass == 0 ? 4.0 : 2.0));
        p.drawArc(QRectF(7, 7, 18, 18), 60 * 16, 280 * 16);
        QPainterPath head;
        head.moveTo(21, 3);
        head.lineTo(27, 9);
        head.lineTo(19, 11);
        head.closeSubpath();
        p.fillPath(head, pass == 0 ? Qt::white : Qt::black);
    }
    return QCursor(pm, 16, 16);
}

// Cursor of a grab square while hovering: corners as their diagonal, middles across their edge;
// with Ctrl corners rotate and middles shear.
int handleCursor(int handle, bool ctrl) {
    switch (handle) {
    case 1:
    case 4:
        return ctrl ? 99 : 6;
    case 2:
    case 3:
        return ctrl ? 99 : 8;
    case 5:
    case 6:
        return ctrl ? 9 : 7;
    case 7:
    case 8:
        return ctrl ? 7 : 9;
    default:
        return 0;
    }
}

// The cursor of a pointer code; none for the default (0) and unknown codes.
std::optional<QCursor> cursorOf(int code) {
    switch (code) {
    case 1:
        return Qt::ArrowCursor;
    case 2:
        return Qt::CrossCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 15:
        return Qt::SizeAllCursor;
    case 99:
        return rotationCursor();
    default:
        return std::nullopt;
    }
}

} // namespace

void frmDesign::setMousePointer(int code) {
    m_mousePointer = code;
    if (const std::optional<QCursor> cursor = cursorOf(code))
        picdesign->setCursor(*cursor);
    else
        picdesign->unsetCursor();
}

// ---- hit tests ----

int frmDesign::HitGrabHandle(double X, double Y, int s) {
    const Globals& g0 = g();
    if (g0.SelectedMap < 0 || g0.SelectedMap > IfsRecord::MaxMaps) return 0;
    const double t = std::abs(picdesign->ScaleX(1.2 * ExtraLineWidth + s, vbPixels, vbUser));
    return design::hitGrabHandle(g0.MapBoxes[g0.SelectedMap], X, Y, t);
}

bool frmDesign::onSelectedOutline(int j, double X, double Y) {
    if (j < 0 || j > IfsRecord::MaxMaps) return false;
    const double tolX = std::abs(picdesign->ScaleX(3, vbPixels, vbUser));
    const double tolY = std::abs(picdesign->ScaleY(3, vbPixels, vbUser));
    return design::onOutline(g().MapPolygons[j], X, Y, tolX, tolY);
}

void frmDesign::hoverCursor(int handle, bool ctrl, double X, double Y) {
    if (handle != 0) {
        setMousePointer(handleCursor(handle, ctrl));
        return;
    }
    setMousePointer(onSelectedOutline(g().SelectedMap, X, Y) ? 15 : 0);
}

// The centre a rotation turns about: the centroid of the triangle preset's image, or the box centre.
void frmDesign::setRotationCentre() {
    Globals& s = g();
    if (s.InitialPolygon.kind == 1) {
        float cx = 0, cy = 0;
        MDIForm1::instance().centroid(cx, cy);
        RotateCenterX = cx;
        RotateCenterY = cy;
    } else {
        const MapBoxRecord& box = s.MapBoxes[s.SelectedMap];
        RotateCenterX = (box.xmin + box.xmax) / 2;
        RotateCenterY = (box.ymin + box.ymax) / 2;
    }
    RotateRefDX = DragStartX - RotateCenterX;
    RotateRefDY = DragStartY - RotateCenterY;
    RotateRefLength = std::sqrt(RotateRefDX * RotateRefDX + RotateRefDY * RotateRefDY);
}

// ---- press ----

void frmDesign::picdesign_MouseDown(int Button, int Shift, double X, double Y) {
    Globals& s = g();
    if (Button == vbRightButton || s.ChaosGameMode == 1) return;
    // A press begins its own edit or selection; a key series still under way is over.
    if (!PolyDrawing) endKeySeries();
    MouseButtonDown = true;
    if (Shift == vbShiftMask) ShiftDrag = true;
    if (PolyDrawing) return;
    const bool ctrl = Shift == vbCtrlMask;

    int j = -1;
    if (s.IsMapSelected) {
        GrabHandle = static_cast<std::int16_t>(HitGrabHandle(X, Y, 3));
        if (GrabHandle != 0) {
            if (!ctrl) setMousePointer(handleCursor(GrabHandle, false));
            DragStartX = static_cast<float>(X);
            DragStartY = static_cast<float>(Y);
            SaveOriginalIFS();
            if (!ctrl) return;
            if (GrabHandle >= 5) {
                setMousePointer(GrabHandle <= 6 ? 9 : 7);
                startMouseEdit(false);
                return;
            }
            setRotationCentre();
            startMouseEdit(true);
            setMousePointer(99);
            picdesign->setDrawWidth(1);
            picdesign->Line(RotateCenterX, RotateCenterY, X, Y);
            picdesign->setDrawWidth(ExtraLineWidth + 1);
            return;
        }
        if (onSelectedOutline(s.SelectedMap, X, Y)) j = s.SelectedMap;
    }
    if (j < 0) {
        const int n = design::designMapCount();
        for (int k = 0; k < n && j < 0; ++k)
            if (onSelectedOutline(k, X, Y)) j = k;
    }
    if (j < 0) {
        DrawDesign(false);
        s.IsMapSelected = false;
        s.IsCGMoveSelected = false;
        if (GridStepX == GridStepY && MDIForm1::instance().mnuDesignGrid->isChecked()) {
            picTrans->Cls();
            picTrans->Print(design::printForm(GridStepX));
        }
        AdjustDesignMenu(false);
        return;
    }

    DrawDesign(false);
    // The pending undo belongs to the map selected before.
    if (s.IsMapSelected && j != s.SelectedMap) MDIForm1::instance().ResetUndoMenu();
    s.IsMapSelected = true;
    AdjustDesignMenu(true);
    s.SelectedMap = static_cast<std::int16_t>(j);
    MDIForm1::instance().BoundingBoxes(j);
    // The squares under the pointer are those of the map just hit.
    GrabHandle = static_cast<std::int16_t>(HitGrabHandle(X, Y, 3));
    setMousePointer(GrabHandle == 0 ? 15 : handleCursor(GrabHandle, ctrl));
    DrawBoundingBox(j, 3);
    DrawIFS(j, 3);
    DragStartX = static_cast<float>(X);
    DragStartY = static_cast<float>(Y);
    SaveOriginalIFS();
    if (ctrl) {
        if (GrabHandle <= 4) {
            setRotationCentre();
            startMouseEdit(true);
        } else {
            startMouseEdit(false);
        }
    }
}

// A Ctrl-press starts a rotation or a shear; its release counts one edit even when the pointer
// never moved, so the edit is named for Edit > Undo at once.
void frmDesign::startMouseEdit(bool rotation) {
    MouseRotating = rotation;
    MouseShearing = !rotation;
    MDIForm1::instance().mnuUndo->setText(rotation ? QStringLiteral("&Undo Rotation")
                                                   : QStringLiteral("&Undo Shear"));
}

// ---- moves ----

void frmDesign::picdesign_MouseMove(int Button, int Shift, double X, double Y) {
    Globals& s = g();
    if (!picPaste->isVisible()) {
        picCoord->Cls();
        picCoord->Print(QStringLiteral("(%1,%2)").arg(design::format000(X), design::format000(Y)) +
                        PolyKeyHint);
    }
    PointerX = static_cast<float>(X);
    PointerY = static_cast<float>(Y);
    if (s.ChaosGameMode == 1) return;
    const bool ctrl = Shift == vbCtrlMask;
    if (Button == 0 && s.IsMapSelected) {
        GrabHandle = static_cast<std::int16_t>(HitGrabHandle(X, Y, 3));
        hoverCursor(GrabHandle, ctrl, X, Y);
    }
    // Only a press in this view drags (a right button held from elsewhere does not).
    if (Button == 0 || !s.IsMapSelected || !MouseButtonDown) {
        rubberBand(X, Y);
        return;
    }
    if (MouseRotating) {
        rotationStep(X, Y);
        return;
    }
    if (MouseShearing) {
        shearStep(X, Y);
        return;
    }
    if (ctrl) return;
    const double threshold = std::abs(picdesign->ScaleX(4, vbPixels, vbUser));
    if (std::hypot(X - DragStartX, Y - DragStartY) < threshold && !s.MovePending) return;
    if (GrabHandle == 0)
        moveStep(X, Y);
    else
        resizeStep(X, Y);
}

void frmDesign::moveStep(double X, double Y) {
    Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    const int i = s.SelectedMap;
    if (!IfsRecord::validRow(i)) return;
    s.EditedMap.e = static_cast<float>((X - DragStartX) + s.OriginalMap.e);
    s.EditedMap.f = static_cast<float>((Y - DragStartY) + s.OriginalMap.f);
    frmfunctions& table = frmfunctions::get();
    if (i < frmfunctions::Rows) {
        table.txtE[i]->setText(design::format000(s.EditedMap.e));
        table.txtF[i]->setText(design::format000(s.EditedMap.f));
        table.update();
    }
    // The full redraw comes first: the thin outline and the preview lag one step behind.
    DrawDesign(true);
    s.CurrentIfs.E[i] = s.EditedMap.e;
    s.CurrentIfs.F[i] = s.EditedMap.f;
    DrawIFS(i, 3);
    DrawIFS(100, 1 - ExtraLineWidth);
    picdesign->Refresh();
    picCoord->Cls();
    picCoord->Print(QStringLiteral("dx:") + design::format000(X - DragStartX) + QStringLiteral("; dy:") +
                    design::format000(Y - DragStartY));
    m.mnuUndo->setText(QStringLiteral("&Undo Move"));
    s.IfsModified = true;
    s.MovePending = true;
}

void frmDesign::resizeStep(double X, double Y) {
    Globals& s = g();
    const OriginalMapRecord& o = s.OriginalMap;
    s.EditedMap = {o.a, o.b, o.c, o.d, o.e, o.f};
    // Corners 1 to 4: left for 1 and 2, right for 3 and 4; bottom for the odd ones, top for the even.
    if (GrabHandle >= 1 && GrabHandle <= 4) {
        if (ShiftDrag) {
            ResizeCorner(GrabHandle, X, Y);
        } else {
            if (GrabHandle <= 2)
                ResizeLeft(X, Y, false);
            else
                ResizeRight(X, Y, false);
            if (GrabHandle % 2 == 1)
                ResizeBottom(X, Y, false);
            else
                ResizeTop(X, Y, false);
        }
    }
    switch (GrabHandle) {
    case 5:
        ResizeBottom(X, Y, true);
        break;
    case 6:
        ResizeTop(X, Y, true);
        break;
    case 7:
        ResizeLeft(X, Y, true);
        break;
    case 8:
        ResizeRight(X, Y, true);
        break;
    default:
        break;
    }
    frmfunctions::get().update();
    DrawDesign(true);
    DrawIFS(s.SelectedMap, 3);
    DrawIFS(100, 1 - ExtraLineWidth);
    picdesign->Refresh();
    s.MovePending = true;
    MDIForm1::instance().mnuUndo->setText(QStringLiteral("&Undo Resize"));
    s.IfsModified = true;
}

void frmDesign::rotationStep(double X, double Y) {
    Globals& s = g();
    setMousePointer(99);
    const double cx = RotateCenterX, cy = RotateCenterY;
    const double theta =
        design::mouseRotationAngle(X - cx, Y - cy, RotateRefDX, RotateRefDY, RotateRefLength);
    picCoord->Cls();
    picCoord->Print(design::angleText(theta));
    const design::Coeffs m = design::rotateAbout(design::coeffsOf(s.OriginalMap), theta, cx, cy);
    s.EditedMap = design::editedOf(m);
    const int i = s.SelectedMap;
    if (!IfsRecord::validRow(i)) return;
    design::storeRowCoeffs(s.CurrentIfs, i, m);
    RefreshFunctions();
    DrawDesign(true);
    DrawIFS(100, 1 - ExtraLineWidth);
    DrawIFS(i, 3);
    // Guide lines from the centre to the press point and to the pointer.
    picdesign->Line(cx, cy, DragStartX, DragStartY, vbBlack);
    picdesign->setDrawWidth(1);
    picdesign->Line(cx, cy, X, Y, vbBlack);
    picdesign->setDrawWidth(ExtraLineWidth + 1);
    picdesign->Refresh();
    MDIForm1::instance().mnuUndo->setText(QStringLiteral("&Undo Rotation"));
    s.IfsModified = true;
}

void frmDesign::shearStep(double X, double Y) {
    ComputeMouseShear(X, Y, GrabHandle);
    RefreshFunctions();
    g().IfsModified = true;
}

void frmDesign::ComputeMouseShear(double X, double Y, int h) {
    Globals& s = g();
    const int i = s.SelectedMap;
    if (i < 0 || i > IfsRecord::MaxMaps) return;
    const MapBoxRecord& box = s.MapBoxes[i];
    double angle = 0;
    // A box without width (or height) across the square has no shear angle: the map stays.
    if (!design::mouseShearAngle(h, box, X, Y, angle)) return;
    const double cx = (double(box.xmin) + box.xmax) / 2, cy = (double(box.ymin) + box.ymax) / 2;
    const design::Coeffs o = design::coeffsOf(s.OriginalMap);
    const bool sideSquare = h == 7 || h == 8;
    const design::Coeffs m =
        sideSquare ? design::shearVertical(o, angle, cx) : design::shearHorizontal(o, angle, cy);
    picCoord->Cls();
    picCoord->Print(design::angleText(sideSquare ? angle : -angle));
    s.EditedMap = design::editedOf(m);
    design::storeRowCoeffs(s.CurrentIfs, i, m);
    DrawDesign(true);
    DrawIFS(100, 1 - ExtraLineWidth);
    DrawIFS(i, 3);
    picdesign->Refresh();
    PointerX = static_cast<float>(X);
    PointerY = static_cast<float>(Y);
    MDIForm1::instance().mnuUndo->setText(QStringLiteral("&Undo Shear"));
}

// ---- release ----

void frmDesign::commitEdit() {
    MDIForm1& m = MDIForm1::instance();
    m.EnableUndo(MDIForm1::UndoKind::Edit);
    m.AddAsterickToName();
}

void frmDesign::picdesign_MouseUp(int Button, int Shift, double X, double Y) {
    Globals& s = g();
    if (picPaste->isVisible() && !PicPasteFinished) {
        PlaceDesignSelection();
        return;
    }
    if (s.ChaosGameMode == 1) return;
    if (Button == vbRightButton) {
        MDIForm1::instance().mnuDesign->popup(QCursor::pos());
        return;
    }
    endMouseEdit();
    if (!s.IsMapSelected && PolyDrawing && !PolyFinished) vertexClick(Shift, X, Y);
}

void frmDesign::endMouseEdit() {
    Globals& s = g();
    MouseButtonDown = false;
    ShiftDrag = false;
    setMousePointer(0);
    if (!s.IsMapSelected) return;
    const int i = s.SelectedMap;
    DrawDesign(false);
    DrawIFS(i, 3);
    MDIForm1::instance().BoundingBoxes(i);
    DrawBoundingBox(i, 3);
    OriginalSaved = false;
    if (MouseRotating || MouseShearing) {
        MouseRotating = false;
        MouseShearing = false;
        commitEdit();
    }
    if (s.MovePending) {
        commitEdit();
        s.MovePending = false;
    }
}

// ---- the Ctrl key switches the hover cursor ----

// Over a middle square Ctrl swaps the cursor between resizing across the edge and shearing along
// it, both ways; false when the pointer shows neither.
bool frmDesign::swapMiddleCursor() {
    if (m_mousePointer != 7 && m_mousePointer != 9) return false;
    setMousePointer(m_mousePointer == 7 ? 9 : 7);
    return true;
}

void frmDesign::picdesign_KeyDown(int& KeyCode, int) {
    const Globals& s = g();
    if (KeyCode != vbKeyControl || !s.IsMapSelected || MouseRotating || MouseShearing || s.MovePending ||
        CtrlCursorSet)
        return;
    if (!swapMiddleCursor() && (m_mousePointer == 6 || m_mousePointer == 8)) setMousePointer(99);
    CtrlCursorSet = true;
}

void frmDesign::picdesign_KeyUp(int&, int Shift) {
    const Globals& s = g();
    if (Shift == vbCtrlMask || MouseRotating || MouseShearing || s.MovePending || !CtrlCursorSet) return;
    if (!swapMiddleCursor() && m_mousePointer == 99) {
        // Back to the resize cursor of the corner under the pointer.
        const int h = HitGrabHandle(PointerX, PointerY, 3);
        if (h >= 1 && h <= 4) setMousePointer(handleCursor(h, false));
    }
    CtrlCursorSet = false;
}
