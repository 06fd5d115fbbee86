// The document operations of the main window: the one-map "Untitled" document, showing a list
// entry everywhere, the "*" of unsaved edits and the question before unsaved work is dropped.
#include "shell/MDIForm1.h"

#include "colouring/frmColorStealing.h"
#include "design_window/frmDesign.h"
#include "document/DocumentNeighbours.h"
#include "fractal_window/frmFractal.h"
#include "function_table/Conversions.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"

#include <QAction>
#include <QLabel>
#include <QWidget>

#include <cmath>

namespace {

bool checked(QAction* a) {
    return a && a->isChecked();
}

double signOf(double v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// The angle rule of the scale/rotation form for the pair (x, y), in degrees.
float angleOf(double x, double y) {
    constexpr double deg = 57.29577950560105;
    if (x == 0) return static_cast<float>(90 * signOf(y));
    if (x > 0) return static_cast<float>(std::atan(y / x) * deg);
    if (y == 0) return 180.0f;
    return static_cast<float>(std::atan(y / x) * deg + 180 * signOf(y));
}

} // namespace

void MDIForm1::InitializeIFS(std::int16_t isChaosGame, std::int16_t headingsOnly) {
    if (headingsOnly != 0) {
        ResetIFSheadings(isChaosGame);
        return;
    }
    Globals& s = globals;
    IfsRecord& ifs = s.CurrentIfs;
    frmfunctions& t = frmfunctions::get();
    SetUpFunctions(1, TableLayout::WholeIfs);
    showUntitledIfs(isChaosGame != 0);
    ifs.CommentCount = 0;
    ifs.Comments = IfsRecord::blankComments();
    for (int i = 1; i < IfsRecord::MaxMaps; ++i) {
        for (int c = 1; c <= 7; ++c)
            ifs.coef(i, c) = 0;
        for (int c = 5; c <= 9; ++c)
            ifs.cg(i, c) = 0;
    }
    ifs.IsChaosGame = true;
    ResetIFSheadings(isChaosGame);
    if (isChaosGame != 0) {
        t.txtFPx[0]->setText(QStringLiteral("0.000"));
        t.txtFPy[0]->setText(QStringLiteral("0.000"));
    }
    // A cell that keeps the focus through this has nothing typed into it: leaving it commits
    // nothing.
    for (int c = 1; c <= 9; ++c)
        s.OldCellText[0][static_cast<std::size_t>(c)] = t.cell(c, 0)->text();
    const QString bounds[4] = {QStringLiteral("1.100"), QStringLiteral("-0.100"), QStringLiteral("-0.100"),
                               QStringLiteral("1.100")};
    for (int k = 0; k < 4; ++k)
        t.txtWin[k]->setText(bounds[k]);
    bool margin = false;
    frmFractal::get().ScalefrmFractalWindows(s.FractalXMin, s.FractalXMax, s.FractalYMin, s.FractalYMax,
                                             margin);
    for (int k = 0; k < 4; ++k)
        t.txtDesign[k]->setText(bounds[k]);
    frmDesign::get().ScaleDesignWindows();
    s.markMatchingItsFile();
    ResetUndoMenu();
}

void MDIForm1::showUntitledIfs(bool chaosGame) {
    IfsRecord& ifs = globals.CurrentIfs;
    frmfunctions& t = frmfunctions::get();
    ifs.MapCount = 1;
    ifs.Name = QStringLiteral("Untitled");
    ifs.A[0] = 0.5f, ifs.B[0] = 0, ifs.C[0] = 0, ifs.D[0] = 0.5f, ifs.E[0] = 0, ifs.F[0] = 0, ifs.P[0] = 1;
    ifs.Move1[0] = QStringLiteral("S");
    ifs.Move2[0] = ifs.Move3[0] = ifs.Move4[0] = QString();
    ifs.Ratio[0] = 0.5f, ifs.Angle[0] = 0, ifs.CGProb[0] = 1, ifs.FixedX[0] = 0, ifs.FixedY[0] = 0;
    t.OldMapCount = 1;
    t.setCaption(QStringLiteral("IFS [Untitled]"));
    if (!chaosGame) {
        const bool rotation = checked(mnuRotation);
        t.txta[0]->setText(QStringLiteral("0.500"));
        t.txtb[0]->setText(rotation ? QStringLiteral("0.500") : QStringLiteral("0.000"));
        t.txtC[0]->setText(rotation ? QStringLiteral("0.00") : QStringLiteral("0.000"));
        t.txtD[0]->setText(rotation ? QStringLiteral("0.00") : QStringLiteral("0.500"));
        t.txtE[0]->setText(QStringLiteral("0.000"));
        t.txtF[0]->setText(QStringLiteral("0.000"));
    } else {
        t.txta[0]->setText(QStringLiteral("S"));
        t.txtb[0]->clear();
        t.txtC[0]->clear();
        t.txtD[0]->clear();
        t.txtE[0]->setText(QStringLiteral("0.500"));
        t.txtF[0]->setText(QStringLiteral("0.00"));
    }
    t.txtProb[0]->setText(QStringLiteral("1.000"));
}

void MDIForm1::ShowListEntry(std::int16_t k) {
    Globals& s = globals;
    if (k < 1 || k > DocumentState::MaxListEntries) return;
    IfsRecord& r = s.FractalList[static_cast<size_t>(k)];
    const int n = r.MapCount;
    if (n <= 0 || n > IfsRecord::MaxMaps) {
        platform::MsgBox(QStringLiteral("This IFS has no functions.   "), 48, QStringLiteral("Error"));
        return;
    }
    frmfunctions& t = frmfunctions::get();
    if (!RecentFileLoading && t.picCompact) t.picCompact->hide();
    // The table is laid out for n maps first, so that every row written below exists.
    SetUpFunctions(static_cast<std::int16_t>(n), TableLayout::WholeIfs);
    const bool rotation = checked(mnuRotation);
    float sum = 0;
    for (int i = 0; i < n; ++i) {
        if (!rotation) {
            t.txta[i]->setText(ftable::format3(r.A[i]));
            t.txtb[i]->setText(ftable::format3(r.B[i]));
            t.txtC[i]->setText(ftable::format3(r.C[i]));
            t.txtD[i]->setText(ftable::format3(r.D[i]));
        } else {
            const double a = r.A[i], b = r.B[i], c = r.C[i], d = r.D[i];
            t.txta[i]->setText(ftable::format3(conversions::roundTo(std::sqrt(a * a + c * c), 4)));
            t.txtb[i]->setText(ftable::format3(conversions::roundTo(std::sqrt(b * b + d * d), 4)));
            t.txtC[i]->setText(ftable::format2(angleOf(a, c)));
            t.txtD[i]->setText(ftable::format2(angleOf(d, -b)));
        }
        t.txtE[i]->setText(ftable::format3(r.E[i]));
        t.txtF[i]->setText(ftable::format3(r.F[i]));
        t.txtProb[i]->setText(ftable::format3(r.P[i]));
        sum += r.P[i];
    }
    if (sum == 0) {
        // Equal probabilities; the last map takes what is left, so that they add up to 1.
        const float q = static_cast<float>(conversions::roundTo(1.0 / n, 6));
        for (int i = 0; i < n - 1; ++i) {
            r.P[i] = q;
            t.txtProb[i]->setText(ftable::format3(q));
        }
        const double last = 1.0 - (n - 1) * double(q);
        t.txtProb[n - 1]->setText(ftable::format3(last));
        r.P[n - 1] = static_cast<float>(conversions::roundTo(last, 6));
    }
    // A cell remembers what it shows: one that keeps the keys through this, with nothing typed,
    // has no edit to commit when it is left.
    for (int i = 0; i < n; ++i)
        for (int c = 1; c <= 7; ++c)
            s.OldCellText[static_cast<size_t>(i)][static_cast<size_t>(c)] = t.cell(c, i)->text();
    t.setCaption(QStringLiteral("IFS [") + r.Name.trimmed() + QStringLiteral("]"));
    if (t.lblComment) t.lblComment->setVisible(r.CommentCount > 0);
    PreviousMapCount = s.CurrentIfs.MapCount;
    s.CurrentIfs = r;
    if (!RecentFileLoading && t.picCompact) t.picCompact->show();
    ShownEntryMapCount = static_cast<std::int16_t>(n);
    SetUpFunctions(static_cast<std::int16_t>(n), TableLayout::WholeIfs);
    DesignScale();
    setscale(true);
    frmDesign& design = frmDesign::get();
    design.DrawDesign(true);
    if (design.picCoord && !design.picPaste->isVisible()) design.picCoord->Cls();
    PointCount = 0;
    frmFractal& f = frmFractal::get();
    if (f.picCount) f.picCount->Cls();
    if (checked(mnuDrawType.size() > 1 ? mnuDrawType[1] : nullptr)) showDeterministicEntry(f);
    if (f.picfractal) f.picfractal->setVisible(true);
    platform::DoEvents();
    for (int i = 0; i < s.CurrentIfs.MapCount; ++i)
        BoundingBoxes(i);
    if (mnuRun) mnuRun->setEnabled(true);
    if (mnuTrace) mnuTrace->setEnabled(true);
    s.PointsPlotted = false;
    s.markMatchingItsFile();
    s.ListIfsLoaded = true;
    s.IsMapSelected = false;
    s.TracePointSet = false;
    if (!mnuNames.empty()) mnuNames[0]->setEnabled(true);
    t.OldMapCount = s.CurrentIfs.MapCount;
    s.CurrentListEntry = k;
    if (s.StartupDone && mnuColors.size() > 2 && mnuColors[2]->isChecked())
        frmColorStealing::get().ConfigureComboList();
}

// In deterministic mode a new entry starts again from its initial figure, fitted to the window.
void MDIForm1::showDeterministicEntry(frmFractal& f) {
    Globals& s = globals;
    f.picfractal->clearPicture();
    if (f.HasPlacedPicture && s.InitialFigure < 7)
        f.picfractal->PaintPicture(f.picPaste->Image(), f.picfractal->userX(f.picPaste->x()),
                                   f.picfractal->userY(f.picPaste->y()));
    else
        f.HasPlacedPicture = f.picPaste->isVisible();
    bool cancelled = false;
    DrawDetWindowFigure(s.InitialFigure == -1 ? 0 : s.InitialFigure, false, true, cancelled);
    s.FittedXMin = s.FractalXMin;
    s.FittedXMax = s.FractalXMax;
    s.FittedYMin = s.FractalYMin;
    s.FittedYMax = s.FractalYMax;
    s.IterationLevel = 0;
    if (mnuZoom) mnuZoom->setEnabled(true);
    if (mnuDrawZoom) mnuDrawZoom->setEnabled(true);
    f.picImage2->Image() = f.picfractal->Image().copy();
    f.FractalGridAxesFP();
}

void MDIForm1::AddAsterickToName() {
    Globals& s = globals;
    if (s.CurrentIfs.Name == QLatin1String("Untitled")) return;
    frmfunctions& t = frmfunctions::get();
    QString cap = t.Caption();
    // The mark of the locked view stays behind the name.
    const QString locked = QStringLiteral(" LOCKED");
    const QString tail = cap.endsWith(locked) ? locked : QString();
    cap.chop(tail.size());
    const QString open = QStringLiteral("IFS [");
    if (!cap.startsWith(open) || !cap.endsWith(QLatin1Char(']'))) return;
    const QString inside = cap.mid(open.size(), cap.size() - open.size() - 1);
    // The caption shows the document's name (as stored, or trimmed), marked or not: which of the
    // two it is is decided by the name, so that a name ending in "*" is not taken for the mark.
    QString shown = inside.endsWith(QLatin1Char('*')) ? inside.chopped(1) : inside;
    for (const QString& name : {s.CurrentIfs.Name, s.CurrentIfs.Name.trimmed()})
        if (inside == name || inside == name + QLatin1Char('*')) {
            shown = name;
            break;
        }
    const bool marked = inside.size() > shown.size();
    if (s.EditCount == 0 && marked) {
        t.setCaption(open + shown + QStringLiteral("]") + tail);
    } else if (!marked && s.EditCount > 0) {
        t.setCaption(open + shown + QStringLiteral("*]") + tail);
        // An edited IFS is no longer the one the recursive designers' drawings were made for.
        s.KochRecursion = false;
        s.LineFractalRecursion = false;
        s.VerticalLineFigure = false;
        s.SquareFigure = 0;
        s.LineDialogFigure = false;
    }
}

void MDIForm1::currentIfsSaved() {
    Globals& s = globals;
    s.markMatchingItsFile();
    AddAsterickToName();
    // Edits count from what was saved: an undo stepping back past it would make the document differ
    // from the file while counting no edit.
    if (undoChangesDocument()) ResetUndoMenu();
    // The same for the open moves editor: its Cancel goes back no further than the save.
    if (docnb::scaleCGVisible()) docnb::scaleCGTakeReturnPoint();
}

std::int16_t MDIForm1::CheckSave() {
    const Globals& s = globals;
    const bool ifs = s.currentIfsUnsaved();
    const bool list = s.ListModified;
    QString reason;
    if (ifs && list)
        reason = QStringLiteral(
            "The current IFS code has not been saved.   \r\nThe fractals list has been modified.");
    else if (ifs)
        reason = QStringLiteral("The current IFS code has not been saved.   ");
    else if (list)
        reason = QStringLiteral("The fractals list has been modified.    ");
    const QString prompt =
        reason + QStringLiteral("\r\n\r\nClick Cancel to return and save.\r\nClick Ok to continue "
                                "without saving.\r\n");
    return static_cast<std::int16_t>(
        platform::MsgBox(prompt, 33, QStringLiteral("Continue without saving?")));
}
