/*
 * Runs the dialog that takes a circle's centre and radius as typed expressions and shows its
 * colours in a small preview. The constructor builds the controls and connects the two style
 * options, and loading puts texts, numbers and style back to matching defaults. The filled or
 * outline state is kept in picColor's fill style, which both the option handlers and the load set.
 */
#include "figures/frmCircle.h"

#include "figures/FigureDialogLayout.h"
#include "shell/MDIForm1.h"

using namespace platform;
using namespace figure_layout;

frmCircle& frmCircle::get() {
    return loaded(MDIForm1::instance().form<frmCircle>());
}

// The edge colour is saved and put back as well, as in every other figure dialog.
frmCircle::frmCircle()
    : ShapeFigureDialog("frmCircle", QStringLiteral("Circle"), &FiguresState::CircleFillColor,
                        &FiguresState::CircleLineColor) {
    txtRadius = numberBox("txtRadius");
    Frame2 = boxFrame(
        this, "Frame2", QStringLiteral("Location"),
        {{QStringLiteral("x"), txtX}, {QStringLiteral("y"), txtY}, {QStringLiteral("radius"), txtRadius}});
    Frame4 = styleFrame("Frame4");
    const ColourFrame colour = colourFrame("Frame3", "cmdColor", "cmLineColor", twipsToPixels(620));
    Frame3 = colour.frame;
    cmdColor = colour.fill;
    cmLineColor = colour.line;

    auto* top = new QHBoxLayout;
    top->addLayout(column({Frame2, Frame4}));
    top->addWidget(Frame3);
    setFormLayout(top);
    setTabOrder(txtX, txtY);
    setTabOrder(txtY, txtRadius);

    keepTexts({txtX, txtY, txtRadius});
    // The drawing takes the choice from the preview's fill style.
    onChosen(optFilled, [this] {
        txtX->setFocus();
        // Must precede DrawPreview, which sets the colours but leaves the fill style as it finds
        // it.
        picColor->setFillStyle(vbFSSolid);
        DrawPreview();
    });
    onChosen(optOutline, [this] {
        txtX->setFocus();
        picColor->setFillStyle(vbFSTransparent);
        DrawPreview();
    });
}

void frmCircle::Form_Load() {
    txtX->setText(QStringLiteral("0.5"));
    txtY->setText(QStringLiteral("0.5"));
    txtRadius->setText(QStringLiteral("0.5"));
    // The fill style is set explicitly below, so option and preview agree whether or not the
    // handler runs.
    setOptionQuietly(optOutline, true);
    picColor->setScaleMode(vbTwips);
    picColor->setFillStyle(vbFSTransparent);
    g().CircleFillColor = 0;
    CenterX = 0.5f;
    CenterY = 0.5f;
    Radius = 0.5f;
    loadThickness();
}

void frmCircle::DrawPreview() {
    picColor->setFillColor(g().CircleFillColor);
    picColor->setForeColor(g().CircleLineColor);
    picColor->Cls();
    // Coordinates are in the twips chosen at load: centre 300 and radius 280 span 20 to 580 on
    // both axes.
    picColor->Circle(300, 300, 280, g().CircleLineColor);
    picColor->Refresh();
}

void frmCircle::SetFillColor(bool rightButton) {
    chooseFillColour(rightButton ? vbRightButton : vbLeftButton);
}

// Stops at the first box that fails, so accepted() is reached only with all three values evaluated
// and the radius positive.
void frmCircle::cmdOk_Click() {
    if (!evaluateBox(txtX, CenterX, QStringLiteral("Cannot evaluate expression for x"))) return;
    if (!evaluateBox(txtY, CenterY, QStringLiteral("Cannot evaluate expression for y"))) return;
    if (!evaluatePositive(txtRadius, Radius, QStringLiteral("Cannot evaluate expression for radius"),
                          QStringLiteral("Radius must be positive  ")))
        return;
    txtX->setFocus();
    accepted();
}
