// The main window's design operations: the Design menu items, scale to fit and zoom of the design
// window, the map boxes, and the undo menu.
#include "shell/MDIForm1.h"

#include "design_ops/DesignGeometry.h"
#include "design_window/DesignNeighbours.h"
#include "design_window/frmDesign.h"
#include "function_table/frmfunctions.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolBar>

#include <utility>

namespace {
// The name becomes the Qt object name, separate from the caption, and the menu owns the action.
QAction* addItem(QMenu* menu, const char* name, const QString& caption, bool checkable = false) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    return action;
}
} // namespace

void MDIForm1::buildUndoMenu() {
    mnuUndo = addItem(mnuEdit, "mnuUndo", QStringLiteral("&Undo"));
    mnuUndo->setEnabled(false);
    connect(mnuUndo, &QAction::triggered, this, [this] { mnuUndo_Click(); });
    // The caption is exchanged just before the menu appears, so a pending table entry is offered
    // for undo without every keystroke having to touch the menu.
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { showTypedEntryUndo(true); });
    // Later: the item chosen runs first, with the caption the menu showed.
    connect(mnuEdit, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, [this] { showTypedEntryUndo(false); }); });
}

// Lends the Undo item to a value still being typed in the function table. Opening the menu saves
// the item's caption, enabled state and kind, and closing it puts them back if the entry is still
// pending.
void MDIForm1::showTypedEntryUndo(bool menuOpen) {
    const bool typed = hasForm<frmfunctions>() && frmfunctions::get().typedEntryPending();
    if (menuOpen) {
        // A second opening signal must not save again, or the temporary caption would replace the
        // real one as the value to restore.
        if (!typed || m_typedEntryShown) return;
        m_typedEntryShown = true;
        m_undoCaptionBeforeEntry = mnuUndo->text();
        m_undoEnabledBeforeEntry = mnuUndo->isEnabled();
        m_undoKindBeforeEntry = m_undoKind;
        mnuUndo->setText(QStringLiteral("&Undo Text Entry"));
        mnuUndo->setEnabled(true);
        // With this kind undoChangesDocument answers true while the entry is on offer.
        m_undoKind = UndoKind::CountedEdit;
        return;
    }
    // Closed without Undo, over a value still typed: the item names the edit before again.
    if (!std::exchange(m_typedEntryShown, false) || !typed) return;
    // Reached only while the entry is still pending. If it has ended by now, the return above
    // leaves the item as it stands, so a caption set in the meantime isn't overwritten.
    mnuUndo->setText(m_undoCaptionBeforeEntry);
    mnuUndo->setEnabled(m_undoEnabledBeforeEntry);
    m_undoKind = m_undoKindBeforeEntry;
}

// Creates the menu's basic items in display order and connects those for drawing, fitting and
// zooming. It must run before buildDesignViewMenu, which places its own items relative to Preview
// and Zoom Out and connects the polygon and preview switches.
void MDIForm1::buildDesignMenu() {
    mnuDesignNew = addItem(mnuDesign, "mnuDesignNew", QStringLiteral("&New Transformation"));
    mnuDesignDuplicate =
        addItem(mnuDesign, "mnuDesignDuplicate", QStringLiteral("&Duplicate Transformation"));
    mnuDesignClear = addItem(mnuDesign, "mnuDesignClear", QStringLiteral("&Clear Transformation"));
    mnuDesignSwap = addItem(mnuDesign, "mnuDesignSwap", QStringLiteral("&Swap Transformations..."));
    mnuDesign->addSeparator();
    mnuDesignScale = addItem(mnuDesign, "mnuDesignScale", QStringLiteral("&Scale..."));
    mnuDesignRotate = addItem(mnuDesign, "mnuDesignRotate", QStringLiteral("&Rotate..."));
    mnuDesignStretch = addItem(mnuDesign, "mnuDesignStretch", QStringLiteral("&Stretch/Shear..."));
    mnuDesignFlipHor = addItem(mnuDesign, "mnuDesignFlipHor", QStringLiteral("&Horizontal Reflection"));
    mnuDesignFlipVert = addItem(mnuDesign, "mnuDesignFlipVert", QStringLiteral("&Vertical Reflection"));
    mnuDesignCGMoves = addItem(mnuDesign, "mnuDesignCGMoves", QStringLiteral("&Chaos Game Moves..."));
    // Starts in the state that CGDesignMenus(true) sets: transformation commands visible, moves
    // command hidden.
    mnuDesignCGMoves->setVisible(false);
    mnuDesign->addSeparator();
    mnuDrawPoly = addItem(mnuDesign, "mnuDrawPoly", QStringLiteral("&Design Initial Polygon"));
    connect(mnuDrawPoly, &QAction::triggered, this, [this] { mnuDrawPoly_Click(); });
    mnuDesignPoly = addItem(mnuDesign, "mnuDesignPoly", QStringLiteral("&Show Initial Polygon"), true);
    mnuDesignFP = addItem(mnuDesign, "mnuDesignFP", QStringLiteral("&Show Fixed Points"), true);
    mnuDesignAxes = addItem(mnuDesign, "mnuDesignAxes", QStringLiteral("&Show Axes"), true);
    mnuDesignGrid = addItem(mnuDesign, "mnuDesignGrid", QStringLiteral("&Show Grid"), true);
    mnuDesignPreview = addItem(mnuDesign, "mnuDesignPreview", QStringLiteral("&Show Preview"), true);
    mnuDesign->addSeparator();
    mnuDesignFitWin = addItem(mnuDesign, "mnuDesignFitWin", QStringLiteral("&Scale to Fit"));
    mnuDesignZoom = addItem(mnuDesign, "mnuDesignZoom", QStringLiteral("&Zoom Out"));
    mnuDesignZoomIn = addItem(mnuDesign, "mnuDesignZoomIn", QStringLiteral("&Zoom In"));
    connect(mnuDesignFitWin, &QAction::triggered, this, [this] { mnuDesignFitWin_Click(); });
    connect(mnuDesignZoom, &QAction::triggered, this, [this] { mnuDesignZoom_Click(); });
    connect(mnuDesignZoomIn, &QAction::triggered, this, [this] { mnuDesignZoomIn_Click(); });
    connectMapCommands();
}

