/*
 * Lets the user click boxes out of an n x n grid and turns the remaining ones into an IFS.
 * KeptBoxes, BoxCount and BoxSize describe the grid and must agree with the selected size button:
 * DrawBoxes2 resets the table and the side, its callers set the count, and a click changes one
 * entry and the count together. The Create button goes through the base class, for which BuildIfs
 * checks the count and commits the maps.
 */
#include "designers/lattice/frmBoxFractal.h"

#include "designers/lattice/LatticeControls.h"
#include "document/IfsRecord.h"
#include "platform/Dialogs.h"
#include "platform/Focus.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QCursor>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using namespace platform;

namespace {

constexpr int ItemBoxFractal = 4;
constexpr int GridTwips = 3030;

DesignerWindow::Protocol boxProtocol() {
    DesignerWindow::Protocol p;
    p.windowItem = ItemBoxFractal;
    return p;
}

} // namespace

frmBoxFractal& frmBoxFractal::get() {
    return MDIForm1::instance().form<frmBoxFractal>();
}

frmBoxFractal::frmBoxFractal() : DesignerWindow(QStringLiteral("frmBoxFractal"), boxProtocol()) {
    setCaption(QStringLiteral("Box Fractal Design"));
    using lattice::controls::button;
    const int side = twipsToPixels(GridTwips);

    picInst = new PictureBox(this);
    picInst->setObjectName(QStringLiteral("picInst"));
    picInst->setGeometry(16, 6, side, 36);
    picInst->setPixelSize(side, 36);
    picInst->setBackColor(fromQColor(palette().color(QPalette::Window)));

    picBox = new PictureBox(this);
    picBox->setObjectName(QStringLiteral("picBox"));
    picBox->setGeometry(16, 46, side, side);
    picBox->setPixelSize(side, side);
    picBox->setFocusPolicy(Qt::StrongFocus);
    picBox->setBackColor(vbWhite);
    // The box side is used in this scale, both for drawing and for finding the box under a click.
    picBox->setScaleMode(vbTwips);
    picBox->MouseUp = [this](int b, int shift, double x, double y) { picBox_MouseUp(b, shift, x, y); };

    fraSize = new QGroupBox(QStringLiteral("Size"), this);
    fraSize->setObjectName(QStringLiteral("fraSize"));
    fraSize->setGeometry(12, 256, side + 18, 96);
    for (int n = lattice::MinGrid; n <= lattice::MaxGrid; ++n) {
        auto* o = new QRadioButton(QStringLiteral("%1 x %1").arg(n), fraSize);
        o->setObjectName(QStringLiteral("optsize%1").arg(n));
        const int k = n - lattice::MinGrid;
        // Three buttons to a line: k = 5 goes to the third column of the second line, at x = 6 + 2
        // * 72 = 150 and y = 20 + 24 = 44.
        o->setGeometry(6 + (k % 3) * 72, 20 + (k / 3) * 24, 72, 20);
        // Indexed by the size itself, so the slots below MinGrid stay null and must not be
        // dereferenced.
        optsize[std::size_t(n)] = o;
        connect(o, &QRadioButton::clicked, this, [this, n] { optsize_Click(n); });
    }
    // setChecked does not emit clicked, so optsize_Click does not run here; Form_Load draws the
    // matching 2 x 2 grid.
    optsize[2]->setChecked(true);

    cmdSetup = button(this, QStringLiteral("Create IFS"), "cmdSetup", {16, 360, 98, 26});
    cmdReset = button(this, QStringLiteral("Reset"), "cmdReset", {120, 360, 98, 26});
    cmdCancel = button(this, QStringLiteral("Cancel"), "cmdCancel", {16, 392, 64, 26});
    cmdClose = button(this, QStringLiteral("Close"), "cmdClose", {85, 392, 64, 26});
    cmdHelp = button(this, QStringLiteral("Help"), "cmdHelp", {154, 392, 64, 26});
    connect(cmdSetup, &QPushButton::clicked, this, [this] { cmdSetup_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });

    Form_Load();
}

void frmBoxFractal::Form_Load() {
    DrawBoxes2(2);
    // DrawBoxes2 leaves the count to its caller: 2 * 2 boxes are kept at the start.
    BoxCount = 4;
    picInst->Print(QStringLiteral("Click on the boxes"));
    picInst->Print(QStringLiteral("you want to remove"));
    FormLoaded = true;
}

void frmBoxFractal::onActivate() {
    // Takes the side from the selected button again and leaves the kept boxes as they are.
    BoxSize = GetBoxSize();
}

