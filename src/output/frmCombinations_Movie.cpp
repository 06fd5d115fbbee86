// The movie creator's frames: the two IFS chosen, the frame loop that plays, steps and records
// the movie, and a frame made the program's current IFS.
#include "output/frmCombinations.h"

#include "common/Module1.h"
#include "design_window/frmDesign.h"
#include "function_table/Conversions.h"
#include "function_table/frmfunctions.h"
#include "output/frmAnimatedGifSize.h"
#include "output/frmWeb.h"
#include "output/MovieFiles.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Pictures.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>

#include <cmath>
#include <memory>

using namespace platform;

// ---- the two IFS ----

void frmCombinations::InitialSetup() {
    Globals& s = g();
    // List rows count from 0 and the entries read here from 1, so row 0 takes FractalList[1]. A
    // list with no chosen row gives -1 and so index 0, which is why a row should be chosen in both
    // lists first.
    InitialIfs = s.FractalList[static_cast<std::size_t>(List1->currentRow() + 1)];
    FinalIfs = s.FractalList[static_cast<std::size_t>(List2->currentRow() + 1)];
    // The padding works on the window's own copies, so the entries in the fractals list keep their
    // map counts. It comes before the conversion because the scale and rotation tables are built
    // from the padded records.
    FrameIfs.MapCount = static_cast<std::int16_t>(movie::padToSameCount(InitialIfs, FinalIfs));
    ConvertToScaleRotation();
}

// Both tables depend on the two records and on the angles option, so they have to be rebuilt when
// any of these changes. frameSource only passes on pointers to them and would otherwise deliver
// old values.
void frmCombinations::ConvertToScaleRotation() {
    const bool positive = mnuOptionsAngles->isChecked();
    movie::ConvertToScaleRotation(InitialIfs, InitialSR, positive);
    movie::ConvertToScaleRotation(FinalIfs, FinalSR, positive);
}

// The source points into this window's records and tables instead of copying them, so refilling
// those changes what a running loop computes. The method, rotation map and direction are read once
// here: MakeMovie calls this before its loop, and a menu change during play counts from the next
// call.
movie::FrameSource frmCombinations::frameSource() const {
    movie::FrameSource source;
    source.initial = &InitialIfs;
    source.final = &FinalIfs;
    source.initialSR = &InitialSR;
    source.finalSR = &FinalSR;
    // Rows are compared, not contents: two equal entries on different rows still give a movie from
    // one to the other.
    source.rotationMovie = List1->currentRow() == List2->currentRow();
    source.method = mnuOptionsMethod[1]->isChecked() ? movie::Method::AverageScaleRotation
                                                     : movie::Method::AverageMatrices;
    // Chosen again in one list, the rotation controls are hidden: map 1 turns about the origin.
    if (!lblRotate->isHidden()) {
        // A combo box without a selection returns -1, which the clamp turns into 0.
        const int m = std::clamp(cmbRotate->currentIndex(), 0, IfsRecord::MaxMaps);
        const Globals& s = g();
        source.rotation = s.InitialPolygon.kind == 1
                              ? movie::RotationCenterCentroid(InitialIfs, m, s.TrianglePoly)
                              : movie::RotationCenter(InitialIfs, m, s.UnitSquarePoly);
        // Set after the centre, because the assignment above replaces the whole rotation, sigma
        // included.
        source.rotation.sigma = mnuOptionsRotDir[0]->isChecked() ? 1 : -1;
    }
    return source;
}

// ---- the frame loop ----

namespace {

// A number typed into the GIF options dialog as the 16-bit integer a recording needs; false when
// it is too large for one.
bool shortOf(const QString& text, int& value) {
    // Halves round to the even neighbour in the default rounding mode: 2.5 becomes 2 and 3.5
    // becomes 4. So 32767.4 still fits, while 32767.5 becomes 32768 and is refused.
    const double typed = std::nearbyint(Module1::leadingNumber(text));
    // Written as a negated comparison so that a NaN is refused too. Negative numbers are not
    // refused but become 0 below.
    if (!(typed <= 32767)) return false;
    value = static_cast<int>(std::max(typed, 0.0));
    return true;
}

} // namespace

