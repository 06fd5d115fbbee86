#include "figures/frmRectangle.h"

#include "figures/FigureDialogLayout.h"
#include "shell/MDIForm1.h"

#include <QCheckBox>

using namespace platform;
using namespace figure_layout;

frmRectangle& frmRectangle::get() {
    frmRectangle& f = MDIForm1::instance().form<frmRectangle>();
    f.ensureLoaded();
    return f;
}

frmRectangle::frmRectangle()
    : FigureDialog("frmRectangle", QStringLiteral("Rectangle"), QStringLiteral("Use Image Colors")) {
    txtX = numberBox("txtX");
    txtY = numberBox("txtY");
    txtWidth = numberBox("txtWidth");
    txtHeight = numberBox("txtHeight");
    Frame4 = boxFrame(this, "Frame4", QStringLiteral("Lower Left Corner"),
                      {{QStringLiteral("x"), txtX}, {QStringLiteral("y"), txtY}});
    Frame2 = boxFrame(this, "Frame2", QStringLiteral("Size"),
                      {{QStringLiteral("width"), txtWidth}, {QStringLiteral("height"), txtHeight}});
    optRectangle = option(this, "optRectangle", QStringLiteral("Rectangle"));
    optsquare = option(this, "optsquare", QStringLiteral("Square"));
    Frame6 = optionFrame(this, "Frame6", QStringLiteral("Type"), {optRectangle, optsquare});
    optFilled = option(this, "optFilled", QStringLiteral("Filled"));
    optOutline = option(this, "optOutline", QStringLiteral("Outline"));
    Frame7 = optionFrame(this, "Frame7", QStringLiteral("Style"), {optFilled, optOutline});

    Frame5 = frame(this, "Frame5", QStringLiteral("Color"));
    picColor = preview(Frame5, "picColor", twipsToPixels(800), twipsToPixels(800));
    cmdColor = button(Frame5, "cmdColor", QStringLiteral("Fill Color"));
    cmLineColor = button(Frame5, "cmLineColor", QStringLiteral("Line Color"));
    Label10 = label(Frame5, QStringLiteral("Line Thickness"), "Label10");
    cmbThickness = list(Frame5, "cmbThickness");
    auto* colourGrid = new QGridLayout(Frame5);
    colourGrid->addWidget(picColor, 0, 0, 2, 1);
    colourGrid->addWidget(cmdColor, 0, 1);
    colourGrid->addWidget(cmLineColor, 1, 1);
    colourGrid->addWidget(Label10, 2, 0);
    colourGrid->addWidget(cmbThickness, 2, 1);
    colourGrid->addWidget(chkColor, 3, 0, 1, 2);

    auto* left = new QVBoxLayout;
    left->addWidget(Frame4);
    left->addWidget(Frame2);
    auto* middle = new QVBoxLayout;
    middle->addWidget(Frame6);
    middle->addWidget(Frame7);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(middle);
    top->addWidget(Frame5);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    setTabOrder(txtX, txtY);
    setTabOrder(txtY, txtWidth);
    setTabOrder(txtWidth, txtHeight);

    connect(txtWidth, &QLineEdit::textChanged, this, [this] { txtWidth_Change(); });
    connect(txtHeight, &QLineEdit::textChanged, this, [this] { txtHeight_Change(); });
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
    onMouseRelease(cmdColor, [this](int button) { SetFillColor(button); });
    onMouseRelease(picColor, [this](int button) { SetFillColor(button); });
    connect(cmLineColor, &QPushButton::clicked, this, [this] { cmLineColor_Click(); });
    connect(cmbThickness, &QComboBox::currentIndexChanged, this, [this] { cmbThickness_Click(); });
}

void frmRectangle::Form_Load() {
    txtX->setText(QStringLiteral("0"));
    txtY->setText(QStringLiteral("0"));
    setOptionQuietly(optsquare, true);
    setOptionQuietly(optOutline, true);
    txtWidth->setText(QStringLiteral("1"));
    txtHeight->setText(QStringLiteral("1"));
    picColor->setScaleMode(vbTwips);
    g().RectFillColor = 0;
    g().RectLineColor = 0;
    fillThicknessList(cmbThickness);
    cmbThickness_Click();
    DrawPreview();
}

