// The view commands of the Design menu: they change how the design window shows the maps, never
// the maps: the initial polygon shown or not, the line style, the colours, a picture behind the
// design, the match with the fractal window, and the preview window.
#include "shell/MDIForm1.h"

#include "common/Module3.h"
#include "design_window/cGrabHandles.h"
#include "design_window/frmDesign.h"
#include "design_window/frmPreview.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Keys.h"
#include "platform/Pictures.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>

using namespace platform;

// Adds the view commands to the menu that buildDesignMenu has already filled. Positions are found
// through existing actions instead of fixed indexes, so Preview and Zoom Out must exist by now.
void MDIForm1::buildDesignViewMenu() {
    // The switches set their checks themselves (the design toolbar calls them too); the check Qt
    // gives a clicked item is taken back first.
    const auto onClick = [this](QAction* item, auto handler) {
        connect(item, &QAction::triggered, this, [this, item, handler] {
            // An unchecked item arrives checked by Qt, goes back to unchecked here and is checked
            // by its handler. Without this step the two changes would cancel out.
            if (item->isCheckable()) item->setChecked(!item->isChecked());
            handler();
        });
    };
    onClick(mnuDesignPoly, [this] { mnuDesignPoly_Click(); });
    onClick(mnuDesignPreview, [this] { mnuDesignPreview_Click(); });
    mnuDesignPreview->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));

    const auto item = [](QMenu* menu, const QString& caption, const char* name) {
        // The menu owns the action as its parent but doesn't show it yet; the caller inserts it
        // where it belongs.
        QAction* a = new QAction(caption, menu);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    const auto submenu = [this](const QString& caption, const char* name) {
        QMenu* menu = new QMenu(caption, mnuDesign);
        QAction* a = menu->menuAction();
        a->setObjectName(QLatin1String(name));
        return menu;
    };
    // Below the switches: the line style and the colours, then the picture commands.
    const QList<QAction*> items = mnuDesign->actions();
    const qsizetype at = items.indexOf(mnuDesignPreview);
    // The action after Preview serves as a fixed insertion point. If there is none it is null, and
    // Qt then appends at the end of the menu.
    QAction* before = at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;

    QMenu* lines = submenu(QStringLiteral("&Line Style"), "mnuDesignLineThickness");
    mnuDesignLineThickness = lines->menuAction();
    const char* styles[] = {"Thin", "Medium", "Thick"};
    for (int i = 0; i < 3; ++i) {
        QAction* a = new QAction(QString::fromLatin1(styles[i]), lines);
        a->setObjectName(QStringLiteral("mnuDesignLine%1").arg(i));
        a->setCheckable(true);
        lines->addAction(a);
        onClick(a, [this, i] { mnuDesignLine_Click(i); });
        mnuDesignLine.push_back(a);
    }
    mnuDesignLine[0]->setChecked(true);
    // Later insertions use the same point, so they end up in the order of the calls: line style,
    // colours, separator, picture commands.
    mnuDesign->insertMenu(before, lines);

    QMenu* colours = submenu(QStringLiteral("&Colors"), "mnuDesignColors");
    mnuDesignColors = colours->menuAction();
    mnuDesignColorsBack = item(colours, QStringLiteral("Background"), "mnuDesignColorsBack");
    mnuDesignColorsAxes = item(colours, QStringLiteral("Axes"), "mnuDesignColorsAxes");
    colours->addAction(mnuDesignColorsBack);
    colours->addAction(mnuDesignColorsAxes);
    onClick(mnuDesignColorsBack, [this] { mnuDesignColorsBack_Click(); });
    onClick(mnuDesignColorsAxes, [this] { mnuDesignColorsAxes_Click(); });
    mnuDesign->insertMenu(before, colours);

    mnuDesign->insertSeparator(before);
    mnuDesignLoadPicture = item(mnuDesign, QStringLiteral("&Load Picture"), "mnuDesignLoadPicture");
    mnuDesignClearPict = item(mnuDesign, QStringLiteral("&Clear Picture"), "mnuDesignClearPict");
    // Enabled by a successful load and disabled again by ClearDesignPicture.
    mnuDesignClearPict->setEnabled(false);
    mnuDesign->insertAction(before, mnuDesignLoadPicture);
    mnuDesign->insertAction(before, mnuDesignClearPict);
    onClick(mnuDesignLoadPicture, [this] { mnuDesignLoadPicture_Click(); });
    onClick(mnuDesignClearPict, [this] { mnuDesignClearPict_Click(); });

    mnuDesignMatch = item(mnuDesign, QStringLiteral("&Scale to Fractal Window"), "mnuDesignMatch");
    // Goes directly before Zoom Out. The Shift submenu is inserted at the same place later, so the
    // order is Scale to Fit, Scale to Fractal Window, Shift, Zoom Out.
    mnuDesign->insertAction(mnuDesignZoom, mnuDesignMatch);
    onClick(mnuDesignMatch, [this] { mnuDesignMatch_Click(); });

    QMenu* shift = submenu(QStringLiteral("&Shift"), "MnuDesignShift");
    MnuDesignShift = shift->menuAction();
    // The order must match the key table in MnuDesignShiftDir_Click, since only the index is
    // passed on.
    const char* directions[] = {"Shift Left", "Shift Right", "Shift Down", "Shift Up"};
    for (int i = 0; i < 4; ++i) {
        QAction* a = item(shift, QString::fromLatin1(directions[i]), "");
        a->setObjectName(QStringLiteral("MnuDesignShiftDir%1").arg(i));
        shift->addAction(a);
        onClick(a, [this, i] { MnuDesignShiftDir_Click(i); });
        MnuDesignShiftDir.push_back(a);
    }
    mnuDesign->insertMenu(mnuDesignZoom, shift);
}

