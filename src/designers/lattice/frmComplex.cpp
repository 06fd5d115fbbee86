/*
 * Builds an IFS from a complex base typed in Cartesian or polar form and can draw the fractal from
 * the base itself instead of through the IFS. MakeComplexIFS checks and stores the base, and
 * afterCreate then applies the chosen drawing method to the menus, the caption and the fractal
 * window. Plot continues the base drawing from PointCount, where 0 means a fresh start. The global
 * ComplexBaseDrawing tells which method is in force, and the ways out of the dialog lead back to
 * the IFS method unless the program is closing.
 */
#include "designers/lattice/frmComplex.h"

#include "colouring/frmPixelColoring.h"
#include "common/Module1.h"
#include "common/SelectOnFocus.h"
#include "designers/lattice/LatticeControls.h"
#include "document/IfsRecord.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Focus.h"
#include "platform/PictureBox.h"
#include "platform/TextBoxes.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

constexpr int ItemComplex = 8;

DesignerWindow::Protocol complexProtocol() {
    DesignerWindow::Protocol p;
    p.windowItem = ItemComplex;
    p.activation = DesignerWindow::Activation::FixedSizeAlways;
    return p;
}

void setFractalCaption(const QString& caption) {
    g().FractalCaption = caption;
    frmFractal::get().setCaption(caption);
}

} // namespace

frmComplex& frmComplex::get() {
    return MDIForm1::instance().form<frmComplex>();
}

frmComplex::frmComplex() : DesignerWindow(QStringLiteral("frmComplex"), complexProtocol()) {
    setCaption(QStringLiteral("Complex Bases"));
    setFixedSize(318, 346);
    using namespace lattice::controls;
    auto* selectOnFocus = new ::SelectOnFocus(this, SelectOnFocus);
    // Both number boxes are made here so that they are also registered with the select-on-focus
    // helper.
    const auto textBox = [this, selectOnFocus](QWidget* parent, const char* name, QRect r) {
        auto* t = place(new TextBox(parent), name, r);
        selectOnFocus->watch(t);
        return t;
    };

    fraBase = new QGroupBox(QStringLiteral("Base"), this);
    fraBase->setGeometry(8, 6, 302, 132);
    Picture1 = new PictureBox(fraBase);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(4, 18, 294, 110);
    Picture1->setPixelSize(294, 110);
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->setBackColor(fromQColor(palette().color(QPalette::Window)));
    // Qt makes sibling radio buttons exclusive by parent. Picture1, fraMethod and fraColor thus
    // hold three independent choices, and moving a button to another parent would change its
    // group.
    opt1 = option(Picture1, QStringLiteral("a+bi"), "opt1", {6, 6, 100, 22});
    opt2 = option(Picture1, QStringLiteral("R*exp(Ai)"), "opt2", {6, 34, 100, 22});
    Label1 = label(Picture1, QStringLiteral("a"), "Label1", {122, 8, 20, 20});
    txta = textBox(Picture1, "txta", {142, 6, 146, 24});
    Label2 = label(Picture1, QStringLiteral("b"), "Label2", {122, 36, 20, 20});
    txtb = textBox(Picture1, "txtb", {142, 34, 146, 24});
    cmdExample = button(Picture1, QStringLiteral("Example"), "cmdExample", {6, 74, 110, 28});
    cmdCreate = button(Picture1, QStringLiteral("Create IFS"), "cmdCreate", {142, 74, 146, 28});
    opt1->setChecked(true);

    fraMethod = new QGroupBox(QStringLiteral("Drawing Method"), this);
    fraMethod->setGeometry(8, 144, 302, 98);
    optDrawBase =
        option(fraMethod, QStringLiteral("Use base representation"), "optDrawBase", {10, 20, 280, 22});
    optDrawRegular = option(fraMethod, QStringLiteral("Use IFS method"), "optDrawRegular", {10, 44, 280, 22});
    lblWarning = label(fraMethod, QStringLiteral("(Must leave this dialog box open to use this method)"),
                       "lblWarning", {28, 66, 266, 28});
    lblWarning->setWordWrap(true);
    optDrawRegular->setChecked(true);
    // The starting states are set by hand to match optDrawRegular_Click, because setChecked does
    // not emit clicked.
    lblWarning->setEnabled(false);

    fraColor = new QGroupBox(QStringLiteral("Color Scheme"), this);
    fraColor->setGeometry(8, 248, 302, 52);
    optPixelColor = option(fraColor, QStringLiteral("Use pixel count"), "optPixelColor", {10, 22, 130, 22});
    optIFScolor = option(fraColor, QStringLiteral("Use IFS colors"), "optIFScolor", {146, 22, 150, 22});
    optIFScolor->setChecked(true);
    optPixelColor->setEnabled(false);

    cmdCancel = button(this, QStringLiteral("Cancel"), "cmdCancel", {8, 310, 96, 28});
    cmdClose = button(this, QStringLiteral("Close"), "cmdClose", {111, 310, 96, 28});
    cmdHelp = button(this, QStringLiteral("Help"), "cmdHelp", {214, 310, 96, 28});

    connect(opt1, &QRadioButton::clicked, this, [this] { opt1_Click(); });
    connect(opt2, &QRadioButton::clicked, this, [this] { opt2_Click(); });
    connect(cmdExample, &QPushButton::clicked, this, [this] { cmdExample_Click(); });
    connect(cmdCreate, &QPushButton::clicked, this, [this] { cmdCreate_Click(); });
    connect(optDrawBase, &QRadioButton::clicked, this, [this] { optDrawBase_Click(); });
    connect(optDrawRegular, &QRadioButton::clicked, this, [this] { optDrawRegular_Click(); });
    connect(optIFScolor, &QRadioButton::clicked, this, [this] { optIFScolor_Click(); });
    connect(optPixelColor, &QRadioButton::clicked, this, [this] { optPixelColor_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });

    Form_Load();
}

