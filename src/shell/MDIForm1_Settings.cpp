// The settings file as the main window uses it (read at start-up, written at exit) and the
// recent-files items of File > Open Recent.
#include "shell/MDIForm1.h"

#include "colouring/ColouringLinks.h"
#include "design_window/frmDesign.h"
#include "design_window/frmPreview.h"
#include "designers/lattice/frmTilingSettings.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Twips.h"
#include "shell/RecentFiles.h"
#include "shell/SettingsFile.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QStatusBar>

namespace {

constexpr int FractalPictureCount = 4;

// Slot 0 is left at 0; left, top, width and height follow in slots 1 to 4. The start-up code reads
// the same order when it places the windows, so the two must change together.
ShellState::WindowPos geometryOf(const platform::Form& form) {
    return {0, form.Left(), form.Top(), form.Width(), form.Height()};
}

} // namespace

// ---- the settings file ----

void MDIForm1::ReadSettings() {
    Globals& s = globals;
    settings::Values v;
    // The three flags go in with their present values and are copied back below, so one that the
    // reader leaves alone keeps its state.
    v.FunctionsHidden = s.FunctionsHidden;
    v.FractalHidden = s.FractalHidden;
    v.DesignHidden = s.DesignHidden;
    // The outer frame, title bar included, turned from pixels into twips. MDIForm_Load shows the
    // window and fits it to the screen before calling here, so these are its real measures.
    const QRect outer = frameGeometry();
    const settings::MainWindowBox box{static_cast<std::int32_t>(platform::pixelsToTwips(outer.x())),
                                      static_cast<std::int32_t>(platform::pixelsToTwips(outer.y())),
                                      static_cast<std::int32_t>(platform::pixelsToTwips(outer.width())),
                                      static_cast<std::int32_t>(platform::pixelsToTwips(outer.height()))};
    const settings::BuiltInColors builtIn{s.BuiltInMapColors, s.BuiltInTilingColors};
    const settings::ReadReport report =
        settings::readSettingsFile(settings::settingsPath(ProgramFolder), box, builtIn, v);

    // Copied whatever the report says, so v has to hold usable values even when the file could not
    // be read.
    s.MapColors = v.MapColors;
    s.DefaultMapColors = v.DefaultMapColors;
    s.FunctionsWindowPos = v.FunctionsWindowPos;
    s.FractalWindowPos = v.FractalWindowPos;
    s.DesignWindowPos = v.DesignWindowPos;
    s.FractalBackColor = v.FractalBackColor;
    s.FractalAxisColor = v.FractalAxisColor;
    s.TilingColors = v.TilingColors;
    s.TilingOptionsWindowPos = v.TilingOptionsWindowPos;
    s.PreviewWindowPos = v.PreviewWindowPos;
    s.FunctionsHidden = v.FunctionsHidden;
    s.FractalHidden = v.FractalHidden;
    s.DesignHidden = v.DesignHidden;
    s.ColorStealingWindowPos = v.ColorStealingWindowPos;
    s.DesignBackColor = v.DesignBackColor;
    s.DesignAxesColor = v.DesignAxesColor;
    s.ShowToolTips = v.ShowToolTips;
    s.RecentFiles = v.RecentFiles;
    s.RecentFileLast = v.RecentFileLast;

    s.SettingsFileRead = report.fileRead;
    SettingsInvalid = report.invalid;
    // These two flags are only raised here, never lowered; MDIForm_Load clears SettingsChanged
    // just before the call. Either one being set makes Finish write the file at exit.
    if (report.defaulted) s.SettingsDefaulted = true;
    if (report.changed) s.SettingsChanged = true;
    // Kept rather than shown at once, because the splash is still up. MDIForm_Load joins it to any
    // problem with the start-up file and shows both in one box at its end.
    StartupSettingsMessage = report.message();
    refreshRecentFileMenu();
}

