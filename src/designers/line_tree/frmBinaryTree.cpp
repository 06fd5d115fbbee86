/*
 * Runs the window that turns branching angles and scaling ratios into the IFS of a binary tree.
 * The constructor lays out the controls and ends in Form_Load; after that the check boxes switch
 * between a symmetric and a two-sided tree, and Create leads to BuildIfs. BuildIfs reads the text
 * boxes through the bintree functions, keeps the numbers in the public fields, builds the record
 * and commits it through the base class. Whether recursion is used lives in the shared globals,
 * which the recursion check box and recursionFlag both reach.
 */
#include "designers/line_tree/frmBinaryTree.h"

#include "common/SelectOnFocus.h"
#include "design_window/frmDesign.h"
#include "designers/line_tree/TreeDiagrams.h"
#include "designers/line_tree/TreeWidgets.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/PictureBox.h"
#include "platform/TextBoxes.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

using namespace platform;
using trees::label;
using trees::named;

namespace {

constexpr int WindowItem = 9;

// Fixes the choices handed to the base class once, at construction; answers that change at run
// time come from overrides such as resetsDeterministic.
DesignerWindow::Protocol treeProtocol() {
    DesignerWindow::Protocol p;
    p.windowItem = WindowItem;
    p.figureZeroBeforeReset = true;
    p.restoresFigure = true;
    p.cancelView = DesignerWindow::CancelView::DrawingKindThenClear;
    p.recursionOffOnlyWhenRestored = true;
    p.activationRereadsRecursion = true;
    return p;
}

} // namespace

frmBinaryTree& frmBinaryTree::get() {
    return MDIForm1::instance().form<frmBinaryTree>();
}

