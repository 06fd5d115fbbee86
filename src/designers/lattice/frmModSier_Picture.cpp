// The triangle picture of the Sierpinski triangle window: the triangle with its side points and
// letters, dragging a side point or vertex A by its dot, and A typed as coordinates.
#include "designers/lattice/frmModSier.h"

#include "fractal_window/frmTracePoint.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "shell/MDIForm1.h"

#include <QCursor>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

void placeLabel(PictureBox& canvas, PictureBox* label, double left, double top) {
    label->move(canvas.toPixel(left, top));
}

} // namespace

// Both pictures must share one scale: the drawing is made in picBuffer, while presses and label
// places are read through picCanvas. With different scales a dot would no longer lie where the
// mouse finds it.
void frmModSier::setView(const modsier::View& view) {
    for (PictureBox* box : {picBuffer, picCanvas})
        box->Scale(view.left, view.top, view.right, view.bottom);
}

// Needs the scale from setView first, as the pixel size of picsma is converted to user units. The
// absolute value keeps the height positive when the vertical axis runs upwards. DrawTriangle uses
// this one label's size for placing the others too.
void frmModSier::measureLabels() {
    LabelWidth = static_cast<float>(std::abs(picCanvas->ScaleX(picsma->width(), vbPixels, vbUser)));
    LabelHeight = static_cast<float>(std::abs(picCanvas->ScaleY(picsma->height(), vbPixels, vbUser)));
}

void frmModSier::drawWithCurrentFactors() {
    const modsier::SidePoints p = modsier::sidePoints(PointAX, PointAY, FactorA, FactorB, FactorC);
    DrawTriangle(p.a.x, p.a.y, p.b.x, p.b.y, p.c.x, p.c.y);
}

// Draws everything in picBuffer and shows it in one step as the picture of picCanvas. The dots
// come after the lines so that no line crosses their colours. Vertex A comes last and smaller:
// when FactorB is 1, point b lies on A, and the ring between radius 0.015 and 0.02 still shows b's
// colour, so both can be grabbed.
void frmModSier::DrawTriangle(float ax, float ay, float bx, float by, float cx, float cy) {
    PictureBox& b = *picBuffer;
    b.Cls();
    const float w = LabelWidth, h = LabelHeight;
    placeLabel(*picCanvas, picsma, ax - 1.75 * w, -0.01);
    placeLabel(*picCanvas, picsmb, bx + 0.035, by + h / 2);
    placeLabel(*picCanvas, picsmc, cx - w - 0.02, cy + h / 2);
    placeLabel(*picCanvas, picA, PointAX - w / 3, PointAY + h + 0.02);
    placeLabel(*picCanvas, picC, 1.0, -0.01);
    placeLabel(*picCanvas, picB, -w, -0.01);

    b.setFillStyle(vbFSSolid);
    b.Line(PointBX, PointBY, PointCX, PointCY);
    b.Line(PointCX, PointCY, PointAX, PointAY);
    b.Line(PointAX, PointAY, PointBX, PointBY);
    b.Line(ax, ay, bx, by);
    b.Line(bx, by, cx, cy);
    b.Line(cx, cy, ax, ay);
    // The dots' colours are also what a press on the picture recognises them by.
    const auto dot = [&b](float x, float y, double radius, ColorLong colour) {
        b.setFillColor(colour);
        b.Circle(x, y, radius, colour);
    };
    dot(ax, ay, 0.02, SideColors[0]);
    dot(bx, by, 0.02, SideColors[1]);
    dot(cx, cy, 0.02, SideColors[2]);
    dot(PointAX, PointAY, 0.015, VertexColor);
    b.setFillColor(vbBlack);
    b.Refresh();
    picCanvas->setPicture(b.Image());

    const modsier::Angles angles = modsier::anglesOf(PointAX, PointAY);
    txtAngle[1]->setText(modsier::decimalsText(angles.b, 3));
    txtAngle[2]->setText(modsier::decimalsText(angles.c, 3));
    txtAngle[0]->setText(modsier::decimalsText(angles.a, 3));
}

