// Start-up and exit of the program: the main window's Load, its close request, File > Exit and
// Finish.
#include "shell/MDIForm1.h"

#include "colouring/ColouringLinks.h"
#include "colouring/frmColorStealing.h"
#include "design_window/frmDesign.h"
#include "design_window/frmPreview.h"
#include "designers/lattice/frmTilingSettings.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/ChildFrames.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/PictureBox.h"
#include "platform/System.h"
#include "platform/Twips.h"
#include "shell/frmAbout.h"
#include "shell/Module2.h"
#include "shell/SettingsFile.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <vector>

QString MDIForm1::fileErrorText(const QString& fileText, const QString& settingsText) {
    if (!fileText.isEmpty() && !settingsText.isEmpty())
        return fileText + QStringLiteral("\r\n\r\n") + settingsText;
    return fileText.isEmpty() ? settingsText : fileText;
}

QString MDIForm1::startupFileProblemText() const {
    if (!StartupFileProblem) return QString();
    switch (StartupProblemKind) {
    case 0:
        return QStringLiteral("Too many IFS entries (max 30)   ");
    case 1:
        return QStringLiteral("There was a problem reading the code for the IFS     \r\nwith name \"") +
               StartupProblemName +
               QStringLiteral("\" in the default file.   \r\nThat IFS and the rest of the file "
                              "were ignored.");
    default:
        return QStringLiteral(
            "There was a problem with the ifs or chg file.\r\nCheck that the file format is "
            "correct.   \r\n(See help file.)");
    }
}

namespace {

// The main window grows, within the screen's free area, until the stored places of the shown child
// windows lie inside its client area: the stored layout was made in a window of that size.
void growToHold(QMainWindow& window, const QMdiArea& area, const std::vector<ShellState::WindowPos>& places) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    QSize needed(0, 0);
    for (const ShellState::WindowPos& p : places)
        needed = needed.expandedTo(
            QSize(platform::twipsToPixels(p[1] + p[3]), platform::twipsToPixels(p[2] + p[4])));
    const QSize chrome = window.size() - area.viewport()->size();
    const QRect free = screen->availableGeometry();
    const QSize frame = window.frameGeometry().size() - window.size();
    // Never shrunk, never grown past the screen.
    const QSize target = (needed + chrome).boundedTo(free.size() - frame).expandedTo(window.size());
    if (target == window.size()) return;
    window.resize(target);
    QRect outer = window.frameGeometry();
    if (outer.right() > free.right()) outer.moveRight(free.right());
    if (outer.bottom() > free.bottom()) outer.moveBottom(free.bottom());
    window.move(std::max(outer.left(), free.left()), std::max(outer.top(), free.top()));
}

// A window left minimized or maximized goes back to its normal place and size; one closed while
// minimized stays closed.
void backToNormalState(platform::Form& form) {
    QMdiSubWindow* frame = form.frame();
    if (!frame || !(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) return;
    const bool hidden = frame->isHidden();
    frame->showNormal();
    if (hidden) frame->hide();
}

} // namespace

