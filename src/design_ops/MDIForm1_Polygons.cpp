// The initial polygons: the preset builders, Design > Use Initial Polygon, and the polygon files
// read by Design > Load Initial Polygon... and written by File > Save Initial Polygon.
#include "design_ops/PolygonFile.h"
#include "design_ops/PolygonPresets.h"
#include "shell/MDIForm1.h"

#include "common/Module3.h"
#include "design_window/frmDesign.h"
#include "fractal_window/frmFractal.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

// Keeps the preset polygons in globals and copies the chosen one into InitialPolygon, the figure
// the design is drawn with. The builders fill one preset each, and polygonOfItem links a menu
// position to its record. Picking an item or loading a file replaces InitialPolygon, checks the
// matching item and refreshes the design, plus the fractal window when it shows the figure at
// level 0. DrawnPolygon is the user-defined slot: loading fills it, and saving writes from it.
void MDIForm1::MakeOrientedSquarePoly() {
    globals.OrientedSquarePoly = polygons::orientedSquare();
}
void MDIForm1::MakeUnitSquarePoly() {
    globals.UnitSquarePoly = polygons::unitSquare();
}
void MDIForm1::MakeTrianglePoly() {
    globals.TrianglePoly = polygons::triangle();
}
void MDIForm1::MakeOrientedTrianglePoly() {
    globals.OrientedTrianglePoly = polygons::orientedTriangle();
}
void MDIForm1::MakeHLinePoly() {
    globals.HLinePoly = polygons::hLine();
}
void MDIForm1::MakeOrientedHLinePoly() {
    globals.OrientedHLinePoly = polygons::orientedHLine();
}
void MDIForm1::MakeOrientedVLinePoly() {
    globals.OrientedVLinePoly = polygons::orientedVLine();
}
void MDIForm1::MakeVLinePoly() {
    globals.VLinePoly = polygons::vLine();
}

// Slot n holds the polygon with n sides, and any n outside 5 to 10 is ignored. The menu reaches
// only slots 5 to 9.
void MDIForm1::MakeRegularPoly(std::int16_t n) {
    if (n >= 5 && n <= 10) globals.RegularPolys[static_cast<size_t>(n)] = polygons::regular(n);
}

// ---- the menu ----

namespace {

// Must equal the last index of PolygonCaptions, since the menu loop runs up to and including it.
constexpr int UserDefinedItem = 13;

// A caption's position is its item number, so the order here has to match the cases of
// polygonOfItem.
const char* const PolygonCaptions[] = {"Oriented Unit Square",
                                       "Oriented Equilateral Triangle",
                                       "Oriented Horizontal Unit Line",
                                       "Oriented Vertical Unit Line",
                                       "Horizontal Unit Line",
                                       "Vertical Unit Line",
                                       "Equilateral Triangle",
                                       "Unit Square",
                                       "Pentagon",
                                       "Hexagon",
                                       "Heptagon",
                                       "Octogon",
                                       "Nonagon",
                                       "User Defined"};

// The record item `index` stands for.
const PolygonRecord* polygonOfItem(const Globals& s, int index) {
    switch (index) {
    case 0:
        return &s.OrientedSquarePoly;
    case 1:
        return &s.OrientedTrianglePoly;
    case 2:
        return &s.OrientedHLinePoly;
    case 3:
        return &s.OrientedVLinePoly;
    case 4:
        return &s.HLinePoly;
    case 5:
        return &s.VLinePoly;
    case 6:
        return &s.TrianglePoly;
    case 7:
        return &s.UnitSquarePoly;
    case UserDefinedItem:
        return &s.DrawnPolygon;
    default:
        // Item 8, the pentagon, maps to slot 5 and item 12, the nonagon, to slot 9.
        if (index >= 8 && index <= 12) return &s.RegularPolys[static_cast<std::size_t>(index - 3)];
        return nullptr;
    }
}

// Supplies the starting folder of a dialog while none is remembered; loading and saving each
// remember their own.
QString programOr(const QString& folder, const QString& programFolder) {
    return folder.isEmpty() ? programFolder : folder;
}

} // namespace

