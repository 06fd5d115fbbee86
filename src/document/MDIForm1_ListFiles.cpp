// The File menu's list commands: open, append, save the list, save the current IFS, and the
// start-up reader. The text of the files is document/ListFile's.
#include "shell/MDIForm1.h"

#include "common/FileNames.h"
#include "common/Module3.h"
#include "design_ops/frmScaleCG.h"
#include "design_window/frmDesign.h"
#include "document/DocumentNeighbours.h"
#include "document/ListFile.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Titles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>
#include <cmath>

namespace {

const QString kIfsFilter = QStringLiteral("Iterated Function Systems (*.ifs)|*.ifs");
const QString kChgFilter = QStringLiteral("Chaos Game Files (*.chg)|*.chg");
const QString kIfsSaveFilter = QStringLiteral("IFS text files (*.ifs)|*.ifs");
const QString kChgSaveFilter = QStringLiteral("Chaos Game text files (*.chg)|*.chg");

// Compares the last three characters in lower case, so kind must be three lower-case letters.
// "A.CHG" counts as "chg".
bool endsInKind(const QString& fileName, const char* kind) {
    return fileName.right(3).toLower() == QLatin1String(kind);
}

QString folderOf(const QString& fileName) {
    return QFileInfo(fileName).absolutePath();
}

// An empty name matches nothing, not even another empty name, so callers can pass ListFileName or
// PartlyReadListFile while it is unset. Absolute paths are compared, so a relative name matches
// its absolute form.
bool sameFile(const QString& a, const QString& b) {
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// A list writer gives the name it was handed its own kind's extension. The file so named is
// then neither the list's own nor one the user chose in a dialog, and may hold another list:
// it is replaced only when the user says so.
bool otherKindReplaceConfirmed(const QString& requested, const QString& target, bool chg) {
    // No question is needed when the target is the name that was asked for, when it is the list's
    // own file, or when no such file exists. Asking for "a.ifs" and getting "a.chg" brings up the
    // prompt only if "a.chg" exists and is not the list's file.
    if (sameFile(target, requested) || sameFile(target, g().ListFileName) || !QFileInfo::exists(target))
        return true;
    const QString prompt = QStringLiteral("The file\r\n") + QDir::toNativeSeparators(target) +
                           QStringLiteral("\r\nalready exists.   \r\n\r\nSaving the fractals list as ") +
                           (chg ? QStringLiteral("a Chaos Game file") : QStringLiteral("an IFS file")) +
                           QStringLiteral(" replaces it.\r\n\r\nClick Yes to replace it.\r\nClick No to keep "
                                          "the file as it is.");
    return platform::MsgBox(prompt, platform::vbYesNo | platform::vbExclamation,
                            QStringLiteral("Save Fractals List")) == platform::vbYes;
}

} // namespace

// Cuts after each backslash in turn, then after the last forward slash, so paths that mix both
// work: "C:\sets/old\b.ifs" gives "b.ifs". A name without separators comes back whole, and a path
// that ends in one gives an empty title.
QString MDIForm1::FileTitle(const QString& path) {
    QString rest = path;
    for (qsizetype p = rest.indexOf(QLatin1Char('\\')); p >= 0; p = rest.indexOf(QLatin1Char('\\')))
        rest = rest.mid(p + 1);
    // Our paths use the forward slash.
    const qsizetype slash = rest.lastIndexOf(QLatin1Char('/'));
    return slash >= 0 ? rest.mid(slash + 1) : rest;
}

// Takes at most one quote from each end, and each end is tested on its own, so a quote on one side
// only is removed too. Quotes inside the text stay.
QString MDIForm1::stripQuotes(const QString& text) {
    QString t = text;
    if (t.startsWith(QLatin1Char('"'))) t.remove(0, 1);
    if (t.endsWith(QLatin1Char('"'))) t.chop(1);
    return t;
}

// ---- reading ----

void MDIForm1::showReadFailure(const listfile::ReadResult& r) {
    // Only these two failures have a message; for other values nothing is shown. Entries read
    // before the failure are dealt with by the caller.
    if (r.failure == listfile::ReadFailure::EntryUnreadable) {
        platform::MsgBox(
            QStringLiteral("There was a problem reading the code for     \r\nthe IFS with name \"") +
                r.problemName.trimmed() +
                QStringLiteral("\".   \r\nThat IFS and the rest of the file were ignored.    "),
            48, QStringLiteral("File Error"));
    } else if (r.failure == listfile::ReadFailure::LimitExceeded) {
        platform::MsgBox(
            QStringLiteral("Too many IFS entries (max 30)\r\nThat IFS and the rest of the file were "
                           "ignored.    "),
            48, QStringLiteral("File Error"));
    }
}

// start is the number of entries to keep: 0 replaces the list, and the current count appends to
// it. An empty fileName brings up the open dialog.
void MDIForm1::OpenIfsFile(std::int16_t start, const QString& fileName) {
    openListFile(false, start, fileName);
}

void MDIForm1::OpenChgFile(std::int16_t start, const QString& fileName) {
    openListFile(true, start, fileName);
}

// Common path of open and append for both kinds: pick the file, read its bytes, let listfile fill
// FractalList, then have completeLoad bring menus and windows into line. The early returns for a
// cancelled dialog or an unreadable file come before the list is touched.
void MDIForm1::openListFile(bool chg, std::int16_t start, const QString& givenName) {
    Globals& s = globals;
    QString fileName = givenName;
    QString title;
    // These are references, so each kind of file keeps its own last folder and opened flag between
    // calls.
    QString& folder = chg ? m_chgOpenFolder : m_ifsOpenFolder;
    bool& opened = chg ? m_chgListOpened : m_ifsListOpened;
    if (fileName.isEmpty()) {
        title = chg ? QStringLiteral("Open Chaos Game file") : QStringLiteral("Open IFS file");
        // Until a list of this kind has been opened, the dialog starts in the program folder;
        // after that it starts in the remembered one.
        const QString startFolder = opened ? folder : ProgramFolder;
        if (!Module3::ShowOpen(chg ? kChgFilter : kIfsFilter, startFolder, title, fileName, this)) return;
        folder = folderOf(fileName);
    } else {
        title = FileTitle(fileName);
    }
    ResetUndoMenu();
    opened = true;
    const int before = listEntryCount();
    QFile file(fileName);
    // A missing file is told apart from one that exists but cannot be opened, so each gets its own
    // message.
    if (!file.exists()) {
        platform::MsgBox(fileName + QStringLiteral("    \r\n\r\nThis file cannot be found"), 64,
                         QStringLiteral("File Error"));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        platform::MsgBox(QStringLiteral("There was a problem reading this file.   "), 48,
                         QStringLiteral("File Error"));
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    listfile::ReadOptions options;
    options.format = chg ? listfile::MapFormat::Chg : listfile::MapFormat::Ifs;
    options.convertMoves = chg;
    options.start = start;
    // The read fills only slots it completes; a read that loads nothing leaves the document, its
    // kind and its modified mark as they were.
    const listfile::ReadResult r = listfile::readList(listfile::decodeText(bytes), s.FractalList, options);
    if (r.entriesRead > 0) {
        // A list that was just opened matches its file, but appended entries are in no file as
        // this list yet, so an append marks it modified.
        s.ListModified = start > 0;
        if (!chg && s.ChaosGameMode == 1) InitializeIFS(0, 0);
        // Only an open sets this. After an append the list still belongs to its earlier file, so
        // that file's mark must stand. A complete read clears the mark, and overwriteConfirmed
        // uses it to ask before a partly read file is replaced.
        if (start == 0)
            s.PartlyReadListFile =
                r.failure != listfile::ReadFailure::None || r.overflow ? fileName : QString();
    }
    // A failure part way keeps the entries read before it: the message comes first, then
    // ListLoaded installs them if there are some. With none read, menus and windows stay as they
    // were.
    if (r.failure != listfile::ReadFailure::None) {
        showReadFailure(r);
        if (r.entriesRead > 0)
            ListLoaded(chg ? 2 : 1, fileName, title, static_cast<std::int16_t>(r.entriesRead), start);
        return;
    }
    // The file was read without a failure but held no entry, so completeLoad is skipped and the
    // current list stays in use.
    if (r.entriesRead == 0) {
        platform::MsgBox(QStringLiteral("No valid functions found in this file"), 0, QStringLiteral("Error"));
        if (!chg) docnb::refreshSymmetricList();
        return;
    }
    completeLoad(chg, fileName, title, r.entriesRead, start, false);
    if (r.overflow) {
        frmfunctions& t = frmfunctions::get();
        if (t.picCompact) t.picCompact->show();
        // Uses the count taken before the load, since completeLoad has added the new entries to
        // the menu by now. With 28 entries before and a limit of 30, room is 2.
        const int room = DocumentState::MaxListEntries - before;
        QString message;
        if (start == 0)
            message = QStringLiteral("There were more than 30 functions in the file.   \r\nOnly the first 30 "
                                     "functions were used.");
        else if (room == 1)
            message =
                QStringLiteral("There was room in the fractals list to append\r\nonly the first function in "
                               "the file.   ");
        else
            message = QStringLiteral("There was room in the fractals list to append\r\nonly the first  ") +
                      QString::number(room) + QStringLiteral(" functions in the file.   ");
        platform::MsgBox(message, 64);
    }
    if (!chg) docnb::refreshSymmetricList();
}

// Brings the menus and windows into line with entries already in FractalList. With start 0 it
// replaces the old list, shows entry 1 and retitles the window. With a larger start it only adds
// menu items, so the document on screen, its title and ListFileName stay. afterFailure marks a
// load that stopped part way.
void MDIForm1::completeLoad(bool chg, const QString& fileName, const QString& title, int entriesRead,
                            int start, bool afterFailure) {
    Globals& s = globals;
    // The old entries must leave the menu before SetIFSMenu adds the new ones, or both lists would
    // stand in it.
    if (start == 0) {
        ClearIFSMenu();
        if (!chg) SetupIFSDesign();
    }
    SetIFSMenu(static_cast<std::int16_t>(entriesRead), static_cast<std::int16_t>(start));
    frmFractal& f = frmFractal::get();
    if (!afterFailure) f.HasPlacedPicture = false;
    if (start == 0) {
        // Every figure is unchecked before the first is checked, so exactly one is left on. Empty
        // places in the vector are skipped.
        for (QAction* figure : mnuDrawAddFigure)
            if (figure) figure->setChecked(false);
        s.InitialFigure = afterFailure ? 0 : -1;
        if (!mnuDrawAddFigure.empty() && mnuDrawAddFigure[0]) mnuDrawAddFigure[0]->setChecked(true);
        if (f.picPaste) f.picPaste->hide();
        if (mnuDrawDetColorItems.size() == 2) {
            mnuDrawDetColorItems[0]->setChecked(true);
            mnuDrawDetColorItems[1]->setChecked(false);
        }
        // An append doesn't get here, so a later Save still writes to the file the list was first
        // opened from.
        s.ListFileName = fileName;
        ShowListEntry(1);
        if (chg && mnuCodeFP) {
            // The item is unchecked before its handler is called, so the handler starts from the
            // unchecked state whatever the user had chosen.
            mnuCodeFP->setChecked(false);
            mnuCodeFP_Click();
        }
        checkListEntry(1);
        s.CurrentListEntry = 1;
        // An open moves editor turns to the new game's first move.
        if (chg && hasForm<frmScaleCG>() && frmScaleCG::get().Visible()) {
            frmScaleCG& editor = frmScaleCG::get();
            frmDesign& design = frmDesign::get();
            editor.takeReturnPoint();
            // The first move is chosen before the list is rebuilt, so the boxes show its settings.
            s.SelectedMap = 0;
            editor.SetFPSettings(true);
            s.IsCGMoveSelected = true;
            design.DrawCGDesign(s.SelectedMap, false);
            design.DrawSelectedCGFixedPoint(s.SelectedMap);
        }
        platform::setLiteralTitle(*this, QStringLiteral("Quillory - ") + title);
    }
    // Opens and appends both reach this, so an appended file also joins the recent files.
    addRecentFile(fileName);
    s.SettingsChanged = true;
}

// Mode 0 is the start-up load, which ignores start. Otherwise mode 2 means a chaos game list and
// other values an IFS list. Both go to completeLoad marked as loaded after a failure.
void MDIForm1::ListLoaded(std::int16_t mode, const QString& fileName, const QString& title,
                          std::int16_t entriesRead, std::int16_t start) {
    if (mode == 0) {
        finishStartupLoad(fileName, title, entriesRead);
        return;
    }
    completeLoad(mode == 2, fileName, title, entriesRead, start, true);
}

// Reads the list at start-up: the file on the command line if there is one, else the default file
// of the given kind in the program folder. It shows no message itself but leaves the outcome in
// the Startup fields. kind picks only the default file and which flag is set; how the text is read
// depends on the file's own ending.
void MDIForm1::FileOpen(const QString& kind) {
    Globals& s = globals;
    const bool chgKind = kind == QLatin1String("chg");
    ResetUndoMenu();
    QString fileName, title;
    // Arguments are joined with spaces, so an unquoted path that was split comes back together:
    // "My" and "sets.ifs" give "My sets.ifs".
    const QString commandLine = CommandLine.join(QLatin1Char(' '));
    if (!commandLine.isEmpty()) {
        fileName = stripQuotes(commandLine);
        title = FileTitle(fileName);
    } else {
        title = chgKind ? QStringLiteral("default.chg") : QStringLiteral("default.ifs");
        fileName = ProgramFolder + QLatin1Char('/') + title;
    }
    QFile file(fileName);
    // Whether the file exists is asked only after opening it fails. A missing file just clears the
    // flag of its kind, while one that exists but won't open is recorded as problem kind 2.
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists()) {
            if (chgKind)
                StartupListLoaded = false;
            else
                StartupIfsOpened = false;
        } else {
            StartupFileProblem = true;
            StartupProblemKind = 2;
        }
        return;
    }
    if (!chgKind) StartupIfsOpened = true;
    const QByteArray bytes = file.readAll();
    file.close();
    // After start-up the menu can already hold a list, which has to go before the new entries are
    // added.
    if (s.StartupDone) ClearIFSMenu();
    const bool chgName = endsInKind(fileName, "chg");
    // The window is switched to the chaos game before the entries are read, so that entry 1 is
    // later shown in a window of the right kind.
    if (chgName) mnuNewChaosGame_Click();
    s.ListModified = false;
    listfile::ReadOptions options;
    // Every ending other than "ifs" is read in the Chg format, but moves are converted only for
    // "chg". A file called "list.txt" is therefore read as Chg with its moves unconverted.
    options.format = endsInKind(fileName, "ifs") ? listfile::MapFormat::Ifs : listfile::MapFormat::Chg;
    options.convertMoves = chgName;
    const listfile::ReadResult r = listfile::readList(listfile::decodeText(bytes), s.FractalList, options);
    if (r.failure != listfile::ReadFailure::None) {
        StartupFileProblem = true;
        // Kind 0 is too many entries and kind 1 any other read failure; the name goes with it for
        // the later report.
        StartupProblemKind = r.failure == listfile::ReadFailure::LimitExceeded ? 0 : 1;
        StartupProblemName = r.problemName;
    }
    // Entries beyond the 30th pass without a message here, but the file was only partly read.
    s.PartlyReadListFile = r.failure != listfile::ReadFailure::None || r.overflow ? fileName : QString();
    // Entries read before a failure are still installed, so a problem can be recorded and a list
    // loaded by the same call.
    if (r.entriesRead > 0)
        finishStartupLoad(fileName, title, r.entriesRead);
    else
        StartupListLoaded = false;
}