// ---- dragging ----

void frmModSier::picCanvas_MouseDown(int, int, float X, float Y) {
    const ColorLong colour = picCanvas->Point(X, Y);
    float startX = 0, startY = 0;
    if (colour == SideColors[0]) {
        DragPoint = 1;
        // With FactorA at 0.4, a press at 0.42 and the mouse moved on to 0.52, picCanvas_MouseMove
        // gets 0.52 - 0.42 + 0.4 = 0.5, so the point does not jump to the mouse. A factor above 1
        // starts from the press itself.
        startX = FactorA > 1 ? X : FactorA;
        DragMouseX = X;
        DragMouseY = 0;
    } else if (colour == SideColors[1]) {
        DragPoint = 2;
        const float f = FactorB > 1 ? Y / PointAY : FactorB;
        startX = 1 - (1 - PointAX) * f;
        startY = PointAY * f;
        DragMouseX = X;
        DragMouseY = Y;
    } else if (colour == SideColors[2]) {
        DragPoint = 3;
        const float f = FactorC > 1 ? 1 - Y / PointAY : FactorC;
        startX = (1 - f) * PointAX;
        startY = (1 - f) * PointAY;
        DragMouseX = X;
        DragMouseY = Y;
    } else if (colour == VertexColor) {
        DragPoint = 4;
        startX = PointAX;
        startY = PointAY;
    } else {
        return;
    }
    DragStartX = startX;
    DragStartY = startY;
    Dragging = true;
}

void frmModSier::picCanvas_MouseMove(int, int, float X, float Y) {
    if (!Dragging) return;
    switch (DragPoint) {
    case 1:
        // Point a moves by the distance the mouse travelled along the base.
        FactorA = std::clamp(X - DragMouseX + DragStartX, 0.0f, 1.0f);
        showFactor(1, FactorA);
        break;
    case 2:
        // Points b and c follow the mouse's height.
        FactorB = std::clamp(Y, 0.0f, PointAY) / PointAY;
        showFactor(2, FactorB);
        break;
    case 3:
        // c is measured from A down to the base, b from the base up to A: with PointAY at 0.8 and
        // the mouse at height 0.2, b gets 0.2 / 0.8 = 0.25 and c gets 1 - 0.25 = 0.75.
        FactorC = 1 - std::clamp(Y, 0.0f, PointAY) / PointAY;
        showFactor(3, FactorC);
        break;
    case 4:
        PointAX = std::clamp(X, 0.0f, 1.0f);
        // The floor of 0.05 keeps the triangle from going flat, since the drags of b and c divide
        // by PointAY. The height has no upper limit here and the scale stays as it is; SetPointA
        // is what fits the view anew.
        PointAY = std::max(Y, 0.05f);
        TriangleChanged = true;
        drawWithCurrentFactors();
        break;
    default:
        break;
    }
}

void frmModSier::picCanvas_MouseUp(int Button, int, float, float) {
    Dragging = false;
    if (Button == vbRightButton) MDIForm1::instance().mnuPopup->popup(QCursor::pos());
}

// ---- vertex A by coordinates ----

void frmModSier::pointAByCoordinates() {
    frmTracePoint& dialog = frmTracePoint::get();
    g().DialogResult = 2; // a dialog hidden without its OK chose nothing
    platform::runModal(dialog);
    if (g().DialogResult != 1) return;
    const float x = dialog.PointX, y = dialog.PointY;
    const QString fault = modsier::pointAFault(x, y);
    if (!fault.isEmpty()) {
        MsgBox(fault, vbExclamation, QStringLiteral("Error"));
        return;
    }
    PointAX = x;
    PointAY = y;
    SetPointA();
}

// The order matters: the label sizes depend on the new scale, and the drawing places the labels by
// those sizes. TriangleChanged makes the next Draw create the IFS again.
void frmModSier::SetPointA() {
    TriangleChanged = true;
    setView(modsier::viewFor(PointAY));
    measureLabels();
    drawWithCurrentFactors();
}
