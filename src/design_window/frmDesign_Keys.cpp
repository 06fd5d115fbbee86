// The design window's keys: the window-wide commands (zoom, fit, axes, grid, fixed points, grid
// steps, shifting, deselection), the keyboard edits of the selected map (rotate, move, shear,
// committed when the modifier is released) and the selection of a map by its number.
#include "design_window/frmDesign.h"

#include "design_ops/DesignGeometry.h"
#include "design_ops/frmScaleCG.h"
#include "design_window/cGrabHandles.h"
#include "design_window/DesignEdit.h"
#include "design_window/DesignNeighbours.h"
#include "design_window/frmGridSize.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/Keys.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include <cmath>

using namespace platform;

namespace {

bool isArrow(int code) {
    return code >= vbKeyLeft && code <= vbKeyDown;
}
bool isDigitKey(int code) {
    return code >= vbKey0 && code <= vbKey0 + 9;
}

// The window sees every key before the view that has the focus. A picture box's own key handlers
// then run from here, so that a key reaches the window once however it travels.
class KeyPreview : public QObject {
  public:
    explicit KeyPreview(frmDesign* form) : QObject(form), m_form(form) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Keys let go while another window or program has the activation never come here.
        if (type == QEvent::WindowDeactivate && watched == m_form) {
            if (MDIForm1::exists()) m_form->endKeySeries();
            return false;
        }
        if (type == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Keys now go elsewhere (a menu takes them while the focus widget stays), so this window
            // would never see a modifier let go: its key series ends here.
            QWidget* now = QApplication::focusWidget();
            const bool left = reason == Qt::PopupFocusReason || !now || !m_form->isAncestorOf(now);
            if (left && MDIForm1::exists()) m_form->endKeySeries();
            return false;
        }
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* box = qobject_cast<PictureBox*>(watched);
        int code = keyCodeOf(*key);
        const int shift = shiftOf(*key);
        if (type == QEvent::KeyPress) {
            if (pressedAnew(*key)) m_form->KeyHeld = false;
            m_form->Form_KeyDown(code, shift);
            if (box && code != 0 && box->KeyDown) box->KeyDown(code, shift);
            return box != nullptr;
        }
        // A held key gives one release.
        if (repeatedRelease(*key)) return true;
        m_form->Form_KeyUp(code, shift);
        if (box && code != 0 && box->KeyUp) box->KeyUp(code, shift);
        return box != nullptr;
    }

  private:
    frmDesign* m_form;
};

} // namespace

void frmDesign::installKeyPreview() {
    auto* preview = new KeyPreview(this);
    for (QWidget* w : std::initializer_list<QWidget*>{picdesign, picCGDesign, picCoord, picTrans, this})
        hearKeys(w, preview);
    platform::followFocus(picdesign, {nullptr, [this] {
                                          if (MDIForm1::exists()) picdesign_LostFocus();
                                      }});
    picdesign->KeyDown = [this](int& code, int shift) { picdesign_KeyDown(code, shift); };
    picdesign->KeyUp = [this](int& code, int shift) { picdesign_KeyUp(code, shift); };
    picCGDesign->KeyUp = [this](int& code, int shift) { picCGDesign_KeyUp(code, shift); };
}

// ---- key down ----