// The shorter start-up counterpart of completeLoad. It takes the entries as a whole new list from
// slot 1, and since no kind is passed in, it tells a chaos game by the file's ending.
void MDIForm1::finishStartupLoad(const QString& fileName, const QString& title, int entriesRead) {
    Globals& s = globals;
    SetIFSMenu(static_cast<std::int16_t>(entriesRead), 0);
    s.ListFileName = fileName;
    ShowListEntry(1);
    if (endsInKind(fileName, "chg") && mnuCodeFP) {
        mnuCodeFP->setChecked(false);
        mnuCodeFP_Click();
    }
    checkListEntry(1);
    s.CurrentListEntry = 1;
    StartupListLoaded = true;
    addRecentFile(fileName);
    platform::setLiteralTitle(*this, QStringLiteral("Quillory - ") + title);
    // Loading the default file doesn't count as a change of settings; a file named on the command
    // line does.
    if (!CommandLine.isEmpty()) s.SettingsChanged = true;
}

// ---- writing ----

void MDIForm1::showWriteFailure(const listfile::WriteResult& r, bool listWriter) {
    QString message;
    // The path heading appears only when a list writer was refused the path. Saving a single IFS
    // gives the general heading for every failure.
    if (r.kind == listfile::WriteResult::PathRefused && listWriter)
        message = QStringLiteral("File Path Error\r\n") + r.description;
    else
        message = QStringLiteral("Error saving file:\r\n") + r.description;
    platform::MsgBox(message, 48, QStringLiteral("Error"));
}