void frmComplex::Form_Load() {
    // A starting base that passes the modulus test: sqrt(0.4225 + 0.09) is about 0.716. The texts
    // do not reach BaseA and BaseB until MakeComplexIFS accepts them.
    txta->setText(QStringLiteral("0.65"));
    txtb->setText(QStringLiteral("-0.3"));
    FormLoaded = true;
}

lattice::BaseForm frmComplex::baseForm() const {
    return opt1->isChecked() ? lattice::BaseForm::Cartesian : lattice::BaseForm::Polar;
}

// ---- the base ----

void frmComplex::opt1_Click() {
    // The labels change and the texts stay, so the same two numbers are then read in the other
    // form.
    Label1->setText(QStringLiteral("a"));
    Label2->setText(QStringLiteral("b"));
    platform::focusAfterClick(txta);
}

void frmComplex::opt2_Click() {
    Label1->setText(QStringLiteral("R"));
    Label2->setText(QStringLiteral("A"));
    platform::focusAfterClick(txta);
}

void frmComplex::cmdExample_Click() {
    // Steps to the next example and wraps to 0 after the last one.
    ExampleNumber = std::int16_t((ExampleNumber + 1) % lattice::ExampleCount);
    const lattice::ComplexExample& e = lattice::complexExample(ExampleNumber);
    if (e.form == lattice::BaseForm::Cartesian) {
        opt1->setChecked(true);
        // Called directly because setChecked does not emit clicked; without it the labels would
        // keep the old form's letters.
        opt1_Click();
    } else {
        opt2->setChecked(true);
        opt2_Click();
    }
    txta->setText(QLatin1String(e.first));
    txtb->setText(QLatin1String(e.second));
}

// ---- Create ----

void frmComplex::cmdCreate_Click() {
    Create();
}

bool frmComplex::BuildIfs() {
    return MakeComplexIFS();
}