// mnuDesign, mnuFile and the actions used as insertion points must exist before this runs.
void MDIForm1::buildPolygonMenu() {
    QMenu* pick = new QMenu(QStringLiteral("&Use Initial Polygon"), mnuDesign);
    pick->setObjectName(QStringLiteral("mnuPickPolyMenu"));
    mnuDesign->insertMenu(mnuDrawPoly, pick);
    // This is the submenu's own entry, so enabling or disabling it opens or closes the whole list.
    mnuPickPoly = pick->menuAction();
    mnuPickPoly->setObjectName(QStringLiteral("mnuPickPoly"));
    for (int i = 0; i <= UserDefinedItem; ++i) {
        QAction* item = pick->addAction(QString::fromLatin1(PolygonCaptions[i]));
        item->setObjectName(QStringLiteral("mnupoly%1").arg(i));
        item->setCheckable(true);
        // The handler sets the checks itself.
        connect(item, &QAction::triggered, this, [this, i] { mnupoly_Click(i); });
        mnupoly.push_back(item);
    }
    mnupoly[0]->setChecked(true);
    // Stays off until there is a polygon to offer; loading a file turns it on.
    mnupoly[UserDefinedItem]->setEnabled(false);

    mnuDesignLoadPoly = new QAction(QStringLiteral("&Load Initial Polygon..."), mnuDesign);
    mnuDesignLoadPoly->setObjectName(QStringLiteral("mnuDesignLoadPoly"));
    // Both insertions go in front of mnuDesignPoly, which gives the order load item, separator,
    // mnuDesignPoly.
    mnuDesign->insertAction(mnuDesignPoly, mnuDesignLoadPoly);
    mnuDesign->insertSeparator(mnuDesignPoly);
    connect(mnuDesignLoadPoly, &QAction::triggered, this, [this] { mnuDesignLoadPoly_Click(); });

    // File: after the commands that save the IFS.
    mnuFileSavePolygon = new QAction(QStringLiteral("Save &Initial Polygon"), mnuFile);
    mnuFileSavePolygon->setObjectName(QStringLiteral("mnuFileSavePolygon"));
    const QList<QAction*> fileItems = mnuFile->actions();
    const qsizetype after = fileItems.indexOf(mnuSaveCurrent);
    // Qt appends when the position is null. That happens when mnuSaveCurrent is not found (index
    // -1) or is the last entry; otherwise the new item goes directly after it.
    mnuFile->insertAction(after >= 0 && after + 1 < fileItems.size() ? fileItems[after + 1] : nullptr,
                          mnuFileSavePolygon);
    connect(mnuFileSavePolygon, &QAction::triggered, this, [this] { mnuFileSavePolygon_Click(); });
}

// Gives the lowest checked position, or -1 when nothing is checked.
int MDIForm1::checkedPolygonItem() const {
    for (int i = 0; i < static_cast<int>(mnupoly.size()); ++i)
        if (mnupoly[static_cast<std::size_t>(i)]->isChecked()) return i;
    return -1;
}

// An Index that matches no item clears every check.
void MDIForm1::setCheckedPolygonItem(int Index) {
    for (int i = 0; i < static_cast<int>(mnupoly.size()); ++i)
        mnupoly[static_cast<std::size_t>(i)]->setChecked(i == Index);
}

// Sets the four entries directly, without regard to the states ToggleDesignMenus may have stored.
void MDIForm1::EnablePolygonMenus(bool Enabled) {
    for (QAction* item : {mnuPickPoly, mnuDrawPoly, mnuDesignLoadPoly, mnuDesignPoly})
        item->setEnabled(Enabled);
}

