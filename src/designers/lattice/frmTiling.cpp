/*
 * Runs the window that turns an integer matrix M, an optional change of basis B and picked residue
 * vectors into a tiling IFS. The constructor builds the controls, and Form_Attached then fills the
 * derived labels and hides what belongs to B. BuildIfs checks the residue count and hands over to
 * MakeTilingIFS, which reads M, settles B, builds the maps and commits them. A refused input ends
 * that chain with a message and a false result. afterCreate copies M into the tiling options
 * window. Form_Resize repaints the lattice from the bounds kept in LatticeView.
 */
#include "designers/lattice/frmTiling.h"

#include "common/Module1.h"
#include "common/SelectOnFocus.h"
#include "designers/lattice/frmTilingSettings.h"
#include "designers/lattice/TilingFormulas.h"
#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"
#include "shell/Module2.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace platform;

namespace {

constexpr int WindowItem = 6;
// Row of ChildWindowState that Form_Resize reads for this window.
constexpr int MaximizeNumber = 4;
// Left edge of the lattice view; the controls stand to its left.
constexpr int ViewLeft = 306;
// Pixel size of the formula boxes and also of the images rendered for them. The boxes have a fixed
// image size, so both must come from this one constant.
constexpr QSize FormulaSize(256, 30);

// Evaluated in the constructor's initialiser list, before any member of frmTiling exists, so it
// must stay independent of the window.
DesignerWindow::Protocol tilingProtocol() {
    DesignerWindow::Protocol p;
    p.windowItem = WindowItem;
    p.activation = DesignerWindow::Activation::Resizable;
    p.setUpBeforeReset = false;
    p.restoresPolygon = false;
    p.cancelView = DesignerWindow::CancelView::ClearThenScale;
    return p;
}

// The parent owns the new label. With a null name the object name stays unset.
QLabel* label(QWidget* parent, const QString& text, QRect r, const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    if (name) l->setObjectName(QLatin1String(name));
    return l;
}

QLineEdit* numberBox(QWidget* parent, const QString& text, const QString& name, QRect r) {
    auto* box = new platform::GuardedTextBox(text, parent);
    box->setObjectName(name);
    box->setGeometry(r);
    return box;
}

QPushButton* button(QWidget* parent, const QString& caption, const char* name, QRect r) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(r);
    return b;
}

// Takes a position only, since the size is FormulaSize for every formula box.
PictureBox* formulaBox(QWidget* parent, const char* name, QPoint at) {
    auto* box = new PictureBox(parent);
    box->setObjectName(QLatin1String(name));
    box->move(at);
    box->setPixelSize(FormulaSize.width(), FormulaSize.height());
    box->setFixedImageSize(true);
    return box;
}

} // namespace

frmTiling& frmTiling::get() {
    return MDIForm1::instance().form<frmTiling>();
}

frmTiling::frmTiling() : DesignerWindow(QStringLiteral("frmTiling"), tilingProtocol()) {
    setCaption(QStringLiteral("Tiling with Integer Matrices"));
    buildControls();
}