bool frmComplex::MakeComplexIFS() {
    Evaluator& evaluator = g().SharedEvaluator;
    // Read into the stored base only once the base is accepted: a refused one must not be the base
    // that a later drawing plots.
    float first = BaseA, second = BaseB;
    if (!evaluator.Evaluate(txta->text(), first)) {
        MsgBox(QStringLiteral("Cannot evaluate expression for a  "), vbExclamation, QStringLiteral("Error"));
        return false;
    }
    if (!evaluator.Evaluate(txtb->text(), second)) {
        MsgBox(QStringLiteral("Cannot evaluate expression for b  "), vbExclamation, QStringLiteral("Error"));
        return false;
    }
    const lattice::ComplexBase base = lattice::baseOf(baseForm(), first, second);
    // Tested on the complex number rather than on the entered pair, so one check covers both
    // forms. In polar form the modulus is the size of R, whatever the angle.
    if (!lattice::modulusBelowOne(base)) {
        MsgBox(lattice::modulusMessage(base), vbExclamation, QStringLiteral("Error"));
        txta->setFocus();
        return false;
    }
    // The numbers are kept as entered, not as a complex number, which is why Plot passes
    // baseForm() along with them.
    BaseA = first;
    BaseB = second;
    IfsRecord built = g().CurrentIfs;
    lattice::makeComplexIfs(base, built);
    commitIfs(built, Commit{});
    // Makes the next Plot call start over instead of adding points of the new base to those of the
    // old one.
    PointCount = 0;
    return true;
}

void frmComplex::afterCreate() {
    Picture1->setFocus();
    Globals& s = g();
    // The method may have been chosen before an IFS existed, when the option handlers return
    // early. It takes effect here.
    s.ComplexBaseDrawing = optDrawBase->isChecked();
    if (s.ComplexBaseDrawing) {
        useBaseDrawing();
    } else {
        showDrawingKind(false);
        s.ComplexBaseDrawing = false;
    }
    // Cleared last, after the menus, caption and drawing flag have been settled.
    MDIForm1::instance().ClearImage(false);
}

// ---- the drawing method ----

void frmComplex::showDrawingKind(bool questionPointerForRandom) {
    MDIForm1& m = MDIForm1::instance();
    // Undoes the disabling done by useBaseDrawing, so that the drawing type can be chosen again.
    // The type that is checked then decides the caption and the pointer.
    m.mnuDrawType[0]->setEnabled(true);
    m.mnuDrawType[1]->setEnabled(true);
    frmFractal& fr = frmFractal::get();
    if (m.mnuDrawType[0]->isChecked()) {
        setFractalCaption(QStringLiteral("Fractal (Random)"));
        // With false the pointer is left as it is for random drawing, not reset. The deterministic
        // branch removes the question pointer in either case.
        if (questionPointerForRandom) fr.picTrace->setCursor(Qt::WhatsThisCursor);
    } else {
        setFractalCaption(QStringLiteral("Fractal (Deterministic)"));
        fr.picTrace->unsetCursor();
    }
}

void frmComplex::useBaseDrawing() {
    MDIForm1& m = MDIForm1::instance();
    // A deterministic choice is switched to the other type before both items are disabled;
    // afterwards the menu could not be used to change it.
    if (m.mnuDrawType[1]->isChecked()) m.mnuDrawType_Click(0);
    m.mnuDrawType[0]->setEnabled(false);
    m.mnuDrawType[1]->setEnabled(false);
    setFractalCaption(QStringLiteral("Fractal"));
    frmFractal::get().picTrace->setCursor(Qt::WhatsThisCursor);
    g().ComplexBaseDrawing = true;
}