void frmDesign::Form_KeyDown(int& KeyCode, int Shift) {
    Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    const bool deleteKey = KeyCode == vbKeyDelete || KeyCode == vbKeyBack;
    if (deleteKey && picPaste->isVisible()) {
        dropPaste();
        return;
    }
    if (deleteKey && HasPlacedPicture) m.ClearDesignPicture();
    if (isArrow(KeyCode) && !PolyDrawing) ArrowKeyDown = true;

    const int CtrlAlt = vbCtrlMask | vbAltMask;
    if (KeyCode == vbKeyEscape) {
        if (picPaste->isVisible() && !PicPasteFinished) {
            PlaceDesignSelection();
            return;
        }
        if (s.ChaosGameMode == 0 && s.IsMapSelected) {
            // The edit made so far stays one edit that Undo takes back; nothing of it is left for
            // a later press or series.
            if (MouseButtonDown && !PolyDrawing)
                endMouseEdit();
            else
                endKeySeries();
            s.IsMapSelected = false;
            DrawDesign(false);
            picTrans->Cls();
            AdjustDesignMenu(false);
        } else if (s.ChaosGameMode == 1 && s.IsCGMoveSelected) {
            s.IsCGMoveSelected = false;
            DrawCGDesign(-1, false);
            picTrans->Cls();
            AdjustDesignMenu(false);
        } else if (HasPlacedPicture && picdesign->isVisible()) {
            liftPlacedPicture();
        }
    } else if (KeyCode == vbKeyPageDown || KeyCode == vbKeyPageUp) {
        if (!PolyDrawing || PolyVertexCount == 0) m.DesignWinZoom(KeyCode == vbKeyPageDown ? 1 : -1);
        KeyHeld = true;
    } else if (KeyCode == vbKeyHome && !PolyDrawing) {
        m.DesignScale();
        if (picPaste->isVisible()) showPasteCorners();
    } else if (KeyCode == vbKeyA && Shift == vbCtrlMask) {
        m.mnuDesignAxes->setChecked(!m.mnuDesignAxes->isChecked());
        m.DesignAxes();
        KeyHeld = true;
    } else if (KeyCode == vbKeyA + 6 && Shift == vbCtrlMask) { // G
        m.DesignGrid();
        KeyHeld = true;
    } else if (KeyCode == vbKeyA + 6 && Shift == CtrlAlt) {
        frmDesignGridSize& dialog = frmDesignGridSize::get();
        runModal(dialog);
        if (s.DialogResult != 1) {
            KeyHeld = true;
            return;
        }
        m.mnuDesignGrid->setChecked(false);
        GridStepX = dialog.GridX;
        GridStepY = dialog.differentSizes() ? dialog.GridY : dialog.GridX;
        KeyHeld = false;
        m.DesignGrid();
    } else if (KeyCode == vbKeyA + 5 && Shift == vbCtrlMask &&
               !(m.mnuCodeFP && m.mnuCodeFP->isChecked())) { // F
        m.DesignFixedPoints();
        KeyHeld = true;
    } else if (isArrow(KeyCode) && Shift == 0) {
        if (!(PolyDrawing && PolyVertexCount != 0)) ShiftDesignWin(KeyCode, Shift);
    } else if ((KeyCode == vbKeyAdd || KeyCode == vbKeyOemPlus || KeyCode == vbKeySubtract ||
                KeyCode == vbKeyOemMinus) &&
               m.mnuDesignGrid->isChecked()) {
        gridKey(KeyCode == vbKeyAdd || KeyCode == vbKeyOemPlus);
    } else if (KeyCode == vbKeyA + 15 && Shift == CtrlAlt && picPaste->isVisible()) { // P
        frmFractal::get().picPasteSetPosition(*this, 1);
    } else if (KeyCode == vbKeyA + 17 && Shift == CtrlAlt && picPaste->isVisible()) { // R
        DesPicPasteGrabHandles();
    } else if (m.mnuCodeFP && m.mnuCodeFP->isChecked()) {
        CGKeyDown(KeyCode, Shift);
    } else if (s.ChaosGameMode == 0) {
        IFSKeyDown(KeyCode, Shift);
    }
    picdesign->Refresh();
}

void frmDesign::gridKey(bool plus) {
    Globals& s = g();
    KeyHeld = true;
    GridStepX = design::gridStepAfterKey(plus, GridStepX, GridStepY);
    GridStepY = GridStepX;
    if (!PolyDrawing) {
        DrawDesign(false);
        DrawCGDesign(-1, false);
        if (s.IsMapSelected) {
            DrawIFS(s.SelectedMap, 3);
            DrawBoundingBox(s.SelectedMap, 3);
        }
        if (s.IsCGMoveSelected) DrawSelectedCGFixedPoint(s.SelectedMap);
        if (!s.IsMapSelected && !s.IsCGMoveSelected) {
            picTrans->Cls();
            picTrans->Print(design::printForm(GridStepX));
        }
        return;
    }
    // While a polygon is drawn the view is painted back from its work copy under the new grid.
    picdesign->Cls();
    picdesign->PaintPicture(picImage->Image(), s.DesignXMin, s.DesignYMax);
    drawDesignGrid(true);
    picTrans->Cls();
    picTrans->Print(design::printForm(GridStepX));
}