// Lays the window out in fixed pixels, then wires the handlers. The wiring stands last because it
// uses the control pointers set above it.
void frmTiling::buildControls() {
    Frame1 = new QGroupBox(QStringLiteral("Integer Matrix M"), this);
    Frame1->setGeometry(4, 2, 296, 178);
    // Read row by row, the start value has rows 1 2 and -1 1. Its determinant is 1*1 - 2*(-1) = 3,
    // so the untouched window passes the singularity test in MakeTilingIFS.
    const char* mDefaults[] = {"1", "2", "-1", "1"};
    for (int k = 0; k < 4; ++k) {
        // k % 2 is the column and k / 2 the row: k = 3 lands at x = 12 + 48 = 60, y = 22 + 26 =
        // 48.
        txtM[std::size_t(k)] = numberBox(Frame1, QLatin1String(mDefaults[k]), QStringLiteral("txtM%1").arg(k),
                                         {12 + (k % 2) * 48, 22 + (k / 2) * 26, 44, 22});
    }
    lblDet = label(Frame1, QString(), {118, 24, 170, 18}, "lblDet");
    lblTrace = label(Frame1, QString(), {118, 50, 170, 18}, "lblTrace");
    Label3 = label(Frame1, QStringLiteral("Eigenvalues"), {12, 78, 80, 18}, "Label3");
    lblEigType = label(Frame1, QString(), {96, 78, 80, 18}, "lblEigType");
    Label4 = label(Frame1, QStringLiteral("modulus:"), {12, 98, 80, 18}, "Label4");
    lbleig1 = label(Frame1, QString(), {96, 98, 64, 18}, "lbleig1");
    lbleig2 = label(Frame1, QString(), {164, 98, 64, 18}, "lbleig2");
    chkbasis = new QCheckBox(QStringLiteral("Use Change of Basis"), Frame1);
    chkbasis->setObjectName(QStringLiteral("chkbasis"));
    chkbasis->setGeometry(12, 124, 150, 20);
    // Made after the check box, so Tab reads M, the check box, then B, as the frame shows them.
    for (int k = 0; k < 4; ++k)
        txtb[std::size_t(k)] =
            numberBox(Frame1, k == 0 || k == 3 ? QStringLiteral("1") : QStringLiteral("0"),
                      QStringLiteral("txtb%1").arg(k), {196 + (k % 2) * 48, 122 + (k / 2) * 26, 44, 22});
    lblB = label(Frame1, QStringLiteral("B ="), {166, 136, 28, 18}, "lblB");

    Frame2 = new QGroupBox(QStringLiteral("Gaussian Integer Lattice"), this);
    Frame2->setGeometry(4, 184, 296, 78);
    cmdDraw = button(Frame2, QStringLiteral("Draw Lattice"), "cmdDraw", {10, 20, 112, 26});
    cmdClear = button(Frame2, QStringLiteral("Clear Lattice"), "cmdClear", {130, 20, 112, 26});
    Label1 = label(Frame2, QStringLiteral("Residue Vectors "), {10, 52, 116, 18}, "Label1");
    lblRV = label(Frame2, QStringLiteral("0"), {128, 52, 40, 18}, "lblRV");

    Frame3 = new QGroupBox(QStringLiteral("Iterated Function System"), this);
    Frame3->setGeometry(4, 266, 296, 118);
    // The two option buttons have no text; the formula pictures beside them serve as captions.
    // Their common parent Frame3 makes them exclude each other.
    opttile1 = new QRadioButton(Frame3);
    opttile1->setObjectName(QStringLiteral("opttile1"));
    opttile1->setGeometry(10, 24, 20, 20);
    opttile1->setChecked(true);
    opttile2 = new QRadioButton(Frame3);
    opttile2->setObjectName(QStringLiteral("opttile2"));
    opttile2->setGeometry(10, 58, 20, 20);
    picMethod1 = formulaBox(Frame3, "picMethod1", {32, 19});
    picMethod2 = formulaBox(Frame3, "picMethod2", {32, 53});
    picH = formulaBox(Frame3, "picH", {32, 85});
    // Rendered once here. Later changes of the check box only choose among these images, and picH
    // keeps its single picture and is merely shown or hidden.
    formulas = tiling::formulaImages(FormulaSize);
    picH->setPicture(tiling::basisFormulaImage(FormulaSize));

    cmdApply = button(this, QStringLiteral("Create IFS"), "cmdApply", {4, 390, 80, 26});
    cmdCancel = button(this, QStringLiteral("Cancel"), "cmdCancel", {88, 390, 68, 26});
    cmdClose = button(this, QStringLiteral("Close"), "cmdClose", {160, 390, 68, 26});
    cmdHelp = button(this, QStringLiteral("Help"), "cmdHelp", {232, 390, 68, 26});

    picDraw = new PictureBox(this);
    picDraw->setObjectName(QStringLiteral("picDraw"));
    picDraw->setGeometry(ViewLeft, 0, 300, 300);
    // The view must accept the focus, because its key handlers depend on it and many handlers of
    // this window send the focus here.
    picDraw->setFocusPolicy(Qt::StrongFocus);
    picDraw->setBackColor(vbWhite);
    picDraw->setForeColor(RGB(176, 176, 176));
    picDraw->MouseUp = [this](int b, int s, double x, double y) { picDraw_MouseUp(b, s, x, y); };
    picDraw->KeyDown = [this](int& k, int s) { picDraw_KeyDown(k, s); };
    picDraw->KeyUp = [this](int& k, int s) { picDraw_KeyUp(k, s); };

    // clicked is emitted for user clicks but not for setChecked. Code that sets the box itself
    // must also call chkbasis_Click, or the B controls and formulas stay out of step.
    connect(chkbasis, &QCheckBox::clicked, this, [this] { chkbasis_Click(); });
    connect(cmdDraw, &QPushButton::clicked, this, [this] { cmdDraw_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    // After a click on an option button the focus goes to the view.
    for (QRadioButton* o : {opttile1, opttile2})
        connect(o, &QRadioButton::clicked, this, [this] { platform::focusAfterClick(picDraw); });
    // The leading :: is needed, since the member SelectOnFocus hides the class of the same name.
    auto* selectOnFocus = new ::SelectOnFocus(this, SelectOnFocus);
    for (int k = 0; k < 4; ++k) {
        // Only the M boxes get a key filter and a lost-focus action. The B boxes take expressions,
        // which are judged when they are evaluated, and no label depends on them.
        routeKeys(txtM[std::size_t(k)], {nullptr, [this, k](int& key) { txtM_KeyPress(k, key); }, nullptr});
        selectOnFocus->watch(txtM[std::size_t(k)], [this, k] { txtM_LostFocus(k); });
    }
    selectOnFocus->watch(txtb);
}

void frmTiling::Form_Attached() {
    DesignerWindow::Form_Attached();
    Form_Load();
}

void frmTiling::Form_Load() {
    MDIForm1& m = MDIForm1::instance();
    Module2::Hook(this);
    const int inner = static_cast<int>(pixelsToTwips(m.mdiArea->viewport()->width()));
    // Centres the window across the MDI area, in twips: an area 15000 wide gives a left edge of
    // (15000 - 9990) / 2 = 2505. An area narrower than 9990 passes a negative left edge to
    // MoveOnView.
    MoveOnView((inner - 9990) / 2, 100, 9990, 6840);
    ShowMatrixProperties();
    // The check box starts cleared, so the B controls start hidden and B starts as the identity,
    // matching what chkbasis_Click and currentBasis give for a cleared box.
    lblB->hide();
    for (QLineEdit* box : txtb)
        box->hide();
    picH->hide();
    showFormulas();
    B11 = B22 = 1;
    B12 = B21 = 0;
    FormLoaded = true;
}

// ---- reading M and B ----

std::optional<tiling::IntMatrix> frmTiling::readM() {
    int bad = 0;
    std::optional<tiling::IntMatrix> m =
        tiling::readMatrix({txtM[0]->text(), txtM[1]->text(), txtM[2]->text(), txtM[3]->text()}, &bad);
    // The message is shown here, so callers just give up on an empty result. bad is the index of
    // the box that gets the focus.
    if (!m) {
        MsgBox(tiling::entryRangeMessage(), vbOKOnly, QStringLiteral("Warning"));
        txtM[std::size_t(bad)]->setFocus();
    }
    return m;
}

// Calls readMatrix directly instead of readM, so that leaving a half-typed box blanks the values
// without raising a message or pulling the focus back.
void frmTiling::ShowMatrixProperties() {
    const std::optional<tiling::IntMatrix> m =
        tiling::readMatrix({txtM[0]->text(), txtM[1]->text(), txtM[2]->text(), txtM[3]->text()});
    // An entry beyond the 16-bit range has no properties to show; Draw Lattice and Create say why.
    const tiling::Properties p =
        m ? tiling::properties(*m)
          : tiling::Properties{QStringLiteral("| Det | ="), QStringLiteral("| Trace | ="), {}, {}, {}};
    lblDet->setText(p.det);
    lblTrace->setText(p.trace);
    lblEigType->setText(p.kind);
    lbleig1->setText(p.modulus1);
    lbleig2->setText(p.modulus2);
}

// Evaluates the boxes in row order straight into B11 to B22 and stops at the first one that fails,
// with a message and the focus on that box.
bool frmTiling::ReadBasisMatrix() {
    float* entries[] = {&B11, &B12, &B21, &B22};
    const float old[] = {B11, B12, B21, B22};
    const char* names[] = {"B(1,1)", "B(1,2)", "B(2,1)", "B(2,2)"};
    for (int k = 0; k < 4; ++k) {
        if (g().SharedEvaluator.Evaluate(txtb[std::size_t(k)]->text(), *entries[k])) continue;
        MsgBox(QStringLiteral("Cannot evaluate expression for %1.  ").arg(QLatin1String(names[k])), vbExclamation,
               QStringLiteral("Error"));
        txtb[std::size_t(k)]->setFocus();
        // Puts back the entries overwritten before the failure: if the third box fails, k is 2 and
        // B11 and B12 regain their former values.
        for (int r = 0; r < k; ++r)
            *entries[r] = old[r];
        return false;
    }
    return true;
}

bool frmTiling::currentBasis() {
    if (chkbasis->isChecked()) return ReadBasisMatrix();
    // Without this reset, a B read earlier would stay in force after the check box is cleared.
    B11 = B22 = 1;
    B12 = B21 = 0;
    return true;
}

// ---- the change of basis and the formulas ----

void frmTiling::showFormulas() {
    // Run at load and after each click on the check box, so the two method pictures follow its
    // state.
    const bool basis = chkbasis->isChecked();
    picMethod1->setPicture(formulas[basis ? 3 : 2]);
    picMethod2->setPicture(formulas[basis ? 4 : 1]);
}

// Changes only what is visible. B11 to B22 are not read from the boxes here; that waits until
// currentBasis runs.
void frmTiling::chkbasis_Click() {
    const bool checked = chkbasis->isChecked();
    lblB->setVisible(checked);
    for (QLineEdit* box : txtb)
        box->setVisible(checked);
    picH->setVisible(checked);
    showFormulas();
    // The focus moves after the visibility has changed, because a hidden box cannot take it.
    if (checked)
        platform::focusAfterClick(txtb[0]);
    else
        platform::focusAfterClick(picDraw);
}

// ---- Create ----

bool frmTiling::BuildIfs() {
    // Counts of 0 and 1 are refused before M or B is read, so this message comes ahead of any
    // about the matrices.
    if (Residues.count() < 2) {
        MsgBox(QStringLiteral("Must select at least two residue vectors"), vbOKOnly, QStringLiteral("Warning"));
        picDraw->setFocus();
        return false;
    }
    return MakeTilingIFS();
}

// Each check returns before commitIfs, so a refused input commits nothing. readM and currentBasis
// have already shown their own messages when they fail.
bool frmTiling::MakeTilingIFS() {
    const std::optional<tiling::IntMatrix> m = readM();
    if (!m) return false;
    // Rows 1 2 and 2 4 give 1*4 - 2*2 = 0. Such an M has no inverse and is refused before the B
    // boxes are evaluated.
    if (m->det() == 0) {
        MsgBox(tiling::faultText(tiling::Build::Fault::SingularM), vbOKOnly, QStringLiteral("Error"));
        return false;
    }
    // B11 to B22 keep the values read here even if buildIfs then reports a fault.
    if (!currentBasis()) return false;
    const tiling::Method method = opttile2->isChecked() ? tiling::Method::AddBefore : tiling::Method::AddAfter;
    const tiling::Build built = tiling::buildIfs(*m, {B11, B12, B21, B22}, Residues.vectors(), method);
    if (built.fault != tiling::Build::Fault::None) {
        MsgBox(tiling::faultText(built.fault), vbOKOnly, QStringLiteral("Error"));
        return false;
    }
    commitIfs(built.ifs, Commit{});
    return true;
}

void frmTiling::afterCreate() {
    // The tiles are laid on the lattice of M until the options say otherwise.
    frmTilingSettings& options = frmTilingSettings::get();
    // Copies the text box by box, both windows using the same row order. This replaces whatever
    // was typed for T, after every successful creation.
    for (std::size_t k = 0; k < txtM.size(); ++k)
        options.txtT[k]->setText(txtM[k]->text());
    picDraw->setFocus();
}

// ---- protocol steps of this window ----

void frmTiling::onActivate() {
    SelectOnFocus = true;
}

void frmTiling::beforeHide(HideReason reason) {
    // The focus is placed while the window is still visible. Any other reason leaves it where it
    // is.
    if (reason == HideReason::Cancel)
        txtM[0]->setFocus();
    else if (reason == HideReason::Close)
        picDraw->setFocus();
}

PictureBox* frmTiling::drawingPicture() {
    return picDraw;
}

void frmTiling::cmdHelp_Click() {
    picDraw->setFocus();
    MDIForm1::instance().GetHelpFile(QStringLiteral("howtoCreateFractalTilingDesign.html"));
}

// ---- text boxes ----

void frmTiling::txtM_KeyPress(int Index, int& KeyAscii) {
    // Backspace must pass before the filter below, which is meant for characters that enter the
    // number.
    if (KeyAscii == vbKeyBack) return;
    // Entries of M are integers, so a decimal point is replaced by no character at all. This
    // screens single keys only; readM still checks the finished text.
    if (KeyAscii == '.') {
        KeyAscii = 0;
        return;
    }
    KeyAscii = Module1::ValidSignedKey(*txtM[static_cast<std::size_t>(Index)], KeyAscii);
}

void frmTiling::txtM_LostFocus(int) {
    // Determinant, trace and eigenvalues depend on all four entries, so it does not matter which
    // box was left.
    ShowMatrixProperties();
}

// ---- resizing ----

void frmTiling::resizeEvent(QResizeEvent* event) {
    DesignerWindow::resizeEvent(event);
    Form_Resize();
}

void frmTiling::Form_Resize() {
    // A resize can come before picDraw has been made, and a minimised frame has no useful size for
    // the view.
    if (!picDraw || (frame() && frame()->isMinimized())) return;
    picDraw->Cls();
    // Keeps the view at least one pixel wide and high: a window 300 wide would otherwise give 300
    // - 306 = -6.
    picDraw->setPixelSize(std::max(1, width() - ViewLeft), std::max(1, height()));
    picDraw->move(ViewLeft, 0);
    // The picture was cleared above, so a drawn lattice is painted again with its old bounds at
    // the new size.
    if (LatticeDrawn)
        DrawLatticeView(LatticeView.xmin, LatticeView.xmax, LatticeView.ymin, LatticeView.ymax);
    MDIForm1& m = MDIForm1::instance();
    auto& state = g().ChildWindowState[MaximizeNumber];
    if (state[4] == 1) {
        // Cleared before the menu is offered, so the request is served once and not on every later
        // resize.
        state[4] = 0;
        m.offerWindowMenu();
    }
    if (g().StartupDone) showDrawingSize();
}