void MDIForm1::mnupoly_Click(int Index) {
    Globals& s = globals;
    frmDesign& d = frmDesign::get();
    // A drawing in progress ends without its entries.
    const bool wasDrawing = d.PolyDrawing;
    // The drawing flags are cleared before AbandonPolygon runs, which is why the earlier state was
    // saved in wasDrawing.
    d.PolyFinished = true;
    d.PolyKeyHint.clear();
    d.PolyDrawing = false;
    d.PolyClicked = false;
    if (wasDrawing) d.AbandonPolygon();
    // Undoes the disabling done by mnuDrawPoly_Click when a drawing starts.
    mnuFileSavePolygon->setEnabled(true);
    d.setMousePointer(2);
    setCheckedPolygonItem(Index);
    // The record is copied, so later changes to DrawnPolygon do not reach the polygon in use. An
    // Index without a record leaves the present polygon in place.
    if (const PolygonRecord* chosen = polygonOfItem(s, Index)) s.InitialPolygon = *chosen;
    if (s.ChaosGameMode == 0) DesignScale();
    // The boxes depend on the polygon, so those of all maps are redone before the design is drawn.
    for (int i = 0; i < s.CurrentIfs.MapCount; ++i)
        BoundingBoxes(i);
    d.DrawDesign(false);
    if (s.IsMapSelected) d.DrawSelectedIFS(s.SelectedMap, false);
    // The size test guards the access to entry 1. The fractal window is refreshed only at level 0,
    // where the initial figure itself is on show.
    if (mnuDrawType.size() > 1 && mnuDrawType[1]->isChecked() && s.IterationLevel == 0) {
        if (s.InitialFigure == 0 || s.InitialFigure == 1) {
            bool cancelled = false;
            DrawDetWindowFigure(s.InitialFigure, false, true, cancelled);
        }
        frmFractal::get().FractalGridAxesFP();
    }
}

// ---- polygon files ----

void MDIForm1::mnuDesignLoadPoly_Click() {
    Globals& s = globals;
    QString title = QStringLiteral("Open Polygon File");
    QString fileName;
    if (!Module3::ShowOpen(QStringLiteral("Polygon Files (*.gon)|*.gon"),
                           programOr(m_polygonOpenFolder, ProgramFolder), title, fileName, this))
        return;
    m_polygonOpenFolder = QFileInfo(fileName).absolutePath();

    // Read into a copy, so that a file that fails leaves the user-defined polygon as it was.
    std::optional<PolygonRecord> read;
    QFile file(fileName);
    // A file that cannot be opened and one that cannot be parsed both leave the optional empty and
    // end in the same message.
    if (file.open(QIODevice::ReadOnly)) read = polygonfile::read(file, s.DrawnPolygon);
    if (!read) {
        platform::MsgBox(QStringLiteral("There was a problem reading the polygon code."),
                         platform::vbExclamation, QStringLiteral("File Error"));
        return;
    }
    // From here on the load has succeeded; the user-defined slot is filled before its menu item is
    // enabled and checked.
    s.DrawnPolygon = *read;

    frmDesign& d = frmDesign::get();
    d.Show();
    d.picdesign->Cls();
    mnupoly[UserDefinedItem]->setEnabled(true);
    setCheckedPolygonItem(UserDefinedItem);
    ResetUndoMenu();
    // Has to precede DesignScale and the drawing calls, which should work with the loaded polygon.
    s.InitialPolygon = s.DrawnPolygon;
    DesignScale();
    if (mnuDrawType.size() > 1 && mnuDrawType[1]->isChecked() && s.IterationLevel == 0 &&
        (s.InitialFigure == 0 || s.InitialFigure == 1)) {
        bool cancelled = false;
        DrawDetWindowFigure(s.InitialFigure, false, true, cancelled);
    }
    if (s.IsMapSelected) d.DrawSelectedIFS(s.SelectedMap, false);
    d.picdesign->setFocus();
    platform::DoEvents();
}

void MDIForm1::mnuFileSavePolygon_Click() {
    Globals& s = globals;
    // What gets saved is the polygon in use, preset or not, passed through the user-defined slot.
    s.DrawnPolygon = s.InitialPolygon;
    QString title = QStringLiteral("Save Design Polygon");
    QString fileName;
    int filterIndex = 1;
    if (!Module3::ShowSave(QStringLiteral("IFS Polygon files (*.gon)|*.gon"),
                           programOr(m_polygonSaveFolder, ProgramFolder), title, fileName, filterIndex, this,
                           QString()))
        return;
    // Trimmed first so that the remembered folder and the write use the same name.
    fileName = fileName.trimmed();
    m_polygonSaveFolder = QFileInfo(fileName).absolutePath();
    const polygonfile::WriteResult written = polygonfile::write(fileName, s.DrawnPolygon);
    if (!written.ok)
        platform::MsgBox(QStringLiteral("Error saving file:\r\n") + written.error, platform::vbExclamation,
                         QStringLiteral("Error"));
}