// Form_Load has to stay last: it prints into picInst, moves Image2, selects in txtAngle and reads
// chkRecursion, all of which must exist by then.
frmBinaryTree::frmBinaryTree() : DesignerWindow(QStringLiteral("frmBinaryTree"), treeProtocol()) {
    setCaption(QStringLiteral("Symmetric Binary Tree"));
    resize(326, 414);

    Frame1 = named(new QGroupBox(QStringLiteral("Branching Angle"), this), "Frame1", {6, 2, 200, 66});
    lblAngleL = label(Frame1, QStringLiteral("LT"), "lblAngleL", {8, 25, 18, 18});
    txtAngle = named(new platform::TextBox(QStringLiteral("45"), Frame1), "txtAngle", {28, 22, 64, 22});
    lblAngleR = label(Frame1, QStringLiteral("RT"), "lblAngleR", {104, 25, 18, 18});
    txtAngleRight =
        named(new platform::TextBox(QStringLiteral("45"), Frame1), "txtAngleRight", {124, 22, 64, 22});
    Label1 = label(Frame1, QStringLiteral("0 < theta < 180"), "Label1", {28, 44, 160, 18});

    Frame2 = named(new QGroupBox(QStringLiteral("Scaling Ratio"), this), "Frame2", {6, 70, 200, 76});
    lblRatioL = label(Frame2, QStringLiteral("LT"), "lblRatioL", {8, 25, 18, 18});
    txtRatio = named(new platform::TextBox(QStringLiteral("0.59347"), Frame2), "txtRatio", {28, 22, 64, 22});
    lblRatioR = label(Frame2, QStringLiteral("RT"), "lblRatioR", {104, 25, 18, 18});
    txtRatioRight =
        named(new platform::TextBox(QStringLiteral("0.5"), Frame2), "txtRatioRight", {124, 22, 64, 22});
    Label2 = label(Frame2, QStringLiteral("0 < R < 1"), "Label2", {28, 46, 60, 18});
    Picture2 = named(new QWidget(Frame2), "Picture2", {88, 44, 110, 26});
    cmdSelf = named(new QPushButton(QStringLiteral("R"), Picture2), "cmdSelf", {0, 0, 26, 24});
    Label3 = label(Picture2, QStringLiteral("Self-Contacting"), "Label3", {29, 3, 81, 18});
    Label3->setWordWrap(false);
    QFont small = Label3->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    Label3->setFont(small);

    Frame3 = named(new QGroupBox(QStringLiteral("IFS method"), this), "Frame3", {6, 148, 200, 122});
    // The two radio buttons share Picture1 as parent, which is what makes Qt treat them as an
    // exclusive pair; setting optRandom therefore clears optDet.
    Picture1 = named(new QWidget(Frame3), "Picture1", {6, 18, 104, 46});
    optRandom = named(new QRadioButton(QStringLiteral("Random"), Picture1), "optRandom", {2, 2, 100, 20});
    optDet = named(new QRadioButton(QStringLiteral("Deterministic"), Picture1), "optDet", {2, 24, 102, 20});
    optDet->setChecked(true);
    cmdSetup = named(new QPushButton(QStringLiteral("Create IFS"), Frame3), "cmdSetup", {112, 26, 80, 28});
    chkRecursion =
        named(new QCheckBox(QStringLiteral("Use recursion"), Frame3), "chkRecursion", {8, 70, 180, 20});
    chkRecursion->setChecked(true);
    chkTips = named(new QCheckBox(QStringLiteral("Branch tips only"), Frame3), "chkTips", {8, 94, 180, 20});
    // Lies over the caption of chkTips; chkNonSym_Click shows one or the other.
    lblBranchTips = label(Frame3, QStringLiteral("(Branch tips only)"), "lblBranchTips", {26, 95, 160, 18});

    chkNonSym =
        named(new QCheckBox(QStringLiteral("Do non-symmetric tree"), this), "chkNonSym", {8, 274, 198, 20});

    Image1 = named(new QLabel(this), "Image1", {212, 8, 112, 150});
    Image1->setPixmap(QPixmap::fromImage(trees::symmetricTreeDiagram()));
    Image2 = named(new QLabel(this), "Image2", {212, 8, 112, 150});
    Image2->setPixmap(QPixmap::fromImage(trees::nonSymmetricTreeDiagram()));

    cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel", {222, 176, 94, 28});
    cmdClose = named(new QPushButton(QStringLiteral("Close"), this), "cmdClose", {222, 210, 94, 28});
    cmdHelp = named(new QPushButton(QStringLiteral("Help"), this), "cmdHelp", {222, 244, 94, 28});

    picInst = named(new PictureBox(this), "picInst", {6, 298, 314, 110});
    picInst->setPixelSize(314, 110);
    picInst->setFocusPolicy(Qt::StrongFocus);
    picInst->setBackColor(vbWhite);
    picInst->setFontSize(8);

    // The starting state matches an unticked chkNonSym. chkNonSym_Click shows these same widgets
    // when the box is ticked, so a control added for the two-sided tree belongs in both places.
    for (QWidget* hidden : {static_cast<QWidget*>(txtAngleRight), static_cast<QWidget*>(txtRatioRight),
                            static_cast<QWidget*>(lblAngleL), static_cast<QWidget*>(lblAngleR),
                            static_cast<QWidget*>(lblRatioL), static_cast<QWidget*>(lblRatioR),
                            static_cast<QWidget*>(lblBranchTips), static_cast<QWidget*>(Image2)})
        hidden->hide();
    // Tab passes through both angles before the ratios; Qt skips the boxes that are hidden.
    setTabOrder(txtAngle, txtAngleRight);
    setTabOrder(txtAngleRight, txtRatio);
    setTabOrder(txtRatio, txtRatioRight);

    connect(cmdSetup, &QPushButton::clicked, this, [this] { cmdSetup_Click(); });
    connect(cmdSelf, &QPushButton::clicked, this, [this] { cmdSelf_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    // Unlike toggled, clicked is not emitted by setChecked, so ticking a box from code runs no
    // handler.
    connect(chkNonSym, &QCheckBox::clicked, this, [this] { chkNonSym_Click(); });
    connect(chkRecursion, &QCheckBox::clicked, this, [this] { chkRecursion_Click(); });
    connect(chkTips, &QCheckBox::clicked, this, [this] { chkTips_Click(); });
    selectOnFocus = new SelectOnFocus(this);
    selectOnFocus->watch({txtAngle, txtAngleRight, txtRatio, txtRatioRight});

    Form_Load();
}

void frmBinaryTree::Form_Load() {
    FormLoaded = true;
    ShowInstructions();
    // The non-symmetric diagram takes the symmetric one's place, right edges and tops aligned.
    Image2->move(Image1->x() - (Image2->width() - Image1->width()), Image1->y());
    txtAngle->selectAll();
    // Copies the box, ticked by the constructor, into the shared flag, so the two agree from the
    // start.
    g().BinaryTreeRecursion = chkRecursion->isChecked();
}

// ---- instructions ----

void frmBinaryTree::printInstructions(std::initializer_list<const char*> lines) {
    picInst->Cls();
    picInst->CurrentX = 4;
    picInst->CurrentY = 4;
    for (const char* line : lines) {
        // Set again for each line, so the left margin holds whatever Print leaves in CurrentX.
        picInst->CurrentX = 4;
        picInst->Print(QString::fromLatin1(line));
    }
}

void frmBinaryTree::ShowInstructions() {
    printInstructions({"Enter a branching angle and a scaling", "ratio. Click on the R button to",
                       "compute the unique self-contacting", "scaling ratio.", "",
                       "Pick a drawing algorithm to use,", "either deterministic or random. A",
                       "different IFS is used for each method."});
}

void frmBinaryTree::ShowInstructionsNonSym() {
    printInstructions({"Enter a branching angle and a scaling", "ratio for the left (LT) branches and",
                       "the right (RT) branches."});
}

// ---- check boxes ----

void frmBinaryTree::chkNonSym_Click() {
    // The focus goes to txtAngle, visible for both trees, before the right-hand boxes may be
    // hidden.
    platform::focusAfterClick(txtAngle);
    const bool nonSym = chkNonSym->isChecked();
    // Hiding leaves the texts alone, so right-hand values typed earlier are back when the box is
    // ticked again.
    for (QWidget* w : {static_cast<QWidget*>(txtAngleRight), static_cast<QWidget*>(txtRatioRight),
                       static_cast<QWidget*>(lblAngleL), static_cast<QWidget*>(lblAngleR),
                       static_cast<QWidget*>(lblRatioL), static_cast<QWidget*>(lblRatioR)})
        w->setVisible(nonSym);
    Picture2->setVisible(!nonSym);
    lblBranchTips->setVisible(nonSym);
    Image1->setVisible(!nonSym);
    Image2->setVisible(nonSym);
    // A tick in chkTips survives while it is hidden; BuildIfs passes it on for the symmetric tree
    // alone.
    chkTips->setVisible(!nonSym);
    if (nonSym)
        ShowInstructionsNonSym();
    else
        ShowInstructions();
}

void frmBinaryTree::chkRecursion_Click() {
    platform::focusAfterClick(picInst);
    Globals& s = g();
    s.BinaryTreeRecursion = chkRecursion->isChecked();
    // Switching recursion off clears this entry; switching it on leaves the entry as it was.
    if (!s.BinaryTreeRecursion) s.RecursionDone[3] = false;
}

void frmBinaryTree::chkTips_Click() {
    platform::focusAfterClick(picInst);
    // Ticking the box forces the random method; clearing it leaves the method as chosen.
    if (chkTips->isChecked() && !optRandom->isChecked()) optRandom->setChecked(true);
}

void frmBinaryTree::cmdHelp_Click() {
    picInst->setFocus();
    MDIForm1::instance().GetHelpFile(QStringLiteral("howtoCreateBinaryTree.html"));
}

// ---- the "R" button ----

platform::TextBox* frmBinaryTree::boxOf(bintree::Box box) const {
    switch (box) {
    case bintree::Box::Angle:
        return txtAngle;
    case bintree::Box::AngleRight:
        return txtAngleRight;
    case bintree::Box::Ratio:
        return txtRatio;
    case bintree::Box::RatioRight:
        return txtRatioRight;
    }
    // None of the four listed boxes gets here; any other value still gives refuse a control to
    // focus.
    return txtAngle;
}

void frmBinaryTree::refuse(const bintree::Refusal& refusal) {
    // The message comes first, then the focus lands on the box the refusal names, so the user can
    // correct the value in place.
    MsgBox(refusal.message, vbExclamation, QStringLiteral("Error"));
    boxOf(refusal.box)->setFocus();
}

void frmBinaryTree::cmdSelf_Click() {
    // A refused angle ends here with txtRatio untouched; an accepted one is read into BranchAngle,
    // which the calculation below uses.
    if (const auto refusal = bintree::readContactAngle(txtAngle->text(), g().SharedEvaluator, BranchAngle)) {
        refuse(*refusal);
        return;
    }
    picInst->setFocus();
    const bintree::SelfContact contact = bintree::selfContactingRatio(BranchAngle);
    // The field changes just when a midpoint is reported, while the text box gets the ratio in
    // either case. Create reads the ratio from the text again, so the box decides what is built.
    if (contact.lastMidpoint) ScalingRatio = *contact.lastMidpoint;
    txtRatio->setText(bintree::ratioText(contact.ratio));
}

// ---- Create ----

bool frmBinaryTree::BuildIfs() {
    // Seeded from the fields so that a value readParameters does not set keeps its former number.
    bintree::Parameters values{BranchAngle, ScalingRatio, BranchAngleRight, ScalingRatioRight};
    const bintree::Texts texts{txtAngle->text(), txtRatio->text(), txtAngleRight->text(),
                               txtRatioRight->text()};
    const bool nonSym = chkNonSym->isChecked();
    const auto refusal = bintree::readParameters(texts, nonSym, g().SharedEvaluator, values);
    // Copied back before the refusal is tested, so whatever readParameters stored is kept even
    // when it refuses.
    BranchAngle = values.BranchAngle;
    ScalingRatio = values.ScalingRatio;
    BranchAngleRight = values.BranchAngleRight;
    ScalingRatioRight = values.ScalingRatioRight;
    // A refusal returns before the polygon, the figure or the IFS is changed.
    if (refusal) {
        refuse(*refusal);
        return false;
    }
    picInst->setFocus();

    MDIForm1& m = MDIForm1::instance();
    Globals& s = g();
    useInitialPolygon(s.VLinePoly, 5);
    m.ResetDetFigure(-1);
    const auto method = optDet->isChecked() ? bintree::Method::Deterministic : bintree::Method::Random;
    const IfsRecord built =
        nonSym ? bintree::buildNonSymmetric(ScalingRatio, BranchAngle, ScalingRatioRight, BranchAngleRight,
                                            method, texts)
               : bintree::buildSymmetric(ScalingRatio, BranchAngle, method, chkTips->isChecked(), texts);
    Commit how;
    how.keepNameAndComments = true;
    how.boundingBoxes = false;
    how.redrawPreview = false;
    how.editCount = 1;
    // With the preview shown, the fractal window is fitted (and the preview drawn) before the
    // rows are filled in.
    if (m.mnuDesignPreview->isChecked()) {
        // setscale and Draw run ahead of commitIfs here, so the new IFS and its map count are put
        // in place first. fitFractalWindow is then turned off because the fit is already done.
        s.CurrentIfs = built;
        frmfunctions::get().txtMaps->setText(QString::number(built.MapCount));
        m.setscale(true);
        frmDesign::get().Draw();
        how.fitFractalWindow = false;
    }
    commitIfs(built, how);
    if (m.mnuRotation->isChecked()) {
        // The branches show the ratios and turns as given, the other maps their diagonal.
        showScaleRotationRow(0, ScalingRatio, ScalingRatio, BranchAngle, BranchAngle);
        // The right branch turns the other way, hence the minus signs: ratio 0.5 and angle 45 show
        // as 0.5, 0.5, -45, -45. A symmetric tree reuses the left pair.
        const float R2 = nonSym ? ScalingRatioRight : ScalingRatio;
        const float theta2 = nonSym ? BranchAngleRight : BranchAngle;
        showScaleRotationRow(1, R2, R2, -theta2, -theta2);
        for (int i = 2; i < built.MapCount; ++i)
            showScaleRotationRow(i, built.A[i], built.D[i], 0, 0);
    }

    // The drawing algorithm follows the window's method.
    if (optRandom->isChecked() && m.mnuDrawType[1]->isChecked())
        m.mnuDrawType_Click(0);
    else if (!optRandom->isChecked() && m.mnuDrawType[0]->isChecked())
        m.mnuDrawType_Click(1);
    // Left at 0 rather than -1, a difference frmKoch::beforeDesignScale looks at when it resets
    // the figure.
    s.InitialFigure = 0;
    return true;
}

// Read from the radio button at the time of the call, so it follows the present choice and not the
// method of the last build.
bool frmBinaryTree::resetsDeterministic() const {
    return optDet->isChecked();
}

// ---- protocol steps of this window ----

void frmBinaryTree::onActivate() {
    selectOnFocus->armed = true;
}

void frmBinaryTree::beforeHide(HideReason reason) {
    // Closing by the close box leaves the focus alone; the other reasons put it on txtAngle before
    // the window goes.
    if (reason != HideReason::CloseBox) txtAngle->setFocus();
}

// Hands out the address of the shared flag, so the base class can both read and change it; the
// flag belongs to the globals and is not the caller's to free.
bool* frmBinaryTree::recursionFlag() {
    return &g().BinaryTreeRecursion;
}

// Reports the tick itself, which can differ from the shared flag if something other than the check
// box's handler changes that flag.
bool frmBinaryTree::useRecursionChecked() const {
    return chkRecursion->isChecked();
}
