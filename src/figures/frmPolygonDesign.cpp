#include "figures/frmPolygonDesign.h"

#include "figures/FigureDialogLayout.h"
#include "figures/FigureGeometry.h"
#include "platform/Dialogs.h"
#include "platform/Gdi.h"
#include "shell/MDIForm1.h"

#include <QCheckBox>
#include <QTimer>

using namespace platform;
using namespace figure_layout;

namespace {

constexpr int PreviewSide = 150;

// The preview box's scale: the polygon's frame with y upwards.
void frameBox(PictureBox& box, const PolygonRecord& polygon) {
    const figures::Box f = figures::previewFrame(polygon);
    box.Cls();
    box.Scale(f.xmin, f.ymax, f.xmax, f.ymin);
}

QHBoxLayout* okCancel(QPushButton* ok, QPushButton* cancel) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    return buttons;
}

} // namespace

void figures::previewFailed(QDialog& dialog) {
    MsgBox(QStringLiteral("Polygon cannot be drawn"), vbExclamation);
    g().DialogResult = 2;
    // Hidden from the event loop: the dialog may be in the middle of being shown.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.hide(); });
}

// ---- frmPolygonDesign ----

frmPolygonDesign& frmPolygonDesign::get() {
    frmPolygonDesign& f = MDIForm1::instance().form<frmPolygonDesign>();
    f.ensureLoaded();
    return f;
}

