/*
 * Runs the window that previews a Koch curve built on an n-sided polygon and turns it into an IFS.
 * The texts in txtN and txtC are the source of the parameters: slider, keys and buttons write to
 * them, and DrawPreview and BuildIfs read them again through validParameters. DrawPreview then
 * prepares the turn angles and the line batch that the recursive PreviewLevel needs. MakeIFS
 * commits the record and remembers its n and c, on which curveParameters falls back.
 */
#include "designers/line_tree/frmKoch.h"

#include "common/Module1.h"
#include "designers/line_tree/KochCurve.h"
#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "platform/TextBoxes.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

using namespace platform;

namespace {

constexpr int CanvasSide = 310;

DesignerWindow::Protocol kochProtocol() {
    DesignerWindow::Protocol p;
    p.windowItem = 16;
    p.createSetsRecursion = true;
    p.restoresFigure = true;
    p.cancelView = DesignerWindow::CancelView::DrawingKindThenClear;
    p.activationRereadsRecursion = true;
    return p;
}

// Five decimals with a point whatever the locale: 0.25 becomes 0.25000.
QString edgeText(double value) {
    return QString::number(value, 'f', 5);
}

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w, int h = 18) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    return l;
}

} // namespace

frmKoch& frmKoch::get() {
    return MDIForm1::instance().form<frmKoch>();
}