void frmRectangle::Form_Activate() {
    syncColourCheck();
    SaveSettings();
    focusAndSelect(txtX);
}

void frmRectangle::SaveSettings() {
    SavedFillColor = g().RectFillColor;
    SavedLineColor = g().RectLineColor;
    SavedFilled = optFilled->isChecked();
    SavedSquare = optsquare->isChecked();
    SavedThickness = cmbThickness->currentIndex() + 1;
    SavedTexts = {txtX->text(), txtY->text(), txtWidth->text(), txtHeight->text()};
    saveMenuState();
}

// The preview always shows the same square: colours, style and thickness, not proportions.
void frmRectangle::DrawPreview() {
    picColor->Cls();
    if (optFilled->isChecked()) picColor->Line(80, 80, 720, 720, g().RectFillColor, LineFilledBox);
    picColor->Line(80, 80, 720, 720, g().RectLineColor, LineBox);
    picColor->Refresh();
}

void frmRectangle::SetFillColor(int button) {
    const std::optional<ColorLong> picked = chooseColour(g().RectFillColor);
    if (!picked) return;
    const ColorLong chosen = *picked;
    g().RectFillColor = chosen;
    if (button == vbRightButton) g().RectLineColor = chosen;
    optFilled->setChecked(true);
    DrawPreview();
}

void frmRectangle::cmLineColor_Click() {
    const std::optional<ColorLong> picked = chooseColour(g().RectLineColor);
    if (!picked) return;
    const ColorLong chosen = *picked;
    g().RectLineColor = chosen;
    DrawPreview();
}

void frmRectangle::cmbThickness_Click() {
    picColor->setDrawWidth(previewPenWidth(cmbThickness->currentIndex()));
    DrawPreview();
}

// While "Square" is chosen the two size boxes hold the same text.
void frmRectangle::txtWidth_Change() {
    if (optsquare->isChecked() && txtHeight->text() != txtWidth->text()) txtHeight->setText(txtWidth->text());
}

void frmRectangle::txtHeight_Change() {
    if (optsquare->isChecked() && txtWidth->text() != txtHeight->text()) txtWidth->setText(txtHeight->text());
}

void frmRectangle::cmdOk_Click() {
    if (!evaluateBox(txtX, CornerX, QStringLiteral("Cannot evaluate expression for x.  "))) return;
    if (!evaluateBox(txtY, CornerY, QStringLiteral("Cannot evaluate expression for y.  "))) return;
    if (!evaluateBox(txtWidth, RectWidth, QStringLiteral("Cannot evaluate expression for width.  "))) return;
    if (!(RectWidth > 0)) {
        refuse(QStringLiteral("Width must be positive.  "), txtWidth);
        return;
    }
    if (optRectangle->isChecked()) {
        if (!evaluateBox(txtHeight, RectHeight, QStringLiteral("Cannot evaluate expression for height.  ")))
            return;
        if (!(RectHeight > 0)) {
            refuse(QStringLiteral("Height must be positive.  "), txtHeight);
            return;
        }
    } else {
        RectHeight = RectWidth;
    }
    txtX->setFocus();
    accepted();
}

void frmRectangle::RestoreSettings() {
    g().RectFillColor = SavedFillColor;
    g().RectLineColor = SavedLineColor;
    (SavedFilled ? optFilled : optOutline)->setChecked(true);
    (SavedSquare ? optsquare : optRectangle)->setChecked(true);
    txtX->setText(SavedTexts[0]);
    txtY->setText(SavedTexts[1]);
    txtWidth->setText(SavedTexts[2]);
    txtHeight->setText(SavedTexts[3]);
    setListIndex(cmbThickness, SavedThickness - 1, [this] { cmbThickness_Click(); });
    restoreMenuState();
    DrawPreview();
    txtX->setFocus();
    cancelled();
}
