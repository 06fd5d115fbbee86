/*
 * Collects the corner, size, colours and style of a rectangle or square and shows a sample of the
 * colours and style. While the square type is chosen, the change handlers of the two size boxes
 * copy each text to the other, and cmdOk_Click takes the height from the width. The colours live
 * in the shared state behind g(), where DrawPreview reads them; corner and size reach the members
 * only on OK.
 */
#include "figures/frmRectangle.h"

#include "figures/FigureDialogLayout.h"
#include "shell/MDIForm1.h"

using namespace platform;
using namespace figure_layout;

frmRectangle& frmRectangle::get() {
    return loaded(MDIForm1::instance().form<frmRectangle>());
}

frmRectangle::frmRectangle()
    : ShapeFigureDialog("frmRectangle", QStringLiteral("Rectangle"), &FiguresState::RectFillColor,
                        &FiguresState::RectLineColor) {
    txtWidth = numberBox("txtWidth");
    txtHeight = numberBox("txtHeight");
    Frame4 = cornerFrame("Frame4", QStringLiteral("Lower Left Corner"));
    Frame2 = boxFrame(this, "Frame2", QStringLiteral("Size"),
                      {{QStringLiteral("width"), txtWidth}, {QStringLiteral("height"), txtHeight}});
    optRectangle = option(this, "optRectangle", QStringLiteral("Rectangle"));
    optsquare = option(this, "optsquare", QStringLiteral("Square"));
    Frame6 = optionFrame(this, "Frame6", QStringLiteral("Type"), {optRectangle, optsquare});
    Frame7 = styleFrame("Frame7");
    const ColourFrame colour = colourFrame("Frame5", "cmdColor", "cmLineColor", twipsToPixels(800));
    Frame5 = colour.frame;
    cmdColor = colour.fill;
    cmLineColor = colour.line;

    auto* top = new QHBoxLayout;
    top->addLayout(column({Frame4, Frame2}));
    top->addLayout(column({Frame6, Frame7}));
    top->addWidget(Frame5);
    setFormLayout(top);
    setTabOrder(txtX, txtY);
    setTabOrder(txtY, txtWidth);
    setTabOrder(txtWidth, txtHeight);

    keepOptions({optRectangle, optsquare});
    keepTexts({txtX, txtY, txtWidth, txtHeight});
    // textChanged also fires when code sets the text, so a change in one box runs the other box's
    // handler too; the comparison of texts in both handlers ends the exchange.
    connect(txtWidth, &QLineEdit::textChanged, this, [this] { txtWidth_Change(); });
    connect(txtHeight, &QLineEdit::textChanged, this, [this] { txtHeight_Change(); });
    // The width wins when the type changes to square: with width 2 and height 5, both boxes then
    // show 2.
    onChosen(optsquare, [this] {
        txtHeight->setText(txtWidth->text());
        cmdOk->setFocus();
    });
    onChosen(optRectangle, [this] { cmdOk->setFocus(); });
    for (QRadioButton* style : {optFilled, optOutline})
        onChosen(style, [this] {
            picColor->setFocus();
            DrawPreview();
        });
}

void frmRectangle::Form_Load() {
    txtX->setText(QStringLiteral("0"));
    txtY->setText(QStringLiteral("0"));
    setOptionQuietly(optsquare, true);
    setOptionQuietly(optOutline, true);
    txtWidth->setText(QStringLiteral("1"));
    txtHeight->setText(QStringLiteral("1"));
    // DrawPreview gives its coordinates in twips, so this unit must be set before anything is
    // drawn.
    picColor->setScaleMode(vbTwips);
    g().RectFillColor = 0;
    g().RectLineColor = 0;
    loadThickness();
}

// The preview always shows the same square: colours, style and thickness, not proportions.
void frmRectangle::DrawPreview() {
    picColor->Cls();
    // The fill is drawn first so that the border stays visible on top of it. In the box of 800
    // twips, 80 to 720 leaves an even margin of 80 on each side.
    if (optFilled->isChecked()) picColor->Line(80, 80, 720, 720, g().RectFillColor, LineFilledBox);
    picColor->Line(80, 80, 720, 720, g().RectLineColor, LineBox);
    picColor->Refresh();
}

// While "Square" is chosen the two size boxes hold the same text.
void frmRectangle::txtWidth_Change() {
    if (optsquare->isChecked() && txtHeight->text() != txtWidth->text()) txtHeight->setText(txtWidth->text());
}

// Typing 3 in the height sets the width to 3, whose handler finds equal texts and stops. Without
// the comparison it would set this box again, and setText would move the cursor to the end while
// the user is typing.
void frmRectangle::txtHeight_Change() {
    if (optsquare->isChecked() && txtWidth->text() != txtHeight->text()) txtWidth->setText(txtHeight->text());
}

void frmRectangle::cmdOk_Click() {
    if (!evaluateBox(txtX, CornerX, QStringLiteral("Cannot evaluate expression for x.  "))) return;
    if (!evaluateBox(txtY, CornerY, QStringLiteral("Cannot evaluate expression for y.  "))) return;
    if (!evaluatePositive(txtWidth, RectWidth, QStringLiteral("Cannot evaluate expression for width.  "),
                          QStringLiteral("Width must be positive.  ")))
        return;
    // A square takes the evaluated width, so its sides are exactly equal and the height text is
    // not evaluated at all.
    if (!optRectangle->isChecked())
        RectHeight = RectWidth;
    else if (!evaluatePositive(txtHeight, RectHeight, QStringLiteral("Cannot evaluate expression for height.  "),
                               QStringLiteral("Height must be positive.  ")))
        return;
    txtX->setFocus();
    accepted();
}
