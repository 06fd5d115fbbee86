// The main window's output commands: File > Save Fractal Picture, Save Design Picture, Print and
// the movie entries of File > New, the picture pop-up menu's save, and the menus that hold them.
#include "shell/MDIForm1.h"

#include "colouring/frmColorStealing.h"
#include "common/FileNames.h"
#include "common/Module3.h"
#include "design_window/frmDesign.h"
#include "designers/lattice/frmBoxFractal.h"
#include "designers/lattice/frmModSier.h"
#include "designers/lattice/frmTiling.h"
#include "designers/lattice/frmTriangleFractal.h"
#include "designers/line_tree/frmKoch.h"
#include "designers/line_tree/frmLsystem.h"
#include "designers/line_tree/frmPythagorean.h"
#include "document/ListFile.h"
#include "fractal_window/frmFractal.h"
#include "output/frmAnimDetGif.h"
#include "output/frmCombinations.h"
#include "output/frmPrint.h"
#include "output/frmWeb.h"
#include "output/PictureSave.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/PressedPicture.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

using namespace platform;

// Creates the output actions and puts them into the File, New and Edit menus and a new pop-up.
// Those three menus must exist already, with mnuExit and mnuUndo in place, because positions are
// worked out from the actions found there.
void MDIForm1::buildOutputMenus() {
    // Makes a named action and connects it to a handler, but does not put it in the menu: the menu
    // only becomes its parent, which deletes it in time. The place is chosen later by
    // insertActions or addActions. Without a menu the main window is the parent.
    auto item = [this](QMenu* menu, const QString& caption, const char* name, void (MDIForm1::*handler)()) {
        QAction* a = new QAction(caption, menu ? static_cast<QObject*>(menu) : static_cast<QObject*>(this));
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };

    // File: the picture saves and Print, above the separator that precedes Exit.
    mnuSaveFractal = item(mnuFile, QStringLiteral("Save &Fractal Picture"), "mnuSaveFractal",
                          &MDIForm1::mnuSaveFractal_Click);
    mnuFileSaveDesign = item(mnuFile, QStringLiteral("Save &Design Picture"), "mnuFileSaveDesign",
                             &MDIForm1::mnuFileSaveDesign_Click);
    mnuFileOpenMovie = item(mnuFile, QStringLiteral("Open Fractal &Movie..."), "mnuFileOpenMovie",
                            &MDIForm1::mnuFileOpenMovie_Click);
    mnuFilePrint = item(mnuFile, QStringLiteral("&Print..."), "mnuFilePrint", &MDIForm1::mnuFilePrint_Click);
    QAction* before = nullptr;
    const QList<QAction*> fileItems = mnuFile->actions();
    const qsizetype exit = fileItems.indexOf(mnuExit);
    // With Exit at index 5 and a separator at 4, the new items go in before index 4. Without that
    // separator they go right before Exit. If Exit is not in the menu, before stays null and
    // insertActions appends them at the end.
    if (exit >= 0) before = exit > 0 && fileItems[exit - 1]->isSeparator() ? fileItems[exit - 1] : mnuExit;
    QAction* pictures = new QAction(mnuFile);
    pictures->setSeparator(true);
    QAction* printing = new QAction(mnuFile);
    printing->setSeparator(true);
    // The order of this list is the order in the menu: a separator, the two saves and the movie
    // entry, then a second separator and Print.
    mnuFile->insertActions(
        before, {pictures, mnuSaveFractal, mnuFileSaveDesign, mnuFileOpenMovie, printing, mnuFilePrint});

    // File > New: the two movies.
    mnuFileNewMovie = item(mnuNew, QStringLiteral("&Fractal Tranformation Movie"), "mnuFileNewMovie",
                           &MDIForm1::mnuFileNewMovie_Click);
    mnuFileNewMovie->setShortcut(QKeySequence(Qt::Key_F11));
    mnuFileSaveAnimGif = item(mnuNew, QStringLiteral("&Deterministic Fractal Movie"), "mnuFileSaveAnimGif",
                              &MDIForm1::mnuFileSaveAnimGif_Click);
    mnuFileSaveAnimGif->setShortcut(QKeySequence(Qt::Key_F12));
    // Starts out disabled, as does the background paste below; neither is enabled in this method.
    mnuFileSaveAnimGif->setEnabled(false);
    mnuNew->addActions({mnuFileNewMovie, mnuFileSaveAnimGif});

    // Edit: the clipboard, just below Undo.
    mnuEditCopy = item(mnuEdit, QStringLiteral("&Copy"), "mnuEditCopy", &MDIForm1::mnuEditCopy_Click);
    mnuEditCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEditPaste = item(mnuEdit, QStringLiteral("&Paste"), "mnuEditPaste", &MDIForm1::mnuEditPaste_Click);
    mnuEditPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuEditPasteBackground = item(mnuEdit, QStringLiteral("Paste Fractal &Background"),
                                  "mnuEditPasteBackground", &MDIForm1::mnuEditPasteBackground_Click);
    mnuEditPasteBackground->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    mnuEditPasteBackground->setEnabled(false);
    const QList<QAction*> editItems = mnuEdit->actions();
    const qsizetype undo = editItems.indexOf(mnuUndo);
    // The action after Undo marks the place. When Undo is the last one or is not found this is
    // null, and the clipboard group goes to the end of the menu.
    QAction* afterUndo = undo >= 0 && undo + 1 < editItems.size() ? editItems[undo + 1] : nullptr;
    QAction* clipboard = new QAction(mnuEdit);
    clipboard->setSeparator(true);
    mnuEdit->insertActions(afterUndo, {clipboard, mnuEditCopy, mnuEditPaste, mnuEditPasteBackground});

    // The picture pop-up menu.
    mnuPopup = new QMenu(QStringLiteral("PopUpMenu"), this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    mnuPopupCopy = item(mnuPopup, QStringLiteral("Copy image to clipboard"), "mnuPopupCopy",
                        &MDIForm1::mnuPopupCopy_Click);
    mnuPopupSave =
        item(mnuPopup, QStringLiteral("Save image to file"), "mnuPopupSave", &MDIForm1::mnuPopupSave_Click);
    mnuPopup->addActions({mnuPopupCopy, mnuPopupSave});
    mnuPopup->addSeparator();
    // Choosing Cancel only closes the menu.
    mnuPopUpClear = mnuPopup->addAction(QStringLiteral("Cancel"));
    mnuPopUpClear->setObjectName(QStringLiteral("mnuPopUpClear"));
}

// ---- picture saving ----

bool MDIForm1::SaveImageByExtension(const QImage& picture, int filterIndex, QString& fileName) {
    // The outcome has three cases and the return value two. Saved and Failed both return true,
    // Failed after a message, and only Error returns false. The callers mark the dialog's folder
    // as set on true, so a Failed save still keeps the folder for the next time.
    const picturesave::Result result = picturesave::saveByFilterIndex(picture, fileName, filterIndex);
    switch (result.outcome) {
    case picturesave::Outcome::Saved:
        return true;
    case picturesave::Outcome::Failed:
        // The file and the system's reason follow, when there are any.
        MsgBox(QStringLiteral("Image save failed") +
                   (result.description.isEmpty() ? QString() : QStringLiteral("\r\n") + result.description),
               vbExclamation, QStringLiteral("Error"));
        return true;
    case picturesave::Outcome::Error:
        break;
    }
    MsgBox(QStringLiteral("Error saving file:\r\n") + result.description, vbExclamation,
           QStringLiteral("Error"));
    return false;
}

// Shows the save dialog and fills fileName and filterIndex. On Cancel it returns false and leaves
// record and both outputs unchanged. It stores the chosen folder but not FolderSet, which the
// callers set after saving; until then the next dialog starts in ProgramFolder again.
bool MDIForm1::askPictureFile(SaveDialogRecord& record, bool keepFilterIndex, const QString& title,
                              const QString& defaultName, QString& fileName, int& filterIndex) {
    const QString folder = record.FolderSet ? record.Folder : ProgramFolder;
    QString dialogTitle = title;
    QString chosen;
    // Without keepFilterIndex the dialog starts from index 0 and the user's choice is not
    // remembered, though it is still returned for this save.
    int index = keepFilterIndex ? record.FilterIndex : 0;
    if (!Module3::ShowSave(picturesave::filterString(), folder, dialogTitle, chosen, index, this,
                           defaultName))
        return false;
    if (keepFilterIndex) record.FilterIndex = index;
    // The folder is taken from the trimmed name, the same one that is handed on for saving, so the
    // two cannot differ by stray blanks.
    fileName = listfile::trimBlanks(chosen);
    record.Folder = QFileInfo(fileName).absolutePath();
    filterIndex = index;
    return true;
}

void MDIForm1::mnuSaveFractal_Click() {
    SaveDialogRecord& record = globals.SaveFractalDialog;
    QString fileName;
    int filterIndex = 0;
    // The empty default name leaves the dialog without a suggested file name. The picture is
    // fetched only after the dialog has been accepted.
    if (!askPictureFile(record, true, QStringLiteral("Save Fractal Image"), QString(), fileName, filterIndex))
        return;
    if (SaveImageByExtension(frmFractal::get().picfractal->Image(), filterIndex, fileName))
        record.FolderSet = 1;
}

void MDIForm1::mnuFileSaveDesign_Click() {
    SaveDialogRecord& record = globals.SaveDesignDialog;
    frmDesign& design = frmDesign::get();
    // The chaos-game view stands in the design picture's place while the design picture is hidden.
    const bool ifsView = !design.picdesign->isHidden();
    const QString defaultName = offeredFileName(
        globals.CurrentIfs.Name + (ifsView ? QStringLiteral(" design") : QStringLiteral(" CG design")),
        QString(), QStringLiteral("Untitled design"));
    QString fileName;
    int filterIndex = 0;
    if (!askPictureFile(record, true, QStringLiteral("Save Design Image"), defaultName, fileName,
                        filterIndex))
        return;
    const QImage& picture = ifsView ? design.picdesign->Image() : design.picCGDesign->Image();
    if (SaveImageByExtension(picture, filterIndex, fileName)) record.FolderSet = 1;
}

void MDIForm1::mnuPopupSave_Click() {
    SaveDialogRecord& record = globals.PopupSaveDialog;
    QString fileName;
    int filterIndex = 0;
    // Passing false makes the pop-up forget the chosen file type between saves, unlike the two
    // menu saves. It also has a dialog record of its own, so its folder is separate from theirs.
    if (!askPictureFile(record, false, QStringLiteral("Save Image"), QString(), fileName, filterIndex))
        return;
    QMdiSubWindow* frame = mdiArea->currentSubWindow();
    PictureBox* picture = frame ? pressedPicture(frame->widget()) : nullptr;
    if (picture && !SaveImageByExtension(picture->Image(), filterIndex, fileName)) return;
    record.FolderSet = 1;
}

// ---- printing and movies ----

void MDIForm1::mnuFilePrint_Click() {
    // The code printed or written is the table's.
    if (!commitTypedValue()) return;
    // Reached only when the value being typed was committed; otherwise the print window does not
    // open.
    runModal(frmPrint::get());
}

void MDIForm1::mnuFileNewMovie_Click() {
    // The Window menu's entry for the movie creator is shown before the window itself. mnuWin must
    // hold at least 12 entries by now.
    mnuWin[11]->setVisible(true);
    frmCombinations& movie = frmCombinations::get();
    // Minimized, the creator comes back at its place: its key is the one its Window item shows.
    if (movie.isMinimized()) movie.showNormal();
    movie.show();
    // show alone does not bring an already open window to the front, so raise and activateWindow
    // follow it.
    movie.raise();
    movie.activateWindow();
}

void MDIForm1::mnuFileSaveAnimGif_Click() {
    constexpr std::size_t DetMovieItem = 19;
    // The check marks are cleared first, so that the movie window's item ends up as the only one
    // checked.
    for (QAction* a : mnuWin)
        a->setChecked(false);
    if (mnuWin.size() > DetMovieItem) {
        mnuWin[DetMovieItem]->setVisible(true);
        mnuWin[DetMovieItem]->setChecked(true);
    }
    frmFractal& fractal = frmFractal::get();
    // The fractal window is brought back from its minimized state and shown before the movie
    // window. frame() can be null, hence the test.
    if (fractal.frame() && fractal.frame()->isMinimized()) fractal.frame()->showNormal();
    fractal.Show();
    // Shown last, so that it stands in front with the focus.
    frmAnimDetGif::get().Show();
}

void MDIForm1::mnuFileOpenMovie_Click() {
    SaveDialogRecord& record = globals.OpenMovieDialog;
    QString title = QStringLiteral("Open Fractal Movie (Animated GIF)");
    QString fileName;
    // The filter is a caption and a pattern, each ended by a null character, with one more null
    // closing the list. The nulls are added as QChar(0) values so that they become part of the
    // string.
    const QString filter = QStringLiteral("Animated GIF files (*.gif)") + QChar(0) + QStringLiteral("*.gif") +
                           QChar(0) + QChar(0);
    if (!Module3::ShowOpen(filter, record.FolderSet ? record.Folder : ProgramFolder, title, fileName, this))
        return;
    // The folder is stored even when the movie then fails to open, but FolderSet is set only at
    // the end. Until a first movie has opened, the dialog therefore keeps starting in
    // ProgramFolder; afterwards it follows the last file chosen.
    record.Folder = QFileInfo(fileName).absolutePath();
    frmWeb& viewer = frmWeb::get();
    if (!viewer.OpenMovie(fileName)) {
        // The reason comes from the same viewer object that has just failed to load the file.
        MsgBox(QStringLiteral("Error opening file:\r\n") + viewer.LoadError(), vbExclamation,
               QStringLiteral("Error"));
        return;
    }
    record.FolderSet = 1;
}
