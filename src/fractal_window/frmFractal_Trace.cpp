// Trace mode: the chaos game played by hand, one key per step, and the key legend.
#include "engine/GameRandom.h"
#include "fractal_window/FractalLinks.h"
#include "fractal_window/frmFractal.h"
#include "fractal_window/frmShortcuts.h"
#include "shell/MDIForm1.h"

using namespace platform;

namespace {

// Plays the chaos game by hand: the mouse sets a starting point, and each map key then moves the
// current point by one map and draws a dot there. SetTracePoint wipes earlier dots by starting
// from picImage2, and TraceStep goes on from TraceX and TraceY. Both draw into picfractal, picMask
// and picImage and then refresh picMaskShift, which lets a later view shift slide the dots along.
// Outside trace mode the same keys can iterate a map, and pressing picTrace shows the key legend.
void setSolidFill(PictureBox& box, ColorLong colour) {
    box.setFillStyle(vbFSSolid);
    box.setFillColor(colour);
}

// A plain copy of one picture's image into another of the same window.
void copyImage(PictureBox& target, const PictureBox& source) {
    if (target.Image().size() == source.Image().size())
        target.Image() = source.Image().copy();
    else
        target.PaintPicture(source.Image(), target.ScaleLeft(), target.ScaleTop());
    target.update();
}

} // namespace

void frmFractal::refreshMaskShift() {
    const Globals& G = g();
    picMaskShift->setPixelSize(picMask->pixelWidth(), picMask->pixelHeight());
    // The scale records the limits of this moment; ShiftDrawWin reads them later to find where the
    // mask has to be painted.
    picMaskShift->Scale(G.FractalXMin, G.FractalYMax, G.FractalXMax, G.FractalYMin);
    picMaskShift->Image() = picMask->Image().copy();
}

void frmFractal::SetTracePoint(float& x, float& y) {
    Globals& G = g();
    PictureBox& pic = *picfractal;
    const int fillStyle = pic.FillStyle();
    const ColorLong fillColour = pic.FillColor();

    copyImage(pic, *picImage2);
    FractalGridAxesFP();
    // Taken from picImage2 and not from the visible picture, so the grid and axes just drawn stay
    // out of the mask.
    copyImage(*picMask, *picImage2);

    // The dot size is in pixels and the circle wants world units; converting keeps the dots
    // equally large at any zoom.
    const double r = pic.ScaleX(TraceDotSize, vbPixels, vbUser);
    for (PictureBox* box : {picfractal, picMask, picImage}) {
        setSolidFill(*box, vbBlack);
        box->Circle(x, y, r);
    }
    refreshMaskShift();

    G.TracePointSet = true;
    G.TraceX = x;
    G.TraceY = y;
    TraceStartX = x;
    TraceStartY = y;
    picCount->Cls();
    pic.setFillStyle(fillStyle);
    pic.setFillColor(fillColour);
}

// A k of -1 picks a map at random by the probabilities; other values are map numbers counted from
// 1.
void frmFractal::TraceStep(int k) {
    Globals& G = g();
    if (fractal_links::firstProbabilityText().trimmed().isEmpty()) return;
    const IfsRecord& ifs = G.CurrentIfs;
    if (ifs.MapCount < 1) return;
    PictureBox& pic = *picfractal;
    const int fillStyle = pic.FillStyle();
    const ColorLong fillColour = pic.FillColor();
    const double r = pic.ScaleX(TraceDotSize, vbPixels, vbUser);

    int i;
    if (k == -1) {
        engine::GameRandom random;
        random.seedFromClock();
        i = interaction::pickMap(ifs.P.data(), ifs.MapCount, random.nextSingle());
    } else {
        i = k - 1;
    }
    // Covers a key number beyond the maps as well as a failed pick, before i is used as an index.
    if (i < 0 || i >= ifs.MapCount) return;

    // Both coordinates are computed from the old point, which is replaced only at the end. With A
    // 0.5, B 0, E 1 and TraceX 2, the new x is 2.
    const float x = ifs.A[i] * G.TraceX + ifs.B[i] * G.TraceY + ifs.E[i];
    const float y = ifs.C[i] * G.TraceX + ifs.D[i] * G.TraceY + ifs.F[i];

    ColorLong c = vbBlack;
    if (fractal_links::isChecked(&MDIForm1::mnuColorTrace)) {
        c = fractal_links::mapColour(i);
        // With colour stealing the colouring point moves with the same map; outside its picture
        // the window's background colour stands in.
        if (fractal_links::isChecked(&MDIForm1::mnuColors, 2)) {
            ColorLong stolen = -1;
            // If no colour can be taken, the map's own colour stays; a negative one means the
            // background colour.
            if (fractal_links::stealTraceColour(i, TraceDotSize, stolen))
                c = stolen < 0 ? pic.BackColor() : stolen;
        }
    }

    for (PictureBox* box : {picfractal, picMask, picImage}) {
        setSolidFill(*box, c);
        box->Circle(x, y, r, c);
    }
    refreshMaskShift();
    picCount->Cls();
    picCount->Print(QStringLiteral(" %1").arg(i + 1));
    G.TraceX = x;
    G.TraceY = y;
    // The three boxes all get the fill that picfractal had before the step.
    for (PictureBox* box : {picfractal, picImage, picMask}) {
        box->setFillColor(fillColour);
        box->setFillStyle(fillStyle);
    }
}

void frmFractal::HandleTrace(int& KeyCode, int& Shift) {
    // Zero means the key belongs to no map, and the key is then left unhandled.
    const int n = MapKeys.key(KeyCode, Shift, g().CurrentIfs.MapCount);
    if (n == 0) return;
    TraceStep(n);
    KeyHeld = true;
}

void frmFractal::IterateMapKey(int& KeyCode, int& Shift) {
    const int n = MapKeys.key(KeyCode, Shift, g().CurrentIfs.MapCount);
    if (n == 0) return;
    // Key numbers count from 1, but iterate takes the map's index from 0.
    fractal_links::iterate(n - 1);
}

void frmFractal::picTrace_MouseDown(int, int, float, float) {
    if (fractal_links::deterministicChecked()) return;
    frmShortcuts::get().ShowTraceKeys();
}

void frmFractal::picTrace_MouseUp(int, int, float, float) {
    // Asking hasForm first means the legend is fetched only if it already exists.
    if (MDIForm1::instance().hasForm<frmShortcuts>() && frmShortcuts::get().Visible())
        frmShortcuts::get().Hide();
}