frmPolygonDesign::frmPolygonDesign()
    : FigureDialog("frmPolygonDesign", QStringLiteral("Design Polygon"), QStringLiteral("Use Image Colors")) {
    picPolygon = preview(this, "picPolygon", PreviewSide, PreviewSide);
    cmLineColor = button(this, "cmLineColor", QStringLiteral("Line Color"));
    Label10 = label(this, QStringLiteral("Line Thickness"), "Label10");
    cmbThickness = list(this, "cmbThickness");
    auto* controls = new QGridLayout;
    controls->addWidget(cmLineColor, 0, 0, 1, 2);
    controls->addWidget(Label10, 1, 0);
    controls->addWidget(cmbThickness, 1, 1);
    controls->addWidget(chkColor, 2, 0, 1, 2);
    controls->setRowStretch(3, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(picPolygon);
    top->addLayout(controls);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(okCancel(cmdOk, cmdCancel));

    connect(cmLineColor, &QPushButton::clicked, this, [this] { cmLineColor_Click(); });
    connect(cmbThickness, &QComboBox::currentIndexChanged, this, [this] { DrawPreview(); });
}

void frmPolygonDesign::Form_Load() {
    fillThicknessList(cmbThickness);
    DrawPreview();
}

void frmPolygonDesign::Form_Activate() {
    syncColourCheck();
    SavedLineColor = g().PolygonLineColor;
    SavedThickness = cmbThickness->currentIndex() + 1;
    saveMenuState();
    DrawPreview();
    picPolygon->setFocus();
}

// The outline as the figure draws it: the pen lifts at every separator, no closing edge.
void frmPolygonDesign::DrawPreview() {
    PictureBox& box = *picPolygon;
    const PolygonRecord polygon = g().InitialPolygon;
    frameBox(box, polygon);
    box.setDrawStyle(vbSolid);
    box.setDrawWidth(cmbThickness->currentIndex() + 1);
    for (const figures::OutlineStep& step : figures::outlineSteps(polygon)) {
        if (step.point)
            box.PSet(step.x, step.y);
        else
            box.LineTo(step.x, step.y);
    }
    box.Refresh();
}

void frmPolygonDesign::cmLineColor_Click() {
    const std::optional<ColorLong> picked = chooseColour(g().PolygonLineColor);
    if (!picked) return;
    const ColorLong chosen = *picked;
    g().PolygonLineColor = chosen;
    picPolygon->setForeColor(chosen);
    DrawPreview();
}

void frmPolygonDesign::cmdOk_Click() {
    g().DialogResult = 1;
    g().FigureLineWidth = static_cast<std::int16_t>(cmbThickness->currentIndex() + 1);
    picPolygon->setFocus();
    hide();
}

void frmPolygonDesign::Restore() {
    g().PolygonLineColor = SavedLineColor;
    picPolygon->setForeColor(SavedLineColor);
    picPolygon->setDrawWidth(SavedThickness);
    setListIndex(cmbThickness, SavedThickness - 1, [this] { DrawPreview(); });
    restoreMenuState();
    picPolygon->setFocus();
    cancelled();
}

// ---- frmPolygonFIll2 ----

frmPolygonFIll2& frmPolygonFIll2::get() {
    frmPolygonFIll2& f = MDIForm1::instance().form<frmPolygonFIll2>();
    f.ensureLoaded();
    return f;
}

frmPolygonFIll2::frmPolygonFIll2()
    : FigureDialog("frmPolygonFIll2", QStringLiteral("Filled Design Polygon"),
                   QStringLiteral("Use Image Colors")) {
    picPolygon = preview(this, "picPolygon", PreviewSide, PreviewSide);
    cmdColor = button(this, "cmdColor", QStringLiteral("Fill Color"));
    cmLineColor = button(this, "cmLineColor", QStringLiteral("Line Color"));
    optVisible = option(this, "optVisible", QStringLiteral("Visible"));
    optInvisible = option(this, "optInvisible", QStringLiteral("Invisible"));
    Frame7 = optionFrame(this, "Frame7", QStringLiteral("Border"), {optVisible, optInvisible});
    Label10 = label(this, QStringLiteral("Line Thickness"), "Label10");
    cmbThickness = list(this, "cmbThickness");
    auto* controls = new QGridLayout;
    controls->addWidget(cmdColor, 0, 0, 1, 2);
    controls->addWidget(cmLineColor, 1, 0, 1, 2);
    controls->addWidget(Frame7, 2, 0, 1, 2);
    controls->addWidget(Label10, 3, 0);
    controls->addWidget(cmbThickness, 3, 1);
    controls->addWidget(chkColor, 4, 0, 1, 2);
    controls->setRowStretch(5, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(picPolygon);
    top->addLayout(controls);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(okCancel(cmdOk, cmdCancel));

    onMouseRelease(cmdColor, [this](int button) { SetFillColor(button); });
    connect(cmLineColor, &QPushButton::clicked, this, [this] { cmLineColor_Click(); });
    onChosen(optVisible, [this] {
        picPolygon->setForeColor(g().FilledPolyBorderColor);
        DrawPreview();
        picPolygon->setFocus();
    });
    onChosen(optInvisible, [this] {
        picPolygon->setForeColor(g().FilledPolyFillColor);
        DrawPreview();
        picPolygon->setFocus();
    });
    connect(cmbThickness, &QComboBox::currentIndexChanged, this, [this] { DrawPreview(); });
}

void frmPolygonFIll2::Form_Load() {
    setOptionQuietly(optVisible, true);
    fillThicknessList(cmbThickness);
    DrawPreview();
}

void frmPolygonFIll2::Form_Activate() {
    syncColourCheck();
    SavedFillColor = g().FilledPolyFillColor;
    SavedBorderColor = g().FilledPolyBorderColor;
    SavedThickness = cmbThickness->currentIndex() + 1;
    SavedVisible = optVisible->isChecked();
    saveMenuState();
    DrawPreview();
    picPolygon->setFocus();
}

// The polygon's strokes filled with one poly-polygon call, as the figure is drawn.
void frmPolygonFIll2::DrawPreview() {
    PictureBox& box = *picPolygon;
    const PolygonRecord polygon = g().InitialPolygon;
    frameBox(box, polygon);
    const figures::Strokes strokes = figures::fillStrokes(polygon, box.pixelTransform());
    if (strokes.counts.size() > 30 || strokes.points.size() > 1000) {
        figures::previewFailed(*this);
        return;
    }
    box.setFillStyle(vbFSSolid);
    box.setFillColor(g().FilledPolyFillColor);
    box.setDrawStyle(optVisible->isChecked() ? vbSolid : vbInvisible);
    box.setDrawWidth(cmbThickness->currentIndex() + 1);
    PolyPolygon(box, strokes.points, strokes.counts);
    box.Refresh();
}

void frmPolygonFIll2::SetFillColor(int button) {
    picPolygon->setFocus();
    const std::optional<ColorLong> picked = chooseColour(g().FilledPolyFillColor);
    if (!picked) return;
    const ColorLong chosen = *picked;
    g().FilledPolyFillColor = chosen;
    if (button == vbRightButton) g().FilledPolyBorderColor = chosen;
    picPolygon->setFillColor(g().FilledPolyFillColor);
    picPolygon->setForeColor(g().FilledPolyBorderColor);
    DrawPreview();
}

void frmPolygonFIll2::cmLineColor_Click() {
    const std::optional<ColorLong> picked = chooseColour(g().FilledPolyBorderColor);
    if (!picked) return;
    const ColorLong chosen = *picked;
    g().FilledPolyBorderColor = chosen;
    picPolygon->setForeColor(chosen);
    DrawPreview();
}

// The drawing reads the border option and the thickness list from the dialog itself.
void frmPolygonFIll2::cmdOk_Click() {
    g().DialogResult = 1;
    picPolygon->setFocus();
    hide();
}

void frmPolygonFIll2::Restore() {
    g().FilledPolyFillColor = SavedFillColor;
    setOptionQuietly(SavedVisible ? optVisible : optInvisible, true);
    g().FilledPolyBorderColor = SavedBorderColor;
    picPolygon->setFillColor(SavedFillColor);
    picPolygon->setForeColor(SavedBorderColor);
    picPolygon->setDrawWidth(SavedThickness);
    setListIndex(cmbThickness, SavedThickness - 1, [this] { DrawPreview(); });
    restoreMenuState();
    picPolygon->setForeColor(optInvisible->isChecked() ? g().FilledPolyFillColor : g().FilledPolyBorderColor);
    picPolygon->setFocus();
    cancelled();
}