// Finish calls this after bringing minimized and maximized windows back to their normal state and
// before hiding the main window. The places and visible states read here depend on that order.
void MDIForm1::WriteSettings() {
    Globals& s = globals;
    frmfunctions& t = frmfunctions::get();
    frmFractal& f = frmFractal::get();
    frmDesign& d = frmDesign::get();
    settings::Values v;
    v.MapColors = s.MapColors;
    v.FunctionsWindowPos = geometryOf(t);
    v.FractalWindowPos = geometryOf(f);
    v.DesignWindowPos = geometryOf(d);
    // The colour on the picture itself wins over the stored one, which serves only when there is
    // no picture.
    v.FractalBackColor = f.picfractal ? f.picfractal->BackColor() : s.FractalBackColor;
    v.FractalAxisColor = s.FractalAxisColor;
    v.TilingColors = s.TilingColors;
    // A tool window that was opened stands where the user left it; one never opened keeps its
    // stored place.
    v.TilingOptionsWindowPos = s.TilingOptionsWindowPos;
    // Only left and top are given for this window; its size is not taken from the form.
    if (const frmTilingSettings* options = frmTilingSettings::loaded())
        v.TilingOptionsWindowPos = {0, options->Left(), options->Top()};
    v.PreviewWindowPos = s.PreviewWindowPos;
    if (hasForm<frmPreview>()) v.PreviewWindowPos = geometryOf(frmPreview::get());
    // An empty result means there is no current place to take, and the stored one is written back
    // unchanged.
    v.ColorStealingWindowPos = colouring::stealingWindowPos().value_or(s.ColorStealingWindowPos);
    v.FunctionsHidden = !t.Visible();
    v.FractalHidden = !f.Visible();
    v.DesignHidden = !d.Visible();
    v.DesignBackColor = d.picdesign ? d.picdesign->BackColor() : s.DesignBackColor;
    v.DesignAxesColor = s.DesignAxesColor;
    v.ShowToolTips = mnuEditToolTips->isChecked();
    v.RecentFiles = s.RecentFiles;
    v.RecentFileLast = s.RecentFileLast;
    // A file that cannot be written is given up silently: the program goes on closing.
    settings::writeSettingsFile(settings::settingsPath(ProgramFolder), v);
}

// Needs the colours that ReadSettings has put into globals, so it runs after it. Pictures that do
// not exist are passed over.
void MDIForm1::applySettingsColours() {
    const Globals& s = globals;
    frmfunctions& t = frmfunctions::get();
    // Stops at the shorter of the two lists, so a difference in length cannot index past either
    // end.
    for (std::size_t i = 0; i < t.picColor.size() && i < s.MapColors.size(); ++i)
        if (t.picColor[i]) t.picColor[i]->setBackColor(s.MapColors[i]);
    frmFractal& f = frmFractal::get();
    // FractalPictureCount must keep up with this list: a larger count leaves null entries, which
    // the loop skips, and a smaller one does not compile.
    const std::array<platform::PictureBox*, FractalPictureCount> fractalPictures{f.picfractal, f.picImage,
                                                                                 f.picImage2, f.picImage4};
    for (platform::PictureBox* box : fractalPictures)
        if (box) box->setBackColor(s.FractalBackColor);
    frmDesign& d = frmDesign::get();
    for (platform::PictureBox* box : {d.picdesign, d.picCGDesign})
        if (box) box->setBackColor(s.DesignBackColor);
}

// ---- recent files ----

void MDIForm1::buildRecentMenu() {
    mnuRecent = new QMenu(QStringLiteral("Open &Recent"), mnuFile);
    mnuRecent->setObjectName(QStringLiteral("mnuRecent"));
    // Just below File > Open.
    const QList<QAction*> items = mnuFile->actions();
    // indexOf gives -1 when Open is not in the menu. With Open at index 1 of 5 items, the submenu
    // goes in before item 2; when Open is missing or last, it goes at the end.
    const qsizetype open = items.indexOf(mnuOpen);
    if (open >= 0 && open + 1 < items.size())
        mnuFile->insertMenu(items[open + 1], mnuRecent);
    else
        mnuFile->addMenu(mnuRecent);
    // All the items are made once and stay hidden until refreshRecentFileMenu fills them. Item i
    // stands for RecentFiles[i], and its click handler carries that i by value.
    for (int i = 0; i < ShellState::RecentFileCount; ++i) {
        QAction* item = mnuRecent->addAction(QString());
        item->setObjectName(QStringLiteral("mnuMRU%1").arg(i));
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, i] { mnuMRU_Click(i); });
        mnuMRU.push_back(item);
    }
    mnuFileRecentSep = mnuRecent->addSeparator();
    mnuFileRecentSep->setObjectName(QStringLiteral("mnuFileRecentSep"));
    mnuFileClearMRU = mnuRecent->addAction(QStringLiteral("&Clear List"));
    mnuFileClearMRU->setObjectName(QStringLiteral("mnuFileClearMRU"));
    connect(mnuFileClearMRU, &QAction::triggered, this, &MDIForm1::mnuFileClearMRU_Click);
    // Moving over an entry shows its full path in the status bar (its status tip); moving over
    // any other item empties it, and so does closing the menu.
    for (QMenu* menu : {mnuFile, mnuRecent})
        connect(menu, &QMenu::aboutToHide, this, [this] { statusBar()->clearMessage(); });
}

