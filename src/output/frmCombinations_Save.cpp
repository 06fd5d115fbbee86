// The movie creator's File menu: the frame shown as a picture, every frame as a numbered picture,
// and the whole movie (and its designs) as animated GIFs.
#include "output/frmCombinations.h"

#include "common/Module3.h"
#include "output/frmAnimatedGifSize.h"
#include "output/MovieFiles.h"
#include "output/MovieFrames.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

using namespace platform;

namespace {

// Description and pattern of each type, each followed by a NUL, and one more NUL at the end.
QString filterOf(std::initializer_list<const char*> parts) {
    QString filter;
    // A literal converted this way ends before its own NUL, so the separating NUL has to be added
    // by hand after each part.
    for (const char* part : parts)
        filter += QLatin1String(part) + QChar(0);
    return filter + QChar(0);
}

const QString& pictureFilter() {
    // Built on the first call and kept. The order of the pairs is tied to FrameTypes: the dialog
    // counts filters from 1, so 1 is GIF, 2 is PNG and 3 is the bitmap, and a type added here
    // needs its entry there.
    static const QString filter = filterOf(
        {"GIF images (*.gif)", "*.gif", "PNG images (*.png)", "*.png", "Bitmap images (*.bmp)", "*.bmp"});
    return filter;
}

// The picture types of Save Current Frame, by filter index.
constexpr PictureFormat FrameTypes[] = {PictureFormat::Gif, PictureFormat::Png, PictureFormat::Bmp};

void errorBox(const QString& text) {
    MsgBox(text, vbExclamation, QStringLiteral("Error"));
}

} // namespace

// A list without a selection has current row -1. One message names what is lacking, and the caller
// just returns on false because the user has already been told.
bool frmCombinations::listCheck() {
    const bool first = List1->currentRow() >= 0, second = List2->currentRow() >= 0;
    if (!first && !second)
        errorBox(QStringLiteral("Select the initial and final IFS."));
    else if (!first)
        errorBox(QStringLiteral("Select initial IFS."));
    else if (!second)
        errorBox(QStringLiteral("Select final IFS."));
    return first && second;
}

// An empty result means that the refusal has been shown and the typed text is focused and selected
// for retyping, so callers add no message of their own.
std::optional<int> frmCombinations::typedSteps() {
    const std::optional<int> steps = movie::stepCount(txtSteps->text());
    if (!steps) {
        errorBox(movie::stepCountRefusal());
        txtSteps->setFocus();
        txtSteps->selectAll();
    }
    return steps;
}

// On Cancel the record and the output strings stay as they were. On acceptance the folder and
// filter are stored, but FolderSet is left to the callers: until one of them sets it, the next
// dialog opens in the program folder again.
bool frmCombinations::askFile(SaveDialogRecord& record, const QString& filter, const QString& title,
                              const QString& defaultName, QString& fileName, QString& fileTitle,
                              std::function<QStringList(const QString& chosen)> writes) {
    MDIForm1& m = MDIForm1::instance();
    QString dialogTitle = title;
    QString chosen;
    int index = record.FilterIndex;
    if (!Module3::ShowSave(filter, record.FolderSet ? record.Folder : m.ProgramFolder, dialogTitle, chosen,
                           index, this, defaultName, std::move(writes)))
        return false;
    // Paints at once instead of at the next paint event, so the window is whole again before the
    // caller starts its work.
    repaint();
    fileName = chosen.trimmed();
    fileTitle = dialogTitle;
    record.Folder = QFileInfo(fileName).absolutePath();
    record.FilterIndex = index;
    return true;
}

void frmCombinations::mnuFileSaveFrame_Click() {
    // The number is padded to the length of the typed step count: with "100" typed the width is 3.
    const int width = static_cast<int>(txtSteps->text().trimmed().size());
    const QString defaultName = QStringLiteral("frame-") + movie::paddedFrameNumber(CurrentFrame, width);
    QString fileName, title;
    if (!askFile(m_frameDialog, pictureFilter(), QStringLiteral("Save Current Frame"), defaultName, fileName,
                 title))
        return;
    // The index counts from 1 while FrameTypes counts from 0. An index below 1 is taken as the
    // first type, GIF.
    const int index = m_frameDialog.FilterIndex < 1 ? 1 : m_frameDialog.FilterIndex;
    // There is no fourth entry in FrameTypes, so this test has to come before the array is read.
    if (index > 3) {
        errorBox(QStringLiteral("Saving image failed"));
        m_frameDialog.FolderSet = 1;
        return;
    }
    const PictureFormat format = FrameTypes[index - 1];
    const SaveResult saved = savePicture(picCanvas->Image(), fileName, format);
    if (!saved) {
        // A bitmap write ends in the command's own error message; the other types in this one.
        if (format == PictureFormat::Bmp) {
            errorBox(QStringLiteral("Error saving file.\r\n") + saved.error);
            return;
        }
        errorWithReason(QStringLiteral("Saving image failed"), saved.error);
    }
    // Reached after a successful write and after a failed GIF or PNG write. A failed bitmap write
    // has returned above and leaves the flag unchanged.
    m_frameDialog.FolderSet = 1;
}

