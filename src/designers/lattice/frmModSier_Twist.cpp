// The frame "Twisted Sierpinski Triangle": the triangle divided level by level as the method's
// maps divide it, every side point moved at random at every level, drawn as polygons straight
// into the fractal window.
#include "designers/lattice/frmModSier.h"

#include "common/Module3.h"
#include "fractal_window/frmFractal.h"
#include "function_table/frmfunctions.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Focus.h"
#include "platform/Gdi.h"
#include "platform/PictureBox.h"
#include "shell/MDIForm1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <cmath>

using namespace platform;

void frmModSier::buildTwistControls() {
    fraTwist = new QGroupBox(QStringLiteral("Twisted Sierpinski Triangle"), this);
    fraTwist->setGeometry(8, 480, 672, 98);
    Picture3 = new PictureBox(fraTwist);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setGeometry(6, 18, 660, 76);
    Picture3->setPixelSize(660, 76);
    Picture3->setBackColor(fromQColor(palette().color(QPalette::Window)));

    auto* amount = new QLabel(QStringLiteral("Amount of twist at each iteration"), Picture3);
    amount->setGeometry(6, 0, 230, 18);
    sliTwist = new QSlider(Qt::Horizontal, Picture3);
    sliTwist->setObjectName(QStringLiteral("sliTwist"));
    sliTwist->setGeometry(6, 20, 230, 26);
    // DrawTwisted divides the value by 6, so the ten positions give a twist from 0 to 1.5. The
    // page step of 3 goes from one named mark to the next: None at 0, Small at 3, Medium at 6,
    // Large at 9.
    sliTwist->setRange(0, 9);
    sliTwist->setSingleStep(1);
    sliTwist->setPageStep(3);
    sliTwist->setTickInterval(1);
    sliTwist->setTickPosition(QSlider::TicksBelow);
    const char* marks[4] = {"None", "Small", "Medium", "Large"};
    for (int i = 0; i < 4; ++i) {
        auto* mark = new QLabel(QString::fromLatin1(marks[i]), Picture3);
        mark->setGeometry(2 + 70 * i, 50, 60, 18);
    }

    auto* iterations = new QLabel(QStringLiteral("Iterations"), Picture3);
    iterations->setGeometry(256, 0, 70, 18);
    CmbIterations = new QComboBox(Picture3);
    CmbIterations->setObjectName(QStringLiteral("CmbIterations"));
    CmbIterations->setGeometry(256, 20, 64, 24);

    chkFilled = new QCheckBox(QStringLiteral("Fill Triangles"), Picture3);
    chkFilled->setObjectName(QStringLiteral("chkFilled"));
    chkFilled->setGeometry(344, 2, 150, 20);
    chkFilled->setChecked(true);
    optColor[0] = new QRadioButton(QStringLiteral("Use IFS colors"), Picture3);
    optColor[0]->setGeometry(344, 26, 150, 20);
    optColor[1] = new QRadioButton(QStringLiteral("Use color"), Picture3);
    optColor[1]->setGeometry(344, 50, 96, 20);
    for (int i = 0; i < 2; ++i) {
        optColor[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optColor%1").arg(i));
        // The clicked signal is not sent by the setChecked below, so the handler does not run
        // while the window is being built.
        connect(optColor[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { optColor_Click(i); });
    }
    optColor[0]->setChecked(true);
    picColor = new PictureBox(Picture3);
    picColor->setObjectName(QStringLiteral("picColor"));
    picColor->setGeometry(444, 50, 36, 20);
    picColor->setPixelSize(36, 20);
    picColor->setBackColor(RGB(0, 0, 160));
    picColor->Click = [this] { picColor_Click(); };

    cmdDraw = new QPushButton(QStringLiteral("Draw"), Picture3);
    cmdDraw->setObjectName(QStringLiteral("cmdDraw"));
    cmdDraw->setGeometry(560, 20, 90, 30);

    connect(chkFilled, &QCheckBox::clicked, this, [this] { chkFilled_Click(); });
    connect(CmbIterations, &QComboBox::currentIndexChanged, this, [this] { CmbIterations_Click(); });
    connect(cmdDraw, &QPushButton::clicked, this, [this] { cmdDraw_Click(); });
}

void frmModSier::chkFilled_Click() {
    platform::focusAfterClick(Picture3);
}

void frmModSier::optColor_Click(int) {
    platform::focusAfterClick(Picture3);
}

// Unlike clicked, currentIndexChanged also fires when code fills the box or sets its index; the
// flag keeps the focus where it is until the window is loaded.
void frmModSier::CmbIterations_Click() {
    if (FormLoaded) platform::focusAfterClick(Picture3);
}

void frmModSier::picColor_Click() {
    std::int32_t chosen = picColor->BackColor();
    if (Module3::ShowColor(picColor->BackColor(), chosen, this)) picColor->setBackColor(chosen);
}

// Works in stages: check the factors, bring the IFS up to date, fix the pixel mapping and colours,
// draw, then copy the picture and put the drawing settings back. A factor out of range ends it
// before the wait cursor is set, so there is nothing to undo.
void frmModSier::cmdDraw_Click() {
    DoEvents();
    if (!factorsInRange()) return;
    setCursor(Qt::WaitCursor);
    // An existing IFS is reused unless a factor, the method or the triangle changed. The flags are
    // cleared afterwards so that a second Draw does not create it again for the same change.
    if (!IfsCreated || FactorsChanged || MethodChanged || TriangleChanged) cmdCreate_Click();
    FactorsChanged = MethodChanged = TriangleChanged = false;
    Picture3->setFocus();
    m_random.seedFromClock();

    frmFractal& fr = frmFractal::get();
    PictureBox& pic = *fr.picfractal;
    Globals& s = g();
    // DrawTwisted maps a coordinate to a pixel as scale times value minus offset, so these four
    // must be set before it runs. With 100 pixels to the unit and a left edge at -1 the offset is
    // -100, and x = 0.5 lands on 50 + 100 = 150.
    s.WorldToPixelOffsetX = static_cast<float>(pic.ScaleX(pic.ScaleLeft(), vbUser, vbPixels));
    s.WorldToPixelOffsetY = static_cast<float>(pic.ScaleY(pic.ScaleTop(), vbUser, vbPixels));
    s.WorldToPixelScaleX = static_cast<float>(pic.ScaleX(1, vbUser, vbPixels));
    s.WorldToPixelScaleY = static_cast<float>(pic.ScaleY(1, vbUser, vbPixels));
    // DrawTwisted changes the fill and line colours of the fractal window's own picture, so they
    // are kept here and put back once the drawing is done.
    const int fillStyle = pic.FillStyle();
    const ColorLong fillColour = pic.FillColor(), foreColour = pic.ForeColor();

    const int n = CmbIterations->currentIndex() + 1;
    const modsier::Point a{PointAX, PointAY}, b{PointBX, PointBY}, c{PointCX, PointCY};
    // Slots 1 to 3 are filled because DrawTwisted looks a colour up at the map's number plus 1,
    // with maps numbered from 0. With "Use color" chosen all three slots hold the same colour.
    for (std::size_t k = 1; k <= 3; ++k)
        TwistColors[k] = optColor[1]->isChecked() ? picColor->BackColor() : frmfunctions::get().picColor[k - 1]->BackColor();
    pic.setFillStyle(chkFilled->isChecked() ? vbFSSolid : vbFSTransparent);

    fr.Show();
    DoEvents();
    pic.clearPicture();
    pic.Cls();
    DrawTwisted(n, b, a, c);
    unsetCursor();

    // The window repaints and shifts from these copies.
    fr.picImageShift->setPixelSize(pic.pixelWidth(), pic.pixelHeight());
    fr.picImageShift->Scale(s.FractalXMin, s.FractalYMax, s.FractalXMax, s.FractalYMin);
    // The copies are taken before FractalGridAxesFP is called, so anything it adds to picfractal
    // is not in them.
    fr.picImageShift->Image() = pic.Image().copy();
    fr.picImage2->Image() = pic.Image().copy();

    pic.setFillStyle(fillStyle);
    pic.setFillColor(fillColour);
    pic.setForeColor(foreColour);
    fr.FractalGridAxesFP();
    pic.Refresh();
}

void frmModSier::DrawTwisted(int level, modsier::Point p1, modsier::Point p2, modsier::Point p3) {
    PictureBox& pic = *frmFractal::get().picfractal;
    const Globals& s = g();
    modsier::TwistSettings settings;
    settings.fa = FactorA;
    settings.fb = FactorB;
    settings.fc = FactorC;
    settings.method = method();
    // The conversion to float comes before the division: position 3 gives 0.5, where whole numbers
    // would give 0.
    settings.twist = static_cast<float>(sliTwist->value()) / 6;
    // Rounding to the nearest pixel, rather than cutting off, treats both signs alike: -0.6
    // becomes -1 and 0.6 becomes 1.
    const auto toPixel = [&s](modsier::Point p) {
        return QPoint(static_cast<int>(std::lround(s.WorldToPixelScaleX * p.x - s.WorldToPixelOffsetX)),
                      static_cast<int>(std::lround(s.WorldToPixelScaleY * p.y - s.WorldToPixelOffsetY)));
    };
    // The division itself is left to twistedTriangles, which takes its random numbers from the
    // first function and hands triangles to the second. The second refers to locals of this
    // method, so it may be called only while this call runs.
    modsier::twistedTriangles(
        level, p1, p2, p3, settings, [this] { return m_random.nextSingle(); },
        [&](const modsier::TwistTriangle& t) {
            const ColorLong colour = TwistColors[static_cast<std::size_t>(t.map + 1)];
            pic.setFillColor(colour);
            pic.setForeColor(colour);
            const QPoint points[3] = {toPixel(t.p[0]), toPixel(t.p[1]), toPixel(t.p[2])};
            Polygon(pic, points, 3);
        });
}