void MDIForm1::MDIForm_Load() {
    Globals& s = globals;
    platform::showPainted(*this);
    // Framed by the window system now, the window fits the screen with its frame.
    platform::fitOnScreen(*this);
    // The About box stands in front as the splash until the windows are up; the steps below let
    // it be painted whenever the window system asks.
    frmAbout& splash = frmAbout::get();
    splash.setModal(false);
    platform::showPainted(splash);
    frmfunctions& t = frmfunctions::get();
    s.InitialFigure = -1;
    RecentFileLoading = false;
    t.ColorArray();
    s.SettingsChanged = false;
    ReadSettings();
    {
        std::vector<ShellState::WindowPos> shown;
        if (!s.FunctionsHidden) shown.push_back(s.FunctionsWindowPos);
        if (!s.FractalHidden) shown.push_back(s.FractalWindowPos);
        if (!s.DesignHidden) shown.push_back(s.DesignWindowPos);
        growToHold(*this, *mdiArea, shown);
    }
    platform::servePaints();
    frmDesign& d = frmDesign::get();
    frmFractal& f = frmFractal::get();
    platform::servePaints();
    // A stored size of 0 keeps the window's own size rather than making it vanish.
    const auto place = [](platform::Form& form, const ShellState::WindowPos& p) {
        form.Move(p[1], p[2], p[3] > 0 ? p[3] : -1, p[4] > 0 ? p[4] : -1);
    };
    place(t, s.FunctionsWindowPos);
    applySettingsColours();
    MakeOrientedSquarePoly();
    MakeUnitSquarePoly();
    MakeTrianglePoly();
    MakeOrientedTrianglePoly();
    MakeHLinePoly();
    MakeOrientedHLinePoly();
    MakeOrientedVLinePoly();
    MakeVLinePoly();
    for (std::int16_t n = 5; n <= 10; ++n)
        MakeRegularPoly(n);
    s.InitialPolygon = s.OrientedSquarePoly;
    // The start-up list: the command line or default.ifs, else default.chg.
    FileOpen(QStringLiteral("ifs"));
    if (!StartupIfsOpened) FileOpen(QStringLiteral("chg"));
    platform::servePaints();
    if (!StartupListLoaded) {
        // The one-map "Untitled" IFS, built in place: nothing is unsaved.
        SetUpFunctions(1, TableLayout::WholeIfs);
        showUntitledIfs(s.ChaosGameMode != 0);
    }
    s.FractalCaption = QStringLiteral("Fractal (Random)");
    place(f, s.FractalWindowPos);
    place(d, s.DesignWindowPos);
    f.setCaption(s.FractalCaption);
    {
        // The window's own font, which its trace status box prints in.
        QFont small = f.font();
        small.setPointSize(7);
        f.setFont(small);
    }
    if (f.picTrace) {
        f.picTrace->setCursor(Qt::WhatsThisCursor);
        f.picTrace->Cls();
        f.picTrace->Print(QStringLiteral(" Trace Off"));
    }
    d.ExtraLineWidth = 0;
    if (d.picTrans) d.picTrans->setCursor(Qt::WhatsThisCursor);
    splash.hide();
    splash.cmdOk->setVisible(true);
    splash.setModal(true);
    if (!s.DesignHidden) d.Show();
    if (!s.FractalHidden) f.Show();
    if (!s.FunctionsHidden) t.Show();
    // The count box is where typing starts, once the window system gives the main window the keys.
    if (t.Visible()) t.txtMaps->setFocus(Qt::OtherFocusReason);
    if (t.txtMaps) t.txtMaps->selectWhole();
    // Files are written and read with a period whatever the system uses; say so when it differs.
    const QString test = QLocale::system().toString(1.2);
    if (t.txtCheckformat) t.txtCheckformat->setText(test);
    if (test.contains(QLatin1Char(',')))
        platform::MsgBox(
            QStringLiteral("It appears that your regional setting for numbers uses\r\na comma as a decimal "
                           "separator rather than a period.\r\n\r\nFor the program to work correctly "
                           "you should change the\r\noption in the Regional and Language Options "
                           "Control Panel   \r\nso that the period is the decimal symbol."),
            48, QStringLiteral("Warning"));
    s.PreviewShown = false;
    d.PreviewPoints = 2000;
    s.PointsToDraw = 10000;
    s.FractalXMin = t.txtWin[2]->text().toFloat();
    s.FractalXMax = t.txtWin[3]->text().toFloat();
    s.FractalYMin = t.txtWin[1]->text().toFloat();
    s.FractalYMax = t.txtWin[0]->text().toFloat();
    if (f.picCoord) f.picCoord->setFontSize(9);
    s.PointsPlotted = false;
    if (!mnuNames.empty()) mnuNames[0]->setEnabled(true);
    if (mnuUndo) mnuUndo->setEnabled(false);
    if (QAction* undo = ToolbarButtons[tbUndo]) undo->setEnabled(false);
    d.AdjustDesignMenu(false);
    BoundingBoxes(0);
    s.RandomAlgorithm = true;
    s.FractalStartTop = f.Top();
    s.FractalStartLeft = f.Left();
    s.DesignStartTop = d.Top();
    s.DesignStartLeft = d.Left();
    s.FunctionsStartTop = t.Top();
    s.FunctionsStartLeft = t.Left();
    if (!(s.DesignHidden && s.FractalHidden && s.FunctionsHidden)) {
        const QMdiSubWindow* active = mdiArea->currentSubWindow();
        const platform::Form* shown[] = {&t, &f, &d};
        for (int i = 0; i < 3; ++i)
            if (active && active == shown[i]->frame()) mnuWin[static_cast<std::size_t>(i)]->setChecked(true);
    }
    s.PaletteFolder = ProgramFolder;
    t.SelectOnFocus = true;
    d.GridStepX = d.GridStepY = 0.1f;
    f.GridStepX = f.GridStepY = 0.1f;
    s.FigureLineWidth = 1;
    if (mnuEditToolTips) mnuEditToolTips->setChecked(s.ShowToolTips);
    s.CustomColors = {};
    f.TraceDotSize = 3;
    SetShortcutCaptions();
    ApplyToolTips();
    s.StartupDone = true;
    // Size limits from here on, when the windows stand where they belong.
    Module2::Hook(&f);
    Module2::Hook(&d);
    Module2::Hook(this);
    const QString message = fileErrorText(startupFileProblemText(), StartupSettingsMessage);
    if (!message.isEmpty()) platform::MsgBox(message, 48, QStringLiteral("File Error"));
}