// Selection and step count are checked before the file dialog, so nobody picks a name for a movie
// that cannot be made.
void frmCombinations::mnuFileSaveAll_Click() {
    if (!listCheck()) return;
    const std::optional<int> steps = typedSteps();
    if (!steps) return;
    // The frames the pass writes, numbered as it numbers them: the dialog asks about these, not
    // about the name chosen, which is never written.
    const int width = static_cast<int>(txtSteps->text().trimmed().size());
    const int frames = movie::recordedFrames(*steps, mnuOptionsCycle->isChecked() && CycleCounting == 1);
    // Width and frame count are captured by value, so the list of names rests on the step count
    // checked above. With 3 frames it holds the names numbered 1, 2 and 3.
    const auto frameFiles = [width, frames](const QString& chosen) {
        QStringList files;
        for (int k = 1; k <= frames; ++k)
            files << movie::frameFileName(chosen, k, width);
        return files;
    };
    QString fileName, title;
    if (!askFile(m_allDialog, pictureFilter(), QStringLiteral("Save All Frames"), QString(), fileName, title,
                 frameFiles))
        return;
    // MakeMovie takes no file name: the name, the kind of pass and the starting frame are handed
    // over in these members and must be set before the call. A failure comes back in m_passError.
    GifFileName = fileName;
    GifPass = false;
    CurrentFrame = 1;
    MakeMovie(1, true);
    if (!m_passError.isEmpty()) {
        errorBox(QStringLiteral("Error saving images.\r\n") + m_passError);
        return;
    }
    m_allDialog.FolderSet = 1;
}

// The step count is only checked here and its value dropped. The dialog opened next holds the
// movie size and the design movie box that CreateAnimatedGif reads.
void frmCombinations::mnuFileSaveAnimated_Click() {
    if (!listCheck() || !typedSteps()) return;
    runModal(frmAnimatedGifSize::get());
}

void frmCombinations::CreateAnimatedGif() {
    static const QString filter = filterOf({"Animated GIF files (*.gif)", "*.gif"});
    // The filter has a single type, so the index is put back to it before each dialog.
    m_gifDialog.FilterIndex = 1;
    // The design movie is written beside the movie, and asked about with it.
    const bool designMovie = frmAnimatedGifSize::get().chkDesignMovie->isChecked();
    // The second name is put together from folder and title as DesignGifFileName is below. The two
    // must stay alike, or the dialog would ask about a different file.
    const auto movieFiles = [designMovie](const QString& chosen) {
        QStringList files{chosen};
        if (designMovie)
            files << movie::designMovieName(QFileInfo(chosen).absolutePath(), movie::gifTitle(chosen));
        return files;
    };
    QString fileName, title;
    if (!askFile(m_gifDialog, filter, QStringLiteral("Save Movie as Animated GIF"), QString(), fileName,
                 title, movieFiles))
        return;
    GifFileName = fileName;
    GifTitle = movie::gifTitle(fileName);
    // askFile has just stored the chosen file's folder in the record, so this must come after it.
    DesignGifFileName = movie::designMovieName(m_gifDialog.Folder, GifTitle);
    CurrentFrame = 1;
    GifPass = true;
    // The movie picture is square, and its side is read with the limits 1 and 32767.
    const int side = movie::typedCount(frmAnimatedGifSize::get().txtMovieSize->text(), 1, 32767);
    picMovie->setPixelSize(side, side);
    // The movie is drawn on the canvas's background.
    picMovie->setBackColor(picCanvas->BackColor());
    // Gives the movie picture the same window as the canvas, so both show the same part of the
    // plane whatever their pixel sizes.
    scaleMovie();
    MakeMovie(1, true);
    if (!m_passError.isEmpty()) {
        errorBox(QStringLiteral("Error saving images.\r\n") + m_passError);
        return;
    }
    m_gifDialog.FolderSet = 1;
    // The movie itself has been written by now, so a viewer that refuses it brings a warning and
    // not the error path.
    if (!m_viewerRefusal.isEmpty())
        MsgBox(movie::savedButUnplayable(m_viewerRefusal), vbExclamation, QStringLiteral("Warning"));
}
