// The Pythagorean and binary trees drawn by the deterministic drawing piece by piece: at level L
// the trunk and L + 1 generations of squares or branches below it, into the fractal window's work
// pictures, until the smallest pieces are about half a pixel.
#include "shell/MDIForm1.h"

#include "designers/line_tree/BinaryTree.h"
#include "designers/line_tree/PythagoreanTree.h"
#include "figures/frmLine.h"
#include "figures/frmPolygonDesign.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/PictureBox.h"

#include <QAction>
#include <QComboBox>
#include <QProgressBar>
#include <QRadioButton>

#include <cmath>

using namespace platform;

namespace {

void treeDrawingError() {
    MsgBox(QStringLiteral("An error was encountered in trying to draw the fractal"), vbExclamation,
           QStringLiteral("Error"));
}

// The pixel rule of the visible picture, kept in the globals as the drawings leave it.
trees::WorldToPixel takePixelRule(Globals& G, const PictureBox& picture) {
    // The drawers get this rule as a value of their own; the copies in the globals are not read
    // back during the drawing functions here.
    const trees::WorldToPixel rule = trees::WorldToPixel::of(picture.pixelTransform());
    G.WorldToPixelOffsetX = rule.offsetX;
    G.WorldToPixelOffsetY = rule.offsetY;
    G.WorldToPixelScaleX = rule.scaleX;
    G.WorldToPixelScaleY = rule.scaleY;
    return rule;
}

double pixelWidthOf(const PictureBox& picture) {
    // The level plan of the Pythagorean tree takes the logarithm of this width, so its sign is
    // dropped.
    return std::abs(picture.ScaleX(1, vbPixels, vbUser));
}

// Both work pictures emptied; the placed picture goes under the displayed one.
void clearTreePictures(frmFractal& fr) {
    // Emptied in overlay mode too, unlike the Koch and line fractal drawings: a tree drawing
    // repeats its generations from the trunk each time.
    for (PictureBox* box : {fr.picImage, fr.picImage4}) {
        box->clearPicture();
        box->Cls();
    }
    if (fr.HasPlacedPicture) {
        const QPoint at = fr.picPaste->pos();
        fr.picImage4->PaintPicture(fr.picPaste->Image(), fr.picImage4->userX(at.x()),
                                   fr.picImage4->userY(at.y()));
    }
}

} // namespace

bool MDIForm1::CheckPythTree() {
    return pyth::checkPythTree(globals.CurrentIfs);
}

bool MDIForm1::CheckBinaryTree() {
    return bintree::checkBinaryTree(globals.CurrentIfs);
}

// Fills in what both tree drawings share. The canvas only points at the images of the work
// pictures, while the two styles are copies, so the callers set pen and fill on the canvas
// afterwards without touching the pictures.
void MDIForm1::prepareTreeCanvas(trees::TreeCanvas& canvas) {
    Globals& G = globals;
    frmFractal& fr = frmFractal::get();
    canvas.level = &fr.picImage->Image();
    canvas.display = &fr.picImage4->Image();
    canvas.levelStyle = gdiStyleOf(*fr.picImage);
    canvas.displayStyle = gdiStyleOf(*fr.picImage4);
    const frmfunctions& table = frmfunctions::get();
    // Bounded by both arrays; a canvas box without a colour box in the table keeps its initial
    // colour.
    for (std::size_t i = 0; i < canvas.boxes.size() && i < table.picColor.size(); ++i)
        canvas.boxes[i] = table.picColor[i]->BackColor();
    canvas.overlay = mnuDrawOverlay->isChecked();
    canvas.iterationLevel = G.IterationLevel;
    canvas.progress = [&fr](int percent) { fr.pgrIterate->setValue(percent); };
    // A stop request ends the level at once: a deep level can otherwise keep the window for minutes.
    canvas.yieldAndTestStop = [&G] {
        // Pending events run first, so that a stop request among them is already seen by the test
        // that follows.
        DoEvents();
        return G.StopIterating;
    };
    canvas.reportError = treeDrawingError;
}