void frmComplex::optDrawBase_Click() {
    optPixelColor->setEnabled(true);
    optIFScolor->setText(QStringLiteral("Use IFS(1) color"));
    lblWarning->setEnabled(true);
    // Before an IFS is created the click changes this dialog alone; afterCreate applies the method
    // later.
    if (!IfsCreated) return;
    platform::focusAfterClick(Picture1);
    // The clear touches neither the menus nor the caption, so it may follow them.
    useBaseDrawing();
    MDIForm1::instance().ClearImage(false);
}

void frmComplex::optDrawRegular_Click() {
    optPixelColor->setEnabled(false);
    optPixelColor->setChecked(false);
    // Qt ignores an attempt to uncheck the checked button of an exclusive group, so checking this
    // button is what clears a chosen optPixelColor.
    optIFScolor->setChecked(true);
    optIFScolor->setText(QStringLiteral("Use IFS colors"));
    lblWarning->setEnabled(false);
    if (!IfsCreated) return;
    platform::focusAfterClick(Picture1);
    MDIForm1::instance().ClearImage(false);
    showDrawingKind(false);
    // Reached only with a created IFS, like the clearing and the menu update above it.
    g().ComplexBaseDrawing = false;
}

void frmComplex::selectIfsMethod() {
    // Does nothing when the IFS method is already chosen, which avoids clearing the picture
    // without need. Otherwise the handler is called directly, since setChecked does not emit
    // clicked.
    if (optDrawRegular->isChecked()) return;
    optDrawRegular->setChecked(true);
    optDrawRegular_Click();
}

void frmComplex::optIFScolor_Click() {
    platform::focusAfterClick(Picture1);
}

void frmComplex::optPixelColor_Click() {
    platform::focusAfterClick(Picture1);
}

// ---- Cancel, Close, the close box ----

void frmComplex::cmdCancel_Click() {
    // Recorded before the base class's handler runs, and read by beforeHide to decide whether the
    // fractal window must be brought back as well.
    m_restoresOnCancel = IfsCreated && !g().ListIfsLoaded;
    DesignerWindow::cmdCancel_Click();
}

void frmComplex::cmdClose_Click() {
    // Sets the question pointer for random drawing. If selectIfsMethod below calls
    // showDrawingKind(false), that call leaves this pointer in place.
    showDrawingKind(true);
    txta->setFocus();
    // Chosen while the IFS still counts as created, so the fractal window leaves the base drawing.
    selectIfsMethod();
    DesignerWindow::cmdClose_Click();
}

void frmComplex::Form_QueryUnload(bool& cancel, int unloadMode) {
    // When the whole program is closing, the other windows and the drawing method are left alone.
    // The base class gets the request in both cases.
    if (!g().ProgramClosing) {
        showDrawingKind(true);
        txta->setFocus();
        selectIfsMethod();
    }
    DesignerWindow::Form_QueryUnload(cancel, unloadMode);
}

void frmComplex::beforeHide(HideReason reason) {
    // Hiding for other reasons needs nothing here; cmdClose_Click and Form_QueryUnload do their
    // own resetting.
    if (reason != HideReason::Cancel) return;
    if (m_restoresOnCancel) {
        // The document is back; the fractal window leaves the base drawing.
        txta->setFocus();
        showDrawingKind(true);
        MDIForm1& m = MDIForm1::instance();
        // The extra call is made for deterministic drawing only. The flag is cleared next, so a
        // later Cancel cannot act on an old decision.
        if (m.mnuDrawType[1]->isChecked()) frmFractal::get().ZoomOut(-1, false);
        m_restoresOnCancel = false;
    }
    // Runs on every Cancel, also when nothing was restored, so the dialog does not keep the base
    // method selected.
    selectIfsMethod();
}

void frmComplex::cmdHelp_Click() {
    Picture1->setFocus();
    MDIForm1::instance().GetHelpFile(QStringLiteral("howtocreatecomplexbasedesign.html"));
}

// ---- the base representation ----

