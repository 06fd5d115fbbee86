// Code > IFS Color Scheme: the colour scheme of random drawing, the two options windows, default
// map colours, the palette editor and palette files.
#include "shell/MDIForm1.h"

#include "colouring/frmColorStealing.h"
#include "colouring/frmPalette.h"
#include "colouring/frmPixelColoring.h"
#include "colouring/PaletteFile.h"
#include "common/Module3.h"
#include "design_ops/frmScaleCG.h"
#include "design_window/frmDesign.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

constexpr int ItemColorStealing = 14;
constexpr int ItemGradient = 20;
const char* const MapFilter = "IFS RGB Palette (*.map)|*.map";

// Clears every mark before setting one, so at most one item ends up checked. An index outside the
// list leaves none checked.
void checkOnly(std::vector<QAction*>& items, int index) {
    for (QAction* a : items)
        a->setChecked(false);
    if (index >= 0 && index < static_cast<int>(items.size()))
        items[static_cast<std::size_t>(index)]->setChecked(true);
}

// The map colours as the function table's boxes and MapColors hold them.
void setMapColour(int k, std::int32_t colour) {
    // MapColors is indexed without a check, so k has to lie in 0 .. 99. Only the table's box is
    // tested below: a row without a box still gets its colour stored here.
    g().MapColors[static_cast<std::size_t>(k)] = colour;
    frmfunctions& t = frmfunctions::get();
    if (k < static_cast<int>(t.picColor.size()) && t.picColor[static_cast<std::size_t>(k)])
        t.picColor[static_cast<std::size_t>(k)]->setBackColor(colour);
}

// The design window in the new colours, with the selected map highlighted again.
void redrawDesignColours() {
    // The whole design goes first and the selected map after it, so that the highlight is not
    // drawn over. With no map selected the plain design is all that is needed.
    frmDesign& d = frmDesign::get();
    d.DrawDesign(true);
    if (g().IsMapSelected) {
        d.DrawIFS(g().SelectedMap, 3);
        d.DrawBoundingBox(g().SelectedMap, 3);
    }
}

} // namespace