// The lists go off because a new choice could change the records the running pass draws from. The
// play commands are not touched here; MakeMovie itself turns them away while m_recording is set.
void frmCombinations::setRecordingControls(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{List1, List2})
        w->setEnabled(enabled);
    for (QAction* a : {mnuFileSaveFrame, mnuFileSaveAll, mnuFileSaveAnimated, mnuFileSaveIFS})
        a->setEnabled(enabled);
}

// n transitions make n + 1 frames. k is the frame being drawn, d the step to the next one and c
// the number used for frame files. Playing, single steps, redrawing and recording share one loop
// and differ in the starting k, in d and in when StopFlag is set.
void frmCombinations::MakeMovie(int Action, bool Save) {
    // Nothing starts inside a recording: a second pass would close its movie half written. Pause
    // and the list of steps stay as they are.
    if (m_recording) return;
    // Cleared before the checks below can return, so that a refused pass does not leave the
    // previous pass's errors standing.
    if (Save) {
        m_passError.clear();
        m_viewerRefusal.clear();
    }
    canvasIsTheView();
    if (List1->currentRow() < 0 && List2->currentRow() < 0) {
        MsgBox(QStringLiteral("Please select the initial and final IFS."), vbExclamation,
               QStringLiteral("Error"));
        return;
    }
    if (List1->currentRow() < 0) {
        MsgBox(QStringLiteral("Please select initial IFS."), vbExclamation, QStringLiteral("Error"));
        return;
    }
    if (List2->currentRow() < 0) {
        MsgBox(QStringLiteral("Please select final IFS."), vbExclamation, QStringLiteral("Error"));
        return;
    }
    const std::optional<int> steps = typedSteps();
    if (!steps) return;
    const int n = *steps;
    // Counts the characters as typed, so "20" gives 2 and "020" gives 3.
    const int width = static_cast<int>(txtSteps->text().trimmed().size());
    const movie::FrameSource source = frameSource();

    // k = 0 lies outside 1 to n + 1, so an action that picks no frame draws nothing. A shown frame
    // strictly between the ends overrides the choice made in the switch: with n = 10 and frame 4
    // shown, forward starts at 5, backward at 3 and redraw at 4.
    int k = 0, d = 0;
    switch (Action) {
    case 1:
        k = 1;
        d = 1;
        break;
    case 2:
        k = n + 1;
        d = -1;
        break;
    case 3:
        d = 1;
        // Stepping forward wraps: with n = 10, frame 11 is followed by frame 1.
        if (ListChanged)
            k = 1;
        else if (CurrentFrame == 1)
            k = 2;
        else if (CurrentFrame == n + 1)
            k = 1;
        break;
    case 4:
        d = -1;
        // Stepping back wraps the other way, from frame 1 to frame n + 1.
        if (CurrentFrame == n + 1 && FrameDrawn)
            k = n;
        else if (CurrentFrame == 1)
            k = n + 1;
        break;
    case 5:
        k = CurrentFrame;
        break;
    default:
        break;
    }
    // A movie goes on from the frame shown.
    if (CurrentFrame > 1 && CurrentFrame < n + 1) k = CurrentFrame + d;

    // The recording: frame time and loop count first, so that a number too large for them ends
    // the command before anything is written.
    const frmAnimatedGifSize* options = Save && GifPass ? &frmAnimatedGifSize::get() : nullptr;
    int frameTime = 0, loops = 0;
    // The loop count is read only when the first loop option is off; otherwise it stays 0. The
    // error is left in m_passError without a message here.
    if (options && (!shortOf(options->txtTime->text(), frameTime) ||
                    (!options->optLoop[0]->isChecked() && !shortOf(options->txtLoop->text(), loops)))) {
        m_passError = QStringLiteral("Overflow");
        return;
    }
    const bool designMovie = options && options->chkDesignMovie->isChecked();
    std::unique_ptr<GifMovie> canvasMovie, designMoviePages;
    // Files that cannot be written are found before a frame is drawn for them.
    if (Save && !openRecording(options != nullptr, designMovie, k, width, canvasMovie, designMoviePages)) {
        // endRecording is not needed on this path: m_recording is not set yet and no control has
        // been switched off. A movie already opened is released with its unique_ptr.
        StopFlag = true;
        endMakeMovie();
        return;
    }
    // While this is false, mnuFileSaveIFS_Click does nothing, since FrameIfs is recomputed for
    // each frame.
    StopFlag = false;
    if (Save) {
        // Must be set before the loop first handles events, or a click taken there could start a
        // second pass.
        m_recording = true;
        setRecordingControls(false);
        pgrMakeMovie->setGeometry(picCanvas->x(), picCanvas->y() + picCanvas->height(), picCanvas->width(),
                                  pgrMakeMovie->sizeHint().height());
        pgrMakeMovie->setValue(0);
        lblMsg->move(picCanvas->x(), pgrMakeMovie->geometry().bottom() + 2);
        if (options) {
            lblMsg->setText(QStringLiteral("Rendering Frames..."));
        } else {
            lblMsg->setText(QStringLiteral("Saving Frames..."));
        }
        lblMsg->adjustSize();
        lblMsg->show();
        pgrMakeMovie->show();
        // Paints the bar and message at once; the first frame is drawn before the loop lets any
        // events through.
        repaint();
    }

    bool turned = false;
    int c = k;
    while (k >= 1 && k <= n + 1 && !StopFlag && !g().ProgramClosing) {
        movie::ComputeFrameIfs(FrameIfs, k, n, source);
        // A requested design movie needs the designs drawn even when the option to show them is
        // off, because its pages are taken from picdesign.
        if (mnuOptionsShowDesigns->isChecked() || g().DesignMovieRequested) DrawFrameDesigns(FrameIfs);
        Draw();
        // Progress counts frames already done. With n = 10 a plain movie goes from 0 at frame 1 to
        // 100 at frame 11; a cycle has 22 frames, so c = 22 gives 21 / 21.
        if (Save) {
            const double done =
                mnuOptionsCycle->isChecked() ? double(c - 1) / (2 * n + 1) : double(k - 1) / n;
            pgrMakeMovie->setValue(static_cast<int>(100 * done));
            if (canvasMovie) {
                // GIF pages come from picMovie, frame files from picCanvas. The design page is
                // added in the same pass, which keeps both movies at the same number of pages.
                canvasMovie->addFrame(picMovie->Image(), frameTime, loops, k == 1);
                if (designMoviePages)
                    designMoviePages->addFrame(picdesign->Image(), frameTime, loops, k == 1);
            } else {
                // Numbered by c, not k: a cycle shows each k twice, and k would write the return
                // frames over the earlier files.
                saveFrameFile(c, width);
            }
        }
        txtFrame->setText(QStringLiteral(" %1").arg(k));
        // Keeps the last frame drawn even after k has left the range; later steps and the
        // completeness test below start from it.
        CurrentFrame = static_cast<std::int16_t>(k);
        // The last frame is drawn twice in a cycle. On the first visit d becomes 0 and k stays; on
        // the second d becomes -1 and the movie runs back to frame 1. For n = 10 that is 1 to 11,
        // then 11 to 1.
        if (mnuOptionsCycle->isChecked() && CurrentFrame == n + 1) {
            turned = !turned;
            d = turned ? 0 : -1;
        }
        // With CycleCounting at 1 the file number keeps rising on the way back; otherwise it
        // follows k.
        c += CycleCounting == 1 ? 1 : d;
        k += d;
        FrameDrawn = true;
        // Lets Pause and closing the program take effect; the loop condition tests both flags
        // before the next frame.
        DoEventsNow();
        // Actions 3 to 5 draw a single frame. For a redraw d is 0, so without this the loop would
        // repeat the same frame.
        if (Action >= 3) StopFlag = true;
    }
    StopFlag = true;

    if (Save) {
        if (canvasMovie) {
            lblMsg->setText(QStringLiteral("Creating animated gif..."));
            lblMsg->adjustSize();
            repaint();
            // A paused pass is closed as well. The result is kept so that a failure is reported
            // after endRecording has removed the progress display.
            const bool written = canvasMovie->close();
            if (designMoviePages && !designMoviePages->close())
                errorWithReason(QStringLiteral("Could not create design movie"), designMoviePages->error());
            endRecording();
            // The viewer opens only on a movie that ran to its end, not on one paused on the way.
            const bool complete = CycleCounting == 1 ? c == 2 * n + 3 : CurrentFrame == n + 1;
            // The viewer is called last in the condition, so only for a written, complete movie
            // with the option on. For n = 10 a full cycle leaves c at 23, one past its 22 frames.
            if (!written)
                errorWithReason(QStringLiteral("Saving animated GIF failed"), canvasMovie->error());
            else if (options->chkMovieviewer->isChecked() && complete &&
                     !frmWeb::get().OpenMovie(GifFileName))
                // The command says so once the movie is counted as saved.
                m_viewerRefusal = frmWeb::get().LoadError();
        } else {
            endRecording();
        }
    }
    endMakeMovie();
}

