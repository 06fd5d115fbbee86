// File > New: a one-map "Untitled" IFS or chaos game, with the whole main window switched to that
// kind of document; and the Sierpinski triangle game.
#include "shell/MDIForm1.h"

#include "design_window/frmDesign.h"
#include "designers/DesignerRegistry.h"
#include "designers/game/frmSierpG.h"
#include "document/DocumentNeighbours.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Events.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace {

// The new document leaves the fractal window empty: the count of the drawing that was there and
// the design window's read-out of the last edit go with it.
void clearStaleReadOuts(MDIForm1& m) {
    frmDesign& d = frmDesign::get();
    // While a pasted picture is visible in the design window, its read-out is kept.
    if (d.picCoord && !(d.picPaste && d.picPaste->isVisible())) d.picCoord->Cls();
    frmFractal& f = frmFractal::get();
    m.PointCount = 0;
    g().PointsPlotted = false;
    if (f.picCount) f.picCount->Cls();
}

// A missing action counts as unchecked, so callers need no null test.
bool checked(QAction* a) {
    return a && a->isChecked();
}

void enableItem(QAction* a, bool enabled) {
    if (a) a->setEnabled(enabled);
}

void setChecked(QAction* a, bool on) {
    if (a) a->setChecked(on);
}

// The Window-menu items of the designers, which a chaos game cannot use.
constexpr int DesignerWindowItems[] = {4, 5, 6, 7, 8, 9, 12, 15, 16, 17, 21};

} // namespace