void MDIForm1::MnuDesignShiftDir_Click(int Index) {
    static constexpr int keys[] = {platform::vbKeyLeft, platform::vbKeyRight, platform::vbKeyDown,
                                   platform::vbKeyUp};
    if (Index < 0 || Index > 3) return;
    // The shift is requested by arrow key code, so index 0 asks for a move as vbKeyLeft.
    frmDesign::get().ShiftDesignWin(keys[Index], 0);
}

void MDIForm1::mnuDesignPoly_Click() {
    const Globals& s = globals;
    mnuDesignPoly->setChecked(!mnuDesignPoly->isChecked());
    frmDesign& d = frmDesign::get();
    // The full redraw comes first, because the selected map's image and box have to lie on top of
    // it.
    d.DrawDesign(false);
    if (s.IsMapSelected) {
        d.DrawIFS(s.SelectedMap, 3);
        d.DrawBoundingBox(s.SelectedMap, 3);
    }
}

void MDIForm1::mnuDesignLine_Click(int Index) {
    if (Index < 0 || Index > 2) return;
    const Globals& s = globals;
    frmDesign& d = frmDesign::get();
    // Indexes 0, 1 and 2 give 0, 2 and 4 extra, which DesignWinZoom turns into pen widths 1, 3 and
    // 5.
    d.ExtraLineWidth = static_cast<std::int16_t>(2 * Index);
    d.DrawDesign(false);
    if (s.IsMapSelected) {
        d.DrawIFS(s.SelectedMap, 3);
        // The stored box is computed again from the current coefficients before it is drawn.
        BoundingBoxes(s.SelectedMap);
        d.DrawBoundingBox(s.SelectedMap, 3);
    }
    if (s.ChaosGameMode == 1) {
        d.DrawCGDesign(-1, false);
        if (s.IsCGMoveSelected) d.DrawSelectedCGFixedPoint(s.SelectedMap);
    }
    // Setting all three checks makes the items act as one choice. It also checks the current style
    // again when it is clicked a second time, after the click wrapper has cleared it.
    for (int i = 0; i < 3; ++i)
        mnuDesignLine[static_cast<std::size_t>(i)]->setChecked(i == Index);
}

namespace {
void redrawDesignViews() {
    frmDesign& d = frmDesign::get();
    d.DrawDesignSetup();
    d.DrawDesign(false);
    d.DrawCGDesign(-1, false);
}
} // namespace

void MDIForm1::mnuDesignColorsAxes_Click() {
    Globals& s = globals;
    if (s.IsDrawing) return;
    std::int32_t colour = s.DesignAxesColor;
    // A false result leaves the colour, the drawing and SettingsChanged untouched.
    if (!Module3::ShowColor(s.DesignAxesColor, colour, this)) return;
    s.DesignAxesColor = colour;
    // Hidden axes need no redraw, but the new colour is kept for when they are shown.
    if (mnuDesignAxes->isChecked()) redrawDesignViews();
    s.SettingsChanged = true;
}

void MDIForm1::mnuDesignColorsBack_Click() {
    Globals& s = globals;
    if (s.IsDrawing) return;
    frmDesign& d = frmDesign::get();
    std::int32_t colour = d.picdesign->BackColor();
    if (!Module3::ShowColor(d.picdesign->BackColor(), colour, this)) return;
    // The three surfaces share one background, so they change together before the stored setting
    // follows and the views are redrawn.
    for (PictureBox* box : {d.picdesign, d.picCGDesign, d.picImage})
        box->setBackColor(colour);
    s.DesignBackColor = colour;
    redrawDesignViews();
    s.SettingsChanged = true;
}