// Also runs when the files could not be opened. Clearing ListChanged makes the next forward step
// go on from CurrentFrame instead of starting at 1, and clearing the request keeps a later plain
// play from drawing designs for it.
void frmCombinations::endMakeMovie() {
    for (QAction* item : mnuOptionsRotDir)
        item->setEnabled(true);
    ListChanged = false;
    g().DesignMovieRequested = 0;
}

bool frmCombinations::openRecording(bool gif, bool designMovie, int firstFrame, int width,
                                    std::unique_ptr<GifMovie>& canvasMovie,
                                    std::unique_ptr<GifMovie>& designMoviePages) {
    if (!gif) {
        // An unknown file ending becomes a failed result, so it takes the same path as a file that
        // cannot be written. Only the first frame's file is tried here; saveFrameFile deals with
        // later failures.
        const std::optional<PictureFormat> format = movie::frameFileFormat(GifFileName);
        const SaveResult writable = format
                                        ? checkWritable(movie::frameFileName(GifFileName, firstFrame, width))
                                        : SaveResult{false, unknownFrameType()};
        if (writable) return true;
        // As a failed write of that type would end.
        if (format == PictureFormat::Bmp)
            m_passError = writable.error;
        else
            errorWithReason(QStringLiteral("Saving movie images failed"), writable.error);
        return false;
    }
    canvasMovie = std::make_unique<GifMovie>(GifFileName);
    if (!canvasMovie->isOpen()) {
        errorWithReason(QStringLiteral("Saving animated GIF failed"), canvasMovie->error());
        return false;
    }
    // On failure here the canvas movie is already open; the caller owns it and drops it on return.
    if (!designMovie) return true;
    designMoviePages = std::make_unique<GifMovie>(DesignGifFileName);
    if (designMoviePages->isOpen()) return true;
    errorWithReason(QStringLiteral("Could not create design movie"), designMoviePages->error());
    return false;
}