void frmDesign::IFSKeyDown(int KeyCode, int Shift) {
    Globals& s = g();
    const int mods = Shift & 7;
    if (isArrow(KeyCode) && s.IsMapSelected) {
        const bool rotate = mods == vbCtrlMask && (KeyCode == vbKeyUp || KeyCode == vbKeyDown);
        if (rotate || mods == vbShiftMask || mods == vbAltMask) {
            // The first key of a series takes the before-copy: a copy left by an edit that is over
            // (a committed table entry) is not this series' own.
            const bool underWay = MouseButtonDown || KeyRotated || KeySheared || s.MovePending;
            if (!OriginalSaved || !underWay) SaveOriginalIFS();
            if (rotate)
                ArrowKeyRotate(KeyCode);
            else if (mods == vbShiftMask)
                ArrowKeyMove(KeyCode);
            else
                ArrowKeyShear(KeyCode);
            s.IfsModified = true;
        }
        return;
    }
    if (KeyCode == vbKeyA + 16 && PolyDrawing) { // Q
        FinishPolygon();
    } else if (PolyDrawing && RubberBandOn) {
        polygonKey(KeyCode);
        return;
    }
    selectByDigit(KeyCode, Shift, false);
}

void frmDesign::CGKeyDown(int KeyCode, int Shift) {
    if (KeyHeld) return;
    if (isArrow(KeyCode) && g().IsCGMoveSelected) {
        ArrowKeyMoveCG(KeyCode);
        return;
    }
    selectByDigit(KeyCode, Shift, true);
}

void frmDesign::selectByDigit(int KeyCode, int Shift, bool chaosGame) {
    const int mods = Shift & 7;
    const int v = isDigitKey(KeyCode) ? KeyCode - vbKey0 : 0;
    const int count = g().CurrentIfs.MapCount;
    bool selectionRule = false;
    if (mods == 0) {
        selectionRule = true;
        if (v >= 1 && v <= count) selectMapNumber(v - 1, chaosGame);
    } else if (mods == vbShiftMask && isDigitKey(KeyCode) && !TwoDigitPending) {
        TwoDigitPending = true;
        PendingTensDigit = static_cast<std::int16_t>(v);
    } else if (isDigitKey(KeyCode) && TwoDigitPending) {
        selectionRule = true;
        const int n = 10 * PendingTensDigit + v;
        if (n >= 1 && n <= count) selectMapNumber(n - 1, chaosGame);
        TwoDigitPending = false;
    } else if (mods == vbShiftMask) {
        TwoDigitPending = false;
    }
    // The shown moves editor follows the selection.
    if (chaosGame && selectionRule && MDIForm1::instance().hasForm<frmScaleCG>() &&
        frmScaleCG::get().Visible())
        frmScaleCG::get().SetFPSettings(false);
}

void frmDesign::selectMapNumber(int n, bool chaosGame) {
    Globals& s = g();
    // The pending undo, and a key series under way, belong to the map selected before.
    if (n != s.SelectedMap) {
        endKeySeries();
        MDIForm1::instance().ResetUndoMenu();
    }
    if (!chaosGame) {
        s.IsMapSelected = true;
        s.SelectedMap = static_cast<std::int16_t>(n);
        DrawSelectedIFS(n, false);
        KeyHeld = true;
        return;
    }
    s.SelectedMap = static_cast<std::int16_t>(n);
    DrawCGDesign(-1, false);
    DrawSelectedCGFixedPoint(n);
    AdjustDesignMenu(true);
    KeyHeld = true;
    s.IsCGMoveSelected = true;
}

void frmDesign::ArrowKeyRotate(int KeyCode) {
    Globals& s = g();
    const int i = s.SelectedMap;
    if (i < 0 || i >= IfsRecord::MaxMaps) return;
    const double step = KeyCode == vbKeyUp ? 0.5 : -0.5;
    KeyRotationTotal = static_cast<float>(KeyRotationTotal + step);
    picCoord->Cls();
    picCoord->Print(design::angleText(KeyRotationTotal));
    picCoord->Refresh();
    // The box is not renewed within a series, so every step turns about the same point.
    const QPointF centre = MDIForm1::instance().rotationCentre(i);
    const design::Coeffs m = design::rotateAboutRadians(design::rowCoeffs(s.CurrentIfs, i),
                                                        step * 0.017453292, centre.x(), centre.y());
    design::storeRowCoeffs(s.CurrentIfs, i, m);
    s.EditedMap = design::editedOf(m);
    RefreshFunctions();
    DrawDesign(true);
    DrawIFS(100, 1 - ExtraLineWidth);
    MDIForm1::instance().BoundingBoxes(100);
    DrawIFS(i, 3);
    s.IsMapSelected = true;
    MDIForm1::instance().mnuUndo->setText(QStringLiteral("&Undo Rotation"));
    KeyRotated = true;
}