// Plans the level, clears the work pictures, sets up canvas and styles, then lets a drawer on the
// stack recurse from the trunk. A plan that fails leaves before anything is cleared, so the
// previous drawing stays.
void MDIForm1::PythagoreanTree() {
    Globals& G = globals;
    frmFractal& fr = frmFractal::get();
    PictureBox& pic = *fr.picfractal;
    const pyth::LevelPlan plan = pyth::levelPlan(G.CurrentIfs, pixelWidthOf(pic), G.IterationLevel);
    if (!plan.ok) {
        treeDrawingError();
        return;
    }
    // The level at hand is still drawn here; the mark concerns the levels after it.
    if (plan.handOver) G.RecursionDone[4] = true;
    const trees::WorldToPixel toPixel = takePixelRule(G, pic);

    const bool filled = G.SquareFigure == 2;
    pyth::SquareColours colours;
    colours.filled = filled;
    colours.imageColours = mnuDrawDetColorItems[1]->isChecked();
    colours.fillColour = G.FilledPolyFillColor;
    colours.borderColour = G.FilledPolyBorderColor;
    colours.lineColour = G.PolygonLineColor;

    clearTreePictures(fr);
    trees::TreeCanvas canvas;
    prepareTreeCanvas(canvas);
    // Both styles get the same pen, so the two pictures differ only in what lies under the tree.
    for (GdiStyle* style : {&canvas.levelStyle, &canvas.displayStyle}) {
        if (filled) {
            const frmPolygonFIll2& figure = frmPolygonFIll2::get();
            style->fill = true;
            // The list counts from 0, so its first entry gives a pen one wide.
            style->penWidth = figure.cmbThickness->currentIndex() + 1;
            style->pen = figure.optVisible->isChecked();
        } else {
            style->penWidth = G.FigureLineWidth;
        }
    }

    // Set before the drawer is built, because the drawer takes the total by value and the count by
    // reference.
    TreeProgressTotal = plan.total;
    pyth::SquareDrawer drawer(canvas, toPixel, G.CurrentIfs, colours, TreeProgressCount, TreeProgressTotal);
    // PythTreeBoxFilled reaches the drawer through this pointer. The drawer is local, so the
    // pointer is cleared as soon as the recursion returns.
    m_squareDrawer = &drawer;
    // Level 0 is the smallest generation, hence the + 1: with L = 0 the trunk has level 1 and its
    // two squares level 0, three pieces in all. With L = -1 the trunk is drawn alone. The trunk is
    // the unit square at the origin, and map -1 marks it.
    PythTreeBoxFilled(static_cast<std::int16_t>(plan.L + 1), 0, 0, 1, 0, -1);
    m_squareDrawer = nullptr;

    // The work pictures take the visible picture's pens.
    for (PictureBox* box : {fr.picImage, fr.picImage4}) {
        box->setFillStyle(pic.FillStyle());
        box->setFillColor(pic.FillColor());
        box->setForeColor(pic.ForeColor());
        box->setDrawWidth(pic.DrawWidth());
        box->setDrawStyle(pic.DrawStyle());
        box->update();
    }
}

void MDIForm1::PythTreeBoxFilled(std::int16_t level, float x, float y, float side, float rotation,
                                 std::int16_t map) {
    // Without a drawing under way there is no drawer, and the call does nothing.
    if (m_squareDrawer) m_squareDrawer->square(level, x, y, side, rotation, map);
}

// Follows the same order as PythagoreanTree, but the trunk is a line: either the vertical unit
// line or the one held by frmLine.
void MDIForm1::BinaryTree() {
    Globals& G = globals;
    frmFractal& fr = frmFractal::get();
    PictureBox& pic = *fr.picfractal;
    const frmLine& line = frmLine::get();
    // The trunk's length goes into the level plan, since the branches shrink from it: a line from
    // (0, 0) to (3, 4) starts at 5, the vertical figure at 1.
    const double length =
        G.VerticalLineFigure ? 1.0 : std::hypot(double(line.X2) - line.X1, double(line.Y2) - line.Y1);
    const bintree::LevelPlan plan =
        bintree::levelPlan(G.CurrentIfs, pixelWidthOf(pic), length, G.IterationLevel);
    if (!plan.ok) {
        treeDrawingError();
        return;
    }
    const trees::WorldToPixel toPixel = takePixelRule(G, pic);

    clearTreePictures(fr);
    trees::TreeCanvas canvas;
    prepareTreeCanvas(canvas);
    canvas.levelStyle.penWidth = canvas.displayStyle.penWidth = G.FigureLineWidth;
    // Holds a colour only under the image colour setting; otherwise it stays empty and the drawer
    // is given no single colour.
    std::optional<ColorLong> imageColour;
    if (mnuDrawDetColorItems[1]->isChecked())
        imageColour = G.InitialFigure == 0 ? G.PolygonLineColor : G.LineFigureColor;

    TreeProgressTotal = plan.total;
    bintree::BranchDrawer drawer(canvas, toPixel, bintree::branchRule(G.CurrentIfs), imageColour,
                                 TreeProgressCount, TreeProgressTotal);
    m_branchDrawer = &drawer;
    const auto trunkLevel = static_cast<std::int16_t>(plan.L + 1);
    // The vertical trunk rises from the origin, a quarter turn from the x axis; the other starts
    // at the line's first point and heads for its second. Both pass 2 as the map, where the square
    // tree marks its trunk with -1.
    if (G.VerticalLineFigure)
        DrawBinaryTree(trunkLevel, 0, 0, 1, static_cast<float>(trees::Pi / 2), 2);
    else
        DrawBinaryTree(trunkLevel, line.X1, line.Y1, static_cast<float>(length),
                       bintree::trunkDirection(line.X1, line.Y1, line.X2, line.Y2), 2);
    m_branchDrawer = nullptr;

    fr.picImage4->setForeColor(pic.ForeColor());
    // The pens were changed on the canvas styles; here the pictures themselves take the visible
    // picture's width again.
    for (PictureBox* box : {fr.picImage, fr.picImage4}) {
        box->setDrawWidth(pic.DrawWidth());
        box->update();
    }
}

void MDIForm1::DrawBinaryTree(std::int16_t level, float x, float y, float length, float direction,
                              std::int16_t map) {
    // Does nothing outside BinaryTree, which sets the pointer just for the length of its
    // recursion.
    if (m_branchDrawer) m_branchDrawer->branch(level, x, y, length, direction, map);
}
