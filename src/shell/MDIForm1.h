#pragma once

#include "shell/Globals.h"

#include <QIcon>
#include <QMainWindow>
#include <QPointF>
#include <QStringList>

#include <array>
#include <cstdint>

#include <map>
#include <type_traits>
#include <typeindex>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QAction;
class QActionGroup;
class QImage;
class frmFractal;
class QLineEdit;

namespace platform {
class Form;
}
namespace trees {
struct TreeCanvas;
}
namespace pyth {
class SquareDrawer;
}
namespace bintree {
class BranchDrawer;
}
namespace listfile {
struct ReadResult;
struct WriteResult;
} // namespace listfile

// The main window: menus, toolbar, status bar, the MDI area with the child windows, the
// program's globals and the one instance of every form.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
  public:
    // programFolder: where default.ifs, the settings file and the help pages are looked for;
    // empty means the executable's folder.
    explicit MDIForm1(const QString& programFolder = QString(), QWidget* parent = nullptr);
    ~MDIForm1() override;

    static MDIForm1& instance();
    static bool exists();

    // What an undoable change did.
    enum class UndoKind {
        Edit,        // changed the document; its registration counts the edit
        CountedEdit, // changed the document; its commit counted the edit already (a typed value)
        View,        // changed the view alone (Zoom, Move Reference Point): no edit
    };

    Globals globals;
    QString ProgramFolder;
    QStringList CommandLine;

    // The one instance of a form, created on first use and then kept.
    template <class F> F& form() {
        auto it = m_forms.find(std::type_index(typeid(F)));
        if (it != m_forms.end()) return *static_cast<F*>(it->second);
        F* created = new F();
        m_forms.emplace(std::type_index(typeid(F)), created);
        adoptForm(created, std::is_base_of_v<platform::Form, F>);
        return *created;
    }
    template <class F> bool hasForm() const { return m_forms.count(std::type_index(typeid(F))) != 0; }

    QMdiArea* mdiArea = nullptr;
    QToolBar* Toolbar = nullptr;

    // Top-level menus, in their order on the menu bar.
    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuCode = nullptr;
    QMenu* mnuDesign = nullptr;
    QMenu* mnuDraw = nullptr;
    QMenu* mnuFractals = nullptr;
    QMenu* mnuWindow = nullptr;
    QMenu* mnuHelpMenu = nullptr;

    // ---- document and shell ----
    // Start-up and exit.
    void MDIForm_Load();
    void MDIForm_QueryUnload(bool& cancel);
    void mnuExit_Click();
    // Stops drawing, rewrites the settings when they changed, hides everything and ends the program.
    void Finish();
    // The settings file: read at start, written at exit.
    void ReadSettings();
    void WriteSettings();
    // The settings reader's report for the start-up's "File Error" box (empty: nothing to say).
    QString StartupSettingsMessage;
    // One "File Error" text from the list's and the settings' problems.
    static QString fileErrorText(const QString& fileText, const QString& settingsText);
    QString startupFileProblemText() const;
    bool ExitConfirmed = false;
    // The start-up reader's report.
    bool StartupListLoaded = false;
    bool StartupIfsOpened = false;
    bool StartupFileProblem = false;
    std::int16_t StartupProblemKind = 0; // 0 list limit, 1 an entry unreadable, 2 the file unreadable
    QString StartupProblemName;

    // The document.
    void InitializeIFS(std::int16_t isChaosGame, std::int16_t headingsOnly);
    void ShowListEntry(std::int16_t k);
    void AddAsterickToName();
    std::int16_t CheckSave();
    // The current IFS was saved (to a file, or into the list): it is clean, and no undo of an edit
    // made before steps back past the save.
    void currentIfsSaved();
    bool RecentFileLoading = false;
    std::int16_t PreviousMapCount = 0;
    // File > New: a one-map document of either kind, the whole window switched to that kind.
    void mnuNewIFS_Click();
    void mnuNewChaosGame_Click();
    void mnuNewSTG_Click();
    QMenu* mnuNew = nullptr;
    QAction* mnuNewIFS = nullptr;
    QAction* mnuNewChaosGame = nullptr;
    QAction* mnuNewSTG = nullptr;

    // File commands on fractals lists.
    void mnuOpen_Click();
    void mnuFileAppend_Click();
    void mnuSaveIFS_Click();
    void mnuSaveIFSas_Click();
    void mnuSaveCurrent_Click();
    void FileOpen(const QString& kind);
    void OpenIfsFile(std::int16_t start, const QString& fileName);
    void OpenChgFile(std::int16_t start, const QString& fileName);
    void ListLoaded(std::int16_t mode, const QString& fileName, const QString& title,
                    std::int16_t entriesRead, std::int16_t start);
    bool WriteIfsListFile(const QString& fileName);
    bool WriteChgListFile(const QString& fileName);
    bool SaveListAs();
    bool SaveChaosGameListAs();
    bool SaveCurrentIfsFile();
    bool SaveCurrentChgFile();
    static QString FileTitle(const QString& path);
    static QString stripQuotes(const QString& text);
    QAction* mnuOpen = nullptr;
    QAction* mnuFileAppend = nullptr;
    QAction* mnuSaveIFS = nullptr;
    QAction* mnuSaveIFSas = nullptr;
    QAction* mnuSaveCurrent = nullptr;
    QAction* mnuExit = nullptr;

    // The Fractals menu: items 0 to 3 fixed, 4 the separator, 4 + k list entry k.
    std::vector<QAction*> mnuNames;
    void SetIFSMenu(std::int16_t count, std::int16_t separatorPresent);
    void ClearIFSMenu();
    void AdjustIFSMenu(bool enableIfsEntries);
    void AdjustNameMenu();
    void mnuNames_Click(std::int16_t index);
    // The number of list entries, as the Fractals menu holds them.
    int listEntryCount() const;
    // The caption of entry k (1 .. N) as the name reads, and a name as a menu caption ("&" doubled).
    QString entryCaption(int k) const;
    static QString menuText(const QString& name);
    // Entry k carries the check mark.
    bool isCurrentEntryItem(int k) const;
    // Storing the current IFS into the list, and deleting entries.
    void ReplaceListEntry(std::int16_t k);
    void AddCurrentToListAs();
    void ShowDeleteFromList();
    // Code > Add/Edit Comment and Code > Rename IFS.
    void mnuCodeComment_Click();
    void mnuCodeRename_Click();
    QAction* mnuCodeComment = nullptr;
    QAction* mnuCodeRename = nullptr;
    // A help window may be open (closed at exit).
    bool HelpShown = false;
    void GetHelpFile(const QString& topic);
    void mnuHelp_Click();
    void mnuWebHelp_Click();
    void mnuHelpBug_Click();
    void mnuHelpEmail_Click();
    void mnuHelpWeb_Click();
    void mnuHelpGallery_Click();
    void mnuHelpVisitClassic_Click();
    // Closes every help window that is open.
    void CloseHelpWindows();
    void mnuWindowAbout_Click();
    QAction* mnuHelp = nullptr;
    QAction* mnuWebHelp = nullptr;
    QAction* mnuHelpBug = nullptr;
    QAction* mnuHelpEmail = nullptr;
    QAction* mnuHelpWeb = nullptr;
    QAction* mnuHelpGallery = nullptr;
    QAction* mnuHelpVisitClassic = nullptr;
    QAction* mnuWindowAbout = nullptr;

    // Recent files: File > Open Recent, items 0 to 5 mirror RecentFiles.
    QMenu* mnuRecent = nullptr;
    std::vector<QAction*> mnuMRU;
    QAction* mnuFileRecentSep = nullptr;
    QAction* mnuFileClearMRU = nullptr;
    void mnuMRU_Click(int Index);
    void mnuFileClearMRU_Click();
    // Shows the entries in use in the Open Recent items, hides the others.
    void refreshRecentFileMenu();
    // The settings reader replaced the whole file by defaults.
    bool SettingsInvalid = false;

    // The Window menu: items 0 to 21 list the windows, actions 1 to 3 minimize, maximize, restore.
    std::vector<QAction*> mnuWin;
    std::vector<QAction*> mnuWinAction; // index 0 unused
    void mnuWin_Click(int Index);
    void mnuWinAction_Click(int Index);
    void MDIForm_Activate();
    // The window of Window-menu item `index`, when it exists.
    platform::Form* windowOfItem(int index) const;
    // The one decision of what the Window menu offers for the active child window: Minimize, Maximize
    // and Restore from its frame's state, its own maximized record and whether Maximize fits it at
    // all; its frame's maximize button follows. Run whenever one of those may have changed.
    void offerWindowMenu();
    // Whether the frame offers to maximize its window (its title bar's button, a double click on its
    // title, its system menu): a window Window > Maximize fits, not maximized by it now.
    bool frameOffersMaximize(const QMdiSubWindow& frame) const;
    // The active child window, none when no child window is shown.
    QMdiSubWindow* activeChildFrame() const;
    // The index of the checked Window-menu item (the highest when several are), -1 when none.
    int checkedWindowItem() const;

    // Main toolbar, menu captions with key names, tool tips, the pasted-picture pop-up menu.
    // A button's key is its QAction's objectName and its Tag (the tool-tip text) the action's
    // data(); separators count as buttons, so button i is Toolbar->actions()[i - 1].
    enum ToolbarButton {
        tbNew = 1,
        tbOpen = 2,
        tbSave = 3,
        tbPrint = 4,
        tbUndo = 6,
        tbCopy = 7,
        tbPaste = 8,
        tbMatrix = 10,
        tbRotation = 11,
        tbFixedPoint = 12,
        tbDraw = 14,
        tbStop = 15,
        tbHelp = 17,
        tbRedo = 18,
        tbUndoCopy = 19,
        tbSize = 21,
    };
    // Buttons 1 to 21 by index; separators and index 0 are null.
    std::array<QAction*, 22> ToolbarButtons{};
    std::map<QString, QIcon> imlToolbar;
    QLineEdit* txtFractalSize = nullptr;
    QAction* mnuEditToolTips = nullptr;
    QMenu* mnuPicPastePopUpMenu = nullptr;
    QAction* mnuPicPastePopUpFinish = nullptr;
    QAction* mnuPicPastePopUpResize = nullptr;
    QAction* mnuPicPastePopUpSet = nullptr;
    QAction* mnuPicPastePopUpCancel = nullptr;
    void Toolbar_ButtonClick(QAction* Button);
    void SetShortcutCaptions();
    void ApplyToolTips();
    void mnuEditToolTips_Click();
    void mnuPicPastePopUpFinish_Click();
    void mnuPicPastePopUpResize_Click();
    void mnuPicPastePopUpSet_Click();
    // The pasted-picture pop-up acts on the fractal window when it is the active child window,
    // else on the design window.
    bool picPastePopUpOnFractal() const;

    // ---- engine ----
    // Steps of the random drawing since its last restart (the first 50 are not plotted), and
    // its value saved before a zoom or shift.
    std::int64_t PointCount = 0;
    std::int64_t SavedPointCount = 0;

    // The random drawing of the current IFS into the fractal window. mode 1 restarts; count 0
    // draws until stopped, n > 0 n more points, n < 0 until -n points are plotted in all.
    void PlayGame(std::int16_t mode, std::int32_t count);
    // Scale to fit: measures the attractor and sets the fractal window's bounds.
    void setscale(bool RescaleWindows);
    // Empties the fractal window so that a drawing can start afresh.
    void ClearImage(bool keepPicture);

    void mnuRun_Click();
    void mnuStop_Click();
    void mnuDrawFixedNumber_Click();
    void mnuCalcScale_Click();
    void mnuDrawFreezeScale_Click();
    // What a checked Freeze Scale refuses (zooms, shifts, the fractal bounds) is refused with this.
    void tellScaleFrozen();
    void mnuZoom_Click();
    void mnuDrawZoomOut_Click(int Index);
    void mnuDrawRestore_Click();
    void mnuDrawShiftDir_Click(int Index);

    QAction* mnuRun = nullptr;             // "&Draw"
    QAction* mnuStop = nullptr;            // "&Stop"
    QAction* mnuDrawFixedNumber = nullptr; // "Draw This Many..."
    QAction* mnuCalcScale = nullptr;       // "&Scale to Fit"
    QAction* mnuDrawFreezeScale = nullptr; // "&Freeze Scale"
    QAction* mnuZoom = nullptr;            // "&Zoom In"
    QAction* mnuDrawZoom = nullptr;        // "&Zoom Out" (a submenu)
    std::vector<QAction*> mnuDrawZoomOut;  // 1 .. 6 (0 unused)
    QAction* mnuDrawShift = nullptr;       // "&Shift" (a submenu)
    std::vector<QAction*> mnuDrawShiftDir; // 0 .. 3
    QAction* mnuDrawRestore = nullptr;     // "&Restore"

    // Draw-menu items that set up the fractal window: fixed image size, the design window's
    // bounds, the tiling options.
    void mnuDrawSetImageSize_Click();
    void mnuDrawImageSize_Click();
    void mnuDrawScaleDesign_Click();
    void mnuDrawTiling_Click();
    QAction* mnudrawWindowSize = nullptr;   // "&Fractal Image Size" (a submenu)
    QAction* mnuDrawSetImageSize = nullptr; // "Set Image Size"
    QAction* mnuDrawImageSize = nullptr;    // "Unfreeze Image Size": enabled while a size is fixed
    QAction* mnuDrawScaleDesign = nullptr;  // "&Scale to Design Window"
    QAction* mnuDrawTiling = nullptr;       // "&Tiling Options"

    // ---- function table ----
    // Lays the table out for n maps (1 to 100) in the current code form. After a change of the
    // count the bounds frames stay where they stand when n is the shown list entry's count (unless
    // they would cover a row); an IFS shown whole in place of another (a list entry, a new document,
    // a designer's build, a copy brought back) has them under its own rows.
    enum class TableLayout { CountChange, WholeIfs };
    void SetUpFunctions(std::int16_t n, TableLayout layout = TableLayout::CountChange);
    // A value being typed into the function table or the moves editor joins the current IFS before
    // a command that reads, writes or replaces it. False when the box refused the value: the
    // command stops. Without bounds, only a cell's value is taken: a count or a bound being typed
    // waits for its box to be left.
    bool commitTypedValue(bool withBounds = true);
    // Column headings for an IFS (0) or a chaos-game definition (any other value).
    void ResetIFSheadings(std::int16_t isChaosGame);
    // Makes the coefficient cells (a .. f) of every map read-only or editable.
    void LockFunctions(bool locked);
    void ArrangeMatrixCompact(int n);
    void ArrangeMatrixLayout(int n);
    void ArrangeScaleWindows();
    // Writes r, s, theta, phi of map i into its row (scale/rotation form).
    void PrintRotation(int i);
    void MatrixCompactLabels();
    // Probabilities of all maps proportional to |ad - bc|, shown in the table.
    void PropProb();
    void mnuMatrix_Click();
    void mnuCodeMatrixFormat_Click();
    void mnuRotation_Click();
    void mnuCodeFP_Click();
    void mnuProb_Click();
    void mnuProbCalc_Click();
    void mnuSameColor_Click();
    void mnuCodeArrangeFP_Click();
    QAction* mnuMatrix = nullptr;
    QAction* mnuCodeMatrixFormat = nullptr;
    QAction* mnuRotation = nullptr;
    QAction* mnuCodeFP = nullptr;
    QAction* mnuProb = nullptr;
    QAction* mnuProbCalc = nullptr;
    QAction* mnuCodeArrangeFP = nullptr;
    // A chaos game shown in a matrix form is read-only; its pending undo is put aside meanwhile.
    void LockDesign();
    // The lock of the scale/rotation switch, and the unlock of the fixed point switch.
    void LockDesignForRotation();
    // Shows the locked view of a chaos game again after its maps changed under it: every row
    // holds its derived map and stays read-only.
    void RefreshLockedView();
    void UnlockDesign();
    // Design > Swap Transformations...
    void mnuDesignSwap_Click();

  private:
    // ---- document and shell (private) ----
    void buildFileMenu();
    void buildNewMenu();
    void buildFractalsMenu();
    void buildCommentMenu();
    void checkListEntry(int k);
    void addSeparatorItem();
    QAction* addEntryItem(const QString& caption);
    void clearList();
    void showEntryFromMenu(std::int16_t k);
    bool unsavedQuestionCancelled();
    void setDocumentKindTexts(bool chaosGame);
    // The one-map "Untitled" IFS in CurrentIfs and the table's first row, in the code form shown:
    // only its name, its map count and map 0 are set.
    void showUntitledIfs(bool chaosGame);
    static void setTextOf(QAction* item, const QString& caption);
    void openListFile(bool chg, std::int16_t start, const QString& fileName);
    void completeLoad(bool chg, const QString& fileName, const QString& title, int entriesRead, int start,
                      bool afterFailure);
    void finishStartupLoad(const QString& fileName, const QString& title, int entriesRead);
    void showReadFailure(const listfile::ReadResult& r);
    void showWriteFailure(const listfile::WriteResult& r, bool listWriter);
    std::vector<int> enabledListEntries() const;
    // Saving over a list file that was only partly read asks first; false when the user keeps it.
    bool overwriteConfirmed(const QString& fileName);
    // Writes a list text through the overwrite question; reports a failed write.
    bool writeListText(const QString& fileName, const QByteArray& text);
    // After a list was written: the list is saved, but for entries a chaos-game file leaves out.
    void listSaved();
    void showDeterministicEntry(frmFractal& f);
    bool saveCurrentFile(bool chg);
    void addRecentFile(const QString& fileName);
    void buildRecentMenu();
    void buildWindowMenu();
    // The active child window, restored from minimized without a new activation, has its item checked.
    void checkActiveWindowItem();
    // Map colours and the backgrounds of the drawing windows from the settings.
    void applySettingsColours();
    // Folders the file dialogs remember for the run.
    QString m_ifsOpenFolder, m_chgOpenFolder, m_saveListFolder, m_saveCurrentIfsFolder,
        m_saveCurrentChgFolder;
    bool m_ifsListOpened = false, m_chgListOpened = false;
    bool m_finished = false;
    void buildFunctionTableMenu();
    void ShowScaleBoxes(bool visible);
    // The map count of the list entry shown last; a change of the count to this one leaves the
    // table's bounds frames where they stand.
    std::int16_t ShownEntryMapCount = 0;
    void checkCodeForm(QAction* item);
    void relayoutTable(bool functionForm);
    // The kind of the undo Edit > Undo offers, as its registration told it.
    UndoKind m_undoKind = UndoKind::View;
    // Edit > Undo as it was when a chaos game was locked.
    bool SavedUndoEnabled = false;
    QString SavedUndoCaption;
    UndoKind SavedUndoKind = UndoKind::View;
    // Edit > Undo as it was before the open Edit menu named a typed entry.
    bool m_typedEntryShown = false;
    bool m_undoEnabledBeforeEntry = false;
    QString m_undoCaptionBeforeEntry;
    UndoKind m_undoKindBeforeEntry = UndoKind::View;
    void saveUndoForLock();
    void lockRows(int n);

  public:
    // ---- design window and design operations ----
    // Edit > Undo: its caption names the kind of the pending one-step undo.
    QAction* mnuUndo = nullptr;
    // While the Edit menu is open over a value typed into a cell, Undo names that entry, which it
    // takes first; what it named before comes back when the menu closes with the value still typed.
    void showTypedEntryUndo(bool menuOpen);
    QAction* mnuDesignNew = nullptr;
    QAction* mnuDesignDuplicate = nullptr;
    QAction* mnuDesignClear = nullptr;
    QAction* mnuDesignSwap = nullptr;
    QAction* mnuDesignScale = nullptr;
    QAction* mnuDesignRotate = nullptr;
    QAction* mnuDesignStretch = nullptr;
    QAction* mnuDesignFlipHor = nullptr;
    QAction* mnuDesignFlipVert = nullptr;
    QAction* mnuDesignCGMoves = nullptr;
    QAction* mnuDesignPoly = nullptr;    // "&Show Initial Polygon"
    QAction* mnuDesignFP = nullptr;      // "&Show Fixed Points"
    QAction* mnuDesignAxes = nullptr;    // "&Show Axes"
    QAction* mnuDesignGrid = nullptr;    // "&Show Grid"
    QAction* mnuDesignPreview = nullptr; // "&Show Preview"
    QAction* mnuDesignFitWin = nullptr;  // "&Scale to Fit"
    QAction* mnuDesignZoom = nullptr;    // "&Zoom Out"
    QAction* mnuDesignZoomIn = nullptr;  // "&Zoom In"

    // Puts the program into the IFS design view (an .ifs list is opened).
    void SetupIFSDesign();
    // The built-in initial polygons (start-up).
    void MakeOrientedSquarePoly();
    void MakeUnitSquarePoly();
    void MakeTrianglePoly();
    void MakeOrientedTrianglePoly();
    void MakeHLinePoly();
    void MakeOrientedHLinePoly();
    void MakeOrientedVLinePoly();
    void MakeVLinePoly();
    void MakeRegularPoly(std::int16_t n);
    // Scale to fit of the design window; resets the undo menu.
    void DesignScale();
    // Extents of the chaos-game design (outputs left as passed while the reference point is unset).
    void CGDesignScale(float& xMax, float& xMin, float& yMax, float& yMin);
    // MapBoxes(i) := the box of the image of InitialPolygon under map i.
    void BoundingBoxes(int i);
    // One zoom step of the design window: 1 out, -1 in; undoable as "Zoom".
    void DesignWinZoom(int k);
    // Forgets the pending undo: "&Undo", disabled, toolbar undo button disabled.
    void ResetUndoMenu();
    // Whether the pending undo or redo changes the document (not the view alone, as a zoom does).
    bool undoChangesDocument() const;
    // Registers an undoable change of the kind its caption names ("&Undo Text Entry",
    // "&Undo Move", ...).
    void RegisterUndo(const QString& caption, UndoKind kind = UndoKind::Edit);
    // The last steps of a registration, for drags and key series that set the caption while they
    // run: undo offered (menu and toolbar button), its kind kept, and for an Edit EditCount + 1.
    void EnableUndo(UndoKind kind = UndoKind::Edit);
    // The main toolbar's undo button takes the undo (false) or redo (true) picture.
    void setUndoButtonPicture(bool redo);

    // The design window's bounds before its last zoom.
    float UndoDesignXMin = 0, UndoDesignXMax = 0, UndoDesignYMin = 0, UndoDesignYMax = 0;
    // Direction of the last reflection: -1 horizontal, 1 vertical.
    std::int16_t LastReflectionDirection = 0;
    // Edit > Undo / Redo of the kind the item's caption names.
    void mnuUndo_Click();
    // ---- map commands of the Design menu ----
    void mnuDesignNew_Click();
    void mnuDesignDuplicate_Click();
    void mnuDesignClear_Click();
    void mnuDesignScale_Click();
    void mnuDesignRotate_Click();
    void mnuDesignStretch_Click();
    void mnuDesignFlipHor_Click();
    void mnuDesignFlipVert_Click();
    // Appends map MapCount (a = d = 0.5, b = c = p = 0) at a random place of the design window, or
    // at the translation kept in OriginalMap e and f, and fills its row; no redraw.
    void NewDesignPoly(bool random);
    // The items that act on a selected map (not Stretch/Shear or New); a lone map stays uncleared.
    void EnableMapEditMenus(bool enabled);
    // Map i drawn selected (box and grab squares renewed) over the redrawn design.
    void drawMapSelected(int i);
    // Turns the selected IFS map by degrees counter-clockwise: one "Rotation" edit.
    void RotateIFSDesign(float degrees);
    // Adds degrees to the rotation step of the selected chaos-game move; degrees returns its angle.
    void RotateCGDesign(float& degrees);
    // A chaos-game definition gains a move at a random place, at (x, y), or (both 10000 or more) at
    // the place kept in OriginalMap e and f; loses move i; gains a copy of the selected move.
    void newCGFixedPoint(bool random, float x, float y);
    void DeleteCGMove(int i);
    void DuplicateCGMove();
    // Row i of the table from a chaos-game move: steps, ratio, angle, fixed point.
    void writeMoveRow(int i);
    // Design > Chaos Game Moves...: the moves editor opened beside the design window.
    void mnuDesignCGMoves_Click();
    // The Design items of an IFS (true) or those of a chaos-game definition (false).
    void CGDesignMenus(bool ifsMode);
    // The moves editor's step controls, sliders and map list enabled or disabled.
    void StatusFrmScaleCGControls(bool enable);
    // Makes BackupIfs the current IFS again, as restoreWholeIfs does.
    void UndoClear(bool restoreAll);
    // Makes `kept` the current IFS, with the table and both windows brought into line and the undo
    // menu reset by the design window's fitting; the map removed last (UndoSelectedMap, -1 for
    // none) is drawn selected again.
    void restoreWholeIfs(const IfsRecord& kept);
    // The mean of the images under the selected map of the triangle preset's three vertices.
    void centroid(float& x, float& y);
    // The point the selected map i turns about: its centroid for the triangle preset, else the
    // centre of its box as last measured.
    QPointF rotationCentre(int i);
    // Design > Design Initial Polygon: the IFS view becomes a surface to draw a new polygon on.
    void mnuDrawPoly_Click();
    QAction* mnuDrawPoly = nullptr; // "&Design Initial Polygon"
    // Disables (false) or gives back (true) the Design and Edit items a polygon drawing must not
    // meet; true restores the states they had when false was called.
    void ToggleDesignMenus(bool Enabled);

    // ---- initial polygons: Design > Use Initial Polygon and the .gon files ----
    QAction* mnuPickPoly = nullptr;        // "&Use Initial Polygon" (a submenu)
    std::vector<QAction*> mnupoly;         // 0 .. 13; 13 "User Defined"
    QAction* mnuDesignLoadPoly = nullptr;  // "&Load Initial Polygon..."
    QAction* mnuFileSavePolygon = nullptr; // File > "Save &Initial Polygon"
    void mnupoly_Click(int Index);
    void mnuDesignLoadPoly_Click();
    void mnuFileSavePolygon_Click();
    void EnablePolygonMenus(bool Enabled);
    // The checked item of Design > Use Initial Polygon (-1 when none is), and checking one item
    // alone (-1 unchecks them all); the polygon itself is not changed.
    int checkedPolygonItem() const;
    void setCheckedPolygonItem(int Index);

    // ---- design view commands ----
    QAction* mnuDesignLineThickness = nullptr; // "&Line Style" (a submenu)
    std::vector<QAction*> mnuDesignLine;       // 0 "Thin", 1 "Medium", 2 "Thick"
    QAction* mnuDesignColors = nullptr;        // "&Colors" (a submenu)
    QAction* mnuDesignColorsBack = nullptr;    // "Background"
    QAction* mnuDesignColorsAxes = nullptr;    // "Axes"
    QAction* mnuDesignLoadPicture = nullptr;   // "&Load Picture"
    QAction* mnuDesignClearPict = nullptr;     // "&Clear Picture"
    QAction* mnuDesignMatch = nullptr;         // "&Scale to Fractal Window"
    QAction* MnuDesignShift = nullptr;         // "&Shift" (a submenu)
    std::vector<QAction*> MnuDesignShiftDir;   // 0 left, 1 right, 2 down, 3 up
    void mnuDesignFitWin_Click();
    void MnuDesignShiftDir_Click(int Index);
    void mnuDesignZoom_Click();
    void mnuDesignZoomIn_Click();
    void mnuDesignPoly_Click();
    void mnuDesignLine_Click(int Index);
    void mnuDesignColorsAxes_Click();
    void mnuDesignColorsBack_Click();
    void mnuDesignLoadPicture_Click();
    void mnuDesignClearPict_Click();
    void ClearDesignPicture();
    void mnuDesignMatch_Click();
    void mnuDesignPreview_Click();

  private:
    // UndoClear of a chaos-game definition: rows from `first` on are rewritten; `first` returns
    // the move selected again.
    void UndoCGDesign(std::int16_t& first);
    void buildPolygonMenu();
    void buildDesignViewMenu();
    // Folders of the polygon and design-picture commands, once one was chosen.
    QString m_polygonOpenFolder, m_polygonSaveFolder, m_designPictureFolder;
    // The items ToggleDesignMenus turned off, with the states they had.
    std::vector<std::pair<QAction*, bool>> m_toggledDesignItems;
    void connectMapCommands();
    void DuplicateDesignMap(bool random);
    void DeleteDesignMap(int i);
    void writeMapRow(int i, bool probability);
    // Row i leaves the table: backup taken, later rows and their colours and boxes moved up, the
    // removed colour kept in the first unused row.
    void removeMapRow(int i);
    void reflectSelected(int direction);
    void reflectMove(int direction);
    void finishMapEdit(const QString& caption);
    // Undo or redo of New, Duplicate or Clear when the lower-case caption names one of them.
    bool undoMapCommand(const QString& caption);
    void undoFinished(const QString& kind, bool redone, bool documentEdit);
    void undoTextEntry();
    void undoZoom();

  public:
    // ---- engine: deterministic drawing ----
    // Draws one further level: k -1 all maps, else map k alone.
    void Iterate(std::int16_t k);
    // Fits the fractal window to a box (unless the scale is frozen) and empties the drawing.
    void SetUpDeterministicWindow(float& xmin, float& xmax, float& ymin, float& ymax, bool& margin);
    // The design polygon outline as initial figure.
    void DrawInitialSet();
    // An initial figure was drawn afresh, of whatever kind: it is level 0, the backing copy holds
    // it, the count says 0 and the zoom commands are offered.
    void levelsStartAgain();
    void mnuDrawType_Click(std::int16_t Index);
    void mnuDrawAddFigure_Click(std::int16_t Index);
    void mnuDrawOverlay_Click();
    QAction* mnuDrawAddFigureItems = nullptr;   // "&Add Picture (Initial Set)" (a submenu)
    std::vector<QAction*> mnuDrawAddFigure;     // 0 .. 8
    QAction* mnuDrawDetColors = nullptr;        // "&Deterministic Colors" (a submenu)
    std::vector<QAction*> mnuDrawDetColorItems; // 0 .. 1
    QAction* mnuDrawOverlay = nullptr;          // "&Overlay Images"
    std::vector<QAction*> mnuDrawType;          // 0 "&Random", 1 "&Deterministic"
    // A Deterministic Colors choice is remembered because a picture figure switched to image colours.
    bool DetColorsSaved = false;
    // A fresh initial set is shown.
    bool InitialSetShown = false;

    // ---- engine: axes, fixed points, grids, clearing and backgrounds ----
    // Switch the fractal window's axes (with unit ticks) and fixed points on or off.
    void FractalAxes();
    void FractalFixedPoints();
    // Draw what is switched on over the fractal window's picture (never into its backing copy).
    void DrawAxesFPs();
    void FractalAxesTick();
    // The axis lines and their unit ticks over the fractal window's picture, in the axis pen.
    void DrawFractalAxes();
    void DrawFixedPoints();
    // The fractal window's grid follows Draw > Show Grid (the caller has set the check).
    void FractalGrid();
    // The design window after Design > Show Axes was toggled; Show Fixed Points and Show Grid
    // toggle their checks themselves.
    void DesignAxes();
    void DesignFixedPoints();
    void DesignGrid();
    void DesignAxesTick();
    void mnuAxes_Click();
    void mnuFixedPoints_Click();
    void mnuColorFP_Click();
    void mnuBlackFP_Click();
    void mnudrawFractalGrid_Click();
    void mnuClear_Click();
    void mnuDrawBackColor_Click();
    void mnuDrawAxisColor_Click();
    void mnuDrawLoadPicture_Click();
    void mnuDrawClearBGPic_Click();
    QAction* mnuClear = nullptr;           // "&Clear"
    QAction* mnuAxes = nullptr;            // "&Show Axes"
    QAction* mnuFP = nullptr;              // "&Fixed Points" (a submenu)
    QAction* mnuFixedPoints = nullptr;     // "&Show Fixed Points"
    QAction* mnuColorFP = nullptr;         // "&Color Dots"
    QAction* mnuBlackFP = nullptr;         // "&Black Dots"
    QAction* mnudrawFractalGrid = nullptr; // "&Show Grid"
    QAction* mnuDrawColors = nullptr;      // "&Colors" (a submenu)
    QAction* mnuDrawBackColor = nullptr;   // "Background"
    QAction* mnuDrawAxisColor = nullptr;   // "Axes"
    QAction* mnuDrawLoadPicture = nullptr; // "Load Background Picture"
    QAction* mnuDrawClearBGPic = nullptr;  // "Clear Background Picture"

  private:
    void buildOverlayMenu();
    // The folder of the last background picture chosen, once one was.
    QString BackgroundFolder;
    std::int16_t BackgroundFolderSet = 0;

  public:
    // ---- engine: trace settings ----
    void mnuTrace_Click();
    void mnuDrawTraceSetPoint_Click();
    void mnuDrawTraceDotSize_Click();
    void mnuColorTrace_Click();
    void mnuBlackTrace_Click();
    QAction* mnuTracing = nullptr;           // "&Trace" (a submenu)
    QAction* mnuTrace = nullptr;             // "&Turn Trace On" / "&Turn Trace Off"
    QAction* mnuDrawTraceSetPoint = nullptr; // "&Set Initial Point..."
    QAction* mnuColorTrace = nullptr;        // "&Color Dots"
    QAction* mnuBlackTrace = nullptr;        // "&Black Dots"
    QAction* mnuDrawTraceDotSize = nullptr;  // "&Dot Size..."

  private:
    void buildTraceMenu();

  public:
    // ---- figures ----
    void DrawDetWindowFigure(std::int16_t kind, bool showDialog, bool fitWindow, bool& cancelled);
    void DrawInitialSetFilled();
    void DesignWinScale(float& xmin, float& xmax, float& ymin, float& ymax);
    void RestoreFractalScale();
    QString PictureName();
    void ResetDetFigure(std::int16_t kind);
    void ResetDeterministic();
    void IteratePixels(std::int16_t k);
    // One level laid over the levels drawn so far; L is the number of the level being drawn.
    void IterateOverlay(std::int16_t k, std::int16_t L);

    // ---- designers: the recursive tree drawings ----
    // The current IFS has the form of a Pythagorean tree / of a symmetric binary tree.
    bool CheckPythTree();
    bool CheckBinaryTree();
    // One deterministic level of the Pythagorean tree, drawn square by square.
    void PythagoreanTree();
    // A square and its subtree, inside the level PythagoreanTree is drawing (nothing outside one).
    void PythTreeBoxFilled(std::int16_t level, float x, float y, float side, float rotation,
                           std::int16_t map);
    // One deterministic level of the binary tree, drawn branch by branch.
    void BinaryTree();
    // A branch and its subtree, inside the level BinaryTree is drawing (nothing outside one).
    void DrawBinaryTree(std::int16_t level, float x, float y, float length, float direction,
                        std::int16_t map);
    // Pieces the tree level being drawn has, and has drawn so far.
    std::int32_t TreeProgressTotal = 0;
    std::int32_t TreeProgressCount = 0;

  private:
    pyth::SquareDrawer* m_squareDrawer = nullptr;
    bintree::BranchDrawer* m_branchDrawer = nullptr;
    // The canvas of a tree level from the fractal window's work pictures and the Draw menu.
    void prepareTreeCanvas(trees::TreeCanvas& canvas);

  public:
    // ---- figures, colouring, designers, output ----

    // ---- designers ----
    // Design > "&Examples" (the submenu's own item) and its ten items.
    QAction* mnuDesignExamples = nullptr;
    std::vector<QAction*> mnuDesignExample;
    void mnuDesignExample_Click(std::int16_t Index);
    // Segments one level of a recursive designer drawing draws, and has drawn so far.
    std::int32_t ProgressTotal = 0;
    std::int32_t ProgressCount = 0;
    // One deterministic level of the Koch curve, drawn as line segments.
    void KochCurve();
    // One deterministic level of the line fractal of the line fractal designer, as line segments.
    void LineFractal();
    void DrawLineFractal(std::int16_t level);

  private:
    void buildExamplesMenu();
    struct KochPass;
    void KochAngles();
    void DrawKochCurve(std::int16_t depth);
    void KochCurveLevel(std::int16_t level, float& x, float& y, float angle, float length, float c,
                        std::int16_t pieces);
    std::int32_t KochLineColor = 0;
    std::vector<float> KochTurnAngles; // 1 .. n + 1
    KochPass* m_kochPass = nullptr;
    struct LineFractalPass;
    void LineFractalLevel(std::int16_t level, float& x, float& y, float angle, float length);
    std::int32_t LineFractalColor = 0;
    LineFractalPass* m_lineFractalPass = nullptr;

  public:
    // ---- colouring ----
    // Code > "&IFS Color Scheme": mnuColors 0 IFS colours, 1 gradient colours, 2 colour stealing.
    QMenu* mnuColorChoice = nullptr;
    std::vector<QAction*> mnuColors;
    QAction* mnuSameColor = nullptr;
    QAction* mnuColorsGradient = nullptr;
    QAction* mnuCodeColorStealingOptions = nullptr;
    QAction* mnuDefaultColors = nullptr;
    QAction* mnuCodeEditPalette = nullptr;
    QAction* mnuCodeSavePalette = nullptr;
    QAction* mnuCodeLoadPalette = nullptr;
    void mnuColors_Click(std::int16_t Index);
    void mnuColorsGradient_Click();
    void mnuCodeColorStealingOptions_Click();
    void mnuDefaultColors_Click();
    void mnuCodeEditPalette_Click();
    void mnuCodeLoadPalette_Click();
    void mnuCodeSavePalette_Click();

    // ---- output: printing, picture saving, the clipboard ----
    QAction* mnuSaveFractal = nullptr;         // "Save &Fractal Picture"
    QAction* mnuFileSaveDesign = nullptr;      // "Save &Design Picture"
    QAction* mnuFilePrint = nullptr;           // "&Print..."
    QAction* mnuFileNewMovie = nullptr;        // File > New > "&Fractal Tranformation Movie"
    QAction* mnuFileSaveAnimGif = nullptr;     // File > New > "&Deterministic Fractal Movie"
    QAction* mnuFileOpenMovie = nullptr;       // "Open Fractal &Movie..."
    QAction* mnuEditCopy = nullptr;            // "&Copy"
    QAction* mnuEditPaste = nullptr;           // "&Paste"
    QAction* mnuEditPasteBackground = nullptr; // "Paste Fractal &Background"
    // The picture pop-up menu of the designers' pictures (never on the menu bar).
    QMenu* mnuPopup = nullptr;
    QAction* mnuPopupCopy = nullptr;
    QAction* mnuPopupSave = nullptr;
    QAction* mnuPopUpClear = nullptr;
    void mnuSaveFractal_Click();
    void mnuFileSaveDesign_Click();
    void mnuPopupSave_Click();
    void mnuFilePrint_Click();
    void mnuFileNewMovie_Click();
    void mnuFileSaveAnimGif_Click();
    void mnuFileOpenMovie_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();
    // Edit > Paste into the fractal window: the clipboard picture floats there (in deterministic
    // mode as the initial figure). False, with nothing changed, when the clipboard holds no
    // picture that can be read.
    bool pasteIntoFractalWindow();
    void mnuEditPasteBackground_Click();
    void mnuPopupCopy_Click();
    // Loads "default." + extension from the program folder into the colour-stealing window's
    // hidden picture; false (and no message) when it cannot be read.
    bool LoadCSImageFile(const QString& extension);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // ---- output (private) ----
    void buildOutputMenus();
    void CopyToClipboard();
    // Writes the picture under the type of filter index 1 to 4, appending its extension to
    // fileName; reports a failure. False when the save ended in an error (not only a failed write).
    bool SaveImageByExtension(const QImage& picture, int filterIndex, QString& fileName);
    // The save commands' dialog: false when cancelled; else the trimmed name and the type chosen.
    bool askPictureFile(SaveDialogRecord& record, bool keepFilterIndex, const QString& title,
                        const QString& defaultName, QString& fileName, int& filterIndex);

    void adoptForm(QWidget* form, bool mdiChild);
    void buildMenus();
    void buildDrawMenu();
    void buildHelpMenu();
    void buildUndoMenu();
    void buildDesignMenu();
    void buildDeterministicMenu();
    void buildImageItemsMenu();
    // The items a checked Freeze Scale disables. While it is checked they stay disabled, whichever
    // command (the end of a drawing, a new initial figure, the drawing mode) enables them.
    QActionGroup* m_scaleItems = nullptr;
    void buildToolbar();
    void buildToolTipsMenu();
    void buildColourMenu();
    // Remembered by the mode switch and the figure commands.
    std::int16_t SavedColorMode = 0;
    bool SavedUseIfsColors = true;
    QString ImageFolder;
    std::int16_t ImageFolderSet = 0;
    QString FigurePictureFile;

    std::map<std::type_index, QWidget*> m_forms;
};

// Shorthand for the running program's main window.
inline MDIForm1& main_window() {
    return MDIForm1::instance();
}
