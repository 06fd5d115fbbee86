// Draw > Trace: trace mode on and off, its start point, dot size and dot colours.
#include "shell/MDIForm1.h"

#include "fractal_window/frmFractal.h"
#include "fractal_window/frmTracePoint.h"
#include "function_table/frmfunctions.h"
#include "function_table/TableControls.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QMenu>

namespace {

QAction* addItem(QMenu* menu, const char* name, const QString& caption) {
    // The menu owns the action it creates, so callers may keep the pointer but do not delete it.
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// " Trace On" / " Trace Off", or just "On" / "Off" when the long text does not fit the box.
void showTraceState(platform::PictureBox& box, bool on) {
    box.Cls();
    // The longer text is measured for both states, so a box of a given width uses either the long
    // pair or the short pair and does not mix them.
    const bool fits = box.TextWidth(QStringLiteral(" Trace Off")) <= box.ScaleWidth();
    if (fits)
        box.Print(on ? QStringLiteral(" Trace On") : QStringLiteral(" Trace Off"));
    else
        box.Print(on ? QStringLiteral("On") : QStringLiteral("Off"));
}

} // namespace

void MDIForm1::buildTraceMenu() {
    QMenu* trace = mnuDraw->addMenu(QStringLiteral("&Trace"));
    trace->setObjectName(QStringLiteral("mnuTracingMenu"));
    mnuTracing = trace->menuAction();
    mnuTracing->setObjectName(QStringLiteral("mnuTracing"));
    // The caption doubles as the mode switch: mnuTrace_Click tests whether it ends in "On", so any
    // new wording here has to keep that ending.
    mnuTrace = addItem(trace, "mnuTrace", QStringLiteral("&Turn Trace On"));
    mnuTrace->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuDrawTraceSetPoint = addItem(trace, "mnuDrawTraceSetPoint", QStringLiteral("&Set Initial Point..."));
    mnuDrawTraceSetPoint->setEnabled(false);
    trace->addSeparator();
    mnuColorTrace = addItem(trace, "mnuColorTrace", QStringLiteral("&Color Dots"));
    mnuColorTrace->setCheckable(true);
    // The black item starts unchecked, and from here on the two click handlers keep exactly one of
    // the pair checked.
    mnuColorTrace->setChecked(true);
    mnuBlackTrace = addItem(trace, "mnuBlackTrace", QStringLiteral("&Black Dots"));
    mnuBlackTrace->setCheckable(true);
    mnuDrawTraceDotSize = addItem(trace, "mnuDrawTraceDotSize", QStringLiteral("&Dot Size..."));

    connect(mnuTrace, &QAction::triggered, this, [this] { mnuTrace_Click(); });
    connect(mnuDrawTraceSetPoint, &QAction::triggered, this, [this] { mnuDrawTraceSetPoint_Click(); });
    connect(mnuDrawTraceDotSize, &QAction::triggered, this, [this] { mnuDrawTraceDotSize_Click(); });
    connect(mnuColorTrace, &QAction::triggered, this, [this] { mnuColorTrace_Click(); });
    connect(mnuBlackTrace, &QAction::triggered, this, [this] { mnuBlackTrace_Click(); });
}

// Toggles trace mode. The flag, the caption, the set-point item and the text in picTrace change
// together in both branches, because the caption alone decides which branch the next click takes.
void MDIForm1::mnuTrace_Click() {
    Globals& s = globals;
    if (s.IsDrawing) return;
    frmFractal& fr = frmFractal::get();
    // The caption is the switch: it offers "... On" while trace mode is off.
    const QString caption = mnuTrace->text().section(QLatin1Char('\t'), 0, 0);
    if (!caption.endsWith(QLatin1String("On"))) {
        platform::PictureBox& pic = *fr.picfractal;
        // Equal sizes allow a plain pixel copy; otherwise the picture is painted from the top left
        // corner of the box's own scale.
        if (pic.Image().size() == fr.picImage2->Image().size())
            pic.Image() = fr.picImage2->Image().copy();
        else
            pic.PaintPicture(fr.picImage2->Image(), pic.ScaleLeft(), pic.ScaleTop());
        pic.update();
        // Has to follow the restore, which replaces the image and would wipe anything drawn on it
        // before.
        fr.FractalGridAxesFP();
        s.TraceOn = false;
        mnuTrace->setText(QStringLiteral("&Turn Trace On"));
        mnuDrawTraceSetPoint->setEnabled(false);
        fr.picTrace->Cls();
        if (!s.PointsPlotted) fr.picCount->Cls();
        showTraceState(*fr.picTrace, false);
        s.TracePointSet = false;
        for (platform::PictureBox* box : {fr.picImage, fr.picMask}) {
            box->clearPicture();
            box->Cls();
        }
        return;
    }
    const frmfunctions& table = frmfunctions::get();
    // Tested before anything changes, so a refused click leaves trace mode fully off. empty()
    // comes first because txtProb[0] needs at least one element.
    if (table.txtProb.empty() || table.txtProb[0]->text().trimmed().isEmpty()) return;
    s.TraceOn = true;
    mnuTrace->setText(QStringLiteral("&Turn Trace Off"));
    mnuDrawTraceSetPoint->setEnabled(true);
    showTraceState(*fr.picTrace, true);
}

void MDIForm1::mnuDrawTraceSetPoint_Click() {
    frmTracePoint& dialog = frmTracePoint::get();
    platform::runModal(dialog);
    // With any other result the trace point stays as it was.
    if (globals.DialogResult != 1) return;
    float x = dialog.PointX, y = dialog.PointY;
    frmFractal::get().SetTracePoint(x, y);
}

void MDIForm1::mnuDrawTraceDotSize_Click() {
    platform::runModal(frmTracePointSize::get());
}

void MDIForm1::mnuColorTrace_Click() {
    // Clicking a checkable action flips it before this handler runs, so a click on the item
    // already checked would leave it unchecked. Setting both states explicitly prevents that, and
    // setChecked does not emit triggered, so the handlers do not call each other.
    mnuColorTrace->setChecked(true);
    mnuBlackTrace->setChecked(false);
}

void MDIForm1::mnuBlackTrace_Click() {
    mnuBlackTrace->setChecked(true);
    mnuColorTrace->setChecked(false);
}
