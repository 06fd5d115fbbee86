/*
 * Runs two dialogs that set how the design's initial polygon is drawn as a figure, one as an
 * outline and one filled. The base class does the shared work: it lays out the controls, saves the
 * settings at each activation, and reacts to the line colour and the thickness list by calling the
 * derived DrawPreview. Colours are written to the shared state behind g() as they are picked, so
 * cancelling has to put them back through Restore. The derived constructors create the controls
 * first and then call arrange, which places and connects them.
 */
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
    // The top edge is given ymax and the bottom edge ymin; in the usual order the polygon would
    // appear upside down, since picture coordinates grow downwards.
    box.Scale(f.xmin, f.ymax, f.xmax, f.ymin);
}

} // namespace

// Reports the failure and marks the result at once, but the hiding waits for the event loop. The
// caller goes on running after this returns, so it has to leave its own drawing code itself, as
// frmPolygonFIll2::DrawPreview does.
void figures::previewFailed(QDialog& dialog) {
    MsgBox(QStringLiteral("Polygon cannot be drawn"), vbExclamation);
    g().DialogResult = 2;
    // Hidden from the event loop: the dialog may be in the middle of being shown.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.hide(); });
}

// ---- DesignPolygonDialog ----

DesignPolygonDialog::DesignPolygonDialog(const char* objectName, const QString& caption, FigureColour line)
    : FigureDialog(objectName, caption, QStringLiteral("Use Image Colors")), m_line(line) {}