void MDIForm1::MDIForm_QueryUnload(bool& cancel) {
    if (ExitConfirmed) return;
    if (!commitTypedValue() || ((globals.currentIfsUnsaved() || globals.listUnsaved()) && CheckSave() == 2)) {
        cancel = true;
        return;
    }
    Finish();
}

void MDIForm1::mnuExit_Click() {
    if (!commitTypedValue()) return;
    if ((globals.currentIfsUnsaved() || globals.listUnsaved()) && CheckSave() == 2) return;
    ExitConfirmed = true;
    Finish();
}

void MDIForm1::Finish() {
    Globals& s = globals;
    s.ProgramClosing = true;
    // Every drawing stops: the deterministic levels and their loops watch StopIterating only, and
    // the program ends only when the drawing that yielded to this exit returns.
    s.IsDrawing = false;
    s.StopIterating = true;
    if (HelpShown) CloseHelpWindows();
    frmFractal& f = frmFractal::get();
    frmDesign& d = frmDesign::get();
    frmfunctions& t = frmfunctions::get();
    // Every window whose place the settings keep is compared and written at its normal place. A
    // window restored here is activated, which must not pass on another window's maximized state.
    platform::stopMaximizingTheArea(mdiArea);
    std::vector<platform::Form*> placed{&d, &f, &t};
    if (hasForm<frmPreview>()) placed.push_back(&frmPreview::get());
    if (hasForm<frmColorStealing>() && frmColorStealing::get().FormLoaded)
        placed.push_back(&frmColorStealing::get());
    if (frmTilingSettings* options = frmTilingSettings::loaded()) placed.push_back(options);
    for (platform::Form* form : placed)
        backToNormalState(*form);
    // A moved window, or a main window shown or hidden since the last exit, is worth a new file.
    if (!s.SettingsChanged)
        s.SettingsChanged = f.Top() != s.FractalStartTop || f.Left() != s.FractalStartLeft ||
                            d.Top() != s.DesignStartTop || d.Left() != s.DesignStartLeft ||
                            t.Top() != s.FunctionsStartTop || t.Left() != s.FunctionsStartLeft ||
                            t.Visible() == s.FunctionsHidden || f.Visible() == s.FractalHidden ||
                            d.Visible() == s.DesignHidden || colouring::stealingWindowMoved() ||
                            (hasForm<frmPreview>() && (frmPreview::get().Top() != s.PreviewStartTop ||
                                                       frmPreview::get().Left() != s.PreviewStartLeft)) ||
                            (frmTilingSettings::loaded() &&
                             (frmTilingSettings::get().Left() != s.TilingOptionsStartLeft ||
                              frmTilingSettings::get().Top() != s.TilingOptionsStartTop));
    if (s.SettingsDefaulted || s.SettingsChanged) WriteSettings();
    hide();
    m_finished = true;
    // Ends the event loop; the windows go with the main window.
    QCoreApplication::exit(0);
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    if (m_finished) {
        event->accept();
        return;
    }
    // A close that comes while the exit is under way (the second click of a double click on the
    // close box, delivered while Finish lets events run) asks nothing: that exit ends the program.
    if (globals.ProgramClosing) {
        event->ignore();
        return;
    }
    bool cancel = false;
    MDIForm_QueryUnload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}