// Gives the numbers of the entries whose menu items are enabled, in list order. With three entries
// and the second disabled the result is 1 and 3.
std::vector<int> MDIForm1::enabledListEntries() const {
    std::vector<int> entries;
    // The same offset applies as for the other entry items: entry 1 is at index 5.
    for (int k = 1; k <= listEntryCount(); ++k)
        if (mnuNames[static_cast<size_t>(4 + k)]->isEnabled()) entries.push_back(k);
    return entries;
}

// Asks only when the file is the one the list was partly read from, because saving would drop the
// entries that were never read. When the list was read whole the mark is empty, matches no file,
// and the answer is true at once.
bool MDIForm1::overwriteConfirmed(const QString& fileName) {
    Globals& s = globals;
    if (!sameFile(fileName, s.PartlyReadListFile)) return true;
    const QString prompt =
        QStringLiteral("Only part of the file\r\n") + QDir::toNativeSeparators(fileName) +
        QStringLiteral("\r\nwas read into the fractals list.   \r\n\r\nSaving replaces the whole file with "
                       "the list as it is now.\r\n\r\nClick Ok to save.\r\nClick Cancel to keep the file as "
                       "it is.");
    return platform::MsgBox(prompt, 33, QStringLiteral("Save Fractals List")) == platform::vbOK;
}

