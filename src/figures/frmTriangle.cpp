/*
 * Collects a triangle in one of three forms: equilateral or right, given by corner, width and
 * height, or arbitrary, given by three vertices. The type options swap the visible frames and
 * redraw the sample. For the equilateral type, the size box being edited rewrites the other one,
 * with EditingWidth and EditingHeight telling which one leads. On OK, an arbitrary triangle goes
 * into the shared TriangleVertices, and the other two types into CornerX, CornerY, TriWidth and
 * TriHeight.
 */
#include "figures/frmTriangle.h"

#include "common/Module1.h"
#include "figures/FigureDialogLayout.h"
#include "platform/Focus.h"
#include "platform/Gdi.h"
#include "platform/Keys.h"
#include "shell/MDIForm1.h"

#include <cmath>

using namespace platform;
using namespace figure_layout;

namespace {

const double Root3 = std::sqrt(3.0);

// Ties go to the even integer under the default rounding mode: 30.5 becomes 30.
int roundInt(double v) {
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

frmTriangle& frmTriangle::get() {
    return loaded(MDIForm1::instance().form<frmTriangle>());
}

frmTriangle::frmTriangle()
    : ShapeFigureDialog("frmTriangle", QStringLiteral("Triangle"), &FiguresState::TriangleFillColor,
                        &FiguresState::TriangleLineColor) {
    // The two callbacks raise and lower EditingWidth. txtWidth_Change acts only while it is
    // raised, so a width set by txtHeight_Change does not rewrite the height in turn.
    txtWidth = numberBox(
        "txtWidth", true, [this] { EditingWidth = true; }, [this] { EditingWidth = false; });
    txtHeight = numberBox(
        "txtHeight", true, [this] { EditingHeight = true; }, [this] { EditingHeight = false; });
    frmCorner = cornerFrame("frmCorner", QStringLiteral("Lower Left Corner"));
    frmSize = boxFrame(this, "frmSize", QStringLiteral("Size"),
                       {{QStringLiteral("width"), txtWidth}, {QStringLiteral("height"), txtHeight}});
    frmCoord = frame(this, "frmCoord", QStringLiteral("Coordinates"));
    auto* coordGrid = new QGridLayout(frmCoord);
    coordGrid->addWidget(label(frmCoord, QStringLiteral("x")), 0, 1, Qt::AlignHCenter);
    coordGrid->addWidget(label(frmCoord, QStringLiteral("y")), 0, 2, Qt::AlignHCenter);
    for (std::size_t i = 0; i < 6; ++i) {
        txtPoints[i] = numberBox(QStringLiteral("txtPoints%1").arg(i).toLatin1().constData());
        txtPoints[i]->setMinimumWidth(90);
    }
    // txtPoints holds x and y alternately: vertex v, counted from 0, uses entries 2v and 2v + 1,
    // so the row labelled "Vertex 2" shows entries 2 and 3. The tab order and TriangleVertices
    // follow the same sequence.
    for (int v = 0; v < 3; ++v) {
        coordGrid->addWidget(label(frmCoord, QStringLiteral("Vertex %1").arg(v + 1)), v + 1, 0);
        coordGrid->addWidget(txtPoints[static_cast<std::size_t>(2 * v)], v + 1, 1);
        coordGrid->addWidget(txtPoints[static_cast<std::size_t>(2 * v + 1)], v + 1, 2);
    }
    coordGrid->setRowStretch(4, 1);
    optEquil = option(this, "optEquil", QStringLiteral("Equilateral"));
    optRight = option(this, "optRight", QStringLiteral("Right"));
    optGeneral = option(this, "optGeneral", QStringLiteral("Arbitrary"));
    Frame6 = optionFrame(this, "Frame6", QStringLiteral("Type"), {optEquil, optRight, optGeneral});
    Frame7 = styleFrame("Frame7");
    const ColourFrame colour = colourFrame("Frame5", "cmdFillColor", "cmdLineColor", 60);
    Frame5 = colour.frame;
    cmdFillColor = colour.fill;
    cmdLineColor = colour.line;

    // The vertex frame takes the place of the corner and size frames. The form's size is fixed
    // when it loads, so the place keeps room for whichever of them is hidden.
    for (QGroupBox* f : {frmCorner, frmSize, frmCoord}) {
        QSizePolicy policy = f->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        f->setSizePolicy(policy);
    }
    auto* left = new QGridLayout;
    left->addWidget(frmCorner, 0, 0);
    left->addWidget(frmSize, 1, 0);
    left->addWidget(frmCoord, 0, 0, 2, 1);
    left->setRowStretch(2, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(column({Frame6, Frame7}));
    top->addWidget(Frame5);
    setFormLayout(top);
    setTabOrder(txtX, txtY);
    setTabOrder(txtY, txtWidth);
    setTabOrder(txtWidth, txtHeight);
    for (int i = 0; i < 5; ++i)
        setTabOrder(txtPoints[static_cast<std::size_t>(i)], txtPoints[static_cast<std::size_t>(i + 1)]);

    // The type chosen at activation comes back whole, the arbitrary one included; the vertex
    // texts keep their edits.
    keepOptions({optEquil, optRight, optGeneral});
    keepTexts({txtX, txtY, txtWidth, txtHeight});
    // A minus sign cannot be typed into the size boxes.
    for (QLineEdit* box : {txtWidth, txtHeight})
        routeKeys(box, KeyHandlers{nullptr,
                                   [](int& key) {
                                       // Setting the key to 0 drops the character, which also
                                       // rules out expressions such as 3-1. A size of zero can
                                       // still be typed, so cmdOk_Click checks for a positive
                                       // value.
                                       if (key == '-') key = 0;
                                   },
                                   nullptr});
    connect(txtWidth, &QLineEdit::textChanged, this, [this] { txtWidth_Change(); });
    connect(txtHeight, &QLineEdit::textChanged, this, [this] { txtHeight_Change(); });
    onChosen(optEquil, [this] { optEquil_Click(); });
    onChosen(optRight, [this] { optRight_Click(); });
    onChosen(optGeneral, [this] { optGeneral_Click(); });
    for (QRadioButton* style : {optFilled, optOutline})
        onChosen(style, [this] { DrawPreview(); });
}

void frmTriangle::Form_Load() {
    txtX->setText(QStringLiteral("0"));
    txtY->setText(QStringLiteral("0"));
    txtWidth->setText(QStringLiteral("1"));
    txtHeight->setText(QStringLiteral("sqrt(3)/2"));
    // The same triangle as the width and height above: base from (0, 0) to (1, 0), with the apex
    // at (1/2, sqrt(3)/2) as the second vertex. The texts stay expressions and are evaluated on
    // OK, so the root is not rounded to a few decimals here.
    const char* vertices[] = {"0", "0", "1/2", "sqrt(3)/2", "1", "0"};
    for (int i = 0; i < 6; ++i)
        txtPoints[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(vertices[i]));
    setOptionQuietly(optEquil, true);
    setOptionQuietly(optOutline, true);
    // Puts the frames in the state that optEquil_Click would give them, to match the type chosen
    // above.
    frmCorner->show();
    frmSize->show();
    frmCoord->hide();
    EditingWidth = EditingHeight = false;
    loadThickness();
}

// The first box is selected and has the keys, also at the first showing, where the window has no
// control of its own yet to give them back to. An arbitrary triangle hides it: the vertex box the
// window kept has them then.
void frmTriangle::Form_Activate() {
    SaveSettings();
    DrawPreview();
    syncColourCheck();
    // isVisibleTo asks whether the box would show once the form does. isVisible would be false for
    // a form not yet on screen, even with the corner frame in use.
    if (txtX->isVisibleTo(this)) {
        focusAndSelect(txtX);
    } else {
        txtX->selectAll();
        SelectOnFocus = true;
    }
}

// A sample of the type in the preview (the arbitrary type shows a fixed shape).
void frmTriangle::DrawPreview() {
    PictureBox& p = *picColor;
    p.Cls();
    const int h = p.pixelHeight();
    std::vector<QPoint> points;
    // For h = 60, the right triangle is (3, 57), (3, 3), (57, 57). The equilateral one has its
    // apex at x = 30 and y = 57 - floor(54 * 0.866) = 11, and the arbitrary one has it at (40,
    // 11).
    if (optRight->isChecked())
        points = {QPoint(3, h - 3), QPoint(3, 3), QPoint(h - 3, h - 3)};
    else if (optEquil->isChecked())
        points = {QPoint(3, h - 3),
                  QPoint(roundInt(h / 2.0), (h - 3) - static_cast<int>(std::floor((h - 6) * Root3 / 2))),
                  QPoint(h - 3, h - 3)};
    else
        points = {QPoint(3, h - 3), QPoint(roundInt(h / 2.0 + 10), 11), QPoint(h - 3, h - 3)};
    p.setForeColor(g().TriangleLineColor);
    p.setFillColor(g().TriangleFillColor);
    p.setFillStyle(vbFSSolid);
    p.setDrawStyle(vbSolid);
    if (optOutline->isChecked()) {
        // Polyline does not join the last point to the first, so the start is repeated to draw the
        // third side. Polygon closes the shape itself and fills it.
        points.push_back(points.front());
        Polyline(p, points);
    } else {
        Polygon(p, points);
    }
    p.Refresh();
}

// Shows the corner and size frames and derives the height from the width: a width of 2 puts
// 1.73205080756888 in the height box. The frames are switched first, so that txtX is no longer
// hidden when it is given the focus.
void frmTriangle::optEquil_Click() {
    frmCoord->hide();
    frmCorner->show();
    frmSize->show();
    const double height = Module1::leadingNumber(txtWidth->text()) * Root3 / 2;
    txtHeight->setText(QString::number(height, 'g', 15));
    DrawPreview();
    platform::focusAfterClick(txtX);
}

// Uses the same frames as the equilateral type but leaves both sizes as they stand, since width
// and height are independent here.
void frmTriangle::optRight_Click() {
    frmCoord->hide();
    frmCorner->show();
    frmSize->show();
    DrawPreview();
    platform::focusAfterClick(txtX);
}

// The six vertex boxes keep their own texts; nothing is converted from the corner and size entered
// for the other types.
void frmTriangle::optGeneral_Click() {
    frmCoord->show();
    frmCorner->hide();
    frmSize->hide();
    DrawPreview();
    platform::focusAfterClick(txtPoints[0]);
}

// For an equilateral triangle the box being edited sets the other: height = width * sqrt(3) / 2.
void frmTriangle::txtWidth_Change() {
    // Without the EditingWidth test the boxes would answer each other: a typed 2 gives the height
    // 1.73205, which would come back and replace the 2 with 2.00000.
    if (!optEquil->isChecked() || !EditingWidth) return;
    float value = 0;
    // Text that does not evaluate, such as a half-typed expression, empties the height so that no
    // stale value stays beside it. Zero is written as a plain 0 instead of 0.00000.
    if (!g().SharedEvaluator.Evaluate(txtWidth->text(), value))
        txtHeight->clear();
    else if (value == 0)
        txtHeight->setText(QStringLiteral("0"));
    else
        txtHeight->setText(QString::number(value * Root3 / 2, 'f', 5));
}

// The inverse of txtWidth_Change, width = 2 * height / sqrt(3): a height of 3 gives 3.46410.
void frmTriangle::txtHeight_Change() {
    if (!optEquil->isChecked() || !EditingHeight) return;
    float value = 0;
    if (!g().SharedEvaluator.Evaluate(txtHeight->text(), value))
        txtWidth->clear();
    else if (value == 0)
        txtWidth->setText(QStringLiteral("0"));
    else
        txtWidth->setText(QString::number(2 * value / Root3, 'f', 5));
}

void frmTriangle::cmdOk_Click() {
    if (optGeneral->isChecked()) {
        auto& vertices = g().TriangleVertices;
        for (std::size_t i = 0; i < 6; ++i) {
            // Evaluate writes straight into the shared vertices, so a failure at the third box
            // leaves the first two already replaced. Whichever box fails, refuse is given the
            // first one.
            if (!g().SharedEvaluator.Evaluate(txtPoints[i]->text(), vertices[i])) {
                refuse(QStringLiteral("Cannot evaluate one of the coordinates.   "), txtPoints[0]);
                return;
            }
        }
        // Returns without focusing txtX, which is hidden for this type.
        accepted();
        return;
    }
    if (!evaluateBox(txtX, CornerX, QStringLiteral("Cannot evaluate expression for x.  "))) return;
    if (!evaluateBox(txtY, CornerY, QStringLiteral("Cannot evaluate expression for y.  "))) return;
    if (!evaluatePositive(txtWidth, TriWidth, QStringLiteral("Cannot evaluate expression for width.  "),
                          QStringLiteral("Width must be positive.  ")))
        return;
    // Computed from the evaluated width instead of the height box, whose text may be rounded to
    // five decimals: width 1 gives about 0.8660254, not 0.86603.
    if (optEquil->isChecked())
        TriHeight = static_cast<float>(TriWidth * Root3 / 2);
    else if (!evaluatePositive(txtHeight, TriHeight,
                               QStringLiteral("Cannot evaluate expression for height.  "),
                               QStringLiteral("Height must be positive.  ")))
        return;
    txtX->setFocus();
    accepted();
}
