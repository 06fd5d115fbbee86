#include "engine/EngineNeighbours.h"

#include "colouring/frmColorStealing.h"
#include "colouring/frmPixelColoring.h"
#include "colouring/PaletteFile.h"
#include "design_window/frmDesign.h"
#include "design_window/frmPreview.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "shell/MDIForm1.h"

#include "common/Module1.h"
#include "platform/Form.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace engine::nb {

QAction* menuItem(const char* name) {
    return MDIForm1::instance().findChild<QAction*>(QLatin1String(name));
}

bool itemChecked(const char* name) {
    QAction* a = menuItem(name);
    return a && a->isChecked();
}

void setItemEnabled(const char* name, bool enabled) {
    if (QAction* a = menuItem(name)) a->setEnabled(enabled);
}

int tableMapCount() {
    double v = std::nearbyint(frmfunctions::get().txtMaps->text().trimmed().toDouble());
    if (!(v == v)) v = 0;
    // Beyond the Integer range the count is refused like any count the tables cannot hold.
    return static_cast<int>(std::clamp(v, -1.0, 1000.0));
}

// Until the mode items exist, the mode follows RandomAlgorithm.
bool deterministicChecked() {
    QAction* a = menuItem("mnuDrawType1");
    return a ? a->isChecked() : !g().RandomAlgorithm;
}

bool deterministicActive() {
    QAction* a = menuItem("mnuDrawType1");
    return a ? a->isChecked() && a->isEnabled() : !g().RandomAlgorithm;
}

int chosenColourMode(GradientSettings& settings) {
    MDIForm1& m = MDIForm1::instance();
    std::array<bool, 7> options{};
    if (m.hasForm<frmPixelColoring>()) {
        const frmPixelColoring& w = frmPixelColoring::get();
        for (std::size_t i = 1; i < options.size(); ++i)
            options[i] = w.optColoring[i]->isChecked();
        settings.numColors = w.NumColors;
        for (std::size_t i = 0; i < settings.base.size(); ++i)
            settings.base[i] = w.picColors[i]->BackColor();
        for (std::size_t j = 0; j < settings.strip.size(); ++j)
            settings.strip[j] = w.picGradient[j]->BackColor();
        settings.thresholds[0] = 0;
        for (std::size_t i = 1; i < settings.thresholds.size(); ++i) {
            const double v = std::nearbyint(palette::leadingNumber(w.txtCount[i]->text()));
            settings.thresholds[i] = static_cast<int>(std::clamp(v, -32768.0, 32767.0));
        }
    }
    return chooseColourMode(itemChecked("mnuColors0"), itemChecked("mnuColors1"), itemChecked("mnuColors2"),
                            options);
}

bool pixelCountSelected() {
    MDIForm1& m = MDIForm1::instance();
    return m.hasForm<frmPixelColoring>() && frmPixelColoring::get().optColoring[6]->isChecked();
}

bool colourStealingVisible() {
    MDIForm1& m = MDIForm1::instance();
    return m.hasForm<frmColorStealing>() && frmColorStealing::get().Visible();
}

void refreshColouringList() {
    frmColorStealing::get().ConfigureComboList();
}

ColourSource colourSource() {
    frmColorStealing& w = frmColorStealing::get();
    ColourSource source;
    source.picture = &w.picImage->Image();
    source.pictureTransform = w.picImage->pixelTransform();
    if (w.chkTrace->isChecked()) {
        source.trace = &w.picTrace->Image();
        source.traceTransform = w.picTrace->pixelTransform();
        source.tracePixel = platform::pixelOf(w.picTraceColor->BackColor());
    }
    return source;
}

void updateTraceDisplay() {
    MDIForm1& m = MDIForm1::instance();
    if (m.hasForm<frmColorStealing>()) frmColorStealing::get().picTrace->update();
}

void redrawFixedPointsIfShown() {
    // Off and on again: the marks are drawn afresh over what the picture shows.
    MDIForm1& m = MDIForm1::instance();
    if (!m.mnuFixedPoints || !m.mnuFixedPoints->isChecked()) return;
    m.FractalFixedPoints();
    m.FractalFixedPoints();
}

bool complexBaseDrawingActive() {
    return false;
}

void complexBasePlot(std::int32_t&) {}

