/*
 * Lets the user knock small triangles out of a subdivided equilateral triangle and turns the ones
 * left into an IFS. DrawTriangles paints the full grid and resets the flags and the count, which
 * picCanvas_MouseDown then changes one triangle at a time. Colouring relies on flood fills bounded
 * by the black grid lines, so the picture, RemovedTriangles and TriangleCount have to change
 * together. BuildIfs refuses an empty design and otherwise passes the flags, the row number and
 * the count on to be built and committed.
 */
#include "designers/lattice/frmTriangleFractal.h"

#include "designers/lattice/LatticeControls.h"
#include "document/IfsRecord.h"
#include "platform/Dialogs.h"
#include "platform/Gdi.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"

#include <QCursor>
#include <QFont>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using namespace platform;

namespace {

constexpr int ItemTriangleFractal = 5;
constexpr int CanvasTwips = 4230;
// These two colours also serve as a hit test: picCanvas_MouseDown accepts a click only where the
// pixel has exactly one of them, so they must stay distinct from each other and from the black
// lines.
constexpr ColorLong Kept = RGB(255, 0, 0);
constexpr ColorLong Removed = RGB(255, 255, 255);

DesignerWindow::Protocol triangleProtocol() {
    DesignerWindow::Protocol p;
    p.windowItem = ItemTriangleFractal;
    return p;
}

// Fills the region around a point of the picture up to the black lines.
void fillFrom(PictureBox& box, double x, double y, ColorLong colour) {
    box.setFillColor(colour);
    box.setFillStyle(vbFSSolid);
    // The fill works on pixels, while callers give user coordinates. Black is its border colour,
    // so it runs over red and white alike and can recolour a triangle in either direction.
    const QPoint p = box.toPixel(x, y);
    FloodFill(box, p.x(), p.y(), vbBlack);
}

} // namespace

frmTriangleFractal& frmTriangleFractal::get() {
    return MDIForm1::instance().form<frmTriangleFractal>();
}

frmTriangleFractal::frmTriangleFractal()
    : DesignerWindow(QStringLiteral("frmTriangleFractal"), triangleProtocol()) {
    setCaption(QStringLiteral("Triangle Fractal Design"));
    using lattice::controls::button;
    const int side = twipsToPixels(CanvasTwips);

    picInst = new PictureBox(this);
    picInst->setObjectName(QStringLiteral("picInst"));
    picInst->setGeometry(8, 4, side, 50);
    picInst->setPixelSize(side, 50);
    picInst->setBackColor(fromQColor(palette().color(QPalette::Window)));

    picCanvas = new PictureBox(this);
    picCanvas->setObjectName(QStringLiteral("picCanvas"));
    picCanvas->setGeometry(8, 56, side, side);
    picCanvas->setPixelSize(side, side);
    picCanvas->setFocusPolicy(Qt::StrongFocus);
    picCanvas->setBackColor(fromQColor(palette().color(QPalette::HighlightedText)));
    picCanvas->setForeColor(vbBlack);
    picCanvas->MouseDown = [this](int b, int shift, double x, double y) { picCanvas_MouseDown(b, shift, x, y); };
    picCanvas->MouseUp = [this](int b, int shift, double x, double y) { picCanvas_MouseUp(b, shift, x, y); };

    fraSize = new QGroupBox(QStringLiteral("Size"), this);
    fraSize->setObjectName(QStringLiteral("fraSize"));
    fraSize->setGeometry(4, 342, side + 8, 118);
    // The longest captions only fit two columns a point smaller.
    QFont small = fraSize->font();
    small.setPointSizeF(small.pointSizeF() - 1);
    for (int n = 2; n <= 10; ++n) {
        auto* o = new QRadioButton(QStringLiteral("%1 rows (%2 triangles)").arg(n).arg(n * n), fraSize);
        o->setObjectName(QStringLiteral("optsize%1").arg(n));
        // Five buttons go in the left column and the other four in the right one. For n = 8, k is
        // 6, which gives column 1 and row 1, so the button sits at x = 138, y = 37.
        const int k = n - 2;
        o->setFont(small);
        o->setGeometry(4 + (k / 5) * 134, 18 + (k % 5) * 19, k < 5 ? 134 : 149, 19);
        // Indexed by the row number itself, so slots 0 and 1 stay null and loops over the array
        // must start at 2.
        optsize[std::size_t(n)] = o;
        connect(o, &QRadioButton::clicked, this, [this, n] { optsize_Click(n); });
    }
    // Checking a button from code does not emit clicked, so nothing is drawn yet; Form_Load draws
    // the matching grid of 2 rows.
    optsize[2]->setChecked(true);

    cmdCreate = button(this, QStringLiteral("Create IFS"), "cmdCreate", {8, 464, 136, 26});
    cmdReset = button(this, QStringLiteral("Reset"), "cmdReset", {154, 464, 136, 26});
    cmdCancel = button(this, QStringLiteral("Cancel"), "cmdCancel", {8, 494, 88, 26});
    cmdClose = button(this, QStringLiteral("Close"), "cmdClose", {105, 494, 88, 26});
    cmdHelp = button(this, QStringLiteral("Help"), "cmdHelp", {202, 494, 88, 26});
    connect(cmdCreate, &QPushButton::clicked, this, [this] { cmdCreate_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });

    Form_Load();
}