// Needs picPolygon, cmLineColor, Label10 and cmbThickness to exist already, because it places them
// and connects two of them. Rows are handed out by counting: with one control, it takes row 0, the
// thickness row is 1, the check is 2, and row 3 takes up the spare height.
void DesignPolygonDialog::arrange(std::initializer_list<QWidget*> controls) {
    auto* column = new QGridLayout;
    int row = 0;
    for (QWidget* w : controls)
        column->addWidget(w, row++, 0, 1, 2);
    column->addWidget(Label10, row, 0);
    column->addWidget(cmbThickness, row++, 1);
    column->addWidget(chkColor, row++, 0, 1, 2);
    column->setRowStretch(row, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(picPolygon);
    top->addLayout(column);
    setFormLayout(top);

    connect(cmLineColor, &QPushButton::clicked, this, [this] { cmLineColor_Click(); });
    // The thickness only redraws here. It is not written to FigureLineWidth, so trying out widths
    // leaves the shared value alone until OK.
    connect(cmbThickness, &QComboBox::currentIndexChanged, this, [this] { DrawPreview(); });
}

void DesignPolygonDialog::Form_Load() {
    fillThicknessList(cmbThickness);
    DrawPreview();
}

// SaveSettings is virtual, so the filled dialog adds its own values to the snapshot. The redraw
// picks up the initial polygon as it is now, which may differ from the one seen when the form was
// loaded.
void DesignPolygonDialog::Form_Activate() {
    syncColourCheck();
    SaveSettings();
    DrawPreview();
    picPolygon->setFocus();
}

void DesignPolygonDialog::SaveSettings() {
    SavedLineColor = g().*m_line;
    // Kept as a pen width, one more than the list index: index 2 is saved as 3, and
    // restoreLineAndThickness subtracts 1 again.
    SavedThickness = cmbThickness->currentIndex() + 1;
    saveMenuState();
}

void DesignPolygonDialog::cmLineColor_Click() {
    if (!pickColour(m_line)) return;
    picPolygon->setForeColor(g().*m_line);
    DrawPreview();
}

void DesignPolygonDialog::cmdOk_Click() {
    g().DialogResult = 1;
    picPolygon->setFocus();
    hide();
}

// The colour goes back before the list index, because the handler passed to setListIndex redraws
// and should find the saved colour in place.
void DesignPolygonDialog::restoreLineAndThickness() {
    g().*m_line = SavedLineColor;
    picPolygon->setForeColor(SavedLineColor);
    picPolygon->setDrawWidth(SavedThickness);
    setListIndex(cmbThickness, SavedThickness - 1, [this] { DrawPreview(); });
    restoreMenuState();
}

// ---- frmPolygonDesign ----

frmPolygonDesign& frmPolygonDesign::get() {
    return loaded(MDIForm1::instance().form<frmPolygonDesign>());
}

frmPolygonDesign::frmPolygonDesign()
    : DesignPolygonDialog("frmPolygonDesign", QStringLiteral("Design Polygon"), &FiguresState::PolygonLineColor) {
    picPolygon = preview(this, "picPolygon", PreviewSide, PreviewSide);
    cmLineColor = button(this, "cmLineColor", QStringLiteral("Line Color"));
    Label10 = label(this, QStringLiteral("Line Thickness"), "Label10");
    cmbThickness = list(this, "cmbThickness");
    arrange({cmLineColor});
}

// The outline as the figure draws it: the pen lifts at every separator, no closing edge.
void frmPolygonDesign::DrawPreview() {
    PictureBox& box = *picPolygon;
    const PolygonRecord polygon = g().InitialPolygon;
    frameBox(box, polygon);
    box.setDrawStyle(vbSolid);
    box.setDrawWidth(cmbThickness->currentIndex() + 1);
    // The steps are in the polygon's own coordinates, so frameBox must have set the scale first. A
    // point step places the pen, and the line steps after it continue from there.
    for (const figures::OutlineStep& step : figures::outlineSteps(polygon)) {
        if (step.point)
            box.PSet(step.x, step.y);
        else
            box.LineTo(step.x, step.y);
    }
    box.Refresh();
}

// Only this dialog's OK sets the outline's width (the line dialog sets it as its list changes).
void frmPolygonDesign::cmdOk_Click() {
    g().FigureLineWidth = static_cast<std::int16_t>(cmbThickness->currentIndex() + 1);
    DesignPolygonDialog::cmdOk_Click();
}

// FigureLineWidth needs no restoring, because this dialog writes it only in cmdOk_Click.
void frmPolygonDesign::Restore() {
    restoreLineAndThickness();
    picPolygon->setFocus();
    cancelled();
}

// ---- frmPolygonFIll2 ----

frmPolygonFIll2& frmPolygonFIll2::get() {
    return loaded(MDIForm1::instance().form<frmPolygonFIll2>());
}

// "Line Color" is the border's colour.
frmPolygonFIll2::frmPolygonFIll2()
    : DesignPolygonDialog("frmPolygonFIll2", QStringLiteral("Filled Design Polygon"),
                          &FiguresState::FilledPolyBorderColor) {
    picPolygon = preview(this, "picPolygon", PreviewSide, PreviewSide);
    cmdColor = button(this, "cmdColor", QStringLiteral("Fill Color"));
    cmLineColor = button(this, "cmLineColor", QStringLiteral("Line Color"));
    optVisible = option(this, "optVisible", QStringLiteral("Visible"));
    optInvisible = option(this, "optInvisible", QStringLiteral("Invisible"));
    Frame7 = optionFrame(this, "Frame7", QStringLiteral("Border"), {optVisible, optInvisible});
    Label10 = label(this, QStringLiteral("Line Thickness"), "Label10");
    cmbThickness = list(this, "cmbThickness");
    arrange({cmdColor, cmLineColor, Frame7});

    // Connected to the mouse release instead of clicked because SetFillColor needs to know which
    // button was used and hands it to pickFillColour.
    onMouseRelease(cmdColor, [this](int button) { SetFillColor(button); });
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
}

void frmPolygonFIll2::Form_Load() {
    // Set before the base class loads, since that draws the preview and DrawPreview reads this
    // option to decide on the border.
    setOptionQuietly(optVisible, true);
    DesignPolygonDialog::Form_Load();
}

void frmPolygonFIll2::SaveSettings() {
    DesignPolygonDialog::SaveSettings();
    SavedFillColor = g().FilledPolyFillColor;
    SavedVisible = optVisible->isChecked();
}

// The polygon's strokes filled with one poly-polygon call, as the figure is drawn.
void frmPolygonFIll2::DrawPreview() {
    PictureBox& box = *picPolygon;
    const PolygonRecord polygon = g().InitialPolygon;
    frameBox(box, polygon);
    // Unlike the outline, these points are pixels, so the transform is taken after frameBox has
    // set the scale. All strokes share one point list, and counts tells how many consecutive
    // points belong to each.
    const figures::Strokes strokes = figures::fillStrokes(polygon, box.pixelTransform());
    // Exactly 30 strokes or 1000 points are still drawn; 31 or 1001 end in previewFailed.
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
    if (!pickFillColour(button, &FiguresState::FilledPolyFillColor, &FiguresState::FilledPolyBorderColor)) return;
    // pickFillColour is given both the fill and the border colour, so both are copied to the
    // preview again after it succeeds.
    picPolygon->setFillColor(g().FilledPolyFillColor);
    picPolygon->setForeColor(g().FilledPolyBorderColor);
    DrawPreview();
}

void frmPolygonFIll2::Restore() {
    g().FilledPolyFillColor = SavedFillColor;
    // The fill colour and border option go back before restoreLineAndThickness, whose redraw reads
    // both.
    setOptionQuietly(SavedVisible ? optVisible : optInvisible, true);
    picPolygon->setFillColor(SavedFillColor);
    restoreLineAndThickness();
    // restoreLineAndThickness has just set the pen to the border colour. This sets it again to
    // match the restored option, as the option handlers do: the fill colour when the border is
    // invisible.
    picPolygon->setForeColor(optInvisible->isChecked() ? g().FilledPolyFillColor : g().FilledPolyBorderColor);
    picPolygon->setFocus();
    cancelled();
}