void MDIForm1::refreshRecentFileMenu() {
    const Globals& s = globals;
    for (int i = 0; i < static_cast<int>(mnuMRU.size()); ++i) {
        QAction* item = mnuMRU[static_cast<std::size_t>(i)];
        // RecentFileLast is the index of the last entry, not a count: at 2, items 0 to 2 are
        // shown, and at -1 none are.
        const bool used = i <= s.RecentFileLast;
        const QString& path = s.RecentFiles[static_cast<std::size_t>(i)];
        // A "&" in a folder name is shown, not taken as the item's key.
        item->setText(used ? Module4::ShortenPath(path).replace(QLatin1Char('&'), QLatin1String("&&"))
                           : QString());
        // Holds the full path, since the caption shows only the shortened one.
        item->setStatusTip(used ? path : QString());
        item->setVisible(used);
    }
}

void MDIForm1::addRecentFile(const QString& fileName) {
    Module4::AddRecentFile(globals, fileName);
    refreshRecentFileMenu();
}

void MDIForm1::mnuMRU_Click(int Index) {
    Globals& s = globals;
    if (Index < 0 || Index >= static_cast<int>(mnuMRU.size())) return;
    // An empty caption marks an unused slot, as refreshRecentFileMenu leaves it.
    if (mnuMRU[static_cast<std::size_t>(Index)]->text().isEmpty()) return;
    // A copy, not a reference, so the path stays the same if the list changes while the file is
    // being opened.
    const QString f = s.RecentFiles[static_cast<std::size_t>(Index)];
    if (!QFile::exists(f)) {
        const int answer = platform::MsgBox(
            f + QStringLiteral("    \r\n\r\nThis file cannot be found. Remove from list?   "), 68,
            QStringLiteral("File Not Found"));
        if (answer == platform::vbYes) {
            Module4::RemoveRecentFile(s, Index);
            refreshRecentFileMenu();
        }
        statusBar()->clearMessage();
        return;
    }
    // The same question as File > Open asks.
    if (!commitTypedValue()) return;
    // CheckSave is asked only when something is unsaved, and an answer of 2 gives up the opening
    // with the current work untouched.
    if ((s.currentIfsUnsaved() || s.listUnsaved()) && CheckSave() == 2) return;
    s.markMatchingItsFile();
    // Raised only after the last early return, so a refused or missing file cannot leave it set.
    RecentFileLoading = true;
    frmfunctions& t = frmfunctions::get();
    if (t.picCompact) t.picCompact->hide();
    // The last three characters choose the reader, in either case: "FERN.IFS" gives "ifs". With
    // any other ending nothing is opened, but the table and the flag are still put back.
    const QString ending = f.right(3).toLower();
    if (ending == QLatin1String("ifs")) {
        // The program is switched to the mode that fits the file before the file is read; if it is
        // already in that mode, this step is skipped.
        if (s.ChaosGameMode == 1) mnuNewIFS_Click();
        OpenIfsFile(0, f);
    } else if (ending == QLatin1String("chg")) {
        if (s.ChaosGameMode == 0) mnuNewChaosGame_Click();
        OpenChgFile(0, f);
        platform::DoEventsNow();
    }
    if (t.picCompact) t.picCompact->show();
    RecentFileLoading = false;
}

void MDIForm1::mnuFileClearMRU_Click() {
    Module4::ClearRecentFiles(globals);
    // Needed after every change to the list, because the menu items hold their own copies of the
    // paths.
    refreshRecentFileMenu();
}