void frmDesign::ArrowKeyShear(int KeyCode) {
    Globals& s = g();
    const int i = s.SelectedMap;
    if (!isArrow(KeyCode) || i < 0 || i >= IfsRecord::MaxMaps) return;
    const MapBoxRecord& box = s.MapBoxes[i];
    const double cx = (double(box.xmin) + box.xmax) / 2, cy = (double(box.ymin) + box.ymax) / 2;
    const design::Coeffs o = design::coeffsOf(s.OriginalMap);
    design::Coeffs m;
    const bool vertical = KeyCode == vbKeyUp || KeyCode == vbKeyDown;
    // A shear stops short of a right angle, where its tangent has no value.
    if (vertical) {
        const float angle = static_cast<float>(KeyShearVertical + 0.5 * (39 - KeyCode));
        if (std::abs(angle) >= 90) return;
        KeyShearVertical = angle;
        picCoord->Cls();
        picCoord->Print(design::angleText(angle));
        m = design::shearVertical(o, angle, cx);
    } else {
        const float angle = static_cast<float>(KeyShearHorizontal + 0.5 * (KeyCode - 38));
        if (std::abs(angle) >= 90) return;
        KeyShearHorizontal = angle;
        picCoord->Cls();
        picCoord->Print(design::angleText(-angle));
        m = design::shearHorizontal(o, angle, cy);
    }
    design::storeRowCoeffs(s.CurrentIfs, i, m);
    s.EditedMap = design::editedOf(m);
    RefreshFunctions();
    DrawDesign(true);
    DrawIFS(100, 1 - ExtraLineWidth);
    DrawIFS(i, 3);
    MDIForm1::instance().mnuUndo->setText(QStringLiteral("&Undo Shear"));
    KeySheared = true;
}

// ---- key up: a keyboard edit is one edit, counted when its modifier is released ----

void frmDesign::redrawSelection() {
    Globals& s = g();
    DrawDesign(false);
    DrawIFS(s.SelectedMap, 3);
    MDIForm1::instance().BoundingBoxes(s.SelectedMap);
    DrawBoundingBox(s.SelectedMap, 3);
}

void frmDesign::Form_KeyUp(int& KeyCode, int Shift) {
    const bool modifier = KeyCode == vbKeyShift || KeyCode == vbKeyControl || KeyCode == vbKeyMenu;
    if (modifier && Shift == 0 && ArrowKeyDown) {
        KeyHeld = true;
    } else {
        KeyHeld = false;
        ArrowKeyDown = false;
    }
    DeleteKeyHeld = false;

    if (modifier && Shift == 0) endSeriesOf(KeyCode);
    if (g().ChaosGameMode != 0 && g().MovePending) endCGKeyMove();
}

void frmDesign::endSeriesOf(int modifier) {
    Globals& s = g();
    if (s.ChaosGameMode != 0 || MouseButtonDown || !s.IsMapSelected) return;
    redrawSelection();
    if (modifier == vbKeyControl) {
        KeyRotationTotal = 0;
        if (KeyRotated) commitEdit();
        KeyRotated = false;
    } else if (modifier == vbKeyShift) {
        if (s.MovePending) commitEdit();
        s.MovePending = false;
    } else {
        if (KeySheared) commitEdit();
        KeySheared = false;
        KeyShearVertical = 0;
        KeyShearHorizontal = 0;
    }
    OriginalSaved = false;
}

void frmDesign::endKeySeries() {
    const Globals& s = g();
    if (s.ChaosGameMode != 0) {
        if (s.MovePending) endCGKeyMove();
        return;
    }
    // A mouse edit owns the pending move and the before-copy until its release.
    if (MouseButtonDown) return;
    if (KeyRotated) endSeriesOf(vbKeyControl);
    if (s.MovePending) endSeriesOf(vbKeyShift);
    if (KeySheared) endSeriesOf(vbKeyMenu);
}

void frmDesign::endCGKeyMove() {
    Globals& s = g();
    MDIForm1::instance().mnuUndo->setText(QStringLiteral("&Undo Move"));
    commitEdit();
    s.MovePending = false;
    OriginalSaved = false;
    // A drag of the reference point may have unselected the map in between.
    if (IfsRecord::validRow(s.SelectedMap)) frmfunctions::get().CGMatrix(s.SelectedMap);
}

void frmDesign::picCGDesign_KeyUp(int&, int) {
    KeyHeld = false;
}

// ---- the floating picture's Delete ----

void frmDesign::dropPaste() {
    picPaste->hide();
    m_oPicGrabHandles->setShowHandles(false);
    MDIForm1& m = MDIForm1::instance();
    m.mnuPicPastePopUpResize->setChecked(false);
    picCoord->Cls();
    m.mnuDesignClearPict->setEnabled(false);
}