// The tiling options window and the tiling designer come with the lattice designers; until they
// are built they are found by name, their controls by the names of their control arrays.
namespace {
platform::Form* tilingWindow(const char* name) {
    if (!MDIForm1::exists()) return nullptr;
    return MDIForm1::instance().findChild<platform::Form*>(QLatin1String(name));
}
} // namespace

bool tilingOptionsVisible() {
    platform::Form* options = tilingWindow("frmTilingSettings");
    return options && options->Visible();
}

void readTilingOptions(TilingOptions& o) {
    platform::Form* options = tilingWindow("frmTilingSettings");
    if (!options) return;
    float* t[] = {&o.t1, &o.t2, &o.t3, &o.t4};
    for (int k = 0; k < 4; ++k)
        if (auto* box = options->findChild<QLineEdit*>(QStringLiteral("txtT%1").arg(k)))
            *t[k] = Module1::FractionValue(*box);
    if (auto* radius = options->findChild<QComboBox*>(QStringLiteral("cmbRadius"))) {
        const double v = std::nearbyint(radius->currentText().trimmed().toDouble());
        o.radius = static_cast<int>(std::clamp(v == v ? v : 0.0, 0.0, 100.0));
    }
    if (auto* ifsColours = options->findChild<QAbstractButton*>(QStringLiteral("optColor1")))
        o.useIfsColours = ifsColours->isChecked();
    for (int k = 0; k < 9; ++k)
        if (auto* box = options->findChild<platform::PictureBox*>(QStringLiteral("picTileColors%1").arg(k)))
            o.tileColours[static_cast<std::size_t>(k)] = box->BackColor();
    // Without the designer's change of basis the lattice is T itself.
    o.b11 = o.b22 = 1;
    o.b12 = o.b21 = 0;
}

void showTilingOptions() {
    if (platform::Form* options = tilingWindow("frmTilingSettings")) options->Show();
}

void Iterate(std::int16_t k) {
    MDIForm1::instance().Iterate(k);
}

void DrawDetWindowFigure(int kind, bool showDialog, bool fitWindow) {
    bool cancelled = false;
    MDIForm1::instance().DrawDetWindowFigure(static_cast<std::int16_t>(kind), showDialog, fitWindow,
                                             cancelled);
}

std::int16_t InitialFigure() {
    return g().InitialFigure;
}

void placeFractalSelection() {
    frmFractal::get().PlaceFractalSelection();
}

// The design window's PasteTo will serve this; until then the least it does for the fractal window.
void pasteToFractal() {
    frmFractal& fr = frmFractal::get();
    platform::PictureBox& pic = *fr.picfractal;
    const QImage& source = fr.picImagePaste->Picture();
    if (source.isNull()) return;
    const double factor =
        std::min(double(pic.pixelWidth()) / source.width(), double(pic.pixelHeight()) / source.height());
    const int w = std::max(1, static_cast<int>(std::lround(source.width() * factor)));
    const int h = std::max(1, static_cast<int>(std::lround(source.height() * factor)));
    const QImage fitted = source.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    platform::PictureBox& paste = *fr.picPaste;
    paste.clearPicture();
    paste.setPixelSize(w, h);
    paste.setPicture(fitted);
    paste.Cls();
    paste.move(0, 0);
    const double left = pic.userX(0), top = pic.userY(0);
    paste.Scale(left, top, left + pic.ScaleX(w, platform::vbPixels, platform::vbUser),
                top + pic.ScaleY(h, platform::vbPixels, platform::vbUser));
    fr.PicPasteFinished = false;
    paste.show();
    paste.raise();
}

void shiftDrawWin(std::int16_t keyCode) {
    frmFractal::get().ShiftDrawWin(keyCode);
}

void scalePreview(float xmin, float ymax, float xmax, float ymin) {
    // A preview never loaded takes the scale when it is shown.
    if (MDIForm1::instance().hasForm<frmPreview>()) frmPreview::get().picPreview->Scale(xmin, ymax, xmax, ymin);
}

void redrawPreviewIfShown() {
    if (MDIForm1::instance().mnuDesignPreview->isChecked()) frmDesign::get().Draw();
}

bool polygonBeingDrawn() {
    return MDIForm1::instance().hasForm<frmDesign>() && frmDesign::get().PolyDrawing;
}

} // namespace engine::nb