// Has to follow the loop in both kinds of pass: while m_recording stays true, MakeMovie returns at
// once.
void frmCombinations::endRecording() {
    pgrMakeMovie->hide();
    lblMsg->clear();
    lblMsg->hide();
    repaint();
    m_recording = false;
    setRecordingControls(true);
}

// Frame file number c of Save All Frames. A write that fails ends the pass.
void frmCombinations::saveFrameFile(int c, int width) {
    const QString name = movie::frameFileName(GifFileName, c, width);
    const std::optional<PictureFormat> format = movie::frameFileFormat(GifFileName);
    const SaveResult saved =
        format ? savePicture(picCanvas->Image(), name, *format) : SaveResult{false, unknownFrameType()};
    if (saved) return;
    // Ends the loop after this frame; files written before it stay on disk.
    StopFlag = true;
    // A bitmap write ends in the command's own error message; the other types in this one.
    if (format == PictureFormat::Bmp)
        m_passError = saved.error;
    else
        errorWithReason(QStringLiteral("Saving movie images failed"), saved.error);
}

QString frmCombinations::unknownFrameType() const {
    return QStringLiteral("\"%1\" does not end in .gif, .png or .bmp")
        .arg(QDir::toNativeSeparators(GifFileName));
}

void frmCombinations::errorWithReason(const QString& text, const QString& reason) {
    MsgBox(reason.isEmpty() ? text : text + QStringLiteral("\r\n") + reason, vbExclamation,
           QStringLiteral("Error"));
}