// Needs mnuCode to exist already. Entries appear in the order they are added here, so moving a
// block moves its menu entry.
void MDIForm1::buildColourMenu() {
    mnuCode->addSeparator();
    mnuColorChoice = mnuCode->addMenu(QStringLiteral("&IFS Color Scheme"));
    mnuColorChoice->setObjectName(QStringLiteral("mnuColorChoice"));
    // Adds a plain command and ties it to a member function. The lambda drops the checked flag
    // that triggered passes, which these handlers do not take.
    auto item = [this](const QString& caption, const char* name, void (MDIForm1::*handler)()) {
        QAction* a = mnuColorChoice->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    const char* schemes[] = {"Use IFS Colors", "Use Gradient Colors", "Use Color Stealing"};
    for (int i = 0; i < 3; ++i) {
        QAction* a = mnuColorChoice->addAction(QString::fromLatin1(schemes[i]));
        a->setObjectName(QStringLiteral("mnuColors%1").arg(i));
        a->setCheckable(true);
        // The handler alone sets the marks: choosing the checked item again keeps it checked.
        connect(a, &QAction::triggered, this, [this, a, i](bool checked) {
            // Qt has already flipped the mark when triggered arrives, so this flips it back for
            // mnuColors_Click to see the state before the click. Choosing the checked item gives
            // checked = false, the mark is set again and the handler returns early; choosing
            // another gives checked = true, the mark is cleared and the handler goes on.
            // setChecked does not emit triggered, so there is no loop.
            a->setChecked(!checked);
            mnuColors_Click(static_cast<std::int16_t>(i));
        });
        // Pushed in loop order, so a position in mnuColors equals the Index given to the handler:
        // 0 IFS colours, 1 gradient, 2 colour stealing.
        mnuColors.push_back(a);
    }
    mnuColors[0]->setChecked(true);
    mnuColorChoice->addSeparator()->setObjectName(QStringLiteral("mnusepColors"));
    mnuSameColor =
        item(QStringLiteral("Set IFS Colors to Function 1"), "mnuSameColor", &MDIForm1::mnuSameColor_Click);
    mnuColorsGradient = item(QStringLiteral("Gradient Color Options"), "mnuColorsGradient",
                             &MDIForm1::mnuColorsGradient_Click);
    mnuCodeColorStealingOptions =
        item(QStringLiteral("Color Stealing Options"), "mnuCodeColorStealingOptions",
             &MDIForm1::mnuCodeColorStealingOptions_Click);
    mnuColorChoice->addSeparator()->setObjectName(QStringLiteral("sep100"));
    mnuDefaultColors = item(QStringLiteral("Restore IFS Default Colors"), "mnuDefaultColors",
                            &MDIForm1::mnuDefaultColors_Click);
    mnuCodeEditPalette =
        item(QStringLiteral("Edit IFS Palette"), "mnuCodeEditPalette", &MDIForm1::mnuCodeEditPalette_Click);
    mnuCodeSavePalette =
        item(QStringLiteral("Save IFS Palette"), "mnuCodeSavePalette", &MDIForm1::mnuCodeSavePalette_Click);
    mnuCodeLoadPalette =
        item(QStringLiteral("Load IFS Palette"), "mnuCodeLoadPalette", &MDIForm1::mnuCodeLoadPalette_Click);
}

// Switches the scheme by moving the mark; the marks in mnuColors are the state it reads and sets.
// The options commands below set the same marks through checkOnly directly.
void MDIForm1::mnuColors_Click(std::int16_t Index) {
    if (Index < 0 || Index >= static_cast<int>(mnuColors.size())) return;
    if (mnuColors[static_cast<std::size_t>(Index)]->isChecked()) return;
    checkOnly(mnuColors, Index);
    // The options window is created here, not shown.
    if (Index == 1 && !hasForm<frmPixelColoring>()) frmPixelColoring::get();
    // hasForm comes first because get() would itself create the window just to read FormLoaded.
    // The call is made for its effect: get() runs Form_Load, which fills the list and prepares the
    // picture.
    if (Index == 2 && !(hasForm<frmColorStealing>() && frmColorStealing::get().FormLoaded))
        frmColorStealing::get();
}

// Brings the options window up from whichever state it is in, minimised, open or hidden, and then
// makes gradient colouring the current scheme in all three cases.
void MDIForm1::mnuColorsGradient_Click() {
    frmPixelColoring& w = frmPixelColoring::get();
    QMdiSubWindow* frame = w.frame();
    // The minimised case is tested ahead of Visible() so that the frame is restored before the
    // window is shown and given the keys.
    if (frame && frame->isMinimized()) {
        frame->showNormal();
        w.Show();
        w.setFocus();
        mnuWin[ItemGradient]->setChecked(true);
    } else if (w.Visible()) {
        w.Show();
        w.setFocus();
    } else {
        mnuWin[ItemGradient]->setVisible(true);
        w.Show();
    }
    // Goes straight to checkOnly: get() above has already made the window that mnuColors_Click
    // would otherwise create.
    checkOnly(mnuColors, 1);
}

// Works like mnuColorsGradient_Click, but reopening a hidden window also refills its list, since
// the current IFS may have changed while it was closed.
void MDIForm1::mnuCodeColorStealingOptions_Click() {
    frmColorStealing& w = frmColorStealing::get();
    QMdiSubWindow* frame = w.frame();
    if (frame && frame->isMinimized()) {
        frame->showNormal();
        w.Show();
        w.setFocus();
        mnuWin[ItemColorStealing]->setChecked(true);
    } else if (w.Visible()) {
        w.Show();
        w.setFocus();
    } else {
        mnuWin[ItemColorStealing]->setVisible(true);
        w.Frame1->setVisible(false);
        // While this flag is set, listColoringIFS_Click takes over the chosen IFS without calling
        // setCSscale. The unit square ignores the flag because its box is fixed and needs no
        // measuring. The flag has to be cleared again after Show, or later choices in the list
        // would leave the old box in place.
        globals.CSListUpdating = true;
        w.ConfigureComboList();
        w.Show();
        globals.CSListUpdating = false;
        // The window comes back as it was closed: a hidden sidebar stays hidden.
        w.Frame1->setVisible(!globals.ColorStealingSidebarHidden);
    }
    checkOnly(mnuColors, 2);
}

// Resets the colours through the function table, then repaints what shows them: the design, the
// chaos game's design in mode 1, and the highlight of the selection last.
void MDIForm1::mnuDefaultColors_Click() {
    Globals& s = globals;
    frmfunctions::get().DefaultColors();
    frmDesign& d = frmDesign::get();
    d.DrawDesign(true);
    if (s.ChaosGameMode == 1) d.DrawCGDesign(-1, true);
    if (s.IsMapSelected || s.IsCGMoveSelected) {
        d.DrawIFS(s.SelectedMap, 3);
        d.DrawBoundingBox(s.SelectedMap, 3);
        if (s.ChaosGameMode == 1) d.DrawSelectedCGFixedPoint(s.SelectedMap);
        // Asking hasForm first keeps this from creating the window only to colour it. The range
        // test guards the index into picColor.
        if (hasForm<frmScaleCG>() && frmScaleCG::get().Visible() && s.SelectedMap >= 0 &&
            s.SelectedMap < frmfunctions::Rows)
            frmScaleCG::get().picFP->setBackColor(frmfunctions::get().picColor[s.SelectedMap]->BackColor());
    }
    s.SettingsChanged = true;
}

void MDIForm1::mnuCodeEditPalette_Click() {
    frmPalette editor(this);
    platform::runModal(editor);
    // DialogResult is read only after the modal editor has closed. Both conditions are needed: a
    // result of 1 without committed colours does not mark the settings as changed.
    if (globals.DialogResult == 1 && editor.committed()) globals.SettingsChanged = true;
}

void MDIForm1::mnuCodeLoadPalette_Click() {
    Globals& s = globals;
    // Kept so that a failed read can put all 100 colours back, in MapColors and in the table's
    // boxes alike.
    const palette::Colours saved = s.MapColors;
    QString title = QStringLiteral("Open Color Palette file");
    QString fileName;
    if (!Module3::ShowOpen(QString::fromLatin1(MapFilter), s.PaletteFolder, title, fileName, this)) return;
    // Remembered before the file is read, so the next dialog opens in this folder even when the
    // file turns out to be unreadable.
    s.PaletteFolder = QFileInfo(fileName).absolutePath();
    const palette::ReadResult r = palette::readMapFile(fileName, true);
    if (!r.ok) {
        for (int i = 0; i < palette::PaletteSize; ++i)
            setMapColour(i, saved[static_cast<std::size_t>(i)]);
        platform::MsgBox(QStringLiteral("There was a problem reading the palette file\r\n\r\n") + fileName +
                             QStringLiteral("\r\n\r\n") + r.error,
                         platform::vbExclamation, QStringLiteral("File Error"));
        return;
    }
    // Applies all 100 entries, not just the r.read ones that came from the file. A file of 10
    // lines therefore sets maps 0 .. 9 and turns 10 .. 99 black.
    for (int k = 0; k < palette::PaletteSize; ++k)
        setMapColour(k, r.colours[static_cast<std::size_t>(k)]);
    s.SettingsChanged = true;
    redrawDesignColours();
}

void MDIForm1::mnuCodeSavePalette_Click() {
    QString title = QStringLiteral("Save Map file");
    QString fileName;
    int filterIndex = 1;
    if (!Module3::ShowSave(QString::fromLatin1(MapFilter), ProgramFolder, title, fileName, filterIndex, this,
                           QString()))
        return;
    const palette::WriteResult w = palette::writeMapFile(fileName, globals.MapColors);
    if (w.ok) return;
    // With pathError the error text may be empty, as when the folder does not exist, so this
    // message names the file instead of giving w.error.
    if (w.pathError)
        platform::MsgBox(QStringLiteral("There is an error in the file path:\r\n\r\n") + fileName,
                         platform::vbExclamation, QStringLiteral("Error"));
    else
        platform::MsgBox(QStringLiteral("Error saving file:\r\n") + w.error, platform::vbExclamation,
                         QStringLiteral("Error"));
}