// ---- map boxes, fit and zoom ----

void MDIForm1::BoundingBoxes(int i) {
    // The upper bound is inclusive, because the row after the last map holds the box of the
    // before-edit copy.
    if (i < 0 || i > IfsRecord::MaxMaps) return;
    Globals& s = g();
    s.MapBoxes[i] = design::boundingBox(s.CurrentIfs, i, s.InitialPolygon);
}

void MDIForm1::CGDesignScale(float& xMax, float& xMin, float& yMax, float& yMin) {
    Globals& s = g();
    design::cgDesignExtents(s.CurrentIfs, design::designMapCount(), s.CGRefPoint, xMax, xMin, yMax, yMin);
}

// Fits the window to its content: fitDesign refreshes the map boxes and returns the rectangle,
// which is stored, applied to the picture boxes and drawn. The table's bound boxes are written
// last.
void MDIForm1::DesignScale() {
    Globals& s = g();
    const design::Rect r = design::fitDesign(s.InitialPolygon, s.CurrentIfs, design::designMapCount(),
                                             s.MapBoxes, s.ChaosGameMode == 1, s.CGRefPoint);
    s.DesignXMin = r.xmin;
    s.DesignXMax = r.xmax;
    s.DesignYMin = r.ymin;
    s.DesignYMax = r.ymax;

    frmDesign& design = frmDesign::get();
    // The top bound is passed before the bottom one, so y grows upward on the picture.
    design.picdesign->Scale(s.DesignXMin, s.DesignYMax, s.DesignXMax, s.DesignYMin);
    design.picImage->Scale(s.DesignXMin, s.DesignYMax, s.DesignXMax, s.DesignYMin);
    design.DrawDesign(false);
    // The selected map and its box go on after the full redraw, so that they lie on top of it.
    if (s.IsMapSelected) {
        design.DrawIFS(s.SelectedMap, 3);
        design.DrawBoundingBox(s.SelectedMap, 3);
    }
    if (s.ChaosGameMode == 1) {
        design.picCGDesign->Scale(s.DesignXMin, s.DesignYMax, s.DesignXMax, s.DesignYMin);
        design.DrawCGDesign(-1, false);
        if (s.IsCGMoveSelected) design.DrawSelectedCGFixedPoint(s.SelectedMap);
    }
    // A fit can't be undone, and it also withdraws whatever undo was on offer before.
    ResetUndoMenu();
    design::writeDesignBoxes();
}

void MDIForm1::mnuDesignFitWin_Click() {
    // A new scale in the middle of drawing a polygon would no longer match the vertices already on
    // the surface, so the command is ignored.
    if (!frmDesign::get().PolyDrawing) DesignScale();
}

void MDIForm1::mnuDesignZoom_Click() {
    DesignWinZoom(1);
}

void MDIForm1::mnuDesignZoomIn_Click() {
    DesignWinZoom(-1);
}