// Last step of both list writers. False means either that the user kept the old file or that the
// write failed; only the failure shows a message here. Once the file is written its partly-read
// mark is cleared, so the next save to it doesn't ask again.
bool MDIForm1::writeListText(const QString& fileName, const QByteArray& text) {
    if (!overwriteConfirmed(fileName)) return false;
    const auto r = listfile::saveText(fileName, text);
    if (!r.ok()) {
        showWriteFailure(r, true);
        return false;
    }
    // The file now holds the list as it is.
    if (sameFile(fileName, globals.PartlyReadListFile)) globals.PartlyReadListFile.clear();
    return true;
}

// Writes every entry of the list, enabled or not. Two questions can come up: one if the changed
// extension leads to another existing file, and one if the target was only partly read.
// ListFileName is left to the caller.
bool MDIForm1::WriteIfsListFile(const QString& fileName) {
    if (fileName.isEmpty()) {
        platform::MsgBox(QStringLiteral("No IFS file loaded"), 48, QStringLiteral("IFS"));
        return false;
    }
    const int n = listEntryCount();
    if (n == 0) {
        platform::MsgBox(QStringLiteral("The fractal list is empty."), 48, QStringLiteral("Warning"));
        return false;
    }
    const QString target = listfile::swapExtension(fileName, listfile::MapFormat::Ifs);
    if (!otherKindReplaceConfirmed(fileName, target, false)) return false;
    return writeListText(target, listfile::ifsListText(globals.FractalList, n));
}

