/*
 * Lets the user choose the angle of a Pythagorean tree, shows its three squares and builds the
 * maps for it: two branches and the identity. The text box holds the angle, and DrawSquares and
 * BuildIfs read it from there, while the slider follows in whole degrees. Once the window is
 * built, the program moves the slider through setSliderValue, which blocks its signals, so
 * valueChanged stands for a move by the user. BuildIfs checks the angle and prepares the initial
 * polygon before MakeIFS commits the maps and records the fitted window.
 */
#include "designers/line_tree/frmPythagorean.h"

#include "common/Module1.h"
#include "common/SelectOnFocus.h"
#include "design_window/DesignNeighbours.h"
#include "design_window/frmDesign.h"
#include "designers/line_tree/PythagoreanTree.h"
#include "designers/line_tree/TreeWidgets.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Focus.h"
#include "platform/Gdi.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "platform/TextBoxes.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

using namespace platform;
using trees::label;
using trees::named;

namespace {

constexpr int WindowItem = 15;
constexpr int PictureSide = 290; // 4344 twips

DesignerWindow::Protocol treeProtocol() {
    DesignerWindow::Protocol p;
    p.windowItem = WindowItem;
    p.figureZeroBeforeReset = true;
    p.restoresFigure = true;
    p.cancelView = DesignerWindow::CancelView::DrawingKindOnly;
    return p;
}

// The slider's value for an angle: the nearest whole degree, halves to even.
int sliderValueOf(float angle) {
    // The clamp comes before the cast because converting a float outside the range of int is
    // undefined. The slider's own range then limits the result to 0 to 90. As an example of the
    // rounding, 44.5 gives 44.
    return static_cast<int>(std::clamp(std::nearbyint(double(angle)), -1e6, 1e6));
}

} // namespace

frmPythagorean& frmPythagorean::get() {
    return MDIForm1::instance().form<frmPythagorean>();
}