// Zooms by one step and redraws. Outside polygon drawing it registers a view undo; during it, only
// an unstarted polygon's surface is prepared again.
void MDIForm1::DesignWinZoom(int k) {
    Globals& s = g();
    // The old bounds are kept before zoomRect's result replaces them, since a zoom in doesn't
    // exactly reverse a zoom out.
    UndoDesignXMin = s.DesignXMin;
    UndoDesignXMax = s.DesignXMax;
    UndoDesignYMin = s.DesignYMin;
    UndoDesignYMax = s.DesignYMax;
    const design::Rect z = design::zoomRect({s.DesignXMin, s.DesignXMax, s.DesignYMin, s.DesignYMax}, k);
    s.DesignXMin = z.xmin;
    s.DesignXMax = z.xmax;
    s.DesignYMin = z.ymin;
    s.DesignYMax = z.ymax;
    design::writeDesignBoxes();
    frmDesign& design = frmDesign::get();
    // Reads the shown (rounded) bounds back, so the extents are what the boxes say.
    design.ScaleDesignWindows();

    if (!design.PolyDrawing) {
        design.DrawDesign(false);
        if (s.IsCGMoveSelected)
            design.DrawCGDesign(s.SelectedMap, false);
        else
            design.DrawCGDesign(-1, false);
        if (s.IsMapSelected) {
            design.DrawIFS(s.SelectedMap, 3);
            design.DrawBoundingBox(s.SelectedMap, 3);
        }
        if (s.IsCGMoveSelected) design.DrawSelectedCGFixedPoint(s.SelectedMap);
        // The View kind leaves EditCount and IfsModified alone, so zooming doesn't mark the
        // document as changed.
        RegisterUndo(QStringLiteral("&Undo Zoom"), UndoKind::View);
        // Both windows share the zoom undo, and 0 names the design window.
        s.UndoZoomWindow = 0;
        if (design.picPaste->isVisible()) design.showPasteCorners();
        return;
    }

    // While a polygon is drawn nothing is offered for undo; before its first vertex the empty
    // drawing surface is prepared again at the new scale.
    if (design.PolyVertexCount != 0) return;
    platform::PictureBox* box = design.picdesign;
    box->Cls();
    if (mnuDesignAxes->isChecked()) {
        // The axes are drawn in copy mode at width 1, after which the mode is restored. The width
        // is rebuilt from the line style instead of saved: Medium has ExtraLineWidth 2, which
        // gives 3.
        const int savedMode = box->DrawMode();
        box->setDrawMode(platform::vbCopyPen);
        box->setDrawWidth(1);
        box->Line(s.DesignXMin, 0, s.DesignXMax, 0);
        box->Line(0, s.DesignYMin, 0, s.DesignYMax);
        box->setDrawMode(savedMode);
        box->setDrawWidth(1 + design.ExtraLineWidth);
    }
    if (mnuDesignGrid->isChecked()) design.drawDesignGrid(true);
}

// ---- undo menu ----

void MDIForm1::setUndoButtonPicture(bool redo) {
    // The one button shows either picture. Its own icon is overwritten here, so the undo picture
    // is taken from the separate tbUndoCopy action. Either entry may be null, and then the icon
    // stays.
    QAction* undo = ToolbarButtons[tbUndo];
    QAction* source = ToolbarButtons[redo ? tbRedo : tbUndoCopy];
    if (undo && source) undo->setIcon(source->icon());
}

// Leaves m_undoKind as it was. That does no harm, as undoChangesDocument looks at the enabled
// state first.
void MDIForm1::ResetUndoMenu() {
    mnuUndo->setText(QStringLiteral("&Undo"));
    mnuUndo->setEnabled(false);
    if (QAction* undo = ToolbarButtons[tbUndo]) undo->setEnabled(false);
    setUndoButtonPicture(false);
}

bool MDIForm1::undoChangesDocument() const {
    return mnuUndo->isEnabled() && m_undoKind != UndoKind::View;
}

// Makes undo available on the menu and the toolbar and leaves the caption alone. Only the Edit
// kind raises EditCount and marks the document modified; CountedEdit counts as a document change
// for undoChangesDocument but adds nothing here.
void MDIForm1::EnableUndo(UndoKind kind) {
    if (QAction* undo = ToolbarButtons[tbUndo]) undo->setEnabled(true);
    setUndoButtonPicture(false);
    mnuUndo->setEnabled(true);
    m_undoKind = kind;
    if (kind == UndoKind::Edit) {
        Globals& s = g();
        s.EditCount = static_cast<std::int16_t>(s.EditCount + 1);
        s.IfsModified = true;
    }
}

void MDIForm1::RegisterUndo(const QString& caption, UndoKind kind) {
    mnuUndo->setText(caption);
    EnableUndo(kind);
}