frmKoch::frmKoch() : DesignerWindow(QStringLiteral("frmKoch"), kochProtocol()) {
    setCaption(QStringLiteral("Koch Curves with n-gons"));
    setFixedSize(604, 372);
    const auto button = [this](QWidget* parent, const QString& caption, const char* name, QRect r) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(r);
        return b;
    };

    fraParameters = new QGroupBox(QStringLiteral("Parameters"), this);
    fraParameters->setGeometry(8, 6, 270, 200);
    label(fraParameters, QStringLiteral("Polygon edges n"), 10, 26, 110);
    txtN = new platform::GuardedTextBox(QStringLiteral("3"), fraParameters);
    txtN->setObjectName(QStringLiteral("txtN"));
    txtN->setGeometry(124, 24, 50, 22);
    cmdNinc = button(fraParameters, QStringLiteral("+"), "cmdNinc", {180, 24, 28, 22});
    cmdNdec = button(fraParameters, QStringLiteral("-"), "cmdNdec", {212, 24, 28, 22});
    label(fraParameters, QStringLiteral("Edge length c"), 10, 58, 110);
    // Starts as an expression, which the evaluator turns into a number; the slider's 333 below is
    // the nearest step to it.
    txtC = new platform::TextBox(QStringLiteral("1/3"), fraParameters);
    txtC->setObjectName(QStringLiteral("txtC"));
    txtC->setGeometry(124, 56, 116, 22);
    label(fraParameters, QStringLiteral("0 < c < 1"), 124, 80, 116);
    sliC = new QSlider(Qt::Horizontal, fraParameters);
    sliC->setObjectName(QStringLiteral("sliC"));
    sliC->setGeometry(10, 104, 250, 28);
    // Steps are thousandths of the edge length: 250 stands for 0.25.
    sliC->setRange(0, 1000);
    sliC->setSingleStep(1);
    sliC->setPageStep(5);
    sliC->setTickInterval(100);
    sliC->setTickPosition(QSlider::TicksBelow);
    // Set before valueChanged is connected, so building the window draws nothing yet and leaves
    // 1/3 in txtC.
    sliC->setValue(333);
    label(fraParameters, QStringLiteral("0"), 12, 134, 20);
    label(fraParameters, QStringLiteral("edge length"), 100, 134, 80);
    label(fraParameters, QStringLiteral("1"), 252, 134, 14);
    cmdAvoid = button(fraParameters, QStringLiteral("c"), "cmdAvoid", {10, 164, 28, 24});
    label(fraParameters, QStringLiteral("self-avoiding"), 44, 168, 100);

    // The self-avoiding edge length as a formula.
    auto* formula = label(this, QStringLiteral("self-avoiding c:  1 \u2212 cos(\u03c0/n) for odd n,\n"
                                               "sin\u00b2(\u03c0/n) / (1 + cos\u00b2(\u03c0/n)) for even n"),
                          10, 210, 268, 34);
    formula->setObjectName(QStringLiteral("lblFormula"));

    fraIterations = new QGroupBox(QStringLiteral("Iterations"), this);
    fraIterations->setGeometry(8, 248, 150, 48);
    for (int i = 1; i <= 3; ++i) {
        auto* o = new QRadioButton(QString::number(i), fraIterations);
        o->setObjectName(QStringLiteral("optIter%1").arg(i));
        o->setGeometry(10 + (i - 1) * 46, 20, 40, 20);
        optIter[static_cast<std::size_t>(i)] = o;
        // The index is captured by value, since the loop variable is gone when a click arrives.
        connect(o, &QRadioButton::clicked, this, [this, i] { optIter_Click(i); });
    }
    // setChecked emits no clicked, so optIter_Click stays quiet; Form_Load sets the matching depth
    // of 1.
    optIter[1]->setChecked(true);
    cmdFit = button(this, QStringLiteral("Draw"), "cmdFit", {170, 262, 108, 28});

    chkRecursion = new QCheckBox(QStringLiteral("Use recursion"), this);
    chkRecursion->setObjectName(QStringLiteral("chkRecursion"));
    chkRecursion->setGeometry(10, 302, 268, 20);
    chkRecursion->setChecked(true);
    lblWarning = label(this,
                       QStringLiteral("Use design polygon (outline) for initial set, with design polygon being a "
                                      "horizontal line (default choices)."),
                       10, 322, 270, 44);
    lblWarning->setObjectName(QStringLiteral("lblWarning"));
    lblWarning->setWordWrap(true);

    picCanvas = new PictureBox(this);
    picCanvas->setObjectName(QStringLiteral("picCanvas"));
    picCanvas->setGeometry(286, 8, CanvasSide, CanvasSide);
    picCanvas->setPixelSize(CanvasSide, CanvasSide);
    picCanvas->setFocusPolicy(Qt::StrongFocus);
    picCanvas->setBackColor(vbWhite);
    picCanvas->MouseUp = [this](int b, int, double, double) { picCanvas_MouseUp(b); };

    cmdCreate = button(this, QStringLiteral("Create IFS"), "cmdCreate", {286, 332, 96, 28});
    cmdCancel = button(this, QStringLiteral("Cancel"), "cmdCancel", {388, 332, 68, 28});
    cmdClose = button(this, QStringLiteral("Close"), "cmdClose", {460, 332, 68, 28});
    cmdHelp = button(this, QStringLiteral("Help"), "cmdHelp", {532, 332, 64, 28});

    connect(cmdCreate, &QPushButton::clicked, this, [this] { cmdCreate_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(cmdFit, &QPushButton::clicked, this, [this] { cmdFit_Click(); });
    connect(cmdNinc, &QPushButton::clicked, this, [this] { cmdNinc_Click(); });
    connect(cmdNdec, &QPushButton::clicked, this, [this] { cmdNdec_Click(); });
    connect(cmdAvoid, &QPushButton::clicked, this, [this] { cmdAvoid_Click(); });
    connect(chkRecursion, &QCheckBox::clicked, this, [this] { chkRecursion_Click(); });
    // The program sets the slider's value with its signals blocked, so this is the user's move.
    connect(sliC, &QSlider::valueChanged, this, [this] { sliC_Scroll(); });
    // sliC_KeyDown zeroes the code of whatever key it gets, so Tab has to be kept away from it.
    routeKeys(sliC, {[this](int& code, int shift) {
                         // Tab still moves the focus on.
                         if (code != vbKeyTab) sliC_KeyDown(code, shift);
                     },
                     nullptr, nullptr});
    routeKeys(txtN, {nullptr, [this](int& k) { txtN_KeyPress(k); }, nullptr});
    routeKeys(txtC, {nullptr, [this](int& k) { txtC_KeyPress(k); }, nullptr});
    // The filter follows the mouse buttons over both boxes to keep SelectOnFocus up to date.
    for (QLineEdit* box : {txtN, txtC})
        box->installEventFilter(this);
    platform::followFocus(txtN, {[this] { txtN_GotFocus(); }, nullptr});
    platform::followFocus(txtC, {[this] { txtC_GotFocus(); }, [this] { txtC_LostFocus(); }});

    // Last, because the first preview reads the boxes and paints on picCanvas.
    Form_Load();
}

void frmKoch::Form_Load() {
    FormLoaded = true;
    PreviewDepth = 1;
    DrawPreview(true);
}

// ---- parameters and the preview ----

bool frmKoch::validParameters(std::int16_t& n, float& c) {
    // n and c are written when both texts pass. A failure shows the message, focuses the box at
    // fault and leaves them as they were, so callers must stop on false.
    const koch::Parameters p = koch::readParameters(txtN->text(), txtC->text(), g().SharedEvaluator);
    if (p.fault != koch::Fault::None) {
        MsgBox(koch::faultText(p.fault), vbExclamation, QStringLiteral("Error"));
        // These two faults concern the length; the remaining ones send the user to the edge count.
        const bool edgeLength = p.fault == koch::Fault::CannotEvaluate || p.fault == koch::Fault::EdgeTooLong;
        (edgeLength ? txtC : txtN)->setFocus();
        return false;
    }
    n = static_cast<std::int16_t>(p.n);
    c = p.c;
    return true;
}

bool frmKoch::curveParameters(int& n, float& c) const {
    // Works without messages or focus changes, and with an evaluator of its own so that the shared
    // one is left alone. After a Create with n = 5 and c = 0.3, an unusable n beside c = 0.25
    // yields 5 and 0.25; before the first Create both boxes must be usable.
    Evaluator evaluator;
    const std::optional<int> boxN = koch::usableEdgeCount(txtN->text());
    const std::optional<float> boxC = koch::usableEdgeLength(txtC->text(), evaluator);
    // Edits after a Create are drawn; a box left without a usable value falls back on that Create.
    if (!m_created && !(boxN && boxC)) return false;
    n = boxN ? *boxN : m_createdN;
    c = boxC ? *boxC : m_createdC;
    return true;
}

void frmKoch::SetTurnAngles() {
    // The clamp comes before the cast, so a huge count is cut to koch::MaxEdges and not converted
    // out of range.
    const int n = static_cast<int>(std::clamp(koch::edgeCount(txtN->text()), 0.0, double(koch::MaxEdges)));
    // An edge becomes n + 1 pieces, so a triangle, n = 3, gives four. PieceCount and TurnAngles
    // have to be set together because PreviewLevel indexes one by the other.
    PieceCount = static_cast<std::int16_t>(n + 1);
    TurnAngles = koch::turnAngles(n);
}

void frmKoch::DrawPreview(bool Rescale) {
    std::int16_t n = 0;
    float c = 0;
    // Refused input leaves the last picture standing, as the canvas is cleared further down.
    if (!validParameters(n, c)) return;
    SetTurnAngles();
    picCanvas->Cls();
    // Without Rescale the coordinates of the last refit stay in force, so curves for successive
    // values of c appear at one scale.
    if (Rescale) {
        const koch::View v = koch::previewScale(n, c);
        picCanvas->Scale(v.left, v.top, v.right, v.bottom);
    }
    // The curve starts at the origin and heads along angle 0 with a total length of 1.
    float x = 0, y = 0;
    LineBatch batch(*picCanvas);
    // m_batch borrows the local batch for the recursion and is cleared before that batch is
    // destroyed; PreviewLevel must not run outside this span.
    m_batch = &batch;
    PreviewLevel(PreviewDepth, x, y, 0, 1, c);
    m_batch = nullptr;
}

// x and y are references and carry the pen from piece to piece, while angle is a copy: turns add
// up among the pieces of one level and are forgotten on return. Lines are drawn at level 0, so n =
// 3 makes 4 lines at depth 1, 16 at depth 2 and 64 at depth 3.
void frmKoch::PreviewLevel(std::int16_t level, float& x, float& y, float angle, float length, float c) {
    if (level > 0) {
        // Entries 1 to PieceCount are read, so TurnAngles needs at least PieceCount + 1 elements.
        for (int k = 1; k <= PieceCount; ++k) {
            angle += TurnAngles[static_cast<std::size_t>(k)];
            PreviewLevel(static_cast<std::int16_t>(level - 1), x, y, angle, koch::pieceLength(k, PieceCount, length, c),
                         c);
        }
        return;
    }
    const auto x2 = static_cast<float>(x + length * std::cos(angle));
    const auto y2 = static_cast<float>(y + length * std::sin(angle));
    m_batch->line(x, y, x2, y2, picCanvas->ForeColor());
    // The end becomes the start of the next piece, which joins the curve without gaps.
    x = x2;
    y = y2;
}

// ---- Create ----

bool frmKoch::BuildIfs() {
    std::int16_t n = 0;
    float c = 0;
    if (!validParameters(n, c)) return false;
    picCanvas->setFocus();
    MakeIFS(n, c);
    // A count or length typed without Enter is drawn now, so the preview shows the IFS just built; at the
    // scale in force, which the slider may have set.
    DrawPreview(false);
    return true;
}

void frmKoch::MakeIFS(std::int16_t n, float c) {
    Commit how;
    how.keepNameAndComments = true;
    how.proportionalProbabilities = true;
    how.boundingBoxes = false;
    how.editCount = 1;
    commitIfs(koch::buildIfs(n, c, txtN->text(), txtC->text()), how);
    MaxRatio = koch::maxRatio(c);
    // These three go together: m_created tells curveParameters that the stored n and c may be
    // used, so it must not be set without them.
    m_created = true;
    m_createdN = n;
    m_createdC = c;
}

void frmKoch::beforeDesignScale() {
    MDIForm1& m = MDIForm1::instance();
    // Passes -1 on when InitialFigure is already -1, and 0 otherwise, before the horizontal line
    // becomes the initial polygon.
    m.ResetDetFigure(g().InitialFigure == -1 ? -1 : 0);
    useInitialPolygon(g().HLinePoly, 4);
}

// ---- protocol steps of this window ----

void frmKoch::onActivate() {
    // The depth is read back from the buttons, so the next preview agrees with the one that is
    // checked.
    for (int i = 1; i <= 3; ++i)
        if (optIter[static_cast<std::size_t>(i)]->isChecked()) PreviewDepth = static_cast<std::int16_t>(i);
    SelectOnFocus = true;
}

void frmKoch::beforeHide(HideReason reason) {
    // Moving the focus to txtN also takes it from txtC if it was there, which brings
    // txtC_LostFocus into play.
    if (reason != HideReason::CloseBox) txtN->setFocus();
}

bool* frmKoch::recursionFlag() {
    return &g().KochRecursion;
}

bool frmKoch::useRecursionChecked() const {
    return chkRecursion->isChecked();
}

// ---- buttons, slider and boxes ----

void frmKoch::cmdFit_Click() {
    picCanvas->setFocus();
    // Also refits the canvas, which the slider and Create leave at the scale in force.
    DrawPreview(true);
}

void frmKoch::optIter_Click(int Index) {
    // Stored first, because DrawPreview takes the depth from the field.
    PreviewDepth = static_cast<std::int16_t>(Index);
    platform::focusAfterClick(picCanvas);
    DrawPreview(true);
}

void frmKoch::stepEdges(int step) {
    const double n = koch::edgeCount(txtN->text());
    txtN->setFocus();
    // A step is refused at the limit it heads for, so + does nothing at MaxEdges and - nothing at
    // MinEdges. A count typed below the range can still step up, and one above it down.
    if (step > 0 ? n < koch::MaxEdges : n > koch::MinEdges) {
        txtN->setText(QString::number(n + step, 'f', 0));
        DrawPreview(true);
    }
}

void frmKoch::cmdNinc_Click() {
    stepEdges(1);
}

void frmKoch::cmdNdec_Click() {
    stepEdges(-1);
}

void frmKoch::cmdAvoid_Click() {
    const double n = koch::edgeCount(txtN->text());
    // The formula has no value below three edges; beyond sixty the preview refuses the count.
    if (n < koch::MinEdges || n > koch::MaxEdges) {
        MsgBox(koch::faultText(n < koch::MinEdges ? koch::Fault::TooFewEdges : koch::Fault::TooManyEdges),
               vbExclamation, QStringLiteral("Error"));
        txtN->setFocus();
        return;
    }
    const float c = koch::selfAvoidingLength(static_cast<int>(n));
    txtC->setText(edgeText(c));
    // The cast cuts off the rest: by the formula shown in the window n = 4 gives 0.5 / 1.5 =
    // 0.33333, which puts the slider at 333.
    setSliderValue(static_cast<int>(double(c) * 1000));
    picCanvas->setFocus();
    DrawPreview(true);
}

void frmKoch::setSliderValue(int value) {
    // Without the blocker valueChanged would run sliC_Scroll, which writes the slider's
    // thousandths back to txtC: 0.33333 would turn into 0.33300, and the preview would be drawn
    // once more.
    const QSignalBlocker quiet(sliC);
    sliC->setValue(value);
}

void frmKoch::showSliderValue() {
    txtC->setText(edgeText(sliC->value() / 1000.0));
}

void frmKoch::sliC_Scroll() {
    // The text goes first, since DrawPreview takes c from txtC and not from the slider.
    showSliderValue();
    DrawPreview(false);
}

void frmKoch::sliC_KeyDown(int& KeyCode, int) {
    const int key = KeyCode;
    // Zeroed for handled and unhandled keys alike, so the slider does not act on them a second
    // time by itself.
    KeyCode = 0;
    const int v = sliC->value();
    const double n = koch::edgeCount(txtN->text());
    int next = v;
    switch (key) {
    case vbKeyPageDown:
        // The paging keys stay inside the slider's ends: page down takes 6 to 1 but leaves 5, and
        // page up takes 993 to 998 but leaves 994.
        if (v > 5) next = v - 5;
        break;
    case vbKeyPageUp:
        if (v < 994) next = v + 5;
        break;
    case vbKeyLeft:
        if (v > 0) next = v - 1;
        break;
    case vbKeyRight:
        // The right arrow stops at 999, one short of the slider's own range.
        if (v < 999) next = v + 1;
        break;
    case vbKeyUp:
    case vbKeyDown: {
        // Up and down change the edge count instead of the slider and return without touching the
        // length. They keep the scale, where the + and - buttons refit it.
        const bool up = key == vbKeyUp;
        if (up ? n < koch::MaxEdges : n > koch::MinEdges) {
            txtN->setText(QString::number(n + (up ? 1 : -1), 'f', 0));
            DrawPreview(false);
        }
        return;
    }
    default:
        return;
    }
    // A key that moved nothing leaves txtC as typed and causes no redraw.
    if (next == v) return;
    setSliderValue(next);
    showSliderValue();
    DrawPreview(false);
}

void frmKoch::txtN_KeyPress(int& KeyAscii) {
    if (KeyAscii == vbKeyBack) return;
    if (KeyAscii == vbKeyReturn) {
        DrawPreview(true);
        // The zero swallows Enter once the curve is drawn.
        KeyAscii = 0;
        return;
    }
    // The count is a whole number, so the point is dropped here before ValidUnsignedKey judges the
    // other characters.
    if (KeyAscii == '.') {
        KeyAscii = 0;
        return;
    }
    KeyAscii = Module1::ValidUnsignedKey(*txtN, KeyAscii);
}

void frmKoch::txtC_KeyPress(int& KeyAscii) {
    // Text unchanged since the box was entered counts as already drawn, so Enter draws nothing
    // then.
    if (KeyAscii == vbKeyReturn && txtC->text() != EdgeTextAtFocus) DrawPreview(true);
}

void frmKoch::txtN_GotFocus() {
    if (SelectOnFocus) txtN->selectAll();
}

void frmKoch::txtC_GotFocus() {
    // Kept for the Enter test in txtC_KeyPress and for the text that txtC_LostFocus puts back.
    EdgeTextAtFocus = txtC->text();
    if (SelectOnFocus) txtC->selectAll();
}

// Only Enter draws a typed length, but shown again the box is entered anew and would take it for the
// length drawn: a hide draws it, or refuses it with Enter's message and puts back the one in force.
void frmKoch::txtC_LostFocus() {
    if (!platform::windowHiding() || txtC->text() == EdgeTextAtFocus) return;
    // Reads the texts directly, as validParameters would pull the focus back into a window that is
    // being hidden.
    const koch::Parameters p = koch::readParameters(txtN->text(), txtC->text(), g().SharedEvaluator);
    if (p.fault == koch::Fault::CannotEvaluate || p.fault == koch::Fault::EdgeTooLong) {
        MsgBox(koch::faultText(p.fault), vbExclamation, QStringLiteral("Error"));
        txtC->setText(EdgeTextAtFocus);
        return;
    }
    // A bad edge count gets no message here; the drawing is just skipped.
    if (p.fault == koch::Fault::None) DrawPreview(true);
}

bool frmKoch::eventFilter(QObject* watched, QEvent* event) {
    // Sees the mouse before the box does: a press turns selection on and the release turns it off
    // again, while onActivate turns it on for the keyboard. The event still goes on to the base
    // class.
    if (watched == txtN || watched == txtC) {
        if (event->type() == QEvent::MouseButtonPress)
            SelectOnFocus = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            SelectOnFocus = false;
    }
    return DesignerWindow::eventFilter(watched, event);
}

void frmKoch::chkRecursion_Click() {
    platform::focusAfterClick(picCanvas);
    Globals& s = g();
    s.KochRecursion = chkRecursion->isChecked();
    lblWarning->setVisible(chkRecursion->isChecked());
    if (chkRecursion->isChecked() && IfsCreated) {
        MDIForm1& m = MDIForm1::instance();
        // Draw type 0 is the random method, as BuildIfs of the tree window shows. Ticking
        // recursion moves an existing IFS to type 1, and unticking does not switch back.
        if (m.mnuDrawType[0]->isChecked()) m.mnuDrawType_Click(1);
    }
}

void frmKoch::picCanvas_MouseUp(int Button) {
    // Other buttons are ignored and leave the focus where it is.
    if (Button != vbRightButton) return;
    picCanvas->setFocus();
    MDIForm1::instance().mnuPopup->popup(QCursor::pos());
}

void frmKoch::cmdHelp_Click() {
    picCanvas->setFocus();
    showHelpTopic(QStringLiteral("KochCurves.html"));
}