void frmComplex::startOverWhenShown() {
    if (!MDIForm1::exists()) return;
    MDIForm1& m = MDIForm1::instance();
    // hasForm is asked first, so get() is called only for a form that already exists. Setting the
    // count to 0 makes the next Plot start from the beginning.
    if (m.hasForm<frmComplex>() && get().Visible()) get().PointCount = 0;
}

void frmComplex::Plot(std::int32_t& count) {
    Globals& s = g();
    frmFractal& fr = frmFractal::get();
    PictureBox& pic = *fr.picfractal;
    // A count of 0 is the signal to restart the stored plot; with any other count the drawing goes
    // on from where it stopped.
    if (PointCount == 0) m_plot.startOver();
    m_plot.ComputePowers(baseForm(), BaseA, BaseB);

    lattice::PlotRun run;
    run.limit = lattice::plotLimit(count, PointCount);
    // Set before the run because keepGoing points to this flag: code that runs during DoEvents can
    // clear it to ask the plot to stop.
    s.IsDrawing = true;
    // The number of hit cells along an axis is the picture's width in pixels, capped at HitCells.
    const float cells =
        float(std::min(lattice::HitCells, int(pic.ScaleX(pic.ScaleWidth(), vbUser, vbPixels))));
    run.xmin = s.FractalXMin;
    run.ymin = s.FractalYMin;
    // Cells per world unit: 400 cells over a window from -2 to 2 give 100. Both axes use the same
    // cell count, so each scale depends on its own side of the window.
    run.sx = cells / (s.FractalXMax - s.FractalXMin);
    run.sy = cells / (s.FractalYMax - s.FractalYMin);

    const frmPixelColoring& colouring = frmPixelColoring::get();
    run.scale.numColors = colouring.NumColors;
    for (std::size_t i = 0; i < run.scale.colours.size(); ++i)
        run.scale.colours[i] = colouring.picColors[i]->BackColor();
    // The first threshold is fixed at 0, so the loop starts at 1 and the text box of index 0 is
    // not read.
    run.scale.thresholds[0] = 0;
    for (std::size_t i = 1; i < run.scale.thresholds.size(); ++i) {
        const double t = std::nearbyint(Module1::leadingNumber(colouring.txtCount[i]->text()));
        // Clamped while still a double, because converting a value outside the 32-bit range would
        // be undefined: 3000000000 becomes 2147483647.
        run.scale.thresholds[i] = std::int32_t(std::clamp(t, double(INT32_MIN), double(INT32_MAX)));
    }
    // The first map's colour stands for the whole picture, in keeping with the "Use IFS(1) color"
    // label.
    run.mapColour = frmfunctions::get().picColor[0]->BackColor();
    run.byMapColour = optIFScolor->isChecked();

    const auto showCount = [&] {
        fr.picCount->Cls();
        fr.picCount->Print(QLatin1Char(' ') + QString::number(PointCount));
        pic.update();
    };
    const auto findTargets = [&](lattice::PlotRun& r) {
        r.targets = {engine::PlotTarget::of(pic), engine::PlotTarget::of(*fr.picImage2),
                     engine::PlotTarget::of(*fr.picMask)};
    };
    // The targets must be filled before the run begins; the yield callback refreshes them later.
    findTargets(run);
    run.keepGoing = &s.IsDrawing;
    QElapsedTimer frame;
    frame.start();
    run.yield = [&](lattice::PlotRun& r) {
        // The count and picture are refreshed at most once per 15 ms, while events are handled on
        // each yield. Refreshing at every yield would spend more of the run on display.
        if (frame.elapsed() >= 15) {
            frame.restart();
            showCount();
        }
        // Handlers run inside this call and may change options, pictures or IsDrawing, so what the
        // plot depends on is read again after it, not before.
        DoEvents();
        // The colour choice is the user's at any time; the pictures may have been reallocated.
        r.byMapColour = optIFScolor->isChecked();
        findTargets(r);
    };
    m_plot.plot(run, PointCount);
    // Shows the final state, which the 15 ms limit may have kept from the screen.
    showCount();
}
