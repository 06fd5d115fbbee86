// The movie creator's frames: the two IFS chosen, the frame loop that plays and steps the movie,
// and a frame made the program's current IFS.
#include "output/frmCombinations.h"

#include "design_window/frmDesign.h"
#include "function_table/Conversions.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

using namespace platform;

// ---- the two IFS ----

void frmCombinations::InitialSetup() {
    Globals& s = g();
    InitialIfs = s.FractalList[static_cast<std::size_t>(List1->currentRow() + 1)];
    FinalIfs = s.FractalList[static_cast<std::size_t>(List2->currentRow() + 1)];
    FrameIfs.MapCount = static_cast<std::int16_t>(movie::padToSameCount(InitialIfs, FinalIfs));
    ConvertToScaleRotation();
}

void frmCombinations::ConvertToScaleRotation() {
    const bool positive = mnuOptionsAngles->isChecked();
    movie::ConvertToScaleRotation(InitialIfs, InitialSR, positive);
    movie::ConvertToScaleRotation(FinalIfs, FinalSR, positive);
}

movie::FrameSource frmCombinations::frameSource() const {
    movie::FrameSource source;
    source.initial = &InitialIfs;
    source.final = &FinalIfs;
    source.initialSR = &InitialSR;
    source.finalSR = &FinalSR;
    source.rotationMovie = List1->currentRow() == List2->currentRow();
    source.method = mnuOptionsMethod[1]->isChecked() ? movie::Method::AverageScaleRotation
                                                     : movie::Method::AverageMatrices;
    // Chosen again in one list, the rotation controls are hidden: map 1 turns about the origin.
    if (!lblRotate->isHidden()) {
        const int m = std::clamp(cmbRotate->currentIndex(), 0, IfsRecord::MaxMaps);
        const Globals& s = g();
        source.rotation = s.InitialPolygon.kind == 1 ? movie::RotationCenterCentroid(InitialIfs, m, s.TrianglePoly)
                                                     : movie::RotationCenter(InitialIfs, m, s.UnitSquarePoly);
        source.rotation.sigma = mnuOptionsRotDir[0]->isChecked() ? 1 : -1;
    }
    return source;
}

// ---- the frame loop ----

void frmCombinations::MakeMovie(int Action, bool Save) {
    picCanvas->setFocus();
    if (List1->currentRow() < 0 && List2->currentRow() < 0) {
        MsgBox(QStringLiteral("Please select the initial and final IFS."), vbExclamation, QStringLiteral("Error"));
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
    const int n = movie::stepCount(txtSteps->text());
    const movie::FrameSource source = frameSource();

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
        if (ListChanged)
            k = 1;
        else if (CurrentFrame == 1)
            k = 2;
        else if (CurrentFrame == n + 1)
            k = 1;
        break;
    case 4:
        d = -1;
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
    StopFlag = false;

    bool turned = false;
    while (k >= 1 && k <= n + 1 && !StopFlag && !g().ProgramClosing) {
        movie::ComputeFrameIfs(FrameIfs, k, n, source);
        if (mnuOptionsShowDesigns->isChecked() || g().DesignMovieRequested) DrawFrameDesigns(FrameIfs);
        Draw();
        txtFrame->setText(QStringLiteral(" %1").arg(k));
        CurrentFrame = static_cast<std::int16_t>(k);
        if (mnuOptionsCycle->isChecked() && CurrentFrame == n + 1) {
            turned = !turned;
            d = turned ? 0 : -1;
        }
        k += d;
        FrameDrawn = true;
        DoEventsNow();
        if (Action >= 3) StopFlag = true;
    }
    StopFlag = true;
    for (QAction* item : mnuOptionsRotDir)
        item->setEnabled(true);
    ListChanged = false;
    g().DesignMovieRequested = 0;
}

// ---- a frame as the current IFS ----

void frmCombinations::mnuFileSaveIFS_Click() {
    if (!bothSelected()) {
        MsgBox(QStringLiteral("No IFS frame has been created yet"), vbExclamation, QStringLiteral("Error"));
        return;
    }
    if (!StopFlag) return;
    Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    s.CurrentIfs = FrameIfs;
    s.CurrentIfs.Name = QStringLiteral("Untitled");
    m.SetUpFunctions(s.CurrentIfs.MapCount);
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
    const int n = std::clamp<int>(ifs.MapCount, 0, IfsRecord::MaxMaps);
    t.lblComment->hide();
    t.txtMaps->setText(QString::number(n));
    t.setCaption(QStringLiteral("IFS [Untitled]"));
    const bool rotationForm = m.mnuRotation->isChecked();
    for (int i = 0; i < n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        if (rotationForm) {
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
    m.setscale(true);
    m.DesignScale();
    m.mnuRun->setEnabled(true);
    m.mnuTrace->setEnabled(true);
    s.IfsModified = true;
    m.mnuNames[0]->setEnabled(true);
    frmDesign::get().DrawDesign(true);
    t.OldMapCount = static_cast<std::int16_t>(n);
}