// Writes only the entries whose menu items are enabled, so a list can have entries and still give
// nothing to save. listSaved relies on this when it decides whether the list is still modified.
bool MDIForm1::WriteChgListFile(const QString& fileName) {
    if (fileName.isEmpty()) {
        platform::MsgBox(QStringLiteral("No IFS file loaded"), 48, QStringLiteral("IFS"));
        return false;
    }
    const std::vector<int> entries = enabledListEntries();
    if (entries.empty()) {
        platform::MsgBox(QStringLiteral("There are no Chaos Game definitions to save."), 48,
                         QStringLiteral("Error"));
        return false;
    }
    const QString target = listfile::swapExtension(fileName, listfile::MapFormat::Chg);
    if (!otherKindReplaceConfirmed(fileName, target, true)) return false;
    return writeListText(target, listfile::chgListText(globals.FractalList, entries));
}

// Asks for a name and writes the list as the kind of document now in use. Both checks for an empty
// result come before the dialog, so the user isn't asked for a file that could not be written.
bool MDIForm1::SaveListAs() {
    Globals& s = globals;
    const bool chg = s.ChaosGameMode != 0;
    if (listEntryCount() == 0) {
        platform::MsgBox(QStringLiteral("The fractal list is empty"), 48, QStringLiteral("Warning"));
        return false;
    }
    if (chg && enabledListEntries().empty()) {
        platform::MsgBox(QStringLiteral("There are no Chaos Game definitions to save."), 48,
                         QStringLiteral("Warning"));
        return false;
    }
    QString title = chg ? QStringLiteral("Save Chaos Game file") : QStringLiteral("Save IFS file");
    QString fileName;
    int index = 1;
    const QString startFolder = m_saveListFolder.isEmpty() ? ProgramFolder : m_saveListFolder;
    if (!Module3::ShowSave(chg ? kChgSaveFilter : kIfsSaveFilter, startFolder, title, fileName, index, this,
                           QString()))
        return false;
    // Remembered as soon as a file is chosen, so the next dialog starts there even if the write
    // fails.
    m_saveListFolder = folderOf(fileName);
    const bool ok = chg ? WriteChgListFile(fileName) : WriteIfsListFile(fileName);
    // The list's file name and the window title change only after a successful write; a failed or
    // declined save leaves the list tied to its earlier file.
    if (ok) {
        s.ListFileName = fileName;
        platform::setLiteralTitle(*this, QStringLiteral("Quillory - ") + title);
    }
    return ok;
}