// ---- a frame as the current IFS ----

void frmCombinations::mnuFileSaveIFS_Click() {
    if (!bothSelected()) {
        MsgBox(QStringLiteral("No IFS frame has been created yet"), vbExclamation, QStringLiteral("Error"));
        return;
    }
    // During play FrameIfs is still changing, so nothing is taken from it.
    if (!StopFlag) return;
    Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    // Asked before anything is replaced: a refusal leaves the current IFS as it was.
    if (!m.commitTypedValue()) return;
    s.CurrentIfs = FrameIfs;
    s.CurrentIfs.Name = QStringLiteral("Untitled");
    // The table is set up for the frame's map count before FrameToCurrentIfs fills its rows. That
    // method reads CurrentIfs, not FrameIfs, so the copy above has to come first too.
    m.SetUpFunctions(s.CurrentIfs.MapCount, MDIForm1::TableLayout::WholeIfs);
    FrameToCurrentIfs();
    for (int k = 1; k <= m.listEntryCount(); ++k)
        m.mnuNames[static_cast<std::size_t>(4 + k)]->setChecked(false);
    // The frame belongs to no list entry: a later save to the list must not replace the entry
    // shown before.
    s.CurrentListEntry = 0;
    m.ResetUndoMenu();
}

void frmCombinations::FrameToCurrentIfs() {
    Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    frmfunctions& t = frmfunctions::get();
    const IfsRecord& ifs = s.CurrentIfs;
    // Bounds the row indexes used below, for the record as well as for the text fields.
    const int n = std::clamp<int>(ifs.MapCount, 0, IfsRecord::MaxMaps);
    t.lblComment->hide();
    t.txtMaps->setText(QString::number(n));
    t.setCaption(QStringLiteral("IFS [Untitled]"));
    const bool rotationForm = m.mnuRotation->isChecked();
    for (int i = 0; i < n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        if (rotationForm) {
            // The four texts are made together from A, B, C and D. E, F and P are shown the same
            // way in both forms and are written after the branch.
            const std::array<QString, 4> texts = ftable::polarTexts(ifs.A[r], ifs.B[r], ifs.C[r], ifs.D[r]);
            t.txta[r]->setText(texts[0]);
            t.txtb[r]->setText(texts[1]);
            t.txtC[r]->setText(texts[2]);
            t.txtD[r]->setText(texts[3]);
        } else {
            t.txta[r]->setText(ftable::format3(ifs.A[r]));
            t.txtb[r]->setText(ftable::format3(ifs.B[r]));
            t.txtC[r]->setText(ftable::format3(ifs.C[r]));
            t.txtD[r]->setText(ftable::format3(ifs.D[r]));
        }
        t.txtE[r]->setText(ftable::format3(ifs.E[r]));
        t.txtF[r]->setText(ftable::format3(ifs.F[r]));
        t.txtProb[r]->setText(ftable::format3(ifs.P[r]));
    }
    // The scales are set before DrawDesign draws the new maps.
    m.setscale(true);
    m.DesignScale();
    m.mnuRun->setEnabled(true);
    m.mnuTrace->setEnabled(true);
    s.IfsModified = true;
    m.mnuNames[0]->setEnabled(true);
    frmDesign::get().DrawDesign(true);
    t.OldMapCount = static_cast<std::int16_t>(n);
}
