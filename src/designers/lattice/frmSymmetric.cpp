/*
 * Builds an IFS with cyclic or dihedral symmetry, either from one affine map typed into the boxes
 * or from an entry of the fractals list. The constructor lays out the controls and ends with
 * Form_Load; afterwards the two base options decide which of two frames in the same place is
 * shown. BuildIfs reads the group, the order and that option and passes the work to one of two
 * makers, which change a copy of the current IFS and commit it only after their checks. The list
 * box is a snapshot of the Fractals menu, compared with it again before use.
 */
#include "designers/lattice/frmSymmetric.h"

#include "designers/lattice/LatticeControls.h"
#include "document/IfsRecord.h"
#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/PictureBox.h"
#include "platform/TextBoxes.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace platform;

namespace {

constexpr int ItemSymmetric = 21;
// Outer size in twips.
constexpr int OuterWidth = 4815;
constexpr int OuterHeight = 5000;

DesignerWindow::Protocol symmetricProtocol() {
    DesignerWindow::Protocol p;
    p.windowItem = ItemSymmetric;
    p.cancelView = DesignerWindow::CancelView::ClearThenScale;
    return p;
}

// The column vector (x, y) followed by a plus sign, between the matrix and the translation.
QImage vectorPicture(const QSize& size, const QColor& back, const QFont& font) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(back);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    // For the 50 by 58 picture the brackets span 5 to 29 across and the middle is at 29, so "x"
    // gets the heights 4 to 29, "y" those from 29 to 54, and the plus sign the 19 pixels right of
    // 31.
    const int top = 4, bottom = size.height() - 4, left = 5, right = 29;
    p.drawPolyline(
        QPolygon({QPoint(left + 4, top), QPoint(left, top), QPoint(left, bottom), QPoint(left + 4, bottom)}));
    p.drawPolyline(QPolygon(
        {QPoint(right - 4, top), QPoint(right, top), QPoint(right, bottom), QPoint(right - 4, bottom)}));
    QFont italic = font;
    italic.setItalic(true);
    p.setFont(italic);
    const int middle = size.height() / 2;
    p.drawText(QRect(left, top, right - left, middle - top), Qt::AlignCenter, QStringLiteral("x"));
    p.drawText(QRect(left, middle, right - left, bottom - middle), Qt::AlignCenter, QStringLiteral("y"));
    QFont plain = font;
    plain.setBold(true);
    p.setFont(plain);
    p.drawText(QRect(right + 2, 0, size.width() - right - 2, size.height()), Qt::AlignCenter,
               QStringLiteral("+"));
    return image;
}

} // namespace

frmSymmetric& frmSymmetric::get() {
    return MDIForm1::instance().form<frmSymmetric>();
}

