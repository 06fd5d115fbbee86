#include "figures/frmCircle.h"

#include "figures/FigureDialogLayout.h"
#include "shell/MDIForm1.h"

#include <QCheckBox>

using namespace platform;
using namespace figure_layout;

frmCircle& frmCircle::get() {
    frmCircle& f = MDIForm1::instance().form<frmCircle>();
    f.ensureLoaded();
    return f;
}

frmCircle::frmCircle()
    : FigureDialog("frmCircle", QStringLiteral("Circle"), QStringLiteral("Use Image Colors")) {
    txtX = numberBox("txtX");
    txtY = numberBox("txtY");
    txtRadius = numberBox("txtRadius");
    Frame2 = boxFrame(
        this, "Frame2", QStringLiteral("Location"),
        {{QStringLiteral("x"), txtX}, {QStringLiteral("y"), txtY}, {QStringLiteral("radius"), txtRadius}});
    optFilled = option(this, "optFilled", QStringLiteral("Filled"));
    optOutline = option(this, "optOutline", QStringLiteral("Outline"));
    Frame4 = optionFrame(this, "Frame4", QStringLiteral("Style"), {optFilled, optOutline});

    Frame3 = frame(this, "Frame3", QStringLiteral("Color"));
    picColor = preview(Frame3, "picColor", twipsToPixels(620), twipsToPixels(620));
    cmdColor = button(Frame3, "cmdColor", QStringLiteral("Fill Color"));
    cmLineColor = button(Frame3, "cmLineColor", QStringLiteral("Line Color"));
    Label10 = label(Frame3, QStringLiteral("Line Thickness"), "Label10");
    cmbThickness = list(Frame3, "cmbThickness");
    auto* colourGrid = new QGridLayout(Frame3);
    colourGrid->addWidget(picColor, 0, 0, 2, 1);
    colourGrid->addWidget(cmdColor, 0, 1);
    colourGrid->addWidget(cmLineColor, 1, 1);
    colourGrid->addWidget(Label10, 2, 0);
    colourGrid->addWidget(cmbThickness, 2, 1);
    colourGrid->addWidget(chkColor, 3, 0, 1, 2);

    auto* left = new QVBoxLayout;
    left->addWidget(Frame2);
    left->addWidget(Frame4);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(Frame3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    setTabOrder(txtX, txtY);
    setTabOrder(txtY, txtRadius);

    onChosen(optFilled, [this] {
        txtX->setFocus();
        picColor->setFillStyle(vbFSSolid);
        DrawPreview();
    });
    onChosen(optOutline, [this] {
        txtX->setFocus();
        picColor->setFillStyle(vbFSTransparent);
        DrawPreview();
    });
    onMouseRelease(cmdColor, [this](int button) { SetFillColor(button == vbRightButton); });
    onMouseRelease(picColor, [this](int button) { SetFillColor(button == vbRightButton); });
    connect(cmLineColor, &QPushButton::clicked, this, [this] { cmLineColor_Click(); });
    connect(cmbThickness, &QComboBox::currentIndexChanged, this, [this] { cmbThickness_Click(); });
}

void frmCircle::Form_Load() {
    txtX->setText(QStringLiteral("0.5"));
    txtY->setText(QStringLiteral("0.5"));
    txtRadius->setText(QStringLiteral("0.5"));
    setOptionQuietly(optOutline, true);
    picColor->setScaleMode(vbTwips);
    picColor->setFillStyle(vbFSTransparent);
    g().CircleFillColor = 0;
    picColor->setFillColor(g().CircleFillColor);
    picColor->setForeColor(g().CircleLineColor);
    DrawPreview();
    CenterX = 0.5f;
    CenterY = 0.5f;
    Radius = 0.5f;
    fillThicknessList(cmbThickness);
    cmbThickness_Click();
    SaveSettings();
}

void frmCircle::Form_Activate() {
    SaveSettings();
    focusAndSelect(txtX);
    syncColourCheck();
}

void frmCircle::SaveSettings() {
    SavedFillColor = g().CircleFillColor;
    SavedLineColor = g().CircleLineColor;
    SavedFilled = optFilled->isChecked();
    SavedThickness = cmbThickness->currentIndex() + 1;
    SavedTexts = {txtX->text(), txtY->text(), txtRadius->text()};
    saveMenuState();
}

void frmCircle::DrawPreview() {
    picColor->Cls();
    picColor->Circle(300, 300, 280, picColor->ForeColor());
    picColor->Refresh();
}

void frmCircle::SetFillColor(bool rightButton) {
    const std::optional<ColorLong> picked = chooseColour(picColor->FillColor());
    if (!picked) return;
    const ColorLong chosen = *picked;
    g().CircleFillColor = chosen;
    if (rightButton) g().CircleLineColor = chosen;
    picColor->setFillColor(g().CircleFillColor);
    picColor->setForeColor(g().CircleLineColor);
    optFilled->setChecked(true);
    DrawPreview();
}

void frmCircle::cmLineColor_Click() {
    const std::optional<ColorLong> picked = chooseColour(g().CircleLineColor);
    if (!picked) return;
    const ColorLong chosen = *picked;
    g().CircleLineColor = chosen;
    picColor->setForeColor(chosen);
    DrawPreview();
}

void frmCircle::cmbThickness_Click() {
    picColor->setDrawWidth(previewPenWidth(cmbThickness->currentIndex()));
    DrawPreview();
}

void frmCircle::cmdOk_Click() {
    if (!evaluateBox(txtX, CenterX, QStringLiteral("Cannot evaluate expression for x"))) return;
    if (!evaluateBox(txtY, CenterY, QStringLiteral("Cannot evaluate expression for y"))) return;
    if (!evaluateBox(txtRadius, Radius, QStringLiteral("Cannot evaluate expression for radius"))) return;
    if (!(Radius > 0)) {
        refuse(QStringLiteral("Radius must be positive  "), txtRadius);
        return;
    }
    txtX->setFocus();
    accepted();
}

// The edge colour is put back as well, as in every other figure dialog.
void frmCircle::RestoreSettings() {
    g().CircleFillColor = SavedFillColor;
    g().CircleLineColor = SavedLineColor;
    (SavedFilled ? optFilled : optOutline)->setChecked(true);
    picColor->setFillStyle(SavedFilled ? vbFSSolid : vbFSTransparent);
    restoreMenuState();
    txtX->setText(SavedTexts[0]);
    txtY->setText(SavedTexts[1]);
    txtRadius->setText(SavedTexts[2]);
    picColor->setFillColor(g().CircleFillColor);
    picColor->setForeColor(g().CircleLineColor);
    setListIndex(cmbThickness, SavedThickness - 1, [this] { cmbThickness_Click(); });
    DrawPreview();
    txtX->setFocus();
    cancelled();
}