// Used by Save when a chaos game list has no file yet. Unlike SaveListAs, it starts the dialog in
// the program folder and doesn't remember the folder chosen.
bool MDIForm1::SaveChaosGameListAs() {
    Globals& s = globals;
    if (enabledListEntries().empty()) {
        platform::MsgBox(QStringLiteral("There are no Chaos Game definitions to save."), 48,
                         QStringLiteral("Error"));
        return false;
    }
    QString title = QStringLiteral("Save Chaos Game file");
    QString fileName;
    int index = 1;
    if (!Module3::ShowSave(kChgSaveFilter, ProgramFolder, title, fileName, index, this, QString()))
        return false;
    const bool ok = WriteChgListFile(fileName);
    if (ok) {
        s.ListFileName = fileName;
        platform::setLiteralTitle(*this, QStringLiteral("Quillory - ") + title);
    }
    return ok;
}

// Writes the current IFS alone, from CurrentIfs and not from the list, so the list, its file name
// and the window title are untouched. The return value tells mnuSaveCurrent_Click whether the IFS
// may count as saved.
bool MDIForm1::saveCurrentFile(bool chg) {
    Globals& s = globals;
    QString title = chg ? QStringLiteral("Save Chaos Game file") : QStringLiteral("Save IFS file");
    QString fileName;
    int index = 1;
    // A reference again: IFS and chaos game saves each remember their own folder, and an empty one
    // means the program folder.
    QString& folder = chg ? m_saveCurrentChgFolder : m_saveCurrentIfsFolder;
    const QString defaultName = offeredFileName(
        s.CurrentIfs.Name, chg ? QStringLiteral(".chg") : QStringLiteral(".ifs"), QStringLiteral("Untitled"));
    if (!Module3::ShowSave(chg ? kChgSaveFilter : kIfsSaveFilter, folder.isEmpty() ? ProgramFolder : folder,
                           title, fileName, index, this, defaultName))
        return false;
    folder = folderOf(fileName);
    frmfunctions& t = frmfunctions::get();
    // The document's maps, whatever the "Number of functions" box shows before it is committed.
    const int n = std::clamp<int>(s.CurrentIfs.MapCount, 0, IfsRecord::MaxMaps);
    // n has been held between 0 and MaxMaps, so a negative count writes no maps and too large a
    // count can't run past the record.
    const QByteArray text =
        chg ? listfile::currentChgText(s.CurrentIfs, n) : listfile::currentIfsText(s.CurrentIfs, n);
    const auto r = listfile::saveText(fileName, text);
    if (!r.ok()) {
        showWriteFailure(r, false);
        return false;
    }
    t.setCaption(QStringLiteral("IFS [") + s.CurrentIfs.Name.trimmed() + QStringLiteral("]"));
    return true;
}

bool MDIForm1::SaveCurrentIfsFile() {
    return saveCurrentFile(false);
}

bool MDIForm1::SaveCurrentChgFile() {
    return saveCurrentFile(true);
}

// ---- menu handlers ----

void MDIForm1::mnuOpen_Click() {
    Globals& s = globals;
    // Drawing is told to stop before the questions, as the load will replace what is being drawn.
    s.IsDrawing = false;
    s.StopIterating = true;
    // A value still being typed is taken in first, so that the tests for unsaved changes see it.
    // If it can't be committed, the command stops.
    if (!commitTypedValue()) return;
    // An IFS whose edits were all undone is what was opened or saved: nothing to ask about.
    if ((s.currentIfsUnsaved() || s.listUnsaved()) && CheckSave() == 2) return;
    if (s.ChaosGameMode != 0)
        OpenChgFile(0, QString());
    else
        OpenIfsFile(0, QString());
}