// Builds the New submenu and puts it into a File menu that may already have items. The object
// names are set apart from the captions, so an item can be found whatever its text.
void MDIForm1::buildNewMenu() {
    mnuNew = new QMenu(QStringLiteral("&New"), mnuFile);
    mnuNew->setObjectName(QStringLiteral("mnuNew"));
    auto item = [this](const QString& caption, const char* name, void (MDIForm1::*handler)()) {
        QAction* a = mnuNew->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    mnuNewIFS = item(QStringLiteral("&IFS"), "mnuNewIFS", &MDIForm1::mnuNewIFS_Click);
    mnuNewChaosGame =
        item(QStringLiteral("&Chaos Game"), "mnuNewChaosGame", &MDIForm1::mnuNewChaosGame_Click);
    mnuNewSTG = item(QStringLiteral("&Sierpinski Triangle Game"), "mnuNewSTG", &MDIForm1::mnuNewSTG_Click);
    // New stands first in the File menu.
    const QList<QAction*> fileItems = mnuFile->actions();
    // With an empty File menu there is no first item, and insertMenu given null adds at the end.
    mnuFile->insertMenu(fileItems.isEmpty() ? nullptr : fileItems.first(), mnuNew);
}

// True means the caller must stop: either the typed value could not be committed or CheckSave
// returned 2. Only the current IFS is asked about; unsaved changes in the list don't stop a new
// document.
bool MDIForm1::unsavedQuestionCancelled() {
    Globals& s = globals;
    if (!commitTypedValue()) return true;
    return s.currentIfsUnsaved() && CheckSave() == 2;
}

// Keeps menu captions and button tips in step with the kind of document. Both branches set the
// same seven texts, so switching back and forth leaves none from the other kind.
void MDIForm1::setDocumentKindTexts(bool chaosGame) {
    if (!chaosGame) {
        setTextOf(mnuSaveCurrent, QStringLiteral("Save &Current IFS to File..."));
        setTextOf(mnuSaveIFS, QStringLiteral("&Save IFS Fractals List"));
        setTextOf(mnuSaveIFSas, QStringLiteral("Save IFS Fractals List &As..."));
        setTextOf(mnuOpen, QStringLiteral("&Open IFS File..."));
        setTextOf(mnuFileAppend, QStringLiteral("Appen&d IFS File..."));
        docnb::setMainButtonTip(MDIForm1::tbNew, QStringLiteral("New IFS"));
        docnb::setMainButtonTip(MDIForm1::tbOpen, QStringLiteral("Open IFS file"));
    } else {
        setTextOf(mnuSaveCurrent, QStringLiteral("Save &Current Chaos Game to File.."));
        setTextOf(mnuSaveIFS, QStringLiteral("&Save Chaos Game Fractals List"));
        setTextOf(mnuSaveIFSas, QStringLiteral("Save Chaso Game Fractals List &As..."));
        setTextOf(mnuOpen, QStringLiteral("&Open Chaos Game File..."));
        setTextOf(mnuFileAppend, QStringLiteral("Appen&d Chaos Game File..."));
        docnb::setMainButtonTip(MDIForm1::tbNew, QStringLiteral("New Chaos Game"));
        docnb::setMainButtonTip(MDIForm1::tbOpen, QStringLiteral("Open Chaos Game file"));
    }
}

void MDIForm1::setTextOf(QAction* item, const QString& caption) {
    if (item) item->setText(caption);
}

// Turns the window back into an IFS editor with a fresh document. It undoes what
// mnuNewChaosGame_Click switches, so a control changed in one of them usually needs its
// counterpart in the other.
void MDIForm1::mnuNewIFS_Click() {
    Globals& s = globals;
    // A negative result means no window item is checked, and the number stored earlier is kept.
    if (const int window = checkedWindowItem(); window >= 0)
        s.ActiveWindowNumber = static_cast<std::int16_t>(window);
    // Everything below changes the window, so the question has to come before it.
    if (unsavedQuestionCancelled()) return;
    // Form 2 is the one a chaos game sets. An IFS goes back to form 0, and the matrix item checked
    // depends on MatrixFunctionForm; other forms stay as chosen.
    if (s.CodeForm == 2) {
        s.CodeForm = 0;
        setChecked(s.MatrixFunctionForm == 0 ? mnuMatrix : mnuCodeMatrixFormat, true);
    }
    docnb::setMainButtonEnabled(MDIForm1::tbFixedPoint, false);
    docnb::setDesignButtonEnabled(8, true);
    docnb::setDesignButtonEnabled(10, true);
    docnb::CGDesignMenus(true);
    AdjustIFSMenu(true);
    // Entry 0 stands for no entry, in line with CurrentListEntry being set to 0 further down: the
    // new document isn't in the list.
    checkListEntry(0);
    frmDesign& d = frmDesign::get();
    if (d.picImage) d.picImage->Cls();
    s.ChaosGameMode = 0;
    if (d.picdesign) d.picdesign->clearPicture();
    if (d.picCGDesign) d.picCGDesign->clearPicture();
    mnuDesignLoadPicture->setEnabled(true);
    mnuDesignClearPict->setEnabled(false);
    enableItem(mnuDesignSwap, true);
    SetupIFSDesign();
    InitializeIFS(0, 0);
    clearStaleReadOuts(*this);
    // Lets waiting events, such as repaints, run before the new axes and grid are drawn.
    platform::DoEvents();
    // With fewer than two drawing types the second counts as unchecked, so the axes and grid are
    // drawn. When it is checked, the image is cleared instead.
    if (!checked(mnuDrawType.size() > 1 ? mnuDrawType[1] : nullptr)) {
        docnb::DrawAxesFPs();
        docnb::drawFractalGrid();
    } else {
        ClearImage(false);
    }
    d.DrawDesign(true);
    ResetUndoMenu();
    mnuDesignExamples->setEnabled(true);
    designers::setExampleItemsEnabled(true);
    s.CurrentListEntry = 0;
    s.IsMapSelected = false;
    if (d.picTrans) d.picTrans->Cls();
    docnb::unloadScaleCG();
    // Printed after the Cls above, which would otherwise wipe the grid step.
    if (checked(mnuDesignGrid) && d.picTrans) d.picTrans->Print(docnb::printForm(d.GridStepX));
    if (d.picTrans) d.picTrans->setCursor(Qt::WhatsThisCursor);
    setDocumentKindTexts(false);
}

// Switches the window to a chaos game with a fresh document. FileOpen calls it too, before it
// reads a .chg list, so it has to work during start-up as well as from the menu.
void MDIForm1::mnuNewChaosGame_Click() {
    Globals& s = globals;
    if (const int window = checkedWindowItem(); window >= 0)
        s.ActiveWindowNumber = static_cast<std::int16_t>(window);
    s.IsDrawing = false;
    // The mode and the menus change only after this, so a cancelled question leaves the document's
    // kind alone.
    if (unsavedQuestionCancelled()) return;
    s.IsMapSelected = false;
    s.IsCGMoveSelected = false;
    s.ChaosGameMode = 1;
    docnb::setMainButtonEnabled(MDIForm1::tbFixedPoint, true);
    docnb::setDesignButtonEnabled(8, false);
    docnb::setDesignButtonEnabled(10, false);
    s.CodeForm = 2;
    AdjustIFSMenu(false);
    docnb::hideLatticeAndTreeDesigners();
    // The item numbers are fixed, so each is checked against the size of the menu before it is
    // used.
    for (int item : DesignerWindowItems)
        if (item < static_cast<int>(mnuWin.size())) mnuWin[static_cast<std::size_t>(item)]->setVisible(false);
    for (QAction* type : mnuDrawType)
        enableItem(type, true);
    enableItem(mnuCodeFP, true);
    enableItem(mnuCodeArrangeFP, true);
    enableItem(mnuRotation, true);
    enableItem(mnuDesignSwap, true);
    frmDesign& d = frmDesign::get();
    if (d.picImage) d.picImage->Cls();
    if (d.picdesign) d.picdesign->clearPicture();
    if (d.picCGDesign) d.picCGDesign->clearPicture();
    d.HasPlacedPicture = false;
    if (d.picPaste) d.picPaste->hide();
    mnuDesignLoadPicture->setEnabled(false);
    mnuDesignClearPict->setEnabled(false);
    checkListEntry(0);
    EnablePolygonMenus(false);
    d.AdjustDesignMenu(false);
    docnb::CGDesignMenus(false);
    mnuDesignExamples->setEnabled(false);
    // The two kinds draw on separate surfaces: the IFS one is hidden here and the chaos game one
    // shown below.
    if (d.picdesign) d.picdesign->hide();
    d.setCaption(QStringLiteral("Design (Chaos Game)"));
    if (d.picCGDesign) d.picCGDesign->show();
    setChecked(mnuRotation, false);
    setChecked(mnuMatrix, false);
    setChecked(mnuCodeMatrixFormat, false);
    // The other forms were unchecked just above, so this is the only one of the four left on, in
    // line with CodeForm 2.
    setChecked(mnuCodeFP, true);
    s.CodeForm = 2;
    frmfunctions& t = frmfunctions::get();
    if (t.lblComment) t.lblComment->hide();
    InitializeIFS(1, 0);
    clearStaleReadOuts(*this);
    if (checked(mnuDrawType.size() > 1 ? mnuDrawType[1] : nullptr)) ClearImage(false);
    docnb::DrawAxesFPs();
    docnb::drawFractalGrid();
    s.CGRefPoint.IsSet = true;
    // The reference point starts in the middle of the design area: limits of -1 and 3 give 1.
    s.CGRefPoint.X = (s.DesignXMax + s.DesignXMin) / 2;
    s.CGRefPoint.Y = (s.DesignYMin + s.DesignYMax) / 2;
    s.CurrentListEntry = 0;
    s.IsMapSelected = false;
    s.IsCGMoveSelected = false;
    s.SelectedMap = 0;
    if (d.picTrans) d.picTrans->Cls();
    // The game just set up counts as unchanged, so leaving it without an edit brings no question
    // about saving.
    s.markMatchingItsFile();
    ResetUndoMenu();
    d.DrawCGDesign(-1, true);
    if (d.picTrans) d.picTrans->setCursor(Qt::WhatsThisCursor);
    setDocumentKindTexts(true);
    // Without a scale editor loaded, the cursor goes to the maps box with its text selected, so
    // typing replaces the number. A visible editor is refreshed instead, and a loaded but hidden
    // one is left alone.
    if (!docnb::scaleCGLoaded()) {
        if (t.Visible() && t.txtMaps) {
            t.txtMaps->setFocus();
            t.txtMaps->selectAll();
        }
    } else if (docnb::scaleCGVisible()) {
        docnb::scaleCGSetFPSettings(true);
    }
}

// Stops drawing and shows the game in its own form. The current document isn't replaced here, so
// there is no question about saving.
void MDIForm1::mnuNewSTG_Click() {
    globals.IsDrawing = false;
    frmSierpG::get().showGame();
}