frmPythagorean::frmPythagorean() : DesignerWindow(QStringLiteral("frmPythagorean"), treeProtocol()) {
    setCaption(QStringLiteral("Pythagorean Tree"));
    resize(452, 362);

    Label6 =
        label(this, QStringLiteral("Angle between the black and red squares"), "Label6", {8, 4, 144, 34});
    Label6->setWordWrap(true);
    Frame1 = named(new QGroupBox(QStringLiteral("Angle"), this), "Frame1", {6, 40, 146, 150});
    txtTheta =
        named(new platform::GuardedTextBox(QStringLiteral("45"), Frame1), "txtTheta", {10, 22, 60, 22});
    Label1 = label(Frame1, QStringLiteral("degrees"), "Label1", {76, 24, 64, 18});
    Label8 = label(Frame1, QStringLiteral("0 < angle < 90"), "Label8", {10, 48, 130, 18});
    sliTheta = named(new QSlider(Qt::Horizontal, Frame1), "sliTheta", {6, 70, 134, 28});
    sliTheta->setRange(0, 90);
    // This matches the 45 in the text box and happens before valueChanged is connected, so no
    // handler runs on a half-built window.
    sliTheta->setValue(45);
    sliTheta->setSingleStep(1);
    sliTheta->setPageStep(5);
    sliTheta->setTickInterval(5);
    sliTheta->setTickPosition(QSlider::TicksBelow);
    Label2 = label(Frame1, QStringLiteral("0"), "Label2", {8, 98, 20, 16});
    Label4 = label(Frame1, QStringLiteral("45"), "Label4", {64, 98, 20, 16});
    Label3 = label(Frame1, QStringLiteral("90"), "Label3", {124, 98, 20, 16});
    Label5 =
        label(Frame1, QStringLiteral("(between the black and red squares)"), "Label5", {8, 114, 134, 32});
    Label5->setWordWrap(true);
    Label7 = label(
        this,
        QStringLiteral("For best results, use the deterministic algorithm with the unit square (outline "
                       "or filled) as the initial set."),
        "Label7", {8, 194, 144, 80});
    Label7->setWordWrap(true);

    picImage = named(new PictureBox(this), "picImage", {158, 6, PictureSide, PictureSide});
    picImage->setPixelSize(PictureSide, PictureSide);
    picImage->setFocusPolicy(Qt::StrongFocus);
    picImage->setBackColor(vbWhite);
    picImage->MouseUp = [this](int b, int, double, double) { picImage_MouseUp(b); };

    cmdSetup = named(new QPushButton(QStringLiteral("Create IFS"), this), "cmdSetup", {6, 290, 146, 28});
    cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel", {158, 304, 92, 28});
    cmdClose = named(new QPushButton(QStringLiteral("Close"), this), "cmdClose", {257, 304, 92, 28});
    cmdHelp = named(new QPushButton(QStringLiteral("Help"), this), "cmdHelp", {356, 304, 92, 28});

    connect(cmdSetup, &QPushButton::clicked, this, [this] { cmdSetup_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    // The program sets the slider with its signals blocked, so this is the user's move.
    connect(sliTheta, &QSlider::valueChanged, this, [this] { sliTheta_Scroll(); });
    // sliTheta_KeyDown sets each key code it receives to zero, so Tab is kept from it to go on
    // moving the focus.
    routeKeys(sliTheta, {[this](int& code, int shift) {
                             if (code != vbKeyTab) sliTheta_KeyDown(code, shift);
                         },
                         nullptr, nullptr});
    routeKeys(txtTheta, {nullptr, [this](int& k) { txtTheta_KeyPress(k); }, nullptr});
    selectOnFocus = new SelectOnFocus(this);
    selectOnFocus->watch(txtTheta, [this] { txtTheta_LostFocus(); });

    // Loading comes last because it draws at once and needs both the text box and the picture.
    Form_Load();
}

void frmPythagorean::Form_Load() {
    DrawSquares();
    txtTheta->selectAll();
    FormLoaded = true;
}

// ---- the picture ----

void frmPythagorean::DrawSquares(float) {
    // txtTheta_LostFocus puts this text back when it refuses an entry and cannot return the keys
    // to the box.
    m_drawnAngleText = txtTheta->text();
    picImage->Cls();
    const int H = picImage->pixelHeight();
    const pyth::SquarePicture p = pyth::squarePicture(H, pyth::angleOf(txtTheta->text()));
    picImage->Line(p.blackFrom.x(), p.blackFrom.y(), p.blackTo.x(), p.blackTo.y(), 0, LineFilledBox);
    picImage->setFillStyle(vbFSSolid);
    // Colour numbers hold red in the lowest byte, so 255 is red and 0xFF0000 is blue. Both the
    // outline and the fill are set before each polygon.
    picImage->setForeColor(255);
    picImage->setFillColor(255);
    Polygon(*picImage, p.red.data(), 4);
    picImage->setForeColor(0xFF0000);
    picImage->setFillColor(0xFF0000);
    Polygon(*picImage, p.blue.data(), 4);
}

void frmPythagorean::picImage_MouseUp(int Button) {
    if (Button != vbRightButton) return;
    picImage->setFocus();
    MDIForm1::instance().mnuPopup->popup(QCursor::pos());
}

// ---- the angle box and the slider ----

void frmPythagorean::setSliderValue(int value) {
    // Without the blocker, the change would reach sliTheta_Scroll, which writes the slider's whole
    // degrees into the box: an entry of 30.5 would turn into 30.
    const QSignalBlocker quiet(sliTheta);
    sliTheta->setValue(value);
}

void frmPythagorean::angleMessage() {
    MsgBox(pyth::angleMessage(), vbExclamation, QStringLiteral("Error"));
}

void frmPythagorean::txtTheta_KeyPress(int& KeyAscii) {
    // Tab moves the focus and types nothing, so the number filter never sees it.
    if (KeyAscii == vbKeyBack || KeyAscii == vbKeyTab) return;
    if (KeyAscii != vbKeyReturn) {
        KeyAscii = Module1::ValidUnsignedKey(*txtTheta, KeyAscii);
        return;
    }
    // Enter is used up here as the command to accept the angle. A refused angle leaves the focus
    // in the box and the squares as they were.
    KeyAscii = 0;
    const float angle = pyth::angleOf(txtTheta->text());
    if (!pyth::entryAccepts(angle)) {
        angleMessage();
        return;
    }
    DrawSquares();
    setSliderValue(sliderValueOf(angle));
    cmdSetup->setFocus();
}

void frmPythagorean::txtTheta_LostFocus() {
    bool number = false;
    // The text is parsed here directly because the success flag is needed to tell a bad text from
    // a number. The C locale makes the decimal sign a point, whatever the system's settings.
    const float angle = QLocale::c().toFloat(txtTheta->text().trimmed(), &number);
    // A text that is not a number is refused like an angle out of range.
    if (!number || !pyth::entryAccepts(angle)) {
        angleMessage();
        // Without the keys, the box shows the angle the squares were drawn with.
        if (!platform::takeKeysBack(txtTheta)) txtTheta->setText(m_drawnAngleText);
        return;
    }
    // A fractional angle cannot equal the slider's whole value, so leaving the box with 30.5
    // redraws the squares and puts the slider at 30.
    if (angle != float(sliTheta->value())) {
        DrawSquares();
        setSliderValue(sliderValueOf(angle));
    }
}

void frmPythagorean::sliTheta_KeyDown(int& KeyCode, int) {
    const int key = KeyCode;
    KeyCode = 0;
    const int v = sliTheta->value();
    int next = v;
    switch (key) {
    case vbKeyPageDown:
        // A step of five is taken if it fits the range and is otherwise dropped, not shortened: 5
        // goes to 0, but 4 stays. Page Up likewise takes 85 to 90 and leaves 86.
        if (v > 4) next = v - 5;
        break;
    case vbKeyPageUp:
        if (v < 86) next = v + 5;
        break;
    case vbKeyLeft:
        if (v > 0) next = v - 1;
        break;
    case vbKeyRight:
        if (v < 90) next = v + 1;
        break;
    default:
        break;
    }
    // The signal is blocked in this call, so the box and the squares have to be updated by hand
    // below, the box first.
    setSliderValue(next);
    txtTheta->setText(QString::number(sliTheta->value()));
    DrawSquares();
    DoEvents();
}

void frmPythagorean::sliTheta_Scroll() {
    // The box is written before the drawing because DrawSquares takes its angle from the text.
    txtTheta->setText(QString::number(sliTheta->value()));
    DrawSquares();
}

void frmPythagorean::cmdHelp_Click() {
    picImage->setFocus();
    MDIForm1::instance().GetHelpFile(QStringLiteral("howtoCreatePythagoreanTree.html"));
}

// ---- Create ----

bool frmPythagorean::BuildIfs() {
    picImage->setFocus();
    const float alpha = pyth::angleOf(txtTheta->text());
    // The check stands before the slider, the initial polygon and the maps are touched, so a
    // refused angle changes none of them.
    if (!pyth::createAccepts(alpha)) {
        angleMessage();
        return false;
    }
    setSliderValue(sliderValueOf(alpha));
    DrawSquares();
    useInitialPolygon(g().UnitSquarePoly, 7);
    MDIForm1::instance().ResetDetFigure(-1);
    MakeIFS(alpha);
    return true;
}

void frmPythagorean::MakeIFS(float alpha) {
    MDIForm1& m = MDIForm1::instance();
    Globals& s = g();
    Commit how;
    how.keepNameAndComments = true;
    how.boundingBoxes = false;
    how.editCount = 1;
    how.printedMapCount = true;
    // With the preview shown, the fractal window and the preview are fitted to the two squares
    // alone, without the identity.
    if (m.mnuDesignPreview->isChecked()) {
        // The branch maps stand in as the current set just for the fit and the preview. The
        // complete set, with the identity, goes to commitIfs further down, so this block has to
        // run first.
        s.CurrentIfs = pyth::branchMaps(alpha);
        frmfunctions::get().txtMaps->setText(Module1::numberText(s.CurrentIfs.MapCount));
        m.setscale(true);
        frmDesign::get().Draw();
        // The window has been fitted to the branches above, and a second fit during the commit
        // would take in the identity as well.
        how.fitFractalWindow = false;
    }
    how.redrawPreview = false;
    const IfsRecord built = pyth::buildIfs(alpha, txtTheta->text());
    commitIfs(built, how);
    if (m.mnuRotation->isChecked()) {
        // The branches are scaled by the cosine and the sine of the angle, like the legs of a
        // right triangle with a hypotenuse of 1. For 30 degrees the rows show about 0.866 turned
        // by 30 and 0.5 turned by -60. The third row is the identity.
        const double t = double(alpha) * trees::DegToRad;
        showScaleRotationRow(0, std::cos(t), std::cos(t), alpha, alpha);
        showScaleRotationRow(1, std::sin(t), std::sin(t), alpha - 90.0, alpha - 90.0);
        showScaleRotationRow(2, 1, 1, 0, 0);
    }
    if (m.mnuDrawType[0]->isChecked()) m.mnuDrawType_Click(1);
    // The limits are copied last, since both setscale and the commit may have changed the fractal
    // window.
    s.FittedXMin = s.FractalXMin;
    s.FittedXMax = s.FractalXMax;
    s.FittedYMin = s.FractalYMin;
    s.FittedYMax = s.FractalYMax;
}

void frmPythagorean::fitDesignWindow() {
    SetUpDesign();
}

void frmPythagorean::SetUpDesign() {
    Globals& s = g();
    MDIForm1& m = MDIForm1::instance();
    // The window measures 2.42 units in each direction, so on a square picture the squares are not
    // stretched. It leaves 0.71 on either side of the unit base and more room above than below,
    // where the tree grows.
    s.DesignXMin = -0.71f;
    s.DesignXMax = 1.71f;
    s.DesignYMin = -0.21f;
    s.DesignYMax = 2.21f;
    frmDesign& design = frmDesign::get();
    for (PictureBox* box : {design.picdesign, design.picImage})
        box->Scale(s.DesignXMin, s.DesignYMax, s.DesignXMax, s.DesignYMin);
    // Drawing has to wait until both pictures have the new scale.
    design.DrawDesign(false);
    m.ResetUndoMenu();
    design::writeDesignBoxes();
    // There is one box for each of the three maps, the identity included.
    for (int i = 0; i < 3; ++i)
        m.BoundingBoxes(i);
}

// ---- protocol steps of this window ----

void frmPythagorean::beforeHide(HideReason reason) {
    (reason == HideReason::Cancel ? static_cast<QWidget*>(picImage) : txtTheta)->setFocus();
}
