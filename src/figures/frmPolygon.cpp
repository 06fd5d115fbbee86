#include "figures/frmPolygon.h"

#include "figures/FigureDialogLayout.h"
#include "platform/Gdi.h"
#include "shell/MDIForm1.h"

#include <QCheckBox>

#include <cmath>

using namespace platform;
using namespace figure_layout;

namespace {

int roundInt(double v) {
    return static_cast<int>(std::nearbyint(v));
}

constexpr double TwoPi = 6.283185308;
constexpr double Pi = 3.14159265358979;

} // namespace

frmPolygon& frmPolygon::get() {
    frmPolygon& f = MDIForm1::instance().form<frmPolygon>();
    f.ensureLoaded();
    return f;
}

frmPolygon::frmPolygon()
    : FigureDialog("frmPolygon", QStringLiteral("Regular Polygon"), QStringLiteral("Use Image Colors")) {
    txtX = numberBox("txtX");
    txtY = numberBox("txtY");
    txtWidth = numberBox("txtWidth");
    Frame4 = boxFrame(this, "Frame4", QStringLiteral("Lower Left Vertex"),
                      {{QStringLiteral("x"), txtX}, {QStringLiteral("y"), txtY}});
    Frame2 = boxFrame(this, "Frame2", QStringLiteral("Size"), {{QStringLiteral("base width"), txtWidth}});
    Frame6 = frame(this, "Frame6", QStringLiteral("Sides"));
    auto* sidesColumn = new QVBoxLayout(Frame6);
    for (int k = 3; k <= 9; ++k) {
        QRadioButton* o =
            option(Frame6, QStringLiteral("OptSides%1").arg(k).toLatin1().constData(), QString::number(k));
        OptSides[static_cast<std::size_t>(k)] = o;
        sidesColumn->addWidget(o);
    }
    optFilled = option(this, "optFilled", QStringLiteral("Filled"));
    optOutline = option(this, "optOutline", QStringLiteral("Outline"));
    Frame7 = optionFrame(this, "Frame7", QStringLiteral("Style"), {optFilled, optOutline});

    Frame5 = frame(this, "Frame5", QStringLiteral("Color"));
    picColor = preview(Frame5, "picColor", 60, 60);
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
    left->addWidget(Frame7);
    left->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(Frame6);
    top->addWidget(Frame5, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    setTabOrder(txtX, txtY);
    setTabOrder(txtY, txtWidth);

    for (int k = 3; k <= 9; ++k)
        onChosen(OptSides[static_cast<std::size_t>(k)], [this] {
            DrawPreview();
            picColor->setFocus();
        });
    for (QRadioButton* style : {optFilled, optOutline})
        onChosen(style, [this] {
            DrawPreview();
            picColor->setFocus();
        });
    onMouseRelease(cmdColor, [this](int button) { SetFillColor(button); });
    onMouseRelease(picColor, [this](int button) { SetFillColor(button); });
    connect(cmLineColor, &QPushButton::clicked, this, [this] { cmLineColor_Click(); });
    connect(cmbThickness, &QComboBox::currentIndexChanged, this, [this] { cmbThickness_Click(); });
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
    fillThicknessList(cmbThickness);
    picColor->setDrawWidth(1);
    SaveSettings();
    DrawPreview();
}

void frmPolygon::Form_Activate() {
    focusAndSelect(txtX);
    syncColourCheck();
    SaveSettings();
}

void frmPolygon::SaveSettings() {
    SavedFillColor = g().RegPolyFillColor;
    SavedLineColor = g().RegPolyLineColor;
    SavedSides = sides();
    SavedFilled = optFilled->isChecked();
    SavedThickness = cmbThickness->currentIndex() + 1;
    SavedTexts = {txtX->text(), txtY->text(), txtWidth->text()};
    saveMenuState();
}

// The polygon inscribed in the preview, standing on its base, whatever base width is typed.
void frmPolygon::DrawPreview() {
    PictureBox& p = *picColor;
    p.Cls();
    const int h = p.pixelHeight();
    const int cx = roundInt(h / 2.0), cy = roundInt(h / 2.0), r = roundInt(h / 2.0 - 3);
    const int n = sides();
    if (n == 0) {
        p.Refresh();
        return;
    }
    const float s = static_cast<float>(2 * r * std::sin(Pi / n));
    std::vector<QPoint> points;
    points.emplace_back(roundInt(cx - r * std::sin(Pi / n)), roundInt(cy + r * std::cos(Pi / n)));
    points.emplace_back(points[0].x() + roundInt(s), points[0].y());
    for (int i = 3; i <= n; ++i) {
        const double theta = (i - 2) * TwoPi / n;
        const QPoint& prev = points.back();
        points.emplace_back(roundInt(prev.x() + s * std::cos(theta)),
                            roundInt(prev.y() - s * std::sin(theta)));
    }
    p.setFillStyle(vbFSSolid);
    p.setFillColor(optOutline->isChecked() ? p.BackColor() : g().RegPolyFillColor);
    p.setForeColor(g().RegPolyLineColor);
    p.setDrawStyle(vbSolid);
    Polygon(p, points);
    p.Refresh();
}

void frmPolygon::SetFillColor(int button) {
    const std::optional<ColorLong> picked = chooseColour(g().RegPolyFillColor);
    if (!picked) return;
    const ColorLong chosen = *picked;
    g().RegPolyFillColor = chosen;
    if (button == vbRightButton) g().RegPolyLineColor = chosen;
    optFilled->setChecked(true);
    DrawPreview();
    picColor->setFocus();
}

void frmPolygon::cmLineColor_Click() {
    const std::optional<ColorLong> picked = chooseColour(g().RegPolyLineColor);
    if (!picked) return;
    const ColorLong chosen = *picked;
    g().RegPolyLineColor = chosen;
    DrawPreview();
    picColor->setFocus();
}

void frmPolygon::cmbThickness_Click() {
    picColor->setDrawWidth(previewPenWidth(cmbThickness->currentIndex()));
    DrawPreview();
}

void frmPolygon::cmdOk_Click() {
    if (!evaluateBox(txtX, VertexX, QStringLiteral("Cannot evaluate expression for x.  "))) return;
    if (!evaluateBox(txtY, VertexY, QStringLiteral("Cannot evaluate expression for y.  "))) return;
    if (!evaluateBox(txtWidth, BaseWidth, QStringLiteral("Cannot evaluate expression for width.  "))) return;
    if (!(BaseWidth > 0)) {
        refuse(QStringLiteral("Width must be positive.  "), txtWidth);
        return;
    }
    txtX->setFocus();
    accepted();
}

void frmPolygon::RestoreSettings() {
    g().RegPolyFillColor = SavedFillColor;
    g().RegPolyLineColor = SavedLineColor;
    g().DialogResult = 2;
    if (SavedSides >= 3 && SavedSides <= 9) OptSides[static_cast<std::size_t>(SavedSides)]->setChecked(true);
    (SavedFilled ? optFilled : optOutline)->setChecked(true);
    txtX->setText(SavedTexts[0]);
    txtY->setText(SavedTexts[1]);
    txtWidth->setText(SavedTexts[2]);
    setListIndex(cmbThickness, SavedThickness - 1, [this] { cmbThickness_Click(); });
    restoreMenuState();
    DrawPreview();
    txtX->setFocus();
    cancelled();
}