// Nothing is replaced, so there is no question about unsaved work. The current count goes along as
// start, which keeps the existing entries: with 12 of them, 12 is passed.
void MDIForm1::mnuFileAppend_Click() {
    const int n = listEntryCount();
    if (n >= DocumentState::MaxListEntries) {
        platform::MsgBox(
            QStringLiteral("The current fractal list already has 30 entries.\r\nThere is no room to "
                           "append additional items.     "),
            64);
        return;
    }
    if (globals.ChaosGameMode != 0)
        OpenChgFile(static_cast<std::int16_t>(n), QString());
    else
        OpenIfsFile(static_cast<std::int16_t>(n), QString());
}

void MDIForm1::mnuSaveIFS_Click() {
    Globals& s = globals;
    if (!commitTypedValue()) return;
    // The list file is written from FractalList, so edits that exist only in the current IFS would
    // not be in it. The user gets the chance to store them first, and an answer of 2 stops the
    // save.
    if (s.currentIfsUnsaved() && CheckSave() == 2) return;
    bool ok;
    // A list that has never had a file goes through the dialog; otherwise its own file is written
    // straight away.
    if (s.ChaosGameMode != 0)
        ok = s.ListFileName.isEmpty() ? SaveChaosGameListAs() : WriteChgListFile(s.ListFileName);
    else
        ok = s.ListFileName.isEmpty() ? SaveListAs() : WriteIfsListFile(s.ListFileName);
    if (ok) listSaved();
}

void MDIForm1::mnuSaveIFSas_Click() {
    Globals& s = globals;
    if (!commitTypedValue()) return;
    if (s.currentIfsUnsaved() && CheckSave() == 2) return;
    if (SaveListAs()) listSaved();
}

// Called only after a successful write, to decide whether the modified mark can be cleared.
void MDIForm1::listSaved() {
    Globals& s = globals;
    // A chaos-game list file holds only the entries whose menu items are enabled; the others are
    // still unsaved.
    const bool whole =
        s.ChaosGameMode == 0 || static_cast<int>(enabledListEntries().size()) == listEntryCount();
    // With 5 entries and 4 of them enabled in a chaos game, one entry is not in the file and the
    // list stays modified.
    if (whole) s.ListModified = false;
}

// There is no CheckSave question, since this command is itself the save. Success marks only the
// current IFS as saved; ListModified is not changed.
void MDIForm1::mnuSaveCurrent_Click() {
    Globals& s = globals;
    if (!commitTypedValue()) return;
    const bool ok = s.ChaosGameMode != 0 ? SaveCurrentChgFile() : SaveCurrentIfsFile();
    if (ok) currentIfsSaved();
}

// Items appear in the order they are added. The texts are those of an IFS document, and
// setDocumentKindTexts changes them when the kind changes.
void MDIForm1::buildFileMenu() {
    auto add = [this](const QString& text, const char* name, void (MDIForm1::*handler)()) {
        QAction* a = mnuFile->addAction(text);
        a->setObjectName(QLatin1String(name));
        // The handler pointer is copied into the connection, so it stays valid after this method
        // and its helper are gone.
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    mnuOpen = add(QStringLiteral("&Open IFS File..."), "mnuOpen", &MDIForm1::mnuOpen_Click);
    mnuFileAppend =
        add(QStringLiteral("Appen&d IFS File..."), "mnuFileAppend", &MDIForm1::mnuFileAppend_Click);
    mnuSaveIFS = add(QStringLiteral("&Save IFS Fractals List"), "mnuSaveIFS", &MDIForm1::mnuSaveIFS_Click);
    mnuSaveIFSas =
        add(QStringLiteral("Save IFS Fractals List &As..."), "mnuSaveIFSas", &MDIForm1::mnuSaveIFSas_Click);
    mnuSaveCurrent = add(QStringLiteral("Save &Current IFS to File..."), "mnuSaveCurrent",
                         &MDIForm1::mnuSaveCurrent_Click);
    mnuFile->addSeparator();
    mnuExit = add(QStringLiteral("&Exit"), "mnuExit", &MDIForm1::mnuExit_Click);
}
