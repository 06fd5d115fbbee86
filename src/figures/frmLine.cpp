/*
 * Lets the user type the two end points of a segment, choose its colour and pick a pen width.
 * Form_Load sets the defaults, and Form_Activate takes a snapshot of colour, width and texts that
 * RestoreSettings puts back on cancelling. Colour and width go into the shared state behind g() as
 * soon as they are chosen, whereas the end points reach X1, Y1, X2 and Y2 only in cmdOk_Click.
 * DrawStrip reads the shared colour and the list, so both must be up to date before it runs.
 */
#include "figures/frmLine.h"

#include "figures/FigureDialogLayout.h"
#include "shell/MDIForm1.h"

#include <QCheckBox>

using namespace platform;
using namespace figure_layout;

frmLine& frmLine::get() {
    return loaded(MDIForm1::instance().form<frmLine>());
}

frmLine::frmLine() : FigureDialog("frmLine", QStringLiteral("Line"), QStringLiteral("Use Line Color")) {
    cmdOk->setText(QStringLiteral("Ok"));
    txtX1 = numberBox("txtX1", false);
    txtY1 = numberBox("txtY1", false);
    txtX2 = numberBox("txtX2", false);
    txtY2 = numberBox("txtY2", false);
    Frame1 = frame(this, "Frame1", QStringLiteral("Coordinates"));
    Label1 = label(Frame1, QStringLiteral("x1"), "Label1");
    Label2 = label(Frame1, QStringLiteral("y1"), "Label2");
    Label3 = label(Frame1, QStringLiteral("x2"), "Label3");
    Label4 = label(Frame1, QStringLiteral("y2"), "Label4");
    auto* coords = new QGridLayout(Frame1);
    coords->addWidget(label(Frame1, QStringLiteral("Endpoint 1")), 0, 0, 1, 2, Qt::AlignHCenter);
    coords->addWidget(label(Frame1, QStringLiteral("Endpoint 2")), 0, 2, 1, 2, Qt::AlignHCenter);
    coords->addWidget(Label1, 1, 0);
    coords->addWidget(txtX1, 1, 1);
    coords->addWidget(Label3, 1, 2);
    coords->addWidget(txtX2, 1, 3);
    coords->addWidget(Label2, 2, 0);
    coords->addWidget(txtY1, 2, 1);
    coords->addWidget(Label4, 2, 2);
    coords->addWidget(txtY2, 2, 3);

    Label6 = label(this, QStringLiteral("Color"), "Label6");
    picColor = preview(this, "picColor", twipsToPixels(900), twipsToPixels(360));
    cmdColor = button(this, "cmdColor", QStringLiteral("Set Color"));
    Label5 = label(this, QStringLiteral("Thickness"), "Label5");
    cmbWidth = list(this, "cmbWidth");
    auto* colour = new QGridLayout;
    colour->addWidget(Label6, 0, 0);
    colour->addWidget(picColor, 0, 1);
    colour->addWidget(cmdColor, 0, 2);
    colour->addWidget(Label5, 1, 0);
    colour->addWidget(cmbWidth, 1, 1);
    colour->addWidget(chkColor, 2, 0, 1, 3);

    auto* controls = new QVBoxLayout;
    controls->addWidget(Frame1);
    controls->addLayout(colour);
    setFormLayout(controls);
    // Tab finishes one end point before the other (x1, y1, x2, y2), while the grid rows pair x1
    // with x2.
    setTabOrder(txtX1, txtY1);
    setTabOrder(txtY1, txtX2);
    setTabOrder(txtX2, txtY2);

    connect(cmdColor, &QPushButton::clicked, this, [this] {
        picColor->setFocus();
        ChooseLineColour();
    });
    picColor->Click = [this] { ChooseLineColour(); };
    connect(cmbWidth, &QComboBox::currentIndexChanged, this, [this] { cmbWidth_Click(); });
}

void frmLine::Form_Load() {
    txtX1->setText(QStringLiteral("0"));
    txtY1->setText(QStringLiteral("0"));
    txtX2->setText(QStringLiteral("1"));
    txtY2->setText(QStringLiteral("0"));
    picColor->setScaleMode(vbTwips);
    g().LineFigureColor = 0;
    fillThicknessList(cmbWidth);
    // Called directly because currentIndexChanged reports only a change of index; a load that
    // leaves the index as it was would otherwise not store FigureLineWidth.
    cmbWidth_Click();
    DrawStrip();
}

void frmLine::Form_Activate() {
    focusAndSelect(txtX1);
    syncColourCheck();
    SaveSettings();
}

void frmLine::SaveSettings() {
    SavedColor = g().LineFigureColor;
    SavedWidthIndex = cmbWidth->currentIndex();
    SavedTexts = {txtX1->text(), txtY1->text(), txtX2->text(), txtY2->text()};
    saveMenuState();
}

void frmLine::DrawStrip() {
    picColor->Cls();
    picColor->setDrawWidth(cmbWidth->currentIndex() + 1);
    // In twips, the unit set by Form_Load: the strip is 900 by 360, so the line runs at half
    // height with 80 left free at each end.
    picColor->Line(80, 180, 820, 180, g().LineFigureColor);
    picColor->Refresh();
}

void frmLine::ChooseLineColour() {
    if (pickColour(&FiguresState::LineFigureColor)) DrawStrip();
}

// The width also serves the design-polygon outline and the tree and curve drawings.
void frmLine::cmbWidth_Click() {
    DrawStrip();
    g().FigureLineWidth = static_cast<std::int16_t>(cmbWidth->currentIndex() + 1);
}

void frmLine::cmdOk_Click() {
    if (!evaluateBox(txtX1, X1, QStringLiteral("Cannot evaluate expression for X1  "))) return;
    if (!evaluateBox(txtY1, Y1, QStringLiteral("Cannot evaluate expression for Y1  "))) return;
    if (!evaluateBox(txtX2, X2, QStringLiteral("Cannot evaluate expression for X2 "))) return;
    if (!evaluateBox(txtY2, Y2, QStringLiteral("Cannot evaluate expression for Y2 "))) return;
    // The float coordinates are subtracted and squared in double, so a tiny distance does not
    // underflow to zero. The default points (0, 0) and (1, 0) give 1 and pass, while equal points
    // give 0. The negated test also refuses a NaN, which a plain <= 0 would let through.
    const double dx = double(X1) - X2, dy = double(Y1) - Y2;
    if (!(dx * dx + dy * dy > 0)) {
        refuse(QStringLiteral("Both points are the same  "), txtX1);
        return;
    }
    accepted();
}

void frmLine::RestoreSettings() {
    g().LineFigureColor = SavedColor;
    // The colour is already back here, so the redraw in cmbWidth_Click uses it; the same handler
    // returns FigureLineWidth to the saved choice.
    setListIndex(cmbWidth, SavedWidthIndex, [this] { cmbWidth_Click(); });
    restoreMenuState();
    txtX1->setText(SavedTexts[0]);
    txtY1->setText(SavedTexts[1]);
    txtX2->setText(SavedTexts[2]);
    txtY2->setText(SavedTexts[3]);
    txtX1->setFocus();
    cancelled();
}