void frmBoxFractal::afterCreate() {
    picBox->setFocus();
}

void frmBoxFractal::beforeHide(HideReason reason) {
    if (reason == HideReason::Cancel) picBox->setFocus();
}

// ---- the grid ----

int frmBoxFractal::selectedSize() const {
    // The buttons share one parent, so Qt keeps at most one of them checked.
    for (int n = lattice::MinGrid; n <= lattice::MaxGrid; ++n)
        if (optsize[std::size_t(n)]->isChecked()) return n;
    return 0;
}

std::int16_t frmBoxFractal::GetBoxSize() const {
    return lattice::boxSizeFor(selectedSize());
}

void frmBoxFractal::drawBox(int row, int column, bool kept) {
    const double s = BoxSize;
    const double x1 = column * s, y1 = row * s, x2 = (column + 1) * s, y2 = (row + 1) * s;
    picBox->Line(x1, y1, x2, y2, kept ? RGB(255, 0, 0) : RGB(255, 255, 255), LineFilledBox);
    // The outline follows the fill, which would otherwise paint over it.
    picBox->Line(x1, y1, x2, y2, vbBlack, LineBox);
}

void frmBoxFractal::DrawBoxes2(std::int16_t n) {
    // The side must be set before the loop, because drawBox multiplies by it.
    BoxSize = lattice::boxSizeFor(n);
    picBox->Cls();
    // One counter runs through the rows: for n = 3, i = 5 is row 1, column 2. Entries outside n x
    // n keep older values, so the table has meaning only together with the current size.
    for (int i = 0; i < n * n; ++i) {
        drawBox(i / n, i % n, true);
        KeptBoxes[std::size_t(i / n)][std::size_t(i % n)] = true;
    }
    picBox->Refresh();
}

void frmBoxFractal::optsize_Click(int Index) {
    DrawBoxes2(std::int16_t(Index));
    BoxCount = std::int16_t(Index * Index);
    platform::focusAfterClick(picBox);
}

void frmBoxFractal::cmdReset_Click() {
    const int n = selectedSize();
    DrawBoxes2(std::int16_t(n));
    // Set after the redraw to match the full grid; forgetting it would leave the count of the
    // boxes kept before.
    BoxCount = std::int16_t(n * n);
    picBox->setFocus();
}

void frmBoxFractal::picBox_MouseUp(int Button, int, double X, double Y) {
    if (Button == vbRightButton) {
        // popup returns without waiting for a choice, and the early return keeps a right click
        // from changing a box.
        MDIForm1::instance().mnuPopup->popup(QCursor::pos());
        return;
    }
    const auto cell = lattice::boxAt(X, Y, BoxSize, selectedSize());
    // A click that hits no box changes nothing.
    if (!cell) return;
    // A reference into the table, so the flip below is stored at once. The count then follows by
    // one: removing a box from a full 3 x 3 grid takes it from 9 to 8.
    bool& kept = KeptBoxes[std::size_t(cell->row)][std::size_t(cell->column)];
    kept = !kept;
    BoxCount = std::int16_t(BoxCount + (kept ? 1 : -1));
    drawBox(cell->row, cell->column, kept);
    picBox->Refresh();
}

// ---- Create ----

void frmBoxFractal::cmdSetup_Click() {
    Create();
}

bool frmBoxFractal::BuildIfs() {
    // Tested before the polygon or the document is touched, so a refusal leaves both as they were.
    if (BoxCount == 0) {
        MsgBox(QStringLiteral("You cannot remove all the boxes"), vbExclamation, QStringLiteral("Error"));
        return false;
    }
    const int n = selectedSize();
    useInitialPolygon(g().OrientedSquarePoly, 0);
    MakeBoxIFS(std::int16_t(n));
    return true;
}

void frmBoxFractal::MakeBoxIFS(std::int16_t n) {
    // Starts from a copy of the current IFS, so whatever makeBoxIfs does not set carries over. The
    // document receives the result through commitIfs.
    IfsRecord built = g().CurrentIfs;
    lattice::makeBoxIfs(KeptBoxes, n, BoxCount, built);
    Commit how;
    // The design window's fit works the boxes out anyway.
    how.boundingBoxes = false;
    commitIfs(built, how);
}

void frmBoxFractal::cmdHelp_Click() {
    picBox->setFocus();
    MDIForm1::instance().GetHelpFile(QStringLiteral("howtoCreateBoxFractalDesign.html"));
}