void MDIForm1::mnuDesignLoadPicture_Click() {
    frmDesign& d = frmDesign::get();
    // Refused once the polygon has a vertex; before the first one a picture can still be loaded.
    if (d.PolyDrawing && d.PolyVertexCount > 0) return;
    QString title = QStringLiteral("Open Image File");
    QString fileName;
    if (!Module3::ShowOpen(Module3::OpenImageFilter(),
                           m_designPictureFolder.isEmpty() ? ProgramFolder : m_designPictureFolder, title,
                           fileName, this))
        return;
    // Remembered before the file is read, so the next dialog opens in this folder even if loading
    // fails.
    m_designPictureFolder = QFileInfo(fileName).absolutePath();
    const LoadedPicture loaded = loadPicture(fileName);
    if (!loaded.ok()) {
        MsgBox(QStringLiteral("Error loading image file:\r\n") + loaded.error, vbExclamation,
               QStringLiteral("Error"));
        return;
    }
    // The holding box takes the picture's pixel size first, so that the picture fits it unscaled
    // when it is handed to PasteTo.
    d.picImagePaste->setPixelSize(loaded.image.width(), loaded.image.height());
    d.picImagePaste->setPicture(loaded.image);
    frmDesign::get().PasteTo(d.picPaste, QStringLiteral("frmdesign"));
    mnuDesignClearPict->setEnabled(true);
}

void MDIForm1::mnuDesignClearPict_Click() {
    ClearDesignPicture();
}

// Removes the picture behind the design as well as one still floating in picPaste, redraws the
// views and disables the menu item. The map selection is dropped too.
void MDIForm1::ClearDesignPicture() {
    Globals& s = globals;
    frmDesign& d = frmDesign::get();
    d.picImage->Cls();
    // Cleared before the redraw, and no selected map is drawn on top afterwards.
    s.IsMapSelected = false;
    d.picdesign->clearPicture();
    d.DrawDesign(false);
    if (s.ChaosGameMode == 1) {
        d.picCGDesign->clearPicture();
        d.DrawCGDesign(-1, false);
    }
    mnuDesignClearPict->setEnabled(false);
    d.HasPlacedPicture = false;
    // A floating picture goes too, and with it its handles: they are switched off, not toggled.
    if (d.picPaste->isVisible()) {
        d.picPaste->hide();
        if (d.m_oPicGrabHandles) d.m_oPicGrabHandles->setShowHandles(false);
        mnuPicPastePopUpResize->setChecked(false);
    }
}

void MDIForm1::mnuDesignMatch_Click() {
    Globals& s = globals;
    frmfunctions& t = frmfunctions::get();
    // The boxes first: each box's change reads its rounded text back into the extents, which
    // then take the fractal window's exact extents.
    for (int k = 0; k < 4; ++k)
        t.txtDesign[static_cast<std::size_t>(k)]->setText(t.txtWin[static_cast<std::size_t>(k)]->text());
    // Must follow the text changes above, or the rounded values would overwrite these exact ones.
    s.DesignXMin = s.FractalXMin;
    s.DesignXMax = s.FractalXMax;
    s.DesignYMin = s.FractalYMin;
    s.DesignYMax = s.FractalYMax;
    // Converts 30 twips, a forty-eighth of an inch, to world units at the fractal picture's scale.
    // The pad widens only the right and bottom of the picture's scale; the stored extents stay
    // equal to the fractal window's.
    const double pad = frmFractal::get().picfractal->ScaleX(30, vbTwips, vbUser);
    frmDesign& d = frmDesign::get();
    d.picdesign->Scale(s.DesignXMin, s.DesignYMax, s.DesignXMax + pad, s.DesignYMin - pad);
    d.DrawDesign(false);
}

void MDIForm1::mnuDesignPreview_Click() {
    Globals& s = globals;
    // The check is changed first, and the rest follows its new state: unchecked hides and clears
    // the preview, checked shows it.
    mnuDesignPreview->setChecked(!mnuDesignPreview->isChecked());
    frmPreview& preview = frmPreview::get();
    if (!mnuDesignPreview->isChecked()) {
        preview.Hide();
        // The preview's entry mnuWin[3] is visible only while the preview is switched on.
        mnuWin[3]->setVisible(false);
        preview.picPreview->Cls();
        return;
    }
    mnuWin[3]->setVisible(true);
    s.PreviewShown = true;
    preview.Show();
    // The preview takes the bounds of the fractal window, not those of the design window, with the
    // top again passed before the bottom.
    preview.picPreview->Scale(s.FractalXMin, s.FractalYMax, s.FractalXMax, s.FractalYMin);
}