frmSymmetric::frmSymmetric() : DesignerWindow(QStringLiteral("frmSymmetric"), symmetricProtocol()) {
    setCaption(QStringLiteral("Symmetric Fractals"));
    using lattice::controls::button;
    using lattice::controls::label;
    using lattice::controls::option;
    using lattice::controls::place;

    Frame1 = place(new QGroupBox(QStringLiteral("Symmetry Group"), this), "Frame1", {6, 4, 300, 68});
    Picture1 = place(new PictureBox(Frame1), "Picture1", {8, 18, 176, 46});
    Picture1->setPixelSize(176, 46);
    Picture1->setBackColor(fromQColor(palette().color(QPalette::Window)));
    Picture1->setFocusPolicy(Qt::StrongFocus);
    optGroup[0] = option(Picture1, QStringLiteral("Dihedral Group Dn"), "optGroup0", {0, 1, 176, 21});
    optGroup[1] = option(Picture1, QStringLiteral("Cyclic Group Zn"), "optGroup1", {0, 24, 176, 21});
    optGroup[1]->setChecked(true);
    Label1 = label(Frame1, QStringLiteral("n ="), "Label1", {196, 30, 26, 20});
    cmbN = place(new QComboBox(Frame1), "cmbN", {222, 28, 66, 24});
    cmbN->setMaxVisibleItems(12);

    optBase[0] =
        option(this, QStringLiteral("Use Base Affine Transformation"), "optBase0", {12, 76, 290, 21});
    optBase[1] = option(this, QStringLiteral("Use IFS from Fractals List"), "optBase1", {12, 97, 290, 21});
    optBase[0]->setChecked(true);

    frmBase = place(new QGroupBox(QStringLiteral("Base Affine Transformation"), this), "frmBase",
                    {6, 120, 300, 88});
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Makes one number box and ties it to both halves of the select-on-entry rule: the focus
    // callback selects the whole text while SelectOnFocus is set, and the event filter clears that
    // flag while a key is down.
    const auto numberBox = [&](const QString& text, const char* name, QRect r) {
        auto* box = place(new TextBox(text, frmBase), name, r);
        box->setFont(fixed);
        box->installEventFilter(this);
        platform::followFocus(box, {[this, box] {
                                        if (SelectOnFocus) box->selectAll();
                                    },
                                    nullptr});
        return box;
    };
    const char* matrixTexts[] = {"0.500", "0.000", "0.000", "0.500"};
    // The boxes are numbered 1 to 4 by rows, matching the index used everywhere else here: box 3
    // has i - 1 = 2, so column 0 and row 1, the lower left entry. MakeBaseIFS passes them on in
    // that order.
    for (int i = 1; i <= 4; ++i) {
        const int column = (i - 1) % 2, row = (i - 1) / 2;
        txtMatrix[static_cast<std::size_t>(i)] =
            numberBox(QString::fromLatin1(matrixTexts[i - 1]),
                      QStringLiteral("txtMatrix%1").arg(i).toLatin1().constData(),
                      {16 + column * 62, 24 + row * 30, 58, 24});
    }
    picVector = place(new PictureBox(frmBase), "picVector", {142, 22, 50, 58});
    picVector->setPixelSize(50, 58);
    picVector->setPicture(vectorPicture({50, 58}, palette().color(QPalette::Window), font()));
    txtE = numberBox(QStringLiteral("1.000"), "txtE", {200, 24, 64, 24});
    txtF = numberBox(QStringLiteral("0.000"), "txtF", {200, 54, 64, 24});

    frmList = place(new QGroupBox(QStringLiteral("Select IFS from Fractals List"), this), "frmList",
                    {6, 120, 300, 88});
    cmbIFSList = place(new QComboBox(frmList), "cmbIFSList", {12, 24, 276, 24});
    cmbIFSList->setMaxVisibleItems(15);
    cmdReset = button(frmList, QStringLiteral("Refresh List"), "cmdReset", {12, 54, 120, 26});

    cmdCreate = button(this, QStringLiteral("Create IFS"), "cmdCreate", {6, 214, 148, 28});
    cmdHelp = button(this, QStringLiteral("Help"), "cmdHelp", {158, 214, 148, 28});
    cmdCancel = button(this, QStringLiteral("Cancel"), "cmdCancel", {6, 246, 148, 28});
    cmdClose = button(this, QStringLiteral("Close"), "cmdClose", {158, 246, 148, 28});

    connect(cmdCreate, &QPushButton::clicked, this, [this] { cmdCreate_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    // Each pair is a group of its own: a button of the form would otherwise also count the group
    // options inside the frame among its own.
    auto* groups = new QButtonGroup(this);
    auto* bases = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        groups->addButton(optGroup[static_cast<std::size_t>(i)]);
        bases->addButton(optBase[static_cast<std::size_t>(i)]);
        connect(optGroup[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { optGroup_Click(i); });
        connect(optBase[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { optBase_Click(i); });
    }

    Form_Load();
}

// The orders are added in sequence from MinOrder, which is what lets order() compute the choice
// from the index. The flags are set at the end, once the controls have their first values.
void frmSymmetric::Form_Load() {
    for (int n = symmetric::MinOrder; n <= symmetric::MaxOrder; ++n)
        cmbN->addItem(QString::number(n));
    frmList->move(frmBase->pos());
    frmList->hide();
    cmbN->setCurrentIndex(0);
    FormLoaded = true;
    SelectOnFocus = true;
}

void frmSymmetric::Form_Attached() {
    DesignerWindow::Form_Attached();
    // The size belongs to the surrounding frame, so it is set here and not in the constructor. At
    // 96 dots per inch a pixel is 15 twips, and the width of 4815 becomes 321 pixels.
    frame()->setFixedSize(twipsToPixels(OuterWidth), twipsToPixels(OuterHeight));
}

int frmSymmetric::order() const {
    return cmbN->currentIndex() + symmetric::MinOrder;
}

symmetric::Group frmSymmetric::group() const {
    return optGroup[0]->isChecked() ? symmetric::Group::Dihedral : symmetric::Group::Cyclic;
}

// ---- Create ----

void frmSymmetric::cmdCreate_Click() {
    // Done before Create(), so that focus set during that call, such as on a box with a bad entry,
    // is the one that stays.
    Picture1->setFocus();
    Create();
}

// Returns true only after an IFS was committed. The dihedral limit is tested first, before any
// text or list entry is read. The makers take n by reference, so it is a local copy here and cmbN
// keeps its choice whatever they do to it.
bool frmSymmetric::BuildIfs() {
    auto n = static_cast<std::int16_t>(order());
    if (group() == symmetric::Group::Dihedral && symmetric::dihedralTooLarge(n)) {
        MsgBox(symmetric::dihedralLimitText(), vbExclamation, QStringLiteral("Error"));
        cmbN->setFocus();
        return false;
    }
    return optBase[0]->isChecked() ? MakeBaseIFS(n) : MakeListIFS(n);
}

bool frmSymmetric::MakeBaseIFS(std::int16_t& n) {
    const symmetric::BaseMap base = symmetric::readBaseMap(
        {txtMatrix[1]->text(), txtMatrix[2]->text(), txtMatrix[3]->text(), txtMatrix[4]->text()},
        txtE->text(), txtF->text(), g().SharedEvaluator);
    if (base.fault != symmetric::BaseFault::None) {
        MsgBox(symmetric::baseFaultText(base.fault), vbExclamation, QStringLiteral("Error"));
        // The focus goes to the box at fault. matrixBox is used directly as an index, so it has to
        // count from 1 like txtMatrix; the default case stands for the second translation box.
        switch (base.fault) {
        case symmetric::BaseFault::Matrix:
            txtMatrix[static_cast<std::size_t>(base.matrixBox)]->setFocus();
            break;
        case symmetric::BaseFault::TranslateX:
            txtE->setFocus();
            break;
        default:
            txtF->setFocus();
            break;
        }
        return false;
    }
    // Starts from a copy of the current IFS, so what makeBaseIfs leaves alone is carried over, and
    // CurrentIfs itself is not touched before commitIfs.
    IfsRecord built = g().CurrentIfs;
    symmetric::makeBaseIfs(base.map, group(), n, built);
    commitIfs(built, Commit{});
    return true;
}

bool frmSymmetric::MakeListIFS(std::int16_t& n) {
    Globals& s = g();
    // The names were read from the Fractals menu when the window was last activated or the list
    // refreshed; the menu may have changed since (an entry added, deleted or renamed, the list
    // cleared). A choice that no longer names the same entry builds nothing.
    const QStringList captions = entryCaptions();
    // The combo box counts from 0, the menu entries and FractalList from 1: row 0 belongs to
    // FractalList[1]. With an empty list k is -1, and choiceCurrent has to return false for it,
    // because the test after || reads captions[k].
    const int k = cmbIFSList->currentIndex();
    if (!symmetric::choiceCurrent(k, listedNames(), captions) ||
        s.FractalList[static_cast<std::size_t>(k + 1)].Name.trimmed() != captions[k]) {
        // Rebuilt before the message, so the list already shows the present entries while the user
        // reads it. The first entry becomes the choice, and nothing is built until Create is
        // pressed again.
        MakeFractalList();
        MsgBox(captions.isEmpty()
                   ? QStringLiteral("The fractals list is empty.   ")
                   : QStringLiteral("The fractals list has changed.   \r\nChoose the IFS again."),
               vbExclamation, QStringLiteral("Warning"));
        return false;
    }
    const IfsRecord listed = s.FractalList[static_cast<std::size_t>(k + 1)];
    if (const auto most = symmetric::listedLimit(group(), n, listed.MapCount)) {
        MsgBox(symmetric::listedLimitText(*most), vbExclamation, QStringLiteral("Warning"));
        return false;
    }
    IfsRecord built = s.CurrentIfs;
    // This refusal shows no message of its own and commits nothing.
    if (!symmetric::makeListIfs(listed, group(), n, built)) return false;
    Commit how;
    how.proportionalProbabilities = true;
    commitIfs(built, how);
    return true;
}

// ---- the list of IFS ----

QStringList frmSymmetric::entryCaptions() const {
    const MDIForm1& m = MDIForm1::instance();
    QStringList captions;
    for (int k = 1; k <= m.listEntryCount(); ++k)
        captions << m.entryCaption(k);
    return captions;
}

QStringList frmSymmetric::listedNames() const {
    QStringList names;
    for (int i = 0; i < cmbIFSList->count(); ++i)
        names << cmbIFSList->itemText(i);
    return names;
}

// Clearing loses the choice, so the first entry is taken. With no entries the index stays at -1,
// the case MakeListIFS has to turn away.
void frmSymmetric::MakeFractalList() {
    const QStringList captions = entryCaptions();
    cmbIFSList->clear();
    cmbIFSList->addItems(captions);
    if (!captions.isEmpty()) cmbIFSList->setCurrentIndex(0);
}

// Refills only on a difference, so coming back to the window keeps the user's choice while the
// menu is unchanged.
void frmSymmetric::checkListFreshness() {
    if (symmetric::listStale(listedNames(), entryCaptions())) MakeFractalList();
}

void frmSymmetric::cmdReset_Click() {
    MakeFractalList();
    cmbIFSList->setFocus();
}

// ---- options, help and the protocol steps of this window ----

void frmSymmetric::optGroup_Click(int) {
    platform::focusAfterClick(Picture1);
}

void frmSymmetric::optBase_Click(int Index) {
    if (Index == 0) {
        frmBase->show();
        frmList->hide();
        platform::focusAfterClick(txtMatrix[1]);
    } else {
        checkListFreshness();
        frmList->show();
        frmBase->hide();
        platform::focusAfterClick(cmbIFSList);
    }
}

// With the base option chosen the list is hidden and can wait: optBase_Click compares it with the
// menu before showing it.
void frmSymmetric::onActivate() {
    if (optBase[1]->isChecked()) checkListFreshness();
}

void frmSymmetric::focusOnEntry() {
    // isHidden asks about the frame's own state. isVisible would also be false while the whole
    // window is hidden, and the focus would then go to the list even with the base frame chosen.
    if (!frmBase->isHidden())
        txtMatrix[1]->setFocus();
    else
        cmbIFSList->setFocus();
}

void frmSymmetric::beforeHide(HideReason reason) {
    if (reason != HideReason::CloseBox) focusOnEntry();
}

void frmSymmetric::cmdHelp_Click() {
    Picture1->setFocus();
    MDIForm1::instance().GetHelpFile(QStringLiteral("howtoCreateSymmetricFractal.html"));
}

bool frmSymmetric::eventFilter(QObject* watched, QEvent* event) {
    const bool numberBox = watched == txtE || watched == txtF ||
                           std::find(txtMatrix.begin() + 1, txtMatrix.end(), watched) != txtMatrix.end();
    if (numberBox) {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Take Tab from txtE to txtF: the press reaches txtE and clears the flag, so the focus
            // callback of txtF does not select; the release then arrives at txtF and sets the flag
            // again. Focus gained by mouse or by code with no key down selects the text.
            SelectOnFocus = false;
            break;
        case QEvent::KeyRelease:
            SelectOnFocus = true;
            break;
        default:
            break;
        }
    }
    return DesignerWindow::eventFilter(watched, event);
}