void frmTriangleFractal::Form_Load() {
    picInst->Print(QStringLiteral("Click on the triangles"));
    picInst->Print(QStringLiteral("you want to remove"));
    picInst->Print(QStringLiteral("from the design."));
    DrawTriangles(2);
    FormLoaded = true;
}

int frmTriangleFractal::selectedSize() const {
    for (int n = 2; n <= 10; ++n)
        if (optsize[std::size_t(n)]->isChecked()) return n;
    return 0;
}

// ---- the grid ----

void frmTriangleFractal::DrawTriangles(std::int16_t N) {
    PictureBox& pic = *picCanvas;
    const double h = lattice::TriangleHeight;
    pic.Cls();
    // The triangle has side 1 and its base on y = 0, with a margin of 0.05 around the unit square.
    // The y range is given from top to bottom, so the apex points up.
    pic.Scale(-0.05, 1.05, 1.05, -0.05);
    pic.Line(0, 0, 0.5, h);
    pic.Line(0.5, h, 1, 0);
    pic.Line(1, 0, 0, 0);
    // Closes the apex, where the two sides could leave a gap for the fill.
    pic.Line(0.499, h - 0.001, 0.501, h + 0.001, -1, LineFilledBox);
    // The fill must come before the grid lines: once they are drawn, a single fill would stop at
    // the borders of one small triangle.
    fillFrom(pic, 0.5, h / 2, Kept);
    for (const lattice::Segment& s : lattice::triangleGridLines(N))
        pic.Line(s.x1, s.y1, s.x2, s.y2);
    pic.Refresh();
    // Rows hold 1, 3, 5 and so on small triangles, so N rows hold N * N: for N = 3, 1 + 3 + 5 = 9.
    TriangleCount = std::int16_t(N * N);
    RemovedTriangles.fill(false);
}

// Choosing a size starts over: the removals made so far are lost, even when the button clicked was
// already checked.
void frmTriangleFractal::optsize_Click(int Index) {
    DrawTriangles(std::int16_t(Index));
}

void frmTriangleFractal::cmdReset_Click() {
    DrawTriangles(std::int16_t(selectedSize()));
    picCanvas->setFocus();
}

void frmTriangleFractal::picCanvas_MouseDown(int Button, int, double X, double Y) {
    if (Button == vbRightButton) return;
    const int n = selectedSize();
    const auto t = lattice::triangleAt(X, Y, n);
    if (!t) return;
    // A click on a grid line changes nothing.
    const ColorLong under = picCanvas->Point(X, Y);
    if (under != Kept && under != Removed) return;
    // The flag decides, and the fill starts inside the same small triangle, so the flag, the
    // count and the colour always change together.
    bool& removed = RemovedTriangles[std::size_t(t->row * lattice::TrianglePlaces + t->place)];
    removed = !removed;
    // With 2 rows the count starts at 4; removing one triangle gives 3 and clicking it again
    // returns to 4.
    TriangleCount = std::int16_t(TriangleCount + (removed ? -1 : 1));
    double cx, cy;
    lattice::triangleCentre(*t, n, cx, cy);
    fillFrom(*picCanvas, cx, cy, removed ? Removed : Kept);
    picCanvas->Refresh();
    SetFocus();
}

// The popup opens on release; picCanvas_MouseDown ignores the right button, so calling up the menu
// never toggles a triangle.
void frmTriangleFractal::picCanvas_MouseUp(int Button, int, double, double) {
    if (Button == vbRightButton) MDIForm1::instance().mnuPopup->popup(QCursor::pos());
}

// ---- Create ----

void frmTriangleFractal::cmdCreate_Click() {
    picCanvas->setFocus();
    Create();
}

bool frmTriangleFractal::BuildIfs() {
    // Each triangle left becomes a map, so a count of zero would give an IFS without maps.
    // Returning here leaves the current IFS and the initial polygon as they were.
    if (TriangleCount == 0) {
        MsgBox(QStringLiteral("You cannot remove all the triangles"), vbExclamation, QStringLiteral("Error"));
        return false;
    }
    const int n = selectedSize();
    useInitialPolygon(g().OrientedTrianglePoly, 1);
    MakeTriangleIFS(std::int16_t(n));
    return true;
}

void frmTriangleFractal::MakeTriangleIFS(std::int16_t N) {
    // Work goes on in a copy, so the current IFS stays unchanged while the maps are built, and
    // whatever makeTriangleIfs does not set keeps its current value.
    IfsRecord built = g().CurrentIfs;
    lattice::makeTriangleIfs(RemovedTriangles, N, TriangleCount, built);
    commitIfs(built, Commit{});
}

void frmTriangleFractal::cmdHelp_Click() {
    picCanvas->setFocus();
    MDIForm1::instance().GetHelpFile(QStringLiteral("howtoTriangleFractalDesign.html"));
}
