/*
 * Collects a regular polygon's lower left vertex, base width, number of sides, colours and style,
 * and draws a sample of it. The side and style options share one handler that redraws the preview,
 * which takes its shape from sides() and its colours from the shared state behind g(). The typed
 * texts do not affect the sample; cmdOk_Click evaluates them into VertexX, VertexY and BaseWidth.
 */
#include "figures/frmPolygon.h"

#include "figures/FigureDialogLayout.h"
#include "platform/Gdi.h"
#include "shell/MDIForm1.h"

#include <cmath>

using namespace platform;
using namespace figure_layout;

namespace {

// Rounds to the nearest integer; under the default rounding mode a tie goes to the even one, so
// 30.5 gives 30 and 31.5 gives 32.
int roundInt(double v) {
    return static_cast<int>(std::nearbyint(v));
}

constexpr double TwoPi = 6.283185308;
constexpr double Pi = 3.14159265358979;

} // namespace

frmPolygon& frmPolygon::get() {
    return loaded(MDIForm1::instance().form<frmPolygon>());
}

frmPolygon::frmPolygon()
    : ShapeFigureDialog("frmPolygon", QStringLiteral("Regular Polygon"), &FiguresState::RegPolyFillColor,
                        &FiguresState::RegPolyLineColor) {
    txtWidth = numberBox("txtWidth");
    Frame4 = cornerFrame("Frame4", QStringLiteral("Lower Left Vertex"));
    Frame2 = boxFrame(this, "Frame2", QStringLiteral("Size"), {{QStringLiteral("base width"), txtWidth}});
    // Made before the sides, so Tab reads the left column down before the middle one.
    Frame7 = styleFrame("Frame7");
    Frame6 = frame(this, "Frame6", QStringLiteral("Sides"));
    auto* sidesColumn = new QVBoxLayout(Frame6);
    std::vector<QRadioButton*> sideOptions;
    for (int k = 3; k <= 9; ++k) {
        QRadioButton* o =
            option(Frame6, QStringLiteral("OptSides%1").arg(k).toLatin1().constData(), QString::number(k));
        // The index is the number of sides itself, so entries 0 to 2 stay null and loops over the
        // array must start at 3.
        OptSides[static_cast<std::size_t>(k)] = o;
        sideOptions.push_back(o);
        sidesColumn->addWidget(o);
    }
    const ColourFrame colour = colourFrame("Frame5", "cmdColor", "cmLineColor", 60);
    Frame5 = colour.frame;
    cmdColor = colour.fill;
    cmLineColor = colour.line;

    QVBoxLayout* left = column({Frame4, Frame2, Frame7});
    left->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(Frame6);
    top->addWidget(Frame5, 0, Qt::AlignTop);
    setFormLayout(top);
    setTabOrder(txtX, txtY);
    setTabOrder(txtY, txtWidth);

    // The vector holds just the seven side options at this point; the two style options join it
    // below only to share the redraw handler.
    keepOptions(sideOptions);
    keepTexts({txtX, txtY, txtWidth});
    focusAfterColour = picColor;
    sideOptions.push_back(optFilled);
    sideOptions.push_back(optOutline);
    for (QRadioButton* o : sideOptions)
        onChosen(o, [this] {
            DrawPreview();
            picColor->setFocus();
        });
}

int frmPolygon::sides() const {
    for (int k = 3; k <= 9; ++k)
        if (OptSides[static_cast<std::size_t>(k)]->isChecked()) return k;
    return 0;
}

void frmPolygon::Form_Load() {
    txtX->setText(QStringLiteral("0"));
    txtY->setText(QStringLiteral("0"));
    txtWidth->setText(QStringLiteral("1"));
    setOptionQuietly(OptSides[3], true);
    setOptionQuietly(optOutline, true);
    loadThickness();
}

// The polygon inscribed in the preview, standing on its base, whatever base width is typed.
void frmPolygon::DrawPreview() {
    PictureBox& p = *picColor;
    p.Cls();
    const int h = p.pixelHeight();
    const int cx = roundInt(h / 2.0), cy = roundInt(h / 2.0), r = roundInt(h / 2.0 - 3);
    const int n = sides();
    // With no side option chosen the box is left blank; going on would divide by zero in Pi / n.
    if (n == 0) {
        p.Refresh();
        return;
    }
    // s is the side of a polygon inscribed in radius r. For h = 60 and n = 4, the centre is (30,
    // 30), r is 27 and s about 38.18, so the base runs from (11, 49) to (49, 49). The loop then
    // turns by 90 degrees at each vertex and adds (49, 11) and (11, 11).
    const float s = static_cast<float>(2 * r * std::sin(Pi / n));
    std::vector<QPoint> points;
    points.emplace_back(roundInt(cx - r * std::sin(Pi / n)), roundInt(cy + r * std::cos(Pi / n)));
    points.emplace_back(points[0].x() + roundInt(s), points[0].y());
    for (int i = 3; i <= n; ++i) {
        const double theta = (i - 2) * TwoPi / n;
        // This refers into the vector, which emplace_back may reallocate. Both new coordinates are
        // worked out before the vector grows, so prev must not be used after that call.
        const QPoint& prev = points.back();
        // Pixel y grows downwards, so the sine is subtracted to make the polygon rise from its
        // base.
        points.emplace_back(roundInt(prev.x() + s * std::cos(theta)),
                            roundInt(prev.y() - s * std::sin(theta)));
    }
    p.setFillStyle(vbFSSolid);
    // An outlined polygon goes through the same filled call, with the background colour as its
    // fill.
    p.setFillColor(optOutline->isChecked() ? p.BackColor() : g().RegPolyFillColor);
    p.setForeColor(g().RegPolyLineColor);
    p.setDrawStyle(vbSolid);
    Polygon(p, points);
    p.Refresh();
}

void frmPolygon::cmdOk_Click() {
    // The boxes are evaluated in turn and the first failure ends the method, so members written
    // before it keep their new values although the dialog was not accepted.
    if (!evaluateBox(txtX, VertexX, QStringLiteral("Cannot evaluate expression for x.  "))) return;
    if (!evaluateBox(txtY, VertexY, QStringLiteral("Cannot evaluate expression for y.  "))) return;
    if (!evaluatePositive(txtWidth, BaseWidth, QStringLiteral("Cannot evaluate expression for width.  "),
                          QStringLiteral("Width must be positive.  ")))
        return;
    txtX->setFocus();
    accepted();
}
